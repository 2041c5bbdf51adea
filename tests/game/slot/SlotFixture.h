#pragma once
// The slot on the test runtime's empty scene: seven cards with their back
// faces and ten stock lamps, each a sprite renderer, nine symbol pictures
// named after their symbols, a ball template, a recording effect player with
// the slot's tick on its second source, and the ball's drop point from the
// table's layout. Tests read the slot's behaviour off what it draws: the
// card the lamp lights, the pictures the cards show, how they are turned.
//
// A spin's draws are foretold by making them, in the slot's order, from the
// same seed (Foretell); the spin then starts on a generator seeded again.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/slot/Slot.h"
#include "game/state/SE.h"
#include "game/state/StaticValue.h"
#include "scenes/SlotScenery.h"
#include "support/GameFixture.h"

namespace zorvex::testing {

using game::Slot;
using Mode = Slot::SLOT_MODE;
using Result = Slot::SLOT;

// The symbol pictures' names, by index.
inline const char* const SYMBOL_NAMES[Slot::SYMBOL_COUNT] = {"miss", "ball", "voxel", "jpc",  "win5",
                                                             "win10", "win20", "fin", "win30"};

// The tint a scene gives the cards before the slot's first lamp.
inline constexpr Color SCENE_TINT{0.6f, 0.7f, 0.8f, 1.0f};

inline const char* TICK = "tick";

// What a spin will draw from a seed.
struct Foretold {
  int32_t a = 0;
  Slot::Hit result;
  int32_t shortDraw = 0;  // the draw over (0, 4) that may halt the lamp a card short
  int32_t maxPiropiroCount = 0;
  // The lamp halts a card short: the draw gave 0 and the result is not at an end.
  bool OneShort() const { return shortDraw == 0 && result.hitValue != 0 && result.hitValue != 6; }
};

class SlotFixture : public GameFixture {
 protected:
  SlotFixture() {
    for (int i = 0; i < Slot::SYMBOL_COUNT; ++i) {
      symbols[static_cast<size_t>(i)].name = SYMBOL_NAMES[i];
      symbols[static_cast<size_t>(i)].pixelWidth = 200;
      symbols[static_cast<size_t>(i)].pixelHeight = 272;
    }
    cardBack.name = "back";
    lampPicture.name = "lamp";

    Resources::Register("Test/SlotBall", [](Scene& scene) -> Object& {
      Object& ball = scene.CreateObject("Ball");
      ball.SetTag("Ball");
      return ball;
    });

    Object& effects = world.scene->CreateObject("SE");
    effects.AddComponent<AudioSource>();
    effects.AddComponent<AudioSource>(AudioClip::Create(TICK, 8000, std::vector<int16_t>(80, 1)));
    game::SE& se = effects.AddComponent<game::SE>();
    for (int i = 0; i < game::SE::EFFECT_COUNT; ++i)
      se.audioClip.push_back(AudioClip::Create("effect" + std::to_string(i), 8000, std::vector<int16_t>(80, 1)));

    Object& machine = world.scene->CreateObject("Slot");
    slot = &machine.AddComponent<Slot>();
    scenes::SetUpSlot(*slot);
    slot->ballObj = Resources::Load("Test/SlotBall");
    for (int i = 0; i < Slot::SYMBOL_COUNT; ++i) slot->slotSprite[static_cast<size_t>(i)] = &symbols[static_cast<size_t>(i)];
    for (int k = 0; k < Slot::CARD_COUNT; ++k) {
      Object& card = world.scene->CreateObject("Card" + std::to_string(k), &machine);
      card.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
      card.AddComponent<SpriteRenderer>(&symbols[static_cast<size_t>(Slot::NORMAL_LAYOUT[static_cast<size_t>(k)])],
                                        SCENE_TINT);
      Object& back = world.scene->CreateObject("Back" + std::to_string(k), &card);
      back.AddComponent<SpriteRenderer>(&cardBack, SCENE_TINT);
      slot->slotObj[static_cast<size_t>(k)] = card;
      slot->slotObj2[static_cast<size_t>(k)] = back;
    }
    for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) {
      Object& lamp = world.scene->CreateObject("Lamp" + std::to_string(k));
      lamp.AddComponent<SpriteRenderer>(&lampPicture, SCENE_TINT);
      slot->slotStockObj[static_cast<size_t>(k)] = lamp;
    }
    Audio::Recorder().Clear();
  }

