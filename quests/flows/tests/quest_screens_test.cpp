// The quest screens as the player sees them: the row's buttons, bar and background, its claim
// behind the blocker, the normal page's order and gauge, the category buttons' marks, the
// list's pages and pacing, and every claim as the loopback game server receives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_login.h"
#include "engine/core/log.h"
#include "quests/flows/tests/quest_screens_fixture.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/withdrawal_task_widgets.h"
#include "ui/kit/manager_indicator.h"

namespace quest_screens_test {

using namespace quest_screens_fixture;
using Row = Q::Renewal_UI_Quest_Sub_Component;

// Records each claim as text, so that a test compares the whole sequence at once: quest 5 with
// goal 2 gives 5,2 and the doubled claim gives 5,2,ads.
struct Claims final : Row::IListener {
  std::vector<std::string> calls;
  std::vector<bool> blockedWhenTold;
  void OnClickCompleteSub(int32_t main, int32_t sub, bool ads) override {
    calls.push_back(std::to_string(main) + "," + std::to_string(sub) + (ads ? ",ads" : ""));
    // Read inside the callback, since the blocker is released right after the listener returns and
    // a later look could not tell whether it was still up.
    blockedWhenTold.push_back(Corvel::UIKit::Manager_Indicator::IsShown());
  }
};

class QuestRowTest : public QuestScreensTest {};

// Each case names a goal and the complete look expected of its row, so a button that wrongly stays
// on fails as surely as a missing one. At most one of collect, go and complete is expected, and
// the advert button joins collect alone.
TEST_F(QuestRowTest, TheRowOffersTheButtonOfItsStateWithItsBarAndName) {
  struct Case {
    const char* name;
    S::QuestSubs goal;
    bool collect, ad, go, complete;
    float height;
    const char* state;
    float bar;
    const char* progress;
  };
  // The layout height is 74 just in the case that shows the advert button and 92 in the others.
  // The bar is current over target held to at most 1: 3 of 5 gives 0.6, 7 of 5 would be 1.4 and
  // gives 1, and a target of 0 counts as 1, so 2 gives 2 and again 1. The text keeps the raw
  // numbers, hence 7/5 and 2/0.
  const Case cases[] = {
      {"reached with advert rewards", Goal(5, 1, 5, 5, false, true), true, true, false, false, 74, "Progress", 1, "5/5"},
      {"reached without them", Goal(5, 1, 5, 5), true, false, false, false, 92, "Progress", 1, "5/5"},
      {"below the target", Goal(5, 1, 3, 5, false, true), false, false, true, false, 92, "Progress", 0.6f, "3/5"},
      {"received", Goal(5, 1, 5, 5, true, true), false, false, false, true, 92, "Received", 1, "5/5"},
      {"above the target fills the bar", Goal(5, 1, 7, 5), true, false, false, false, 92, "Progress", 1, "7/5"},
      {"a target of 0 divides by 1", Goal(5, 1, 2, 0), true, false, false, false, 92, "Progress", 1, "2/0"},
  };
  for (const Case& c : cases) {
    // Puts the case's name into each failure message, since the checks below are the same lines
    // for all cases.
    SCOPED_TRACE(c.name);
    Row* row = MakeRow(std::make_shared<S::QuestSubs>(c.goal));
    EXPECT_EQ(Shown(row->CollectButtonRoot), c.collect);
    EXPECT_EQ(Shown(row->DoubleAdButtonRoot), c.ad);
    EXPECT_EQ(Shown(row->ShortCutButtonRoot), c.go);
    EXPECT_EQ(Shown(row->Complete), c.complete);
    EXPECT_FLOAT_EQ(row->CollectRootLayout->MinHeight(), c.height);
    EXPECT_EQ(StateOf(row->RewardAnim.Get()), c.state);
    EXPECT_FLOAT_EQ(row->ProgressBar->Value(), c.bar);
    EXPECT_EQ(row->ProgressText->Text(), c.progress);
    EXPECT_EQ(row->GetSceneObject()->Name(), "Renewal_UI_Quest_Sub_Component_PLAY");
    const std::string target = std::to_string(c.goal.targetValue);
    // The repeat suffix is added for targets above 1: a target of 5 reads Play 5 games x5, while a
    // target of 0 reads Play 0 games.
    EXPECT_EQ(row->DescText->Text(), "Play " + target + " games" + (c.goal.targetValue > 1 ? " x" + target : ""));
    if (c.ad) {
      EXPECT_EQ(row->DoubleAdCountText->Text(), "20");
    }
  }
}

// The background follows from the row's index and the number of rows: 0 of 1 is Single, and 0, 1
// and 2 of 3 are Top, Middle and Bottom.
TEST_F(QuestRowTest, RowsTakeTheBackgroundOfTheirPlaceAndSeasonalGoalsTheirPoints) {
  // Joins the names of all active backgrounds, so two lit at once would read TopMiddle and fail,
  // as would none.
  auto bgShown = [](Row* row) {
    std::string shown;
    for (const auto& layout : row->BgLayoutList) {
      if (layout.Root->GetSceneObject()->ActiveSelf()) shown += rt::ToString(layout.Type);
    }
    return shown;
  };
  Row* single = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 1, 1, 5)));
  single->SetBgLayout(0, 1, true);
  EXPECT_EQ(bgShown(single), "Single");
  // Entry 3 is read by position, so these two checks depend on the order in which the row template
  // lists its backgrounds.
  EXPECT_TRUE(Shown(single->BgLayoutList[3].NormalRewardBg));
  EXPECT_FALSE(Shown(single->BgLayoutList[3].SeasonalRewardBg));
  std::vector<std::string> places;
  for (int i = 0; i < 3; ++i) {
    Row* row = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, i, 1, 5)));
    row->SetBgLayout(i, 3, false);
    places.push_back(bgShown(row));
  }
  EXPECT_EQ(places, (std::vector<std::string>{"Top", "Middle", "Bottom"}));

  // A single point shows the reward picture without a number, and 3 points show 3. The currency
  // reward stays hidden in both cases, because a seasonal goal pays in points.
  for (int points : {1, 3}) {
    auto goal = std::make_shared<S::Subs_Quest_Season>();
    goal->goalType = S::QUEST_GOAL_TYPE::PLAY;
    goal->targetValue = 2;
    goal->phase = 2;
    goal->reward_point = points;
    Row* row = MakeRow(goal);
    EXPECT_EQ(row->SeasonalEventRewardText->Text(), points == 1 ? "" : "3");
    EXPECT_TRUE(Shown(row->SeasonalEventRewardRoot));
    EXPECT_FALSE(Shown(row->CurrencyRewardRoot));
    EXPECT_EQ(row->QuestStepText->Text(), "Step 2");
  }
}

