// The seasonal quest page over pooled templates: the point track's sections, gauge values,
// step widths and touch-blocker expiry, its advance to a new total (steps reached, rewards
// handed out and awaited, the next step made active, the remaining rise), the first placement
// and the scrolled rebuild, a track destroyed while it hands rewards out; the chapters'
// countdown texts, states, row order and the opening of a locked chapter; the page's
// completed state and its claim animation in order, or nothing for a refused claim.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/info/quest_containers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/date_time.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_picture.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "quests/missions/tests/argument_texts.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "quests/seasonal/page_ui_quest_seasonal_tab.h"
#include "quests/seasonal/reward_ui_quest_seasonal.h"
#include "quests/seasonal/seasonal_page_templates.h"
#include "quests/seasonal/tests/seasonal_templates.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace seasonal_page_test {

// The page's classes, the template builders, Step and the flow recorder.
using namespace seasonal_templates;
using ChapterState = Component_UI_Quest_Seasonal_Chapter::ChapterState;
using StepState = Component_UI_Quest_Seasonal_Reward::RewardState;

// File names are appended directly to this prefix, so the trailing slash has to stay.
constexpr const char* kIconFolder = "Assets/Bundles/Common/Texture_Bundle/Quest_Bundle/";

// Prepares what the track tests and the page tests share: templates, icon pictures, argument
// texts, a fixed time and a recorder in place of the reward animations. Time moves only when a
// test ticks the driver, so frame counts translate directly into seconds.
class SeasonalPageTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    seasonal_templates::AddTemplates([this](const char* guid, const char* name, auto builder) {
      Template(guid, name, std::move(builder));
    });
    // The page as the client ships it, with its shipped chapters, steps and icons.
    namespace Shipped = Corvel::Quest::Templates;
    Template("g-shipped-icon", "Shipped_Icon", &Shipped::SeasonalRewardIcon);
    // A registered builder takes no arguments, so a lambda supplies the GUID. The GUIDs chain from
    // the page to its chapters and steps, and from a step to its icons.
    Template("g-shipped-step", "Shipped_Step",
             [] { return Shipped::SeasonalRewardStep("g-shipped-icon"); });
    Template("g-shipped-chapter", "Shipped_Chapter",
             [] { return Shipped::SeasonalChapter(seasonal_templates::kRowGuid); });
    Template("g-shipped-page", "Shipped_Page",
             [] { return Shipped::SeasonalPage("g-shipped-chapter", "g-shipped-step"); });
    // The point icons of the "Winter" event and of every event without its own.
    Bundled("g-point-winter", std::string(kIconFolder) + "Quest_Icon_EventPoint_Winter", "Texture",
            eng::Texture2D(3, 5).EncodeToPNG());
    // The two pictures differ in size, 3×5 against 4×4, so a test can tell from a sprite's width
    // which of them was loaded.
    Bundled("g-point-seasonal", std::string(kIconFolder) + "Quest_Icon_EventPoint_Seasonal",
            "Texture", eng::Texture2D(4, 4).EncodeToPNG());
    Ready();
    UIManager::Instance();
    // Each number is how many arguments the text takes. The result is the key in angle brackets
    // followed by the arguments, so 150 of 300 points reads
    // "<mission_seasonal_point_progress>|150|300".
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<argument_texts::Texts>(
        std::map<std::string, int>{{"mission_seasonal_point_progress", 2},
                                   {"mission_seasonal_unlocks", 2},
                                   {"mission_seasonal_chapter_title", 1},
                                   {"seasonal_item_reward_tooltip_desc", 2}}));
    // Every chapter start and countdown is measured from this fixed time; tests that open a
    // chapter set a later one.
    Corvel::App::Manager_Time::Instance().SetTimeStamp(now_, now_.AddHours(-8));
    // From here on, flying points and handing out rewards are recorded as text instead of being
    // played.
    flows_.Install();
    // Twenty ticks make one second. The frame counts in the tests below rely on this value.
    driver_.SetStep(0.05);
  }
  void TearDown() override {
    // The flows are set through static calls, so the defaults go back before the fixture and its
    // recorder disappear.
    SeasonalRewardFlows::SetDefaults();
    PopupStackTest::TearDown();
  }

  // The default of 2000 leaves room for every step of the short tracks; the scrolling tests pass
  // 400 so that later steps fall outside the view.
  static Reward_UI_Quest_Seasonal* Track(float viewportWidth = 2000) {
    return seasonal_templates::Track(viewportWidth);
  }
  // Thresholds at 100, 200 and 300, each a third of the gauge. Only the first step can be marked
  // received here.
  static std::vector<S::Rewards_Quest_Seasonal> Thirds(bool firstReceived = true) {
    return {Step(100, firstReceived), Step(200), Step(300)};
  }
  static std::string Points(Reward_UI_Quest_Seasonal* track) {
    return track->EventPointText->Text();
  }
  static float Bar(Reward_UI_Quest_Seasonal* track) { return track->ProgressGauge->Value(); }
  // Ticks until the task completes, or gives up after the given frames, 400 being 20 seconds. The
  // result is false on giving up, so callers assert it instead of hanging.
  template <class T>
  bool Run(eng::task::Task<T>& task, int frames = 400) {
    return driver_.TickUntil([&] { return task.IsCompleted(); }, frames);
  }

  // Noon, with the chapter starts given as offsets of hours or days from it.
  rt::DateTime now_ = rt::DateTime(2027, 1, 10, 12, 0, 0);
  FlowRecorder flows_;
};

// --- The point track ---

