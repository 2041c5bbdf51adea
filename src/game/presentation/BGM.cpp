/*
 * Each fade is a sequence that writes a level, tests for its end and then waits one physics step.
 * SetLevel combines the fade fraction with the track's own level and the music volume. The fades
 * act on nowPlayBgmID, which changes only when a cross-fade completes. Start must run first, as it
 * collects the sources and registers the player that Request looks up.
 */
#include "game/presentation/BGM.h"

#include "engine/core/Object.h"
#include "engine/sequence/Waits.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {
namespace {
constexpr float FADE_STEP = 0.02f;
constexpr float DUCK_STEP = 0.025f;
constexpr float DUCK_DEPTH = 0.7f;
constexpr float RESTORE_START = 0.3f;
}  // namespace

void BGM::Start() {
  audioSrc.clear();
  maxVol.clear();
  for (AudioSource* source : GetObject().GetComponents<AudioSource>()) {
    audioSrc.emplace_back(source);
    // Read before the volume is changed below; maxVol and audioSrc share the track number as
    // index.
    maxVol.push_back(source->Volume());
  }
  if (AudioSource* first = Track(0)) first->SetVolume(StaticValue::bgmVolume);
  Globals::bgm = this;
  volumeFollow = StaticValue::bgmVolume.changed.Subscribe([this](float) {
    if (Globals::bgm.Get() == this) ChangeVol();
  });
}

AudioSource* BGM::Track(int id) const {
  return id >= 0 && static_cast<size_t>(id) < audioSrc.size() ? audioSrc[id].Get() : nullptr;
}

// At x 0.5, a track level of 0.8 and a music volume of 0.5 give 0.2. Track also checks the range,
// so maxVol is not read for an unknown number.
void BGM::SetLevel(int id, float x) const {
  if (AudioSource* source = Track(id)) source->SetVolume(x * maxVol[id] * StaticValue::bgmVolume);
}

void BGM::PlaySound(int id) {
  if (!Track(id)) return;
  if (id == nowPlayBgmID && Track(id)->IsPlaying()) return;
  StartSequence(VolumeChange(id));
}

void BGM::StopSound(int) { StartSequence(StopChange()); }

void BGM::ChangeVol() {
  if (AudioSource* current = Track(nowPlayBgmID)) current->SetVolume(StaticValue::bgmVolume);
}

float BGM::GetTime() const {
  const AudioSource* current = Track(nowPlayBgmID);
  return current ? current->Time() : 0.0f;
}

Sequence BGM::VolumeChange(int nextBGM) {
  float x = 0.0f;
  if (AudioSource* next = Track(nextBGM)) {
    next->Play();
    next->SetVolume(0.0f);
  }
  x += FADE_STEP;
  for (;;) {
    SetLevel(nextBGM, x);
    SetLevel(nowPlayBgmID, 1.0f - x);
    if (x >= 1.0f) {
      if (AudioSource* current = Track(nowPlayBgmID)) current->Stop();
      // Switched only now, because each step above needs the old number to fade that track out;
      // until here GetTime reports the old track.
      nowPlayBgmID = nextBGM;
      co_return;
    }
    co_await NextPhysicsStep();
    x += FADE_STEP;
  }
}

Sequence BGM::StopChange() {
  for (float x = FADE_STEP;; x += FADE_STEP) {
    SetLevel(nowPlayBgmID, 1.0f - x);
    if (x >= 1.0f) {
      if (AudioSource* current = Track(nowPlayBgmID)) current->Stop();
      co_return;
    }
    co_await NextPhysicsStep();
  }
}

Sequence BGM::VolumeMin() {
  for (float x = DUCK_STEP;; x += DUCK_STEP) {
    SetLevel(nowPlayBgmID, 1.0f - x);
    if (x >= DUCK_DEPTH) co_return;
    co_await NextPhysicsStep();
  }
}

// Starts from a fixed 0.325 without reading the current volume, so it belongs after VolumeMin; a
// track at full level would first drop.
Sequence BGM::VolumeMax() {
  for (float x = RESTORE_START + DUCK_STEP;; x += DUCK_STEP) {
    SetLevel(nowPlayBgmID, x);
    if (x >= 1.0f) {
      SetLevel(nowPlayBgmID, 1.0f);
      co_return;
    }
    co_await NextPhysicsStep();
  }
}

void BGM::Request(int id) {
  if (BGM* player = Globals::bgm.Get()) player->PlaySound(id);
}

}  // namespace zorvex::game
