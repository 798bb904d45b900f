// The Rozed board's small views: cells with their states, clips, bingo turn and hint; called
// balls and their motions; the history entries; the free-daub badge; the choice popup; and
// cells and balls destroyed while their steps are pending.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_haptic.h"
#include "appcore/settings/settings_game.h"
#include "data/tables/haptic_ports.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/queue_acting.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_game_setting2.h"
#include "games/session/rozed/rozed_templates.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/rozed/unit_ui_history.h"
#include "games/session/rozed/wild_ui_skill.h"
#include "games/session/widgets/game_widgets.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/disabler_ui.h"

namespace {

namespace GD = ::Game::Rozed::GameData;
using Corvel::Game::Rozed::UI_Rozed_Board;
using Corvel::Game::Rozed::UI_Rozed_ChoiceBall;
using Corvel::Game::Rozed::Unit_UI_Ball;
using Corvel::Game::Rozed::Unit_UI_History;
using Corvel::Game::Rozed::Wild_UI_Skill;
using Corvel::GameLogic::Rozed::GameCache;
using Corvel::GameLogic::Rozed::ItemType;
using State = UI_Rozed_Board::State;

// Every haptic key the manager looked up, in order.
class HapticKeys : public Game::IHapticDataTable {
 public:
  std::vector<std::string> keys;
  // The key is noted before the empty answer, so a test counts vibrations by lookups and needs no
  // haptic rows. Repeated keys are kept.
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

// The clip only stretches x from 1 to 1.2 and carries no events. A cell built by Cell() therefore
// never changes its look through a playing clip; tests send such events by hand.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 1, seconds, 1.2f));
  return clip;
}

class RozedWidgetsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    // The effects are bare objects, since the tests look only at their names and at how many hang
    // under the cell.
    Template("g-fx-mark", "Fx_MarkToRozed",
             [] { return eng::SceneObject::Create("Fx_MarkToRozed"); });
    Template("g-fx-rozed", "Fx_RozedToRozed",
             [] { return eng::SceneObject::Create("Fx_RozedToRozed"); });
    Template("g-ball", "Unit_UI_Ball", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Unit_UI_Ball");
      auto* ball = root->AddComponent<Unit_UI_Ball>();
      ball->NumText = eng::SceneObject::Create("Num", root)->AddComponent<eng::Label>();
      ball->Bg = eng::SceneObject::Create("Bg", root)->AddComponent<eng::Image>();
      return root;
    });
    Template("g-choice", "UI_Rozed_ChoiceBall", [] {
      eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_ChoiceBall");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<UI_Rozed_ChoiceBall>();
      // The popup makes its candidates from the ball template registered just above, so the two
      // ids must stay the same.
      popup->RozedBallPrefab = "g-ball";
      for (int i = 0; i < 3; ++i)
        popup->BallRoots.emplace_back(eng::SceneObject::Create("Slot" + std::to_string(i), root));
      popup->BlackImg = eng::SceneObject::Create("Black", root);
      popup->TimeText = eng::SceneObject::Create("Time", root)->AddComponent<eng::Label>();
      return root;
    });
    // Each motion lasts 0.5 s, which is why the ball tests tick 0.6 s to be past the end. The x
    // moves are offsets from where the ball stands: -100 for the first move and -80 for a later
    // one.
    Settings<GD::RozedGameSetting2>(
        R"({"BallAppear": {"Start": 200, "End": 0, "Duration": 0.5},)"
        R"("BallAppearScale": {"Start": 0, "End": 1, "Duration": 0.5},)"
        R"("BallFirstMove": {"Start": {"x": 0, "y": 0, "z": 0}, "End": {"x": -100, "y": 0, "z": 0}, "Duration": 0.5},)"
        R"("BallFirstScale": {"Start": 1.5, "End": 1, "Duration": 0.5},)"
        R"("BallMove": {"Start": {"x": 0, "y": 0, "z": 0}, "End": {"x": -80, "y": 0, "z": 0}, "Duration": 0.5}})");
    Start();
    // A new recorder for each test starts the vibration counts at zero.
    haptics_ = std::make_shared<HapticKeys>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Enabled = true;
  }
  void TearDown() override {
    // The table is held in a place shared by all tests, so it is taken out here; otherwise the
    // recorder would stay in place for the next test.
    Game::HapticPorts::SetHapticDataTable(nullptr);
    WindowStackTest::TearDown();
  }

  // A cell with one view per state, labels, a step label and the four clips.
  UI_Rozed_Board* Cell() {
    eng::SceneObject* root = eng::SceneObject::Create("Cell");
    auto* cell = root->AddComponent<UI_Rozed_Board>();
    // Each view is named for its state, which makes a failed comparison of looks readable.
    for (State state :
         {State::Normal, State::Marking, State::Joker, State::Rozed, State::Disable}) {
      cell->Transform_States.push_back(
          {state, eng::SceneObject::Create(rt::ToString(state), root)});
    }
    cell->Texts = {eng::SceneObject::Create("Text1", root)->AddComponent<eng::Label>(),
                   eng::SceneObject::Create("Text2", root)->AddComponent<eng::Label>()};
    cell->Step1 =
        eng::SceneObject::Create("Step", root)->AddComponent<Corvel::App::UI_Rozed_Board_Step>();
    cell->Step1->Text = eng::SceneObject::Create("StepText", cell->Step1->GetSceneObject())
                            ->AddComponent<eng::Label>();
    auto* animation = root->AddComponent<eng::Animation>();
    for (const char* clip : {UI_Rozed_Board::AnimMarking, UI_Rozed_Board::AnimWild,
                             UI_Rozed_Board::AnimMiss, UI_Rozed_Board::AnimTips}) {
      // All four clips last 0.5 s. The hint test relies on this: a clip still playing 2 s later
      // must be looping.
      animation->AddClip(Clip(clip, 0.5f));
    }
    cell->Animation = animation;
    // Pooled effects are placed under this object, so its child count tells how many the cell has
    // asked for.
    cell->EffectRoot = eng::SceneObject::Create("Effects", root);
    cell->MarkToRozed = "g-fx-mark";
    cell->RozedToRozed = "g-fx-rozed";
    return cell;
  }
  // Lists the active views by state name, in the order of Transform_States. It reads each view's
  // own flag and ignores its parents, and an empty list means that no look is on.
  static std::vector<std::string> Shown(const UI_Rozed_Board& cell) {
    std::vector<std::string> shown;
    for (const auto& entry : cell.Transform_States) {
      if (entry.view->ActiveSelf()) shown.push_back(rt::ToString(entry.state));
    }
    return shown;
  }
  // Counts exact matches of the key over the whole test so far, not since the last call.
  std::size_t Vibrations(const std::string& key) const {
    return static_cast<std::size_t>(std::count(haptics_->keys.begin(), haptics_->keys.end(), key));
  }

  std::shared_ptr<HapticKeys> haptics_;
};

