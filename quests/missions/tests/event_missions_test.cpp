// The event mission popups through the window stack over the client's event records: the
// repeat event's round texts, bar, round and grand prize collection (and the league-play form
// that never adds the grand prize), its goal texts and mission list; the level-up event's
// gauge marks and bar values, its gauge walk with the step animations, its advert buttons and
// masks, its claims by advert place and their analytics, and popups gone while their advert
// plays or their gauge runs.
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
#include "engine/fx/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "outgame/process_outgame.h"
#include "quests/missions/event_mission_popup_templates.h"
#include "quests/missions/popup_ui_level_up_event_mission.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "quests/missions/tests/argument_texts.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "testing/recording_analytics_sink.h"
#include "ui/kit/amount_ui_currency.h"

namespace event_missions_test {

namespace S = Corvel::Shared;
using Corvel::Outgame::Process_Outgame;
using Corvel::UI::Popup::Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View;
using Corvel::UI::Popup::Gauge_UI_Level_Up_Event_Mission;
using Corvel::UI::Popup::GetGoalTypeDesc;
using Corvel::UI::Popup::Item_UI_Repeat_Event_Mission_List;
using Corvel::UI::Popup::Popup_UI_Level_Up_Event_Mission;
using Corvel::UI::Popup::Popup_UI_Repeat_Event_League_Play_Mission;
using Corvel::UI::Popup::Popup_UI_Repeat_Event_Mission;
using Corvel::UI::Popup::Step_UI_Level_Up_Event_Mission;
using minigame_popup_fixture::StateRecorder;

S::ItemTypeValue Reward(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal(value);
  return reward;
}

eng::SceneObject* Object(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

template <class T>
T* Child(eng::SceneObject* parent, const std::string& name) {
  return Object(parent, name)->AddComponent<T>();
}

Corvel::UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent, const std::string& name) {
  auto* amount = Child<Corvel::UIKit::Amount_UI_Currency>(parent, name);
  amount->Text = Child<eng::Label>(amount->GetSceneObject(), "Text");
  amount->Icon = Child<eng::Image>(amount->GetSceneObject(), "Icon");
  return amount;
}

class EventMissionsTest : public minigame_popup_fixture::MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    Template("g-repeat", "Popup_UI_Repeat_Event_Mission",
             [] { return RepeatPopup<Popup_UI_Repeat_Event_Mission>(); });
    Template("g-league", "Popup_UI_Repeat_Event_League_Play_Mission",
             [] { return RepeatPopup<Popup_UI_Repeat_Event_League_Play_Mission>(); });
    Template("g-levelup", "Popup_UI_Level_Up_Event_Mission", LevelUpPopup);
    // The lobby event's mission popup as the client ships it.
    Template("g-shipped", "UI_Event_Mission_Popup",
             &Corvel::UI::Popup::Templates::EventMissionPopup);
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
    Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
    // A popup's collect reaches the server through the event popups' reader, as at start-up.
    Corvel::UI::Popup::InstallEventPopupCollectReader();
    script_ = std::make_unique<testing_support::RpcScript>(rpc_);
    S::Complete_Lobby_Event answer;
    answer.errorCode = S::ErrorCode::SUCCESS;
    script_->Answer("ILobbyService/Complete_Lobby_Event_V2", answer);
  }
  void TearDown() override {
    Process_Outgame::SetEventPopupCollectReader(nullptr);
    script_.reset();
    testing_support::RecordingAnalyticsSink::Uninstall();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
    MiniGamePopupTest::TearDown();
  }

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
    minigame_popup_fixture::RecordedAnimator(Object(root, "GrandAnim"),
                                             {"GrandComplete", "GrandProgress"}, &grand);
    popup->GrandPrizeCompleteAniamtor = grand;
    popup->GrandPrizeCompleteAnimationKey = "GrandComplete";
    popup->GrandPrizeProgressAnimationKey = "GrandProgress";
    if constexpr (std::is_same_v<T, Popup_UI_Repeat_Event_Mission>) {
      popup->NextPrizeRoot = Object(root, "NextPrize");
      {
        // Rows 120 high in a list 600 high.
        auto row =
            cash_list_templates::CellTemplate("RepeatMissionRow", 120, [](eng::SceneObject* cell) {
              auto* item = cell->AddComponent<Item_UI_Repeat_Event_Mission_List>();
              item->DescText = Child<eng::Label>(cell, "Desc");
              item->PrizeEventItemCountText = Child<eng::Label>(cell, "Count");
            });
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
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      eng::SceneObject* stepObject = Object(root, "Step" + n);
      auto* step = stepObject->AddComponent<Step_UI_Level_Up_Event_Mission>();
      step->GoalLevel = Child<eng::Label>(stepObject, "Goal");
      step->CompleteStamp = Object(stepObject, "Stamp");
      step->GoalFxList.emplace_back(Object(stepObject, "Fx")->AddComponent<eng::ParticleSystem>());
      step->MissionReward = Amount(stepObject, "Reward");
      eng::Animator* stepAnim = nullptr;
      minigame_popup_fixture::RecordedAnimator(Object(stepObject, "Anim"), {"Complete"}, &stepAnim);
      step->CompleteStepAnimator = stepAnim;
      step->CompleteStepAnimation = "Complete";
      step->CompleteStepSoundCode = "S_STEP_DONE";
      popup->MissionStepUiList.emplace_back(step);
      popup->WatchAdBtns.emplace_back(Object(root, "Ad" + n));
      popup->RewardMasks.emplace_back(Object(root, "Mask" + n));
      popup->CollectButtons.emplace_back(Child<eng::Button>(root, "Collect" + n));
    }
    eng::Animator* allDone = nullptr;
    minigame_popup_fixture::RecordedAnimator(Object(root, "AllDone"), {"AllDone"}, &allDone);
    popup->CompleteAnimator = allDone;
    popup->CompleteAnimation = "AllDone";
    popup->CompleteSoundCode = "S_ALL_DONE";
    return root;
  }

  static const std::shared_ptr<Corvel::Data::Container_Lobby_Event_Mission_Info>& Info() {
    return Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  }
  template <class T>
  static T* Open(const std::string& guid, int32_t eventIndex) {
    UIParams params;
    params.Set("EventIndex", rt::Box(eventIndex));
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
  }
  // The completions of the event the server received.
  std::vector<std::string> Claims() const { return script_->CallsOf("Complete_Lobby_Event_V2"); }
  bool Closes(Corvel::UIKit::UICorvelPopup* popup) {
    return driver_.TickUntilWithin([&] { return !popup->IsOpened(); }, 20.0);
  }
  std::unique_ptr<testing_support::RpcScript> script_;
  static std::string Text(const eng::ObjPtr<eng::Label>& label) {
    return label ? label->Text() : "(none)";
  }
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
    if (grand) master.rewards = {Reward(S::REWARD_TYPE::GEM, 100)};
    Info()->Apply(master);
  }
  static std::vector<std::string> Collectable(Popup_UI_Repeat_Event_League_Play_Mission* popup) {
    std::vector<std::string> rewards;
    for (const auto& reward : popup->GetCollectableRewardList())
      rewards.push_back(rt::ToString(reward.type) + " " + reward.value.ToString());
    return rewards;
  }
};

