#pragma once
// A backend that plays nothing and writes down every call, in order, so
// tests can say "effect 10 was played once at volume 0.5". The record keeps
// the latest calls, MAX_CALLS of them unless told otherwise, so a long
// headless run cannot fill memory; a run that nobody reads the record of
// keeps a few (SetCapacity), since a full record of a hundred thousand calls
// holds tens of megabytes of names.

#include <deque>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace zorvex {

struct AudioCall {
  enum class Kind { PLAY, ONE_SHOT, VOLUME, STOP };
  Kind kind = Kind::PLAY;
  std::string source;
  std::string clip;  // empty for VOLUME and STOP
  float volume = 0.0f;
  bool loop = false;
  VoiceId voice = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  static constexpr size_t MAX_CALLS = 100000;

  VoiceId Play(const VoiceRequest& request) override;
  void SetVolume(VoiceId voice, float volume, const std::string& source) override;
  void Stop(VoiceId voice, const std::string& source) override;

  // The most calls the record holds; older ones are dropped first.
  void SetCapacity(size_t calls);
  size_t Capacity() const { return capacity_; }

  const std::deque<AudioCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // How many plays and one-shots of that clip the record holds.
  size_t TimesPlayed(std::string_view clip) const;

 private:
  void Record(AudioCall call);

  std::deque<AudioCall> calls_;
  size_t capacity_ = MAX_CALLS;
  VoiceId nextVoice_ = 1;
};

}  // namespace zorvex
