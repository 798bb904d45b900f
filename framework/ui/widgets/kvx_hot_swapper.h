// Swappers: components that show one item of a bank, chosen explicitly by SwapTo with an
// index or an enumeration value (its integer is the index). Giving a swapper another bank
// keeps its index when the bank is big enough, else takes the bank's last index, and shows
// nothing new until the next SwapTo. A swap outside the bank, or without a target or bank, is
// refused and logged; the previous item stays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/kvx_hot_swap_bank.h"

namespace KVX {

template <class T, class TBank>
class KVXHotSwapper : public eng::Behaviour {
 public:
  const std::shared_ptr<TBank>& bank() const { return bank_; }
  void SetBank(std::shared_ptr<TBank> value) {
    if (value == bank_) return;
    bank_ = std::move(value);
    if (!bank_) {
      currentHotSwapIndex = 0;
    } else if (currentHotSwapIndex >= bank_->Count()) {
      currentHotSwapIndex = bank_->Count() > 0 ? bank_->Count() - 1 : 0;
    }
  }
  int32_t GetCurrentHotSwapImageIndex() const { return currentHotSwapIndex; }

  virtual void SwapTo(int32_t argImageIndex) = 0;
  template <class TEnum>
  requires std::is_enum_v<TEnum>
  void SwapTo(TEnum argImageEnum) { SwapTo(static_cast<int32_t>(argImageEnum)); }

  int32_t currentHotSwapIndex = 0;

 protected:
  KVXHotSwapper() = default;
  KVXHotSwapper(const KVXHotSwapper&) = default;
  bool InBank(int32_t index) const { return bank_ && index >= 0 && index < bank_->Count(); }
  // "{object} can not swap to index {index}. …"
  void LogRefusedSwap(int32_t index) const;

 private:
  std::shared_ptr<TBank> bank_;
};

class KVXHotSwapImage
    : public eng::Cloneable<KVXHotSwapImage, KVXHotSwapper<eng::SpritePtr, KVXHotSwapImageBank>> {
 public:
  using KVXHotSwapper::SwapTo;
  eng::ObjPtr<eng::Image> targetImage;
  void SwapTo(int32_t argImageIndex) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(targetImage); }
};

// A picture and a caption shown together.
class KVXTextGraphicPair : public eng::Cloneable<KVXTextGraphicPair> {
 public:
  eng::ObjPtr<eng::Image> image;
  eng::ObjPtr<eng::Label> label;
  void SetImageAndText(eng::SpritePtr sprite, const std::string& text);
  void SetImageAndText(const KVXTextGraphicDefinition& definition);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(image);
    remap.Remap(label);
  }
};

class KVXHotSwapTextGraphicPair
    : public eng::Cloneable<
          KVXHotSwapTextGraphicPair,
          KVXHotSwapper<KVXTextGraphicDefinition, KVXHotSwapTextGraphicDefinitionBank>> {
 public:
  using KVXHotSwapper::SwapTo;
  eng::ObjPtr<KVXTextGraphicPair> targetTextGraphicPair;
  void SwapTo(int32_t argImageIndex) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(targetTextGraphicPair);
  }
};

// Puts the bank's texture as the main texture of one of a mesh renderer's materials.
class KVXHotSwapMeshRendererMaterialBase
    : public KVXHotSwapper<eng::TexturePtr, KVXHotSwapTextureBank> {
 public:
  using KVXHotSwapper::SwapTo;
  eng::MeshRenderer* targetMeshRenderer() const { return targetMeshRenderer_.Get(); }
  void SetTargetMeshRenderer(eng::MeshRenderer* renderer) { targetMeshRenderer_ = renderer; }
  int32_t materialIndex() const { return materialIndex_; }
  // Clamped into 0 … GetNumMaterials(); a new index gets the current texture at once.
  void SetMaterialIndex(int32_t value);

  void SwapTo(int32_t argImageIndex) override;
  // The renderer's material at materialIndex (own or shared, by class); null without one.
  virtual std::shared_ptr<eng::Material> targetMaterial() = 0;
  // The last valid material index.
  virtual int32_t GetNumMaterials() = 0;

  // Fills the renderer from the same object when it is empty.
  void Reset();

 protected:
  KVXHotSwapMeshRendererMaterialBase() = default;
  KVXHotSwapMeshRendererMaterialBase(const KVXHotSwapMeshRendererMaterialBase&) = default;
  int32_t ClampedIndex();
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(targetMeshRenderer_); }

 private:
  eng::ObjPtr<eng::MeshRenderer> targetMeshRenderer_;
  int32_t materialIndex_ = 0;
};

// Changes this renderer alone: its own material instances.
class KVXHotSwapMeshRendererMaterial
    : public eng::Cloneable<KVXHotSwapMeshRendererMaterial, KVXHotSwapMeshRendererMaterialBase> {
 public:
  std::shared_ptr<eng::Material> targetMaterial() override;
  int32_t GetNumMaterials() override;
};

// Changes every renderer that shares the material.
class KVXHotSwapMeshRendererSharedMaterial
    : public eng::Cloneable<KVXHotSwapMeshRendererSharedMaterial,
                            KVXHotSwapMeshRendererMaterialBase> {
 public:
  std::shared_ptr<eng::Material> targetMaterial() override;
  int32_t GetNumMaterials() override;
};

}  // namespace KVX
