/*
 * Shows the user's avatar, level, VIP state and currencies in a top bar and answers clicks on
 * them. Entering the bar fills it from the client data, then registers one observer object that
 * repeats the matching update when that data changes; leaving unregisters it. Work that belongs to
 * other screens, such as moving between tabs, drawing the avatar and level or opening the
 * withdrawal, goes through a replaceable port, and is skipped while no port is set. One handle
 * holds the open tool tip, so opening another closes the first.
 */
#include "ui/kit/windows/top_common_menu.h"

#include <string>
#include <utility>

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/client/user_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_status.h"
#include "foundation/util/ui_attributes.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "services/manager_advertisement.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::UI {

namespace top_common_menu_detail {

// The port lives in a function-local static, created at first use. The reset hook is registered
// once, together with it, and empties the slot so that no port outlives a static reset.
std::shared_ptr<ITopCommonMenuPort>& Slot() {
  static std::shared_ptr<ITopCommonMenuPort> port;
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

Data::Manager_Client_Info& Client() {
  return Data::Manager_Client_Info::Instance();
}

// Lets a missing component through as a null rectangle, so callers can pass an unset target.
eng::LayoutRect* RectOf(eng::Component* component) {
  return component ? eng::LayoutRect::Of(component->GetSceneObject()) : nullptr;
}

}  // namespace top_common_menu_detail

void TopCommonMenuPort::Set(std::shared_ptr<ITopCommonMenuPort> port) {
  top_common_menu_detail::Slot() = std::move(port);
}

// Returns a shared pointer by value: a caller keeps its port alive for the whole call even if Set
// replaces it meanwhile.
std::shared_ptr<ITopCommonMenuPort> TopCommonMenuPort::Get() {
  return top_common_menu_detail::Slot();
}

void Lounge_UI_Lobby_VIP::Set(int32_t tier) {
  // Only -1 counts as having no tier; tier 0 already shows the on object.
  Util::Extension::SetRadio(*this, tier != -1 ? "onGameObject" : "offGameObject");
}

void Lounge_UI_Lobby_VIP::DescribeMembers(eng::MemberVisitor& v) {
  static const Util::UIRadioAttribute kWithOff{"offGameObject"};
  static const Util::UIRadioAttribute kWithOn{"onGameObject"};
  v.Field("onGameObject", onGameObject, eng::MemberAccess::Public, {&kWithOff});
  v.Field("offGameObject", offGameObject, eng::MemberAccess::Public, {&kWithOn});
}

void Lounge_UI_Lobby_VIP::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(onGameObject);
  remap.Remap(offGameObject);
}

// The bar's observers of the user data; they reach the bar through a handle, so a bar
// destroyed while observing is never called.
struct Top_Common_Menu::Observers final : Data::IObserverGeneric<rt::Ref<Shared::Profile_User>>,
                                          Data::IObserverGeneric<rt::Ref<Shared::MyWallet>>,
                                          Data::IObserverGeneric<rt::Ref<Shared::LobbyInfo>>,
                                          Data::IObserverGeneric<rt::Ref<Shared::VipInfo>>,
                                          Data::IObserverGeneric<rt::Ref<Shared::InfoLevel>> {
  explicit Observers(Top_Common_Menu* bar) : bar(bar) {}
  void OnChanged(const rt::Ref<Shared::Profile_User>&) override {
    if (bar) bar->UpdateAvatar();
  }
  void OnChanged(const rt::Ref<Shared::MyWallet>&) override {
    if (bar) bar->UpdateCurrencyInfo(top_common_menu_detail::Client().Info_User_Currency().Get());
  }
  void OnChanged(const rt::Ref<Shared::LobbyInfo>&) override {
    if (!bar) return;
    // Takes currency and level from the client data, not from the lobby record passed in. The
    // handle is tested again between the two updates in case the bar went away during the first.
    bar->UpdateCurrencyInfo(top_common_menu_detail::Client().Info_User_Currency().Get());
    if (bar) bar->UpdateLevelInfo(top_common_menu_detail::Client().Info_User_Level().Get());
  }
  void OnChanged(const rt::Ref<Shared::VipInfo>& vip) override {
    if (bar) bar->UpdateVIPRolling(vip);
  }
  void OnChanged(const rt::Ref<Shared::InfoLevel>& level) override {
    if (bar) bar->UpdateLevelInfo(level);
  }
  eng::ObjPtr<Top_Common_Menu> bar;
};

Top_Common_Menu::Top_Common_Menu() = default;
Top_Common_Menu::~Top_Common_Menu() = default;

