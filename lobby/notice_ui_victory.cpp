/*
 * Polls for alarms of one notice type and shows each find as a banner that slides in, waits and
 * slides out. A timer and a flag steer it: OnUpdate counts the timer up to the poll interval, and
 * _canUpdate is off while a sequence runs. StartPooling, ForceRefresh and alarm changes fill the
 * timer instead of showing anything themselves, so every showing goes through OnUpdate and the
 * check of the lobby's state. Close cuts a sequence short and has to turn the flag back on itself.
 */
#include "lobby/notice_ui_victory.h"

#include <string>

#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_layout.h"
#include "framework/core/base/debug_log.h"
#include "lobby/lobby_menus.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Lobby {

namespace {

std::function<void()>& TourRefresh() {
  static std::function<void()> refresh;
  // Registers the reset once, on first use, so that a callback set before a static reset is not
  // called after it.
  static const bool hooked = rt::StaticReset::Register([] { refresh = nullptr; });
  (void)hooked;
  return refresh;
}

// Used for the log alone; a value outside the listed tabs also reads "Max".
const char* TabName(eLobbyTabType tab) {
  switch (tab) {
    case eLobbyTabType::Shop:
      return "Shop";
    case eLobbyTabType::Result:
      return "Result";
    case eLobbyTabType::League:
      return "League";
    case eLobbyTabType::Quest:
      return "Quest";
    case eLobbyTabType::Max:
      break;
  }
  return "Max";
}

// The notice request alone; its answer's alarms reach the container through the network layer.
eng::task::Task<void> RequestNoticeInfo() {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  // A failed request must not escape: ShowSequence would end with _canUpdate still off and polling
  // would stop. As it is, the sequence goes on with the alarms already in the container.
  try {
    if (Wrapper::IsValidInstance()) co_await Wrapper::Instance()->Info_Get_Notice();
  } catch (const std::exception& failure) {
    DebugLog::LogWarning(std::string("[Notice_UI_Victory] Info_Get_Notice: ") + failure.what());
  }
}

}  // namespace

// Passes alarm changes on to the banner. It holds an object handle, not a bare pointer, so a
// change arriving after the banner is gone is dropped.
class Notice_UI_Victory::AlarmObserver final : public Data::IObserverGeneric<Data::AlarmRef> {
 public:
  explicit AlarmObserver(Notice_UI_Victory* owner) : owner_(owner) {}
  void OnChanged(const Data::AlarmRef& alarm) override {
    if (Notice_UI_Victory* banner = owner_.Get(); banner && alarm) banner->OnChanged(*alarm);
  }

 private:
  eng::ObjPtr<Notice_UI_Victory> owner_;
};

void Notice_UI_Victory::SetTourRefresh(std::function<void()> refresh) {
  TourRefresh() = std::move(refresh);
}

eng::LayoutRect* Notice_UI_Victory::NoticeRectTransform() {
  if (!_NoticeRectTransform)
    _NoticeRectTransform = GetSceneObject()->GetComponent<eng::LayoutRect>();
  return _NoticeRectTransform.Get();
}

void Notice_UI_Victory::OnEnter() {
  UICorvel::OnEnter();
  if (const auto& alarms = Data::Manager_Client_Info::Instance().Container_Alarm_Info()) {
    // One observer is made and reused, so OnExit removes the same object that was added here.
    if (!_alarmObserver) _alarmObserver = std::make_shared<AlarmObserver>(this);
    alarms->AddObserver(_alarmObserver);
  }
  BindButton();
  Init();
}

void Notice_UI_Victory::BindButton() {
  eng::Button* button = CollectButton.Get();
  // The listener is added once, however often the banner is entered; otherwise one click would run
  // its action several times. OnExit leaves it in place, which is why the flag is not reset there.
  if (!button || _buttonBound) return;
  _buttonBound = true;
  eng::ObjPtr<Notice_UI_Victory> self(this);
  // Decided when the button is bound: a GAME_WIN banner collects, every other type just closes. A
  // later change of NoticeType does not alter the click.
  const bool collect = NoticeType == Shared::NoticeType::GAME_WIN;
  button->OnClick().AddListener([self, collect] {
    if (!self) return;
    if (collect) {
      self->OnClickCollect();
    } else {
      self->OnClickClose();
    }
  });
}

