#include "framework/core/kvx_input_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "testing/frame_driver.h"

namespace {

class KVXInputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Input")->AddComponent<KVX::KVXInputManager>();
    manager_->onTouchStarted +=
        rt::Delegate<void(eng::Vector2)>([this](eng::Vector2) { events_.push_back('S'); });
    manager_->onTouchHappening +=
        rt::Delegate<void(eng::Vector2)>([this](eng::Vector2) { events_.push_back('H'); });
    manager_->onTouchBecameDrag += rt::Delegate<void()>([this] { events_.push_back('D'); });
    manager_->onTouchEnded +=
        rt::Delegate<void(eng::Vector2)>([this](eng::Vector2) { events_.push_back('E'); });
  }
  void Frame() {
    eng::Input::BeginFrame();
    manager_->DoUpdate(KVX::KVXTimeVals());
  }

  testing_support::FrameDriver driver_;
  KVX::KVXInputManager* manager_ = nullptr;
  std::vector<char> events_;
};

TEST_F(KVXInputManagerTest, DragThresholdAtTheScreenDensity) {
  struct Case {
    float dpi;
    float move;
    bool drag;
  } cases[] = {
      {163.0f, 16.0f, true}, {163.0f, 14.0f, false}, {0.0f, 21.0f, false}, {0.0f, 23.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.move) + " px");
    eng::Screen::SetDpi(c.dpi);
    events_.clear();
    eng::Input::InjectTouch(0, eng::TouchPhase::Began, {100.0f, 100.0f});
    Frame();
    eng::Input::InjectTouch(0, eng::TouchPhase::Moved, {100.0f + c.move, 100.0f});
    Frame();
    eng::Input::InjectTouch(0, eng::TouchPhase::Moved, {100.0f, 100.0f});
    Frame();
    eng::Input::InjectTouch(0, eng::TouchPhase::Ended, {100.0f, 100.0f});
    Frame();
    const std::vector<char> expected = c.drag ? std::vector<char>{'S', 'H', 'D', 'H', 'H', 'E'}
                                              : std::vector<char>{'S', 'H', 'H', 'H', 'E'};
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(manager_->IsCurrentTouchADrag(), c.drag);
  }
}

TEST_F(KVXInputManagerTest, HeldTouchStartsOnceAndIsHeldEveryFrame) {
  eng::Input::InjectTouch(0, eng::TouchPhase::Began, {10.0f, 10.0f});
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(events_, (std::vector<char>{'S', 'H', 'H', 'H'}));
}

TEST_F(KVXInputManagerTest, MouseStandsInWithoutTouches) {
  eng::Input::InjectMouseButton(0, true, {5.0f, 5.0f});
  Frame();
  eng::Input::InjectMouseButton(0, false, {5.0f, 5.0f});
  Frame();
  EXPECT_EQ(events_, (std::vector<char>{'S', 'H', 'E'}));
}

TEST_F(KVXInputManagerTest, AListenerMayDestroyTheManager) {
  struct Case {
    const char* name;
    char destroyOn;  // the first event of this kind destroys the manager
    std::vector<char> expected;
  };
  // Frames: a touch begins, moves far (a drag), ends.
  const Case cases[] = {
      {"touch started", 'S', {'S'}},
      {"touch happening", 'H', {'S', 'H'}},
      {"became a drag", 'D', {'S', 'H', 'D'}},
      {"touch ended", 'E', {'S', 'H', 'D', 'H', 'E'}},
  };
  eng::Screen::SetDpi(0.0f);
  eng::DestroyImmediate(manager_->GetSceneObject());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    events_.clear();
    bool destroyed = false;
    const auto destroy = [&](char on) {
      if (on != c.destroyOn || destroyed) return;
      destroyed = true;
      eng::DestroyImmediate(manager_->GetSceneObject());
    };
    manager_->onTouchStarted +=
        rt::Delegate<void(eng::Vector2)>([destroy](eng::Vector2) { destroy('S'); });
    manager_->onTouchBecameDrag += rt::Delegate<void()>([destroy] { destroy('D'); });
    manager_->onTouchHappening +=
        rt::Delegate<void(eng::Vector2)>([destroy](eng::Vector2) { destroy('H'); });
    manager_->onTouchEnded +=
        rt::Delegate<void(eng::Vector2)>([destroy](eng::Vector2) { destroy('E'); });
    const std::pair<eng::TouchPhase, float> frames[] = {{eng::TouchPhase::Began, 100.0f},
                                                        {eng::TouchPhase::Moved, 300.0f},
                                                        {eng::TouchPhase::Ended, 300.0f}};
    for (const auto& [phase, x] : frames) {
      if (destroyed) break;
      eng::Input::InjectTouch(0, phase, {x, 100.0f});
      Frame();
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(events_, c.expected);
    // The finger lifts before the next case.
    eng::Input::InjectTouch(0, eng::TouchPhase::Ended, {300.0f, 100.0f});
    eng::Input::BeginFrame();
    eng::Input::BeginFrame();
  }
}

}  // namespace
