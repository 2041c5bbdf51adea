#pragma once
// The world's dispatcher of contact tests.
//
// The loop goes over the pairs of the broadphase in the library's order and
// tests each (it is the library's loop, except that a pair of two objects at
// rest, sleeping bodies or scenery, which the library never tests, is passed
// by before any callback); the order matters, because a pair that begins or ends
// touching adds or drops a contact manifold in the dispatcher's list, and the
// solver takes the contacts in the order of that list. With more than one
// worker, the coin pairs whose test touches nothing but their own manifold
// are tested first, spread over the workers, and the loop then passes them
// by; every test that changes a shared list still runs in the loop, in the
// loop's order. So the contacts, and the whole step, come out the same bit
// for bit whatever the number of workers.
//
// A pair whose two objects are both marked settled (neither has moved, at
// any of its points, farther than the world's reuse distance since their
// contacts were last tested) keeps its contact points: they are only moved
// along with the bodies (the library's refresh: each point's place on each
// body is kept, its distance worked out again), no test runs. Whether an
// object is settled is the world's to say, before each step.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/physics/internal/CoinContacts.h"
#include "engine/physics/internal/WorkerThreads.h"

namespace zorvex::physics_detail {

class ContactDispatcher : public btCollisionDispatcher {
 public:
  // exactBoundsFirst: test a pair's exact bounds before its contact test (see
  // PhysicsSettings). workers: 1 runs every test in the loop.
  // reuseSettled: settled pairs keep their contact points (above).
  ContactDispatcher(btCollisionConfiguration* configuration, bool exactBoundsFirst, int workers,
                    bool reuseSettled = false);

  // Whether an object's contacts from its last test still hold this step.
  // Objects start unsettled; the mark is kept in the object's second user index.
  static void MarkSettled(btCollisionObject& object, bool settled) { object.setUserIndex2(settled ? 1 : 0); }
  static bool IsSettled(const btCollisionObject& object) { return object.getUserIndex2() == 1; }

  // The coin algorithms whose tests may run ahead of the loop, and where
  // their counts go.
  void TestCoinsAhead(CoinAlgorithms& coins, CoinCounters& counters);

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

 private:
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  static bool BothAtRest(const btBroadphasePair& pair);
  void PassRestingPair(btBroadphasePair& pair) const;
  bool WouldTest(const btBroadphasePair& pair);
  bool KeepsContacts(const btBroadphasePair& pair) const;
  void TestAhead(btBroadphasePairArray& pairs, const btDispatcherInfo& info);

  bool exactBoundsFirst_;
  bool reuseSettled_;
  WorkerThreads workers_;
  CoinAlgorithms* coins_ = nullptr;
  CoinCounters* counters_ = nullptr;
  // Each worker counts on a cache line of its own.
  struct alignas(64) WorkerCounters {
    CoinCounters counters;
  };
  std::vector<WorkerCounters> workerCounters_;
  std::atomic<int> nextChunk_{0};
  // The pairs tested ahead in this round, by their place in the pair cache's
  // array (which the loop does not change).
  const btBroadphasePair* firstPair_ = nullptr;
  std::vector<uint8_t> testedAhead_;
};

}  // namespace zorvex::physics_detail
