/*
 * Fills four product containers from server records and answers sorted queries over two of them.
 * Every Apply defined here wraps its records in the container's entry type through a shared copy
 * helper. Every list query runs CollectOffers with its own test and yields null, not an empty
 * list, when nothing passes. Results share the stored entries instead of copying them.
 */
#include "data/info/product_offer_containers.h"

#include <algorithm>
#include <charconv>

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

using Shared::PRODUCT_TYPE;
using Lobby = Shared::LOBBY_CLASSIFICATION_TYPE;

namespace {

// No time left until the entry's end on the server clock, read afresh for each entry.
bool IsOfferExpired(const ILobbyEventBannerInfo& entry) {
  // An end equal to the current time already counts as expired.
  return entry.EndTime() <= Corvel::Util::FoundationPorts::CurrentServerTime();
}

// Order descending, then start ascending.
template <class T>
void SortOffersByOrder(std::vector<T>& entries) {
  // Entries must be non-null, which CollectOffers sees to. Orders 5, 9 and 5 with starts 10, 20
  // and 8 come out as 9, then 5 starting at 8, then 5 starting at 10. Entries equal in both may
  // come out in any order, as std::sort is not stable.
  std::sort(entries.begin(), entries.end(), [](const T& a, const T& b) {
    if (a->Order() != b->Order()) return a->Order() > b->Order();
    return a->StartTime() < b->StartTime();
  });
}

// The stored entries that pass, sorted; none when nothing passes.
template <class TOut, class TContainer, class TTest>
std::unique_ptr<std::vector<TOut>> CollectOffers(const TContainer& container, TTest&& passes) {
  // The test sees the container's entry type, while the result may hold a base interface of it;
  // that lets one helper serve popups, banners and typed lists.
  auto kept = std::make_unique<std::vector<TOut>>();
  for (const auto& entry : container.GetValueList()) {
    if (entry && passes(*entry)) kept->push_back(entry);
  }
  if (kept->empty()) return nullptr;
  SortOffersByOrder(*kept);
  return kept;
}

template <class TInfo, class TRecord, class TContainer>
void ApplyOfferCopy(TContainer& container, const rt::Ref<TRecord>& record) {
  if (!record) return;
  // The overload meant is the base container's, which the classes keep visible with a
  // using-declaration, since their own Apply overloads would hide it.
  container.Apply(std::make_shared<TInfo>(*record));
}

template <class TInfo, class TRecord, class TContainer>
void ApplyOfferCopies(TContainer& container, const rt::NList<TRecord>& records) {
  container.Reset();
  if (records.IsNull()) return;
  for (const TRecord& record : records) container.Apply(std::make_shared<TInfo>(record));
}

// With limit 3, the third purchase takes the offer off the list; a limit below 1 never does.
bool IsListedSpecialOffer(const Info_Special_Product& product) {
  return product.ProductType() == PRODUCT_TYPE::SPECIAL_OFFER && !IsOfferExpired(product) &&
         !(product.purchase_limit_count >= 1 &&
           product.purchase_count >= product.purchase_limit_count);
}

}  // namespace

// ---- special products ----

void Container_Special_Product_Info::Apply(const rt::NList<Shared::dashboard_product>& products) {
  ApplyOfferCopies<Info_Special_Product>(*this, products);
}

void Container_Special_Product_Info::Apply(const rt::Ref<Shared::dashboard_product>& product) {
  ApplyOfferCopy<Info_Special_Product>(*this, product);
}

std::unique_ptr<std::vector<SpecialProductRef>> Container_Special_Product_Info::GetProductList(
    PRODUCT_TYPE productType) {
  return CollectOffers<SpecialProductRef>(
      *this, [productType](const Info_Special_Product& product) {
        return !IsOfferExpired(product) && product.ProductType() == productType;
      });
}

std::unique_ptr<SpecialProductList> Container_Special_Product_Info::GetInfo_Special_ProductList() {
  return CollectOffers<std::shared_ptr<ILobbyInfo_Special_Product>>(*this, IsListedSpecialOffer);
}

// Can return a sold-out product, since GetProductList tests only time and type; the overload
// without a type cannot.
SpecialProductRef Container_Special_Product_Info::FindTargetingOffer(PRODUCT_TYPE productType) {
  const auto list = GetProductList(productType);
  return list && !list->empty() ? list->front() : nullptr;
}

std::shared_ptr<ILobbyInfo_Special_Product> Container_Special_Product_Info::FindTargetingOffer() {
  const auto list = GetInfo_Special_ProductList();
  return list && !list->empty() ? list->front() : nullptr;
}

