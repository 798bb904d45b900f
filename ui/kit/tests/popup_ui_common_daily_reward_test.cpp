// The one-reward gift popup on the window stack: the presentation of the reward's type and its
// sound, closing without an animator, and a parameter that fits no presentation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/common_popup_templates.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"
#include "ui/kit/tests/gift_popup_template.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_common_daily_reward_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup_UI_Common_Daily_Reward;

// Builds the reward a popup receives as its parameter, turning the whole number into the decimal
// that the record holds.
S::ItemTypeValue Item(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue item;
  item.type = type;
  item.value = rt::Decimal(value);
  return item;
}

class DailyRewardPopupTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // Two templates of the same popup type: the hand-built one closes in its first frame, and the
    // shipped one plays a presentation first. The key passed to Add chooses between them.
    Template("g-daily", "Popup_UI_Common_Daily_Reward",
             [] { return gift_popup_template::BuildGift("Daily"); });
    Template("g-shipped", "Popup_UI_Common_Daily_Reward_Shipped",
             [] { return Corvel::UI::Templates::DailyReward(); });
    Start();
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT_TIMEBONUS");
  }
  static int Plays(const std::string& code) {
    int count = 0;
    // Requests are kept as text, so a play of this code is an entry equal to "play " followed by
    // the code. Entries that differ in any way add nothing.
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }
};

TEST_F(DailyRewardPopupTest, AGemRewardShowsOnlyTheGemPresentationAndClosesAtOnceWithoutAnimator) {
  UIParams params;
  // The reward reaches the popup through the parameters given to Add, so they have to be filled
  // before it opens.
  params.Set(Popup_UI_Common_Daily_Reward::RewardParam, Item(S::REWARD_TYPE::GEM, 30));
  auto* popup =
      UIManager::Instance()->Add<Popup_UI_Common_Daily_Reward>("g-daily", eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  // The gem reward selects the first setting. The second must be inactive, so that two
  // presentations never show together.
  EXPECT_TRUE(popup->Settings[0].ActiveObjects[0]->ActiveSelf());
  EXPECT_FALSE(popup->Settings[1].ActiveObjects[0]->ActiveSelf());
  // Checked before any tick, so the sound has to be requested while the popup opens.
  EXPECT_EQ(Plays("S_BONUSHIT_TIMEBONUS"), 1);
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Common_Daily_Reward>(eUILayer::BASE), nullptr)
      << "without an animator the sequence ends, and the popup closes, in its first frame";
}

TEST_F(DailyRewardPopupTest, ARewardWithoutPresentationLogsAndClosesAtTheEndOfTheFrame) {
  // Created before the popup is added, because the error is logged during Add and a later capture
  // would miss it.
  eng::LogCapture logs;
  UIParams params;
  // A ticket reward matches none of the settings in this template, which leads to the error path.
  params.Set(Popup_UI_Common_Daily_Reward::RewardParam, Item(S::REWARD_TYPE::TICKET, 3));
  eng::ObjPtr<Popup_UI_Common_Daily_Reward> popup(
      UIManager::Instance()->Add<Popup_UI_Common_Daily_Reward>("g-daily", eUILayer::BASE, &params));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "[Popup_UI_Common_Daily_Reward] Inavlid Param. Check Param dictionary "
                            "or Inspector Settings"));
  // Nothing is presented, so the sound must not be requested either.
  EXPECT_EQ(Plays("S_BONUSHIT_TIMEBONUS"), 0);
  driver_.Tick(3);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Common_Daily_Reward>(eUILayer::BASE),
            nullptr);
}

// The shipped popup plays its presentation on its animator: it stays open while the gift grows
// in and the box opens, and closes itself once the gift has shrunk away.
TEST_F(DailyRewardPopupTest, TheShippedPopupStaysOpenThroughItsPresentationThenClosesItself) {
  UIParams params;
  // A cash reward selects the second setting, the counterpart of the gem case above.
  params.Set(Popup_UI_Common_Daily_Reward::RewardParam, Item(S::REWARD_TYPE::CASH, 2));
  // Held as an object pointer rather than a raw one, because it is tested again after frames have
  // passed and the popup closes itself during this test.
  eng::ObjPtr<Popup_UI_Common_Daily_Reward> popup(
      UIManager::Instance()->Add<Popup_UI_Common_Daily_Reward>("g-shipped", eUILayer::BASE,
                                                               &params));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->Settings[1].ActiveObjects[0]->ActiveSelf()) << "the cash presentation";
  // The two waits bracket the presentation: the popup must still be open after 2.0 s and gone
  // after 2.0 + 1.5 = 3.5 s. A change to the length of the shipped animation has to stay between
  // these limits or move them.
  driver_.TickFor(2.0);
  ASSERT_TRUE(popup) << "still presenting the gift";
  // Besides being alive, the popup must still be registered on its layer.
  EXPECT_NE(UIManager::Instance()->GetUIBase<Popup_UI_Common_Daily_Reward>(eUILayer::BASE),
            nullptr);
  // Still one request after two seconds: the sound belongs to the opening and is not repeated as
  // the presentation goes on.
  EXPECT_EQ(Plays("S_BONUSHIT_TIMEBONUS"), 1);
  driver_.TickFor(1.5);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Common_Daily_Reward>(eUILayer::BASE), nullptr)
      << "closed after the grow, the box and the shrink";
}

}  // namespace popup_ui_common_daily_reward_test
