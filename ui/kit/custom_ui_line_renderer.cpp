/*
 * Draws a chain of segments either on one graphic of its own or on one pooled graphic per segment,
 * depending on whether a template is set. On the pooled road _lines records what was borrowed, and
 * DestroyLines gives it back before new points are drawn and when the renderer is destroyed.
 */
#include "ui/kit/custom_ui_line_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::UIKit {

using ::Util::ObjectPool::Manager_Game_Object_Pool;

// _lines is left out: the borrowed graphics belong to the source, and a copy listing them too
// would release them a second time.
Custom_UI_Line_Renderer::Custom_UI_Line_Renderer(const Custom_UI_Line_Renderer& other)
    : eng::Cloneable<Custom_UI_Line_Renderer, eng::Behaviour>(other),
      lineGuid(other.lineGuid),
      lineMat(other.lineMat),
      thickness(other.thickness),
      _lineMaterial(other._lineMaterial) {}

eng::UILineRenderer* Custom_UI_Line_Renderer::Line() {
  return GetSceneObject()->GetOrAddComponent<eng::UILineRenderer>();
}

void Custom_UI_Line_Renderer::SetPoint(const std::vector<eng::Vector2>& points,
                                       std::shared_ptr<eng::Texture2D> texture, float tiling) {
  if (lineGuid.empty()) {
    eng::UILineRenderer* line = Line();
    line->ClearSegments();
    for (size_t i = 1; i < points.size(); ++i)
      line->AddSegment({points[i - 1], points[i], texture, tiling});
    return;
  }
  DestroyLines();
  for (size_t i = 1; i < points.size(); ++i) {
    // Segments made before a failure stay in _lines, so the next SetPoint still returns them.
    if (!CreateLine(points[i - 1], points[i], texture)) return;
  }
}

bool Custom_UI_Line_Renderer::CreateLine(const eng::Vector2& from, const eng::Vector2& to,
                                         const std::shared_ptr<eng::Texture2D>& texture) {
  auto* line = Manager_Game_Object_Pool::Instance()->Get<eng::UILineRenderer>(lineGuid);
  if (!line) return false;
  line->GetSceneObject()->SetParent(GetSceneObject(), false);
  if (!_lineMaterial && !lineMat.empty() && ResourcesLoader::IsValidInstance()) {
    _lineMaterial = ResourcesLoader::Instance()->Load<eng::Material>(lineMat);
  }
  // Each segment gets its own copy, since the texture set below would otherwise show on every line
  // sharing the loaded material.
  auto material = _lineMaterial ? std::make_shared<eng::Material>(*_lineMaterial)
                                : std::make_shared<eng::Material>();
  material->SetFloat("_Tiling", 0.0f);
  material->SetFloat("_Speed", 0.0f);
  material->SetTexture("_MainTexture", texture);
  line->SetMaterial(material);
  line->ClearSegments();
  line->AddSegment({from, to, texture, 1.0f});
  line->SetWidth(thickness);
  _lines.push_back({line, std::move(material)});
  return true;
}

void Custom_UI_Line_Renderer::DestroyLines() {
  // "struct" is needed because the method Line() hides the type of the same name.
  std::vector<struct Line> lines;
  // The list is emptied before anything is released, so a nested call finds nothing to release
  // twice.
  lines.swap(_lines);
  const bool pooled = Manager_Game_Object_Pool::IsValidInstance();
  for (struct Line& line : lines) {
    eng::UILineRenderer* graphic = line._line.Get();
    if (!graphic) continue;
    graphic->SetMaterial(nullptr);
    if (pooled) Manager_Game_Object_Pool::Instance()->Release(graphic);
  }
}

void Custom_UI_Line_Renderer::OnDestroy() {
  DestroyLines();
}

}  // namespace Corvel::UIKit
