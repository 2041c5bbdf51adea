#include "engine/platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {
EM_JS(void, PagePersist, (), {
  if (Module.zorvexPage) Module.zorvexPage.persist();
});
}  // namespace
#endif

namespace zorvex {

void BrowserStorage::Persist() {
#ifdef __EMSCRIPTEN__
  PagePersist();
#endif
}

}  // namespace zorvex
