// The completed-round celebration: which round counts as completed, which animation entry
// plays (single, per round, the festival's three-round list), how long the popup stays
// before it closes itself, the prize each entry shows, and a popup destroyed mid-animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "events/popups/popup_ui_multi_event_complete_round.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace complete_round_popup_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup::Popup_UI_Multi_Event_Cashout_Festival_Complete_Round;
using Corvel::UI::Popup::Popup_UI_Multi_Event_Complete_Round;
using Anim = Popup_UI_Multi_Event_Complete_Round::Info_Complete_Round_Anim;

// The curve is there only to give the clip a length: its keys run from 0 to the given seconds, and
// the popup's closing time is tested against that length.
std::shared_ptr<eng::AnimationClip> ClipOf(const std::string& name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, seconds, 1));
  return clip;
}

// An entry of the round, with its prize display under the popup.
Anim Entry(eng::SceneObject* root, int32_t round, const std::string& key) {
  // The widget's object is a child of the popup root, so destroying the popup takes the prize
  // display with it. The label has to be assigned here by hand, because the tests read the shown
  // prize back through AmountText().
  Anim anim;
  anim.Round = round;
  anim.CompleteRoundAnimKey = key;
  eng::SceneObject* amount = eng::SceneObject::Create("Amount" + key, root);
  auto* widget = amount->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  widget->Text =
      eng::ObjPtr<eng::Label>(eng::SceneObject::Create("Text", amount)->AddComponent<eng::Label>());
  anim.RewardAmount = eng::ObjPtr<Corvel::UIKit::Amount_UI_Currency>(widget);
  return anim;
}

// T selects the popup class under test. The withFestivalList flag has an effect only when T is the
// festival popup; for the base popup it is ignored.
template <class T>
eng::SceneObject* Build(const std::string& name, bool single, bool withFestivalList) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<T>();
  popup->UseSingleAnimation = single;
  eng::SceneObject* animated = eng::SceneObject::Create("Anim", root);
  auto* animator = animated->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Rounds");
  // State names repeat the entry keys, which lets a test tell from the playing state which entry
  // was chosen. The first length is deliberately no whole number of milliseconds: 1.2345 s is
  // 1234.5 ms, which rounds up to 1235.
  controller->AddState("Round_1", ClipOf("Round_1", 1.2345f));
  controller->AddState("Round_2", ClipOf("Round_2", 0.5f));
  // Of the three festival entries only round 2 has a state here, so a test that plays from the
  // three-round list has to complete round 2.
  controller->AddState("F3_Round_2", ClipOf("F3_Round_2", 0.3f));
  animator->SetRuntimeAnimatorController(controller);
  popup->CompleteRoundAnim = eng::ObjPtr<eng::Animator>(animator);
  popup->CompleteRoundAnimList = {Entry(root, 1, "Round_1"), Entry(root, 2, "Round_2")};
  // With if constexpr the branch is dropped when T is the base popup, so Complete3RoundAnimList is
  // looked up on the festival type alone.
  if constexpr (std::is_same_v<T, Popup_UI_Multi_Event_Cashout_Festival_Complete_Round>) {
    if (withFestivalList) {
      popup->Complete3RoundAnimList = {Entry(root, 1, "F3_Round_1"), Entry(root, 2, "F3_Round_2"),
                                       Entry(root, 3, "F3_Round_3")};
    }
  }
  return root;
}

class CompleteRoundTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    Template("g-round", "Round",
             [] { return Build<Popup_UI_Multi_Event_Complete_Round>("Round", false, false); });
    Template("g-single", "Single",
             [] { return Build<Popup_UI_Multi_Event_Complete_Round>("Single", true, false); });
    Template("g-festival", "Festival", [] {
      return Build<Popup_UI_Multi_Event_Cashout_Festival_Complete_Round>("Festival", false, true);
    });
    Ready();
    UIManager::Instance();
  }

  // Applies a record with one gem reward per round. The amount is the round times 11, so a
  // displayed number identifies its round: 11 is round 1, 22 is round 2. Rounds count from 1, and
  // a max of 0 would leave the list empty.
  static void Event(int32_t index, int32_t current, int32_t max, bool collected) {
    S::Mission_Event event;
    event.eventIndex = index;
    event.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    event.multiRoundCurrent = current;
    event.multiRoundMax = max;
    event.isReceived = collected;
    std::vector<S::Reward_Multi_Event_Round_Goal> goals;
    for (int32_t round = 1; round <= max; ++round) {
      S::Reward_Multi_Event_Round_Goal goal;
      goal.round = round;
      S::ItemTypeValue gem;
      gem.type = S::REWARD_TYPE::GEM;
      gem.value = rt::Decimal(round * 11);
      gem.amount = round * 11;
      goal.rewards = {gem};
      goals.push_back(goal);
    }
    event.multiRoundRewardsTotal = goals;
    Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
        event);
  }
  // T must be the component that Build put on the template behind the guid; the default fits
  // g-round and g-single, while g-festival needs the festival type named. The event index travels
  // boxed as an int32_t.
  template <class T = Popup_UI_Multi_Event_Complete_Round>
  static T* Open(const std::string& guid, int32_t eventIndex) {
    UIParams params;
    params.Set("EventIndex", rt::Box(eventIndex));
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
  }
  static std::string Playing(Popup_UI_Multi_Event_Complete_Round* popup) {
    return popup->CompleteRoundAnim->GetCurrentAnimatorStateInfo(0).name;
  }
};

