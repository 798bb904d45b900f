#include "engine/graphics/mesh_filter.h"

namespace eng {

void MeshFilter::SetSharedMesh(std::shared_ptr<eng::Mesh> mesh) {
  shared_mesh_ = std::move(mesh);
  owns_mesh_ = false;
}

const std::shared_ptr<eng::Mesh>& MeshFilter::Mesh() {
  if (!owns_mesh_) {
    shared_mesh_ =
        shared_mesh_ ? std::make_shared<eng::Mesh>(*shared_mesh_) : std::make_shared<eng::Mesh>();
    if (!shared_mesh_->Name().empty()) shared_mesh_->SetName(shared_mesh_->Name() + " Instance");
    owns_mesh_ = true;
  }
  return shared_mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<eng::Mesh> mesh) {
  shared_mesh_ = std::move(mesh);
  owns_mesh_ = shared_mesh_ != nullptr;
}

}  // namespace eng
