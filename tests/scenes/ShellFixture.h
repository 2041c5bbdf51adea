#pragma once
// The game's real scenes, registered and opened as the executable opens
// them, with a scripted finger, the null renderer, the local adverts and a
// share provider that records. Class-wide state is reset around each test.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Share.h"
#include "engine/render/Renderer.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/PlatformServices.h"
#include "game/table/InsertCoin.h"
#include "game/table/Pusher.h"
#include "game/table/SideChange.h"
#include "game/state/TableStats.h"
#include "scenes/Scenes.h"
#include "scenes/ScriptedPointer.h"
#include "support/GameFixture.h"
#include "support/MainFile.h"

namespace zorvex::testing {

// The number of coins the table file on disk holds; -1 when it cannot be read.
inline int32_t CoinsInTableFile(const std::string& path) {
  std::string error;
  auto bytes = Storage::ReadAll(path, error);
  if (!bytes) return -1;
  BinaryReader in(*bytes);
  int32_t version = 0, balls = 0, coins = -1;
  double angle = 0.0, value = 0.0;
  in.ReadInt32(version);
  in.ReadDouble(angle);
  in.ReadInt32(balls);
  for (int32_t i = 0; i < balls * 9; ++i) in.ReadDouble(value);
  in.ReadInt32(coins);
  return in.Failed() ? -1 : coins;
}

class ShellFixture : public GameFixture {
 protected:
  ShellFixture() : services(renderer), finger(world.runtime) {
    scenes::RegisterAll();
    world.runtime.SetFrameServices(&services);
    Adverts::SetProvider(std::make_unique<LocalAdverts>(world.runtime));
    auto share = std::make_unique<RecordingShare>();
    shares = share.get();
    Sharing::SetProvider(std::move(share));
  }
  ~ShellFixture() override {
    world.runtime.SetFrameServices(nullptr);
    Adverts::SetProvider(nullptr);
    Sharing::SetProvider(nullptr);
  }

  void Open(const char* scene) { ASSERT_TRUE(world.runtime.StartScene(scene)); }
  Scene& Current() { return *world.runtime.CurrentScene(); }
  static int Count(const LogCapture& log, const std::string& line) {
    return static_cast<int>(std::count(log.Lines().begin(), log.Lines().end(), line));
  }

  NullRenderer renderer;
  PlatformServices services;
  ScriptedPointer finger;
  RecordingShare* shares = nullptr;
};

}  // namespace zorvex::testing
