// Small builders for UI tests: canvases and rectangles with given placement, and taps and
// drags injected as touches.
#pragma once

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace ui_test_tree {

inline eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name,
                             eng::Vector2 anchor_min, eng::Vector2 anchor_max, eng::Vector2 pivot,
                             eng::Vector2 position, eng::Vector2 size) {
  auto* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout(anchor_min, anchor_max, pivot, position, size);
  return rect;
}

// A point-anchored rectangle at the parent's centre.
inline eng::LayoutRect* Centered(eng::SceneObject* parent, const std::string& name,
                                 eng::Vector2 position, eng::Vector2 size) {
  return Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// A rectangle filling its parent.
inline eng::LayoutRect* Stretched(eng::SceneObject* parent, const std::string& name) {
  return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

inline eng::Canvas* OverlayCanvas(const std::string& name, int sorting_order = 0) {
  auto* object = eng::SceneObject::Create(name);
  object->AddComponent<eng::LayoutRect>();
  auto* canvas = object->AddComponent<eng::Canvas>();
  canvas->SetSortingOrder(sorting_order);
  canvas->UpdatePlacement();
  return canvas;
}

inline eng::EventSystem* MakeEventSystem() {
  return eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
}

inline void Tap(testing_support::FrameDriver& driver, eng::Vector2 at, int finger = 0) {
  eng::Input::InjectTouch(finger, eng::TouchPhase::Began, at);
  driver.Tick();
  eng::Input::InjectTouch(finger, eng::TouchPhase::Ended, at);
  driver.Tick();
}

// Press, move in steps to the end point (one frame each), release.
inline void Drag(testing_support::FrameDriver& driver, eng::Vector2 from, eng::Vector2 to,
                 int steps = 5, int finger = 0) {
  eng::Input::InjectTouch(finger, eng::TouchPhase::Began, from);
  driver.Tick();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    eng::Input::InjectTouch(finger, eng::TouchPhase::Moved, from + (to - from) * t);
    driver.Tick();
  }
  eng::Input::InjectTouch(finger, eng::TouchPhase::Ended, to);
  driver.Tick();
}

}  // namespace ui_test_tree
