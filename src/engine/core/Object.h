#pragma once
// A thing in a scene: a name, a tag, an active flag, a placement, components.
// Objects belong to their scene; everyone else holds an ObjectRef.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace zorvex {

class Scene;

class Object : public Tracked {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Active itself, and active in the hierarchy (itself and every ancestor).
  bool IsActiveSelf() const { return active_; }
  bool IsActive() const;
  void SetActive(bool active) { active_ = active; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return scene_; }

  // True once removal has been asked for; the object goes at the end of the
  // current step (or when its delay runs out), and its sequences stop resuming.
  bool IsRemoved() const { return removed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
    return found;
  }

  // This object's component, or the first one found depth-first among its children.
  template <class T>
  T* GetComponentInChildren() {
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children())
      if (T* found = child->GetObject().GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool removed_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zorvex
