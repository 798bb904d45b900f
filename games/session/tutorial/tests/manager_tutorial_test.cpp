/*
 * Drives the tutorial manager frame by frame and checks how table rows turn into commands, how a
 * run ends and what the player sees meanwhile. A typical test loads JSON rows with Start, begins
 * one index with StartRecorded, advances with driver_.Tick and then reads ends_, which gathers the
 * callback's flag: true for a skip, false otherwise. Loading has to come before starting, and
 * objects a row looks up have to exist before its command runs. Window state, analytics steps and
 * logged errors serve as the other evidence. Later tests cover opened screens, focus looks, sounds
 * and the command registry.
 */
#include <gtest/gtest.h>

#include "appcore/scenes/settings_misc.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/solitaire/solitaire_templates.h"
#include "games/session/solitaire/ui_solitaire_tutorial_finish.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/base_ui_tutorial.h"
#include "games/session/tutorial/checker_condition.h"
#include "games/session/tutorial/text_blink.h"
#include "games/session/tutorial/tutorial_templates.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/ui_text_box.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "testing/file_contents.h"
#include "tutorial_fixture.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

using namespace tutorial_fixture;
using eng::LogLevel;

// Builds one table row as JSON text. The arguments are pasted in without escaping, so a quote or
// backslash in one of them would break the table. CommandValue carries all of a command's
// parameters in one comma-separated string, and an empty condition means the row runs
// unconditionally.
std::string Row(int index, const std::string& command, const std::string& value,
                const std::string& eventLog = "", const std::string& condition = "",
                const std::string& conditionValue = "") {
  return R"({"Index":)" + std::to_string(index) + R"(,"Condition":")" + condition +
         R"(","ConditionValue":")" + conditionValue + R"(","Command":")" + command +
         R"(","CommandValue":")" + value + R"(","EventLog":")" + eventLog + R"("})";
}

// Joins rows into a JSON array, putting the comma before each row but the first, so that no
// trailing comma appears; an empty list gives "[]". Rows of one index run in the order they are
// listed.
std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

class ManagerTutorialTest : public TutorialTest {};

// Walks one run from start to end with both kinds of command: those that finish in the frame they
// start, and those that hold the run until a touch or a time.
TEST_F(ManagerTutorialTest, FirstTutorialDimsFocusesWaitsForTheHoleThenForGameTimeAndShowsItsText) {
  Start(Table({Row(1, "SetDim", "true,true"), Row(1, "Focus1", "0,0,200,200"),
               Row(1, "Focus_Wait_Touch", "1"), Row(1, "WaitForSeconds", "2"),
               Row(1, "SetText", "true,tut_text,null,10,20,Top1", "text_shown")}));
  ASSERT_TRUE(StartRecorded(1));
  // The start step is sent by StartTutorial itself, before any frame has run. Its name depends on
  // the index: 1 gives this one, while 7 below gives enter_game_guide_start.
  EXPECT_EQ(analytics_->Steps(), std::vector<std::string>{"first_tutorialgame_start"});
  ASSERT_TRUE(WindowOpen());
  EXPECT_EQ(Manager()->CurrentTutorialIndex(), 1);

  driver_.Tick();  // SetDim, one command per frame
  // The index moves on when a command ends, so after an instant command it already points at the
  // next row. While a waiting command runs, the index stays on that command's own row.
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
  EXPECT_TRUE(Window()->DimImage->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Window()->DimImage->GetColor(), Window()->Dim);
  driver_.Tick();  // Focus1
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 2);
  EXPECT_TRUE(Window()->Focus->IsDark());
  driver_.Tick(6);  // the touch wait holds
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 2);
  // Index 2 with a live command means the wait is running. The index alone could not tell this
  // from a row that has yet to start.
  ASSERT_TRUE(Manager()->CurrentCommand());

  ui_.TapAt({540, 960});  // the hole's centre
  const int touchedAt = driver_.FramesRun();
  // Index 3 is reached before its command exists, so the condition asks for both. Otherwise the
  // time measured from here would include the gap before WaitForSeconds starts.
  ASSERT_TRUE(driver_.TickUntil(
      [&] { return Manager()->CurrentCommandIndex() == 3 && Manager()->CurrentCommand(); }, 5));
  const double waitStart = eng::Time::TimeSinceStart();
  ASSERT_TRUE(driver_.TickUntil([&] { return Manager()->CurrentCommandIndex() == 4; }, 40));
  // The tolerance leaves room for the wait ending on a frame boundary and not at exactly two
  // seconds.
  EXPECT_NEAR(eng::Time::TimeSinceStart() - waitStart, 2.0, 0.15);
  EXPECT_GT(driver_.FramesRun(), touchedAt);

  driver_.Tick();  // SetText
  // The parameters of "true,tut_text,null,10,20,Top1" show up here by position: the second is the
  // text key, the fourth and fifth the local x and y, the sixth the arrow to switch on. The other
  // arrow checked stays off.
  D::UITextBox* box = Window()->TextBox.Get();
  ASSERT_TRUE(box && box->IsOpen());
  EXPECT_EQ(box->Text->Text(), "@tut_text");
  const eng::Vector3 local = box->Root->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(local.x, 10);
  EXPECT_FLOAT_EQ(local.y, 20);
  EXPECT_TRUE(box->Root->FindChild("Arrow_Top1")->ActiveSelf());
  EXPECT_FALSE(box->Root->FindChild("Arrow_Left")->ActiveSelf());
  EXPECT_TRUE(ends_.empty());

  driver_.Tick();  // completion is seen on the frame after the last command
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_FALSE(WindowOpen());
  // The row's EventLog value is sent as a step of its own, after the start step. Rows with an
  // empty EventLog add nothing to the list.
  EXPECT_EQ(analytics_->Steps(),
            (std::vector<std::string>{"first_tutorialgame_start", "text_shown"}));
  EXPECT_FALSE(Manager()->IsProgressing());
}

