// The offer roads, each a lobby whose events carry one offer and its banner alone.
// "special-offer": offer 71 ("Offer"): $10 with $2 of bonus cash and 50 gems, bought once of
// three; the card saved earlier pays it (masked "1111"), with its cash, bonus and gems.
// "bundle-offer": the pick-one bundle 81 ("Pickone") of a free choice (82, 30 gems) and a paid
// one (83, $5 with 100 gems); claiming the free one pays its 30 gems.
// "sequential-offer": the sequential bundle 101 ("Sequential") of three steps: 102 ($2 with 20
// gems) bought already, 103 ($5 with $1 of bonus cash and 100 gems) to buy now, 104 ($10 with
// 300 gems) locked behind it; the saved card pays step 103, after which the server reports 104
// to buy.
// "league-game-short-offer": the Rozed league game's lobby short of cash ("league-game-short")
// with offer 71 of "special-offer" running in its events.
// "piggy-bank": the rakeback offer 91 ("PiggyBank"), its 5.00 of bonus cash saved up to the cap
// at 10 % of the rake and free to break; breaking it pays the 5.00.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"

namespace standin {

namespace scenario_offers {

namespace Sh = Corvel::Shared;

constexpr int32_t kGems = 250;

Sh::dashboard_product Offer(int32_t id, Sh::PRODUCT_TYPE type, const char* imageName,
                            const char* deposit, const char* bonusCash, int32_t gems) {
  Sh::dashboard_product offer;
  offer.product_id = id;
  offer.product_type = static_cast<int32_t>(type);
  offer.order = 10;
  offer.deposit = rt::Decimal::Parse(deposit);
  offer.bonus_cash = rt::Decimal::Parse(bonusCash);
  offer.is_free = offer.deposit == rt::Decimal() ? 1 : 0;
  offer.bonus_reward_gem = gems;
  offer.image_name = rt::NStr(std::string(imageName));
  offer.event_start_time = rt::DateTime::UtcNow().AddHours(-1);
  offer.event_end_time = rt::DateTime::UtcNow().AddDays(2);
  offer.lobby_banner_show = true;
  return offer;
}

rt::Ref<Sh::Currency_Info> Wallet(const char* cash, int32_t gemsBefore, int32_t gems,
                                  const char* realCash = nullptr) {
  auto wallet = rt::New<Sh::Currency_Info>();
  wallet->prev_cash = wallet->prev_cash_real = rt::Decimal::Parse("12.00");
  wallet->prev_gem = gemsBefore;
  wallet->cash = rt::Decimal::Parse(cash);
  wallet->cash_real = rt::Decimal::Parse(realCash ? realCash : cash);
  wallet->gem = gems;
  return wallet;
}

// The lobby's entry and its events' refresh carry the events given, and nothing else.
void Events(AnswerSequences& sequences, const Sh::LobbyEvent& events) {
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = kGems;
  wallet.realCash = rt::Decimal::Parse("12.00");
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};
  auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
      std::span<const uint8_t>(sequences["/ILobbyService/LobbyEnter"].front()));
  lobby.lobbyEvent = rt::New<Sh::LobbyEvent>(events);
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  sequences["/ILobbyService/GetLobbyEvent"] = {RecordBytes(events)};
  // The shop's offer strip reads the offer list itself.
  Sh::special_product_list offers;
  offers.special_offer_list = events.specialOfferList;
  offers.bundle_product = events.bundleProduct;
  offers.bundle_offer_list = events.bundleOfferList;
  offers.offer_rakeback = events.offerRakeback;
  sequences["/IShopService/GetSpecialProductList"] = {RecordBytes(offers)};
}

// The offer list read again once the purchase is answered.
void AfterPurchase(AnswerSequences& sequences, const Sh::special_product_list& offers) {
  sequences[std::string("/IShopService/GetSpecialProductList") + AnsweredAfter +
            "/ICashService/CardPurchase"] = {RecordBytes(offers)};
}

