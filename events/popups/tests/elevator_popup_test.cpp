// The cash-out elevator: the gauge handle's lowest place, the building pictures of the roof
// and the floors, the title sub-texts, and no scroll when the floors fit in the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "events/popups/scrolled_multi_event_popups.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace elevator_popup_test {

namespace S = Corvel::Shared;
namespace P = Corvel::UI::Popup;

// Both anchors and the pivot sit at the bottom centre, so the size given is the real size and
// positions count upward from the parent's bottom edge. A null parent gives an object at the root.
eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, float height) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0},
                                                     {100, height});
  return object;
}

// A template because the roof and the floor are separate component types with the same three
// picture fields.
template <class T>
void Buildings(T* piece, eng::SceneObject* root) {
  piece->BuildingType1 = eng::ObjPtr<eng::SceneObject>(Sized("B1", root, 1));
  piece->BuildingType2 = eng::ObjPtr<eng::SceneObject>(Sized("B2", root, 1));
  piece->BuildingType3 = eng::ObjPtr<eng::SceneObject>(Sized("B3", root, 1));
}

// Returns the lowest-numbered active picture, or 0 if none is active. All three start active, so a
// result of 2 or 3 means that the popup has switched the lower ones off.
template <class T>
int Shown(const T* piece) {
  if (piece->BuildingType1->ActiveSelf()) return 1;
  if (piece->BuildingType2->ActiveSelf()) return 2;
  if (piece->BuildingType3->ActiveSelf()) return 3;
  return 0;
}

class ElevatorTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    Template("g-roof", "Roof", [] {
      eng::SceneObject* roof = Sized("Roof", nullptr, 100);
      Buildings(roof->AddComponent<P::Top_UI_Multi_Event_Popup_Cashout_Elevator>(), roof);
      return roof;
    });
    Template("g-floor", "Floor", [] {
      // The floor height of 300 feeds the expected numbers below: four floors make a gauge of
      // 1200.
      eng::SceneObject* floor = Sized("Floor", nullptr, 300);
      auto* unit = floor->AddComponent<P::Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round>();
      unit->RootRect = eng::ObjPtr<eng::LayoutRect>(floor->GetComponent<eng::LayoutRect>());
      Buildings(unit, floor);
      return floor;
    });
    Template("g-elevator", "Elevator", [] {
      eng::SceneObject* root = Stretched("Elevator");
      auto* popup = root->AddComponent<P::Elevator_UI_Multi_Event_Popup_Cashout>();
      eng::SceneObject* scroll = Stretched("Scroll");
      scroll->SetParent(root);
      auto* view = scroll->AddComponent<eng::ScrollView>();
      view->SetViewport(scroll->GetComponent<eng::LayoutRect>());
      // The popup gets a content height of 500 to start with, which is neither the height of one
      // floor nor that of four.
      eng::SceneObject* content = Sized("Content", scroll, 500);
      view->SetContent(content->GetComponent<eng::LayoutRect>());
      popup->Scroll = eng::ObjPtr<eng::ScrollView>(view);
      popup->GaugeRoot = eng::ObjPtr<eng::LayoutRect>(
          Sized("Gauge", content, 10)->GetComponent<eng::LayoutRect>());
      popup->ProgressGaugeSlider =
          eng::ObjPtr<eng::Slider>(Sized("Slider", root, 10)->AddComponent<eng::Slider>());
      popup->TitleSubRoot = eng::ObjPtr<eng::SceneObject>(Sized("TitleSub", root, 10));
      popup->TitleSub1 =
          eng::ObjPtr<eng::Label>(Sized("Sub1", root, 10)->AddComponent<eng::Label>());
      popup->TitleSub2 =
          eng::ObjPtr<eng::Label>(Sized("Sub2", root, 10)->AddComponent<eng::Label>());
      eng::SceneObject* bg = Sized("Bg", root, 3000);
      // The odd start position 123 acts as a marker: as long as the background still stands there,
      // the popup has not moved it.
      bg->GetComponent<eng::LayoutRect>()->SetAnchoredPosition({0, 123});
      popup->BgArray = {eng::ObjPtr<eng::LayoutRect>(bg->GetComponent<eng::LayoutRect>())};
      // These guids must match the templates registered above, since the popup builds its roof and
      // floors from them.
      popup->Top = "g-roof";
      popup->Mid = "g-floor";
      return root;
    });
    Ready();
    UIManager::Instance();
  }

  // Applies a master event, always in round 1 with a goal of 10, and one sub event that points to
  // it. The type of the sub event, not of the master, is what the title sub-texts depend on.
  static void Master(int32_t rounds, int32_t current, S::EVENT_GOAL_TYPE subType) {
    S::Mission_Event master;
    master.eventIndex = 70;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.multiRoundMax = rounds;
    master.multiRoundCurrent = 1;
    master.currentValue = current;
    master.targetValue = 10;
    std::vector<S::Reward_Multi_Event_Round_Goal> goals;
    for (int32_t round = 1; round <= rounds; ++round) {
      S::Reward_Multi_Event_Round_Goal goal;
      goal.round = round;
      goals.push_back(goal);
    }
    master.multiRoundRewardsTotal = goals;
    auto& missions =
        *Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
    missions.Apply(master);
    S::Mission_Event sub;
    sub.eventIndex = 71;
    // This index links the sub event to the master applied just before; without the link the popup
    // would have no goal type to go by.
    sub.masterEvent = 70;
    sub.eventType = subType;
    missions.Apply(sub);
  }
  static P::Elevator_UI_Multi_Event_Popup_Cashout* Open() {
    UIParams params;
    params.Set("EventIndex", rt::Box(int32_t{70}));
    return UIManager::Instance()->Add<P::Elevator_UI_Multi_Event_Popup_Cashout>(
        "g-elevator", eUILayer::BASE, &params);
  }
};

