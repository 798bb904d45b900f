#include "engine/graphics/sprite.h"

#include "engine/runtime/exception.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixels_per_unit,
                                       const Vector4& border) {
  if (!texture) throw rt::ArgumentNullException("texture");
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.XMax() > static_cast<float>(texture->Width()) ||
      rect.YMax() > static_cast<float>(texture->Height())) {
    throw rt::ArgumentException("Could not create sprite: the rectangle lies outside the texture");
  }
  if (pixels_per_unit <= 0) throw rt::ArgumentException("pixelsPerUnit must be positive");
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name_ = texture->Name();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->border_ = border;
  sprite->pixels_per_unit_ = pixels_per_unit;
  return sprite;
}

Color32 Sprite::Sample(float u, float v) const {
  const float tw = static_cast<float>(texture_->Width());
  const float th = static_cast<float>(texture_->Height());
  return texture_->SampleUploaded((rect_.x + u * rect_.width) / tw,
                                  (rect_.y + v * rect_.height) / th);
}

}  // namespace eng
