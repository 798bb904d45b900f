/*
 * Runs the shared cycle of an event popup: entry hands the event index to the virtual Init and
 * wires the buttons, each frame measures the time left and picks the idle or alarm animation from
 * it, and exit forgets that choice. The time left comes from the end time stored by SetEndTime.
 * The bought product and the rewards are kept as state, read later by the purchase wait and by the
 * collect reader installed at the end.
 */
#include "ui/kit/popups/popup_ui_base_event.h"

#include <optional>
#include <utility>

#include "appcore/services/manager_time.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI::Popup {

void Popup_UI_Base_Event::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  int32_t eventIndex = 0;
  if (TryGetParam("EventIndex", eventIndex)) Init(eventIndex);
  // The buttons call through the popup, held by handle: a click after its destruction does nothing.
  eng::ObjPtr<Popup_UI_Base_Event> self(this);
  if (InfoPopupButton) {
    Util::Extension::SetOnClickListener(InfoPopupButton.Get(), [self] {
      if (self) self->OpenInfoPopup();
    });
  }
  if (Reward_CollectButton) {
    Util::Extension::SetOnClickListener(Reward_CollectButton.Get(), [self] {
      if (self) self->OnClickCollect();
    });
  }
  // Cleared on every entry so that WaitForPurchasedResult can't report a product from an earlier
  // showing; this runs after Init, so a product stored there is dropped.
  PurchasedProduct = nullptr;
}

void Popup_UI_Base_Event::OnUpdate(float deltaTime) {
  UIKit::UICorvelPopup::OnUpdate(deltaTime);
  // The time goes first because the animation choice reads _remainTime.
  UpdateRemainTime();
  UpdateTimeLimitAnimation();
}

void Popup_UI_Base_Event::OnExit() {
  // None matches neither Idle nor Alarm, so the first update of the next showing starts its
  // animation again.
  _timeLimitState = TimeLimitState::None;
  UIKit::UICorvelPopup::OnExit();
}

bool Popup_UI_Base_Event::OnBackButton() {
  Remove();
  return UIKit::UICorvelPopup::OnBackButton();
}

void Popup_UI_Base_Event::UpdateRemainTime() {
  if (!RemainTimeText) return;
  // Measured from the clock rather than counted down by deltaTime, so long frames add no drift; it
  // turns negative after the end.
  _remainTime = _eventEndTime - App::Manager_Time::Instance().GetCurrentTime();
  SetRemainTimeText(Util::Extension::GetEventRemainTimeText(_remainTime, RemainTimeLocalKey,
                                                            "lobby_banner_timer_days_text",
                                                            "lobby_banner_timer_day_text"));
}

void Popup_UI_Base_Event::UpdateTimeLimitAnimation() {
  if (!UseTimeLimitAlarmAnimation) return;
  // With a limit of 600, 599.9 seconds left gives Alarm and exactly 600 still gives Idle; a
  // negative time stays Alarm.
  const TimeLimitState state =
      _remainTime.TotalSeconds() < static_cast<double>(TimeLimitAlarmSecond) ? TimeLimitState::Alarm
                                                                             : TimeLimitState::Idle;
  if (state == _timeLimitState) return;
  // Stored before the animator check, so a missing animator or empty name isn't tried again each
  // frame.
  _timeLimitState = state;
  const std::string& name =
      state == TimeLimitState::Alarm ? TimeLimitAlarmAnimation : TimeLimitIdleAnimation;
  if (!TimeLimitAlarmAnim || name.empty()) return;
  TimeLimitAlarmAnim->Rebind();
  TimeLimitAlarmAnim->Play(name);
}

eng::task::Task<bool> Popup_UI_Base_Event::WaitForPurchasedResult() {
  eng::ObjPtr<Popup_UI_Base_Event> self(this);
  co_await Await();
  // The popup may be destroyed during the wait, so the handle is tested before the member is read;
  // a destroyed popup counts as no purchase.
  co_return self && self->PurchasedProduct != nullptr;
}

