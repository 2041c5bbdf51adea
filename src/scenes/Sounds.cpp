#include "scenes/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

// What the game's sounds are made of: its instruments, the thirteen effects,
// the slot's tick, and the songs with the arrangement that plays them. The
// engine's synthesizer (engine/audio/Synth.h) turns these into samples.

namespace zorvex::scenes {
namespace {

// ---------------------------------------------------------------- instruments

constexpr auto LOW_PASS = NoiseBurst::Filter::LOW_PASS;
constexpr auto HIGH_PASS = NoiseBurst::Filter::HIGH_PASS;

// A struck metal disc: inharmonic partials that die away at their own rates.
void AddClink(Tape& t, float start, float hz, float gain) {
  const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
  const float levels[] = {1.0f, 0.55f, 0.3f, 0.16f};
  const float decays[] = {16.0f, 22.0f, 30.0f, 40.0f};
  for (int i = 0; i < 4; ++i)
    t.Add({start, 0.35f, hz * ratios[i], 0, Wave::SINE, gain * levels[i], 0.001f, decays[i], 0.05f});
  t.AddNoise({start, 0.012f, gain * 0.5f, 200.0f, 6000.0f, HIGH_PASS, static_cast<uint32_t>(hz)});
}

// A bell: a ringing fundamental with a bright octave and a fifth above it.
void AddBell(Tape& t, float start, float hz, float gain, float length = 0.6f) {
  t.Add({start, length, hz, 0, Wave::SINE, gain, 0.002f, 5.0f, 0.1f});
  t.Add({start, length, hz * 2.0f, 0, Wave::SINE, gain * 0.4f, 0.002f, 8.0f, 0.1f});
  t.Add({start, length * 0.5f, hz * 3.0f, 0, Wave::SINE, gain * 0.15f, 0.002f, 14.0f, 0.05f});
}

void AddKick(Tape& t, float start, float gain) {
  t.Add({start, 0.16f, 150.0f, 42.0f, Wave::SINE, gain, 0.001f, 14.0f, 0.03f});
}
void AddSnare(Tape& t, float start, float gain, uint32_t seed) {
  t.AddNoise({start, 0.16f, gain, 22.0f, 5000.0f, LOW_PASS, seed});
  t.Add({start, 0.06f, 190.0f, 150.0f, Wave::TRIANGLE, gain * 0.5f, 0.001f, 25.0f, 0.02f});
}
void AddHat(Tape& t, float start, float gain, uint32_t seed) {
  t.AddNoise({start, 0.05f, gain, 70.0f, 7000.0f, HIGH_PASS, seed});
}

// ---------------------------------------------------------------- effects

std::shared_ptr<const AudioClip> MakeEffect(int number) {
  Tape t(Sounds::SAMPLE_RATE, 0.1f);
  switch (number) {
    case 0:  // a payout coin lands: clink-clink
      AddClink(t, 0.0f, 2300.0f, 0.5f);
      AddClink(t, 0.055f, 2650.0f, 0.35f);
      break;
    case 1:  // a seesaw flings a ball: a springy rise
      t.Add({0.0f, 0.2f, 260.0f, 820.0f, Wave::TRIANGLE, 0.6f, 0.003f, 4.0f, 0.06f, 0.6f, 18.0f});
      t.Add({0.0f, 0.2f, 520.0f, 1640.0f, Wave::SINE, 0.2f, 0.003f, 6.0f, 0.06f});
      break;
    case 2:  // a spin starts: a quick rising arpeggio
      for (int i = 0; i < 4; ++i) {
        const char* notes[] = {"C6", "E6", "G6", "C7"};
        t.Add({0.055f * i, 0.07f, NoteToHz(notes[i]), 0, Wave::PULSE, 0.25f, 0.002f, 6.0f, 0.05f, 0, 5, 5000.0f});
      }
      break;
    case 3:  // a coin stocks a spin: a bright pip
      t.Add({0.0f, 0.035f, NoteToHz("A6"), 0, Wave::SQUARE, 0.25f, 0.001f, 20.0f, 0.02f, 0, 5, 6000.0f});
      t.Add({0.035f, 0.05f, NoteToHz("E7"), 0, Wave::SQUARE, 0.2f, 0.001f, 25.0f, 0.03f, 0, 5, 6000.0f});
      break;
    case 4:  // a losing blink: a low, falling bu-bup
      t.Add({0.0f, 0.1f, NoteToHz("E4"), 0, Wave::TRIANGLE, 0.55f, 0.004f, 6.0f, 0.04f});
      t.Add({0.12f, 0.14f, NoteToHz("C4"), 0, Wave::TRIANGLE, 0.55f, 0.004f, 6.0f, 0.06f});
      break;
    case 5:  // a winning blink: a bell
      AddBell(t, 0.0f, NoteToHz("E6"), 0.45f);
      AddBell(t, 0.07f, NoteToHz("B6"), 0.25f, 0.5f);
      break;
    case 6:  // a lottery ball settles: a soft knock, then a chime
      t.Add({0.0f, 0.12f, 140.0f, 70.0f, Wave::SINE, 0.7f, 0.001f, 18.0f, 0.03f});
      AddBell(t, 0.06f, NoteToHz("C6"), 0.3f, 0.45f);
      AddBell(t, 0.14f, NoteToHz("G6"), 0.25f, 0.45f);
      break;
    case 7:  // a lottery ball is let go: a falling whistle
      t.AddNoise({0.0f, 0.02f, 0.3f, 100.0f, 3000.0f, LOW_PASS, 7});
      t.Add({0.01f, 0.38f, 1700.0f, 520.0f, Wave::SINE, 0.45f, 0.01f, 1.5f, 0.06f, 0.25f, 7.0f});
      break;
    case 8:  // the jackpot pocket: a fanfare with a drum roll
    case 9: {  // the jackpot celebration: ta-ta-taa, and a cymbal
      const bool jackpot = number == 8;
      const char* run[] = {"G4", "C5", "E5", "G5"};
      const char* triplet[] = {"C5", "C5", "C5"};
      const float step = jackpot ? 0.11f : 0.13f;
      for (int i = 0; i < (jackpot ? 4 : 3); ++i)
        t.Add({step * i, step * 0.8f, NoteToHz(jackpot ? run[i] : triplet[i]), 0, Wave::SAW, 0.22f, 0.01f, 1.0f, 0.04f, 0, 5,
               2400.0f});
      const float hold = step * (jackpot ? 4.0f : 3.0f);
      const char* chord[] = {"C5", "E5", "G5", "C6"};
      for (int i = 0; i < 4; ++i)
        t.Add({hold, 1.1f, NoteToHz(chord[i]) * (jackpot ? 1.0f : 1.3348f), 0, Wave::SAW, 0.16f, 0.02f, 0.8f, 0.35f, 0.15f,
               5.5f, 2600.0f});
      if (jackpot) {
        for (int i = 0; i < 8; ++i) AddSnare(t, 0.05f * i, 0.12f + 0.02f * i, 80u + static_cast<uint32_t>(i));
      } else {
        AddKick(t, hold, 0.6f);
        t.AddNoise({hold, 1.6f, 0.3f, 2.5f, 6500.0f, HIGH_PASS, 99});
      }
      break;
    }
    case 10:  // the player drops a coin: one clink, softer and lower
      AddClink(t, 0.0f, 1750.0f, 0.45f);
      break;
    case 11:  // a ball goes over the front edge: a heavy thud
      t.Add({0.0f, 0.3f, 95.0f, 38.0f, Wave::SINE, 0.9f, 0.001f, 9.0f, 0.05f});
      t.AddNoise({0.0f, 0.12f, 0.4f, 30.0f, 400.0f, LOW_PASS, 11});
      t.Add({0.0f, 0.05f, 220.0f, 0, Wave::TRIANGLE, 0.3f, 0.001f, 40.0f, 0.02f});
      break;
    default:  // 12, a coin is credited: a cheerful ching
      AddClink(t, 0.0f, 2900.0f, 0.4f);
      AddBell(t, 0.03f, NoteToHz("G6"), 0.22f, 0.3f);
      AddBell(t, 0.09f, NoteToHz("C7"), 0.22f, 0.35f);
      break;
  }
  return t.ToClip("Effect" + std::to_string(number), number == 10 || number == 0 ? 0.6f : 0.8f);
}

std::shared_ptr<const AudioClip> MakeSlotTick() {
  Tape t(Sounds::SAMPLE_RATE, 0.03f);
  t.AddNoise({0.0f, 0.006f, 0.6f, 300.0f, 5000.0f, HIGH_PASS, 3});
  t.Add({0.0f, 0.012f, 3200.0f, 0, Wave::SINE, 0.35f, 0.0005f, 120.0f, 0.01f});
  return t.ToClip("SlotTick", 0.5f);
}

// ---------------------------------------------------------------- music

// A chord: its root in semitones above the key's root, and whether it is minor.
struct Chord {
  int root;
  bool minor;
};

// One note of a melody bar: when (in beats), how long, which chord tone
// (0 root, 1 third, 2 fifth, 3 root an octave up, ...), and a scale step off it.
struct MelodyNote {
  float beat;
  float beats;
  int tone;
  int step;
};
using Bar = std::vector<MelodyNote>;

const Bar BAR_RISE = {{0, 1, 2, 0}, {1, 0.5f, 1, 0}, {1.5f, 0.5f, 2, 0}, {2, 1.5f, 3, 0}, {3.5f, 0.5f, 2, 1}};
const Bar BAR_FALL = {{0, 0.5f, 3, 0}, {0.5f, 0.5f, 2, 0}, {1, 1, 1, 0}, {2, 0.5f, 2, 0}, {2.5f, 0.5f, 1, 0}, {3, 1, 0, 0}};
const Bar BAR_LEAP = {{0, 1.5f, 4, 0}, {1.5f, 0.5f, 3, 0}, {2, 1, 2, 0}, {3, 1, 3, -1}};
const Bar BAR_REST = {{0, 2, 2, 0}, {2, 1.5f, 0, 0}};
const Bar BAR_RUN = {{0, 0.5f, 0, 0}, {0.5f, 0.5f, 1, 0}, {1, 0.5f, 2, 0}, {1.5f, 0.5f, 3, 0},
                     {2, 0.5f, 4, 0}, {2.5f, 0.5f, 3, 0}, {3, 1, 2, 0}};
const Bar BAR_CALL = {{0, 0.75f, 3, 0}, {0.75f, 0.75f, 3, 0}, {1.5f, 0.5f, 2, 0}, {2, 2, 4, 0}};

struct Song {
  std::string name;
  float bpm;
  int key;  // MIDI note of the key's root
  bool minorKey;
  std::vector<Chord> chords;  // one a bar, repeated
  std::vector<const Bar*> melody;  // one a bar, repeated
  int bars;
  Wave lead;
  float leadCutoff;
  bool driving;  // sixteenth-note bass and hats
  bool pad;      // a soft held chord under everything
  float swing;   // 0 straight, up to 0.33 for a lilt
};

int ScaleStep(int semitone, int step, bool minorKey) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11};
  static const int minor[] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = minorKey ? minor : major;
  // The nearest scale degree at or below the note, then `step` degrees along.
  const int octave = static_cast<int>(std::floor(semitone / 12.0f));
  const int within = semitone - octave * 12;
  int degree = 0;
  for (int d = 0; d < 7; ++d)
    if (scale[d] <= within) degree = d;
  const int target = degree + step;
  const int wrapped = ((target % 7) + 7) % 7;
  const int octaves = static_cast<int>(std::floor(target / 7.0f));
  return (octave + octaves) * 12 + scale[wrapped];
}

