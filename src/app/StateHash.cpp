/*
 * Boils the game's state down to one 64-bit number, so that two runs can be compared by a short
 * text. GameStateHash feeds one Fnv with the clock and counters, the random generator's state, the
 * shared values and then the scene's bodies. The order of feeding is part of the result: adding,
 * dropping or moving a value changes the hash, and recordings made before no longer match.
 */
#include "app/StateHash.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/platform/Random.h"
#include "game/state/StaticValue.h"

namespace zorvex::app {
namespace {

// FNV-1a over 64 bits: small, and the same on every machine.
class Fnv {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ull;
    }
  }
  // Hashes the value's bytes exactly, so the smallest difference in a float counts, and even 0.0
  // and -0.0 differ. T must have no padding, whose bytes are not defined; this is why vectors and
  // rotations go in number by number.
  template <typename T>
  void Value(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    Bytes(bytes, sizeof(T));
  }
  void Text(std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" would otherwise feed the same bytes. The fixed 64 bits do not depend on the size of
    // size_t.
    Value<uint64_t>(text.size());
    Bytes(text.data(), text.size());
  }
  void Vector(Vector3 v) {
    Value(v.x);
    Value(v.y);
    Value(v.z);
  }
  uint64_t Result() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

void AddSharedValues(Fnv& fnv) {
  using game::StaticValue;
  fnv.Value(StaticValue::coins.Get());
  fnv.Value(StaticValue::winCoins.Get());
  fnv.Value(StaticValue::betCoins.Get());
  fnv.Value(StaticValue::bgmVolume.Get());
  fnv.Value(StaticValue::slotStock.Get());
  fnv.Value(StaticValue::seVolume);
  fnv.Value(StaticValue::side.Get());
  fnv.Value(StaticValue::fieldBall);
  fnv.Value(StaticValue::canPusherMove);
  fnv.Value(StaticValue::canWinCoin);
  fnv.Value(static_cast<int32_t>(StaticValue::slotMode));
  // The count marks where the queue ends, as with texts.
  fnv.Value<uint64_t>(StaticValue::lottaryBuf.size());
  for (auto lottery : StaticValue::lottaryBuf) fnv.Value(static_cast<int32_t>(lottery));
}

// Depth first from the roots, which keeps the scene's creation order among siblings.
void AddBodies(Fnv& fnv, const Object& object) {
  // An object without a body adds nothing itself, but its children are still visited.
  if (const Body* body = object.GetComponent<Body>()) {
    const Transform& transform = object.GetTransform();
    const Quaternion rotation = transform.Rotation();
    fnv.Text(object.Name());
    fnv.Vector(transform.Position());
    fnv.Value(rotation.x);
    fnv.Value(rotation.y);
    fnv.Value(rotation.z);
    fnv.Value(rotation.w);
    fnv.Vector(body->Velocity());
    fnv.Vector(body->AngularVelocity());
  }
  for (const Transform* child : object.GetTransform().Children()) AddBodies(fnv, child->GetObject());
}

}  // namespace

uint64_t GameStateHash(const Runtime& runtime) {
  Fnv fnv;
  fnv.Value(runtime.Time());
  fnv.Value(runtime.FrameCount());
  fnv.Value(runtime.PhysicsStepCount());
  // With the generator's state included, runs that look alike but have drawn differently, and so
  // would soon part, are told apart.
  for (uint64_t word : Random::State()) fnv.Value(word);
  AddSharedValues(fnv);
  const Scene* scene = runtime.CurrentScene();
  fnv.Text(scene ? scene->Name() : "");
  if (scene)
    for (const Object* root : scene->RootObjects()) AddBodies(fnv, *root);
  return fnv.Result();
}

std::string HashText(uint64_t hash) {
  // 16 hex digits and the closing zero. Leading zeros are kept, so 255 gives 00000000000000ff and
  // equal hashes are equal texts.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

}  // namespace zorvex::app