SpecialProductRef Container_Special_Product_Info::GetProductInfo(std::string_view productId) const {
  int32_t id = 0;
  const char* end = productId.data() + productId.size();
  // Parsing must stop exactly at the text's end: "12" gives 12, while "12a", " 12" and "+12" give
  // none, as does a number too large for 32 bits.
  const auto [stop, error] = std::from_chars(productId.data(), end, id);
  if (productId.empty() || error != std::errc() || stop != end) return nullptr;
  return GetData(id);
}

// Narrower than the bundle version: sold-out products and types other than SPECIAL_OFFER stay out.
std::unique_ptr<BannerList> Container_Special_Product_Info::GetEventBannerInfoList(
    Lobby classification) {
  return CollectOffers<std::shared_ptr<ILobbyEventBannerInfo>>(
      *this, [classification](const Info_Special_Product& product) {
        return product.lobby_banner_show &&
               Banner::MatchesClassification(classification, product.classification) &&
               IsListedSpecialOffer(product);
      });
}

// ---- bundle offers ----

void Container_Special_Bundle_Offer_Info::Apply(
    const rt::NList<Shared::dashboard_product_bundle>& bundles) {
  ApplyOfferCopies<Info_Special_Bundle_Offer>(*this, bundles);
}

void Container_Special_Bundle_Offer_Info::Apply(
    const rt::Ref<Shared::dashboard_product_bundle>& bundle) {
  ApplyOfferCopy<Info_Special_Bundle_Offer>(*this, bundle);
}

std::unique_ptr<std::vector<BundleOfferRef>> Container_Special_Bundle_Offer_Info::GetProductList() {
  return CollectOffers<BundleOfferRef>(
      *this, [](const Info_Special_Bundle_Offer& bundle) { return !IsOfferExpired(bundle); });
}

// Repeats the query of GetProductList because a vector of bundle refs does not convert to a vector
// of interface refs.
std::unique_ptr<SpecialProductList>
Container_Special_Bundle_Offer_Info::GetInfo_Special_ProductList() {
  return CollectOffers<std::shared_ptr<ILobbyInfo_Special_Product>>(
      *this, [](const Info_Special_Bundle_Offer& bundle) { return !IsOfferExpired(bundle); });
}

std::shared_ptr<ILobbyInfo_Special_Product>
Container_Special_Bundle_Offer_Info::FindTargetingOffer() {
  const auto list = GetInfo_Special_ProductList();
  return list && !list->empty() ? list->front() : nullptr;
}

std::unique_ptr<BannerList> Container_Special_Bundle_Offer_Info::GetEventBannerInfoList(
    Lobby classification) {
  return CollectOffers<std::shared_ptr<ILobbyEventBannerInfo>>(
      *this, [classification](const Info_Special_Bundle_Offer& bundle) {
        return bundle.lobby_banner_show &&
               Banner::MatchesClassification(classification, bundle.classification) &&
               !IsOfferExpired(bundle);
      });
}

// ---- bundle products and shop products ----

void Container_Special_Bundle_Product_Info::Apply(
    const rt::NList<Shared::dashboard_product>& products) {
  // Kept as Info_Special_Product like the special offers but in a container of its own, so
  // resetting one leaves the other's content alone.
  ApplyOfferCopies<Info_Special_Product>(*this, products);
}

void Container_Special_Bundle_Product_Info::Apply(
    const rt::Ref<Shared::dashboard_product>& product) {
  ApplyOfferCopy<Info_Special_Product>(*this, product);
}

void Container_Shop_Product_Info::Apply(const rt::NList<Shared::dashboard_product>& products) {
  // Nothing here filters by time or limit, so expired products are stored too.
  ApplyOfferCopies<Info_Shop_Product>(*this, products);
}

void Container_Shop_Product_Info::Apply(const rt::Ref<Shared::dashboard_product>& product) {
  ApplyOfferCopy<Info_Shop_Product>(*this, product);
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_Special_Product>;
// Serves both containers of Info_Special_Product; a second instantiation for the bundle products
// would define the same template twice.
template class Container_Base_Info<int32_t, Info_Special_Product>;
template class Container_Base_Data<int32_t, Info_Special_Bundle_Offer>;
template class Container_Base_Info<int32_t, Info_Special_Bundle_Offer>;
template class Container_Base_Data<int32_t, Info_Shop_Product>;
template class Container_Base_Info<int32_t, Info_Shop_Product>;

}  // namespace Corvel::Data
