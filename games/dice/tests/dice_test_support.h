// Test helpers for the dice bots: a game's leagues manager, scorecard edits and bots with
// chosen parameters.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_time_vals.h"
#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace dice_test_support {

using T = Rollmere::Slot_Roll_Mere_ScoreType;

// An app manager whose saves and loads go through the storage manager into the run's data
// folder, as the app's do; what it saves, loads and updates besides the framework's own comes
// from the hooks a test sets.
class TestAppManager : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override;
  std::string GetAppTitle() override;
  std::string GetAppStoreID() override;
  void Source_Launch(const std::string&) override;
  void HandleLaunchFromNotification() override;
  void DoUpdate(KVX::KVXTimeVals timeVals) override;
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  std::function<void(KVX::KVXTimeVals)> update;
  std::function<void(KVX::KVXIStorageWriter*)> save;
  std::function<void(KVX::KVXIStorageReader*)> load;
};

class TestLeaguesManager final : public ZVM::Leagues::Manager_ZVM_Leagues {
 public:
  void DoUpdate(KVX::KVXTimeVals) override;
  void DoFirstUpdate() override;
  void SaveMyData(KVX::KVXIStorageWriter*) override;
  void LoadMyData(KVX::KVXIStorageReader*) override;
};

// Registers a leagues manager whose configuration lists the dice league's score types.
TestLeaguesManager* ConfigureLeague(std::vector<T> types, int32_t maxTurns);

void SetScore(Rollmere::Model_Roll_Mere_Game& model, T type, int32_t value);

// Every slot of types 1 to 17 scored (0) except the open ones.
void OnlyOpen(Rollmere::Model_Roll_Mere_Game& model, const std::vector<T>& open);

// A rules definition with no rules, no negation, no five-of-a-kind limits and every order 0.
Rollmere::Definition_Roll_Mere_Bot_Rules PlainRules();

std::shared_ptr<Rollmere::Parameters_Roll_Mere_Bot> Params(const Rollmere::Definition_Roll_Mere_Bot_Rules& rules);

Rollmere::Smartest_Roll_Mere_Bot Bot(const Rollmere::Definition_Roll_Mere_Bot_Rules& rules, int32_t id = 1);

}  // namespace dice_test_support
