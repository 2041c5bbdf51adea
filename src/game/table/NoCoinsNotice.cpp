#include "game/table/NoCoinsNotice.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void NoCoinsNotice::Update() {
  // -1 is "no save read yet": the first start grants coins a frame later.
  if (Image* image = GetObject().GetComponent<Image>()) image->SetEnabled(StaticValue::coins == 0);
}

}  // namespace zorvex::game
