// The bubble tutorial steps over the real game screen and rules: the waits for the shot, the
// ball change and the game end with the screen's input locked to what each allows, the
// outlines by kind, and the screen or the step gone inside the awaited event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/text/label.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/rules/common/router_game_event.h"
#include "games/session/bubble/screen/bubble_tutorial_port.h"
#include "games/session/bubble/screen/tests/bubble_scene.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/tutorial/base_command.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "net/protocol/game_room_records.h"
#include "ui/kit/widgets/timer_ui_remain.h"

namespace {

using namespace bubble_scene;
namespace Bb = Corvel::GameLogic::Bubble;
namespace D = Corvel::Data;
using Corvel::Game::Context_Game;
using Game::Bubble::UIBubbleMainGame;

// Drives single tutorial steps against a live bubble screen. Open builds the screen, Begin makes
// and starts a step, and Shoot plays the pointer gesture. No tutorial rows run here, so each test
// checks IsEnd and calls End itself.
class BubbleCommandsTest : public ::testing::Test {
 protected:
  // The game values are computed from the index (17, 7936, 15855 and so on), so each run starts
  // from the same list. The largest, 599 * 7919 + 17 = 4743498, fits an int32_t.
  void SetUp() override {
    impl_ = std::make_shared<Corvel::App::BubbleGameImpl>();
    Context_Game::Instance().SetGameImpl(impl_);
    auto start = std::make_shared<Corvel::Shared::GameStart>();
    start->roomId = "room-3";
    start->gameOption = std::make_shared<Corvel::Shared::GameOption>();
    std::vector<int32_t> values;
    for (int32_t i = 0; i < 600; ++i) values.push_back(i * 7919 + 17);
    start->gameOption->gameValues = rt::NList<int32_t>(values);
    Context_Game::Instance().GameStart().SetGameStartResponse(start);
    Context_Game::Instance().SetMode(
        std::make_shared<Corvel::Game::Match>(Corvel::Shared::LEAGUE_CATEGORY::BASIC, nullptr));
    Game::Bubble::RegisterBubbleTutorialPort();
  }
  // The step is released before the manager's object is destroyed, so it goes while the manager
  // that made it still exists. The validity check leaves nothing to destroy when there is no
  // manager.
  void TearDown() override {
    command_.reset();
    if (D::Manager_Tutorial::IsValidInstance())
      eng::DestroyImmediate(D::Manager_Tutorial::Instance()->GetSceneObject());
  }

  // Wires the map, shooter, timer and score label before OnEnter, so the screen finds them in
  // place when it starts. The returned pointer dangles once the screen is destroyed; window_ is
  // the handle that can be tested for that.
  UIBubbleMainGame* Open() {
    eng::SceneObject* object = eng::SceneObject::Create("BubbleMainGame");
    auto* window = object->AddComponent<UIBubbleMainGame>();
    window->bubbleMap = eng::ObjPtr<BubbleMap>(scene_.map);
    window->bubbleShooter = eng::ObjPtr<BubbleShooter>(scene_.shooter);
    eng::SceneObject* remain = eng::SceneObject::Create("RemainTime", object);
    remain->AddComponent<eng::Label>();
    window->_RemainTimer = eng::ObjPtr<Game::Common::UI::Timer_UI_Remain>(
        remain->AddComponent<Game::Common::UI::Timer_UI_Remain>());
    window->_PointText = eng::ObjPtr<eng::Label>(
        eng::SceneObject::Create("Point", object)->AddComponent<eng::Label>());
    UIParams params;
    params.Add(UIBubbleMainGame::GAME_TIME_MIN, rt::Box(2));
    window->Params = std::move(params);
    object->AddComponent<FrameFeed>()->window = eng::ObjPtr<UIBubbleMainGame>(window);
    window->OnEnter();
    window_ = eng::ObjPtr<UIBubbleMainGame>(window);
    // EXPECT and not ASSERT, because the fatal gtest macros only compile in functions that return
    // void.
    EXPECT_TRUE(scene_.driver.TickUntil([&] { return window->Initialized(); }, 10));
    scene_.driver.TickFor(0.6);
    return window;
  }
  // A step made as the tutorial manager makes it from a row, started.
  D::Base_Command* Begin(const std::string& name, const std::string& value = "") {
    // The name and value go in twice, in the row and as arguments, and must agree. The returned
    // pointer is borrowed from command_: the next Begin or a reset of command_ ends its use. It is
    // null when the manager makes no command, so callers check it first.
    D::Data_Tutorial row;
    row.Command = name;
    row.CommandValue = value;
    command_ = D::Manager_Tutorial::Instance()->CreateCommand(name, value, row, nullptr);
    if (command_) command_->Start();
    return command_.get();
  }
  // A point 300 units from the shooter at the given angle, counted from the positive x axis. For
  // 80 degrees that is about x = 52.1 and y = kShooterY + 295.4, so steeply upwards and slightly
  // to the right.
  static eng::Vector3 Aim(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return eng::Vector3(static_cast<float>(std::cos(r) * 300.0),
                        static_cast<float>(kShooterY + std::sin(r) * 300.0), 0.0f);
  }
  // Presses, holds for six ticks and releases at the same point. It does not check that a ball
  // left, because one test uses the same gesture to show that a locked screen ignores it.
  void Shoot(UIBubbleMainGame* window) {
    window->OnPointerDown(Aim(80.0));
    scene_.driver.Tick(6);
    window->OnPointerUp(Aim(80.0));
  }
  // Subscribes to the screen's own event router and drops the event's data, since the callers only
  // need the moment it is raised. The callback is tied to life_, and window_ must be set, so Open
  // comes first.
  template <class E>
  void OnEvent(std::function<void()> action) {
    window_->BubbleEventRouter()->AddCallback_Game_EventSafe<E>(
        std::make_shared<Corvel::GameLogic::Callback_Game_Event<E>>(
            life_, [action](const E&) { action(); }));
  }

