/*
 * Builds the frame's list of parts by walking the active hierarchy, asking each part that belongs
 * to the current view for its rectangle and keeping those that have one. Numbering comes last, so
 * it covers just the parts that were kept.
 */
#include "engine/ui/ScreenLayout.h"

#include <map>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Hierarchy.h"
#include "engine/ui/CameraFraming.h"

namespace zorvex {
namespace {

// Parts of one name (a lottery's pockets) are told apart by their order on
// the screen's list: "first lottery pocket 1", "... 2".
void NumberRepeatedNames(std::vector<PlacedPart>& parts) {
  // Counting first lets the first of several equal names get a number too: a, b, a becomes a 1, b,
  // a 2.
  std::map<std::string, int> uses;
  for (const PlacedPart& part : parts) ++uses[part.name];
  std::map<std::string, int> seen;
  for (PlacedPart& part : parts)
    if (uses[part.name] > 1) part.name += " " + std::to_string(++seen[part.name]);
}

}  // namespace

FrameLayout MeasureLayout(Scene& scene, int screenWidth, int screenHeight) {
  FrameLayout layout;
  layout.width = screenWidth;
  layout.height = screenHeight;
  layout.safe = Screen::SafeArea(screenWidth, screenHeight);
  const Camera* camera = Camera::Main(scene);
  const CameraFraming* framing = camera ? camera->GetObject().GetComponent<CameraFraming>() : nullptr;
  // Without a main camera or a CameraFraming this stays empty, and a part that names a view is
  // then left out.
  const std::string framed = framing ? framing->NearestView() : std::string();
  WalkActiveHierarchy(scene, [&](Object& object) {
    for (const LayoutPart* part : object.GetComponents<LayoutPart>()) {
      if (!part->view.empty() && part->view != framed) continue;
      if (const std::optional<ScreenRect> rect = part->RectOnScreen(screenWidth, screenHeight))
        layout.parts.push_back({part->name, part->kind, *rect, part->outOfPlay});
    }
  });
  NumberRepeatedNames(layout.parts);
  return layout;
}

FrameLayout MeasureLayout(Scene& scene) { return MeasureLayout(scene, Screen::Width(), Screen::Height()); }

}  // namespace zorvex
