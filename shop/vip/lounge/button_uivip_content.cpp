/*
 * Turns the VIP grant and the kept VIP record into one of three states, then into visible parts,
 * an animation and a click route. Entering the lounge, a tier change and the end of that change
 * each run SetEnabled with a fresh Granted(), and ApplyContentRules may lower the flag again when
 * the content is used up. Click reads the resulting flag, so the rules must run before clicks are
 * routed correctly. A countdown reports back through the listener, which is held only between
 * OnEnter and OnExit.
 */
#include "shop/vip/lounge/button_uivip_content.h"

#include <cmath>

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::VIP::Component {

namespace button_uivip_content_detail {
// Template parts may be unset, so an empty reference is skipped.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* held = object.Get()) held->SetActive(shown);
}
}  // namespace button_uivip_content_detail

eng::UIEvent<>& Button_UIVIP_Content::OnClickEnabled() {
  if (!_onClickEnabled) _onClickEnabled = std::make_shared<eng::UIEvent<>>();
  return *_onClickEnabled;
}

eng::UIEvent<>& Button_UIVIP_Content::OnClickDiabled() {
  if (!_onClickDiabled) _onClickDiabled = std::make_shared<eng::UIEvent<>>();
  return *_onClickDiabled;
}

// The click listener holds an object reference rather than a raw this, so a click arriving after
// the button is gone does nothing.
void Button_UIVIP_Content::OnCreate() {
  _animator = eng::ObjPtr<eng::Animator>(GetSceneObject()->GetComponent<eng::Animator>());
  _button = eng::ObjPtr<eng::Button>(GetSceneObject()->GetComponent<eng::Button>());
  if (eng::Button* button = _button.Get()) {
    eng::ObjPtr<Button_UIVIP_Content> self(this);
    button->OnClick().AddListener([self] {
      if (Button_UIVIP_Content* held = self.Get()) held->Click();
    });
  }
}

void Button_UIVIP_Content::Click() {
  // The event stays alive for its whole raise even when a listener destroys this button.
  const std::shared_ptr<eng::UIEvent<>> event = _enabled ? _onClickEnabled : _onClickDiabled;
  // Click never creates an event, so a side whose accessor was never called is null and the click
  // is ignored.
  if (event) event->Invoke();
}

bool Button_UIVIP_Content::Granted() const {
  return Data::Manager_Client_Info::Instance().Info_User_Vip().IsEnabledBenefit(Type);
}

void Button_UIVIP_Content::OnEnter(const rt::Ref<Shared::VipInfo>& vipInfo,
                                   IVipMainListener* mainListener) {
  // Must be stored before SetEnabled, because the exchange and offer rules read the kept record.
  _currentInfo = vipInfo;
  _listener = mainListener;
  SetEnabled(Granted());
}

void Button_UIVIP_Content::OnExit() {
  UI::Popup_UI_Tool_Tip::RemoveToolTip();
  // A countdown that ends after this finds no listener and requests no refresh.
  _listener = nullptr;
}

void Button_UIVIP_Content::OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo, bool instant) {
  (void)instant;
  // A null record is ignored, and once a record is kept only a higher tier replaces it: with tier
  // 3 kept, another 3 is dropped and a 4 is taken.
  if (!vipInfo || (_currentInfo && vipInfo->VipTier <= _currentInfo->VipTier)) return;
  _currentInfo = vipInfo;
  SetEnabled(Granted());
}

// Works from the record OnChanged kept, not from the argument; only the grant is read anew.
void Button_UIVIP_Content::OnChangedFinish(const rt::Ref<Shared::VipInfo>& vipInfo) {
  (void)vipInfo;
  UpdateEnabled(Granted());
}

// The flag goes in as the bare grant and can come out false for a granted benefit whose content is
// closed. The animation follows _state, not the flag, so it is chosen after the rules have run.
void Button_UIVIP_Content::SetEnabled(bool enabled) {
  _enabled = enabled;
  ApplyContentRules();
  switch (_state) {
    case eState::Enable:
      Play(EnabledAnimation);
      break;
    case eState::Disable:
      Play(DisabledAnimation);
      break;
    case eState::Lock:
      Play(LockAnimation);
      break;
  }
}