  BubbleScene scene_;
  std::shared_ptr<Corvel::App::BubbleGameImpl> impl_;
  // Turns false when the screen's object is destroyed, which is how a test sees that the screen
  // has gone.
  eng::ObjPtr<UIBubbleMainGame> window_;
  std::shared_ptr<D::Base_Command> command_;
  // Declared last and so destroyed first: the token bound to the callbacks goes before the step,
  // the screen handle and the scene.
  rt::LifeToken life_;
};

// One game through a tutorial's three waits in their usual order.
TEST_F(BubbleCommandsTest, EachWaitLocksTheScreenToWhatItAllowsUntilItsEvent) {
  // lock is the screen's value while the step waits; after is its value once End has run.
  struct Case {
    const char* name;
    int32_t lock;
    int32_t after;
  };
  // With 14 the ball change and the exit are refused and a shot goes through; with 13 the shot and
  // the exit are refused and a change goes through. The last step's 8 outlives its End, unlike the
  // other two.
  const Case cases[] = {
      {"WaitBubbleShoot", 14, 0}, {"WaitBubbleChange", 13, 0}, {"WaitBubbleGameEnd", 8, 8}};
  UIBubbleMainGame* window = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    D::Base_Command* command = Begin(c.name);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(window->Lock(), c.lock);
    EXPECT_FALSE(command->IsEnd());
    // Locked out: the exit box does not open.
    window->OnClickExit();
    EXPECT_EQ(window->ExitPopup(), nullptr);
    const std::string name = c.name;
    if (name == "WaitBubbleShoot") {
      // A ball change is locked out; the shot is what the step waits for.
      window->OnBallChange();
      // A few frames pass so that a change wrongly let through would have time to reach the step
      // before it is checked.
      scene_.driver.Tick(3);
      EXPECT_FALSE(command->IsEnd());
      Shoot(window);
      EXPECT_TRUE(window->IsShooting());
    } else if (name == "WaitBubbleChange") {
      // A shot is locked out; the change is what the step waits for.
      Shoot(window);
      EXPECT_FALSE(window->IsShooting());
      scene_.driver.Tick(3);
      EXPECT_FALSE(command->IsEnd());
      window->OnBallChange();
    } else {
      // The player gives up: the game ends.
      window->OnExitConfirmed();
    }
    // The awaited event may come some frames after the input, so the end is polled. The limit of
    // 60 * 10 = 600 turns a step that never ends into a failure instead of a hang.
    ASSERT_TRUE(scene_.driver.TickUntil([&] { return command->IsEnd(); }, 60 * 10));
    command->End();
    EXPECT_EQ(window->Lock(), c.after);
    // The shot must be over before the next case, which expects IsShooting to be false after its
    // own locked gesture.
    ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
    scene_.driver.TickFor(1.5);
  }
  // After the game's end the exit stays locked: only the screen's tutorial end clears it.
  window->OnClickExit();
  EXPECT_EQ(window->ExitPopup(), nullptr);
}

