/*
 * Spawns the catch effect and places the screen label for whichever pocket component calls in;
 * nothing is stored here, so each call works from its arguments alone.
 */
#include "game/bonus/BonusPocket.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldLabel.h"

namespace zorvex::game {

void BonusPocket::Sparkle(Component& pocket, const Template* effect) {
  if (!effect) return;
  pocket.GetScene().Spawn(*effect, pocket.GetTransform().Position() + EFFECT_OFFSET, Vector3{0.0f, 0.0f, 0.0f});
}

void BonusPocket::PlaceLabel(Component& pocket, const ObjectRef& label) {
  Object* shown = label.Get();
  const Camera* camera = Camera::Main(pocket.GetScene());
  if (!shown || !camera) return;
  const bool inView = PlaceOver(shown->GetTransform(), *camera, pocket.GetTransform().Position() + LABEL_OFFSET);
  // Only the image is switched off out of view; the label object stays, so the next call can place
  // it and show it again.
  if (Image* image = shown->GetComponent<Image>()) image->SetEnabled(inView);
}

}  // namespace zorvex::game
