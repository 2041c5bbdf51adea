#pragma once
// Who paid a prize into the payout queue. Only the measuring runs read it
// (PlayStats tallies the coins by source); play treats every owed coin the
// same, whoever won it.

#include <array>
#include <cstdint>

namespace zorvex::game {

enum class PAYOUT_SOURCE : int32_t {
  SLOT = 0,            // the slot's coin cards
  FIRST_LOTTERY = 1,   // the first lottery's coin pockets
  VOXEL = 2,           // the voxel lottery's coin pockets
  TREASURE = 3,        // a treasure game's total
  JACKPOT_CHANCE = 4,  // the jackpot chance's coin pockets
  JACKPOT = 5,         // a jackpot won
  DEBUG = 6,           // the hidden jackpot key of a debug run
};

// As the stats file names them, by PAYOUT_SOURCE.
inline constexpr std::array<const char*, 7> PAYOUT_SOURCE_NAMES{
    "slot", "firstLottery", "voxel", "treasure", "jackpotChance", "jackpot", "debug"};

}  // namespace zorvex::game
