// bench_TableBench: the real pusher table's physics step, the library's stock
// settings against the game's, side by side in one run.
//
// For each load the real "MainGame" scene is built twice, once with the
// physics library's stock settings (stock shapes, algorithms and sleeping,
// PhysicsSettings::Plain with the table's gravity) and once with the game's.
// Each time the table gets its starting pile plus loose layers of coins up
// to the load, settles for a few seconds with the plate running, and is then
// timed while the plate pushes and a player holds the play area, sweeping
// across it, so the game's own feeder throws a coin every ten steps (and the
// slot pays and drops balls as it would). Every step is timed whole: game
// components, physics, triggers, removals.
//
// The report has one line per load,
//   table coins=N naive_ms=A fast_ms=B speedup=S p95_ms=P
// with N the coins on the table when the timed part began (game's path),
// A and B the mean ms per step, P the 95th percentile of the game's path;
// then the quality of the game's settings: coins found where none can be
// without going through a surface (in the playfield, in the plate, behind
// the back wall or past a fixed side wall), how many coins still move five
// seconds after the plate stops, and the physics benchmark's thrown coins
// and tower.
//
// Usage: bench_TableBench [--loads 300,600] [--seconds 10] [--only game|stock] [--workers N]
//                         [--passes N] [--repeat N]
// (--workers: the game's path with N contact workers instead of as many as
// the machine gives; the results are the same, only the time differs.
// --passes: the game's path with N solver passes instead of the game's own,
// for tuning; that changes the results. --repeat: each load measured N times,
// stock and game in turn, the lines giving the median times)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlatformServices.h"
#include "game/ClassWideState.h"
#include "game/state/Globals.h"
#include "game/state/StaticValue.h"
#include "physics/QualityChecks.h"
#include "scenes/MainGameScene.h"
#include "scenes/Scenes.h"
#include "scenes/TableLayout.h"

