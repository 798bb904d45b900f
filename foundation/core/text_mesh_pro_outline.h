// Outlines and underlay shadows of a text, on a material of the text's own: the component
// copies the text's distance-field material when it is created and sets face dilate and
// texture, outline colour and width, and underlay colour, offsets and dilate on the copy.
// Copies are counted per material in instanceMaterialDict and destroyed with the component.
//
//   outline->SetOutline(eng::Color(1, 0, 0, 1), TextMeshProOutline::kKeep, false);  // recolour
//
// Font and emoji assets that a text asks for by name resolve from the asset bundles or the
// built-in resources (Manager_TMP_Custom_Load).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "foundation/core/singleton_mono.h"

namespace eng {
class FontAsset;
class Label;
class Material;
class SpriteAsset;
class Texture2D;
}  // namespace eng

namespace DX {

class TextMeshProOutline : public eng::Behaviour {
 public:
  // As a width, leaves the width; as an underlay value, switches the underlay off.
  static constexpr float kKeep = -99.0f;

  // The shader's parameter and keyword names.
  static constexpr std::string_view kFaceDilate = "_FaceDilate";
  static constexpr std::string_view kFaceTex = "_FaceTex";
  static constexpr std::string_view kOutlineColor = "_OutlineColor";
  static constexpr std::string_view kOutlineWidth = "_OutlineWidth";
  static constexpr std::string_view kUnderlayColor = "_UnderlayColor";
  static constexpr std::string_view kUnderlayOffsetX = "_UnderlayOffsetX";
  static constexpr std::string_view kUnderlayOffsetY = "_UnderlayOffsetY";
  static constexpr std::string_view kUnderlayDilate = "_UnderlayDilate";
  static constexpr std::string_view kOutlineOn = "OUTLINE_ON";
  static constexpr std::string_view kUnderlayOn = "UNDERLAY_ON";

  // Per material hash code, the outline components using it.
  static std::map<int64_t, int>& instanceMaterialDict();

  bool isBold = false;
  float Face_Dilate = 0.0f;
  eng::Color Outline_Color{1, 1, 1, 1};
  float Outline_Thickness = 0.0f;
  eng::Color Shadow_Color{1, 1, 1, 1};
  float Shadow_Dilate = 0.0f;
  float Shadow_Offset_x = 0.0f;
  float Shadow_Offset_y = 0.0f;
  std::shared_ptr<eng::Texture2D> Icon_Texture;
  std::shared_ptr<eng::Material> material;
  eng::ObjPtr<eng::Label> text;

  // Width clamped to 0..1 unless kKeep. isInit false also updates boldness and redraws.
  TextMeshProOutline& SetOutline(const eng::Color& color, float thickneess, bool isInit);
  // Only the colour is recorded in the fields. Values clamped to -1..1; any kKeep switches
  // the underlay off (the colour still set).
  TextMeshProOutline& SetShadow(const eng::Color& color, float dilate, float x, float y,
                                bool isInit);
  // Face dilate clamped to -1..1 (Face_Dilate unchanged) and face texture (null clears it).
  TextMeshProOutline& SetFace(float dilate, bool isInit, std::shared_ptr<eng::Texture2D> texture);
  // Applies every field; run once when the component is created.
  void Init();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // False when there is no text to work on.
  bool Create();
  void SetBold();
  void SetAllDirty();

  bool _isCreate = false;
};

}  // namespace DX

namespace Util {

class Manager_TMP_Custom_Load : public Runtime::SingletonMono<Manager_TMP_Custom_Load> {
 public:
  static constexpr std::string_view FontBundleRoot = "Assets/Bundles/Common/Font_Bundle";
  static constexpr std::string_view FontResourcesRoot = "Assets/Resources/TMP_Bundle/Font";
  static constexpr std::string_view EmojiBundleRoot =
      "Assets/Bundles/Common/TMP_Bundle/Emoji_Bundle";
  static constexpr std::string_view EmojiResourcesRoot = "Assets/Resources/TMP_Bundle/Emoji";

  // Registers the two resolvers with the text component (each removed first, so repeated
  // calls leave one registration each).
  void Initialized();

  // The asset under the bundle root, else under the resources root, through the resources
  // loader; null when neither has it. The hash code is not used.
  std::shared_ptr<eng::FontAsset> ResolveFontAsset(int hashCode, std::string name);
  std::shared_ptr<eng::SpriteAsset> ResolveSpriteAsset(int hashCode, std::string name);
};

}  // namespace Util
