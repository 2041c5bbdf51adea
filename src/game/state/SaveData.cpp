#include "game/state/SaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Storage.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/state/PusherPhase.h"
#include "game/state/RestoredBodies.h"
#include "game/state/TableStats.h"

namespace zorvex::game {
namespace {

constexpr int32_t MIN_RETURNING_COINS = 100;
// Far more than any file of a version the game writes holds; a larger file is
// not read into memory.
constexpr size_t MAX_MAIN_FILE_BYTES = 4096;

// A save that fails keeps the last good files; the player hears of it once
// per run of failures, on screen, and again only after a save has worked.
void SaveDone(const std::optional<std::string>& error) {
  if (!error) {
    SaveData::saveFailing = false;
    return;
  }
  DebugLog::Write("SaveError" + *error);
  if (SaveData::saveFailing) return;
  SaveData::saveFailing = true;
  Notices::Show(SaveData::SAVE_FAILED_NOTICE);
}

// A volume or the table side as the game can use it: 0 to 1. Out of range is
// the nearest end; NaN is the setting's first-start value. Logged, so a
// damaged save is seen; the sound value is what the next save writes.
float SoundSetting(double value, float fallback, const char* name) {
  if (value >= 0.0 && value <= 1.0) return static_cast<float>(value);
  const float sound = std::isnan(value) ? fallback : (value < 0.0 ? 0.0f : 1.0f);
  DebugLog::Write(std::string("SaveData: ") + name + " out of range, read as " + std::to_string(sound));
  return sound;
}

// The main file's length for each version this game reads.
std::optional<size_t> MainFileLength(int32_t version) {
  if (version == 0) return 36;
  if (version == SaveData::SAVE_DATA_VER) return 40;
  return std::nullopt;
}

// A count of coins as the game can hold it, 0 to the balance's cap. Logged
// when out of range, so a damaged save is seen.
int32_t SoundCount(int32_t value, const char* name) {
  const int32_t sound = std::clamp(value, 0, StaticValue::MAX_COINS);
  if (sound != value)
    DebugLog::Write(std::string("SaveData: ") + name + " out of range, read as " + std::to_string(sound));
  return sound;
}

// Reads the fields of the main file in order, applying each as soon as it is
// read, so that the fields before a damaged spot stay in effect. A file of a
// version this game never wrote is no save of its own: nothing of it is used.
bool ReadMainFields(BinaryReader& in, std::string& problem) {
  int32_t version = 0;
  int32_t coins = 0;
  int32_t winCoins = 0;
  double bgmVolume = 0, seVolume = 0, side = 0;
  if (!in.ReadInt32(version)) return false;
  const std::optional<size_t> length = MainFileLength(version);
  if (!length) {
    problem = "not a save of this game: version " + std::to_string(version);
    return false;
  }
  if (in.Remaining() + 4 > *length)
    DebugLog::Write("SaveData: the main file is longer than a version " + std::to_string(version) + " file (" +
                    std::to_string(in.Remaining() + 4) + " bytes); the rest is ignored");
  if (!in.ReadInt32(coins)) return false;
  StaticValue::coins = coins < MIN_RETURNING_COINS ? coins : SoundCount(coins, "coins");
  // A player who left with fewer than 100 coins comes back with 1000.
  if (StaticValue::coins < MIN_RETURNING_COINS) StaticValue::coins = StaticValue::FIRST_START_COINS;
  if (!in.ReadInt32(winCoins)) return false;
  // The payout queue counts coins still to come: never fewer than none, and
  // never more than a balance can hold.
  StaticValue::winCoins = SoundCount(winCoins, "winCoins");
  if (!in.ReadDouble(bgmVolume)) return false;
  StaticValue::bgmVolume = SoundSetting(bgmVolume, 1.0f, "bgmVolume");
  if (!in.ReadDouble(seVolume)) return false;
  StaticValue::seVolume = SoundSetting(seVolume, 1.0f, "seVolume");
  if (!in.ReadDouble(side)) return false;
  StaticValue::side = SoundSetting(side, 0.0f, "side");
  if (version >= 1) {
    int32_t mode = 0;
    if (!in.ReadInt32(mode)) return false;
    // Only normal play and fever come back; super fever is not restored.
    if (mode == static_cast<int32_t>(SLOT_MODE::NORMAL)) StaticValue::slotMode = SLOT_MODE::NORMAL;
    if (mode == static_cast<int32_t>(SLOT_MODE::FEVER)) StaticValue::slotMode = SLOT_MODE::FEVER;
  }
  return true;
}

Bytes MainFileBytes() {
  BinaryWriter out;
  out.WriteInt32(SaveData::SAVE_DATA_VER);
  out.WriteInt32(StaticValue::coins);
  out.WriteInt32(StaticValue::winCoins);
  out.WriteDouble(StaticValue::bgmVolume);
  out.WriteDouble(StaticValue::seVolume);
  out.WriteDouble(StaticValue::side);
  out.WriteInt32(static_cast<int32_t>(StaticValue::slotMode));
  return out.Data();
}

// One object record: world position, Euler angles in degrees, body velocity.
struct ObjectRecord {
  double values[9] = {};
  Vector3 Position() const { return {F(0), F(1), F(2)}; }
  Vector3 Euler() const { return {F(3), F(4), F(5)}; }
  Vector3 Velocity() const { return {F(6), F(7), F(8)}; }
  // Every number as the game will use it, in single precision: a double that
  // narrows to infinity is as unusable as one that was infinite.
  bool IsFinite() const {
    for (int i = 0; i < 9; ++i)
      if (!std::isfinite(F(i))) return false;
    return true;
  }

