#pragma once
// The scenes the game can load, by name. Each builder fills a fresh scene.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex {

class Scene;

class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(std::string name, Builder builder);
  static void Unregister(std::string_view name);
  static const Builder* Find(std::string_view name);
  static std::vector<std::string> Names();

 private:
  static std::map<std::string, Builder, std::less<>>& Builders();
};

}  // namespace zorvex
