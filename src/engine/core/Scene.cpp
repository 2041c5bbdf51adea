#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace zorvex {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() {
  // Everything is marked before the first OnDestroy, so sequences are halted and Find no longer
  // returns what is about to go.
  for (auto& object : objects_) MarkRemoved(*object);
  // Index loop: OnDestroy may still create things, which go with the rest.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    components_[i]->destroyed_ = true;
    components_[i]->OnDestroy();
  }
  // The plain pointers go before the objects that own the components, and the systems last, so a
  // component's destructor can still use one.
  components_.clear();
  objects_.clear();
  systems_.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& created = *objects_.back();
  if (parent) created.GetTransform().SetParent(&parent->GetTransform(), false);
  return created;
}

Object& Scene::Spawn(const Template& prefab, Vector3 position, const Quaternion& rotation) {
  Object& root = prefab.build(*this);
  // Components attached by the factory are still waiting for Start, so they see the final
  // placement there.
  root.GetTransform().SetPosition(position);
  root.GetTransform().SetRotation(rotation);
  return root;
}

void Scene::Remove(Object& object, float delaySeconds) {
  if (object.IsRemoved()) return;
  if (delaySeconds > 0.0f) {
    // Nothing is marked yet: the object stays findable and keeps running until the deadline. Of
    // two delays the shorter wins, as the handle reads as none by the later one.
    delayedRemovals_.push_back({&object, runtime_.Time() + static_cast<double>(delaySeconds)});
    return;
  }
  MarkRemoved(object);
  // Just the root is listed; the flush finds its descendants by their mark.
  pendingRemoval_.push_back(&object);
}

void Scene::MarkRemoved(Object& object) {
  object.removed_ = true;
  for (auto& component : object.components_) component->sequences_.Halt();
  for (Transform* child : object.GetTransform().Children()) MarkRemoved(child->GetObject());
}

// The earliest created match wins.
Object* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (!object->removed_ && object->Name() == name && object->IsActive()) return object.get();
  return nullptr;
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_)
    if (!object->removed_ && object->CompareTag(tag) && object->IsActive()) found.push_back(object.get());
  return found;
}

// Inactive roots are included, unlike in Find.
std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> roots;
  for (const auto& object : objects_)
    if (!object->removed_ && !object->GetTransform().Parent()) roots.push_back(object.get());
  return roots;
}

void Scene::RegisterComponent(Component& component) {
  components_.push_back(&component);
  pendingStart_.push_back(&component);
}

template <class Hook>
void Scene::ForEachLiveComponent(Hook hook) {
  // Components added by a hook join from the next pass; removed ones are
  // skipped but stay in memory until the flush, so the loop stays valid.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    // Tested as each component is reached, so one disabled or removed by an earlier hook of this
    // pass is skipped.
    if (component->started_ && !component->object_->removed_ && component->IsActiveAndEnabled()) hook(*component);
  }
}

void Scene::StartPendingComponents() {
  // Start may add components; they start in the same pass. Those whose object
  // is inactive or that are disabled wait for a later pass.
  bool startedAny = true;
  // Ends after a round that starts nothing. Say A is inactive and B's Start adds C: round one
  // starts B and leaves A, C; round two starts C; round three finds just A and stops.
  while (startedAny && !pendingStart_.empty()) {
    startedAny = false;
    std::vector<Component*> pending = std::exchange(pendingStart_, {});
    std::vector<Component*> waiting;
    for (Component* component : pending) {
      if (component->object_->removed_) continue;
      if (!component->IsActiveAndEnabled()) {
        waiting.push_back(component);
        continue;
      }
      component->started_ = true;
      component->Start();
      startedAny = true;
    }
    pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
  }
}

void Scene::RunFixedUpdate() {
  ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
  ForEachLiveComponent([](Component& c) { c.Update(); });
}

void Scene::RunSystemsStep(float seconds) {
  for (auto& entry : systems_) entry.system->Step(seconds);
  // A second loop, so whatever is delivered here sees every system's finished step.
  for (auto& entry : systems_) entry.system->AfterStep();
}

void Scene::DeliverSceneLeave() {
  ForEachLiveComponent([](Component& c) { c.OnSceneLeave(); });
}

void Scene::DeliverApplicationPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::DeliverTriggerEnter(Object& receiver, Object& other) {
  // Tested once: if a handler removes the receiver, its other enabled components still hear this
  // event, as their memory lasts until the flush.
  if (receiver.removed_ || !receiver.IsActive()) return;
  // Index loop: a handler may add components to the receiver.
  for (size_t i = 0; i < receiver.components_.size(); ++i) {
    Component& component = *receiver.components_[i];
    if (component.Enabled()) component.OnTriggerEnter(other);
  }
}

void Scene::ExpireDelayedRemovals(double gameTime) {
  // Small tolerance so that a delay of exactly N frames ends on the N-th frame.
  constexpr double TOLERANCE = 1e-6;
  std::vector<DelayedRemoval> due;
  std::erase_if(delayedRemovals_, [&](const DelayedRemoval& removal) {
    if (!removal.object) return true;
    // With a deadline of 2.0, a clock at 1.9999995 already counts as due.
    if (gameTime + TOLERANCE < removal.deadline) return false;
    due.push_back(removal);
    return true;
  });
  for (const DelayedRemoval& removal : due)
    if (Object* object = removal.object.Get()) Remove(*object);
}

void Scene::FlushRemovals() {
  // OnDestroy may ask for more removals (a component taking its helpers with
  // it): every object asked for is destroyed first, however late it was
  // asked, and only then is anything freed, so no pending removal points at
  // an object already gone and no component misses its OnDestroy.
  std::vector<Object*> roots;
  while (!pendingRemoval_.empty()) {
    for (Object* root : std::exchange(pendingRemoval_, {})) roots.push_back(root);
    // Index loop: OnDestroy may create objects and components.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* component = components_[i];
      if (component->object_->removed_ && !component->destroyed_) {
        component->destroyed_ = true;
        component->OnDestroy();
      }
    }
  }
  for (Object* root : roots) {
    Transform* parent = root->GetTransform().Parent();
    if (parent && !parent->GetObject().removed_) parent->DetachChild(&root->GetTransform());
  }
  std::erase_if(components_, [](Component* c) { return c->object_->removed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->object_->removed_; });
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
}

}  // namespace zorvex
