/*
 * Drives the lobby button from three notifications and a timed poll. Start hooks up the tap and
 * calls Refresh, which turns the stored bounce-back status into visibility through Init; Init also
 * registers the shared Observer. Day and rank changes lead to InfoUpdate, which stores the
 * server's answer and refreshes again, while a red dot adds an entry to _dataQ. Update works that
 * queue off at intervals through PlayAnim and PlayAnimAsync, with _isPending keeping a single
 * delayed play out at a time. Both coroutines are static and hold an ObjPtr, because the button
 * can be destroyed while they wait.
 */
#include "shop/vip/bounce_back/back_ui_vip_cash_bounce.h"

#include <exception>
#include <utility>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/selectable.h"
#include "lobby/event_lobby_time.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::VIP {

// The button's registration with the day-change watcher, the red dots and the VIP info: the
// holders keep shared observers, the button is an engine object, so each call goes through
// its liveness handle.
class Back_UI_Vip_Cash_Bounce::Observer final
    : public Data::IObserverGeneric<App::OnChangeDays>,
      public Data::IObserverGeneric<Data::RedDotInfoRef>,
      public Data::IObserverGeneric<rt::Ref<Shared::VipInfo>> {
 public:
  explicit Observer(Back_UI_Vip_Cash_Bounce* owner) : owner_(owner) {}
  Back_UI_Vip_Cash_Bounce* Owner() const { return owner_.Get(); }

  void OnChanged(const App::OnChangeDays&) override {
    if (Back_UI_Vip_Cash_Bounce* owner = owner_.Get()) owner->InfoUpdateAsync();
  }
  // A notification whose count is 0 is dropped, so news that the dot has been cleared neither
  // clears it again nor owes an animation.
  void OnChanged(const Data::RedDotInfoRef& redDot) override {
    Back_UI_Vip_Cash_Bounce* owner = owner_.Get();
    if (!owner || !redDot || redDot->reddotType != Shared::RedDotType::VIP_CASH_BOUNCE_BACK ||
        redDot->reddot == 0)
      return;
    // The dot is cleared even while the button is hidden, but an animation is owed only while it
    // is active. The handle is read again afterwards in case the notifications set off by clearing
    // destroyed the button.
    owner->ClearRedDot();
    if (Back_UI_Vip_Cash_Bounce* still = owner_.Get(); still && still->_isActive) still->AddStock();
  }
  // Other updates to the VIP info pass through here too; without changedTier they cause no server
  // request.
  void OnChanged(const rt::Ref<Shared::VipInfo>& vipInfo) override {
    Back_UI_Vip_Cash_Bounce* owner = owner_.Get();
    if (owner && vipInfo && vipInfo->changedTier) owner->InfoUpdateAsync();
  }

 private:
  eng::ObjPtr<Back_UI_Vip_Cash_Bounce> owner_;
};

// A copy observes nothing until its own Init.
Back_UI_Vip_Cash_Bounce::Back_UI_Vip_Cash_Bounce(const Back_UI_Vip_Cash_Bounce& other)
    : Cloneable(other),
      Animator(other.Animator),
      Root(other.Root),
      SeasonalDecoRoot(other.SeasonalDecoRoot),
      ClickButton(other.ClickButton),
      UpdateIntervalSec(other.UpdateIntervalSec),
      AnimDelaySec(other.AnimDelaySec) {}

void Back_UI_Vip_Cash_Bounce::Start() {
  if (eng::Button* button = ClickButton.Get()) {
    eng::ObjPtr<Back_UI_Vip_Cash_Bounce> self(this);
    // The listener captures a handle instead of this, so a tap that arrives after the component is
    // destroyed does nothing.
    button->OnClick().AddListener([self] {
      if (Back_UI_Vip_Cash_Bounce* live = self.Get()) live->OnClick();
    });
  }
  Refresh();
}

void Back_UI_Vip_Cash_Bounce::Refresh() {
  Init(HasActivated());
}

bool Back_UI_Vip_Cash_Bounce::HasActivated() const {
  const auto& bounceBack = Data::Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back();
  return bounceBack.Available() && !bounceBack.IsEnded();
}

bool Back_UI_Vip_Cash_Bounce::IsEnded() const {
  return Data::Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back().IsEnded();
}

// Init(false) hides the button but still registers the observer: a later day or rank change must
// be able to reach InfoUpdateAsync and bring the button back.
void Back_UI_Vip_Cash_Bounce::Init(bool isActive) {
  _isActive = isActive;
  if (Root) Root->SetActive(isActive);
  if (SeasonalDecoRoot) SeasonalDecoRoot->SetActive(!isActive);
  // The same observer object is kept across repeated calls, so the holders are handed a pointer
  // they already know. A clone starts with none, because the copy constructor leaves _observer
  // empty.
  if (!_observer || _observer->Owner() != this) _observer = std::make_shared<Observer>(this);
  App::Event_Lobby_Time::Instance()->AddObserver(_observer);
  auto& info = Data::Manager_Client_Info::Instance();
  // The red dot container may not exist yet; the registration is then tried again at the next
  // Init.
  if (const auto& redDots = info.Container_Red_Dot_Info()) redDots->AddObserver(_observer);
  info.Info_User_Vip().AddObserver(_observer);
}

// Undoes the registrations made by Init. _observer itself is kept, so a later Init registers the
// same object again.
void Back_UI_Vip_Cash_Bounce::Release() {
  if (!_observer) return;
  // At shutdown the lobby clock may be gone before the button, so its validity is tested before
  // Instance is called.
  if (App::Event_Lobby_Time::IsValidInstance())
    App::Event_Lobby_Time::Instance()->RemoveObserver(_observer);
  auto& info = Data::Manager_Client_Info::Instance();
  if (const auto& redDots = info.Container_Red_Dot_Info()) redDots->RemoveObserver(_observer);
  info.Info_User_Vip().RemoveObserver(_observer);
}

