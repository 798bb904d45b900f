/*
 * Drives the popups of a cashback offer from its announcement to its payout. The offer and summary
 * popups look the record up by event index and choose texts by whether it has mileage. The collect
 * popup plays one clip, closes itself and marks the addition as shown. The payout popup waits for
 * a tap, asks the server, brings the client data up to date and reserves the reward display. Code
 * that goes on after an await or a base call tests a handle first, because the popup may have gone
 * meanwhile.
 */
#include "cash/events/personal_cashback_popups.h"

#include <cmath>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "cash/events/personal_cashback_texts.h"
#include "data/client/info_user_personal_cashback.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/shake_tween.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/input_manager.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_menus.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Cash {

namespace personal_cashback_popups_detail {

std::shared_ptr<Data::Info_User_Personal_Cashback> Offer(int32_t paybackId) {
  // Null when the client data or its container is not there, so a popup entered too early is
  // treated like one without an offer.
  if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
  const auto& container = Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info();
  return container ? container->GetData(paybackId) : nullptr;
}

void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* shown = label.Get()) shown->SetText(text);
}

void Show(eng::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

void PlayState(const eng::ObjPtr<eng::Animator>& animator, const std::string& state) {
  // A missing animator or an empty state name plays nothing; otherwise the state starts from time
  // 0.
  if (eng::Animator* played = animator.Get(); played && !state.empty())
    played->Play(state, -1, 0.0f);
}

}  // namespace personal_cashback_popups_detail

namespace pcp = personal_cashback_popups_detail;

// The offer popup

Popup_UI_Cash_Back_Event* Popup_UI_Cash_Back_Event::Open(int32_t paybackId, bool skipShortCut) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  // The payback id travels under the event index name: Init receives an event index and looks the
  // offer up with it.
  params.Add("EventIndex", rt::Box(paybackId));
  params.Add(PARAM_SKIP_SHORT_CUT, rt::Box(skipShortCut));
  return ui->Add<Popup_UI_Cash_Back_Event>(prefabs->m_Cashback.Popup_UI_Cash_Back, eUILayer::BASE,
                                           &params);
}

void Popup_UI_Cash_Back_Event::OnEnter() {
  const eng::ObjPtr<Popup_UI_Cash_Back_Event> self(this);
  // Cleared ahead of the base entry, so that a record from an earlier showing is dropped while one
  // that Init sets during the entry is kept.
  _userCashbackInfo = nullptr;
  UI::Popup::Popup_UI_Base_Event::OnEnter();
  if (!self) return;
  // OnClickCollect tests the same flag, so the button's text and its action agree: a plain
  // confirmation when the shortcut is skipped, the shop otherwise.
  TryGetParam(PARAM_SKIP_SHORT_CUT, _skipShortCut);
  pcp::Write(ButtonText, Util::FoundationPorts::GetString(_skipShortCut ? ButtonLocalKeyOk
                                                                        : ButtonLocalKeyShop));
}

void Popup_UI_Cash_Back_Event::Init(int32_t eventIndex) {
  _userCashbackInfo = pcp::Offer(eventIndex);
  if (!_userCashbackInfo) return;
  const Data::Info_User_Personal_Cashback& offer = *_userCashbackInfo;
  // Mileage above zero counts as having paid. The one flag steers the before-pay object, the
  // mileage label, the description and the globe, so they cannot contradict each other.
  const bool paid = offer.mileage > rt::Decimal::Zero;
  pcp::Show(BeforePay.Get(), !paid);
  if (eng::Label* mileage = CurrentMileageText.Get()) {
    pcp::Show(mileage->GetSceneObject(), paid);
    if (paid) {
      mileage->SetText(
          Util::FoundationPorts::GetStringFormat("personal_Cashback_popup_desc_mileage",
                                                 Util::Extension::ToCashText(offer.mileage, true)));
    }
  }
  pcp::Write(MileageRateText, CashbackRateText(offer.rateMax));
  SetEndTime(offer.GetEndTime());
  pcp::Write(InstallmentsCashbackRateText,
             Util::FoundationPorts::GetStringFormat(
                 "personal_Cashback_popup_installments_info_02",
                 rt::Format(rt::Culture::Current(), "{0:0.#}", offer.installmentBonusRate)));
  // The run time is named only while there is no mileage; after that a fixed text replaces it.
  pcp::Write(SubDescText,
             paid ? Util::FoundationPorts::GetString("personal_Cashback_popup_desc_text_02")
                  : Util::FoundationPorts::GetStringFormat("personal_Cashback_popup_desc_text_01",
                                                           CashbackRunTimeText(offer.runTimeMin)));
  // This is the globe's starting state. OnPlayGlassGlobeAnim later picks the follow-up by the same
  // mileage test, so a change to the test has to be made in both places.
  pcp::PlayState(GlassGlobeAnim,
                 paid ? GlassGlobeInitProgressAnimKey : GlassGlobeInitNotParticipateAnimKey);
}