void Notice_UI_Victory::OnExit() {
  UICorvel::OnExit();
  if (_alarmObserver) {
    if (const auto& alarms = Data::Manager_Client_Info::Instance().Container_Alarm_Info()) {
      alarms->RemoveObserver(_alarmObserver);
    }
  }
  StopRefresh();
}

void Notice_UI_Victory::Init() {
  _lastUpdateTime = 0.0f;
  SetCollectButtonEnable(true);
  StopRefresh();
  // Measured before the root is placed, since the next line uses the result.
  SetInitPosition();
  if (eng::LayoutRect* root = RootRectTransform.Get()) root->SetAnchoredPosition(_initPosition);
}

// A sequence stopped at a wait never reaches its last line, so _canUpdate stays off until Close or
// StartPooling turns it on.
void Notice_UI_Victory::StopRefresh() {
  _coRefresh.Stop();
  _coRefresh = {};
}

void Notice_UI_Victory::SetCollectButtonEnable(bool enable) {
  eng::Button* button = CollectButton.Get();
  if (button && button->Interactable() != enable) button->SetInteractable(enable);
}

void Notice_UI_Victory::SetInitPosition() {
  eng::LayoutRect* own = NoticeRectTransform();
  eng::Canvas* canvas =
      UIManager::IsValidInstance() ? UIManager::Instance()->GetCanvas(eUILayer::BASE) : nullptr;
  eng::LayoutRect* top = canvas ? canvas->GetLayoutRect() : nullptr;
  // Without the banner's rect or the base canvas the previous position is kept.
  if (!own || !top) return;
  // Brings pending layout up to date first, so the sizes measured next are current.
  eng::Canvas::ForceUpdateCanvases();
  _initPosition = eng::Vector2(0, Util::Extension::GetDiffSize(own, top)[2]);
}

void Notice_UI_Victory::StartPooling() {
  _canUpdate = true;
  // A full timer makes the next update try at once instead of waiting one interval.
  _lastUpdateTime = kPollSeconds;
}

void Notice_UI_Victory::ForceRefresh() {
  if (_canUpdate) _lastUpdateTime = kPollSeconds;
}

void Notice_UI_Victory::OnChanged(const Shared::Alarm_Ingame& alarm) {
  // A change that arrives during a sequence is ignored here. The timer keeps counting meanwhile,
  // so a later poll looks in the container again.
  if (alarm.alarmType == NoticeType && _canUpdate) _lastUpdateTime = kPollSeconds;
}

void Notice_UI_Victory::OnUpdate(float deltaTime) {
  UICorvel::OnUpdate(deltaTime);
  // Once full, the timer stays full while a sequence runs, so if the interval has passed by then
  // the next check follows on the first update after it.
  if (_lastUpdateTime < kPollSeconds) {
    _lastUpdateTime += deltaTime;
    return;
  }
  if (_canUpdate && CanNoticeState()) Refresh();
}

// The refusals differ. An open popup leaves the timer full, so the check repeats each frame and
// the banner can show as soon as the popup closes. The Shop tab or a missing menu bar empties the
// timer, which costs a whole interval.
bool Notice_UI_Victory::CanNoticeState() {
  if (UIManager::IsValidInstance() && UIManager::Instance()->IsOpenedPopup()) return false;
  Bottom_Common_Menu* bar = Bottom_Common_Menu::Opened();
  if (bar && Bottom_Common_Menu::GetCurrentTabType() != eLobbyTabType::Shop) return true;
  _lastUpdateTime = 0.0f;
  return false;
}

void Notice_UI_Victory::Refresh() {
  _lastUpdateTime = 0.0f;
  StopRefresh();
  _coRefresh = eng::task::StartRoutine(this, [this] { return ShowSequence(); });
}

