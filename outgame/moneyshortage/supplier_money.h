// The money-shortage suppliers: the ways the charge popup offers to get the cash or gems a
// league entry lacks. Each supplier is made for one key of the popup's key lists (the
// registry of appcore/services/supplier_money_attribute.h says which class serves a key), takes
// its texts, icon, shortcut and condition values from the key's record of the money-shortage
// table, decides from the client data whether its row applies, and runs its button, telling
// the popup through the callback what to do next.
//
//   auto supplier = Supplier_Money::Create("GemCashLeague");  // a CashLeague
//   supplier->Preload(triedLeague);
//   if (supplier->IsActiveCondition()) supplier->DoButtonAction([](auto action) { ... });
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/supplier_money_attribute.h"
#include "data/tables/lookup_tables.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/task.h"

namespace Corvel::Data {
class LeagueInfo;
class Info_Shop_Product;
class Info_Special_Product;
class Info_Special_Bundle_Offer;
class ILobbyEventBannerInfo;
}  // namespace Corvel::Data

namespace Corvel::Shared {
struct dashboard_product;
}

namespace Corvel::Outgame::MoneyShortage {

using Data::MoneyShortageShortcutAction;
using ButtonActionComplete = std::function<void(MoneyShortageShortcutAction result)>;
using LeagueRef = std::shared_ptr<Data::LeagueInfo>;

// A key that no supplier class serves.
class TypeAccessException : public rt::SystemException {
 public:
  using rt::SystemException::SystemException;
  std::string_view TypeName() const noexcept override { return "System.TypeAccessException"; }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<TypeAccessException>(*this);
  }
};

// What the charge popup sees of a supplier.
class ISupplier_Money {
 public:
  virtual ~ISupplier_Money() = default;
  virtual Supplier_MoneyType Type() const = 0;
  virtual std::string DataKey() const = 0;
  virtual std::optional<std::string> LocalizeKey() const = 0;
  virtual std::optional<std::string> ButtonLocalizeKey() const = 0;
  virtual std::optional<std::string> IconName() const = 0;
  // The record behind the row (a league, a product), empty for none.
  virtual std::any ExtraData() const = 0;
  virtual void Preload(LeagueRef triedLeagueInfo) = 0;
  virtual bool IsActiveCondition() = 0;
  virtual std::string GetPrefabGuid() = 0;
  virtual void DoButtonAction(ButtonActionComplete onComplete) = 0;
};

class Supplier_Money : public ISupplier_Money, public std::enable_shared_from_this<Supplier_Money> {
 public:
  // A new supplier of the class registered for the key, with the key's record when the table
  // manager exists. Throws TypeAccessException for a key no built class serves.
  static std::shared_ptr<ISupplier_Money> Create(const std::string& key);
  static std::vector<std::shared_ptr<ISupplier_Money>> Create(const std::vector<std::string>& keys);
  // One new supplier of the class for each key it declares, in declared order; none for no
  // class, or a class without keys.
  static std::vector<std::shared_ptr<ISupplier_Money>> Create(const Supplier_MoneyClass* type);
  // Attaches the factories of the built supplier classes to the registry.
  static void RegisterSuppliers();
  // The three values of the button's analytics event.
  struct LogValues {
    std::optional<std::string> value1, value2, value3;
  };

  std::shared_ptr<const Data::Data_Money_Shortage> Data;
  LeagueRef TriedLeagueInfo;
  std::optional<std::vector<std::string>> ConditionValues;
  std::string Key;

  void Init(std::string key, Supplier_MoneyType type);
  void SetData(std::shared_ptr<const Data::Data_Money_Shortage> record);

  // ISupplier_Money.
  Supplier_MoneyType Type() const override { return _type; }
  std::string DataKey() const override { return Key; }
  std::optional<std::string> LocalizeKey() const override;
  std::optional<std::string> ButtonLocalizeKey() const override;
  std::optional<std::string> IconName() const override;
  void Preload(LeagueRef triedLeagueInfo) override;
  bool IsActiveCondition() override { return !IsLocked() && IsActiveConditionOfKind(); }
  std::string GetPrefabGuid() override;
  void DoButtonAction(ButtonActionComplete onComplete) override;