TEST_F(SeasonalPageTest, EqualStepsMakeEqualSectionsAndTheGaugeFollowsThePoints) {
  Reward_UI_Quest_Seasonal* track = Track();
  track->Init(nullptr, 150, 300, "Seasonal", Thirds());
  // Three rewards make four step views because index 0 is the start marker. Section i therefore
  // ends at step i, and step indices run one ahead of reward indices.
  ASSERT_EQ(track->Steps().size(), 4u);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(track->GetSectionRatio(i), 1.0f / 3.0f, 1e-5) << i;
  // An index past the last section yields zero instead of reading beyond the steps.
  EXPECT_EQ(track->GetSectionRatio(4), 0.0f);
  struct Case {
    int32_t points;
    float ratio;
  };
  // The ratio is the full sections plus the share of the current one. For 250 that is two thirds
  // plus half of a third, about 0.833; 400 lies past the last threshold and is held at 1.
  for (const Case& c : {Case{150, 0.5f}, Case{0, 0.0f}, Case{300, 1.0f},
                        Case{250, 0.5f / 3 + 2.0f / 3}, Case{400, 1.0f}}) {
    EXPECT_NEAR(track->GetEventPointRatio(c.points), c.ratio, 1e-5) << c.points;
  }
  // 150 is halfway between 100 and 200, so the gauge stands at 1/3 + 0.5/3 = 0.5.
  EXPECT_NEAR(Bar(track), 0.5f, 1e-5);
  EXPECT_EQ(Points(track), "<mission_seasonal_point_progress>|150|300");
  // The step at 200 is the active one; the received one and the start marker are not.
  EXPECT_EQ(track->Steps()[0]->State(), StepState::Start);
  EXPECT_EQ(track->Steps()[1]->State(), StepState::Received);
  EXPECT_EQ(track->Steps()[2]->State(), StepState::Active);
  EXPECT_EQ(track->Steps()[3]->State(), StepState::Normal);
  EXPECT_EQ(track->Steps()[3]->PointerText->Text(), "300");
  // The index counts the start marker, so 2 is the step at 200.
  EXPECT_EQ(track->CurProgressRewardIndex(), 2);
}

TEST_F(SeasonalPageTest, TwoRewardsMakeAStepTwoIconsWideAndAReusedStepDropsItsSurplusIcons) {
  Reward_UI_Quest_Seasonal* track = Track();
  // The third argument is the number of rewards on the step.
  track->Init(nullptr, 0, 100, "Seasonal", {Step(100, false, 2)});
  ASSERT_EQ(track->Steps().size(), 2u);
  Component_UI_Quest_Seasonal_Reward* step = track->Steps()[1].Get();
  // Two icons of 120 each. Their centres fall at 60 and 180, half an icon in from either edge.
  EXPECT_FLOAT_EQ(step->Width(), 240.0f);
  ASSERT_EQ(step->Icons().size(), 2u);
  EXPECT_FLOAT_EQ(step->Icons()[0]->Root->AnchoredPosition().x, 60.0f);
  EXPECT_FLOAT_EQ(step->Icons()[1]->Root->AnchoredPosition().x, 180.0f);
  // The rebuild takes the same pooled views again; the step with one reward is one icon wide.
  track->Init(nullptr, 0, 100, "Seasonal", {Step(100, false, 1)});
  ASSERT_EQ(track->Steps().size(), 2u);
  // A second icon left over from the view's earlier use would show here as a count of two and a
  // width of 240.
  EXPECT_EQ(track->Steps()[1]->Icons().size(), 1u);
  EXPECT_FLOAT_EQ(track->Steps()[1]->Width(), 120.0f);
}

// The touch blocker carries an expiry time, which has to outlast the longest possible advance or
// touches would get through halfway. It grows with the number of steps: each adds 4.0 seconds, so
// eight give 2.5 + 32 = 34.5.
TEST_F(SeasonalPageTest, EightStepsGiveBlockersExpiringAfterTheWholeAdvance) {
  Reward_UI_Quest_Seasonal* track = Track();
  std::vector<S::Rewards_Quest_Seasonal> steps;
  for (int i = 1; i <= 8; ++i) steps.push_back(Step(100 * i));
  track->Init(nullptr, 0, 800, "Seasonal", steps);
  // 1.5 + 1.0 + 8 × (1.0 + 0.5 + 1.0 + 1.5).
  EXPECT_FLOAT_EQ(track->MaxDisablerExpireTime(), 34.5f);
}

TEST_F(SeasonalPageTest,
       AWithoutAMatchingScrollSettingKeepsTheSpacingAndWarnsAndNoRewardsLeaveOnlyNothing) {
  Reward_UI_Quest_Seasonal* track = Track();
  // The only setting is for five steps, so three steps match nothing and its spacing of 10 must
  // not be applied.
  track->ScrollSettings = {{5, 10, false, false}};
  // The capture has to exist before Init, which is where the warning is written.
  eng::LogCapture logs;
  track->Init(nullptr, 0, 300, "Seasonal", Thirds(false));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "no scroll setting for 3 steps"));
  EXPECT_FLOAT_EQ(track->LayoutGroup->Spacing(), 30.0f);
  EXPECT_TRUE(track->ScrollView->Enabled());
  // Without rewards even the start marker is missing, so the step list is really empty and index 0
  // must not be read.
  track->Init(nullptr, 0, 0, "Seasonal", {});
  EXPECT_TRUE(track->Steps().empty());
}

