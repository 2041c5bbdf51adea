// Feeds arbitrary bytes to the game as its main save file ("MainData.dat")
// and aborts when what SaveData::LoadFile leaves behind is not a state the
// game can play on and save again (see tests/support/SaneState.h).

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/ClassWideState.h"
#include "game/state/SaveData.h"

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
  if (faults.empty()) faults = testing::MainStateSurvivesASave();
  fuzz::AbortOn(faults, session.log, "SaveData::LoadFile");
  return 0;
}
