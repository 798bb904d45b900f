// The broadcast road: the default lobby whose light lobby record carries the server's broadcast
// of a first winner (Kestrel won $5.00), sent as the stand-in starts, with a correction span of
// ten minutes that still lets it through when the client asks.
#include <string>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/lobby_records.h"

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
    lite.alarms.push_back(winner);
    lite.SetSettingValues(settings);
    bytes = RecordBytes(lite);
  }
}

}  // namespace standin