TEST_F(SeasonalPageTest, AnAdvanceReachesTheNextStepHandsItsRewardsOutThenRisesInTheNextSection) {
  Reward_UI_Quest_Seasonal* track = Track();
  track->Init(nullptr, 150, 300, "Seasonal", Thirds());
  // Lets the first placement finish, so the frames that follow belong to the advance alone.
  driver_.Tick(3);
  // With hold set, the recorder leaves each hand-out unfinished until the test completes it, which
  // lets the state in the middle of an advance be inspected.
  flows_.hold = true;
  // Going from 150 to 250 crosses the threshold at 200 and stops short of the one at 300.
  auto advance = track->IncreaseEventPoint(250);
  ASSERT_TRUE(driver_.TickUntil([&] { return !flows_.calls.empty(); }, 200));
  // The step at 200 is reached: counter at 200, gauge at two thirds, step received; the
  // hand-out is awaited before anything moves on.
  EXPECT_EQ(flows_.calls, std::vector<std::string>{"rewards 10"});
  EXPECT_EQ(Points(track), "<mission_seasonal_point_progress>|200|300");
  EXPECT_NEAR(Bar(track), 2.0f / 3.0f, 1e-4);
  EXPECT_EQ(track->Steps()[2]->State(), StepState::Received);
  // Three seconds pass with the hand-out still open. An advance that did not wait for it would by
  // now have made the next step active.
  driver_.Tick(60);
  EXPECT_FALSE(advance.IsCompleted());
  EXPECT_EQ(track->Steps()[3]->State(), StepState::Normal);
  // Completing the held hand-out is what lets the advance go on to the third section.
  flows_.held.front().TrySetResult();
  ASSERT_TRUE(Run(advance));
  EXPECT_EQ(track->Steps()[3]->State(), StepState::Active);
  EXPECT_EQ(Points(track), "<mission_seasonal_point_progress>|250|300");
  // 250 is halfway through the last section, so the bar ends at 2/3 + 0.5/3, about 0.833.
  EXPECT_NEAR(Bar(track), 0.5f / 3.0f + 2.0f / 3.0f, 1e-4);
  EXPECT_EQ(track->CurPoint(), 250);
  // The step at 300 was not reached, so nothing more is handed out.
  EXPECT_EQ(flows_.calls.size(), 1u);
}

