#pragma once
// The game's balls, built one way: the table's ball, the first lottery's,
// the bonus fields' and the bet game's differ only in what a BallLook says.

#include "engine/render/Material.h"

namespace zorvex {
class Object;
class Scene;
}  // namespace zorvex

namespace zorvex::scenes {

struct BallLook {
  const char* name;
  const char* tag;
  float radius;       // world units
  float mass;
  float friction;     // 0 slides freely
  float restitution;  // 0 no bounce, 1 full
  Material finish;
};

// A dynamic sphere with that look, at the origin.
Object& BuildBall(Scene& scene, const BallLook& look);

}  // namespace zorvex::scenes
