#include "engine/physics/internal/CoinContacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace zorvex::physics_detail {
namespace {

const btScalar DEGREE = SIMD_PI / 180;
const btScalar FACE_COS_LIMIT = std::cos(FACE_TILT_LIMIT_DEGREES * DEGREE);
const btScalar RIM_SIN_LIMIT = std::sin(RIM_TILT_LIMIT_DEGREES * DEGREE);
const btScalar NO_TILT_SIN = std::sin(NO_TILT_DEGREES * DEGREE);
constexpr btScalar TINY = btScalar(1e-5);

btScalar SquareRootOrZero(btScalar value) { return value > 0 ? std::sqrt(value) : 0; }

// How far a coin reaches from its centre along a unit direction.
btScalar Reach(const CoinGeometry& coin, const btVector3& direction) {
  const btScalar along = coin.axis.dot(direction);
  return coin.halfHeight * std::fabs(along) + coin.radius * SquareRootOrZero(1 - along * along);
}

// The part of v across the unit vector n, made unit; or none when v lies
// (nearly) along n.
bool Across(const btVector3& v, const btVector3& n, btScalar least, btVector3& out) {
  const btVector3 across = v - n * v.dot(n);
  if (across.length2() <= least * least) return false;
  out = across.normalized();
  return true;
}

// A point in the reference face's plane: x along the line of centres, y across.
struct Planar {
  btScalar x, y;
};

// The point of the overlap of two discs (reference radius rr at the origin,
// incident radius ri at (apart, 0)) farthest along the unit direction (wx, wy).
Planar FarthestInPatch(btScalar apart, btScalar rr, btScalar ri, btScalar wx, btScalar wy, const Planar (&corners)[4]) {
  constexpr btScalar SLACK = btScalar(1e-6);
  Planar best = corners[0];
  btScalar bestReach = -SIMD_INFINITY;
  auto consider = [&](Planar p) {
    const btScalar reach = p.x * wx + p.y * wy;
    if (reach > bestReach) {
      bestReach = reach;
      best = p;
    }
  };
  const Planar onReference{rr * wx, rr * wy};
  const Planar onIncident{apart + ri * wx, ri * wy};
  const btScalar dx = onReference.x - apart;
  if (dx * dx + onReference.y * onReference.y <= ri * ri + SLACK) consider(onReference);
  if (onIncident.x * onIncident.x + onIncident.y * onIncident.y <= rr * rr + SLACK) consider(onIncident);
  for (const Planar& corner : corners) consider(corner);
  return best;
}

// Face on face: the incident coin's face rests on the reference coin's face.
// The contact patch is where the two discs overlap, seen along the reference
// axis; its corners (four) become the contact points, each with its own
// distance, and a tilted coin adds its lowest point in the patch.
void FaceContacts(const CoinGeometry& reference, const CoinGeometry& incident, bool referenceIsB, ContactSet& out) {
  btVector3 n = reference.axis;
  if ((incident.center - reference.center).dot(n) < 0) n = -n;  // from reference toward incident
  const btVector3 incidentAxis = incident.axis.dot(n) < 0 ? -incident.axis : incident.axis;

  const btVector3 referenceFace = reference.center + n * reference.halfHeight;
  const btVector3 incidentFace = incident.center - incidentAxis * incident.halfHeight;

  btVector3 offset = incidentFace - referenceFace;
  offset -= n * offset.dot(n);
  const btScalar apart = offset.length();
  const btScalar rr = reference.radius;
  const btScalar ri = incident.radius;
  if (apart >= rr + ri) return;  // side by side with a gap: no face contact

  // Points go along the line of centres; for coins centred on each other,
  // along the tilt (where the incident coin is lowest), or else along a
  // direction fixed to the reference coin.
  btVector3 u;
  btVector3 tilt;
  const bool tilted = Across(incidentAxis, n, NO_TILT_SIN, tilt);
  if (apart > btScalar(1e-4))
    u = offset / apart;
  else if (tilted)
    u = tilt;
  else
    u = reference.sideways;  // across its own axis, which is n
  const btVector3 v = n.cross(u);

  Planar corners[4];
  if (apart + ri <= rr) {  // the incident disc lies within the reference disc
    corners[0] = {apart - ri, 0};
    corners[1] = {apart + ri, 0};
    corners[2] = {apart, ri};
    corners[3] = {apart, -ri};
  } else if (apart + rr <= ri) {  // and the other way round
    corners[0] = {-rr, 0};
    corners[1] = {rr, 0};
    corners[2] = {0, rr};
    corners[3] = {0, -rr};
  } else {
    // The lens between two overlapping circles: its two tips and its two
    // ends along the line of centres.
    const btScalar x0 = (apart * apart + rr * rr - ri * ri) / (2 * apart);
    const btScalar y0 = SquareRootOrZero(rr * rr - x0 * x0);
    corners[0] = {apart - ri, 0};
    corners[1] = {rr, 0};
    corners[2] = {x0, y0};
    corners[3] = {x0, -y0};
  }

  // A tilted incident face is lowest at the patch's far side in the
  // direction of its tilt: that point goes in too, so the deepest contact is
  // never missed.
  const Planar lowest = tilted ? FarthestInPatch(apart, rr, ri, tilt.dot(u), tilt.dot(v), corners) : Planar{0, 0};

  const btScalar facing = n.dot(incidentAxis);  // close to 1: the caller checked the tilt
  auto add = [&](const Planar& corner) {
    const btVector3 onReference = referenceFace + u * corner.x + v * corner.y;
    // Height of the incident face above this point, measured along n.
    const btScalar height = (incidentFace - onReference).dot(incidentAxis) / facing;
    const btVector3 onIncident = onReference + n * height;
    if (referenceIsB)
      out.Add(onReference, n, height);
    else
      out.Add(onIncident, -n, height);
  };
  if (tilted) add(lowest);
  for (const Planar& corner : corners) add(corner);
}

// Rim against rim: two coins side by side. The contact is a short line across
// the thickness where their heights overlap; its two ends become the points.
void RimContacts(const CoinGeometry& a, const CoinGeometry& b, const btVector3& sideways, btScalar lateral,
                 btScalar along, btScalar distance, ContactSet& out) {
  const btScalar bHalf = b.halfHeight * std::fabs(a.axis.dot(b.axis));
  btScalar low = std::max(-a.halfHeight, along - bHalf);
  btScalar high = std::min(a.halfHeight, along + bHalf);
  if (low > high) low = high = (low + high) / 2;
  // B's surface nearest to A, measured from A's axis.
  const btScalar bSurface = lateral - Reach(b, sideways);
  const btVector3 normal = -sideways;  // from B toward A
  out.Add(a.center + a.axis * low + sideways * bSurface, normal, distance);
  if (high - low > TINY) out.Add(a.center + a.axis * high + sideways * bSurface, normal, distance);
}

}  // namespace

