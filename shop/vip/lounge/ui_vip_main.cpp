/*
 * Runs the VIP lounge popup, which passes VIP records to its child views and carries out what
 * those views ask for. On entry it gathers the views, hands them the current record and then
 * observes the client data, so later records reach them as changes. Server requests run as
 * coroutines that outlast the call that started them; a collected record goes into the client data
 * and is not handed to the views directly. The flag _isRefresh links both sides: records that
 * arrive while it is set are passed on as instant changes. Since callbacks can destroy the lounge,
 * loops walk a copy of the view list and check a handle after each call.
 */
#include "shop/vip/lounge/ui_vip_main.h"

#include <optional>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/manager_lobby_event_popup.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "shop/vip/lounge/benefit_ui_vip.h"
#include "shop/vip/lounge/button_uivip_content.h"
#include "shop/vip/lounge/rank_uivip_main.h"
#include "shop/vip/lounge/vip_benefit_views.h"
#include "shop/vip/vip_setting.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tutorial_port.h"

namespace Corvel::UI::VIP {

using Shared::RedDotType;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

namespace ui_vip_main_detail {

// Holds the one opener shared by all lounges and returns it by reference, so the setter can
// replace it and the button can read it. It is empty until one is set and again after a static
// reset.
std::shared_ptr<IVipCashBounceBackInfoOpener>& BounceBackOpener() {
  static std::shared_ptr<IVipCashBounceBackInfoOpener> opener;
  // A local static is initialised once, so the reset is registered on the first call only, however
  // often the opener is asked for.
  static const bool registered = rt::StaticReset::Register([] { opener.reset(); });
  (void)registered;
  return opener;
}

// Gives 0 if the constants are not loaded, and passes 0 as the default for the key.
int32_t Constant(const char* key) {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetInt(key, 0) : 0;
}

void PlaySound(const std::string& code) {
  UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}

// The VIP asset paths, or none without the path settings.
std::optional<App::UIVip> Paths() {
  // The paths are copied into the optional, so a caller can keep using its result without holding
  // the settings.
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths) return std::nullopt;
  return paths->m_VIP;
}

template <class T>
bool Succeeded(const rt::Ref<T>& response) {
  return response && response->errorCode == Shared::ErrorCode::SUCCESS;
}

// The error box of the code on the system layer, awaited.
eng::task::Task<void> ShowError(Shared::ErrorCode code) {
  // If no box could be made the task simply ends, so callers go on as if the box had been closed.
  if (auto* box =
          UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true)) {
    co_await box->GetResultAsync();
  }
}

}  // namespace ui_vip_main_detail

// Hears the client data's VIP records for a lounge that may be gone.
class UIVIPMain::VipObserver final : public Data::IObserverGeneric<rt::Ref<Shared::VipInfo>> {
 public:
  explicit VipObserver(UIVIPMain* lounge) : lounge_(lounge) {}
  void OnChanged(const rt::Ref<Shared::VipInfo>& changeValue) override {
    // Once the lounge is gone the record is dropped here.
    if (UIVIPMain* lounge = lounge_.Get()) lounge->OnVipInfoChanged(changeValue);
  }

 private:
  eng::ObjPtr<UIVIPMain> lounge_;
};

// The lounge's awaited steps: each holds the lounge by handle and stops once it is gone.
struct UIVIPMainSteps {
  // The flag stays up for the whole request, so a record that arrives meanwhile reaches the views
  // as instant. The caller must pass a live lounge, as the handle is used before the first check.
  static eng::task::Task<void> Refresh(eng::ObjPtr<UIVIPMain> self) {
    self->_isRefresh = true;
    co_await Outgame::Process_Outgame::Instance().GetVIPInfo();
    // The lounge may have been closed during the request, hence the check before writing to it.
    if (self) self->_isRefresh = false;
  }

