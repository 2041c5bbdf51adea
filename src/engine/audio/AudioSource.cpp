/*
 * Tracks what a source is playing by game time and passes each change to the active backend. The
 * backend is never asked whether a sound has ended; the source works that out from start time and
 * clip length. Finished one-shots are dropped lazily, when the next volume change, one-shot or
 * stop comes along.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace zorvex {

double AudioSource::Now() const { return GetScene().GetRuntime().Time(); }

const std::string& AudioSource::SourceName() const { return GetObject().Name(); }

void AudioSource::SetVolume(float volume) {
  // NaN and infinities become 0 first, because clamp would let NaN through.
  volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
  // The constructor sets the volume before the source belongs to an object, so this must return
  // before the scene or object name is needed.
  if (!main_ && oneShots_.empty()) return;
  ForgetFinishedOneShots();
  AudioBackend& backend = Audio::Backend();
  if (main_ && IsPlaying()) backend.SetVolume(main_, volume_, SourceName());
  for (const Voice& voice : oneShots_) backend.SetVolume(voice.id, volume_ * voice.volumeScale, SourceName());
}

void AudioSource::Play() {
  AudioBackend& backend = Audio::Backend();
  if (IsPlaying()) backend.Stop(main_, SourceName());
  main_ = 0;
  if (!clip) return;
  main_ = backend.Play({clip, volume_, loop, false, SourceName()});
  mainStartedAt_ = Now();
  // The loop flag is copied so that changing it later does not alter how the running play is
  // judged.
  mainLoops_ = loop;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  ForgetFinishedOneShots();
  volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
  VoiceId id = Audio::Backend().Play({oneShot, volume_ * volumeScale, false, true, SourceName()});
  oneShots_.push_back({id, volumeScale, Now(), oneShot->LengthSeconds()});
}

void AudioSource::Stop() {
  AudioBackend& backend = Audio::Backend();
  if (IsPlaying()) backend.Stop(main_, SourceName());
  main_ = 0;
  ForgetFinishedOneShots();
  for (const Voice& voice : oneShots_) backend.Stop(voice.id, SourceName());
  oneShots_.clear();
}

// A one-second clip started at 10.0 without looping is playing at 10.9 and over at 11.0.
bool AudioSource::IsPlaying() const {
  if (!main_ || !clip) return false;
  return mainLoops_ || Now() - mainStartedAt_ < static_cast<double>(clip->LengthSeconds());
}

float AudioSource::Time() const {
  if (!IsPlaying()) return 0.0f;
  const double elapsed = Now() - mainStartedAt_;
  const double length = clip->LengthSeconds();
  // With a 3 second loop, 7.5 seconds after Play the position is 1.5.
  return static_cast<float>(mainLoops_ && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::ForgetFinishedOneShots() {
  const double now = Now();
  std::erase_if(oneShots_, [now](const Voice& v) { return now - v.startedAt >= static_cast<double>(v.length); });
}

void AudioSource::Start() {
  if (playOnStart) Play();
}

void AudioSource::OnDestroy() {
  // The sound goes with its source (a scene change silences the old scene).
  Stop();
}

}  // namespace zorvex
