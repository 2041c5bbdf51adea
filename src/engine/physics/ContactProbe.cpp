/*
 * Finds the contact between two single shapes, boxes or cylinders, without a physics world. Each
 * call builds its own Bullet dispatcher, installs the coin algorithms if the path asks for them,
 * and runs the narrow phase once on the pair. The resulting points are reduced to a count, the
 * deepest distance and the normal at that point.
 */
#include "engine/physics/ContactProbe.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <memory>

#include "engine/physics/internal/CoinContacts.h"
#include "engine/physics/internal/Convert.h"

namespace zorvex {
namespace {

using namespace physics_detail;

std::unique_ptr<btCollisionShape> MakeShape(const ProbeShape& shape) {
  // Bullet takes half extents: a box of size (2,4,6) is built from (1,2,3). The cylinder stands
  // along y, so only its height is halved.
  if (shape.kind == ProbeShape::Kind::BOX) return std::make_unique<btBoxShape>(ToBullet(shape.size * 0.5f));
  return std::make_unique<btCylinderShape>(btVector3(shape.radius, shape.height * 0.5f, shape.radius));
}

}  // namespace

ProbeResult ProbeContact(const ProbeShape& a, const ProbeShape& b, ContactPath path) {
  btDefaultCollisionConstructionInfo construction;
  // Bullet allocates algorithms from a pool with a fixed element size, so the custom size must be
  // known before the configuration is constructed.
  construction.m_customCollisionAlgorithmMaxElementSize = CoinAlgorithms::AlgorithmSize();
  btDefaultCollisionConfiguration configuration(construction);
  btCollisionDispatcher dispatcher(&configuration);
  CoinCounters counters;
  // Declared after the dispatcher, configuration and counters it is given, so it is destroyed
  // before them.
  std::unique_ptr<CoinAlgorithms> coinAlgorithms;
  if (path == ContactPath::COIN_FAST_PATH)
    coinAlgorithms = std::make_unique<CoinAlgorithms>(dispatcher, configuration, counters);

  auto shapeA = MakeShape(a);
  auto shapeB = MakeShape(b);
  btCollisionObject objectA, objectB;
  objectA.setCollisionShape(shapeA.get());
  objectB.setCollisionShape(shapeB.get());
  objectA.setWorldTransform(ToBullet(a.position, a.rotation));
  objectB.setWorldTransform(ToBullet(b.position, b.rotation));

  btCollisionObjectWrapper wrapperA(nullptr, shapeA.get(), &objectA, objectA.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wrapperB(nullptr, shapeB.get(), &objectB, objectB.getWorldTransform(), -1, -1);
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wrapperA, &wrapperB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&wrapperA, &wrapperB);
  btDispatcherInfo info;
  algorithm->processCollision(&wrapperA, &wrapperB, info, &result);

  ProbeResult probe;
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  for (int m = 0; m < manifolds.size(); ++m) {
    const btPersistentManifold& manifold = *manifolds[m];
    // An algorithm may hold the pair in the opposite order. Bullet's normal points from body 1
    // towards body 0, so it is negated when A is not body 0; the reported normal thus points from
    // B towards A either way.
    const bool swapped = manifold.getBody0() != &objectA;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      const float distance = static_cast<float>(point.getDistance());
      // Penetration gives a negative distance, so the smallest is the deepest: 0.01, -0.02 and
      // -0.01 yield -0.02 and three points. The first point is taken whatever deepest started as.
      if (probe.points == 0 || distance < probe.deepest) {
        probe.deepest = distance;
        probe.normal = FromBullet(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
      }
      ++probe.points;
    }
  }
  probe.answeredByFastPath = path == ContactPath::COIN_FAST_PATH && counters.analytic > 0;

  // The algorithm lives in memory owned by the dispatcher, so it is destroyed by hand and its
  // memory handed back, not deleted. This comes after the manifolds have been read, as they may
  // belong to it.
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  return probe;
}

}  // namespace zorvex