TEST_F(RozedWidgetsTest, ACellShowsItsNumberEverywhereAndIsNamedForIt) {
  UI_Rozed_Board* cell = Cell();
  // SetNumber also renames the object, which is what lets a cell be found in the world by its
  // number.
  cell->SetNumber(17);
  EXPECT_EQ(cell->GetSceneObject()->Name(), "UI_Rozed_Board_17");
  EXPECT_EQ(UI_Rozed_Board::GetGOName(5), "UI_Rozed_Board_5");
  EXPECT_EQ(eng::SceneObject::FindInWorld("UI_Rozed_Board_17"), cell->GetSceneObject());
  for (const auto& label : cell->Texts) EXPECT_EQ(label->Text(), "17");
  EXPECT_EQ(cell->Step1->Text->Text(), "17");

  struct Tap : UI_Rozed_Board::IListener {
    std::vector<int> numbers;
    void OnClick(UI_Rozed_Board* tapped) override { numbers.push_back(tapped->Number()); }
  } tap;
  cell->Open(&tap);
  // A tap only reports the cell to the listener; the state stays Normal until someone calls
  // SetState.
  cell->OnClick();
  EXPECT_EQ(tap.numbers, std::vector<int>{17});
  EXPECT_EQ(cell->CurrentState(), State::Normal);
}