TEST_F(SeasonalPageTest, ATotalOnAThresholdHasNoRemainingRiseAndATotalPastTheTrackStopsAtIt) {
  struct Case {
    int32_t target;
    std::vector<std::string> rewards;
    int32_t shown;
    float bar;
  };
  // From 150, a total of 200 lands exactly on a threshold, so one hand-out ends the advance at two
  // thirds. A total of 900 passes both 200 and 300, hands out twice and stops at 300 with a full
  // gauge.
  const Case cases[] = {{200, {"rewards 10"}, 200, 2.0f / 3.0f},
                        {900, {"rewards 10", "rewards 10"}, 300, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    // The recorder is shared by both cases, so the first case's calls are dropped.
    flows_.calls.clear();
    Reward_UI_Quest_Seasonal* track = Track();
    track->Init(nullptr, 150, 300, "Seasonal", Thirds());
    driver_.Tick(3);
    // The highest value is sampled on every frame, because a counter that ran past 300 and came
    // back would still end on the right number.
    int32_t highest = 0;
    auto advance = track->IncreaseEventPoint(c.target);
    ASSERT_TRUE(driver_.TickUntil(
        [&] {
          highest = std::max(highest, track->CurPoint());
          return advance.IsCompleted();
        },
        600));
    EXPECT_EQ(flows_.calls, c.rewards);
    EXPECT_EQ(track->CurPoint(), c.shown);
    EXPECT_LE(highest, 300);
    EXPECT_EQ(Points(track),
              "<mission_seasonal_point_progress>|" + std::to_string(c.shown) + "|300");
    EXPECT_NEAR(Bar(track), c.bar, 1e-4);
    // Each case works on its own track, so the finished one is removed before the next starts.
    eng::DestroyImmediate(track->GetSceneObject());
  }
}

TEST_F(SeasonalPageTest, AnAdvanceBlocksTouchesUntilItEnds) {
  Reward_UI_Quest_Seasonal* track = Track();
  track->Init(nullptr, 150, 300, "Seasonal", Thirds());
  driver_.Tick(3);
  eng::LogCapture logs;
  auto advance = track->IncreaseEventPoint(250);
  // Two frames are enough for the blocker to appear, long before the advance is over.
  driver_.Tick(2);
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown());
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Disabler_Add_Touch : Disabler_Add_Touch, Clean"));
  ASSERT_TRUE(Run(advance));
  // The blocker may take a frame or two to go once the advance has completed.
  driver_.Tick(2);
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

// The owner destroyed from inside its own call-out: the advance stops, nothing more runs on
// it, and its blocker goes with it.
TEST_F(SeasonalPageTest, ATrackDestroyedWhileItHandsRewardsOutStopsItsAdvance) {
  Reward_UI_Quest_Seasonal* track = Track();
  track->Init(nullptr, 150, 300, "Seasonal", Thirds());
  driver_.Tick(3);
  // This pointer reads as empty once the object is destroyed, while the raw pointer would dangle.
  // After the hand-out only this one may be consulted.
  eng::ObjPtr<Reward_UI_Quest_Seasonal> alive(track);
  // The hook runs inside the hand-out, so the track disappears while its own advance is still
  // waiting on that call.
  flows_.onReward = [&] { eng::DestroyImmediate(alive->GetSceneObject()); };
  // A total of 900 would normally hand out at 200 and again at 300. Seeing a single call shows
  // that the advance ended with the track.
  auto advance = track->IncreaseEventPoint(900);
  driver_.Tick(400);
  EXPECT_FALSE(alive);
  EXPECT_EQ(flows_.calls.size(), 1u);
  driver_.Tick(2);
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
}

TEST_F(SeasonalPageTest, TheFirstPlacementJumpsAndARebuildWhileShownScrolls) {
  Reward_UI_Quest_Seasonal* track = Track(400);
  std::vector<S::Rewards_Quest_Seasonal> steps;
  // The steps up to 400 are received and the points stand at 450, so the step at 500 is next; with
  // the start marker it has index 5.
  for (int i = 1; i <= 6; ++i) steps.push_back(Step(100 * i, i <= 4));
  track->Init(nullptr, 450, 600, "Seasonal", steps);
  driver_.Tick(3);
  Component_UI_Quest_Seasonal_Reward* current = track->Steps()[5].Get();
  const float target = track->ScrollTargetX(current);
  // The target has to differ from the row's resting place at 0, otherwise a jump could not be told
  // from a row that never moved.
  ASSERT_LT(target, 0.0f);
  EXPECT_FLOAT_EQ(track->RewardIconRoot->AnchoredPosition().x, target);
  // Moved away, a rebuild brings it back over the scroll's duration.
  track->RewardIconRoot->SetAnchoredPosition({0, 0});
  track->Init(nullptr, 450, 600, "Seasonal", steps);
  // After 0.2 seconds the row is still more than one unit away, which rules out a jump; another
  // second brings it to the target.
  driver_.Tick(4);
  EXPECT_GT(track->RewardIconRoot->AnchoredPosition().x, target + 1.0f);
  driver_.Tick(20);
  // The step is fetched again because the rebuild replaces the list, and the earlier pointer need
  // not be the view now at index 5.
  EXPECT_NEAR(track->RewardIconRoot->AnchoredPosition().x,
              track->ScrollTargetX(track->Steps()[5].Get()), 0.5f);
}

TEST_F(SeasonalPageTest, AnAdvanceFirstBringsAnUnseenStepIntoViewAndWaits) {
  Reward_UI_Quest_Seasonal* track = Track(400);
  std::vector<S::Rewards_Quest_Seasonal> steps;
  for (int i = 1; i <= 6; ++i) steps.push_back(Step(100 * i, i <= 4));
  track->Init(nullptr, 450, 600, "Seasonal", steps);
  driver_.Tick(3);
  // The first placement has already brought the active step into view, so InitScrollPosition has
  // nothing to wait for and returns a completed task.
  ASSERT_TRUE(track->IsCurrentActiveRewardVisible());
  auto seen = track->InitScrollPosition();
  EXPECT_TRUE(seen.IsCompleted());
  // Back at x = 0 the row shows its beginning, and the step at 500 lies outside the 400 wide view.
  track->RewardIconRoot->SetAnchoredPosition({0, 0});
  ASSERT_FALSE(track->IsCurrentActiveRewardVisible());
  auto unseen = track->InitScrollPosition();
  // 1.5 s of 0.05 s frames.
  driver_.Tick(29);
  // 29 frames are 1.45 seconds and still short of the wait; two more make 1.55 and complete it.
  EXPECT_FALSE(unseen.IsCompleted());
  driver_.Tick(2);
  EXPECT_TRUE(unseen.IsCompleted());
  EXPECT_TRUE(track->IsCurrentActiveRewardVisible());
}

// The track's scroll view on an object of its own: scrolling it updates the track's shadows,
// and once the track has gone, scrolling it reaches nothing of the track.
TEST_F(SeasonalPageTest, AScrollViewThatOutlivesItsTrackNoLongerTellsIt) {
  // The strip has no parent in common with the track object, so destroying the track leaves the
  // scroll view alive.
  eng::SceneObject* strip = Node(nullptr, "Strip", {400, 300});
  auto* scroll = strip->AddComponent<eng::ScrollView>();
  eng::SceneObject* viewport = Node(strip, "Viewport", {400, 300});
  scroll->SetViewport(viewport->GetComponent<eng::LayoutRect>());
  eng::SceneObject* content = Node(viewport, "Content", {2000, 150});
  content->GetComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                                      {2000, 150});
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  // Unrestricted movement leaves positions set by hand where they are, with no pull back to the
  // bounds.
  scroll->SetMovementType(eng::ScrollView::MovementType::Unrestricted);
  eng::SceneObject* trackObject = Node(nullptr, "Track");
  auto* track = trackObject->AddComponent<Reward_UI_Quest_Seasonal>();
  track->ScrollView = scroll;
  track->RewardIconRoot = content->GetComponent<eng::LayoutRect>();
  track->ScrollShadowLeft = Node(trackObject, "ShadowLeft");
  // The shadow starts hidden, so finding it active later proves that the track reacted to the
  // scrolling.
  track->ScrollShadowLeft->SetActive(false);
  // No rewards are needed; Init is called to connect the track to its scroll view.
  track->Init(nullptr, 0, 300, "Seasonal", {});
  driver_.Tick(2);
  // Shifting the row 300 to the left hides part of it beyond the left edge, which is when the left
  // shadow applies.
  track->RewardIconRoot->SetAnchoredPosition({-300, 0});
  driver_.Tick(2);
  EXPECT_TRUE(track->ScrollShadowLeft->ActiveSelf()) << "the track hears its scroll view";

  eng::DestroyImmediate(trackObject);
  // This scrolls the surviving view once more. A listener left behind would now be called on a
  // destroyed track.
  content->GetComponent<eng::LayoutRect>()->SetAnchoredPosition({0, 0});
  driver_.Tick(2);
  EXPECT_EQ(content->GetComponent<eng::LayoutRect>()->AnchoredPosition().x, 0.0f);
}

// --- Chapters and the page ---