int ChordTone(const Chord& chord, int tone) {
  const int third = chord.minor ? 3 : 4;
  const int within[] = {0, third, 7};
  const int octave = static_cast<int>(std::floor(tone / 3.0f));
  return chord.root + within[((tone % 3) + 3) % 3] + 12 * octave;
}

std::shared_ptr<const AudioClip> MakeSong(const Song& song) {
  const float beat = 60.0f / song.bpm;
  const float seconds = static_cast<float>(song.bars) * 4.0f * beat;
  Tape t(Sounds::SAMPLE_RATE, seconds + 2.0f);
  auto swung = [&](float beats) {
    // Off-beat eighths come a little late with swing.
    const float whole = std::floor(beats);
    const float part = beats - whole;
    return (whole + (std::abs(part - 0.5f) < 1e-3f ? 0.5f + song.swing * 0.5f : part)) * beat;
  };
  uint32_t seed = 1;
  for (int bar = 0; bar < song.bars; ++bar) {
    const Chord& chord = song.chords[static_cast<size_t>(bar) % song.chords.size()];
    const float barStart = static_cast<float>(bar) * 4.0f * beat;
    const float root = static_cast<float>(song.key + chord.root);

    // Bass: root and fifth, an octave and a half below the melody.
    const int bassSteps = song.driving ? 16 : 8;
    for (int i = 0; i < bassSteps; ++i) {
      const float at = static_cast<float>(i) * 4.0f / static_cast<float>(bassSteps);
      const int pattern[] = {0, 0, 7, 0, 12, 0, 7, 0};
      const float pitch = root - 24.0f + static_cast<float>(pattern[i % 8]);
      t.Add({barStart + swung(at), beat * (4.0f / static_cast<float>(bassSteps)) * 0.8f, MidiToHz(pitch), 0,
             Wave::TRIANGLE, 0.5f, 0.004f, 2.0f, 0.03f});
    }
    // Arpeggio: chord tones in sixteenths, quiet and bright.
    for (int i = 0; i < 16; ++i) {
      const int order[] = {0, 1, 2, 3, 2, 1};
      const float pitch = static_cast<float>(song.key + ChordTone(chord, order[i % 6])) + 12.0f;
      t.Add({barStart + static_cast<float>(i) * beat * 0.25f, beat * 0.18f, MidiToHz(pitch), 0, Wave::PULSE, 0.07f,
             0.002f, 8.0f, 0.03f, 0, 5, 3500.0f});
    }
    if (song.pad)
      for (int tone = 0; tone < 3; ++tone)
        t.Add({barStart, 4.0f * beat, MidiToHz(static_cast<float>(song.key + ChordTone(chord, tone))), 0, Wave::TRIANGLE,
               0.06f, 0.3f * beat, 0.0f, 0.3f * beat, 0.08f, 4.0f, 1200.0f});
    // Melody.
    const Bar& melody = *song.melody[static_cast<size_t>(bar) % song.melody.size()];
    for (const MelodyNote& n : melody) {
      const int semitone = ScaleStep(ChordTone(chord, n.tone), n.step, song.minorKey);
      t.Add({barStart + swung(n.beat), n.beats * beat * 0.9f, MidiToHz(static_cast<float>(song.key + semitone) + 12.0f), 0,
             song.lead, 0.2f, 0.01f, 0.6f, 0.08f, 0.12f, 5.5f, song.leadCutoff});
    }
    // Drums.
    for (int b = 0; b < 4; ++b) {
      const float at = barStart + static_cast<float>(b) * beat;
      if (b % 2 == 0) AddKick(t, at, 0.55f);
      if (b % 2 == 1) AddSnare(t, at, 0.18f, seed++);
      if (song.driving && b == 3) AddKick(t, at + beat * 0.5f, 0.4f);
      const int hats = song.driving ? 4 : 2;
      for (int h = 0; h < hats; ++h)
        AddHat(t, barStart + swung(static_cast<float>(b) + static_cast<float>(h) / static_cast<float>(hats)),
               h == 0 ? 0.09f : 0.05f, seed++);
    }
  }
  t.WrapTo(seconds);
  return t.ToClip(song.name, 0.75f);
}

