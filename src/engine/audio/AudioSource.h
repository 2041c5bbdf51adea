#pragma once
// Plays sounds from an object. A source has a main clip (Play, Stop,
// looping, a play position) and can lay one-shot clips over whatever it is
// playing. Its volume (0..1) applies to everything it plays, including
// one-shots already sounding. An object may carry several sources; they are
// found with GetComponents<AudioSource>() in the order they were added.
//
// The play position is counted in game time from Play, so it is the same
// in every run with the same inputs, whatever the sound device does.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace zorvex {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> clip_, float volume = 1.0f) : clip(std::move(clip_)) {
    SetVolume(volume);
  }

  std::shared_ptr<const AudioClip> clip;  // the main clip
  bool loop = false;
  bool playOnStart = false;  // start the main clip when the source starts

  float Volume() const { return volume_; }
  // Clamped to 0..1; applied at once to what is sounding.
  void SetVolume(float volume);

  // Plays the main clip from its start, cutting off the previous play of it.
  void Play();
  // Plays a clip once over whatever sounds, at this source's volume times volumeScale.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot.
  void Stop();

  // The main clip is playing (a non-looping clip stops at its end).
  bool IsPlaying() const;
  // Play position of the main clip in seconds; 0 when it is not playing.
  float Time() const;

  void Start() override;
  void OnDestroy() override;

 private:
  struct Voice {
    VoiceId id = 0;
    float volumeScale = 1.0f;
    double startedAt = 0.0;
    float length = 0.0f;
  };
  double Now() const;
  const std::string& SourceName() const;
  void ForgetFinishedOneShots();

  float volume_ = 1.0f;
  VoiceId main_ = 0;
  double mainStartedAt_ = 0.0;
  bool mainLoops_ = false;
  std::vector<Voice> oneShots_;
};

}  // namespace zorvex
