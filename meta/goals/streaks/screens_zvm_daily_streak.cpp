/*
 * Builds, shows and takes down the daily streak's message boxes, hub, end-of-game screen and toast
 * on a given standard UI. The hub and the end-of-game screen go from a prefab path through
 * instantiation, Configure and ShowView, and their handles sit in a holder component on the UI's
 * scene object, where the dismiss functions look them up again. The freeze and no-ads boxes share
 * one field of the UI instead. Calls into the UI may destroy it, its holder or the streak manager,
 * so handles are taken first and tested again after such calls.
 */
#include "meta/goals/streaks/screens_zvm_daily_streak.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/scene_object.h"
#include "framework/core/base/kvx_date_time.h"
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

namespace ZVM::Goals {

namespace screens_zvm_daily_streak {

std::string StreakText(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

enum class RewardPrompt { Freeze, NoAds };

// Marks the prompt as seen only at the end, once ShowView has returned and the UI still lives. If
// no box could be made, the flag is not set and onDismissed is dropped without being run.
void ShowStreakRewardPrompt(Shell::Manager_ZVM_Standard_UI& ui, RewardPrompt kind,
                            StreakScreenAction onDismissed) {
  using Shell::ButtonColor;
  using Shell::Controller_ZVM_Message_Box;
  using Shell::Manager_ZVM_Standard_UI;
  Manager_ZVM_Daily_Streak* streak = Manager_ZVM_Daily_Streak::instance().Get();
  Controller_ZVM_Message_Box* box = ui.CreateMessageBox();
  // Stored before the null test, so a failed creation empties the field instead of leaving an
  // earlier box in it.
  ui.rewardPromptMessageBox = eng::ObjPtr<Controller_ZVM_Message_Box>(box);
  if (box == nullptr) return;
  if (kind == RewardPrompt::Freeze) {
    box->SetTitle(StreakText("ZVM_DAILY_STREAK_FREEZE_PROMPT_TITLE"))
        .SetMainText(StreakText("ZVM_DAILY_STREAK_FREEZE_PROMPT_BODY"));
    if (streak != nullptr) box->SetImage(streak->GetFrozenBadgeTexture());
  } else {
    box->SetTitle(StreakText("ZVM_DAILY_STREAK_NO_ADS_PROMPT_TITLE"))
        .SetMainText(StreakText("ZVM_DAILY_STREAK_NO_ADS_PROMPT_BODY"))
        .SetImage(std::string("Ads_messagebox_img_no"));
  }
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  box->SetButton1(
      StreakText("ZVM_CLOSE"),
      [self, onDismissed = std::move(onDismissed)] {
        // The caller's action comes first and may destroy the UI, so the UI is reached only
        // through its handle afterwards.
        if (onDismissed) onDismissed();
        Manager_ZVM_Standard_UI* current = self.Get();
        if (current == nullptr) return;
        // The box is copied out and the field emptied before Dismiss, so code that runs during the
        // dismissal already finds no prompt on record.
        const eng::ObjPtr<Controller_ZVM_Message_Box> shown = current->rewardPromptMessageBox;
        current->rewardPromptMessageBox = nullptr;
        if (Controller_ZVM_Message_Box* prompt = shown.Get()) prompt->Dismiss();
      },
      ButtonColor::Grey);
  box->SetButton2Active(false);
  ui.ShowView(box);
  if (!self) return;
  // Looked up afresh, because the streak pointer from the top may be stale after ShowView.
  if (Manager_ZVM_Daily_Streak* current = Manager_ZVM_Daily_Streak::instance().Get()) {
    if (kind == RewardPrompt::Freeze) current->seenFreezePrompt = true;
    if (kind == RewardPrompt::NoAds) current->seenNoAdsPrompt = true;
  }
}

}  // namespace screens_zvm_daily_streak

using screens_zvm_daily_streak::RewardPrompt;
using screens_zvm_daily_streak::ShowStreakRewardPrompt;
using screens_zvm_daily_streak::StreakText;
using Shell::Manager_ZVM_Standard_UI;

Screens_ZVM_Daily_Streak* Screens_ZVM_Daily_Streak::For(Manager_ZVM_Standard_UI* ui) {
  if (ui == nullptr || ui->GetSceneObject() == nullptr) return nullptr;
  return ui->GetSceneObject()->GetOrAddComponent<Screens_ZVM_Daily_Streak>();
}

// Never adds the component, so asking for a screen or dismissing one leaves a UI that has shown
// none untouched.
Screens_ZVM_Daily_Streak* Screens_ZVM_Daily_Streak::Find(const Manager_ZVM_Standard_UI* ui) {
  if (ui == nullptr || ui->GetSceneObject() == nullptr) return nullptr;
  return ui->GetSceneObject()->GetComponent<Screens_ZVM_Daily_Streak>();
}

// Null both when the UI has no holder yet and when the holder's handle is empty or its screen has
// been destroyed.
Controller_ZVM_Daily_Streak_Hub* ShownDailyStreakHub(const Manager_ZVM_Standard_UI& ui) {
  const Screens_ZVM_Daily_Streak* screens = Screens_ZVM_Daily_Streak::Find(&ui);
  return screens != nullptr ? screens->hub.Get() : nullptr;
}

Controller_ZVM_Daily_Streak_End_Game* ShownDailyStreakEndGame(const Manager_ZVM_Standard_UI& ui) {
  const Screens_ZVM_Daily_Streak* screens = Screens_ZVM_Daily_Streak::Find(&ui);
  return screens != nullptr ? screens->endGameScreen.Get() : nullptr;
}

// True means the box was handed to ShowView. A box that could not be made leaves the flag raised,
// so a later call can try again; the flag is lowered only after ShowView, while the UI still
// lives.
bool AttemptToShowDailyStreakNewFeaturePrompt(Manager_ZVM_Standard_UI& ui) {
  using Shell::ButtonColor;
  using Shell::Controller_ZVM_Message_Box;
  Manager_ZVM_Daily_Streak* streak = Manager_ZVM_Daily_Streak::instance().Get();
  if (!Manager_ZVM_Daily_Streak::IsFeatureAvailable() || streak == nullptr ||
      !streak->shouldShowDailyStreakNewFeaturePopup)
    return false;
  Controller_ZVM_Message_Box* box = ui.CreateMessageBox();
  if (box == nullptr) return false;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  box->SetTitle(StreakText("ZVM_DAILY_STREAK_NEW_FEATURE_TITLE"))
      .SetImage(streak->GetNewFeatureBadgeTexture())
      .SetButton1(
          StreakText("ZVM_CLOSE"), [] {}, ButtonColor::Grey)
      .SetMainText(StreakText("ZVM_DAILY_STREAK_NEW_FEATURE_BODY"))
      .SetButton2(
          StreakText("ZVM_PLAY"),
          [self] {
            // The click comes later than this call, so the manager and the UI are both looked up
            // again. A missing manager or a running game makes the button do nothing here.
            Manager_ZVM_Daily_Streak* current = Manager_ZVM_Daily_Streak::instance().Get();
            if (current == nullptr || current->IsGameInProgress()) return;
            // Recorded before the UI is told, so that the entry point is already set when the play
            // handler runs.
            current->SetLastKnownEntryPoint(
                Manager_ZVM_Daily_Streak::Point_Deal_Entry::DailyStreakFirstPrompt);
            if (Manager_ZVM_Standard_UI* owner = self.Get())
              owner->OnDailyStreakNewFeaturePromptPlayClicked();
          },
          ButtonColor::Blue);
  ui.ShowView(box);
  if (!self) return true;
  if (Manager_ZVM_Daily_Streak* current = Manager_ZVM_Daily_Streak::instance().Get())
    current->shouldShowDailyStreakNewFeaturePopup = false;
  return true;
}

void ShowDailyStreakFreezePopup(Manager_ZVM_Standard_UI& ui, StreakScreenAction onDismissed) {
  ShowStreakRewardPrompt(ui, RewardPrompt::Freeze, std::move(onDismissed));
}

void ShowDailyStreakNoAdsPopup(Manager_ZVM_Standard_UI& ui, StreakScreenAction onDismissed) {
  ShowStreakRewardPrompt(ui, RewardPrompt::NoAds, std::move(onDismissed));
}

void ShowDailyStreakEndGameController(Manager_ZVM_Standard_UI& ui, StreakScreenAction argCallback) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  const Manager_ZVM_Standard_UI::Definitions* defs = ui.prefabDefs();
  // Stays null when the definitions or the path are missing, which skips both Configure and
  // ShowView below.
  Controller_ZVM_Daily_Streak_End_Game* made =
      defs != nullptr && defs->dailyStreakEndGameControllerPath.IsSet()
          ? ui.InstantiateMultiLayoutUI<Controller_ZVM_Daily_Streak_End_Game>(
                &defs->dailyStreakEndGameControllerPath)
          : nullptr;
  if (!self) return;
  const eng::ObjPtr<Screens_ZVM_Daily_Streak> screens(Screens_ZVM_Daily_Streak::For(&ui));
  if (!screens) return;
  screens->endGameScreen = made;
  if (made != nullptr) made->Configure(std::move(argCallback));
  ui.SetHUDVisible(false);
  if (!self || !screens) return;
  // Read back from the holder instead of using made, because the screen may have been destroyed
  // while the HUD was being hidden.
  if (Controller_ZVM_Daily_Streak_End_Game* screen = screens->endGameScreen.Get())
    ui.ShowView(screen, nullptr, nullptr, false, true);
}

// Leaves the HUD as it is; of the two dismiss functions only the hub's turns it on.
void DismissDailyStreakEndGameController(Manager_ZVM_Standard_UI& ui) {
  const eng::ObjPtr<Screens_ZVM_Daily_Streak> screens(Screens_ZVM_Daily_Streak::Find(&ui));
  if (!screens) return;
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_End_Game> screen = screens->endGameScreen;
  if (!screen) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  ui.DismissView(screen.Get(), nullptr, nullptr, true, true, false);
  if (!self || !screens) return;
  // The handle is cleared only if it still names the dismissed screen; a new one stored during
  // DismissView is kept.
  if (screens->endGameScreen == screen) screens->endGameScreen = nullptr;
}

// The result repeats the streak's answer and does not promise a hub: ShowDailyStreakHub can still
// return early, for instance when one is already up.
bool AttemptShowDailyStreakHubStartup(Manager_ZVM_Standard_UI& ui,
                                      StreakScreenAction argOnDismissed) {
  Manager_ZVM_Daily_Streak* streak = Manager_ZVM_Daily_Streak::instance().Get();
  if (streak == nullptr) return false;
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> streakHandle(streak);
  const bool shown = streak->ShouldShowStreakHubStartup();
  if (shown && streakHandle) {
    ShowDailyStreakHub(ui, DailyStreakHubEntryPoint::Opening,
                       [argOnDismissed = std::move(argOnDismissed)] {
                         if (argOnDismissed) argOnDismissed();
                       });
  }
  // Asked for today, whether or not it showed; the streak may have gone meanwhile.
  if (Manager_ZVM_Daily_Streak* current = streakHandle.Get())
    current->lastDayAttemptedShowStreakHubStartup = KVX::KVXDateTime::Today();
  return shown;
}

void ShowDailyStreakHub(Manager_ZVM_Standard_UI& ui, DailyStreakHubEntryPoint entryPoint,
                        StreakScreenAction argCallback) {
  if (ShownDailyStreakHub(ui) != nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  const Manager_ZVM_Standard_UI::Definitions* defs = ui.prefabDefs();
  Controller_ZVM_Daily_Streak_Hub* made =
      defs != nullptr && defs->dailyStreakHubPath.IsSet()
          ? ui.InstantiateMultiLayoutUI<Controller_ZVM_Daily_Streak_Hub>(&defs->dailyStreakHubPath)
          : nullptr;
  if (!self) return;
  const eng::ObjPtr<Screens_ZVM_Daily_Streak> screens(Screens_ZVM_Daily_Streak::For(&ui));
  if (!screens) return;
  screens->hub = made;
  if (made != nullptr) {
    // On close the hub is dismissed first and the caller's action runs last, even if the UI has
    // already gone.
    made->Configure(entryPoint, [self, argCallback = std::move(argCallback)] {
      // The callback is kept here: dismissing the hub may destroy it and the closure it holds.
      const StreakScreenAction callback = argCallback;
      if (Manager_ZVM_Standard_UI* owner = self.Get()) DismissDailyStreakHubController(*owner);
      if (callback) callback();
    });
    ui.ShowView(made, nullptr, nullptr, true, false);
    if (!self) return;
  }
  if (Shell::Manager_ZVM_Audio* audio = Shell::Manager_ZVM_Audio::zvmInstance()) {
    const Shell::Hooks_ZVM_Audio* hooks = audio->zvmAudioHooks();
    if (hooks != nullptr && hooks->dailyStreakHubShown)
      audio->PlayAudioHook(hooks->dailyStreakHubShown);
  }
  // Opening the hub counts as having met the feature: with the flag down,
  // AttemptToShowDailyStreakNewFeaturePrompt returns false.
  if (Manager_ZVM_Daily_Streak* streak = Manager_ZVM_Daily_Streak::instance().Get())
    streak->shouldShowDailyStreakNewFeaturePopup = false;
}

// A second call finds no hub handle and returns before it touches the HUD.
void DismissDailyStreakHubController(Manager_ZVM_Standard_UI& ui) {
  const eng::ObjPtr<Screens_ZVM_Daily_Streak> screens(Screens_ZVM_Daily_Streak::Find(&ui));
  if (!screens) return;
  const eng::ObjPtr<Controller_ZVM_Daily_Streak_Hub> hub = screens->hub;
  if (!hub) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  ui.SetHUDVisible(true);
  if (!self || !screens) return;
  // Showing the HUD may have destroyed the hub; its handle is then empty and there is nothing left
  // to dismiss.
  if (hub) {
    ui.DismissView(hub.Get(), nullptr, nullptr, true, true, true);
    if (!self || !screens) return;
  }
  if (screens->hub == hub) screens->hub = nullptr;
}

void AttemptShowDailyStreakToast(Manager_ZVM_Standard_UI& ui) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(&ui);
  // The UI is tested after the question as well, in case it went away while answering.
  if (!ui.CanShowDailyStreakToast() || !self) return;
  Manager_ZVM_Daily_Streak* streak = Manager_ZVM_Daily_Streak::instance().Get();
  Shell::System_ZVM_Toast* toasts = ui.toastSystem();
  if (streak == nullptr || toasts == nullptr) return;
  toasts->EnqueueToast(Shell::Config_ZVM_Daily_Streak_No_Ads_Toast::ForTimeRemaining(
      streak->streakSubscriptionInventory.GetTimeRemaining()));
}

}  // namespace ZVM::Goals
