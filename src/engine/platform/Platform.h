#pragma once
// Which platform the game runs on, for the few things that a game shows or
// leaves out in a browser (the build decides; tests can play the other part).

namespace zorvex {

class Platform {
 public:
  enum class Kind { DESKTOP, BROWSER };

  static Kind Current();
  static bool InBrowser() { return Current() == Kind::BROWSER; }

  // Tests: the platform that Current names until the override is lifted.
  class ScopedOverride {
   public:
    explicit ScopedOverride(Kind kind);
    ~ScopedOverride();
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

   private:
    Kind previous_;
  };

 private:
  static Kind& Overridden();
};

}  // namespace zorvex