// The claim: the blocker, the clip's length (0.1 s), the listener, the release; a received
// goal claims nothing, and a row that goes mid-way still tells its listener.
TEST_F(QuestRowTest, AClaimPlaysTheRowsClipBehindTheBlockerThenTellsTheListener) {
  // Declared before the row because the row keeps a pointer to it and calls it later, from the
  // claim.
  Claims claims;
  Row* row = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 2, 5, 5)), &claims);
  row->CollectButton->Press();
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown()) << "blocked at once";
  EXPECT_EQ(StateOf(row->RewardAnim.Get()), "ClickComplete");
  EXPECT_TRUE(claims.calls.empty()) << "not before the clip";
  ASSERT_TRUE(RunUntil([&] { return !claims.calls.empty(); }, 5));
  EXPECT_EQ(claims.calls, std::vector<std::string>{"5,2"});
  // Together with the next check this fixes the order: the listener is told while the blocker is
  // up, and the blocker goes afterwards.
  EXPECT_EQ(claims.blockedWhenTold, std::vector<bool>{true});
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown()) << "released after the listener";

  Claims none;
  Row* received = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 3, 5, 5, true)), &none);
  // Calls the handler directly, because a received row shows no collect button to press; the
  // refusal therefore has to come from the handler itself.
  received->OnClickCompleteSub();
  // A valid claim is not reported at once either, so time has to pass before an empty record means
  // anything.
  Settle(5);
  EXPECT_TRUE(none.calls.empty());

  Claims late;
  Row* going = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 4, 5, 5)), &late);
  going->OnClickCompleteSub();
  // Destroys the row while its clip is still playing. The claim has to finish without it: if it
  // stopped here, the listener would never hear of 5,4 and the blocker would stay over the screen.
  eng::DestroyImmediate(going->GetSceneObject());
  ASSERT_TRUE(RunUntil([&] { return !late.calls.empty(); }, 5));
  EXPECT_EQ(late.calls, std::vector<std::string>{"5,4"});
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