namespace zorvex {
namespace {

using namespace scenes::table;

constexpr float STEP = 0.02f;
constexpr float SETTLE_SECONDS = 6.0f;
constexpr float STOP_SECONDS = 5.0f;
constexpr float SWEEP_SECONDS = 4.0f;   // the player's hand across the table and back
constexpr float MOVING_SPEED = 0.05f;   // a coin faster than this is not at rest
constexpr int32_t PLENTY_OF_COINS = 1'000'000;

struct Measured {
  size_t coins = 0;  // on the table when the timed part began
  double meanMs = 0;
  double p95Ms = 0;
  double cpuMs = 0;  // processor time per step
  int through = 0;
  int movingAfterStop = 0;
  float fastestAfterStop = 0;
  int asleep = 0;
  int bodies = 0;
  double meanAwake = 0;     // dynamic bodies in the simulation, per timed step
  double meanTouching = 0;  // pairs with contact points, per timed step
  uint64_t analytic = 0;
  uint64_t general = 0;
};

// Adds loose layers of coins over the playfield until the table holds `count`.
void FillTo(Scene& scene, size_t count) {
  const Template* coin = Resources::Load(game::Globals::COIN_TEMPLATE);
  const float spacing = 2.0f * COIN_RADIUS + 0.08f;
  size_t coins = scene.FindWithTag(game::Globals::TAG_COIN).size();
  for (int layer = 0; coins < count; ++layer) {
    const float y = 0.6f + COIN_THICKNESS * 1.5f * static_cast<float>(layer);
    for (float z = FRONT_EDGE_Z + 0.9f; z < PLATE_FRONT_Z - 0.7f; z += spacing)
      for (float x = -HALF_WIDTH + 0.6f; x < HALF_WIDTH - 0.5f; x += spacing) {
        if (coins >= count) return;
        scene.Spawn(*coin, {x + Random::Range(-0.05f, 0.05f), y, z}, Vector3{0.0f, Random::Range(0.0f, 360.0f), 0.0f});
        ++coins;
      }
  }
}

// Where no coin can be without having gone through a surface of the table.
// Under the playfield only counts a radius in from its open edges: a coin
// levered over an edge by the pile behind it sags into the edge for a step
// or two on its way off (its centre a few hundredths under the surface), and
// that is not a coin through the table.
bool ThroughASurface(Vector3 p, float plateCentreZ) {
  const bool inPlayfield = std::fabs(p.x) < HALF_WIDTH - COIN_RADIUS && p.z > FRONT_EDGE_Z + COIN_RADIUS &&
                           p.z < BACK_Z && p.y < -0.05f && p.y > -FLOOR_THICKNESS;
  const float plateFront = plateCentreZ - PLATE_DEPTH * 0.5f;
  const bool inPlate = std::fabs(p.x) < HALF_WIDTH - 0.2f && p.y > 0.1f && p.y < PLATE_HEIGHT - 0.1f &&
                       p.z > plateFront + 0.1f && p.z < BACK_Z;
  const bool behindBackWall = p.z > BACK_Z + 0.5f && p.y > -1.0f;
  const bool pastFixedSideWall = std::fabs(p.x) > HALF_WIDTH + SIDE_WALL_THICKNESS + 0.05f &&
                                 p.z > FIXED_SIDE_WALL_FRONT_Z + 0.1f && p.z < BACK_Z && p.y > -0.3f &&
                                 p.y < SIDE_WALL_HEIGHT - 0.1f;
  return inPlayfield || inPlate || behindBackWall || pastFixedSideWall;
}

double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

bool OnThePlayfield(Vector3 p) {
  return std::fabs(p.x) < HALF_WIDTH && p.z > FRONT_EDGE_Z && p.z < BACK_Z && p.y > -0.1f;
}

class Table {
 public:
  Table(const std::optional<PhysicsSettings>& settings, size_t load, const std::string& dataDir) : services_(renderer_) {
    std::filesystem::remove_all(dataDir);
    Storage::SetDataDirectory(dataDir);
    game::ResetClassWideState();
    Pointer::Reset();
    Random::Seed(1);
    game::Globals::LoadAssets();
    PhysicsWorld::OverrideSettings(settings);
    runtime_.SetFrameServices(&services_);
    runtime_.StartScene(scenes::MAIN_GAME);
    for (int i = 0; i < 3; ++i) runtime_.RunFrame(STEP);
    game::StaticValue::winCoins = 0;
    game::StaticValue::coins = PLENTY_OF_COINS;
    FillTo(Scene(), load);
    plate_ = Scene().Find("Pusher");
  }
  ~Table() {
    runtime_.SetFrameServices(nullptr);
    PhysicsWorld::OverrideSettings(std::nullopt);
    Pointer::Reset();
  }

  zorvex::Scene& Scene() { return *runtime_.CurrentScene(); }
  size_t Coins() { return Scene().FindWithTag(game::Globals::TAG_COIN).size(); }

  // One frame of one physics step; the hand sweeps while it holds.
  double Step(bool holding) {
    const float height = 0.5f * static_cast<float>(Screen::Height());
    const float phase = std::fmod(time_ / SWEEP_SECONDS, 1.0f);
    const float across = 0.1f + 0.8f * (phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase);
    const Vector2 at{across * static_cast<float>(Screen::Width()), height};
    if (holding && !held_) Pointer::Press(at);
    if (holding && held_) Pointer::Move(at);
    if (!holding && held_) Pointer::Release(at);
    held_ = holding;
    time_ += STEP;
    const double cpuStart = CpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    runtime_.RunFrame(STEP);
    const auto end = std::chrono::steady_clock::now();
    cpuMs_ += CpuMilliseconds() - cpuStart;
    LookForCoinsThrough();
    return std::chrono::duration<double, std::milli>(end - start).count();
  }

  int Through() const { return static_cast<int>(through_.size()); }
  // Processor time of the steps so far: on a shared machine it wavers less
  // than wall time when other programs compete for the cores.
  double CpuMs() const { return cpuMs_; }
  void RestartCpuMs() { cpuMs_ = 0; }

