// The event mission popups on a window stack over the client's event records: the repeat
// event's and the level-up event's popups built from templates (and the shipped mission popup),
// texts with their arguments, an analytics recorder, and the claims the server received once
// the event popups' reader is installed.
#pragma once

#include <gtest/gtest.h>

#include "ui/kit/popups/popup_ui_base_event.h"

#include "testing/servers/rpc_script.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "cash/tests/cash_list_templates.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/fx/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "quests/missions/event_mission_popup_templates.h"
#include "quests/missions/popup_ui_level_up_event_mission.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "quests/missions/tests/argument_texts.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "testing/recording_analytics_sink.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace event_missions_fixture {

namespace S = Corvel::Shared;
using Corvel::UI::Popup::Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View;
using Corvel::UI::Popup::Gauge_UI_Level_Up_Event_Mission;
using Corvel::UI::Popup::GetGoalTypeDesc;
using Corvel::UI::Popup::Item_UI_Repeat_Event_Mission_List;
using Corvel::UI::Popup::Popup_UI_Level_Up_Event_Mission;
using Corvel::UI::Popup::Popup_UI_Repeat_Event_League_Play_Mission;
using Corvel::UI::Popup::Popup_UI_Repeat_Event_Mission;
using Corvel::UI::Popup::Step_UI_Level_Up_Event_Mission;
using popup_stack_fixture::StateRecorder;

// Fills in only the type and the value. The value is a decimal made from a whole number, so it
// prints without a fraction and RepeatEventTest::Collectable can be compared with texts such as
// "CASH 5".
inline S::ItemTypeValue Reward(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal(value);
  return reward;
}

// Gives each object the same layout under its parent. Parts whose size or position a test depends
// on, such as the gauge's background and marks, are created directly in LevelUpPopup and get a
// rectangle of their own.
inline eng::SceneObject* Object(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

// Returns the component and not its object, so the result can be put straight into a popup's
// field; GetSceneObject() leads back to the object when it needs children.
template <class T>
T* Child(eng::SceneObject* parent, const std::string& name) {
  return Object(parent, name)->AddComponent<T>();
}

// The text and the icon hang under the amount's own object, so several amounts under one parent
// can use the same child names without mixing.
inline Corvel::UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent,
                                                 const std::string& name) {
  auto* amount = Child<Corvel::UIKit::Amount_UI_Currency>(parent, name);
  amount->Text = Child<eng::Label>(amount->GetSceneObject(), "Text");
  amount->Icon = Child<eng::Image>(amount->GetSceneObject(), "Icon");
  return amount;
}

