// The cash mine banner road: the Rozed league game's cash lobby, whose entry carries cash mine 7
// instead of the mission event, running for a day with its gauge at 300 of 1,000 points, a pool
// of 50.00 (and 500 gems) to share out and the player holding 12 pickaxes: its event popup opens
// at the lobby and its banner is the strip's one banner (so the strip stands still).
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"

namespace standin {

namespace scenario_cash_mine_banner {

namespace Sh = Corvel::Shared;

Sh::Info_Cash_Mine Mine() {
  Sh::Info_Cash_Mine mine;
  mine.entryFeeType = Sh::ENTRY_FEE_TYPE::CASH;
  mine.mineIdx = 7;
  mine.groupId = 3;
  mine.currentMiningGauge = 300;
  mine.maxMiningGauge = 1000;
  mine.eventEndDate = rt::DateTime::UtcNow().AddDays(1);
  mine.myPickax = 12;
  mine.totalRewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal(50)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(500), 500)};
  mine.myRewards = rt::NList<Sh::ItemTypeValue>::Empty();
  return mine;
}

}  // namespace scenario_cash_mine_banner

void CashMineBanner(AnswerSequences& sequences) {
  using namespace scenario_cash_mine_banner;
  RozedLeagueGame(sequences);
  for (std::vector<uint8_t>& bytes : sequences["/ILobbyService/LobbyEnter"]) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(bytes);
    lobby.infoCashMine = rt::New<Sh::CashMine>();
    lobby.infoCashMine->infoMines = rt::NList<Sh::Info_Cash_Mine>{Mine()};
    if (lobby.lobbyEvent) lobby.lobbyEvent->eventList = rt::NList<Sh::Mission_Event>::Empty();
    bytes = RecordBytes(lobby);
  }
  for (std::vector<uint8_t>& bytes : sequences["/ILobbyService/LobbyEnter_Lite"]) {
    auto lite = eng::MessagePackSerializer::Deserialize<Sh::Lite_Lobby_Info>(bytes);
    if (lite.lobbyEvent) lite.lobbyEvent->eventList = rt::NList<Sh::Mission_Event>::Empty();
    bytes = RecordBytes(lite);
  }
  Sh::CashMine mines;
  mines.infoMines = rt::NList<Sh::Info_Cash_Mine>{Mine()};
  sequences["/ILobbyService/CashMineGetInfo"] = {RecordBytes(mines)};
}

}  // namespace standin