  // Takes no lounge handle because it touches nothing of it; closing the lounge does not stop the
  // attendance popup. The record is fetched first only if it is marked for reset, otherwise the
  // event is raised at once.
  static eng::task::Task<void> OpenAttendance() {
    Data::Manager_Client_Info& data = Data::Manager_Client_Info::Instance();
    if (data.Info_User_Attendance().Reset) {
      rt::Ref<Shared::Attendance_Basic> response;
      {
        // The inner scope ends the input block before an error box is awaited. Held any longer, it
        // would still be in force while the player has to answer the box.
        UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "OpenAttendancePopup");
        response = co_await Wrapper::Instance()->GetAttendanceInfo();
      }
      // Without a response the task ends silently: no box, no event.
      if (!response) co_return;
      if (response->errorCode != Shared::ErrorCode::SUCCESS) {
        co_await ui_vip_main_detail::ShowError(response->errorCode);
        co_return;
      }
      // Applied before the event is raised, so that whoever handles the event finds the new
      // attendance data.
      Data::Manager_Client_Info::Instance().Apply(response);
    }
    Outgame::Event::Manager_Event::Instance()->RaiseEvent(
        std::make_shared<Outgame::Event::Reward_Attendance>());
  }

  // Wraps ExchangeOpening so the flag is lowered in one place, whichever of its early returns ends
  // it.
  static eng::task::Task<void> OpenExchange(eng::ObjPtr<UIVIPMain> self) {
    self->_isRefresh = true;
    co_await ExchangeOpening();
    if (self) self->_isRefresh = false;
  }

  static eng::task::Task<void> ExchangeOpening() {
    // Declared outside the block's scope, because the response is needed after the indicator has
    // gone.
    rt::Ref<Shared::Info_Exchange> response;
    {
      UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "OpenExchange");
      response = co_await Wrapper::Instance()->GetInfo_Exchange();
    }
    if (!response) co_return;
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      co_await ui_vip_main_detail::ShowError(response->errorCode);
      co_return;
    }
    // Missing paths or a missing UI manager only skip the popup; the response is applied below all
    // the same.
    if (const auto paths = ui_vip_main_detail::Paths(); paths && UIManager::IsValidInstance()) {
      UIParams params;
      params.Set("Info_Exchange", rt::Box(response));
      UIManager::Instance()->Add<UIKit::UICorvelPopup>(paths->Popup_UIVIP_Exchange, eUILayer::BASE,
                                                       &params);
    }
    // OpenExchange still holds the flag here, so a VIP record changed by this step would reach the
    // views as instant.
    Data::Manager_Client_Info::Instance().Apply(response);
  }

  // Picks the request: all overrides the type, and a type other than EntryFee collects attendance
  // points. The start point is held by handle, since its view may vanish while the server answers.
  static eng::task::Task<void> Collect(eng::ObjPtr<UIVIPMain> self, Data::VIPMissionType type,
                                       bool all, eng::ObjPtr<eng::Transform> startPoint) {
    rt::Ref<Shared::VipInfo> response;
    if (all) {
      response = co_await Wrapper::Instance()->VipCollectAll();
    } else if (type == Data::VIPMissionType::EntryFee) {
      response = co_await Wrapper::Instance()->VipCollectPayedEntryFee();
    } else {
      response = co_await Wrapper::Instance()->VipCollectAttendancePoint();
    }
    // A closed lounge or a missing response ends the step without a message.
    if (!self || !response) co_return;
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      const Shared::ErrorCode code = response->errorCode;
      co_await ui_vip_main_detail::ShowError(code);
      // This code says there was nothing to collect, so the shown record is fetched again. Other
      // errors leave it as it is. The lounge is checked anew because the box was awaited in
      // between.
      if (self && code == Shared::ErrorCode::VIP_COLLECT_DISABLE) eng::task::Forget(Refresh(self));
      co_return;
    }
    // Not awaited: collecting ends here and the flight goes on by itself.
    eng::task::Forget(FlyPoints(self, response, startPoint));
  }

  // The gained points fly to their counter; the record is applied once they have arrived.
  static eng::task::Task<void> FlyPoints(eng::ObjPtr<UIVIPMain> self,
                                         rt::Ref<Shared::VipInfo> response,
                                         eng::ObjPtr<eng::Transform> startPoint) {
    const auto held = Data::Manager_Client_Info::Instance().Info_User_Vip().Get();
    // Only the gain flies. With 120 points held and 150 in the response, 30 fly and the total is
    // 150. Without a held record the whole total counts as gained.
    const int32_t before = held ? held->VipPoint : 0;
    UIKit::CurrencyInfo points = UIKit::CurrencyInfo::Create(
        UIKit::CurrencyEffectType::VipPoint, rt::Decimal(response->VipPoint - before),
        rt::Decimal(response->VipPoint), {}, Shared::REWARD_TYPE::_UNKNOWN, startPoint.Get(),
        false);
    co_await UIKit::Collect_UI_Currency::Add(std::move(points));
    // The flight takes time, so the lounge is checked again before going on.
    if (!self) co_return;
    Data::Manager_Client_Info::Instance().Apply(response);
  }
};