// Three instant rows take one frame each, and the end is noticed only when a further step finds no
// row left: index 3 after three frames, the callback on the fourth. Tests that count frames rely
// on this extra one.
TEST_F(ManagerTutorialTest, ThreeInstantCommandsCompleteOnTheFourthStep) {
  Start(Table(
      {Row(7, "SetDim", "true"), Row(7, "ClearFocus", ""), Row(7, "Button_Set_Skip", "true")}));
  ASSERT_TRUE(StartRecorded(7));
  EXPECT_EQ(analytics_->Steps(), std::vector<std::string>{"enter_game_guide_start"});
  driver_.Tick(3);
  EXPECT_TRUE(ends_.empty());
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 3);
  driver_.Tick();
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

// A row whose condition fails still uses up a frame. Here row 0 runs on frame 1, row 1 is passed
// over on frame 2 and row 2 runs on frame 3.
TEST_F(ManagerTutorialTest, ARowWhoseQuestRowIsMissingIsSkippedAndTheNextStartsOnTheFollowingStep) {
  Start(Table({Row(8, "SetDim", "true"),
               Row(8, "SetDim", "false", "", "rECV_sub_QUEST_can", "QuestRow_9"),
               Row(8, "Button_Set_Skip", "true")}));
  ASSERT_TRUE(StartRecorded(8));
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
  driver_.Tick();  // the conditional row is passed over: no command this step
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 2);
  EXPECT_FALSE(Manager()->CurrentCommand());
  // The skipped row was "SetDim false", so a dim image that is still active proves the row had no
  // effect.
  EXPECT_TRUE(Window()->DimImage->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Window()->SkipButton->GetSceneObject()->ActiveSelf());
  driver_.Tick();
  EXPECT_TRUE(Window()->SkipButton->GetSceneObject()->ActiveSelf());
}

// The condition looks up a scene object by name and compares the progress of its quest. With a
// target of 5, a current value of 5 or 6 passes and 4 fails; a quest already received fails even
// at 5 of 5.
TEST_F(ManagerTutorialTest, QuestRowConditionHoldsFromTheTargetOnAndNotOnceFinished) {
  Start("[]");
  eng::SceneObject* object = eng::SceneObject::Create("QuestRow");
  auto* row = object->AddComponent<Corvel::Quest::Renewal_UI_Quest_Sub_Component>();
  auto& checker = D::ConditionCheck::Checker_Condition::Instance();
  struct Case {
    int current, target;
    bool received;
    std::string name;
    bool met;
  };
  // The name has to match exactly: " QuestRow" with a leading space finds nothing, whereas the
  // name of the check itself is accepted in any case.
  for (const Case& c : std::vector<Case>{{5, 5, false, "QuestRow", true},
                                         {6, 5, false, "QuestRow", true},
                                         {4, 5, false, "QuestRow", false},
                                         {5, 5, true, "QuestRow", false},
                                         {5, 5, false, " QuestRow", false},
                                         {5, 5, false, "Other", false}}) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.current));
    auto info = std::make_shared<Corvel::Shared::QuestSubs>();
    info->currentValue = c.current;
    info->targetValue = c.target;
    info->isReceived = c.received;
    row->subInfo = info;
    EXPECT_EQ(checker.MeetCondition("Recv_Sub_Quest_Can", {c.name}), c.met);
  }
  // A quest row without data fails the check and must not be dereferenced. An unknown check fails
  // too, so a misspelt condition skips its row, while an empty one passes.
  row->subInfo.reset();
  EXPECT_FALSE(checker.MeetCondition("recv_sub_quest_can", {"QuestRow"}));
  EXPECT_FALSE(checker.MeetCondition("No_Such_Check", {"QuestRow"}));
  EXPECT_TRUE(checker.MeetCondition("", {}));
}

// A refused start reports twice: it returns false and calls the new callback at once with false. A
// normal completion passes the same false, so only the return value tells a caller that nothing
// started.
TEST_F(ManagerTutorialTest, StartingWhileAnotherRunsFailsAndLeavesTheRunningOne) {
  Start(Table({Row(3, "WaitForSeconds", "100"), Row(5, "SetDim", "true")}));
  ASSERT_TRUE(StartRecorded(3));
  driver_.Tick();
  std::vector<bool> second;
  EXPECT_FALSE(Manager()->StartTutorial(5, [&](bool isSkip) { second.push_back(isSkip); }));
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_TRUE(Logged(LogLevel::Error, "start tutorial failed, tutorial is progressing (5)"));
  EXPECT_EQ(Manager()->CurrentTutorialIndex(), 3);
  EXPECT_TRUE(Manager()->IsProgressing());
  // OnSkip ends the running tutorial within the call; no further frame is needed before the
  // callback has run.
  Manager()->OnSkip();
  EXPECT_EQ(ends_, std::vector<bool>{true});  // index 3 kept its own callback

  // With nothing running any more, index 42 gets past the progress check and fails because the
  // table has no row for it. The caller sees the same result, but the log gives a different
  // reason.
  std::vector<bool> missing;
  EXPECT_FALSE(Manager()->StartTutorial(42, [&](bool isSkip) { missing.push_back(isSkip); }));
  EXPECT_EQ(missing, std::vector<bool>{false});
  EXPECT_TRUE(Logged(LogLevel::Error, "start tutorial failed, not exist data tutorial index (42)"));
}

// Shares the skip scenario between indices, which differ only in the analytics steps they must
// send.
class SkipTest : public TutorialTest {
 protected:
  // The first row brings up the skip button and the second keeps the tutorial alive, so the tap
  // falls in the middle of a run. Two frames are needed: one to show the button, one to start the
  // wait.
  void SkipAndExpect(int index, const std::vector<std::string>& steps) {
    Start(Table({Row(index, "Button_Set_Skip", "true"), Row(index, "WaitForSeconds", "100")}));
    ASSERT_TRUE(StartRecorded(index));
    driver_.Tick(2);
    EXPECT_TRUE(Window()->TutorialUIs[1].Root->ActiveSelf());  // only the client's game skin
    EXPECT_FALSE(Window()->TutorialUIs[0].Root->ActiveSelf());
    EXPECT_FALSE(Window()->TutorialUIs[2].Root->ActiveSelf());
    // Taps the real button by name, which also covers the path from the button to the manager and
    // not just OnSkip itself.
    ASSERT_TRUE(ui_.Tap(D::TutorialTemplates::SkipButtonName));
    EXPECT_EQ(ends_, std::vector<bool>{true});
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(analytics_->Steps(), steps);
    // The flag is gathered over all events with |=, so the position of the attribution event does
    // not matter. It is expected on a skip as well, although the player did not play the tutorial
    // through.
    bool attribution = false;
    for (const auto& event : analytics_->events)
      attribution |= event.attribution && event.name == "complete_tutorial";
    EXPECT_TRUE(attribution);
  }
};

