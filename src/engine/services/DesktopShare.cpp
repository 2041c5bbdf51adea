/*
 * Writes the post to the clipboard first, because the notice shown after it reports whether that
 * worked.
 */
#include "engine/services/DesktopShare.h"

#include <SDL.h>

#include "engine/services/ScreenNotice.h"

namespace zorvex {

bool DesktopShare::WriteSystemClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

// Nothing is put between the two, so a space or line break has to come with the text or the link.
std::string DesktopShare::ClipboardText(const ShareRequest& request) { return request.text + request.link; }

std::string DesktopShare::NoticeText(const ShareRequest& request, bool copied) {
  return "Picture saved to " + request.imagePath + "\n" +
         (copied ? "Text and link copied to the clipboard" : "The clipboard could not be reached");
}

void DesktopShare::Share(const ShareRequest& request) {
  // An empty clipboard function is not called, which would throw, and counts as not copied.
  const bool copied = clipboard_ && clipboard_(ClipboardText(request));
  ShowNotice(NoticeText(request, copied));
}

// One notice at a time: a newer share replaces the one still showing.
void DesktopShare::ShowNotice(const std::string& text) { ShowScreenNotice(runtime_, NOTICE_OBJECT, text, NOTICE_SECONDS); }

}  // namespace zorvex
