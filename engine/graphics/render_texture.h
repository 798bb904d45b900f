// Off-screen drawing surfaces. A render texture is what a camera with a target draws into;
// its pixels are read back into a Texture2D with Texture2D::ReadPixels while it is Active().
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace eng {

class RenderTexture {
 public:
  // Throws rt::ArgumentException for a size that is not positive.
  RenderTexture(int width, int height, int depth = 24);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Depth() const { return depth_; }
  // Rows from the bottom.
  const std::vector<Color32>& Pixels() const { return pixels_; }
  std::vector<Color32>& MutablePixels() { return pixels_; }
  Color32 PixelAt(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Clear(const Color32& color);
  // Drops what was drawn (the pixels become transparent black); the surface stays usable.
  void DiscardContents() { Clear(Color32{}); }
  // Frees the pixels: the surface holds nothing and draws go nowhere until Create.
  void Release();
  // Makes the pixels again (transparent black) after a Release; nothing when they exist.
  void Create();
  bool IsCreated() const { return !pixels_.empty(); }
  // The surface that reads come from; null means the screen.
  static std::shared_ptr<RenderTexture> Active();
  static void SetActive(std::shared_ptr<RenderTexture> texture);

  // Copies a rectangle of the active surface into texture at (dest_x, dest_y). Reading
  // from the screen renders every camera first (see ScreenCapture).
  static void ReadPixels(Texture2D& texture, const Rect& source, int dest_x, int dest_y);

 private:
  int width_;
  int height_;
  int depth_;
  std::vector<Color32> pixels_;
};

}  // namespace eng
