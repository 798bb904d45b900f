// Holds the mesh an object shows. The shared mesh may be used by many filters; Mesh() gives
// this filter a copy of its own the first time it is asked for, so changing that copy leaves
// the other users alone (the copy then becomes the shared mesh too). Clones of the object
// share the mesh.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/graphics/mesh.h"

namespace eng {

class MeshFilter : public Cloneable<MeshFilter, Component> {
 public:
  MeshFilter() = default;
  // A copy shares the mesh; its first Mesh() call makes its own.
  MeshFilter(const MeshFilter& other) : Cloneable(other), shared_mesh_(other.shared_mesh_) {}

  const std::shared_ptr<eng::Mesh>& SharedMesh() const { return shared_mesh_; }
  void SetSharedMesh(std::shared_ptr<eng::Mesh> mesh);

  // The filter's own mesh: the shared mesh's copy (named "<name> Instance") made on first
  // use, or a new empty mesh when there is none. Null never.
  const std::shared_ptr<eng::Mesh>& Mesh();
  // Takes mesh as the filter's own.
  void SetMesh(std::shared_ptr<eng::Mesh> mesh);

 private:
  std::shared_ptr<eng::Mesh> shared_mesh_;
  bool owns_mesh_ = false;
};

}  // namespace eng
