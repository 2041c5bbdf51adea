#pragma once
// Walks a scene's objects in hierarchy order: roots in creation order, each
// followed by its children in order, depth first. Inactive objects and
// everything under them are skipped, as are objects being removed. This is
// the order screen images are drawn in, and its reverse is the order in
// which they are offered a press.

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace zorvex {

namespace detail {
template <class Visit>
void WalkActiveFrom(Object& object, Visit& visit) {
  if (object.IsRemoved() || !object.IsActiveSelf()) return;
  visit(object);
  for (Transform* child : object.GetTransform().Children()) WalkActiveFrom(child->GetObject(), visit);
}
}  // namespace detail

template <class Visit>
void WalkActiveHierarchy(Scene& scene, Visit visit) {
  for (Object* root : scene.RootObjects()) detail::WalkActiveFrom(*root, visit);
}

}  // namespace zorvex
