// The mini-games' road: the lobby's list of the four mini-games at five tickets each, five
// tickets, the components of the roulette, the nine lucky cards, the bee's first stage and the
// fruit slice, and the prize calls of each: the roulette and the cards (the gacha calls) give
// 20 gems, the bee 0.50 cash, the fruit slice 30 gems.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace scenario_minigames {

namespace Sh = Corvel::Shared;

constexpr int32_t kTickets = 5;
constexpr int64_t kGems = 100;

rt::Ref<Sh::Currency_Info> Currency(int64_t gem, const char* cash, int32_t ticket) {
  auto currency = rt::New<Sh::Currency_Info>();
  currency->gem = gem;
  currency->cash = rt::Decimal::Parse(cash);
  currency->cash_real = currency->cash;
  currency->ticket = ticket;
  return currency;
}

template <class C>
rt::NList<C> Components(int count) {
  rt::NList<C> components = rt::NList<C>::Empty();
  // Numbered from 1, as the roulette's wedges are: the first, 20 gems, is the one drawn.
  for (int i = 0; i < count; ++i) {
    C component;
    component.idx = i + 1;
    component.rewards =
        rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::GEM, i == 0 ? "20" : "5")};
    components.Add(component);
  }
  return components;
}

// The lobby's answer as the defaults give it, with the four mini-games listed in its events.
template <class Lobby>
std::vector<uint8_t> WithMiniGames(const std::vector<uint8_t>& bytes) {
  Lobby lobby = eng::MessagePackSerializer::Deserialize<Lobby>(bytes);
  if (!lobby.lobbyEvent) lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  lobby.lobbyEvent->minigameList = rt::NList<Sh::Info_Minigame>::Empty();
  for (Sh::MINIGAME_TYPE type : {Sh::MINIGAME_TYPE::ROULETTE, Sh::MINIGAME_TYPE::LUCKYCARD,
                                 Sh::MINIGAME_TYPE::BUMBLEBEE, Sh::MINIGAME_TYPE::FRUITSLICE}) {
    Sh::Info_Minigame game;
    game.type = type;
    game.minTicket = kTickets;
    game.maxTicket = kTickets;
    lobby.lobbyEvent->minigameList.Add(game);
  }
  return RecordBytes(lobby);
}

}  // namespace scenario_minigames

AnswerSequences MiniGamesScenario(AnswerSequences sequences) {
  using namespace scenario_minigames;
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = kGems;
  wallet.realCash = rt::Decimal(1);
  wallet.ticket = kTickets;
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};
  for (auto& lobby : sequences["/ILobbyService/LobbyEnter"])
    lobby = WithMiniGames<Sh::LobbyInfo>(lobby);
  for (auto& lobby : sequences["/ILobbyService/LobbyEnter_Lite"])
    lobby = WithMiniGames<Sh::Lite_Lobby_Info>(lobby);

  Sh::Roulette_Res_Minigame_Component roulette;
  roulette.ticket = kTickets;
  roulette.components = Components<Sh::Component_Roulette>(8);
  sequences["/ILobbyService/GetMinigameComponentRoulette"] = {RecordBytes(roulette)};
  Sh::Card_Res_Minigame_Component_Lucky cards;
  cards.ticket = kTickets;
  cards.components = Components<Sh::Component_Lucky_Card>(9);
  sequences["/ILobbyService/GetMinigameComponentLuckyCard"] = {RecordBytes(cards)};
  Sh::Bee_Res_Minigame_Component_Bumble bee;
  bee.ticket = kTickets;
  bee.currentStage = 1;
  bee.currentStageComponentCount = 7;
  bee.stageRewards = rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::CASH, "0.50")};
  sequences["/ILobbyService/GetMinigameComponentBumbleBee"] = {RecordBytes(bee)};
  Sh::Slice_Res_Minigame_Component_Fruit fruit;
  fruit.ticket = kTickets;
  fruit.components = Components<Sh::Component_Fruit_Slice>(6);
  fruit.winnerMaxReward = rt::New<Sh::ItemTypeValue>(ScenarioReward(Sh::REWARD_TYPE::GEM, "30"));
  sequences["/ILobbyService/GetMinigameComponentFruitSlice"] = {RecordBytes(fruit)};

  // The roulette's and the cards' prize: component 1, 20 gems, one ticket spent.
  Sh::Gacha_Res_Minigame_Play gacha;
  gacha.minigameId = Sh::MINIGAME_ID::ROULETTE_BRONZE;
  gacha.idx = 1;
  gacha.rewards = rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::GEM, "20")};
  gacha.changedCurrency = Currency(kGems + 20, "1", kTickets - 1);
  for (const char* method :
       {"/ILobbyService/MinigamePlayGacha", "/ILobbyService/MinigamePlayGacha_V2"}) {
    sequences[method] = {RecordBytes(gacha)};
  }
  // The bee: the cash cell at coordinate 7, 0.50 cash.
  Sh::Bee_Res_Minigame_Play_Bumble flown;
  flown.minigameId = Sh::MINIGAME_ID::BUMBLEBEE_7_19;
  flown.bumbleBeeComponent = rt::New<Sh::Component_Bumble_Bee>();
  flown.bumbleBeeComponent->coordinate = 7;
  flown.bumbleBeeComponent->componentType = Sh::BUMBLEBEE_COMPONENT_TYPE::CASH;
  flown.bumbleBeeComponent->rewards =
      rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::CASH, "0.50")};
  flown.changedCurrency = Currency(kGems, "1.50", kTickets - 1);
  for (const char* method :
       {"/ILobbyService/MinigamePlayBumbleBee", "/ILobbyService/MinigamePlayBumbleBee_V2"}) {
    sequences[method] = {RecordBytes(flown)};
  }
  // The fruit slice: ticket number 42, then 30 gems at the clear.
  Sh::Slice_Res_Minigame_Start_Fruit started;
  started.minigamePlayTicketNumber = 42;
  for (const char* method :
       {"/ILobbyService/MinigameStartFruitSlice", "/ILobbyService/MinigameStartFruitSlice_V2"}) {
    sequences[method] = {RecordBytes(started)};
  }
  Sh::Slice_Res_Minigame_Clear_Fruit cleared;
  cleared.rewards = rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::GEM, "30")};
  cleared.changedCurrency = Currency(kGems + 30, "1", kTickets - 1);
  sequences["/ILobbyService/MinigameClearFruitSlice"] = {RecordBytes(cleared)};
  return sequences;
}

}  // namespace standin
