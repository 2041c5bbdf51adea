/*
 * Holds the process-wide choice of audio backend and the null backend that records calls instead
 * of sounding them. Callers reach the active backend through Audio::Backend, which falls back to
 * the recorder while none is set. Calls made on the recorder pass through Record, which drops the
 * oldest entries beyond the capacity.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

#include <atomic>

namespace zorvex {
namespace {
AudioBackend* current = nullptr;

// Counting from 1 with an atomic keeps serials distinct even if clips are made on several threads.
uint64_t NextClipSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)), serial_(NextClipSerial()) {}

NullAudioBackend& Audio::Recorder() {
  static NullAudioBackend recorder;
  return recorder;
}

AudioBackend& Audio::Backend() { return current ? *current : Recorder(); }

void Audio::SetBackend(AudioBackend* backend) { current = backend; }

// A request without a clip is still recorded, with an empty clip name, and still gets a voice.
VoiceId NullAudioBackend::Play(const VoiceRequest& request) {
  const VoiceId voice = nextVoice_++;
  Record({request.oneShot ? AudioCall::Kind::ONE_SHOT : AudioCall::Kind::PLAY, request.source,
          request.clip ? request.clip->Name() : std::string(), request.volume, request.loop, voice});
  return voice;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume, const std::string& source) {
  Record({AudioCall::Kind::VOLUME, source, {}, volume, false, voice});
}

void NullAudioBackend::Stop(VoiceId voice, const std::string& source) {
  Record({AudioCall::Kind::STOP, source, {}, 0.0f, false, voice});
}

// Trimming after the push means a capacity of 0 keeps nothing.
void NullAudioBackend::Record(AudioCall call) {
  calls_.push_back(std::move(call));
  while (calls_.size() > capacity_) calls_.pop_front();
}

void NullAudioBackend::SetCapacity(size_t calls) {
  capacity_ = calls;
  while (calls_.size() > capacity_) calls_.pop_front();
  calls_.shrink_to_fit();
}

size_t NullAudioBackend::TimesPlayed(std::string_view clip) const {
  size_t count = 0;
  for (const AudioCall& call : calls_)
    if ((call.kind == AudioCall::Kind::PLAY || call.kind == AudioCall::Kind::ONE_SHOT) && call.clip == clip) ++count;
  return count;
}

}  // namespace zorvex