const std::vector<Song>& Songs() {
  // Keys, chords and tempi chosen to set each scene's mood: an easy major
  // groove for the table, a brisk minor for the lottery, a tense drive for
  // the jackpot chance, a bright march for the shower, a lilting bet game.
  static const std::vector<Song> songs = {
      {"TableMusic", 124, 60, false, {{0, false}, {9, true}, {5, false}, {7, false}},
       {&BAR_RISE, &BAR_FALL, &BAR_RISE, &BAR_LEAP, &BAR_RISE, &BAR_FALL, &BAR_LEAP, &BAR_REST}, 16, Wave::PULSE, 3000.0f,
       false, true, 0.0f},
      {"LotteryMusic", 140, 57, true, {{0, true}, {8, false}, {3, false}, {10, false}},
       {&BAR_RUN, &BAR_FALL, &BAR_RUN, &BAR_LEAP}, 16, Wave::SQUARE, 2600.0f, false, false, 0.0f},
      {"JackpotChanceMusic", 150, 62, true, {{0, true}, {8, false}, {10, false}, {7, false}},
       {&BAR_CALL, &BAR_RUN, &BAR_CALL, &BAR_LEAP}, 16, Wave::SAW, 2200.0f, true, false, 0.0f},
      {"JackpotShowerMusic", 132, 65, false, {{0, false}, {5, false}, {7, false}, {0, false}, {9, true}, {5, false}, {7, false}, {0, false}},
       {&BAR_CALL, &BAR_RISE, &BAR_RUN, &BAR_REST}, 16, Wave::SQUARE, 3200.0f, true, true, 0.0f},
      {"BetGameMusic", 112, 55, false, {{0, false}, {4, true}, {5, false}, {7, false}},
       {&BAR_RISE, &BAR_FALL, &BAR_LEAP, &BAR_REST}, 12, Wave::TRIANGLE, 4000.0f, false, true, 0.25f},
      {"BetJackpotChanceMusic", 152, 64, true, {{0, true}, {8, false}, {10, false}, {11, false}},
       {&BAR_RUN, &BAR_CALL, &BAR_RUN, &BAR_LEAP}, 16, Wave::SAW, 2400.0f, true, false, 0.0f},
  };
  return songs;
}

