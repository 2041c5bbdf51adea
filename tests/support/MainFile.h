#pragma once
// The main save file's fields, in their order on disk, for tests that write
// a save for the game to find or read back what the game wrote.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Storage.h"

namespace zorvex::testing {

struct MainFile {
  int32_t version = 1;
  int32_t coins = 0;
  int32_t winCoins = 0;
  double bgmVolume = 1.0;
  double seVolume = 1.0;
  double side = 0.0;
  int32_t slotMode = 0;  // written only from version 1 on

  Bytes ToBytes() const {
    BinaryWriter out;
    out.WriteInt32(version);
    out.WriteInt32(coins);
    out.WriteInt32(winCoins);
    out.WriteDouble(bgmVolume);
    out.WriteDouble(seVolume);
    out.WriteDouble(side);
    if (version >= 1) out.WriteInt32(slotMode);
    return out.Data();
  }
  void Write(const std::string& path) const { EXPECT_EQ(Storage::WriteAtomically(path, ToBytes()), std::nullopt); }
  // What is on disk now; all zeros (version 0) when it cannot be read.
  static MainFile Read(const std::string& path) {
    std::string error;
    MainFile file{0};
    auto bytes = Storage::ReadAll(path, error);
    if (!bytes) return file;
    BinaryReader in(*bytes);
    in.ReadInt32(file.version);
    in.ReadInt32(file.coins);
    in.ReadInt32(file.winCoins);
    in.ReadDouble(file.bgmVolume);
    in.ReadDouble(file.seVolume);
    in.ReadDouble(file.side);
    in.ReadInt32(file.slotMode);
    if (in.Failed()) return MainFile{0};
    return file;
  }
};

}  // namespace zorvex::testing