// The flows with a waiting-for-advertisement popup that the player leaves without the reward.
struct NoWaitingAdvert final : Q::QuestScreenFlows {
  std::vector<int32_t> asked;
  // Notes the placement it was asked for and answers false, the result of a popup left without the
  // reward.
  eng::task::Task<bool> ShowWaitingAdPopup(int32_t placement) override {
    asked.push_back(placement);
    co_return false;
  }
};

// Two halves: an advert that was watched leads to a claim marked ads, and one that failed leads to
// the waiting popup, whose refusal ends the matter with the row as it was.
TEST_F(QuestRowTest, TheDoubledClaimAsksForTheMissionAdvertAndWithoutItClaimsNothing) {
  Claims claims;
  ads_->rewardedResults = {true};
  Row* row = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 2, 5, 5, false, true)), &claims);
  row->DoubleAdButton->Press();
  ASSERT_TRUE(RunUntil([&] { return !claims.calls.empty(); }, 5));
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{3}) << "complete_mission";
  EXPECT_EQ(claims.calls, std::vector<std::string>{"5,2,ads"});

  auto flows = std::make_shared<NoWaitingAdvert>();
  // Swapped after the first half, which still runs on the flows registered in SetUp.
  Q::QuestScreenPorts::SetFlows(flows);
  ads_->rewardedResults = {false};
  Claims none;
  Row* unwatched = MakeRow(std::make_shared<S::QuestSubs>(Goal(5, 3, 5, 5, false, true)), &none);
  // Has to exist before the click, as it can only hold what is logged during its lifetime.
  eng::LogCapture logs;
  unwatched->OnClickDoubleAdSub();
  ASSERT_TRUE(RunUntil([&] { return !flows->asked.empty(); }, 5));
  // The popup has been asked by now, but a wrong claim would come after its answer, so the test
  // waits a little longer before it looks at the record.
  Settle(10);
  EXPECT_EQ(flows->asked, std::vector<int32_t>{3}) << "the waiting popup for the same placement";
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "[任务奖励翻倍] 播放广告失败"));
  EXPECT_TRUE(none.calls.empty());
  EXPECT_TRUE(Shown(unwatched->DoubleAdButtonRoot)) << "both buttons are still offered";
  EXPECT_TRUE(Shown(unwatched->CollectButtonRoot));
}

class NormalPageTest : public QuestScreensTest {
 protected:
  // Lists one quest, builds a list and waits for its page. It uses EXPECT because the ASSERT
  // macros cannot be used in a function that returns a value; callers therefore check the result
  // for null, which they also get when the page is of another type. Each call makes a new list,
  // and made hands it out when the caller needs it.
  Q::Page_UI_Quest_Normal_Tab* ShowPage(const S::Mission_Quest& quest, Q::Renewal_UI_Quest_List** made = nullptr) {
    ListQuests({quest});
    Q::Renewal_UI_Quest_List* list = MakeList();
    list->Init(nullptr);
    EXPECT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
    if (made) *made = list;
    return dynamic_cast<Q::Page_UI_Quest_Normal_Tab*>(list->CurrentTabPage());
  }
};

// The input mixes all kinds: goal 1 is received, 2 (3 of 3) and 4 (5 of 5) are reached, 3 (1 of 5)
// is not. Received goals go last and reached ones first, with the index deciding between equals,
// which gives 2, 4, 3, 1.
TEST_F(NormalPageTest, GoalsAreSortedUnreceivedThenReachedThenByIndex) {
  auto* page = ShowPage(Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5,
                              {Goal(5, 1, 5, 5, true), Goal(5, 2, 3, 3), Goal(5, 3, 1, 5), Goal(5, 4, 5, 5)}));
  ASSERT_NE(page, nullptr);
  std::vector<int32_t> order;
  for (const auto& row : page->Rows()) order.push_back(row->SubIndex());
  EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 3, 1}));
  EXPECT_EQ(page->MainQuestDescText->Text(), "Daily quests");
  EXPECT_EQ(page->CompleteRewardBox->GetSprite(), page->DescDaily);

  // Both goals are unreceived and below their target, so apart from the tutorial flag just the
  // index can order them.
  std::vector<S::QuestSubs> tutorial = {Goal(1, 3, 0, 5), Goal(1, 4, 0, 5)};
  Q::Page_UI_Quest_Normal_Tab::SortSubQuest(tutorial, true);
  EXPECT_EQ(tutorial.front().subIndex, 4) << "the mission tutorial shows goal 4 first";
  // Sorts the vector the first call left as 4, 3, so the result also shows that the earlier order
  // has no influence.
  Q::Page_UI_Quest_Normal_Tab::SortSubQuest(tutorial, false);
  EXPECT_EQ(tutorial.front().subIndex, 3);
}