  // The fastest and the number of coins on the playfield still moving.
  std::pair<float, int> Moving() {
    float fastest = 0;
    int moving = 0;
    for (Object* coin : Scene().FindWithTag(game::Globals::TAG_COIN)) {
      if (!OnThePlayfield(coin->GetTransform().Position())) continue;
      const float speed = coin->GetComponent<Body>()->Velocity().Length();
      fastest = std::max(fastest, speed);
      if (speed > MOVING_SPEED) ++moving;
    }
    return {fastest, moving};
  }

 private:
  void LookForCoinsThrough() {
    const float plateZ = plate_ ? plate_->GetTransform().Position().z : PLATE_FRONT_Z + PLATE_DEPTH * 0.5f;
    for (Object* coin : Scene().FindWithTag(game::Globals::TAG_COIN))
      if (ThroughASurface(coin->GetTransform().Position(), plateZ)) through_.insert(coin->Handle());
  }

  NullRenderer renderer_;
  PlatformServices services_;
  Runtime runtime_;
  Object* plate_ = nullptr;
  std::set<HandleId> through_;
  float time_ = 0;
  bool held_ = false;
  double cpuMs_ = 0;
};

double Percentile95(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t index = std::min(values.size() - 1, values.size() * 95 / 100);
  std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
  return values[index];
}

Measured Measure(const std::optional<PhysicsSettings>& settings, size_t load, float seconds, bool rest) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zorvex-bench-table").string();
  Measured result;
  {
    Table table(settings, load, dir);
    const int settle = static_cast<int>(SETTLE_SECONDS / STEP);
    for (int i = 0; i < settle; ++i) table.Step(false);
    result.coins = table.Coins();
    std::vector<double> times;
    table.RestartCpuMs();
    const int steps = static_cast<int>(seconds / STEP);
    for (int i = 0; i < steps; ++i) {
      times.push_back(table.Step(true));
      const PhysicsStats now = PhysicsWorld::Of(table.Scene()).Stats();
      result.meanAwake += (now.bodies - now.sleepingBodies) / static_cast<double>(steps);
      result.meanTouching += now.touchingPairs / static_cast<double>(steps);
    }
    double total = 0;
    for (double t : times) total += t;
    result.meanMs = total / static_cast<double>(times.size());
    result.p95Ms = Percentile95(times);
    result.cpuMs = table.CpuMs() / static_cast<double>(times.size());
    const PhysicsStats stats = PhysicsWorld::Of(table.Scene()).Stats();
    result.asleep = stats.sleepingBodies;
    result.bodies = stats.bodies;
    result.analytic = stats.coinContactsAnalytic;
    result.general = stats.coinContactsGeneral;
    if (rest) {
      // The plate stops and nothing more comes in; five seconds later the
      // pile should lie still.
      game::StaticValue::canPusherMove = false;
      game::StaticValue::canWinCoin = false;
      for (int i = 0; i < static_cast<int>(STOP_SECONDS / STEP); ++i) table.Step(false);
      std::tie(result.fastestAfterStop, result.movingAfterStop) = table.Moving();
    }
    result.through = table.Through();
  }
  std::filesystem::remove_all(dir);
  return result;
}

std::vector<size_t> ParseLoads(const std::string& text) {
  std::vector<size_t> loads;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (int n = std::atoi(item.c_str()); n > 0) loads.push_back(static_cast<size_t>(n));
  return loads;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

double AnalyticShare(const Measured& m) {
  return 100.0 * static_cast<double>(m.analytic) / static_cast<double>(std::max<uint64_t>(1, m.analytic + m.general));
}

}  // namespace
}  // namespace zorvex

