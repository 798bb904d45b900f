#include "engine/graphics/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"

namespace eng {

Bounds MeshRenderer::WorldBounds() const {
  const Transform& transform = *GetTransform();
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr || !filter->SharedMesh()) return Bounds(transform.Position(), {});
  const Bounds local = filter->SharedMesh()->Bounds();
  const Vector3 lo = local.Min();
  const Vector3 hi = local.Max();
  // The eight corners carried into the world, boxed again.
  Bounds world(transform.TransformPoint(lo), {});
  for (int corner = 1; corner < 8; ++corner) {
    world.Encapsulate(transform.TransformPoint(
        {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
  }
  return world;
}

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