void Popup_UI_Cash_Back_Event::OnExit() {
  if (UIBase* tooltip = _tooltip.Get()) tooltip->Remove();
  _tooltip = nullptr;
  UI::Popup::Popup_UI_Base_Event::OnExit();
}

void Popup_UI_Cash_Back_Event::OnClickCollect() {
  const eng::ObjPtr<Popup_UI_Cash_Back_Event> self(this);
  // Changing the lobby tab could take this popup down, which is why the handle is tested before
  // the popup is removed.
  if (!_skipShortCut) Lobby::Bottom_Common_Menu::MoveTo(Lobby::eLobbyTabType::Shop);
  if (self) RemoveWithOwners();
}

void Popup_UI_Cash_Back_Event::OnClickTooltipInfo() {
  // Closing the open tooltip first keeps repeated clicks from stacking several of them.
  if (UIBase* open = _tooltip.Get()) open->Remove();
  _tooltip = nullptr;
  if (!_userCashbackInfo) return;
  std::string text =
      Util::FoundationPorts::GetString("personal_Cashback_popup_installments_tooltip_01");
  // The sentence about the limit is added only for a limit above zero; with zero the tooltip
  // consists of the first text alone.
  if (_userCashbackInfo->mileageLimit > rt::Decimal::Zero) {
    text += Util::FoundationPorts::GetStringFormat(
        "personal_Cashback_popup_installments_tooltip_02",
        Util::Extension::ToCashText(_userCashbackInfo->mileageLimit, true));
  }
  auto* tip =
      UI::Popup_UI_Tool_Tip::GetUITooltip(TooltipButtonRoot.Get(), text, eUILayer::SYSTEM,
                                          eng::HorizontalTextAlignment::Center, false, 0.0f, true);
  _tooltip = tip;
  // The screen's transparent input catcher goes under the tooltip: a tap beside it closes it.
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* catcher = UIManager::Instance()->InputBg())
      catcher->SetParent(tip->GetSceneObject(), false, true);
  }
}

void Popup_UI_Cash_Back_Event::OnPlayGlassGlobeAnim() {
  if (!_userCashbackInfo) return;
  pcp::PlayState(GlassGlobeAnim, _userCashbackInfo->mileage > rt::Decimal::Zero
                                     ? GlassGlobeAfterPayAnimKey
                                     : GlassGlobeBeforePayAnimKey);
}

void Popup_UI_Cash_Back_Event::RemapReferences(const eng::ObjectRemap& remap) {
  UI::Popup::Popup_UI_Base_Event::RemapReferences(remap);
  remap.Remap(BeforePay);
  remap.Remap(CurrentMileageText);
  remap.Remap(MileageRateText);
  remap.Remap(InstallmentsCashbackRateText);
  remap.Remap(SubDescText);
  remap.Remap(ButtonText);
  remap.Remap(TooltipButtonRoot);
  remap.Remap(GlassGlobeAnim);
}

// The summary popup

void Popup_UI_Cash_Back::Init(int32_t eventIndex) {
  // The record is used within this call and not kept, unlike in the offer popup, whose later
  // clicks need it.
  const auto offer = pcp::Offer(eventIndex);
  if (!offer) return;
  const bool paid = offer->mileage > rt::Decimal::Zero;
  pcp::Show(CurrentMileageZero.Get(), !paid);
  if (eng::Label* mileage = CurrentMileageText.Get()) {
    pcp::Show(mileage->GetSceneObject(), paid);
    if (paid) mileage->SetText(Util::Extension::ToCashText(offer->mileage, true));
  }
  // The percent format multiplies by 100, so the rate, given in percent, is scaled down first: 15
  // becomes 0.15 and prints as 15%. The factor is parsed as a decimal to keep binary rounding out.
  pcp::Write(MileageRateText, rt::Format(rt::Culture::Current(), "{0:0%}",
                                         offer->rateMax * rt::Decimal::Parse("0.01")));
  SetEndTime(offer->endDatetime);
}

