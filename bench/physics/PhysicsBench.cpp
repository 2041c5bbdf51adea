// zorvex-bench-physics: the cost of a pushed coin pile, with the library's
// stock settings against the game's, on the same reference table.
//
// The table: a floor open at the front edge (z = 0), side walls and a back
// wall, and a kinematic plate at the back that moves along z by +-0.5 on a
// sine. The coins are laid in layers over the floor, left to settle with the
// plate still, then pushed while new coins drop in from above at a steady
// rate; coins that go over the front edge are taken away. Only the pushed
// part is timed (wall time of whole physics steps, game loop included).
//
// The game's settings run twice: on the library's solver and on the game's
// own soft step. The report ends with two lines per coin count,
//   coins=N naive_ms=X fast_ms=Y speedup=Z
//   soft coins=N naive_ms=X soft_ms=Y speedup=Z
// then the quality of both: coins that went through a surface
// (floor, walls, plate, and thrown coins through the floor, a thin wall or a
// lying coin), the largest speed in the pile five seconds after the plate
// stops, and whether a tower of eight coins stands.
//
// Usage: zorvex-bench-physics [--counts 500,1000,2000] [--push-seconds 5] [--naive no]
// (--naive no leaves the stock settings' timing out: at 2000 coins it takes
// several minutes)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "QualityChecks.h"

