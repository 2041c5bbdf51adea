#pragma once
// The game's sounds, synthesized once per process at start-up and kept until
// it ends: thirteen numbered effects, the slot's tick, and the music loops.
// The same sounds come out, sample for sample, on every run. What each is
// made of lives here; the engine's synthesizer (engine/audio/Synth.h) makes the samples.
//
// Effects, by number:
//   0 payout coin onto the table     1 seesaw launches a ball
//   2 spin or round starts           3 coin through the stock sensor
//   4 losing lamp blink              5 winning lamp blink
//   6 lottery ball settles           7 lottery ball released
//   8 jackpot pocket (fanfare)       9 jackpot celebration (fanfare)
//  10 player drops a coin           11 ball over the front edge (thud)
//  12 coin over the front edge (credited)

#include <memory>

#include "engine/audio/AudioClip.h"

namespace zorvex::scenes {

class Sounds {
 public:
  static constexpr int EFFECT_COUNT = 13;
  static constexpr int SAMPLE_RATE = 22050;

  enum class Music {
    TABLE,                 // the pusher table in normal play
    TABLE_LOTTERY,         // a lottery on the table's side field
    TABLE_JACKPOT_CHANCE,  // the jackpot chance
    TABLE_JACKPOT_SHOWER,  // the jackpot's coins raining down
    BET_GAME,              // the bet game in normal play
    BET_JACKPOT_CHANCE,    // the bet game's jackpot chance
  };
  static constexpr int MUSIC_COUNT = 6;

  // number 0 to 12 (others are clamped).
  static const std::shared_ptr<const AudioClip>& Effect(int number);
  static const std::shared_ptr<const AudioClip>& SlotTick();
  // A loop of 20 seconds or more that ends where it begins.
  static const std::shared_ptr<const AudioClip>& Track(Music music);

  // Synthesizes everything now, at start-up, rather than on first use.
  static void MakeAll();

  // Fresh copies, synthesized anew on every call (tests and tools).
  static std::shared_ptr<const AudioClip> SynthesizeEffect(int number);
  static std::shared_ptr<const AudioClip> SynthesizeSlotTick();
  static std::shared_ptr<const AudioClip> SynthesizeTrack(Music music);
};

}  // namespace zorvex::scenes