// The button can be pressed in both states; what differs is the clip and whether a claim follows.
// At 3 of 5 the icon plays Lock and sends nothing, at 5 of 5 it plays Press and claims.
TEST_F(NormalPageTest, TheMainRewardLocksBelowItsTargetAndIsClaimedWithItsQuestIndexWhenReached) {
  S::Complete_Lobby_Quest answer;
  script_->Answer(kComplete, answer);
  auto* page = ShowPage(Quest(5, S::QUEST_TYPE::WEEKLY, 1, 3, 5));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->MainQuestDescText->Text(), "Weekly quests");
  EXPECT_EQ(page->CompleteRewardBox->GetSprite(), page->DescWeekly);
  eng::Animator* icon = page->MainRewardIcon->RewardAnim.Get();
  EXPECT_EQ(StateOf(icon), "Progress");
  page->MainRewardIcon->CollectMainRewardButton->Press();
  EXPECT_EQ(StateOf(icon), "Lock");
  // Gives a wrongly started claim time to reach the server before the empty record is checked.
  Settle(10);
  EXPECT_TRUE(script_->CallsOf("Complete_Lobby_Quest_V2").empty()) << "nothing is claimed below the target";

  auto* reached = ShowPage(Quest(7, S::QUEST_TYPE::DAILY, 1, 5, 5));
  ASSERT_NE(reached, nullptr);
  // Drops the calls made while the page was loading, above all its own GetLobbyQuest, which the
  // wait below would otherwise count.
  script_->ClearCalls();
  reached->MainRewardIcon->CollectMainRewardButton->Press();
  EXPECT_EQ(StateOf(reached->MainRewardIcon->RewardAnim.Get()), "Press");
  // The reload is the last call of the sequence, so once it has arrived the whole list can be
  // compared. Sub-quest 0 in the claim stands for the quest's main reward.
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetLobbyQuest").size() == 1; }));
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Quest_V2(7,0,false)", "GetLobbyQuest()"}));
}

TEST_F(NormalPageTest, TheGaugeRisesWithItsTextCountingAndStopsAtTheTarget) {
  // Frames of 0.02 s are short enough to see each number the text passes through; with long ones
  // the count could jump over 3/5.
  driver_.SetStep(0.02);
  auto* page = ShowPage(Quest(5, S::QUEST_TYPE::DAILY, 1, 2, 5));
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(page->ProgressGauge->Value(), 0.4f);
  std::vector<std::string> texts;
  bool done = false;
  page->IncreaseMainProgress_Quest(4, [&] { done = true; });
  double seconds = 0;
  // The limit of 2 seconds ends the loop when the completion never comes, and the ASSERT below
  // then reports it in place of a test that hangs.
  while (!done && seconds < 2) {
    // Notes a text just when it differs from the last one, so the result does not depend on how
    // many frames each number stays.
    if (texts.empty() || texts.back() != page->ProgressText->Text()) texts.push_back(page->ProgressText->Text());
    Frame();
    seconds += driver_.Step();
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(texts, (std::vector<std::string>{"2/5", "3/5", "4/5"}));
  EXPECT_FLOAT_EQ(page->ProgressGauge->Value(), 0.8f);
  // From 2 of 5 to 4 of 5 is 0.4 of the gauge, so at 1 second for the full gauge the rise takes
  // about 0.4 s, or some 20 frames. The tolerance leaves room for the frames in which it starts
  // and ends.
  EXPECT_NEAR(seconds, 0.4, 0.15) << "a duration of 1 per full gauge";

  done = false;
  // 9 lies above the target of 5, so both the text and the gauge have to stop at 5 of 5.
  page->IncreaseMainProgress_Quest(9, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }, 5));
  EXPECT_EQ(page->ProgressText->Text(), "5/5");
  EXPECT_FLOAT_EQ(page->ProgressGauge->Value(), 1.0f);

  // The page already shows the value: the caller goes on at once.
  bool atOnce = false;
  page->IncreaseMainProgress_Quest(2, [&] { atOnce = true; });
  // No frame runs between the call and this check, so a completion put off to the next frame would
  // fail it.
  EXPECT_TRUE(atOnce);

  // The gauge-rise event waits for its completion: a page that goes mid-rise still runs it.
  int ran = 0;
  page->IncreaseMainProgress_Quest(4, [&] { ++ran; });
  Frame();
  eng::DestroyImmediate(page->GetSceneObject());
  Settle(30);
  // Exactly one run: a lost completion would give 0, and one run both on destruction and at the
  // end of the rise would give 2.
  EXPECT_EQ(ran, 1);
}