void Button_UIVIP_Content::ApplyContentRules() {
  using button_uivip_content_detail::Show;
  // Copied first because the branches below may clear _enabled, while the grant itself still
  // separates Lock from Disable.
  const bool granted = _enabled;
  Data::Manager_Client_Info& data = Data::Manager_Client_Info::Instance();
  // Every other type keeps its look; only the click routing follows the grant.
  switch (Type) {
    case Corvel::VIP::VIPBenefitType::VIPBounceBackRate: {
      if (!granted) {
        _state = eState::Lock;
        Show(_TimeObj, false);
        Show(_LockIcon, true);
        return;
      }
      const Data::Info_Vip_Cash_Bounce_Back& bounce = data.Info_Vip_Cash_Bounce_Back();
      Show(_LockIcon, false);
      if (!bounce.Available() || bounce.IsEnded()) {
        Show(_TimeObj, false);
        _state = eState::Disable;
        // Clearing the flag sends clicks to the disabled event although the benefit is granted;
        // ShowDisabledTooltip asks Granted() again to tell the two cases apart.
        _enabled = false;
        return;
      }
      _state = eState::Enable;
      Show(_TimeObj, true);
      StartCountdown(static_cast<int32_t>(bounce.GetRemainSec()));
      return;
    }
    case Corvel::VIP::VIPBenefitType::ExchangeCount: {
      const auto& info = _currentInfo;
      if (!granted) {
        _state = eState::Lock;
        Show(_LockIcon, true);
        Show(_DiscountRoot, false);
        Show(_TimeObj, false);
        return;
      }
      const int32_t discount = info ? info->exchangeDiscountPer : 0;
      // A discount of 15 shows "15%"; at 0, or without a record, the whole badge is hidden.
      Show(_DiscountRoot, discount > 0);
      if (eng::Label* text = _DiscountText.Get()) text->SetText(std::to_string(discount) + "%");
      Show(_LockIcon, false);
      // A missing record counts as no exchanges left, so the button waits instead of opening.
      if (!info || info->exchangeEnableCount <= 0) {
        Show(_TimeObj, true);
        StartCountdown(static_cast<int32_t>(data.Info_User_Vip().GetRemainSec()));
        _state = eState::Disable;
        _enabled = false;
        return;
      }
      Show(_TimeObj, false);
      _state = eState::Enable;
      return;
    }
    case Corvel::VIP::VIPBenefitType::SpecialOffer: {
      if (!granted) {
        _state = eState::Lock;
        Show(_LockIcon, true);
        Show(_TimeObj, false);
        return;
      }
      const auto offer = _currentInfo ? _currentInfo->VipOffer : nullptr;
      // With a limit of 2, a count of 1 stays enabled and a count of 2 starts the wait. Without an
      // offer the button stays enabled.
      if (offer && offer->purchase_count >= offer->purchase_limit_count) {
        Show(_TimeObj, true);
        StartCountdown(Util::Extension::GetTimerRemainSeconds(offer->event_end_time, true));
        Show(_LockIcon, false);
        _state = eState::Disable;
        _enabled = false;
        return;
      }
      Show(_LockIcon, false);
      Show(_TimeObj, false);
      _state = eState::Enable;
      return;
    }
    default:
      // _state is left as it was, initially Enable, so an ungranted AttendanceBookLv still plays
      // EnabledAnimation while its clicks raise the disabled event.
      return;
  }
}

void Button_UIVIP_Content::StartCountdown(int32_t seconds) {
  Component_Corvel_Timer* timer = _Timer.Get();
  // Without a timer no countdown runs, and so no refresh is requested when the wait ends.
  if (!timer) return;
  eng::ObjPtr<Button_UIVIP_Content> self(this);
  timer->StartTimer(seconds, [self] {
    Button_UIVIP_Content* held = self.Get();
    if (held && held->_listener) held->_listener->OnRefresh();
  });
}

void Button_UIVIP_Content::Play(const std::string& state) {
  if (eng::Animator* animator = _animator.Get()) {
    // An animation name left empty on the template leaves the animator as it is.
    if (!state.empty()) animator->Play(state);
  }
}

void Button_UIVIP_Content::ShowDisabledTooltip() {
  UI::Popup_UI_Tool_Tip::RemoveToolTip();
  const bool granted = Granted();
  std::string key;
  switch (Type) {
    case Corvel::VIP::VIPBenefitType::MileageAccrual:
      key = "vip_main_cashback_lock_icon_tooltip";
      break;
    case Corvel::VIP::VIPBenefitType::AttendanceBookLv:
      key = "vip_main_attendance_lock_icon_tooltip";
      break;
    case Corvel::VIP::VIPBenefitType::SpecialOffer:
      // A granted offer that is merely used up has no lock to explain: the click closes an open
      // tooltip and ends without sound or text. The exchange case does the same.
      if (granted) return;
      key = "vip_main_attendance_lock_icon_tooltip";
      break;
    case Corvel::VIP::VIPBenefitType::ExchangeCount:
      if (granted) return;
      key = "vip_main_Exchange_lock_icon_tooltip";
      break;
    case Corvel::VIP::VIPBenefitType::VIPBounceBackRate:
      key = granted ? "vip_main_bounceback_lock_icon_tooltip_02"
                    : "vip_main_bounceback_lock_icon_tooltip_01";
      break;
    default:
      break;
  }
  const std::string text =
      key.empty() ? std::string() : Manager_Localize::Instance().GetString(key);
  UIKit::Manager_Sound::Instance().PlaySound(ToolTipClickSound, 1.0f);
  eng::ObjPtr<Button_UIVIP_Content> self(this);
  UI::Popup_UI_Tool_Tip* tip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      GetSceneObject()->GetComponent<eng::LayoutRect>(), text, eUILayer::BASE,
      eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* input = UIManager::Instance()->InputBg())
      input->SetParent(tip->GetSceneObject(), false, true);
  }
  // The reference is tested again in case the button was destroyed during the calls above. A
  // granted bounce-back gets its tooltip but no lock animation.
  if (self && !granted) self->Play(LockTouchAnimation);
}

// Redirects the template references through the remap, so that a copy drives its own parts instead
// of those of its source.
void Button_UIVIP_Content::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_TimeObj);
  remap.Remap(_LockIcon);
  remap.Remap(_DiscountRoot);
  remap.Remap(_DiscountText);
  remap.Remap(_Timer);
  // A copy raises its own events and finds its own parts when it is made.
  _onClickEnabled.reset();
  _onClickDiabled.reset();
  _animator = {};
  _button = {};
}

}  // namespace Corvel::UI::VIP::Component
