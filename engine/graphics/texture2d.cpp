/*
 * Keeps a texture's pixels in two arrays and moves them between image bytes, callers and drawing.
 * Edits and pixel reads go to pixels_, and Apply copies that array to uploaded_, the one
 * SampleUploaded reads, so an edit is not drawn until Apply runs. Reads outside the picture go
 * through one shared wrap helper, while writes that fall outside are dropped. Loading an image
 * replaces size, format and pixels and ends in Apply.
 */
#include "engine/graphics/texture2d.h"

#include "engine/graphics/detail/image_codec.h"
#include "engine/math/mathf.h"
#include "engine/runtime/exception.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace texture2d_detail {

// Maps a coordinate to 0..size - 1. The size must be at least 1, since the clamp range and the
// remainder are undefined for 0. In Mirror with size 3 the period is 6: 3 gives 5 - 3 = 2, 4 gives
// 1, and -1 becomes 5 and gives 0, so the edge pixel appears twice at each seam.
int WrapCoordinate(int value, int size, TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Clamp:
      return std::clamp(value, 0, size - 1);
    case TextureWrapMode::Repeat: {
      int m = value % size;
      return m < 0 ? m + size : m;
    }
    case TextureWrapMode::Mirror: {
      const int period = 2 * size;
      int m = value % period;
      if (m < 0) m += period;
      return m < size ? m : period - 1 - m;
    }
  }
  return 0;
}

Color Bilinear(const std::vector<Color32>& pixels, int width, int height, TextureWrapMode wrap,
               float u, float v) {
  if (width <= 0 || height <= 0 || pixels.empty()) return Color::Clear();
  // Pixel centres lie at half steps, so 0.5 is taken off to measure from them: u = 0.5 with width
  // 4 gives fx = 1.5, an even blend of pixels 1 and 2.
  const float fx = u * width - 0.5f;
  const float fy = v * height - 0.5f;
  // The floor matters below zero: u = 0 gives fx = -0.5, so x0 is -1 and tx 0.5, where the cast
  // alone would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0;
  const float ty = fy - y0;
  auto at = [&](int x, int y) -> Color {
    return pixels[static_cast<std::size_t>(WrapCoordinate(y, height, wrap)) * width +
                  WrapCoordinate(x, width, wrap)];
  };
  Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
  Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace texture2d_detail

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mip_chain)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      mip_chain_(mip_chain) {
  if (width <= 0 || height <= 0) {
    throw rt::ArgumentException("Texture size must be positive");
  }
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Stored(Color32{}));
  // The upload starts equal to the CPU copy, so a new texture can be sampled before its first
  // Apply; UpdateCount stays 0.
  uploaded_ = pixels_;
}

Color32 Texture2D::Stored(Color32 color) const {
  if (format_ == TextureFormat::RGB24) color.a = 255;
  return color;
}

void Texture2D::ThrowIfUnreadable() const {
  if (!readable_) {
    throw rt::InvalidOperationException("Texture '" + name_ + "' is not readable");
  }
}

int Texture2D::Index(int x, int y) const {
  return texture2d_detail::WrapCoordinate(y, height_, wrap_) * width_ +
         texture2d_detail::WrapCoordinate(x, width_, wrap_);
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool mark_non_readable,
                          std::string* error) {
  // Decoding finishes before a member is touched, which is what keeps the texture unchanged on
  // failure.
  std::optional<DecodedImage> image = DecodeImage(bytes, error);
  if (!image) return false;
  LoadDecodedImage(std::move(*image), mark_non_readable);
  return true;
}

std::optional<std::pair<int, int>> Texture2D::ReadImageSize(std::span<const uint8_t> bytes) {
  return image_codec::ReadSize(bytes);
}

std::optional<DecodedImage> Texture2D::DecodeImage(std::span<const uint8_t> bytes,
                                                   std::string* error) {
  return image_codec::Decode(bytes, error);
}

int Texture2D::MaxImageSide() {
  return image_codec::kMaxSide;
}

int64_t Texture2D::MaxImagePixels() {
  return image_codec::kMaxPixels;
}

void Texture2D::LoadDecodedImage(DecodedImage image, bool mark_non_readable) {
  width_ = image.width;
  height_ = image.height;
  format_ = TextureFormat::RGBA32;
  pixels_ = std::move(image.pixels);
  // Set before Apply, which throws on an unreadable texture; this lets an image be loaded again
  // after the CPU copy was dropped.
  readable_ = true;
  Apply(true, mark_non_readable);
}

