// bench_TableBench: the real pusher table's physics step on three paths
// side by side in one run: the library's stock settings, the game's settings
// (the library's solver behind the game's contact code and sleeping), and
// the same with the game's own soft-step solver.
//
// For each load the real "MainGame" scene is built once per path (stock:
// stock shapes, algorithms and sleeping, PhysicsSettings::Plain with the
// table's gravity). Each time the table gets its starting pile plus loose
// layers of coins up to the load, settles for a few seconds with the plate
// running, and is then timed while the plate pushes and a player holds the
// play area, sweeping across it, so the game's own feeder throws a coin
// every ten steps (and the slot pays and drops balls as it would). Every
// step is timed whole: game components, physics, triggers, removals.
//
// The report has, per load, one line per path with its details, then
//   table coins=N naive_ms=A fast_ms=B speedup=S p95_ms=P
//   table_soft coins=N naive_ms=A soft_ms=B speedup=S p95_ms=P
// with N the coins on the table when the timed part began, A and B the
// mean ms per step (stock, and the game's path or the soft step), P the
// 95th percentile of that path; then, for the game's path and the soft
// step, the quality: coins found where none can be without going through a
// surface (in the playfield, in the plate, behind the back wall or past a
// fixed side wall), how many coins still move five seconds after the plate
// stops, and the physics benchmark's thrown coins and tower.
//
// Usage: bench_TableBench [--loads 250,600,750] [--seconds 10] [--only stock|game|soft]
//                         [--workers N] [--passes N] [--repeat N]
// (--workers: the game's paths with N contact workers instead of as many as
// the machine gives; the results are the same, only the time differs.
// --passes: the library's solver with N passes instead of the game's own,
// for tuning; that changes the results. --repeat: each load measured N times,
// the paths in turn, the lines giving the median times)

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
  // Our own sleeping over the timed steps, per step: why the awake coins
  // are awake, how fast they go, and what woke frozen ones.
  double nearPlate = 0, moving = 0, strayed = 0, waiting = 0;
  double bySpeed[PhysicsStats::SPEED_BANDS] = {};
  double wokenByKinematic = 0, wokenByApproach = 0, wokenAsLoad = 0, wokenOtherwise = 0;
};

void AddSleepCounts(Measured& into, const PhysicsStats& now, double share) {
  into.nearPlate += now.awakeNearMovingKinematic * share;
  into.moving += now.awakeMoving * share;
  into.strayed += now.awakeStrayed * share;
  into.waiting += now.awakeWaiting * share;
  for (int band = 0; band < PhysicsStats::SPEED_BANDS; ++band) into.bySpeed[band] += now.awakeBySpeed[band] * share;
  into.wokenByKinematic += now.wokenByKinematic * share;
  into.wokenByApproach += now.wokenByApproach * share;
  into.wokenAsLoad += now.wokenAsLoad * share;
  into.wokenOtherwise += now.wokenOtherwise * share;
}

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
      AddSleepCounts(result, now, 1.0 / steps);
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

namespace zorvex {
namespace {

// One way of solving the table, measured at one load over the repeats.
struct Path {
  std::string name;                       // as the report names it
  std::optional<PhysicsSettings> settings;  // nullopt: the scene's own
  bool checkQuality = true;
  Measured last;
  std::vector<double> ms, p95Ms;
  int through = 0;
  std::string resting;
};

void MeasureInTurn(std::vector<Path*>& paths, size_t load, float seconds, int repeat) {
  // Every path plays the same table every time; only the clock differs, so
  // repeated runs (the paths in turn, sharing the machine's moods) report
  // the median of their times and the figures of the last.
  for (Path* path : paths) path->ms.clear(), path->p95Ms.clear();
  for (int run = 0; run < repeat; ++run) {
    for (Path* path : paths) {
      path->last = Measure(path->settings, load, seconds, path->checkQuality);
      path->ms.push_back(path->last.meanMs);
      path->p95Ms.push_back(path->last.p95Ms);
    }
    if (repeat > 1) {
      std::printf("load %zu run %d:", load, run + 1);
      for (Path* path : paths) std::printf(" %s %.2f ms/step", path->name.c_str(), path->last.meanMs);
      std::printf("\n");
    }
  }
  for (Path* path : paths) {
    path->last.meanMs = Median(path->ms);
    path->last.p95Ms = Median(path->p95Ms);
  }
}

void PrintLoad(size_t load, const Path& path) {
  const Measured& m = path.last;
  std::printf("load %zu: %s %zu coins, %.2f ms/step (p95 %.2f, cpu %.2f), %.0f awake and %.0f touching pairs a step, "
              "%d of %d asleep at the end, coin contacts %.1f%% analytic\n",
              load, path.name.c_str(), m.coins, m.meanMs, m.p95Ms, m.cpuMs, m.meanAwake, m.meanTouching, m.asleep,
              m.bodies, AnalyticShare(m));
  std::printf("load %zu: %s awake a step: %.0f by the plate, %.0f moving, %.0f strayed, %.0f waiting; by speed "
              "(<0.015 <0.06 <0.24 <0.5 <1 faster) %.0f %.0f %.0f %.0f %.0f %.0f; woken a step: %.2f by the plate, "
              "%.2f by a body, %.2f as load, %.2f otherwise\n",
              load, path.name.c_str(), m.nearPlate, m.moving, m.strayed, m.waiting, m.bySpeed[0], m.bySpeed[1],
              m.bySpeed[2], m.bySpeed[3], m.bySpeed[4], m.bySpeed[5], m.wokenByKinematic, m.wokenByApproach,
              m.wokenAsLoad, m.wokenOtherwise);
}

void NoteQuality(Path& path) {
  path.through += path.last.through;
  char rest[120];
  std::snprintf(rest, sizeof rest, "%s%zu:%d(max %.3f)", path.resting.empty() ? "" : " ", path.last.coins,
                path.last.movingAfterStop, path.last.fastestAfterStop);
  path.resting += rest;
}

void PrintQuality(const Path& path, const PhysicsSettings& settings, int thrownNaive, bool towerNaive,
                  float leanNaive) {
  const int thrown = bench::ThrownThrough(settings);
  float lean = 0;
  const bool tower = bench::TowerStands(settings, &lean);
  const char* name = path.name.c_str();
  std::printf("through_surface=%d (pushed table, %s settings)\n", path.through, name);
  std::printf("thrown_through=%d of %d (%s settings; naive: %d of %d)\n", thrown, bench::THROWN_COINS, name,
              thrownNaive, bench::THROWN_COINS);
  std::printf("coins_moving_5s_after_plate_stops=%s (%s settings; coins on the table:moving, fastest in units per "
              "second)\n",
              path.resting.c_str(), name);
  std::printf("tower_8_coins=%s top_off_centre=%.3f (%s settings; naive: %s top_off_centre=%.3f)\n",
              tower ? "standing" : "fallen", lean, name, towerNaive ? "standing" : "fallen", leanNaive);
}

}  // namespace
}  // namespace zorvex

