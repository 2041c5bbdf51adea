#pragma once
// What the game may be left with after reading a save file, however the file
// was damaged: the checks the fuzz programs of the two loaders abort on, and
// that the regression test runs over every input they ever found. Each
// returns the faults it sees as text, empty when the state is sound, so that
// a fuzz program can print them and a test can show them.
//
// No test framework here: the fuzz programs include this too.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "game/ClassWideState.h"
#include "game/slot/Slot.h"
#include "game/state/Globals.h"
#include "game/state/RestoredBodies.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "game/state/TableArea.h"
#include "game/state/TableStats.h"
#include "game/table/Pusher.h"

namespace zorvex::testing {

using Faults = std::vector<std::string>;

namespace sane {

// A damaged table can hold thousands of bad records; the first few say enough.
constexpr size_t MAX_REPORTED = 12;

inline void Report(Faults& faults, const std::string& text) {
  if (faults.size() < MAX_REPORTED) faults.push_back(text);
}

inline std::string Show(double value) {
  std::ostringstream out;
  out.precision(9);
  out << value;
  return out.str();
}

inline std::string Show(Vector3 v) { return "(" + Show(v.x) + ", " + Show(v.y) + ", " + Show(v.z) + ")"; }

inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Volumes and the table side are fractions: the mixer and the side pieces
// take 0 to 1 and nothing else.
inline void CheckFraction(Faults& faults, const char* name, float value) {
  if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
    Report(faults, std::string(name) + " is " + Show(value) + ", not within [0, 1]");
}

// No restored body lies inside another (a coin's centre within half a coin's
// thickness of another coin's, a ball's radius of a ball's, or a coin's
// within a ball's radius of a ball's), and no coin has more coins around it
// than a played pile ever has.
inline void CheckSpacing(Faults& faults, const Scene& scene, const game::TableArea& area) {
  // A body's place read back from its transform may differ from the one
  // the loader measured in the last bits; such a hair is no fault.
  constexpr float SLACK = 1e-4f;
  std::vector<Vector3> coins, balls;
  for (Object* o : scene.FindWithTag(game::Globals::TAG_COIN)) coins.push_back(o->GetTransform().Position());
  for (Object* o : scene.FindWithTag(game::Globals::TAG_BALL)) balls.push_back(o->GetTransform().Position());
  for (size_t i = 0; i < coins.size(); ++i) {
    int32_t around = 0;
    for (size_t j = 0; j < coins.size(); ++j) {
      if (i == j) continue;
      const float d = (coins[i] - coins[j]).Length();
      if (j > i && d < 0.5f * area.coinThickness - SLACK) Report(faults, "coins " + std::to_string(i) + " and " +
                                                                     std::to_string(j) + " lie in each other");
      around += d < 2.0f * area.coinRadius - SLACK;
    }
    if (around > game::RestoredBodies::MAX_NEIGHBOURS)
      Report(faults, "coin " + std::to_string(i) + " has " + std::to_string(around) + " coins around it");
    for (Vector3 b : balls)
      if ((coins[i] - b).Length() < area.ballRadius - SLACK) Report(faults, "coin " + std::to_string(i) + " lies in a ball");
  }
  for (size_t i = 0; i < balls.size(); ++i)
    for (size_t j = i + 1; j < balls.size(); ++j)
      if ((balls[i] - balls[j]).Length() < area.ballRadius - SLACK)
        Report(faults, "balls " + std::to_string(i) + " and " + std::to_string(j) + " lie in each other");
}

// The values the main file sets, as they stand in memory.
struct MainState {
  int32_t coins = 0;
  int32_t winCoins = 0;
  float bgmVolume = 0.0f;
  float seVolume = 0.0f;
  float side = 0.0f;
  game::Slot::SLOT_MODE slotMode = game::Slot::SLOT_MODE::NORMAL;

  static MainState Now() {
    using game::StaticValue;
    return {StaticValue::coins, StaticValue::winCoins, StaticValue::bgmVolume, StaticValue::seVolume,
            StaticValue::side, StaticValue::slotMode};
  }
  // Floats compare by value, and a NaN equals nothing: one that got through
  // a load shows up as a change here as well.
  bool operator==(const MainState&) const = default;

