#include "engine/graphics/mesh_renderer.h"

namespace eng {

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
}

}  // namespace eng
