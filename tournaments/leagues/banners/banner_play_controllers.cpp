/*
 * Drives the parts of a banner that the player presses or reads as a mark: play button, lock,
 * badge and multi-event mark. For the play button and the badge, a status picks which roots show,
 * and Set then binds the clicks and starts the timers. A play timer's end calls UpdateStatus
 * again, so a state that waits on the clock is worked out afresh. The lock puts maintenance before
 * level, and the event mark refreshes when the event manager announces new data. Callbacks holding
 * a controller's pointer check its liveness token first, since buttons, timers and events may call
 * after it is gone.
 */
#include "tournaments/leagues/banners/banner_play_controllers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "appcore/services/manager_time.h"
#include "data/client/game_info.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/league_info.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/component_ports.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::LeagueList {

namespace banner_play {

using Shared::LEAGUE_CATEGORY;

void Flip(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the whole scene object the component sits on, not just the component.
template <class T>
void Flip(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void Interactable(const eng::ObjPtr<eng::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}
// Rounds up and never goes below zero: 0.4 seconds left gives 1, and 3 seconds past gives 0.
// Callers can therefore read a result below 1 as "no wait".
int32_t Until(const rt::DateTime& time) {
  const double seconds = (time - Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  if (seconds <= 0) return 0;
  return static_cast<int32_t>(
      std::min<double>(std::ceil(seconds), std::numeric_limits<int32_t>::max()));
}
// Binds the button's one listener, replacing an earlier one.
void BindOnly(const eng::ObjPtr<eng::Button>& button, std::function<void()> action) {
  if (button) Util::Extension::SetOnClickListener(button.Get(), std::move(action));
}
void ShowTooltip(eng::ObjPtr<Popup_UI_Tool_Tip>& slot, eng::LayoutRect* anchor,
                 const std::string& text) {
  // The old tip goes before the checks, so a call with no anchor or an empty text simply closes
  // what the slot held. A slot keeps one tip at a time, provided the caller passes the same slot
  // again.
  if (slot) slot->Remove();
  slot = nullptr;
  if (!anchor || text.empty()) return;
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(
      anchor, text, eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  slot = tip;
  if (tip && UIManager::IsValidInstance()) {
    // The input background is moved under the new tip only when both the tip and the UI manager
    // exist; otherwise it stays where it is.
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(tip->GetSceneObject(), false, true);
  }
}

}  // namespace banner_play

using namespace banner_play;

// --- Play button ---

Status PlayButtonController::ToStatus(const Data::LeagueInfo* league) const {
  // Part of the answer depends on the current time, so the same record can give NoFreeEntry now
  // and AdsEntry later. This is why the timers here end in UpdateStatus rather than in a mere
  // redraw.
  if (!league) return Status::None;
  const LEAGUE_CATEGORY category = league->Category();
  if (category == LEAGUE_CATEGORY::FRIENDS) return Status::Friends;
  // Only a free roll without a fee uses the free button. One with a fee goes on to the last line
  // and becomes Cash or Gem like a paid league.
  if (category == LEAGUE_CATEGORY::FREE_ROLL && !league->HasEntryFee()) {
    const auto& roll = league->Info_Free_Roll();
    return !roll || roll->enablePlayCount < 1 ? Status::NoFreeEntry : Status::FreeRoll;
  }
  if (category == LEAGUE_CATEGORY::FREE_ENTRY) {
    const auto& entry = league->Info_Free_Entry();
    // A free entry is preferred, then one by advertisement. NoFreeEntry covers both having no ad
    // entry available and having one whose next time is still ahead.
    if (entry && entry->IsAvailableFreeEntry()) return Status::FreeEntry;
    if (!entry || !entry->IsAvailableAdsEntry()) return Status::NoFreeEntry;
    if (entry->nextAvilableAdsTime > Game::Manager_Time::Instance().GetCurrentTime())
      return Status::NoFreeEntry;
    return Status::AdsEntry;
  }
  return league->IsCashLeague() ? Status::Cash : Status::Gem;
}

void PlayButtonController::OnUpdateStatus() {
  if (!StatusChanged()) return;
  Flip(GemButtonRoot, CurrentStatus == Status::Gem);
  Flip(CashButtonRoot, CurrentStatus == Status::Cash);
  // ActiveFreeButton is 256 + 512 + 2048 + 4096 = 6912, so NoFreeEntry keeps the free button on
  // screen, with the no-entry text on it. ActiveFreeAds is 512 + 2048 = 2560, so a free roll shows
  // the ads text as well.
  Flip(FreeButtonRoot, IsShown(CurrentStatus, Status::ActiveFreeButton));
  Flip(FriendsButtonRoot, CurrentStatus == Status::Friends);
  Flip(FreeTextRoot, CurrentStatus == Status::FreeEntry);
  Flip(AdsTextRoot, IsShown(CurrentStatus, Status::ActiveFreeAds));
  Flip(NoEntryTextRoot, CurrentStatus == Status::NoFreeEntry);
}

// Switches only the outer root. The status roots inside keep their state, so showing the button
// again needs no new Set.
void PlayButtonController::SetActive(bool active) {
  Flip(Root, active);
}

// The list has to name each reference the class holds. One left out would still point into the
// template, and the clone would then change the template's button.
void PlayButtonController::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto* each : {&Root, &GemButtonRoot, &CashButtonRoot, &FreeButtonRoot, &FriendsButtonRoot,
                     &FreeTextRoot, &AdsTextRoot, &NoEntryTextRoot, &GemPendingButtonRoot,
                     &CashPendingButtonRoot, &SpinGoCashTimerPanel, &CashButtonTextRoot,
                     &GemButtonTextRoot, &VipBenefitRoot, &CashWatchAdButton}) {
    remap.Remap(*each);
  }
  for (auto* each : {&CashButton, &GemButton, &FriendsButton, &FreeButton, &GemPendingButton,
                     &CashPendingButton}) {
    remap.Remap(*each);
  }
  for (auto* each : {&CashTimer, &SpinGoCashTimer, &GemTimer, &FreeTimer}) remap.Remap(*each);
  remap.Remap(CashWatchAdPrice);
  remap.Remap(PendingToolTip);
}

void PlayButtonController::StartTimer(const eng::ObjPtr<Component_Corvel_Timer>& timer,
                                      int32_t seconds) {
  if (!timer) return;
  std::weak_ptr<int> alive = AliveToken();
  // The timer may outlive the controller, so the captured pointer is used only while the token
  // lives. UpdateStatus then derives the status from the same record and runs Set again, which may
  // start the next timer.
  timer->StartTimer(seconds, [this, alive] {
    if (alive.lock()) UpdateStatus();
  });
}

void PlayButtonController::Set() {
  if (!LeagueInfo) return;
  const bool ended = LeagueInfo->IsEnd();
  const std::weak_ptr<IEventListener> listener = Listener;
  const LeagueRef league = LeagueInfo;
  std::weak_ptr<int> alive = AliveToken();
  // Holds the league and a weak listener rather than this controller, so a click reports the
  // league it was bound with. Set binds again for each new league, which keeps that capture
  // current.
  auto enter = [listener, league] {
    if (auto live = listener.lock()) live->OnClicked_EnterGame(league);
  };
  BindOnly(GemButton, [enter, league] {
    Data::Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(enter, league,
                                                                               nullptr);
  });
  // Unlike the gem button, this one also hands over a callback that refreshes the controller. It
  // needs the token, because it uses the controller itself and not just the captured league.
  BindOnly(CashButton, [this, alive, enter, league] {
    Data::Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
        enter, league, [this, alive] {
          if (alive.lock()) RefreshLeagueInfo();
        });
  });
  BindOnly(FriendsButton, [listener, league] {
    Data::Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
        [listener, league] {
          if (auto live = listener.lock()) live->OnClicked_JoinRoom(league);
        },
        league, nullptr);
  });
  // The free button enters directly, without the InterstitialAdvertisement call that the gem, cash
  // and friends buttons go through.
  BindOnly(FreeButton, enter);
  // The pending buttons never enter a game; they only explain the limit on pending rooms.
  BindOnly(GemPendingButton, [this, alive] {
    if (alive.lock()) ShowPendingTooltip(GemPendingButtonRoot);
  });
  BindOnly(CashPendingButton, [this, alive] {
    if (alive.lock()) ShowPendingTooltip(CashPendingButtonRoot);
  });
  for (const auto* button : {&GemButton, &CashButton, &FriendsButton, &FreeButton,
                             &GemPendingButton, &CashPendingButton}) {
    // This must come before Dispatch. DisableFreeButton turns the free button off during a wait,
    // and this loop would turn it on again if it ran afterwards.
    Interactable(*button, !ended);
  }
  Dispatch();
}

