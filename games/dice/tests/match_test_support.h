// A running dice match for tests: the framework's app manager saving into a real file of the
// run's temporary data folder, the timer manager on the frame loop, the league with the 13
// standard categories and 13 turns, the bot manager, the board with a recorder, the platform's
// dice game and a log input that keeps every record, and the match driver.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/dice_test_support.h"
#include "games/rules/dice/yacht_game.h"
#include "services/manager_advertisement.h"
#include "testing/frame_driver.h"

namespace match_test_support {

using Rollmere::GameType;
using Rollmere::Logic_Roll_Mere_Game;
using T = Rollmere::Slot_Roll_Mere_ScoreType;

inline std::vector<T> StandardCategories() {
  return {T::Ones, T::Twos, T::Threes, T::Fours, T::Fives, T::Sixes, T::ThreeOfAKind,
          T::FourOfAKind, T::FullHouse, T::SmallStraight, T::LargeStraight, T::Quintzo, T::Chance};
}

using TestApp = dice_test_support::TestAppManager;

// Hooks the match's managers into the app manager's update, save and load.
inline void HookMatchIntoApp(TestApp& app) {
  app.update = [](KVX::KVXTimeVals timeVals) {
    if (auto* driver = Logic_Roll_Mere_Game::instance().Get()) driver->DoUpdate(timeVals);
  };
  app.save = [](KVX::KVXIStorageWriter* writer) {
    Rollmere::Statistics_Roll_Mere::instance().SaveMyData(writer);
    if (auto* driver = Logic_Roll_Mere_Game::instance().Get()) driver->SaveMyData(writer);
  };
  app.load = [](KVX::KVXIStorageReader* reader) {
    Rollmere::Statistics_Roll_Mere::instance().LoadMyData(reader);
    if (auto* driver = Logic_Roll_Mere_Game::instance().Get()) driver->LoadMyData(reader);
  };
}

// Keeps every record the driver writes, over restarts of the managers.
class LogInput final : public Logic_Roll_Mere_Game::GameLogInput {
 public:
  void AddLog(std::shared_ptr<Corvel::GameLogic::Yacht::Base_Game_Log> log) override { logs.push_back(std::move(log)); }
  template <class R>
  int Count() const {
    return static_cast<int>(std::count_if(logs.begin(), logs.end(), [](const auto& log) {
      return dynamic_cast<const R*>(log.get()) != nullptr;
    }));
  }
  std::vector<std::shared_ptr<Corvel::GameLogic::Yacht::Base_Game_Log>> logs;
};

inline std::shared_ptr<Corvel::GameLogic::YachtGame> NewYachtGame(bool isReplay) {
  auto init = std::make_shared<Corvel::GameLogic::Yacht::Data_Initialize>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  return std::make_shared<Corvel::GameLogic::YachtGame>(nullptr, init, isReplay, nullptr, false, false);
}

class MatchRun : public localization_test_support::LocalizationRun {
 public:
  void SetUp() override {
    LocalizationRun::SetUp();
    frames = std::make_unique<testing_support::FrameDriver>(0.05);
    StartManagers();
  }
  void TearDown() override {
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
  }

  // Every manager made anew, the stored data loaded from the file.
  void StartManagers() {
    auto* root = eng::SceneObject::Create("App");
    timers = root->AddComponent<KVX::KVXTimerManager>();
    KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer,
                                        [] { return static_cast<KVX::KVXIUpdatable*>(KVX::KVXTimerManager::instance().Get()); });
    root->AddComponent<KVX::KVXStorageManager>();
    leagues = eng::SceneObject::Create("Leagues")->AddComponent<Rollmere::Manager_Roll_Mere_Leagues>();
    auto definition = std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_ID_ScoreTypes>();
    definition->leaguesID = 2001012;
    definition->scoreTypes = StandardCategories();
    definition->maxTurns = 13;
    leagues->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
    leagues->leaguesConfiguration->slotTypesForLeagueID.push_back(definition);
    leagues->leaguesConfiguration->tiers = Rollmere::Assets_Roll_Mere_Bots::LoadLeagueBotTiers();
    leagues->activeLeaguesPlayers = {{1, "me", true, nullptr}, {4242, "Opal", false, nullptr}};
    bots = eng::SceneObject::Create("Bots")->AddComponent<Rollmere::Manager_Roll_Mere_Bot>();
    bots->ftueBotParamsDefinition =
        Rollmere::Assets_Roll_Mere_Bots::LoadBotParameters(Rollmere::Assets_Roll_Mere_Bots::FIRST_GAME_BOT_PATH);
    bots->_hintBotParamsDefinition =
        Rollmere::Assets_Roll_Mere_Bots::LoadBotParameters(Rollmere::Assets_Roll_Mere_Bots::HINT_BOT_PATH);
    ui = eng::SceneObject::Create("UI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    ui->SetRecorder([this](const std::string& line) { board.push_back(line); });
    Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
    audio = eng::SceneObject::Create("Audio")->AddComponent<Rollmere::Manager_Roll_Mere_Audio>();
    if (!audioHooks) audioHooks = Rollmere::Hooks_Roll_Mere_Audio::Load();
    audio->SetAudioHooks(audioHooks);
    driver = eng::SceneObject::Create("Match")->AddComponent<Logic_Roll_Mere_Game>();
    driver->SetGameLogInput(logInput);
    driver->SetYachtGame(yacht);
    app = root->AddComponent<TestApp>();
    HookMatchIntoApp(*app);
    // The app's first frames: its system checks, then the load and the first updates.
    frames->Tick(3);
    driver->DoFirstUpdate();
  }

