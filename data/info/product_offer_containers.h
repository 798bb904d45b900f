// The purchasable products the server lists: the special offers (time-limited popups and lobby
// banners, plus the VIP offer), the bundle offers, the products that make up the bundles and
// the shop's product list. Each list replaces its container's content; none of the containers
// tells anybody, readers ask when they need to.
//
// The two offer containers feed the lobby banner row and the offer popups; every list query
// keeps what passes its tests, gives none when nothing passes and sorts by order descending,
// then start ascending.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/info/container_base_info.h"
#include "data/info/lobby_event_banner.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shop_products.h"

namespace Corvel::Data {

// An offer as the offer popups see it.
class ILobbyInfo_Special_Product {
 public:
  virtual ~ILobbyInfo_Special_Product() = default;
  virtual int32_t ProductId() const = 0;
  virtual int32_t Order() const = 0;
  virtual rt::DateTime StartTime() const = 0;
  virtual Shared::PRODUCT_TYPE ProductType() const = 0;
  virtual std::string ResourceName() const = 0;
  virtual bool IsSoldOut() const = 0;
  // Minutes between two showings of the offer's popup.
  virtual int32_t PopupCoolTime() const = 0;
};

using SpecialProductList = std::vector<std::shared_ptr<ILobbyInfo_Special_Product>>;

class ILobbyContainer_Special_Product_Info {
 public:
  virtual ~ILobbyContainer_Special_Product_Info() = default;
  // The offers to present, sorted; none when there is none.
  virtual std::unique_ptr<SpecialProductList> GetInfo_Special_ProductList() = 0;
};

// A limited offer is sold out once the user bought it as often as the limit allows; a limit
// of 0 never sells out.
inline bool IsSoldOutCount(int32_t purchaseLimitCount, int32_t purchaseCount) {
  return purchaseLimitCount != 0 && purchaseCount >= purchaseLimitCount;
}

// A special offer, a bundle's product or the VIP offer: the server's product record itself.
class Info_Special_Product : public Shared::dashboard_product,
                             public IDataKey<int32_t>,
                             public ILobbyInfo_Special_Product,
                             public ILobbyEventBannerInfo {
 public:
  Info_Special_Product() = default;
  explicit Info_Special_Product(const Shared::dashboard_product& record)
      : Shared::dashboard_product(record) {}

  int32_t Key() const { return product_id; }
  int32_t DataKey() const override { return product_id; }

  int32_t ProductId() const override { return product_id; }
  int32_t Order() const override { return order; }
  rt::DateTime StartTime() const override { return event_start_time; }
  Shared::PRODUCT_TYPE ProductType() const override {
    return static_cast<Shared::PRODUCT_TYPE>(product_type);
  }
  std::string ResourceName() const override { return image_name.Value(); }
  bool IsSoldOut() const override { return IsSoldOutCount(purchase_limit_count, purchase_count); }
  int32_t PopupCoolTime() const override { return popup_cooltime_min; }

  int32_t Index() const override { return product_id; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return classification;
  }
  rt::DateTime EndTime() const override { return event_end_time; }
  LobbyEventBannerType EventBannerType() const override {
    return LobbyEventBannerType::SpecialProduct;
  }
  bool IsComplete() const override { return IsSoldOut(); }
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return true; }
};

// A sequential, pick-one or birthday bundle: the server's bundle record itself.
class Info_Special_Bundle_Offer : public Shared::dashboard_product_bundle,
                                  public IDataKey<int32_t>,
                                  public ILobbyInfo_Special_Product,
                                  public ILobbyEventBannerInfo {
 public:
  Info_Special_Bundle_Offer() = default;
  explicit Info_Special_Bundle_Offer(const Shared::dashboard_product_bundle& record)
      : Shared::dashboard_product_bundle(record) {}

  int32_t Key() const { return bundle_id; }
  int32_t DataKey() const override { return bundle_id; }

  int32_t ProductId() const override { return bundle_id; }
  int32_t Order() const override { return order; }
  rt::DateTime StartTime() const override { return event_start_time; }
  Shared::PRODUCT_TYPE ProductType() const override { return Shared::PRODUCT_TYPE::BUNDLE; }
  std::string ResourceName() const override { return image_name.Value(); }
  bool IsSoldOut() const override { return IsSoldOutCount(purchase_limit_count, purchase_count); }
  int32_t PopupCoolTime() const override { return 0; }

  int32_t Index() const override { return bundle_id; }
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return classification;
  }
  rt::DateTime EndTime() const override { return event_end_time; }
  LobbyEventBannerType EventBannerType() const override {
    return LobbyEventBannerType::BundleOffer;
  }
  bool IsComplete() const override { return IsSoldOut(); }
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return true; }
};

