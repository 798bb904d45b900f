// The fan-page bonus popup opened by its flow: the reward's presentation, the take button held
// until the open animation ends, a take while the first one is out doing nothing more, the
// back key ignored, a reward without a presentation closing quietly, and the popup destroyed
// while its animations run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_sound.h"

namespace fan_page_bonus_popup_test {

using Corvel::Outgame::Popup_UI_Fan_Page_Bonus;
using namespace outgame_flow_fixture;

// Makes a clip that slides local X from 0 to 1 over the given seconds. No test looks at the
// movement; the clip gives an animator state a running time to wait for.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, length, 1));
  return clip;
}

class FanPageBonusPopupTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    // Builds the popup by hand, so the tests run the real component on a bare object tree with no
    // artwork behind it.
    Template("g-fan", "UIFanpageBonusPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UIFanpageBonusPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
      auto* popup = root->AddComponent<Popup_UI_Fan_Page_Bonus>();
      // The order counts: the tests read Settings[0] as GEM and Settings[1] as CASH. TICKET has no
      // entry, which the test of a reward without presentation relies on.
      for (S::REWARD_TYPE type : {S::REWARD_TYPE::GEM, S::REWARD_TYPE::CASH}) {
        Popup_UI_Fan_Page_Bonus::Setting setting;
        setting.Type = type;
        setting.ActiveObjects.emplace_back(eng::SceneObject::Create(rt::ToString(type), root));
        popup->Settings.push_back(setting);
      }
      popup->CollectButton = eng::SceneObject::Create("Collect", root)->AddComponent<eng::Button>();
      auto* animator = root->AddComponent<eng::Animator>();
      auto controller = std::make_shared<eng::AnimatorController>();
      controller->AddState("Idle", Clip("Idle", 1.0f));
      for (const char* state : {"Open", "BoxOpen", "Close"})
        controller->AddState(state, Clip(state, 0.5f));
      animator->SetRuntimeAnimatorController(controller);
      popup->Animator = animator;
      return root;
    });
    // The id here must equal the one given to Template above, since it ties the popup's name to
    // that hand-built object.
    Start(R"({"UIFanpageBonusPopup": "g-fan"})");
    // The back key test expects UI_BUTTON_NEGATIVE to be played zero times. With the code
    // registered here, that zero does not come from a sound the manager has never heard of.
    for (const char* code :
         {"S_POPUP_IN", "S_BONUSHIT_FANPAGE", "S_POPUP_OUT", "UI_BUTTON_NEGATIVE"}) {
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
    }
  }

  static S::ItemTypeValue Item(S::REWARD_TYPE type, int value) {
    S::ItemTypeValue item;
    item.type = type;
    item.value = rt::Decimal(value);
    return item;
  }
  // Looks the popup up afresh on each call, so null after a flow means it has left the BASE layer.
  static Popup_UI_Fan_Page_Bonus* Shown() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Fan_Page_Bonus>(eUILayer::BASE);
  }
  // Counts whole entries equal to "play " plus the code. Requests add up during a test, so a check
  // on one step must compare with the count before it.
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }
  // Opens the popup through its flow, which waits for it to close.
  eng::task::Task<void> Open(S::REWARD_TYPE type) {
    auto flow = Outgame().FanpageBonusReward({Item(type, 7)});
    // EXPECT is used because ASSERT cannot return from a function that has a result. Callers
    // therefore check Shown() themselves before using it.
    EXPECT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    return flow;
  }

  testing_support::UiDriver ui_{driver_};
};

