#include "engine/graphics/render_texture.h"

#include "engine/graphics/graphics.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

#include <algorithm>

namespace eng {
namespace render_texture_detail {

std::shared_ptr<RenderTexture>& ActiveSlot() {
  static std::shared_ptr<RenderTexture> active;
  static const bool registered = rt::StaticReset::Register([] { active.reset(); });
  (void)registered;
  return active;
}

}  // namespace render_texture_detail

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(width), height_(height), depth_(depth) {
  if (width <= 0 || height <= 0) throw rt::ArgumentException("RenderTexture size must be positive");
  pixels_.assign(static_cast<std::size_t>(width) * height, Color32{});
}

void RenderTexture::Clear(const Color32& color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

void RenderTexture::Release() {
  pixels_.clear();
  pixels_.shrink_to_fit();
}

void RenderTexture::Create() {
  if (!pixels_.empty()) return;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{});
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
  return render_texture_detail::ActiveSlot();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
  render_texture_detail::ActiveSlot() = std::move(texture);
}

void RenderTexture::ReadPixels(Texture2D& texture, const Rect& source, int dest_x, int dest_y) {
  if (std::shared_ptr<RenderTexture> active = Active()) {
    if (!active->IsCreated()) return;  // released: nothing to read
    texture.ReadPixels(active->pixels_, active->width_, active->height_, source, dest_x, dest_y);
    return;
  }
  int width = 0, height = 0;
  std::vector<Color32> screen = Graphics::RenderScreen(width, height);
  texture.ReadPixels(screen, width, height, source, dest_x, dest_y);
}

}  // namespace eng