namespace zorvex {
namespace {

constexpr float COIN_RADIUS = 0.45f;
constexpr float COIN_THICKNESS = 0.14f;
constexpr float COIN_FRICTION = 0.6f;  // against the default 0.5 of the table: 0.3 (the product)
constexpr float HALF_WIDTH = 6.3f;   // floor from x = -6.3 to 6.3
constexpr float DEPTH = 16.0f;       // floor from z = 0 (the open front edge) back to z = 16
constexpr float WALL = 0.2f;
// The plate reaches back through the back wall, so no coin can get behind it.
constexpr float PLATE_DEPTH = 6.0f;
constexpr float PLATE_HEIGHT = 0.8f;
constexpr float PLATE_REST_Z = 15.0f;  // plate centre; its front face swings about z = 12
constexpr float PLATE_SWING = 0.5f;
constexpr float PLATE_PERIOD = 2.0f;   // seconds
constexpr float FEED_INTERVAL = 0.25f; // seconds between fed coins
constexpr float SETTLE_SECONDS = 3.0f;
constexpr float STOP_SECONDS = 5.0f;

struct Table {
  Runtime runtime;
  Scene* scene = nullptr;
  Object* plate = nullptr;
  std::vector<Object*> coins;  // on the table, in creation order
  std::set<const Object*> through;
  int fed = 0;
  int wentOver = 0;
  float time = 0.0f;
  bool plateMoving = false;
};

Object& AddBox(Scene& scene, const char* name, Vector3 center, Vector3 size) {
  Object& box = scene.CreateObject(name);
  box.GetTransform().SetPosition(center);
  box.AddComponent<BoxCollider>(size);
  return box;
}

Object& AddCoin(Table& table, Vector3 at, Vector3 euler) {
  Object& coin = table.scene->CreateObject("Coin");
  coin.SetTag("Coin");
  coin.GetTransform().SetPosition(at);
  coin.GetTransform().SetEulerAngles(euler);
  coin.AddComponent<Body>(1.0f);
  coin.AddComponent<CylinderCollider>(COIN_RADIUS, COIN_THICKNESS).SetFriction(COIN_FRICTION);
  table.coins.push_back(&coin);
  return coin;
}

float PlateZ(const Table& table) {
  return PLATE_REST_Z + PLATE_SWING * std::sin(2.0f * PI * table.time / PLATE_PERIOD);
}

void BuildTable(Table& table, const PhysicsSettings& settings, int coins) {
  table.scene = &table.runtime.StartEmptyScene("PhysicsBench");
  Scene& scene = *table.scene;
  PhysicsWorld::Create(scene, settings);
  AddBox(scene, "Floor", {0, -0.5f, DEPTH / 2}, {2 * HALF_WIDTH, 1, DEPTH});
  AddBox(scene, "LeftWall", {-HALF_WIDTH - WALL / 2, 2, DEPTH / 2}, {WALL, 4, DEPTH});
  AddBox(scene, "RightWall", {HALF_WIDTH + WALL / 2, 2, DEPTH / 2}, {WALL, 4, DEPTH});
  AddBox(scene, "BackWall", {0, 2, DEPTH + WALL / 2}, {2 * HALF_WIDTH + 2 * WALL, 4, WALL});
  Object& plate = scene.CreateObject("Plate");
  plate.GetTransform().SetPosition({0, PLATE_HEIGHT / 2 + 0.005f, PLATE_REST_Z});
  plate.AddComponent<Body>().SetKinematic(true);
  plate.AddComponent<BoxCollider>(Vector3{2 * HALF_WIDTH - 0.1f, PLATE_HEIGHT, PLATE_DEPTH});
  table.plate = &plate;

  // Layers of coins on a grid over the floor in front of the plate, each a
  // little off the grid and a little tilted, so the pile is not a lattice.
  Random::Seed(20241223);
  const float spacing = 2 * COIN_RADIUS + 0.06f;
  const int across = static_cast<int>((2 * HALF_WIDTH - 0.2f) / spacing);
  // From near the front edge up to where the plate's face comes at its most forward.
  const float back = PLATE_REST_Z - PLATE_DEPTH / 2 - PLATE_SWING - 0.05f;
  const int along = static_cast<int>((back - 0.3f) / spacing);
  for (int i = 0; i < coins; ++i) {
    const int layer = i / (across * along);
    const int cell = i % (across * along);
    const float x = -HALF_WIDTH + 0.1f + spacing * (0.5f + static_cast<float>(cell % across)) + Random::Range(-0.02f, 0.02f);
    const float z = back - spacing * (0.5f + static_cast<float>(cell / across)) + Random::Range(-0.02f, 0.02f);
    const float y = COIN_THICKNESS / 2 + 0.01f + static_cast<float>(layer) * (COIN_THICKNESS + 0.01f);
    AddCoin(table, {x, y, z}, {Random::Range(-3.0f, 3.0f), Random::Range(0.0f, 360.0f), Random::Range(-3.0f, 3.0f)});
  }
}

// Marks coins found where no coin can be without going through something.
void CheckSurfaces(Table& table) {
  const float plateZ = table.plate->GetTransform().Position().z;
  for (const Object* coin : table.coins) {
    const Vector3 p = coin->GetTransform().Position();
    const bool overFloor = std::fabs(p.x) < HALF_WIDTH && p.z > 0.0f && p.z < DEPTH;
    const bool inFloor = overFloor && p.y < -0.01f;
    const bool pastWall = (std::fabs(p.x) > HALF_WIDTH + WALL && p.z > 0.0f && p.y > -0.5f) || p.z > DEPTH + WALL;
    const bool inPlate = std::fabs(p.x) < HALF_WIDTH - 0.1f && p.y < PLATE_HEIGHT - 0.05f && p.y > 0.05f &&
                         std::fabs(p.z - plateZ) < PLATE_DEPTH / 2 - 0.1f;
    if (inFloor || pastWall || inPlate) table.through.insert(coin);
  }
}

// Takes away the coins that went over the front edge.
void CollectFallen(Table& table) {
  std::erase_if(table.coins, [&](Object* coin) {
    if (coin->GetTransform().Position().y > -2.0f) return false;
    if (!table.through.count(coin)) ++table.wentOver;
    table.through.erase(coin);
    table.scene->Remove(*coin);
    return true;
  });
}

void RunStep(Table& table, bool feed) {
  const float step = table.runtime.PhysicsStepSeconds();
  const float before = table.time;
  table.time += step;
  if (table.plateMoving) table.plate->GetComponent<Body>()->MovePosition({0, PLATE_HEIGHT / 2 + 0.005f, PlateZ(table)});
  if (feed && std::floor(table.time / FEED_INTERVAL) > std::floor(before / FEED_INTERVAL)) {
    Object& coin = AddCoin(table, {Random::Range(-5.0f, 5.0f), 4.0f, Random::Range(3.0f, 10.0f)},
                           {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), 0});
    coin.GetComponent<Body>()->SetVelocity({0, -5.0f, 0});
    ++table.fed;
  }
  table.runtime.RunFrame(step);
  CheckSurfaces(table);
  CollectFallen(table);
}

struct Run {
  double meanMs = 0;
  int through = 0;
  float restingSpeed = 0;
  int sleeping = 0;
  int bodies = 0;
  uint64_t analytic = 0;
  uint64_t general = 0;
};

Run Measure(const PhysicsSettings& settings, int coins, float pushSeconds, bool rest) {
  Table table;
  BuildTable(table, settings, coins);
  const float step = table.runtime.PhysicsStepSeconds();
  for (int i = 0; i < static_cast<int>(SETTLE_SECONDS / step); ++i) RunStep(table, false);

  table.plateMoving = true;
  const int steps = static_cast<int>(pushSeconds / step);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) RunStep(table, true);
  const auto end = std::chrono::steady_clock::now();

