/*
 * Loads the saved picture into memory and passes its bytes, file name, text and link to the page's
 * share function.
 */
#include "engine/services/BrowserShare.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// slice copies the bytes out of the program's heap, so the page can keep the picture after Share
// has freed its buffer; a size of 0 becomes null.
EM_JS(void, PageShare, (const char* text, const char* link, const char* name, const uint8_t* bytes, int size), {
  const picture = size > 0 ? HEAPU8.slice(bytes, bytes + size) : null;
  if (Module.zorvexPage) Module.zorvexPage.share(UTF8ToString(text), UTF8ToString(link), UTF8ToString(name), picture);
});
}  // namespace
#endif

namespace zorvex {

void BrowserShare::Share(const ShareRequest& request) {
  Bytes picture;
  if (!request.imagePath.empty()) {
    std::string error;
    if (std::optional<Bytes> read = Storage::ReadAll(request.imagePath, error))
      picture = std::move(*read);
    else
      DebugLog::Write("Share: the picture is left out: " + error);
  }
  // The page gets only the last part of the path: "shots/a.png" gives "a.png", and a path without
  // a slash stays whole.
  const size_t slash = request.imagePath.find_last_of('/');
  const std::string name = slash == std::string::npos ? request.imagePath : request.imagePath.substr(slash + 1);
#ifdef __EMSCRIPTEN__
  PageShare(request.text.c_str(), request.link.c_str(), name.c_str(), picture.data(), static_cast<int>(picture.size()));
#else
  (void)name;
#endif
}

}  // namespace zorvex