 private:
  float F(int i) const { return static_cast<float>(values[i]); }
};

void WriteRecords(BinaryWriter& out, const std::vector<Object*>& objects) {
  out.WriteInt32(static_cast<int32_t>(objects.size()));
  for (Object* object : objects) {
    const Transform& t = object->GetTransform();
    const Body* body = object->GetComponent<Body>();
    const Vector3 p = t.Position();
    const Vector3 e = t.LocalEulerAngles();
    const Vector3 v = body ? body->Velocity() : Vector3{};
    for (float value : {p.x, p.y, p.z, e.x, e.y, e.z, v.x, v.y, v.z}) out.WriteDouble(value);
  }
}

Bytes FieldFileBytes(Scene& scene) {
  BinaryWriter out;
  out.WriteInt32(SaveData::SAVE_DATA_VER);
  out.WriteDouble(PusherPhase::angle);
  WriteRecords(out, scene.FindWithTag(Globals::TAG_BALL));
  WriteRecords(out, scene.FindWithTag(Globals::TAG_COIN));
  return out.Data();
}

// What a table file's records bring back.
struct Restoring {
  Scene& scene;
  const TableArea& table;
  RestoredBodies laid{table};
  int32_t room = SaveData::MAX_RESTORED_OBJECTS;  // objects that may still be restored
  int32_t ballRoom = SaveData::MAX_RESTORED_BALLS;
  int32_t damaged = 0;        // records of numbers that are no place or speed at all
  int32_t ballsSkipped = 0;   // balls off the table, inside another body or beyond a table's worth
  int32_t coinsOffTable = 0;  // coins paid back, by why
  int32_t coinsTooFast = 0;
  int32_t coinsCrowded = 0;
  int32_t coinsBeyondRoom = 0;
  std::optional<Vector3> firstPaidBack = std::nullopt;  // where, for whoever reads the log
};

// One more coin in the balance, never past its cap.
void CreditCoin() {
  if (StaticValue::coins < StaticValue::MAX_COINS) StaticValue::coins += 1;
}

// A coin of the file that cannot be laid back comes to the player through
// the payout feed, as if won again; with the queue full, into the balance.
void PayBack() {
  if (StaticValue::winCoins < StaticValue::MAX_COINS)
    StaticValue::winCoins += 1;
  else
    CreditCoin();
  ++TableStats::coinsPaidBackAtRestore;
}

void Spawn(Restoring& r, const ObjectRecord& record, const Template& prefab) {
  --r.room;
  Object& object = r.scene.Spawn(prefab, record.Position(), Quaternion::Euler(record.Euler()));
  if (Body* body = object.GetComponent<Body>()) {
    // A body at rest is saved standing still to the last bit: it comes back
    // at rest, so the pile stands as it stood instead of settling again.
    if (record.Velocity() == Vector3{})
      body->Sleep();
    else
      body->SetVelocity(record.Velocity());
  }
}

// Every coin of the file stays the player's: laid back where it was when it
// can be, credited when it was falling into the win, otherwise paid back.
void RestoreCoin(Restoring& r, const ObjectRecord& record, const Template* prefab) {
  const Vector3 p = record.Position();
  if (r.table.IsFallingToTheWin(p)) {
    CreditCoin();
    ++TableStats::coinsCreditedAtRestore;
    return;
  }
  int32_t* why = nullptr;
  if (!r.table.CanHoldCoin(p))
    why = &r.coinsOffTable;
  else if (!r.table.AllowsSpeed(record.Velocity()))
    why = &r.coinsTooFast;
  else if (r.room <= 0 || !prefab)
    why = &r.coinsBeyondRoom;
  else if (!r.laid.AdmitCoin(p))
    why = &r.coinsCrowded;
  if (why) {
    ++*why;
    if (!r.firstPaidBack) r.firstPaidBack = p;
    PayBack();
    return;
  }
  Spawn(r, record, *prefab);
  ++TableStats::coinsRestored;
}

// A ball comes back where play can have it (a ball saved as it fell over
// the front edge falls on into the win and starts its lottery), at a speed
// the table gives, where no other body lies, and no more than the table
// ever holds.
void RestoreBall(Restoring& r, const ObjectRecord& record, const Template* prefab) {
  const Vector3 p = record.Position();
  if (!r.table.CanHoldBall(p) || !r.table.AllowsSpeed(record.Velocity()) || r.room <= 0 || r.ballRoom <= 0 ||
      !prefab || !r.laid.AdmitBall(p)) {
    ++r.ballsSkipped;
    return;
  }
  --r.ballRoom;
  Spawn(r, record, *prefab);
  ++TableStats::ballsRestored;
}

void Restore(Restoring& r, const ObjectRecord& record, const Template* prefab, bool isCoin) {
  if (!record.IsFinite()) {
    ++r.damaged;
    return;
  }
  if (isCoin)
    RestoreCoin(r, record, prefab);
  else
    RestoreBall(r, record, prefab);
}

std::string Place(Vector3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", p.x, p.y, p.z);
  return text;
}

void LogRestoring(const Restoring& r) {
  if (r.damaged > 0)
    DebugLog::Write("SaveData: " + std::to_string(r.damaged) +
                    " saved objects had numbers that are no place or speed and were skipped");
  if (r.ballsSkipped > 0)
    DebugLog::Write("SaveData: " + std::to_string(r.ballsSkipped) +
                    " saved balls could not be laid back on the table and were skipped");
  const int32_t paid = r.coinsOffTable + r.coinsTooFast + r.coinsCrowded + r.coinsBeyondRoom;
  if (paid > 0)
    DebugLog::Write("SaveData: " + std::to_string(paid) +
                    " saved coins could not be laid back on the table and were paid back to the payout queue (" +
                    std::to_string(r.coinsOffTable) + " off the table, " + std::to_string(r.coinsTooFast) +
                    " too fast, " + std::to_string(r.coinsCrowded) + " inside or crowded by other bodies, " +
                    std::to_string(r.coinsBeyondRoom) + " beyond a table's worth); the first lay at " +
                    Place(*r.firstPaidBack));
}

// Reads a count and that many records. Stops at the first failed read (a
// count larger than the data holds).
bool ReadRecords(BinaryReader& in, Restoring& r, const Template* prefab, bool isCoin, std::string& problem) {
  int32_t count = 0;
  if (!in.ReadInt32(count)) return false;
  if (count < 0) {
    problem = "a count of " + std::to_string(count) + (isCoin ? " coins" : " balls");
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    ObjectRecord record;
    for (double& value : record.values)
      if (!in.ReadDouble(value)) return false;
    Restore(r, record, prefab, isCoin);
  }
  return true;
}

// The plate's phase as the plate uses it: in [0, 2).
std::optional<float> PlatePhase(double angle) {
  const float phase = static_cast<float>(angle);
  if (std::isfinite(phase) && phase >= 0.0f && phase < 2.0f) return phase;
  return std::nullopt;
}

void KeepDamagedMainFile(const std::string& path, const std::optional<Bytes>& bytes) {
  const std::string aside = path + SaveData::DAMAGED_SUFFIX;
  auto failure = bytes ? Storage::WriteAtomically(aside, *bytes) : Storage::Rename(path, aside);
  if (failure)
    DebugLog::Write("SaveData: the damaged main file could not be kept aside: " + *failure);
  else
    DebugLog::Write("SaveData: the damaged main file is kept as " + aside);
}

}  // namespace

std::string SaveData::MainFilePath() { return Storage::DataDirectory() + SAVE_FILE_MAIN_DATA; }

std::string SaveData::FieldFilePath() { return Storage::DataDirectory() + SAVE_FILE_FIELD_BALL; }

std::string SaveData::JournalPath() { return Storage::DataDirectory() + SAVE_JOURNAL; }

void SaveData::SaveFile() {
  DebugLog::Write("SaveFile.");
  if (!canSave) {
    DebugLog::Write("Locked SaveFile.");
    return;
  }
  SaveDone(Storage::WriteAtomically(MainFilePath(), MainFileBytes()));
}

void SaveData::SaveField(Scene& scene) {
  DebugLog::Write("SaveField.");
  // A table that cannot be saved is logged; play goes on with the old file intact.
  SaveDone(Storage::WriteAtomically(FieldFilePath(), FieldFileBytes(scene)));
}

void SaveData::SaveAll(Scene& scene) {
  DebugLog::Write("SaveFile.");
  if (!canSave) {
    DebugLog::Write("Locked SaveFile.");
    SaveField(scene);
    return;
  }
  DebugLog::Write("SaveField.");
  const std::vector<Storage::FileWrite> files = {{MainFilePath(), MainFileBytes()},
                                                 {FieldFilePath(), FieldFileBytes(scene)}};
  SaveDone(Storage::WriteUnit(JournalPath(), files));
}

void SaveData::RecoverInterruptedSave() {
  std::vector<std::string> ignored;
  if (auto error = Storage::RecoverUnitWrite(JournalPath(), {MainFilePath(), FieldFilePath()}, &ignored))
    DebugLog::Write("SaveData: an interrupted save could not be finished: " + *error);
  for (const std::string& line : ignored)
    DebugLog::Write("SaveData: the save journal names '" + line + "', not a save file; it was ignored");
}

void SaveData::LoadFile() {
  DebugLog::Write("LoadFile.");
  if (!canLoadFile) return;
  canLoadFile = false;
  RecoverInterruptedSave();

  const std::string path = MainFilePath();
  canSave = true;
  if (!Storage::Exists(path)) {
    StaticValue::coins = StaticValue::FIRST_START_COINS;
    StaticValue::winCoins = StaticValue::FIRST_START_WIN_COINS;
    return;
  }
  std::string error;
  auto bytes = Storage::ReadAll(path, error, MAX_MAIN_FILE_BYTES);
  if (bytes) {
    BinaryReader in(*bytes);
    std::string problem;
    if (ReadMainFields(in, problem)) return;
    error = problem.empty() ? in.Error() : problem;
  }
  // What was read before the damage stays in effect; the file is kept aside
  // for whoever wants to look at it, and the game saves on as usual.
  DebugLog::Write("LoadError" + error);
  KeepDamagedMainFile(path, bytes);
  if (StaticValue::coins == -1) {
    StaticValue::coins = StaticValue::FIRST_START_COINS;
    StaticValue::winCoins = StaticValue::FIRST_START_WIN_COINS;
  }
}

void SaveData::LoadField(Scene& scene, const TableArea& table) {
  RecoverInterruptedSave();
  const std::string path = FieldFilePath();
  if (!Storage::Exists(path)) return;
  std::string error;
  auto bytes = Storage::ReadAll(path, error, SaveData::MAX_TABLE_FILE_BYTES);
  if (!bytes) {
    DebugLog::Write("SaveData Error!:" + error);
    return;
  }
  BinaryReader in(*bytes);
  int32_t version = 0;
  double angle = 0.0;
  bool ok = in.ReadInt32(version) && in.ReadDouble(angle);
  if (ok) {
    if (auto phase = PlatePhase(angle))
      PusherPhase::angle = *phase;
    else
      DebugLog::Write("SaveData: the plate's phase is out of range and was ignored");
  }
  Restoring restoring{scene, table};
  std::string problem;
  ok = ok && ReadRecords(in, restoring, Globals::ball, false, problem) &&
       ReadRecords(in, restoring, Globals::coin, true, problem);
  if (!ok) DebugLog::Write("SaveData Error!:" + (problem.empty() ? in.Error() : problem));
  LogRestoring(restoring);
}

}  // namespace zorvex::game
