/*
 * Builds sounds sample by sample. Notes and noise bursts are added onto a tape of floats, the tape
 * may be folded for looping, and ToClip scales it into a 16-bit clip. Reach grows the tape before
 * a sound is mixed, so the inner loops can index it directly. WrapTo belongs after the last sound,
 * since a later one could lengthen the tape again.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvex {
namespace {

constexpr float TWO_PI = 6.2831853f;
constexpr size_t SINE_STEPS = 4096;

// Phase within [0, 1): the tape keeps its phases there, so the hot loops skip
// the wrap that the public WaveAt does.
float SineInCycle(float phase) {
  // A table keeps a few million samples of music fast to make.
  static const std::array<float, SINE_STEPS + 1> table = [] {
    // The extra entry gives the last step a right-hand neighbour to interpolate towards.
    std::array<float, SINE_STEPS + 1> t{};
    for (size_t i = 0; i < t.size(); ++i)
      t[i] = std::sin(TWO_PI * static_cast<float>(i) / static_cast<float>(SINE_STEPS));
    return t;
  }();
  const float at = phase * static_cast<float>(SINE_STEPS);
  const int i = static_cast<int>(at);
  const float f = at - static_cast<float>(i);
  return table[static_cast<size_t>(i)] + (table[static_cast<size_t>(i) + 1] - table[static_cast<size_t>(i)]) * f;
}

float WaveInCycle(Wave wave, float phase) {
  switch (wave) {
    case Wave::SINE:
      return SineInCycle(phase);
    case Wave::TRIANGLE:
      // Phase 0.25 gives 4 * 0.25 - 1 = 0, halfway down the falling side.
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::SQUARE:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::PULSE:
      return phase < 0.25f ? 1.0f : -1.0f;
    case Wave::SAW:
      return 2.0f * phase - 1.0f;
  }
  return 0.0f;
}

// The factor of a one-pole filter that follows its input with that corner frequency.
float OnePole(float cutoffHz, float rate) { return 1.0f - std::exp(-TWO_PI * cutoffHz / rate); }

}  // namespace

float WaveAt(Wave wave, float phase) { return WaveInCycle(wave, phase - std::floor(phase)); }

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float NoteToHz(std::string_view name) {
  // Semitones above the C of the same octave, which is why A and B are the largest.
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return 0.0f;
  int semitone = steps[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') semitone += 1, ++i;
  if (i < name.size() && name[i] == 'b') semitone -= 1, ++i;
  // Exactly one character, the octave digit, must remain, so "C" and "C10" both give 0.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0.0f;
  const int octave = name[i] - '0';
  // "F#4" is 12 * 5 + 6 = 66, and "Bb3" is 12 * 4 + 10 = 58.
  return MidiToHz(static_cast<float>(12 * (octave + 1) + semitone));
}

float Noise::Next() {
  // Unsigned overflow supplies the generator's modulus of 2^32.
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly: 0 maps to -1 and 8388608 to 0.
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Tape::Tape(int sampleRate, float seconds)
    : sampleRate_(sampleRate),
      rate_(static_cast<float>(sampleRate)),
      samples_(static_cast<size_t>(seconds * rate_) + 1, 0.0f) {}

void Tape::Reach(size_t first, size_t count) {
  if (first + count > samples_.size()) samples_.resize(first + count, 0.0f);
}

void Tape::Add(const Tone& tone) {
  const size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * rate_);
  const size_t count = static_cast<size_t>((tone.length + tone.release) * rate_);
  const size_t held = static_cast<size_t>(tone.length * rate_);
  Reach(first, count);
  // A factor of 1 makes the filter follow its input at once, which leaves the wave unfiltered.
  const float lowpass = tone.cutoff > 0.0f ? OnePole(tone.cutoff, rate_) : 1.0f;
  // Slides and decays advance by a factor a sample, which keeps the loop
  // free of exp and pow: a few million samples of music stay quick to make.
  const float slideStep =
      tone.hzEnd > 0.0f ? std::exp(std::log(tone.hzEnd / tone.hz) / std::max(tone.length, 1e-3f) / rate_) : 1.0f;
  const float decayStep = std::exp(-tone.decay / rate_);
  // One semitone gives about 0.058, a swing of some 5.8 percent either side.
  const float vibratoDepth = tone.vibrato / 12.0f * 0.6931472f;  // small depths: 2^x is close to 1 + x ln 2
  const float attackSamples = std::max(tone.attack, 1e-4f) * rate_;
  const float releaseSamples = std::max(tone.release, 1e-4f) * rate_;
  float phase = 0.0f, vibratoPhase = 0.0f, filtered = 0.0f, hz = tone.hz, hold = 1.0f;
  for (size_t n = 0; n < count; ++n) {
    float pitch = hz;
    if (vibratoDepth > 0.0f) {
      vibratoPhase += tone.vibratoHz / rate_;
      vibratoPhase -= std::floor(vibratoPhase);
      pitch *= 1.0f + vibratoDepth * SineInCycle(vibratoPhase);
    }
    phase += pitch / rate_;
    phase -= std::floor(phase);
    float level = std::min(1.0f, static_cast<float>(n) / attackSamples) * hold;
    if (n < held) {
      // Equal factors make the glide even in pitch: from 440 to 880 Hz, the halfway point is about
      // 622 Hz. Pitch and hold both stop changing once the release begins.
      hz *= slideStep;
      hold *= decayStep;
    } else {
      // The release fades from whatever level the attack and decay have reached, so a note shorter
      // than its attack does not jump.
      level *= std::max(0.0f, 1.0f - static_cast<float>(n - held) / releaseSamples);
    }
    filtered += lowpass * (WaveInCycle(tone.wave, phase) - filtered);
    samples_[first + n] += filtered * level * tone.gain;
  }
}

void Tape::AddNoise(const NoiseBurst& burst) {
  Noise noise(burst.seed);
  const size_t first = static_cast<size_t>(std::max(0.0f, burst.start) * rate_);
  const size_t count = static_cast<size_t>(burst.length * rate_);
  Reach(first, count);
  const float k = OnePole(burst.cutoff, rate_);
  const bool highPass = burst.filter == NoiseBurst::Filter::HIGH_PASS;
  float low = 0.0f;
  for (size_t n = 0; n < count; ++n) {
    const float t = static_cast<float>(n) / rate_;
    const float x = noise.Next();
    // The low-pass follows the noise, and the high-pass output is what remains after subtracting
    // it.
    low += k * (x - low);
    // Stays at 1 until 5 ms before the end; with 2 ms left it is 0.4.
    const float fadeOut = std::min(1.0f, (burst.length - t) / 0.005f);
    samples_[first + n] += (highPass ? x - low : low) * burst.gain * std::exp(-burst.decay * t) * fadeOut;
  }
}

void Tape::WrapTo(float seconds) {
  const size_t length = static_cast<size_t>(seconds * rate_);
  if (length == 0) {
    samples_.clear();
    return;
  }
  // With a length of 100, sample 250 lands on 50. Reads lie at or past the length and writes below
  // it, so nothing is folded twice. A tape shorter than the length is padded with silence by the
  // resize.
  for (size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
}

std::shared_ptr<const AudioClip> Tape::ToClip(std::string name, float peak) const {
  // The small floor keeps a silent tape from dividing by zero.
  float loudest = 1e-6f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  const float scale = peak / loudest;
  std::vector<int16_t> pcm(samples_.size());
  // At peak 1 the loudest sample becomes tanh(1) * 32000, about 24371.
  for (size_t i = 0; i < samples_.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::tanh(samples_[i] * scale) * 32000.0f));
  return AudioClip::Create(std::move(name), sampleRate_, std::move(pcm));
}

}  // namespace zorvex
