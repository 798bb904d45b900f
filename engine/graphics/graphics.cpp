#include "engine/graphics/graphics.h"

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/mathf.h"
#include "engine/runtime/static_reset.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace graphics_detail {

struct State {
  std::vector<std::pair<ObjPtr<Camera>, std::shared_ptr<RenderTexture>>> targets;
  std::vector<std::pair<int, Graphics::DrawSource>> sources;
  int next_source_id = 1;
  int64_t hooked_generation = -1;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

void PruneTargets(State& state) {
  std::erase_if(state.targets, [](const auto& entry) { return !entry.first.IsAlive(); });
}

// A surface to draw on: pixels plus the pixel rectangle the camera covers.
struct Surface {
  std::vector<Color32>* pixels;
  int width;
  int height;
  int vx, vy, vw, vh;
};

// World point to 0..1 across the camera's view (and whether it lies in front).
bool ToViewport(const Camera& camera, float aspect, const Vector3& world, float& u, float& v) {
  const Vector3 p = camera.WorldToCameraMatrix().MultiplyPoint(world);
  if (camera.Orthographic()) {
    const float half_h = camera.OrthographicSize();
    u = 0.5f + p.x / (2.0f * half_h * aspect);
    v = 0.5f + p.y / (2.0f * half_h);
    return true;
  }
  if (p.z <= camera.NearClipPlane()) return false;
  const float t = std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
  u = 0.5f + p.x / (p.z * t * aspect) * 0.5f;
  v = 0.5f + p.y / (p.z * t) * 0.5f;
  return true;
}

Color32 Blend(const Color32& dst, const Color& src) {
  const float a = Mathf::Clamp01(src.a);
  Color d = dst;
  return Color32(Color(src.r * a + d.r * (1 - a), src.g * a + d.g * (1 - a),
                       src.b * a + d.b * (1 - a), a + d.a * (1 - a)));
}

std::vector<DrawQuad> CollectQuads() {
  std::vector<DrawQuad> quads;
  for (SpriteRenderer* renderer : FindObjectsByType<SpriteRenderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const Rect r = renderer->WorldRect();
    const float z = renderer->GetTransform()->Position().z;
    quads.push_back({{r.XMin(), r.YMin(), z},
                     {r.XMax(), r.YMax(), z},
                     renderer->GetColor(),
                     renderer->GetSprite(),
                     renderer->GetSceneObject()->Layer(),
                     renderer->SortingOrder()});
  }
  // Over a copy: a source may add or remove sources while it draws. One removed earlier in
  // this walk is skipped.
  const auto sources = Get().sources;
  for (const auto& [id, source] : sources) {
    const auto& live = Get().sources;
    bool registered =
        std::any_of(live.begin(), live.end(), [id = id](const auto& e) { return e.first == id; });
    if (registered) CatchAndLog([&] { source(quads); });
  }
  std::stable_sort(quads.begin(), quads.end(), [](const DrawQuad& a, const DrawQuad& b) {
    return a.sorting_order < b.sorting_order;
  });
  return quads;
}

void Draw(Camera& camera, Surface surface) {
  if (surface.vw <= 0 || surface.vh <= 0) return;
  auto& pixels = *surface.pixels;
  const Color32 background = camera.BackgroundColor();
  if (camera.ClearFlags() == CameraClearFlags::SolidColor ||
      camera.ClearFlags() == CameraClearFlags::Skybox) {
    for (int y = surface.vy; y < surface.vy + surface.vh; ++y) {
      for (int x = surface.vx; x < surface.vx + surface.vw; ++x) {
        pixels[static_cast<std::size_t>(y) * surface.width + x] = background;
      }
    }
  }
  const float aspect = static_cast<float>(surface.vw) / static_cast<float>(surface.vh);
  for (const DrawQuad& quad : CollectQuads()) {
    if ((camera.CullingMask() & (1 << (quad.layer & 31))) == 0) continue;
    float u0, v0, u1, v1;
    if (!ToViewport(camera, aspect, quad.min, u0, v0) ||
        !ToViewport(camera, aspect, quad.max, u1, v1)) {
      continue;
    }
    const float px0 = surface.vx + std::min(u0, u1) * surface.vw;
    const float px1 = surface.vx + std::max(u0, u1) * surface.vw;
    const float py0 = surface.vy + std::min(v0, v1) * surface.vh;
    const float py1 = surface.vy + std::max(v0, v1) * surface.vh;
    if (!(px1 > px0) || !(py1 > py0)) continue;  // also refuses NaN
    // Pixels whose centres fall inside the rectangle; bounds are clamped to the view as
    // floats first, since a far-reaching quad would not fit an int.
    auto clamp_x = [&](float v) {
      return std::clamp(v, surface.vx - 1.0f, surface.vx + surface.vw + 1.0f);
    };
    auto clamp_y = [&](float v) {
      return std::clamp(v, surface.vy - 1.0f, surface.vy + surface.vh + 1.0f);
    };
    const int x_begin = std::max(surface.vx, static_cast<int>(std::ceil(clamp_x(px0) - 0.5f)));
    const int x_end =
        std::min(surface.vx + surface.vw, static_cast<int>(std::ceil(clamp_x(px1) - 0.5f)));
    const int y_begin = std::max(surface.vy, static_cast<int>(std::ceil(clamp_y(py0) - 0.5f)));
    const int y_end =
        std::min(surface.vy + surface.vh, static_cast<int>(std::ceil(clamp_y(py1) - 0.5f)));
    const bool flip_u = u1 < u0, flip_v = v1 < v0;
    for (int y = y_begin; y < y_end; ++y) {
      float tv = (y + 0.5f - py0) / (py1 - py0);
      if (flip_v) tv = 1 - tv;
      for (int x = x_begin; x < x_end; ++x) {
        Color color = quad.color;
        if (quad.sprite) {
          float tu = (x + 0.5f - px0) / (px1 - px0);
          if (flip_u) tu = 1 - tu;
          color = color * Color(quad.sprite->Sample(tu, tv));
        }
        Color32& dst = pixels[static_cast<std::size_t>(y) * surface.width + x];
        dst = Blend(dst, color);
      }
    }
  }
}

// Cameras with a target draw into it at the end of every frame, as an engine renders them.
void RenderTargets() {
  State& state = Get();
  PruneTargets(state);
  std::vector<Camera*> cameras;
  for (const auto& [camera, target] : state.targets) {
    if (camera->IsActiveAndEnabled()) cameras.push_back(camera.Get());
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  for (Camera* camera : cameras) Graphics::Render(*camera);
}

void EnsureHooked(State& state) {
  if (state.hooked_generation == Engine::ResetGeneration()) return;
  state.hooked_generation = Engine::ResetGeneration();
  Engine::AddPhaseCallback(FramePhase::EndOfFrame, &RenderTargets);
}

}  // namespace graphics_detail

void Graphics::SetTargetTexture(Camera* camera, std::shared_ptr<RenderTexture> target) {
  auto& state = graphics_detail::Get();
  graphics_detail::EnsureHooked(state);
  graphics_detail::PruneTargets(state);
  std::erase_if(state.targets, [&](const auto& entry) { return entry.first.Get() == camera; });
  if (camera && target) state.targets.emplace_back(ObjPtr<Camera>(camera), std::move(target));
}

std::shared_ptr<RenderTexture> Graphics::TargetTexture(const Camera* camera) {
  auto& state = graphics_detail::Get();
  graphics_detail::PruneTargets(state);
  for (const auto& [owner, target] : state.targets) {
    if (owner.Get() == camera) return target;
  }
  return nullptr;
}

int Graphics::AddDrawSource(DrawSource source) {
  auto& state = graphics_detail::Get();
  state.sources.emplace_back(state.next_source_id, std::move(source));
  return state.next_source_id++;
}

void Graphics::RemoveDrawSource(int id) {
  std::erase_if(graphics_detail::Get().sources,
                [id](const auto& entry) { return entry.first == id; });
}

bool Graphics::Render(Camera& camera) {
  std::shared_ptr<RenderTexture> target = TargetTexture(&camera);
  if (!target || !target->IsCreated()) return false;  // a released target takes no drawing
  graphics_detail::Draw(camera, {&target->MutablePixels(), target->Width(), target->Height(), 0, 0,
                                 target->Width(), target->Height()});
  return true;
}

std::vector<Color32> Graphics::RenderScreen(int& width, int& height) {
  width = std::max(ScreenSize::Width(), 1);
  height = std::max(ScreenSize::Height(), 1);
  std::vector<Color32> screen(static_cast<std::size_t>(width) * height, Color32(0, 0, 0, 255));
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::AllCameras()) {
    if (!TargetTexture(camera)) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  for (Camera* camera : cameras) {
    const Rect r = camera->PixelRect();
    const int x0 = std::clamp(static_cast<int>(std::round(r.XMin())), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::round(r.YMin())), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::round(r.XMax())), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::round(r.YMax())), 0, height);
    graphics_detail::Draw(*camera, {&screen, width, height, x0, y0, x1 - x0, y1 - y0});
  }
  return screen;
}

void Graphics::Blit(const Texture2D& source, RenderTexture& dest) {
  auto& pixels = dest.MutablePixels();
  for (int y = 0; y < dest.Height(); ++y) {
    for (int x = 0; x < dest.Width(); ++x) {
      pixels[static_cast<std::size_t>(y) * dest.Width() + x] =
          source.SampleUploaded((x + 0.5f) / dest.Width(), (y + 0.5f) / dest.Height());
    }
  }
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  int width = 0, height = 0;
  std::vector<Color32> screen = Graphics::RenderScreen(width, height);
  auto texture = std::make_shared<Texture2D>(width, height);
  texture->SetPixels32(screen);
  texture->Apply();
  return texture;
}

}  // namespace eng
