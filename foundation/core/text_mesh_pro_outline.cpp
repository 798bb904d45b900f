#include "foundation/core/text_mesh_pro_outline.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "foundation/resources/resources_loader.h"

namespace DX {

std::map<int64_t, int>& TextMeshProOutline::instanceMaterialDict() {
  static std::map<int64_t, int> dict;
  static const bool registered = rt::StaticReset::Register([] { dict.clear(); });
  (void)registered;
  return dict;
}

bool TextMeshProOutline::Create() {
  if (!text) text = GetSceneObject()->GetComponent<eng::Label>();
  eng::Label* label = text.Get();
  if (label == nullptr) return false;
  if (material) return true;  // used as it is; not counted
  // A text without any material gets a fresh one rather than nothing to write on.
  const std::shared_ptr<eng::Material> source = label->SharedMaterial();
  material = source ? std::make_shared<eng::Material>(*source)
                    : std::make_shared<eng::Material>("Distance Field");
  ++instanceMaterialDict()[material->GetHashCode()];
  _isCreate = true;
  return true;
}

TextMeshProOutline& TextMeshProOutline::SetOutline(const eng::Color& color, float thickneess,
                                                   bool isInit) {
  if (!_isCreate && !Create()) return *this;
  Outline_Color = color;
  material->EnableKeyword(kOutlineOn);
  material->SetColor(kOutlineColor, color);
  if (thickneess != kKeep) {
    const float width = std::clamp(thickneess, 0.0f, 1.0f);
    material->SetFloat(kOutlineWidth, width);
    Outline_Thickness = width;
  }
  if (!isInit) {
    SetBold();
    SetAllDirty();
  }
  return *this;
}

TextMeshProOutline& TextMeshProOutline::SetShadow(const eng::Color& color, float dilate, float x,
                                                  float y, bool isInit) {
  if (!_isCreate && !Create()) return *this;
  Shadow_Color = color;
  material->SetColor(kUnderlayColor, color);
  if (y != kKeep && x != kKeep && dilate != kKeep) {
    material->EnableKeyword(kUnderlayOn);
    material->SetFloat(kUnderlayOffsetX, std::clamp(x, -1.0f, 1.0f));
    material->SetFloat(kUnderlayOffsetY, std::clamp(y, -1.0f, 1.0f));
    material->SetFloat(kUnderlayDilate, std::clamp(dilate, -1.0f, 1.0f));
  } else {
    material->DisableKeyword(kUnderlayOn);
  }
  if (!isInit) {
    SetBold();
    SetAllDirty();
  }
  return *this;
}

TextMeshProOutline& TextMeshProOutline::SetFace(float dilate, bool isInit,
                                                std::shared_ptr<eng::Texture2D> texture) {
  if (!_isCreate && !Create()) return *this;
  material->SetFloat(kFaceDilate, std::clamp(dilate, -1.0f, 1.0f));
  material->SetTexture(kFaceTex, std::move(texture));
  if (!isInit) SetAllDirty();
  return *this;
}

void TextMeshProOutline::SetBold() {
  if (!isBold) return;
  eng::Label* label = text.Get();
  if (label == nullptr) return;
  const bool anyEffect = Outline_Thickness != 0.0f || Shadow_Dilate != 0.0f ||
                         Shadow_Offset_x != 0.0f || Shadow_Offset_y != 0.0f;
  if (anyEffect) {
    label->SetBold(true);
  } else {
    label->SetFontStyleNormal();
  }
}

void TextMeshProOutline::SetAllDirty() {
  try {
    eng::Label* label = text.Get();
    if (label == nullptr) return;
    label->SetSharedMaterial(material);
    (void)label->FontSharedMaterials();
    label->SetAllDirty();
  } catch (...) {
    // A failed refresh leaves the text as it was drawn.
  }
}

void TextMeshProOutline::Init() {
  if (!Create()) return;
  SetFace(Face_Dilate, true, Icon_Texture);
  SetOutline(Outline_Color, Outline_Thickness, true);
  SetShadow(Shadow_Color, Shadow_Dilate, Shadow_Offset_x, Shadow_Offset_y, true);
  SetBold();
  SetAllDirty();
}

void TextMeshProOutline::OnCreate() {
  Init();
}

void TextMeshProOutline::OnDestroy() {
  if (!material) return;
  auto& dict = instanceMaterialDict();
  auto found = dict.find(material->GetHashCode());
  if (found != dict.end()) {
    --found->second;
    if (found->second > 0) return;
  }
  // The text goes back to its font's material rather than keeping a destroyed one.
  if (eng::Label* label = text.Get(); label && label->SharedMaterial() == material)
    label->SetSharedMaterial(nullptr);
  material.reset();
}

}  // namespace DX

namespace Util {

void Manager_TMP_Custom_Load::Initialized() {
  const eng::TextAssets::FontResolver font =
      rt::Bind(this, &Manager_TMP_Custom_Load::ResolveFontAsset);
  const eng::TextAssets::SpriteResolver sprite =
      rt::Bind(this, &Manager_TMP_Custom_Load::ResolveSpriteAsset);
  eng::TextAssets::RemoveFontAssetResolver(font);
  eng::TextAssets::AddFontAssetResolver(font);
  eng::TextAssets::RemoveSpriteAssetResolver(sprite);
  eng::TextAssets::AddSpriteAssetResolver(sprite);
}

namespace {

// The GUID of name under the bundle root, else under the resources root; "" when neither.
std::string FindGUID(std::string_view bundleRoot, std::string_view resourcesRoot,
                     const std::string& name) {
  ::ResourcesLoader* loader = ::ResourcesLoader::Instance();
  if (loader == nullptr) return {};
  std::string guid = loader->GetPathToGUID(std::string(bundleRoot) + "/" + name);
  if (guid.empty()) guid = loader->GetPathToGUID(std::string(resourcesRoot) + "/" + name);
  return guid;
}

}  // namespace

std::shared_ptr<eng::FontAsset> Manager_TMP_Custom_Load::ResolveFontAsset(int /*hashCode*/,
                                                                          std::string name) {
  const std::string guid = FindGUID(FontBundleRoot, FontResourcesRoot, name);
  return guid.empty() ? nullptr : ::ResourcesLoader::Instance()->Load<eng::FontAsset>(guid);
}

std::shared_ptr<eng::SpriteAsset> Manager_TMP_Custom_Load::ResolveSpriteAsset(int /*hashCode*/,
                                                                              std::string name) {
  const std::string guid = FindGUID(EmojiBundleRoot, EmojiResourcesRoot, name);
  return guid.empty() ? nullptr : ::ResourcesLoader::Instance()->Load<eng::SpriteAsset>(guid);
}

}  // namespace Util