TEST_F(FanPageBonusPopupTest, TheTakeWaitsForTheOpenAnimationAndASecondTakeAddsNothing) {
  auto flow = Open(S::REWARD_TYPE::GEM);
  Popup_UI_Fan_Page_Bonus* popup = Shown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Reward().type, S::REWARD_TYPE::GEM);
  EXPECT_TRUE(popup->Settings[0].ActiveObjects[0]->ActiveSelf());
  EXPECT_FALSE(popup->Settings[1].ActiveObjects[0]->ActiveSelf());
  EXPECT_EQ(Plays("S_POPUP_IN"), 1);
  // The raw pointer is good only while the popup lives; neither it nor popup may be touched after
  // the flow has run to its end below.
  eng::Button* take = popup->CollectButton.Get();
  EXPECT_FALSE(take->IsInteractable()) << "held while the popup opens";
  // Calling the handler directly goes round the disabled button, so this exercises the popup's own
  // guard.
  popup->OnClickTakeReward();  // too early: nothing
  EXPECT_EQ(Plays("S_BONUSHIT_FANPAGE"), 0);

  ASSERT_TRUE(RunUntil([&] { return take->IsInteractable(); }));
  take->Press();
  EXPECT_EQ(Plays("S_BONUSHIT_FANPAGE"), 1);
  EXPECT_FALSE(take->IsInteractable());
  // While the first take is out, a second one, pressed or called, plays and closes nothing more.
  take->Press();
  popup->OnClickTakeReward();
  EXPECT_EQ(Plays("S_BONUSHIT_FANPAGE"), 1);
  EXPECT_FALSE(flow.IsCompleted());
  ASSERT_TRUE(Run(flow)) << "the flow waits until the popup has closed";
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Plays("S_BONUSHIT_FANPAGE"), 1);
  EXPECT_EQ(Plays("S_POPUP_OUT"), 1);
}

TEST_F(FanPageBonusPopupTest, TheBackKeyDoesNotCloseIt) {
  auto flow = Open(S::REWARD_TYPE::CASH);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->Settings[1].ActiveObjects[0]->ActiveSelf());
  ui_.PressBack();
  // Gives a close started by the back key time to show before the popup is looked up again.
  Settle();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE"), 0);
  EXPECT_FALSE(flow.IsCompleted());
  // An early call does nothing, so the flow can end below only if the open animation was over by
  // this point.
  Shown()->OnClickTakeReward();
  EXPECT_TRUE(Run(flow));
}

TEST_F(FanPageBonusPopupTest, ARewardWithoutPresentationClosesAtTheEndOfTheFrameWithoutALog) {
  // Capturing has to begin before the flow does, or messages logged while the popup opens would be
  // missed.
  eng::LogCapture logs;
  auto flow = Outgame().FanpageBonusReward({Item(S::REWARD_TYPE::TICKET, 2)});
  ASSERT_TRUE(Run(flow));
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Plays("S_POPUP_IN"), 0);
  for (const auto& entry : logs.Entries()) {
    EXPECT_EQ(entry.message.find("Inavlid Param"), std::string::npos) << entry.message;
  }
}

// Destroyed while an animation of either half runs: nothing resumes on it, the flow ends.
TEST_F(FanPageBonusPopupTest, APopupDestroyedWhileItsAnimationsRunStopsThem) {
  struct Case {
    const char* name;
    bool takeFirst;
  };
  for (const Case& c : {Case{"opening", false}, Case{"taking", true}}) {
    SCOPED_TRACE(c.name);
    auto flow = Open(S::REWARD_TYPE::GEM);
    // This pointer is tested for life, unlike the raw one that Shown() returns.
    eng::ObjPtr<Popup_UI_Fan_Page_Bonus> popup(Shown());
    ASSERT_TRUE(popup);
    if (c.takeFirst) {
      ASSERT_TRUE(RunUntil([&] { return popup->CanTake(); }));
      popup->OnClickTakeReward();
    }
    // In the second case the take has already happened, so the count is read just before the
    // destruction and only later plays would change it.
    const int outs = Plays("S_POPUP_OUT");
    eng::DestroyImmediate(popup->GetSceneObject());
    ASSERT_TRUE(Run(flow));
    // Further frames let a leftover continuation run; one that carried on closing would raise the
    // S_POPUP_OUT count.
    Settle();
    EXPECT_EQ(Plays("S_POPUP_OUT"), outs);
  }
}

}  // namespace fan_page_bonus_popup_test
