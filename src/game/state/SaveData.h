#pragma once
// The player's progress in two little-endian binary files in the data
// directory:
//   "/MainData.dat"  the balance, payout queue, volumes, table side and slot
//                    mode (40 bytes; an older 36-byte form without the mode
//                    still loads);
//   "/FieldBall.dat" the pusher plate's phase and every ball and coin on the
//                    table with position, Euler angles and velocity.
// The main file is read once per process (at the title screen). The two are
// saved together as one unit (SaveAll): after a crash at any moment the next
// start finds both old or both new files, never a new table with an old
// balance. Reading trusts nothing: a number out of its range is read as the
// nearest sound value (coins and the payout queue 0 to StaticValue::MAX_COINS),
// a table record that could not have come from the table is skipped, and a
// main file that cannot be read whole, or of a version this game never wrote
// (then none of it is used), is kept beside as "MainData.dat.damaged" while
// the game goes on saving. A save that fails keeps the files as they were,
// logs why and tells the player once (Notices), until a save works again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/state/TableArea.h"

namespace zorvex {
class Scene;
}  // namespace zorvex

namespace zorvex::game {

class SaveData {
 public:
  static constexpr const char* SAVE_FILE_FIELD_BALL = "/FieldBall.dat";
  static constexpr const char* SAVE_FILE_MAIN_DATA = "/MainData.dat";
  static constexpr const char* DAMAGED_SUFFIX = ".damaged";
  // Names the files of a save under way; see Storage::WriteUnit.
  static constexpr const char* SAVE_JOURNAL = "/Saving.journal";
  static constexpr int32_t SAVE_DATA_VER = 1;
  // A table holds a few hundred coins; a file claiming more than this many
  // objects (balls and coins together) is restored up to here and the rest
  // skipped, so a damaged count cannot bury the table.
  static constexpr int32_t MAX_RESTORED_OBJECTS = 2000;
  // The slot drops a ball only while at most four lie on the table; a file
  // claiming more balls than this brings back this many.
  static constexpr int32_t MAX_RESTORED_BALLS = 30;
  // Ten times a full table (records of 72 bytes) and the counts: a larger
  // table file is not read into memory.
  static constexpr size_t MAX_TABLE_FILE_BYTES = 10 * (16 + 72 * MAX_RESTORED_OBJECTS);

  // The main file may be written: true once it was read, found missing or
  // found damaged (and kept aside); false until then, so a session that
  // never read it cannot overwrite it.
  static inline bool canSave = false;
  // The main file has not been read yet in this process.
  static inline bool canLoadFile = true;
  // The last save failed (its files were left as they were); the player was
  // told with SAVE_FAILED_NOTICE when it began to fail.
  static inline bool saveFailing = false;
  static constexpr const char* SAVE_FAILED_NOTICE =
      "The game could not be saved\nYour last saved game is kept";

  // The main file alone (the bet game has no table).
  static void SaveFile();
  // The table file alone.
  static void SaveField(Scene& scene);
  // Both, replaced as one unit; the table file alone while the main file may
  // not be written.
  static void SaveAll(Scene& scene);
  static void LoadFile();
  // Brings back the saved objects that lay on `table` (every number checked
  // after narrowing to single precision, as the game uses it). A coin saved
  // as it fell over the front edge is credited to the balance.
  static void LoadField(Scene& scene, const TableArea& table);
  // Finishes or undoes a save that a crash interrupted. Both loads do it first.
  static void RecoverInterruptedSave();

  static std::string MainFilePath();
  static std::string FieldFilePath();
  static std::string JournalPath();
};

}  // namespace zorvex::game