TEST_F(SeasonalPageTest, TheCountdownShowsTheTwoLargestParts) {
  struct Case {
    rt::TimeSpan remain;
    const char* first;
    const char* second;
  };
  // Two days and three hours drop the smaller units. A zero second part is kept, so one hour reads
  // "1H" and "0M", and below a minute the first part is still minutes: 42 seconds read "0M" and
  // "42S".
  const Case cases[] = {{rt::TimeSpan(2, 3, 0, 0), "2D", "3H"},
                        {rt::TimeSpan(5, 7, 0), "5H", "7M"},
                        {rt::TimeSpan(1, 0, 0), "1H", "0M"},
                        {rt::TimeSpan(0, 0, 42), "0M", "42S"}};
  for (const auto& c : cases) {
    const auto [first, second] = Component_UI_Quest_Seasonal_Chapter::LockRemainTimeParts(c.remain);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// Adds a page and a quest whose chapters cover the open, locked and completed states at the
// fixture's fixed time.
class SeasonalTabTest : public SeasonalPageTest {
 protected:
  static Page_UI_Quest_Seasonal_Tab* Page() { return seasonal_templates::Page(); }
  // A goal counts as reached when current equals target, as in 3 of 3. Closed is a separate flag
  // that marks its reward as already taken.
  static S::Subs_Quest_Season Sub(int32_t index, int32_t chapter, int32_t current, int32_t target,
                                  bool closed) {
    S::Subs_Quest_Season sub;
    // The same index as the quest built below; claims carry it, so the two must stay equal.
    sub.questIndex = 9;
    sub.subIndex = index;
    sub.chapter = chapter;
    sub.goalType = S::QUEST_GOAL_TYPE::PLAY;
    sub.currentValue = current;
    sub.targetValue = target;
    sub.isClosed = closed;
    return sub;
  }
  // Chapter 1 open with four rows, chapter 2 opening in an hour, chapter 3 all closed.
  std::shared_ptr<Corvel::Data::Info_Quest_Seasonal_Mission> Quest(bool allReceived = false) {
    auto quest = std::make_shared<Corvel::Data::Info_Quest_Seasonal_Mission>();
    quest->questIndex = 9;
    quest->title = "Winter";
    quest->resourceName = "Winter";
    // 150 points lie between the received step at 100 and the next at 200, so a claim of 100 more
    // crosses exactly one threshold.
    quest->currentCollectPoint = 150;
    quest->maxCollrectPoint = 300;
    // With allReceived every step is taken, which is what makes the whole quest complete.
    quest->lstRewards = {Step(100, true), Step(200, allReceived), Step(300, allReceived)};
    S::Chapter_Quest_Season one, two, three;
    one.chapter = 1;
    one.chapterStart = now_.AddDays(-1);
    two.chapter = 2;
    two.chapterStart = now_.AddHours(1);
    three.chapter = 3;
    three.chapterStart = now_.AddDays(-2);
    quest->chapterTime = {one, two, three};
    // A goal joins its chapter through the second argument. In chapter 1, goals 2 and 4 are
    // reached and unclaimed, 3 stands at 1 of 5 and 1 is closed; chapter 2 has a single goal, and
    // the only goal of chapter 3 is closed.
    quest->lstSubs = {Sub(1, 1, 1, 1, true),  Sub(2, 1, 3, 3, false), Sub(3, 1, 1, 5, false),
                      Sub(4, 1, 5, 5, false), Sub(5, 2, 0, 3, false), Sub(6, 3, 2, 2, true)};
    return quest;
  }
};

// The shipped page: the track's steps with their points, each chapter with its title and rows or
// its cover, all in what the page shows.
TEST_F(SeasonalTabTest, TheShippedPageShowsTheTracksStepsAndEachChapter) {
  auto* page =
      ResourcesLoader::Instance()->Instantiate<Page_UI_Quest_Seasonal_Tab>("g-shipped-page");
  ASSERT_NE(page, nullptr);
  page->Build(Quest());
  ASSERT_EQ(page->SeasonalReward->Steps().size(), 4u);
  std::vector<std::string> points;
  for (const auto& step : page->SeasonalReward->Steps())
    points.push_back(step->PointerText->Text());
  // The first text belongs to the start marker, which shows zero points.
  EXPECT_EQ(points, (std::vector<std::string>{"0", "100", "200", "300"}));
  ASSERT_EQ(page->Chapters().size(), 3u);
  EXPECT_EQ(page->Chapters()[0]->Rows().size(), 4u);
  EXPECT_EQ(page->Chapters()[0]->TitleText->Text(), "<mission_seasonal_chapter_title>|1");
  EXPECT_EQ(page->Chapters()[1]->State(), ChapterState::Locked);
  // The picture lists the texts the page really displays, so a text sitting under a hidden node
  // would not satisfy the search.
  const std::string picture = eng::UiPicture::Of(*page->GetSceneObject());
  for (const char* text : {"\"100\"", "\"<mission_seasonal_chapter_title>|1\"",
                           "\"<mission_seasonal_unlocks>|1H|0M\""}) {
    EXPECT_NE(picture.find(text), std::string::npos) << text << "\n" << picture;
  }
}

// The shipped page's list hands sideways drags to the lobby's pages it is set up under.
TEST_F(SeasonalTabTest, TheShippedPageHandsSidewaysDragsToTheLobbysPages) {
  auto* page =
      ResourcesLoader::Instance()->Instantiate<Page_UI_Quest_Seasonal_Tab>("g-shipped-page");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->ScManager, nullptr);
  // The manager handles the drags of the list it shares an object with, so the two must not be
  // split.
  EXPECT_EQ(page->ScManager->GetSceneObject(), page->ScrollView->GetSceneObject());
  struct Clock final : Corvel::Util::IServerClock {
    rt::DateTime GetCurrentTime() override { return rt::DateTime::UtcNow(); }
    rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
  };
  // Init is given a server clock for this test. The port is global, hence the reset at the end,
  // which keeps this clock from reaching later tests.
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
  auto* pages = eng::SceneObject::Create("Pages")->AddComponent<eng::ScrollView>();
  page->Init(Quest(), pages, nullptr);
  EXPECT_EQ(page->ScManager->ParentScrollRect(), pages);
  Corvel::Util::FoundationPorts::SetServerClock(nullptr);
}

TEST_F(SeasonalTabTest, ChaptersShowTheirRowsInOrderOrTheirCovers) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  page->Build(Quest());
  ASSERT_EQ(page->Chapters().size(), 3u);
  Component_UI_Quest_Seasonal_Chapter* open = page->Chapters()[0].Get();
  EXPECT_EQ(open->State(), ChapterState::Progressing);
  std::vector<int32_t> order;
  for (const auto& row : open->Rows()) order.push_back(row->subInfo->SubIndex());
  // Open and finished (2, 4), open and unfinished (3), closed (1).
  EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 3, 1}));
  // The end of the template name follows the goal type, PLAY for every goal in this quest.
  EXPECT_EQ(open->Rows()[0]->GetSceneObject()->Name(), "Renewal_UI_Quest_Sub_Component_PLAY");
  EXPECT_EQ(open->TitleText->Text(), "<mission_seasonal_chapter_title>|1");
  Component_UI_Quest_Seasonal_Chapter* locked = page->Chapters()[1].Get();
  // Chapter 2 starts an hour after the fixed time, which is also why its text counts down "1H" and
  // "0M".
  EXPECT_EQ(locked->State(), ChapterState::Locked);
  EXPECT_TRUE(locked->LockRoot->ActiveSelf());
  EXPECT_FALSE(locked->SubQuestListRoot->ActiveSelf());
  EXPECT_EQ(locked->LockRemainTimeText->Text(), "<mission_seasonal_unlocks>|1H|0M");
  Component_UI_Quest_Seasonal_Chapter* closed = page->Chapters()[2].Get();
  // Chapter 3 began two days ago, but its only goal is closed, so it shows the completed cover
  // instead of a row.
  EXPECT_EQ(closed->State(), ChapterState::Complete);
  EXPECT_TRUE(closed->CompleteRoot->ActiveSelf());
  EXPECT_FALSE(closed->LockRoot->ActiveSelf());
}

