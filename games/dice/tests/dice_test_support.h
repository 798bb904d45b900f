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
#include "games/dice/match/world_roll_mere_match.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace dice_test_support {

using T = Rollmere::Slot_Roll_Mere_ScoreType;

// The match world's app manager, whose hooks a test sets.
using TestAppManager = Rollmere::Manager_Roll_Mere_Match_App;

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

std::shared_ptr<Rollmere::Parameters_Roll_Mere_Bot> Params(
    const Rollmere::Definition_Roll_Mere_Bot_Rules& rules);

Rollmere::Smartest_Roll_Mere_Bot Bot(const Rollmere::Definition_Roll_Mere_Bot_Rules& rules,
                                     int32_t id = 1);

}  // namespace dice_test_support
