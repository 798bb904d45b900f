// The standard UI manager's daily-streak prompts.
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_end_game.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_hub.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/popups/config_zvm_daily_streak_no_ads_toast.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

namespace manager_zvm_standard_ui_streak {

// Builds the localization key from its name on each call, so the prompts below pass plain key
// strings and keep no translated text.
std::string StreakText(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// Picks the title, body, image and seen flag in ShowStreakRewardPrompt; the texts and image branch
// on Freeze and treat any other value as NoAds.
enum class RewardPrompt { Freeze, NoAds };

}  // namespace manager_zvm_standard_ui_streak

using manager_zvm_standard_ui_streak::RewardPrompt;
using manager_zvm_standard_ui_streak::StreakText;

// Returns true once the box has been handed to ShowView, and false when the feature is off, there
// is no streak manager, the popup flag is clear or no box could be made. In the last case the flag
// stays set, so a later call can try again.
bool Manager_ZVM_Standard_UI::AttemptToShowDailyStreakNewFeaturePrompt() {
  ZVM::Goals::Manager_ZVM_Daily_Streak* streak =
      ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
  if (!ZVM::Goals::Manager_ZVM_Daily_Streak::IsFeatureAvailable() || streak == nullptr ||
      !streak->shouldShowDailyStreakNewFeaturePopup)
    return false;
  Controller_ZVM_Message_Box* box = CreateMessageBox();
  if (box == nullptr) return false;
  // The play button may be pressed long after this call, so its closure holds a handle that tests
  // empty once the manager is gone, not a raw this.
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  box->SetTitle(StreakText("ZVM_DAILY_STREAK_NEW_FEATURE_TITLE"))
      .SetImage(streak->GetNewFeatureBadgeTexture())
      .SetButton1(
          StreakText("ZVM_CLOSE"), [] {}, ButtonColor::Grey)
      .SetMainText(StreakText("ZVM_DAILY_STREAK_NEW_FEATURE_BODY"))
      .SetButton2(
          StreakText("ZVM_PLAY"),
          [self] {
            // The streak manager is looked up again at press time because the pointer read when
            // the box was built may be stale by then. With a game already in progress the press
            // does nothing.
            ZVM::Goals::Manager_ZVM_Daily_Streak* current =
                ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
            if (current == nullptr || current->IsGameInProgress()) return;
            // Recorded before the click handler runs, so a game dealt from that handler already
            // finds its entry point set.
            current->SetLastKnownEntryPoint(
                ZVM::Goals::Manager_ZVM_Daily_Streak::Point_Deal_Entry::DailyStreakFirstPrompt);
            if (Manager_ZVM_Standard_UI* ui = self.Get())
              ui->OnDailyStreakNewFeaturePromptPlayClicked();
          },
          ButtonColor::Blue);
  ShowView(box);
  // ShowView can run code that destroys this manager. The box was still handed over, so the answer
  // stays true.
  if (!self) return true;
  if (ZVM::Goals::Manager_ZVM_Daily_Streak* current =
          ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get())
    current->shouldShowDailyStreakNewFeaturePopup = false;
  return true;
}

// This fallback starts no game and only logs; the play button reaches it after the entry point has
// been stored.
void Manager_ZVM_Standard_UI::OnDailyStreakNewFeaturePromptPlayClicked() {
  KVX::KVXLogger::LogError(
      "Missing appropriate override function for OnDailyStreakNewFeaturePromptPlayClicked()! Make "
      "sure to deal next "
      "game via game code's game logic");
}

namespace manager_zvm_standard_ui_streak {

// Shared body of the two reward popups. onDismissed may be empty; it runs from the close button,
// so it is dropped uncalled when no box can be made.
void ShowStreakRewardPrompt(Manager_ZVM_Standard_UI* ui, RewardPrompt kind,
                            Manager_ZVM_Standard_UI::Action onDismissed) {
  ZVM::Goals::Manager_ZVM_Daily_Streak* streak =
      ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
  Controller_ZVM_Message_Box* box = ui->CreateMessageBox();
  // Stored before the null test, so a failed creation also clears the handle of an earlier prompt.
  ui->rewardPromptMessageBox = eng::ObjPtr<Controller_ZVM_Message_Box>(box);
  if (box == nullptr) return;
  if (kind == RewardPrompt::Freeze) {
    box->SetTitle(StreakText("ZVM_DAILY_STREAK_FREEZE_PROMPT_TITLE"))
        .SetMainText(StreakText("ZVM_DAILY_STREAK_FREEZE_PROMPT_BODY"));
    // The freeze image comes from the streak manager, so without one the box keeps its texts and
    // gets no image; the no-ads image is a fixed name and needs no manager.
    if (streak != nullptr) box->SetImage(streak->GetFrozenBadgeTexture());
  } else {
    box->SetTitle(StreakText("ZVM_DAILY_STREAK_NO_ADS_PROMPT_TITLE"))
        .SetMainText(StreakText("ZVM_DAILY_STREAK_NO_ADS_PROMPT_BODY"))
        .SetImage(std::string("Ads_messagebox_img_no"));
  }
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(ui);
  box->SetButton1(
      StreakText("ZVM_CLOSE"),
      [self, onDismissed = std::move(onDismissed)] {
        if (onDismissed) onDismissed();
        // The callback may have destroyed the manager, so the handle is resolved only after it has
        // run.
        Manager_ZVM_Standard_UI* current = self.Get();
        if (current == nullptr) return;
        // The handle is copied and the field cleared before Dismiss, so code running during the
        // dismissal no longer finds this prompt in the field. Dismiss comes last because it may
        // destroy the box together with this closure, after which no capture may be touched.
        const eng::ObjPtr<Controller_ZVM_Message_Box> shown = current->rewardPromptMessageBox;
        current->rewardPromptMessageBox = nullptr;
        if (Controller_ZVM_Message_Box* prompt = shown.Get()) prompt->Dismiss();
      },
      ButtonColor::Grey);
  box->SetButton2Active(false);
  ui->ShowView(box);
  if (!self) return;
  // The seen flag is set only after ShowView, on a freshly fetched streak manager, so a prompt
  // that never got a box is not marked as seen.
  if (ZVM::Goals::Manager_ZVM_Daily_Streak* current =
          ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get()) {
    if (kind == RewardPrompt::Freeze) current->seenFreezePrompt = true;
    if (kind == RewardPrompt::NoAds) current->seenNoAdsPrompt = true;
  }
}

}  // namespace manager_zvm_standard_ui_streak

using manager_zvm_standard_ui_streak::ShowStreakRewardPrompt;

void Manager_ZVM_Standard_UI::ShowDailyStreakFreezePopup(Action onDismissed) {
  ShowStreakRewardPrompt(this, RewardPrompt::Freeze, std::move(onDismissed));
}

void Manager_ZVM_Standard_UI::ShowDailyStreakNoAdsPopup(Action onDismissed) {
  ShowStreakRewardPrompt(this, RewardPrompt::NoAds, std::move(onDismissed));
}

// ---- Streak screens -----------------------------------------------------------------------------

void Manager_ZVM_Standard_UI::ShowDailyStreakEndGameController(Action argCallback) {
  using ZVM::Goals::Controller_ZVM_Daily_Streak_End_Game;
  // Taken before the prefab is instantiated, since that and the HUD change below can each end this
  // manager; self is tested after both before a member is used.
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  const Definitions* defs = prefabDefs();
  Controller_ZVM_Daily_Streak_End_Game* made =
      defs != nullptr && defs->dailyStreakEndGameControllerPath.IsSet()
          ? InstantiateMultiLayoutUI<Controller_ZVM_Daily_Streak_End_Game>(
                &defs->dailyStreakEndGameControllerPath)
          : nullptr;
  if (!self) return;
  dailyStreakEndGameScreenController = made;
  if (made != nullptr) made->Configure(std::move(argCallback));
  SetHUDVisible(false);
  if (!self) return;
  // Read back from the field instead of using made, because hiding the HUD may have destroyed or
  // replaced the screen.
  if (Controller_ZVM_Daily_Streak_End_Game* screen = dailyStreakEndGameScreenController.Get())
    ShowView(screen, nullptr, nullptr, false, true);
}

void Manager_ZVM_Standard_UI::DismissDailyStreakEndGameController() {
  // A local copy, so the screen being dismissed is still known if the field changes during
  // DismissView.
  const eng::ObjPtr<ZVM::Goals::Controller_ZVM_Daily_Streak_End_Game> screen =
      dailyStreakEndGameScreenController;
  if (!screen) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  DismissView(screen.Get(), nullptr, nullptr, true, true, false);
  if (!self) return;
  // Cleared only if the field still refers to the dismissed screen; a new one opened during the
  // dismissal keeps its place.
  if (dailyStreakEndGameScreenController == screen) dailyStreakEndGameScreenController = nullptr;
}

// Returns the streak's decision to show the hub. The argOnDismissed callback is passed on only
// when that decision is yes, and is not called otherwise.
bool Manager_ZVM_Standard_UI::AttemptShowDailyStreakHubStartup(Action argOnDismissed) {
  ZVM::Goals::Manager_ZVM_Daily_Streak* streak =
      ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
  if (streak == nullptr) return false;
  // ShouldShowStreakHubStartup and the hub itself can run code that removes the streak manager, so
  // the handle is tested again before each later use.
  const eng::ObjPtr<ZVM::Goals::Manager_ZVM_Daily_Streak> streakHandle(streak);
  const bool shown = streak->ShouldShowStreakHubStartup();
  if (shown && streakHandle) {
    ShowDailyStreakHub(ZVM::Goals::DailyStreakHubEntryPoint::Opening,
                       [argOnDismissed = std::move(argOnDismissed)] {
                         if (argOnDismissed) argOnDismissed();
                       });
  }
  // Asked for today, whether or not it showed; the streak may have gone meanwhile.
  if (ZVM::Goals::Manager_ZVM_Daily_Streak* current = streakHandle.Get())
    current->lastDayAttemptedShowStreakHubStartup = KVX::KVXDateTime::Today();
  return shown;
}

void Manager_ZVM_Standard_UI::ShowDailyStreakHub(ZVM::Goals::DailyStreakHubEntryPoint entryPoint,
                                                 Action argCallback) {
  using ZVM::Goals::Controller_ZVM_Daily_Streak_Hub;
  // One hub at a time: a request made while a hub is live returns here and its callback is never
  // run.
  if (dailyStreakHubController) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  const Definitions* defs = prefabDefs();
  Controller_ZVM_Daily_Streak_Hub* made =
      defs != nullptr && defs->dailyStreakHubPath.IsSet()
          ? InstantiateMultiLayoutUI<Controller_ZVM_Daily_Streak_Hub>(&defs->dailyStreakHubPath)
          : nullptr;
  if (!self) return;
  dailyStreakHubController = made;
  if (made != nullptr) {
    made->Configure(entryPoint, [self, argCallback = std::move(argCallback)] {
      // The callback is kept here: dismissing the hub may destroy it and the closure it holds.
      const Action callback = argCallback;
      // The hub is taken down before the caller's callback, so the callback can open another view,
      // or the hub again, without meeting the old one.
      if (Manager_ZVM_Standard_UI* manager = self.Get()) manager->DismissDailyStreakHubController();
      if (callback) callback();
    });
    ShowView(made, nullptr, nullptr, true, false);
    // Showing the hub may destroy the manager; the sound and the flag below are then skipped.
    if (!self) return;
  }
  if (Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance()) {
    const Hooks_ZVM_Audio* hooks = audio->zvmAudioHooks();
    // Either a null hooks table or an unset hook means the hub opens silently.
    if (hooks != nullptr && hooks->dailyStreakHubShown)
      audio->PlayAudioHook(hooks->dailyStreakHubShown);
  }
  // Opening the hub by any route also uses up the new-feature prompt:
  // AttemptToShowDailyStreakNewFeaturePrompt returns false until the flag is set again.
  if (ZVM::Goals::Manager_ZVM_Daily_Streak* streak =
          ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get())
    streak->shouldShowDailyStreakNewFeaturePopup = false;
}

// Does nothing without a live hub, so a repeated call does not touch the HUD.
void Manager_ZVM_Standard_UI::DismissDailyStreakHubController() {
  const eng::ObjPtr<ZVM::Goals::Controller_ZVM_Daily_Streak_Hub> hub = dailyStreakHubController;
  if (!hub) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  SetHUDVisible(true);
  if (!self) return;
  // Restoring the HUD may already have destroyed the hub, so it is tested again before being
  // dismissed.
  if (hub) {
    DismissView(hub.Get(), nullptr, nullptr, true, true, true);
    if (!self) return;
  }
  // Compared with the copy taken at the start, so a hub opened while the old one was closing is
  // not forgotten.
  if (dailyStreakHubController == hub) dailyStreakHubController = nullptr;
}

void Manager_ZVM_Standard_UI::AttemptShowDailyStreakToast() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // The order matters: self is tested after CanShowDailyStreakToast, which may itself destroy the
  // manager, and before toastSystem is called on it.
  if (!CanShowDailyStreakToast() || !self) return;
  ZVM::Goals::Manager_ZVM_Daily_Streak* streak =
      ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
  System_ZVM_Toast* toasts = toastSystem();
  if (streak == nullptr || toasts == nullptr) return;
  // The remaining time is read when the toast is queued, not when it appears.
  toasts->EnqueueToast(Config_ZVM_Daily_Streak_No_Ads_Toast::ForTimeRemaining(
      streak->streakSubscriptionInventory.GetTimeRemaining()));
}

}  // namespace ZVM::Shell
