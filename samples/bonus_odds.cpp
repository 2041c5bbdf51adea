// Bonus odds: drops lottery balls onto one of the pusher scene's bonus
// fields, as its lottery does, many times over, and counts the pockets they
// end in, for tuning the fields' pockets against the odds the game states.
// Each lottery starts after a random pause, so that the field is caught at
// every point of its rock or sway. A ball that leaves the field or rolls
// for a minute without reaching a pocket stops the count with an error.
//
//   zorvex-sample-bonus-odds voxel|jackpot N [SEED [FILE]]
//
// Prints one line per pocket: its name, its count and its share with a 95%
// interval, then the longest roll and where along the row of pockets the
// balls came in (FILE, if given, gets each ball's place, a line each). The jackpot field counts every ball, and
// the jackpots won per chance.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/sequence/Waits.h"
#include "game/bonus/Lottary03.h"
#include "game/bonus/LottaryField.h"
#include "game/state/PlayStats.h"
#include "scenes/BonusFields.h"
#include "scenes/BonusViews.h"
#include "scenes/TableLayout.h"

using namespace zorvex;

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr float LONGEST_PAUSE = 5.0f;  // seconds between lotteries, drawn afresh each time
constexpr double LONGEST_ROLL = 60.0;  // seconds a ball may take before the count stops
constexpr float FALLEN_BELOW = 3.0f;   // a ball this far under its field's floor has left it
constexpr int EXIT_BAD_COMMAND_LINE = 2;

// Runs the field's lotteries back to back, each after a random pause.
class Driver : public Component {
 public:
  game::Lottary03* tray = nullptr;
  game::LottaryField* field = nullptr;
  int runs = 0;

  void Start() override { StartSequence(Loop()); }

 private:
  Sequence Loop() {
    for (;;) {
      co_await Seconds(Random::Range(0.0f, LONGEST_PAUSE));
      if (tray)
        co_await tray->StartVoxel();
      else
        co_await field->StartJPC();
      ++runs;
    }
  }
};

double Wilson(double hits, double n, double sign) {
  constexpr double Z = 1.96;
  const double p = hits / n;
  const double centre = p + Z * Z / (2 * n);
  const double spread = Z * std::sqrt(p * (1 - p) / n + Z * Z / (4 * n * n));
  return (centre + sign * spread) / (1 + Z * Z / n);
}

template <size_t N>
void PrintCounts(const char* title, const std::array<const char*, N>& names, const std::array<int64_t, N>& counts) {
  int64_t total = 0;
  for (int64_t c : counts) total += c;
  std::printf("%s: %lld\n", title, static_cast<long long>(total));
  for (size_t i = 0; i < N; ++i) {
    const double n = static_cast<double>(std::max<int64_t>(total, 1));
    const double hits = static_cast<double>(counts[i]);
    std::printf("  %-7s %6lld  %5.1f%%  [%5.1f%%, %5.1f%%]\n", names[i], static_cast<long long>(counts[i]),
                100.0 * hits / n, 100.0 * Wilson(hits, n, -1), 100.0 * Wilson(hits, n, 1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc >= 3 ? argv[1] : "";
  const int wanted = argc >= 3 ? std::atoi(argv[2]) : 0;
  if ((kind != "voxel" && kind != "jackpot") || wanted <= 0) {
    std::fputs("usage: zorvex-sample-bonus-odds voxel|jackpot N [SEED [FILE]]\n", stderr);
    return EXIT_BAD_COMMAND_LINE;
  }
  Random::Seed(argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1);

  // Set-up: the two fields alone, under the table's gravity.
  Runtime runtime;
  Scene& scene = runtime.StartEmptyScene("BonusOdds");
  PhysicsSettings physics;
  physics.gravity = scenes::table::GRAVITY;
  PhysicsWorld::Create(scene, physics);
  scenes::AddBonusViews(scene);
  Driver& driver = scene.CreateObject("Driver").AddComponent<Driver>();
  if (kind == "voxel") {
    driver.tray = &scenes::AddVoxelLottery(scene);
    driver.tray->treasureTime = nullptr;  // nobody here to pick the cards: the game pays nothing, the count goes on
  } else {
    driver.field = &scenes::AddJackpotChance(scene);
  }
  const Object& fieldObject = driver.tray ? driver.tray->GetObject() : driver.field->GetObject();
  const float floorY = fieldObject.GetTransform().Position().y;

  // Loop: frame by frame, watching the ball of the running lottery.
  double rolling = 0.0, longestRoll = 0.0;
  std::vector<float> caughtAt;  // across the row of pockets, in the field's units
  float lastSeenX = 0.0f;
  while (driver.runs < wanted) {
    runtime.RunFrame(FRAME_SECONDS);
    const ObjectRef ball = driver.tray ? driver.tray->CurrentBall() : driver.field->CurrentBall();
    const bool waiting = driver.tray ? driver.tray->HitPocket() == game::Lottary03::VOXEL_POCKET::NONE
                                     : driver.field->HitPocket() == game::LottaryField::POCKET::NONE;
    // The catch: where along the pockets' row the ball was last seen rolling.
    if (rolling > 0.0 && (!ball || !waiting)) caughtAt.push_back(lastSeenX);
    if (!ball || !waiting) {
      longestRoll = std::max(longestRoll, rolling);
      rolling = 0.0;
      continue;
    }
    rolling += FRAME_SECONDS;
    lastSeenX = fieldObject.GetTransform().InverseTransformPoint(ball->GetTransform().Position()).x;
    if (ball->GetTransform().Position().y < floorY - FALLEN_BELOW || rolling > LONGEST_ROLL) {
      std::fprintf(stderr, "bonus odds: after %d lotteries a ball %s\n", driver.runs,
                   rolling > LONGEST_ROLL ? "rolled for a minute without reaching a pocket" : "left the field");
      return 1;
    }
  }

  using game::PlayStats;
  if (driver.tray) {
    PrintCounts("voxel lotteries", PlayStats::VOXEL_POCKET_NAMES, PlayStats::voxelPockets);
  } else {
    PrintCounts("jackpot balls", PlayStats::JACKPOT_POCKET_NAMES, PlayStats::jackpotPockets);
    const double chances = driver.runs;
    std::printf("jackpot chances: %d, jackpots won %lld  %.1f%%  [%.1f%%, %.1f%%]\n", driver.runs,
                static_cast<long long>(PlayStats::jackpotsWon), 100.0 * PlayStats::jackpotsWon / chances,
                100.0 * Wilson(PlayStats::jackpotsWon, chances, -1), 100.0 * Wilson(PlayStats::jackpotsWon, chances, 1));
  }
  std::printf("longest roll: %.2f s\n", longestRoll);
  // Where the balls came in, from the +x rim: the twentieths of the balls, for
  // placing the pockets' edges.
  std::sort(caughtAt.begin(), caughtAt.end(), std::greater<float>());
  std::printf("caught at x, by twentieths:");
  for (int part = 0; part <= 20 && !caughtAt.empty(); ++part)
    std::printf(" %.2f", caughtAt[std::min(caughtAt.size() - 1, caughtAt.size() * static_cast<size_t>(part) / 20)]);
  std::printf("\n");
  if (argc >= 5)
    if (std::FILE* out = std::fopen(argv[4], "w")) {
      for (float x : caughtAt) std::fprintf(out, "%.4f\n", x);
      std::fclose(out);
    }
  return 0;
}