void Popup_UI_Cash_Back::UpdateRemainTime() {
  if (!RemainTimeText) return;
  // Worked out anew from the end time and the current time instead of being counted down, so late
  // or missed updates add no drift. The last two keys below give the cashback its own texts for
  // days.
  _remainTime = _eventEndTime - App::Manager_Time::Instance().GetCurrentTime();
  SetRemainTimeText(Util::Extension::GetEventRemainTimeText(
      _remainTime, RemainTimeLocalKey, "lobby_banner_timer_days_text_cashback",
      "lobby_banner_timer_day_text_cashback"));
}

void Popup_UI_Cash_Back::OnClickCollect() {
  // There is no skip flag here, so the button leads to the shop each time; the handle is tested
  // because the move could end the popup.
  const eng::ObjPtr<Popup_UI_Cash_Back> self(this);
  Lobby::Bottom_Common_Menu::MoveTo(Lobby::eLobbyTabType::Shop);
  if (self) RemoveWithOwners();
}

void Popup_UI_Cash_Back::RemapReferences(const eng::ObjectRemap& remap) {
  UI::Popup::Popup_UI_Base_Event::RemapReferences(remap);
  remap.Remap(CurrentMileageText);
  remap.Remap(MileageRateText);
  remap.Remap(CurrentMileageZero);
}

// The collect popup

Popup_UI_Cash_Back_Collect* Popup_UI_Cash_Back_Collect::Open(int32_t paybackId, PopupType type) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  params.Add(PARAM_PAYBACK_ID, rt::Box(paybackId));
  params.Add(PARAM_POPUP_TYPE, rt::Box(type));
  return ui->Add<Popup_UI_Cash_Back_Collect>(prefabs->m_Cashback.Popup_UI_Cash_Back_Collect,
                                             eUILayer::BASE, &params);
}

void Popup_UI_Cash_Back_Collect::OnEnter() {
  // Read before the base entry: without an open clip the popup is opened inside it.
  TryGetParam(PARAM_PAYBACK_ID, _paybackId);
  // The type comes as the enumeration or, from the out-game flows, as its number.
  if (int32_t typeValue = 0;
      !TryGetParam(PARAM_POPUP_TYPE, _popupType) && TryGetParam(PARAM_POPUP_TYPE, typeValue)) {
    // Any number other than that of Draw becomes Collect, so an unknown number cannot enter
    // _popupType. Collect also means that OnExit marks the addition as shown.
    _popupType =
        typeValue == static_cast<int32_t>(PopupType::Draw) ? PopupType::Draw : PopupType::Collect;
  }
  UIKit::UICorvelPopup::OnEnter();
}

void Popup_UI_Cash_Back_Collect::OnOpen() {
  const eng::ObjPtr<Popup_UI_Cash_Back_Collect> self(this);
  UIKit::UICorvelPopup::OnOpen();
  if (!self) return;
  // Each opening gets its own number. If opening 1 is still waiting to close when the popup opens
  // again as 2, that wait ends with 1 against 2 and leaves the new opening alone.
  const int32_t entry = ++_entry;
  const Info_Collect_Popup_Anim* info = nullptr;
  for (const Info_Collect_Popup_Anim& each : AnimInfoList) {
    // The list stores the type as a plain number, hence the cast; the first entry that matches is
    // taken.
    if (each.PopupType == static_cast<int32_t>(_popupType)) {
      info = &each;
      break;
    }
  }
  eng::Animator* animator = Anim.Get();
  if (!info || !animator) {
    // With nothing to play the popup must still close by itself. A wait of 0 means the next frame,
    // so the removal does not happen inside the opening call.
    eng::task::Forget(CloseAfter(self, 0, entry));
    return;
  }
  const std::string animationKey = info->AnimationKey;
  // Stays 0 when the controller, the state or its clip is missing, and the popup then closes on
  // the next frame.
  float length = 0.0f;
  if (const auto& controller = animator->RuntimeAnimatorController()) {
    if (const auto* state = controller->FindState(animationKey); state && state->clip)
      length = state->clip->Length();
  }
  PlaySound(info->SoundCode);
  if (!self) return;
  animator->Play(animationKey, -1, 0.0f);
  // Rounded up so that the wait is not shorter than the clip: 1.2345 seconds become 1235
  // milliseconds.
  eng::task::Forget(CloseAfter(self, static_cast<int32_t>(std::ceil(length * 1000.0f)), entry));
}

