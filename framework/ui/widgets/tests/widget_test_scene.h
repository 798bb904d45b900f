// A small scene for the widget tests: the frame loop at a fixed step, the timer manager, the
// tween manager and a UI manager whose root rectangle fills a 1080 x 1920 canvas, stepped
// together one frame at a time; and the logged errors and warnings.
#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "testing/frame_driver.h"

namespace widget_test {

class Scene {
 public:
  // A binary-exact step, so that timer and tween sums land on their marks.
  static constexpr float kStep = 1.0f / 32.0f;

  explicit Scene(bool withUIManager = true);

  // One frame: the engine's (component updates, routines, end-of-frame destroys), then the
  // timers and the tweens with the same step.
  void Frame();
  void Frames(int count);
  // Frames for the given time, in whole steps (rounded to the nearest).
  void Advance(float seconds);

  // A rectangle under parent (the canvas root by default).
  eng::LayoutRect* MakeRect(const std::string& name, eng::Vector2 size,
                            eng::SceneObject* parent = nullptr);

  testing_support::FrameDriver driver;
  eng::LogCapture log;
  KVX::KVXTimerManager* timers = nullptr;
  KVX::KVXTweenManager* tweens = nullptr;
  eng::SceneObject* canvas = nullptr;
  eng::LayoutRect* root = nullptr;
  view_test::TestUIManager* ui = nullptr;
};

}  // namespace widget_test
