// A game's first start: a new account, whose sign-in carries no finished tutorial step, is sent
// into the platform's tutorial game of the game (the five-dice game's tutorial match, Solitaire's
// and Rozed's tutorial games); its completion (played through or skipped) moves the account on
// to the mission tab's step. The game's league game stands behind it, for a start that comes
// after the tutorial.
#include <utility>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"

namespace standin {

namespace scenario_game_tutorials {

namespace Sh = Corvel::Shared;

AnswerSequences FirstStart(AnswerSequences sequences, void (*leagueGame)(AnswerSequences&)) {
  leagueGame(sequences);
  Sh::Response_Login login = eng::MessagePackSerializer::Deserialize<Sh::Response_Login>(
      sequences["/IAccountService/SigninLastDevice"].front());
  login.currentTutorialStep = Sh::TutorialStep::NONE;
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};
  Sh::Complete_Res_Tutorial completed;
  completed.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  sequences["/ILobbyService/TutorialComplete"] = {RecordBytes(completed)};
  return sequences;
}

}  // namespace scenario_game_tutorials

AnswerSequences DiceTutorialScenario(AnswerSequences sequences) {
  return scenario_game_tutorials::FirstStart(std::move(sequences), &DiceLeagueGame);
}

AnswerSequences SolitaireTutorialScenario(AnswerSequences sequences) {
  return scenario_game_tutorials::FirstStart(std::move(sequences), &SolitaireLeagueGame);
}

AnswerSequences RozedTutorialScenario(AnswerSequences sequences) {
  return scenario_game_tutorials::FirstStart(std::move(sequences), &RozedLeagueGame);
}

}  // namespace standin
