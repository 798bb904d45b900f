// The continue-game object: the pause popup held back while an advertisement shows, the save
// and pause of the attached game, the resume after an advertisement, the periodic save, and a
// game that destroys the object from inside its call.
#include "games/session/common/object_continue_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/common/context_game.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Game::Object_Continue_Game;

// Puts every call into one list in the order it arrives, so a comparison checks order and absence
// as well as presence.
class Game final : public Corvel::Game::IContinueGame {
 public:
  void SaveGame() override { calls.push_back("save"); }
  void Pause() override { calls.push_back("pause"); }
  void Resume() override {
    calls.push_back("resume");
    // The call is recorded before the hook runs, so it is in the list even when the hook detaches
    // or destroys the caller.
    if (onResume) onResume();
  }
  void TimeOut() override { calls.push_back("timeout"); }
  void Focus() override { calls.push_back("focus"); }
  void OnHasFocus(bool focus) override { calls.push_back(focus ? "focus on" : "focus off"); }
  std::vector<std::string> calls;
  std::function<void()> onResume;
};

class ContinueGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = Object_Continue_Game::Instance();
    object->Attach(game);
    // Stands in for the screens and counts requests, so no real popup is built in these tests.
    object->showPausePopup = [this](const rt::DateTime&,
                                    Corvel::Game::Popup_Continue_Game::IListener*) { ++popups; };
    // A start response has to be set, since the object asks for no popup without one.
    auto start = std::make_shared<Corvel::Shared::GameStart>();
    start->roomId = "R0";
    Corvel::Game::Context_Game::Instance().GameStart().SetGameStartResponse(start);
  }
  // Four frames of a quarter second make exactly one second, with no rounding in the sum.
  testing_support::FrameDriver driver{0.25};
  std::shared_ptr<Game> game = std::make_shared<Game>();
  Object_Continue_Game* object = nullptr;
  int popups = 0;
};

TEST_F(ContinueGameTest, PausingShowsThePopupUnlessAnAdvertisementShowsAndSavesThenPausesTheGame) {
  struct Case {
    bool pendingAds;
    bool pauseStatus;
    int popups;
    std::vector<std::string> calls;
  };
  // The two inputs act separately: pending advertisements alone decide the popup, and the pause
  // status alone decides save and pause. In the third row the popup therefore opens although the
  // game is neither saved nor paused.
  const Case cases[] = {
      {false, true, 1, {"save", "pause"}},
      {true, true, 0, {"save", "pause"}},
      {false, false, 1, {}},
      {true, false, 0, {}},
  };
  for (const Case& c : cases) {
    game->calls.clear();
    popups = 0;
    // Runs after the list is cleared, so the third row, which goes from pending to not pending,
    // also shows that ending the advertisement makes no call on the game by itself.
    object->ReadyForAds(c.pendingAds);
    EXPECT_EQ(object->pendingAds(), c.pendingAds);
    object->Pause(c.pauseStatus);
    EXPECT_EQ(popups, c.popups) << c.pendingAds << c.pauseStatus;
    EXPECT_EQ(game->calls, c.calls) << c.pendingAds << c.pauseStatus;
  }
}

TEST_F(ContinueGameTest, TheGameIsSavedOnceASecondWhileAttached) {
  // 2.6 seconds pass the marks at 1 and 2 seconds and stop short of 3, hence two saves.
  driver.TickFor(2.6);
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "save"), 2);
  object->Dettach();
  driver.TickFor(2.0);
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "save"), 2);
  // With no game attached the resume reaches nobody, although the test still holds the game.
  object->OnResume();
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "resume"), 0);
}

TEST_F(ContinueGameTest, AResumeThatDetachesOrDestroysTheObjectIsSafe) {
  struct Case {
    const char* name;
    std::function<void()> inside;
  };
  // Destroying comes last because it uses up the shared instance. Both hooks read the object
  // member when they run, so they act on the instance fetched in that round.
  const Case cases[] = {
      {"detach", [this] { object->Dettach(); }},
      {"destroy", [this] { eng::DestroyImmediate(object); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    object = Object_Continue_Game::Instance();
    if (object == nullptr) break;  // a destroyed shared instance stays gone for the run
    object->Attach(game);
    game->onResume = c.inside;
    game->calls.clear();
    object->ReadyForAds(true);
    object->ReadyForAds(false);
    object->OnResume();
    EXPECT_EQ(game->calls, std::vector<std::string>{"resume"});
    // The hook is removed before more frames run, so it acts once per round.
    game->onResume = nullptr;
    // Runs past the one-second save interval, so periodic work left over from the detached or
    // destroyed object would get its turn here.
    driver.TickFor(1.5);
  }
}

}  // namespace

namespace {

using Corvel::Game::Popup_Continue_Game;

// The tests move this time by hand, independently of the frame driver: ticking frames does not
// bring the expiry closer.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime now = rt::DateTime(2026, 12, 31, 12, 0, 0);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

class ContinuePopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetServerClock(clock);
    object = Object_Continue_Game::Instance();
    object->Attach(game);
    auto start = std::make_shared<Corvel::Shared::GameStart>();
    start->roomId = "R1";
    // 65 seconds ahead, so a popup opened at once shows 01:05.
    start->expireDate = clock->now.AddSeconds(65);
    Corvel::Game::Context_Game::Instance().GameStart().SetGameStartResponse(start);
    // The screens show one popup at a time, with the object as its listener.
    object->showPausePopup = [this](const rt::DateTime& expire,
                                    Popup_Continue_Game::IListener* listener) {
      // Counts requests, including those that find a popup already open.
      ++shown;
      if (popup && popup->IsOpen()) return;
      popup = eng::SceneObject::Create("Popup_Continue_Game")->AddComponent<Popup_Continue_Game>();
      popup->goGamePause = eng::SceneObject::Create("goGamePause");
      popup->goTimesUp = eng::SceneObject::Create("goTimesUp");
      // The object is the listener, so clicks on the popup pass through it to the attached game.
      // The last argument counts how often the popup asks to leave.
      popup->Init(expire, listener, nullptr, [this] { ++exits; });
    };
    // Gives the object the popup last shown, or null before the first. Regaining focus calls Focus
    // on the game when that popup is open.
    object->openPausePopup = [this] { return popup; };
  }

  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  testing_support::FrameDriver driver{0.1};
  std::shared_ptr<Game> game = std::make_shared<Game>();
  Object_Continue_Game* object = nullptr;
  Popup_Continue_Game* popup = nullptr;
  int shown = 0, exits = 0;
};