eng::task::Task<void> Popup_UI_Cash_Back_Collect::CloseAfter(
    eng::ObjPtr<Popup_UI_Cash_Back_Collect> self, int32_t milliseconds, int32_t entry) {
  if (milliseconds > 0) {
    co_await eng::task::DelayMs(milliseconds);
  } else {
    co_await eng::task::NextFrame();
  }
  // During the wait the popup may have been destroyed, opened again or closed. The handle has to
  // be tested first, since the other two tests read through it.
  if (!self || self->_entry != entry || !self->IsOpened()) co_return;
  self->Remove();
}

void Popup_UI_Cash_Back_Collect::OnExit() {
  // Both values are copied before the base exit because they are needed after it, when the members
  // may no longer be there. Only the Collect type marks the addition; a Draw popup leaves the
  // container as it is.
  const PopupType type = _popupType;
  const int32_t paybackId = _paybackId;
  UIKit::UICorvelPopup::OnExit();
  // The same addition is not shown again.
  if (type == PopupType::Collect && Data::Manager_Client_Info::IsValidInstance()) {
    if (const auto& container =
            Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()) {
      container->SetMileageAdded(paybackId);
    }
  }
}

void Popup_UI_Cash_Back_Collect::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(Anim);
}

// The payout popup

Popup_UI_Cash_Back_Reward* Popup_UI_Cash_Back_Reward::Open(const std::string& guid,
                                                           int32_t paybackId) {
  // The caller supplies the prefab's guid, so the prefab table that the other Open functions
  // depend on is not needed.
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!ui) return nullptr;
  UIParams params;
  params.Add(PARAM_PAYBACK_ID, rt::Box(paybackId));
  return ui->Add<Popup_UI_Cash_Back_Reward>(guid, eUILayer::BASE, &params);
}

void Popup_UI_Cash_Back_Reward::OnEnter() {
  // Set before the base entry: without an open clip the popup is opened inside it.
  _receiveClick = false;
  int32_t paybackId = 0;
  // The amount written here comes from the client's record and is provisional: Draw writes the
  // paid amount over it once the server has answered.
  _userPayback = TryGetParam(PARAM_PAYBACK_ID, paybackId) ? pcp::Offer(paybackId) : nullptr;
  if (_userPayback)
    pcp::Write(MileageAmountText, Util::Extension::ToCashText(_userPayback->mileage, true));
  UIKit::UICorvelPopup::OnEnter();
}

void Popup_UI_Cash_Back_Reward::OnOpen() {
  const eng::ObjPtr<Popup_UI_Cash_Back_Reward> self(this);
  UIKit::UICorvelPopup::OnOpen();
  if (!self) return;
  // Listening begins once the popup is open, so a tap made during the opening does not start the
  // payout.
  Listen(true);
  _receiveClick = true;
}

void Popup_UI_Cash_Back_Reward::OnExit() {
  // The listener goes before the base exit, so a tap arriving while the popup leaves cannot start
  // a draw.
  Listen(false);
  _receiveClick = false;
  UIKit::UICorvelPopup::OnExit();
}

void Popup_UI_Cash_Back_Reward::OnDestroy() {
  // Destroyed without leaving the stack: the tap listener goes too.
  Listen(false);
  UIKit::UICorvelPopup::OnDestroy();
}

void Popup_UI_Cash_Back_Reward::Listen(bool on) {
  // Keeps adding and removing in pairs. A second Listen(true) would otherwise add the handler
  // twice, and the Listen(false) calls of the tap, OnExit and OnDestroy may follow one another
  // without effect.
  if (on == _listening) return;
  // Made on demand when listening; never made again while the application shuts down.
  InputManager* input = on || InputManager::IsValidInstance() ? InputManager::Instance() : nullptr;
  // Remains false if no input manager was obtained, so a later Listen(true) tries again.
  _listening = on && input;
  if (!input) return;
  // Built the same way for both directions, because the removal has to match the handler added
  // earlier.
  auto handler = rt::Bind(this, &Popup_UI_Cash_Back_Reward::OnPointerClick);
  if (on) {
    input->PointerClick += handler;
  } else {
    input->PointerClick -= handler;
  }
}

void Popup_UI_Cash_Back_Reward::OnPointerClick(eng::PointerEventData& /*data*/) {
  if (!_receiveClick) return;
  // The flag and the listener are dropped before the request starts, so a second tap while the
  // answer is pending cannot send another one.
  _receiveClick = false;
  Listen(false);
  // Without the offer nothing is drawn.
  if (!_userPayback) return;
  eng::task::Forget(Draw(eng::ObjPtr<Popup_UI_Cash_Back_Reward>(this), _userPayback->paybackId));
}

