/*
 * Works out activity by walking up the parents on each call, so switching an ancestor takes effect
 * at once with nothing cached.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"

namespace zorvex {

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

bool Object::IsActive() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (!t->GetObject().active_) return false;
  return true;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  // Comes last: the scene reads the component through object_ from here on.
  scene_.RegisterComponent(attached);
}

}  // namespace zorvex
