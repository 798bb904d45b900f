#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer_manager.h"
#include "testing/frame_driver.h"

namespace cross_promo_tray_test {

using ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray;

class CrossPromoTrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timers_ = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    tray_ = eng::SceneObject::Create("Tray")->AddComponent<Controller_ZVM_Cross_Promo_Tray>();
    tray_->blockingArea = eng::Rect(0.0f, 0.0f, 100.0f, 50.0f);
  }
  void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) timers_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }

  testing_support::FrameDriver driver_;
  eng::ObjPtr<KVX::KVXTimerManager> timers_;
  eng::ObjPtr<Controller_ZVM_Cross_Promo_Tray> tray_;
};

TEST_F(CrossPromoTrayTest, ReadyCallbacksRunOnceInOrderOrAtOnceWhenReady) {
  std::vector<std::string> ran;
  tray_->RegisterCallbackForWhenTrayIsReady([&ran] { ran.push_back("first"); });
  tray_->RegisterCallbackForWhenTrayIsReady([&ran] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty());
  tray_->SetTrayReady();
  tray_->SetTrayReady();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  tray_->RegisterCallbackForWhenTrayIsReady([&ran] { ran.push_back("late"); });
  EXPECT_EQ(ran.back(), "late");
}

TEST_F(CrossPromoTrayTest, ItBlocksPointsOnItOnlyWhileOpenAndStill) {
  const eng::Vector2 on(10.0f, 10.0f);
  const eng::Vector2 off(200.0f, 10.0f);
  EXPECT_FALSE(tray_->IsTrayBlockingInput(on));
  tray_->ToggleTrayVisible();
  EXPECT_TRUE(tray_->IsTrayOpen());
  EXPECT_FALSE(tray_->IsTrayBlockingInput(on));  // still moving
  Step(0.3f);
  EXPECT_TRUE(tray_->IsTrayBlockingInput(on));
  EXPECT_FALSE(tray_->IsTrayBlockingInput(off));
  tray_->ForceCloseTray();
  EXPECT_FALSE(tray_->IsTrayOpen());
  EXPECT_FALSE(tray_->IsTrayBlockingInput(on));
}

TEST_F(CrossPromoTrayTest, ACallbackThatDestroysTheTrayStopsTheOthers) {
  int later = 0;
  tray_->RegisterCallbackForWhenTrayIsReady([this] { eng::DestroyImmediate(tray_->GetSceneObject()); });
  tray_->RegisterCallbackForWhenTrayIsReady([&later] { ++later; });
  tray_->SetTrayReady();
  EXPECT_FALSE(tray_);
  EXPECT_EQ(later, 0);
}

TEST_F(CrossPromoTrayTest, ATrayDestroyedWhileMovingLeavesNoTimerBehind) {
  tray_->ToggleTrayVisible();
  eng::DestroyImmediate(tray_->GetSceneObject());
  Step(0.5f);
  EXPECT_FALSE(tray_);
}

}  // namespace cross_promo_tray_test
