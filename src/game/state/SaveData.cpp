#include "game/state/SaveData.h"

#include <cmath>
#include <vector>

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "game/table/Pusher.h"
#include "game/table/TableStats.h"

namespace zorvex::game {
namespace {

constexpr int32_t MIN_RETURNING_COINS = 100;

// Reads the fields of the main file in order, applying each as soon as it is
// read, so that the fields before a damaged spot stay in effect.
bool ReadMainFields(BinaryReader& in) {
  int32_t version = 0;
  int32_t coins = 0;
  int32_t winCoins = 0;
  double bgmVolume = 0, seVolume = 0, side = 0;
  if (!in.ReadInt32(version) || !in.ReadInt32(coins)) return false;
  StaticValue::coins = coins;
  // A player who left with fewer than 100 coins comes back with 1000.
  if (StaticValue::coins < MIN_RETURNING_COINS) StaticValue::coins = StaticValue::FIRST_START_COINS;
  if (!in.ReadInt32(winCoins)) return false;
  StaticValue::winCoins = winCoins;
  if (!in.ReadDouble(bgmVolume)) return false;
  StaticValue::bgmVolume = static_cast<float>(bgmVolume);
  if (!in.ReadDouble(seVolume)) return false;
  StaticValue::seVolume = static_cast<float>(seVolume);
  if (!in.ReadDouble(side)) return false;
  StaticValue::side = static_cast<float>(side);
  if (version >= 1) {
    int32_t mode = 0;
    if (!in.ReadInt32(mode)) return false;
    // Only normal play and fever come back; super fever is not restored.
    if (mode == static_cast<int32_t>(Slot::SLOT_MODE::NORMAL)) StaticValue::slotMode = Slot::SLOT_MODE::NORMAL;
    if (mode == static_cast<int32_t>(Slot::SLOT_MODE::FEVER)) StaticValue::slotMode = Slot::SLOT_MODE::FEVER;
  }
  return true;
}

}  // namespace

std::string SaveData::MainFilePath() { return Storage::DataDirectory() + SAVE_FILE_MAIN_DATA; }

std::string SaveData::FieldFilePath() { return Storage::DataDirectory() + SAVE_FILE_FIELD_BALL; }

void SaveData::SaveFile() {
  DebugLog::Write("SaveFile.");
  if (!canSave) {
    DebugLog::Write("Locked SaveFile.");
    return;
  }
  BinaryWriter out;
  out.WriteInt32(SAVE_DATA_VER);
  out.WriteInt32(StaticValue::coins);
  out.WriteInt32(StaticValue::winCoins);
  out.WriteDouble(StaticValue::bgmVolume);
  out.WriteDouble(StaticValue::seVolume);
  out.WriteDouble(StaticValue::side);
  out.WriteInt32(static_cast<int32_t>(StaticValue::slotMode));
  if (auto error = Storage::WriteAtomically(MainFilePath(), out.Data())) DebugLog::Write("SaveError" + *error);
}

void SaveData::LoadFile() {
  DebugLog::Write("LoadFile.");
  if (!canLoadFile) return;
  canLoadFile = false;

  const std::string path = MainFilePath();
  if (!Storage::Exists(path)) {
    canSave = true;
    StaticValue::coins = StaticValue::FIRST_START_COINS;
    StaticValue::winCoins = StaticValue::FIRST_START_WIN_COINS;
    return;
  }
  std::string error;
  auto bytes = Storage::ReadAll(path, error);
  if (bytes) {
    BinaryReader in(*bytes);
    if (ReadMainFields(in)) {
      canSave = true;
      return;
    }
    error = in.Error();
  }
  canSave = false;
  DebugLog::Write("LoadError" + error);
}

namespace {

// One object record: world position, Euler angles in degrees, body velocity.
struct ObjectRecord {
  double values[9] = {};
  Vector3 Position() const { return {F(0), F(1), F(2)}; }
  Vector3 Euler() const { return {F(3), F(4), F(5)}; }
  Vector3 Velocity() const { return {F(6), F(7), F(8)}; }
  bool IsFinite() const {
    for (double v : values)
      if (!std::isfinite(v)) return false;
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

// Reads a count and that many records, re-creating those on the table.
// Stops at the first failed read (a count larger than the data holds).
// Saved objects that had left the table (past the front edge, off the sides
// or below the playfield) are not brought back.
bool ReadRecords(BinaryReader& in, Scene& scene, const TableArea& table, const Template* prefab, int64_t& restored) {
  int32_t count = 0;
  if (!in.ReadInt32(count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    ObjectRecord record;
    for (double& value : record.values)
      if (!in.ReadDouble(value)) return false;
    if (!prefab || !record.IsFinite() || !table.Holds(record.Position())) continue;
    Object& object = scene.Spawn(*prefab, record.Position(), Quaternion::Euler(record.Euler()));
    if (Body* body = object.GetComponent<Body>()) body->SetVelocity(record.Velocity());
    ++restored;
  }
  return true;
}

}  // namespace

void SaveData::SaveField(Scene& scene) {
  DebugLog::Write("SaveField.");
  BinaryWriter out;
  out.WriteInt32(SAVE_DATA_VER);
  out.WriteDouble(Pusher::angle);
  WriteRecords(out, scene.FindWithTag(Globals::TAG_BALL));
  WriteRecords(out, scene.FindWithTag(Globals::TAG_COIN));
  // A table that cannot be saved is logged; play goes on with the old file intact.
  if (auto error = Storage::WriteAtomically(FieldFilePath(), out.Data())) DebugLog::Write("SaveError" + *error);
}

void SaveData::LoadField(Scene& scene, const TableArea& table) {
  const std::string path = FieldFilePath();
  if (!Storage::Exists(path)) return;
  std::string error;
  auto bytes = Storage::ReadAll(path, error);
  if (!bytes) {
    DebugLog::Write("SaveData Error!:" + error);
    return;
  }
  BinaryReader in(*bytes);
  int32_t version = 0;
  double angle = 0.0;
  bool ok = in.ReadInt32(version) && in.ReadDouble(angle);
  if (ok && std::isfinite(angle)) Pusher::angle = static_cast<float>(angle);
  ok = ok && ReadRecords(in, scene, table, Globals::ball, TableStats::ballsRestored) &&
       ReadRecords(in, scene, table, Globals::coin, TableStats::coinsRestored);
  if (!ok) DebugLog::Write("SaveData Error!:" + in.Error());
}

}  // namespace zorvex::game