// The chapter's rows are quest rows: each takes the seasonal background of its place, shows
// its goal and the event's point icon, and a closed one is coloured received; collect all
// gives every reached row the received look at once and leaves the others as they are.
TEST_F(SeasonalTabTest,
       ChapterRowsTakeTheSeasonalBackgroundOfTheirPlaceAndReachedOnesLookReceivedOnCollectAll) {
  using quest_row_template::BackgroundOf;
  using Row = Corvel::Quest::Renewal_UI_Quest_Sub_Component;
  Page_UI_Quest_Seasonal_Tab* page = Page();
  page->Build(Quest());
  const auto& rows = page->Chapters()[0]->Rows();
  ASSERT_EQ(rows.size(), 4u);
  struct Case {
    int32_t sub;
    const char* background;
    const char* progress;
    bool closed;
  };
  // The cases stand in display order and are matched to the rows by position. The first row gets
  // the top piece, the last the bottom and those between the middle one.
  const Case cases[] = {{2, "Top", "3/3", false},
                        {4, "Middle", "5/5", false},
                        {3, "Middle", "1/5", false},
                        {1, "Bottom", "1/1", true}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.sub);
    Row* row = rows[i].Get();
    EXPECT_EQ(row->SubIndex(), c.sub);
    bool seasonal = false;
    EXPECT_EQ(BackgroundOf(*row, &seasonal), c.background);
    EXPECT_TRUE(seasonal) << "the seasonal reward piece";
    EXPECT_EQ(row->ProgressText->Text(), c.progress);
    EXPECT_FALSE(row->DescText->Text().empty());
    EXPECT_TRUE(row->SeasonalEventRewardRoot->ActiveSelf());
    EXPECT_FALSE(row->CurrencyRewardRoot->ActiveSelf());
    ASSERT_NE(row->SeasonalEventRewardIcon->GetSprite(), nullptr);
    // A width of 3 identifies the Winter picture; the general Seasonal one is 4 wide.
    EXPECT_EQ(row->SeasonalEventRewardIcon->GetSprite()->Texture()->Width(), 3)
        << "the event's own point icon";
    for (const auto& layout : row->BgLayoutList) {
      EXPECT_EQ(layout.Root->GetColor(), c.closed ? row->CompleteBgColor : row->DefaultBgColor);
    }
  }

  // Seasonal goals leave the buttons and the received mark as the template has them until
  // collect all: then the reached rows (2, 4 and the closed 1) show the received look.
  Row* unreached = rows[2].Get();
  // The mark is switched off by hand because the row keeps whatever its template had. From a known
  // start, the check after collect all can show that this row was left alone.
  unreached->Complete->SetActive(false);
  page->OnClickCollectAll();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].sub);
    Row* row = rows[i].Get();
    // Reached here includes the closed goal 1, so goal 3 at 1 of 5 is the only exception.
    const bool reached = row != unreached;
    EXPECT_EQ(row->Complete->ActiveSelf(), reached);
    EXPECT_EQ(row->CollectButtonRoot->ActiveSelf(), !reached);
    EXPECT_EQ(row->ShortCutButtonRoot->ActiveSelf(), !reached);
    EXPECT_EQ(row->RewardAnim->GetCurrentAnimatorStateInfo(0).name == "Received", reached);
  }

  // A chapter of one row uses the single background.
  Corvel::App::Manager_Time::Instance().SetTimeStamp(now_.AddHours(2), now_.AddHours(-6));
  // The clock now stands two hours ahead, an hour past the start of chapter 2. The update notices
  // this and builds its one row.
  page->OnUpdate(0.5f);
  ASSERT_EQ(page->Chapters()[1]->Rows().size(), 1u);
  EXPECT_EQ(BackgroundOf(*page->Chapters()[1]->Rows()[0]), "Single");
}