void Popup_UI_Base_Event::SetEndTime(rt::DateTime endTime) {
  _eventEndTime = endTime;
  eng::Log::Info("[CheckTime]: EventEndTime: " + endTime.ToString() +
                 " CurrentTime: " + App::Manager_Time::Instance().GetCurrentTime().ToString());
}

void Popup_UI_Base_Event::SetRemainTimeText(const std::string& text) {
  if (RemainTimeText) RemainTimeText->SetText(text);
}

void Popup_UI_Base_Event::ShowRemainTimeRoot(bool show) {
  if (RemainTimeRoot) RemainTimeRoot->SetActive(show && IsExistRemainTime());
}

void Popup_UI_Base_Event::SetTermsLink(const std::string& text, const std::string& url) {
  if (TrySetTermsLinkText(text, url)) SetTermsLinkTextSetting();
}

bool Popup_UI_Base_Event::TrySetTermsLinkText(const std::string& text, const std::string& url) {
  if (!TermsLinkText) return false;
  if (text.empty() || url.empty()) {
    TermsLinkText->GetSceneObject()->SetActive(false);
    return false;
  }
  TermsLinkText->GetSceneObject()->SetActive(true);
  // The url fills {0} and the text {1}: "u" and "Terms" give <link=u>Terms</link>.
  TermsLinkText->SetText(rt::Format(TermsLinkTextFormat, url, text));
  return true;
}

void Popup_UI_Base_Event::SetTermsLinkTextSetting() {
  if (!TermsLinkText) return;
  if (!TermsLinkText->RichText()) TermsLinkText->SetRichText(true);
  if (!TermsLinkText->RaycastTarget()) TermsLinkText->SetRaycastTarget(true);
  eng::SceneObject* object = TermsLinkText->GetSceneObject();
  // Added only when absent, so repeated calls don't stack click components.
  if (!object->GetComponent<UI::Component::Link_UI_Text_Mesh_Pro>())
    object->AddComponent<UI::Component::Link_UI_Text_Mesh_Pro>();
}

void Popup_UI_Base_Event::RemapReferences(const eng::ObjectRemap& remap) {
  // A handle field added to this class needs its own line below to be remapped with the others.
  Cloneable::RemapReferences(remap);
  remap.Remap(InfoPopupButton);
  remap.Remap(Reward_CollectButton);
  remap.Remap(RemainTimeRoot);
  remap.Remap(RemainTimeText);
  remap.Remap(TermsLinkText);
  remap.Remap(TimeLimitAlarmAnim);
}

std::vector<Shared::ItemTypeValue> Popup_UI_Base_Event::GetCollectableReward(
    int32_t subEventIndex) const {
  // An unknown sub event yields an empty list, and the caller gets a copy.
  auto it = _rewardsBySubEvenet.find(subEventIndex);
  return it == _rewardsBySubEvenet.end() ? std::vector<Shared::ItemTypeValue>() : it->second;
}

void InstallEventPopupCollectReader() {
  UIKit::OutgameDriverPort::Get().SetEventPopupCollectReader(
      [](UIKit::UICorvelPopup& popup,
         int32_t subEventIndex) -> std::optional<UIKit::EventPopupCollect> {
        auto* event = dynamic_cast<Popup_UI_Base_Event*>(&popup);
        // No value means another kind of popup, unlike an event popup whose reward list is empty.
        if (!event) return std::nullopt;
        UIKit::EventPopupCollect collect;
        collect.completeEventIndex = event->CompleteEventIndex;
        // Index 0 or below reads the whole list; 2 reads only the rewards stored under key 2.
        collect.rewards = subEventIndex < 1 ? event->GetCollectableRewardList()
                                            : event->GetCollectableReward(subEventIndex);
        return collect;
      });
}

}  // namespace Corvel::UI::Popup
