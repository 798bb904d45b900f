/*
 * Creates a lobby event banner from a template and keeps its time, alarm and state in step with
 * its event record. Init must come first, since it supplies the listener and record that the rest
 * relies on; after that, repeated OnUpdate calls drive everything. Each update recomputes the
 * remaining time, derives the state from it and redraws the state's elements only on a change or
 * when forced. When the state becomes expired or hidden, the banner does not remove itself but
 * asks its listener to refresh.
 */
#include "lobby/banner_ui_lobby_event.h"

#include <utility>

#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "data/info/product_offer_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/exception.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_format.h"

namespace Corvel::UI {

namespace banner_detail {
constexpr int32_t kGemShortageProductType = 5;
}

Banner_UI_Lobby_Event* Banner_UI_Lobby_Event::MakeFromTemplate(const std::string& guid,
                                                               eng::SceneObject* parent) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!loader || guid.empty()) return nullptr;
  eng::SceneObject* copy = nullptr;
  try {
    copy = loader->Instantiate<eng::SceneObject>(guid, parent);
  } catch (const rt::Exception& failure) {
    eng::Log::Error("Lobby event banner " + guid + " left out: " + failure.what());
    return nullptr;
  }
  if (!copy) return nullptr;
  auto* banner = copy->GetComponent<Banner_UI_Lobby_Event>();
  if (!banner) {
    eng::Log::Error("Lobby event banner " + guid + " left out: its template holds no banner");
    // Detached before it is destroyed, so the parent's row no longer contains the useless copy.
    // The null banner is then returned like any other failure.
    copy->SetParent(nullptr, false);
    eng::Destroy(copy);
  }
  return banner;
}

void Banner_UI_Lobby_Event::Init(IListener* listener, InfoRef info, BannerParentType parentType) {
  _listener = listener;
  EventBannerInfo = std::move(info);
  _bannerParentType = parentType;
  // Clearing both remembered states makes the update below treat everything as new, even when the
  // banner is initialised a second time.
  _prevBannerState = EventBannerState::None;
  _timeLimitState = TimeLimitState::None;
  SetBannerDesc(EventBannerInfo);
  // Comes last because it reads the record and may call the listener: an event that is already
  // over asks for a refresh from inside Init.
  OnUpdate(true);
}

void Banner_UI_Lobby_Event::RefreshEventInfo(InfoRef info) {
  // Only the record and body change here; the remaining time is recomputed by the next OnUpdate.
  EventBannerInfo = std::move(info);
  SetBannerDesc(EventBannerInfo);
}

void Banner_UI_Lobby_Event::SetBannerDesc(const InfoRef& info) {
  if (!info || !BannerDesc) return;
  BannerDesc->Init(this, _bannerParentType, info);
}

bool Banner_UI_Lobby_Event::IsTargetEvent(const InfoRef& info) const {
  return info && EventBannerInfo && info->EventBannerType() == EventBannerInfo->EventBannerType() &&
         info->Index() == EventBannerInfo->Index();
}

bool Banner_UI_Lobby_Event::IsGemShortageProductBanner() const {
  // The cast yields null for other kinds of record and for no record at all, so both give false.
  const auto* product = dynamic_cast<const Data::Info_Special_Product*>(EventBannerInfo.get());
  return product && product->product_type == banner_detail::kGemShortageProductType;
}

EventBannerState Banner_UI_Lobby_Event::GetBannerState() const {
  if (!EventBannerInfo) return EventBannerState::None;
  // The end time is checked before completion, so a completed event past its end is Finished or
  // Expired, never Complete. The time used is the one stored by the last OnUpdate.
  if (_remainTime.TotalSeconds() <= 0) {
    return EventBannerInfo->ShowBannerAfterExpired() ? EventBannerState::Finished
                                                     : EventBannerState::Expired;
  }
  if (EventBannerInfo->IsComplete()) {
    return EventBannerInfo->HideBannerAfterComplete() ? EventBannerState::Hide
                                                      : EventBannerState::Complete;
  }
  return EventBannerState::Progressing;
}

void Banner_UI_Lobby_Event::ShowRemainTime(bool visible) {
  if (RemainTimeRoot) RemainTimeRoot->SetActive(visible && !IsGemShortageProductBanner());
}