TEST_F(ElevatorTest, TheHandleNeverSinksBelowItsLowestPlaceAndTheBuildingsFollowTheirNumbers) {
  Master(4, 0, S::EVENT_GOAL_TYPE::PLAY);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Four floors of 300: the handle's lowest place is 55 of 1200.
  EXPECT_FLOAT_EQ(popup->GaugeRoot->SizeDelta().y, 1200.0f);
  // Progress is 0 of 10, so the handle would stand at 0 without the lower limit. The limit gives
  // 55 / 1200, about 0.046.
  EXPECT_FLOAT_EQ(popup->ProgressGaugeSlider->Value(), 55.0f / 1200.0f);
  ASSERT_NE(popup->TopPiece(), nullptr);
  EXPECT_EQ(Shown(popup->TopPiece()), 3);  // (4 + 1) mod 3 = 2: the third picture
  // Rows are listed from the top floor down. Remainder 0 shows picture 1, remainder 1 picture 2
  // and remainder 2 picture 3, so round 4 (4 mod 3 = 1) shows picture 2 and round 3 shows picture
  // 1.
  std::vector<int> floors;
  for (const auto& row : popup->Rounds()) floors.push_back(Shown(row.Get()));
  EXPECT_EQ(floors, (std::vector<int>{2, 1, 3, 2}));  // rounds 4, 3, 2, 1 by round mod 3
  // Play goals: both sub-texts.
  EXPECT_TRUE(popup->TitleSub1->GetSceneObject()->ActiveSelf());
  // The label is compared with a text key in angle brackets, which checks the text that was chosen
  // and not its wording.
  EXPECT_EQ(popup->TitleSub2->Text(), "<mission_multi_event_point_desc_play_league_2>");
}

TEST_F(ElevatorTest, AnotherGoalTypeHidesTheTitleSubTextsAndFittingFloorsNeverScroll) {
  // One round gives a single floor, and the sub event's type is not PLAY.
  Master(1, 5, S::EVENT_GOAL_TYPE::MULTI_EVENT);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->TitleSubRoot->ActiveSelf());
  // Content lower than its view (before the popup's first frame).
  popup->Scroll->Content()->SetSizeDelta({100, 10});
  // The floors fit: the popup neither scrolls nor moves its background, now or on scrolls.
  driver_.Tick(3);
  // A scroll made from outside must leave the background alone too, so the position is changed by
  // hand and two more frames are run before the check.
  popup->Scroll->SetVerticalNormalizedPosition(0.3f);
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(popup->BgArray[0]->AnchoredPosition().y, 123.0f);
}

TEST_F(ElevatorTest, OverflowingFloorsScrollToTheHandleAndMoveTheBackground) {
  Master(4, 5, S::EVENT_GOAL_TYPE::PLAY);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Four floors of 300 do not fit in the view. The test asks only that the background has left its
  // start position of 123, not where it ends up.
  driver_.Tick(3);
  EXPECT_NE(popup->BgArray[0]->AnchoredPosition().y, 123.0f);
}

TEST_F(ElevatorTest, AFloorShowsItsStateOnTheTopOrTheNormalPrize) {
  eng::SceneObject* root = Sized("Prize", nullptr, 10);
  // The prize is tested alone, without a popup or an event record, and only the references set
  // here are available to it.
  auto* prize = root->AddComponent<P::Prize_UI_Multi_Event_Popup_Cashout_Elevator>();
  prize->NormalRoot = eng::ObjPtr<eng::SceneObject>(Sized("Normal", root, 1));
  prize->TopFloorRoot = eng::ObjPtr<eng::SceneObject>(Sized("TopFloor", root, 1));
  prize->NormalPrize.PrizeFxRoot = eng::ObjPtr<eng::SceneObject>(Sized("Fx", root, 1));
  prize->NormalPrize.CompleteRoot = eng::ObjPtr<eng::SceneObject>(Sized("Complete", root, 1));
  using State = P::Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;
  // The second argument selects the root: false shows NormalRoot and hides TopFloorRoot, true does
  // the reverse.
  prize->Init(State::Current, false, {});
  EXPECT_TRUE(prize->NormalRoot->ActiveSelf());
  EXPECT_FALSE(prize->TopFloorRoot->ActiveSelf());
  EXPECT_TRUE(prize->NormalPrize.PrizeFxRoot->ActiveSelf());
  EXPECT_FALSE(prize->NormalPrize.CompleteRoot->ActiveSelf());
  // The same object is initialised again, so Init must switch off what the Current state had
  // switched on and not merely add to it.
  prize->Init(State::Received, false, {});
  EXPECT_FALSE(prize->NormalPrize.PrizeFxRoot->ActiveSelf());
  EXPECT_TRUE(prize->NormalPrize.CompleteRoot->ActiveSelf());
  prize->Init(State::Lock, true, {});
  EXPECT_TRUE(prize->TopFloorRoot->ActiveSelf());
  EXPECT_FALSE(prize->NormalRoot->ActiveSelf());
  // Two frames run with the prize in place before it is destroyed. It has no parent, so the test
  // has to remove it itself.
  driver_.Tick(2);
  eng::DestroyImmediate(root);
}

}  // namespace elevator_popup_test