  virtual std::string PrefabPath() const = 0;
  virtual bool IsLocked() const = 0;
  virtual LogValues GetDoActionLogValue() const { return {}; }

 protected:
  virtual void PreloadKind() = 0;
  virtual bool IsActiveConditionOfKind() = 0;
  virtual void DoKindButtonAction(ButtonActionComplete onComplete) = 0;

  // Queues "moneyshortage_do_action" with the key and the kind's values.
  void SendDoActionLog() const;
  // Queues "moneyshortage_purchase" with the key and the product's id.
  void SendPurchaseLog(int32_t productId) const;
  // Runs the record's shortcut; true when the activity runner took it.
  bool RunShortcut() const;
  // Opens the banner's event popup through the installed port and answers Complete when a
  // product was bought there (after its purchase log and collection, when logPurchase), None
  // when not; never calls back without a banner, a port or an event popup.
  void OpenBannerAndAwaitPurchase(std::shared_ptr<Data::ILobbyEventBannerInfo> banner,
                                  bool logPurchase, ButtonActionComplete onComplete);

 private:
  // A new supplier of the class for the key, with the key's record when the table manager exists.
  static std::shared_ptr<ISupplier_Money> Make(const Supplier_MoneyClass& type,
                                               const std::string& key);

  Supplier_MoneyType _type = Supplier_MoneyType::None;
};

// --- Leagues ---

class League : public Supplier_Money {
 public:
  std::string PrefabPath() const override {
    return "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_league_SubComponent";
  }
  std::any ExtraData() const override;
  bool IsLocked() const override;
  LogValues GetDoActionLogValue() const override;
  const LeagueRef& FoundLeague() const { return _leagueInfo; }

  // The free-entry rule of the free kinds.
  static bool HasFreeEntryLeft(const Data::LeagueInfo& league);

 protected:
  void PreloadKind() override { _leagueInfo = FindLeagueInfo(); }
  bool IsActiveConditionOfKind() override { return _leagueInfo != nullptr; }
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
  virtual LeagueRef FindLeagueInfo() = 0;
  virtual bool IsAvailableLeague(const Data::LeagueInfo& league) const;
  // The last of the leagues in a stable ascending sort by the value: among equals the later.
  static LeagueRef Highest(const std::vector<LeagueRef>& leagues,
                           const std::function<rt::Decimal(const Data::LeagueInfo&)>& value);

  LeagueRef _leagueInfo;
};

class League_Cash_Free final : public League {
 protected:
  LeagueRef FindLeagueInfo() override;
};
class League_Gem_Free final : public League {
 protected:
  LeagueRef FindLeagueInfo() override;
};
class CashLeague final : public League {
 protected:
  LeagueRef FindLeagueInfo() override;
};
class GemLeague final : public League {
 protected:
  LeagueRef FindLeagueInfo() override;
};

// --- Special offers ---

class Offer : public Supplier_Money {
 public:
  using RandomSource = std::function<double()>;
  // The last tie-break's source (one draw per product and sort); the default is seeded from
  // the clock.
  static void SetRandomSource(RandomSource source);

  std::string PrefabPath() const override;
  std::any ExtraData() const override { return _bannerInfo; }
  bool IsLocked() const override { return false; }
  LogValues GetDoActionLogValue() const override;
  const std::shared_ptr<Data::ILobbyEventBannerInfo>& FoundBanner() const { return _bannerInfo; }

  // bonus_cash / deposit x 100, rounded down; 0 without a deposit.
  static rt::Decimal GetSaleValue(const Shared::dashboard_product* product);
  // The banner is still running, not complete and has its template.
  static bool IsAvailableBannerInfo(const Data::ILobbyEventBannerInfo* record);

