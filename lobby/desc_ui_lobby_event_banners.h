// The bodies of the lobby's event banners, one per kind: cash mine, level-up mission, personal
// cashback, prize ranking (tour), rakeback, multi-round (repeat) mission, special product and
// pick-one bundle. Each reads its event from the client data by the banner record's index and
// fills its template; parts the template lacks are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "lobby/desc_ui_lobby_event_banner.h"
#include "lobby/info_ui_deposit_button_extra.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
class Slider;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::Popup {
class Prize_UI_Special_Product_Common;
}

namespace Corvel::Data {
class Info_Cash_Mine_Event;
class Info_Special_Product;
class Info_User_Personal_Cashback;
}  // namespace Corvel::Data

namespace Corvel::Shared {
struct rakeback_product;
}

namespace Corvel::UI {

class Desc_UI_Lobby_Cash_Mine_Event_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Cash_Mine_Event_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  // The mining gauge's slider, percentage text and the prize the mine shares out.
  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressGaugeText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> ProgressGaugePrize;
  eng::ObjPtr<eng::SceneObject> AvailableMineRoot;
  eng::ObjPtr<eng::SceneObject> UnAvailableMineRoot;
  eng::ObjPtr<eng::Label> DebugIdText;

  // The mine's mining gauge with its prize (the pool's first entry), and which root shows by
  // whether the player holds pickaxes.
  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;
  void SetDebugInfo(const InfoRef& bannerInfo) override;
  // Taps report "cashmine_banner_click": "normal" without pickaxes, else "mining" and the count;
  // a picture tap reports only in the banner list popup.
  void OnClickImage() override;
  void OnClickButton() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static void SendClickLog(const std::shared_ptr<Data::Info_Cash_Mine_Event>& mine);
  std::shared_ptr<Data::Info_Cash_Mine_Event> _cashMineEventInfo;
};

class Desc_UI_Lobby_Level_Up_Event_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Level_Up_Event_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  eng::ObjPtr<eng::Label> DescText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> RewardAmount;

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Desc_UI_Lobby_Personal_Cashback_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Personal_Cashback_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  eng::ObjPtr<eng::SceneObject> CurrentMileageZero;
  eng::ObjPtr<eng::SceneObject> CurrentMileageRoot;
  eng::ObjPtr<eng::Label> CurrentMileageText;
  eng::ObjPtr<eng::SceneObject> InstallmentsRoot;
  eng::ObjPtr<eng::SceneObject> BeforePurchase;
  eng::ObjPtr<eng::SceneObject> AfterPurchase;
  eng::ObjPtr<eng::Label> InstallmentsDescText;
  eng::ObjPtr<eng::Label> InstallmentsMileageText;
  eng::ObjPtr<eng::Label> DebugText;

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;
  void RefreshDesc(EventBannerState eventBannerState) override;
  bool CanShowBannerButton(BannerParentType bannerParentType) const override;
  void SetDebugInfo(const InfoRef& bannerInfo) override;
  // Step 3: the reward popup (choose-bonus, else receive when due); step 2: the choose-bonus
  // popup when it may be asked for, else the tap goes on; step 1: the tap goes on. A picture tap
  // opens the popups only in the banner list popup.
  void OnClickImage() override;
  void OnClickButton() override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Choose-bonus, else receive when due, else nothing.
  void OpenRewardPopup() const;
  // The popup of the step when popups open from this tap (opensHere); false when the tap goes on
  // to the banner instead (a finished offer's tap does neither).
  bool OpenStepPopup(bool opensHere) const;
  int32_t Step() const;
  bool CanChooseBonus() const;
  bool CanReceive() const;
  std::shared_ptr<Data::Info_User_Personal_Cashback> _userCashbackInfo;
};