// A product of the shop's list.
class Info_Shop_Product : public Shared::dashboard_product, public IDataKey<int32_t> {
 public:
  Info_Shop_Product() = default;
  explicit Info_Shop_Product(const Shared::dashboard_product& record)
      : Shared::dashboard_product(record) {}

  int32_t Key() const { return product_id; }
  int32_t DataKey() const override { return product_id; }
};

using SpecialProductRef = std::shared_ptr<Info_Special_Product>;
using BundleOfferRef = std::shared_ptr<Info_Special_Bundle_Offer>;
using ShopProductRef = std::shared_ptr<Info_Shop_Product>;

extern template class Container_Base_Data<int32_t, Info_Special_Product>;
extern template class Container_Base_Info<int32_t, Info_Special_Product>;

class Container_Special_Product_Info : public Container_Base_Info<int32_t, Info_Special_Product>,
                                       public ILobbyContainer_Special_Product_Info,
                                       public ILobbyEventBannerInfoContainer {
 public:
  using Container_Base_Info::Apply;
  // Empties the container, then stores a copy of each product; an absent list leaves it empty.
  void Apply(const rt::NList<Shared::dashboard_product>& products);
  // Stores a copy of the product under its id; an absent product does nothing.
  void Apply(const rt::Ref<Shared::dashboard_product>& product);

  // The running products of that type, sold out or not; none when there is none.
  std::unique_ptr<std::vector<SpecialProductRef>> GetProductList(Shared::PRODUCT_TYPE productType);
  // Running special offers that are not sold out.
  std::unique_ptr<SpecialProductList> GetInfo_Special_ProductList() override;
  // The first of GetProductList for that type; none when there is none.
  SpecialProductRef FindTargetingOffer(Shared::PRODUCT_TYPE productType);
  // The first of GetInfo_Special_ProductList; none when there is none.
  std::shared_ptr<ILobbyInfo_Special_Product> FindTargetingOffer();
  // The product whose id the text gives in decimal; none for other text or an unknown id.
  SpecialProductRef GetProductInfo(std::string_view productId) const;

  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;
};

extern template class Container_Base_Data<int32_t, Info_Special_Bundle_Offer>;
extern template class Container_Base_Info<int32_t, Info_Special_Bundle_Offer>;

class Container_Special_Bundle_Offer_Info
    : public Container_Base_Info<int32_t, Info_Special_Bundle_Offer>,
      public ILobbyContainer_Special_Product_Info,
      public ILobbyEventBannerInfoContainer {
 public:
  using Container_Base_Info::Apply;
  // Empties the container, then stores a copy of each bundle; an absent list leaves it empty.
  void Apply(const rt::NList<Shared::dashboard_product_bundle>& bundles);
  void Apply(const rt::Ref<Shared::dashboard_product_bundle>& bundle);

  // The running bundles, sold out or not; none when there is none.
  std::unique_ptr<std::vector<BundleOfferRef>> GetProductList();
  std::unique_ptr<SpecialProductList> GetInfo_Special_ProductList() override;
  // The first of GetInfo_Special_ProductList; none when there is none.
  std::shared_ptr<ILobbyInfo_Special_Product> FindTargetingOffer();

  // Sold-out bundles are listed: their banner takes itself out once complete.
  std::unique_ptr<BannerList> GetEventBannerInfoList(
      Shared::LOBBY_CLASSIFICATION_TYPE classification) override;
};

// The products inside the bundles; looked up by id.
class Container_Special_Bundle_Product_Info
    : public Container_Base_Info<int32_t, Info_Special_Product> {
 public:
  using Container_Base_Info::Apply;
  void Apply(const rt::NList<Shared::dashboard_product>& products);
  void Apply(const rt::Ref<Shared::dashboard_product>& product);
};

extern template class Container_Base_Data<int32_t, Info_Shop_Product>;
extern template class Container_Base_Info<int32_t, Info_Shop_Product>;

// The shop's products; looked up by id.
class Container_Shop_Product_Info : public Container_Base_Info<int32_t, Info_Shop_Product> {
 public:
  using Container_Base_Info::Apply;
  void Apply(const rt::NList<Shared::dashboard_product>& products);
  void Apply(const rt::Ref<Shared::dashboard_product>& product);
};

}  // namespace Corvel::Data
