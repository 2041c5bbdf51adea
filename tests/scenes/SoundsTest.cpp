/*
 * Measures the samples of the effects, the slot tick and the music tracks without playing them.
 * Peak stands for loudness and ZeroCrossingRate separates a tune from noise; the tests hold these
 * and the clip lengths against limits, and compare clips with one another. The last test
 * synthesizes some clips afresh and expects the same samples as the ones handed out by Effect,
 * SlotTick and Track.
 */
#include "scenes/Sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

namespace zorvex::scenes {

// Names the tracks in test names without synthesizing them while the tests
// are only being listed. Beside Sounds, so that lookup by argument finds it.
void PrintTo(Sounds::Music music, std::ostream* out) {
  // With no default case, a compiler can warn when a new track is not named here. A value outside
  // the list falls through to its number, so 9 prints as Music9.
  switch (music) {
    case Sounds::Music::TABLE: *out << "TABLE"; return;
    case Sounds::Music::TABLE_LOTTERY: *out << "TABLE_LOTTERY"; return;
    case Sounds::Music::TABLE_JACKPOT_CHANCE: *out << "TABLE_JACKPOT_CHANCE"; return;
    case Sounds::Music::TABLE_JACKPOT_SHOWER: *out << "TABLE_JACKPOT_SHOWER"; return;
    case Sounds::Music::BET_GAME: *out << "BET_GAME"; return;
    case Sounds::Music::BET_JACKPOT_CHANCE: *out << "BET_JACKPOT_CHANCE"; return;
  }
  *out << "Music" << static_cast<int>(music);
}

namespace {

// Widens each sample before taking its size, as 32768, the size of the lowest 16-bit value, does
// not fit in 16 bits. An empty clip gives 0.
int Peak(const AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Crossings of zero per sample: white noise crosses about every other
// sample; a tune of bass, chords and a melody far less often.
double ZeroCrossingRate(const AudioClip& clip) {
  const auto& s = clip.Samples();
  size_t crossings = 0;
  // Zero counts as positive: 5, 0, -3, 4 has two crossings in three steps, a rate of 0.67.
  // Starting at 1 keeps i - 1 in range.
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  // Clips of fewer than two samples give 0, which also keeps size() - 1 from wrapping round on an
  // empty one.
  return s.size() > 1 ? static_cast<double>(crossings) / static_cast<double>(s.size() - 1) : 0.0;
}

TEST(Sounds, EveryEffectIsAShortAudibleSoundOfItsOwn) {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (int n = 0; n < Sounds::EFFECT_COUNT; ++n) clips.push_back(Sounds::Effect(n));
  // Added last, so the loop below compares the tick with each effect as well.
  clips.push_back(Sounds::SlotTick());
  for (size_t i = 0; i < clips.size(); ++i) {
    const AudioClip& clip = *clips[i];
    SCOPED_TRACE(clip.Name());
    EXPECT_GT(clip.LengthSeconds(), 0.01f);
    EXPECT_LT(clip.LengthSeconds(), 3.0f);
    EXPECT_GT(Peak(clip), 8000);
    EXPECT_EQ(clip.SampleRate(), Sounds::SAMPLE_RATE);
    for (size_t j = 0; j < i; ++j) EXPECT_NE(clip.Samples(), clips[j]->Samples()) << clips[j]->Name();
  }
  EXPECT_EQ(Sounds::Effect(10)->Name(), "Effect10");
}

TEST(Sounds, TheTickIsTheShortestAndTheFanfaresTheLongest) {
  float longestOther = 0.0f;
  for (int n = 0; n < Sounds::EFFECT_COUNT; ++n) {
    EXPECT_GT(Sounds::Effect(n)->LengthSeconds(), Sounds::SlotTick()->LengthSeconds());
    // Effects 8 and 9 are the fanfares. They stay out of the maximum because each must then beat
    // it; they are not compared with each other.
    if (n != 8 && n != 9) longestOther = std::max(longestOther, Sounds::Effect(n)->LengthSeconds());
  }
  EXPECT_GT(Sounds::Effect(8)->LengthSeconds(), longestOther);
  EXPECT_GT(Sounds::Effect(9)->LengthSeconds(), longestOther);
}

class MusicTracks : public ::testing::TestWithParam<Sounds::Music> {};

TEST_P(MusicTracks, LoopForTwentySecondsOrMoreAsATuneNotNoise) {
  const AudioClip& clip = *Sounds::Track(GetParam());
  SCOPED_TRACE(clip.Name());
  EXPECT_GE(clip.LengthSeconds(), 20.0f);
  EXPECT_LT(clip.LengthSeconds(), 60.0f);
  EXPECT_GT(Peak(clip), 16000);
  // White noise comes near 0.5. A steady tone crosses zero twice a cycle, so at 40000 samples a
  // second this limit of 8000 crossings matches a tone of 4000 Hz.
  EXPECT_LT(ZeroCrossingRate(clip), 0.2);
  // The loop point: the last sample leads smoothly into the first.
  const auto& s = clip.Samples();
  // A big jump between the two would click at each repeat. The limit scales with the clip: a peak
  // of 24000 allows a step below 3000.
  EXPECT_LT(std::abs(static_cast<int>(s.back()) - static_cast<int>(s.front())), Peak(clip) / 8);
  // Loud all the way through: no silent stretch of a second anywhere.
  const size_t second = static_cast<size_t>(clip.SampleRate());
  // Goes through whole seconds laid end to end. The condition keeps the inner loop within the
  // samples and leaves out a shorter remainder, so 20.5 seconds make 20 blocks.
  for (size_t start = 0; start + second <= s.size(); start += second) {
    int loudest = 0;
    for (size_t i = start; i < start + second; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(s[i])));
    EXPECT_GT(loudest, 2000) << "quiet second at " << start / second;
  }
}

// The tracks are listed by hand, so a new one is tested only once it is added here.
INSTANTIATE_TEST_SUITE_P(All, MusicTracks,
                         ::testing::Values(Sounds::Music::TABLE, Sounds::Music::TABLE_LOTTERY,
                                           Sounds::Music::TABLE_JACKPOT_CHANCE, Sounds::Music::TABLE_JACKPOT_SHOWER,
                                           Sounds::Music::BET_GAME, Sounds::Music::BET_JACKPOT_CHANCE));

TEST(Sounds, TheTracksAreDifferentTunes) {
  // Goes by the clips' names. The casts need the enum's values to run from 0 to MUSIC_COUNT - 1
  // without gaps.
  for (int a = 0; a < Sounds::MUSIC_COUNT; ++a)
    for (int b = 0; b < a; ++b)
      EXPECT_NE(Sounds::Track(static_cast<Sounds::Music>(a))->Name(), Sounds::Track(static_cast<Sounds::Music>(b))->Name());
}

// Fails if synthesis depends on anything that changes between calls, such as a random generator
// that carries on from its last state.
TEST(Sounds, SynthesizingAgainGivesTheSameSamples) {
  for (int n : {0, 8, 12}) EXPECT_EQ(Sounds::SynthesizeEffect(n)->Samples(), Sounds::Effect(n)->Samples()) << n;
  EXPECT_EQ(Sounds::SynthesizeSlotTick()->Samples(), Sounds::SlotTick()->Samples());
  EXPECT_EQ(Sounds::SynthesizeTrack(Sounds::Music::BET_GAME)->Samples(), Sounds::Track(Sounds::Music::BET_GAME)->Samples());
}

}  // namespace
}  // namespace zorvex::scenes
