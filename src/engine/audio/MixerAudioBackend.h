#pragma once
// The real sound: SDL2_mixer on the default audio device. Open it with
// OpenOrNone; without a usable device the game stays silent (the null
// backend) and says so in one log line.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace zorvex {

class MixerAudioBackend : public AudioBackend {
 public:
  // The opened mixer, or none (logged once) when there is no audio device.
  static std::unique_ptr<MixerAudioBackend> OpenOrNone();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  VoiceId Play(const VoiceRequest& request) override;
  void SetVolume(VoiceId voice, float volume, const std::string& source) override;
  void Stop(VoiceId voice, const std::string& source) override;

 private:
  struct State;
  MixerAudioBackend();
  std::unique_ptr<State> state_;
};

}  // namespace zorvex