 protected:
  void PreloadKind() override;
  bool IsActiveConditionOfKind() override { return _bannerInfo != nullptr; }
  // Opens the banner's own popup and waits for its purchase result.
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
  virtual bool IsAvailableProduct(const Data::Info_Special_Product& product) const;
  virtual bool IsAvailableBundleProduct(
      const Data::Info_Special_Product& product,
      std::shared_ptr<Data::Info_Special_Bundle_Offer>& bundle) const;
  // Ascending order of the kind; ties left to the random draw.
  virtual int SortProduct(const Shared::dashboard_product& x,
                          const Shared::dashboard_product& y) const = 0;
  // The tried league's cash fee (0 without one).
  rt::Decimal TriedCashFee() const;

  std::shared_ptr<Data::ILobbyEventBannerInfo> _bannerInfo;
};

class CashOffer final : public Offer {
 protected:
  bool IsAvailableProduct(const Data::Info_Special_Product& product) const override;
  bool IsAvailableBundleProduct(
      const Data::Info_Special_Product& product,
      std::shared_ptr<Data::Info_Special_Bundle_Offer>& bundle) const override;
  int SortProduct(const Shared::dashboard_product& x,
                  const Shared::dashboard_product& y) const override;
};

class GemOffer final : public Offer {
 protected:
  bool IsAvailableProduct(const Data::Info_Special_Product& product) const override;
  bool IsAvailableBundleProduct(
      const Data::Info_Special_Product& product,
      std::shared_ptr<Data::Info_Special_Bundle_Offer>& bundle) const override;
  int SortProduct(const Shared::dashboard_product& x,
                  const Shared::dashboard_product& y) const override;
};

// --- Shop products ---

class Product_Shop : public Supplier_Money {
 public:
  std::string PrefabPath() const override {
    return "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_Shop_SubComponent";
  }
  std::any ExtraData() const override;
  bool IsLocked() const override;
  LogValues GetDoActionLogValue() const override;
  const std::shared_ptr<Data::Info_Shop_Product>& FoundProduct() const { return _productInfo; }

 protected:
  void PreloadKind() override { _productInfo = FindProduct_Shop(); }
  bool IsActiveConditionOfKind() override { return _productInfo != nullptr; }
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
  virtual std::shared_ptr<Data::Info_Shop_Product> FindProduct_Shop() = 0;

  std::shared_ptr<Data::Info_Shop_Product> _productInfo;
};

class Product_Cash_Shop final : public Product_Shop {
 protected:
  std::shared_ptr<Data::Info_Shop_Product> FindProduct_Shop() override;
};
class Product_Gem_Shop final : public Product_Shop {
 protected:
  std::shared_ptr<Data::Info_Shop_Product> FindProduct_Shop() override;
};

// --- Rewards ---

class Supplier_Reward : public Supplier_Money {
 public:
  std::string PrefabPath() const override {
    return "Assets/Bundles/Common/Prefab_Bundle/UI_Charge_SubComponent";
  }
  std::any ExtraData() const override { return {}; }

 protected:
  void PreloadKind() override {}
};

// The full piggy bank: its rakeback record opened as a banner.
class PiggyBank final : public Supplier_Reward {
 public:
  bool IsLocked() const override { return false; }

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};
class Mission final : public Supplier_Reward {
 public:
  bool IsLocked() const override;

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};
class Exchange final : public Supplier_Reward {
 public:
  bool IsLocked() const override;
  // The smallest gem price of the exchange list; 0 without one.
  static int32_t MinimumExchangePrice();

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};
class MiniGame final : public Supplier_Reward {
 public:
  bool IsLocked() const override;
  // The smallest ticket count of the mini-games; 2147483647 without any.
  static int32_t MinimumTicketCount();

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};
class Invite final : public Supplier_Reward {
 public:
  bool IsLocked() const override;

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};
class TimeGift final : public Supplier_Reward {
 public:
  bool IsLocked() const override;

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};
class WatchAds final : public Supplier_Reward {
 public:
  bool IsLocked() const override;
  // A rewarded video, else the waiting popup; the advert's reward once either was watched.
  static eng::task::Task<void> ShowVideoAndReward_Collect();

 protected:
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;
};

}  // namespace Corvel::Outgame::MoneyShortage
