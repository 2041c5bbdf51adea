#pragma once
// Leaves a trail behind its object, so that a small fast thing can be
// followed by eye: `length` copies of a mesh, each where the object was
// `spacing` physics steps before the copy ahead of it, smaller and fainter
// toward the tail. The copies are objects of their own at the scene's top
// (a rolling ball's children would turn with it) and go when the object
// goes. Scenery only: they have no body and take no part in the physics.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace zorvex {

class Mesh;

class Trail : public Component {
 public:
  Trail(std::shared_ptr<const Mesh> mesh_, Material look_, int length_, int spacing_)
      : mesh(std::move(mesh_)), look(look_), length(length_), spacing(spacing_) {}

  std::shared_ptr<const Mesh> mesh;
  Material look;    // of the copy nearest the object; the others fade from it
  int length = 0;   // copies
  int spacing = 1;  // physics steps between two copies
  float tailScale = 0.35f;  // the last copy's size, against the first's

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  const std::vector<ObjectRef>& Copies() const { return copies; }

 private:
  void Place();

  std::vector<ObjectRef> copies;
  std::vector<Vector3> path;  // the object's last positions, newest first
};

}  // namespace zorvex