// Repeats only the state-dependent part, without deriving the status or binding the clicks again.
// The test covers a callback that arrives after Reset.
void PlayButtonController::RefreshLeagueInfo() {
  if (LeagueInfo) Dispatch();
}

void PlayButtonController::Dispatch() {
  // These three start hidden because not every branch sets them: NoFreeEntry touches none of them,
  // so a mark from an earlier state would stay.
  Flip(GemPendingButtonRoot, false);
  Flip(CashPendingButtonRoot, false);
  Flip(VipBenefitRoot, false);
  switch (CurrentStatus) {
    case Status::NoFreeEntry:
      DisableFreeButton();
      break;
    case Status::FreeEntry:
    case Status::FreeRoll:
    case Status::AdsEntry:
      EnableFreeButton();
      break;
    case Status::Cash:
      SetCashButton();
      break;
    case Status::Gem:
      SetTimedButton(GemButton, GemTimer, GemButtonTextRoot, GemPendingButtonRoot,
                     GuaranteedWait());
      break;
    default:
      break;
  }
}

// For a free entry, the benefit shows once the ordinary free entry is gone and VIP ad entries
// remain, such as 0 used of 1. For a free roll, the VIP plays must cover the whole play count: 2
// added with a count of 2 qualifies, 2 with 3 does not.
bool PlayButtonController::VipBenefit() const {
  if (!LeagueInfo) return false;
  const LEAGUE_CATEGORY category = LeagueInfo->Category();
  if (category == LEAGUE_CATEGORY::FREE_ENTRY) {
    const auto& entry = LeagueInfo->Info_Free_Entry();
    return entry && !entry->IsAvailableFreeEntry() &&
           entry->userVipAdsEntryDaily < entry->vipAdsEntryDaily;
  }
  if (category == LEAGUE_CATEGORY::FREE_ROLL) {
    const auto& roll = LeagueInfo->Info_Free_Roll();
    return roll && roll->enablePlayCount >= 1 && roll->addedVipPlayCount >= roll->enablePlayCount;
  }
  return LeagueInfo->HasVipBenefitFreeEnter();
}