// Index 4 sends no guide end after its skip step, in contrast to indices 2 and 201 below.
TEST_F(SkipTest, SkipSendsItsEventCallsBackWithTrueAndRemovesTheWindow) {
  SkipAndExpect(4, {"enter_game_guide_start", "first_tutorialgame_skip"});
}
// Index 2 has its own start step, ending in 1, and a skip adds enter_game_guide_end as the last
// step.
TEST_F(SkipTest, SkippingTheGameGuideAlsoEndsTheGuide) {
  SkipAndExpect(2, {"enter_game_guide_start1", "first_tutorialgame_skip", "enter_game_guide_end"});
}
// Index 201 starts with the common step name but shares the extra end step with index 2, so the
// start and end names are chosen separately.
TEST_F(SkipTest, SkippingTheReplayGuideAlsoEndsTheGuide) {
  SkipAndExpect(201, {"enter_game_guide_start", "first_tutorialgame_skip", "enter_game_guide_end"});
}

// Measures waits against the driver's real clock, which keeps its pace when the game's time scale
// changes.
class WaitTest : public TutorialTest {
 protected:
  // Real seconds the wait of two seconds takes at half speed.
  double RealSecondsAtHalfSpeed(const std::string& command) {
    // The table has a single waiting row, so the end callback marks the end of the wait plus the
    // frame on which completion is noticed. The 0.25 s tolerance of the callers covers that.
    Start(Table({Row(12, command, "2")}));
    eng::Time::SetTimeScale(0.5f);
    // EXPECT is used here because ASSERT returns without a value and therefore does not compile in
    // a function that returns a double.
    EXPECT_TRUE(StartRecorded(12));
    const double start = driver_.Clock().NowSeconds();
    EXPECT_TRUE(driver_.TickUntil([&] { return !ends_.empty(); }, 100));
    return driver_.Clock().NowSeconds() - start;
  }
};

