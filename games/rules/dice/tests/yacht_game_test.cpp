// The five-dice session rules against a recording dice engine: the clock, the end of a match,
// the score, continued and saved matches, the event queue and playing again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/dice/tests/fake_dice_engine.h"
#include "games/rules/dice/yacht_game.h"

namespace {

using namespace yacht_test;
using Corvel::Shared::INVENTORY;
using Corvel::Shared::QUEST_GAME_ATTAIN;
using End = YachtGame::GameEndType;

// Runs whole matches against the recording engine and listener by stepping the clock in 50 ms
// updates, then checks the clock, the end reason, the scores and the events raised. Most tests
// build a game from this initial data and the fixture's ports, and the continued ones also pass a
// saved match made by the fixture. Events are queued by the game and reach the listener during an
// update, so a test has to call Update before it looks at them.
std::shared_ptr<Data_Initialize> Init(rt::NList<QUEST_GAME_ATTAIN> missions = {}) {
  auto init = std::make_shared<Data_Initialize>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  init->MissionList = std::move(missions);
  return init;
}

class YachtGameTest : public ::testing::Test {
 protected:
  // Both ports must be set before a game is built: a new game already has the avatar items in its
  // cache before its first update.
  void SetUp() override {
    YachtPorts::SetDiceEngine(engine_);
    YachtPorts::SetProfileItems(profile_);
  }
  // The default argument is evaluated on every call, so each game gets its own initial data and a
  // replay length changed by one game does not reach the next.
  std::unique_ptr<YachtGame> NewGame(std::shared_ptr<Data_Initialize> init = Init()) {
    return std::make_unique<YachtGame>(listener_, std::move(init), false, nullptr, false, false);
  }
  // A saved match to continue from, ended with the given reason.
  std::shared_ptr<GameData> Saved(End end, int32_t time) {
    auto cache = std::make_shared<GameCache>();
    cache->TimeMs = time;
    cache->LimitTimeMs = 360000;
    // A win is kept apart from the other ends: Exit, Skip and TimeOver set this flag, Won sets the
    // next one, and None sets neither.
    cache->IsGameOver = end != End::None && end != End::Won;
    cache->IsGameWon = end == End::Won;
    cache->GameEndReson = end;
    // Not the default of a fresh match, so a continued game that reports 1 must have taken it from
    // here.
    cache->ReGameTimes = 1;
    auto data = std::make_shared<GameData>();
    data->Data_Initialize = Init();
    data->GameCache = cache;
    data->IsContinue = true;
    return data;
  }