// The card saved earlier prepares the purchase of the product; the wallet's cash is newCash
// once its deposit pays.
void SavedCardReady(AnswerSequences& sequences, const char* productId, const char* newCash) {
  Sh::Ready_Purchase ready;
  ready.product_id = rt::NStr(std::string(productId));
  ready.cashReal = rt::Decimal::Parse("12.00");
  ready.newCash = rt::Decimal::Parse(newCash);
  ready.maskedNumber = rt::NStr(std::string("1111"));
  ready.cardType = rt::NStr(std::string("Visa"));
  ready.token = rt::NStr(std::string("standin-card-7f3a"));
  sequences["/ICashService/Ready_Purchase"] = {RecordBytes(ready)};
}

}  // namespace scenario_offers

void SpecialOffer(AnswerSequences& sequences) {
  using namespace scenario_offers;
  Sh::dashboard_product offer = Offer(71, Sh::PRODUCT_TYPE::SPECIAL_OFFER, "Offer", "10", "2", 50);
  offer.purchase_limit_count = 3;
  offer.purchase_count = 1;
  Sh::LobbyEvent events;
  events.specialOfferList = rt::NList<Sh::dashboard_product>{offer};
  Events(sequences, events);
  // The card saved earlier prepares the purchase; its deposit pays the offer.
  SavedCardReady(sequences, "71", "22.00");
  Sh::Reward_Product paid;
  paid.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::REAL_CASH, rt::Decimal(10)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal(2)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(50))};
  paid.changedCurrency = Wallet("22.00", kGems, kGems + 50);
  sequences["/ICashService/CardPurchase"] = {RecordBytes(paid)};
  // The offer list read again after the purchase: bought twice of three.
  Sh::special_product_list after;
  offer.purchase_count = 2;
  after.special_offer_list = rt::NList<Sh::dashboard_product>{offer};
  AfterPurchase(sequences, after);
}

void ShortOfCashWithAnOffer(AnswerSequences& sequences) {
  using namespace scenario_offers;
  RozedLeagueGameShortOfCash(sequences);
  Sh::dashboard_product offer = Offer(71, Sh::PRODUCT_TYPE::SPECIAL_OFFER, "Offer", "10", "2", 50);
  offer.purchase_limit_count = 3;
  offer.purchase_count = 1;
  Sh::LobbyEvent events;
  events.specialOfferList = rt::NList<Sh::dashboard_product>{offer};
  // The lobby's events carry the offer; the wallet stays the short one.
  auto& entries = sequences["/ILobbyService/LobbyEnter"];
  for (auto& entry : entries) {
    auto lobby =
        eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(std::span<const uint8_t>(entry));
    lobby.lobbyEvent = rt::New<Sh::LobbyEvent>(events);
    entry = RecordBytes(lobby);
  }
  sequences["/ILobbyService/GetLobbyEvent"] = {RecordBytes(events)};
  Sh::special_product_list offers;
  offers.special_offer_list = events.specialOfferList;
  sequences["/IShopService/GetSpecialProductList"] = {RecordBytes(offers)};
}

void BundleOffer(AnswerSequences& sequences) {
  using namespace scenario_offers;
  Sh::dashboard_product_bundle bundle;
  bundle.bundle_id = 81;
  bundle.bundle_type = Sh::PRODUCT_BUNDLE_TYPE::PICKONE;
  bundle.order = 10;
  bundle.image_name = rt::NStr(std::string("Pickone"));
  bundle.event_start_time = rt::DateTime::UtcNow().AddHours(-1);
  bundle.event_end_time = rt::DateTime::UtcNow().AddDays(2);
  bundle.lobby_banner_show = true;
  Sh::bundle_element free;
  free.order = 1;
  free.product_id = 82;
  free.sequential_status = Sh::PURCHASE_STATUS::PURCHASABLE;
  Sh::bundle_element paid = free;
  paid.order = 2;
  paid.product_id = 83;
  bundle.bundleElement = rt::NList<Sh::bundle_element>{free, paid};
  Sh::LobbyEvent events;
  events.bundleOfferList = rt::NList<Sh::dashboard_product_bundle>{bundle};
  events.bundleProduct = rt::NList<Sh::dashboard_product>{
      Offer(82, Sh::PRODUCT_TYPE::BUNDLE, "Pickone", "0", "0", 30),
      Offer(83, Sh::PRODUCT_TYPE::BUNDLE, "Pickone", "5", "0", 100)};
  Events(sequences, events);
  Sh::Reward_Product claimed;
  claimed.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(30))};
  claimed.changedCurrency = Wallet("12.00", kGems, kGems + 30);
  sequences["/ICashService/CardPurchase"] = {RecordBytes(claimed)};
  // The bundle is gone once a choice is taken.
  AfterPurchase(sequences, Sh::special_product_list{});
}

