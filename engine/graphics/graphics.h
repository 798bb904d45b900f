// Headless drawing: cameras draw what sprite renderers (and any other registered draw
// source, such as the UI) show, as flat textured rectangles, into their target render
// texture or into the screen image. Cameras with a target draw into it at the end of every
// frame (EndOfFrame phase, in depth order) and whenever Render(camera) asks; the screen is
// drawn only when captured (ScreenCapture, or ReadPixels with no active render texture).
//
// A camera's target is kept here rather than on the camera (the camera is geometry only);
// it is dropped when the camera is destroyed. With a target, the camera's viewport covers
// the target and its aspect is the target's.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace eng {

class Camera;

// One rectangle to draw: world corners on a plane facing the camera, a colour, and
// optionally a sprite whose pixels are multiplied by the colour.
struct DrawQuad {
  Vector3 min;  // world bottom-left corner
  Vector3 max;  // world top-right corner
  Color color = Color::White();
  std::shared_ptr<Sprite> sprite;
  int layer = 0;
  int sorting_order = 0;
};

class Graphics {
 public:
  using DrawSource = std::function<void(std::vector<DrawQuad>&)>;

  static void SetTargetTexture(Camera* camera, std::shared_ptr<RenderTexture> target);
  static std::shared_ptr<RenderTexture> TargetTexture(const Camera* camera);

  // Adds a producer of rectangles (SpriteRenderers are one already); returns an id.
  static int AddDrawSource(DrawSource source);
  static void RemoveDrawSource(int id);

  // Draws the camera into its target now; false (nothing drawn) without one, since the
  // screen image exists only while it is captured.
  static bool Render(Camera& camera);
  // The screen as the cameras without a target draw it, in depth order.
  static std::vector<Color32> RenderScreen(int& width, int& height);
  // Draws source onto dest, scaled to fill it (bilinear on the uploaded pixels).
  static void Blit(const Texture2D& source, RenderTexture& dest);
};

class ScreenCapture {
 public:
  // A readable RGBA texture of the screen's size holding what the screen cameras draw.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
};

}  // namespace eng
