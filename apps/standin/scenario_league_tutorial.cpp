// The lobby's league tutorial: the Solitaire league game's lobby for an account whose first
// tutorial game is behind it (its sign-in's step is the first tutorial's completion), with the
// tutorial league (9) added to its free roll (2) and versus league (3), so that entering the
// lobby runs the league tutorial over the lobby and its end enters the tutorial league.
#include <cstdint>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_league_tutorial {

namespace Sh = Corvel::Shared;

// Each answer of the method, the tutorial league added to its league list.
template <class Record>
void Extend(AnswerSequences& sequences, const char* method) {
  for (std::vector<uint8_t>& bytes : sequences[method]) {
    auto record = eng::MessagePackSerializer::Deserialize<Record>(bytes);
    Sh::League tutorial;
    tutorial.Id = 9;
    tutorial.GameType = Sh::GameType::SOLITAIRE;
    tutorial.Category = Sh::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
    tutorial.DisplayOrder = 0;
    tutorial.Capacity = 2;
    tutorial.IsAvailableEntry = true;
    tutorial.FriendLeagueTimer = -1;
    record.listLeagues.Add(tutorial);
    bytes = RecordBytes(record);
  }
}

}  // namespace scenario_league_tutorial

void LeagueTutorial(AnswerSequences& sequences) {
  namespace detail = scenario_league_tutorial;
  namespace Sh = Corvel::Shared;
  SolitaireLeagueGame(sequences);
  Sh::Response_Login login = eng::MessagePackSerializer::Deserialize<Sh::Response_Login>(
      sequences["/IAccountService/SigninLastDevice"].front());
  login.currentTutorialStep = Sh::TutorialStep::T1_COMPLETED;
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};
  detail::Extend<Sh::LobbyInfo>(sequences, "/ILobbyService/LobbyEnter");
  detail::Extend<Sh::Lite_Lobby_Info>(sequences, "/ILobbyService/LobbyEnter_Lite");
  detail::Extend<Sh::ListLeague>(sequences, "/ILobbyService/GetLeagueList");
}

}  // namespace standin
