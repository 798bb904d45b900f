#include "apps/standin/lobby_tour_scenario.h"

#include <utility>

#include "engine/net/message_pack_serializer.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"

namespace standin {

namespace lobby_tour_scenario_detail {

namespace Sh = Corvel::Shared;

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  return eng::MessagePackSerializer::Serialize(record);
}

Sh::dashboard_product Product(int32_t id, const char* deposit, const char* bonusCash, int32_t bonusGems,
                              int32_t bannerType) {
  Sh::dashboard_product product;
  product.product_id = id;
  product.order = id;
  product.deposit = rt::Decimal::Parse(deposit);
  product.bonus_cash = rt::Decimal::Parse(bonusCash);
  product.bonus_reward_gem = bonusGems;
  product.banner_type = bannerType;
  return product;
}

// The $10 product paid: the deposit and its 50 gems granted, the wallet after them.
Sh::Reward_Product PaidPurchase() {
  Sh::Reward_Product paid;
  paid.rewards = rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::REAL_CASH, rt::Decimal(10)),
                                              Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50))};
  auto wallet = rt::New<Sh::Currency_Info>();
  wallet->prev_cash = rt::Decimal::Parse("12.00");
  wallet->prev_cash_real = rt::Decimal::Parse("12.00");
  wallet->prev_gem = 250;
  wallet->cash = rt::Decimal::Parse("22.00");
  wallet->cash_real = rt::Decimal::Parse("22.00");
  wallet->gem = 300;
  paid.changedCurrency = wallet;
  return paid;
}

}  // namespace lobby_tour_scenario_detail

AnswerSequences LobbyTourAnswers(AnswerSequences sequences) {
  namespace detail = lobby_tour_scenario_detail;
  namespace Sh = detail::Sh;
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = 250;
  wallet.realCash = rt::Decimal::Parse("12.00");
  sequences["/ILobbyService/GetMyWallet"] = {detail::Bytes(wallet)};

  // $5 with a dollar of bonus cash, $10 with 50 gems (most popular), $25 with five dollars.
  Sh::dashboard_shop_product_list shop;
  shop.shop_product_list = rt::NList<Sh::dashboard_product>{detail::Product(101, "5", "1", 0, 0),
                                                            detail::Product(102, "10", "0", 50, 1),
                                                            detail::Product(103, "25", "5", 0, 0)};
  sequences["/IShopService/GetProduct_ShopList"] = {detail::Bytes(shop)};

  // A purchase is prepared for a player without a saved card: the $10 product, the balance
  // after it.
  Sh::Ready_Purchase ready;
  ready.product_id = rt::NStr(std::string("102"));
  ready.cashReal = rt::Decimal::Parse("12.00");
  ready.newCash = rt::Decimal::Parse("22.00");
  sequences["/ICashService/Ready_Purchase"] = {detail::Bytes(ready)};
  sequences["/ICashService/PaymentPurchase"] = {detail::Bytes(detail::PaidPurchase())};
  return sequences;
}

}  // namespace standin