class QuestListTest : public QuestScreensTest {};

TEST_F(QuestListTest, BeforeAnyDataNothingShowsThenTheFirstCategoryAndSwitchingReusesTheNormalPage) {
  // The server gives no answer at first, so the list has to cope with Init and OnSelected while
  // there is nothing to show.
  script_->None(kGetLobbyQuest);
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  list->OnSelected();
  Settle(10);
  EXPECT_EQ(list->CurrentTabPage(), nullptr);
  EXPECT_TRUE(list->CategoryTabButtonGroup->TabButtons().empty());
  EXPECT_FALSE(ShownOf(list->CollectAllButton));

  // Sent with the weekly quest first but with order 2, so the daily one can only come first if the
  // buttons are sorted by order and not by their position in the answer.
  ListQuests({Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5), Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)});
  list->RefreshQuestList();
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY) << "first in display order";
  ASSERT_EQ(list->CategoryTabButtonGroup->TabButtons().size(), 2u);
  // Kept to compare after the switch: the same pointer means that the page was filled again and
  // not replaced.
  Q::Page_UI_Quest_Base_Tab* daily = list->CurrentTabPage();

  list->SelectMissionCategoryTab(S::QUEST_TYPE::WEEKLY);
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);
  EXPECT_EQ(list->CurrentTabPage(), daily) << "one page for every normal category";
  // Also rules out that a second page was made and left behind beside the reused one.
  EXPECT_EQ(list->QuestComponentRoot->GetTransform()->ChildCount(), 1);
  list->SelectMissionCategoryTab(S::QUEST_TYPE::ACHIEVE);
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY) << "no category of that type: nothing changes";
}

// The tutorial's callback may destroy the list it waits on; a claim's failure may come after
// the list has gone.
TEST_F(QuestListTest, AListDestroyedFromItsBuiltCallbackOrBeforeAClaimEndsIsLeftAlone) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5, {Goal(5, 2, 5, 5)})});
  Q::Renewal_UI_Quest_List* list = MakeList();
  // Reads as null once the object is destroyed, which makes it possible to ask about the list
  // after the callback has removed it.
  eng::ObjPtr<Q::Renewal_UI_Quest_List> held(list);
  int built = 0;
  // Destroys the list from inside its own call, so the code that runs the callback must not touch
  // the list afterwards. The capture is a copy of the checked pointer and not the raw one.
  list->InitializeCallback = [held, &built] {
    ++built;
    eng::DestroyImmediate(held->GetSceneObject());
  };
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return built == 1; }));
  EXPECT_FALSE(held);

  Q::Renewal_UI_Quest_List* claiming = MakeList();
  claiming->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return claiming->CurrentTabPage() != nullptr; }));
  script_->None(kComplete);
  script_->ClearCalls();
  // The claim starts and its list goes at once. The call still has to reach the server, so the
  // sending cannot depend on the list being alive.
  claiming->OnClickCompleteSub(Corvel::Data::Mission_QuestTabType::Normal, 5, 2, false);
  eng::DestroyImmediate(claiming->GetSceneObject());
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("Complete_Lobby_Quest_V2").size() == 1; }));
  // Lets the missing answer be handled with the list gone. There is nothing left to compare; the
  // test passes when that handling runs through without using the list.
  Settle(20);
}

