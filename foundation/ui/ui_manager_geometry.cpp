// The window stack's geometry helpers: viewport sizes and centres, world positions, and the
// test whether a rectangle sticks out of the screen, all through the UI camera.
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"

eng::Vector2 UIManager::GetViewPortSize(eUILayer layer, const std::array<eng::Vector2, 4>& c) {
  LayerEntry* entry = Entry(layer);
  eng::LayoutRect* rect = entry && entry->canvas ? entry->canvas->GetLayoutRect() : nullptr;
  if (!rect) return {};
  const eng::Vector2 size = rect->SizeDelta();
  return {std::abs(c[3].x - c[0].x) * size.x, std::abs(c[1].y - c[0].y) * size.y};
}

eng::Vector3 UIManager::GetViewPortCenterPosition(eUILayer layer,
                                                  const std::array<eng::Vector2, 4>& c) {
  LayerEntry* entry = Entry(layer);
  eng::Camera* camera = UICamera();
  if (!entry || !entry->canvas || !camera) return {};
  return camera->ViewportToWorldPoint({(c[0].x + c[3].x) * 0.5f, (c[0].y + c[1].y) * 0.5f, 0});
}

eng::Vector3 UIManager::ScreenToWorldPosition(const eng::Vector3& screen) {
  eng::Camera* camera = UICamera();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

std::array<eng::Vector3, 4> UIManager::GetMaxRectTransformCorners(eng::LayoutRect* parent) {
  std::array<eng::Vector3, 4> result{};
  if (!parent) return result;
  const eng::Vector3 origin = parent->Position();
  // Whether a corner has been found yet is kept apart from its value: a corner found at the
  // world origin (that of a full-screen window) is a found corner.
  std::array<bool, 4> found{};
  for (eng::LayoutRect* rect :
       parent->GetSceneObject()->GetComponentsInChildren<eng::LayoutRect>(false)) {
    const auto corners = rect->WorldCorners();
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const bool first = !found[k];
      if (first || std::abs(corners[k].x - origin.x) > std::abs(result[k].x - origin.x))
        result[k].x = corners[k].x;
      if (first || std::abs(corners[k].y - origin.y) > std::abs(result[k].y - origin.y))
        result[k].y = corners[k].y;
      result[k].z = corners[k].z;
      found[k] = true;
    }
  }
  return result;
}

std::vector<UIManager::DirectionMove> UIManager::GetMoveDirection(eng::LayoutRect* rect) {
  std::vector<DirectionMove> moves;
  eng::Camera* camera = UICamera();
  if (!rect || !camera) return moves;
  const auto c = rect->WorldCorners();
  std::array<eng::Vector3, 4> v;
  for (std::size_t i = 0; i < c.size(); ++i) v[i] = camera->WorldToViewportPoint(c[i]);
  auto world = [&](float x, float y) { return camera->ViewportToWorldPoint({x, y, v[0].z}); };
  if (v[0].x < 0 || v[1].x < 0) moves.push_back({eDirection::LEFT, world(0, 0.5f).x - c[0].x});
  if (v[1].y > 1 || v[2].y > 1) moves.push_back({eDirection::UP, world(0.5f, 1).y - c[1].y});
  if (v[2].x > 1 || v[3].x > 1) moves.push_back({eDirection::RIGHT, world(1, 0.5f).x - c[2].x});
  if (v[3].y < 0 || v[0].y < 0) moves.push_back({eDirection::DOWN, world(0.5f, 0).y - c[0].y});
  return moves;
}
