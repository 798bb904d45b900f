// The multi-event popups as the client ships them, opened on the window stack for an event at
// round 2 of 3 with its goal met: the golden key's tower, each fixed layout's round prizes bound
// to their rounds, and the round-complete popup celebrating the round just finished with its
// prize and sound before it closes itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "events/popups/multi_event_popup_templates.h"
#include "events/popups/popup_ui_multi_event_complete_round.h"
#include "events/popups/scrolled_multi_event_popups.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace shipped_multi_event_popups_test {

namespace S = Corvel::Shared;
namespace T = Corvel::UI::Popup::Templates;
using Corvel::UI::Popup::Popup_UI_Base_Multi_Event;
using Corvel::UI::Popup::Popup_UI_Multi_Event_Complete_Round;
using RoundState = Corvel::UI::Popup::Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

constexpr int32_t kEvent = 51;

class ShippedMultiEventPopupsTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    Template("g-gk-top", "GoldenKeyTop", &T::GoldenKeyTop);
    Template("g-gk-round", "GoldenKeyRound", &T::GoldenKeyRound);
    Template("g-gk-bottom", "GoldenKeyBottom", &T::GoldenKeyBottom);
    Template("g-gk", "GoldenKey",
             [] { return T::GoldenKeyMultiEventPopup("g-gk-top", "g-gk-round", "g-gk-bottom"); });
    Template("g-el-top", "ElevatorTop", &T::CashoutElevatorTop);
    Template("g-el-round", "ElevatorRound", &T::CashoutElevatorRound);
    Template("g-el", "Elevator",
             [] { return T::CashoutElevatorMultiEventPopup("g-el-top", "g-el-round"); });
    Template("g-round", "CompleteRound", &T::MultiEventCompleteRoundPopup);
    for (const auto& [guid, builder] : FixedLayouts()) Template(guid, guid, builder);
    Ready();
    UIManager::Instance();
    Corvel::UIKit::Manager_Sound::Instance().AddSound(T::CompleteRoundSound);
  }
  static std::vector<std::pair<std::string, std::function<eng::SceneObject*()>>> FixedLayouts() {
    return {{"g-festival", &T::CashoutFestivalMultiEventPopup},
            {"g-fireworks", &T::FireworksMultiEventPopup},
            {"g-flower", &T::MysteriousFlowerMultiEventPopup},
            {"g-pearl", &T::ShinyPearlMultiEventPopup},
            {"g-rush", &T::GoldmineRushMultiEventPopup},
            {"g-quest", &T::KingdomQuestMultiEventPopup},
            {"g-house", &T::MagicHouseMultiEventPopup}};
  }
  static S::Reward_Multi_Event_Round_Goal Goal(int32_t round, int32_t count, int32_t gems) {
    S::Reward_Multi_Event_Round_Goal goal;
    goal.round = round;
    goal.goalCount = count;
    S::ItemTypeValue gem;
    gem.type = S::REWARD_TYPE::GEM;
    gem.value = rt::Decimal(gems);
    gem.amount = gems;
    goal.rewards = {gem};
    return goal;
  }
  // The event at the round with its progress: rounds of 3, 6 and 10 for 20, 40 and 100 gems.
  static void Master(int32_t round, int32_t current) {
    const std::vector<S::Reward_Multi_Event_Round_Goal> goals = {Goal(1, 3, 20), Goal(2, 6, 40),
                                                                 Goal(3, 10, 100)};
    S::Mission_Event master;
    master.eventIndex = kEvent;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.multiRoundMax = 3;
    master.multiRoundCurrent = round;
    master.currentValue = current;
    master.targetValue = goals[static_cast<std::size_t>(round - 1)].goalCount;
    master.multiRoundRewards = goals[static_cast<std::size_t>(round - 1)].rewards;
    master.multiRoundRewardsTotal = goals;
    Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
        master);
  }
  template <class Popup>
  static Popup* Open(const std::string& guid) {
    UIParams params;
    params.Set("EventIndex", rt::Box(kEvent));
    return UIManager::Instance()->Add<Popup>(guid, eUILayer::BASE, &params);
  }
};