bool IsCoinShape(const btCollisionShape& shape) {
  if (shape.getShapeType() != CYLINDER_SHAPE_PROXYTYPE) return false;
  const auto& cylinder = static_cast<const btCylinderShape&>(shape);
  if (cylinder.getUpAxis() != 1) return false;
  const btVector3 half = cylinder.getHalfExtentsWithMargin();
  return half.y() < half.x() && std::fabs(half.x() - half.z()) <= TINY * half.x();
}

CoinGeometry CoinFrom(const btCylinderShape& shape, const btTransform& placement) {
  const btVector3 half = shape.getHalfExtentsWithMargin();
  const btMatrix3x3& basis = placement.getBasis();
  return {placement.getOrigin(), basis.getColumn(1), half.x(), half.y(), basis.getColumn(0)};
}

CoinCase CoinCoinContacts(const CoinGeometry& a, const CoinGeometry& b, btScalar margin, ContactSet& out) {
  const btScalar cosine = std::fabs(a.axis.dot(b.axis));
  if (cosine < FACE_COS_LIMIT) return CoinCase::GENERAL;

  // Separating-axis figures along both axes and across: how far the coins
  // overlap along each (negative: a gap along it, so no contact at all).
  const btVector3 d = b.center - a.center;
  const btScalar alongA = d.dot(a.axis);
  const btScalar overlapAlongA = a.halfHeight + Reach(b, a.axis) - std::fabs(alongA);
  const btScalar overlapAlongB = b.halfHeight + Reach(a, b.axis) - std::fabs(d.dot(b.axis));
  const btVector3 across = d - a.axis * alongA;
  const btScalar lateral = across.length();
  btScalar overlapAcross = SIMD_INFINITY;
  btVector3 sideways(0, 0, 0);
  if (lateral > TINY) {
    sideways = across / lateral;
    overlapAcross = a.radius + Reach(b, sideways) - lateral;
  }

  const btScalar overlapFace = std::min(overlapAlongA, overlapAlongB);
  if (std::min(overlapFace, overlapAcross) < -margin) return CoinCase::SEPARATED;

  // The least overlap says which way they would come apart: that is the contact.
  if (overlapAcross < overlapFace) {
    const btScalar sine = SquareRootOrZero(1 - cosine * cosine);
    if (sine > RIM_SIN_LIMIT) return CoinCase::GENERAL;
    RimContacts(a, b, sideways, lateral, alongA, -overlapAcross, out);
  } else if (overlapAlongA <= overlapAlongB) {
    FaceContacts(a, b, false, out);
  } else {
    FaceContacts(b, a, true, out);
  }
  return CoinCase::CONTACTS;
}

