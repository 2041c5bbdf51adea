#pragma once
// Draws a mesh at its object's placement with a material. Objects sharing a
// mesh, a texture and a finish are drawn together in one instanced batch,
// so a table of a thousand coins costs a handful of draw calls.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace zorvex {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh_, Material material_)
      : mesh(std::move(mesh_)), material(std::move(material_)) {}

  std::shared_ptr<const Mesh> mesh;
  Material material;
};

}  // namespace zorvex
