#pragma once
// Templates ("prefabs"): named factories that build an object tree in a scene.
// Spawning a copy of a template calls its factory. The registry lives for the
// process, like the game's other resources.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorvex {

class Object;
class Scene;

struct Template {
  std::string path;
  // Builds the tree and returns its root, placed at the origin.
  std::function<Object&(Scene&)> build;
};

class Resources {
 public:
  static void Register(std::string path, std::function<Object&(Scene&)> build);
  // The template at the path, or nullptr (with a log line) when there is none.
  static const Template* Load(std::string_view path);
  static void ResetForTests();

 private:
  static std::map<std::string, Template, std::less<>>& Templates();
};

}  // namespace zorvex
