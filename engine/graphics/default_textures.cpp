/*
 * Builds the shared texture on the first call; the function-local static is initialised once, even
 * when several threads make that call together.
 */
#include "engine/graphics/default_textures.h"

#include "engine/math/color.h"

namespace eng {

const std::shared_ptr<Texture2D>& WhiteTexture() {
  static const std::shared_ptr<Texture2D> texture = [] {
    auto white = std::make_shared<Texture2D>(4, 4);
    white->SetName("UnityWhite");
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) white->SetPixel(x, y, Color::White());
    }
    white->Apply();
    return white;
  }();
  return texture;
}

}  // namespace eng