CoinCase CoinBoxContacts(const CoinGeometry& coin, const btTransform& box, const btVector3& halfExtents,
                         btScalar margin, ContactSet& out) {
  // Work in the box's frame (a vector times a basis is the basis' transpose
  // times the vector).
  const btMatrix3x3& basis = box.getBasis();
  const btVector3 p = (coin.center - box.getOrigin()) * basis;
  const btVector3 axis = coin.axis * basis;
  const CoinGeometry local{p, axis, coin.radius, coin.halfHeight, coin.sideways * basis};

  int face = 0;
  btScalar faceOverlap = SIMD_INFINITY;
  for (int i = 0; i < 3; ++i) {
    btVector3 e(0, 0, 0);
    e[i] = 1;
    const btScalar overlap = halfExtents[i] + Reach(local, e) - std::fabs(p[i]);
    if (overlap < faceOverlap) {
      faceOverlap = overlap;
      face = i;
    }
  }
  const btScalar boxReachAlongAxis = halfExtents.x() * std::fabs(axis.x()) + halfExtents.y() * std::fabs(axis.y()) +
                                     halfExtents.z() * std::fabs(axis.z());
  const btScalar overlapAlongCoin = coin.halfHeight + boxReachAlongAxis - std::fabs(p.dot(axis));
  if (std::min(faceOverlap, overlapAlongCoin) < -margin) return CoinCase::SEPARATED;
  // The coin's face against a box edge or corner: not ours.
  if (overlapAlongCoin < faceOverlap - TINY) return CoinCase::GENERAL;

  const btScalar side = p[face] >= 0 ? 1 : -1;
  btVector3 f(0, 0, 0);
  f[face] = side;  // the box face's outward normal
  const int t1 = (face + 1) % 3;
  const int t2 = (face + 2) % 3;
  auto insideFace = [&](const btVector3& point, btScalar reach) {
    return std::fabs(point[t1]) + reach <= halfExtents[t1] && std::fabs(point[t2]) + reach <= halfExtents[t2];
  };

  btVector3 points[4];
  int count = 0;
  const btScalar facing = std::fabs(axis[face]);
  if (facing >= FACE_COS_LIMIT) {
    // Flat on the face: four points on the rim of the coin's near face, the
    // first at its low side when it tilts.
    const btVector3 faceCenter = p - axis * (coin.halfHeight * (axis.dot(f) > 0 ? 1 : -1));
    if (!insideFace(faceCenter, coin.radius)) return CoinCase::GENERAL;
    btVector3 u;
    if (!Across(-f, axis, NO_TILT_SIN, u)) u = local.sideways;
    const btVector3 v = axis.cross(u).normalized();
    points[count++] = faceCenter + u * coin.radius;
    points[count++] = faceCenter - u * coin.radius;
    points[count++] = faceCenter + v * coin.radius;
    points[count++] = faceCenter - v * coin.radius;
  } else if (facing <= RIM_SIN_LIMIT) {
    // On edge against the face: the line across the thickness nearest to it.
    const btVector3 toward = (-f - axis * (-f).dot(axis)).normalized();
    points[count++] = p + axis * coin.halfHeight + toward * coin.radius;
    points[count++] = p - axis * coin.halfHeight + toward * coin.radius;
    if (!insideFace(points[0], 0) || !insideFace(points[1], 0)) return CoinCase::GENERAL;
  } else {
    return CoinCase::GENERAL;  // leaning: the general test finds the rim point
  }

  const btVector3 normal = basis * f;
  for (int i = 0; i < count; ++i) {
    btVector3 onFace = points[i];
    const btScalar distance = onFace[face] * side - halfExtents[face];
    onFace[face] = side * halfExtents[face];
    out.Add(box * onFace, normal, distance);
  }
  return CoinCase::CONTACTS;
}

