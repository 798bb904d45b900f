// A platform match on the dice screens with the leagues hub standing: the app offers no deal of
// its own, the match's end reaches the platform only once the hub is left, and only once, and
// the platform may end the session (and the match driver) from inside that call.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/runtime/life_token.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/templates_roll_mere_screens.h"
#include "games/dice/tests/match_test_support.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/dice/yacht_game.h"
#include "games/rules/dice/yacht_records.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"

namespace platform_match_end_test {

namespace Ya = Corvel::GameLogic::Yacht;

class PlatformMatchEndTest : public match_test_support::MatchRun {
 protected:
  void SetUp() override {
    MatchRun::SetUp();
    holder = eng::SceneObject::Create("LeaguesScreens");
    leagues->leaguesPrefabDefs =
        Rollmere::Templates_Roll_Mere_Screens::LeaguesScreens(holder.Get());
    leagues->uiManager->InitUI();
    ASSERT_NE(leagues->uiManager->leaguesHubController, nullptr);
    // The platform's game, whose end the test hears.
    router = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    router->AddCallback_Game_EventSafe<Ya::WonGame>(
        std::make_shared<Corvel::GameLogic::Callback_Game_Event<Ya::WonGame>>(
            life, [this](const Ya::WonGame&) {
              ++ends;
              if (destroyDriverOnEnd) eng::DestroyImmediate(driver.Get());
            }));
    auto init = std::make_shared<Ya::Data_Initialize>();
    init->Version = 1;
    platform =
        std::make_shared<Corvel::GameLogic::YachtGame>(router, init, false, nullptr, false, false);
    driver->SetYachtGame(platform);
    driver->SetIsPlatformMatch(true);
  }
  void TearDown() override {
    if (eng::SceneObject* held = holder.Get()) eng::DestroyImmediate(held);
    MatchRun::TearDown();
  }

  // The platform's game delivers its queued events, as its session's clock does each tick.
  void Deliver() { platform->Update(50); }

  void PlayToTheEnd() {
    driver->DealNextGameByRozed(false);
    for (int turn = 0; turn < 20 && !driver->IsGameComplete(); ++turn) PlayHumanTurn();
    ASSERT_TRUE(driver->IsGameComplete());
    frames->Tick(60);
    Deliver();
  }

  eng::ObjPtr<eng::SceneObject> holder;
  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> router;
  std::shared_ptr<Corvel::GameLogic::YachtGame> platform;
  rt::LifeToken life;
  int ends = 0;
  bool destroyDriverOnEnd = false;
};

TEST_F(PlatformMatchEndTest, TheAppDealsNothingOfItsOwnInsideAPlatformMatch) {
  EXPECT_TRUE(ui->GetPlayMenuButtons().empty()) << "no new game or plus game in the menu";
  driver->DealNextGameByRozed(false);
  ASSERT_TRUE(driver->IsGameInProgress());
  ui->DealNewGame(Rollmere::GameType::Standard, false, true);
  EXPECT_TRUE(driver->IsGameInProgress()) << "the platform's match is not forfeited";
  EXPECT_EQ(ends, 0);
}

TEST_F(PlatformMatchEndTest, TheMatchsEndReachesThePlatformOnceTheHubIsLeftAndOnlyOnce) {
  PlayToTheEnd();
  EXPECT_EQ(ends, 0) << "the results and the hub come first";
  EXPECT_TRUE(driver->IsMatchEndWaitingForPlatform());
  ui->HandleLeaguesHubCloseButtonClicked(true);
  Deliver();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(driver->IsMatchEndWaitingForPlatform());
  ui->HandleLeaguesHubCloseButtonClicked(true);
  driver->HandOverMatchEndToPlatform();
  Deliver();
  EXPECT_EQ(ends, 1) << "one end for the match";
}

// The player leaves the app while the hub stands: the game saved to continue carries the won
// end, and the next start raises it (so the session sends it) once.
TEST_F(PlatformMatchEndTest, LeavingWithTheHubOpenKeepsTheEndForTheNextStartOnce) {
  PlayToTheEnd();
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(platform->IsGameWon) << "the platform's game holds the end at once";
  const int32_t total = platform->ScoreInfo ? platform->ScoreInfo->Score : -1;
  EXPECT_EQ(total, Rollmere::Scoring_Roll_Mere::GetTotalScore(driver->humanGameModel()));
  // What the session saves on pausing, then the app goes away.
  const auto saved = std::make_shared<Ya::GameData>(Ya::GameData::Create(*platform, true));
  eng::DestroyImmediate(driver.Get());
  platform.reset();
  EXPECT_EQ(ends, 0);
  // The next start continues the saved game.
  auto init = std::make_shared<Ya::Data_Initialize>();
  init->Version = 1;
  auto continued =
      std::make_shared<Corvel::GameLogic::YachtGame>(router, init, false, saved, false, false);
  continued->Update(50);
  continued->Update(50);
  EXPECT_EQ(ends, 1);
  ASSERT_NE(continued->ScoreInfo, nullptr);
  EXPECT_EQ(continued->ScoreInfo->Score, total);
}

TEST_F(PlatformMatchEndTest, ThePlatformMayEndTheDriverFromInsideTheMatchsEnd) {
  PlayToTheEnd();
  destroyDriverOnEnd = true;
  ui->HandleLeaguesHubCloseButtonClicked(true);
  Deliver();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(driver.IsAlive());
  ui->HandleLeaguesHubCloseButtonClicked(true);
  frames->Tick(5);
  Deliver();
  EXPECT_EQ(ends, 1);
}

// Leaving the hub by its close button is what hands the finished match to the platform, through
// the hub's own close event, as the running client's hub has it.
TEST_F(PlatformMatchEndTest, TheHubsCloseButtonHandsTheFinishedMatchToThePlatformOnce) {
  leagues->DoFirstUpdate();
  ZVM::Leagues::Controller_ZVM_Leagues_Hub* hub = leagues->uiManager->leaguesHubController.Get();
  ASSERT_NE(hub, nullptr);
  PlayToTheEnd();
  EXPECT_EQ(ends, 0);
  ui->DismissAllViewsImmediately();
  leagues->uiManager->ShowLeaguesHubUI();
  ASSERT_TRUE(frames->TickUntilWithin([&] { return ui->IsViewDisplayed(hub); }, 120.0));
  ZVM::Leagues::Elements_ZVM_Leagues_Hub* layout = hub->currentlyDisplayedElement();
  ASSERT_TRUE(layout != nullptr && layout->buttonClose);
  destroyDriverOnEnd = true;
  layout->buttonClose->OnClick().Invoke();
  Deliver();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(driver.IsAlive()) << "the platform ended the session on the match's end";
}

}  // namespace platform_match_end_test