UIVIPMain::UIVIPMain() = default;

UIVIPMain::~UIVIPMain() = default;

// Replaces the opener for all lounges. A null pointer removes it, after which the button only
// plays its sound.
void UIVIPMain::SetCashBounceBackInfoOpener(std::shared_ptr<IVipCashBounceBackInfoOpener> opener) {
  ui_vip_main_detail::BounceBackOpener() = std::move(opener);
}

void UIVIPMain::OnEnter() {
  // Read before the tutorials: one that cannot start clears the dot at once, and the lounge
  // has still just been opened for the player.
  const bool unlocked = RedDot::Helper_Red_Dot::IsEnabledRedDot(RedDotType::VIP_UNLOCK);
  StartTutorials();
  UIKit::Manager_Sound& sound = UIKit::Manager_Sound::Instance();
  // Read before the lounge's own music starts, otherwise OnExit would restore the lounge's music.
  _preBGMCode = sound.CurrentBgmCode();
  sound.PlaySound(BgmCode, 1.0f);

  // The list is rebuilt on each entry, since views left from an earlier one would be told twice.
  // The order here is the order in which they are told.
  _elements.clear();
  if (Rank_UIVIP_Main* rank = Rank.Get()) _elements.push_back(rank);
  if (Benefit_UIVIP_Main* benefit = Benfit.Get()) _elements.push_back(benefit);
  for (const auto& button : _VipContentButtons) {
    if (VIP::Component::Button_UIVIP_Content* held = button.Get()) _elements.push_back(held);
  }
  if (auto* link = EmailInputTextLink.Get()) {
    // Removing the handler first keeps it to one subscription when the popup is entered again, so
    // one click opens one popup.
    link->OnClickLink() -= rt::Bind(this, &UIVIPMain::OnTextLink);
    link->OnClickLink() += rt::Bind(this, &UIVIPMain::OnTextLink);
  }
  if (unlocked) {
    RedDot::Helper_Red_Dot::ClearRedDot(RedDotType::VIP_UNLOCK);
    ShowOpenTooltip();
  } else if (UI::Popup_UI_Tool_Tip* tip = OpenTooltip.Get()) {
    tip->GetSceneObject()->SetActive(false);
  }
  _isRefresh = false;

  Data::Info_User_Vip& vip = Data::Manager_Client_Info::Instance().Info_User_Vip();
  const rt::Ref<Shared::VipInfo> info = vip.Get();
  eng::ObjPtr<UIVIPMain> self(this);
  // A view may destroy the lounge from its OnEnter. The loop therefore runs over a copy, and the
  // handle is checked before a member is touched again.
  for (IVIPMainElement* element : std::vector<IVIPMainElement*>(_elements)) {
    element->OnEnter(info, this);
    if (!self) return;
  }
  // Registered only after the views had their OnEnter, so a view gets no change through the
  // observer before its first record. A later entry reuses the same observer.
  if (!_observer) _observer = std::make_shared<VipObserver>(this);
  vip.AddObserver(_observer);
  UICorvelPopup::OnEnter();
}

