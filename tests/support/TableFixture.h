#pragma once
// A test of the table's components: the game state reset, a recording
// sound-effect player registered, and simple coin and ball templates with
// physics bodies.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Pointer.h"
#include "game/lottery/LottaryManager.h"
#include "game/state/SE.h"
#include "game/table/InsertCoin.h"
#include "game/table/Pusher.h"
#include "support/GameFixture.h"

namespace zorvex::testing {

class TableFixture : public GameFixture {
 protected:
  TableFixture() {
    Resources::Register("Test/Coin", [](Scene& scene) -> Object& { return MakeBody(scene, "Coin", "Coin", false); });
    Resources::Register("Test/Ball", [](Scene& scene) -> Object& { return MakeBody(scene, "Ball", "Ball", true); });
    coin = Resources::Load("Test/Coin");
    ball = Resources::Load("Test/Ball");

    Object& effects = world.scene->CreateObject("SE");
    effects.AddComponent<AudioSource>();
    game::SE& se = effects.AddComponent<game::SE>();
    for (int i = 0; i < game::SE::EFFECT_COUNT; ++i)
      se.audioClip.push_back(AudioClip::Create("effect" + std::to_string(i), 8000, std::vector<int16_t>(80, 1)));
    world.RunSteps(1);  // the effect player registers itself
  }
  static Object& MakeBody(Scene& scene, const char* name, const char* tag, bool round) {
    Object& object = scene.CreateObject(name);
    object.SetTag(tag);
    object.AddComponent<Body>();
    if (round)
      object.AddComponent<SphereCollider>(0.5f);
    else
      object.AddComponent<CylinderCollider>(0.45f, 0.14f);
    return object;
  }

  // How often effect number n was played since the recorder was last cleared.
  static size_t Played(int effect) { return Audio::Recorder().TimesPlayed("effect" + std::to_string(effect)); }
  size_t CountTagged(const char* tag) const { return world.scene->FindWithTag(tag).size(); }

  const Template* coin = nullptr;
  const Template* ball = nullptr;
};

}  // namespace zorvex::testing
