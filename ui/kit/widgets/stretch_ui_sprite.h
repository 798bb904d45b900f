// Sizes an image so that its sprite covers a reference rectangle (parentRect, or else the root
// canvas above the object: the outermost canvas or the nearest one that overrides sorting),
// stretched freely or keeping the sprite's aspect ratio, and again whenever the screen
// resolution changes while the component is enabled. Typical use: a full-screen background.
// Stretch_UI_Sprite has one flag; Stretch_UI_Sprite2 four options.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Image;
class LayoutRect;
}  // namespace eng

namespace Corvel::UI::Component {

// How a sprite's scale to its reference is chosen.
enum class SpriteStretchScale {
  Free,
  KeepAspect,
  KeepAspectWhenHeightBigger,
  KeepAspectWhenWidthBigger
};

// The shared steps: reference, scales, placement.
class StretchSpriteBase : public eng::Behaviour {
 public:
  eng::ObjPtr<eng::LayoutRect> parentRect;
  // Sizes and places the image now; nothing without an image or a sprite on it.
  void SetStretch();

 protected:
  virtual SpriteStretchScale ScaleRule() const = 0;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::Image> _image;
};

class Stretch_UI_Sprite : public eng::Cloneable<Stretch_UI_Sprite, StretchSpriteBase> {
 public:
  bool KeepAspectRatio = false;

 protected:
  SpriteStretchScale ScaleRule() const override {
    return KeepAspectRatio ? SpriteStretchScale::KeepAspect : SpriteStretchScale::Free;
  }
};

class Stretch_UI_Sprite2 : public eng::Cloneable<Stretch_UI_Sprite2, StretchSpriteBase> {
 public:
  enum class StretchOption : int32_t {
    Stretch = 0,
    KeepAspectRatio = 1,
    KeepAspectRatioWhenHeightBigger = 2,
    KeepAspectRatioWhenWidthBigger = 3,
  };
  StretchOption Option = StretchOption::Stretch;

 protected:
  SpriteStretchScale ScaleRule() const override;
};

}  // namespace Corvel::UI::Component