// --- the algorithm the dispatcher runs for each coin pair ---------------

namespace {

enum class Pairing { COIN_COIN, COIN_BOX, BOX_COIN };

class CoinPairAlgorithm : public btCollisionAlgorithm {
 public:
  CoinPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info, Pairing pairing,
                    btCollisionAlgorithmCreateFunc& general, CoinCounters& counters, const uint64_t& round)
      : btCollisionAlgorithm(info),
        manifold_(info.m_manifold),
        pairing_(pairing),
        generalFactory_(general),
        counters_(counters),
        round_(round) {}

  ~CoinPairAlgorithm() override {
    if (general_) {
      general_->~btCollisionAlgorithm();
      m_dispatcher->freeCollisionAlgorithm(general_);
    }
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    if (testedInRound_ == round_) return;  // its test ran ahead of the loop in this round
    FindMargin(*body0, *body1);
    ContactSet contacts;
    const CoinCase answer = Answer(*body0, *body1, margin_, contacts);
    Apply(answer, contacts, body0, body1, info, *result, counters_);
  }

  // The same test, run ahead of the dispatcher's loop on any thread. It goes
  // ahead only when all it touches is the pair's own: a manifold it already
  // holds, a general algorithm it has already made. Making either adds to the
  // dispatcher's shared lists, whose order the step's results depend on, so
  // such a pair is left, untouched, for the loop.
  bool TestAhead(const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1,
                 const btDispatcherInfo& info, CoinCounters& counters) {
    if (manifold_ && !ownManifold_) return false;
    FindMargin(body0, body1);
    ContactSet contacts;
    const CoinCase answer = Answer(body0, body1, margin_, contacts);
    if (answer == CoinCase::GENERAL ? !(manifold_ && general_) : !manifold_ && contacts.count > 0) return false;
    btManifoldResult result(&body0, &body1);
    Apply(answer, contacts, &body0, &body1, info, result, counters);
    testedInRound_ = round_;
    return true;
  }


  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // continuous collision is the world's swept-sphere pass, not ours
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 private:
  void FindMargin(const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1) {
    if (margin_ >= 0) return;
    // The same contact range the library gives the pair's manifold.
    margin_ = std::min(body0.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                       body1.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold));
  }

  void Apply(CoinCase answer, const ContactSet& contacts, const btCollisionObjectWrapper* body0,
             const btCollisionObjectWrapper* body1, const btDispatcherInfo& info, btManifoldResult& result,
             CoinCounters& counters) {
    if (answer == CoinCase::GENERAL) {
      ++counters.general;
      UseManifold(*body0, *body1, result);
      General(body0, body1).processCollision(body0, body1, info, &result);
      Finish(result);
      return;
    }
    ++counters.analytic;
    // Most pairs in a pile are apart: they need no manifold at all, which
    // spares the solver and the memory traffic of one per pair.
    if (contacts.count == 0 && !holdsPoints_) return;
    UseManifold(*body0, *body1, result);
    const bool boxFirst = pairing_ == Pairing::BOX_COIN;
    for (int i = 0; i < contacts.count; ++i) {
      const ContactPoint& c = contacts.points[i];
      if (boxFirst)  // our contacts are coin first; turn them around
        result.addContactPoint(-c.normalOnB, c.pointOnB + c.normalOnB * c.distance, c.distance);
      else
        result.addContactPoint(c.normalOnB, c.pointOnB, c.distance);
    }
    Finish(result);
  }

  CoinCase Answer(const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1, btScalar margin,
                  ContactSet& contacts) const {
    const btCollisionObjectWrapper& coinSide = pairing_ == Pairing::BOX_COIN ? body1 : body0;
    const btCollisionObjectWrapper& other = pairing_ == Pairing::BOX_COIN ? body0 : body1;
    if (!IsCoinShape(*coinSide.getCollisionShape())) return CoinCase::GENERAL;
    const auto& coinShape = static_cast<const btCylinderShape&>(*coinSide.getCollisionShape());
    const CoinGeometry coin = CoinFrom(coinShape, coinSide.getWorldTransform());
    if (pairing_ == Pairing::COIN_COIN) {
      if (!IsCoinShape(*other.getCollisionShape())) return CoinCase::GENERAL;
      const auto& otherShape = static_cast<const btCylinderShape&>(*other.getCollisionShape());
      return CoinCoinContacts(coin, CoinFrom(otherShape, other.getWorldTransform()), margin, contacts);
    }
    const auto& box = static_cast<const btBoxShape&>(*other.getCollisionShape());
    return CoinBoxContacts(coin, other.getWorldTransform(), box.getHalfExtentsWithMargin(), margin, contacts);
  }

  void UseManifold(const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1,
                   btManifoldResult& result) {
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(body0.getCollisionObject(), body1.getCollisionObject());
      ownManifold_ = true;
    }
    result.setPersistentManifold(manifold_);
  }

  // Drops points that have drifted apart; a manifold shared with a compound
  // is the compound's to refresh.
  void Finish(btManifoldResult& result) {
    if (!ownManifold_) {
      holdsPoints_ = true;  // not ours to know: always look again
      return;
    }
    result.refreshContactPoints();
    holdsPoints_ = manifold_->getNumContacts() > 0;
  }

  // The library's own algorithm for this pair, made on first need; it writes
  // into our manifold, so contacts carry over when a pair moves between the
  // fast path and the general one.
  btCollisionAlgorithm& General(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1) {
    if (!general_) {
      btCollisionAlgorithmConstructionInfo info(m_dispatcher, 0);
      info.m_manifold = manifold_;
      general_ = generalFactory_.CreateCollisionAlgorithm(info, body0, body1);
    }
    return *general_;
  }

  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
  bool holdsPoints_ = false;
  btScalar margin_ = -1;  // contact range, found on the first test
  Pairing pairing_;
  btCollisionAlgorithmCreateFunc& generalFactory_;
  btCollisionAlgorithm* general_ = nullptr;
  CoinCounters& counters_;
  const uint64_t& round_;                         // the dispatcher loop's round, counted by CoinAlgorithms
  uint64_t testedInRound_ = ~uint64_t{0};         // the round whose test ran ahead of the loop
};

