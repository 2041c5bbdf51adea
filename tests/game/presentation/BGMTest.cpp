/*
 * Checks the music player's fades by stepping physics and reading the volume and playing state of
 * its audio sources. MakePlayer builds the sources and the player and runs the step that starts
 * them; a test then asks for a track, a stop or a duck and counts steps. A fade's first pass runs
 * inside the call, so after n steps n + 1 passes have been made. The music volume is shared static
 * state whose setter reaches the registered player at once, while a running fade picks it up on
 * its next pass.
 */
#include "game/presentation/BGM.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "support/GameFixture.h"

namespace zorvex::game {
namespace {

std::shared_ptr<const AudioClip> Tone(const char* name) {
  return AudioClip::Create(name, 8000, std::vector<int16_t>(8000 * 30, 100));  // 30 s, longer than any test
}

class BGMTest : public testing::GameFixture {
 protected:
  // The pusher scene's player: four tracks with their own levels; track 0 starts with the scene.
  BGM& MakePlayer(std::vector<float> levels = {0.8f, 0.6f, 1.0f, 0.5f}) {
    // The sources are added in track order and before the player, so an index into tracks is also
    // the number that PlaySound takes. The vector is appended to, so a second call needs it
    // cleared first.
    Object& music = world.scene->CreateObject("Music");
    for (size_t i = 0; i < levels.size(); ++i) {
      AudioSource& source = music.AddComponent<AudioSource>(Tone(("track" + std::to_string(i)).c_str()), levels[i]);
      source.loop = true;
      source.playOnStart = i == 0;
      tracks.push_back(&source);
    }
    BGM& player = music.AddComponent<BGM>();
    world.RunSteps(1);  // everything starts
    return player;
  }
  float Level(int track) const { return tracks[track]->Volume(); }