// Starts the tier warning first and then the introduction; both can be due on the same entry. Each
// is due if its setting is on or its red dot is lit.
void UIVIPMain::StartTutorials() {
  using RedDot::Helper_Red_Dot;
  const Corvel::VIP::VIPSetting& settings = Corvel::VIP::VIPSetting::Get();
  eng::ObjPtr<UIVIPMain> self(this);
  if (settings.IsWarning || Helper_Red_Dot::IsEnabledRedDot(RedDotType::VIP_WARNING_TIER_DOWN)) {
    // The callback ignores how the tutorial ended. The maintenance popup needs a living lounge,
    // but the dot is cleared either way so the warning does not come up again through it.
    const auto onEnd = [self](bool) {
      if (UIVIPMain* lounge = self.Get()) lounge->OpenPointMaintenance();
      Helper_Red_Dot::ClearRedDot(RedDotType::VIP_WARNING_TIER_DOWN);
    };
    UIKit::TutorialPort::StartTutorial(ui_vip_main_detail::Constant("TutorialIndex_VipWarning"),
                                       onEnd);
  }
  if (settings.IsTutorial || Helper_Red_Dot::IsEnabledRedDot(RedDotType::VIP_UNLOCK)) {
    const auto onEnd = [](bool) { Helper_Red_Dot::ClearRedDot(RedDotType::VIP_UNLOCK); };
    UIKit::TutorialPort::StartTutorial(ui_vip_main_detail::Constant("TutorialIndex_Vip"), onEnd);
  }
}

// Does nothing without the path settings or the UI manager. It is reached from the end of the
// warning tutorial and from the text link.
void UIVIPMain::OpenPointMaintenance() {
  const auto paths = ui_vip_main_detail::Paths();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<Popup::VIP::Maintenance_UIVIP_Point>(
      paths->Maintenance_UIVIP_PointPopup, eUILayer::BASE, nullptr);
}

void UIVIPMain::ShowOpenTooltip() {
  UI::Popup_UI_Tool_Tip* tip = OpenTooltip.Get();
  if (!tip) return;
  tip->GetSceneObject()->SetActive(true);
  // Removed before being added, so repeated entries leave a single listener.
  tip->OnRemove().RemoveListener(rt::Bind(this, &UIVIPMain::OnOpenTooltipRemoved));
  tip->OnRemove().AddListener(rt::Bind(this, &UIVIPMain::OnOpenTooltipRemoved));
  tip->OnTimerClose(tip->TimerTime);
}

// Hides the tooltip without destroying it, so ShowOpenTooltip can bring it back on a later entry.
void UIVIPMain::OnOpenTooltipRemoved() {
  if (UI::Popup_UI_Tool_Tip* tip = OpenTooltip.Get()) tip->GetSceneObject()->SetActive(false);
}

void UIVIPMain::OnTextLink(UI::Component::eTextLinkType linkType) {
  // Other link types are ignored before the sound is played, so they stay silent.
  if (linkType != UI::Component::eTextLinkType::OpenVipRankGuide) return;
  ui_vip_main_detail::PlaySound("UI_BUTTON_POSITIVE");
  OpenPointMaintenance();
}

void UIVIPMain::OnVipInfoChanged(const rt::Ref<Shared::VipInfo>& changeValue) {
  eng::ObjPtr<UIVIPMain> self(this);
  // Read once before the loop, so all views get the same answer even if one of them starts a
  // refresh while it handles the change.
  const bool instant = _isRefresh;
  for (IVIPMainElement* element : std::vector<IVIPMainElement*>(_elements)) {
    element->OnChanged(changeValue, instant);
    if (!self) return;
  }
}

// Called back by a view when it has finished showing a record. The red dots are updated at this
// point, and then the views are told, the reporting one included if it is in the list.
void UIVIPMain::OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) {
  using RedDot::Helper_Red_Dot;
  const auto& dots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  if (Helper_Red_Dot* helper = Helper_Red_Dot::Instance()) {
    for (RedDotType type : {RedDotType::VIP_OFFER_COUNT, RedDotType::VIP_ATTENDANCE_CHANGE,
                            RedDotType::VIP_EXCHANGE}) {
      // Without an entry the type itself names the path and the count is 0, so a dot from an
      // earlier record does not keep its old count.
      const auto entry = dots ? dots->GetData(type) : nullptr;
      helper->SetCount(Helper_Red_Dot::ToPath(entry ? entry->reddotType : type),
                       entry ? entry->reddot : 0, false);
    }
  }
  eng::ObjPtr<UIVIPMain> self(this);
  for (IVIPMainElement* element : std::vector<IVIPMainElement*>(_elements)) {
    element->OnChangedFinish(vipInfo);
    if (!self) return;
  }
}

