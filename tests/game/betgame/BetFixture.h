#pragma once
// A bet game without its physics: five seesaws one above the other (round
// k at height 100 k), the round controller on a prompt with its count
// digits and refusal notice, the bet controls, a recording sound-effect
// player and simple ball and pocket templates. Balls are plain objects
// tagged "LottaryBall"; a test lands one in a pocket of a kind, told to
// report to the fixture's controller, by calling the pocket's trigger
// directly (the seesaws' own pockets report to it through their seesaw). Stepped one physics step a frame.

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/platform/Pointer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/betgame/BetGamePocket.h"
#include "game/betgame/BetGameStart.h"
#include "game/betgame/BetSeeSaw.h"
#include "game/betgame/BetTapToStart.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "scenes/BetLayout.h"
#include "support/TableFixture.h"

namespace zorvex::testing {

inline constexpr int STEPS_PER_SECOND = 50;  // the default physics step, 0.02 s

// Pictures named by what they stand for ("digit0", "info2"), so a test can
// read what is shown; each prefix has its own, for the life of the process.
template <size_t N>
const std::array<const Sprite*, N>& NamedPictures(const std::string& prefix) {
  struct Set {
    std::array<Sprite, N> sprites;
    std::array<const Sprite*, N> pointers{};
  };
  static std::map<std::string, Set> sets;
  auto [it, made] = sets.try_emplace(prefix);
  if (made)
    for (size_t i = 0; i < N; ++i) {
      it->second.sprites[i].name = prefix + std::to_string(i);
      it->second.pointers[i] = &it->second.sprites[i];
    }
  return it->second.pointers;
}

class BetFixture : public TableFixture {
 public:  // the tables of cases arrange their moments through it
  using BETGAME = game::BetSeeSaw::BETGAME;
  using Controller = game::BetTapToStart;

  static constexpr float ROUND_HEIGHT = 100.0f;

  BetFixture() {
    Resources::Register("Test/BetBall", [](Scene& scene) -> Object& {
      Object& ball = scene.CreateObject("BetBall");
      ball.SetTag(game::Globals::TAG_LOTTARY_BALL);
      return ball;
    });
    Resources::Register("Test/BetPocket", [this](Scene& scene) -> Object& { return MakePocket(scene); });
    for (int r = 0; r < 5; ++r) {
      Object& board = world.scene->CreateObject("SeeSaw" + std::to_string(r + 1));
      board.GetTransform().SetPosition({0.0f, ROUND_HEIGHT * static_cast<float>(r), 0.0f});
      game::BetSeeSaw& seesaw = board.AddComponent<game::BetSeeSaw>();
      seesaw.type = static_cast<game::BetSeeSaw::TYPE>(r);
      seesaw.conveyor = scenes::POCKET_CONVEYOR;
      seesaw.ball = Resources::Load("Test/BetBall");
      seesaw.ballDrop = scenes::bet::SEESAW_BALL_DROP;
      const auto& pictures = NamedPictures<10>("sign");
      seesaw.winSprite.assign(pictures.begin(), pictures.end());
      seesaws[static_cast<size_t>(r)] = seesaw;
    }
    for (size_t i = 0; i < 4; ++i) {
      Object& digit = world.scene->CreateObject("Count" + std::to_string(i + 2));
      digit.AddComponent<SpriteRenderer>(&countPictureAsBuilt);
      countDigits[i] = digit;
    }
    Object& notice = world.scene->CreateObject("Notice");
    notice.AddComponent<Image>();
    notice.SetActive(false);
    this->notice = notice;

    Object& prompt = world.scene->CreateObject("Prompt");
    prompt.AddComponent<Image>();
    controller = &prompt.AddComponent<game::BetTapToStart>();
    for (size_t r = 0; r < 5; ++r) {
      controller->betSeeSaw[r] = seesaws[r];
      seesaws[r]->controller = *controller;
    }
    controller->infoSprite = NamedPictures<game::BetTapToStart::INFO_COUNT>("info");
    controller->numSprite = NamedPictures<10>("digit");
    controller->bufferObj = countDigits;
    controller->refusalNotice = notice;
    controller->noCoinsSprite = &noCoins;
    controller->betAboveCoinsSprite = &betAboveCoins;
    controls = &world.scene->CreateObject("BetGameStart").AddComponent<game::BetGameStart>();

    game::StaticValue::coins = 1000;
    game::StaticValue::betCoins = 10;
  }

