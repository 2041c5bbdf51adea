/*
 * Assembles a ball from a body, a sphere collider and a renderer, taking its mesh from a cache
 * that lasts as long as the process and is keyed by radius.
 */
#include "scenes/Balls.h"

#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace zorvex::scenes {

Object& BuildBall(Scene& scene, const BallLook& look) {
  // One mesh a size, for every ball of that size the process makes.
  static std::map<float, std::shared_ptr<const Mesh>> meshes;
  // A new radius inserts an empty pointer; mesh refers to that map entry, so the assignment below
  // fills the cache itself.
  std::shared_ptr<const Mesh>& mesh = meshes[look.radius];
  if (!mesh) mesh = Mesh::Sphere(look.radius);

  Object& ball = scene.CreateObject(look.name);
  ball.SetTag(look.tag);
  ball.AddComponent<Body>(look.mass);
  SphereCollider& collider = ball.AddComponent<SphereCollider>(look.radius);
  collider.SetFriction(look.friction);
  collider.SetRestitution(look.restitution);
  ball.AddComponent<MeshRenderer>(mesh, look.finish);
  return ball;
}

}  // namespace zorvex::scenes