// Two game seconds at scale 0.5 take 2 / 0.5 = 4 real seconds.
TEST_F(WaitTest, WaitForSecondsCountsScaledGameTime) {
  EXPECT_NEAR(RealSecondsAtHalfSpeed("WaitForSeconds"), 4.0, 0.25);
}
// The same row value at the same scale takes just 2 real seconds, so this command ignores the time
// scale.
TEST_F(WaitTest, WaitForSecondsRealTimeCountsRealTime) {
  EXPECT_NEAR(RealSecondsAtHalfSpeed("WaitForSeconds_Real_Time"), 2.0, 0.25);
}
// EndTutorial is the silent way out: it closes the window and clears the progress state but calls
// no callback, unlike OnSkip, which reports true. The second start shows that no state of the
// dropped run blocks a new one.
TEST_F(ManagerTutorialTest, EndTutorialDropsTheRunWithoutCallbackAndALaterStartWorks) {
  Start(Table({Row(6, "WaitForSeconds", "100"), Row(9, "SetDim", "true")}));
  ASSERT_TRUE(StartRecorded(6));
  driver_.Tick(2);
  Manager()->EndTutorial();
  EXPECT_FALSE(WindowOpen());
  EXPECT_FALSE(Manager()->IsProgressing());
  driver_.Tick(3);
  EXPECT_TRUE(ends_.empty());
  ASSERT_TRUE(StartRecorded(9));
  driver_.Tick(2);
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

// Commands are created when the tutorial starts, not when their row is reached, so the unknown
// name is logged before the first frame. The log shows the name in lower case, the form used for
// matching.
TEST_F(ManagerTutorialTest, CommandNamesMatchInAnyCaseAndUnknownOnesAreDropped) {
  Start(Table({Row(10, "sEtDiM", "true"), Row(10, "Set_Dim_Wrong", "true"),
               Row(10, "BUTTON_SET_SKIP", "true"), Row(11, "NoSuchCommand", ""),
               Row(11, "Other_Unknown", "")}));
  ASSERT_TRUE(StartRecorded(10));
  EXPECT_TRUE(
      Logged(LogLevel::Error, "create command failed, not found name of command(set_dim_wrong)"));
  // The unknown row is left out of the list altogether and costs no frame: two commands and the
  // completing step make three.
  EXPECT_EQ(Manager()->TutorialCommandList().size(), 2u);
  driver_.Tick(3);
  EXPECT_EQ(ends_, std::vector<bool>{false});

  // A started tutorial of which no row makes a command ends as one without rows.
  ends_.clear();
  EXPECT_FALSE(StartRecorded(11));
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_FALSE(WindowOpen());
  EXPECT_TRUE(Logged(LogLevel::Error, "start tutorial failed, no command of tutorial index (11)"));
}

// The smallest concrete command, with an empty Start and an IsEnd that holds at once. It lets
// parsing and delays of the base class be tested without a manager or a table.
struct Probe final : D::Base_Command {
  void Start() override {}
  bool IsEnd() override { return true; }
};

// Splitting "1, 2.5,,true, 7 ,top1,1" at the commas gives positions 0 to 6, and empty parts keep
// their place. Numbers tolerate the spaces left around them.
TEST_F(ManagerTutorialTest, ParametersAreReadByPositionWithoutTrimming) {
  Probe probe;
  probe.Init(nullptr, std::string("1, 2.5,,true, 7 ,top1,1"), nullptr);
  EXPECT_EQ(probe.GetValueInt(0, -1), 1);
  EXPECT_FLOAT_EQ(probe.GetValueFloat(1, -1), 2.5f);
  // Position 2 is present but empty, which differs from absent: as a string it yields "" and not
  // the default, but as an int it cannot be read and falls back to -1.
  EXPECT_EQ(probe.GetValue(2), std::optional<std::string>(""));
  EXPECT_EQ(probe.GetValueInt(2, -1), -1);
  EXPECT_EQ(probe.GetValueString(2, "x"), "");
  EXPECT_TRUE(probe.GetValueBool(3, false));
  EXPECT_EQ(probe.GetValueInt(4, -1), 7);
  EXPECT_EQ(probe.GetValueEnum(5, D::ArrowDir::None), D::ArrowDir::Top1);
  // "1" does not count as a bool. Asking with both defaults shows this, since a parsed value would
  // give the same answer twice.
  EXPECT_TRUE(probe.GetValueBool(6, true));  // the digits give the default
  EXPECT_FALSE(probe.GetValueBool(6, false));
  // Position 7 lies past the last part, so there is no value at all and the string getter returns
  // its default.
  EXPECT_FALSE(probe.GetValue(7));
  EXPECT_EQ(probe.GetValueString(7, "missing"), "missing");
  Probe empty;
  // A row without a command value gives an empty list and not a list holding one empty string.
  empty.Init(nullptr, std::nullopt, nullptr);
  EXPECT_TRUE(empty.CommandValues().empty());
  struct Case {
    std::string text;
    D::ArrowDir expected;
  };
  // An enum can be given by name in any case or by number: "3" gives Top2. A name with extra
  // letters and a number outside the enum both fall back to the default passed in, here Left.
  for (const Case& c : std::vector<Case>{{"Top1", D::ArrowDir::Top1},
                                         {"BOTTOM2", D::ArrowDir::Bottom2},
                                         {"3", D::ArrowDir::Top2},
                                         {"Top1s", D::ArrowDir::Left},
                                         {"9", D::ArrowDir::Left}}) {
    SCOPED_TRACE(c.text);
    Probe p;
    p.Init(nullptr, c.text, nullptr);
    EXPECT_EQ(p.GetValueEnum(0, D::ArrowDir::Left), c.expected);
  }
}

// A delay of 0.5 game seconds at scale 0.5 needs one real second, so the action has not run after
// 9 frames and has run once after 11.
TEST_F(ManagerTutorialTest, DelayedActionsRunOnScaledTimeAndNeverAfterEnd) {
  Start("[]");
  eng::Time::SetTimeScale(0.5f);
  Probe probe;
  int runs = 0;
  probe.DelayedAction(0.5f, [&] { ++runs; });
  driver_.Tick(9);
  EXPECT_EQ(runs, 0);
  driver_.Tick(2);
  EXPECT_EQ(runs, 1);  // about 1 s of real time
  probe.End();
  // An action handed over after End is dropped. Ten frames are ample for its 0.1 s even at half
  // speed, so the unchanged count is not a matter of timing.
  probe.DelayedAction(0.1f, [&] { ++runs; });
  driver_.Tick(10);
  EXPECT_EQ(runs, 1);
}

// The row reads as start scale, end scale and seconds. The final comparison is exact because the
// ramp has to finish on the end scale itself and not on the last interpolated value.
TEST_F(ManagerTutorialTest, TimeScaleRampEndsExactlyAtItsEndScale) {
  Start(Table({Row(13, "TimeScale", "1,0.2,1")}));
  ASSERT_TRUE(StartRecorded(13));
  driver_.Tick();
  EXPECT_LT(eng::Time::TimeScale(), 1.0f);
  ASSERT_TRUE(driver_.TickUntil([&] { return !ends_.empty(); }, 100));
  // The end scale outlasts the tutorial: a completed ramp leaves the game at 0.2, whereas a
  // skipped one goes back to 1.
  EXPECT_EQ(eng::Time::TimeScale(), 0.2f);
}

TEST_F(ManagerTutorialTest, ASkipDuringATimeScaleRampRestoresTheNormalScale) {
  Start(Table({Row(14, "TimeScale", "1,0.1,5")}));
  ASSERT_TRUE(StartRecorded(14));
  // The ramp must be well under way but unfinished at the skip; the check below 0.9 makes sure
  // there is something to restore.
  driver_.Tick(10);
  ASSERT_LT(eng::Time::TimeScale(), 0.9f);
  Manager()->OnSkip();
  EXPECT_EQ(ends_, std::vector<bool>{true});
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

// A scale of 0 or less from the table would stand the game (the ramp's own timer runs on scaled
// time), one near 0 all but stand it, a huge one race it, and a ramp of 1e30 s never end: the
// row is refused with its error, the scale stays, and the tutorial goes on to its end.
TEST_F(ManagerTutorialTest, ATimeScaleRowOutsideAUsableRangeIsRefusedAndTheTutorialGoesOn) {
  const std::string zero = "a time scale of 0 or less would freeze the game";
  const std::string range = "a time scale outside 0.05 to 20 would stand or race the game";
  const std::string time = "a time outside 0 to 600 s";
  struct Case {
    std::string row;
    std::string reason;
  };
  // The reasons have an order: zero or less is reported first, then the range, then the time.
  // "1e-30" is above zero and so falls under the range, and an empty row is reported like a zero.
  // The values 0.04, 21 and 601 lie just outside their limits.
  const std::vector<Case> cases = {
      {"0,1,1", zero},      {"1,0,1", zero},      {"-0.5,1,1", zero},  {"", zero},
      {"1e-30,1,1", range}, {"1,1e-30,1", range}, {"0.04,1,1", range}, {"1,1e30,1", range},
      {"21,1,1", range},    {"1,0.5,1e30", time}, {"1,0.5,601", time}, {"1,0.5,-1", time},
  };
  std::vector<std::string> table;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case gets its own tutorial index, 31 to 42, so one table serves them all and every case
    // runs separately.
    const int32_t index = 31 + static_cast<int32_t>(i);
    table.push_back(Row(index, "TimeScale", cases[i].row));
    // This wait runs on scaled time, so it finishes only if the refused row left the clock moving.
    // It turns a frozen game into a failed TickUntil below.
    table.push_back(Row(index, "WaitForSeconds", "0.3"));
  }
  Start(Table(table));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].row);
    ends_.clear();
    ASSERT_TRUE(StartRecorded(31 + static_cast<int32_t>(i)));
    ASSERT_TRUE(driver_.TickUntil([&] { return !ends_.empty(); }, 30)) << "the game stood";
    EXPECT_EQ(ends_, std::vector<bool>{false});
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Logged(LogLevel::Error, "[TimeScale] " + cases[i].reason + ": row \"" +
                                            cases[i].row + "\" refused"));
  }
}

