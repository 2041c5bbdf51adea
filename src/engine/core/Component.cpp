/*
 * Reaches the scene and the placement through the owning object, which Object::Attach sets after
 * construction, so a component's constructor must not call these methods.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace zorvex {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_->IsActive(); }

void Component::StartSequence(Sequence sequence) {
  sequences_.Start(std::move(sequence), GetScene().GetRuntime().Scheduler());
}

}  // namespace zorvex
