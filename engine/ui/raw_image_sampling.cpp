#include "engine/ui/raw_image_sampling.h"

#include "engine/graphics/texture2d.h"
#include "engine/math/rect.h"
#include "engine/ui/image.h"

namespace eng {

Vector2 RawImageTexCoord(const RawImage& image, const Vector2& point) {
  const Rect& uv = image.UvRect();
  return Vector2(uv.x + point.x * uv.width, uv.y + point.y * uv.height);
}

Color SampleRawImage(const RawImage& image, const Vector2& point) {
  const TexturePtr& texture = image.GetTexture();
  if (!texture) return Color::Clear();
  const Vector2 coordinate = RawImageTexCoord(image, point);
  return texture->GetPixelBilinear(coordinate.x, coordinate.y);
}

}  // namespace eng
