// The offer, bundle and shop containers, on a fixed server clock.
#include "data/info/product_offer_containers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/info/tests/info_test_support.h"

namespace Corvel::Data {
namespace {

using namespace testing_info;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;
using Shared::PRODUCT_TYPE;

// Checks which offers, bundles and shop products the containers return, in what order, and how a
// new list or a single record changes their content. Product is a compact description whose
// defaults give a running, unlimited offer with its banner on, so a row names just the fields it
// varies. Record and Bundle turn such values into server records with times relative to
// kServerNow, matching the clock the fixture installs. Queries hand back null when nothing
// qualifies, and the id helpers flatten that to an empty vector for comparison.
struct Product {
  // Rows use designated initializers, which C++ requires in declaration order. Moving a member can
  // therefore stop rows such as {.id = 4, .order = 20, .limit = 1} from compiling.
  int32_t id = 1;
  PRODUCT_TYPE type = PRODUCT_TYPE::SPECIAL_OFFER;
  int32_t order = 0;
  // Counts backwards, so a larger number means an earlier start: 3 starts two hours before 1.
  int startHoursAgo = 1;
  // 0 puts the end exactly at server now and -1 an hour before it; the containers treat both as
  // over.
  int endHoursAhead = 24;
  // 0 means no limit, so such an offer does not sell out however large bought is.
  int32_t limit = 0;
  int32_t bought = 0;
  bool banner = true;
  Lobby classification = Lobby::ALL;
};

Shared::dashboard_product Record(const Product& p) {
  Shared::dashboard_product record;
  record.product_id = p.id;
  record.product_type = static_cast<int32_t>(p.type);
  record.order = p.order;
  record.event_start_time = kServerNow.AddHours(-p.startHoursAgo);
  record.event_end_time = kServerNow.AddHours(p.endHoursAhead);
  record.purchase_limit_count = p.limit;
  record.purchase_count = p.bought;
  record.lobby_banner_show = p.banner;
  record.classification = p.classification;
  record.image_name = "offer_" + std::to_string(p.id);
  return record;
}

rt::NList<Shared::dashboard_product> Records(const std::vector<Product>& products) {
  std::vector<Shared::dashboard_product> records;
  for (const Product& p : products) records.push_back(Record(p));
  return records;
}

// Accepts any pointer-like list. A null list gives no ids, so a test that must tell null from an
// empty list compares the pointer itself.
template <class TList>
std::vector<int32_t> ProductIds(const TList& list) {
  std::vector<int32_t> ids;
  if (!list) return ids;
  for (const auto& entry : *list) ids.push_back(entry->ProductId());
  return ids;
}

// The banner's Index carries the product or bundle id, which lets banner lists be compared with
// the same ids as product lists.
std::vector<int32_t> BannerIds(const std::unique_ptr<BannerList>& list) {
  std::vector<int32_t> ids;
  if (!list) return ids;
  for (const auto& entry : *list) ids.push_back(entry->Index());
  return ids;
}

class SpecialProductTest : public ::testing::Test {
 protected:
  void SetUp() override { clock = InstallClock(); }
  std::shared_ptr<FixedServerClock> clock;
};

TEST_F(SpecialProductTest, WhichListsAnOfferAppearsIn) {
  struct Case {
    std::string name;
    Product product;
    bool offered;        // GetInfo_Special_ProductList
    bool bannered;       // GetEventBannerInfoList(GEM)
    bool inProductList;  // GetProductList of its own type
  };
  // Being sold out removes an offer from the offered list and the banners but not from its type's
  // list; having ended removes it from all three. Secret packs and VIP offers are found through
  // their type alone. A GEM banner query accepts the classifications GEM and ALL, so the cash
  // offer is offered without a banner there.
  const std::vector<Case> cases = {
      {"running offer", {.id = 1}, true, true, true},
      {"bought 2 of 2 is sold out", {.id = 1, .limit = 2, .bought = 2}, false, false, true},
      {"bought 1 of 2", {.id = 1, .limit = 2, .bought = 1}, true, true, true},
      {"no limit never sells out", {.id = 1, .limit = 0, .bought = 9}, true, true, true},
      {"banner switched off", {.id = 1, .banner = false}, true, false, true},
      {"secret pack", {.id = 1, .type = PRODUCT_TYPE::SECRET_PACK}, false, false, true},
      {"VIP offer", {.id = 1, .type = PRODUCT_TYPE::VIP_OFFER}, false, false, true},
      {"ends at server now", {.id = 1, .endHoursAhead = 0}, false, false, false},
      {"ended an hour ago", {.id = 1, .endHoursAhead = -1}, false, false, false},
      {"cash lobby offer", {.id = 1, .classification = Lobby::CASH}, true, false, true},
      {"gem lobby offer", {.id = 1, .classification = Lobby::GEM}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Container_Special_Product_Info container;
    container.Apply(Records({c.product}));
    // The container holds a single product, so a size of 1 or 0 says whether that product passed
    // the filter.
    EXPECT_EQ(ProductIds(container.GetInfo_Special_ProductList()).size(), c.offered ? 1u : 0u);
    EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::GEM)).size(), c.bannered ? 1u : 0u);
    EXPECT_EQ(ProductIds(container.GetProductList(c.product.type)).size(),
              c.inProductList ? 1u : 0u);
  }
}