struct Bank {
  std::array<std::shared_ptr<const AudioClip>, Sounds::EFFECT_COUNT> effects;
  std::shared_ptr<const AudioClip> tick = MakeSlotTick();
  std::array<std::shared_ptr<const AudioClip>, Sounds::MUSIC_COUNT> music;

  Bank() {
    for (int i = 0; i < Sounds::EFFECT_COUNT; ++i) effects[static_cast<size_t>(i)] = MakeEffect(i);
    for (int i = 0; i < Sounds::MUSIC_COUNT; ++i) music[static_cast<size_t>(i)] = MakeSong(Songs()[static_cast<size_t>(i)]);
  }
};

const Bank& TheBank() {
  static const Bank bank;
  return bank;
}

}  // namespace

const std::shared_ptr<const AudioClip>& Sounds::Effect(int number) {
  return TheBank().effects[static_cast<size_t>(std::clamp(number, 0, EFFECT_COUNT - 1))];
}
const std::shared_ptr<const AudioClip>& Sounds::SlotTick() { return TheBank().tick; }
const std::shared_ptr<const AudioClip>& Sounds::Track(Music music) {
  return TheBank().music[static_cast<size_t>(std::clamp(static_cast<int>(music), 0, MUSIC_COUNT - 1))];
}
void Sounds::MakeAll() { TheBank(); }

std::shared_ptr<const AudioClip> Sounds::SynthesizeEffect(int number) {
  return MakeEffect(std::clamp(number, 0, EFFECT_COUNT - 1));
}
std::shared_ptr<const AudioClip> Sounds::SynthesizeSlotTick() { return MakeSlotTick(); }
std::shared_ptr<const AudioClip> Sounds::SynthesizeTrack(Music music) {
  return MakeSong(Songs()[static_cast<size_t>(std::clamp(static_cast<int>(music), 0, MUSIC_COUNT - 1))]);
}

}  // namespace zorvex::scenes