void Top_Common_Menu::OnEnter() {
  UICorvel::OnEnter();
  // Despite its name this is a permission: true lets avatar clicks through, false blocks them.
  // SetwithDrawPanel clears it, and entering the bar or clicking cash sets it again.
  hasClicked = true;
  if (WithDrawPanelMask) WithDrawPanelMask->SetActive(false);
  // Shows the present values first; the observers added below only handle later changes.
  Init();
  auto& client = top_common_menu_detail::Client();
  // Called for its side effect: it creates _observers on the first entry, before the pointer is
  // handed out below.
  Observer();
  client.Info_User_Profile().AddObserver(_observers);
  client.Info_User_Wallet().AddObserver(_observers);
  client.Info_User_Lobby().AddObserver(_observers);
  client.Info_User_Vip().AddObserver(_observers);
  SubscribeTargets();
}

// Made once and then reused, so the object OnExit removes is the very one OnEnter added, however
// often the bar is entered.
std::shared_ptr<Data::IObserver> Top_Common_Menu::Observer() {
  if (!_observers) _observers = std::make_shared<Observers>(this);
  return _observers;
}

void Top_Common_Menu::OnExit() {
  // The base exit first (its removal callback still finds the bar observing); it may destroy
  // the bar, so the observers are held here across it.
  const std::shared_ptr<Observers> observers = _observers;
  // From here on only the local pointer and the client data are used, never a member.
  UICorvel::OnExit();
  // Null when no observer was ever created, as when the bar exits without having been entered.
  if (!observers) return;
  auto& client = top_common_menu_detail::Client();
  client.Info_User_Profile().RemoveObserver(observers);
  client.Info_User_Wallet().RemoveObserver(observers);
  client.Info_User_Lobby().RemoveObserver(observers);
  client.Info_User_Vip().RemoveObserver(observers);
}

void Top_Common_Menu::Init() {
  auto& client = top_common_menu_detail::Client();
  UpdateLevelInfo(client.Info_User_Level().Get());
  UpdateCurrencyInfo(client.Info_User_Currency().Get());
  UpdateVIPRolling(client.Info_User_Vip().Get());
  InitAvatar();
}

// Each target's listeners are cleared before the bar adds its own, so entering again does not make
// a landing count twice. This also drops listeners that others added to these events, so they have
// to be added after OnEnter.
void Top_Common_Menu::SubscribeTargets() {
  using Listener = rt::Delegate<void(rt::Decimal)>;
  if (GemTarget) {
    GemTarget->OnUpdateValueEvent().RemoveAllListeners();
    GemTarget->OnUpdateValueEvent().AddListener(
        Listener::Bind(this, &Top_Common_Menu::OnGemLanded));
  }
  if (CashTarget) {
    CashTarget->OnUpdateValueEvent().RemoveAllListeners();
    CashTarget->OnUpdateValueEvent().AddListener(
        Listener::Bind(this, &Top_Common_Menu::OnCashLanded));
  }
  if (TicketTarget) {
    TicketTarget->OnUpdateValueEvent().RemoveAllListeners();
    TicketTarget->OnUpdateValueEvent().AddListener(
        Listener::Bind(this, &Top_Common_Menu::OnTicketLanded));
  }
}

// Missing currency data shows as zero in all three fields, so no old amount stays on screen.
void Top_Common_Menu::UpdateCurrencyInfo(const rt::Ref<Shared::Currency_Info>& currency) {
  UpdateGem(currency ? currency->gem : 0);
  UpdateCash(currency ? currency->cash : rt::Decimal());
  UpdateTicket(currency ? rt::Decimal(currency->ticket) : rt::Decimal());
}

void Top_Common_Menu::UpdateGem(int64_t gem) {
  _textGem.SetText(Util::Extension::ToGemTextShort(gem));
}

void Top_Common_Menu::UpdateCash(const rt::Decimal& cash) {
  _textCash.SetText(Util::Extension::ToCashText(cash, true));
}

void Top_Common_Menu::UpdateTicket(const rt::Decimal& ticket) {
  _textTicket.SetText(
      Util::Extension::ToText_Currency(ticket, Shared::REWARD_TYPE::TICKET, true, false));
}

void Top_Common_Menu::UpdateLevelInfo(const rt::Ref<Shared::InfoLevel>& level) {
  const auto port = TopCommonMenuPort::Get();
  if (port && _uiLevel) port->SetLevel(_uiLevel.Get(), level);
}