int main(int argc, char** argv) {
  using namespace zorvex;
  std::vector<size_t> loads{300, 600};
  float seconds = 10.0f;
  std::string only;
  int repeat = 1;
  std::optional<PhysicsSettings> game;  // the scene's own settings
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--loads") loads = ParseLoads(argv[i + 1]);
    if (flag == "--seconds") seconds = std::max(0.2f, static_cast<float>(std::atof(argv[i + 1])));
    if (flag == "--only") only = argv[i + 1];
    if (flag == "--workers") {
      if (!game) game = PhysicsSettings{};
      game->contactWorkers = std::max(1, std::atoi(argv[i + 1]));
    }
    if (flag == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--passes") {
      if (!game) game = PhysicsSettings{};
      game->solverIterations = std::max(1, std::atoi(argv[i + 1]));
    }
  }
  scenes::RegisterAll();
  PhysicsSettings stock = PhysicsSettings::Plain();

  std::vector<std::string> summary;
  int through = 0;
  std::string resting;
  for (size_t load : loads) {
    // Both paths play the same table every time; only the clock differs, so
    // repeated runs (stock and game in turn, sharing the machine's moods)
    // report the median of their times and the figures of the last.
    Measured naive, fast;
    std::vector<double> naiveMs, fastMs, fastP95Ms;
    for (int run = 0; run < repeat; ++run) {
      if (only != "game") naive = Measure(stock, load, seconds, false);
      if (only != "stock") fast = Measure(game, load, seconds, true);
      naiveMs.push_back(naive.meanMs);
      fastMs.push_back(fast.meanMs);
      fastP95Ms.push_back(fast.p95Ms);
      if (repeat > 1)
        std::printf("load %zu run %d: stock %.2f ms/step, game %.2f ms/step\n", load, run + 1, naive.meanMs, fast.meanMs);
    }
    naive.meanMs = Median(naiveMs);
    fast.meanMs = Median(fastMs);
    fast.p95Ms = Median(fastP95Ms);
    std::printf("load %zu: stock %zu coins, %.2f ms/step (p95 %.2f), %.0f awake and %.0f touching pairs a step; "
                "game %zu coins, %.2f ms/step (p95 %.2f, cpu %.2f), %.0f awake and %.0f touching pairs a step, %d of %d asleep "
                "at the end, coin contacts %.1f%% analytic\n",
                load, naive.coins, naive.meanMs, naive.p95Ms, naive.meanAwake, naive.meanTouching, fast.coins,
                fast.meanMs, fast.p95Ms, fast.cpuMs, fast.meanAwake, fast.meanTouching, fast.asleep, fast.bodies,
                AnalyticShare(fast));
    std::fflush(stdout);
    char line[200];
    std::snprintf(line, sizeof line, "table coins=%zu naive_ms=%.2f fast_ms=%.2f speedup=%.2f p95_ms=%.2f", fast.coins,
                  naive.meanMs, fast.meanMs, fast.meanMs > 0 ? naive.meanMs / fast.meanMs : 0.0, fast.p95Ms);
    summary.push_back(line);
    through += fast.through;
    char rest[120];
    std::snprintf(rest, sizeof rest, "%s%zu:%d(max %.3f)", resting.empty() ? "" : " ", fast.coins,
                  fast.movingAfterStop, fast.fastestAfterStop);
    resting += rest;
  }
  const PhysicsSettings gameSettings = game.value_or(PhysicsSettings{});
  const int thrownGame = bench::ThrownThrough(gameSettings);
  const int thrownNaive = bench::ThrownThrough(stock);
  float leanGame = 0, leanNaive = 0;
  const bool towerGame = bench::TowerStands(gameSettings, &leanGame);
  const bool towerNaive = bench::TowerStands(stock, &leanNaive);

  for (const std::string& line : summary) std::printf("%s\n", line.c_str());
  std::printf("through_surface=%d (pushed table, game settings)\n", through);
  std::printf("thrown_through=%d of %d (game settings; naive: %d of %d)\n", thrownGame, bench::THROWN_COINS,
              thrownNaive, bench::THROWN_COINS);
  std::printf("coins_moving_5s_after_plate_stops=%s (coins on the table:moving, fastest in units per second)\n",
              resting.c_str());
  std::printf("tower_8_coins=%s top_off_centre=%.3f (naive: %s top_off_centre=%.3f)\n",
              towerGame ? "standing" : "fallen", leanGame, towerNaive ? "standing" : "fallen", leanNaive);
  return 0;
}
