// Writes the seeds too big to keep in the repository into a corpus folder:
// a table file holding more coins than SaveData restores, every one of them
// on the table, so that the fuzzer starts from a file that reaches the cap
// instead of having to grow 150 kB of records by chance.
//
//   zorvex-fuzz-seeds TABLE_CORPUS_DIR

#include <cstdio>
#include <string>

#include "engine/platform/Storage.h"
#include "game/state/SaveData.h"

int main(int argc, char** argv) {
  using namespace zorvex;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TABLE_CORPUS_DIR\n", argv[0]);
    return 2;
  }
  constexpr int32_t COINS = game::SaveData::MAX_RESTORED_OBJECTS + 100;
  // Columns across the playfield, rows between the front edge and the glass,
  // then layer on layer: a pile no table would hold, at places each coin
  // could be.
  constexpr int COLUMNS = 13, ROWS = 7;
  BinaryWriter out;
  out.WriteInt32(game::SaveData::SAVE_DATA_VER);
  out.WriteDouble(0.5);
  out.WriteInt32(1);
  for (double v : {0.0, 0.6, 11.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) out.WriteDouble(v);
  out.WriteInt32(COINS);
  for (int32_t i = 0; i < COINS; ++i) {
    const int column = i % COLUMNS, row = (i / COLUMNS) % ROWS, layer = i / (COLUMNS * ROWS);
    const double x = -5.7 + 0.95 * column, z = 7.8 + 0.95 * row, y = 0.07 + 0.14 * layer;
    for (double v : {x, y, z, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) out.WriteDouble(v);
  }
  const std::string path = std::string(argv[1]) + "/crowded-table.dat";
  if (auto error = Storage::WriteAtomically(path, out.Data())) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error->c_str());
    return 1;
  }
  return 0;
}
