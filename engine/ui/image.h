// Images: a sprite drawn simple, sliced, tiled or filled, with the fill values as data.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace eng {

class RenderTexture;
using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture2D>;

class Image : public Cloneable<Image, Graphic>, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Origins per method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial
  // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3 (radial 180: Bottom, Left, Top, Right).

  Image() = default;

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  const SpritePtr& OverrideSprite() const { return override_sprite_ ? override_sprite_ : sprite_; }
  void SetOverrideSprite(SpritePtr sprite) { override_sprite_ = std::move(sprite); }
  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod GetFillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod method) { fill_method_ = method; }
  int FillOrigin() const { return fill_origin_; }
  void SetFillOrigin(int origin) { fill_origin_ = origin; }
  // Clamped to 0 … 1.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool value) { fill_clockwise_ = value; }
  bool FillCenter() const { return fill_center_; }
  void SetFillCenter(bool value) { fill_center_ = value; }
  bool PreserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool value) { preserve_aspect_ = value; }
  float PixelsPerUnitMultiplier() const { return pixels_per_unit_multiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { pixels_per_unit_multiplier_ = value; }

  // The sprite's size in canvas units (0 without a sprite); sliced and tiled images prefer
  // their borders' size.
  float MinWidth() const override { return 0.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  // Sizes the rectangle to the sprite.
  void SetNativeSize();

 private:
  SpritePtr sprite_;
  SpritePtr override_sprite_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  float fill_amount_ = 1.0f;
  bool fill_clockwise_ = true;
  bool fill_center_ = true;
  bool preserve_aspect_ = false;
  float pixels_per_unit_multiplier_ = 1.0f;
};

class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  RawImage() = default;
  const TexturePtr& GetTexture() const { return texture_; }
  void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
  // Normalised part of the texture shown; default the whole (0, 0, 1, 1).
  const eng::Rect& UvRect() const { return uv_rect_; }
  void SetUvRect(const eng::Rect& value) { uv_rect_ = value; }
  void SetNativeSize();
  // A render texture shown in place of the texture (a camera's live picture); null: none.
  const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return render_texture_; }
  void SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    render_texture_ = std::move(texture);
  }

 private:
  TexturePtr texture_;
  std::shared_ptr<RenderTexture> render_texture_;
  eng::Rect uv_rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace eng
