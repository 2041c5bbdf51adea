#pragma once
// The music player of a scene: one audio source per track (the index is the
// track number), one track playing at a time, cross-fades and fade-outs that
// advance once per physics step, and the player's music volume on top of
// each track's own level.
//
// Pusher scene tracks: 0 table, 1 voxel lottery, 2 jackpot chance, 3 jackpot
// shower. Bet scene: 0 bet game, 1 jackpot chance. Source 0 starts with the
// scene; the player itself starts nothing.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Property.h"
#include "engine/sequence/Sequence.h"

namespace zorvex::game {

class BGM : public Component {
 public:
  static constexpr int TABLE = 0;
  static constexpr int VOXEL_LOTTERY = 1;
  static constexpr int JACKPOT_CHANCE = 2;
  static constexpr int JACKPOT_SHOWER = 3;
  static constexpr int BET_GAME = 0;
  static constexpr int BET_JACKPOT_CHANCE = 1;

  void Start() override;

  // Cross-fades from the current track to track `id` over 51 physics steps.
  // Asking for the track that is already playing changes nothing.
  void PlaySound(int id);
  // Fades the current track out over 51 physics steps; the number is not used.
  void StopSound(int id);
  // Applies the player's music volume to the current track at once.
  void ChangeVol();
  // Play position of the current track, in seconds.
  float GetTime() const;
  // Ducks the current track to 0.275 of its level, over 29 physics steps.
  Sequence VolumeMin();
  // Brings the current track back from 0.325 to its full level, over 29 physics steps.
  Sequence VolumeMax();

  int NowPlayBgmID() const { return nowPlayBgmID; }

  // Asks the scene's registered music player for a track, if there is one.
  static void Request(int id);

 private:
  Sequence VolumeChange(int nextBGM);
  Sequence StopChange();
  AudioSource* Track(int id) const;
  // Writes fraction x of a track's full level, scaled by the music volume.
  void SetLevel(int id, float x) const;

  // Follows the music volume while this is the registered player.
  ChangeNotice<float>::Subscription volumeFollow;
  std::vector<Ref<AudioSource>> audioSrc;
  std::vector<float> maxVol;
  int nowPlayBgmID = 0;
};

}  // namespace zorvex::game