// The same reload is run under two tutorial steps: the first keeps WEEKLY, the second returns to
// DAILY, so the difference comes from the step alone.
TEST_F(QuestListTest, AReloadKeepsTheSelectedCategoryOnceTheMissionTutorialIsOver) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  list->SelectMissionCategoryTab(S::QUEST_TYPE::WEEKLY);
  script_->ClearCalls();
  // Selecting the quest tab again is what starts the reload; the wait that follows ends when no
  // load is under way.
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return !list->IsRequestRefresh(); }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);

  Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::T2_END);
  script_->ClearCalls();
  list->OnSelected();
  ASSERT_TRUE(RunUntil([&] { return !list->IsRequestRefresh(); }));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY) << "the mission tutorial shows the first category";
}

TEST_F(QuestListTest, PageUpdatesComeEveryHalfSecondAndATimerDuringALoadStartsNoOther) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  // Updates are counted from the moment the list allows them, so the loading time does not shift
  // the numbers below.
  ASSERT_TRUE(RunUntil([&] { return list->CanUpdateUI(); }));
  std::vector<int> updates;
  for (int i = 0; i < 8; ++i) {
    list->OnUpdate(0.2f);
    updates.push_back(list->PageUpdates());
  }
  // Three ticks of 0.2 s add up to 0.6 s, past the half second, and the tick after them brings the
  // update. Counting then starts again from zero, so the updates fall on the fourth and the eighth
  // tick.
  EXPECT_EQ(updates, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));

  script_->ClearCalls();
  // Marks a load as under way without sending one, so any GetLobbyQuest recorded from here on
  // could only come from RequestRefresh.
  list->StartRequestRefresh();
  list->RequestRefresh();
  Settle(10);
  EXPECT_TRUE(script_->CallsOf("GetLobbyQuest").empty()) << "a load is in flight";
  // The counterpart of the mark above: with it gone, the same request goes through, which shows
  // that the earlier one was held back by the mark alone.
  list->EndRequestRefresh();
  list->RequestRefresh();
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("GetLobbyQuest").size() == 1; }));
}

// Claims as the server receives them: the badge clear first, then the claim, sent once; a
// refused claim re-renders the row from the client data; collect all asks for sub-quest -1.
TEST_F(QuestListTest, ClaimsReachTheServerOnceAfterTheBadgeClearAndARefusalRedrawsTheRow) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5, {Goal(5, 2, 5, 5)})});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  auto* page = dynamic_cast<Q::Page_UI_Quest_Normal_Tab*>(list->CurrentTabPage());
  // Stops the test here if the row is missing, since the lines below index it directly.
  ASSERT_EQ(page->Rows().size(), 1u);
  script_->ClearCalls();
  script_->None(kComplete);  // no answer: a claim is never sent again
  page->Rows()[0]->OnClickCompleteSub();
  EXPECT_FALSE(Shown(page->Rows()[0]->CollectButtonRoot)) << "the claim animation hides the button";
  // The size is tested before the row is read because the redraw may replace the rows, and &&
  // keeps the index from being used while there are none.
  ASSERT_TRUE(RunUntil([&] { return script_->CallsOf("Complete_Lobby_Quest_V2").size() == 1 && page->Rows().size() == 1 &&
                                    Shown(page->Rows()[0]->CollectButtonRoot); }));
  // Waits past the redraw so that a repeated claim or an extra reload would still be recorded; the
  // exact list of two calls then excludes both.
  Settle(20);
  EXPECT_EQ(script_->Calls(), (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Quest_V2(5,2,false)"}));

  script_->ClearCalls();
  S::Complete_Lobby_Quest refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  // A refusal carries the quests as the server holds them: the goal is still to be claimed.
  refused.questList = rt::NList<S::Mission_Quest>(
      std::vector<S::Mission_Quest>{Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5, {Goal(5, 2, 5, 5)})});
  script_->Answer(kComplete, refused);
  // Switched on by hand so that the check after the click proves that the click hid it.
  list->CollectAllButton->GetSceneObject()->SetActive(true);
  list->OnClickCollectAll();
  EXPECT_FALSE(ShownOf(list->CollectAllButton));
  // Checked before any frame runs and before the server has answered, so the row shows received
  // ahead of the result and has to be put back when the claim is refused.
  EXPECT_EQ(StateOf(page->Rows()[0]->RewardAnim.Get()), "Received") << "every reached row shows received at once";
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  // CallsOf gives just the arguments: quest 5, sub-quest -1 for all goals, no advert.
  EXPECT_EQ(script_->CallsOf("Complete_Lobby_Quest_V2"), std::vector<std::string>{"5,-1,false"});
  ASSERT_TRUE(RunUntil([&] { return Shown(page->Rows()[0]->CollectButtonRoot); }));
  EXPECT_EQ(StateOf(page->Rows()[0]->RewardAnim.Get()), "Progress") << "redrawn from the client data";
}

