#pragma once
// Registers a scene under a name for one test and puts back whatever was
// registered under that name before (the game's own scenes use the same
// process-wide registry).

#include <optional>
#include <string>

#include "engine/core/SceneRegistry.h"

namespace zorvex::testing {

class ScopedScene {
 public:
  ScopedScene(std::string name, SceneRegistry::Builder builder) : name_(std::move(name)) {
    if (const auto* previous = SceneRegistry::Find(name_)) previous_ = *previous;
    SceneRegistry::Register(name_, std::move(builder));
  }
  ~ScopedScene() {
    if (previous_)
      SceneRegistry::Register(name_, *previous_);
    else
      SceneRegistry::Unregister(name_);
  }
  ScopedScene(const ScopedScene&) = delete;
  ScopedScene& operator=(const ScopedScene&) = delete;

 private:
  std::string name_;
  std::optional<SceneRegistry::Builder> previous_;
};

}  // namespace zorvex::testing