  std::string Text() const {
    return "coins " + std::to_string(coins) + ", winCoins " + std::to_string(winCoins) + ", bgmVolume " +
           Show(bgmVolume) + ", seVolume " + Show(seVolume) + ", side " + Show(side) + ", slotMode " +
           std::to_string(static_cast<int32_t>(slotMode));
  }
};

}  // namespace sane

// After SaveData::LoadFile on a fresh game state: the balance is one the
// player can hold (at least the returning minimum, at most the cap, or the
// first-start grant), the payout queue is neither a debt nor more than a
// balance can hold, the volumes and side are
// fractions, and only a mode the save may bring back is in effect.
inline Faults MainStateFaults() {
  using game::StaticValue;
  Faults faults;
  const int32_t coins = StaticValue::coins;
  if (coins != StaticValue::FIRST_START_COINS && (coins < 100 || coins > StaticValue::MAX_COINS))
    sane::Report(faults, "coins is " + std::to_string(coins) + ", neither within [100, " +
                             std::to_string(StaticValue::MAX_COINS) + "] nor the first-start " +
                             std::to_string(StaticValue::FIRST_START_COINS));
  const int32_t winCoins = StaticValue::winCoins;
  if (winCoins < 0 || winCoins > StaticValue::MAX_COINS)
    sane::Report(faults, "winCoins is " + std::to_string(winCoins) + ", not within [0, " +
                             std::to_string(StaticValue::MAX_COINS) + "]");
  sane::CheckFraction(faults, "bgmVolume", StaticValue::bgmVolume);
  sane::CheckFraction(faults, "seVolume", StaticValue::seVolume);
  sane::CheckFraction(faults, "side", StaticValue::side);
  // Super fever ends with the session; a fresh state starts in normal play.
  if (StaticValue::slotMode != game::Slot::SLOT_MODE::NORMAL && StaticValue::slotMode != game::Slot::SLOT_MODE::FEVER)
    sane::Report(faults, "slotMode is " + std::to_string(static_cast<int32_t>(StaticValue::slotMode)) +
                             ", a mode no save brings back");
  return faults;
}

// A loaded state is only sound if the game can keep it: saved (when saving
// is allowed) and read back by a new session, it must come back unchanged.
// Resets the game's class-wide state on the way, as a new process would.
inline Faults MainStateSurvivesASave() {
  Faults faults;
  if (!game::SaveData::canSave) return faults;  // nothing will be written over the file
  const sane::MainState loaded = sane::MainState::Now();
  game::SaveData::SaveFile();
  game::ResetClassWideState();
  game::SaveData::LoadFile();
  const sane::MainState again = sane::MainState::Now();
  if (!(again == loaded))
    sane::Report(faults, "saved and read again, the state changed from " + loaded.Text() + " to " + again.Text());
  return faults;
}

// After SaveData::LoadField into an empty scene: every ball and coin stands
// where play can take one, unturned by any NaN, moving no faster than the
// table can throw; the plate's phase is one the plate can take; and there are
// no more objects than a table's worth.
inline Faults TableStateFaults(const Scene& scene, const game::TableArea& area) {
  using game::Globals;
  Faults faults;
  const float angle = game::Pusher::angle;
  if (!std::isfinite(angle) || angle < 0.0f || angle >= 2.0f)
    sane::Report(faults, "Pusher::angle is " + sane::Show(angle) + ", not within [0, 2)");

  size_t total = 0;
  for (const char* tag : {Globals::TAG_BALL, Globals::TAG_COIN}) {
    const std::vector<Object*> objects = scene.FindWithTag(tag);
    total += objects.size();
    for (size_t i = 0; i < objects.size(); ++i) {
      const std::string what = std::string(tag) + " " + std::to_string(i);
      const Transform& transform = objects[i]->GetTransform();
      const Vector3 p = transform.Position();
      const bool isCoin = std::string(tag) == Globals::TAG_COIN;
      if (!sane::IsFinite(p) || !(isCoin ? area.CanHoldCoin(p) : area.CanHoldBall(p)))
        sane::Report(faults, what + " stands at " + sane::Show(p) + ", outside the table");
      const Quaternion q = transform.Rotation();
      const float norm = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
      if (!std::isfinite(norm) || std::abs(norm - 1.0f) > 1e-3f)
        sane::Report(faults, what + " has a rotation of length " + sane::Show(norm));
      const Body* body = objects[i]->GetComponent<Body>();
      if (!body) {
        sane::Report(faults, what + " has no body");
        continue;
      }
      const Vector3 v = body->Velocity();
      if (!sane::IsFinite(v) || !area.AllowsSpeed(v))
        sane::Report(faults, what + " moves at " + sane::Show(v) + ", faster than the table allows");
    }
  }
  if (total > static_cast<size_t>(game::SaveData::MAX_RESTORED_OBJECTS))
    sane::Report(faults, std::to_string(total) + " objects restored, more than " +
                             std::to_string(game::SaveData::MAX_RESTORED_OBJECTS));
  const size_t balls = scene.FindWithTag(Globals::TAG_BALL).size();
  if (balls > static_cast<size_t>(game::SaveData::MAX_RESTORED_BALLS))
    sane::Report(faults, std::to_string(balls) + " balls restored, more than " +
                             std::to_string(game::SaveData::MAX_RESTORED_BALLS));
  sane::CheckSpacing(faults, scene, area);
  if (game::StaticValue::winCoins > game::StaticValue::MAX_COINS || game::StaticValue::coins > game::StaticValue::MAX_COINS)
    sane::Report(faults, "the balance or the payout queue went past " + std::to_string(game::StaticValue::MAX_COINS));
  return faults;
}

// The coin records of a table file that the game must account for: those
// read whole before the first count or record that does not parse, whose
// nine numbers are finite in single precision. Worked out from the bytes
// alone, so that it checks the loader instead of repeating it.
inline int64_t CoinRecordsToAccountFor(const std::vector<uint8_t>& bytes) {
  constexpr size_t RECORD = 72;
  if (bytes.size() > game::SaveData::MAX_TABLE_FILE_BYTES) return 0;
  auto int32At = [&](size_t at, int32_t& value) {
    if (at + 4 > bytes.size()) return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    value = static_cast<int32_t>(u);
    return true;
  };
  int32_t balls = 0, coins = 0;
  if (!int32At(12, balls) || balls < 0) return 0;
  const size_t coinCountAt = 16 + RECORD * static_cast<size_t>(balls);
  if (coinCountAt + 4 > bytes.size() || !int32At(coinCountAt, coins) || coins < 0) return 0;
  const size_t whole = std::min<size_t>(static_cast<size_t>(coins), (bytes.size() - coinCountAt - 4) / RECORD);
  int64_t finite = 0;
  for (size_t i = 0; i < whole; ++i) {
    bool allFinite = true;
    for (size_t k = 0; k < 9; ++k) {
      double value = 0;
      std::memcpy(&value, bytes.data() + coinCountAt + 4 + RECORD * i + 8 * k, 8);
      allFinite = allFinite && std::isfinite(static_cast<float>(value));
    }
    finite += allFinite;
  }
  return finite;
}

// After SaveData::LoadField of `bytes` from a fresh state: every coin of the
// file was laid back, credited or paid back, none lost and none made.
inline Faults TableCoinFaults(const std::vector<uint8_t>& bytes) {
  using game::TableStats;
  Faults faults;
  const int64_t inFile = CoinRecordsToAccountFor(bytes);
  const int64_t back =
      TableStats::coinsRestored + TableStats::coinsCreditedAtRestore + TableStats::coinsPaidBackAtRestore;
  if (back != inFile)
    sane::Report(faults, std::to_string(inFile) + " coins in the file, " + std::to_string(back) +
                             " laid back, credited or paid back");
  return faults;
}

}  // namespace zorvex::testing
