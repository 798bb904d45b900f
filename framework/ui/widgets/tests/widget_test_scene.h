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

  explicit Scene(bool withUIManager = true) : driver(kStep) {
    eng::Screen::SetSize(1080, 1920);
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    canvas = eng::SceneObject::Create("Canvas");
    root = canvas->AddComponent<eng::LayoutRect>();
    root->SetSizeDelta({1080.0f, 1920.0f});
    if (withUIManager) {
      ui = eng::SceneObject::Create("UI")->AddComponent<view_test::TestUIManager>();
      ui->uiRootRect = root;
    }
  }

  // One frame: the engine's (component updates, routines, end-of-frame destroys), then the
  // timers and the tweens with the same step.
  void Frame() {
    driver.Tick();
    timers->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
    tweens->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Frames for the given time, in whole steps (rounded to the nearest).
  void Advance(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  // A rectangle under parent (the canvas root by default).
  eng::LayoutRect* MakeRect(const std::string& name, eng::Vector2 size, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent != nullptr ? parent : canvas);
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta(size);
    return rect;
  }

  testing_support::FrameDriver driver;
  eng::LogCapture log;
  KVX::KVXTimerManager* timers = nullptr;
  KVX::KVXTweenManager* tweens = nullptr;
  eng::SceneObject* canvas = nullptr;
  eng::LayoutRect* root = nullptr;
  view_test::TestUIManager* ui = nullptr;
};

}  // namespace widget_test