TEST_F(RepeatEventTest, ARoundUnderwayShowsTheGiftsCollectedAndItsProgressAndCollectsNothing) {
  Master(3, 7, 10);
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->GiftCollectedText), "<mission_repeat_popup_collected_01>|2|5");
  EXPECT_FLOAT_EQ(popup->ProgressGaugeSlider->Value(), 0.7f);
  EXPECT_EQ(Text(popup->ProgressText), "<mission_repeat_progress_text>|7|10");
  EXPECT_TRUE(popup->ProgressGaugeFx->ActiveSelf());
  EXPECT_TRUE(popup->NextPrizeRoot->ActiveSelf());
  EXPECT_EQ(Text(popup->CollectButtonText), "<mission_repeat_popup_button_01>");
  EXPECT_TRUE(Collectable(popup).empty());
  EXPECT_EQ(popup->CompleteEventIndex, 0);
}

TEST_F(RepeatEventTest, ProgressPastTheGoalShowsTheGoalAndMakesTheRoundPrizeCollectable) {
  Master(3, 12, 10);
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->ProgressText), "<mission_repeat_progress_text>|10|10");
  EXPECT_FLOAT_EQ(popup->ProgressGaugeSlider->Value(), 1.0f);
  EXPECT_EQ(Collectable(popup), std::vector<std::string>{"CASH 5"});
  EXPECT_EQ(popup->CompleteEventIndex, 50);
}

