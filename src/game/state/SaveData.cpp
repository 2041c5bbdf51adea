#include "game/state/SaveData.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"
#include "game/state/StaticValue.h"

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

void SaveData::ResetForTests() {
  canSave = false;
  canLoadFile = true;
}

}  // namespace zorvex::game