void PiggyBank(AnswerSequences& sequences) {
  using namespace scenario_offers;
  auto bank = rt::New<Sh::rakeback_product>();
  bank->product_id = 91;
  bank->product_type = static_cast<int32_t>(Sh::PRODUCT_TYPE::RAKE_BACK);
  bank->is_free = 1;
  bank->accum_cur = rt::Decimal::Parse("5.00");
  bank->accum_max = rt::Decimal::Parse("5.00");
  bank->accum_percentage = rt::Decimal(10);
  bank->image_name = rt::NStr(std::string("PiggyBank"));
  bank->event_start_time = rt::DateTime::UtcNow().AddHours(-1);
  bank->event_end_time = rt::DateTime::UtcNow().AddDays(2);
  Sh::LobbyEvent events;
  events.offerRakeback = bank;
  Events(sequences, events);
  Sh::Reward_Product broken;
  broken.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal(5))};
  broken.changedCurrency = Wallet("17.00", kGems, kGems, "12.00");
  broken.changedCurrency->cash_bonus = rt::Decimal::Parse("5.00");
  sequences["/ICashService/CardPurchase"] = {RecordBytes(broken)};
  // Broken, the bank starts again empty.
  Sh::special_product_list after;
  after.offer_rakeback = rt::New<Sh::rakeback_product>(*bank);
  after.offer_rakeback->accum_cur = rt::Decimal();
  AfterPurchase(sequences, after);
}

void SequentialOffer(AnswerSequences& sequences) {
  using namespace scenario_offers;
  using Status = Sh::PURCHASE_STATUS;
  Sh::dashboard_product_bundle bundle;
  bundle.bundle_id = 101;
  bundle.bundle_type = Sh::PRODUCT_BUNDLE_TYPE::SEQUENTIAL;
  bundle.order = 10;
  bundle.image_name = rt::NStr(std::string("Sequential"));
  bundle.event_start_time = rt::DateTime::UtcNow().AddHours(-1);
  bundle.event_end_time = rt::DateTime::UtcNow().AddDays(2);
  bundle.lobby_banner_show = true;
  const auto steps = [](Status first, Status second, Status third) {
    std::vector<Sh::bundle_element> elements;
    const Status statuses[] = {first, second, third};
    for (int32_t i = 0; i < 3; ++i) {
      Sh::bundle_element element;
      element.order = i + 1;
      element.product_id = 102 + i;
      element.sequential_status = statuses[i];
      elements.push_back(element);
    }
    return rt::NList<Sh::bundle_element>(std::move(elements));
  };
  bundle.bundleElement = steps(Status::PURCHASED, Status::PURCHASABLE, Status::CANNOT_PURCHASABLE);
  const rt::NList<Sh::dashboard_product> children{
      Offer(102, Sh::PRODUCT_TYPE::BUNDLE, "Sequential", "2", "0", 20),
      Offer(103, Sh::PRODUCT_TYPE::BUNDLE, "Sequential", "5", "1", 100),
      Offer(104, Sh::PRODUCT_TYPE::BUNDLE, "Sequential", "10", "0", 300)};
  Sh::LobbyEvent events;
  events.bundleOfferList = rt::NList<Sh::dashboard_product_bundle>{bundle};
  events.bundleProduct = children;
  Events(sequences, events);
  // The card saved earlier prepares the step's purchase; its deposit pays it.
  SavedCardReady(sequences, "103", "17.00");
  Sh::Reward_Product paid;
  paid.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::REAL_CASH, rt::Decimal(5)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal(1)),
                                   Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(100))};
  paid.changedCurrency = Wallet("17.00", kGems, kGems + 100);
  sequences["/ICashService/CardPurchase"] = {RecordBytes(paid)};
  // After the purchase the server has the second step bought and the third to buy.
  Sh::special_product_list after;
  bundle.bundleElement = steps(Status::PURCHASED, Status::PURCHASED, Status::PURCHASABLE);
  after.bundle_offer_list = rt::NList<Sh::dashboard_product_bundle>{bundle};
  after.bundle_product = children;
  AfterPurchase(sequences, after);
}

}  // namespace standin
