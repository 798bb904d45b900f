// The lobby's league tutorial: the Solitaire league game's lobby for an account whose first
// tutorial game is behind it (its sign-in's step is the first tutorial's completion), with the
// tutorial league (9) added to its free roll (2) and versus league (3), so that entering the
// lobby runs the league tutorial over the lobby and its end enters the tutorial league. The
// Rozed form is the same over the Rozed league game, and its tutorial league's game is played:
// its start deals room T9 from the league game's random values, and its end is answered.
#include <cstdint>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_league_tutorial {

namespace Sh = Corvel::Shared;

// Each answer of the method, the tutorial league of the game added to its league list.
template <class Record>
void Extend(AnswerSequences& sequences, const char* method,
            Sh::GameType game = Sh::GameType::SOLITAIRE) {
  for (std::vector<uint8_t>& bytes : sequences[method]) {
    auto record = eng::MessagePackSerializer::Deserialize<Record>(bytes);
    Sh::League tutorial;
    tutorial.Id = 9;
    tutorial.GameType = game;
    tutorial.Category = Sh::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
    tutorial.DisplayOrder = 0;
    tutorial.Capacity = 2;
    tutorial.IsAvailableEntry = true;
    tutorial.FriendLeagueTimer = -1;
    record.listLeagues.Add(tutorial);
    bytes = RecordBytes(record);
  }
}

// The signed-in account's first tutorial game is behind it, and the lobbies list the game's
// tutorial league.
void WithTutorialLeague(AnswerSequences& sequences, Sh::GameType game) {
  Sh::Response_Login login = eng::MessagePackSerializer::Deserialize<Sh::Response_Login>(
      sequences["/IAccountService/SigninLastDevice"].front());
  login.currentTutorialStep = Sh::TutorialStep::T1_COMPLETED;
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};
  Extend<Sh::LobbyInfo>(sequences, "/ILobbyService/LobbyEnter", game);
  Extend<Sh::Lite_Lobby_Info>(sequences, "/ILobbyService/LobbyEnter_Lite", game);
  Extend<Sh::ListLeague>(sequences, "/ILobbyService/GetLeagueList", game);
}

}  // namespace scenario_league_tutorial

void LeagueTutorial(AnswerSequences& sequences) {
  SolitaireLeagueGame(sequences);
  scenario_league_tutorial::WithTutorialLeague(sequences, Corvel::Shared::GameType::SOLITAIRE);
}

void RozedLeagueTutorial(AnswerSequences& sequences) {
  namespace Sh = Corvel::Shared;
  RozedLeagueGame(sequences);
  scenario_league_tutorial::WithTutorialLeague(sequences, Sh::GameType::ROZED);
  // The tutorial league's game: the league game's start and end, of league 9 in room T9.
  auto start = eng::MessagePackSerializer::Deserialize<Sh::GameStart>(
      sequences["/ILobbyService/GameStart"].front());
  start.leagueId = 9;
  start.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  start.roomId = rt::NStr(std::string("T9"));
  start.maxRoomUser = 1;
  sequences["/ILobbyService/TutorialGameStart"] = {RecordBytes(start)};
  auto end = eng::MessagePackSerializer::Deserialize<Sh::GameEnd>(
      sequences["/ILobbyService/GameEnd"].front());
  end.roomId = rt::NStr(std::string("T9"));
  end.leagueId = 9;
  end.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::LEAGUE_TUTORIAL);
  end.alarms.clear();
  sequences["/ILobbyService/TutorialGameEnd"] = {RecordBytes(end)};
}

}  // namespace standin
