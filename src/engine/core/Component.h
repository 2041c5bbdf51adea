#pragma once
// A piece of behaviour attached to an object.
//
// The runtime calls the hooks in a fixed order (see Runtime.h): Start once,
// before the component's first physics step or frame update; FixedUpdate on
// every physics step; Update on every frame; OnTriggerEnter when another body
// starts to overlap one of the object's trigger colliders; OnApplicationPause
// when the application is paused (true) or resumed (false); OnSceneLeave when
// the game moves on to another scene (Runtime::LoadScene), just before the
// scene goes, with every object of it still in place. OnDestroy runs when the
// component goes, with its object or its scene.

#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceRunner.h"

namespace zorvex {

class Object;
class Scene;
class Transform;

class Component : public Tracked {
 public:
  ~Component() override = default;

  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnSceneLeave() {}
  virtual void OnDestroy() {}

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;

  // A disabled component gets no Start, FixedUpdate or Update until it is
  // enabled again; its sequences go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Runs the sequence at once up to its first wait; the sequence then belongs
  // to this component and ends with it.
  void StartSequence(Sequence sequence);
  size_t RunningSequenceCount() const { return sequences_.RunningCount(); }

 private:
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool destroyed_ = false;
  SequenceRunner sequences_;
};

}  // namespace zorvex