// SetUp leaves a window stack with the templates and texts in place but no event records and no
// claim reader. A test applies its records first, then opens a popup; one that looks at Claims()
// must also call ServeClaims().
class EventMissionsTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    // The first argument is the guid a test passes to Open; the builder makes the popup's object
    // tree.
    Template("g-repeat", "Popup_UI_Repeat_Event_Mission",
             [] { return RepeatPopup<Popup_UI_Repeat_Event_Mission>(); });
    Template("g-league", "Popup_UI_Repeat_Event_League_Play_Mission",
             [] { return RepeatPopup<Popup_UI_Repeat_Event_League_Play_Mission>(); });
    Template("g-levelup", "Popup_UI_Level_Up_Event_Mission", LevelUpPopup);
    // The lobby event's mission popup as the client ships it.
    Template("g-shipped", "UI_Event_Mission_Popup",
             &Corvel::UI::Popup::Templates::EventMissionPopup);
    Template("g-shipped-repeat", "UI_Event_Mission_Popup_Repeat",
             &Corvel::UI::Popup::Templates::RepeatEventMissionPopup);
    Template("g-shipped-levelup", "UI_Event_Mission_Popup_LevelUp",
             &Corvel::UI::Popup::Templates::LevelUpEventMissionPopup);
    // The row is registered by name and not under a guid, because it is a part of the shipped
    // repeat popup's list and not a popup that Open could show.
    eng::TemplateRegistry::Register(Corvel::UI::Popup::Templates::RepeatEventMissionRowName,
                                    &Corvel::UI::Popup::Templates::RepeatEventMissionRow);
    // Each count must match the number of arguments the view fills in: with 2, the collected text
    // is "<key>|{0}|{1}" and becomes "<key>|2|5". A key left out, such as the collect button's,
    // shows as "<key>" alone, so a new text with arguments has to be listed here or its values
    // will not appear.
    texts_ = std::make_shared<argument_texts::Texts>(
        std::map<std::string, int>{{"mission_repeat_popup_collected_01", 2},
                                   {"mission_repeat_progress_text", 2},
                                   {"popup_event_levelup_condition", 1},
                                   {"mission_repeat_popup_condition_rank_01", 1},
                                   {"mission_repeat_popup_condition_rankovercount_01", 2},
                                   {"mission_repeat_popup_condition_prizegem_01", 1},
                                   {"mission_repeat_popup_condition_prizecashcount_01", 2},
                                   {"mission_repeat_popup_condition_scorecount_01", 2},
                                   {"mission_repeat_popup_condition_playgemcount_01", 1}});
    sink_ = testing_support::RecordingAnalyticsSink::Install();
    Ready();
    UIManager::Instance();
    // Must be in place before a test opens a popup, since the expected texts are the ones this
    // object makes.
    Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
  }
  // A popup's collect reaches the server through the event popups' reader, as at start-up:
  // the out-game driver's port must be filled.
  void ServeClaims() {
    Corvel::UI::Popup::InstallEventPopupCollectReader();
    // The script answers over the fixture's rpc_ and keeps the calls it receives, which Claims()
    // reads back. Every completion is answered with success, so a test of a refused claim needs
    // another answer.
    script_ = std::make_unique<testing_support::RpcScript>(rpc_);
    S::Complete_Lobby_Event answer;
    answer.errorCode = S::ErrorCode::SUCCESS;
    script_->Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  }
  void TearDown() override {
    // The port is found through a static lookup, so a reader left on it could still be there for
    // the next test. The check allows for a port that is not filled.
    if (auto* outgame = Corvel::UIKit::OutgameDriverPort::Find())
      outgame->SetEventPopupCollectReader(nullptr);
    // Released before the base fixture is torn down, because the script was built on the base's
    // rpc_.
    script_.reset();
    testing_support::RecordingAnalyticsSink::Uninstall();
    // SetUp installs no advert plugin; this takes away one that a test put on the shared manager.
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
    PopupStackTest::TearDown();
  }

  // Builds both forms from one body: the fields set here are declared in the league-play popup,
  // and the repeat mission popup inherits them.
  template <class T>
  static eng::SceneObject* RepeatPopup() {
    eng::SceneObject* root = Stretched("Repeat");
    auto* popup = root->AddComponent<T>();
    popup->GrandPrize = Amount(root, "GrandPrize");
    popup->GrandPrizeText = Child<eng::Label>(root, "GrandPrizeText");
    popup->GiftCollectedText = Child<eng::Label>(root, "Gifts");
    popup->CurrentStepPrize = Amount(root, "StepPrize");
    popup->ProgressGaugeSlider = Child<eng::Slider>(root, "Gauge");
    popup->ProgressGaugeFx = Object(root, "GaugeFx");
    popup->ProgressText = Child<eng::Label>(root, "Progress");
    popup->CollectButtonText = Child<eng::Label>(root, "CollectText");
    eng::Animator* grand = nullptr;
    // The state names must equal the two animation keys set below, as tests look for those names
    // in what the StateRecorder on this object has played.
    popup_stack_fixture::RecordedAnimator(Object(root, "GrandAnim"),
                                          {"GrandComplete", "GrandProgress"}, &grand);
    popup->GrandPrizeCompleteAniamtor = grand;
    popup->GrandPrizeCompleteAnimationKey = "GrandComplete";
    popup->GrandPrizeProgressAnimationKey = "GrandProgress";
    // Has to be decided at compile time: the league-play form has neither NextPrizeRoot nor
    // MissionScroll, so an ordinary if would not compile for it.
    if constexpr (std::is_same_v<T, Popup_UI_Repeat_Event_Mission>) {
      popup->NextPrizeRoot = Object(root, "NextPrize");
      {
        // Rows 120 high in a list 600 high.
        auto row =
            cash_list_templates::CellTemplate("RepeatMissionRow", 120, [](eng::SceneObject* cell) {
              // The row's prize image is left unset; the tests read only the description and the
              // count.
              auto* item = cell->AddComponent<Item_UI_Repeat_Event_Mission_List>();
              item->DescText = Child<eng::Label>(cell, "Desc");
              item->PrizeEventItemCountText = Child<eng::Label>(cell, "Count");
            });
        // Four rows take 4 x 120 = 480 of the 600, so a list of four missions is drawn whole and a
        // test can read each row without scrolling.
        popup->MissionScroll =
            cash_list_templates::List<Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View>(
                root, 600, {row});
      }
    }
    return root;
  }

  // Three steps on a 900 wide gauge with marks at 300, 600 and 900: each step a third.
  static eng::SceneObject* LevelUpPopup() {
    eng::SceneObject* root = Stretched("LevelUp");
    auto* popup = root->AddComponent<Popup_UI_Level_Up_Event_Mission>();
    eng::SceneObject* gaugeObject = Object(root, "Gauge");
    auto* gauge = gaugeObject->AddComponent<Gauge_UI_Level_Up_Event_Mission>();
    // Created without Object() so that it gets a single rectangle with a real width. The marks are
    // measured against it: the first, at 300 of 900, gives a fill of 1/3.
    eng::SceneObject* bg = eng::SceneObject::Create("Bg", gaugeObject);
    gauge->Bg = bg->AddComponent<eng::LayoutRect>();
    gauge->Bg->SetSizeDelta({900, 40});
    gauge->Slider = Child<eng::Slider>(gaugeObject, "Bar");
    for (int i = 0; i < 3; ++i) {
      eng::SceneObject* line = eng::SceneObject::Create("Line" + std::to_string(i), gaugeObject);
      auto* rect = line->AddComponent<eng::LayoutRect>();
      rect->SetAnchoredPosition({300.0f * static_cast<float>(i + 1), 0});
      gauge->Lines.emplace_back(rect);
    }
    popup->MissionProgressGauge = gauge;
    // The step, advert, mask and collect button lists run in parallel: index i is the same step in
    // all four, and belongs to the sub-event 71 + i that LevelUpEventTest::Event applies. Adding a
    // step means extending each list and the gauge's marks.
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      eng::SceneObject* stepObject = Object(root, "Step" + n);
      auto* step = stepObject->AddComponent<Step_UI_Level_Up_Event_Mission>();
      step->GoalLevel = Child<eng::Label>(stepObject, "Goal");
      step->CompleteStamp = Object(stepObject, "Stamp");
      step->GoalFxList.emplace_back(Object(stepObject, "Fx")->AddComponent<eng::ParticleSystem>());
      step->MissionReward = Amount(stepObject, "Reward");
      // Each step has its own animator and recorder, which lets a test tell that step 0 has played
      // while step 1 has not.
      eng::Animator* stepAnim = nullptr;
      popup_stack_fixture::RecordedAnimator(Object(stepObject, "Anim"), {"Complete"}, &stepAnim);
      step->CompleteStepAnimator = stepAnim;
      step->CompleteStepAnimation = "Complete";
      step->CompleteStepSoundCode = "S_STEP_DONE";
      popup->MissionStepUiList.emplace_back(step);
      popup->WatchAdBtns.emplace_back(Object(root, "Ad" + n));
      popup->RewardMasks.emplace_back(Object(root, "Mask" + n));
      popup->CollectButtons.emplace_back(Child<eng::Button>(root, "Collect" + n));
    }
    eng::Animator* allDone = nullptr;
    popup_stack_fixture::RecordedAnimator(Object(root, "AllDone"), {"AllDone"}, &allDone);
    popup->CompleteAnimator = allDone;
    popup->CompleteAnimation = "AllDone";
    popup->CompleteSoundCode = "S_ALL_DONE";
    return root;
  }

  // The records belong to the client info singleton, the same ones the popups read, so what a test
  // applies here is what a popup opened afterwards shows.
  static const std::shared_ptr<Corvel::Data::Container_Lobby_Event_Mission_Info>& Info() {
    return Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  }
  // T may be a base of the popup the guid builds: the repeat popup can be opened as its
  // league-play base and still behaves as the derived one, for instance in collecting the grand
  // prize.
  template <class T>
  static T* Open(const std::string& guid, int32_t eventIndex) {
    UIParams params;
    params.Set("EventIndex", rt::Box(eventIndex));
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
  }
  // The completions of the event the server received.
  std::vector<std::string> Claims() const { return script_->CallsOf("Complete_Lobby_Event_V2"); }
  // Ticks until the popup is no longer open and returns false if the limit of 20 runs out first.
  // The pointer is read again after ticks, so the popup's object must outlive its closing.
  bool Closes(Corvel::UIKit::UICorvelPopup* popup) {
    return driver_.TickUntilWithin([&] { return !popup->IsOpened(); }, 20.0);
  }
  std::unique_ptr<testing_support::RpcScript> script_;
  // A label that was never set reads "(none)", so a comparison fails with a readable text instead
  // of a crash.
  static std::string Text(const eng::ObjPtr<eng::Label>& label) {
    return label ? label->Text() : "(none)";
  }
  // Set the level before opening a level-up popup, whose gauge depends on it: at level 7 with a
  // first goal of 10 and a previous goal of 4, the first third is (7 - 4) / (10 - 4) = half full.
  static void SetLevel(int32_t level) {
    auto record = rt::New<S::InfoLevel>();
    record->level = level;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Apply(record);
  }

  std::shared_ptr<argument_texts::Texts> texts_;
  std::shared_ptr<testing_support::RecordingAnalyticsSink> sink_;
};