void PlayButtonController::DisableFreeButton() {
  Interactable(FreeButton, false);
  const LEAGUE_CATEGORY category = LeagueInfo->Category();
  if (category == LEAGUE_CATEGORY::FREE_ENTRY && LeagueInfo->Info_Free_Entry()) {
    // The extra second makes the timer end after the awaited moment, so ToStatus does not meet the
    // same wait again. With 89.3 seconds left, Until gives 90 and the timer runs 91; a time
    // already past gives 1.
    StartTimer(FreeTimer, Until(LeagueInfo->Info_Free_Entry()->nextAvilableAdsTime) + 1);
  } else if (category == LEAGUE_CATEGORY::FREE_ROLL && LeagueInfo->Info_Free_Roll()) {
    StartTimer(FreeTimer, Until(LeagueInfo->Info_Free_Roll()->settlementDateTime) + 1);
  }
}

void PlayButtonController::EnableFreeButton() {
  // The button is set here as well as in Set, because RefreshLeagueInfo reaches Dispatch without
  // passing the loop there.
  Interactable(FreeButton, !LeagueInfo->IsEnd());
  Flip(VipBenefitRoot, VipBenefit());
}

// Zero means the league can be entered now. The free-roll case concerns rolls with a fee, since
// one without a fee never gets the Cash or Gem status that leads here; once its plays are used up
// it waits for the settlement.
int32_t PlayButtonController::GuaranteedWait() const {
  if (!LeagueInfo) return 0;
  if (LeagueInfo->Category() == LEAGUE_CATEGORY::TIME_GUARANTEED)
    return Until(LeagueInfo->FriendLeagueEndTimeUtc);
  if (LeagueInfo->Category() == LEAGUE_CATEGORY::FREE_ROLL) {
    const auto& roll = LeagueInfo->Info_Free_Roll();
    if (roll && roll->enablePlayCount <= 0) return Until(roll->settlementDateTime);
  }
  return 0;
}