TEST_F(SpecialProductTest, ListsSortByOrderThenEarlierStart) {
  Container_Special_Product_Info container;
  // Higher order comes first: 2 with order 9 precedes 1 and 3 with order 5. That tie goes to 3,
  // which started three hours ago against one hour for 1. Product 4 has the highest order but is
  // sold out at 1 of 1, so it appears in its type's list alone.
  container.Apply(Records({{.id = 1, .order = 5, .startHoursAgo = 1},
                           {.id = 2, .order = 9, .startHoursAgo = 1},
                           {.id = 3, .order = 5, .startHoursAgo = 3},
                           {.id = 4, .order = 20, .limit = 1, .bought = 1}}));
  EXPECT_EQ(ProductIds(container.GetInfo_Special_ProductList()), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::ALL)),
            (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(ProductIds(container.GetProductList(PRODUCT_TYPE::SPECIAL_OFFER)),
            (std::vector<int32_t>{4, 2, 3, 1}));
  // The sold-out offer leads its type's list but is not presented on entering a game.
  EXPECT_EQ(container.FindTargetingOffer(PRODUCT_TYPE::SPECIAL_OFFER)->ProductId(), 4);
  EXPECT_EQ(container.FindTargetingOffer()->ProductId(), 2);
  EXPECT_EQ(container.FindTargetingOffer(PRODUCT_TYPE::SECRET_PACK), nullptr);
}

// The answer for nothing found is a null pointer, not an empty list, so callers have to test the
// pointer before iterating.
TEST_F(SpecialProductTest, EveryQueryOfAnEmptyContainerGivesNone) {
  Container_Special_Product_Info products;
  EXPECT_EQ(products.GetInfo_Special_ProductList(), nullptr);
  EXPECT_EQ(products.GetProductList(PRODUCT_TYPE::SPECIAL_OFFER), nullptr);
  EXPECT_EQ(products.GetEventBannerInfoList(Lobby::ALL), nullptr);
  EXPECT_EQ(products.FindTargetingOffer(), nullptr);
  EXPECT_EQ(products.FindTargetingOffer(PRODUCT_TYPE::SPECIAL_OFFER), nullptr);
  EXPECT_EQ(products.GetProductInfo("1"), nullptr);
  Container_Special_Bundle_Offer_Info bundles;
  EXPECT_EQ(bundles.GetInfo_Special_ProductList(), nullptr);
  EXPECT_EQ(bundles.GetProductList(), nullptr);
  EXPECT_EQ(bundles.GetEventBannerInfoList(Lobby::ALL), nullptr);
  EXPECT_EQ(bundles.FindTargetingOffer(), nullptr);
}

TEST_F(SpecialProductTest, ALaterOfferListDropsTheVipOfferUnlessItComesAgain) {
  Container_Special_Product_Info container;
  const auto vipOffer = std::make_shared<Shared::dashboard_product>(
      Record({.id = 70, .type = PRODUCT_TYPE::VIP_OFFER}));
  // Applying a list replaces the whole content, while applying one record adds to it. The VIP
  // offer must therefore be applied after the list, and again after each later list, to stay held.
  container.Apply(Records({{.id = 1}}));
  container.Apply(vipOffer);
  EXPECT_NE(container.GetData(70), nullptr);

  container.Apply(Records({{.id = 1}, {.id = 2}}));
  EXPECT_EQ(container.GetData(70), nullptr);
  EXPECT_EQ(container.Count(), 2);

  container.Apply(Records({{.id = 2}}));
  container.Apply(vipOffer);
  EXPECT_EQ(container.GetData(1), nullptr);
  EXPECT_NE(container.GetData(70), nullptr);

  // The container holds 2 and 70 at this point, so a count of 2 shows that both survived.
  container.Apply(rt::Ref<Shared::dashboard_product>());  // an absent record changes nothing
  EXPECT_EQ(container.Count(), 2);
  container.Apply(rt::NList<Shared::dashboard_product>());  // an absent list leaves it empty
  EXPECT_EQ(container.Count(), 0);
}