  Run run;
  run.meanMs = std::chrono::duration<double, std::milli>(end - start).count() / steps;
  const PhysicsStats stats = PhysicsWorld::Of(*table.scene).Stats();
  run.sleeping = stats.sleepingBodies;
  run.bodies = stats.bodies;
  run.analytic = stats.coinContactsAnalytic;
  run.general = stats.coinContactsGeneral;
  if (rest) {
    // The plate stops where it is; after five seconds nothing should move.
    table.plateMoving = false;
    for (int i = 0; i < static_cast<int>(STOP_SECONDS / step); ++i) RunStep(table, false);
    for (Object* coin : table.coins) {
      const Vector3 p = coin->GetTransform().Position();
      if (p.z > 0.0f && p.y > -0.1f)  // on the table, not on its way down past the edge
        run.restingSpeed = std::max(run.restingSpeed, coin->GetComponent<Body>()->Velocity().Length());
    }
  }
  run.through = static_cast<int>(table.through.size());
  return run;
}

std::vector<int> ParseCounts(const std::string& text) {
  std::vector<int> counts;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (int n = std::atoi(item.c_str()); n > 0) counts.push_back(n);
  return counts;
}

}  // namespace
}  // namespace zorvex

int main(int argc, char** argv) {
  using namespace zorvex;
  std::vector<int> counts{500, 1000, 2000};
  float pushSeconds = 5.0f;
  bool withNaive = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--counts") counts = ParseCounts(argv[i + 1]);
    if (flag == "--push-seconds") pushSeconds = std::max(0.1f, static_cast<float>(std::atof(argv[i + 1])));
    if (flag == "--naive") withNaive = std::string(argv[i + 1]) != "no";
  }

  const PhysicsSettings naive = PhysicsSettings::Plain();
  const PhysicsSettings game;
  PhysicsSettings soft;
  soft.solver = PhysicsSettings::Solver::SOFT_STEP;
  std::vector<std::string> summary;
  int through = 0, throughSoft = 0;
  std::string resting, restingSoft;
  for (int count : counts) {
    const Run plain = withNaive ? Measure(naive, count, pushSeconds, false) : Run{};
    const Run fast = Measure(game, count, pushSeconds, true);
    const Run softRun = Measure(soft, count, pushSeconds, true);
    auto share = [](const Run& run) {
      return 100.0 * static_cast<double>(run.analytic) /
             static_cast<double>(std::max<uint64_t>(1, run.analytic + run.general));
    };
    std::printf("coins=%d  naive: %.2f ms/step  game: %.2f ms/step, %d of %d bodies asleep at the end, "
                "coin contacts %.0f%% analytic; soft: %.2f ms/step, %d of %d asleep, %.0f%% analytic\n",
                count, plain.meanMs, fast.meanMs, fast.sleeping, fast.bodies, share(fast), softRun.meanMs,
                softRun.sleeping, softRun.bodies, share(softRun));
    std::fflush(stdout);
    char line[160];
    std::snprintf(line, sizeof line, "coins=%d naive_ms=%.2f fast_ms=%.2f speedup=%.2f", count, plain.meanMs,
                  fast.meanMs, plain.meanMs / fast.meanMs);
    summary.push_back(line);
    std::snprintf(line, sizeof line, "soft coins=%d naive_ms=%.2f soft_ms=%.2f speedup=%.2f", count, plain.meanMs,
                  softRun.meanMs, plain.meanMs / softRun.meanMs);
    summary.push_back(line);
    through += fast.through;
    throughSoft += softRun.through;
    char rest[96];
    std::snprintf(rest, sizeof rest, "%s%d:%.4f", resting.empty() ? "" : " ", count, fast.restingSpeed);
    resting += rest;
    std::snprintf(rest, sizeof rest, "%s%d:%.4f", restingSoft.empty() ? "" : " ", count, softRun.restingSpeed);
    restingSoft += rest;
  }
  const int thrownNaive = bench::ThrownThrough(naive);
  float leanNaive = 0;
  const bool towerNaive = bench::TowerStands(naive, &leanNaive);

  for (const std::string& line : summary) std::printf("%s\n", line.c_str());
  auto quality = [&](const char* name, const PhysicsSettings& settings, int pushedThrough, const std::string& rest) {
    const int thrown = bench::ThrownThrough(settings);
    float lean = 0;
    const bool tower = bench::TowerStands(settings, &lean);
    std::printf("through_surface=%d (pushed piles and thrown coins, %s settings)\n", pushedThrough + thrown, name);
    std::printf("thrown_through=%d of 40 (%s settings; naive: %d of 40)\n", thrown, name, thrownNaive);
    std::printf("max_speed_5s_after_plate_stops=%s (%s settings; coins:units per second)\n", rest.c_str(), name);
    std::printf("tower_8_coins=%s top_off_centre=%.3f (%s settings; naive: %s top_off_centre=%.3f)\n",
                tower ? "standing" : "fallen", lean, name, towerNaive ? "standing" : "fallen", leanNaive);
  };
  quality("game", game, through, resting);
  quality("soft", soft, throughSoft, restingSoft);
  return 0;
}
