#pragma once
// The library's discrete world, with one change: a body whose contacts are
// kept this step (ContactDispatcher: settled, within the reuse distance of
// where its contacts were last tested) keeps its bounds from then too. Its
// bounds were set where it stood at that test and it has moved less than the
// reuse distance since, far less than the contact margin the bounds carry.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/internal/ContactDispatcher.h"

namespace zorvex::physics_detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
      if (ContactDispatcher::IsSettled(*object)) continue;
      updateSingleAabb(object);
    }
  }
};

}  // namespace zorvex::physics_detail