// Focus changes reach the game even while an advertisement is pending; it is the popup that is
// held back. Losing focus neither saves nor pauses the game, unlike Pause.
TEST_F(ContinuePopupTest, LosingFocusOpensThePopupUnlessAnAdvertisementIsPending) {
  object->ReadyForAds(true);
  object->OnApplicationFocusChanged(false);
  EXPECT_EQ(shown, 0);
  // Regaining focus with no popup open calls no Focus.
  object->OnApplicationFocusChanged(true);
  EXPECT_EQ(game->calls, (std::vector<std::string>{"focus off", "focus on"}));
  object->ReadyForAds(false);
  game->calls.clear();
  object->OnApplicationFocusChanged(false);
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ShownRemainTime(), "01:05");
  object->OnApplicationFocusChanged(true);
  // On return the game gets Focus for the open popup first, then the plain focus notice.
  EXPECT_EQ(game->calls, (std::vector<std::string>{"focus off", "focus", "focus on"}));
}

// Without a start response there is no expiry to show, so the popup is skipped, but the game must
// still be saved and paused.
TEST_F(ContinuePopupTest, NoStartRecordMeansNoPopup) {
  Corvel::Game::Context_Game::Instance().GameStart().SetGameStartResponse(nullptr);
  object->Pause(true);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(game->calls, (std::vector<std::string>{"save", "pause"}));
}

TEST_F(ContinuePopupTest, AfterTheExpiryThePopupTurnsToTimesUpAndItsConfirmEndsTheGame) {
  object->Pause(true);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->goGamePause->ActiveSelf());
  // 65 seconds less 30 leaves the 00:35 expected below.
  clock->now = clock->now.AddSeconds(30);
  driver.TickFor(0.6);
  popup->OnUpdate(0.1f);
  EXPECT_EQ(popup->ShownRemainTime(), "00:35");
  // 66 seconds in total, one past the expiry. A single update is enough to switch the panels.
  clock->now = clock->now.AddSeconds(36);
  popup->OnUpdate(0.1f);
  EXPECT_TRUE(popup->IsTimeOut());
  EXPECT_TRUE(popup->goTimesUp->ActiveSelf());
  EXPECT_FALSE(popup->goGamePause->ActiveSelf());
  // The text stops updating once timed out.
  driver.TickFor(0.6);
  popup->OnUpdate(0.1f);
  EXPECT_EQ(popup->ShownRemainTime(), "00:35");
  // Drops the save and pause made by Pause, and any periodic save from the ticks since, so that
  // the confirm's own call stands alone.
  game->calls.clear();
  popup->OnClickConfirm();
  EXPECT_EQ(game->calls, std::vector<std::string>{"timeout"});
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(popup->IsOpen());
}

TEST_F(ContinuePopupTest, ResumingFromThePopupResumesTheGameAlsoWhenTheGameDestroysThePopup) {
  object->Pause(true);
  ASSERT_TRUE(popup);
  // The popup is destroyed while its own OnClickResume is still running, so nothing after the
  // game's call can count on the popup. The test too looks just at the game's calls from then on.
  game->onResume = [this] { eng::DestroyImmediate(popup->GetSceneObject()); };
  game->calls.clear();
  popup->OnClickResume();
  EXPECT_EQ(game->calls, std::vector<std::string>{"resume"});
}

TEST_F(ContinuePopupTest, FramesEveryFourTenthsOfASecondSaveEveryThirdFrame) {
  driver.SetStep(0.4);
  object->Attach(game);
  game->calls.clear();
  std::vector<int> savedAt;
  for (int frame = 1; frame <= 9; ++frame) {
    // Comparing the count around a single tick ties each save to its frame.
    const auto before = std::count(game->calls.begin(), game->calls.end(), "save");
    driver.Tick(1);
    if (std::count(game->calls.begin(), game->calls.end(), "save") > before)
      savedAt.push_back(frame);
  }
  EXPECT_EQ(savedAt, (std::vector<int>{3, 6, 9}));
}

}  // namespace