// A wait or delay the table gives past any step's (1e30 s, more than 600 s, below 0, or past
// what the milliseconds of a delay can hold) refuses its row with its error and the tutorial
// goes on; the same wait within the range waits.
TEST_F(ManagerTutorialTest, AWaitOrDelayOutsideAUsableRangeIsRefusedAndTheTutorialGoesOn) {
  const std::vector<std::string> waits = {"1e30", "601", "-1", "3e9"};
  std::vector<std::string> table;
  for (std::size_t i = 0; i < waits.size(); ++i) {
    const int32_t index = 51 + static_cast<int32_t>(i);
    // Even cases use the scaled wait and odd ones the real-time wait, so the two commands share
    // the same limits and wording, each under its own name in the log.
    table.push_back(Row(index, i % 2 ? "WaitForSeconds_Real_Time" : "WaitForSeconds", waits[i]));
  }
  Start(Table(table));
  for (std::size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE(waits[i]);
    ends_.clear();
    ASSERT_TRUE(StartRecorded(51 + static_cast<int32_t>(i)));
    // The refused wait is the only row of its index, so an early end means that it was passed over
    // and not waited for.
    ASSERT_TRUE(driver_.TickUntil([&] { return !ends_.empty(); }, 30)) << "the tutorial stood";
    EXPECT_TRUE(Logged(LogLevel::Error,
                       std::string("[") + (i % 2 ? "WaitForSeconds_Real_Time" : "WaitForSeconds") +
                           "] a time outside 0 to 600 s: row \"" + waits[i] + "\" refused"));
  }

  for (const float delay : {1e30f, 3e9f, -1.0f, 601.0f}) {
    SCOPED_TRACE(delay);
    // A new probe for each delay keeps IsRefused tied to that delay. It was never given a row by
    // Init, which is why the logged row text is empty.
    Probe probe;
    int runs = 0;
    probe.DelayedAction(delay, [&] { ++runs; });
    EXPECT_TRUE(probe.IsRefused());
    EXPECT_TRUE(Logged(LogLevel::Error, "[Command] a delay outside 0 to 600 s: row \"\" refused"));
    driver_.Tick(3);
    EXPECT_EQ(runs, 0);
  }
  // 600 s itself is accepted; the upper limit belongs to the range.
  Probe fits;
  fits.DelayedAction(600.0f, [] {});
  EXPECT_FALSE(fits.IsRefused());
}

// Two kinds of unusable hole are covered. Key 4 has no hole, so TryFocus returns false and leaves
// the screen undarkened. Hole 2 exists but has not been given a size, so nobody could touch it and
// waiting for it would never end.
TEST_F(ManagerTutorialTest, FocusKeysWithoutAHoleAndSizelessHolesAreRefused) {
  Start(Table({Row(15, "Focus_Wait_Touch", "2"), Row(15, "WaitForSeconds", "100")}));
  ASSERT_TRUE(StartRecorded(15));
  EXPECT_FALSE(Window()->Focus->TryFocus(4, 0, 0, 10, 10));
  EXPECT_TRUE(Logged(LogLevel::Error, "Not Found Focus Of Key (4)"));
  EXPECT_FALSE(Window()->Focus->IsDark());
  driver_.Tick();  // the touch wait on a sizeless hole ends at once
  EXPECT_TRUE(Logged(LogLevel::Error, "focus.sizeDelta.x == 0 && focus.sizeDelta.y == 0 (2)"));
  driver_.Tick();
  // Index 1 shows the run has moved on to the time wait; a touch wait that held would have kept it
  // at 0.
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
}

// Cancel has to leave the tutorial running and the back key usable, so the key is pressed a second
// time and must open a fresh box.
TEST_F(ManagerTutorialTest, BackKeyOffersToQuitAndOnlyOkQuits) {
  Start(Table({Row(16, "WaitForSeconds", "100")}));
  ASSERT_TRUE(StartRecorded(16));
  driver_.Tick();
  ui_.PressBack();
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->TitleKey(), "giveup_popup_title");
  EXPECT_EQ(boxes[0]->NoKey(), "System_Cancel_Button");
  boxes[0]->PressNo();
  driver_.Tick();
  EXPECT_FALSE(eng::Application::quitRequested());
  EXPECT_TRUE(Manager()->IsProgressing());
  ui_.PressBack();
  // The list is read again because the earlier box has been closed; its pointer is no longer the
  // one to press.
  boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  boxes[0]->PressOk();
  driver_.Tick();  // the answer reaches the window at the next frame check
  EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(ManagerTutorialTest, TextBlinkChangesOnItsFirstFrameThenAfterEachInterval) {
  Start("[]");
  // A step of 0.125 s can be held exactly in binary, so two steps make exactly the 0.25 s interval
  // and the frame numbers below do not depend on rounding.
  driver_.SetStep(0.125);
  eng::SceneObject* object = eng::SceneObject::Create("Timer");
  auto* label = object->AddComponent<eng::Label>();
  auto* blink = object->AddComponent<D::TextBlink>();
  blink->Target = eng::ObjPtr<eng::Label>(label);
  blink->Play(0.25f, 99, true);
  // Had this call taken effect, its interval of 5 s would have left no change at frames 4 and 7.
  blink->Play(5, 1, false);  // ignored while playing
  std::vector<int> changes;
  eng::Color last = label->GetColor();
  for (int frame = 1; frame <= 8; ++frame) {
    driver_.Tick();
    if (label->GetColor() != last) changes.push_back(frame);
    last = label->GetColor();
  }
  // The timer is checked before it is decreased: one change every interval plus a frame.
  EXPECT_EQ(changes, (std::vector<int>{1, 4, 7}));
  // Stop may come in either colour phase, so it has to put the source colour back itself.
  blink->Stop();
  EXPECT_EQ(label->GetColor(), blink->SrcColor);
  EXPECT_FALSE(blink->IsPlaying());
}

