#pragma once
// Where the bodies brought back from a table file already lie, so that the
// file cannot bury one body inside another or heap a pile no table makes:
// such a pile would have the physics push hundreds of bodies apart at once
// and stall the game for minutes. A body is refused when its centre lies
// inside a body already laid back (a coin's within half a coin's thickness
// of another coin's, within a ball's radius of a ball's), and a coin also
// when it, or a coin beside it, would have more coins around it than a real
// pile ever holds.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "game/state/TableArea.h"

namespace zorvex::game {

class RestoredBodies {
 public:
  // A played pile of 556 coins had at most 17 coin centres within a coin's
  // diameter of any one; the coins' own volume leaves room for about 34.
  static constexpr int32_t MAX_NEIGHBOURS = 32;

  explicit RestoredBodies(const TableArea& table);

  // True, and the body counted as laid back, when it fits where it is.
  bool AdmitCoin(Vector3 p);
  bool AdmitBall(Vector3 p);

 private:
  struct Coin {
    Vector3 p;
    int32_t around;  // coins laid back within a coin's diameter of it
  };
  struct Cell {
    std::vector<Coin> coins;
    std::vector<Vector3> balls;
  };
  struct Near {
    float closestCoin;
    float closestBall;
    std::vector<Coin*> coinsWithinDiameter;
  };

  Near Around(Vector3 p);
  int64_t KeyOf(int32_t x, int32_t y, int32_t z) const;
  int32_t CellIndex(float value) const;

  float cellSize;  // a coin's diameter or a ball's, whichever is larger
  float coinDiameter;
  float coinOverlap;
  float ballOverlap;
  std::unordered_map<int64_t, Cell> cells;
};

}  // namespace zorvex::game
