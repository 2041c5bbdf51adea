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
  if (SpriteRenderer* sign = GetObject().GetComponent<SpriteRenderer>())
    sign->color.a = 1.0f - static_cast<float>(age) / static_cast<float>(steps);
  if (age == steps) GetScene().Remove(GetObject());
}

}  // namespace zorvex::game