void UIVIPMain::OnRefresh() {
  eng::task::Forget(UIVIPMainSteps::Refresh(eng::ObjPtr<UIVIPMain>(this)));
}

void UIVIPMain::OnVipAttendance() {
  ui_vip_main_detail::PlaySound("UI_BUTTON_POSITIVE");
  eng::task::Forget(UIVIPMainSteps::OpenAttendance());
}

void UIVIPMain::OnVIPCashBoundBack() {
  if (const auto& opener = ui_vip_main_detail::BounceBackOpener()) opener->OpenInfo();
  ui_vip_main_detail::PlaySound("UI_BUTTON_POSITIVE");
}

void UIVIPMain::OnVIPOffer() {
  // Both the record and its offer can be missing; the button then does nothing and makes no sound.
  const auto info = Data::Manager_Client_Info::Instance().Info_User_Vip().Get();
  if (!info || !info->VipOffer) return;
  ui_vip_main_detail::PlaySound("UI_BUTTON_POSITIVE");
  Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().OpenSpecialProductPopup(
      info->VipOffer->product_id, info->VipOffer->image_name);
}

void UIVIPMain::OnBenefits_Vip() {
  const auto paths = ui_vip_main_detail::Paths();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<Benefit_UI_VIP>(paths->UIVIPBenefitPopup, eUILayer::BASE, nullptr);
}

void UIVIPMain::OnExchangePopup() {
  ui_vip_main_detail::PlaySound("UI_BUTTON_POSITIVE");
  eng::task::Forget(UIVIPMainSteps::OpenExchange(eng::ObjPtr<UIVIPMain>(this)));
}

void UIVIPMain::OnCollect(Data::VIPMissionType missionType, eng::Transform* effStartPoint) {
  // Collect treats types other than EntryFee as attendance, so without this filter an unrelated
  // mission would send the attendance request.
  if (missionType != Data::VIPMissionType::EntryFee &&
      missionType != Data::VIPMissionType::Attendance)
    return;
  eng::task::Forget(UIVIPMainSteps::Collect(eng::ObjPtr<UIVIPMain>(this), missionType, false,
                                            eng::ObjPtr<eng::Transform>(effStartPoint)));
}

// The mission type passed on has no effect, because the all flag is tested first.
void UIVIPMain::OnCollectAll(eng::Transform* effStartPoint) {
  eng::task::Forget(UIVIPMainSteps::Collect(eng::ObjPtr<UIVIPMain>(this),
                                            Data::VIPMissionType::Attendance, true,
                                            eng::ObjPtr<eng::Transform>(effStartPoint)));
}

// Undoes what OnEnter set up: views, observer and music. It then clears the dots that count as
// seen with this visit.
void UIVIPMain::OnExit() {
  using RedDot::Helper_Red_Dot;
  // The base's removal callback may destroy the lounge: what comes after is taken first.
  const std::vector<IVIPMainElement*> elements = _elements;
  const std::shared_ptr<VipObserver> observer = _observer;
  const std::string music = _preBGMCode;
  eng::ObjPtr<UIVIPMain> self(this);
  UICorvelPopup::OnExit();
  // The list holds raw pointers, so the views are told only if the lounge outlived the base's
  // OnExit.
  if (self) {
    for (IVIPMainElement* element : elements) element->OnExit();
  }
  // Uses the local copy, so the observer is removed even if the lounge has just been destroyed.
  if (observer) Data::Manager_Client_Info::Instance().Info_User_Vip().RemoveObserver(observer);
  // An empty code means there was no earlier music to go back to.
  if (!music.empty()) ui_vip_main_detail::PlaySound(music);
  for (RedDotType type : {RedDotType::VIP_ATTENDANCE_CHANGE, RedDotType::VIP_EXCLUSIVE_AVATAR,
                          RedDotType::VIP_EXCLUSIVE_FRAME, RedDotType::VIP_AMBASSADOR}) {
    if (Helper_Red_Dot::IsEnabledRedDot(type)) Helper_Red_Dot::ClearRedDot(type);
  }
}

}  // namespace Corvel::UI::VIP
