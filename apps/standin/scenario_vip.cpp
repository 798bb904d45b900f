// The VIP road: a gold VIP holding 1,000 gems and 5.00 cash, the lounge's records, an exchange
// list at 10 % off (5.00 cash for 500 gems costs 450) applied by ExchangeReq, and an active
// cash bounce-back with a free pot of 1.50.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace scenario_vip {

namespace Sh = Corvel::Shared;

rt::Ref<Sh::Benefits_Vip> GoldBenefits() {
  auto benefits = rt::New<Sh::Benefits_Vip>();
  benefits->attendanceBookLv = 1;
  benefits->exchangeCount = 2;
  benefits->vipBounceBackRate = rt::Decimal::Parse("0.05");
  benefits->vipPointStart = 100;
  benefits->vipPointEnd = 400;
  return benefits;
}

Sh::VipInfo Gold() {
  Sh::VipInfo vip;
  vip.VipTier = Sh::VIP_TIER::GOLD;
  vip.VipPoint = 150;
  vip.NextTierVipPoint = 400;
  vip.dicBenefits.emplace();
  vip.dicBenefits->Set(Sh::VIP_TIER::GOLD, GoldBenefits());
  vip.dicBenefits->Set(Sh::VIP_TIER::PLATINUM, GoldBenefits());
  vip.exchangePerDay = 2;
  vip.exchangeEnableCount = 2;
  vip.exchangeDiscountPer = 10;
  vip.vippoint_per_entrycash = 2;
  return vip;
}

Sh::Info_Exchange Exchanges() {
  Sh::Info_Exchange info;
  info.enableExchangeCount = 2;
  info.exchangeDiscount = 10;
  info.exchangeList = rt::NList<std::tuple<rt::Decimal, int32_t>>{
      {rt::Decimal(5), 500}, {rt::Decimal(10), 1000}, {rt::Decimal(20), 2000}};
  return info;
}

Sh::Info_Res_Vip_Cash_Bounce_Back BounceBack() {
  Sh::Info_Res_Vip_Cash_Bounce_Back bounce;
  bounce.isActive = true;
  bounce.isAvailableVipTier = true;
  bounce.remainSec = 3600;
  return bounce;
}

Sh::Info_Res_Vip_Cash_Bounce_Back_Pot FreePot() {
  Sh::Info_Res_Vip_Cash_Bounce_Back_Pot pot;
  pot.potClaimType = Sh::CASH_BOUNCE_BACK_CLAIM_TYPE::FREE;
  pot.potDate = rt::NStr("2027-01-01");
  pot.vipTier = Sh::VIP_TIER::GOLD;
  pot.potValue = rt::Decimal::Parse("1.50");
  return pot;
}

}  // namespace scenario_vip

AnswerSequences VipScenario(AnswerSequences sequences) {
  using namespace scenario_vip;
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = 1000;
  wallet.realCash = rt::Decimal(5);
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};
  sequences["/ILobbyService/VipInfo"] = {RecordBytes(Gold())};
  // The lobby entry carries the player's tier and the benefit table the lounge's buttons read.
  Sh::LobbyInfo lobby;
  lobby.listLeagues = rt::NList<Sh::League>::Empty();
  for (int32_t id : {2, 3}) {
    Sh::League league;
    league.Id = id;
    league.Category = Sh::LEAGUE_CATEGORY::BASIC;
    league.DisplayOrder = id;
    lobby.listLeagues.Add(league);
  }
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->vipTier = Sh::VIP_TIER::GOLD;
  lobby.dicBenefits.emplace();
  lobby.dicBenefits->Set(Sh::VIP_TIER::GOLD, GoldBenefits());
  lobby.dicBenefits->Set(Sh::VIP_TIER::PLATINUM, GoldBenefits());
  // The lobby entry also carries the bounce-back's state and the free pot it offers.
  lobby.cashBounceBackInfo = rt::New<Sh::Info_Res_Vip_Cash_Bounce_Back>(BounceBack());
  lobby.cashBounceBackPotInfo = rt::New<Sh::Info_Res_Vip_Cash_Bounce_Back_Pot>(FreePot());
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  sequences["/ILobbyService/VipTierDownWarning"] = {RecordBytes(Sh::Info_Vip_Tier_Down{})};
  sequences["/ILobbyService/GetInfo_Exchange"] = {RecordBytes(Exchanges())};

  // The first exchange at the discount: 450 gems for 5.00 cash.
  Sh::Info_Exchange exchanged = Exchanges();
  exchanged.enableExchangeCount = 1;
  exchanged.cahngedCurrency = rt::New<Sh::Currency_Info>();
  exchanged.cahngedCurrency->gem = 550;
  exchanged.cahngedCurrency->cash = rt::Decimal(10);
  exchanged.cahngedCurrency->cash_real = rt::Decimal(10);
  exchanged.cahngedCurrency->prev_gem = 1000;
  exchanged.cahngedCurrency->prev_cash = rt::Decimal(5);
  sequences["/ILobbyService/ExchangeReq"] = {RecordBytes(exchanged)};

  sequences["/ILobbyService/GetCashBounceBackInfo"] = {RecordBytes(BounceBack())};
  sequences["/ILobbyService/CashBounceBackPotInfo"] = {RecordBytes(FreePot())};
  Sh::Info_Res_Vip_Cash_Bounce_Back_Next_Pot next;
  next.potValue = rt::Decimal::Parse("0.75");
  // The day it gathers for ends at the server's next midnight, five hours on.
  next.nextMidnightRemainSec = 5 * 3600;
  sequences["/ILobbyService/CashBounceBackNextPotInfo"] = {RecordBytes(next)};
  Sh::Pot_Res_Vip_Cash_Bounce_Back_Claim claim;
  Sh::ItemTypeValue cash;
  cash.type = Sh::REWARD_TYPE::CASH;
  cash.value = rt::Decimal::Parse("1.50");
  claim.rewards.Add(cash);
  claim.changedCurrency = rt::New<Sh::Currency_Info>();
  claim.changedCurrency->gem = 1000;
  claim.changedCurrency->cash = rt::Decimal::Parse("6.50");
  sequences["/ILobbyService/CashBounceBackClaim"] = {RecordBytes(claim)};
  return sequences;
}

}  // namespace standin