// The cell as the client ships it: the number on its face and its animated layer, its
// highlight off, and its change clips bringing in the new look.
TEST_F(RozedWidgetsTest, TheShippedCellShowsItsNumberAndItsHighlightAndItsClipsBringInTheLook) {
  // This test takes the shipped template instead of Cell(), because the key-frame events that
  // switch the look belong to the shipped clips.
  eng::SceneObject* root = Corvel::Game::Rozed::Templates::Cell();
  auto* cell = root->GetComponent<UI_Rozed_Board>();
  ASSERT_NE(cell, nullptr);
  cell->SetNumber(23);
  ASSERT_FALSE(cell->Texts.empty());
  EXPECT_EQ(cell->Texts[0]->Text(), "23");
  ASSERT_NE(cell->Step1, nullptr);
  ASSERT_NE(cell->Step1->Text, nullptr);
  EXPECT_EQ(cell->Step1->Text->Text(), "23");
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Normal"});

  // The opening sweep dims the card, then lights a cell in its column's colour.
  auto* spotlight = cell->Spotlight.Get();
  ASSERT_NE(spotlight, nullptr);
  // Puts the spotlight's active parts into one string, such as "dim+light+color3", so that a
  // second colour left on would show as well.
  auto lookOf = [&] {
    std::string look = std::string(spotlight->Dim->ActiveSelf() ? "dim" : "") +
                       (spotlight->Light->ActiveSelf() ? "+light" : "");
    for (std::size_t c = 0; c < spotlight->Color.size(); ++c)
      if (spotlight->Color[c]->ActiveSelf()) look += "+color" + std::to_string(c);
    return look;
  };
  EXPECT_EQ(spotlight->Color.size(), 5u);
  EXPECT_EQ(lookOf(), "");
  spotlight->SetDim(true);
  spotlight->SetLight(true);
  // Whole-number division gives 17 / 5 = 3, so the fourth of the five colours must light, and no
  // other.
  spotlight->SetColor(17 / 5);
  EXPECT_EQ(lookOf(), "dim+light+color3");

  // A daub in play: the look stays until the clip's key frame brings the marked one in; a
  // miss clip changes no look.
  ASSERT_NE(cell->Animation, nullptr);
  // Without the at-once flag SetState starts the clip and leaves the views alone, so the normal
  // look is still on in the same frame.
  cell->SetState(State::Marking, false);
  EXPECT_TRUE(cell->Animation->IsPlaying(UI_Rozed_Board::AnimMarking));
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Normal"});
  // By 0.4 s the key frame has passed and the clip has ended, and the root must be back at scale
  // 1.
  driver_.TickFor(0.4);
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Marking"});
  EXPECT_FALSE(cell->Animation->IsPlaying());
  EXPECT_FLOAT_EQ(root->GetTransform()->LocalScale().x, 1.0f);
  cell->PlayAnim(UI_Rozed_Board::AnimMiss);
  driver_.TickFor(0.3);
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Marking"});
  // A bingo at once after a daub: the daub's clip brings back no marked look over the bingo's.
  eng::SceneObject* quick = Corvel::Game::Rozed::Templates::Cell();
  auto* bingo = quick->GetComponent<UI_Rozed_Board>();
  bingo->SetState(State::Marking, false);
  // Stops 0.05 s into the daub's clip, before its key frame, so its event would still be to come.
  driver_.TickFor(0.05);
  // The state is now Rozed, so an event naming Marking no longer matches and must be ignored, even
  // after the 0.4 s below.
  bingo->SetState(State::Rozed, false);  // no pooled effect in the shipped cell's test: at once
  EXPECT_EQ(Shown(*bingo), std::vector<std::string>{"Rozed"});
  driver_.TickFor(0.4);
  EXPECT_EQ(Shown(*bingo), std::vector<std::string>{"Rozed"});

  eng::SceneObject* other = Corvel::Game::Rozed::Templates::Cell();
  auto* joker = other->GetComponent<UI_Rozed_Board>();
  joker->SetState(State::Joker, false);
  driver_.TickFor(0.4);
  EXPECT_EQ(Shown(*joker), std::vector<std::string>{"Joker"});
  // The hint clip of the shipped cell loops.
  joker->SetNumber(5);
  joker->AnimationPlay();
  // The hint starts three seconds after AnimationPlay(), so 3.2 s is just past its start; the next
  // tick checks that it keeps running.
  driver_.TickFor(3.2);
  EXPECT_TRUE(joker->Animation->IsPlaying(UI_Rozed_Board::AnimTips));
  driver_.TickFor(1.0);
  EXPECT_TRUE(joker->Animation->IsPlaying(UI_Rozed_Board::AnimTips));
}

