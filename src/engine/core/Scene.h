#pragma once
// A scene: the objects of one screen of the game, in creation order, and the
// systems (physics, drawing) that serve them. Leaving a scene destroys all of
// it: objects, components, sequences and systems.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zorvex {

class Runtime;
struct Template;

// A per-scene service the runtime drives on every physics step, such as the
// physics world. Step runs the simulation; AfterStep delivers what the step
// produced (trigger events), outside the simulation.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Step(float /*seconds*/) {}
  virtual void AfterStep() {}
};

class Scene {
 public:
  Scene(Runtime& runtime, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Runtime& GetRuntime() const { return runtime_; }

  // A new empty object, optionally under a parent (keeping its local placement at zero).
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // A copy of a template with its root placed at a world position and rotation.
  Object& Spawn(const Template& prefab, Vector3 position, const Quaternion& rotation = {});
  Object& Spawn(const Template& prefab, Vector3 position, Vector3 eulerDegrees) {
    return Spawn(prefab, position, Quaternion::Euler(eulerDegrees));
  }

  // Removes the object and its children at the end of the current step, or
  // once delaySeconds of game time have passed (checked once a frame).
  void Remove(Object& object, float delaySeconds = 0.0f);

  // The first active object of that name, in creation order.
  Object* Find(std::string_view name) const;
  // Every active object with that tag, in creation order.
  std::vector<Object*> FindWithTag(std::string_view tag) const;
  // The objects without a parent that are not being removed, in creation
  // order: the top of the hierarchy, which drawing and pointer routing walk.
  std::vector<Object*> RootObjects() const;
  size_t ObjectCount() const { return objects_.size(); }

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems_.push_back({std::type_index(typeid(T)), std::move(system)});
    return added;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& entry : systems_)
      if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.system.get());
    return nullptr;
  }

  // Sends OnTriggerEnter(other) to the enabled components of an active receiver.
  void DeliverTriggerEnter(Object& receiver, Object& other);

  // --- driven by the runtime, in the frame order Runtime.h describes ---
  void StartPendingComponents();
  void RunFixedUpdate();
  void RunSystemsStep(float seconds);
  void RunUpdate();
  void DeliverApplicationPause(bool paused);
  // Every live component hears that the game is leaving this scene.
  void DeliverSceneLeave();
  void ExpireDelayedRemovals(double gameTime);
  void FlushRemovals();

 private:
  friend class Object;
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<SceneSystem> system;
  };
  struct DelayedRemoval {
    ObjectRef object;
    double deadline;
  };

  void RegisterComponent(Component& component);
  void MarkRemoved(Object& object);
  template <class Hook>
  void ForEachLiveComponent(Hook hook);

  Runtime& runtime_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;   // creation order
  std::vector<Component*> components_;             // creation order
  std::vector<Component*> pendingStart_;
  std::vector<Object*> pendingRemoval_;
  std::vector<DelayedRemoval> delayedRemovals_;
  std::vector<SystemEntry> systems_;
};

}  // namespace zorvex
