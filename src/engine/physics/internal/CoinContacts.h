#pragma once
// The coin fast path: analytic contacts for thin cylinders ("coins") lying
// against each other or against boxes, in the common, nearly parallel cases.
//
// Why: a coin pile is mostly coins resting face on face, rim against rim, or
// flat on the table and against walls and the pusher plate. The general
// convex test (GJK/EPA) answers each of these with one point per step and at
// a high price; here each is a few dot products and gives the whole contact
// patch (four or five points) at once, which also keeps stacks steady. Anything
// else (a coin leaning at a steep angle, a coin over a box's edge) is handed
// to the general algorithm, which writes into the same contact manifold, so
// correctness never depends on the cases covered here.
//
// Conventions are the physics library's: for a pair (A, B) each contact is a
// point on B, the normal on B pointing from B toward A, and a signed distance
// (negative when the shapes overlap).

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <LinearMath/btTransform.h>

#include <cstdint>

namespace zorvex::physics_detail {

// A coin in world space: centre, unit axis (its local y), radius, half
// thickness, and a unit vector across the axis fixed to the coin (its local
// x), so that contact points of coins lying still stay put on them.
struct CoinGeometry {
  btVector3 center;
  btVector3 axis;
  btScalar radius;
  btScalar halfHeight;
  btVector3 sideways;
};

struct ContactPoint {
  btVector3 pointOnB;
  btVector3 normalOnB;  // unit, from B toward A
  btScalar distance;    // negative: overlap
};

struct ContactSet {
  static constexpr int CAPACITY = 5;
  int count = 0;
  ContactPoint points[CAPACITY];
  void Add(const btVector3& pointOnB, const btVector3& normalOnB, btScalar distance) {
    if (count < CAPACITY) points[count++] = {pointOnB, normalOnB, distance};
  }
};

enum class CoinCase {
  SEPARATED,  // further apart than the margin: no contact
  CONTACTS,   // answered: the contact set holds the patch
  GENERAL,    // not a case handled here: use the general algorithm
};

// A tilt below this counts as none: the low side of a coin lying flat is
// noise, and contact points must not follow it around.
inline constexpr btScalar NO_TILT_DEGREES = btScalar(0.5);
// Faces count as parallel within this angle (coin on coin, coin on a box face).
inline constexpr btScalar FACE_TILT_LIMIT_DEGREES = 10;
// Rims count as parallel (side by side) within this smaller angle: the rim
// contact is a line whose ends move with the tilt, which we do not follow.
inline constexpr btScalar RIM_TILT_LIMIT_DEGREES = 5;

// A cylinder around its local y axis, thinner than it is wide.
bool IsCoinShape(const btCollisionShape& shape);
CoinGeometry CoinFrom(const btCylinderShape& shape, const btTransform& placement);

// Contacts of coin A against coin B. margin: how far apart still counts as a
// (speculative) contact.
CoinCase CoinCoinContacts(const CoinGeometry& a, const CoinGeometry& b, btScalar margin, ContactSet& out);
// Contacts of coin A against box B (half extents in the box's frame).
CoinCase CoinBoxContacts(const CoinGeometry& coin, const btTransform& box, const btVector3& halfExtents,
                         btScalar margin, ContactSet& out);

// How often the fast path answered, and how often it handed a pair on.
struct CoinCounters {
  uint64_t analytic = 0;
  uint64_t general = 0;
};

// Registers the coin algorithms for cylinder-cylinder and cylinder-box pairs
// with the dispatcher, falling back to the configuration's own algorithms.
// The factories live in this object, which must outlive the dispatcher's use.
class CoinAlgorithms {
 public:
  CoinAlgorithms(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration, CoinCounters& counters);
  ~CoinAlgorithms();
  CoinAlgorithms(const CoinAlgorithms&) = delete;
  CoinAlgorithms& operator=(const CoinAlgorithms&) = delete;

  // Size of one coin algorithm, for sizing the dispatcher's algorithm pool.
  static int AlgorithmSize();

  // Tests run ahead of the dispatcher's loop (see ContactDispatcher). A round
  // is one pass of the loop: BeginRound before the tests ahead of it. A pair
  // tested ahead is not tested again in the same round, even if the loop
  // reaches it.
  void BeginRound() { ++round_; }
  // Runs a coin pair's test now, when all it would touch is the pair's own
  // (so any thread may run it, and the order of pairs does not matter);
  // returns whether it ran. The caller has checked what the loop checks
  // before a test: that the pair's bounds meet and it needs a test at all.
  static bool TestAhead(const btBroadphasePair& pair, const btDispatcherInfo& info, CoinCounters& counters);

 private:
  uint64_t round_ = 0;
  struct Factory;
  Factory* coinCoin_;
  Factory* coinBox_;
  Factory* boxCoin_;
};

}  // namespace zorvex::physics_detail