TEST_F(CompleteRoundTest, TheCompletedRoundIsTheOneBeforeTheCurrentUntilTheGrandPrize) {
  S::Mission_Event event;
  event.multiRoundMax = 3;
  // Round 2 is running, so round 1 is the finished one (2 - 1). Below, the last round is current
  // and its prize is received, so no later round can follow and the result is 3 itself.
  event.multiRoundCurrent = 2;
  EXPECT_EQ(Popup_UI_Multi_Event_Complete_Round::GetCompleteRound(event), 1);
  event.multiRoundCurrent = 3;
  event.isReceived = true;
  EXPECT_EQ(Popup_UI_Multi_Event_Complete_Round::GetCompleteRound(event), 3);
}

TEST_F(CompleteRoundTest, TheRoundsClipHoldsThePopupForItsLengthRoundedUpToAMillisecond) {
  Event(7, 2, 3, false);  // round 1 completed: Round_1, 1.2345 s
  auto* popup = Open("g-round", 7);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(1);
  EXPECT_EQ(Playing(popup), "Round_1");
  // A frame is 0.1 s. After 12 frames, 1.2 s have passed, which is short of the 1.2345 s clip, so
  // the popup must still be open; two more frames bring it to 1.4 s, past the end.
  driver_.Tick(11);  // 1.2 s of frames after the start
  EXPECT_TRUE(popup->IsOpened());
  driver_.Tick(2);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(CompleteRoundTest, NoRecordOrNoEntryClosesThePopupAtOnceOrAfterOneFrame) {
  struct Case {
    const char* name;
    int32_t eventIndex;
    int32_t current;
  };
  // In NoRecord the popup asks for event 99 while only event 8 was applied. In RoundZero the
  // record exists, but current round 1 means completed round 0, and the entry list starts at round
  // 1.
  const Case cases[] = {{"NoRecord", 99, 1}, {"RoundZero", 8, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event(8, c.current, 3, false);
    auto* popup = Open("g-round", c.eventIndex);
    ASSERT_NE(popup, nullptr);
    // Two frames cover both ways of closing, the immediate one and the one that waits a frame.
    driver_.Tick(2);
    EXPECT_FALSE(popup->IsOpened());
  }
}

TEST_F(CompleteRoundTest, OneAnimationForEveryRoundShowsTheCompletedRoundsFirstReward) {
  Event(9, 3, 3, false);  // round 2 completed, reward 22
  auto* popup = Open("g-single", 9);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(1);
  EXPECT_EQ(Playing(popup), "Round_1");  // the first entry, whatever the round
  // The animation belongs to the first entry, but its prize display must hold the completed
  // round's reward: 2 * 11 = 22, not the 11 of round 1. The test searches for the digits, so other
  // text around the number does not matter.
  const std::string shown = popup->CompleteRoundAnimList.front().RewardAmount->AmountText()->Text();
  EXPECT_NE(shown.find("22"), std::string::npos) << shown;
}

TEST_F(CompleteRoundTest, PerRoundEntriesShowTheirOwnRoundsReward) {
  Event(10, 3, 3, false);
  auto* popup = Open("g-round", 10);
  ASSERT_NE(popup, nullptr);
  // No frame has run yet, so the prizes must be filled in while the popup opens. Both entries are
  // filled, including round 1, although round 2 is the completed one.
  EXPECT_NE(popup->CompleteRoundAnimList[0].RewardAmount->AmountText()->Text().find("11"),
            std::string::npos);
  EXPECT_NE(popup->CompleteRoundAnimList[1].RewardAmount->AmountText()->Text().find("22"),
            std::string::npos);
}

TEST_F(CompleteRoundTest,
       AThreeRoundFestivalPlaysFromItsThreeRoundListAFiveRoundOneFromTheNormalList) {
  struct Case {
    const char* name;
    int32_t rounds;
    const char* plays;
  };
  // Both cases have round 3 current and so complete round 2; only the total number of rounds
  // differs, and that alone must switch the list.
  const Case cases[] = {{"ThreeRounds", 3, "F3_Round_2"}, {"FiveRounds", 5, "Round_2"}};
  int32_t index = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event(++index, 3, c.rounds, false);
    auto* popup = Open<Popup_UI_Multi_Event_Cashout_Festival_Complete_Round>("g-festival", index);
    ASSERT_NE(popup, nullptr);
    driver_.Tick(1);
    EXPECT_EQ(Playing(popup), c.plays);
    // Waits for the popup to close by itself before the next case opens the same guid. The longer
    // of the two clips lasts 0.5 s, well within 20 frames.
    ASSERT_TRUE(driver_.TickUntil([&] { return !popup->IsOpened(); }, 20));
  }
}

TEST_F(CompleteRoundTest, APopupDestroyedDuringItsAnimationEndsQuietly) {
  Event(30, 2, 3, false);
  auto* popup = Open("g-round", 30);
  ASSERT_NE(popup, nullptr);
  // Three frames are 0.3 s into the 1.2345 s clip, so the timed close is still pending when the
  // object is destroyed.
  driver_.Tick(3);
  eng::DestroyImmediate(popup->GetSceneObject());
  // Runs 2 s more, past the moment the close was due. The test passes if nothing touches the
  // destroyed popup; the popup pointer must not be used from here on.
  driver_.Tick(20);
  SUCCEED();
}

}  // namespace complete_round_popup_test
