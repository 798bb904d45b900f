/*
 * Checks a requested index against the bank, hands the item to the target and only then records
 * the index, so a refused swap leaves the recorded index as it was. The image and caption swappers
 * look for a missing target on their own object at the first swap. The mesh renderer swappers
 * share one swap routine and differ in which material list they pick from.
 */
#include "framework/ui/widgets/kvx_hot_swapper.h"

#include <algorithm>

#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX {

std::string KVXTextGraphicDefinition::text() const {
  return KVXFrameworkServicesPort::TranslateText(textLocId);
}

template <class T, class TBank>
void KVXHotSwapper<T, TBank>::LogRefusedSwap(int32_t index) const {
  KVXLogger::LogErrorFormat(
      "{0} can not swap to index {1}. Make sure the index is in range and it is setup for "
      "hotswapping!",
      Name(), index);
}

// The template's log method is defined in this source file, so each item and bank pairing used
// elsewhere needs an instantiation here, or linking fails.
template class KVXHotSwapper<eng::SpritePtr, KVXHotSwapImageBank>;
template class KVXHotSwapper<KVXTextGraphicDefinition, KVXHotSwapTextGraphicDefinitionBank>;
template class KVXHotSwapper<eng::TexturePtr, KVXHotSwapTextureBank>;

void KVXHotSwapImage::SwapTo(int32_t argImageIndex) {
  if (!targetImage) targetImage = GetComponent<eng::Image>();
  // InBank is also false without a bank, so the dereference below is reached only with one.
  if (!targetImage || !InBank(argImageIndex)) {
    LogRefusedSwap(argImageIndex);
    return;
  }
  targetImage->SetSprite((*bank())[argImageIndex]);
  currentHotSwapIndex = argImageIndex;
}

// Either part may be missing: a pair with only a label still updates its caption.
void KVXTextGraphicPair::SetImageAndText(eng::SpritePtr sprite, const std::string& text) {
  if (eng::Image* picture = image.Get()) picture->SetSprite(std::move(sprite));
  if (eng::Label* caption = label.Get()) caption->SetText(text);
}

void KVXTextGraphicPair::SetImageAndText(const KVXTextGraphicDefinition& definition) {
  // The caption is translated at this moment, so text already shown changes language only when it
  // is set again.
  SetImageAndText(definition.sprite, definition.text());
}

void KVXHotSwapTextGraphicPair::SwapTo(int32_t argImageIndex) {
  if (!targetTextGraphicPair) targetTextGraphicPair = GetComponent<KVXTextGraphicPair>();
  if (!targetTextGraphicPair || !InBank(argImageIndex)) {
    LogRefusedSwap(argImageIndex);
    return;
  }
  targetTextGraphicPair->SetImageAndText((*bank())[argImageIndex]);
  currentHotSwapIndex = argImageIndex;
}

int32_t KVXHotSwapMeshRendererMaterialBase::ClampedIndex() {
  // Clamped again on each use, because the renderer may have changed since the index was set.
  // GetNumMaterials is the last index, not a count: 3 materials give 2. Without a renderer it is
  // -1, which max turns into 0, so callers must rule out an empty list themselves.
  return std::clamp(materialIndex_, 0, std::max(0, GetNumMaterials()));
}

void KVXHotSwapMeshRendererMaterialBase::SetMaterialIndex(int32_t value) {
  const int32_t clamped = std::clamp(value, 0, std::max(0, GetNumMaterials()));
  if (clamped == materialIndex_) return;
  // Stored before the swap, which finds its material through this index. The material chosen
  // before keeps the texture it was given.
  materialIndex_ = clamped;
  SwapTo(currentHotSwapIndex);
}

// An index outside the texture bank would read past its items: refused like the image swap.
void KVXHotSwapMeshRendererMaterialBase::SwapTo(int32_t argImageIndex) {
  if (!targetMeshRenderer_ || !bank()) {
    KVXLogger::LogError(Name() + " is not set up for hot swapping!");
    return;
  }
  if (!InBank(argImageIndex)) {
    LogRefusedSwap(argImageIndex);
    return;
  }
  // Null when the renderer has no materials, which is refused like a bad index.
  std::shared_ptr<eng::Material> material = targetMaterial();
  if (!material) {
    LogRefusedSwap(argImageIndex);
    return;
  }
  material->SetMainTexture((*bank())[argImageIndex]);
  currentHotSwapIndex = argImageIndex;
}

void KVXHotSwapMeshRendererMaterialBase::Reset() {
  if (!targetMeshRenderer_) targetMeshRenderer_ = GetComponent<eng::MeshRenderer>();
}

std::shared_ptr<eng::Material> KVXHotSwapMeshRendererMaterial::targetMaterial() {
  eng::MeshRenderer* renderer = targetMeshRenderer();
  if (renderer == nullptr) return nullptr;
  const auto& materials = renderer->Materials();
  if (materials.empty()) return nullptr;
  return materials[static_cast<size_t>(ClampedIndex())];
}

int32_t KVXHotSwapMeshRendererMaterial::GetNumMaterials() {
  eng::MeshRenderer* renderer = targetMeshRenderer();
  // Counts the shared list although the index is used on the renderer's own list, so both must
  // have the same length.
  return renderer == nullptr ? -1 : static_cast<int32_t>(renderer->SharedMaterials().size()) - 1;
}

std::shared_ptr<eng::Material> KVXHotSwapMeshRendererSharedMaterial::targetMaterial() {
  eng::MeshRenderer* renderer = targetMeshRenderer();
  if (renderer == nullptr) return nullptr;
  const auto& materials = renderer->SharedMaterials();
  if (materials.empty()) return nullptr;
  return materials[static_cast<size_t>(ClampedIndex())];
}

int32_t KVXHotSwapMeshRendererSharedMaterial::GetNumMaterials() {
  eng::MeshRenderer* renderer = targetMeshRenderer();
  return renderer == nullptr ? -1 : static_cast<int32_t>(renderer->SharedMaterials().size()) - 1;
}

}  // namespace KVX