TEST_F(SpecialProductTest, StoredOffersAreCopiesOfEveryField) {
  Container_Special_Product_Info container;
  auto record =
      std::make_shared<Shared::dashboard_product>(Record({.id = 5, .limit = 3, .bought = 1}));
  // Record leaves product_name and pot_value unset. Setting them by hand checks that storing
  // copies the whole record and not just the fields the builder fills.
  record->product_name = "outside the wire";
  record->pot_value = rt::Decimal(12);
  container.Apply(record);
  // Raises the source to 3 of 3 after storing. Were the record shared, the stored offer would read
  // 3 and count as sold out; the copy stays at 1 of 3.
  record->purchase_count = 3;
  const auto stored = container.GetData(5);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->product_name, "outside the wire");
  EXPECT_EQ(stored->pot_value, rt::Decimal(12));
  EXPECT_EQ(stored->purchase_count, 1);
  EXPECT_FALSE(stored->IsSoldOut());
}

TEST_F(SpecialProductTest, ProductLookupByDecimalText) {
  Container_Special_Product_Info container;
  container.Apply(Records({{.id = 12}, {.id = 7}}));
  struct Case {
    std::string text;
    int32_t found;  // 0: none
  };
  // The whole text must be a number. 12 is a held id, so accepting "12x" or " 12" by skipping the
  // extra character would wrongly find it. 99999999999 is beyond the int32_t maximum of 2147483647
  // and gives none as well.
  const std::vector<Case> cases = {{"12", 12}, {"7", 7},   {"99", 0},  {"", 0},
                                   {"abc", 0}, {"12x", 0}, {" 12", 0}, {"99999999999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto product = container.GetProductInfo(c.text);
    // 0 stands for no product, so a product with id 0 must not be added to this test.
    EXPECT_EQ(product ? product->ProductId() : 0, c.found);
  }
}

TEST_F(SpecialProductTest, OfferBannersPresentTheRecord) {
  Container_Special_Product_Info products;
  products.Apply(
      Records({{.id = 3, .order = 4, .limit = 2, .bought = 1, .classification = Lobby::GEM}}));
  const auto banners = products.GetEventBannerInfoList(Lobby::GEM);
  // Stops the test before front() is called through a null list. The banners variable must outlive
  // the reference taken from it below.
  ASSERT_NE(banners, nullptr);
  const auto& banner = *banners->front();
  EXPECT_EQ(banner.EventBannerType(), LobbyEventBannerType::SpecialProduct);
  EXPECT_EQ(banner.Index(), 3);
  EXPECT_EQ(banner.Order(), 4);
  EXPECT_EQ(banner.ResourceName(), "offer_3");
  EXPECT_EQ(banner.EndTime(), kServerNow.AddHours(24));
  EXPECT_EQ(banner.LobbyClassificationType(), Lobby::GEM);
  EXPECT_FALSE(banner.IsComplete());
  EXPECT_FALSE(banner.ShowBannerAfterExpired());
  EXPECT_TRUE(banner.HideBannerAfterComplete());
}

// Every bundle starts one hour before server now, so start time cannot break a tie. Bundles in one
// test need distinct orders for a predictable sequence.
Shared::dashboard_product_bundle Bundle(int32_t id, int32_t order, int endHoursAhead, int32_t limit,
                                        int32_t bought, bool banner = true,
                                        Lobby classification = Lobby::ALL) {
  Shared::dashboard_product_bundle record;
  record.bundle_id = id;
  record.bundle_type = Shared::PRODUCT_BUNDLE_TYPE::SEQUENTIAL;
  record.order = order;
  record.event_start_time = kServerNow.AddHours(-1);
  record.event_end_time = kServerNow.AddHours(endHoursAhead);
  record.purchase_limit_count = limit;
  record.purchase_count = bought;
  record.lobby_banner_show = banner;
  record.classification = classification;
  record.image_name = "bundle";
  return record;
}

TEST_F(SpecialProductTest, BundleOffersKeepSoldOutBundlesListed) {
  Container_Special_Bundle_Offer_Info container;
  // Bundle 3 has the highest order, 9, but ends at server now and is left out. The rest sort by
  // descending order: 2 with 5, 4 with 3, 5 with 2, and 1 with 1, which stays listed although it
  // is sold out.
  container.Apply(rt::NList<Shared::dashboard_product_bundle>(
      {Bundle(1, 1, 24, 1, 1), Bundle(2, 5, 24, 0, 0), Bundle(3, 9, 0, 0, 0),
       Bundle(4, 3, 24, 0, 0, false), Bundle(5, 2, 24, 0, 0, true, Lobby::CASH)}));
  EXPECT_EQ(ProductIds(container.GetInfo_Special_ProductList()),
            (std::vector<int32_t>{2, 4, 5, 1}));
  EXPECT_EQ(ProductIds(container.GetProductList()), (std::vector<int32_t>{2, 4, 5, 1}));
  // Bundle 4 has its banner switched off and 5 belongs to the cash lobby, leaving 2 and 1. The
  // CASH query below admits 5 again, between them by order.
  EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::GEM)), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(BannerIds(container.GetEventBannerInfoList(Lobby::CASH)),
            (std::vector<int32_t>{2, 5, 1}));
  EXPECT_EQ(container.FindTargetingOffer()->ProductId(), 2);

  const auto soldOut = container.GetData(1);
  EXPECT_TRUE(soldOut->IsSoldOut());
  EXPECT_TRUE(soldOut->IsComplete());
  // Bundle 1 reports itself complete and asks to be hidden then, yet it was in both banner lists
  // above. The container does not filter on these two answers.
  EXPECT_TRUE(soldOut->HideBannerAfterComplete());
  // Bundle sets no product type on the record, just a bundle type, so BUNDLE does not come from
  // the input.
  EXPECT_EQ(soldOut->ProductType(), PRODUCT_TYPE::BUNDLE);
  EXPECT_EQ(soldOut->PopupCoolTime(), 0);
  EXPECT_EQ(soldOut->EventBannerType(), LobbyEventBannerType::BundleOffer);

  // A new list replaces all five bundles rather than merging with them.
  container.Apply(rt::NList<Shared::dashboard_product_bundle>({Bundle(9, 1, 24, 0, 0)}));
  EXPECT_EQ(container.GetKeyList(), (std::vector<int32_t>{9}));
  container.Apply(rt::Ref<Shared::dashboard_product_bundle>());  // an absent bundle changes nothing
  EXPECT_EQ(container.GetKeyList(), (std::vector<int32_t>{9}));
}