void Banner_UI_Lobby_Event::PlayTimeLimit(const std::string& key) {
  eng::Animator* animator = TimeLimitAlarmAnim.Get();
  if (!animator || key.empty()) return;
  animator->Rebind();
  animator->Play(key);
}

void Banner_UI_Lobby_Event::OnUpdate(bool forceUpdate) {
  ++_updates;
  if (!EventBannerInfo) return;
  // Stored before anything else is decided, because the alarm, GetBannerState and the time text
  // all read it.
  _remainTime = EventBannerInfo->EndTime() - ::Game::Manager_Time::Instance().GetCurrentTime();

  if (UseTimeLimitAlarmAnimation) {
    // The limit itself is not yet an alarm: with 600, exactly 600 seconds left is Idle and 599 is
    // Alarm. Time that has run out also counts as Alarm.
    const TimeLimitState state = _remainTime.TotalSeconds() < TimeLimitAlarmSecond
                                     ? TimeLimitState::Alarm
                                     : TimeLimitState::Idle;
    // The animation starts only on a change; otherwise each update would rebind the animator and
    // restart it.
    if (state != _timeLimitState) {
      PlayTimeLimit(state == TimeLimitState::Alarm ? TimeLimitAlarmAnimation
                                                   : TimeLimitIdleAnimation);
      _timeLimitState = state;
    }
  }

  // An expired banner waits for the rebuild that removes it.
  if (_prevBannerState == EventBannerState::Expired) return;

  const EventBannerState state = GetBannerState();
  if (forceUpdate || state != _prevBannerState) {
    // The listener may rebuild the strip (and so destroy this banner) when asked to refresh;
    // the state is stored first and nothing of the banner is touched after the call.
    _prevBannerState = state;
    switch (state) {
      case EventBannerState::Progressing:
        if (CompleteRoot) CompleteRoot->SetActive(false);
        ShowRemainTime(true);
        break;
      case EventBannerState::Complete:
        if (CompleteRoot) CompleteRoot->SetActive(true);
        ShowRemainTime(false);
        break;
      case EventBannerState::Expired:
        // False asks for a refresh without the cached info, whereas the Hide case below passes
        // true.
        if (_listener) _listener->OnRefresh(false);
        return;
      case EventBannerState::Finished:
        // The finished text takes the place of the time, so the time's root has to stay visible.
        // Later updates do not overwrite it, as the countdown below is written only while the
        // event is progressing.
        if (RemainTimeText)
          RemainTimeText->SetText(Manager_Localize::Instance().GetString(FinishedLocalKey));
        ShowRemainTime(true);
        if (CompleteRoot) CompleteRoot->SetActive(false);
        if (BannerDesc) BannerDesc->RefreshDesc(EventBannerState::Finished);
        break;
      case EventBannerState::Hide:
        if (_listener) _listener->OnRefresh(true);
        return;
      // Not reached from here, since GetBannerState returns None only without a record and that
      // case has already returned above.
      case EventBannerState::None:
        break;
    }
  }

  // Outside the change check because the time left differs from update to update while the state
  // stays the same.
  if (state == EventBannerState::Progressing && RemainTimeText) {
    RemainTimeText->SetText(Util::Extension::GetEventRemainTimeText(
        _remainTime, "", "lobby_banner_timer_days_text", "lobby_banner_timer_day_text"));
  }
}

void Banner_UI_Lobby_Event::OnClickButton() {
  // Only the button is ignored in the list popup; a tap on the picture is still reported there.
  if (_bannerParentType == BannerParentType::ListPopup) return;
  if (_listener) _listener->OnClickButton(EventBannerInfo);
}

void Banner_UI_Lobby_Event::OnClickImage() {
  if (_listener) _listener->OnClickImage(EventBannerInfo);
}

void Banner_UI_Lobby_Event::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(CompleteRoot);
  remap.Remap(RemainTimeRoot);
  remap.Remap(RemainTimeText);
  remap.Remap(BannerDesc);
  remap.Remap(TimeLimitAlarmAnim);
  // A copy must not report to the source's listener or show its event. Until Init is called on it,
  // its taps go nowhere and OnUpdate only counts.
  _listener = nullptr;
  EventBannerInfo.reset();
}

}  // namespace Corvel::UI