void Back_UI_Vip_Cash_Bounce::OnDestroy() {
  Release();
}

void Back_UI_Vip_Cash_Bounce::Update() {
  const double now = eng::Time::TimeSinceStart();
  // The comparison is strict: with an interval of 0.5, a call exactly 0.5 s after the last pass
  // still returns. _lastTime takes the current time instead of advancing by the interval, so a 2 s
  // stall gives one pass, not four.
  if (now - _lastTime <= static_cast<double>(UpdateIntervalSec)) return;
  _lastTime = now;
  UpdateInterval();
}

void Back_UI_Vip_Cash_Bounce::UpdateInterval() {
  if (!_isActive) return;
  UpdateCheckEnding();
  UpdateAnim();
}

void Back_UI_Vip_Cash_Bounce::UpdateCheckEnding() {
  // HasActivated is false once the period is over, so this Refresh sets _isActive to false and
  // later intervals stop at the guard in UpdateInterval.
  if (IsEnded()) Refresh();
}

void Back_UI_Vip_Cash_Bounce::UpdateAnim() {
  if (CanAnim()) PlayAnim();
}

bool Back_UI_Vip_Cash_Bounce::CanAnim() const {
  return !_isPending && !_dataQ.empty() && CheckCondition();
}

// Asked twice for each play, by CanAnim before the delay and by PlayAnimAsync after it, since the
// player can change tab or open a popup in between.
bool Back_UI_Vip_Cash_Bounce::CheckCondition() const {
  return Lobby::Bottom_Common_Menu::GetCurrentTabType() == Lobby::eLobbyTabType::League &&
         CheckOpenedPopup();
}

bool Back_UI_Vip_Cash_Bounce::CheckOpenedPopup() {
  return !Outgame::Process_Outgame::IsOpenedPopup();
}

void Back_UI_Vip_Cash_Bounce::PlayAnim() {
  // Set before the task starts, so that intervals passing during the delay do not start a second
  // play. With the defaults, a 1 s delay spans more than one 0.5 s interval.
  _isPending = true;
  const auto delayMs = static_cast<int32_t>(AnimDelaySec * 1000.0f);
  eng::task::Forget(PlayAnimAsync(eng::ObjPtr<Back_UI_Vip_Cash_Bounce>(this), delayMs));
}

eng::task::Task<void> Back_UI_Vip_Cash_Bounce::PlayAnimAsync(
    eng::ObjPtr<Back_UI_Vip_Cash_Bounce> self, int32_t delayMs) {
  co_await eng::task::DelayMs(delayMs);
  if (!self) co_return;
  // Lowered before the condition is tested: if it stayed set on the early return, CanAnim would
  // refuse every later interval.
  self->_isPending = false;
  // Owed animations wait for a later interval when the tab or a popup is in the way.
  if (!self->CheckCondition()) co_return;
  // Empties the whole queue, so three owed entries, including ones added during the delay, end in
  // one animation.
  self->_dataQ.clear();
  if (self->Animator) self->Animator->Play(CollectState);
  UIKit::Manager_Sound::Instance().PlaySound(CollectSound);
}

void Back_UI_Vip_Cash_Bounce::ClearRedDot() {
  if (RedDot::Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType::VIP_CASH_BOUNCE_BACK)) {
    RedDot::Helper_Red_Dot::ClearRedDot(Shared::RedDotType::VIP_CASH_BOUNCE_BACK);
  }
}

void Back_UI_Vip_Cash_Bounce::AddStock() {
  _dataQ.push_back(Stock{});
}

void Back_UI_Vip_Cash_Bounce::InfoUpdateAsync() {
  eng::task::Forget(InfoUpdate(eng::ObjPtr<Back_UI_Vip_Cash_Bounce>(this)));
}

eng::task::Task<void> Back_UI_Vip_Cash_Bounce::InfoUpdate(
    eng::ObjPtr<Back_UI_Vip_Cash_Bounce> self) {
  using Client::Network::Wrapper_Magic_Onion_Service;
  auto& info = Data::Manager_Client_Info::Instance();
  try {
    auto status = co_await Wrapper_Magic_Onion_Service::Instance()->GetCashBounceBackInfo();
    // A failed answer leaves the stored status and the button's visibility as they were.
    if (!status || status->errorCode != Shared::ErrorCode::SUCCESS) co_return;
    // Must come before Refresh, because HasActivated reads the status from this holder.
    info.Info_Vip_Cash_Bounce_Back().Apply(status);
    if (self) self->Refresh();
    if (!status->isActive || !status->isAvailableVipTier) co_return;
    auto pot = co_await Wrapper_Magic_Onion_Service::Instance()->CashBounceBackPotInfo();
    if (!pot || pot->errorCode != Shared::ErrorCode::SUCCESS) co_return;
    // Stored before the event is reserved, since the reservation is not passed the pot.
    info.Info_Vip_Cash_Bounce_Back_Pot().Apply(pot);
    Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().ReserveVipCashBounceBack();
  } catch (const std::exception& error) {
    eng::Log::Warning(std::string("[Back_UI_Vip_Cash_Bounce] ") + error.what());
  }
}

void Back_UI_Vip_Cash_Bounce::OnClick() {
  Popup_UI_Vip_Cash_Bounce_Back_Info::Open();
}

// The copy constructor takes over the source's handles as they are, and this step points them at
// the clone's own objects. A new handle member needs a line in both places.
void Back_UI_Vip_Cash_Bounce::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Animator);
  remap.Remap(Root);
  remap.Remap(SeasonalDecoRoot);
  remap.Remap(ClickButton);
}

}  // namespace Corvel::UI::VIP
