#pragma once
// The table file's layout, for tests that write a table for the game to
// find: the version, the plate's phase, then the balls and the coins, each a
// count and that many records of nine doubles (position, Euler angles,
// velocity).

#include <cstdint>
#include <vector>

#include "engine/platform/Storage.h"

namespace zorvex::testing {

struct TableRecord {
  double values[9];
};

// A record at a place, lying flat-ish and drifting a little toward the front.
inline TableRecord RecordAt(double x, double y, double z) { return {{x, y, z, 0, 90, 0, 0.5, 0, -1}}; }

// claimedCoins: the count written before the coins, when it should differ
// from how many records follow (-1: the true count).
inline Bytes TableFileBytes(double angle, const std::vector<TableRecord>& balls, const std::vector<TableRecord>& coins,
                            int32_t claimedCoins = -1) {
  BinaryWriter out;
  out.WriteInt32(1);
  out.WriteDouble(angle);
  out.WriteInt32(static_cast<int32_t>(balls.size()));
  for (const TableRecord& r : balls)
    for (double v : r.values) out.WriteDouble(v);
  out.WriteInt32(claimedCoins >= 0 ? claimedCoins : static_cast<int32_t>(coins.size()));
  for (const TableRecord& r : coins)
    for (double v : r.values) out.WriteDouble(v);
  return out.Data();
}

}  // namespace zorvex::testing
