// The synthesizer: waves, pitches, noise, a note's envelope and slide, and
// how a tape mixes sounds and makes a clip of them.

#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace zorvex {
namespace {

// Not the game's rate: the synthesizer works at whatever rate it is given.
constexpr int RATE = 16000;

// Seconds to a sample index, cut down to a whole number: At(0.1f) is 1600.
size_t At(float seconds) { return static_cast<size_t>(seconds * static_cast<float>(RATE)); }

// The largest absolute value from the first time up to, but not including, the second. A range
// that is empty or lies past the last sample gives 0, the same as silence.
float LoudestBetween(const std::vector<float>& s, float from, float to) {
  float loudest = 0.0f;
  for (size_t i = At(from); i < std::min(At(to), s.size()); ++i) loudest = std::max(loudest, std::abs(s[i]));
  return loudest;
}

// The pitch of a square wave in Hz, from its rising edges between two times.
float PitchBetween(const std::vector<float>& s, float from, float to) {
  size_t first = 0, last = 0, edges = 0;
  // Starts at 1 at the earliest, because each step looks at the sample before it.
  for (size_t i = std::max<size_t>(At(from), 1); i < std::min(At(to), s.size()); ++i) {
    // Both sides are strict, so the step from the tape's silence into a note does not count as an
    // edge.
    if (s[i - 1] < 0.0f && s[i] > 0.0f) {
      if (edges == 0) first = i;
      last = i;
      ++edges;
    }
  }
  // One edge alone marks no period, and first would equal last in the division below.
  if (edges < 2) return 0.0f;
  // Edges enclose one period fewer than their number. Three edges at samples 100, 260 and 420 give
  // 2 * 16000 / 320 = 100 Hz.
  return static_cast<float>(edges - 1) * static_cast<float>(RATE) / static_cast<float>(last - first);
}

// The share of neighbouring pairs whose sign differs, with 0 counted as positive. It grows with
// the amount of high frequencies, which lets the filter tests do without a spectrum.
double ZeroCrossingRate(const std::vector<float>& s) {
  size_t crossings = 0;
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
  return s.size() > 1 ? static_cast<double>(crossings) / static_cast<double>(s.size() - 1) : 0.0;
}

// ---------------------------------------------------------------- waves

struct WavePoint {
  const char* name;
  Wave wave;
  float phase;  // cycles
  float value;
};

void PrintTo(const WavePoint& c, std::ostream* out) { *out << c.name; }

class Waves : public ::testing::TestWithParam<WavePoint> {};

TEST_P(Waves, HaveTheirShapesValueAtAKnownPhase) {
  EXPECT_NEAR(WaveAt(GetParam().wave, GetParam().phase), GetParam().value, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Waves,
                         ::testing::Values(WavePoint{"SineStartsAtZero", Wave::SINE, 0.0f, 0.0f},
                                           WavePoint{"SinePeaksAtAQuarter", Wave::SINE, 0.25f, 1.0f},
                                           WavePoint{"SineCrossesAtAHalf", Wave::SINE, 0.5f, 0.0f},
                                           WavePoint{"SineBottomsAtThreeQuarters", Wave::SINE, 0.75f, -1.0f},
                                           WavePoint{"SineAtAnEighth", Wave::SINE, 0.125f, std::sqrt(0.5f)},
                                           WavePoint{"TriangleStartsAtTheTop", Wave::TRIANGLE, 0.0f, 1.0f},
                                           WavePoint{"TriangleCrossesAtAQuarter", Wave::TRIANGLE, 0.25f, 0.0f},
                                           WavePoint{"TriangleBottomsAtAHalf", Wave::TRIANGLE, 0.5f, -1.0f},
                                           WavePoint{"SquareIsHighInTheFirstHalf", Wave::SQUARE, 0.49f, 1.0f},
                                           WavePoint{"SquareIsLowInTheSecondHalf", Wave::SQUARE, 0.5f, -1.0f},
                                           WavePoint{"PulseIsHighInTheFirstQuarter", Wave::PULSE, 0.24f, 1.0f},
                                           WavePoint{"PulseIsLowAfterTheFirstQuarter", Wave::PULSE, 0.3f, -1.0f},
                                           WavePoint{"SawStartsAtTheBottom", Wave::SAW, 0.0f, -1.0f},
                                           WavePoint{"SawCrossesAtAHalf", Wave::SAW, 0.5f, 0.0f},
                                           WavePoint{"SawRisesToAHalfAtThreeQuarters", Wave::SAW, 0.75f, 0.5f},
                                           WavePoint{"APhaseOfMoreThanOneCycleWraps", Wave::SAW, 2.75f, 0.5f},
                                           WavePoint{"ANegativePhaseWraps", Wave::SINE, -0.25f, -1.0f},
                                           WavePoint{"APhaseOfAWholeCycleIsItsStart", Wave::SINE, 1.0f, 0.0f}));

TEST(Waves, TheTableSineFollowsTheTrueSineAllRoundTheCycle) {
  float worst = 0.0f;
  // Runs up to and including 100000, so that phase 1.0, where the cycle wraps, is compared as
  // well.
  for (int i = 0; i <= 100000; ++i) {
    const float phase = static_cast<float>(i) / 100000.0f;
    worst = std::max(worst, std::abs(WaveAt(Wave::SINE, phase) - std::sin(6.2831853f * phase)));
  }
  EXPECT_LT(worst, 2e-6f);
}

// ---------------------------------------------------------------- pitch

struct NamedNote {
  const char* name;
  const char* note;
  // 0 means that the text is not a note.
  float hz;
};

void PrintTo(const NamedNote& c, std::ostream* out) { *out << c.name; }

class Notes : public ::testing::TestWithParam<NamedNote> {};

TEST_P(Notes, SoundAtTheirEqualTemperedPitch) {
  // The margin is a share of the pitch, about 0.0044 Hz at A4, so low and high notes are held to
  // the same accuracy. For the names that are not notes it becomes 0, and NoteToHz must return
  // exactly 0.
  const float tolerance = GetParam().hz * 1e-5f;
  EXPECT_NEAR(NoteToHz(GetParam().note), GetParam().hz, tolerance);
}

// Octave numbers change at C, not at A: B6 at 1975.5 Hz lies just below C7 at 2093 Hz. The last
// five rows are texts that must be refused.
INSTANTIATE_TEST_SUITE_P(
    Names, Notes,
    ::testing::Values(NamedNote{"ConcertA", "A4", 440.0f}, NamedNote{"AnOctaveUpDoubles", "A5", 880.0f},
                      NamedNote{"TwoOctavesDownQuarters", "A2", 110.0f}, NamedNote{"MiddleC", "C4", 261.62557f},
                      NamedNote{"ASharpRaisesASemitone", "F#4", 369.99442f},
                      NamedNote{"AFlatLowersASemitone", "Bb3", 233.08188f},
                      NamedNote{"CIsTheBottomOfItsOctave", "C7", 2093.0045f},
                      NamedNote{"BIsTheTopOfItsOctave", "B6", 1975.5332f}, NamedNote{"NothingIsNotANote", "", 0.0f},
                      NamedNote{"HIsNotALetterOfTheScale", "H4", 0.0f}, NamedNote{"ANoteNeedsItsOctave", "C", 0.0f},
                      NamedNote{"OctavesAreOneDigit", "C10", 0.0f}, NamedNote{"LettersAreCapitals", "c4", 0.0f}));

TEST(Pitch, MidiNotesAreSemitonesAroundConcertA) {
  // Note 69 is A4, and twelve numbers make an octave, so 81 is 880 Hz and 57 is 220 Hz.
  EXPECT_FLOAT_EQ(MidiToHz(69.0f), 440.0f);
  EXPECT_NEAR(MidiToHz(81.0f), 880.0f, 1e-3f);
  EXPECT_NEAR(MidiToHz(57.0f), 220.0f, 1e-3f);
  EXPECT_NEAR(MidiToHz(70.0f) / MidiToHz(69.0f), std::pow(2.0f, 1.0f / 12.0f), 1e-6f);
  // Fractions count too. Equal steps in number multiply the pitch by equal factors, so halfway
  // between two notes is their geometric mean, not the average of their Hz.
  EXPECT_NEAR(MidiToHz(69.5f), std::sqrt(MidiToHz(69.0f) * MidiToHz(70.0f)), 1e-3f);
}

// ---------------------------------------------------------------- noise

std::vector<float> Draws(uint32_t seed, int count) {
  // A new generator for each call, so the values depend on the seed alone and not on earlier
  // draws.
  Noise noise(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(noise.Next());
  return values;
}

TEST(Noise, TheSameSeedRepeatsAndAnotherSeedDiffers) {
  EXPECT_EQ(Draws(7, 1000), Draws(7, 1000));
  EXPECT_NE(Draws(7, 1000), Draws(8, 1000));
}

TEST(Noise, IsSpreadEvenlyFromMinusOneUpToOne) {
  const std::vector<float> values = Draws(12345, 100000);
  int quarters[4] = {};
  double sum = 0.0;
  for (float v : values) {
    // The range is asserted before the value picks a counter below; a value far below -1 would
    // index in front of the array.
    ASSERT_GE(v, -1.0f);
    ASSERT_LT(v, 1.0f);
    sum += v;
    // Maps -1 up to 1 onto 0 up to 4 and cuts to a whole number: -0.3 becomes 1.4 and counts in
    // quarter 1. The min is needed because v + 1 can round up to 2 for the largest float below 1,
    // which would give index 4.
    ++quarters[std::min(3, static_cast<int>((v + 1.0f) * 2.0f))];
  }
  // For 100000 even draws the mean strays by about 0.002 and a quarter's share by about 0.0014, so
  // 0.01 leaves ample room. The seed is fixed, so the outcome does not vary between runs.
  EXPECT_NEAR(sum / static_cast<double>(values.size()), 0.0, 0.01);
  for (int q : quarters) EXPECT_NEAR(q / 100000.0, 0.25, 0.01);
}

// The raw samples of one burst alone on a tape of half a second, before any scaling into a clip.
std::vector<float> Burst(const NoiseBurst& burst) {
  Tape tape(RATE, 0.5f);
  tape.AddNoise(burst);
  return tape.Samples();
}

TEST(NoiseBurst, RepeatsWithItsSeedAndDiffersWithAnother) {
  NoiseBurst burst{0.1f, 0.2f, 0.5f, 3.0f, 2000.0f, NoiseBurst::Filter::LOW_PASS, 42};
  const std::vector<float> first = Burst(burst);
  EXPECT_EQ(Burst(burst), first);
  burst.seed = 43;
  EXPECT_NE(Burst(burst), first);
}

TEST(NoiseBurst, SoundsOnlyFromItsStartForItsLength) {
  // High-passed from 0 Hz the burst stays raw noise, so somewhere in its 3200 samples it comes
  // close to the full gain of 0.5.
  const std::vector<float> s = Burst({0.1f, 0.2f, 0.5f, 0.0f, 0.0f, NoiseBurst::Filter::HIGH_PASS, 5});
  EXPECT_EQ(LoudestBetween(s, 0.0f, 0.1f), 0.0f);
  EXPECT_GT(LoudestBetween(s, 0.1f, 0.3f), 0.45f);
  EXPECT_EQ(LoudestBetween(s, 0.3f, 0.5f), 0.0f);
  // Faded out over the last 5 ms rather than cut off.
  EXPECT_LT(std::abs(s[At(0.3f) - 1]), 0.05f);
}

// The bounds are shares of neighbouring samples that change sign, from 0 for none to 1 for all.
struct BurstBand {
  const char* name;
  NoiseBurst::Filter filter;
  float cutoff;            // Hz
  double fewestCrossings;  // a sample
  double mostCrossings;
};

void PrintTo(const BurstBand& c, std::ostream* out) { *out << c.name; }

class NoiseBands : public ::testing::TestWithParam<BurstBand> {};

// Raw white noise changes sign about every other sample; a rumble far less
// often, a hiss more often.
TEST_P(NoiseBands, KeepTheSideOfTheCutoffTheyAreAskedFor) {
  const BurstBand& band = GetParam();
  const std::vector<float> s = Burst({0.0f, 0.5f, 0.5f, 0.0f, band.cutoff, band.filter, 9});
  // Looks at the first 0.49 s only, which leaves out the fade at the burst's end and the sample
  // after it.
  const double rate =
      ZeroCrossingRate(std::vector<float>(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(At(0.49f))));
  EXPECT_GT(rate, band.fewestCrossings);
  EXPECT_LT(rate, band.mostCrossings);
}

// Signs of raw noise are independent from sample to sample, so about half the pairs differ, hence
// 0.45 to 0.55 for the unfiltered row. The other two bands lie clear of it on either side, so a
// filter that did nothing would fail both.
INSTANTIATE_TEST_SUITE_P(
    Filters, NoiseBands,
    ::testing::Values(BurstBand{"ALowCutoffRumbles", NoiseBurst::Filter::LOW_PASS, 100.0f, 0.0, 0.15},
                      BurstBand{"AHighCutoffHisses", NoiseBurst::Filter::HIGH_PASS, 6000.0f, 0.55, 1.0},
                      BurstBand{"HighPassedFromZeroIsRawNoise", NoiseBurst::Filter::HIGH_PASS, 0.0f, 0.45, 0.55}));

// ---------------------------------------------------------------- a note's envelope

// Square and pulse notes swing between exactly -1 and 1, so their level
// shows in every sample.
struct Envelope {
  const char* name;
  Tone tone;
};

void PrintTo(const Envelope& c, std::ostream* out) { *out << c.name; }

class Envelopes : public ::testing::TestWithParam<Envelope> {};

// Walks the note from front to back: silence before the start, the middle of the attack, the hold,
// the middle and second half of the release, and silence after it. The level can be read from the
// absolute value of a sample only because the waves used never pass through values between -1 and
// 1.
TEST_P(Envelopes, RiseToTheGainHoldItAndFallSilentAfterTheRelease) {
  const Tone& tone = GetParam().tone;
  Tape tape(RATE, 1.0f);
  tape.Add(tone);
  const std::vector<float>& s = tape.Samples();
  const float sample = 2.0f / static_cast<float>(RATE);  // a margin of two samples around each edge
  // The attack is part of the length, while the release comes on top of it: the first row holds
  // until 0.05 s and is silent from 0.06 s.
  const float holdEnd = tone.start + tone.length;
  const float end = holdEnd + tone.release;

  // Halfway up and halfway down, give or take the level's change over two samples.
  const float attackSlack = tone.gain * 2.0f / (tone.attack * static_cast<float>(RATE));
  // For the first row this is 0.5 * 2 / (0.01 * 16000) = 0.00625, as its release lowers the level
  // by 0.003125 a sample.
  const float releaseSlack = tone.gain * 2.0f / (tone.release * static_cast<float>(RATE));

  // For a note that starts at 0 the range is empty and the check passes with 0.
  EXPECT_EQ(LoudestBetween(s, 0.0f, tone.start), 0.0f);
  EXPECT_NEAR(std::abs(s[At(tone.start + tone.attack / 2)]), tone.gain / 2, attackSlack);
  EXPECT_LT(LoudestBetween(s, tone.start, tone.start + tone.attack - sample), tone.gain);
  // Every sample of the hold is compared, since the loudest one alone would hide a dip. The loop
  // keeps clear of both edges, where rounding decides which side a sample falls on.
  for (size_t i = At(tone.start + tone.attack + sample); i + 1 < At(holdEnd); ++i)
    ASSERT_FLOAT_EQ(std::abs(s[i]), tone.gain) << "at sample " << i;
  EXPECT_NEAR(std::abs(s[At(holdEnd + tone.release / 2)]), tone.gain / 2, releaseSlack);
  EXPECT_LT(LoudestBetween(s, holdEnd + tone.release / 2 + sample, end), tone.gain / 2);
  EXPECT_EQ(LoudestBetween(s, end + sample, 1.0f), 0.0f);
  // The note ends inside the tape, so the tape must not have grown. It has one sample more than
  // its length in seconds asks for.
  EXPECT_EQ(s.size(), At(1.0f) + 1);
}

// The values are start, length, hz, hzEnd, wave, gain, attack, decay and release. The decay has to
// be 0, or the hold would not stay at the gain. In the last row the release lasts longer than the
// hold.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Envelopes,
    ::testing::Values(Envelope{"APipThatStartsAtOnce", {0.0f, 0.05f, 1000.0f, 0, Wave::SQUARE, 0.5f, 0.004f, 0, 0.01f}},
                      Envelope{"ASwellThatStartsLate", {0.2f, 0.3f, 300.0f, 0, Wave::PULSE, 0.25f, 0.1f, 0, 0.05f}},
                      Envelope{"ANoteWithALongFade", {0.05f, 0.1f, 700.0f, 0, Wave::SQUARE, 0.8f, 0.004f, 0, 0.3f}}));

struct Decay {
  const char* name;
  float decay;          // per second
  float length;         // seconds of hold
  // Equals exp(-decay * length): 4 a second over 0.4 s gives exp(-1.6), about 0.2.
  float levelAtTheEnd;  // of the gain
};

void PrintTo(const Decay& c, std::ostream* out) { *out << c.name; }

class Decays : public ::testing::TestWithParam<Decay> {};

TEST_P(Decays, DieAwayExponentiallyOverTheHold) {
  Tape tape(RATE, 1.0f);
  const Decay& d = GetParam();
  tape.Add({0.0f, d.length, 500.0f, 0, Wave::SQUARE, 0.5f, 0.001f, d.decay, 0.05f});
  // Takes the last sample before the release begins and divides by the gain of 0.5 used above, to
  // get the level as a share of the gain.
  const float level = std::abs(tape.Samples()[At(d.length) - 1]) / 0.5f;
  // The margin is 1 % of the expected level. A fixed one would be too loose for the last row,
  // where the level is only about 0.0025. It is also tight enough to show that the decay counts
  // from the note's start: leaving out the 1 ms attack would shift that row by 3 %.
  EXPECT_NEAR(level, d.levelAtTheEnd, d.levelAtTheEnd * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, Decays,
                         ::testing::Values(Decay{"NoDecayHoldsSteady", 0.0f, 0.5f, 1.0f},
                                           Decay{"AStruckNoteFallsToAFifth", 4.0f, 0.4f, std::exp(-1.6f)},
                                           Decay{"AQuickDecayAlmostVanishes", 30.0f, 0.2f, std::exp(-6.0f)}));

// ---------------------------------------------------------------- slides

struct Slide {
  const char* name;
  float hz;
  float hzEnd;
  float midway;  // Hz halfway through the hold: slides are even in pitch
  float last;    // Hz through the release
};

void PrintTo(const Slide& c, std::ostream* out) { *out << c.name; }

class Slides : public ::testing::TestWithParam<Slide> {};

TEST_P(Slides, GlideEvenlyInPitchAndEndAtHzEnd) {
  const Slide& slide = GetParam();
  const float length = 2.0f, release = 0.4f;
  Tape tape(RATE, 3.0f);
  tape.Add({0.0f, length, slide.hz, slide.hzEnd, Wave::SQUARE, 0.5f, 0.001f, 0.0f, release});
  // The pitch is already moving within this first window. Two octaves in 2 s make 0.05 octave in
  // 0.05 s, and the average over the window is off by half of that, about 1.7 %, hence the wider
  // margin of 3 %.
  EXPECT_NEAR(PitchBetween(tape.Samples(), 0.0f, 0.05f), slide.hz, slide.hz * 0.03f);
  // Even in pitch means that the middle is the geometric mean: sqrt(220 * 880) = 440 Hz for the
  // first row, where a slide even in Hz would be at 550.
  EXPECT_NEAR(PitchBetween(tape.Samples(), length / 2 - 0.05f, length / 2 + 0.05f), slide.midway, slide.midway * 0.01f);
  // Once the hold is over the pitch stays put, so the margin can be narrow. The window stops 0.05
  // s before the end of the release, while the wave is still loud enough to show its edges.
  EXPECT_NEAR(PitchBetween(tape.Samples(), length + 0.02f, length + release - 0.05f), slide.last, slide.last * 0.005f);
}

// An hzEnd of 0 stands for no slide at all, not for a glide down to 0 Hz, as the last row shows.
INSTANTIATE_TEST_SUITE_P(Glides, Slides,
                         ::testing::Values(Slide{"RisingTwoOctaves", 220.0f, 880.0f, 440.0f, 880.0f},
                                           Slide{"AFallingWhistle", 1700.0f, 520.0f, std::sqrt(1700.0f * 520.0f),
                                                 520.0f},
                                           Slide{"NoHzEndKeepsThePitch", 440.0f, 0.0f, 440.0f, 440.0f}));

TEST(Tone, VibratoWobblesThePitchBySemitonesEitherSide) {
  Tape tape(RATE, 2.0f);
  tape.Add({0.0f, 1.5f, 1000.0f, 0, Wave::SQUARE, 0.5f, 0.001f, 0.0f, 0.05f, 1.0f, 2.0f});
  float lowest = 1e9f, highest = 0.0f;
  // Each window holds about twenty cycles of the 1000 Hz note: enough to measure a pitch, yet
  // short enough that the wobble hardly moves within it. The loop ends early so that its last
  // window stays inside the hold of 1.5 s.
  for (float at = 0.0f; at < 1.45f; at += 0.02f) {
    const float hz = PitchBetween(tape.Samples(), at, at + 0.02f);
    lowest = std::min(lowest, hz);
    highest = std::max(highest, hz);
  }
  // A semitone is a factor of about 1.0595, so the extremes should lie near 1059.5 Hz and 943.9
  // Hz.
  const float semitone = std::pow(2.0f, 1.0f / 12.0f);
  EXPECT_NEAR(highest, 1000.0f * semitone, 15.0f);
  EXPECT_NEAR(lowest, 1000.0f / semitone, 15.0f);
}

struct Filtering {
  const char* name;
  float cutoff;         // Hz
  float loudestAtMost;  // of the gain
  float loudestAtLeast;
};

void PrintTo(const Filtering& c, std::ostream* out) { *out << c.name; }

class LowPass : public ::testing::TestWithParam<Filtering> {};

TEST_P(LowPass, SoftensABrightWaveBelowItsCutoff) {
  Tape tape(RATE, 0.5f);
  // The last value is the cutoff of the low pass, and 0 there means no filter.
  tape.Add({0.0f, 0.3f, 2000.0f, 0, Wave::SQUARE, 0.5f, 0.001f, 0.0f, 0.05f, 0.0f, 5.5f, GetParam().cutoff});
  // Measured from 0.1 s on, well after the attack, and as a share of the gain of 0.5.
  const float loudest = LoudestBetween(tape.Samples(), 0.1f, 0.3f) / 0.5f;
  EXPECT_LE(loudest, GetParam().loudestAtMost);
  EXPECT_GE(loudest, GetParam().loudestAtLeast);
}

// With both bounds at 1, the first row demands the full gain exactly. The second cutoff lies far
// above 8000 Hz, half the sample rate, and must still leave the wave nearly whole. The third is a
// twentieth of the note's 2000 Hz, and less than a tenth of the level may remain.
INSTANTIATE_TEST_SUITE_P(Cutoffs, LowPass,
                         ::testing::Values(Filtering{"NoCutoffLeavesTheWave", 0.0f, 1.0f, 1.0f},
                                           Filtering{"ACutoffFarAboveBarelyTouchesIt", 60000.0f, 1.0f, 0.95f},
                                           Filtering{"ACutoffFarBelowMuffles", 100.0f, 0.1f, 0.0f}));

// ---------------------------------------------------------------- the tape

TEST(Tape, OverlappingSoundsSum) {
  const Tone tone{0.05f, 0.2f, 330.0f, 0, Wave::TRIANGLE, 0.4f, 0.01f, 2.0f, 0.05f};
  const NoiseBurst burst{0.1f, 0.1f, 0.3f, 0.0f, 3000.0f, NoiseBurst::Filter::LOW_PASS, 3};
  Tape toneOnly(RATE, 0.5f), burstOnly(RATE, 0.5f), both(RATE, 0.5f);
  toneOnly.Add(tone);
  burstOnly.AddNoise(burst);
  both.Add(tone);
  both.AddNoise(burst);
  // The sums can be compared exactly: a sound added to a silent tape is stored unchanged, so both
  // sides make the same single addition of the same two floats.
  ASSERT_EQ(both.Samples().size(), toneOnly.Samples().size());
  for (size_t i = 0; i < both.Samples().size(); ++i)
    ASSERT_EQ(both.Samples()[i], toneOnly.Samples()[i] + burstOnly.Samples()[i]) << "at sample " << i;
}

TEST(Tape, GrowsWhenASoundRingsPastItsEnd) {
  Tape tape(RATE, 0.1f);
  EXPECT_EQ(tape.Samples().size(), At(0.1f) + 1);
  tape.Add({0.3f, 0.1f, 440.0f, 0, Wave::SINE, 0.5f, 0.004f, 0.0f, 0.1f});
  // The tone needs room for its release as well: 0.3 + 0.1 + 0.1 = 0.5 s. The noise burst below
  // pushes the end on to 0.7 s. One sample of slack allows for rounding.
  EXPECT_GE(tape.Samples().size(), At(0.5f) - 1);
  EXPECT_EQ(LoudestBetween(tape.Samples(), 0.0f, 0.3f), 0.0f);
  EXPECT_GT(LoudestBetween(tape.Samples(), 0.3f, 0.4f), 0.4f);
  tape.AddNoise({0.6f, 0.1f, 0.5f, 0.0f, 1000.0f, NoiseBurst::Filter::HIGH_PASS, 1});
  EXPECT_GE(tape.Samples().size(), At(0.7f) - 1);
}

TEST(Tape, WrappingFoldsTheTailOntoTheStartForASeamlessLoop) {
  Tape tape(RATE, 1.0f);
  tape.Add({0.1f, 0.1f, 440.0f, 0, Wave::SINE, 0.3f, 0.004f, 0.0f, 0.05f});
  tape.Add({0.9f, 0.3f, 660.0f, 0, Wave::SAW, 0.5f, 0.004f, 0.0f, 0.1f});  // rings 0.3 s past the loop
  // A copy, not a reference: WrapTo changes the tape itself, and the loop below needs the samples
  // from before.
  const std::vector<float> unwrapped = tape.Samples();
  const size_t loop = At(1.0f);
  tape.WrapTo(1.0f);
  const std::vector<float>& s = tape.Samples();
  // After wrapping the length is exactly the loop, without the extra sample a new tape has; that
  // sample would be heard as a hitch at each repeat.
  ASSERT_EQ(s.size(), loop);
  for (size_t i = 0; i < loop; ++i) {
    // Sample loop + i lands on sample i, so 16100 is added to 100. Beyond the end of the old tape
    // there is nothing left to fold in.
    const float tail = i + loop < unwrapped.size() ? unwrapped[i + loop] : 0.0f;
    ASSERT_EQ(s[i], unwrapped[i] + tail) << "at sample " << i;
  }
  // The first tone has a gain of only 0.3, so a level above 0.4 here can come only with the
  // wrapped saw.
  EXPECT_GT(LoudestBetween(s, 0.0f, 0.3f), 0.4f);  // the saw carries on at the start
}

struct Mix {
  const char* name;
  int voices;  // identical notes laid on top of each other
  float gain;  // of each
  float peak;  // asked of the clip
};

void PrintTo(const Mix& c, std::ostream* out) { *out << c.name; }

class ClipLevels : public ::testing::TestWithParam<Mix> {};

TEST_P(ClipLevels, PutTheLoudestSampleAtThePeakWhateverTheMixLevel) {
  const Mix& mix = GetParam();
  Tape tape(RATE, 0.3f);
  // The notes are in phase, so their levels add up: six at 0.9 would reach 5.4 without the decay,
  // far beyond full scale, and the tape has to hold that without clipping.
  for (int v = 0; v < mix.voices; ++v) tape.Add({0.0f, 0.2f, 440.0f, 0, Wave::SINE, mix.gain, 0.01f, 3.0f, 0.05f});
  const auto clip = tape.ToClip(mix.name, mix.peak);
  EXPECT_EQ(clip->Name(), mix.name);
  EXPECT_EQ(clip->SampleRate(), RATE);
  ASSERT_EQ(clip->Samples().size(), tape.Samples().size());
  const float loudestMixed = LoudestBetween(tape.Samples(), 0.0f, 0.3f);
  int loudest = 0;
  for (size_t i = 0; i < tape.Samples().size(); ++i) {
    const int sample = clip->Samples()[i];
    const float mixed = tape.Samples()[i];
    loudest = std::max(loudest, std::abs(sample));
    // The limit of 32000 stays below 32767, the largest 16-bit sample, so no rounding can
    // overflow.
    ASSERT_LE(std::abs(sample), 32000);
    // Samples close to zero are skipped, because one that rounds to 0 in the clip has lost its
    // sign.
    if (std::abs(mixed) > 1e-3f * loudestMixed) {
      ASSERT_EQ(sample > 0, mixed > 0) << "at sample " << i;
    }
  }
  // The loudest sample is rounded off by tanh: a peak of 0.8 gives 32000 * 0.664, about 21249, and
  // a peak of 10 gives practically 32000. The margin of 1 is for rounding to a whole number.
  EXPECT_NEAR(loudest, 32000.0f * std::tanh(mix.peak), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClipLevels,
                         ::testing::Values(Mix{"AQuietNoteIsBroughtUp", 1, 0.01f, 0.8f},
                                           Mix{"AStackOfLoudNotesIsBroughtDown", 6, 0.9f, 0.8f},
                                           Mix{"AFullPeakIsRoundedOffShortOfFullScale", 1, 0.5f, 1.0f},
                                           Mix{"AnOverdrivenPeakStaysInsideTheRange", 1, 0.5f, 10.0f}));

// A silent tape has no loudest sample to scale by, so it must come out as zeros of the tape's full
// length and not as the result of a division by 0.
TEST(Tape, ASilentTapeMakesASilentClip) {
  Tape tape(RATE, 0.1f);
  const auto clip = tape.ToClip("Silence", 0.8f);
  EXPECT_EQ(clip->Samples(), std::vector<int16_t>(At(0.1f) + 1, 0));
}

TEST(Tape, ClipsOfTheSameMixAreTheSameAtAnyMixLevel) {
  Tape quiet(RATE, 0.3f), loud(RATE, 0.3f);
  quiet.Add({0.0f, 0.2f, 523.0f, 0, Wave::TRIANGLE, 0.05f, 0.01f, 3.0f, 0.05f});
  loud.Add({0.0f, 0.2f, 523.0f, 0, Wave::TRIANGLE, 0.7f, 0.01f, 3.0f, 0.05f});
  const auto a = quiet.ToClip("Quiet", 0.7f);
  const auto b = loud.ToClip("Loud", 0.7f);
  ASSERT_EQ(a->Samples().size(), b->Samples().size());
  // The two gains differ by a factor of 14, and scaling to the same peak has to take that out
  // again. A difference of 1 is allowed, since float rounding can tip a sample to the next whole
  // number.
  for (size_t i = 0; i < a->Samples().size(); ++i) ASSERT_NEAR(a->Samples()[i], b->Samples()[i], 1) << "at " << i;
}

}  // namespace
}  // namespace zorvex
