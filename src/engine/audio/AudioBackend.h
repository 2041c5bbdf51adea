#pragma once
// Where sources send their sounds. The window uses the SDL2_mixer backend;
// headless runs and tests use the null backend, which plays nothing and
// records every call. One backend serves the whole process.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace zorvex {

// One sounding clip; 0 is never a voice.
using VoiceId = uint64_t;

struct VoiceRequest {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool oneShot = false;  // played over the source's main clip
  std::string source;    // who asked: the source's object name, for records and logs
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual VoiceId Play(const VoiceRequest& request) = 0;
  virtual void SetVolume(VoiceId voice, float volume, const std::string& source) = 0;
  virtual void Stop(VoiceId voice, const std::string& source) = 0;
};

class NullAudioBackend;

class Audio {
 public:
  static AudioBackend& Backend();
  // nullptr: back to the process's null backend. The backend must outlive its use.
  static void SetBackend(AudioBackend* backend);
  // The process's null backend, which records what headless runs and tests play.
  static NullAudioBackend& Recorder();
};

}  // namespace zorvex