TEST_F(RepeatEventTest, ARoundGoalOfZeroShowsAFullBar) {
  Master(2, 0, 0);
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  EXPECT_FLOAT_EQ(popup->ProgressGaugeSlider->Value(), 1.0f);
}

TEST_F(RepeatEventTest, TheLastRoundCollectsTheGrandPrizeOnlyInTheRepeatMissionPopup) {
  struct Case {
    const char* guid;
    std::vector<std::string> collected;
  };
  const Case cases[] = {{"g-repeat", {"CASH 5", "GEM 100"}}, {"g-league", {"CASH 5"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guid);
    Master(5, 10, 10);
    auto* popup = Open<Popup_UI_Repeat_Event_League_Play_Mission>(c.guid, 50);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Collectable(popup), c.collected);
    EXPECT_EQ(popup->CompleteEventIndex, 50);
    popup->Remove();
  }
}

TEST_F(RepeatEventTest, ACollectedGrandPrizeOnlyClosesThePopup) {
  Master(5, 10, 10, true);
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->CollectButtonText), "<leaderboard_popup_close_button>");
  EXPECT_EQ(Text(popup->GiftCollectedText), "<mission_repeat_popup_collected_01>|5|5");
  EXPECT_FALSE(popup->NextPrizeRoot->ActiveSelf());
  EXPECT_EQ(popup->CompleteEventIndex, 0);
  auto* recorder =
      popup->GrandPrizeCompleteAniamtor->GetSceneObject()->GetComponent<StateRecorder>();
  driver_.Tick(3);
  EXPECT_EQ(recorder->played, std::vector<std::string>{"GrandComplete"});
  popup->OnClickCollect();
  popup->OnClickCollect();
  ASSERT_TRUE(Closes(popup));
  // A collection of nothing: with nothing collectable the popup only closes.
  EXPECT_TRUE(Claims().empty());
}

// The shipped mission popup of a round underway: its texts, and a collect press with nothing
// to collect closes it without a claim, as the close press does from inside its own press.
TEST_F(RepeatEventTest, TheShippedMissionPopupShowsTheRoundAndItsButtonsCloseIt) {
  for (const char* button : {"Button_Event_Collect", "Button_Event_Close"}) {
    SCOPED_TRACE(button);
    Master(1, 1, 3);
    auto* popup = Open<Popup_UI_Repeat_Event_League_Play_Mission>("g-shipped", 50);
    ASSERT_NE(popup, nullptr);
    eng::SceneObject* root = popup->GetSceneObject();
    EXPECT_EQ(root->Find("GiftsCollected")->GetComponent<eng::Label>()->Text(),
              "<mission_repeat_popup_collected_01>|0|5");
    EXPECT_EQ(root->Find("Gauge/Progress")->GetComponent<eng::Label>()->Text(),
              "<mission_repeat_progress_text>|1|3");
    EXPECT_EQ(root->Find("Button_Event_Collect/Text")->GetComponent<eng::Label>()->Text(),
              "<mission_repeat_popup_button_01>");
    EXPECT_EQ(root->Find("GrandPrize")->GetComponent<eng::Label>()->Text(), "100");
    EXPECT_EQ(root->Find("StepPrize")->GetComponent<eng::Label>()->Text(), "$5");
    driver_.Tick(1);
    EXPECT_FALSE(
        root->Find("RemainTimeRoot/RemainTime")->GetComponent<eng::Label>()->Text().empty())
        << "the time left shows from the first frame on";
    root->Find(button)->GetComponent<eng::Button>()->Press();
    ASSERT_TRUE(Closes(popup));
    EXPECT_TRUE(Claims().empty());
  }
}