// The track's point icon is the event's own, or that of "Seasonal" for an event without one.
TEST_F(SeasonalTabTest, TheTrackShowsTheEventsPointIcon) {
  struct Case {
    const char* resourceName;
    int width, height;
  };
  // Only Winter and Seasonal have a picture registered, so Autumn falls back to the 4×4 one.
  for (const Case& c : {Case{"Winter", 3, 5}, Case{"Autumn", 4, 4}}) {
    SCOPED_TRACE(c.resourceName);
    Page_UI_Quest_Seasonal_Tab* page = Page();
    auto quest = Quest();
    quest->resourceName = c.resourceName;
    page->Build(quest);
    const auto& sprite = page->SeasonalReward->EventPointIconImage->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Texture()->Width(), c.width);
    EXPECT_EQ(sprite->Texture()->Height(), c.height);
    // The rows choose their icon by the same rule as the track, so both must show the same
    // picture.
    EXPECT_EQ(
        page->Chapters()[0]->Rows()[0]->SeasonalEventRewardIcon->GetSprite()->Texture()->Width(),
        c.width);
  }
}

TEST_F(SeasonalTabTest, ALockedChapterOpensAtTheNextUpdateAndTheOthersStayAsTheyAre) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  page->Build(Quest());
  // A copy of the list, not a reference, so that it still holds the old views if the chapter were
  // rebuilt.
  const auto rowsBefore = page->Chapters()[0]->Rows();
  // The time has not moved, so an update on its own must not open anything.
  page->OnUpdate(0.5f);
  EXPECT_EQ(page->Chapters()[1]->State(), ChapterState::Locked);
  // One second past the start of chapter 2.
  Corvel::App::Manager_Time::Instance().SetTimeStamp(now_.AddHours(1).AddSeconds(1),
                                                     now_.AddHours(-7));
  page->OnUpdate(0.5f);
  Component_UI_Quest_Seasonal_Chapter* opened = page->Chapters()[1].Get();
  EXPECT_EQ(opened->State(), ChapterState::Progressing);
  EXPECT_EQ(opened->Rows().size(), 1u);
  EXPECT_TRUE(opened->SubQuestListRoot->ActiveSelf());
  // The same row objects in the same order: opening one chapter must not rebuild its neighbours.
  EXPECT_EQ(page->Chapters()[0]->Rows(), rowsBefore);
}

TEST_F(SeasonalTabTest, AChapterWithoutItsOwnSubQuestsIsComplete) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  auto quest = Quest();
  S::Chapter_Quest_Season empty;
  // No goal in the quest names chapter 7, and its start lies in the past, so it is neither locked
  // nor has a row to show.
  empty.chapter = 7;
  empty.chapterStart = now_.AddDays(-1);
  quest->chapterTime.Add(empty);
  page->Build(quest);
  ASSERT_EQ(page->Chapters().size(), 4u);
  EXPECT_EQ(page->Chapters()[3]->State(), ChapterState::Complete);
}

TEST_F(SeasonalTabTest, AQuestWithEveryStepReceivedIsCompleteAndBuildsNothing) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  // Completion is known as soon as the record is set, before any Build.
  page->SetInfo_Quest_Mission(Quest(true));
  EXPECT_TRUE(page->IsComplete());
  page->Build(Quest(true));
  // A complete quest returns from Build without making a single chapter view.
  EXPECT_TRUE(page->Chapters().empty());
  // A record that is not seasonal leaves the page without one.
  page->SetInfo_Quest_Mission(std::make_shared<Corvel::Data::Info_Quest_Mission>());
  // The new record must also clear the earlier completed state, not merely replace the title data.
  EXPECT_FALSE(page->IsComplete());
  EXPECT_EQ(page->SeasonalInfo(), nullptr);
}

TEST_F(SeasonalTabTest, AClaimFliesThePointsThenAdvancesTheTrackAndARefusedOneDoesNothing) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  page->Build(Quest());
  driver_.Tick(3);
  // Apart from its error code this answer is filled in like a good one, with points and the shown
  // quest, so only the code can stop it.
  auto refused = rt::New<S::Complete_Lobby_Seasonal>();
  refused->errorCode = S::ErrorCode::INVALID_PARAM;
  refused->collectPoint = 100;
  refused->seasonalList = {*Quest()};
  auto none = page->CollectEventReward(refused);
  // The refusal is settled at once, without a frame passing, and the counter stays at 150.
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_TRUE(flows_.calls.empty());
  EXPECT_EQ(page->SeasonalReward->CurPoint(), 150);

  auto answer = rt::New<S::Complete_Lobby_Seasonal>();
  answer->collectPoint = 100;
  S::Seasonal_Quest after = *Quest();
  // The answer carries the new total, 150 + 100 = 250, beside the amount gained.
  after.currentCollectPoint = 250;
  S::Seasonal_Quest other = after;
  other.questIndex = 10;
  // The other quest comes first, so the page has to pick its own by index 9 and cannot simply take
  // the front entry.
  answer->seasonalList = {other, after};
  auto claim = page->CollectEventReward(answer);
  ASSERT_TRUE(Run(claim));
  // The order is part of the check: the points fly first, then the track advances over 200 and
  // hands out its one reward.
  EXPECT_EQ(flows_.calls, (std::vector<std::string>{"points 150 +100 = 250", "rewards 10"}));
  EXPECT_EQ(page->SeasonalReward->CurPoint(), 250);
}

TEST_F(SeasonalTabTest, AClaimAnswerWithoutTheShownQuestSkipsTheAnimation) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  page->Build(Quest());
  auto answer = rt::New<S::Complete_Lobby_Seasonal>();
  S::Seasonal_Quest other = *Quest();
  // Index 10 is not the shown quest, so there is no new total to advance to and the task completes
  // immediately.
  other.questIndex = 10;
  answer->seasonalList = {other};
  auto claim = page->CollectEventReward(answer);
  EXPECT_TRUE(claim.IsCompleted());
  EXPECT_TRUE(flows_.calls.empty());
}