// A seasonal claim: the badge clear, the claim sent once, then its answer applied through the
// seasonal reward collection (a refusal shows its box and draws the selection again).
TEST_F(QuestListTest, ASeasonalClaimGoesToTheSeasonalRewardCollection) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  S::Complete_Lobby_Seasonal refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  script_->Answer("ILobbyService/Complete_Lobby_Seasonal", refused);
  script_->ClearCalls();
  // Calls the list's handler in place of a seasonal row, so no seasonal quest has to be listed;
  // the tab type alone picks the seasonal service method.
  list->OnClickCompleteSub(Corvel::Data::Mission_QuestTabType::Seasonal, 3, 2, false);
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  Settle(10);
  // The wallet is read even though the claim was refused, and the claim appears once, so a refusal
  // does not lead to a second attempt.
  EXPECT_EQ(script_->Calls(),
            (std::vector<std::string>{"ClearReddot(2)", "Complete_Lobby_Seasonal(3,2)", "GetMyWallet()"}));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY) << "the selection is drawn again";

  // A claim that got no answer: nothing is applied, nothing more is sent, no box.
  script_->ClearCalls();
  // The refusal above left its box in the record, which would make the check for no box fail.
  boxes_.clear();
  // Null stands for an answer that never came. The task is kept in a variable because Run drives
  // it to its end over several steps.
  auto task = list->CollectSeasonalEventReward(nullptr);
  ASSERT_TRUE(Run(task));
  Settle(5);
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::DAILY);
}

TEST_F(QuestListTest, SelectingANewlyUnlockedCategoryMarksItSeenALockedOneChangesNothing) {
  // Of the same type as the unlocked weekly quest, so the buttons have to be told apart by quest
  // index and not by category type. Its unlock level of 20 is above the player's 10, which locks
  // it.
  auto locked = Quest(7, S::QUEST_TYPE::WEEKLY, 3, 0, 5);
  locked.unlockLevel = 20;
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5), locked});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  auto& quests = Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance();
  const auto& buttons = list->CategoryTabButtonGroup->TabButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(Shown(buttons[1]->UnlockNoticeIcon));
  EXPECT_TRUE(Shown(buttons[2]->LockIcon));
  // A locked button shows the level it needs in place of its title: Lv.{0} filled with 20.
  EXPECT_EQ(buttons[2]->TabButton()->OnText(), "Lv.20");

  buttons[1]->SetOn(true, true);
  EXPECT_FALSE(Shown(buttons[1]->UnlockNoticeIcon)) << "the mark goes at once";
  // True here means that the category has been marked as seen, which is why the New mark is gone
  // at the same time.
  EXPECT_TRUE(quests.IsUnlockNoticeQuest(6));
  EXPECT_EQ(list->SelectedTabQuestIndex(), 6);
  EXPECT_EQ(buttons[1]->TabButton()->OnText(), "WEEKLY");

  // Switching on the locked button must leave no mark, otherwise the New sign would be missing
  // once the category does unlock.
  buttons[2]->SetOn(true, true);
  EXPECT_FALSE(quests.IsUnlockNoticeQuest(7)) << "a locked category is not marked";
  EXPECT_FALSE(ShownOf(buttons[2]->TimerText));
}

