/*
 * Drives AudioSource components and checks the calls they make, as kept by the recording
 * NullAudioBackend: which clip, at what volume, on which voice and in what order. A voice number
 * ties a later volume change or stop to the play that started it. Clips end by game time, so tests
 * run frames to let them finish. The recorder is shared by the whole process and must be cleared
 * around each test that counts its calls. The last tests use a backend of their own to check how
 * many calls it keeps.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "support/TestRuntime.h"

namespace zorvex {
namespace {

using Kind = AudioCall::Kind;

// At 1000 samples a second the sample count is the length in milliseconds: 0.05 s gives 50
// samples. Their value does not matter to these tests, only the clip's name and length.
std::shared_ptr<const AudioClip> ClipOf(const char* name, float seconds) {
  return AudioClip::Create(name, 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000.0f), 100));
}

// A speaker object with two sources, as a sound-effect player has: the
// first for numbered effects, the second for its own clip.
class Speaker : public ::testing::Test {
 protected:
  // The recorder is cleared before the sources are made, so the tests can index its calls from 0.
  // The frame at the end takes both sources through their start, which must record nothing.
  void SetUp() override {
    Audio::SetBackend(nullptr);
    record().Clear();
    object = &world.scene->CreateObject("Speaker");
    effects = &object->AddComponent<AudioSource>();
    ticks = &object->AddComponent<AudioSource>(ClipOf("tick", 0.05f), 0.7f);
    world.RunFrames(1);
  }
  void TearDown() override { record().Clear(); }
  static NullAudioBackend& record() { return Audio::Recorder(); }

  testing::TestRuntime world;
  // These pointers belong to the object in the world's scene and must not be used once the object
  // has been removed.
  Object* object = nullptr;
  AudioSource* effects = nullptr;
  AudioSource* ticks = nullptr;
};

TEST_F(Speaker, RecordsPlaysOneShotsVolumesAndStopsInOrder) {
  auto music = ClipOf("music", 3.0f);
  auto clink = ClipOf("clink", 0.5f);
  effects->clip = music;
  effects->loop = true;
  effects->SetVolume(0.8f);
  effects->Play();
  effects->PlayOneShot(clink, 0.5f);
  effects->SetVolume(0.4f);
  effects->Stop();

  const auto& calls = record().Calls();
  // Six calls, not seven: the SetVolume before Play records nothing, as nothing is sounding yet,
  // and only shows in the volume of the PLAY.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, Kind::PLAY);
  EXPECT_EQ(calls[0].clip, "music");
  EXPECT_TRUE(calls[0].loop);
  EXPECT_FLOAT_EQ(calls[0].volume, 0.8f);
  EXPECT_EQ(calls[0].source, "Speaker");
  EXPECT_EQ(calls[1].kind, Kind::ONE_SHOT);
  EXPECT_EQ(calls[1].clip, "clink");
  EXPECT_FLOAT_EQ(calls[1].volume, 0.4f);  // the source's 0.8 times the shot's 0.5
  // A new volume reaches everything sounding: the music, and the one-shot at its share.
  EXPECT_EQ(calls[2].kind, Kind::VOLUME);
  EXPECT_EQ(calls[2].voice, calls[0].voice);
  EXPECT_FLOAT_EQ(calls[2].volume, 0.4f);
  EXPECT_EQ(calls[3].kind, Kind::VOLUME);
  EXPECT_EQ(calls[3].voice, calls[1].voice);
  // The one-shot keeps its own scale of 0.5 under the source's new volume: 0.4 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(calls[3].volume, 0.2f);
  EXPECT_EQ(calls[4].kind, Kind::STOP);
  EXPECT_EQ(calls[4].voice, calls[0].voice);
  // A single Stop on the source ends each voice it has sounding, the one-shot included, in the
  // order they started.
  EXPECT_EQ(calls[5].kind, Kind::STOP);
  EXPECT_EQ(calls[5].voice, calls[1].voice);
  EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(Speaker, OneShotsOverlapAndAreCountedPerClip) {
  auto clink = ClipOf("Effect10", 0.5f);
  effects->PlayOneShot(clink);
  effects->PlayOneShot(clink);
  ticks->PlayOneShot(ticks->clip);
  EXPECT_EQ(record().TimesPlayed("Effect10"), 2u);
  EXPECT_EQ(record().TimesPlayed("tick"), 1u);
  // Two plays of the same clip get voices of their own, so the second does not cut off the first.
  EXPECT_NE(record().Calls()[0].voice, record().Calls()[1].voice);
  // A one-shot without a scale plays at the source's own volume, here the 0.7 given to its
  // constructor.
  EXPECT_FLOAT_EQ(record().Calls()[2].volume, 0.7f);
}

TEST_F(Speaker, TheSourcesOfAnObjectKeepTheOrderTheyWereAddedIn) {
  auto sources = object->GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], effects);
  EXPECT_EQ(sources[1], ticks);
}

TEST_F(Speaker, ThePlayPositionFollowsGameTimeAndWrapsWhenLooping) {
  effects->clip = ClipOf("loop", 1.0f);
  effects->loop = true;
  effects->Play();
  world.RunFrames(90);  // 1.5 s
  EXPECT_TRUE(effects->IsPlaying());
  // 1.5 s into a looping clip of 1 s is 0.5 s into its second round.
  EXPECT_NEAR(effects->Time(), 0.5f, 1e-3f);

  ticks->Play();
  EXPECT_TRUE(ticks->IsPlaying());
  world.RunFrames(6);  // 0.1 s: past the 0.05 s tick
  EXPECT_FALSE(ticks->IsPlaying());
  // A clip that has run out goes back to position 0 instead of resting at its end.
  EXPECT_FLOAT_EQ(ticks->Time(), 0.0f);
}

TEST_F(Speaker, FinishedOneShotsHearNoMoreVolumeChanges) {
  effects->PlayOneShot(ClipOf("short", 0.05f));
  world.RunFrames(6);
  // Drops the one-shot's own play, so that any call left afterwards comes from the SetVolume.
  record().Clear();
  effects->SetVolume(0.3f);
  EXPECT_TRUE(record().Calls().empty());
}

TEST_F(Speaker, VolumeIsClampedToZeroToOne) {
  effects->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(effects->Volume(), 1.0f);
  effects->SetVolume(-2.0f);
  EXPECT_FLOAT_EQ(effects->Volume(), 0.0f);
}

TEST_F(Speaker, RemovingTheObjectSilencesIt) {
  effects->clip = ClipOf("music", 5.0f);
  effects->Play();
  world.scene->Remove(*object);
  // The STOP must have been recorded by the end of the frame after the removal, and for the voice
  // that the first call started.
  world.RunFrames(1);
  ASSERT_FALSE(record().Calls().empty());
  EXPECT_EQ(record().Calls().back().kind, Kind::STOP);
  EXPECT_EQ(record().Calls().back().voice, record().Calls().front().voice);
}

TEST(AudioSourceStart, PlaysTheMainClipWhenAskedTo) {
  Audio::Recorder().Clear();
  testing::TestRuntime world;
  AudioSource& source = world.scene->CreateObject("Music").AddComponent<AudioSource>(ClipOf("track0", 2.0f), 0.25f);
  source.playOnStart = true;
  source.loop = true;
  // Adding the component plays nothing; the clip starts on the first frame. That is why
  // playOnStart and loop can still be set after AddComponent.
  EXPECT_TRUE(Audio::Recorder().Calls().empty());
  world.RunFrames(1);
  ASSERT_EQ(Audio::Recorder().Calls().size(), 1u);
  EXPECT_EQ(Audio::Recorder().Calls()[0].clip, "track0");
  EXPECT_FLOAT_EQ(Audio::Recorder().Calls()[0].volume, 0.25f);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Recorder().Clear();
}

TEST(NullAudioBackend, KeepsOnlyTheLatestCalls) {
  NullAudioBackend backend;
  // Voices run from 1 to MAX_CALLS + 10, so the ten oldest calls fall out and the first one left
  // is voice 11.
  for (size_t i = 0; i < NullAudioBackend::MAX_CALLS + 10; ++i) backend.SetVolume(i + 1, 0.5f, "s");
  EXPECT_EQ(backend.Calls().size(), NullAudioBackend::MAX_CALLS);
  EXPECT_EQ(backend.Calls().front().voice, 11u);
}

TEST(NullAudioBackend, ASmallerCapacityDropsTheOldestCallsNowAndLater) {
  NullAudioBackend backend;
  for (VoiceId v = 1; v <= 10; ++v) backend.SetVolume(v, 0.5f, "s");
  // Cutting ten calls to three keeps voices 8, 9 and 10 at once; the Stop below then pushes out 8
  // and leaves 9, 10 and 11.
  backend.SetCapacity(3);
  ASSERT_EQ(backend.Calls().size(), 3u);
  EXPECT_EQ(backend.Calls().front().voice, 8u);
  backend.Stop(11, "s");
  ASSERT_EQ(backend.Calls().size(), 3u);
  EXPECT_EQ(backend.Calls().front().voice, 9u);
  EXPECT_EQ(backend.Calls().back().kind, AudioCall::Kind::STOP);
}

}  // namespace
}  // namespace zorvex