// Stands in for the quest list. A goal claim is stored as type, quest and goal, such as "Seasonal
// 9 2", and a claim for a whole quest starts with "main".
struct ClaimRecorder final : Page_UI_Quest_Seasonal_Tab::IListener {
  void OnClickCompleteSub(Corvel::Data::Mission_QuestTabType type, int32_t main, int32_t sub,
                          bool ads) override {
    calls.push_back(rt::ToString(type) + " " + std::to_string(main) + " " + std::to_string(sub) +
                    (ads ? " ads" : ""));
    // The hook runs after the call is stored, so the claim is still counted when the hook destroys
    // the page that sent it.
    if (onClaim) onClaim();
  }
  void OnClickCompleteMain(Corvel::Data::Mission_QuestTabType type, int32_t main) override {
    calls.push_back("main " + rt::ToString(type) + " " + std::to_string(main));
  }
  std::vector<std::string> calls;
  std::function<void()> onClaim;
};

// The page (and its chapters) destroyed while a row's claim clip plays, or by the list from
// inside the claim it is told of: nothing more reaches the list and the blocker goes.
TEST_F(SeasonalTabTest, APageDestroyedDuringItsRowsClaimOrFromInsideItIsLeftAlone) {
  struct Case {
    const char* name;
    bool fromInside;
    std::size_t told;
  };
  for (const Case& c :
       {Case{"while the clip plays", false, 0}, Case{"from inside the claim", true, 1}}) {
    SCOPED_TRACE(c.name);
    Page_UI_Quest_Seasonal_Tab* page = Page();
    // The page is handed only the address of this recorder, so it has to live until the page is
    // gone or done with it.
    ClaimRecorder list;
    page->SetListener(&list);
    page->Build(Quest());
    eng::ObjPtr<Page_UI_Quest_Seasonal_Tab> alive(page);
    list.onClaim = [&] {
      // The hook destroys the page from within the listener call, while the row, the chapter and
      // the page are all still on the call stack.
      if (c.fromInside && alive) eng::DestroyImmediate(alive->GetSceneObject());
    };
    page->Chapters()[0]->Rows()[0]->CollectButton->Press();
    // The press has only started the clip. Destroying the page here means the claim is never sent,
    // so the list is told nothing.
    if (!c.fromInside) eng::DestroyImmediate(page->GetSceneObject());
    // One second, as long as the next test allows for the clip to finish, so a claim that survived
    // the page would have arrived by now.
    driver_.Tick(20);
    EXPECT_FALSE(alive);
    EXPECT_EQ(list.calls.size(), c.told);
    EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  }
}

TEST_F(SeasonalTabTest, ARowClaimReachesTheListAsASeasonalClaimAndASecondTooltipReplacesTheFirst) {
  Page_UI_Quest_Seasonal_Tab* page = Page();
  ClaimRecorder list;
  page->SetListener(&list);
  page->Build(Quest());
  // The reached row's collect button: its clip plays, then the claim goes through the chapter
  // and the page to the list.
  Corvel::Quest::Renewal_UI_Quest_Sub_Component* reached = page->Chapters()[0]->Rows()[0].Get();
  // Row 0 is goal 2 because reached goals are listed first.
  ASSERT_EQ(reached->SubIndex(), 2);
  reached->CollectButton->Press();
  EXPECT_TRUE(list.calls.empty()) << "not before the clip";
  ASSERT_TRUE(driver_.TickUntil([&] { return !list.calls.empty(); }, 20));
  EXPECT_EQ(list.calls, std::vector<std::string>{"Seasonal 9 2"});
  // A closed goal claims nothing.
  page->Chapters()[0]->Rows()[3]->CollectButton->Press();
  // Half a second in which a claim for the closed goal could still arrive; the count has to stay
  // at one.
  driver_.Tick(10);
  EXPECT_EQ(list.calls.size(), 1u);

  // Two separate icons for the tooltips to point at, one for each call.
  eng::LayoutRect* first = Node(page->GetSceneObject(), "IconA")->GetComponent<eng::LayoutRect>();
  eng::LayoutRect* second = Node(page->GetSceneObject(), "IconB")->GetComponent<eng::LayoutRect>();
  page->OnClickRewardItemIcon(S::INVENTORY::AVATAR, first);
  ASSERT_NE(page->Tooltip(), nullptr);
  // The tip takes two arguments, the event's title key and the name of the item type, here avatar.
  EXPECT_EQ(TipText(eUILayer::SYSTEM),
            "<seasonal_item_reward_tooltip_desc>|<seasonal_item_reward_tooltip_title_winter>|<item_"
            "type_avatar>");
  page->OnClickRewardItemIcon(S::INVENTORY::BORDER, second);
  ASSERT_NE(page->Tooltip(), nullptr);
  // One tooltip open: the first was taken off the stack before the second opened.
  int open = 0;
  // Other popups may be open as well, so only tooltips are counted.
  for (auto* ui : UIManager::Instance()->GetOpenedPopup())
    if (dynamic_cast<Corvel::UI::Popup_UI_Tool_Tip*>(ui)) ++open;
  EXPECT_LE(open, 1);
  // The item type has changed to border, so the text on show is the second tooltip's and not a
  // leftover of the first.
  EXPECT_EQ(TipText(eUILayer::SYSTEM),
            "<seasonal_item_reward_tooltip_desc>|<seasonal_item_reward_tooltip_title_winter>|<item_"
            "type_border>");
}

}  // namespace seasonal_page_test
