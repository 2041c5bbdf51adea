#pragma once
// The share facility in a browser: the Web Share API, with the screenshot as
// a PNG or JPEG file and the text and link beside it, where the browser can
// share files (most phones); elsewhere, or when the player's sharing fails,
// the picture is saved as a download and the text goes to the clipboard.
// The page does the asking (web/index.html, zorvexPage.share); the desktop
// build never makes one of these.

#include <string>

#include "engine/platform/Share.h"

namespace zorvex {

class BrowserShare : public ShareProvider {
 public:
  // Reads the picture the game saved and hands it, with the text and the
  // link, to the page. A picture that cannot be read is left out; the text
  // is still offered.
  void Share(const ShareRequest& request) override;
};

}  // namespace zorvex
