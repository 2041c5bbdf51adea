/*
 * Passes the engine's start-up progress, notices and exit code from C++ to the page's JavaScript
 * in a browser build, and compiles to empty calls elsewhere.
 */
#include "engine/services/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zorvex {

#ifdef __EMSCRIPTEN__
// The page defines Module.zorvexPage (web/index.html); a page without it
// (a test harness under node) gets nothing.
EM_JS(void, PageProgress, (float done, const char* what), {
  if (Module.zorvexPage) Module.zorvexPage.progress(done, UTF8ToString(what));
});
EM_JS(void, PageFirstFrame, (), {
  if (Module.zorvexPage) Module.zorvexPage.firstFrame();
});
// The console gets the message before the page object is tested, so a page without that object
// still logs it.
EM_JS(void, PageNotice, (const char* text), {
  const message = UTF8ToString(text);
  console.warn(message);
  if (Module.zorvexPage) Module.zorvexPage.notice(message);
});
EM_JS(void, PageEnded, (int code), {
  if (Module.zorvexPage) Module.zorvexPage.ended(code);
});

// UTF8ToString copies the text into a JavaScript string during the call, so the c_str pointer need
// not outlive it.
void BrowserPage::ShowProgress(float done, const std::string& what) { PageProgress(done, what.c_str()); }
void BrowserPage::FirstFrameShown() { PageFirstFrame(); }
void BrowserPage::ShowNotice(const std::string& text) { PageNotice(text.c_str()); }
void BrowserPage::GameEnded(int exitCode) { PageEnded(exitCode); }
#else
void BrowserPage::ShowProgress(float, const std::string&) {}
void BrowserPage::FirstFrameShown() {}
void BrowserPage::ShowNotice(const std::string&) {}
void BrowserPage::GameEnded(int) {}
#endif

}  // namespace zorvex
