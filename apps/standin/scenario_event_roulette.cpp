// The gem-to-cash roulette's road: a wallet of 300 gems and the lobby's roulette event 51 with its
// three wheels at 100, 500 and 1,000 gems a spin, each of eight wedges (the bronze wheel's third
// one 1.00 cash, the others gems); the spin of the bronze wheel lands on that third wedge, takes
// the 100 gems and pays the 1.00 into the wallet.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace scenario_event_roulette {

namespace Sh = Corvel::Shared;

constexpr int64_t kGems = 300;
constexpr int32_t kEventIndex = 51;

// A wheel of eight wedges numbered from 1; the bronze wheel's third pays the cash.
Sh::Kind_Event_Mission_Roulette Wheel(int32_t kind, const char* name, const char* fee) {
  Sh::Kind_Event_Mission_Roulette wheel;
  wheel.rouletteKind = kind;
  wheel.kindName = rt::NStr(name);
  wheel.participationFee = rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::GEM, fee)};
  wheel.listPrize = rt::NList<Sh::Component_Roulette>::Empty();
  for (int32_t i = 1; i <= 8; ++i) {
    Sh::Component_Roulette wedge;
    wedge.idx = i;
    wedge.rewards = rt::NList<Sh::ItemTypeValue>{
        kind == 1 && i == 3 ? ScenarioReward(Sh::REWARD_TYPE::CASH, "1.00")
                            : ScenarioReward(Sh::REWARD_TYPE::GEM, i % 2 ? "50" : "20")};
    wheel.listPrize.Add(wedge);
  }
  return wheel;
}

Sh::Roulette_Event_Mission RouletteEvent() {
  const rt::DateTime now = rt::DateTime::UtcNow();
  Sh::Roulette_Event_Mission event;
  event.eventIndex = kEventIndex;
  event.order = 1;
  event.eventStartTime = now.AddHours(-1);
  event.eventEndTime = now.AddHours(3);
  event.roulletKind = rt::NList<Sh::Kind_Event_Mission_Roulette>{
      Wheel(1, "Bronze", "100"), Wheel(2, "Silver", "500"), Wheel(3, "Gold", "1000")};
  return event;
}

// The lobby's answer as the defaults give it, with the roulette event among its events.
template <class Lobby>
std::vector<uint8_t> WithRouletteEvent(const std::vector<uint8_t>& bytes) {
  Lobby lobby = eng::MessagePackSerializer::Deserialize<Lobby>(bytes);
  if (!lobby.lobbyEvent) lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  lobby.lobbyEvent->eventRouletteList = rt::NList<Sh::Roulette_Event_Mission>{RouletteEvent()};
  return RecordBytes(lobby);
}

}  // namespace scenario_event_roulette

AnswerSequences EventRouletteScenario(AnswerSequences sequences) {
  using namespace scenario_event_roulette;
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = kGems;
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};
  for (auto& lobby : sequences["/ILobbyService/LobbyEnter"])
    lobby = WithRouletteEvent<Sh::LobbyInfo>(lobby);
  for (auto& lobby : sequences["/ILobbyService/LobbyEnter_Lite"])
    lobby = WithRouletteEvent<Sh::Lite_Lobby_Info>(lobby);

  Sh::Spin_Event_Mission_Roulette spin;
  spin.eventIndex = kEventIndex;
  spin.rouletteKind = 1;
  spin.spinResult = rt::New<Sh::Component_Gacha>();
  spin.spinResult->idx = 3;
  spin.spinResult->rewards =
      rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::CASH, "1.00")};
  spin.changedCurrency = rt::New<Sh::Currency_Info>();
  spin.changedCurrency->prev_gem = kGems;
  spin.changedCurrency->gem = kGems - 100;
  spin.changedCurrency->prev_cash = rt::Decimal::Parse("0.00");
  spin.changedCurrency->cash = rt::Decimal::Parse("1.00");
  spin.changedCurrency->cash_real = rt::Decimal::Parse("1.00");
  sequences["/ILobbyService/EventRoulette"] = {RecordBytes(spin)};
  return sequences;
}

}  // namespace standin
