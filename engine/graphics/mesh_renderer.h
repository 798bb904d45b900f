// The renderer of its object's MeshFilter mesh. Nothing draws meshes headless: the lighting,
// probe and motion-vector settings and the materials are kept as set, for code that
// configures renderers and reads them back, as are the sorting layer and order.
//
// The shared materials are the ones the renderer was given, shared with every renderer that
// has them. Materials() gives this renderer's own instances instead: the first call copies
// each shared material into an instance of this renderer and renders with the copies from
// then on, so changing one changes this renderer alone. A renderer copied by Instantiate
// makes instances of its own on its first Materials() call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/material.h"

namespace eng {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };
enum class ReflectionProbeUsage { Off, BlendProbes, BlendProbesAndSkybox, Simple };
enum class MotionVectorGenerationMode { Camera, Object, ForceNoMotion };

class MeshRenderer : public Cloneable<MeshRenderer> {
 public:
  ShadowCastingMode ShadowCasting() const { return shadow_casting_; }
  void SetShadowCasting(ShadowCastingMode mode) { shadow_casting_ = mode; }
  bool ReceiveShadows() const { return receive_shadows_; }
  void SetReceiveShadows(bool receive) { receive_shadows_ = receive; }
  LightProbeUsage LightProbes() const { return light_probes_; }
  void SetLightProbes(LightProbeUsage usage) { light_probes_ = usage; }
  ReflectionProbeUsage ReflectionProbes() const { return reflection_probes_; }
  void SetReflectionProbes(ReflectionProbeUsage usage) { reflection_probes_ = usage; }
  MotionVectorGenerationMode MotionVectors() const { return motion_vectors_; }
  void SetMotionVectors(MotionVectorGenerationMode mode) { motion_vectors_ = mode; }

  const std::string& SortingLayerName() const { return sorting_layer_name_; }
  void SetSortingLayerName(std::string name) { sorting_layer_name_ = std::move(name); }
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  // The world box of the mesh on this object's MeshFilter: its local bounds carried through
  // the transform; a box of no size at the object's position without a mesh.
  Bounds WorldBounds() const;

  // The first material, or null without any.
  std::shared_ptr<Material> SharedMaterial() const;
  // Replaces the first material (adds one when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own material instances (made on first use, named "<name> (Instance)").
  const std::vector<std::shared_ptr<Material>>& Materials();
  // The first own instance, or null without any material.
  std::shared_ptr<Material> GetMaterial();
  // Whether the material in that slot is an instance of this renderer.
  bool IsInstance(int index) const;

 private:
  ShadowCastingMode shadow_casting_ = ShadowCastingMode::On;
  bool receive_shadows_ = true;
  LightProbeUsage light_probes_ = LightProbeUsage::BlendProbes;
  ReflectionProbeUsage reflection_probes_ = ReflectionProbeUsage::BlendProbes;
  MotionVectorGenerationMode motion_vectors_ = MotionVectorGenerationMode::Object;
  std::string sorting_layer_name_ = "Default";
  int sorting_order_ = 0;
  std::vector<std::shared_ptr<Material>> materials_;
  // The instances this renderer made; a copy of the renderer starts without any.
  struct OwnedInstances {
    OwnedInstances() = default;
    OwnedInstances(const OwnedInstances&) {}
    OwnedInstances& operator=(const OwnedInstances&) {
      materials.clear();
      return *this;
    }
    std::vector<const Material*> materials;
  } owned_;
};

}  // namespace eng