class Desc_UI_Lobby_Prizes_Ranking_Event_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Prizes_Ranking_Event_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  eng::ObjPtr<eng::SceneObject> CashTitle;
  eng::ObjPtr<eng::SceneObject> GemTitle;
  eng::ObjPtr<eng::SceneObject> CashBg;
  eng::ObjPtr<eng::SceneObject> GemBg;
  eng::ObjPtr<eng::Label> DebugTourIdText;
  eng::ObjPtr<eng::SceneObject> ParticipateRoot;
  eng::ObjPtr<eng::SceneObject> GemIcon;
  eng::ObjPtr<eng::SceneObject> CashIcon;
  eng::ObjPtr<eng::Label> ScoreText;
  eng::ObjPtr<eng::Label> RankText;
  eng::ObjPtr<eng::SceneObject> NotParticipateRoot;

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;
  void SetDebugInfo(const InfoRef& bannerInfo) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Desc_UI_Lobby_Rakeback_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Rakeback_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  eng::ObjPtr<eng::Slider> ProgressGauge;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<eng::SceneObject> PigEmptyRoot;
  eng::ObjPtr<eng::SceneObject> PigHalfRoot;
  eng::ObjPtr<eng::SceneObject> PigFullRoot;
  eng::ObjPtr<eng::Label> DepositDescText;
  eng::ObjPtr<eng::Label> MaxAccumDescText;
  eng::ObjPtr<eng::SceneObject> HammerRoot;

  // The gauge's shape over the fill ratio, from the rakeback settings; filled at start-up
  // (the ratio itself until then).
  static void SetProgressCurve(std::function<float(float)> curve);
  // current ÷ maximum; a maximum of 0 or less counts as filled (1).
  static float Ratio(const rt::Decimal& current, const rt::Decimal& maximum);

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;
  std::string GetButtonLocalKey(const InfoRef& bannerInfo) const override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<const Shared::rakeback_product> _info;
};

class Desc_UI_Lobby_Repeat_Event_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Repeat_Event_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  eng::ObjPtr<eng::Label> DescText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> GrandPrizeAmount;

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The sale value of one product: floor(bonus ÷ deposit × 100, or 0 without a deposit, plus the
// running personal cashback rate for it).
rt::Decimal GetProductSaleValue(const Data::Info_Special_Product& product);

class Desc_UI_Lobby_Special_Product_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Special_Product_Banner, Desc_UI_Lobby_Event_Banner> {
 public:
  bool ShowSaleTag = false;
  eng::ObjPtr<eng::SceneObject> SaleTagRoot;
  eng::ObjPtr<eng::Label> SaleValueText;
  // What the product grants.
  eng::ObjPtr<Popup::Prize_UI_Special_Product_Common> Prize;
  eng::ObjPtr<eng::LayoutRect> BannerButtonRect;
  float BaseButtonPosY = 77.0f;
  float EnableCashbackButtonPosY = 107.0f;

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;
  std::string GetButtonLocalKey(const InfoRef& bannerInfo) const override;

  // The product the banner sells (a bundle's first purchasable one); none when there is none.
  static std::shared_ptr<Data::Info_Special_Product> GetProduct(const InfoRef& bannerInfo);
  static rt::Decimal GetSaleValue(const InfoRef& bannerInfo);
  Info_UI_Deposit_Button_Extra* DepositExtra() const { return _depositExtraInfo.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<Info_UI_Deposit_Button_Extra> _depositExtraInfo;
};

class Desc_UI_Lobby_Special_Pickone_Product_Banner
    : public eng::Cloneable<Desc_UI_Lobby_Special_Pickone_Product_Banner,
                            Desc_UI_Lobby_Event_Banner> {
 public:
  struct Product_UI_Banner_Desc_Pickone {
    eng::ObjPtr<eng::SceneObject> SaleTagRoot;
    eng::ObjPtr<eng::Label> SaleValueText;
    // What this choice grants.
    eng::ObjPtr<Popup::Prize_UI_Special_Product_Common> Prize;
  };

  bool ShowSaleTag = false;
  std::vector<Product_UI_Banner_Desc_Pickone> PrizeList;
  eng::ObjPtr<eng::LayoutRect> BannerButtonRect;
  float BaseButtonPosY = 77.0f;
  float EnableCashbackButtonPosY = 107.0f;

  void Init(IListener* listener, BannerParentType bannerParentType,
            const InfoRef& bannerInfo) override;
  Info_UI_Deposit_Button_Extra* DepositExtra() const { return _depositExtraInfo.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<Info_UI_Deposit_Button_Extra> _depositExtraInfo;
};

}  // namespace Corvel::UI
