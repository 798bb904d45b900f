// The event popup bases on a window stack built from packed templates: the collect button (its
// text, its advert mark, its shortcut), the current sub-event, the event-point description, the
// round states and the back key. The base's own remaining time and terms link are tested with
// the UI kit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "events/popups/tests/popup_base_event_fixture.h"

namespace popup_ui_base_event_test {

using namespace popup_base_event_fixture;

// Each case misses one condition for collecting: 9 of 10 falls short of the target, while the
// other two reach 10 of 10 but have the grand prize already taken or no round rewards.
// CompleteEventIndex stays 0 in all three, and that is how the popup marks that there is nothing
// to collect.
TEST_F(PopupBaseTest, NothingToCollectReadsGoAndItsPressClosesThePopupAndRunsTheShortcut) {
  struct Case {
    const char* name;
    int32_t current, target;
    bool grandCollected, roundRewards;
  };
  const Case cases[] = {
      {"BelowTheTarget", 9, 10, false, true},
      {"GrandPrizeCollected", 10, 10, true, true},
      {"NoRoundRewards", 10, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter is static and outlives each popup. Without the reset, the second case would end
    // at 2 and fail the check for 1.
    Shortcut_Popup::shortcuts = 0;
    Master(c.current, c.target, c.grandCollected, c.roundRewards);
    Shortcut_Popup* popup = OpenMulti();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CompleteEventIndex, 0);
    EXPECT_EQ(popup->CollectButtonText->Text(), "<mission_repeat_popup_button_01>");
    EXPECT_FALSE(popup->CollectButtonWatchAd->ActiveSelf());
    Press(popup);
    // The second press stands for an impatient double tap; the shortcut must still run once.
    Press(popup);
    ASSERT_TRUE(driver_.TickUntil([&] { return !popup->IsOpened(); }, 30)) << popup->IsOpened();
    // The count is read two ticks after the popup has closed, so a late or repeated run of the
    // shortcut would show up in it.
    driver_.Tick(2);
    EXPECT_EQ(Shortcut_Popup::shortcuts, 1);
    EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  }
}
// With 0 of 0 the goal counts as met, so CompleteEventIndex takes the event's own index, 50,
// instead of 0.
TEST_F(PopupBaseTest, AZeroTargetIsAReachedGoal) {
  Master(0, 0);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CompleteEventIndex, 50);
}

// Sub takes an index, a round and a goal type. Of 61 and 62, both in round 2, the later one is
// chosen, and 63 is passed over because it belongs to round 3.
TEST_F(PopupBaseTest, TheSubEventOfEveryRoundWinsElseTheLastOfTheCurrentRound) {
  Master(3, 10);
  Sub(61, 2, S::EVENT_GOAL_TYPE::PLAY);
  Sub(62, 2, S::EVENT_GOAL_TYPE::ENTRY_FEE_CASH);
  Sub(63, 3, S::EVENT_GOAL_TYPE::PLAY);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->GetSubMission(), nullptr);
  EXPECT_EQ(popup->GetSubMission()->eventIndex, 62);
  // The entry-fee sub-event: the ratio description with the entry-fee key.
  EXPECT_FALSE(popup->PlayLeagueDescRoot->ActiveSelf());
  EXPECT_TRUE(popup->EventPointRatioDescRoot->ActiveSelf());
  EXPECT_EQ(popup->EventPointDescText->Text(), "<mission_multi_event_point_desc_entry_fee>");
  // The first popup has to be gone before the next opens, so that the second choice is made by a
  // fresh popup with 64 already in the data.
  popup->Remove();
  driver_.Tick(2);

  // Round 0 stands for every round. 64 wins although 62 still matches the current round, and its
  // league goal swaps which description root is shown.
  Sub(64, 0, S::EVENT_GOAL_TYPE::LEAGUEPLAY);
  popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetSubMission()->eventIndex, 64);
  EXPECT_TRUE(popup->PlayLeagueDescRoot->ActiveSelf());
  EXPECT_FALSE(popup->EventPointRatioDescRoot->ActiveSelf());
}

// Texts in these tests read as their key in angle brackets, so "<>" shows that this goal type was
// given no key at all.
TEST_F(PopupBaseTest, AnotherGoalTypeGivesAnEmptyKeyAndTheBackKeyNeverClosesThePopup) {
  Master(3, 10);
  Sub(71, 0, S::EVENT_GOAL_TYPE::MULTI_EVENT);
  Shortcut_Popup* popup = OpenMulti();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->EventPointDescText->Text(), "<>");
  EXPECT_FALSE(popup->IsBackButton());
}

