#include "engine/ui/SpreadToScreenEdges.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace zorvex {

float SpreadToScreenEdges::Spread() { return std::max(1.0f, Canvas::VisibleSize().x / Canvas::REFERENCE_WIDTH); }

void SpreadToScreenEdges::Place() {
  const float spread = Spread();
  Transform& own = GetTransform();
  const Vector3 scale = own.LocalScale();
  own.SetLocalScale({spread, scale.y, scale.z});
  // The children undo the stretch on themselves, so only their places spread.
  for (Transform* child : own.Children()) {
    child->SetLocalScale({childScale / spread, childScale, childScale});
  }
}

}  // namespace zorvex
