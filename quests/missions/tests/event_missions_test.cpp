// The event mission popups through the window stack over the client's event records: the
// repeat event's round texts, bar, round and grand prize collection (and the league-play form
// that never adds the grand prize), its goal texts and mission list; the level-up event's
// gauge marks and bar values, its gauge walk with the step animations, its advert buttons and
// masks, and a popup gone while its gauge runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/missions/tests/event_missions_fixture.h"

namespace event_missions_test {

using namespace event_missions_fixture;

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

// The repeat event's popup as the client ships it lists the event's missions in its rows and
// marks the next prize while rounds remain.
TEST_F(RepeatEventTest, TheShippedPopupListsTheMissionsAndMarksTheNextPrize) {
  Master(2, 10, 10);
  for (int i = 0; i < 3; ++i) {
    S::Mission_Event sub;
    sub.eventIndex = 60 + i;
    sub.masterEvent = 50;
    sub.eventType = S::EVENT_GOAL_TYPE::PLAY;
    sub.targetValue = 1;
    sub.rewards = {Reward(S::REWARD_TYPE::GEM, 10 * (i + 1))};
    Info()->Apply(sub);
  }
  auto* popup = Open<Popup_UI_Repeat_Event_Mission>("g-shipped-repeat", 50);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  EXPECT_TRUE(popup->NextPrizeRoot->ActiveSelf());
  EXPECT_EQ(popup->GiftCollectedText->Text(), "<mission_repeat_popup_collected_01>|1|5");
  EXPECT_EQ(Collectable(popup), (std::vector<std::string>{"CASH 5"}));
  const auto* drawn = popup->MissionScroll->GetDraws();
  ASSERT_NE(drawn, nullptr);
  std::vector<std::string> counts;
  for (const auto& [index, cell] : *drawn) {
    auto* row = dynamic_cast<Item_UI_Repeat_Event_Mission_List*>(cell.Get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DescText->Text(), "<mission_repeat_popup_condition_play_01>");
    counts.push_back(row->PrizeEventItemCountText->Text());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"10", "20", "30"}));
}

// The level-up popup as the client ships it lays a step out unreached (its reward masked, no
// advert), and offers the advert over a reached step's claim button.
TEST_F(LevelUpEventTest, TheShippedPopupOffersTheAdvertOfAReachedStepOnly) {
  SetLevel(15);
  Event(0, {{"10", true}, {"20"}, {"30"}});
  auto* popup = Open<Popup_UI_Level_Up_Event_Mission>("g-shipped-levelup", 70);
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  ASSERT_EQ(popup->MissionStepUiList.size(), 3u);
  EXPECT_EQ(popup->MissionStepUiList[0]->GoalLevel->Text(), "<popup_event_levelup_condition>|10");
  EXPECT_TRUE(popup->WatchAdBtns[0]->ActiveSelf());
  EXPECT_FALSE(popup->RewardMasks[0]->ActiveSelf());
  for (std::size_t i : {1u, 2u}) {
    EXPECT_FALSE(popup->WatchAdBtns[i]->ActiveSelf()) << i;
    EXPECT_TRUE(popup->RewardMasks[i]->ActiveSelf()) << i;
  }
  EXPECT_EQ(popup->CompleteEventIndex, 70);
  // Marks at the ends of the three thirds of the gauge.
  EXPECT_EQ(popup->MissionProgressGauge->FillAmountPerStep().size(), 3u);
  EXPECT_NEAR(popup->MissionProgressGauge->FillAmountPerStep()[0], 1.0f / 3.0f, 1e-4);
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
