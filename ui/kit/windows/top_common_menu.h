// The lobby's top bar: the player's avatar and level, the gem, cash and ticket amounts with
// their tool tips, the VIP banner and the buttons to the side menu, the shop and quest tabs,
// the VIP lounge and the cash withdrawal. Between its entry and exit it observes the profile,
// the wallet, the lobby record and the VIP record, and a collect effect landing on one of its
// three currency targets writes that amount. At most one tool tip is shown at a time.
//
// What the bar needs of the lobby, the shop, the account screens, the cash screens and the
// location check lives above the kit and is reached through ITopCommonMenuPort (filled at
// start-up; without it those steps do nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/client/ad_placements.h"
#include "engine/core/member_table.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Component;
class LayoutRect;
class SceneObject;
class Transform;
}  // namespace eng

namespace Corvel::Shared {
struct Currency_Info;
struct InfoLevel;
struct VipInfo;
}  // namespace Corvel::Shared

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}  // namespace Corvel::UI

namespace Corvel::Data {
class IObserver;
}  // namespace Corvel::Data

namespace Corvel::UIKit {
class Target_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::UI {

// The lobby bottom menu's tabs the bar tells apart.
enum class eTopMenuTab : int32_t { Other = 0, Shop = 1, Quest = 2 };

class ITopCommonMenuPort {
 public:
  virtual ~ITopCommonMenuPort() = default;
  // The tab the lobby's bottom menu shows; none when no bottom menu is open.
  virtual std::optional<eTopMenuTab> BottomMenuTab() = 0;
  virtual void MoveTo(eTopMenuTab tab) = 0;
  // Sets the VIP banner of the template (a lobby rolling banner) to the tier (-1: no VIP).
  virtual void SetVipRolling(eng::Component* banner, int32_t tier) = 0;
  // The text of the VIP unlock tool tip.
  virtual std::string GetVIPUnlockToolTipText() = 0;
  // The level widget of the template shows the level record.
  virtual void SetLevel(eng::Component* levelWidget, const rt::Ref<Shared::InfoLevel>& level) = 0;
  // The avatar widget of the template shows the user's avatar; its clicks call onClicked.
  virtual void ShowAvatar(eng::Component* avatarWidget, std::function<void()> onClicked) = 0;
  virtual void OpenChangeProfile() = 0;
  // The location allowance check of the wallet for cash contents.
  virtual eng::task::Task<bool> GetLocationAllowanceWallet() = 0;
  // Opens the withdrawal wizard window on the base layer.
  virtual void OpenWithdraw() = 0;
};

class TopCommonMenuPort {
 public:
  TopCommonMenuPort() = delete;
  static void Set(std::shared_ptr<ITopCommonMenuPort> port);
  static std::shared_ptr<ITopCommonMenuPort> Get();
};

// A switch inside the VIP banner: the "off" object for no VIP (tier -1), the "on" one else.
// The two objects form one radio group: the one shown hides the other first.
class Lounge_UI_Lobby_VIP : public eng::Cloneable<Lounge_UI_Lobby_VIP, eng::Behaviour>,
                            public eng::IDescribedMembers {
 public:
  eng::ObjPtr<eng::SceneObject> onGameObject;
  eng::ObjPtr<eng::SceneObject> offGameObject;
  void Set(int32_t tier);
  void DescribeMembers(eng::MemberVisitor& v) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Top_Common_Menu : public UIKit::UICorvel {
 public:
  // The placement of the withdrawal's interstitial.
  static constexpr Plugins::InterstitialAdPlacement WithdrawInterstitialPlacement =
      Plugins::InterstitialAdPlacement::withdraw;
  static constexpr int64_t GemTooltipFrom = 1000;
  static constexpr int32_t TicketTooltipFrom = 1000;

  // Set on the template.
  eng::ObjPtr<eng::Component> _uiAvatar;
  eng::ObjPtr<eng::Component> _uiLevel;
  UIText _textGem, _textCash, _textTicket;
  std::string _guidSideMenu;
  eng::ObjPtr<eng::Transform> _signUpTooltipTarget;
  eng::ObjPtr<eng::Component> _vipRolling;
  eng::ObjPtr<UIKit::Target_UI_Currency> GemTarget, CashTarget, TicketTarget;
  float CurrencyTooltipOffset = 0;
  eng::ObjPtr<eng::SceneObject> WithDrawPanelMask;

  Top_Common_Menu();
  ~Top_Common_Menu() override;

  bool IgnoreTransparentBack() const override { return true; }
  eng::Component* VipRolling() const { return _vipRolling.Get(); }

  void OnEnter() override;
  void OnExit() override;
  void Init();

  // Writes the three amounts; a null record writes zeros.
  virtual void UpdateCurrencyInfo(const rt::Ref<Shared::Currency_Info>& currency);
  void UpdateGem(int64_t gem);
  void UpdateGem(const rt::Decimal& gem) {
    UpdateGem(rt::Decimal::ToInt64(rt::Decimal::Truncate(gem)));
  }
  void UpdateCash(const rt::Decimal& cash);
  void UpdateTicket(const rt::Decimal& ticket);
  void UpdateLevelInfo(const rt::Ref<Shared::InfoLevel>& level);
  void UpdateVIPRolling(const rt::Ref<Shared::VipInfo>& vip);
  void InitAvatar();
  void UpdateAvatar();
  // The bar's observer of the user data. Its entry registers it for the profile, the wallet,
  // the lobby record and the VIP record; registered with the level record as well (by whoever
  // wants the bar to follow level changes), a level change sets the level widget. It reaches
  // the bar by handle and lives as long as the bar.
  std::shared_ptr<Data::IObserver> Observer();

  virtual void OnClicked_Gem();
  virtual void OnClicked_Cash();
  virtual void OnClicked_Ticket();
  void OnClicked_SideMenu();
  void OnClicked_VIP();
  void OnClickedAvatar();

  // The tool tip steps, also reached directly (no button of the bar opens the cash tip).
  void ShowGemToolTip();
  void ShowTicketToolTip();
  void ShowCashToolTip();
  // Removes the tool tip now shown, if any.
  void DestroyToolTip();
  Popup_UI_Tool_Tip* ToolTip() const;
  // Shows the withdrawal mask (when there is one and it is hidden) and then ignores the
  // avatar's clicks until the cash button or the next entry.
  void SetwithDrawPanel();
  bool HasClicked() const { return hasClicked; }

  eng::Transform* GetTransform_Target() const { return _signUpTooltipTarget.Get(); }
  eng::Transform* GetVIPTransform_Target() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  struct Observers;
  static eng::task::Task<void> CashButton(eng::ObjPtr<Top_Common_Menu> self);
  void ShowCurrencyToolTip(eng::LayoutRect* target, const std::string& text);
  void SubscribeTargets();
  void OnGemLanded(rt::Decimal gem) { UpdateGem(gem); }
  void OnCashLanded(rt::Decimal cash) { UpdateCash(cash); }
  void OnTicketLanded(rt::Decimal ticket) { UpdateTicket(ticket); }

  bool hasClicked = true;
  eng::ObjPtr<Popup_UI_Tool_Tip> _tooltip;
  std::shared_ptr<Observers> _observers;
};

}  // namespace Corvel::UI