TEST_F(RepeatEventTest, AnEventWithoutAGrandPrizeShowsZeroAndIsNotCollected) {
  Master(5, 10, 10, true, false);
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->GrandPrizeText), "0");
  EXPECT_EQ(Text(popup->CollectButtonText), "<mission_repeat_popup_button_01>");
  auto* recorder =
      popup->GrandPrizeCompleteAniamtor->GetSceneObject()->GetComponent<StateRecorder>();
  driver_.Tick(3);
  EXPECT_EQ(recorder->played, std::vector<std::string>{"GrandProgress"});
}

TEST_F(RepeatEventTest, GoalTextsFollowTheGoalTypeAndCount) {
  struct Case {
    S::EVENT_GOAL_TYPE type;
    const char* value;
    int32_t count;
    const char* text;
  };
  const Case cases[] = {
      {S::EVENT_GOAL_TYPE::RANK, "1", 1, "<mission_repeat_popup_condition_rank_01>|1"},
      {S::EVENT_GOAL_TYPE::RANK, "3", 2, "<mission_repeat_popup_condition_rankovercount_01>|3|2"},
      {S::EVENT_GOAL_TYPE::RANK, "top", 1, "<mission_repeat_popup_condition_rank_01>|top"},
      {S::EVENT_GOAL_TYPE::PLAY, "", 1, "<mission_repeat_popup_condition_play_01>"},
      {S::EVENT_GOAL_TYPE::GEMPLAY, "", 4, "<mission_repeat_popup_condition_playgemcount_01>|4"},
      {S::EVENT_GOAL_TYPE::GEM, "50", 1, "<mission_repeat_popup_condition_prizegem_01>|50"},
      {S::EVENT_GOAL_TYPE::CASH, "2", 3, "<mission_repeat_popup_condition_prizecashcount_01>|2|3"},
      {S::EVENT_GOAL_TYPE::SCORE, "900", 2, "<mission_repeat_popup_condition_scorecount_01>|900|2"},
      {S::EVENT_GOAL_TYPE::LEAGUEPLAY, "1", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::ToString(c.type) + " " + c.value);
    EXPECT_EQ(GetGoalTypeDesc(c.type, c.value, c.count), c.text);
  }
}

TEST_F(RepeatEventTest, TheMissionListShowsEachMissionAndEndsOnAWholeRowTemplate) {
  Master(1, 0, 10);
  for (int i = 0; i < 4; ++i) {
    S::Mission_Event sub;
    sub.eventIndex = 60 + i;
    sub.masterEvent = 50;
    sub.eventType = S::EVENT_GOAL_TYPE::PLAY;
    sub.targetValue = 1;
    if (i != 3) sub.rewards = {Reward(S::REWARD_TYPE::GEM, 10 * (i + 1))};
    Info()->Apply(sub);
  }
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-repeat", 50);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  ASSERT_EQ(popup->MissionScroll->Data().size(), 4u);
  InfinityScrollView* view = popup->MissionScroll->ScrollView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->CellArray().size(), 4u);
  EXPECT_FLOAT_EQ(view->CellArray()[3].rect.height, 120.0f);
  const auto* drawn = popup->MissionScroll->GetDraws();
  ASSERT_NE(drawn, nullptr);
  std::vector<std::string> counts;
  for (const auto& [index, cell] : *drawn) {
    auto* row = dynamic_cast<Item_UI_Repeat_Event_Mission_List*>(cell.Get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DescText->Text(), "<mission_repeat_popup_condition_play_01>");
    counts.push_back(row->PrizeEventItemCountText->Text());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"10", "20", "30", "0"}));
}