  std::vector<AudioSource*> tracks;
};

// Only the current track is given the music volume at the start; track 1 keeps its own 0.6 until a
// fade reaches it.
TEST_F(BGMTest, StartReadsTheTrackLevelsAndAppliesOnlyTheMusicVolume) {
  StaticValue::bgmVolume = 0.5f;
  MakePlayer({0.8f, 0.6f});
  EXPECT_FLOAT_EQ(Level(0), 0.5f) << "not 0.4: the track's own level is left out here";
  EXPECT_FLOAT_EQ(Level(1), 0.6f);
  EXPECT_TRUE(tracks[0]->IsPlaying());
}

// Each pass adds 0.02, so the first gives track 1 a level of 0.02 * 0.6 * 0.5 = 0.006. Pass 51
// reaches about 1.02, which leaves the new track at 0.306 instead of 0.3 and takes the old one to
// -0.02, read back as 0. The current number changes only on that last pass.
TEST_F(BGMTest, ACrossFadeTakesFiftyOnePassesAndOvershootsTheNewTrack) {
  StaticValue::bgmVolume = 0.5f;
  BGM& player = MakePlayer();
  player.PlaySound(1);  // the first pass runs at once
  EXPECT_TRUE(tracks[1]->IsPlaying());
  EXPECT_NEAR(Level(1), 0.02f * 0.6f * 0.5f, 1e-6f);
  world.RunSteps(49);
  EXPECT_TRUE(tracks[0]->IsPlaying()) << "pass 50 of 51 still fades";
  EXPECT_EQ(player.NowPlayBgmID(), 0);
  world.RunSteps(1);
  EXPECT_FALSE(tracks[0]->IsPlaying());
  EXPECT_EQ(player.NowPlayBgmID(), 1);
  EXPECT_NEAR(Level(1), 1.0199996f * 0.6f * 0.5f, 1e-6f);
  EXPECT_EQ(Level(0), 0.0f) << "the last outgoing product is below zero: silence";
}

TEST_F(BGMTest, AFadeOutStopsTheCurrentTrackAndKeepsItCurrent) {
  BGM& player = MakePlayer();
  player.StopSound(2);
  world.RunSteps(49);
  EXPECT_TRUE(tracks[0]->IsPlaying());
  world.RunSteps(1);
  EXPECT_FALSE(tracks[0]->IsPlaying());
  EXPECT_FALSE(tracks[2]->IsPlaying()) << "the number is not used";
  EXPECT_EQ(player.NowPlayBgmID(), 0);
}

TEST_F(BGMTest, ACrossFadeAfterAFadeOutBringsTheNewTrackInFromSilence) {
  BGM& player = MakePlayer();
  player.StopSound(0);
  // Sixty steps outlast the fade-out, so the cross-fade starts with track 0 stopped but still
  // current.
  world.RunSteps(60);
  player.PlaySound(1);
  world.RunSteps(50);
  EXPECT_EQ(player.NowPlayBgmID(), 1);
  EXPECT_TRUE(tracks[1]->IsPlaying());
  EXPECT_FALSE(tracks[0]->IsPlaying());
}

TEST_F(BGMTest, DuckAndRestoreLevels) {
  BGM& player = MakePlayer();
  // The sequences run on a separate component, so its count covers the duck and the restore alone
  // and not the player's own sequences.
  Object& host = world.scene->CreateObject("Host");
  Component& runner = host.AddComponent<Component>();
  runner.StartSequence(player.VolumeMin());
  world.RunSteps(27);
  EXPECT_EQ(runner.RunningSequenceCount(), 1u) << "29 passes";
  world.RunSteps(1);
  EXPECT_EQ(runner.RunningSequenceCount(), 0u);
  // Twenty-nine passes of 0.025 take 0.725 off the full level, leaving 0.275 of the track's 0.8.
  EXPECT_NEAR(Level(0), 0.275f * 0.8f, 1e-5f);

  runner.StartSequence(player.VolumeMax());
  EXPECT_NEAR(Level(0), 0.325f * 0.8f, 1e-5f);
  world.RunSteps(28);
  EXPECT_EQ(runner.RunningSequenceCount(), 0u);
  EXPECT_FLOAT_EQ(Level(0), 0.8f) << "exactly the full level at the end";
}

TEST_F(BGMTest, TheVolumeSliderDuringAFadeIsOverwrittenByTheNextPass) {
  BGM& player = MakePlayer();
  player.PlaySound(1);
  world.RunSteps(10);
  StaticValue::bgmVolume = 0.25f;  // the setter calls ChangeVol
  EXPECT_FLOAT_EQ(Level(0), 0.25f) << "the current track takes the bare music volume at once";
  // The call made pass 1 and ten steps made passes 2 to 11, so this step is pass 12: 12 * 0.02 =
  // 0.24 of the fade is done.
  world.RunSteps(1);
  EXPECT_NEAR(Level(0), (1.0f - 0.24f) * 0.8f * 0.25f, 1e-4f) << "then the fade's product with the new volume";

  StaticValue::bgmVolume = 0.0f;
  world.RunSteps(45);
  EXPECT_EQ(Level(1), 0.0f);
  EXPECT_EQ(Level(0), 0.0f);
}

TEST_F(BGMTest, OnlyTheRegisteredPlayerFollowsTheMusicVolume) {
  MakePlayer({0.8f});
  AudioSource* olderTrack = tracks[0];
  // Without this, index 0 would still be the older player's track.
  tracks.clear();
  MakePlayer({0.6f});  // the newer player registers itself
  StaticValue::bgmVolume = 0.5f;
  EXPECT_FLOAT_EQ(Level(0), 0.5f) << "the registered player takes the volume";
  EXPECT_FLOAT_EQ(olderTrack->Volume(), 1.0f) << "the older player's track keeps the level it started with";
}

TEST_F(BGMTest, ARemovedPlayerNoLongerFollowsTheMusicVolume) {
  BGM& player = MakePlayer({0.8f});
  world.scene->Remove(player.GetObject());
  world.RunSteps(1);
  StaticValue::bgmVolume = 0.5f;  // reaches no destroyed player
  EXPECT_FALSE(Globals::bgm);
  EXPECT_EQ(StaticValue::bgmVolume.changed.Listeners(), 0u);
}

TEST_F(BGMTest, AskingForThePlayingTrackLeavesItAlone) {
  BGM& player = MakePlayer();
  player.PlaySound(0);
  world.RunSteps(60);
  EXPECT_TRUE(tracks[0]->IsPlaying());
  EXPECT_EQ(player.NowPlayBgmID(), 0);
}

// The second cross-fade starts 14 steps into the first, while track 2 is still current. The first
// ends 36 steps later and makes track 0 current, and the second then fades that one for its
// remaining passes.
TEST_F(BGMTest, OverlappingFadesFollowTheCurrentTrack) {
  // The end of a jackpot chance asks for track 0, the shower for track 3 soon after.
  BGM& player = MakePlayer();
  player.PlaySound(2);
  world.RunSteps(60);
  player.PlaySound(0);
  world.RunSteps(14);
  player.PlaySound(3);
  world.RunSteps(60);
  EXPECT_EQ(player.NowPlayBgmID(), 3);
  EXPECT_TRUE(tracks[3]->IsPlaying());
  EXPECT_FALSE(tracks[0]->IsPlaying()) << "faded out by the second cross-fade once it became current";
  EXPECT_FALSE(tracks[2]->IsPlaying());
}

}  // namespace
}  // namespace zorvex::game
