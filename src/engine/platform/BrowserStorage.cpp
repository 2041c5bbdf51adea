/*
 * Passes requests to save from C++ to the page's JavaScript object.
 */
#include "engine/platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
// Without zorvexPage on Module the request is dropped rather than raising a JavaScript error.
EM_JS(void, PagePersist, (), {
  if (Module.zorvexPage) Module.zorvexPage.persist();
});
EM_JS(void, PagePersistNow, (), {
  if (Module.zorvexPage) Module.zorvexPage.persistNow();
});
}  // namespace
#endif

namespace zorvex {

void BrowserStorage::Persist() {
#ifdef __EMSCRIPTEN__
  PagePersist();
#endif
}

void BrowserStorage::PersistNow() {
#ifdef __EMSCRIPTEN__
  PagePersistNow();
#endif
}

}  // namespace zorvex