// Takes a handle and the id instead of using members, because the request can outlast the popup.
// The order is fixed: ask the server, on a refusal show the error and close, on success update the
// client data, then the popup if it is still there, and last reserve the reward display.
eng::task::Task<void> Popup_UI_Cash_Back_Reward::Draw(eng::ObjPtr<Popup_UI_Cash_Back_Reward> self,
                                                      int32_t paybackId) {
  const rt::Ref<Shared::Payback_Personal> response =
      co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetPayback_Personal(
          paybackId, false);
  // A lost answer has been reported by the wrapper; nothing more.
  if (!response) co_return;
  if (!response->IsSuccess()) {
    // A refusal is shown only while the popup exists, and the popup closes once the message box
    // has given its result.
    if (!self) co_return;
    if (auto* box =
            UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM)) {
      co_await box->Result();
    }
    if (self) self->Remove();
    co_return;
  }
  // The payout went through: the client data follows whether or not the popup is still there.
  rt::Decimal paid;
  if (Data::Manager_Client_Info::IsValidInstance()) {
    Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
    if (const auto& container = info.Container_Personal_Cashback_Info()) {
      // Noted before the record is removed below, as the amount to use when the answer brings no
      // payback record.
      if (const auto record = container->GetData(paybackId)) paid = record->mileage;
      // The server's record decides what is removed; without one the client's own record for this
      // id goes, so the offer does not linger after its payout.
      if (response->paybackedInfo)
        container->Remove(response->paybackedInfo);
      else if (const auto record = container->GetData(paybackId))
        container->Remove(record);
    }
    if (response->chagedItem) info.Apply(response->chagedItem);
    if (response->infoCurrency) info.Apply(response->infoCurrency);
  }
  // The server's figure replaces the noted one: with 500 in the client's record and 520 in the
  // answer, 520 is shown and reserved.
  if (response->paybackedInfo) paid = response->paybackedInfo->mileage;
  if (self) {
    pcp::Write(self->MileageAmountText, Util::Extension::ToCashText(paid, true));
    if (self->WindowAnimator()) {
      self->PlaySound(kOpenSound);
      // Tested again because playing the sound could end the popup or take its animator away.
      if (self && self->WindowAnimator())
        self->WindowAnimator()->Play(self->ReceiveAnimation, -1, 0.0f);
    }
    if (self) {
      for (const ShakeInfo& shake : self->ShakeInfos) {
        for (const auto& target : shake.ShakeTargets) {
          eng::LayoutRect* rect = target.Get();
          if (!rect) continue;
          // The tween runs over later frames, when the target may be gone, so its functions hold a
          // handle and not the raw pointer. Without the target the getter gives a zero vector and
          // the setter does nothing.
          const eng::ObjPtr<eng::LayoutRect> handle(rect);
          auto tween = eng::ShakeTween::Make(
              [handle] { return handle ? handle->AnchoredPosition() : eng::Vector2(); },
              [handle](eng::Vector2 value) {
                if (handle) handle->SetAnchoredPosition(value);
              },
              shake.Duration, shake.Strength, 10, 90.0f, true);
          tween->SetDelay(shake.DelaySec).SetTarget(rect).SetLink(rect->GetSceneObject());
          // The target ends at anchored position zero wherever it was before the shake, so a shake
          // target has to have its resting place there in the layout.
          tween->OnComplete([handle] {
            if (handle) handle->SetAnchoredPosition(eng::Vector2());
          });
        }
      }
    }
  }
  // Reached whether or not the popup still exists, so a payout that went through is reserved for
  // display even if the popup was closed during the request. The paid amount is entered as real
  // cash.
  std::vector<Shared::ItemTypeValue> rewards{
      Shared::ItemTypeValue(Shared::REWARD_TYPE::REAL_CASH, paid)};
  UIKit::OutgameFlowPort::ReserveCollectCurrencyProcess(
      UIKit::RewardData::Create(rt::NList<Shared::ItemTypeValue>(std::move(rewards)),
                                response->infoCurrency, nullptr, response->chagedItem));
}

void Popup_UI_Cash_Back_Reward::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(MileageAmountText);
  // The targets sit in lists inside each shake entry, so both levels have to be walked for the
  // references to be remapped.
  for (ShakeInfo& shake : ShakeInfos) {
    for (auto& target : shake.ShakeTargets) remap.Remap(target);
  }
}

}  // namespace Corvel::Cash