// --- Repeat event missions ---

class RepeatEventTest : public EventMissionsTest {
 protected:
  // A repeat event of five rounds at the round given, with a round prize of 5 cash and a grand
  // prize of 100 gems.
  static void Master(int32_t round, int32_t current, int32_t target, bool received = false,
                     bool grand = true) {
    // The round counts from 1 and is the one being played, so round 3 of 5 shows 2 gifts
    // collected. The current value may pass the target: 12 of 10 shows as 10 of 10 and makes the
    // round prize collectable.
    S::Mission_Event master;
    master.eventIndex = 50;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.multiRoundCurrent = round;
    master.multiRoundMax = 5;
    master.currentValue = current;
    master.targetValue = target;
    master.isReceived = received;
    master.eventEndTime = rt::DateTime(2027, 2, 1, 0, 0, 0);
    master.multiRoundRewards = {Reward(S::REWARD_TYPE::CASH, 5)};
    // Without it the reward list stays empty, which the popup shows as a grand prize of "0".
    if (grand) master.rewards = {Reward(S::REWARD_TYPE::GEM, 100)};
    Info()->Apply(master);
  }
  // Keeps the popup's order, so an expected list must name the round prize before the grand prize.
  // Taking the base type lets it serve both forms.
  static std::vector<std::string> Collectable(Popup_UI_Repeat_Event_League_Play_Mission* popup) {
    std::vector<std::string> rewards;
    for (const auto& reward : popup->GetCollectableRewardList())
      rewards.push_back(rt::ToString(reward.type) + " " + reward.value.ToString());
    return rewards;
  }
};