Color Texture2D::GetPixel(int x, int y) const {
  return GetPixel32(x, y);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  ThrowIfUnreadable();
  return pixels_[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  ThrowIfUnreadable();
  // Writes outside the texture are dropped, not wrapped.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = Stored(Color32(color));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  ThrowIfUnreadable();
  return texture2d_detail::Bilinear(pixels_, width_, height_, wrap_, u, v);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  ThrowIfUnreadable();
  return pixels_;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  ThrowIfUnreadable();
  if (pixels.size() != pixels_.size()) {
    throw rt::ArgumentException("Array size must be at least width*height");
  }
  std::transform(pixels.begin(), pixels.end(), pixels_.begin(),
                 [this](Color32 c) { return Stored(c); });
}

void Texture2D::Fill(const Color32& color) {
  ThrowIfUnreadable();
  std::fill(pixels_.begin(), pixels_.end(), Stored(color));
}

void Texture2D::Reinitialize(int width, int height) {
  if (width <= 0 || height <= 0) throw rt::ArgumentException("Texture size must be positive");
  width_ = width;
  height_ = height;
  readable_ = true;
  pixels_.assign(static_cast<std::size_t>(width) * height, Stored(Color32{}));
}

void Texture2D::Resize(int width, int height) {
  ThrowIfUnreadable();
  if (width <= 0 || height <= 0) throw rt::ArgumentException("Texture size must be positive");
  std::vector<Color32> scaled(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Samples the old picture at the new pixel's centre. Going from width 4 to 2, x = 0 gives u
      // = 0.25 and fx = 0.5, the mean of old pixels 0 and 1. Clamp is used whatever wrap_ says, so
      // an edge does not blend with the opposite one.
      scaled[static_cast<std::size_t>(y) * width + x] =
          Color32(texture2d_detail::Bilinear(pixels_, width_, height_, TextureWrapMode::Clamp,
                                             (x + 0.5f) / width, (y + 0.5f) / height));
    }
  }
  // The size changes only after the loop, because Bilinear reads the old pixels_ with the old
  // width_ and height_.
  width_ = width;
  height_ = height;
  pixels_ = std::move(scaled);
}

void Texture2D::Apply(bool update_mipmaps, bool make_no_longer_readable) {
  (void)update_mipmaps;  // no mip levels are kept
  ThrowIfUnreadable();
  uploaded_ = pixels_;
  ++update_count_;
  if (make_no_longer_readable) {
    readable_ = false;
    // clear alone keeps the capacity; shrink_to_fit asks for the memory back.
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  ThrowIfUnreadable();
  return image_codec::EncodePng(width_, height_, pixels_);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  ThrowIfUnreadable();
  return image_codec::EncodeJpg(width_, height_, pixels_, quality);
}

std::vector<uint8_t> Texture2D::EncodeToEXR() const {
  ThrowIfUnreadable();
  return image_codec::EncodeExr(width_, height_, pixels_);
}

// Has no readability check, so it works after Apply dropped the CPU copy. Point takes the pixel
// that contains (u, v): with width 4, u = 0.6 gives column 2, and u = 1 gives 4, which becomes 0
// in Repeat and 3 in Clamp. Trilinear is read like Bilinear.
Color32 Texture2D::SampleUploaded(float u, float v) const {
  if (filter_ == FilterMode::Point) {
    if (uploaded_.empty()) return {};
    const int x = static_cast<int>(std::floor(u * width_));
    const int y = static_cast<int>(std::floor(v * height_));
    return uploaded_[Index(x, y)];
  }
  return Color32(texture2d_detail::Bilinear(uploaded_, width_, height_, wrap_, u, v));
}

void Texture2D::ReadPixels(std::span<const Color32> source, int source_width, int source_height,
                           const Rect& source_rect, int dest_x, int dest_y) {
  ThrowIfUnreadable();
  const int sx = static_cast<int>(source_rect.XMin());
  const int sy = static_cast<int>(source_rect.YMin());
  const int w = static_cast<int>(std::abs(source_rect.width));
  const int h = static_cast<int>(std::abs(source_rect.height));
  for (int y = 0; y < h; ++y) {
    const int from_y = sy + y, to_y = dest_y + y;
    if (from_y < 0 || from_y >= source_height || to_y < 0 || to_y >= height_) continue;
    for (int x = 0; x < w; ++x) {
      const int from_x = sx + x, to_x = dest_x + x;
      // Clipping skips pixels without shifting the rest: with sx = -1 and dest_x = 0, x = 0 is
      // skipped and source column 0 lands in column 1.
      if (from_x < 0 || from_x >= source_width || to_x < 0 || to_x >= width_) continue;
      pixels_[static_cast<std::size_t>(to_y) * width_ + to_x] =
          Stored(source[static_cast<std::size_t>(from_y) * source_width + from_x]);
    }
  }
}

}  // namespace eng
