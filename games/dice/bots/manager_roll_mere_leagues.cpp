/*
 * Ties the dice match to the league framework in both directions. Match state is not kept here:
 * each query looks up the current match driver again and falls back to a plain answer (0, false,
 * nothing) when there is none. What is kept is the list of league players, which has to be set up
 * before a match ends, because the end of a match hands that list to the framework for points and
 * then closes the league game. A forfeit closes the game without awarding points here, and the
 * next deal clears its mark.
 */
#include "games/dice/bots/manager_roll_mere_leagues.h"

#include "framework/core/base/kvx_logger.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/port_roll_mere_game_logic.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/rules/dice/yacht_game.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"

namespace Rollmere {

// Reads the score live from the driver's state, so the result changes as the match goes on. The
// index is checked before the cast to an unsigned type, where -1 would turn into a huge position.
int32_t Player_Roll_Mere_Leagues::GetTotalScore() const {
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  State_Roll_Mere_Game* state = driver != nullptr ? driver->activeGameState() : nullptr;
  if (state == nullptr || playerIndex < 0 || playerIndex >= State_Roll_Mere_Game::NUM_PLAYERS)
    return 0;
  const auto& model = state->GetPlayerModels()[static_cast<std::size_t>(playerIndex)];
  return model ? Scoring_Roll_Mere::GetTotalScore(model.get()) : 0;
}

Manager_Roll_Mere_Leagues* Manager_Roll_Mere_Leagues::gameInstance() {
  // The cast gives null both when there is no league manager and when it is of another type, so
  // one null test covers both.
  return dynamic_cast<Manager_Roll_Mere_Leagues*>(
      ZVM::Leagues::Manager_ZVM_Leagues::instance().Get());
}

void Manager_Roll_Mere_Leagues::DoFirstUpdate() {
  // The handle is taken before the framework's update and tested after it, ahead of the first
  // member read, so the method copes with this object going away during that call.
  const eng::ObjPtr<Manager_Roll_Mere_Leagues> self(this);
  Manager_ZVM_Leagues::DoFirstUpdate();
  if (!self || !uiManager) return;
  ZVM::Leagues::Controller_ZVM_Leagues_Hub* hub = uiManager->leaguesHubController.Get();
  if (hub == nullptr) return;
  hub->ForEachLayout([](ZVM::Leagues::Elements_ZVM_Leagues_Hub* layout) {
    *layout->onButtonCloseClicked += [](bool byCloseButton) {
      // The handler captures nothing and looks the UI manager up when the hub closes, so it
      // depends neither on this object nor on the UI manager of today.
      if (auto ui = Manager_Roll_Mere_UI::gameInstance())
        ui->HandleLeaguesHubCloseButtonClicked(byCloseButton);
    };
  });
}

void Manager_Roll_Mere_Leagues::ForfeitLeaguesGame() {
  // The mark is set last, so code that runs while the game is being closed still sees the earlier
  // value.
  OnLeaguesGameCompleted();
  forfeitLastGame = true;
}

void Manager_Roll_Mere_Leagues::DealNextLeaguesGame() {
  forfeitLastGame = false;
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  if (driver == nullptr) return;
  // Raised before the request, so the flag is already up when an outcome runs, even if that
  // happens inside the call.
  driver->SetLeaguesDealNextGameClicked(true);
  // The outcomes find the driver again when they run: it may have gone meanwhile.
  driver->AttemptToShowAd(
      true,
      [] {
        if (auto* d = Port_Roll_Mere_Game_Logic::current()) d->OnNewDealAdShown();
      },
      [] {
        if (auto* d = Port_Roll_Mere_Game_Logic::current()) d->OnNewDealAdFailed();
      });
}

std::vector<std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters>>
Manager_Roll_Mere_Leagues::GetRandomBotParameters(int32_t num) {
  Logic_Roll_Mere_Game* driver = Logic_Roll_Mere_Game::instance().Get();
  const std::shared_ptr<Corvel::GameLogic::YachtGame> game = driver ? driver->YachtGame() : nullptr;
  // The framework chooses by the manager's seed, so the record's seed goes in before the choice
  // and the resulting seed is copied back after it. The shared pointer keeps the record alive in
  // between.
  if (game) SetPlatformGameBotSeed(game->BotSeed);
  auto bots = ZVM::Leagues::Manager_ZVM_Leagues::GetRandomBotParameters(num);
  if (game) game->BotSeed = platformGameBotSeed();
  return bots;
}

bool Manager_Roll_Mere_Leagues::IsLeaguesGameActive() {
  Port_Roll_Mere_Game_Logic* driver = Port_Roll_Mere_Game_Logic::current();
  return driver != nullptr && driver->IsGameInProgress() && IsCurrentDealLeaguesGame();
}

void Manager_Roll_Mere_Leagues::AssignLeaguesPlayers(
    const std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>* newPlayers,
    const std::vector<std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>>* prioritized,
    const std::vector<bool>* shuffleFlags,
    std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>* invalidatedPlayers) {
  std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant> own;
  // The framework is handed a list in both cases. When the caller supplies one, the opponents are
  // appended to it and remain there after the call.
  std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>* invalidated =
      invalidatedPlayers ? invalidatedPlayers : &own;
  for (auto& opponent : GetActiveOpponentParticipants())
    invalidated->push_back(std::move(opponent));
  ZVM::Leagues::Manager_ZVM_Leagues::AssignLeaguesPlayers(newPlayers, prioritized, shuffleFlags,
                                                          invalidated);
}

void Manager_Roll_Mere_Leagues::ShowAvatarSelectorView() {
  if (Manager_Roll_Mere_Avatar* avatar = Manager_Roll_Mere_Avatar::instance().Get())
    avatar->ShowAvatarSelectorView(nullptr, nullptr);
}

std::string Manager_Roll_Mere_Leagues::GetUsersCurrentName() {
  const Manager_Roll_Mere_Avatar* avatar = Manager_Roll_Mere_Avatar::instance().Get();
  return avatar != nullptr ? avatar->GetUsersCurrentName() : std::string();
}

std::string Manager_Roll_Mere_Leagues::GetUsersCurrAvatar() {
  const Manager_Roll_Mere_Avatar* avatar = Manager_Roll_Mere_Avatar::instance().Get();
  return avatar != nullptr ? avatar->GetUsersCurrAvatar() : std::string();
}

std::string Manager_Roll_Mere_Leagues::GetAvatarForUniqueBotId(int32_t uniqueId) {
  const auto definition = FindParticipantDefinitionFromConfig(uniqueId);
  return definition ? definition->avatar : std::string();
}

void Manager_Roll_Mere_Leagues::SetupLeaguesPlayers(int32_t n) {
  // Destroys the previous players, so pointers obtained earlier from GetLeaguesPlayer must not be
  // used afterwards. With n = 2 the new indices are 0 and 1; with n of 0 or less the list stays
  // empty.
  leaguesPlayers.clear();
  for (int32_t i = 0; i < n; ++i)
    leaguesPlayers.push_back(std::make_unique<Player_Roll_Mere_Leagues>(i));
}

Player_Roll_Mere_Leagues* Manager_Roll_Mere_Leagues::GetLeaguesPlayer(int32_t index) {
  for (const auto& player : leaguesPlayers) {
    if (player && player->playerIndex == index) return player.get();
  }
  KVX::KVXLogger::LogError("Unable to find Player_Roll_Mere_Leagues that matches Player");
  return nullptr;
}

void Manager_Roll_Mere_Leagues::HandleGameComplete() {
  std::vector<const ZVM::Leagues::ZVMILeaguesPlayer*> players;
  // The pointers are borrowed; leaguesPlayers keeps ownership. Points are worked out before the
  // game is closed.
  for (const auto& player : leaguesPlayers) players.push_back(player.get());
  UpdateLeaguesPointsForGameResult(players);
  OnLeaguesGameCompleted();
}

void Manager_Roll_Mere_Leagues::RefreshCashBubble() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->RefreshCashBubble();
}

}  // namespace Rollmere
