// Feeds arbitrary bytes to the game as its table save file ("FieldBall.dat")
// and aborts when SaveData::LoadField, restoring onto an empty scene with
// the real coin and ball templates and the real table's area, brings back
// anything that could not have been on the table, bodies inside one another
// or more than a table holds, a queue past its bound, or loses or makes a
// coin of the file (see tests/support/SaneState.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Runtime.h"
#include "game/ClassWideState.h"
#include "game/state/Globals.h"
#include "game/state/SaveData.h"
#include "scenes/TableSettings.h"
#include "scenes/TableTemplates.h"

namespace {

struct Session {
  Session() { zorvex::scenes::RegisterTableTemplates(); }
  zorvex::fuzz::DataDirectory directory;
  zorvex::fuzz::InputLog log;
  // Never destroyed: its objects hold handles in the engine's process-wide
  // handle table, which is made after this session and so would be gone
  // before it at exit. The objects stay reachable, so no leak is reported.
  zorvex::Runtime& runtime = *new zorvex::Runtime();
  const zorvex::game::TableArea area = zorvex::scenes::table::Area();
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
  session.directory.Hold(game::SaveData::FieldFilePath(), data, size);

  // A new session opening the table: nothing on it yet, the templates that
  // the title screen loads, the plate at its start.
  game::ResetClassWideState();
  game::Globals::LoadAssets();
  Scene& scene = session.runtime.StartEmptyScene("Fuzz");
  game::SaveData::LoadField(scene, session.area);
  fuzz::AbortOn(testing::TableStateFaults(scene, session.area), session.log, "SaveData::LoadField");
  fuzz::AbortOn(testing::TableCoinFaults(std::vector<uint8_t>(data, data + size)), session.log,
                "SaveData::LoadField's coins");
  return 0;
}