  void DropManagers() {
    eng::DestroyImmediate(driver);
    eng::DestroyImmediate(ui);
    eng::DestroyImmediate(bots);
    eng::DestroyImmediate(leagues);
    eng::DestroyImmediate(app);
    eng::DestroyImmediate(audio);
    eng::DestroyImmediate(timers);
    frames->Tick(1);
  }

  // A hint text as the banner shows it.
  static std::string Loc(const char* key) {
    return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
  }

  // The sounds asked for since the last call, oldest first.
  std::vector<Rollmere::HookPtr> Played() {
    std::vector<Rollmere::HookPtr> played;
    for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) played.push_back(request->requestedHook);
      }
    }
    audio->StopAllAudio(false);
    return played;
  }

  void Save() { app->SaveApplicationState(true, false, true); }

  bool WaitForPlayerTurn(int maxFrames = 2000) {
    return frames->TickUntil([this] { return driver->IsPlayerTurn() || driver->IsGameComplete(); }, maxFrames);
  }

  // The fixed human: rolls until no roll is left, holding nothing, then scores the open slot
  // that scores most (the lowest index on ties).
  void PlayHumanTurn() {
    ASSERT_TRUE(WaitForPlayerTurn());
    for (int roll = 0; roll < 3; ++roll) {
      driver->OnRollButtonPressed();
      ASSERT_TRUE(WaitForPlayerTurn());
    }
    ScoreBestOpenSlot();
  }

  // Selects the open slot that scores most with the hand (the lowest index on ties), then scores.
  void ScoreBestOpenSlot() {
    int32_t best = -1;
    int32_t bestScore = -1;
    for (int32_t index : driver->GetEmptySlotIndices(0)) {
      const int32_t score =
          Rollmere::Scoring_Roll_Mere::GetScore(driver->humanGameModel(), Logic_Roll_Mere_Game::GetSlotTypeFromSlotIndex(index));
      if (score > bestScore) {
        best = index;
        bestScore = score;
      }
    }
    ASSERT_NE(best, -1);
    if (driver->currentSelectedSlotIndex() != best) driver->OnScorecardSlotClicked(best);
    ASSERT_EQ(driver->currentSelectedSlotIndex(), best);
    driver->OnScoreButtonPressed();
  }

  std::unique_ptr<testing_support::FrameDriver> frames;
  Rollmere::Statistics_Roll_Mere& statistics = Rollmere::Statistics_Roll_Mere::instance();
  // Read from the shipped catalogue once the content folder is configured.
  std::shared_ptr<Rollmere::Hooks_Roll_Mere_Audio> audioHooks;
  std::shared_ptr<LogInput> logInput = std::make_shared<LogInput>();
  std::shared_ptr<Corvel::GameLogic::YachtGame> yacht = NewYachtGame(false);
  std::vector<std::string> board;
  // Handles: a test may destroy any of them.
  eng::ObjPtr<KVX::KVXTimerManager> timers;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Leagues> leagues;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Audio> audio;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Bot> bots;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui;
  eng::ObjPtr<Logic_Roll_Mere_Game> driver;
  eng::ObjPtr<TestApp> app;
};

}  // namespace match_test_support