TEST_F(ShippedMultiEventPopupsTest, TheGoldenKeyBuildsItsTowerOfTheShippedPieces) {
  Master(2, 6);
  auto* popup = Open<Corvel::UI::Popup::Key_UI_Multi_Event_Popup_Golden>("g-gk");
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  std::vector<int32_t> rounds;
  for (const auto& row : popup->Rounds()) {
    ASSERT_TRUE(row);
    rounds.push_back(row->uIRoundPrizeList.Round);
  }
  EXPECT_EQ(rounds, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(popup->Markers().size(), 2u);
  EXPECT_EQ(popup->ProgressText->Text(), "6/6");
  EXPECT_EQ(popup->CurrentRewardAmount->Text->Text(), "40");
  // The round's goal met: the button's collect face, not its play-now face.
  EXPECT_TRUE(popup->Collect->ActiveSelf());
  EXPECT_FALSE(popup->PlayNow->ActiveSelf());
  EXPECT_EQ(popup->Rounds().back()->Text->Text(), "1");
}

TEST_F(ShippedMultiEventPopupsTest, TheElevatorBuildsItsFloorsOfTheShippedPieces) {
  Master(2, 6);
  auto* popup = Open<Corvel::UI::Popup::Elevator_UI_Multi_Event_Popup_Cashout>("g-el");
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  ASSERT_EQ(popup->Rounds().size(), 3u);
  EXPECT_EQ(popup->Rounds().front()->RoundText->Text(), "3");
  // The progress through its localised text (the table is not loaded here).
  EXPECT_NE(popup->ProgressText->Text().find("mission_repeat_progress_text"), std::string::npos);
}

// Each fixed layout binds its round prizes to the event's rounds: received below the current
// round, current at it, locked above; a layout round the event lacks is left alone.
TEST_F(ShippedMultiEventPopupsTest, EachFixedLayoutBindsItsRoundPrizesToTheEventsRounds) {
  for (const auto& [guid, builder] : FixedLayouts()) {
    SCOPED_TRACE(guid);
    Master(2, 6);
    auto* popup = Open<Popup_UI_Base_Multi_Event>(guid);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RoundPrizeList.size(), static_cast<std::size_t>(T::MultiEventRounds));
    const RoundState expected[] = {RoundState::Received, RoundState::Current, RoundState::Lock};
    for (int32_t round = 1; round <= 3; ++round) {
      const auto& prize = popup->RoundPrizeList[static_cast<std::size_t>(round - 1)].RoundPrize;
      ASSERT_TRUE(prize);
      EXPECT_EQ(prize->BoundRound(), round);
      EXPECT_EQ(prize->BoundState(), expected[round - 1]);
    }
    EXPECT_EQ(popup->RoundPrizeList[3].RoundPrize->BoundState(), RoundState::None);
    EXPECT_TRUE(popup->CanCollect()) << "the round's goal is met";
    popup->Remove();
    driver_.Tick(2);
  }
}

// The event has moved on to round 3: the popup plays round 2's animation with round 2's prize
// and its sound, then closes itself once the animation has run.
TEST_F(ShippedMultiEventPopupsTest, TheRoundCompletePopupCelebratesTheRoundJustFinished) {
  Master(3, 0);
  const std::size_t before = Corvel::UIKit::Manager_Sound::Instance().Requests().size();
  const eng::ObjPtr<Popup_UI_Multi_Event_Complete_Round> popup(
      Open<Popup_UI_Multi_Event_Complete_Round>("g-round"));
  ASSERT_TRUE(popup);
  driver_.Tick(2);
  ASSERT_TRUE(popup);
  const auto& entry = popup->CompleteRoundAnimList[1];
  EXPECT_EQ(entry.Round, 2);
  EXPECT_EQ(entry.RewardAmount->Text->Text(), "40");
  EXPECT_EQ(popup->CompleteRoundAnim->GetCurrentAnimatorStateInfo(0).name, "Complete_Round_2");
  const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
  ASSERT_GT(requests.size(), before);
  EXPECT_EQ(requests.back(), std::string("play ") + T::CompleteRoundSound);
  EXPECT_TRUE(popup->IsOpened()) << "the animation is still running";
  EXPECT_TRUE(driver_.TickUntilWithin([&] { return !popup || !popup->IsOpened(); }, 20.0))
      << "the popup closes itself after the animation";
}

}  // namespace shipped_multi_event_popups_test
