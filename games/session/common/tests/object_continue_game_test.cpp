// The continue-game object: the pause popup held back while an advertisement shows, the save
// and pause of the attached game, the resume after an advertisement, the periodic save, and a
// game that destroys the object from inside its call.
#include "games/session/common/object_continue_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testing/frame_driver.h"

namespace {

using Corvel::Game::Object_Continue_Game;

class Game final : public Corvel::Game::IContinueGame {
 public:
  void SaveGame() override { calls.push_back("save"); }
  void Pause() override { calls.push_back("pause"); }
  void Resume() override {
    calls.push_back("resume");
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
    object->showPausePopup = [this] { ++popups; };
  }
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
  const Case cases[] = {
      {false, true, 1, {"save", "pause"}},
      {true, true, 0, {"save", "pause"}},
      {false, false, 1, {}},
      {true, false, 0, {}},
  };
  for (const Case& c : cases) {
    game->calls.clear();
    popups = 0;
    object->ReadyForAds(c.pendingAds);
    EXPECT_EQ(object->pendingAds(), c.pendingAds);
    object->Pause(c.pauseStatus);
    EXPECT_EQ(popups, c.popups) << c.pendingAds << c.pauseStatus;
    EXPECT_EQ(game->calls, c.calls) << c.pendingAds << c.pauseStatus;
  }
}

TEST_F(ContinueGameTest, TheGameIsSavedOnceASecondWhileAttached) {
  driver.TickFor(2.6);
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "save"), 2);
  object->Dettach();
  driver.TickFor(2.0);
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "save"), 2);
  object->OnResume();
  EXPECT_EQ(std::count(game->calls.begin(), game->calls.end(), "resume"), 0);
}

TEST_F(ContinueGameTest, AResumeThatDetachesOrDestroysTheObjectIsSafe) {
  struct Case {
    const char* name;
    std::function<void()> inside;
  };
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
    game->onResume = nullptr;
    driver.TickFor(1.5);
  }
}

}  // namespace