bool IsCoinPairing(int type0, int type1) {
  const bool cylinder0 = type0 == CYLINDER_SHAPE_PROXYTYPE;
  const bool cylinder1 = type1 == CYLINDER_SHAPE_PROXYTYPE;
  return (cylinder0 && cylinder1) || (cylinder0 && type1 == BOX_SHAPE_PROXYTYPE) ||
         (cylinder1 && type0 == BOX_SHAPE_PROXYTYPE);
}

// The pair's coin algorithm: the dispatcher makes the pair's algorithm from
// its two shapes' types, and these types get ours.
CoinPairAlgorithm* CoinAlgorithmOf(const btBroadphasePair& pair) {
  if (!pair.m_algorithm) return nullptr;
  const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!IsCoinPairing(object0->getCollisionShape()->getShapeType(), object1->getCollisionShape()->getShapeType()))
    return nullptr;
  return static_cast<CoinPairAlgorithm*>(pair.m_algorithm);
}

}  // namespace

struct CoinAlgorithms::Factory : btCollisionAlgorithmCreateFunc {
  Factory(Pairing pairing_, btCollisionAlgorithmCreateFunc& general_, CoinCounters& counters_, const uint64_t& round_)
      : pairing(pairing_), general(general_), counters(counters_), round(round_) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper*,
                                                 const btCollisionObjectWrapper*) override {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CoinPairAlgorithm));
    return new (memory) CoinPairAlgorithm(info, pairing, general, counters, round);
  }

  Pairing pairing;
  btCollisionAlgorithmCreateFunc& general;
  CoinCounters& counters;
  const uint64_t& round;
};

