/*
 * Start registers the component as the current player and collects its audio sources, which the
 * play methods then pick by position. The static Play reaches it through that registration and
 * does nothing when none is there.
 */
#include "game/state/SE.h"

#include "engine/core/Object.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"

namespace zorvex::game {

void SE::Start() {
  Globals::se = this;
  sources.clear();
  for (AudioSource* source : GetObject().GetComponents<AudioSource>()) sources.emplace_back(source);
}

// An index past the end gives null, so an object with one source plays numbered effects but no
// tick.
AudioSource* SE::Source(size_t index) const { return index < sources.size() ? sources[index].Get() : nullptr; }

void SE::PlaySE(int id) {
  AudioSource* source = Source(0);
  // A number without a clip is a scene-data mistake; it plays nothing rather than failing.
  if (!source || id < 0 || static_cast<size_t>(id) >= audioClip.size() || !audioClip[id]) return;
  // Read at each play, so a changed setting counts from the next effect.
  source->SetVolume(StaticValue::seVolume);
  source->PlayOneShot(audioClip[id]);
}

void SE::PlaySlotSE(int) {
  AudioSource* source = Source(1);
  if (!source || !source->clip) return;
  source->SetVolume(StaticValue::seVolume);
  source->PlayOneShot(source->clip);
}

void SE::Play(int id) {
  if (SE* player = Globals::se.Get()) player->PlaySE(id);
}

}  // namespace zorvex::game
