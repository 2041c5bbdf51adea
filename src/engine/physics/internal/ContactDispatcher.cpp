#include "engine/physics/internal/ContactDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace zorvex::physics_detail {
namespace {

// Pairs a worker takes at a time: small enough to even out the workers'
// loads (a pile's tilted pairs, the costly ones, come in clumps), large
// enough that taking them costs little.
constexpr int PAIRS_PER_CHUNK = 64;

// The broadphase pairs objects whose padded bounds overlap; a pair whose
// exact bounds (which already include the contact range) are apart cannot
// touch, so it skips its contact test.
bool ExactBoundsMeet(const btBroadphasePair& pair) {
  const btBroadphaseProxy& a = *pair.m_pProxy0;
  const btBroadphaseProxy& b = *pair.m_pProxy1;
  return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

// A pair that cannot touch only drops any contact points it still holds
// from when it did.
void DropContacts(btBroadphasePair& pair) {
  if (!pair.m_algorithm) return;
  static btManifoldArray manifolds;  // reused: only the loop's thread comes here
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i)
    if (manifolds[i]->getNumContacts() > 0) manifolds[i]->clearManifold();
}

// A kept pair's points follow the two bodies: each keeps its place on each
// body and its normal, and its distance is worked out from where they are now.
void MoveContactsAlong(btBroadphasePair& pair) {
  static btManifoldArray manifolds;  // reused: only the loop's thread comes here
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) {
    btPersistentManifold& manifold = *manifolds[i];
    if (manifold.getNumContacts() == 0) continue;
    manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(), manifold.getBody1()->getWorldTransform());
  }
}

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration, bool exactBoundsFirst, int workers,
                                     bool reuseSettled)
    : btCollisionDispatcher(configuration),
      exactBoundsFirst_(exactBoundsFirst),
      reuseSettled_(reuseSettled),
      workers_(workers),
      workerCounters_(static_cast<size_t>(workers_.Count())) {
  setNearCallback(NearCallback);
}

void ContactDispatcher::TestCoinsAhead(CoinAlgorithms& coins, CoinCounters& counters) {
  coins_ = &coins;
  counters_ = &counters;
}

void ContactDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
  testedAhead_.clear();
  firstPair_ = nullptr;
  btBroadphasePairArray& array = pairs->getOverlappingPairArray();
  if (coins_ && workers_.Count() > 1 && info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE && array.size() > 0) {
    coins_->BeginRound();
    TestAhead(array, info);
  }
  // The library's loop in a sorted order is the library's to run.
  if (info.m_deterministicOverlappingPairs) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    return;
  }
  // The library's own loop, in its order: it calls the near callback on
  // every pair of the array and, since ours never asks for a pair to go,
  // removes none. Here a pair of two resting objects is passed by before any
  // callback.
  for (int i = 0; i < array.size(); ++i) {
    btBroadphasePair& pair = array[i];
    if (BothAtRest(pair)) {
      PassRestingPair(pair);
      continue;
    }
    NearCallback(pair, *this, info);
  }
}

// Neither object is active: a sleeping body, scenery. The library tests no
// such pair, so the loop only has to let go of contact points it may still
// hold from when one of them moved.
bool ContactDispatcher::BothAtRest(const btBroadphasePair& pair) {
  return !static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)->isActive() &&
         !static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)->isActive();
}

// What the near callback does to such a pair, and all it does: drop its
// points once the exact bounds are apart.
void ContactDispatcher::PassRestingPair(btBroadphasePair& pair) const {
  if (exactBoundsFirst_ && pair.m_algorithm && !ExactBoundsMeet(pair)) DropContacts(pair);
}

// What the loop checks before it tests a pair (NearCallback, then the
// library's own callback); nothing here changes anything.
bool ContactDispatcher::WouldTest(const btBroadphasePair& pair) {
  if (BothAtRest(pair)) return false;
  if (exactBoundsFirst_ && !ExactBoundsMeet(pair)) return false;
  if (KeepsContacts(pair)) return false;
  return needsCollision(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                        static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
}

// A pair tested before (it has its algorithm) whose two objects have both
// stayed put keeps what that test found.
bool ContactDispatcher::KeepsContacts(const btBroadphasePair& pair) const {
  if (!reuseSettled_ || !pair.m_algorithm) return false;
  return IsSettled(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)) &&
         IsSettled(*static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
}

void ContactDispatcher::TestAhead(btBroadphasePairArray& pairs, const btDispatcherInfo& info) {
  const int count = pairs.size();
  const int chunks = (count + PAIRS_PER_CHUNK - 1) / PAIRS_PER_CHUNK;
  nextChunk_.store(0, std::memory_order_relaxed);
  firstPair_ = &pairs[0];
  testedAhead_.assign(static_cast<size_t>(count), 0);
  for (WorkerCounters& counted : workerCounters_) counted.counters = {};
  workers_.Run([&](int worker) {
    CoinCounters& counted = workerCounters_[static_cast<size_t>(worker)].counters;
    for (int chunk = nextChunk_.fetch_add(1, std::memory_order_relaxed); chunk < chunks;
         chunk = nextChunk_.fetch_add(1, std::memory_order_relaxed)) {
      const int end = std::min(count, (chunk + 1) * PAIRS_PER_CHUNK);
      for (int i = chunk * PAIRS_PER_CHUNK; i < end; ++i)
        if (WouldTest(pairs[i]) && CoinAlgorithms::TestAhead(pairs[i], info, counted))
          testedAhead_[static_cast<size_t>(i)] = 1;
    }
  });
  for (const WorkerCounters& counted : workerCounters_) {
    counters_->analytic += counted.counters.analytic;
    counters_->general += counted.counters.general;
  }
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
  auto& self = static_cast<ContactDispatcher&>(dispatcher);
  if (self.exactBoundsFirst_ && !ExactBoundsMeet(pair)) {
    DropContacts(pair);
    return;
  }
  if (self.firstPair_) {
    const size_t index = static_cast<size_t>(&pair - self.firstPair_);
    if (index < self.testedAhead_.size() && self.testedAhead_[index]) return;
  }
  if (self.KeepsContacts(pair)) {
    // Two sleeping bodies have nothing to refresh: neither moved.
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (self.needsCollision(first, second)) MoveContactsAlong(pair);
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace zorvex::physics_detail
