/*
 * Keeps templates in one process-wide map, which Register fills and Load searches by path.
 */
#include "engine/core/Resources.h"

#include "engine/platform/DebugLog.h"

namespace zorvex {

std::map<std::string, Template, std::less<>>& Resources::Templates() {
  static std::map<std::string, Template, std::less<>> templates;
  return templates;
}

void Resources::Register(std::string path, std::function<Object&(Scene&)> build) {
  Template entry{path, std::move(build)};
  // Registering a known path replaces the entry in place, so pointers handed out earlier by Load
  // then see the new factory.
  Templates().insert_or_assign(std::move(path), std::move(entry));
}

const Template* Resources::Load(std::string_view path) {
  auto& templates = Templates();
  auto it = templates.find(path);
  if (it == templates.end()) {
    DebugLog::Write("Resources: no template at \"" + std::string(path) + "\"");
    return nullptr;
  }
  return &it->second;
}

void Resources::ResetForTests() { Templates().clear(); }

}  // namespace zorvex