TEST_F(BubbleCommandsTest, BubbleOutlineShowsTheOutlinesOfTheBubblesItsKindSelects) {
  using Data::eBubbleType;
  struct Case {
    const char* name;
    std::string value;
    std::function<bool(const Data::BubbleData&)> outlined;  // none: the outlines stay as they were
  };
  // The order of the cases matters. The two wrong-case rows follow the red one and expect its
  // outlines to be still showing, while the position row expects them cleared, leaving only the
  // bubble at 2,1. The last row turns that bubble off although it is not in row 0.
  const Case cases[] = {
      {"a row", "Line,true,0", [](const Data::BubbleData& b) { return b.pos.Y == 0; }},
      {"a colour", "Color,true,Red",
       [](const Data::BubbleData& b) {
         // A bubble can carry several types, so red anywhere in its list selects it.
         return std::find(b.bubbleTypes.begin(), b.bubbleTypes.end(), eBubbleType::Red) !=
                b.bubbleTypes.end();
       }},
      {"a colour in the wrong case", "Color,true,red", nullptr},
      {"a kind in the wrong case", "line,true,1", nullptr},
      {"a grid position", "Pos,true,2,1",
       [](const Data::BubbleData& b) { return b.pos.X == 2 && b.pos.Y == 1; }},
      {"off", "Line,false,0", [](const Data::BubbleData&) { return false; }},
  };
  UIBubbleMainGame* window = Open();
  // Collected afresh at each call. Bubbles without data or without an outline object are left out,
  // so the loops can dereference both.
  auto bubbles = [&] {
    std::vector<Bubble*> shown;
    for (Bubble* b : scene_.map->GetSceneObject()->GetComponentsInChildren<Bubble>()) {
      if (b->BubbleData() && b->OutLine()) shown.push_back(b);
    }
    return shown;
  };
  ASSERT_FALSE(bubbles().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Matched to the second pass by index, which relies on the step neither adding, removing nor
    // reordering bubbles.
    std::vector<bool> before;
    for (Bubble* b : bubbles()) before.push_back(b->OutLine()->ActiveSelf());
    D::Base_Command* command = Begin("BubbleOutline", c.value);
    ASSERT_NE(command, nullptr);
    // The step has ended by the time Start returns; no frame is ticked in between.
    EXPECT_TRUE(command->IsEnd());
    std::size_t i = 0;
    for (Bubble* b : bubbles()) {
      const bool expected = c.outlined ? c.outlined(*b->BubbleData()) : before[i];
      EXPECT_EQ(b->OutLine()->ActiveSelf(), expected)
          << b->BubbleData()->pos.X << "," << b->BubbleData()->pos.Y;
      ++i;
    }
  }
  // The shooter's ball is checked through the shooter, and this kind takes only the on or off
  // flag.
  Begin("BubbleOutline", "Shooter,true");
  ASSERT_NE(window->bubbleShooter->CurrentBubble(), nullptr);
  EXPECT_TRUE(window->bubbleShooter->CurrentBubble()->OutLine()->ActiveSelf());
}

// Open is not called, so there is no screen to raise the events. Each wait has to end within
// Start, or a tutorial would hang on it.
TEST_F(BubbleCommandsTest, WithoutTheGameScreenTheWaitsFinishAtOnce) {
  for (const char* name : {"WaitBubbleShoot", "WaitBubbleChange", "WaitBubbleGameEnd"}) {
    SCOPED_TRACE(name);
    D::Base_Command* command = Begin(name);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->IsEnd());
  }
}

// The step first, then the screen, each gone inside the shot the step waits for.
TEST_F(BubbleCommandsTest, TheScreenOrTheStepMayGoInsideTheAwaitedShot) {
  struct Case {
    const char* name;
    bool dropScreen;
  };
  // The screen is opened once for both cases, so the case that destroys it has to be last.
  const Case cases[] = {{"the step goes", false}, {"the screen goes", true}};
  UIBubbleMainGame* window = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    D::Base_Command* command = Begin("WaitBubbleShoot");
    ASSERT_NE(command, nullptr);
    bool ran = false;
    // Added after the step's callback, so it runs first.
    const bool dropScreen = c.dropScreen;
    OnEvent<Bb::BubbleShootEvent>([this, dropScreen, &ran] {
      if (ran) return;
      ran = true;
      if (dropScreen) {
        if (window_) eng::DestroyImmediate(window_->GetSceneObject());
      } else {
        command_.reset();
      }
    });
    Shoot(window);
    ASSERT_TRUE(scene_.driver.TickUntil([&] { return ran; }, 60 * 10));
    if (dropScreen) {
      EXPECT_FALSE(window_);
      // With the screen gone its shot can no longer end the wait, so the step has to count as
      // ended, and End has to cope without a screen to unlock.
      EXPECT_TRUE(command->IsEnd());
      command->End();
    } else {
      // command points at a destroyed step in this branch, so only command_ and the screen are
      // examined.
      EXPECT_EQ(command_, nullptr);
      // A step dropped without End leaves its lock behind. The test clears it by hand so that the
      // next case starts from an unlocked screen.
      EXPECT_EQ(window->Lock(), 14);
      window->SetLock(0);
      ASSERT_TRUE(scene_.driver.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
      scene_.driver.TickFor(1.5);
    }
    command_.reset();
    scene_.driver.Tick(2);
  }
}

}  // namespace