// The first parameter of CreateText is the id. A second row with id 3 replaces the box of the
// first, so the count stays 1 and the later key is shown.
TEST_F(ManagerTutorialTest, CreateTextTwiceWithOneIdLeavesOneExtraBox) {
  Start(
      Table({Row(17, "CreateText", "3,key_a,Anchor,0,0,Left"),
             Row(17, "CreateText", "3,key_b,Anchor,5,5,Left"), Row(17, "WaitForSeconds", "100")}));
  // The rows name "Anchor" as the object to place the text by, so it is created before the
  // tutorial starts.
  Centred(eng::SceneObject::Create(
              "Anchor", UIManager::Instance()->GetCanvas(eUILayer::BASE)->GetSceneObject()),
          10, 10);
  ASSERT_TRUE(StartRecorded(17));
  driver_.Tick(3);
  EXPECT_EQ(Window()->ExtraTextCount(), 1);
  ASSERT_TRUE(Window()->ExtraText(3));
  EXPECT_EQ(Window()->ExtraText(3)->Text->Text(), "@key_b");
  Manager()->OnSkip();
  // Gives the removal a frame to take effect before the world is searched for leftover boxes.
  driver_.Tick();
  EXPECT_EQ(eng::SceneObject::FindInWorld("TextBox(Clone)"), nullptr);
}

// The end callback is called from inside the manager's own step. The run must therefore be fully
// closed before the call, or the nested start would be refused as still progressing, and no member
// may be used after the call, since the manager may be gone.
TEST_F(ManagerTutorialTest, EndCallbackMayDestroyTheManagerOrStartTheNextTutorial) {
  Start(Table({Row(18, "SetDim", "true"), Row(19, "SetDim", "false")}));
  std::vector<int> seen;
  ASSERT_TRUE(Manager()->StartTutorial(18, [&](bool) {
    seen.push_back(18);
    EXPECT_TRUE(Manager()->StartTutorial(19, [&](bool) {
      seen.push_back(19);
      // DestroyImmediate acts within the call, so the manager disappears while its step is still
      // on the stack.
      eng::DestroyImmediate(Manager()->GetSceneObject());
    }));
  }));
  // Each tutorial takes one frame for its row and one to complete, so four frames are enough for
  // both.
  driver_.Tick(6);
  EXPECT_EQ(seen, (std::vector<int>{18, 19}));
  EXPECT_FALSE(manager_);
  driver_.Tick(2);
}

// The same danger as in the callback test, reached through the touch: the tap runs the hole's
// action, which destroys the manager during a touch wait.
TEST_F(ManagerTutorialTest, ATouchActionThatDestroysTheManagerEndsTheStepSafely) {
  Start(Table({Row(20, "Focus1", "0,0,200,200"), Row(20, "Focus_Wait_Touch", "1"),
               Row(20, "SetDim", "true")}));
  ASSERT_TRUE(StartRecorded(20));
  driver_.Tick(3);
  // The player's touch lands while the manager is torn down from the hole's own action.
  Window()->Focus->TrySetCallback(1,
                                  [this] { eng::DestroyImmediate(Manager()->GetSceneObject()); });
  ui_.TapAt({540, 960});
  // The manager is already gone before the next frame. The frames that follow show that nothing
  // left over calls into it, and the end callback is not called.
  EXPECT_FALSE(manager_);
  driver_.Tick(3);
  EXPECT_TRUE(ends_.empty());
}

}  // namespace