void PlayButtonController::SetTimedButton(const eng::ObjPtr<eng::Button>& button,
                                          const eng::ObjPtr<Component_Corvel_Timer>& timer,
                                          const eng::ObjPtr<eng::SceneObject>& textRoot,
                                          const eng::ObjPtr<eng::SceneObject>& pendingRoot,
                                          int32_t wait) {
  // The timer and the button text take turns. A wait of 0 enables the button and shows the text; a
  // wait of 30 disables it, hides the text and runs the timer for 31 seconds. The pending root
  // shows only without a wait, so a countdown is not covered by it.
  const bool enabled = wait < 1;
  if (button) Util::Extension::SetButtonEnable(button.Get(), enabled, true);
  Flip(timer, !enabled);
  if (!enabled) StartTimer(timer, wait + 1);
  Flip(textRoot, enabled);
  Flip(pendingRoot, enabled && !LeagueInfo->IsAvailableEntry());
  Flip(VipBenefitRoot, VipBenefit());
}

void PlayButtonController::SetCashButton() {
  const LEAGUE_CATEGORY category = LeagueInfo->Category();
  // The ordinary look of the cash button. It also clears the spin-and-go timer, its panel and the
  // ad button, which an earlier league or state may have left on.
  auto plain = [this](int32_t wait) {
    SetTimedButton(CashButton, CashTimer, CashButtonTextRoot, CashPendingButtonRoot, wait);
    if (SpinGoCashTimer) SpinGoCashTimer->StartTimer(0, nullptr);
    Flip(SpinGoCashTimerPanel, false);
    Flip(CashWatchAdButton, false);
  };
  if (category == LEAGUE_CATEGORY::ADS_ENTRY) {
    plain(0);
    // This has to follow plain, which hides the ad button.
    Flip(CashWatchAdButton, true);
    if (CashWatchAdPrice)
      CashWatchAdPrice->SetText(Util::Extension::ToCashText(LeagueInfo->EntryFeeCash(), true));
    return;
  }
  if (category != LEAGUE_CATEGORY::SPIN_N_GO) {
    plain(GuaranteedWait());
    return;
  }
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  // One league ID uses the first set of local counters, and any other spin-and-go league uses the
  // second. The same choice has to be kept for the count, the time, the resets and the ad check
  // below.
  const bool two = LeagueInfo->Id() == Data::Info_User_Local::RozedLeagueSpinGoTwoDollars;
  const int32_t battles =
      two ? local.LeagueSpinGoBattleCountID1001016() : local.LeagueSpinGoBattleCountID1001017();
  // With no battle counted there is no reopening time to honour. GuaranteedWait gives 0 for a
  // spin-and-go league, so the button opens at once.
  if (battles < 1) {
    plain(GuaranteedWait());
    return;
  }
  const int32_t seconds = Until(two ? local.LeagueSpinGoNextOpenTimeID1001016()
                                    : local.LeagueSpinGoNextOpenTimeID1001017());
  // The wait is over, so both the battle and the ad counts go back to 0. The next pass then leaves
  // at the battle check above and no longer looks at the old time.
  if (seconds < 1) {
    if (two) {
      local.SetLeagueSpinGoBattleCountID1001016(0);
      local.SetLeagueSpinGoWatchAdCountID1001016(0);
    } else {
      local.SetLeagueSpinGoBattleCountID1001017(0);
      local.SetLeagueSpinGoWatchAdCountID1001017(0);
    }
    plain(0);
    return;
  }
  // While an ad can still be collected, the button stays enabled during the wait and the countdown
  // moves to the separate panel. With 300 seconds left, that timer runs 301, and its UpdateStatus
  // then reaches the reset branch above.
  if (local.NeedLeagueSpinGoCollectAd(two ? 1 : 2)) {
    Flip(CashTimer, false);
    if (CashButton) Util::Extension::SetButtonEnable(CashButton.Get(), true, true);
    Flip(CashButtonTextRoot, false);
    StartTimer(SpinGoCashTimer, seconds + 1);
    Flip(SpinGoCashTimerPanel, true);
    Flip(CashWatchAdButton, false);
    return;
  }
  plain(seconds);
}

