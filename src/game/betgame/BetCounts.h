#pragma once
// Counts of what the bet game did in this process, for balance runs: the
// rounds started and their stakes, every coin paid out, where the balls
// landed, and the jackpot chances. The game's rules never read them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace zorvex::game {

struct BetCounts {
  static constexpr std::size_t KINDS = 16;  // BetSeeSaw::BETGAME values
  static constexpr std::size_t ROUNDS = 5;

  static inline int64_t rounds = 0;  // round 1 balls paid for
  static inline int64_t staked = 0;  // coins taken as stakes
  static inline int64_t won = 0;     // coins paid: pockets, chances and jackpots
  static inline int64_t ballsDropped = 0;  // balls let go by the seesaws
  // Landings by pocket kind and round (index round - 1).
  static inline std::array<std::array<int64_t, ROUNDS>, KINDS> landings{};
  static inline int64_t chancesWon = 0;     // JPC pockets hit (and chances granted by the debug key)
  static inline int64_t chancesPlayed = 0;  // chances run to their end
  static inline int64_t jackpots = 0;       // four OUT landings in a row

  // The same by the bet they were made with, so that a balance run can tell
  // what each size of bet gives back (the bet cannot change while a ball of
  // it is in play, so a win's bet is the bet in force when it is paid).
  struct ByBet {
    int64_t rounds = 0;
    int64_t staked = 0;
    int64_t won = 0;
  };
  static inline std::map<int32_t, ByBet> byBet;

  static void CountStake(int32_t bet) {
    ++rounds;
    staked += bet;
    ByBet& tally = byBet[bet];
    ++tally.rounds;
    tally.staked += bet;
  }
  static void CountWin(int32_t bet, int64_t amount) {
    won += amount;
    byBet[bet].won += amount;
  }

  static void Reset() {
    rounds = staked = won = ballsDropped = 0;
    landings = {};
    chancesWon = chancesPlayed = jackpots = 0;
    byBet.clear();
  }
};

}  // namespace zorvex::game