namespace {

// An unnamed namespace opened again in the same source file is the same namespace, so the using
// directive and helpers from above still apply here, and new names must not clash with earlier
// ones.
class TutorialScreenTest : public tutorial_fixture::TutorialTest {};

// The command opens the screen and lasts as long as it stays open. The row gives just a path and
// no further parameter, and no cursor appears.
TEST_F(TutorialScreenTest, WaitCloseOpensTheScreenWithoutACursorAndEndsWhenItCloses) {
  Template("g-guide", "GuideScreen", [] {
    eng::SceneObject* screen = eng::SceneObject::Create("GuideScreen");
    tutorial_fixture::Stretch(screen);
    screen->AddComponent<D::Base_UI_Tutorial>();
    return screen;
  });
  // Written by hand without the condition and event columns, which shows that a row may leave them
  // out.
  Start(
      R"([{"Index":40,"Command":"UI_Wait_Close","CommandValue":"Assets/Resources/UI/Prefabs/GuideScreen"}])");
  ASSERT_TRUE(StartRecorded(40));
  driver_.Tick(3);
  auto* screen = UIManager::Instance()->GetUIBase<D::Base_UI_Tutorial>(eUILayer::BASE);
  ASSERT_TRUE(screen);
  EXPECT_EQ(eng::SceneObject::FindInWorld("Cursor(Clone)"), nullptr);
  EXPECT_TRUE(ends_.empty());
  // Closing goes through the UI manager, as for any other screen; the command learns of it from
  // the screen's exit and not from the tutorial manager.
  UIManager::Instance()->Remove(screen, true);
  driver_.Tick(2);
  EXPECT_EQ(ends_, std::vector<bool>{false});
}

// The content's Solitaire tutorial, as a new player's first game runs it, through the shipped
// window and finish popup: over a board's first foundation and stock it waits for a touch in each
// focus hole (and, without it, stays where it is), then opens the finish popup with a cursor copy
// on its OK, whose tap completes the tutorial once, played through.
TEST_F(TutorialScreenTest, TheShippedSolitaireTutorialWaitsForEachHoleThenEndsAtTheFinishPopupsOk) {
  namespace Templates = Corvel::Game::SolitaireTemplates;
  BundleTemplate("g-finish", Templates::TutorialFinishPath, &Templates::TutorialFinish);
  // Reads the table from the content directory, so a change to the shipped rows can fail this test
  // without any change to the code.
  Start(testing_support::ReadFileText(std::string(CORVEL_CONTENT_DIR) +
                                      "/Assets/TableData/Data_Bundle/Data_Tutorial.json"));
  eng::SceneObject* canvas = eng::SceneObject::FindInWorld("Canvas_0");
  // The piles are created before the start so that the tutorial has a first foundation and a stock
  // to work over. They sit 300 to the left and right of the middle, which keeps the two holes
  // apart.
  for (const auto& [name, x] : {std::pair{"Foundation1", -300.0f}, std::pair{"StockTap", 300.0f}}) {
    eng::SceneObject* pile = eng::SceneObject::Create(name, canvas);
    tutorial_fixture::Centred(pile, 142, 200)->SetAnchoredPosition({x, 700});
  }
  ASSERT_TRUE(StartRecorded(1));
  for (const char* hole : {"Hole1", "Hole2"}) {
    SCOPED_TRACE(hole);
    ASSERT_TRUE(driver_.TickUntil(
        [&] {
          // The hole may not exist yet in the first frames, so a null result counts as not ready.
          // Its image accepting raycasts is taken as the sign that the touch wait has begun.
          auto* unit = ui_.Find(hole) ? ui_.Find(hole)->GetComponent<D::Unit_UI_Focus>() : nullptr;
          return unit && unit->FocusImage->RaycastTarget();
        },
        20))
        << "the tutorial waits for a touch there";
    // Without the touch it stays there: no step further, the hole still waiting.
    const std::vector<std::string> steps = analytics_->Steps();
    // A long idle stretch, to tell a real touch wait from a slow step that would go on by itself.
    driver_.Tick(120);
    EXPECT_EQ(analytics_->Steps(), steps) << "no step without the touch";
    EXPECT_TRUE(ui_.Find(hole)->GetComponent<D::Unit_UI_Focus>()->FocusImage->RaycastTarget());
    EXPECT_EQ(
        UIManager::Instance()->GetUIBase<Corvel::Game::UI_Solitaire_TutorialFinish>(eUILayer::BASE),
        nullptr);
    EXPECT_TRUE(ends_.empty());
    EXPECT_TRUE(Window()->DimImage->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(Window()->SkipButton);
    EXPECT_TRUE(Window()->SkipButton->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(ui_.Tap(hole));
  }
  Corvel::Game::UI_Solitaire_TutorialFinish* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntil(
      [&] {
        popup = UIManager::Instance()->GetUIBase<Corvel::Game::UI_Solitaire_TutorialFinish>(
            eUILayer::BASE);
        return popup != nullptr;
      },
      20));
  // The popup's OK button is looked up after the popup exists; before that there is nothing to
  // find.
  eng::SceneObject* ok = ui_.Find(Templates::TutorialFinishOkName);
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(ok->FindChild("Cursor(Clone)"), nullptr) << "the cursor points at the OK";
  EXPECT_TRUE(ends_.empty());
  ASSERT_TRUE(ui_.Tap(Templates::TutorialFinishOkName));
  ASSERT_TRUE(driver_.TickUntil([&] { return !ends_.empty(); }, 10));
  // Extra frames after the end, so that a second callback would show up as a second entry in
  // ends_.
  driver_.Tick(3);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(analytics_->Steps(),
            (std::vector<std::string>{"first_tutorialgame_start", "first_tutorialgame_foundation",
                                      "first_tutorialgame_stock", "first_tutorialgame_End"}));
}

// A skip ends the command but leaves its screen open. When the screen closes later, its exit
// callback still runs and must neither touch the finished command nor report a second end.
TEST_F(TutorialScreenTest, ASkipWhileTheScreenIsOpenLeavesItsLaterCloseHarmless) {
  Template("g-guide", "GuideScreen", [] {
    eng::SceneObject* screen = eng::SceneObject::Create("GuideScreen");
    tutorial_fixture::Stretch(screen);
    screen->AddComponent<D::Base_UI_Tutorial>();
    return screen;
  });
  Start(
      R"([{"Index":41,"Command":"UI_Wait_Close","CommandValue":"Assets/Resources/UI/Prefabs/GuideScreen"}])");
  ASSERT_TRUE(StartRecorded(41));
  driver_.Tick(2);
  auto* screen = UIManager::Instance()->GetUIBase<D::Base_UI_Tutorial>(eUILayer::BASE);
  ASSERT_TRUE(screen);
  Manager()->OnSkip();
  EXPECT_EQ(ends_, std::vector<bool>{true});
  UIManager::Instance()->Remove(screen, true);  // its exit callback outlives the command
  driver_.Tick(2);
  EXPECT_EQ(ends_, std::vector<bool>{true});
}

}  // namespace

namespace {

class FocusLookTest : public tutorial_fixture::TutorialTest {};

TEST_F(FocusLookTest, RoundHolesShowTheirFrameInTheColourOfTheirIdAndRectHolesHideIt) {
  Settings<Corvel::App::Settings_Misc>(
      R"({"FocusFrameColor": {"r": 0.25, "g": 0.25, "b": 0.25},)"
      R"( "FocusDefine_Colors": [{"Id": 2, "FocusFrameColor": {"g": 0.75}}]})");
  Start(R"([{"Index":60,"Command":"WaitForSeconds","CommandValue":"100"}])");
  // An empty callback is allowed, for callers that do not need to know when the tutorial ends.
  ASSERT_TRUE(Manager()->StartTutorial(60, {}));
  driver_.Tick();
  auto* focus = Window()->Focus.Get();
  ASSERT_TRUE(focus->TryFocusRound(2, 0, 0, 100, 100));
  D::Unit_UI_Focus* two = focus->Find(2);
  EXPECT_TRUE(two->Frame->ActiveSelf());
  EXPECT_EQ(two->FrameImage->GetColor().g, 0.75f);
  EXPECT_EQ(two->Shape(), D::Unit_UI_Focus::eShape::Round);
  ASSERT_TRUE(focus->TryFocus(1, 0, 0, 100, 100));
  // A rectangular hole still has its frame coloured; the frame is merely switched off.
  D::Unit_UI_Focus* one = focus->Find(1);
  EXPECT_FALSE(one->Frame->ActiveSelf());
  EXPECT_EQ(one->FrameImage->GetColor().r, 0.25f);  // no colour of its own: the default one
  EXPECT_TRUE(focus->IsDark());
}

// Each request returns a new material copied from the usual one with the stencil comparison
// changed. Changing the usual material in place would also affect whatever else draws with it.
TEST_F(FocusLookTest, TheCutOutOverlayDrawsWithAFreshNotEqualStencilCopyOfItsMaterial) {
  Start(R"([{"Index":61,"Command":"WaitForSeconds","CommandValue":"100"}])");
  ASSERT_TRUE(Manager()->StartTutorial(61, {}));
  auto* cutout = Window()->Focus->BlackImg->GetComponent<D::UI_Cutout_Mask>();
  ASSERT_NE(cutout, nullptr);
  auto usual = std::make_shared<eng::Material>("Overlay");
  usual->SetColor(eng::Color(0, 0, 0, 0.7f));
  cutout->SetMaterial(usual);
  const auto first = cutout->GetMaterialForRendering();
  const auto second = cutout->GetMaterialForRendering();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first->GetHashCode(), usual->GetHashCode());
  EXPECT_EQ(first->GetFloat("_StencilComp"), 6.0f);
  EXPECT_EQ(first->Name(), "Overlay");
  EXPECT_EQ(first->GetColor().a, 0.7f);
  EXPECT_EQ(usual->GetFloat("_StencilComp"), 0.0f);  // the usual material is left alone
  // Without a material of its own the overlay still gets one to draw with, carrying the same
  // stencil setting, so the hole stays cut out.
  cutout->SetMaterial(nullptr);
  EXPECT_EQ(cutout->GetMaterialForRendering()->GetFloat("_StencilComp"), 6.0f);
}

}  // namespace

