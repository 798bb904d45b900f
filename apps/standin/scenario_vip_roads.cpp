// Two VIP roads beyond the lounge's own.
//
// vip-unlock: a player the VIP programme is still locked for until level 5 (the server marks the
// lounge as about to unlock) with one finished room, R9, whose 200-gem prize waits on the results
// tab and on the room's leaderboard. Collecting it from the leaderboard is the player's first
// reward: the lounge's unlock is checked after it, and the VipInfo the server then answers holds
// the Bronze rank the player has reached.
//
// event-roulette-vip-unlock: the gem-to-cash roulette's road (event-roulette) for a player the
// VIP programme is still locked for, its unlock marked as the vip-unlock road marks it: a VIP
// check after the spin would find the Bronze rank.
//
// vip-keep: the gold VIP of the vip scenario, warned that the rank is at risk: the Silver, Gold
// and Diamond ranks each keep for a deposit of 20.00, 50.00 and 200.00 this month, 12.50 of the
// 50.00 is deposited, and the lounge opens with the warning's red dot on.
#include <utility>
#include <vector>

#include "apps/standin/standin_answers.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace scenario_vip_roads {

namespace Sh = Corvel::Shared;

// The player's VIP record asked for before the lobby and again once a prize is in: still
// locked (until level 5), then Bronze.
void AnswerLockedThenBronze(AnswerSequences& sequences) {
  Sh::VipInfo locked;
  locked.VipTier = Sh::VIP_TIER::LOCK;
  // The lounge unlocks at level 5.
  locked.tierUnlockCondition = rt::NStr("LEVELUP:5");
  Sh::VipInfo bronze;
  bronze.VipTier = Sh::VIP_TIER::BRONZE;
  bronze.VipPoint = 20;
  bronze.NextTierVipPoint = 100;
  sequences["/ILobbyService/VipInfo"] = {RecordBytes(locked), RecordBytes(bronze)};
}

Sh::RedDotInfo RedDot(Sh::RedDotType type) {
  Sh::RedDotInfo dot;
  dot.reddotType = type;
  dot.reddot = 1;
  return dot;
}

rt::Ref<Sh::Benefits_Vip> KeepFor(const char* deposit) {
  auto benefits = rt::New<Sh::Benefits_Vip>();
  benefits->attendanceBookLv = 1;
  benefits->exchangeCount = 2;
  benefits->needKeepPurchase = rt::Decimal::Parse(deposit);
  return benefits;
}

// The server's mark carried on every answer, those the lobby asks for meanwhile too, as a
// server carries it until the client clears it.
void CarryOnEveryAnswer(AnswerSequences& sequences, const Sh::RedDotInfo& dot) {
  for (const char* method : {"/ILobbyService/Info_Get_Notice", "/ILobbyService/PreCollectAll",
                             "/ILobbyService/GetLobbyQuest", "/ILobbyService/GetLobbyAchieve",
                             "/IShopService/GetProduct_ShopList"}) {
    if (sequences.count(method) > 0) continue;
    if (auto plain = DefaultRefused(method, 0)) sequences[method] = {*std::move(plain)};
  }
  const std::vector<Sh::RedDotInfo> dots{dot};
  for (auto& [method, answers] : sequences) {
    for (std::vector<uint8_t>& answer : answers) answer = WithRedDots(answer, dots);
  }
}

}  // namespace scenario_vip_roads

