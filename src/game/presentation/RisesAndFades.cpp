/*
 * Ages the sign by one each physics step, lifts it by an equal share of its rise, sets its alpha
 * from Strength and removes it at the last step.
 */
#include "game/presentation/RisesAndFades.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace zorvex::game {

void RisesAndFades::FixedUpdate() {
  if (steps <= 0 || age >= steps) return;
  ++age;
  Transform& placement = GetTransform();
  placement.SetPosition(placement.Position() + Vector3{0.0f, rise / static_cast<float>(steps), 0.0f});
  if (SpriteRenderer* sign = GetObject().GetComponent<SpriteRenderer>()) sign->color.a = Strength();
  if (age == steps) GetScene().Remove(GetObject());
}

// With steps 60 and hold 20, age 40 gives 1 - 20 / 40 = 0.5.
float RisesAndFades::Strength() const {
  if (age <= hold) return 1.0f;  // also a hold as long as the life: age never passes steps
  return 1.0f - static_cast<float>(age - hold) / static_cast<float>(steps - hold);
}

}  // namespace zorvex::game
