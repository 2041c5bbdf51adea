#pragma once
// What the game may be left with after reading a save file, however the file
// was damaged: the checks the fuzz programs of the two loaders abort on, and
// that the regression test runs over every input they ever found. Each
// returns the faults it sees as text, empty when the state is sound, so that
// a fuzz program can print them and a test can show them.
//
// No test framework here: the fuzz programs include this too.

#include <cmath>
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
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"
#include "game/state/TableArea.h"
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

// After SaveData::LoadField into an empty scene: every ball stands on the
// table and every coin where play can take one, unturned by any NaN, moving no faster than the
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
      if (!sane::IsFinite(p) || !(isCoin ? area.CanHoldCoin(p) : area.Encloses(p)))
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
  return faults;
}

}  // namespace zorvex::testing
