/*
 * Checks which clip sounds, and how loudly, when an effect is asked for by number or through the
 * slot tick. The fixture puts two audio sources and the player on one object, steps the world once
 * and then clears the recorder, so that a test sees just the calls it caused itself. Those calls
 * are read back through OneShots, in recorded order.
 */
#include "game/state/SE.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

std::shared_ptr<const AudioClip> Blip(const std::string& name) {
  return AudioClip::Create(name, 8000, std::vector<int16_t>(800, 1000));
}

class SETest : public testing::GameFixture {
 protected:
  SETest() {
    Object& object = world.scene->CreateObject("SE");
    // The order of the two sources matters: numbered effects go through the first, the slot tick
    // through the second.
    effects = &object.AddComponent<AudioSource>();
    tick = &object.AddComponent<AudioSource>(Blip("tick"));
    player = &object.AddComponent<SE>();
    // A clip's name carries its index, so the recorded name tells which number was played:
    // PLAYER_DROP shows up as "effect10".
    for (int i = 0; i < SE::EFFECT_COUNT; ++i) player->audioClip.push_back(Blip("effect" + std::to_string(i)));
    world.RunSteps(1);
    Audio::Recorder().Clear();
  }

  std::vector<AudioCall> OneShots() const {
    std::vector<AudioCall> found;
    for (const AudioCall& call : Audio::Recorder().Calls())
      if (call.kind == AudioCall::Kind::ONE_SHOT) found.push_back(call);
    return found;
  }

  AudioSource* effects = nullptr;
  AudioSource* tick = nullptr;
  SE* player = nullptr;
};

TEST_F(SETest, RegistersItselfAndPlaysNumberedEffectsOverEachOtherAtTheEffectVolume) {
  EXPECT_EQ(Globals::se.Get(), player);
  StaticValue::seVolume = 0.4f;
  SE::Play(SE::PLAYER_DROP);
  SE::Play(SE::COIN_WON);
  auto shots = OneShots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clip, "effect10");
  EXPECT_EQ(shots[1].clip, "effect12");
  EXPECT_FLOAT_EQ(effects->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(shots[1].volume, 0.4f);
}

TEST_F(SETest, TheSlotTickPlaysTheSecondSourcesOwnClip) {
  StaticValue::seVolume = 0.7f;
  player->PlaySlotSE(99);
  auto shots = OneShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip, "tick");
  EXPECT_FLOAT_EQ(tick->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(effects->Volume(), 1.0f) << "the first source is left alone";
}

TEST_F(SETest, NumbersWithoutAClipPlayNothing) {
  SE::Play(-1);
  // One past the last clip, since the fixture fills indexes 0 to EFFECT_COUNT - 1.
  SE::Play(SE::EFFECT_COUNT);
  EXPECT_TRUE(OneShots().empty());
}

TEST_F(SETest, WithoutAPlayerNothingPlays) {
  // The new scene is empty, so the static Play finds no player to go through.
  world.runtime.StartEmptyScene("Silent");
  SE::Play(SE::STOCK);
  EXPECT_TRUE(OneShots().empty());
}

}  // namespace
}  // namespace zorvex::game
