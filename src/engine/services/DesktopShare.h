#pragma once
// The share facility on the desktop: a computer has no sharing apps to hand
// the post to, so the text and the link go to the clipboard, ready to paste,
// and a short notice at the bottom of the screen tells the player where the
// picture was saved. The notice is drawn in the current scene and goes
// after NOTICE_SECONDS of game time.

#include <functional>
#include <string>

#include "engine/platform/Share.h"

namespace zorvex {

class Runtime;

class DesktopShare : public ShareProvider {
 public:
  static constexpr float NOTICE_SECONDS = 3.5f;
  static constexpr const char* NOTICE_OBJECT = "ShareNotice";

  // Puts text on the clipboard; false when that failed.
  using ClipboardWriter = std::function<bool(const std::string& text)>;
  // The system clipboard, through SDL (needs the window's video subsystem).
  static bool WriteSystemClipboard(const std::string& text);

  // The runtime must outlive the provider.
  explicit DesktopShare(Runtime& runtime, ClipboardWriter clipboard = WriteSystemClipboard)
      : runtime_(runtime), clipboard_(std::move(clipboard)) {}

  // The clipboard gets the text followed by the link; the notice names the picture's path.
  void Share(const ShareRequest& request) override;

  // What the clipboard is given for a request, and what the notice says.
  static std::string ClipboardText(const ShareRequest& request);
  static std::string NoticeText(const ShareRequest& request, bool copied);

 private:
  void ShowNotice(const std::string& text);

  Runtime& runtime_;
  ClipboardWriter clipboard_;
};

}  // namespace zorvex