// --- Level-up event mission ---

class LevelUpEventTest : public EventMissionsTest {
 protected:
  // A master of the given steps (goal levels), each reached or claimed as told.
  struct Step {
    // Text and not a number, because the record's goal value is a string.
    const char* goal;
    bool reached = false;
    bool claimed = false;
  };
  // Applies the master as event 70 and then one sub-event per step, each pointing back to 70.
  static void Event(int32_t masterCurrent, const std::vector<Step>& steps,
                    bool masterClaimed = false) {
    S::Mission_Event master;
    master.eventIndex = 70;
    master.eventType = S::EVENT_GOAL_TYPE::LEVELBLAST;
    master.currentValue = masterCurrent;
    // The master counts steps, not levels: with three steps its target is 3, so a masterCurrent of
    // 3 means that all are done.
    master.targetValue = static_cast<int32_t>(steps.size());
    master.isReceived = masterClaimed;
    master.eventEndTime = rt::DateTime(2027, 2, 1, 0, 0, 0);
    Info()->Apply(master);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      S::Mission_Event sub;
      sub.eventIndex = 71 + static_cast<int32_t>(i);
      sub.masterEvent = 70;
      sub.eventType = S::EVENT_GOAL_TYPE::LEVELBLAST;
      sub.goalValue = steps[i].goal;
      // A claimed step counts as reached even if only claimed is set, so a record never says
      // received with its goal unmet.
      sub.currentValue = steps[i].reached || steps[i].claimed ? 1 : 0;
      sub.targetValue = 1;
      sub.isReceived = steps[i].claimed;
      // The steps pay 10, 20 and 30 gems, so an amount shows which step it came from.
      sub.rewards = {Reward(S::REWARD_TYPE::GEM, 10 * static_cast<int>(i + 1))};
      Info()->Apply(sub);
    }
  }
  Popup_UI_Level_Up_Event_Mission* OpenLevelUp() {
    return Open<Popup_UI_Level_Up_Event_Mission>("g-levelup", 70);
  }
  // The fill from 0 to 1 over the whole gauge, not within one step: with three equal steps, a
  // finished first step reads 1/3.
  static float Bar(Popup_UI_Level_Up_Event_Mission* popup) {
    return popup->MissionProgressGauge->Slider->Value();
  }
  // Empty while the step's completion has not played. The recorder lives on the popup's object, so
  // a popup reused from the pool still lists what it played before unless the list is cleared.
  static std::vector<std::string> Played(Popup_UI_Level_Up_Event_Mission* popup, int step) {
    return popup->MissionStepUiList[static_cast<std::size_t>(step)]
        ->CompleteStepAnimator->GetSceneObject()
        ->GetComponent<StateRecorder>()
        ->played;
  }
  // Looks at the first effect only, which is the one LevelUpPopup gives each step.
  static bool FxPlays(Popup_UI_Level_Up_Event_Mission* popup, int step) {
    return popup->MissionStepUiList[static_cast<std::size_t>(step)]->GoalFxList[0]->IsPlaying();
  }
  // Asks for the sequence anew at each check and gives up after 200 ticks. It also succeeds at
  // once when there is no sequence, so the result alone does not show that the gauge moved; check
  // Bar() afterwards.
  bool RunGauge(Popup_UI_Level_Up_Event_Mission* popup) {
    return driver_.TickUntil(
        [&] { return !popup->GaugeSequence() || !popup->GaugeSequence()->IsActive(); }, 200);
  }
};

}  // namespace event_missions_fixture
