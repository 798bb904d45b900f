// One frame of a lobby-sized UI: 2,000 objects in nested layout groups with 200 labels,
// a finger moving over it (hit testing every frame) and 60 tweens moving and fading parts
// of it, so the layout pass runs in full each frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"

namespace ui_frame_bench {

eng::LayoutRect* Add(eng::SceneObject* parent, const std::string& name) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({100, 100});
  return rect;
}

// Canvas, view, content, event system + 20 sections × (section, header, grid, 20 cells ×
// (cell, icon, badge, glow, frame) + 9 captions) = 2,244 objects, 200 of them labels.
int BuildLobby() {
  eng::ScreenSize::Set(1080, 2400);
  int objects = 0;
  eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  auto* root = eng::SceneObject::Create("Canvas");
  root->AddComponent<eng::LayoutRect>();
  root->AddComponent<eng::Canvas>();
  auto* scaler = root->AddComponent<eng::CanvasScaler>();
  scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  eng::LayoutRect* view = Add(root, "Lobby");
  view->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  eng::LayoutRect* content = Add(view->GetSceneObject(), "Content");
  content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll->SetContent(content);
  auto* column = content->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  column->SetSpacing(20);
  column->SetChildForceExpandHeight(false);
  content->GetSceneObject()->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  objects += 4;
  int labels = 0;
  for (int s = 0; s < 20; ++s) {
    eng::LayoutRect* section = Add(content->GetSceneObject(), "Section" + std::to_string(s));
    auto* stack = section->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
    stack->SetChildForceExpandHeight(false);
    stack->SetPadding({10, 10, 10, 10});
    eng::LayoutRect* header = Add(section->GetSceneObject(), "Header");
    auto* title = header->GetSceneObject()->AddComponent<eng::Label>();
    title->SetText("<b>Section</b> " + std::to_string(s) + " <color=#ffcc00>new</color>");
    ++labels;
    eng::LayoutRect* grid_rect = Add(section->GetSceneObject(), "Grid");
    auto* grid = grid_rect->GetSceneObject()->AddComponent<eng::GridLayoutGroup>();
    grid->SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    grid->SetCellSize({240, 240});
    auto* grid_element = grid_rect->GetSceneObject()->AddComponent<eng::LayoutElement>();
    grid_element->SetPreferredHeight(5 * 240);
    objects += 3;
    for (int c = 0; c < 20; ++c) {
      eng::LayoutRect* cell = Add(grid_rect->GetSceneObject(), "Cell" + std::to_string(c));
      cell->GetSceneObject()->AddComponent<eng::Image>();
      cell->GetSceneObject()->AddComponent<eng::Button>();
      eng::LayoutRect* icon = Add(cell->GetSceneObject(), "Icon");
      icon->GetSceneObject()->AddComponent<eng::Image>()->SetRaycastTarget(false);
      eng::LayoutRect* badge = Add(cell->GetSceneObject(), "Badge");
      badge->GetSceneObject()->AddComponent<eng::Image>()->SetRaycastTarget(false);
      eng::LayoutRect* glow = Add(cell->GetSceneObject(), "Glow");
      glow->GetSceneObject()->AddComponent<eng::Image>()->SetRaycastTarget(false);
      Add(cell->GetSceneObject(), "Frame")->GetSceneObject()->AddComponent<eng::Image>();
      objects += 5;
      if (c < 9) {
        eng::LayoutRect* caption = Add(cell->GetSceneObject(), "Caption");
        auto* label = caption->GetSceneObject()->AddComponent<eng::Label>();
        label->SetText("Game " + std::to_string(s * 20 + c) + " <sprite=1> 1,250");
        label->SetRaycastTarget(false);
        ++labels;
        ++objects;
      }
      if (s * 20 + c < 60) {
        eng::UiTweens::AnchorPos(badge, {0, 20}, 0.8f)->SetLoops(-1, eng::LoopType::Yoyo);
      }
    }
  }
  (void)labels;
  return objects;
}

void BM_LobbyFrame(benchmark::State& state) {
  eng::Engine::ResetWorld();
  int objects = BuildLobby();
  const double dt = 1.0 / 60.0;
  eng::Engine::Tick(dt);  // the first frame lays everything out
  eng::Input::InjectTouch(0, eng::TouchPhase::Began, {500, 1200});
  eng::Engine::Tick(dt);
  float y = 1200;
  for (auto _ : state) {
    y = y > 1400 ? 1200 : y + 3;  // small moves: hit tests every frame, no drag
    eng::Input::InjectTouch(0, eng::TouchPhase::Moved, {500, y});
    eng::Engine::Tick(dt);
  }
  state.counters["objects"] = objects;
  eng::Engine::ResetWorld();
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace ui_frame_bench
