// The results-screen promotion tray as the results screens meet it: opening only when ready
// and attached, one impression per button and showing for the first ten buttons, and the
// name of the way it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "testing/frame_driver.h"

namespace cross_promo_results_tray_test {

using ZVM::CrossPromo::ResultsTrayOpenAnimType;
using ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen;

TEST(CrossPromoResultsTrayTest, OfTwelveButtonsOnlyTheFirstTenReportOncePerShowing) {
  testing_support::FrameDriver driver;
  auto* tray = eng::SceneObject::Create("Tray")->AddComponent<Tray_ZVM_Cross_Promo_Result_Screen>();
  tray->isReady = true;
  tray->AttachCrossPromoTray();
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    tray->OpenCrossPromoTray();
    ASSERT_TRUE(tray->isOpen);
    std::vector<int> reported;
    for (int pass = 0; pass < 2; ++pass) {
      for (int index = 0; index < 12; ++index) {
        if (tray->AttemptTriggerPromoImpression(index)) reported.push_back(index);
      }
    }
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    tray->OpenCrossPromoTray();  // already open: the same showing
    EXPECT_FALSE(tray->AttemptTriggerPromoImpression(0));
    tray->DetachCrossPromoTray();
    tray->AttachCrossPromoTray();
  }
  EXPECT_FALSE(tray->AttemptTriggerPromoImpression(-1));
}

TEST(CrossPromoResultsTrayTest, ATrayThatIsNotReadyOrNotAttachedDoesNotOpen) {
  testing_support::FrameDriver driver;
  auto* tray = eng::SceneObject::Create("Tray")->AddComponent<Tray_ZVM_Cross_Promo_Result_Screen>();
  tray->AttachCrossPromoTray();
  tray->OpenCrossPromoTray();
  EXPECT_FALSE(tray->isOpen) << "no button ready";
  tray->isReady = true;
  tray->DetachCrossPromoTray();
  tray->OpenCrossPromoTray();
  EXPECT_FALSE(tray->isOpen) << "not attached";
}

TEST(CrossPromoResultsTrayTest, TheReportedAnimationNameIsTheOneTheSelectorGives) {
  testing_support::FrameDriver driver;
  auto* tray = eng::SceneObject::Create("Tray")->AddComponent<Tray_ZVM_Cross_Promo_Result_Screen>();
  EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), "None");
  for (const auto& [type, name] : std::vector<std::pair<ResultsTrayOpenAnimType, std::string>>{
           {ResultsTrayOpenAnimType::Scroll, "Scroll"},
           {ResultsTrayOpenAnimType::Bounce, "Bounce"},
           {ResultsTrayOpenAnimType::None, "None"}}) {
    tray->SetTrayOpenAnimTypeSelector([type = type] { return type; });
    EXPECT_EQ(tray->GetTrayOpenImpressionAnimationType(), name);
  }
}

}  // namespace cross_promo_results_tray_test