// A routine of this banner: dropped at its wait once the banner is gone or put away.
eng::task::Task<void> Notice_UI_Victory::ShowSequence() {
  _canUpdate = false;
  // Only the NONE type asks the server first; other types rely on alarms that are already in the
  // container.
  if (NoticeType == Shared::NoticeType::NONE) co_await RequestNoticeInfo();
  // Fetched after the wait, so the lookup sees the container as it stands once the request is
  // over.
  const auto& alarms = Data::Manager_Client_Info::Instance().Container_Alarm_Info();
  Data::AlarmRef alarm = alarms ? alarms->GetAvailableAlarm(NoticeType) : nullptr;
  if (!alarm) {
    // Refresh has already emptied the timer, so the next try comes one interval later unless
    // something fills it sooner.
    _canUpdate = true;
    co_return;
  }
  if (NoticeType == Shared::NoticeType::GAME_WIN) {
    if (const std::function<void()> refresh = TourRefresh()) refresh();
    // Several wins make one banner.
    alarms->SetUsedAlarmByType(Shared::NoticeType::GAME_WIN);
  } else if (NoticeType == Shared::NoticeType::NONE) {
    if (eng::Label* text = CommonText.Get()) text->SetText(alarm->text.Value());
  }
  // Measured again for each showing, because the canvas may have changed size since Init.
  SetInitPosition();
  // Close leaves the button disabled, so each showing enables it again.
  SetCollectButtonEnable(true);
  UIKit::Manager_Sound::Instance().PlaySound("S_LEADERBOARD_BOARDOPEN", 1.0f);
  co_await Slide(_initPosition, _outPosition, _InEase);
  co_await eng::task::Delay(kNoticeWaitSeconds);
  co_await Slide(_outPosition, _initPosition, _OutEase);
  _canUpdate = true;
}

// Not a coroutine itself: the start position and the tween are set during the call, and only the
// completion is awaited. Without a root it completes at once.
eng::task::Task<void> Notice_UI_Victory::Slide(eng::Vector2 from, eng::Vector2 to,
                                               const std::optional<eng::AnimationCurve>& ease) {
  eng::LayoutRect* root = RootRectTransform.Get();
  if (!root) return eng::task::Task<void>::CompletedTask();
  root->SetAnchoredPosition(from);
  auto tween = eng::UiTweens::AnchorPos(root, to, _Duration);
  if (ease) tween->SetEase(*ease);
  return tween->AwaitCompletion();
}

void Notice_UI_Victory::Close() {
  _lastUpdateTime = 0.0f;
  // Stopped before the slide below, or the sequence would later start a slide-out of its own.
  StopRefresh();
  // Blocks a second click while the banner slides away.
  SetCollectButtonEnable(false);
  eng::task::Forget(Slide(_outPosition, _initPosition, std::nullopt));
  _canUpdate = true;
}

void Notice_UI_Victory::OnClickClose() {
  if (!CanNoticeState()) return;
  Close();
}

void Notice_UI_Victory::OnClickCollect() {
  const bool popup = UIManager::IsValidInstance() && UIManager::Instance()->IsOpenedPopup();
  DebugLog::Log(std::string("[Notice_UI_Victory] OnClickCollect IsOpenedPopup = ") +
                (popup ? "True" : "False"));
  DebugLog::Log(std::string("[Notice_UI_Victory] OnClickCollect CurrentTab = ") +
                TabName(Bottom_Common_Menu::GetCurrentTabType()));
  if (!CanNoticeState()) return;
  // Closing comes before the tab change because the action may remove the banner.
  Close();
  eng::ObjPtr<Notice_UI_Victory> self(this);
  // The lobby may switch screens here; nothing of the banner is touched after a removal.
  _moveToResultTab.Invoke(eLobbyTabType::Result);
  if (!self) return;
  DebugLog::Log("[Notice_UI_Victory] OnClickCollect Complete");
}

void Notice_UI_Victory::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvel::RemapReferences(remap);
  remap.Remap(RootRectTransform);
  remap.Remap(CollectButton);
  remap.Remap(CommonText);
  remap.Remap(TitleText);
  // The cached rect belongs to the object it was looked up on; clearing it makes
  // NoticeRectTransform search again.
  _NoticeRectTransform = nullptr;
}

}  // namespace Corvel::Lobby
