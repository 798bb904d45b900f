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
#include "engine/ui/image.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/world_roll_mere_match.h"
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

std::vector<T> StandardCategories();

using TestApp = dice_test_support::TestAppManager;

// Keeps every record the driver writes, over restarts of the managers.
class LogInput final : public Logic_Roll_Mere_Game::GameLogInput {
 public:
  void AddLog(std::shared_ptr<Corvel::GameLogic::Yacht::Base_Game_Log> log) override;
  template <class R>
  int Count() const {
    return static_cast<int>(std::count_if(logs.begin(), logs.end(), [](const auto& log) {
      return dynamic_cast<const R*>(log.get()) != nullptr;
    }));
  }
  std::vector<std::shared_ptr<Corvel::GameLogic::Yacht::Base_Game_Log>> logs;
};

std::shared_ptr<Corvel::GameLogic::YachtGame> NewYachtGame(bool isReplay);

// While it lives: the pictures "Avatars/Me" (the user's chosen avatar, through an avatar
// manager) and "Avatars/Bot" are loaded.
struct AvatarPictures {
  AvatarPictures();
  ~AvatarPictures();
  AvatarPictures(const AvatarPictures&) = delete;
  AvatarPictures& operator=(const AvatarPictures&) = delete;
  eng::SpritePtr me;
  eng::SpritePtr bot;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Avatar> avatars;
};

// Registers the shell's in-game settings popup (its music, sound and vibration switches, and
// its "KeepPlaying", "EndGame" and "Close" buttons) and points the UI manager's settings popup
// path at it, with empty dice definitions when it has none.
void UseSettingsPopupTemplate(Rollmere::Manager_Roll_Mere_UI& ui);

class MatchRun : public localization_test_support::LocalizationRun {
 public:
  MatchRun();
  ~MatchRun() override;
  void SetUp() override;
  void TearDown() override;

  // Every manager made anew, the stored data loaded from the file.
  void StartManagers();

  void DropManagers();

  // A hint text as the banner shows it.
  static std::string Loc(const char* key);

  // The sounds asked for since the last call, oldest first.
  std::vector<Rollmere::HookPtr> Played();

  void Save();

  bool WaitForPlayerTurn(int maxFrames = 2000);

  // The fixed human: rolls until no roll is left, holding nothing, then scores the open slot
  // that scores most (the lowest index on ties).
  void PlayHumanTurn();

  // The human's open slot that scores most with the hand (the lowest index on ties) and, when
  // asked, its score; -1 when none is open.
  int32_t BestOpenSlot(int32_t* bestScore = nullptr) const;

  // Selects the open slot that scores most with the hand (the lowest index on ties), then scores.
  void ScoreBestOpenSlot();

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
