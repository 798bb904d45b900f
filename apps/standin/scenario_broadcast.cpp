// The broadcast road: the default lobby, whose light lobby record sets the broadcasts'
// correction span to ten minutes and whose notice answer (asked for once the lobby's tabs are
// open) carries the server's broadcast of a first winner (Kestrel won $5.00), stamped as the
// stand-in starts: within the span, so it is let through.
#include <cstdint>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"

namespace standin {

void BroadcastTicker(AnswerSequences& sequences) {
  namespace Sh = Corvel::Shared;
  Sh::Alarm_Ingame winner;
  winner.id = 41;
  winner.alarmType = Sh::NoticeType::GAME_1ST_WINNER;
  winner.startTime = rt::DateTime::UtcNow();
  winner.data = rt::New<Sh::AlarmData>();
  winner.data->templateValues = rt::NList<rt::NStr>{rt::NStr("Kestrel"), rt::NStr("$5.00")};
  auto settings = rt::New<Sh::Values_Server_Setting>();
  settings->BroadcastingCorrectionSec = 600;
  for (std::vector<uint8_t>& bytes : sequences["/ILobbyService/LobbyEnter_Lite"]) {
    auto lite = eng::MessagePackSerializer::Deserialize<Sh::Lite_Lobby_Info>(bytes);
    lite.SetSettingValues(settings);
    bytes = RecordBytes(lite);
  }
  Sh::NoticeInfo notice;
  notice.alarms.push_back(winner);
  sequences["/ILobbyService/Info_Get_Notice"] = {RecordBytes(notice)};
}

}  // namespace standin