void PlayButtonController::ShowPendingTooltip(const eng::ObjPtr<eng::SceneObject>& anchor) {
  // Both pending buttons share one slot, so pressing the second replaces the tip of the first.
  // With no anchor, an open tip is just closed.
  ShowTooltip(
      PendingToolTip, anchor ? anchor->GetComponent<eng::LayoutRect>() : nullptr,
      Util::FoundationPorts::GetStringFormat("lobby_league_banner_limit_play_button_tooltip",
                                             LeagueInfo ? LeagueInfo->LimitPendingRoomCount() : 0));
}

// --- Lock ---

bool LockController::IsLocked() const {
  // Whether the root is switched on is itself the lock state. ActiveSelf ignores the parents, so a
  // lock inside a hidden banner still counts as locked.
  return Root && Root->ActiveSelf();
}

// Tells which kind of lock is showing; the level passed in plays no part. A maintenance lock gives
// false, because no level removes it.
bool LockController::CanUnlock(int32_t /*newUserLevel*/) const {
  return IsLocked() && _prevLockState == eLockState::Level;
}

void LockController::Set() {
  if (!LeagueInfo) return;
  std::weak_ptr<int> alive = AliveToken();
  BindOnly(RootButton, [this, alive] {
    if (alive.lock()) OnClickedLock();
  });
  eLockState state = eLockState::None;
  // Maintenance wins over level, so a league with both shows the maintenance text. The level test
  // is strict: with an unlock level of 5, level 4 is locked and level 5 is open.
  if (LeagueInfo->IsMaintenance()) {
    state = eLockState::Maintenance;
  } else if (_userLevel < LeagueInfo->UnlockLevel()) {
    state = eLockState::Level;
  }
  // Stored before the early return, so CanUnlock does not go on seeing an old level lock once the
  // league is open.
  _prevLockState = state;
  if (state == eLockState::None) {
    Flip(Root, false);
    return;
  }
  Flip(Root, true);
  _iconName = state == eLockState::Level ? _defaultLockIconSpriteName
                                         : rt::Format("{0}_{1}", IconSpriteName, "Maintenance");
  // The name must be chosen first, because SetIcon reads _iconName.
  SetIcon();
  if (Text) {
    Text->SetText(state == eLockState::Level
                      ? Util::FoundationPorts::GetStringFormat("lobby_banner_lock_text",
                                                               LeagueInfo->UnlockLevel())
                      : Util::FoundationPorts::GetString("lobby_banner_maintenance_text"));
  }
}

void LockController::SetIcon() {
  eng::Image* icon = Icon.Get();
  if (!icon) return;
  // The sprite comes by name from the image's sprite table; an image without one takes the shared
  // icon table, and with no table at all the icon keeps the picture it has.
  auto* meta = icon->GetSceneObject()->GetComponent<Util::IMeta_Corvel_Image>();
  if (!meta) return;
  // The loaded table is kept on the image's own component, so later calls find it there and do not
  // load it again.
  if (!meta->scriptableObject)
    meta->scriptableObject = Util::FoundationPorts::LoadCommonIconTable();
  if (meta->scriptableObject) Util::Extension::SetSprite(icon, _iconName);
}

void LockController::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(RootButton);
  remap.Remap(Icon);
  remap.Remap(Text);
  remap.Remap(AnimationHolder);
}

void LockController::OnClickedLock() {
  UIKit::Manager_Sound::Instance().PlaySound("S_LEAGUE_CLICKLOCKED");
  if (AnimationHolder) AnimationHolder->Play("PushLock");
}

// Only the animation is affected; the lock state and the click binding stay as they are.
void LockController::Pause() {
  if (AnimationHolder) AnimationHolder->Play("Paused");
}

eng::task::Task<void> LockController::coUnlock() {
  // Everything needed after the wait is copied first, since the controller may be reset or dropped
  // meanwhile. Without a holder, or with a clip of length 0, OnUnlock follows at once. The root is
  // not hidden here; that happens in Set.
  const std::weak_ptr<IEventListener> listener = Listener;
  const LeagueRef league = LeagueInfo;
  eng::ObjPtr<Holder_Animation_Clip> holder = AnimationHolder;
  if (holder) {
    holder->Play("Unlock");
    const float length = holder->GetLength("Unlock");
    if (length > 0) co_await eng::task::Delay(length);
  }
  if (auto live = listener.lock()) live->OnUnlock(league);
}

