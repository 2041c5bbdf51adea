#pragma once
// The lottery manager on the test runtime's scene, stepped one physics step
// a frame (RunSteps, so a second is 50 steps): a recording effect player
// and the table's test templates (TableFixture), a music player of four
// tracks, the table camera with its glides, the advert placement on a
// provider that counts, a first-lottery board without pockets, and bonus
// games that stand in for the voxel lottery and the pixel jackpot chance.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/platform/Adverts.h"
#include "engine/render/Sprite.h"
#include "engine/sequence/Waits.h"
#include "game/bonus/CameraWork.h"
#include "game/lottery/FirstLottary.h"
#include "game/lottery/LottaryManager.h"
#include "game/presentation/AdMobInterstitial.h"
#include "game/presentation/BGM.h"
#include "scenes/FirstLottery.h"
#include "scenes/TableLayout.h"
#include "scenes/TableSettings.h"
#include "support/TableFixture.h"

namespace zorvex::testing {

inline constexpr int SECOND = 50;
// The steps of an icon's slide in, its way out and each close-up.
inline constexpr int SLIDE_IN = 101;
inline constexpr int LEAVE = 51;
inline constexpr int CLOSE_UP = 20;
// A camera glide.
inline constexpr int GLIDE = 101;

using LOTTARY = game::LottaryManager::LOTTARY;

inline const char* LotteryName(LOTTARY kind) {
  switch (kind) {
    case LOTTARY::NULL_LOTTARY: return "NULL";
    case LOTTARY::FIRSTLOT: return "FIRSTLOT";
    case LOTTARY::VOXEL: return "VOXEL";
    case LOTTARY::PIXEL_JPC: return "PIXEL_JPC";
    case LOTTARY::FEVER: return "FEVER";
  }
  return "OUT_OF_TABLE";
}

// Three icon pictures of different sizes, named after their kinds.
inline const std::array<const Sprite*, 3>& IconPictures() {
  static std::array<Sprite, 3> sprites;
  static std::array<const Sprite*, 3> pointers{};
  if (!pointers[0]) {
    const int sizes[3][2] = {{300, 200}, {280, 180}, {260, 160}};
    for (size_t i = 0; i < 3; ++i) {
      sprites[i].name = LotteryName(static_cast<LOTTARY>(i + 1));
      sprites[i].pixelWidth = sizes[i][0];
      sprites[i].pixelHeight = sizes[i][1];
      pointers[i] = &sprites[i];
    }
  }
  return pointers;
}

// Full-screen adverts that never load; each request to show asks for a new one.
class CountingAdverts : public AdvertProvider {
 public:
  struct Advert : FullScreenAdvert {
    void Load() override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
  };
  void Initialize(const std::string&) override {}
  void ShowBanner(const std::string&) override {}
  std::unique_ptr<FullScreenAdvert> MakeFullScreen(const std::string&) override {
    ++made;
    return std::make_unique<Advert>();
  }
  int made = 0;
};

// What a stand-in bonus game saw as it began.
struct BonusStart {
  std::string game;
  LOTTARY running;
  bool canWinCoin;
  bool canPusherMove;
  bool coinFrozen;
  int music;
  Vector3 camera;
  size_t queued;
};

class LotteryFixture : public TableFixture {
 protected:
  LotteryFixture() {
    auto provider = std::make_unique<CountingAdverts>();
    adverts = provider.get();
    Adverts::SetProvider(std::move(provider));

    Object& music = world.scene->CreateObject("BGM");
    for (int i = 0; i < 4; ++i) {
      auto clip = AudioClip::Create("track" + std::to_string(i), 8000, std::vector<int16_t>(8000 * 60, 100));
      AudioSource& track = music.AddComponent<AudioSource>(clip, 1.0f);
      track.loop = true;
      track.playOnStart = i == 0;
    }
    bgm = &music.AddComponent<game::BGM>();

    Object& camera = world.scene->CreateObject("Main Camera");
    cameraWork = &camera.AddComponent<game::CameraWork>();
    scenes::table::SetUp(*cameraWork);
    camera.GetTransform().SetPosition(cameraWork->tableView.position);
    camera.GetTransform().SetEulerAngles({cameraWork->tableView.tilt, 180.0f, 0.0f});

    Object& placement = world.scene->CreateObject(game::LottaryManager::INTERSTITIAL_OBJECT);
    placement.AddComponent<game::AdMobInterstitial>();

    Object& boardObject = world.scene->CreateObject("FirstLottary");
    board = &boardObject.AddComponent<game::FirstLottary>();
    board->conveyor = scenes::POCKET_CONVEYOR;
    board->ball = ball;
    board->ballDrop = scenes::table::FIRST_LOTTERY_BALL_DROP;

    Object& column = world.scene->CreateObject("LottaryManager");
    manager = &column.AddComponent<game::LottaryManager>();
    manager->challengeSprite = IconPictures();
    manager->iconColumn = scenes::ICON_COLUMN;
    manager->firstLottary = board;
    manager->cameraWork = cameraWork;
    board->lotManager = manager;

    Object& host = world.scene->CreateObject("Winner");
    winner = &host.AddComponent<Component>();

    Object& coinObject = world.scene->Spawn(*coin, {0.0f, 5.0f, 0.0f});
    tableCoin = coinObject;
  }
  ~LotteryFixture() override { Adverts::SetProvider(nullptr); }

  // The bonus games, standing in: each notes what it saw and lasts `steps`.
  void WithBonusGames(int steps) {
    manager->startVoxel = [this, steps] { return StandIn("voxel", steps); };
    manager->startJPC = [this, steps] { return StandIn("jpc", steps); };
  }
  Sequence StandIn(std::string game, int steps) {
    starts.push_back({game, game::LottaryManager::nowLottary, game::StaticValue::canWinCoin,
                      game::StaticValue::canPusherMove, tableCoin && tableCoin->GetComponent<Body>()->IsKinematic(),
                      bgm->NowPlayBgmID(), cameraWork->GetTransform().Position(),
                      game::StaticValue::lottaryBuf.size()});
    for (int i = 0; i < steps; ++i) co_await NextPhysicsStep();
    ends.push_back(game);
  }

  // Won by something on the table, as the win sensor or the slot win one.
  void Win(LOTTARY kind) { winner->StartSequence(manager->AddChallengeIcon(kind)); }

  float IconY(size_t i) const { return manager->IconObj()[i]->GetTransform().LocalPosition().y; }
  std::vector<LOTTARY> Queue() const {
    return {game::StaticValue::lottaryBuf.begin(), game::StaticValue::lottaryBuf.end()};
  }

  CountingAdverts* adverts = nullptr;
  game::BGM* bgm = nullptr;
  game::CameraWork* cameraWork = nullptr;
  game::FirstLottary* board = nullptr;
  game::LottaryManager* manager = nullptr;
  Component* winner = nullptr;
  ObjectRef tableCoin;
  std::vector<BonusStart> starts;
  std::vector<std::string> ends;
};

}  // namespace zorvex::testing
