// The league game of the Rozed game. The room's start answer carries the random values the
// game's draws take, as a game server deals them, so every run of the scenario calls the same
// balls onto the same card.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"

namespace standin {

void RozedLeagueGame(AnswerSequences& sequences) {
  LeagueGame(sequences, 1);
  auto& starts = sequences["/ILobbyService/GameStart"];
  if (starts.empty()) return;
  auto start = eng::MessagePackSerializer::Deserialize<Corvel::Shared::GameStart>(starts.front());
  // The standard engine's output is fixed by the standard for a given seed.
  std::mt19937 engine(42u);
  std::vector<int32_t> values(1000);
  for (int32_t& value : values) value = static_cast<int32_t>(engine() % 2147483647u);
  auto option = rt::New<Corvel::Shared::GameOption>();
  option->gameValues = rt::NList<int32_t>(values);
  start.gameOption = option;
  starts.front() = RecordBytes(start);
}

namespace scenario_rozed_game {

// The league game's opening wallet, changed.
template <class Change>
void ChangeWallet(AnswerSequences& sequences, Change change) {
  auto& wallets = sequences["/ILobbyService/GetMyWallet"];
  if (wallets.empty()) return;
  auto wallet = eng::MessagePackSerializer::Deserialize<Corvel::Shared::MyWallet>(wallets.front());
  change(wallet);
  wallets.front() = RecordBytes(wallet);
}

}  // namespace scenario_rozed_game

void RozedLeagueGameLevelFive(AnswerSequences& sequences) {
  RozedLeagueGame(sequences);
  scenario_rozed_game::ChangeWallet(sequences,
                                    [](Corvel::Shared::MyWallet& wallet) { wallet.level = 5; });
}

namespace scenario_rozed_game {

// Every answer of the path's sequence, changed.
template <class Record, class Change>
void ChangeAll(AnswerSequences& sequences, const std::string& path, Change change) {
  for (std::vector<uint8_t>& bytes : sequences[path]) {
    auto record = eng::MessagePackSerializer::Deserialize<Record>(bytes);
    change(record);
    bytes = RecordBytes(record);
  }
}

Corvel::Shared::dashboard_product DepositProduct(int32_t id, const char* deposit,
                                                 const char* bonusCash) {
  Corvel::Shared::dashboard_product product;
  product.product_id = id;
  product.order = id;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonusCash);
  return product;
}

}  // namespace scenario_rozed_game

// The league game with 0.50 cash against league 3's fee of 1.00: the lobby also lists league 4, a
// versus league for 0.50 (a prize of 0.90), the shop sells deposits of $0.50, $2 and $5, and the
// day's free gift waits.
void RozedLeagueGameShortOfCash(AnswerSequences& sequences) {
  namespace Sh = Corvel::Shared;
  using scenario_rozed_game::ChangeAll;
  using scenario_rozed_game::DepositProduct;
  RozedLeagueGame(sequences);
  scenario_rozed_game::ChangeWallet(
      sequences, [](Sh::MyWallet& wallet) { wallet.realCash = rt::Decimal::Parse("0.50"); });
  Sh::League cheaper;
  cheaper.Id = 4;
  cheaper.GameType = Sh::GameType::ROZED;
  cheaper.Category = Sh::LEAGUE_CATEGORY::BASIC;
  cheaper.DisplayOrder = 4;
  cheaper.Capacity = 2;
  cheaper.IsAvailableEntry = true;
  cheaper.EntryFeeCash = rt::Decimal::Parse("0.50");
  cheaper.DisplayEntryFeeCash = rt::Decimal::Parse("0.50");
  cheaper.PrizeCash = rt::Decimal::Parse("0.90");
  const auto addCheaper = [&cheaper](auto& record) { record.listLeagues.Add(cheaper); };
  ChangeAll<Sh::LobbyInfo>(sequences, "/ILobbyService/LobbyEnter", addCheaper);
  ChangeAll<Sh::Lite_Lobby_Info>(sequences, "/ILobbyService/LobbyEnter_Lite", addCheaper);
  ChangeAll<Sh::ListLeague>(sequences, "/ILobbyService/GetLeagueList", addCheaper);

  Sh::dashboard_shop_product_list shop;
  shop.shop_product_list = rt::NList<Sh::dashboard_product>{DepositProduct(201, "0.50", "0"),
                                                            DepositProduct(202, "2", "0.20"),
                                                            DepositProduct(203, "5", "1")};
  sequences["/IShopService/GetProduct_ShopList"] = {RecordBytes(shop)};
}

void RozedLeagueGamePrize(AnswerSequences& sequences) {
  namespace Sh = Corvel::Shared;
  RozedLeagueGame(sequences);
  auto& ends = sequences["/ILobbyService/GameEnd"];
  if (ends.empty()) return;
  auto end = eng::MessagePackSerializer::Deserialize<Sh::GameEnd>(ends.front());
  Sh::Result_Game_Room mine;
  mine.accountUlid = rt::NStr("A");
  mine.nickname = rt::NStr("Ada");
  mine.rank = 1;
  mine.score = 120;
  mine.prizeCash = rt::Decimal::Parse("1.80");
  Sh::Result_Game_Room rival;
  rival.accountUlid = rt::NStr("R");
  rival.nickname = rt::NStr("Rival");
  rival.rank = 2;
  rival.score = 80;
  end.gameRoomStatus = Sh::GameRoomStatus::COLLECT;
  end.roomCompleted = true;
  end.lastRewardRank = 1;
  end.gameRoomResult = rt::NList<Sh::Result_Game_Room>{mine, rival};
  end.myRoomResult = rt::New<Sh::Result_Game_Room>(mine);
  ends.front() = RecordBytes(end);
  // The room as the leaderboard reloads it after a collect: the prize still waiting unless the
  // collect went through.
  sequences["/ILobbyService/Detail_Game_Room_Result"] = {
      RecordBytes(static_cast<const Sh::Detail_Game_Room_Result&>(end))};

  Sh::Collect collected;
  collected.rewards = rt::NList<Sh::ItemTypeValue>{
      Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal::Parse("1.80"))};
  collected.changedCurrency = rt::New<Sh::Currency_Info>();
  collected.changedCurrency->cash = rt::Decimal::Parse("7.30");
  collected.changedCurrency->cash_real = rt::Decimal::Parse("7.30");
  collected.changedCurrency->gem = 1010;
  sequences["/ILobbyService/Collect_V2"] = {RecordBytes(collected)};
}

}  // namespace standin