void Top_Common_Menu::UpdateVIPRolling(const rt::Ref<Shared::VipInfo>& vip) {
  const auto port = TopCommonMenuPort::Get();
  // Without VIP data the port gets -1, the same value that stands for no tier elsewhere in the
  // bar.
  if (port && _vipRolling)
    port->SetVipRolling(_vipRolling.Get(), vip ? static_cast<int32_t>(vip->VipTier) : -1);
}

void Top_Common_Menu::InitAvatar() {
  UpdateAvatar();
}

void Top_Common_Menu::UpdateAvatar() {
  const auto port = TopCommonMenuPort::Get();
  if (!port || !_uiAvatar) return;
  // The click callback holds a handle instead of this, because the port may keep it longer than
  // the bar lives; a late click then does nothing.
  const eng::ObjPtr<Top_Common_Menu> self(this);
  port->ShowAvatar(_uiAvatar.Get(), [self] {
    if (self) self->OnClickedAvatar();
  });
}

void Top_Common_Menu::OnClickedAvatar() {
  if (!hasClicked) return;
  if (const auto port = TopCommonMenuPort::Get()) port->OpenChangeProfile();
}

Popup_UI_Tool_Tip* Top_Common_Menu::ToolTip() const {
  return _tooltip.Get();
}

void Top_Common_Menu::DestroyToolTip() {
  if (Popup_UI_Tool_Tip* tip = _tooltip.Get()) {
    // The handle is emptied before Remove, so a call that comes back here during the removal finds
    // no tip and does not remove it twice.
    _tooltip = {};
    tip->Remove();
  }
  _tooltip = {};
}

// Any open tip closes first, even when nothing else follows. From another tab the click moves to
// the shop; on the shop tab itself it shows the amount. With no port, or no current tab, it stops
// there.
void Top_Common_Menu::OnClicked_Gem() {
  DestroyToolTip();
  const auto port = TopCommonMenuPort::Get();
  const std::optional<eTopMenuTab> tab = port ? port->BottomMenuTab() : std::nullopt;
  if (!tab) return;
  if (*tab != eTopMenuTab::Shop) {
    // The port needs no check of its own: a tab can only have come from one.
    port->MoveTo(eTopMenuTab::Shop);
  } else {
    ShowGemToolTip();
  }
}

// Works like the gem click, with the quest tab as the destination.
void Top_Common_Menu::OnClicked_Ticket() {
  DestroyToolTip();
  const auto port = TopCommonMenuPort::Get();
  const std::optional<eTopMenuTab> tab = port ? port->BottomMenuTab() : std::nullopt;
  if (!tab) return;
  if (*tab == eTopMenuTab::Quest) {
    ShowTicketToolTip();
  } else {
    port->MoveTo(eTopMenuTab::Quest);
  }
}

void Top_Common_Menu::ShowGemToolTip() {
  const int64_t gem = top_common_menu_detail::Client().Info_User_Currency().Gem();
  // Amounts under the threshold get no tip; one exactly at it does.
  if (gem < GemTooltipFrom) return;
  ShowCurrencyToolTip(top_common_menu_detail::RectOf(GemTarget.Get()),
                      Manager_Localize::Instance().GetStringFormat(
                          "lobby_top_gem_tooltip", Util::Extension::ToCommaString(gem)));
}

void Top_Common_Menu::ShowTicketToolTip() {
  const int32_t ticket = top_common_menu_detail::Client().Info_User_Currency().Ticket();
  if (ticket < TicketTooltipFrom) return;
  ShowCurrencyToolTip(top_common_menu_detail::RectOf(TicketTarget.Get()),
                      Manager_Localize::Instance().GetStringFormat("lobby_top_ticket_tooltip",
                                                                   std::to_string(ticket)));
}

void Top_Common_Menu::ShowCashToolTip() {
  const rt::Decimal cash = top_common_menu_detail::Client().Info_User_Currency().Cash();
  // 9999999.99 shows no tip, while exactly 10000000 does.
  if (cash < rt::Decimal(10000000)) return;
  // Drops the fraction without rounding: 12345678.90 becomes 12345678 and is shown as a dollar
  // amount with separators.
  const int64_t whole = rt::Decimal::ToInt64(rt::Decimal::Truncate(cash));
  ShowCurrencyToolTip(top_common_menu_detail::RectOf(CashTarget.Get()),
                      Manager_Localize::Instance().GetStringFormat(
                          "lobby_top_cash_tooltip", "$" + Util::Extension::ToCommaString(whole)));
}

