#pragma once
// The player's progress in two little-endian binary files in the data
// directory:
//   "/MainData.dat"  the balance, payout queue, volumes, table side and slot
//                    mode (40 bytes; an older 36-byte form without the mode
//                    still loads);
//   "/FieldBall.dat" the pusher plate's phase and every ball and coin on the
//                    table with position, Euler angles and velocity.
// The main file is read once per process (at the title screen); a main file
// that failed to read is never overwritten in that process. Files are
// replaced atomically, so a failed save leaves the previous one whole.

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
  static constexpr int32_t SAVE_DATA_VER = 1;

  // The main file may be written: true once it was read or found missing,
  // false again for the rest of the process if reading it failed.
  static inline bool canSave = false;
  // The main file has not been read yet in this process.
  static inline bool canLoadFile = true;

  static void SaveFile();
  static void LoadFile();
  static void SaveField(Scene& scene);
  // Brings back the saved objects that lay on `table` (positions narrowed to
  // single precision before they are compared).
  static void LoadField(Scene& scene, const TableArea& table);

  static std::string MainFilePath();
  static std::string FieldFilePath();
};

}  // namespace zorvex::game