// --- Badge ---

BadgeController::BadgeType BadgeController::TypeOf(const Data::LeagueInfo* league) const {
  if (!league) return BadgeType::None;
  // Extra rooms come before the configured label. Label values from 1 to 6 map straight onto
  // BadgeType, and others give None. Timer and WinUp count down to the league's end, so they are
  // dropped once it is over.
  if (league->ExtraRoomCount() > 0) return BadgeType::ExtraCount;
  const int32_t label = league->LableUi();
  BadgeType type = label >= 1 && label <= 6 ? static_cast<BadgeType>(label) : BadgeType::None;
  if ((type == BadgeType::Timer || type == BadgeType::WinUp) && league->IsEnd())
    type = BadgeType::None;
  return type;
}

Status BadgeController::ToStatus(const Data::LeagueInfo* league) const {
  // Several badge types share NormalLabel, so code that needs the exact badge has to read _type. A
  // missing league gives NoLabel rather than None, so the first update after Reset always counts
  // as a change.
  switch (TypeOf(league)) {
    case BadgeType::None:
      return Status::NoLabel;
    case BadgeType::ExtraCount:
      return Status::ExtraCountLabel;
    case BadgeType::WinUp:
      return Status::WinUpLabel;
    default:
      return Status::NormalLabel;
  }
}

void BadgeController::OnUpdateStatus() {
  // Stored before the status check, because a badge can go from Rookie to Timer while the status
  // stays NormalLabel, and Set needs the new type.
  _type = TypeOf(LeagueInfo.get());
  if (!StatusChanged()) return;
  Flip(Root, RootShown());
  Flip(NormalRoot, CurrentStatus == Status::NormalLabel);
  Flip(ExtraCountRoot, CurrentStatus == Status::ExtraCountLabel);
  Flip(WinUpRoot, CurrentStatus == Status::WinUpLabel);
}

bool BadgeController::RootShown() const {
  // A FreeRoll badge has the status NormalLabel (524288), which is inside ActiveLabel (1835008),
  // so the mask alone would show the root. The type test excludes it.
  return IsShown(CurrentStatus, Status::ActiveLabel) && _type != BadgeType::FreeRoll;
}

std::string BadgeController::BadgeText() const {
  switch (_type) {
    case BadgeType::Rookie:
      return Util::FoundationPorts::GetString("lobby_banner_rookie_text");
    case BadgeType::FreeRoll:
      return Util::FoundationPorts::GetString("lobby_league_banner_freeroll_label");
    case BadgeType::SpinAndGo:
      return Util::FoundationPorts::GetString("lobby_league_banner_spingo_label");
    case BadgeType::TimeGuaranteed:
      return Util::FoundationPorts::GetString("lobby_league_banner_timeguaranteed_label");
    case BadgeType::ExtraCount:
      return Util::FoundationPorts::GetStringFormat("lobby_banner_extra_text",
                                                    LeagueInfo ? LeagueInfo->ExtraRoomCount() : 0);
    // Timer and WinUp end up here with an empty text, because their content is the countdown.
    default:
      return std::string();
  }
}