TEST_F(SpecialProductTest, ShopAndBundleProductListsReplaceTheirContent) {
  Container_Shop_Product_Info shop;
  shop.Apply(
      Records({{.id = 1, .type = PRODUCT_TYPE::NORMAL}, {.id = 2, .type = PRODUCT_TYPE::NORMAL}}));
  // The second list removes products 1 and 2. The absent record after it leaves product 3 in
  // place.
  shop.Apply(Records({{.id = 3, .type = PRODUCT_TYPE::NORMAL}}));
  EXPECT_EQ(shop.GetKeyList(), (std::vector<int32_t>{3}));
  shop.Apply(rt::Ref<Shared::dashboard_product>());
  EXPECT_EQ(shop.Count(), 1);
  EXPECT_EQ(shop.GetData(3)->ProductType(), PRODUCT_TYPE::NORMAL);

  Container_Special_Bundle_Product_Info bundleProducts;
  bundleProducts.Apply(Records({{.id = 4}, {.id = 5}}));
  // A single product joins the list already held, giving 4, 5 and 6.
  bundleProducts.Apply(std::make_shared<Shared::dashboard_product>(Record({.id = 6})));
  EXPECT_EQ(bundleProducts.GetKeyList(), (std::vector<int32_t>{4, 5, 6}));
  bundleProducts.Apply(rt::Ref<Shared::dashboard_product>());  // an absent product changes nothing
  EXPECT_EQ(bundleProducts.Count(), 3);
  // This list is present but has no entries, and it clears the container. The absent product
  // before it changed nothing.
  bundleProducts.Apply(rt::NList<Shared::dashboard_product>::Empty());
  EXPECT_EQ(bundleProducts.Count(), 0);
}

}  // namespace
}  // namespace Corvel::Data