void Top_Common_Menu::ShowCurrencyToolTip(eng::LayoutRect* target, const std::string& text) {
  // Closes the previous tip before _tooltip is overwritten; otherwise its handle would be lost and
  // DestroyToolTip could no longer remove it.
  DestroyToolTip();
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(target, text, eUILayer::BASE,
                                                           eng::HorizontalTextAlignment::Center,
                                                           false, CurrencyTooltipOffset);
  if (!tip) return;
  _tooltip = tip;
  if (TransparentInputBG* back = UIManager::Instance()->InputBg())
    back->SetParent(tip->GetSceneObject(), false, false);
}

// With a tier, the click opens the VIP screen unless the dashboard lock for it is set, and an open
// tip is left alone. Without one, it shows the port's text on how to unlock VIP, in a tip at the
// VIP widget and on the SYSTEM layer, not the BASE layer the currency tips use.
void Top_Common_Menu::OnClicked_VIP() {
  auto& client = top_common_menu_detail::Client();
  const auto& vip = client.Info_User_Vip().Get();
  if (vip && static_cast<int32_t>(vip->VipTier) != -1) {
    if (!client.IsDashBoardLock("VIP_LOUNGE")) UIKit::OutgameFlowPort::OpenVIP();
    return;
  }
  DestroyToolTip();
  const auto port = TopCommonMenuPort::Get();
  const std::string text = port ? port->GetVIPUnlockToolTipText() : std::string();
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(
      top_common_menu_detail::RectOf(_vipRolling.Get()), text, eUILayer::SYSTEM,
      eng::HorizontalTextAlignment::Center, false, 0.0f);
  if (!tip) return;
  _tooltip = tip;
  if (TransparentInputBG* back = UIManager::Instance()->InputBg())
    back->SetParent(tip->GetSceneObject(), false, true);
}

void Top_Common_Menu::OnClicked_SideMenu() {
  // Without an identifier for the side menu the click does nothing.
  if (!_guidSideMenu.empty()) UIManager::Instance()->Add<UIBase>(_guidSideMenu, eUILayer::BASE);
}

void Top_Common_Menu::OnClicked_Cash() {
  // The handler returns without waiting for the ad; the task carries on by itself and is given a
  // handle to the bar.
  eng::task::Forget(CashButton(eng::ObjPtr<Top_Common_Menu>(this)));
}

// Resets the bar, shows an ad where one is due, then has the port check whether a withdrawal may
// open. The bar is used only before the first wait, so it may be destroyed while the ad is on
// screen.
eng::task::Task<void> Top_Common_Menu::CashButton(eng::ObjPtr<Top_Common_Menu> self) {
  self->DestroyToolTip();
  self->hasClicked = true;
  if (self->WithDrawPanelMask) self->WithDrawPanelMask->SetActive(false);
  // No ad is requested while the mission tutorial can run; the withdrawal check follows either
  // way.
  if (!top_common_menu_detail::Client().Info_User_Tutorial().CanMissionTutorial()) {
    const bool shown = co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(
        static_cast<int32_t>(WithdrawInterstitialPlacement));
    // An ad that was not shown is only logged and does not stop the withdrawal.
    if (!shown) DebugLog::LogError("播放插屏广告失败");
  }
  // The check runs on its own; the click does not wait for it. The port is held across it.
  const auto port = TopCommonMenuPort::Get();
  if (!port) co_return;
  // The port is passed as a parameter, not captured: the lambda is a temporary that is gone after
  // this statement, while a coroutine's parameters are kept in its frame until it ends.
  eng::task::Forget([](std::shared_ptr<ITopCommonMenuPort> checker) -> eng::task::Task<void> {
    if (co_await checker->GetLocationAllowanceWallet()) checker->OpenWithdraw();
  }(port));
}

// Raises the mask and blocks avatar clicks until the cash button is clicked or the bar is entered
// again. Calling it twice changes nothing more.
void Top_Common_Menu::SetwithDrawPanel() {
  if (WithDrawPanelMask && !WithDrawPanelMask->ActiveSelf()) WithDrawPanelMask->SetActive(true);
  hasClicked = false;
}

eng::Transform* Top_Common_Menu::GetVIPTransform_Target() const {
  return _vipRolling ? _vipRolling->GetTransform() : nullptr;
}

void Top_Common_Menu::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class remaps its own references; the list below covers only those of the bar.
  UICorvel::RemapReferences(remap);
  remap.Remap(_uiAvatar);
  remap.Remap(_uiLevel);
  _textGem.Remap(remap);
  _textCash.Remap(remap);
  _textTicket.Remap(remap);
  remap.Remap(_signUpTooltipTarget);
  remap.Remap(_vipRolling);
  remap.Remap(GemTarget);
  remap.Remap(CashTarget);
  remap.Remap(TicketTarget);
  remap.Remap(WithDrawPanelMask);
}

}  // namespace Corvel::UI