// The withdrawal task button: pressed, every category looks off and the task view shows; a
// rebuild while it is the selection opens it again; choosing a category returns to the quests.
TEST_F(QuestListTest, TheWithdrawalTaskButtonSwapsTheQuestViewForTheTaskView) {
  ListQuests({Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5), Quest(6, S::QUEST_TYPE::WEEKLY, 2, 1, 5)});
  Q::Renewal_UI_Quest_List* list = MakeList();
  Q::Group_UI_Quest_Category_Tab_Button* group = list->CategoryTabButtonGroup.Get();
  // The task button and its view are not part of MakeList, so they are added here, before Init
  // builds the buttons.
  eng::SceneObject* taskButton = Child("WithdrawalTask", group->GetSceneObject());
  auto* task = taskButton->AddComponent<Corvel::Button_WithdrawalTask>();
  task->btnOn = Child("TaskOn", taskButton);
  task->btnOff = Child("TaskOff", taskButton);
  group->Button_WithdrawalTask = taskButton;
  group->UIWithdrawalTaskGroup = Child("TaskView", group->GetSceneObject());
  group->UIWithdrawalTaskGroup->AddComponent<Corvel::UI_WithdrawalTask_Group>();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  EXPECT_TRUE(Shown(group->ListRoot));
  EXPECT_FALSE(Shown(group->UIWithdrawalTaskGroup));

  group->PressWithdrawalTask();
  EXPECT_TRUE(Shown(task->btnOn));
  EXPECT_FALSE(Shown(group->ListRoot));
  EXPECT_TRUE(Shown(group->UIWithdrawalTaskGroup));
  // Possible because MakeList lets the group switch off entirely; the quest page is hidden with
  // ListRoot, not destroyed.
  for (const auto& button : group->TabButtons()) EXPECT_FALSE(Shown(button->Btn_On));
  EXPECT_EQ(group->TabButtons()[0]->TabButton()->OnText(), "DAILY") << "titles keep their texts";

  list->RefreshCurrentQuestTab();
  EXPECT_TRUE(Shown(group->UIWithdrawalTaskGroup)) << "still the selection";
  // Builds the buttons again with quest 5 as the selected one. The task view still has to win,
  // since the task selection is kept outside the group, in Manager_CashMission.
  group->Init(list, Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().GetAllInfo_Quest_MissionList(), 5,
              Corvel::Data::Mission_QuestTabType::Normal);
  EXPECT_TRUE(Shown(group->UIWithdrawalTaskGroup)) << "a rebuild opens the task view again";

  // Still two after the rebuild: the old buttons were replaced and not added to.
  ASSERT_EQ(group->TabButtons().size(), 2u);
  group->TabButtons()[1]->SetOn(true, true);
  // The selection lives in a singleton, so choosing a category has to clear it there; if it
  // stayed, the next rebuild would open the task view again.
  EXPECT_FALSE(Corvel::Manager_CashMission::Instance()->_selectedButton_WithdrawalIndex);
  EXPECT_TRUE(Shown(group->ListRoot));
  EXPECT_FALSE(Shown(group->UIWithdrawalTaskGroup));
  EXPECT_TRUE(Shown(task->btnOff));
  EXPECT_EQ(list->SelectedMissionCategory(), S::QUEST_TYPE::WEEKLY);
}

// A category that has ended shows no countdown and never asks for a reload.
TEST_F(QuestListTest, AnEndedCategoryShowsAnEmptyCountdownAndAsksNothing) {
  auto ended = Quest(5, S::QUEST_TYPE::DAILY, 1, 1, 5);
  // One day in the past, so the remaining time is already below zero when the button is built.
  ended.initTime = rt::DateTime::UtcNow().AddDays(-1);
  ListQuests({ended});
  Q::Renewal_UI_Quest_List* list = MakeList();
  list->Init(nullptr);
  ASSERT_TRUE(RunUntil([&] { return list->CurrentTabPage() != nullptr; }));
  const auto& button = list->CategoryTabButtonGroup->TabButtons().at(0);
  EXPECT_EQ(button->TimerText->_RemainTime->Text(), "");
  EXPECT_FALSE(button->TimerText->IsRunning());
  script_->ClearCalls();
  // A countdown that treated the past end as just reached would ask for a reload in this time, and
  // since the server keeps listing the same ended quest, it would do so again after each load.
  Settle(30);
  EXPECT_TRUE(script_->CallsOf("GetLobbyQuest").empty());
}

}  // namespace quest_screens_test