  Object& MakePocket(Scene& scene) {
    Object& pocket = scene.CreateObject("Pocket");
    Material look;
    pocket.AddComponent<MeshRenderer>(nullptr, look);
    Object& sign = scene.CreateObject("Sign", &pocket);
    sign.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    sign.AddComponent<SpriteRenderer>();
    game::BetGamePocket& rule = pocket.AddComponent<game::BetGamePocket>();
    rule.winSpriteObj = sign;
    pockets.push_back(rule);
    return pocket;
  }

  // A pocket of `kind` on round `round`'s seesaw that `ball` falls into.
  game::BetGamePocket& Land(int round, BETGAME kind, Object& ball) {
    game::BetGamePocket& pocket = *MakePocket(*world.scene).GetComponent<game::BetGamePocket>();
    pocket.SetType(kind, round);
    pocket.controller = *controller;
    pocket.OnTriggerEnter(ball);
    return pocket;
  }

  void RunSeconds(float seconds) { world.RunSteps(static_cast<int>(std::lround(seconds * STEPS_PER_SECOND))); }
  // Past the ten seconds after the scene opens in which nothing starts.
  void PassTheLock() { RunSeconds(Controller::LOCK_SECONDS + 0.1f); }

  // Balls still in play (not yet settled) let go over round `round`'s seesaw.
  std::vector<Object*> BallsInPlay(int round) const {
    std::vector<Object*> found;
    for (Object* ball : world.scene->FindWithTag(game::Globals::TAG_LOTTARY_BALL))
      if (std::lround(ball->GetTransform().Position().y / ROUND_HEIGHT) == round - 1) found.push_back(ball);
    return found;
  }
  // Runs until a ball is in play over `round`'s seesaw (at most `seconds`); none if none came.
  Object* WaitForBall(int round, float seconds = 4.0f) {
    for (int i = 0; i < static_cast<int>(seconds * STEPS_PER_SECOND); ++i) {
      if (auto balls = BallsInPlay(round); !balls.empty()) return balls.front();
      world.RunSteps(1);
    }
    auto balls = BallsInPlay(round);
    return balls.empty() ? nullptr : balls.front();
  }
  // Taps the prompt and lets the round 1 ball come.
  Object* PlayRound() {
    controller->TapToStartGame();
    return WaitForBall(1, 4.0f);
  }
  // A press and release anywhere on the screen, in one frame each (the
  // window's events would latch them; here the test does).
  void PressAnywhere() {
    Pointer::Press({20.0f, 20.0f});
    Pointer::LatchFrame();
    world.RunSteps(1);
    Pointer::Release({20.0f, 20.0f});
    Pointer::LatchFrame();
    world.RunSteps(1);
    Pointer::LatchFrame();
  }
  // Lands every ball in play, round by round, in a pocket of the kind given for its round.
  int LandEveryBall(BETGAME (*kindFor)(int round)) {
    int landed = 0;
    for (int round = 1; round <= 5; ++round)
      for (Object* ball : BallsInPlay(round)) {
        Land(round, kindFor(round), *ball);
        ++landed;
      }
    return landed;
  }
  // What the prompt shows, and a count digit.
  std::string Info() const {
    const Sprite* shown = controller->GetObject().GetComponent<Image>()->sprite;
    return shown ? shown->name : "";
  }
  std::string CountShown(size_t round) const {
    const Sprite* shown = countDigits[round - 2].Get()->GetComponent<SpriteRenderer>()->sprite;
    return shown ? shown->name : "";
  }
  float PromptAlpha() const { return controller->GetObject().GetComponent<Image>()->color.a; }
  bool NoticeShown() const { return notice.Get()->IsActiveSelf(); }

  std::array<Ref<game::BetSeeSaw>, 5> seesaws;
  std::array<ObjectRef, 4> countDigits;
  ObjectRef notice;
  game::BetTapToStart* controller = nullptr;
  game::BetGameStart* controls = nullptr;
  std::vector<Ref<game::BetGamePocket>> pockets;
  Sprite countPictureAsBuilt{};
  Sprite noCoins{};
  Sprite betAboveCoins{};
};

}  // namespace zorvex::testing