void BadgeController::StartTimer(const eng::ObjPtr<Component_Corvel_Timer>& timer, bool run) {
  if (!timer) return;
  if (!run || !LeagueInfo) {
    timer->StartTimer(0, nullptr);
    return;
  }
  const double seconds =
      (LeagueInfo->EndTimeUtc - Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  // Rounds down, unlike Until: 59.9 seconds gives 59, and 0.7 gives 0.
  const int32_t whole =
      seconds > 0
          ? static_cast<int32_t>(std::min<double>(seconds, std::numeric_limits<int32_t>::max()))
          : 0;
  std::weak_ptr<int> alive = AliveToken();
  if (whole < 1) {
    // With less than a whole second left no timer is started and the completion event fires at
    // once, inside Set. Its handlers must therefore cope with being called while the banner is
    // still being filled.
    OnTimerComplete.Invoke();
    return;
  }
  timer->StartTimer(whole, [this, alive] {
    if (alive.lock()) OnTimerComplete.Invoke();
  });
}

void BadgeController::Set() {
  if (!LeagueInfo) return;
  std::weak_ptr<int> alive = AliveToken();
  auto question = [this, alive] {
    if (alive.lock()) OnClickedQuestion();
  };
  const bool withQuestion = LeagueInfo->LableQuestionIcon() > 0;
  switch (CurrentStatus) {
    case Status::NormalLabel:
      BindOnly(NormalQuestionButton, question);
      Flip(NormalQuestionRoot, withQuestion);
      if (_type == BadgeType::Timer) {
        StartTimer(Timer, true);
      } else {
        // The timer is set to 0 without a callback before the text is written, so a countdown from
        // an earlier Timer badge does not go on behind it.
        StartTimer(Timer, false);
        if (NormalText) NormalText->SetText(BadgeText());
      }
      break;
    case Status::ExtraCountLabel:
      BindOnly(ExtraCountQuestionButton, question);
      Flip(ExtraCountQuestionRoot, withQuestion);
      if (ExtraCountText) ExtraCountText->SetText(BadgeText());
      break;
    case Status::WinUpLabel:
      BindOnly(WinUpQuestionButton, question);
      Flip(WinUpQuestionRoot, withQuestion);
      StartTimer(WinUpTimer, true);
      break;
    default:
      break;
  }
}

void BadgeController::OnClickedQuestion() {
  if (!LeagueInfo) return;
  std::string description;
  switch (_type) {
    case BadgeType::TimeGuaranteed:
      description = Util::FoundationPorts::GetString("lobby_league_banner_timeguaranteed_tooltip");
      break;
    case BadgeType::FreeRoll:
      description = Util::FoundationPorts::GetString(
          LeagueInfo->HasEntryFee() ? "lobby_league_banner_freeroll__Entryfee_tooltip"
                                    : "lobby_league_banner_freeroll_tooltip");
      break;
    case BadgeType::WinUp:
      description = Util::FoundationPorts::GetString("lobby_banner_info_01_text");
      break;
    default:
      // Reached when a league has the question icon switched on but a badge type with no
      // explanation. The ID in the log tells which league setting to look at.
      eng::Log::Error(rt::Format("LeagueList : Confirm League Setting (ID={0})", LeagueInfo->Id()));
      return;
  }
  eng::LayoutRect* anchor = CurrentStatus == Status::ExtraCountLabel ? ExtraCountQuestionRoot.Get()
                            : CurrentStatus == Status::WinUpLabel    ? WinUpQuestionRoot.Get()
                                                                     : NormalQuestionRoot.Get();
  // The slot is local and starts empty, so no earlier tip is closed through it and the new one is
  // not remembered here.
  eng::ObjPtr<Popup_UI_Tool_Tip> slot;
  ShowTooltip(slot, anchor, description);
}

void BadgeController::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto* each : {&Root, &NormalRoot, &ExtraCountRoot, &WinUpRoot}) remap.Remap(*each);
  for (auto* each : {&NormalQuestionRoot, &ExtraCountQuestionRoot, &WinUpQuestionRoot})
    remap.Remap(*each);
  remap.Remap(NormalText);
  remap.Remap(ExtraCountText);
  remap.Remap(Timer);
  remap.Remap(WinUpTimer);
  for (auto* each : {&NormalQuestionButton, &ExtraCountQuestionButton, &WinUpQuestionButton})
    remap.Remap(*each);
}

void BadgeController::DebugLogStatus() const {
  // Logs the status as a number, for example 524288 for a normal label. The text part is empty for
  // the Timer and WinUp badges.
  eng::Log::Warning(
      rt::Format("[BadgeController] {0} {1}", static_cast<int32_t>(CurrentStatus), BadgeText()));
}

// --- Multi-event mark ---

namespace banner_play {

std::shared_ptr<eng::Sprite> SpriteAt(const std::string& path) {
  // A missing loader, an unknown path and a failed load all end in null, so callers have one case
  // to handle.
  if (!ResourcesLoader::IsValidInstance()) return nullptr;
  ResourcesLoader* loader = ResourcesLoader::Instance();
  const std::string guid = loader->GetPathToGUID(path);
  if (guid.empty()) return nullptr;
  try {
    return loader->Load<eng::Sprite>(guid);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return nullptr;
  }
}

}  // namespace banner_play