// --- Level-up event mission ---

class LevelUpEventTest : public EventMissionsTest {
 protected:
  // A master of the given steps (goal levels), each reached or claimed as told.
  struct Step {
    const char* goal;
    bool reached = false;
    bool claimed = false;
  };
  static void Event(int32_t masterCurrent, const std::vector<Step>& steps,
                    bool masterClaimed = false) {
    S::Mission_Event master;
    master.eventIndex = 70;
    master.eventType = S::EVENT_GOAL_TYPE::LEVELBLAST;
    master.currentValue = masterCurrent;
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
      sub.currentValue = steps[i].reached || steps[i].claimed ? 1 : 0;
      sub.targetValue = 1;
      sub.isReceived = steps[i].claimed;
      sub.rewards = {Reward(S::REWARD_TYPE::GEM, 10 * static_cast<int>(i + 1))};
      Info()->Apply(sub);
    }
  }
  Popup_UI_Level_Up_Event_Mission* OpenLevelUp() {
    return Open<Popup_UI_Level_Up_Event_Mission>("g-levelup", 70);
  }
  static float Bar(Popup_UI_Level_Up_Event_Mission* popup) {
    return popup->MissionProgressGauge->Slider->Value();
  }
  static std::vector<std::string> Played(Popup_UI_Level_Up_Event_Mission* popup, int step) {
    return popup->MissionStepUiList[static_cast<std::size_t>(step)]
        ->CompleteStepAnimator->GetSceneObject()
        ->GetComponent<StateRecorder>()
        ->played;
  }
  static bool FxPlays(Popup_UI_Level_Up_Event_Mission* popup, int step) {
    return popup->MissionStepUiList[static_cast<std::size_t>(step)]->GoalFxList[0]->IsPlaying();
  }
  bool RunGauge(Popup_UI_Level_Up_Event_Mission* popup) {
    return driver_.TickUntil(
        [&] { return !popup->GaugeSequence() || !popup->GaugeSequence()->IsActive(); }, 200);
  }
};

