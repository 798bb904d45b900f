#include "engine/graphics/mesh_renderer.h"

#include <algorithm>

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

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
}

bool MeshRenderer::IsInstance(int index) const {
  if (index < 0 || index >= static_cast<int>(materials_.size()) || !materials_[index]) return false;
  const Material* material = materials_[index].get();
  return std::find(owned_.materials.begin(), owned_.materials.end(), material) !=
         owned_.materials.end();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
  for (int i = 0; i < static_cast<int>(materials_.size()); ++i) {
    if (!materials_[i] || IsInstance(i)) continue;
    auto instance = std::make_shared<Material>(*materials_[i]);
    instance->SetName(materials_[i]->Name() + " (Instance)");
    owned_.materials.push_back(instance.get());
    materials_[i] = std::move(instance);
  }
  return materials_;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
  const std::vector<std::shared_ptr<Material>>& materials = Materials();
  return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
}

}  // namespace eng
