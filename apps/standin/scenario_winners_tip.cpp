// A run of lost games in the Rozed league game: the lobby lists an old win (room R1, two days
// ago), the game played in room R7 is lost, and the lobby after it lists R7 and two more rooms
// lost since (R6, R5) above that win. The winners' tip the server answers is Kestrel's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shared_values.h"

namespace standin {

namespace scenario_winners_tip {

namespace Sh = Corvel::Shared;

Sh::Info_Game_Room_Result Room(const char* id, Sh::GameRoomStatus status, int32_t rank,
                               const rt::DateTime& endedAt) {
  Sh::Info_Game_Room_Result result;
  result.room_id = rt::NStr(id);
  result.game_type = 1;
  result.league_id = 3;
  result.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::BASIC);
  result.capacity = 2;
  result.account_ulid = rt::NStr("A");
  result.rank = rank;
  result.gameRoomStatus = status;
  result.completed_at = endedAt;
  result.ended_at = endedAt;
  result.entry_fee_real_cash = rt::Decimal(1);
  result.memberCount = 2;
  return result;
}

rt::Ref<Sh::List_Game_Room_Result_Info> Results(std::vector<Sh::Info_Game_Room_Result> rooms) {
  auto results = rt::New<Sh::List_Game_Room_Result_Info>();
  results->maxCount = static_cast<int32_t>(rooms.size());
  results->gameRoomResultInfoList = rt::NList<Sh::Info_Game_Room_Result>(std::move(rooms));
  return results;
}

}  // namespace scenario_winners_tip

void WinnersTip(AnswerSequences& sequences) {
  namespace detail = scenario_winners_tip;
  namespace Sh = Corvel::Shared;
  RozedLeagueGame(sequences);
  const rt::DateTime now = rt::DateTime::UtcNow();
  const Sh::Info_Game_Room_Result won =
      detail::Room("R1", Sh::GameRoomStatus::COLLECT, 1, now.AddDays(-2));
  const auto after =
      detail::Results({detail::Room("R7", Sh::GameRoomStatus::CLOSE, 2, now),
                       detail::Room("R6", Sh::GameRoomStatus::CLOSE, 2, now.AddHours(-1)),
                       detail::Room("R5", Sh::GameRoomStatus::CLOSE, 2, now.AddHours(-2)), won});
  auto& lobbies = sequences["/ILobbyService/LobbyEnter"];
  for (std::size_t i = 0; i < lobbies.size(); ++i) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(lobbies[i]);
    lobby.roomResults = i == 0 ? detail::Results({won}) : after;
    lobbies[i] = RecordBytes(lobby);
  }
  sequences[std::string("/ILobbyService/Result_Game_Room") + AnsweredAfter +
            "/ILobbyService/GameEnd"] = {RecordBytes(*after)};

  // The game lost: no win notice, the rival first.
  auto& ends = sequences["/ILobbyService/GameEnd"];
  if (!ends.empty()) {
    auto end = eng::MessagePackSerializer::Deserialize<Sh::GameEnd>(ends.front());
    end.alarms.clear();
    end.gameRoomStatus = Sh::GameRoomStatus::CLOSE;
    end.roomCompleted = true;
    ends.front() = RecordBytes(end);
  }

  Sh::WinnersTip tip;
  auto winner = rt::New<Sh::Profile_User>();
  winner->accountUlid = rt::NStr("K");
  winner->nickname = rt::NStr("Kestrel");
  winner->level = 12;
  tip.profile = winner;
  tip.text1 = rt::NStr("Place your early balls on the corners: they finish the most lines.");
  tip.text2 = rt::NStr("Kestrel won 12 games this week");
  sequences["/ILobbyService/GetWinnersTip"] = {RecordBytes(tip)};
}

}  // namespace standin
