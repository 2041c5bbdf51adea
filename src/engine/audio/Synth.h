#pragma once
// Sound synthesis: waves, pitches, seeded noise, the description of one
// note (Tone) or one burst of noise (NoiseBurst), and the Tape that mixes
// them into samples and makes an AudioClip of them.
//
// Everything here is plain single-precision arithmetic with no state shared
// between calls and no clock or random device behind it, so the same calls
// give the same samples, bit for bit, on every run: a game can make its
// sounds at start-up instead of shipping them.
//
// Units: times in seconds, pitches in Hz (MIDI notes and vibrato in
// semitones), gains as linear factors of a wave's full swing of -1..1,
// phases in cycles (0 at the start of a cycle, 1 at its end).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace zorvex {

// The shapes of one cycle, all swinging between -1 and 1.
enum class Wave {
  SINE,      // sin(2 pi phase)
  TRIANGLE,  // 1 at phase 0, -1 at one half, back to 1 at the end
  SQUARE,    // 1 for the first half of the cycle, -1 for the second
  PULSE,     // 1 for the first quarter, -1 for the rest: thinner and buzzier than a square
  SAW,       // rises straight from -1 at phase 0 to 1 at the end
};

// The wave's value at a phase in cycles; any phase is taken modulo 1.
// The sine comes from a table of 4096 steps per cycle, linearly interpolated
// (within about 1e-6 of the exact sine): a few million samples of music
// stay quick to make.
float WaveAt(Wave wave, float phase);

// The pitch of a MIDI note number in Hz, equal temperament with A4 (69) at
// 440 Hz. Fractional notes lie between the semitones.
float MidiToHz(float note);
// The pitch of a note in scientific pitch notation, in Hz: a letter A-G, an
// optional '#' or 'b', and an octave digit 0-9 ("C5", "F#4", "Bb3"; C4 is
// middle C, MIDI 60). 0 when the name is not such a note.
float NoteToHz(std::string_view name);

// White noise from a 32-bit linear congruential generator: the same seed
// gives the same sequence, on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  // The next value, evenly spread over -1 (included) to 1 (excluded).
  float Next();

 private:
  uint32_t state_;
};

// One note: a wave at a pitch (optionally sliding to another), shaped by an
// envelope of a linear attack, a hold that may die away exponentially and a
// linear release after the hold, with optional vibrato and a one-pole
// low-pass filter. The note sounds for length + release seconds.
struct Tone {
  float start = 0.0f;      // seconds from the start of the tape (negative counts as 0)
  float length = 0.1f;     // seconds from the start to the end of the hold, where the release begins
  float hz = 440.0f;       // Hz at the start; must be above 0
  float hzEnd = 0.0f;      // Hz reached at the end of the hold (gliding evenly in pitch) and kept
                           // through the release; 0 keeps hz
  Wave wave = Wave::SINE;  // the shape of every cycle
  float gain = 0.5f;       // linear peak level, reached at the end of the attack
  float attack = 0.004f;   // seconds from silence to gain (at least 0.1 ms, so a note never clicks on)
  float decay = 0.0f;      // per second: the hold's level falls as e^(-decay t); 0 holds steady
  float release = 0.04f;   // seconds from the end of the hold to silence (at least 0.1 ms)
  float vibrato = 0.0f;    // semitones of pitch wobble either side of the pitch; 0 for none
  float vibratoHz = 5.5f;  // Hz: wobbles per second
  float cutoff = 0.0f;     // Hz where the low-pass filter starts to soften the wave; 0 leaves it unfiltered
};

// A burst of noise: low-passed (what lies below the cutoff, a rumble or a
// hiss) or high-passed (what lies above it, a click or a cymbal), dying away
// exponentially and faded out over its last 5 ms so it never ends on a click.
struct NoiseBurst {
  enum class Filter {
    LOW_PASS,   // keeps what lies below the cutoff; a cutoff of 0 gives silence
    HIGH_PASS,  // keeps what lies above the cutoff; a cutoff of 0 gives the raw noise
  };

  float start = 0.0f;                // seconds from the start of the tape (negative counts as 0)
  float length = 0.05f;              // seconds of sound
  float gain = 0.5f;                 // linear level of the noise before filtering and decay
  float decay = 0.0f;                // per second: the level falls as e^(-decay t); 0 holds steady
  float cutoff = 1000.0f;            // Hz of the one-pole filter
  Filter filter = Filter::LOW_PASS;  // which side of the cutoff is heard
  uint32_t seed = 1;                 // the noise's seed: the same seed, the same burst
};

// A tape of mono samples that tones and noise bursts are mixed onto, then
// turned into an AudioClip. Sounds are laid down by adding: whatever is
// already on the tape stays, and overlapping sounds sum. The tape grows by
// itself when a sound rings past its end.
//
// Samples are floats at the tape's own sample rate; nothing is clipped while
// mixing, so sums may swing past -1..1 until ToClip scales them. The same
// calls in the same order give the same samples, bit for bit, on every run.
class Tape {
 public:
  // A silent tape of `seconds` (and one sample more) at `sampleRate` samples
  // per second.
  Tape(int sampleRate, float seconds);

  int SampleRate() const { return sampleRate_; }
  const std::vector<float>& Samples() const { return samples_; }

  // Mixes one note in, from the sample at tone.start for length + release seconds.
  void Add(const Tone& tone);
  // Mixes one burst of noise in, from the sample at burst.start for burst.length seconds.
  void AddNoise(const NoiseBurst& burst);

  // Makes the tape exactly `seconds` long (above 0) and folds whatever rings
  // past that end back onto the start, so the clip loops without a seam: a
  // note still sounding at the loop point carries on at the beginning.
  void WrapTo(float seconds);

  // A clip of the tape's samples, scaled so that the loudest one stands at
  // `peak` (a linear level, 1 for full swing) and then rounded off with tanh,
  // a soft clip that keeps loud peaks from cracking: the loudest sample
  // becomes tanh(peak) * 32000 and nothing goes beyond ±32000 of the 16-bit
  // range, whatever the peak. How loud the sounds were mixed does not matter,
  // only their shape; a silent tape gives a silent clip.
  std::shared_ptr<const AudioClip> ToClip(std::string name, float peak) const;

 private:
  // Room for `count` samples from `first` on.
  void Reach(size_t first, size_t count);

  int sampleRate_;
  float rate_;  // sampleRate_ as the float every time step is computed with
  std::vector<float> samples_;
};

}  // namespace zorvex
