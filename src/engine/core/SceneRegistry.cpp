/*
 * Keeps one program-wide table of scene builders, ordered by name, that registration, removal and
 * lookup share and that is created on first use.
 */
#include "engine/core/SceneRegistry.h"

namespace zorvex {

std::map<std::string, SceneRegistry::Builder, std::less<>>& SceneRegistry::Builders() {
  static std::map<std::string, Builder, std::less<>> builders;
  return builders;
}

void SceneRegistry::Register(std::string name, Builder builder) {
  Builders().insert_or_assign(std::move(name), std::move(builder));
}

void SceneRegistry::Unregister(std::string_view name) {
  auto& builders = Builders();
  if (auto it = builders.find(name); it != builders.end()) builders.erase(it);
}

// The pointer leads into the map: it stays valid until the name is unregistered, and registering
// the name again replaces the builder it points to.
const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) {
  auto& builders = Builders();
  auto it = builders.find(name);
  return it == builders.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

}  // namespace zorvex