// The subscription, its handler and the remembered icon name are not copied. The handler holds the
// original's pointer, so a clone must make its own, which happens in its first Set.
MultiEventController::MultiEventController(const MultiEventController& other)
    : IBannerController(),
      Base_Banner_Controller(other),
      Root(other.Root),
      Icon(other.Icon),
      IconBg(other.IconBg),
      Text(other.Text),
      OpenEventPopupButton(other.OpenEventPopupButton) {}

MultiEventController::~MultiEventController() {
  Unsubscribe();
}

void MultiEventController::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(Icon);
  remap.Remap(IconBg);
  remap.Remap(Text);
  remap.Remap(OpenEventPopupButton);
}

void MultiEventController::Unsubscribe() {
  // The flag makes repeated calls harmless, as when Reset is followed by the destructor. Removal
  // needs the very handler that was added, so this has to run before _refreshHandler is replaced.
  if (_subscribed)
    Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventLeagueInfo() -=
        _refreshHandler;
  _subscribed = false;
}

void MultiEventController::Set() {
  BindOnly(OpenEventPopupButton, [alive = AliveToken(), this] {
    if (alive.lock()) OnClickedOpenEventPopup();
  });
  Unsubscribe();
  // The handler may still be called once after the controller went (an announcement already
  // under way): it checks the controller's token first.
  _refreshHandler = rt::Event<>::Handler([alive = AliveToken(), this] {
    if (alive.lock()) Refresh();
  });
  Outgame::LobbyEvent::Manager_Lobby_Event::Instance().OnRefreshEventLeagueInfo() +=
      _refreshHandler;
  _subscribed = true;
  // Forgetting the last icon makes the Refresh below load it again for the new league, even if the
  // resource name is the same. That direct call fills the mark now instead of at the next
  // announcement.
  _prevResourceName.clear();
  _prevRewardAmount = 0;
  _eventIndex = 0;
  Refresh();
}

void MultiEventController::Reset() {
  Base_Banner_Controller::Reset();
  Unsubscribe();
}

void MultiEventController::Refresh() {
  if (!LeagueInfo) return;
  const Outgame::LobbyEvent::ILobbyEventLeagueInfo* info =
      Outgame::LobbyEvent::Manager_Lobby_Event::Instance().GetEventLeagueRewardInfo(
          LeagueInfo.get());
  // A league without event data hides the whole mark, and the remaining fields are left alone
  // until data appears.
  Flip(Root, info != nullptr);
  if (!info) return;
  _eventIndex = info->MasterEventIndex();
  const std::string resourceName = info->ResourceName();
  if (resourceName != _prevResourceName) {
    std::shared_ptr<eng::Sprite> icon = SpriteAt(rt::Format(IconPathFormat, resourceName));
    if (!icon) {
      Flip(Icon, false);
    } else {
      Flip(Icon, true);
      if (Icon) Icon->SetSprite(std::move(icon));
      if (IconBg) IconBg->SetSprite(SpriteAt(rt::Format(IconBgPathFormat, resourceName)));
      // The name is remembered only after the icon has loaded, so an icon that failed is tried
      // again at the next refresh. An unchanged name skips both loads.
      _prevResourceName = resourceName;
    }
  }
  Flip(Text, info->ShowRewardAmount());
  if (info->ShowRewardAmount() && Text) Text->SetText(rt::Format("x{0}", info->RewardAmount()));
  _prevRewardAmount = info->RewardAmount();
}

void MultiEventController::OnClickedOpenEventPopup() {
  const auto& missions = Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  // Uses the index from the last Refresh. The click does nothing when there is no mission data for
  // it or when its grand prize has already been collected.
  const auto mission = missions ? missions->GetData(_eventIndex) : nullptr;
  if (!mission || mission->IsGrandPrizeCollected()) return;
  // The event's popup opens through the event queue, ahead of what waits there.
  Outgame::LobbyEvent::Manager_Lobby_Event_Popup::Instance().Popup_Reserve_Lobby_EventEvent(
      mission->eventIndex, false, true, true);
}

}  // namespace Corvel::UI::LeagueList
