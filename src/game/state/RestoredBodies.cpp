/*
 * Sorts admitted bodies into a hash grid of cubic cells, so a newcomer is measured against nearby
 * bodies instead of the whole pile. Each admission first gathers the neighbourhood, then either
 * refuses and changes nothing, or records the body for later calls to see. Of two overlapping
 * bodies, the one offered first therefore stays.
 */
#include "game/state/RestoredBodies.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvex::game {

RestoredBodies::RestoredBodies(const TableArea& table)
    : cellSize(std::max(2.0f * table.coinRadius, 2.0f * table.ballRadius)),
      coinDiameter(2.0f * table.coinRadius),
      coinOverlap(0.5f * table.coinThickness),
      ballOverlap(table.ballRadius) {}

bool RestoredBodies::AdmitCoin(Vector3 p) {
  Near near = Around(p);
  if (near.closestCoin < coinOverlap || near.closestBall < ballOverlap) return false;
  const auto crowded = [](const Coin* coin) { return coin->around >= MAX_NEIGHBOURS; };
  const auto around = static_cast<int32_t>(near.coinsWithinDiameter.size());
  if (around >= MAX_NEIGHBOURS || std::any_of(near.coinsWithinDiameter.begin(), near.coinsWithinDiameter.end(), crowded))
    return false;
  // Raised only after both checks, so a refused coin leaves no trace, and before the push_back
  // below, which may reallocate a vector these pointers point into. A neighbour at 31 reaches 32
  // here and blocks the next coin beside it.
  for (Coin* coin : near.coinsWithinDiameter) ++coin->around;
  cells[KeyOf(CellIndex(p.x), CellIndex(p.y), CellIndex(p.z))].coins.push_back({p, around});
  return true;
}

bool RestoredBodies::AdmitBall(Vector3 p) {
  const Near near = Around(p);
  if (near.closestCoin < ballOverlap || near.closestBall < ballOverlap) return false;
  cells[KeyOf(CellIndex(p.x), CellIndex(p.y), CellIndex(p.z))].balls.push_back(p);
  return true;
}

// Every body that could be within a cell's size of p lies in p's cell or
// one of its 26 neighbours.
RestoredBodies::Near RestoredBodies::Around(Vector3 p) {
  // With nothing nearby the distances stay infinite and pass every overlap test.
  Near near{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), {}};
  const int32_t cx = CellIndex(p.x), cy = CellIndex(p.y), cz = CellIndex(p.z);
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dz = -1; dz <= 1; ++dz) {
        auto found = cells.find(KeyOf(cx + dx, cy + dy, cz + dz));
        if (found == cells.end()) continue;
        for (Coin& coin : found->second.coins) {
          const float d = (coin.p - p).Length();
          near.closestCoin = std::min(near.closestCoin, d);
          if (d < coinDiameter) near.coinsWithinDiameter.push_back(&coin);
        }
        for (Vector3 q : found->second.balls) near.closestBall = std::min(near.closestBall, (q - p).Length());
      }
  return near;
}

// The cabinet spans a few dozen cells along each axis; 21 bits each hold
// any index a finite position in it gives.
int64_t RestoredBodies::KeyOf(int32_t x, int32_t y, int32_t z) const {
  // Shifts negative indices up before packing: -1 becomes 1048575, which fits its 21 bits.
  constexpr int64_t BIAS = 1 << 20;
  constexpr int64_t MASK = (int64_t{1} << 21) - 1;
  return ((x + BIAS) & MASK) << 42 | ((y + BIAS) & MASK) << 21 | ((z + BIAS) & MASK);
}

// Rounds down, so -0.5 gives cell -1, not 0; the value must be finite for the cast.
int32_t RestoredBodies::CellIndex(float value) const { return static_cast<int32_t>(std::floor(value / cellSize)); }

}  // namespace zorvex::game
