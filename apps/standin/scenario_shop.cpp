// The shop road: a player with 250 gems and $12.00, three deposit products ($5, $10, $25), three
// rewarded-advert views left today at 20 gems each, and no saved card. The advert bonus's claim
// pays the 20 gems; a card deposit of the $10 product pays $10 and 50 gems, and keeps the card:
// once a card deposit has been answered, the next purchase is prepared with the saved card
// (masked "1111", a Visa), whose deposit pays the same again ($32.00 and 350 gems).
#include "apps/standin/standin_scenarios.h"

#include <span>
#include <string>

#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace scenario_shop {

namespace Sh = Corvel::Shared;

constexpr int32_t kGems = 250;
constexpr int32_t kAdGems = 20;

Sh::dashboard_product ShopProduct(int32_t id, const char* deposit, const char* bonusCash,
                                  int32_t bonusGems) {
  Sh::dashboard_product product;
  product.product_id = id;
  product.order = id;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonusCash);
  product.bonus_reward_gem = bonusGems;
  return product;
}

rt::Ref<Sh::Currency_Info> Wallet(const char* cashBefore, int32_t gemsBefore, const char* cash,
                                  int32_t gems) {
  auto wallet = rt::New<Sh::Currency_Info>();
  wallet->prev_cash = wallet->prev_cash_real = rt::Decimal::Parse(cashBefore);
  wallet->prev_gem = gemsBefore;
  wallet->cash = wallet->cash_real = rt::Decimal::Parse(cash);
  wallet->gem = gems;
  return wallet;
}

// The $10 product prepared: the balance after it, and the saved card once there is one.
Sh::Ready_Purchase Ready(bool savedCard) {
  Sh::Ready_Purchase ready;
  ready.product_id = rt::NStr(std::string("102"));
  ready.cashReal = rt::Decimal::Parse("12.00");
  ready.newCash = rt::Decimal::Parse("22.00");
  if (savedCard) {
    ready.maskedNumber = rt::NStr(std::string("1111"));
    ready.cardType = rt::NStr(std::string("Visa"));
    ready.token = rt::NStr(std::string("standin-card-7f3a"));
  }
  return ready;
}

}  // namespace scenario_shop

AnswerSequences ShopScenario(AnswerSequences sequences) {
  using namespace scenario_shop;
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = kGems;
  wallet.realCash = rt::Decimal::Parse("12.00");
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};

  Sh::dashboard_shop_product_list shop;
  shop.shop_product_list = rt::NList<Sh::dashboard_product>{ShopProduct(101, "5", "1", 0),
                                                            ShopProduct(102, "10", "0", 50),
                                                            ShopProduct(103, "25", "5", 0)};
  sequences["/IShopService/GetProduct_ShopList"] = {RecordBytes(shop)};

  // Three advert views left, each worth 20 gems.
  const std::vector<uint8_t>& entered = sequences["/ILobbyService/LobbyEnter"].front();
  auto lobby =
      eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(std::span<const uint8_t>(entered));
  const rt::NList<Sh::ItemTypeValue> adReward{
      Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(kAdGems))};
  lobby.adViewRemainCount = 3;
  lobby.adViewRemainSec = 0;
  lobby.adViewReward = adReward;
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  Sh::Reward_Ad_View watched;
  watched.rewards = adReward;
  watched.changedCurrency = Wallet("12.00", kGems, "12.00", kGems + kAdGems);
  watched.adViewRemainCount = 2;
  sequences["/ILobbyService/GetReward_Ad_View"] = {RecordBytes(watched)};

  // A card deposit of the $10 product pays it with its 50 gems.
  Sh::Reward_Product paid;
  paid.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::REAL_CASH, rt::Decimal(10)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50))};
  paid.changedCurrency = Wallet("12.00", kGems, "22.00", kGems + 50);
  Sh::Reward_Product paidAgain = paid;
  paidAgain.changedCurrency = Wallet("22.00", kGems + 50, "32.00", kGems + 100);
  sequences["/ICashService/CardPurchase"] = {RecordBytes(paid), RecordBytes(paidAgain)};
  sequences["/ICashService/Ready_Purchase"] = {RecordBytes(Ready(false))};
  sequences[std::string("/ICashService/Ready_Purchase") + AnsweredAfter +
            "/ICashService/CardPurchase"] = {RecordBytes(Ready(true))};
  return sequences;
}

AnswerSequences ShopRankUpScenario(AnswerSequences sequences) {
  namespace Sh = Corvel::Shared;
  sequences = ShopScenario(std::move(sequences));
  // A Bronze VIP whose card deposit of the $10 product takes the rank to Silver: two exchanges a
  // day and one more free advert there.
  const auto benefits = [](int32_t exchanges, int32_t adverts) {
    auto tier = rt::New<Sh::Benefits_Vip>();
    tier->exchangeCount = exchanges;
    tier->adsFreeMore = adverts;
    return tier;
  };
  Sh::VipInfo bronze;
  bronze.VipTier = Sh::VIP_TIER::BRONZE;
  bronze.VipPoint = 80;
  bronze.NextTierVipPoint = 100;
  bronze.dicBenefits.emplace();
  bronze.dicBenefits->Set(Sh::VIP_TIER::BRONZE, benefits(1, 0));
  bronze.dicBenefits->Set(Sh::VIP_TIER::SILVER, benefits(2, 1));
  bronze.dicBenefits->Set(Sh::VIP_TIER::GOLD, benefits(3, 2));
  sequences["/ILobbyService/VipInfo"] = {RecordBytes(bronze)};
  auto silver = rt::New<Sh::VipInfo>(bronze);
  silver->VipTier = Sh::VIP_TIER::SILVER;
  silver->VipPoint = 180;
  silver->NextTierVipPoint = 400;
  silver->changedTier = true;
  for (std::vector<uint8_t>& answer : sequences["/ICashService/CardPurchase"]) {
    auto paid = eng::MessagePackSerializer::Deserialize<Sh::Reward_Product>(
        std::span<const uint8_t>(answer));
    paid.changedVipPoint = silver;
    answer = RecordBytes(paid);
  }
  return sequences;
}

}  // namespace standin
