// The shop tab's small views: the free-bonus row (daily bonus, rewarded-ad bonus, invite
// share), the certification icons and the notification reward row.
//
// A bonus button holds no state of its own: each refresh derives its look from the client
// data (takeable, a countdown until it is, or a lock when the server switched its content key
// off); a running countdown refreshes the button once when it ends. Presses go to the
// row's listener, the shop tab, which runs the flows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/client/ad_placements.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/shared_values.h"

class Component_Corvel_Timer;

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::LobbyTab::Shop {

class Button_UI_Shop_Bonus : public eng::Cloneable<Button_UI_Shop_Bonus, eng::Behaviour> {
 public:
  // Set on the template; any may be absent.
  std::string DashboardLockKeyword;
  eng::ObjPtr<Component_Corvel_Timer> Timer;
  eng::ObjPtr<UIKit::Amount_UI_Currency> AmountReward;
  eng::ObjPtr<eng::SceneObject> ActiveRoot;
  eng::ObjPtr<eng::SceneObject> InactiveRoot;
  eng::ObjPtr<eng::SceneObject> ContentsLock;

  // A locked content key: the inactive look and the lock; otherwise RefreshInternal and no
  // lock.
  void Refresh();
  // The takeable look (ActiveRoot) or the other one (InactiveRoot); one hides the other.
  void SetActiveBonusRoot(bool isActive);
  // The first reward, with its layout rebuilt; nothing for an empty list.
  void SetRewardUI(const std::vector<Shared::ItemTypeValue>& rewards);
  // Counts remainSec seconds of real time, then refreshes once; 0 or fewer never refresh.
  void SetTimer(int32_t remainSec);

 protected:
  virtual void RefreshInternal() {}
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Takeable from the daily reward's reset time on.
class Reward_UI_Shop_Bonus_Daily
    : public eng::Cloneable<Reward_UI_Shop_Bonus_Daily, Button_UI_Shop_Bonus> {
 protected:
  void RefreshInternal() override;
};

// Takeable from the ad-view reset time on while views remain; shows the ad reward.
class Reward_UI_Shop_Bonus_Ad
    : public eng::Cloneable<Reward_UI_Shop_Bonus_Ad, Button_UI_Shop_Bonus> {
 protected:
  void RefreshInternal() override;
};

// Takeable while invitation codes remain; shows the referral reward either way.
class Share_UI_Shop_Bonus_Invite
    : public eng::Cloneable<Share_UI_Shop_Bonus_Invite, Button_UI_Shop_Bonus> {
 protected:
  void RefreshInternal() override;
};

class Bonus_UI_Shop : public eng::Cloneable<Bonus_UI_Shop, eng::Behaviour> {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnClickReward_Daily() = 0;
    virtual void OnClickAdReward(int32_t placement) = 0;
    virtual void OnClickInviteShare() = 0;
  };

  // Set on the template; any may be absent.
  eng::ObjPtr<Reward_UI_Shop_Bonus_Daily> Reward_Daily;
  eng::ObjPtr<Reward_UI_Shop_Bonus_Ad> AdReward;
  eng::ObjPtr<Share_UI_Shop_Bonus_Invite> InviteShare;
  Plugins::RewardedAdPlacement _placement = Plugins::RewardedAdPlacement::etc;

  // The listener must outlive the row or be replaced (the shop tab owns the row).
  void SetListener(Listener* listener) { _listener = listener; }
  void RefreshAll();
  void RefreshReward_Daily();
  void RefreshAdReward();
  void RefreshInviteShare();
  // Button handlers; nothing without a listener.
  void OnClickReward_Daily();
  void OnClickAdReward();
  void OnClickFreeTicketAd();
  void OnClickInviteShare();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Listener* _listener = nullptr;
};

class Certified_UI_Shop : public eng::Cloneable<Certified_UI_Shop, eng::Behaviour> {
 public:
  enum class Platform : int32_t { None = 0, ANDROID = 1, IOS = 2, ALL = 3 };
  struct List_UI_Shop_Certified_Icon {
    std::string DashboardLockKeyword;
    Platform TargetPlatform = Platform::None;
    std::vector<eng::ObjPtr<eng::SceneObject>> IconList;
  };

  std::vector<List_UI_Shop_Certified_Icon> CertifiedList;

  // Each group with icons is shown exactly when it targets this platform (or all) and its
  // content key is not locked.
  void Refresh();
  static Platform GetCurrentPlatform() { return Platform::ANDROID; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Offers the cash gift for allowing notifications until it has been claimed; its button opens
// the notification permission popup, which claims the gift.
class Reward_UI_Notification_Settings
    : public eng::Cloneable<Reward_UI_Notification_Settings, eng::Behaviour> {
 public:
  static constexpr const char* NOTIFYWHETHERTHEREWARDHASBEENCLAIMED =
      "NOTIFYWHETHERTHEREWARDHASBEENCLAIMED";
  static rt::Decimal getCashNum();

  eng::ObjPtr<eng::Label> cashNumText;

  // Not claimed: the gift's cash text and the row shown; claimed: the row hidden.
  void Refresh();
  static bool GetClaimState();
  void GoToSetNotificationPermission();

 protected:
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Subscribe(bool subscribe);
  bool _subscribed = false;
};

}  // namespace Corvel::UI::LobbyTab::Shop