int main(int argc, char** argv) {
  using namespace zorvex;
  std::vector<size_t> loads{250, 600, 750};
  float seconds = 10.0f;
  std::string only;
  int repeat = 1;
  std::optional<PhysicsSettings> game;  // the scene's own settings
  std::optional<int> workers, passes;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--loads") loads = ParseLoads(argv[i + 1]);
    if (flag == "--seconds") seconds = std::max(0.2f, static_cast<float>(std::atof(argv[i + 1])));
    if (flag == "--only") only = argv[i + 1];
    if (flag == "--workers") workers = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--passes") passes = std::max(1, std::atoi(argv[i + 1]));
  }
  if (workers || passes) {
    game = PhysicsSettings{};
    if (workers) game->contactWorkers = *workers;
    if (passes) game->solverIterations = *passes;
  }
  // The game's own solver on the game's other settings.
  PhysicsSettings softSettings = game.value_or(PhysicsSettings{});
  softSettings.solver = PhysicsSettings::Solver::SOFT_STEP;
  scenes::RegisterAll();
  const PhysicsSettings stock = PhysicsSettings::Plain();

  Path naive{"stock", stock, false, {}, {}, {}, 0, {}};
  Path fast{"game", game, true, {}, {}, {}, 0, {}};
  Path soft{"soft", softSettings, true, {}, {}, {}, 0, {}};
  std::vector<Path*> paths;
  if (only.empty() || only == "stock") paths.push_back(&naive);
  if (only.empty() || only == "game") paths.push_back(&fast);
  if (only.empty() || only == "soft") paths.push_back(&soft);

  std::vector<std::string> summary;
  for (size_t load : loads) {
    MeasureInTurn(paths, load, seconds, repeat);
    for (const Path* path : paths) PrintLoad(load, *path);
    std::fflush(stdout);
    const double naiveMs = naive.last.meanMs;
    char line[200];
    std::snprintf(line, sizeof line, "table coins=%zu naive_ms=%.2f fast_ms=%.2f speedup=%.2f p95_ms=%.2f",
                  fast.last.coins, naiveMs, fast.last.meanMs, fast.last.meanMs > 0 ? naiveMs / fast.last.meanMs : 0.0,
                  fast.last.p95Ms);
    summary.push_back(line);
    std::snprintf(line, sizeof line, "table_soft coins=%zu naive_ms=%.2f soft_ms=%.2f speedup=%.2f p95_ms=%.2f",
                  soft.last.coins, naiveMs, soft.last.meanMs, soft.last.meanMs > 0 ? naiveMs / soft.last.meanMs : 0.0,
                  soft.last.p95Ms);
    summary.push_back(line);
    NoteQuality(fast);
    NoteQuality(soft);
  }
  const int thrownNaive = bench::ThrownThrough(stock);
  float leanNaive = 0;
  const bool towerNaive = bench::TowerStands(stock, &leanNaive);

  for (const std::string& line : summary) std::printf("%s\n", line.c_str());
  if (only.empty() || only == "game") PrintQuality(fast, game.value_or(PhysicsSettings{}), thrownNaive, towerNaive, leanNaive);
  if (only.empty() || only == "soft") PrintQuality(soft, softSettings, thrownNaive, towerNaive, leanNaive);
  return 0;
}
