#include "scenes/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvex::scenes {
namespace {

constexpr float RATE = static_cast<float>(Sounds::SAMPLE_RATE);
constexpr float TWO_PI = 6.2831853f;

// ---------------------------------------------------------------- the synth

enum class Wave { SINE, TRIANGLE, SQUARE, PULSE, SAW };

float SineOf(float phase) {
  // A table keeps a few million samples of music fast to make.
  static const std::array<float, 4097> table = [] {
    std::array<float, 4097> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = std::sin(TWO_PI * static_cast<float>(i) / 4096.0f);
    return t;
  }();
  const float at = phase * 4096.0f;
  const int i = static_cast<int>(at);
  const float f = at - static_cast<float>(i);
  return table[static_cast<size_t>(i)] + (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]) * f;
}

float Oscillator(Wave wave, float phase) {
  switch (wave) {
    case Wave::SINE: return SineOf(phase);
    case Wave::TRIANGLE: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::SQUARE: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::PULSE: return phase < 0.25f ? 1.0f : -1.0f;
    case Wave::SAW: return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// The same noise every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// One note: a pitch (optionally sliding), a wave, and an envelope of attack,
// hold with an exponential decay, and a linear release.
struct Tone {
  float start = 0.0f;  // seconds
  float length = 0.1f;
  float hz = 440.0f;
  float hzEnd = 0.0f;  // slides to this (0: no slide)
  Wave wave = Wave::SINE;
  float gain = 0.5f;
  float attack = 0.004f;
  float decay = 0.0f;  // per second during the hold
  float release = 0.04f;
  float vibrato = 0.0f;  // semitones
  float vibratoHz = 5.5f;
  float cutoff = 0.0f;  // one-pole low-pass in Hz (0: none)
};

class Tape {
 public:
  explicit Tape(float seconds) : samples_(static_cast<size_t>(seconds * RATE) + 1, 0.0f) {}

  void Add(const Tone& tone) {
    const size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * RATE);
    const size_t count = static_cast<size_t>((tone.length + tone.release) * RATE);
    const size_t held = static_cast<size_t>(tone.length * RATE);
    if (first + count > samples_.size()) samples_.resize(first + count, 0.0f);
    const float lowpass = tone.cutoff > 0.0f ? 1.0f - std::exp(-TWO_PI * tone.cutoff / RATE) : 1.0f;
    // Slides and decays advance by a factor a sample, which keeps the loop
    // free of exp and pow: a few million samples of music stay quick to make.
    const float slideStep =
        tone.hzEnd > 0.0f ? std::exp(std::log(tone.hzEnd / tone.hz) / std::max(tone.length, 1e-3f) / RATE) : 1.0f;
    const float decayStep = std::exp(-tone.decay / RATE);
    const float vibratoDepth = tone.vibrato / 12.0f * 0.6931472f;  // small depths: 2^x is close to 1 + x ln 2
    const float attackSamples = std::max(tone.attack, 1e-4f) * RATE;
    const float releaseSamples = std::max(tone.release, 1e-4f) * RATE;
    float phase = 0.0f, vibratoPhase = 0.0f, filtered = 0.0f, hz = tone.hz, hold = 1.0f;
    for (size_t n = 0; n < count; ++n) {
      float pitch = hz;
      if (vibratoDepth > 0.0f) {
        vibratoPhase += tone.vibratoHz / RATE;
        vibratoPhase -= std::floor(vibratoPhase);
        pitch *= 1.0f + vibratoDepth * SineOf(vibratoPhase);
      }
      phase += pitch / RATE;
      phase -= std::floor(phase);
      float level = std::min(1.0f, static_cast<float>(n) / attackSamples) * hold;
      if (n < held) {
        hz *= slideStep;
        hold *= decayStep;
      } else {
        level *= std::max(0.0f, 1.0f - static_cast<float>(n - held) / releaseSamples);
      }
      filtered += lowpass * (Oscillator(tone.wave, phase) - filtered);
      samples_[first + n] += filtered * level * tone.gain;
    }
  }

  // A burst of noise: low-passed below `cutoff`, or what lies above it with highPass.
  void AddNoise(float start, float length, float gain, float decay, float cutoff, bool highPass, uint32_t seed) {
    Noise noise(seed);
    const size_t first = static_cast<size_t>(start * RATE);
    const size_t count = static_cast<size_t>(length * RATE);
    if (first + count > samples_.size()) samples_.resize(first + count, 0.0f);
    const float k = 1.0f - std::exp(-TWO_PI * cutoff / RATE);
    float low = 0.0f;
    for (size_t n = 0; n < count; ++n) {
      const float t = static_cast<float>(n) / RATE;
      const float x = noise.Next();
      low += k * (x - low);
      const float fadeOut = std::min(1.0f, (length - t) / 0.005f);
      samples_[first + n] += (highPass ? x - low : low) * gain * std::exp(-decay * t) * fadeOut;
    }
  }

  // A struck metal disc: inharmonic partials that die away at their own rates.
  void AddClink(float start, float hz, float gain) {
    const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    const float levels[] = {1.0f, 0.55f, 0.3f, 0.16f};
    const float decays[] = {16.0f, 22.0f, 30.0f, 40.0f};
    for (int i = 0; i < 4; ++i)
      Add({start, 0.35f, hz * ratios[i], 0, Wave::SINE, gain * levels[i], 0.001f, decays[i], 0.05f});
    AddNoise(start, 0.012f, gain * 0.5f, 200.0f, 6000.0f, true, static_cast<uint32_t>(hz));
  }

  // A bell: a ringing fundamental with a bright octave and a fifth above it.
  void AddBell(float start, float hz, float gain, float length = 0.6f) {
    Add({start, length, hz, 0, Wave::SINE, gain, 0.002f, 5.0f, 0.1f});
    Add({start, length, hz * 2.0f, 0, Wave::SINE, gain * 0.4f, 0.002f, 8.0f, 0.1f});
    Add({start, length * 0.5f, hz * 3.0f, 0, Wave::SINE, gain * 0.15f, 0.002f, 14.0f, 0.05f});
  }

  void AddKick(float start, float gain) {
    Add({start, 0.16f, 150.0f, 42.0f, Wave::SINE, gain, 0.001f, 14.0f, 0.03f});
  }
  void AddSnare(float start, float gain, uint32_t seed) {
    AddNoise(start, 0.16f, gain, 22.0f, 5000.0f, false, seed);
    Add({start, 0.06f, 190.0f, 150.0f, Wave::TRIANGLE, gain * 0.5f, 0.001f, 25.0f, 0.02f});
  }
  void AddHat(float start, float gain, uint32_t seed) { AddNoise(start, 0.05f, gain, 70.0f, 7000.0f, true, seed); }

  // Folds whatever rings past the end back onto the start, so the clip loops seamlessly.
  void WrapTo(float seconds) {
    const size_t length = static_cast<size_t>(seconds * RATE);
    for (size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
  }

  // Scales the loudest sample to `peak` and rounds off anything sharper.
  std::shared_ptr<const AudioClip> ToClip(std::string name, float peak = 0.8f) const {
    float loudest = 1e-6f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    const float scale = peak / loudest;
    std::vector<int16_t> pcm(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i)
      pcm[i] = static_cast<int16_t>(std::lround(std::tanh(samples_[i] * scale) * 32000.0f));
    return AudioClip::Create(std::move(name), Sounds::SAMPLE_RATE, std::move(pcm));
  }

 private:
  std::vector<float> samples_;
};

// ---------------------------------------------------------------- effects

float Note(const char* name) {
  // "C5", "F#4", "Bb3": scientific pitch to Hz.
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = steps[name[0] - 'A'];
  int i = 1;
  if (name[i] == '#') semitone += 1, ++i;
  if (name[i] == 'b') semitone -= 1, ++i;
  const int octave = name[i] - '0';
  return MidiToHz(static_cast<float>(12 * (octave + 1) + semitone));
}

std::shared_ptr<const AudioClip> MakeEffect(int number) {
  Tape t(0.1f);
  switch (number) {
    case 0:  // a payout coin lands: clink-clink
      t.AddClink(0.0f, 2300.0f, 0.5f);
      t.AddClink(0.055f, 2650.0f, 0.35f);
      break;
    case 1:  // a seesaw flings a ball: a springy rise
      t.Add({0.0f, 0.2f, 260.0f, 820.0f, Wave::TRIANGLE, 0.6f, 0.003f, 4.0f, 0.06f, 0.6f, 18.0f});
      t.Add({0.0f, 0.2f, 520.0f, 1640.0f, Wave::SINE, 0.2f, 0.003f, 6.0f, 0.06f});
      break;
    case 2:  // a spin starts: a quick rising arpeggio
      for (int i = 0; i < 4; ++i) {
        const char* notes[] = {"C6", "E6", "G6", "C7"};
        t.Add({0.055f * i, 0.07f, Note(notes[i]), 0, Wave::PULSE, 0.25f, 0.002f, 6.0f, 0.05f, 0, 5, 5000.0f});
      }
      break;
    case 3:  // a coin stocks a spin: a bright pip
      t.Add({0.0f, 0.035f, Note("A6"), 0, Wave::SQUARE, 0.25f, 0.001f, 20.0f, 0.02f, 0, 5, 6000.0f});
      t.Add({0.035f, 0.05f, Note("E7"), 0, Wave::SQUARE, 0.2f, 0.001f, 25.0f, 0.03f, 0, 5, 6000.0f});
      break;
    case 4:  // a losing blink: a low, falling bu-bup
      t.Add({0.0f, 0.1f, Note("E4"), 0, Wave::TRIANGLE, 0.55f, 0.004f, 6.0f, 0.04f});
      t.Add({0.12f, 0.14f, Note("C4"), 0, Wave::TRIANGLE, 0.55f, 0.004f, 6.0f, 0.06f});
      break;
    case 5:  // a winning blink: a bell
      t.AddBell(0.0f, Note("E6"), 0.45f);
      t.AddBell(0.07f, Note("B6"), 0.25f, 0.5f);
      break;
    case 6:  // a lottery ball settles: a soft knock, then a chime
      t.Add({0.0f, 0.12f, 140.0f, 70.0f, Wave::SINE, 0.7f, 0.001f, 18.0f, 0.03f});
      t.AddBell(0.06f, Note("C6"), 0.3f, 0.45f);
      t.AddBell(0.14f, Note("G6"), 0.25f, 0.45f);
      break;
    case 7:  // a lottery ball is let go: a falling whistle
      t.AddNoise(0.0f, 0.02f, 0.3f, 100.0f, 3000.0f, false, 7);
      t.Add({0.01f, 0.38f, 1700.0f, 520.0f, Wave::SINE, 0.45f, 0.01f, 1.5f, 0.06f, 0.25f, 7.0f});
      break;
    case 8:  // the jackpot pocket: a fanfare with a drum roll
    case 9: {  // the jackpot celebration: ta-ta-taa, and a cymbal
      const bool jackpot = number == 8;
      const char* run[] = {"G4", "C5", "E5", "G5"};
      const char* triplet[] = {"C5", "C5", "C5"};
      const float step = jackpot ? 0.11f : 0.13f;
      for (int i = 0; i < (jackpot ? 4 : 3); ++i)
        t.Add({step * i, step * 0.8f, Note(jackpot ? run[i] : triplet[i]), 0, Wave::SAW, 0.22f, 0.01f, 1.0f, 0.04f, 0, 5,
               2400.0f});
      const float hold = step * (jackpot ? 4.0f : 3.0f);
      const char* chord[] = {"C5", "E5", "G5", "C6"};
      for (int i = 0; i < 4; ++i)
        t.Add({hold, 1.1f, Note(chord[i]) * (jackpot ? 1.0f : 1.3348f), 0, Wave::SAW, 0.16f, 0.02f, 0.8f, 0.35f, 0.15f,
               5.5f, 2600.0f});
      if (jackpot) {
        for (int i = 0; i < 8; ++i) t.AddSnare(0.05f * i, 0.12f + 0.02f * i, 80u + static_cast<uint32_t>(i));
      } else {
        t.AddKick(hold, 0.6f);
        t.AddNoise(hold, 1.6f, 0.3f, 2.5f, 6500.0f, true, 99);
      }
      break;
    }
    case 10:  // the player drops a coin: one clink, softer and lower
      t.AddClink(0.0f, 1750.0f, 0.45f);
      break;
    case 11:  // a ball goes over the front edge: a heavy thud
      t.Add({0.0f, 0.3f, 95.0f, 38.0f, Wave::SINE, 0.9f, 0.001f, 9.0f, 0.05f});
      t.AddNoise(0.0f, 0.12f, 0.4f, 30.0f, 400.0f, false, 11);
      t.Add({0.0f, 0.05f, 220.0f, 0, Wave::TRIANGLE, 0.3f, 0.001f, 40.0f, 0.02f});
      break;
    default:  // 12, a coin is credited: a cheerful ching
      t.AddClink(0.0f, 2900.0f, 0.4f);
      t.AddBell(0.03f, Note("G6"), 0.22f, 0.3f);
      t.AddBell(0.09f, Note("C7"), 0.22f, 0.35f);
      break;
  }
  return t.ToClip("Effect" + std::to_string(number), number == 10 || number == 0 ? 0.6f : 0.8f);
}

std::shared_ptr<const AudioClip> MakeSlotTick() {
  Tape t(0.03f);
  t.AddNoise(0.0f, 0.006f, 0.6f, 300.0f, 5000.0f, true, 3);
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
  Tape t(seconds + 2.0f);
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
      if (b % 2 == 0) t.AddKick(at, 0.55f);
      if (b % 2 == 1) t.AddSnare(at, 0.18f, seed++);
      if (song.driving && b == 3) t.AddKick(at + beat * 0.5f, 0.4f);
      const int hats = song.driving ? 4 : 2;
      for (int h = 0; h < hats; ++h)
        t.AddHat(barStart + swung(static_cast<float>(b) + static_cast<float>(h) / static_cast<float>(hats)),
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
