/*
 * Registers, under the names the game looks them up by, the functions that build the table's coins
 * and the slot's ball in a given scene, then has the jackpot celebration and treasure time
 * register theirs. One builder makes the player's coin and the four shower coins, which differ in
 * object name and colour alone.
 */
#include "scenes/TableTemplates.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/Globals.h"
#include "scenes/Balls.h"
#include "scenes/JackpotCelebration.h"
#include "scenes/Materials.h"
#include "scenes/Pictures.h"
#include "scenes/TableLayout.h"
#include "scenes/TreasureTime.h"

namespace zorvex::scenes {
namespace {

using namespace table;

// Brass coins slide on the polished playfield but grip each other enough to stack.
constexpr float COIN_FRICTION = 0.35f;
constexpr float COIN_RESTITUTION = 0.05f;
constexpr float BALL_FRICTION = 0.4f;
constexpr float BALL_RESTITUTION = 0.25f;

// Built on the first call and kept in a function-local static, so all coins share one mesh.
const std::shared_ptr<const Mesh>& CoinMesh() {
  static const auto mesh = Mesh::Cylinder(COIN_RADIUS, COIN_THICKNESS, 28, 0.03f);
  return mesh;
}

// The collider takes the same radius and thickness as the mesh, so a coin touches where it is seen
// to. Shower coins get TAG_COIN too, so a check by tag does not tell them from the player's.
Object& BuildCoin(Scene& scene, const char* name, Color color) {
  Object& coin = scene.CreateObject(name);
  coin.SetTag(game::Globals::TAG_COIN);
  coin.AddComponent<Body>(COIN_MASS);
  auto& collider = coin.AddComponent<CylinderCollider>(COIN_RADIUS, COIN_THICKNESS);
  collider.SetFriction(COIN_FRICTION);
  collider.SetRestitution(COIN_RESTITUTION);
  Material material;
  material.color = color;
  material.texture = Pictures::CoinFace().texture;
  material.shininess = 0.8f;
  coin.AddComponent<MeshRenderer>(CoinMesh(), material);
  return coin;
}

// The four numbers go by position: radius, mass, friction, restitution. Swapping two would still
// compile.
Object& BuildTableBall(Scene& scene) {
  return BuildBall(scene, {"Ball", game::Globals::TAG_BALL, BALL_RADIUS, BALL_MASS, BALL_FRICTION, BALL_RESTITUTION,
                           Look(0xE8323C, 0.9f)});
}

}  // namespace

void RegisterTableTemplates() {
  Resources::Register(game::Globals::COIN_TEMPLATE,
                      [](Scene& scene) -> Object& { return BuildCoin(scene, "Coin", Color::Hex(0xF2C14E)); });
  const Color jackpotColors[4] = {Color::Hex(0xFFD54A), Color::Hex(0xE4E8EE), Color::Hex(0xF29B9B),
                                  Color::Hex(0x6FD6A8)};
  // The index pairs a colour with a template name, so i = 2 registers 0xF29B9B as
  // "Prefabs/JackpotCoinRose"; keep both arrays in the same order. The lambda captures its colour
  // by value because the local ends with each pass of the loop.
  for (int i = 0; i < 4; ++i) {
    Color color = jackpotColors[i];
    Resources::Register(JACKPOT_COIN_TEMPLATES[i],
                        [color](Scene& scene) -> Object& { return BuildCoin(scene, "JackpotCoin", color); });
  }
  Resources::Register(game::Globals::BALL_TEMPLATE, [](Scene& scene) -> Object& { return BuildTableBall(scene); });
  RegisterJackpotCelebration();
  RegisterTreasureTime();
}

}  // namespace zorvex::scenes
