/*
 * Keeps a newest-first history of the object's positions and places a row of mesh copies along it.
 * The copies are made once, hidden, and each physics step then records a position and moves them.
 */
#include "engine/render/Trail.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace zorvex {

void Trail::Start() {
  const int count = std::max(length, 0);
  const Vector3 here = GetTransform().Position();
  for (int i = 0; i < count; ++i) {
    // The tail fades toward nothing and narrows toward tailScale.
    const float along = static_cast<float>(i + 1) / static_cast<float>(count + 1);
    Material faded = look;
    // With three copies, their alphas are 0.75, 0.5 and 0.25 of the look's, so even the last stays
    // faintly visible.
    faded.color.a = look.color.a * (1.0f - along);
    Object& copy = GetScene().CreateObject(GetObject().Name() + "Trail");
    const float scale = 1.0f - (1.0f - tailScale) * along;
    copy.GetTransform().SetPosition(here);
    copy.GetTransform().SetLocalScale({scale, scale, scale});
    copy.AddComponent<MeshRenderer>(mesh, faded);
    copy.SetActive(false);  // until the object has moved that far
    copies.push_back(copy);
  }
  path.assign(1, here);
}

void Trail::FixedUpdate() {
  path.insert(path.begin(), GetTransform().Position());
  // The last copy reads index length * spacing, hence the extra entry: 3 copies spaced 2 apart
  // need indices 0 to 6.
  const size_t kept = static_cast<size_t>(std::max(length, 0)) * static_cast<size_t>(std::max(spacing, 1)) + 1;
  if (path.size() > kept) path.resize(kept);
  Place();
}

void Trail::Place() {
  const size_t step = static_cast<size_t>(std::max(spacing, 1));
  for (size_t i = 0; i < copies.size(); ++i) {
    Object* copy = copies[i].Get();
    // A copy removed elsewhere leaves its slot empty, so the others keep their distances.
    if (!copy) continue;
    const size_t back = (i + 1) * step;
    // With spacing 2, the first copy appears on the second step, at the starting position.
    if (back >= path.size()) {
      copy->SetActive(false);
      continue;
    }
    copy->GetTransform().SetPosition(path[back]);
    copy->SetActive(true);
  }
}

void Trail::OnDestroy() {
  for (const ObjectRef& ref : copies)
    if (Object* copy = ref.Get(); copy && !copy->IsRemoved()) GetScene().Remove(*copy);
  copies.clear();
}

}  // namespace zorvex