  std::shared_ptr<FakeDiceEngine> engine_ = std::make_shared<FakeDiceEngine>();
  std::shared_ptr<FakeProfile> profile_ = std::make_shared<FakeProfile>();
  std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

TEST(YachtGameScoreTest, TotalScoreAddsTheLeadOverTheBot) {
  struct Case {
    int32_t score, coach, bonus, total;
  };
  // The lead counts on top of the score and a deficit costs nothing: 200 against 150 gives 200 +
  // 50 = 250, 150 against 200 stays 150, and 120 against 20 with a bonus of 5 gives 120 + 100 + 5
  // = 225.
  for (const Case& c : {Case{200, 150, 0, 250}, Case{150, 200, 0, 150}, Case{100, 100, 0, 100},
                        Case{0, 0, 0, 0}, Case{120, 20, 5, 225}}) {
    YachtGameScore score{c.score, c.coach, c.bonus};
    EXPECT_EQ(score.TotalScore(), c.total) << c.score << " vs " << c.coach;
  }
}

TEST(YachtBotSeedTest, TheSeedIsTheIntegerOptionOrZero) {
  struct Case {
    const char* name;
    bool hasOption;
    bool hasMap;
    const char* value;  // nullptr: no entry
    int32_t seed;
  };
  const std::vector<Case> cases = {
      {"two", true, true, "2", 2},
      {"negative", true, true, "-3", -3},
      {"not a number", true, true, "x", 0},
      {"missing entry", true, true, nullptr, 0},
      {"no option map", true, false, nullptr, 0},
      {"no game option", false, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto init = Init();
    if (c.hasOption) {
      init->GameOption = std::make_shared<Corvel::Shared::GameOption>();
      if (c.hasMap) {
        // The option map is itself optional and has to be created before entries can be added; the
        // case without a map leaves it empty.
        init->GameOption->option.emplace();
        if (c.value) init->GameOption->option->Add(rt::NStr("yacht_bot_seed"), rt::NStr(c.value));
        // A second entry keeps the map from being empty in the missing-entry case, where a lookup
        // that ignored the key would return 9 instead of 0.
        init->GameOption->option->Add(rt::NStr("other"), rt::NStr("9"));
      }
    }
    // The seed is read without any update, so it has to be set by the constructor.
    YachtGame game(nullptr, init, false, nullptr, true, false);
    EXPECT_EQ(game.BotSeed, c.seed);
  }
}

TEST_F(YachtGameTest, TimeOverComesAtTheFirstUpdateAfterTheLimit) {
  auto game = NewGame();
  game->Update(50);
  EXPECT_EQ(listener_->events, std::vector<std::string>{"DealNewGame"});
  while (game->GameTimeMs < 360000) game->Update(50);
  // Reaching the limit exactly is not a time-out; the clock has to go past it.
  EXPECT_FALSE(game->IsGameOver);
  game->Update(50);  // the clock reaches 360050
  EXPECT_EQ(game->GameTimeMs, 360050);
  EXPECT_FALSE(game->IsGameOver);
  EXPECT_TRUE(game->IsTimeOut());
  // Set after the clock has passed the limit, so finding 180 and 90 in the score shows that the
  // totals are fetched when the match ends.
  engine_->humanScore = 180;
  engine_->opponentScore = 90;
  // The limit is tested against the clock as it stood before this update. The update before it
  // took the clock from 360000 to 360050 without ending the match, and this one ends it and leaves
  // the clock alone.
  game->Update(50);
  EXPECT_TRUE(game->IsGameOver);
  EXPECT_EQ(game->GameEndReson, End::TimeOver);
  EXPECT_EQ(game->GameTimeMs, 360050);  // stopped
  EXPECT_EQ(listener_->events, (std::vector<std::string>{"DealNewGame", "GameOver time"}));
  EXPECT_EQ(game->ScoreInfo->Score, 180);
  EXPECT_EQ(game->GetGameCache()->ScoreInfo->CoachScore, 90);
  EXPECT_EQ(game->GetInitData()->ReplayTimeMs, 360000);
}

TEST_F(YachtGameTest, ExitAndSkipSetTheReplayLengthAndAWinLeavesIt) {
  struct Case {
    const char* name;
    // A member pointer lets one loop body drive both ends. It is called through game.get() because
    // unique_ptr has no ->* operator.
    void (YachtGame::*end)();
    End reason;
    // A multiple of 50, so the loop stops exactly on it and the replay length can be compared for
    // equality.
    int32_t replayTime;
    const char* event;
  };
  const std::vector<Case> cases = {
      {"exit", &YachtGame::ExitGame, End::Exit, 123450, "GameOver exit"},
      {"skip", &YachtGame::SkipGame, End::Skip, 123450, "GameOver skip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listener_->events.clear();
    auto game = NewGame();
    while (game->GameTimeMs < 123450) game->Update(50);
    (game.get()->*c.end)();
    game->Update(50);
    EXPECT_EQ(game->GetInitData()->ReplayTimeMs, c.replayTime);
    EXPECT_EQ(game->GameEndReson, c.reason);
    EXPECT_EQ(listener_->events.back(), c.event);
  }
  listener_->events.clear();
  engine_->humanScore = 200;
  engine_->opponentScore = 150;
  auto game = NewGame();
  while (game->GameTimeMs < 123450) game->Update(50);
  // The argument matches neither engine total. The expected 250 is 200 plus the lead of 50, so the
  // score comes from the engine and not from this number.
  game->OnGameComplete(999);
  game->Update(50);
  // A win keeps the full 360000, unlike the two ends above, which cut the replay length to the
  // time played.
  EXPECT_EQ(game->GetInitData()->ReplayTimeMs, 360000);
  EXPECT_TRUE(game->IsGameWon);
  EXPECT_EQ(game->GameEndReson, End::Won);
  EXPECT_EQ(game->TimeBonus, 0);
  EXPECT_EQ(game->ScoreInfo->TimeBonus, 0);
  EXPECT_EQ(game->ScoreInfo->TotalScore(), 250);
  EXPECT_EQ(listener_->events.back(), "WonGame");
}

TEST_F(YachtGameTest, ARecordedEndStopsTheClockIsSavedAndIsRaisedOnlyWhenReported) {
  engine_->humanScore = 180;
  auto game = NewGame();
  while (game->GameTimeMs < 1000) game->Update(50);
  // Records the win in the cache and stops the clock but queues no event; the event comes later,
  // from OnGameComplete.
  game->RecordGameComplete();
  const int32_t stopped = game->GameTimeMs;
  // Drops the deal event, so whatever appears from here on was raised after the recorded end.
  listener_->events.clear();
  game->Update(50);
  // Comes too late to count: the match already has an end, so the reason stays Won and no GameOver
  // is raised.
  game->TimeOver();
  game->Update(50);
  EXPECT_TRUE(listener_->events.empty()) << "neither the win nor a time-out is raised";
  EXPECT_EQ(game->GameTimeMs, stopped);
  EXPECT_EQ(game->GameCache->GameEndReson, End::Won);
  EXPECT_TRUE(game->GameCache->IsGameWon);
  EXPECT_EQ(game->ScoreInfo->Score, 180);
  game->OnGameComplete(180);
  game->Update(50);
  EXPECT_EQ(listener_->events, std::vector<std::string>{"WonGame"});
}

TEST_F(YachtGameTest, AContinuedMatchReplaysItsEndThenContinuesInOneUpdate) {
  struct Case {
    End end;
    std::vector<std::string> events;
  };
  // The event of the saved end comes first and ContinueGame second. A match saved while still
  // running has no end to repeat.
  const std::vector<Case> cases = {
      {End::Exit, {"GameOver exit", "ContinueGame"}},
      {End::Skip, {"GameOver skip", "ContinueGame"}},
      {End::TimeOver, {"GameOver time", "ContinueGame"}},
      {End::Won, {"WonGame", "ContinueGame"}},
      {End::None, {"ContinueGame"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.end));
    listener_->events.clear();
    YachtGame game(listener_, Init(), false, Saved(c.end, 2000), false, false);
    // The constructor may queue events but must not deliver them; they arrive with the first
    // update.
    EXPECT_TRUE(listener_->events.empty());
    game.Update(50);
    EXPECT_EQ(listener_->events, c.events);
    EXPECT_EQ(game.ReGameTims, 1);
    EXPECT_EQ(game.GameEndReson, c.end);
    // A match that had ended keeps its saved time, while an unfinished one runs on from 2000 to
    // 2050 in the same update.
    EXPECT_EQ(game.GameTimeMs, c.end == End::None ? 2050 : 2000);
  }
}

TEST_F(YachtGameTest, AMatchBuiltForSavingRaisesNothingAndKeepsNoListener) {
  for (bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "continued" : "new");
    YachtGame game(listener_, Init(), false, continued ? Saved(End::Exit, 500) : nullptr, true,
                   false);
    // The listener passed to the constructor is dropped when the fifth argument is true, for new
    // and continued matches alike.
    EXPECT_EQ(game.GetGameEventListener(), nullptr);
    EXPECT_TRUE(game.GameEventQueue.empty());
    game.Update(50);
    EXPECT_TRUE(listener_->events.empty());
  }
}

TEST_F(YachtGameTest, EventsWithoutAListenerWaitAndArriveInOrderAtTheFirstUpdateWithOne) {
  // The last argument marks a tutorial, which shows up later in the recorded deal event.
  YachtGame game(nullptr, Init(), false, nullptr, false, true);
  game.Update(50);
  game.ExitGame();
  game.Update(50);
  // With no listener the updates leave the deal and the exit in the queue instead of discarding
  // them.
  EXPECT_EQ(game.GameEventQueue.size(), 2u);
  game.GameEventListener = listener_;
  // The match is already over at this point, yet an update still delivers what is waiting.
  game.Update(50);
  EXPECT_EQ(listener_->events, (std::vector<std::string>{"DealNewGame tutorial", "GameOver exit"}));
  EXPECT_TRUE(game.GameEventQueue.empty());
}

TEST_F(YachtGameTest, ANewMatchTakesTheAvatarItemsAndPlayingAgainKeepsThem) {
  // BORDER is left out to show that the cache still gets an entry for it, with the value 0.
  profile_->items = {{INVENTORY::BACKGROUND, 31}, {INVENTORY::AVATAR, 7}};
  auto game = NewGame(Init(rt::NList<QUEST_GAME_ATTAIN>{QUEST_GAME_ATTAIN::PENTROLL_BONUS}));
  const auto& avatar = game->GetGameCache()->AvatarInfo;
  ASSERT_TRUE(avatar.has_value());
  std::vector<std::pair<INVENTORY, int32_t>> entries(avatar->begin(), avatar->end());
  EXPECT_EQ(entries,
            (std::vector<std::pair<INVENTORY, int32_t>>{
                {INVENTORY::BACKGROUND, 31}, {INVENTORY::AVATAR, 7}, {INVENTORY::BORDER, 0}}));

  game->Update(50);
  // The log, the bonus, the exit and the updates move the match away from its starting state, so
  // the checks after ProcReGame compare against something that had changed.
  game->AddGameLog(std::make_shared<DiceSelect>());
  game->OnBonus();
  game->Update(50);
  game->ExitGame();
  game->Update(50);
  listener_->events.clear();
  // Held across ProcReGame to check that a different cache object takes its place and the old one
  // is not merely cleared.
  const auto oldCache = game->GetGameCache();

  game->ProcReGame();
  EXPECT_NE(game->GetGameCache(), oldCache);
  EXPECT_TRUE(game->GetLogs().empty());
  EXPECT_EQ(game->GetYachtMission().GetMissionAttrs().Get(QUEST_GAME_ATTAIN::PENTROLL_BONUS), 0);
  EXPECT_EQ(game->ReGameTims, 1);
  EXPECT_EQ(game->GetGameCache()->ReGameTimes, 1);
  ASSERT_TRUE(game->GetGameCache()->AvatarInfo.has_value());
  EXPECT_EQ(game->GetGameCache()->AvatarInfo->Get(INVENTORY::BACKGROUND), 31);
  EXPECT_EQ(game->GameTimeMs, 0);
  EXPECT_FALSE(game->IsEnd());
  EXPECT_EQ(game->GameEndReson, End::None);
  EXPECT_EQ(game->LogStartIndex, 0);
  game->Update(50);
  // Playing again queues no new deal event, in contrast to a newly built game, while the clock
  // runs from 0 as usual.
  EXPECT_TRUE(listener_->events.empty());
  EXPECT_EQ(game->GameTimeMs, 50);
}

// Destroyed from inside: the listener ends the instance that owns the game and its router
// while the game is handing out its events.
TEST_F(YachtGameTest, AListenerMayDestroyTheGameWhileItDeliversItsEvents) {
  // Members are destroyed in reverse order, so the life token ends before the game, and callbacks
  // tied to it have expired by the time the game goes.
  struct Instance {
    std::shared_ptr<Router_Game_Event> router = std::make_shared<Router_Game_Event>();
    std::unique_ptr<YachtGame> game;
    rt::LifeToken life;
  };
  auto instance = std::make_unique<Instance>();
  instance->game =
      std::make_unique<YachtGame>(instance->router, Init(), false, nullptr, false, false);
  // Lives outside the instance because it is written and read around the instance's destruction.
  std::vector<std::string> seen;
  instance->router->AddCallback_Game_EventSafe<DealNewGame>(
      std::make_shared<Callback_Game_Event<DealNewGame>>(instance->life, [&](const DealNewGame&) {
        // Recorded before the reset. The lambda captures the test's locals by reference and not
        // the instance itself, so nothing it uses disappears with the game.
        seen.push_back("deal");
        instance.reset();
      }));
  instance->router->AddCallback_Game_EventSafe<GameOver>(
      std::make_shared<Callback_Game_Event<GameOver>>(
          instance->life, [&](const GameOver&) { seen.push_back("over"); }));
  instance->game->ExitGame();  // a second event behind the deal
  // The game is deleted while this call is still on the stack, so after handing out an event the
  // delivery code must not touch the game's members unless it knows the game still lives.
  instance->game->Update(50);
  EXPECT_EQ(instance, nullptr);
  // The GameOver was already queued behind the deal, but it must not be delivered once its owner
  // is gone.
  EXPECT_EQ(seen, std::vector<std::string>{"deal"});
}

}  // namespace
