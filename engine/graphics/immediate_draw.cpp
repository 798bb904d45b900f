#include "engine/graphics/immediate_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/runtime/static_reset.h"

namespace eng {
namespace immediate_draw_detail {

struct PixelMatrix {
  float left, right, bottom, top;
};

struct State {
  std::optional<PixelMatrix> current;
  std::vector<std::optional<PixelMatrix>> saved;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

// A drawing coordinate pair in target pixels from the bottom-left corner.
void ToPixels(const RenderTexture& target, float x, float y, float& px, float& py) {
  const std::optional<PixelMatrix>& matrix = Get().current;
  if (!matrix) {
    px = x;
    py = y;
    return;
  }
  px = (x - matrix->left) / (matrix->right - matrix->left) * static_cast<float>(target.Width());
  py = (y - matrix->bottom) / (matrix->top - matrix->bottom) * static_cast<float>(target.Height());
}

}  // namespace immediate_draw_detail

void ImmediateDraw::PushMatrix() {
  auto& state = immediate_draw_detail::Get();
  state.saved.push_back(state.current);
}

void ImmediateDraw::PopMatrix() {
  auto& state = immediate_draw_detail::Get();
  if (state.saved.empty()) return;
  state.current = state.saved.back();
  state.saved.pop_back();
}

void ImmediateDraw::LoadPixelMatrix(float left, float right, float bottom, float top) {
  immediate_draw_detail::Get().current =
      immediate_draw_detail::PixelMatrix{left, right, bottom, top};
}

void ImmediateDraw::Clear(bool, bool clear_color, const Color& background_color) {
  std::shared_ptr<RenderTexture> target = RenderTexture::Active();
  if (target && clear_color) target->Clear(Color32(background_color));
}

void ImmediateDraw::DrawTexture(const Rect& screen_rect, const Texture2D& texture,
                                const Material*) {
  std::shared_ptr<RenderTexture> target = RenderTexture::Active();
  if (!target || texture.UploadedPixels().empty()) return;
  float x0, y0, x1, y1;
  immediate_draw_detail::ToPixels(*target, screen_rect.x, screen_rect.y, x0, y0);
  immediate_draw_detail::ToPixels(*target, screen_rect.x + screen_rect.width,
                                  screen_rect.y + screen_rect.height, x1, y1);
  const float left = std::min(x0, x1), right = std::max(x0, x1);
  const float bottom = std::min(y0, y1), top = std::max(y0, y1);
  if (right <= left || top <= bottom) return;
  // Pixels whose centres lie inside the rectangle, clipped to the target.
  const int first_x = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
  const int last_x = std::min(target->Width(), static_cast<int>(std::ceil(right - 0.5f)));
  const int first_y = std::max(0, static_cast<int>(std::ceil(bottom - 0.5f)));
  const int last_y = std::min(target->Height(), static_cast<int>(std::ceil(top - 0.5f)));
  std::vector<Color32>& pixels = target->MutablePixels();
  for (int y = first_y; y < last_y; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - bottom) / (top - bottom);
    for (int x = first_x; x < last_x; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - left) / (right - left);
      pixels[static_cast<std::size_t>(y) * target->Width() + x] = texture.SampleUploaded(u, v);
    }
  }
}

}  // namespace eng
