#include "app/TableWatch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Body.h"
#include "game/state/Globals.h"
#include "game/state/TableStats.h"
#include "scenes/TableLayout.h"

namespace zorvex::app {
namespace {

using namespace scenes::table;

constexpr float RESTING_SPEED = 0.05f;
constexpr double LONGEST_FLIGHT_SECONDS = 5.0;

bool OnThePlayfieldOrPlate(Vector3 p) {
  return std::abs(p.x) <= HALF_WIDTH && p.z > FRONT_EDGE_Z && p.z < BACK_Z && p.y < PLATE_HEIGHT + 0.6f &&
         p.y > -0.1f;
}

// Lying on the plate's top, which moves it along with the plate.
bool OnThePlatesTop(Vector3 p) {
  return std::abs(p.x) <= HALF_WIDTH && p.y > PLATE_HEIGHT && p.y < PLATE_HEIGHT + 0.6f &&
         p.z > PLATE_FRONT_Z - PLATE_HALF_TRAVEL && p.z < BACK_Z;
}

// The coins for which `holds` is true now, each with the moment since which
// it has been true without a break.
template <class Holds>
std::map<HandleId, double> StillSince(const std::map<HandleId, double>& before, const std::vector<Object*>& coins,
                                      double now, Holds holds) {
  std::map<HandleId, double> still;
  for (Object* coin : coins) {
    if (!holds(*coin)) continue;
    const auto it = before.find(coin->Handle());
    still.emplace(coin->Handle(), it == before.end() ? now : it->second);
  }
  return still;
}

// Still at the player's end of the table: where a dropped coin starts.
bool JustDropped(Vector3 p) { return p.z > 23.5f && p.y > 3.5f; }

int64_t PutIn() {
  using game::TableStats;
  return TableStats::coinsDropped + TableStats::payoutCoinsFed + TableStats::jackpotCoinsShowered;
}

}  // namespace

void TableWatch::Baseline() {
  warm_ = true;
  creditedAtWarm_ = game::TableStats::coinsCredited;
  putInAtWarm_ = PutIn();
}

void TableWatch::AfterFrame(const Runtime& runtime) {
  const Scene* scene = runtime.CurrentScene();
  if (!scene) return;
  const double now = runtime.Time();
  if (!warm_ && now >= WARM_UP_SECONDS) Baseline();

  const std::vector<Object*> coins = scene->FindWithTag(game::Globals::TAG_COIN);
  mostCoins_ = std::max(mostCoins_, coins.size());
  latestFrame_ = now;
  FollowRiders(coins, now);
  FollowRestingOutOfReach(coins, now);
  if (game::TableStats::coinsDropped > seenDrops_) {
    seenDrops_ = game::TableStats::coinsDropped;
    for (Object* coin : coins) {
      if (!JustDropped(coin->GetTransform().Position())) continue;
      if (std::find(seen_.begin(), seen_.end(), coin->Handle()) != seen_.end()) continue;
      seen_.push_back(coin->Handle());
      inFlight_.push_back({coin, now});
    }
    if (seen_.size() > 64) seen_.erase(seen_.begin(), seen_.end() - 32);
  }
  std::erase_if(inFlight_, [&](const Flight& flight) {
    Object* coin = flight.coin.Get();
    if (!coin) {
      ++missed_;  // gone before it ever lay on the table
      return true;
    }
    if (OnThePlayfieldOrPlate(coin->GetTransform().Position())) {
      ++landed_;
      return true;
    }
    if (now - flight.since > LONGEST_FLIGHT_SECONDS) {
      ++missed_;  // caught somewhere on the way
      return true;
    }
    return false;
  });
}

// At rest above everything the plate can reach: on a wall, the bar, the
// glass, or on the plate's top behind the bar.
void TableWatch::FollowRestingOutOfReach(const std::vector<Object*>& coins, double now) {
  const float barZ = SCRAPER_FRONT_Z + SCRAPER_DEPTH;
  restingSince_ = StillSince(restingSince_, coins, now, [&](const Object& coin) {
    const Vector3 p = coin.GetTransform().Position();
    const Body* body = coin.GetComponent<Body>();
    const bool resting = !body || body->Velocity().Length() < RESTING_SPEED;
    return resting && (p.y > 2.0f || (p.y > PLATE_HEIGHT && p.z > barZ + 0.2f));
  });
}

// A coin that stays on the plate's top moves with the plate and so never
// rests; it is stuck all the same once it has ridden there for a minute.
void TableWatch::FollowRiders(const std::vector<Object*>& coins, double now) {
  onPlateSince_ = StillSince(onPlateSince_, coins, now,
                             [](const Object& coin) { return OnThePlatesTop(coin.GetTransform().Position()); });
}

int TableWatch::CountStuck(const Runtime& runtime) const {
  if (!runtime.CurrentScene()) return 0;
  int stuck = 0;
  for (const auto& [coin, since] : onPlateSince_)
    if (latestFrame_ - since >= RIDING_SECONDS) ++stuck;
  for (const auto& [coin, since] : restingSince_) {
    const auto riding = onPlateSince_.find(coin);
    const bool countedAsRiding = riding != onPlateSince_.end() && latestFrame_ - riding->second >= RIDING_SECONDS;
    if (latestFrame_ - since >= RESTING_SECONDS && !countedAsRiding) ++stuck;
  }
  return stuck;
}

void TableWatch::WriteJsonMembers(const Runtime& runtime, nlohmann::ordered_json& stats) const {
  const int64_t putIn = PutIn() - putInAtWarm_;
  const int64_t credited = game::TableStats::coinsCredited - creditedAtWarm_;
  stats["playerCoinsLanded"] = landed_;
  stats["playerCoinsMissed"] = missed_;
  stats["playerCoinsLandedShare"] = landed_ + missed_ > 0 ? double(landed_) / (landed_ + missed_) : 0.0;
  stats["mostCoinsOnTable"] = mostCoins_;
  stats["returnShareAfterWarmUp"] = warm_ && putIn > 0 ? double(credited) / putIn : 0.0;
  stats["coinsStuck"] = CountStuck(runtime);
}

}  // namespace zorvex::app