  static SpriteRenderer& Face(const ObjectRef& object) { return *object->GetComponent<SpriteRenderer>(); }
  SpriteRenderer& Card(int k) const { return Face(slot->slotObj[static_cast<size_t>(k)]); }
  SpriteRenderer& Back(int k) const { return Face(slot->slotObj2[static_cast<size_t>(k)]); }
  SpriteRenderer& StockLamp(int k) const { return Face(slot->slotStockObj[static_cast<size_t>(k)]); }

  // The card the lamp is on: the one lit while all others are dimmed, both
  // faces alike; -1 when the cards do not show one lamp.
  int LitCard() const {
    int lit = -1;
    for (int k = 0; k < Slot::CARD_COUNT; ++k) {
      const Color tint = Card(k).color;
      if (!(Back(k).color == tint)) return -1;
      if (tint == Slot::LAMP_ON) {
        if (lit >= 0) return -1;
        lit = k;
      } else if (!(tint == Slot::LAMP_OFF)) {
        return -1;
      }
    }
    return lit;
  }

  // The pictures the fronts (or the back faces) show, card 0 first.
  std::vector<std::string> Fronts() const {
    std::vector<std::string> names;
    for (int k = 0; k < Slot::CARD_COUNT; ++k) names.push_back(Card(k).sprite ? Card(k).sprite->name : "none");
    return names;
  }
  std::vector<std::string> Backs() const {
    std::vector<std::string> names;
    for (int k = 0; k < Slot::CARD_COUNT; ++k) names.push_back(Back(k).sprite ? Back(k).sprite->name : "none");
    return names;
  }
  static std::vector<std::string> Names(const Slot::Layout& layout) {
    std::vector<std::string> names;
    for (int32_t symbol : layout) names.push_back(SYMBOL_NAMES[symbol]);
    return names;
  }

  int StockLampsLit() const {
    int lit = 0;
    for (int k = 0; k < Slot::STOCK_LAMP_COUNT; ++k) lit += StockLamp(k).color == Slot::STOCK_ON ? 1 : 0;
    return lit;
  }

  static size_t Played(int effect) { return Audio::Recorder().TimesPlayed("effect" + std::to_string(effect)); }
  static size_t Ticks() { return Audio::Recorder().TimesPlayed(TICK); }
  size_t SpinsStarted() const { return Played(game::SE::SPIN_START); }

  // The draws of a spin from this seed in `mode`, in the slot's order.
  static Foretold Foretell(uint64_t seed, Mode mode, int32_t fieldBall) {
    Random::Seed(seed);
    Foretold f;
    f.a = Random::Range(0, 1000);
    f.result = Slot::ResultFor(mode, f.a, fieldBall, [] { return Random::Range(0, 2); });
    f.shortDraw = Random::Range(0, 4);
    f.maxPiropiroCount = Random::Range(30, 50);
    return f;
  }
  // The first seed from `from` whose spin is as asked.
  static uint64_t SeedFor(Mode mode, int32_t fieldBall, const std::function<bool(const Foretold&)>& wanted,
                          uint64_t from = 1) {
    for (uint64_t seed = from; seed < from + 200000; ++seed)
      if (wanted(Foretell(seed, mode, fieldBall))) return seed;
    ADD_FAILURE() << "no seed gives such a spin";
    return from;
  }

  // Stocks one spin and runs the physics step that starts it, the generator seeded just before.
  void StartSpin(uint64_t seed) {
    game::StaticValue::slotStock += 1;
    Random::Seed(seed);
    world.RunSteps(1);
  }

  // Runs a started spin on to the blink's first dim: past any card flip,
  // through the lamp run and its stop.
  void RunToBlink() {
    ASSERT_TRUE(StepUntil([&] { return LitCard() >= 0; })) << "the lamp runs";
    ASSERT_TRUE(StepUntil([&] { return LitCard() < 0; })) << "the blink starts";
  }

  // Runs frames of `frameSeconds` until `done` holds after one, at most `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit, double frameSeconds) {
    for (int i = 0; i < limit; ++i) {
      world.RunFrames(1, frameSeconds);
      if (done()) return true;
    }
    return false;
  }
  bool StepUntil(const std::function<bool()>& done, int limit = 2000) {
    return RunUntil(done, limit, world.runtime.PhysicsStepSeconds());
  }

  std::array<Sprite, Slot::SYMBOL_COUNT> symbols;
  Sprite cardBack;
  Sprite lampPicture;
  Slot* slot = nullptr;
};

}  // namespace zorvex::testing
