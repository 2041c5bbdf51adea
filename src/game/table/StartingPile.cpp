#include "game/table/StartingPile.h"

#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"
#include "game/state/TableStats.h"

namespace zorvex::game {
namespace {

// Room between neighbours, so that no two coins start touching.
constexpr float GAP = 0.06f;
// Clearance from the front edge, the sides and the plate, in world units.
constexpr float FRONT_MARGIN = 0.9f;
constexpr float PLATE_MARGIN = 0.8f;
constexpr float LEFT_MARGIN = 0.6f;
constexpr float RIGHT_MARGIN = 0.5f;
// A hair above the layer below, so the coins settle instead of starting inside it.
constexpr float LIFT = 0.005f;

}  // namespace

void StartingPile::Start() {
  if (Storage::Exists(SaveData::FieldFilePath()) || !coin) return;
  for (int layer = 0; layer < LAYERS; ++layer) LayLayer(layer);
}

void StartingPile::LayLayer(int layer) {
  const float spacing = 2.0f * coinRadius + GAP;
  const float y = coinThickness * (0.5f + static_cast<float>(layer)) + LIFT;
  const float shift = layer * spacing * 0.5f;  // the upper layer sits in the hollows of the lower
  for (float z = table.frontEdgeZ + FRONT_MARGIN + shift; z < plateFrontZ - PLATE_MARGIN; z += spacing)
    for (float x = -table.halfWidth + LEFT_MARGIN + shift; x < table.halfWidth - RIGHT_MARGIN; x += spacing) {
      GetScene().Spawn(*coin, {x, y, z}, Vector3{0.0f, Random::Range(0.0f, 360.0f), 0.0f});
      ++TableStats::coinsLaidOut;
    }
}

}  // namespace zorvex::game
