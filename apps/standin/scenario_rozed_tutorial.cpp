// Rozed's first start: a new account, whose sign-in carries no finished tutorial step, is sent
// into the platform's tutorial game of Rozed; its completion (played through or skipped) moves
// the account on to the mission tab's step. The Rozed league game stands behind it, for a start
// that comes after the tutorial.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"

namespace standin {

AnswerSequences RozedTutorialScenario(AnswerSequences sequences) {
  namespace Sh = Corvel::Shared;
  RozedLeagueGame(sequences);
  Sh::Response_Login login = eng::MessagePackSerializer::Deserialize<Sh::Response_Login>(
      sequences["/IAccountService/SigninLastDevice"].front());
  login.currentTutorialStep = Sh::TutorialStep::NONE;
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};
  Sh::Complete_Res_Tutorial completed;
  completed.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  sequences["/ILobbyService/TutorialComplete"] = {RecordBytes(completed)};
  return sequences;
}

}  // namespace standin
