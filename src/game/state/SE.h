#pragma once
// The sound-effect player of a scene. Effects are asked for by number; the
// first audio source on the object plays the numbered effects as one-shots
// (so they overlap), the second carries the slot's tick.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zorvex::game {

class SE : public Component {
 public:
  // The effect numbers and the events that play them.
  static constexpr int PAYOUT_COIN = 0;     // a payout coin is fed; a bet ball lands in a pocket
  static constexpr int SEESAW_LAUNCH = 1;   // a bet seesaw launches a ball
  static constexpr int SPIN_START = 2;      // a slot spin starts; a bet round starts
  static constexpr int STOCK = 3;           // a coin passes the slot-stock sensor
  static constexpr int SPIN_LOST = 4;       // the lamp of a losing spin blinks
  static constexpr int SPIN_WON = 5;        // the lamp of a winning spin blinks
  static constexpr int POCKET = 6;          // a lottery ball settles in a pocket
  static constexpr int LOTTERY_BALL = 7;    // a lottery ball is released
  static constexpr int JACKPOT_POCKET = 8;  // the jackpot chance ball enters the jackpot pocket
  static constexpr int JACKPOT_TITLE = 9;   // the jackpot celebration's title
  static constexpr int PLAYER_DROP = 10;    // the player drops a coin
  static constexpr int BALL_WON = 11;       // a ball crosses the win sensor
  static constexpr int COIN_WON = 12;       // a coin crosses the win sensor
  static constexpr int EFFECT_COUNT = 13;

  // Setting, from the scene: the clip of each effect number.
  std::vector<std::shared_ptr<const AudioClip>> audioClip;

  void Start() override;
  void PlaySE(int id);
  // The slot's tick, on the second source; the number is not used.
  void PlaySlotSE(int id);

  // Plays an effect on the scene's registered player, if there is one.
  static void Play(int id);

 private:
  AudioSource* Source(size_t index) const;

  std::vector<Ref<AudioSource>> sources;
};

}  // namespace zorvex::game