AnswerSequences VipUnlockScenario(AnswerSequences sequences) {
  using namespace scenario_vip_roads;
  Sh::MyWallet wallet;
  wallet.level = 3;
  wallet.gem = 1000;
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};

  Sh::LobbyInfo lobby;
  lobby.listLeagues = rt::NList<Sh::League>::Empty();
  Sh::League league;
  league.Id = 2;
  league.Category = Sh::LEAGUE_CATEGORY::BASIC;
  league.DisplayOrder = 2;
  lobby.listLeagues.Add(league);
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->vipTier = Sh::VIP_TIER::LOCK;
  lobby.roomResults = rt::New<Sh::List_Game_Room_Result_Info>();
  Sh::Info_Game_Room_Result room;
  room.room_id = rt::NStr("R9");
  room.game_type = 1;
  room.league_id = 2;
  room.category = static_cast<int32_t>(Sh::LEAGUE_CATEGORY::BASIC);
  room.capacity = 2;
  room.account_ulid = rt::NStr("A");
  room.rank = 1;
  room.prize_gem = 200;
  room.gameRoomStatus = Sh::GameRoomStatus::COLLECT;
  room.memberCount = 2;
  room.completed_at = rt::DateTime::UtcNow();
  room.ended_at = room.completed_at;
  lobby.roomResults->gameRoomResultInfoList = rt::NList<Sh::Info_Game_Room_Result>{room};
  lobby.roomResults->maxCount = 1;
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  sequences["/ILobbyService/Result_Game_Room"] = {RecordBytes(*lobby.roomResults)};

  // The room's leaderboard, opened from its row: the player first of two, the prize waiting.
  Sh::Detail_Game_Room_Result detail;
  detail.gameType = Sh::GameType::ROZED;
  detail.roomId = room.room_id;
  detail.roomCapacity = 2;
  detail.lastRewardRank = 1;
  detail.gameRoomStatus = Sh::GameRoomStatus::COLLECT;
  detail.roomCompleted = true;
  detail.leagueId = 2;
  detail.category = room.category;
  Sh::Result_Game_Room mine;
  mine.accountUlid = rt::NStr("A");
  mine.nickname = rt::NStr("Ada");
  mine.rank = 1;
  mine.score = 120;
  mine.prizeGem = 200;
  Sh::Result_Game_Room rival;
  rival.accountUlid = rt::NStr("R");
  rival.nickname = rt::NStr("Rival");
  rival.rank = 2;
  rival.score = 80;
  detail.gameRoomResult = rt::NList<Sh::Result_Game_Room>{mine, rival};
  detail.myRoomResult = rt::New<Sh::Result_Game_Room>(mine);
  sequences["/ILobbyService/Detail_Game_Room_Result"] = {RecordBytes(detail)};

  Sh::Collect collect;
  Sh::ItemTypeValue gems;
  gems.type = Sh::REWARD_TYPE::GEM;
  gems.value = rt::Decimal(200);
  collect.rewards.Add(gems);
  collect.changedCurrency = rt::New<Sh::Currency_Info>();
  collect.changedCurrency->gem = 1200;
  collect.changedCurrency->prev_gem = 1000;
  sequences["/ILobbyService/Collect_V2"] = {RecordBytes(collect)};

  AnswerLockedThenBronze(sequences);
  // The server carries the mark on every answer until the lounge has been opened.
  CarryOnEveryAnswer(sequences, RedDot(Sh::RedDotType::VIP_UNLOCK));
  return sequences;
}

AnswerSequences EventRouletteVipUnlockScenario(AnswerSequences sequences) {
  using namespace scenario_vip_roads;
  sequences = EventRouletteScenario(std::move(sequences));
  AnswerLockedThenBronze(sequences);
  CarryOnEveryAnswer(sequences, RedDot(Sh::RedDotType::VIP_UNLOCK));
  return sequences;
}

AnswerSequences VipKeepScenario(AnswerSequences sequences) {
  using namespace scenario_vip_roads;
  sequences = VipScenario(std::move(sequences));
  Sh::VipInfo gold;
  gold.VipTier = Sh::VIP_TIER::GOLD;
  gold.VipPoint = 150;
  gold.NextTierVipPoint = 400;
  gold.dicBenefits.emplace();
  gold.dicBenefits->Set(Sh::VIP_TIER::SILVER, KeepFor("20"));
  gold.dicBenefits->Set(Sh::VIP_TIER::GOLD, KeepFor("50"));
  gold.dicBenefits->Set(Sh::VIP_TIER::DIAMOND, KeepFor("200"));
  gold.warningTierDown = true;
  gold.currentKeepPurchase = rt::Decimal::Parse("12.50");
  gold.needKeepPurchase = rt::Decimal(50);
  sequences["/ILobbyService/VipInfo"] = {RecordBytes(gold)};
  Sh::Info_Vip_Tier_Down warning;
  warning.currentTier = Sh::VIP_TIER::GOLD;
  warning.warningTierDown = true;
  warning.accumKeepPurchase = rt::Decimal::Parse("12.50");
  warning.needKeepPurchase = rt::Decimal(50);
  warning.warningLimitDay = rt::NStr("9");
  sequences["/ILobbyService/VipTierDownWarning"] = {RecordBytes(warning)};
  CarryOnEveryAnswer(sequences, RedDot(Sh::RedDotType::VIP_WARNING_TIER_DOWN));
  return sequences;
}

}  // namespace standin