TEST_F(PopupBaseTest, ThePopupsMusicPlaysWhileItIsOpenAndTheEarlierMusicReturnsAfter) {
  Music("M_LOBBY");
  Music("M_EVENT");
  Master(3, 10);
  // The lobby track starts before any popup opens, so there is an earlier track to return to.
  Corvel::UIKit::Manager_Sound::Instance().PlaySound("M_LOBBY", 1.0f);
  ASSERT_EQ(PlayingMusic(), "M_LOBBY");
  struct Case {
    const char* name;
    const char* guid;
    const char* whileOpen;
  };
  // A popup without music leaves the lobby track playing, while the other replaces it with
  // M_EVENT. Both must leave M_LOBBY playing once removed.
  const Case cases[] = {{"NoMusicOfItsOwn", "g-multi", "M_LOBBY"},
                        {"ItsOwnMusic", "g-music", "M_EVENT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open<Shortcut_Popup>(c.guid, 50);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PlayingMusic(), c.whileOpen);
    popup->Remove();
    driver_.Tick(2);
    EXPECT_EQ(PlayingMusic(), "M_LOBBY");
  }
}

// GetState takes the round first and the current round second, and needs no open popup: against
// current round 2, round 1 is received, 2 is current and 3 is locked.
TEST_F(PopupBaseTest, RoundsBelowAtAndAboveTheCurrentAreReceivedCurrentAndLocked) {
  EXPECT_EQ(List_UI_Round_Prize::GetState(1, 2), RoundState::Received);
  EXPECT_EQ(List_UI_Round_Prize::GetState(2, 2), RoundState::Current);
  EXPECT_EQ(List_UI_Round_Prize::GetState(3, 2), RoundState::Lock);
}

TEST_F(PopupBaseTest, AnUnknownEventLeavesTheTemplateAsItIsWithAWarning) {
  // The capture begins before the popup opens because the warning is logged during opening.
  eng::LogCapture logs;
  Shortcut_Popup* popup = Open<Shortcut_Popup>("g-multi", 999);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Warning, "[Popup_UI_Base_Multi_Event] no event mission 999"));
  EXPECT_EQ(popup->CollectButtonText->Text(), "");
  EXPECT_EQ(popup->CompleteEventIndex, 0);
}

// The charge popup's offer port: the banner opener's event popup is awaited until it closes,
// bought or not; no event popup answers none; a popup destroyed while awaited answers not bought.
TEST_F(PopupBaseTest, TheOfferPortAwaitsTheBannersEventPopupAndAnswersByItsPurchase) {
  struct Case {
    const char* name;
    bool opens;
    bool buys;
    bool destroy;
  };
  const Case cases[] = {{"bought", true, true, false},
                        {"closed without buying", true, false, false},
                        {"destroyed while awaited", true, false, true},
                        {"no event popup", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int32_t> asked;
    Corvel::UI::Popup::EventPopupOfferPort port(
        [&](const std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo>& banner) {
          asked.push_back(banner->Index());
          if (c.opens) UIManager::Instance()->Add<Popup_UI_Base_Event>("g-event");
        });
    auto banner = std::make_shared<Corvel::Data::Info_User_Rakeback>();
    auto waiting = port.OpenAndAwaitPurchase(banner);
    // The opener has already run by the time the call returns, before any tick. The -1 is the
    // index of a default-built banner.
    EXPECT_EQ(asked, std::vector<int32_t>{-1});
    driver_.Tick(2);
    auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Base_Event>(eUILayer::BASE);
    if (c.opens) {
      ASSERT_NE(popup, nullptr);
      EXPECT_FALSE(waiting.IsCompleted()) << "waits for the popup to close";
      if (c.buys) {
        // The purchase is left on the popup before it closes, since the port answers from what it
        // finds there.
        auto product = std::make_shared<S::dashboard_product>();
        product->product_id = 12;
        popup->PurchasedProduct = product;
      }
      UIManager::Instance()->Remove(popup, c.destroy);
    }
    ASSERT_TRUE(driver_.TickUntil([&] { return waiting.IsCompleted(); }, 30));
    const auto outcome = waiting.GetResult();
    ASSERT_EQ(outcome.has_value(), c.opens);
    // Without an event popup there is no outcome at all, which differs from an outcome that says
    // not bought, so there is nothing further to check.
    if (!outcome) continue;
    EXPECT_EQ(outcome->purchased, c.buys);
    EXPECT_EQ(outcome->product ? outcome->product->ProductID() : 0, c.buys ? 12 : 0);
  }
}

}  // namespace popup_ui_base_event_test