CoinAlgorithms::CoinAlgorithms(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                               CoinCounters& counters) {
  const int cylinder = CYLINDER_SHAPE_PROXYTYPE;
  const int box = BOX_SHAPE_PROXYTYPE;
  coinCoin_ = new Factory(Pairing::COIN_COIN, *configuration.getCollisionAlgorithmCreateFunc(cylinder, cylinder),
                          counters, round_);
  coinBox_ = new Factory(Pairing::COIN_BOX, *configuration.getCollisionAlgorithmCreateFunc(cylinder, box), counters,
                         round_);
  boxCoin_ = new Factory(Pairing::BOX_COIN, *configuration.getCollisionAlgorithmCreateFunc(box, cylinder), counters,
                         round_);
  dispatcher.registerCollisionCreateFunc(cylinder, cylinder, coinCoin_);
  dispatcher.registerCollisionCreateFunc(cylinder, box, coinBox_);
  dispatcher.registerCollisionCreateFunc(box, cylinder, boxCoin_);
}

CoinAlgorithms::~CoinAlgorithms() {
  delete coinCoin_;
  delete coinBox_;
  delete boxCoin_;
}

int CoinAlgorithms::AlgorithmSize() { return static_cast<int>(sizeof(CoinPairAlgorithm)); }

bool CoinAlgorithms::TestAhead(const btBroadphasePair& pair, const btDispatcherInfo& info, CoinCounters& counters) {
  CoinPairAlgorithm* algorithm = CoinAlgorithmOf(pair);
  if (!algorithm) return false;
  // The pair as the library's loop would hand it over.
  const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const btCollisionObjectWrapper body0(nullptr, object0->getCollisionShape(), object0, object0->getWorldTransform(),
                                       -1, -1);
  const btCollisionObjectWrapper body1(nullptr, object1->getCollisionShape(), object1, object1->getWorldTransform(),
                                       -1, -1);
  return algorithm->TestAhead(body0, body1, info, counters);
}

}  // namespace zorvex::physics_detail
