#pragma once
// Counts of what the machine did in this process: the slot's spins and mode
// changes, the lotteries, the prizes of the first lottery and of the bonus
// fields, the treasure games, the jackpots, the banners shown, and the coins
// paid into the payout queue by who paid them.
// For measuring runs (--stats) and the tests that compare them with the odds;
// nothing in play reads them.
//
// They are kept by the enumerations' values, so that this file needs none of
// the classes that count into it; the names are the enumerators' own, as the
// stats file writes them.

#include <array>
#include <cstdint>

#include "game/state/PayoutSource.h"

namespace zorvex::game {

struct LotteryCounts {
  int64_t queued = 0;   // joined the queue (its icon arrived)
  int64_t started = 0;  // taken off the queue and run
  int64_t ended = 0;    // ran to its end
};

struct TreasureCounts {
  int64_t played = 0;          // games that paid and closed
  int64_t paidTotal = 0;       // coins they paid in all
  int64_t superFever = 0;      // super fever cards opened
  int64_t jackpotChances = 0;  // jackpot chances they queued, doublings included
};

struct PlayStats {
  using Lottery = LotteryCounts;
  // By Slot::SLOT_MODE, then by Slot::SLOT.
  static constexpr std::array<const char*, 3> MODE_NAMES{"NORMAL", "FEVER", "SUPER_FEVER"};
  static constexpr std::array<const char*, 9> RESULT_NAMES{"MISS", "WIN5", "WIN10",           "WIN20", "WIN30",
                                                           "FIN",  "BALL", "VOXEL_CHALLENGE", "JPC"};
  // By LottaryManager::LOTTARY - 1.
  static constexpr std::array<const char*, 3> LOTTERY_NAMES{"FIRSTLOT", "VOXEL", "PIXEL_JPC"};
  // By FirstLottary::FIRST_LOT - 1.
  static constexpr std::array<const char*, 5> PRIZE_NAMES{"WIN5", "WIN10", "WIN50", "NEXT", "FEVER"};
  // By Lottary03::VOXEL_POCKET - 1, and by LottaryField::POCKET - 1.
  static constexpr std::array<const char*, 4> VOXEL_POCKET_NAMES{"WIN50", "WIN75", "WIN100", "JPC"};
  static constexpr std::array<const char*, 4> JACKPOT_POCKET_NAMES{"WIN100", "WIN200", "NEXT", "JP"};

  static inline std::array<std::array<int64_t, RESULT_NAMES.size()>, MODE_NAMES.size()> slotSpins{};
  static inline int64_t toFever = 0;
  static inline int64_t toNormal = 0;
  static inline int64_t toSuperFever = 0;
  static inline std::array<Lottery, LOTTERY_NAMES.size()> lotteries{};
  static inline std::array<int64_t, PRIZE_NAMES.size()> firstLotteryPrizes{};
  static inline int64_t chanceBanners = 0;
  static inline int64_t winBanners = 0;
  static inline std::array<int64_t, VOXEL_POCKET_NAMES.size()> voxelPockets{};
  static inline std::array<int64_t, JACKPOT_POCKET_NAMES.size()> jackpotPockets{};
  static inline TreasureCounts treasureGames{};
  static inline int64_t jackpotsWon = 0;
  static inline int64_t jackpotCoinsPaid = 0;
  // Coins paid into the payout queue, by PAYOUT_SOURCE: every prize of the
  // table passes through StaticValue::PayIntoQueue, which counts it here, so
  // their sum is every coin the queue gained in play.
  static inline std::array<int64_t, PAYOUT_SOURCE_NAMES.size()> payouts{};

  static void CountSpin(int32_t mode, int32_t result) {
    if (InRange(mode, slotSpins.size()) && InRange(result, RESULT_NAMES.size()))
      ++slotSpins[static_cast<size_t>(mode)][static_cast<size_t>(result)];
  }
  // A change of the slot's mode from `from` to `to`; setting the mode it already has is none.
  static void CountModeChange(int32_t from, int32_t to) {
    if (from == to) return;
    if (to == 0) ++toNormal;
    if (to == 1) ++toFever;
    if (to == 2) ++toSuperFever;
  }
  // The lottery of kind `kind` (a LottaryManager::LOTTARY value), or none.
  static Lottery* LotteryOf(int32_t kind) {
    return InRange(kind - 1, lotteries.size()) ? &lotteries[static_cast<size_t>(kind - 1)] : nullptr;
  }
  static void CountPrize(int32_t prize) { CountInto(firstLotteryPrizes, prize - 1); }

  static void CountVoxelPocket(int32_t pocket) { CountInto(voxelPockets, pocket - 1); }
  static void CountJackpotPocket(int32_t pocket) { CountInto(jackpotPockets, pocket - 1); }
  static void CountJackpot(int32_t coins) {
    ++jackpotsWon;
    jackpotCoinsPaid += coins;
  }

  static void CountPayout(int32_t source, int32_t coins) {
    if (InRange(source, payouts.size())) payouts[static_cast<size_t>(source)] += coins;
  }
  static int64_t PayoutsTotal() {
    int64_t total = 0;
    for (int64_t coins : payouts) total += coins;
    return total;
  }

  static void Reset() {
    slotSpins = {};
    toFever = toNormal = toSuperFever = 0;
    lotteries = {};
    firstLotteryPrizes = {};
    chanceBanners = winBanners = 0;
    voxelPockets = {};
    jackpotPockets = {};
    treasureGames = {};
    jackpotsWon = jackpotCoinsPaid = 0;
    payouts = {};
  }

 private:
  template <size_t N>
  static void CountInto(std::array<int64_t, N>& counts, int32_t index) {
    if (InRange(index, N)) ++counts[static_cast<size_t>(index)];
  }
  static bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }
};

}  // namespace zorvex::game
