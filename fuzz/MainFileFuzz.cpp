// Feeds arbitrary bytes to the game as its main save file ("MainData.dat")
// and aborts when what SaveData::LoadFile leaves behind is not a state the
// game can play on and save again (see tests/support/SaneState.h), or when
// a file of a version the game never wrote was read as a save.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "game/ClassWideState.h"
#include "game/state/SaveData.h"
#include "game/state/StaticValue.h"

namespace {

struct Session {
  zorvex::fuzz::DataDirectory directory;
  zorvex::fuzz::InputLog log;
};

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvex;
  Session& session = TheSession();
  session.log.Clear();
  session.directory.Hold(game::SaveData::MainFilePath(), data, size);

  // Each input is a new process's first read of the file.
  game::ResetClassWideState();
  game::SaveData::LoadFile();
  testing::Faults faults = testing::MainStateFaults();
  // A file of a version the game never wrote is no save of its own: none of it counts.
  if (size >= 4) {
    const int32_t version = static_cast<int32_t>(static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                                                 static_cast<uint32_t>(data[2]) << 16 |
                                                 static_cast<uint32_t>(data[3]) << 24);
    if (version != 0 && version != game::SaveData::SAVE_DATA_VER &&
        (game::StaticValue::coins != game::StaticValue::FIRST_START_COINS ||
         game::StaticValue::winCoins != game::StaticValue::FIRST_START_WIN_COINS))
      faults.push_back("a file of version " + std::to_string(version) + " was read as a save");
  }
  if (faults.empty()) faults = testing::MainStateSurvivesASave();
  fuzz::AbortOn(faults, session.log, "SaveData::LoadFile");
  return 0;
}
