/*
 * Builds a 1080 x 1920 canvas with a timer manager and a tween manager on scene objects of their
 * own, and steps them by hand. Frame runs the engine's frame before the two managers; Frames and
 * Advance go through it, so their time moves in whole steps.
 */
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace widget_test {

Scene::Scene(bool withUIManager) : driver(kStep) {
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

void Scene::Frame() {
  driver.Tick();
  timers->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
  tweens->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
}

void Scene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Scene::Advance(float seconds) {
  // Adding 0.5 before the cast rounds to the nearest step: 0.1 seconds is 3.2 steps and runs 3
  // frames.
  Frames(static_cast<int>(seconds / kStep + 0.5f));
}

eng::LayoutRect* Scene::MakeRect(const std::string& name, eng::Vector2 size,
                                 eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent != nullptr ? parent : canvas);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(size);
  return rect;
}

}  // namespace widget_test