// Only a clip event naming a state changes the look.
TEST_F(RozedWidgetsTest, AClipEventChangesTheLookOnlyWhenItNamesAState) {
  struct Case {
    State state;  // the cell's state when the event comes
    const char* function;
    const char* parameter;
    std::vector<std::string> shown;
  };
  // An event takes effect only if its function is EventSetActiveState and its parameter is exactly
  // the name of the state the cell is in. A number, a list of names and an unknown name are
  // ignored, and "Normal" in the last column means just that.
  const std::vector<Case> cases = {
      {State::Marking, UI_Rozed_Board::EventSetActiveState, "Marking", {"Marking"}},
      {State::Joker, UI_Rozed_Board::EventSetActiveState, "Joker", {"Joker"}},
      {State::Rozed, UI_Rozed_Board::EventSetActiveState, "Marking", {"Normal"}},  // moved on
      {State::Marking, UI_Rozed_Board::EventSetActiveState, "1", {"Normal"}},
      {State::Marking, UI_Rozed_Board::EventSetActiveState, "Marking, Joker", {"Normal"}},
      {State::Marking, UI_Rozed_Board::EventSetActiveState, "Sparkle", {"Normal"}},
      {State::Marking, "OnEndAnimation", "Marking", {"Normal"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " " + c.parameter);
    UI_Rozed_Board* cell = Cell();
    cell->SetState(c.state, true);
    // Puts the normal look back without changing the state, so state and look differ and the
    // effect of the event can be seen.
    cell->SetActiveState(State::Normal);
    cell->OnAnimationEvent({0.0f, c.function, c.parameter});
    EXPECT_EQ(Shown(*cell), c.shown);
  }
}

TEST_F(RozedWidgetsTest, StateChangesShowTheirLookAtOnceOrPlayTheirClip) {
  struct Case {
    State next;
    bool immediately;
    std::vector<std::string> shown;  // empty: the look is left as it was
    const char* clip;                // "" for none
  };
  // Normal and Disable change the state but bring in no view and start no clip. The Marking and
  // Joker rows without the flag start a clip and leave the view to its event.
  const std::vector<Case> cases = {
      {State::Marking, true, {"Marking"}, ""},
      {State::Joker, true, {"Joker"}, ""},
      {State::Rozed, true, {"Rozed"}, ""},
      {State::Marking, false, {}, UI_Rozed_Board::AnimMarking},
      {State::Joker, false, {}, UI_Rozed_Board::AnimWild},
      {State::Normal, false, {}, ""},
      {State::Disable, true, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(rt::ToString(c.next)) + (c.immediately ? " at once" : " animated"));
    UI_Rozed_Board* cell = Cell();
    // All views are switched off first, so an empty result proves that SetState turned none of
    // them on.
    for (const auto& entry : cell->Transform_States) entry.view->SetActive(false);
    cell->SetState(c.next, c.immediately);
    EXPECT_EQ(cell->CurrentState(), c.next);  // the state changes at once
    EXPECT_EQ(Shown(*cell), c.shown);
    // Tests the first character, so the row's "" means that no clip at all may be playing.
    if (*c.clip) {
      EXPECT_TRUE(cell->Animation->IsPlaying(c.clip));
    } else {
      EXPECT_FALSE(cell->Animation->IsPlaying());
    }
  }
}

TEST_F(RozedWidgetsTest, AnAnimatedBingoTurnsThroughTheDisabledLookWithItsPooledEffect) {
  UI_Rozed_Board* cell = Cell();
  // Marked at once, so no daub clip is running when the turn starts.
  cell->SetState(State::Marking, true);
  cell->SetState(State::Rozed, false);
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Disable"});
  ASSERT_EQ(cell->EffectRoot->ChildCount(), 1);
  // rfind with position 0 matches only at the start of the name, so anything added after the
  // prefix does not matter.
  EXPECT_EQ(cell->EffectRoot->GetChild(0)->Name().rfind("Fx_MarkToRozed", 0), 0u);
  // At 0.2 s the turn is still waiting; the next tick brings it to 0.35 s, past the 0.3 s delay.
  driver_.TickFor(0.2);
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Disable"});
  driver_.TickFor(0.15);  // RozedTileRotateDelay 0.3 s
  EXPECT_EQ(Shown(*cell), std::vector<std::string>{"Rozed"});

  // Setting Rozed on a cell that is already Rozed is not skipped: it plays RozedToRozed. The first
  // effect still hangs under the root, so the new one is child 1.
  cell->SetState(State::Rozed, false);  // a second pattern: the other effect
  ASSERT_EQ(cell->EffectRoot->ChildCount(), 2);
  EXPECT_EQ(cell->EffectRoot->GetChild(1)->Name().rfind("Fx_RozedToRozed", 0), 0u);

  UI_Rozed_Board* bare = Cell();
  // Without an effect there is nothing to wait for, so the new look comes at once and no turn is
  // left pending. The cell starts from Normal here, which shows that MarkToRozed is not only for
  // marked cells.
  bare->MarkToRozed.clear();  // the pool gives nothing
  bare->SetState(State::Rozed, false);
  EXPECT_EQ(Shown(*bare), std::vector<std::string>{"Rozed"});
  EXPECT_FALSE(bare->IsTurnPending());
}

TEST_F(RozedWidgetsTest, TheHintLoopsThreeSecondsAfterTheCallUnlessAChangeClipCameFirst) {
  struct Case {
    const char* name;
    std::function<void(UI_Rozed_Board*)> meanwhile;
    bool hint;
  };
  // Only an animated state change cancels the waiting hint. A miss clip or a mark made at once
  // leaves it to start on time.
  const std::vector<Case> cases = {
      {"untouched", [](UI_Rozed_Board*) {}, true},
      {"marked with its clip", [](UI_Rozed_Board* c) { c->SetState(State::Marking, false); },
       false},
      {"missed", [](UI_Rozed_Board* c) { c->PlayAnim(UI_Rozed_Board::AnimMiss); }, true},
      {"marked at once", [](UI_Rozed_Board* c) { c->SetState(State::Marking, true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Rozed_Board* cell = Cell();
    cell->SetNumber(8);
    cell->AnimationPlay();
    // The ticks add up to 2.9 s before the first check and 3.1 s before the second, one on each
    // side of the three-second start.
    driver_.TickFor(1.0);
    c.meanwhile(cell);
    driver_.TickFor(1.9);
    EXPECT_FALSE(cell->Animation->IsPlaying(UI_Rozed_Board::AnimTips));
    driver_.TickFor(0.2);
    EXPECT_EQ(cell->Animation->IsPlaying(UI_Rozed_Board::AnimTips), c.hint);
    if (c.hint) {
      driver_.TickFor(2.0);  // it loops
      EXPECT_TRUE(cell->Animation->IsPlaying(UI_Rozed_Board::AnimTips));
    }
  }
}

TEST_F(RozedWidgetsTest, ACellDestroyedWithItsStepsPendingRunsNothingMore) {
  UI_Rozed_Board* cell = Cell();
  // Tells after the destruction whether the object is gone, when the raw cell pointer may no
  // longer be used.
  eng::ObjPtr<eng::SceneObject> object(cell->GetSceneObject());
  // Two steps are now waiting, the hint at 3 s and the turn at 0.3 s. The 3.5 s tick below runs
  // past both, and neither may touch the destroyed cell.
  cell->AnimationPlay();
  cell->SetState(State::Rozed, false);
  ASSERT_TRUE(cell->IsTurnPending());
  eng::DestroyImmediate(object);
  driver_.TickFor(3.5);
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(RozedWidgetsTest, ABallShowsItsNumberAndItsRangesSprite) {
  auto* ball = ResourcesLoader::Instance()->Instantiate<Unit_UI_Ball>("g-ball");
  ASSERT_NE(ball, nullptr);
  // The capture has to start before SetNumber, which is the call that looks up the sprite.
  eng::LogCapture logs;
  ball->SetNumber(40);
  EXPECT_EQ(ball->NumText->Text(), "40");
  EXPECT_EQ(ball->GetSceneObject()->Name(), "Unit_UI_Ball_40");
  // No sprites ship with the test: the lookup names the path of the range's sprite.
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error,
                    "Path : Assets/Bundles/Rozed/Ingame_Bundle/Texture/Rozed_Ingame_Ball_Bg_3"));
  EXPECT_EQ(ball->Bg->GetSprite(), nullptr);
}

TEST_F(RozedWidgetsTest, BallMotionsFollowTheirDefinitionsAndANewOneSnapsTheLastToItsEnd) {
  auto* ball = ResourcesLoader::Instance()->Instantiate<Unit_UI_Ball>("g-ball");
  // Appear() drives only y, from the 200 of the settings down to 0. The x of 10 is kept and is the
  // starting point for the moves below.
  ball->SetLocalPosition({10, 200, 0});
  ball->Appear();
  EXPECT_FLOAT_EQ(ball->GetTransform()->LocalPosition().y, 200.0f);
  // Half of the 0.5 s motion, so y must lie strictly between its two ends; the next tick brings it
  // to 0.55 s, past the end.
  driver_.TickFor(0.25);
  const float y = ball->GetTransform()->LocalPosition().y;
  EXPECT_GT(y, 0.0f);
  EXPECT_LT(y, 200.0f);
  driver_.TickFor(0.3);
  EXPECT_FLOAT_EQ(ball->GetTransform()->LocalPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(ball->GetTransform()->LocalScale().x, 1.0f);

  ball->FirstMove();  // 10 → -90
  // Cuts the first move short. The next move must still count from its end: 10 - 100 = -90, then
  // -90 - 80 = -170. Counting from where the ball happened to be would end elsewhere.
  driver_.TickFor(0.1);
  ball->Move();                                                 // snaps to -90 first, then → -170
  EXPECT_FLOAT_EQ(ball->GetTransform()->LocalScale().x, 1.0f);  // the first move's scale ended
  driver_.TickFor(0.6);
  EXPECT_FLOAT_EQ(ball->GetTransform()->LocalPosition().x, -170.0f);
  EXPECT_FALSE(ball->IsMoving());

  // Starts a motion so that Release() has one to end. The object is gone after one tick, and the
  // last 0.6 s outlasts the motion to show that no step of it runs on the destroyed ball.
  ball->Move();
  eng::ObjPtr<eng::SceneObject> object(ball->GetSceneObject());
  ball->Release();  // ends its motion and goes
  driver_.Tick();
  EXPECT_FALSE(object.IsAlive());
  driver_.TickFor(0.6);
}

// The shipped ball rolls its face while it moves and swells on ScaleUp, leaving the row's own
// position and scale to the ball's tweens.
TEST_F(RozedWidgetsTest, TheShippedBallRollsItsFaceAsItMovesAndSwellsOnScaleUp) {
  eng::SceneObject* root = Corvel::Game::Rozed::Templates::Ball();
  auto* ball = root->GetComponent<Unit_UI_Ball>();
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(ball->Animation, nullptr);
  // FirstMove() starts two things at once: the tweens on the root's position and scale, and the
  // rotation clip, which squeezes the face in Bg.
  ball->FirstMove();
  EXPECT_TRUE(ball->Animation->IsPlaying(Unit_UI_Ball::AnimRotation));
  driver_.TickFor(0.15);
  EXPECT_LT(ball->Bg->GetTransform()->LocalScale().x, 1.0f);
  // With 0.75 s gone, both the 0.5 s move and the clip have ended and left their objects at scale
  // 1.
  driver_.TickFor(0.6);
  EXPECT_FALSE(ball->Animation->IsPlaying());
  EXPECT_FLOAT_EQ(ball->Bg->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(root->GetTransform()->LocalScale().x, 1.0f);  // the first move's scale
  ball->ScaleUp();
  EXPECT_TRUE(ball->Animation->IsPlaying(Unit_UI_Ball::AnimScale));
  driver_.TickFor(0.15);
  EXPECT_GT(ball->Bg->GetTransform()->LocalScale().y, 1.0f);
}

TEST_F(RozedWidgetsTest, HistoryEntriesShowTheCalledLookWhenSelected) {
  eng::SceneObject* root = eng::SceneObject::Create("History");
  auto* entry = root->AddComponent<Unit_UI_History>();
  entry->Roots = {eng::SceneObject::Create("Off", root), eng::SceneObject::Create("On", root)};
  entry->Texts = {eng::SceneObject::Create("Text", root)->AddComponent<eng::Label>()};
  // The entry starts with the selected look on, so Init() has to switch both roots itself to pass.
  entry->Roots[0]->SetActive(false);
  entry->Roots[1]->SetActive(true);
  entry->Init(63);
  EXPECT_EQ(entry->Number(), 63);
  EXPECT_EQ(entry->Texts[0]->Text(), "63");
  EXPECT_TRUE(entry->Roots[0]->ActiveSelf());
  EXPECT_FALSE(entry->Roots[1]->ActiveSelf());
  // Despite its name this sets the look: true shows Roots[1] and hides Roots[0].
  entry->IsSeleted(true);
  EXPECT_FALSE(entry->Roots[0]->ActiveSelf());
  EXPECT_TRUE(entry->Roots[1]->ActiveSelf());
}

TEST_F(RozedWidgetsTest, TheFreeDaubBadgeCountsDownAndVibratesAtThreeTwoOne) {
  auto* badge = eng::SceneObject::Create("Wild")->AddComponent<Wild_UI_Skill>();
  badge->TimeText =
      eng::SceneObject::Create("Time", badge->GetSceneObject())->AddComponent<eng::Label>();
  auto cache = std::make_shared<GameCache>();
  Corvel::Util::Queue_Acting queue;
  badge->SetCache(cache);
  badge->SetQueue_Acting(&queue, badge);
  std::vector<std::string> shown;
  // The label shows whole seconds plus one: 3999 gives 4, 1000 gives 2, and both 999 and 0 give 1.
  for (int ms : {5200, 4100, 3999, 2500, 2400, 1000, 999, 0}) {
    cache->ItemRemainTimes.Set(ItemType::FreeDaub, GameCache::ItemDuration{ms, 6000});
    // The badge reads the remaining time from the cache on a tick, so the label is read only after
    // one.
    driver_.Tick();
    shown.push_back(badge->TimeText->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "3", "2", "1", "1"}));
  // It vibrates when the shown number changes, not on each tick: the second 3 and the second 1 add
  // nothing, and neither do 6, 5 and 4.
  EXPECT_EQ(Vibrations(Wild_UI_Skill::kHaptic), 3u);  // at the shown 3, 2 and 1

  // While the queue runs immediately the badge stays still. These times would show 3 and then 1,
  // two changes that would otherwise each vibrate.
  queue.SetImmediately(true);
  badge->SetTime(2100);
  badge->SetTime(100);
  EXPECT_EQ(Vibrations(Wild_UI_Skill::kHaptic), 3u);
}

class ChoiceListener : public UI_Rozed_ChoiceBall::IListener {
 public:
  std::vector<int> picked;
  bool allowBack = true;
  // Runs inside OnClick, after the number is noted, so a test can act while the popup is still in
  // the middle of its pick.
  std::function<void()> onPick;
  void OnClick(int number) override {
    picked.push_back(number);
    if (onPick) onPick();
  }
  bool CanBackButton() override { return allowBack; }
};

class RozedChoiceTest : public RozedWidgetsTest {
 protected:
  void SetUp() override {
    RozedWidgetsTest::SetUp();
    // The select sound is added before the popup opens, and the pick test then finds its play
    // request in the list.
    Corvel::UIKit::Manager_Sound::Instance().AddSound(UI_Rozed_ChoiceBall::kSoundSelect);
    cache_ = std::make_shared<GameCache>();
    // The order matters: the number at index i goes to the slot BallRoots[i].
    cache_->PickNumbers = {12, 47, 68};
    owner_ = eng::SceneObject::Create("Board");
    popup_ = UIManager::Instance()->Add<UI_Rozed_ChoiceBall>("g-choice");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use popup_ without
    // checking it.
    ASSERT_NE(popup_, nullptr);
    popup_->Open(&listener_, cache_, &queue_, owner_);
  }
  std::shared_ptr<GameCache> cache_;
  // The popup is given the addresses of the queue and the listener. As members they live until
  // after TearDown; locals of SetUp would be gone before the test body ran.
  Corvel::Util::Queue_Acting queue_;
  eng::SceneObject* owner_ = nullptr;
  ChoiceListener listener_;
  UI_Rozed_ChoiceBall* popup_ = nullptr;
};

TEST_F(RozedChoiceTest, TheCandidatesStandInTheirSlotsAndAPickIsReported) {
  ASSERT_EQ(popup_->Balls().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(popup_->BallRoots[i]->ChildCount(), 1);
    EXPECT_EQ(popup_->BallRoots[i]->GetChild(0)->Name(),
              "Unit_UI_Ball_" + std::to_string(cache_->PickNumbers[i]));
  }
  EXPECT_FALSE(popup_->BlackImg->ActiveSelf());
  Unit_UI_Ball* ball = popup_->GetBallUnit(47);
  ASSERT_NE(ball, nullptr);
  // A number that is not among the candidates gives null.
  EXPECT_EQ(popup_->GetBallUnit(5), nullptr);
  const auto& requests = Corvel::UIKit::Manager_Sound::Instance().Requests();
  // The size is copied now because requests refers to the live list, which grows with the pick.
  const std::size_t before = requests.size();
  ball->OnClick();
  EXPECT_EQ(listener_.picked, std::vector<int>{47});
  EXPECT_EQ(Vibrations(UI_Rozed_ChoiceBall::kHapticSelect), 1u);
  ASSERT_EQ(requests.size(), before + 1);
  EXPECT_EQ(requests.back(), "play S_ROZED_TOUCHSKILL");

  // Focusing one number turns on the black layer and gives the other balls a Disabler_UI; the
  // chosen ball gets none.
  popup_->FocusNumber(47);
  EXPECT_TRUE(popup_->BlackImg->ActiveSelf());
  EXPECT_EQ(popup_->GetBallUnit(12)->GetComponent<Corvel::UIKit::Disabler_UI>() != nullptr, true);
  EXPECT_EQ(popup_->GetBallUnit(47)->GetComponent<Corvel::UIKit::Disabler_UI>(), nullptr);
}

TEST_F(RozedChoiceTest, TheCountdownNeverShowsLessThanOneAndVibratesOncePerShownSecond) {
  std::vector<std::string> shown;
  // 2999 and 2500 both show 3, and the last three times, even the negative one, show 1. That makes
  // three changes that vibrate, at 3, 2 and 1; the 4 does not.
  for (int ms : {3500, 2999, 2500, 1999, 999, 0, -200}) {
    cache_->ItemRemainTimes.Set(ItemType::Choice, GameCache::ItemDuration{ms, 5000});
    driver_.Tick();
    shown.push_back(popup_->TimeText->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "3", "2", "1", "1", "1"}));
  EXPECT_EQ(Vibrations(UI_Rozed_ChoiceBall::kHapticCount), 3u);
  // Same rule as for the badge: in immediate mode the shown 3 and 2 cause no vibration.
  queue_.SetImmediately(true);
  popup_->SetTime(2100);
  popup_->SetTime(1100);
  EXPECT_EQ(Vibrations(UI_Rozed_ChoiceBall::kHapticCount), 3u);
}

TEST_F(RozedChoiceTest, TheBackKeyNeverClosesItAndClosingDropsTheBalls) {
  // The answer is false whether or not the listener allows going back, and the manager's own back
  // call must leave the popup open too.
  EXPECT_FALSE(popup_->OnBackButton());
  listener_.allowBack = false;
  EXPECT_FALSE(popup_->OnBackButton());
  UIManager::Instance()->SendBackButtonsUIBase();
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<UI_Rozed_ChoiceBall>(eUILayer::BASE), popup_);

  std::vector<eng::ObjPtr<eng::SceneObject>> balls;
  // The handles are gathered before Remove(), since the popup's list of balls cannot be read once
  // the popup is gone.
  for (const auto& ball : popup_->Balls()) balls.emplace_back(ball->GetSceneObject());
  UIManager::Instance()->Remove(popup_);
  driver_.Tick();
  for (const auto& ball : balls) EXPECT_FALSE(ball.IsAlive());
}

TEST_F(RozedChoiceTest, APickThatClosesThePopupFromItsListenerEndsSafely) {
  eng::ObjPtr<UI_Rozed_ChoiceBall> alive(popup_);
  // Removes the popup from within its own pick, while OnClick of the ball and of the popup are
  // still on the call stack. Nothing that runs after the listener returns may use the popup or its
  // balls.
  listener_.onPick = [&] { UIManager::Instance()->Remove(alive.Get(), true); };
  popup_->GetBallUnit(68)->OnClick();
  driver_.Tick(2);
  EXPECT_FALSE(alive.IsAlive());
  // The click is reported exactly once, even though the popup goes away during the report.
  EXPECT_EQ(listener_.picked, std::vector<int>{68});
}

}  // namespace