namespace {

class StopSoundTest : public tutorial_fixture::TutorialTest {};

// The effects start before the tutorial does, so the command has to find them by their code and
// cannot rely on having played them itself. Both copies of the hint must stop, while the tick
// plays on.
TEST_F(StopSoundTest, StopsEveryPlayingEffectOfTheCodeAndNoOther) {
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  sounds.AddSound("S_TUTORIAL_HINT");
  sounds.AddSound("S_TUTORIAL_TICK");
  sound_limits::Allow();
  auto first = sounds.PlaySound("S_TUTORIAL_HINT", 1.0f);
  auto second = sounds.PlaySound("S_TUTORIAL_HINT", 1.0f);
  auto other = sounds.PlaySound("S_TUTORIAL_TICK", 1.0f);
  // The handles are dereferenced below, so the test stops here if one of the effects did not
  // start.
  ASSERT_TRUE(first && second && other);
  Start(R"([{"Index":62,"Command":"StopSound","CommandValue":"S_TUTORIAL_HINT"},)"
        R"({"Index":62,"Command":"WaitForSeconds","CommandValue":"100"}])");
  ASSERT_TRUE(Manager()->StartTutorial(62, {}));
  driver_.Tick();
  EXPECT_EQ(Manager()->CurrentCommandIndex(), 1);
  EXPECT_TRUE(first->IsReleased());
  EXPECT_TRUE(second->IsReleased());
  EXPECT_TRUE(other->IsPlaying());
  EXPECT_TRUE(sounds.IsPlayingSound(false, "S_TUTORIAL_TICK"));
  EXPECT_FALSE(sounds.IsPlayingSound(false, "S_TUTORIAL_HINT"));
}

}  // namespace

namespace {

class CommandListingTest : public tutorial_fixture::TutorialTest {};

// The whole list is compared, so order and exact spelling both count: a command that is added,
// moved or renamed has to be changed here too.
TEST_F(CommandListingTest, EveryCommandIsListedInItsFixedOrder) {
  Start(R"([{"Index":63,"Command":"WaitForSeconds","CommandValue":"1"}])");
  const std::vector<std::string> expected = {"CreateText",
                                             "Text_Destroy",
                                             "Button_Set_Skip",
                                             "SetText",
                                             "Text_Set_Common",
                                             "SetDim",
                                             "Disabler_Add",
                                             "Disabler_Remove",
                                             "TimeScale",
                                             "Tab_Change_Lobby",
                                             "Tab_Change_League",
                                             "Object_Create_Game",
                                             "Object_Destory_Game",
                                             "Focus1",
                                             "FocusObject1",
                                             "FocusObjectRound1",
                                             "Focus2",
                                             "FocusObject2",
                                             "FocusObjectRound2",
                                             "Focus3",
                                             "ClearFocus",
                                             "AddUI",
                                             "StopSound",
                                             "WaitForSeconds",
                                             "WaitForSeconds_Real_Time",
                                             "UI_Wait_Close",
                                             "Touched_Wait_For",
                                             "Focus_Wait_Touch",
                                             "Cursor_Wait_Touch",
                                             "Text_Set_Toast",
                                             "Activity_Run",
                                             "Initialize_Wait_For_Mission",
                                             "Scroll_Mission_Tab",
                                             "Complete_Mission",
                                             "Banner_Create_League",
                                             "Group_Find_League",
                                             "CreateRozedFocus",
                                             "CreateRozedBall",
                                             "Focus_Create_Tile",
                                             "SetCursor",
                                             "Event_Wait_Game",
                                             "CallRozedGameBoard",
                                             "Ball_Call_Choice",
                                             "Ball_Focus_Choice",
                                             "Card_Create_Move",
                                             "Event_Wait_Game_New",
                                             "Stock_Create_Turn",
                                             "Button_Create",
                                             "Deck_Create_Focus",
                                             "BubbleOutline",
                                             "WaitBubbleShoot",
                                             "WaitBubbleChange",
                                             "WaitBubbleGameEnd"};
  EXPECT_EQ(Manager()->RegisteredNames(), expected);
  // A second registration replaces the first in its place; an unlisted name goes last.
  Manager()->Register("My_Own_Step", [] { return std::shared_ptr<D::Base_Command>(); });
  // Names match in any case here as well, so this replaces the entry at place 38, counted from 0,
  // and adds none. The list grows by just one, for My_Own_Step, and the replaced entry keeps the
  // spelling it was first registered with.
  Manager()->Register("focus_create_tile", [] { return std::shared_ptr<D::Base_Command>(); });
  const auto names = Manager()->RegisteredNames();
  ASSERT_EQ(names.size(), expected.size() + 1);
  EXPECT_EQ(names[38], "Focus_Create_Tile");
  EXPECT_EQ(names.back(), "My_Own_Step");
}

}  // namespace
