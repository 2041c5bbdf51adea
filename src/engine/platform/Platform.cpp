/*
 * Keeps the current platform in one static that the build initialises; each override saves the
 * value it replaces, so nested ones must end innermost first.
 */
#include "engine/platform/Platform.h"

namespace zorvex {

Platform::Kind& Platform::Overridden() {
#ifdef __EMSCRIPTEN__
  static Kind kind = Kind::BROWSER;
#else
  static Kind kind = Kind::DESKTOP;
#endif
  return kind;
}

Platform::Kind Platform::Current() { return Overridden(); }

Platform::ScopedOverride::ScopedOverride(Kind kind) : previous_(Overridden()) { Overridden() = kind; }

Platform::ScopedOverride::~ScopedOverride() { Overridden() = previous_; }

}  // namespace zorvex