TEST_F(LevelUpEventTest, BelowTheFirstGoalTheWalkStopsAtStepZeroHalfFull) {
  SetLevel(7);
  Event(0, {{"10"}, {"20"}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetPrevGoalLevel(0, 7), 4);
  EXPECT_EQ(Text(popup->MissionStepUiList[1]->GoalLevel), "<popup_event_levelup_condition>|20");
  ASSERT_TRUE(RunGauge(popup));
  // t = (7 - 4) / (10 - 4) = 0.5 of the first third.
  EXPECT_NEAR(Bar(popup), 0.5f / 3.0f, 1e-4);
  EXPECT_TRUE(FxPlays(popup, 0));
  EXPECT_FALSE(FxPlays(popup, 1));
  EXPECT_TRUE(Played(popup, 0).empty());
}

TEST_F(LevelUpEventTest, ReachedStepsFillInOrderWithTheirAnimationsThenTheOpenStepPartly) {
  SetLevel(25);
  Event(0, {{"10", true}, {"20", true}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  // Step 0 fills to its mark and plays its completion before step 1 moves.
  ASSERT_TRUE(driver_.TickUntil([&] { return !Played(popup, 0).empty(); }, 100));
  EXPECT_NEAR(Bar(popup), 1.0f / 3.0f, 1e-4);
  EXPECT_TRUE(Played(popup, 1).empty());
  ASSERT_TRUE(driver_.TickUntil([&] { return !Played(popup, 1).empty(); }, 100));
  EXPECT_NEAR(Bar(popup), 2.0f / 3.0f, 1e-4);
  // Step 1's effects started once step 0 had played, before step 1 filled.
  EXPECT_TRUE(FxPlays(popup, 1));
  ASSERT_TRUE(RunGauge(popup));
  // Step 2: previous goal 20, goal 30, level 25: half of the last third.
  EXPECT_NEAR(Bar(popup), 2.0f / 3.0f + 0.5f / 3.0f, 1e-4);
  EXPECT_TRUE(FxPlays(popup, 2));
  EXPECT_TRUE(Played(popup, 2).empty());
}

TEST_F(LevelUpEventTest,
       AClaimedEventFillsTheBarAndPlaysTheAllDoneAnimationAnUnclaimedOneStaysEmpty) {
  SetLevel(40);
  struct Case {
    bool claimed;
    float bar;
    bool allDone;
  };
  for (const Case& c : {Case{true, 1.0f, true}, Case{false, 0.0f, false}}) {
    SCOPED_TRACE(c.claimed);
    Event(3, {{"10", true, true}, {"20", true, true}, {"30", true, c.claimed}}, c.claimed);
    auto* popup = OpenLevelUp();
    ASSERT_NE(popup, nullptr);
    // A popup taken again from the window stack's pool keeps what its recorder heard before.
    auto* allDone = popup->CompleteAnimator->GetSceneObject()->GetComponent<StateRecorder>();
    allDone->played.clear();
    ASSERT_TRUE(RunGauge(popup));
    driver_.Tick(3);
    EXPECT_FLOAT_EQ(Bar(popup), c.bar);
    EXPECT_EQ(!allDone->played.empty(), c.allDone);
    popup->Remove();
  }
}

TEST_F(LevelUpEventTest, BarValuesStayBetweenAFloorAndFullAndEqualGoalsMakeAWholeStep) {
  SetLevel(1);
  Event(0, {{"10"}, {"20"}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  Gauge_UI_Level_Up_Event_Mission* gauge = popup->MissionProgressGauge.Get();
  EXPECT_EQ(gauge->FillAmountDiffPerStep().size(), 3u);
  // 0.03 of a third would be 0.01: shown as 0.05.
  EXPECT_FLOAT_EQ(gauge->GetGaugeAmount(0, 0, 100, 3), 0.05f);
  // Past its goal the last step would reach 1.3: shown as 1.
  EXPECT_FLOAT_EQ(gauge->GetGaugeAmount(2, 20, 30, 39), 1.0f);
  // A step past the marks spans the whole bar from 1.
  EXPECT_FLOAT_EQ(gauge->GetGaugeAmount(5, 10, 20, 15), 1.0f);
  // A goal equal to the previous one: full once reached, the floor before (never undefined).
  EXPECT_NEAR(gauge->GetGaugeAmount(1, 10, 10, 10), 2.0f / 3.0f, 1e-5);
  EXPECT_NEAR(gauge->GetGaugeAmount(1, 10, 10, 9), 1.0f / 3.0f, 1e-5);
}

TEST_F(LevelUpEventTest, AReachedStepOffersItsAdvertAClaimedOneItsMaskAnOpenOneKeepsItsLayout) {
  SetLevel(15);
  Event(0, {{"10", true, true}, {"20", true}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  popup->WatchAdBtns[2]->SetActive(true);
  popup->RewardMasks[2]->SetActive(true);
  popup->SetCollectableRewardInfo();
  EXPECT_FALSE(popup->WatchAdBtns[0]->ActiveSelf());
  EXPECT_TRUE(popup->RewardMasks[0]->ActiveSelf());
  EXPECT_TRUE(popup->WatchAdBtns[1]->ActiveSelf());
  EXPECT_FALSE(popup->RewardMasks[1]->ActiveSelf());
  EXPECT_TRUE(popup->WatchAdBtns[2]->ActiveSelf());
  EXPECT_TRUE(popup->RewardMasks[2]->ActiveSelf());
  EXPECT_EQ(popup->CompleteEventIndex, 70);
  EXPECT_EQ(popup->GetCollectableReward(72).size(), 1u);
  // The stamp covers what is not yet claimed.
  EXPECT_FALSE(popup->MissionStepUiList[0]->CompleteStamp->ActiveSelf());
  EXPECT_TRUE(popup->MissionStepUiList[1]->CompleteStamp->ActiveSelf());
}

TEST_F(LevelUpEventTest, EachStepClaimsThroughItsOwnAdvertPlaceAndLogsItsOwnEvent) {
  const char* events[] = {"claim_levelupFirstreward", "claim_levelupSecondreward",
                          "claim_levelupThirdreward"};
  SetLevel(40);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    script_->ClearCalls();
    const std::size_t logged = sink_->Events().size();
    ads_->rewardedPlacementsRequested.clear();
    Event(0, {{"10", true}, {"20", true}, {"30", true}});
    auto* popup = OpenLevelUp();
    ASSERT_NE(popup, nullptr);
    ads_->rewardedResults = {true};
    popup->CollectButtons[static_cast<std::size_t>(i)]->OnClick().Invoke();
    ASSERT_TRUE(Closes(popup));
    EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{17 + i});
    EXPECT_EQ(Claims(), std::vector<std::string>{"70,false," + std::to_string(71 + i)});
    ASSERT_GT(sink_->Events().size(), logged);
    EXPECT_EQ(sink_->Events().back().name, events[i]);
  }
}

TEST_F(LevelUpEventTest, AFourthStepAnUnknownStepAndAnUnwatchedAdvertClaimNothing) {
  SetLevel(40);
  Event(0, {{"10", true}, {"20", true}, {"30", true}, {"40", true}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  eng::LogCapture logs;
  popup->OnClickCollectReward(74);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[Levelblast] invaild index for ads"));
  popup->OnClickCollectReward(99);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[Levelblast] sub mission not exist"));
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  ads_->rewardedResults = {false};
  popup->OnClickCollectReward(71);
  driver_.Tick(3);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_TRUE(popup->IsOpened());
  driver_.TickUntilWithin([] { return false; }, 0.2);  // a claim sent would have arrived
  EXPECT_TRUE(Claims().empty());
}

TEST_F(LevelUpEventTest, AnEventWithoutStepsIsItsOwnOnlyStep) {
  SetLevel(3);
  S::Mission_Event master;
  master.eventIndex = 70;
  master.goalValue = "5";
  master.targetValue = 1;
  Info()->Apply(master);
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Steps().size(), 1u);
  EXPECT_EQ(popup->Steps()[0]->eventIndex, 70);
  EXPECT_EQ(Text(popup->MissionStepUiList[0]->GoalLevel), "<popup_event_levelup_condition>|5");
}

// Owners gone mid-flight: the popup destroyed while its advert plays claims nothing; destroyed
// while its gauge runs, its sequence stops with it.
TEST_F(LevelUpEventTest, APopupDestroyedWhileItsAdvertPlaysClaimsNothing) {
  SetLevel(40);
  Event(0, {{"10", true}, {"20"}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  ads_->holdRequests = true;
  popup->OnClickCollectReward(71);
  driver_.Tick(2);
  eng::DestroyImmediate(popup->GetSceneObject());
  ads_->Release(true);
  driver_.Tick(5);
  driver_.TickUntilWithin([] { return false; }, 0.2);  // a claim sent would have arrived
  EXPECT_TRUE(Claims().empty());
  for (const auto& event : sink_->Events()) EXPECT_NE(event.name, "claim_levelupFirstreward");
}

TEST_F(LevelUpEventTest, APopupDestroyedWhileItsGaugeRunsStopsItsSequence) {
  SetLevel(25);
  Event(0, {{"10", true}, {"20", true}, {"30"}});
  auto* popup = OpenLevelUp();
  ASSERT_NE(popup, nullptr);
  std::weak_ptr<eng::Sequence> sequence = popup->GaugeSequence();
  driver_.Tick(5);
  eng::DestroyImmediate(popup->GetSceneObject());
  driver_.Tick(60);
  auto alive = sequence.lock();
  EXPECT_TRUE(!alive || !alive->IsActive());
}

}  // namespace event_missions_test
