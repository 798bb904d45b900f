/*
 * Runs the dice game's side of the screen on top of the shell's standard UI manager: popups,
 * toolbar, play menu, the panels around the board and the cross-promotion trays. DoFirstUpdate
 * makes the long-lived parts from the lazy-loading definitions and parks several popups switched
 * off; the Show methods later fill a parked popup, or make a fresh one from its path, and push it
 * with ShowView. Presses are passed on to the match logic, which is looked up at the time of the
 * call. Many calls out of this class can destroy the manager, so methods hold a weak pointer to it
 * and test that before touching members again.
 */
#include "games/dice/screens/manager_roll_mere_ui.h"

#include <algorithm>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/kvx_customer_service_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/managers_roll_mere_app.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/app/rollmere_score_quality_definitions.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/match/state_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/board/controller_roll_mere_tooltips.h"
#include "games/dice/screens/board/template_roll_mere_board.h"
#include "games/dice/screens/faces/controller_roll_mere_customization.h"
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_unlock_popup.h"
#include "games/dice/screens/faces/controller_roll_mere_wheel_page.h"
#include "games/dice/screens/flow/controller_checkpoint.h"
#include "games/dice/screens/flow/controller_game_results.h"
#include "games/dice/screens/flow/controller_roll_mere_handheld_ftue.h"
#include "games/dice/screens/flow/controller_roll_mere_onboarding_popups.h"
#include "games/dice/screens/flow/controller_roll_mere_scorecard_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/flow/controller_roll_mere_warning.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/screens/view_roll_mere_embedded_window.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_next_game.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/shell/fx/sequence_zvm_victory_animation.h"
#include "meta/shell/popups/controller_ui_continue_game_popup.h"
#include "meta/shell/popups/controller_ui_replay_game_popup.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/controller_zvm_message_box.h"

namespace Rollmere {

// One recorder is shared by this class, the hint banner, the shell base and the board container.
// The container's call moves the argument away, so it must stay last.
void Manager_Roll_Mere_UI::SetRecorder(Container_Roll_Mere_Game::Recorder recorder) {
  recorder_ = recorder;
  hintBanner.recorder = recorder;
  SetShellRecorder(recorder);
  container_.SetRecorder(std::move(recorder));
}

ZVM::Shell::ListViewEntries Manager_Roll_Mere_UI::GetStatisticsMenuEntries() {
  return Statistics_Roll_Mere::instance().GetListViewEntriesForStatisticsMenu();
}

void Manager_Roll_Mere_UI::HandleResetStatistics() {
  Record("HandleResetStatistics");
  Statistics_Roll_Mere::instance().ResetAllRecords();
}

// The base class runs first; the toolbar then follows the preference as stored in the settings,
// while a running tutorial is given the argument. The board is resized at the end because its
// landscape margins depend on the hand.
void Manager_Roll_Mere_UI::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  Record("HandleHandednessChanged(" + std::to_string(static_cast<int32_t>(handedness)) + ")");
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::HandleHandednessChanged(handedness);
  if (!self) return;
  const KVX::KVXHandedness stored = Settings_Roll_Mere_User::instance().handednessPreference;
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar()) bar->HandleHandednessChanged(stored);
  if (!self) return;
  if (Controller_Roll_Mere_Handheld_FTUE* ftue = handHeldFTUEController.Get())
    ftue->HandleHandednessChanged(handedness);
  if (!self) return;
  UpdateGameContainerSize();
}

void Manager_Roll_Mere_UI::SetHUDButtonsInteractable(bool argInteractable) {
  hudButtonsInteractable = argInteractable;
  RecordShell("SetHUDButtonsInteractable(" + std::string(argInteractable ? "true" : "false") + ")");
  SetToolbarButtonsInteractable(argInteractable);
}

ZVM::Shell::ListViewEntries Manager_Roll_Mere_UI::GetSettingsMenuEntries() {
  return Settings_Roll_Mere_User::GetSettingsMenuEntries();
}

// Writes one line per call, name and arguments, and does nothing when no recorder is set. The
// callers build the string either way.
void Manager_Roll_Mere_UI::Record(const std::string& line) const {
  if (recorder_) recorder_(line);
}

void Manager_Roll_Mere_UI::ShowWarningPopup(Slot_Roll_Mere_ScoreType kind) {
  Record("ShowWarningPopup(" + std::to_string(static_cast<int>(kind)) + ")");
  // Without definitions or without a path for this popup the call ends here: the request has been
  // recorded but nothing opens.
  if (!_prefabDefs || !_prefabDefs->warningPopupPath.IsSet()) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Controller_Roll_Mere_Warning* box =
      InstantiateMultiLayoutUI<Controller_Roll_Mere_Warning>(&_prefabDefs->warningPopupPath);
  if (box == nullptr || !self) return;
  warningPopupController = box;
  // The logic is looked up when the check box takes effect, not captured now, so a match that has
  // ended meanwhile is simply not told.
  box->SetUpForSlot(kind, [] {
    if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get())
      logic->SetNeverShowWarningPopup();
  });
  // The field is a weak pointer and is tested after the setup: it reads as empty if the box was
  // destroyed in the meantime, and then nothing is pushed on the stack.
  if (warningPopupController) ShowView(box, nullptr, nullptr, true, true);
}

// Answers the open question from code, in one of two ways. With the popup on show its own button
// is pressed; otherwise the answers parked by ShowSkipTutorialPopup, for want of a template, are
// run. With neither present the call does nothing.
void Manager_Roll_Mere_UI::AnswerSkipTutorial(bool accept) {
  if (Controller_Roll_Mere_Simple_Popup* popup = skipTutorialPopup()) {
    // The popup's own buttons: they play their sounds, answer and close it.
    if (accept) {
      popup->RightButtonClicked();
    } else {
      popup->LeftButtonClicked();
    }
    return;
  }
  auto decline = std::move(skipDecline_);
  auto acceptAction = std::move(skipAccept_);
  // Cleared by hand because a moved-from function holds an unspecified value, and
  // IsSkipTutorialPopupOpen reads these fields: the question must count as answered while the
  // callback runs.
  skipDecline_ = nullptr;
  skipAccept_ = nullptr;
  // The answer may destroy this manager: the callbacks were moved out first.
  if (accept) {
    if (acceptAction) acceptAction();
  } else if (decline) {
    decline();
  }
}

namespace manager_ui_cpp {

// A hook of the dice sound bank, when there is one.
void PlayDiceSound(std::shared_ptr<KVX::Audio::KVXAudioHook> Hooks_Roll_Mere_Audio::*hook) {
  // The hook is named by a pointer to member, so one helper serves the whole sound bank. It stays
  // silent when there is no audio manager, no bank, or no sound set for that hook.
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (audio != nullptr && audio->audioHooks() && audio->audioHooks().get()->*hook) {
    audio->PlayAudioHook(audio->audioHooks().get()->*hook);
  }
}

// A copy of the template when its path is set and it loads, else the builder's own object:
// the session's embedded windows open with or without the dice definitions.
eng::SceneObject* MadeFrom(const KVX::KVXStringBackedAsset* path, eng::SceneObject* (*build)()) {
  // Three things lead to the builder: a null or unset path, a template that does not load, and a
  // copy that cannot be made. A template that loads but lacks the wanted component is still
  // returned, so callers check for it.
  if (path != nullptr && path->IsSet()) {
    if (const auto templ = path->LoadFromResources<eng::ObjectTemplate>()) {
      if (eng::SceneObject* made = eng::Instantiate(*templ, nullptr, false)) return made;
    }
  }
  return build();
}

}  // namespace manager_ui_cpp

// A popup counts as open while it is on the view stack. One that has left the stack but still
// exists gives null, just as a destroyed one does.
Controller_Roll_Mere_Simple_Popup* Manager_Roll_Mere_UI::skipTutorialPopup() {
  Controller_Roll_Mere_Simple_Popup* popup = skipTutorialPopup_.Get();
  return popup != nullptr && IsViewDisplayed(popup) ? popup : nullptr;
}

// The question is also open when no popup could be made and its answers wait in the two fields. A
// parked question with both callbacks empty does not count.
bool Manager_Roll_Mere_UI::IsSkipTutorialPopupOpen() {
  return skipTutorialPopup() != nullptr || static_cast<bool>(skipAccept_) ||
         static_cast<bool>(skipDecline_);
}

// Asks whether to skip the tutorial. The callbacks end up either in the popup's buttons or,
// without a template, in skipDecline_ and skipAccept_, where AnswerSkipTutorial finds them.
void Manager_Roll_Mere_UI::ShowSkipTutorialPopup(std::function<void()> onDecline,
                                                 std::function<void()> onAccept) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Record("ShowSkipTutorialPopup");
  if (!self) return;
  if (!_prefabDefs || !_prefabDefs->skipTutorialPopupPath.IsSet()) {
    KVX::KVXLogger::LogWarning(
        "No skip-tutorial popup template: the question waits for an answer.");
    skipDecline_ = std::move(onDecline);
    skipAccept_ = std::move(onAccept);
    return;
  }
  auto* popup = InstantiateMultiLayoutUI<Controller_Roll_Mere_Simple_Popup>(
      &_prefabDefs->skipTutorialPopupPath);
  if (popup == nullptr || !self) return;
  // Answers parked by an earlier call without a template are dropped, since the question now
  // belongs to the popup. Left in place they would keep IsSkipTutorialPopupOpen true after the
  // popup has closed.
  skipDecline_ = nullptr;
  skipAccept_ = nullptr;
  skipTutorialPopup_ = popup;
  popup->SetOnLeftButtonClicked([decline = std::move(onDecline)] {
    manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::skipTutorialKeepPracticingSound);
    // The callback is copied before it runs: it may destroy the popup, and with it the closure
    // that owns the original.
    if (const auto run = decline) run();
  });
  popup->SetOnRightButtonClicked([accept = std::move(onAccept)] {
    manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::skipTutorialPlaySound);
    if (const auto run = accept) run();
  });
  manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::skipTutorialShowSound);
  if (self && skipTutorialPopup_) ShowView(popup, nullptr, nullptr, true, false);
}

void Manager_Roll_Mere_UI::ShowWelcomePopup(GameType type, int32_t startPage, bool keepOpenUntilEnd,
                                            std::function<void()> onClose) {
  // Stored before the early returns below, so it is kept even when no popup can be made;
  // CloseWelcomePopup then still runs it.
  welcomeClose_ = std::move(onClose);
  Record("ShowWelcomePopup(" + std::to_string(static_cast<int32_t>(type)) + "," +
         std::to_string(startPage) + "," + (keepOpenUntilEnd ? "true" : "false") + ")");
  if (!_prefabDefs) return;
  // Plus picks its own popup and every other type falls back to the standard one. The reference
  // points into the definitions, so it is valid while they are held.
  const KVX::KVXStringBackedAsset& path =
      type == GameType::Plus ? _prefabDefs->ftuePlusPopupPath : _prefabDefs->ftuePopupPath;
  if (!path.IsSet()) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  auto* popup = InstantiateMultiLayoutUI<ZVM::Shell::Controller_ZVM_Paginated_Popup>(&path);
  if (popup == nullptr || !self) return;
  tutorialView = popup;
  // Just the help kind of paged popup knows the keep-open rule. For another kind the cast gives
  // null and the argument has no effect.
  if (auto* help = dynamic_cast<ZVM::Shell::Controller_ZVMFTUE_Help*>(popup))
    help->SetKeepOpenUntilEnd(keepOpenUntilEnd);
  // The page is chosen before the view is shown, so the popup opens on it.
  popup->ShowPage(startPage);
  // The button does not close the popup directly: it goes through CloseWelcomePopup, which also
  // runs the stored callback. A press after the manager has gone plays the sound and does nothing
  // more.
  popup->SetOnCloseButtonPressed([self] {
    manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::popupCloseSound);
    if (Manager_Roll_Mere_UI* ui = self.Get()) ui->CloseWelcomePopup();
  });
  popup->SetOnNextButtonPressed([] {
    manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::welcomePopupForwardButtonSound);
  });
  popup->SetOnPreviousButtonPressed(
      [] { manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::welcomePopupBackButtonSound); });
  if (tutorialView) ShowView(popup, nullptr, nullptr, true, true);
}

// Differs from ShowWelcomePopup in two ways: the done callback lives in the close button's closure
// and not in a field, so it is lost when no popup can be made, and on closing the popup is
// dismissed first and the callback runs after.
void Manager_Roll_Mere_UI::ShowHowToPlayPopup(GameType type, int32_t startPage,
                                              bool keepOpenUntilEnd,
                                              std::function<void()> argDoneCallback) {
  Record("ShowHowToPlayPopup(" + std::to_string(static_cast<int32_t>(type)) + "," +
         std::to_string(startPage) + ")");
  if (!_prefabDefs) return;
  const KVX::KVXStringBackedAsset& path = type == GameType::Plus
                                              ? _prefabDefs->howToPlayPlusPopupPath
                                              : _prefabDefs->howToPlayPopupPath;
  if (!path.IsSet()) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  auto* popup = InstantiateMultiLayoutUI<ZVM::Shell::Controller_ZVM_Paginated_Popup>(&path);
  if (popup == nullptr || !self) return;
  tutorialView = popup;
  if (auto* help = dynamic_cast<ZVM::Shell::Controller_ZVMFTUE_Help*>(popup))
    help->SetKeepOpenUntilEnd(keepOpenUntilEnd);
  popup->ShowPage(startPage);
  // Kept apart from tutorialView, which a later popup may take over: the close button must dismiss
  // the popup it belongs to.
  const eng::ObjPtr<ZVM::Shell::Controller_ZVM_Paginated_Popup> handle(popup);
  popup->SetOnCloseButtonPressed([self, handle, done = std::move(argDoneCallback)] {
    if (ZVM::Shell::Manager_ZVM_Audio* audio = ZVM::Shell::Manager_ZVM_Audio::zvmInstance()) {
      if (const ZVM::Shell::Hooks_ZVM_Audio* hooks = audio->zvmAudioHooks();
          hooks && hooks->defaultButtonTapSound) {
        audio->PlayAudioHook(hooks->defaultButtonTapSound);
      }
    }
    Manager_Roll_Mere_UI* ui = self.Get();
    if (ui == nullptr) return;
    // Dismissed just when it still is on the stack. A press that arrives after the popup has left
    // it skips the dismissal but still goes on to the callback.
    if (ZVM::Shell::Controller_ZVM_Paginated_Popup* shown = handle.Get();
        shown != nullptr && ui->IsViewDisplayed(shown)) {
      ui->DismissView(shown, nullptr, nullptr, true, true, true);
    }
    // Copied out because the closure belongs to the popup, and tested against self because the
    // dismissal may have taken the manager away. The callback is not run for a manager that is
    // gone.
    const auto run = done;
    if (self && run) run();
  });
  // One closure serves both buttons: turning forwards and backwards sound the same here, unlike in
  // the welcome popup, which has a hook for each.
  auto page = [] {
    if (Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance())
      audio->PlayHowToPlayPageSound();
  };
  popup->SetOnNextButtonPressed(page);
  popup->SetOnPreviousButtonPressed(page);
  if (tutorialView) ShowView(popup, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::CloseWelcomePopup() {
  // The close may destroy this manager: the callback was moved out first.
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // The handle is copied before the callback runs. If the callback opens another paged popup,
  // tutorialView points to that one, and the dismissal below must still hit the old one.
  const eng::ObjPtr<ZVM::Shell::Controller_ZVM_Paginated_Popup> popup = tutorialView;
  auto close = std::move(welcomeClose_);
  welcomeClose_ = nullptr;
  Record("CloseWelcomePopup");
  // The callback runs before the dismissal, so the popup is still on the stack while it does. It
  // runs without a popup as well, once per stored callback, since the field was emptied above.
  if (close) close();
  if (!self) return;
  if (ZVM::Shell::Controller_ZVM_Paginated_Popup* shown = popup.Get();
      shown != nullptr && IsViewDisplayed(shown)) {
    DismissView(shown, nullptr, nullptr, true, true, true);
  }
}

// Shows the newly unlocked face. The callback goes to the popup when there is one, else into
// unlockedDismissed_ for DismissNewlyUnlockedFaceInfoPopup to run.
void Manager_Roll_Mere_UI::ShowNewlyUnlockedFaceInfoPopup(const Face_Yacht_Die& face,
                                                          std::function<void()> onDismissed) {
  Record("ShowNewlyUnlockedFaceInfoPopup(" + face.ToString() + ")");
  Controller_Roll_Mere_Unlock_Popup* popup = unlockPopupController.Get();
  if (popup == nullptr) {
    unlockedDismissed_ = std::move(onDismissed);
    return;
  }
  // A request that comes while the popup is on show is dropped whole: the face on display stays,
  // and the new callback is neither stored nor run.
  if (IsViewDisplayed(popup)) return;
  popup->SetUpNewlyUnlockedInfoPopup(face);
  popup->SetOnDismissed(std::move(onDismissed));
  ShowView(popup, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::ShowHowToCustomizationPopup() {
  Record("ShowHowToCustomizationPopup");
  Controller_Roll_Mere_Unlock_Popup* popup = unlockPopupController.Get();
  // The new face, the customisation help, the keep-both note and the wheel help share this one
  // popup object. While it shows one of them the others are ignored, and its contents must be set
  // up before each showing.
  if (popup == nullptr || IsViewDisplayed(popup)) return;
  popup->SetUpCustomizationInfoPopup();
  ShowView(popup, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::ShowKeepBothInfoPopup() {
  Record("ShowKeepBothInfoPopup");
  Controller_Roll_Mere_Unlock_Popup* popup = unlockPopupController.Get();
  if (popup == nullptr || IsViewDisplayed(popup)) return;
  popup->SetUpKeepBothInfoPopup();
  ShowView(popup, nullptr, nullptr, true, true);
}

// Runs the callback parked while there was no popup, at most once. When the popup exists the
// callback was handed to it, so there is nothing to do here.
void Manager_Roll_Mere_UI::DismissNewlyUnlockedFaceInfoPopup() {
  auto dismissed = std::move(unlockedDismissed_);
  unlockedDismissed_ = nullptr;
  if (dismissed) dismissed();
}

void Manager_Roll_Mere_UI::ShowHowToWheelPopup(std::function<void()> onDone) {
  Record("ShowHowToWheelPopup");
  Controller_Roll_Mere_Unlock_Popup* popup = unlockPopupController.Get();
  if (popup == nullptr) {
    // Nothing to show, so nothing to wait for: the caller goes on at once.
    if (onDone) onDone();
    return;
  }
  // While the shared popup is already open the request is ignored, and onDone is not called; the
  // call at once is for the case without a popup.
  if (IsViewDisplayed(popup)) return;
  popup->SetUpWheelInfoPopup(std::move(onDone));
  ShowView(popup, nullptr, nullptr, true, true);
}

// Gives the popup just while it is displayed, so a popup that has left the view stack does not
// block a new one in ShowSettingsPopupController.
ZVM::Shell::Controller_UI_Settings_Popup* Manager_Roll_Mere_UI::settingsPopupController() {
  ZVM::Shell::Controller_UI_Settings_Popup* popup = settingsPopup_.Get();
  return popup != nullptr && IsViewDisplayed(popup) ? popup : nullptr;
}

void Manager_Roll_Mere_UI::ShowSettingsPopupController(std::function<void()> onEndGame) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Record("ShowSettingsPopupController");
  if (!self || settingsPopupController() != nullptr) return;
  // Stored before the template is looked for. The popup's end-game button does not hold the
  // callback itself but goes through EndGameFromSettingsPopup, which takes it from this field.
  settingsEndGame_ = std::move(onEndGame);
  if (!_prefabDefs || !_prefabDefs->controllerUISettingsPopup.IsSet()) {
    KVX::KVXLogger::LogWarning("No in-game settings popup template.");
    return;
  }
  auto* popup = InstantiateMultiLayoutUI<ZVM::Shell::Controller_UI_Settings_Popup>(
      &_prefabDefs->controllerUISettingsPopup);
  if (popup == nullptr || !self) return;
  settingsPopup_ = popup;
  const eng::ObjPtr<ZVM::Shell::Controller_UI_Settings_Popup> handle(popup);
  // Both pointers are weak and the stack is asked too, so a second press, or one after the manager
  // is gone, does nothing.
  popup->SetOnCloseButtonPressed([self, handle] {
    Manager_Roll_Mere_UI* ui = self.Get();
    ZVM::Shell::Controller_UI_Settings_Popup* shown = handle.Get();
    if (ui != nullptr && shown != nullptr && ui->IsViewDisplayed(shown))
      ui->DismissView(shown, nullptr, nullptr, true, true, true);
  });
  ShowView(popup, nullptr, nullptr, true, true);
  if (!self || !handle) return;
  // Show comes after the view is on the stack. ShowView and Show can each lead to the popup or the
  // manager being destroyed, which is why the same test stands after both.
  popup->Show();
  if (!self || !handle) return;
  // The popup is given an end-game action just when the caller supplied one; with an empty
  // callback SetEndGame is not called.
  if (settingsEndGame_) {
    popup->SetEndGame([self] {
      if (Manager_Roll_Mere_UI* ui = self.Get()) ui->EndGameFromSettingsPopup();
    });
  }
}

void Manager_Roll_Mere_UI::CloseSettingsPopup() {
  // Dropped first, so that closing from code leaves no end-game action behind, whether or not a
  // popup is open.
  settingsEndGame_ = nullptr;
  if (ZVM::Shell::Controller_UI_Settings_Popup* popup = settingsPopupController()) {
    Record("CloseSettingsPopup");
    DismissView(popup, nullptr, nullptr, true, true, true);
  }
}

void Manager_Roll_Mere_UI::EndGameFromSettingsPopup() {
  // The end of the game may destroy this manager: the callback was moved out first.
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  auto endGame = std::move(settingsEndGame_);
  settingsEndGame_ = nullptr;
  if (ZVM::Shell::Controller_UI_Settings_Popup* popup = settingsPopupController()) {
    // The dismissal starts before the game is ended, and the callback already sits in a local. If
    // the dismissal takes the manager away, the method stops and the game is not ended from here.
    DismissView(popup, nullptr, nullptr, true, true, true);
    if (!self) return;
  }
  if (endGame) endGame();
}

void Manager_Roll_Mere_UI::ShowSpinButton(bool animate) {
  Record(std::string("ShowSpinButton(") + (animate ? "true" : "false") + ")");
  if (Controller_Roll_Mere_Action_Button* buttons = actionButtonController.Get())
    buttons->ShowSpinButton(animate);
}

void Manager_Roll_Mere_UI::InitializeHintTextBanner() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::InitializeHintTextBanner();
  if (!self) return;
  // The cast gives null when the shell's banner view is of another kind, and the banner then gets
  // no view from here.
  hintBanner.AttachView(dynamic_cast<ZVM::Shell::View_ZVM_Hints_Banner*>(hintBannerView()));
}

void Manager_Roll_Mere_UI::PositionHintBannerOnScorecard() {
  Record("PositionHintBannerOnScorecard");
  const eng::Vector3 scorecard = container_.GetScoreCardPosition();
  // Halves the score card's x and keeps the banner's own height: a card at x = 200 puts the banner
  // at x = 100. It has to be called again when the card moves, as OnScreenSizeChanged does.
  hintBanner.SetCanvasPosition(eng::Vector2(scorecard.x * 0.5f, hintBanner.GetCanvasPosition().y));
}

void Manager_Roll_Mere_UI::ExitGame() {
  Record("ExitGame");
  // Copied first, because the action may replace exitGameAction or destroy this manager while it
  // runs.
  auto exit = exitGameAction;
  if (exit) exit();
}

void Manager_Roll_Mere_UI::HandleToolbarHintButtonPressed() {
  Record("HandleToolbarHintButtonPressed");
  // While the customisation screen shows, the hint is its own.
  if (Controller_Roll_Mere_Customization* screen = customizationController.Get();
      screen != nullptr && IsViewDisplayed(screen)) {
    screen->HandleHintButtonPressed();
    return;
  }
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) logic->PerformHint();
}

void Manager_Roll_Mere_UI::SetActive(bool hasShow) {
  Record(std::string("SetActive(") + (hasShow ? "true" : "false") + ")");
  // Switches the whole UI root on or off, and with it whatever hangs below it; the view stack is
  // left as it is.
  if (eng::LayoutRect* root = uiRootRect.Get()) root->GetSceneObject()->SetActive(hasShow);
}

// The wish is kept in toolbarHintButtonInteractable and the outcome after the match's rules in
// toolbarHintSlotInteractable_. The rules can turn a true into false but not the other way round,
// and they are applied at the time of the call, so a change of turn needs another call.
void Manager_Roll_Mere_UI::SetToolbarHintButtonInteractable(bool value) {
  toolbarHintButtonInteractable = value;
  Record(std::string("SetToolbarHintButtonInteractable(") + (value ? "true" : "false") + ")");
  bool allowed = value;
  bool waitingForSpin = false;
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
    // In the hand-held first standard game the hint button waits for the seventh turn.
    const State_Roll_Mere_Game* state = logic->activeGameState();
    if (logic->IsFTUEDeal() && logic->isHandheldFTUETypeForStandard() &&
        state->gameType == GameType::Standard) {
      const Model_Roll_Mere_Game* human = logic->humanGameModel();
      // The index counts from zero: with turnIndex 5 the button stays off, and with 6, the seventh
      // turn, a true is let through. A missing human model also keeps it off.
      allowed = allowed && human != nullptr && human->turnIndex > 5;
    }
    waitingForSpin = logic->IsWaitingForWheelSpin();
  }
  // A pending wheel spin turns the button off in every kind of game, not just in the tutorial.
  toolbarHintSlotInteractable_ = allowed && !waitingForSpin;
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar()) {
    bar->SetButtonInteractable(ZVM::Shell::ZVMToolbarButtonSlot::MidRight,
                               toolbarHintSlotInteractable_);
  }
}

}  // namespace Rollmere

namespace Rollmere {

void Manager_Roll_Mere_UI::ShowDisplayScorePopup(
    int32_t score, int32_t timeBonus, int32_t coachScore,
    std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo, bool canPlayAgain,
    std::function<void()> onClose, std::function<void()> onPlayAgain) {
  // A plain shared object and no view of the stack: a second call replaces the first popup. Its
  // path is a pointer into the definitions, or null without them.
  displayScorePopup_ = std::make_shared<Popup_Roll_Mere_Display_Score>(
      score, timeBonus, coachScore, std::move(avatarInfo), canPlayAgain, std::move(onClose),
      std::move(onPlayAgain), _prefabDefs ? &_prefabDefs->controllerUIDisplayScorePopup : nullptr);
  Record("ShowDisplayScorePopup(" + std::to_string(score) + "," + std::to_string(timeBonus) + "," +
         std::to_string(coachScore) + "," + (canPlayAgain ? "true" : "false") + ")");
}

Corvel::Game::Popup_Continue_Game* Manager_Roll_Mere_UI::continueGamePopupController() {
  eng::SceneObject* object = continuePopupObject_.Get();
  if (object == nullptr) return nullptr;
  // Shown means on the view stack: once its dismissal starts it is no longer the open popup.
  auto* view = object->GetComponent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  if (view == nullptr || !IsViewDisplayed(view)) return nullptr;
  return object->GetComponent<Corvel::Game::Popup_Continue_Game>();
}

void Manager_Roll_Mere_UI::ShowContinueGamePopupController(
    const rt::DateTime& expireDate, Corvel::Game::Popup_Continue_Game::IListener* listener) {
  // A second request is ignored while the popup is open, and neither its date nor its listener is
  // taken over.
  if (Corvel::Game::Popup_Continue_Game* open = continueGamePopupController();
      open && open->IsOpen())
    return;
  // An object left from an earlier showing, off the stack or not open, is destroyed at once, so
  // there are never two of them.
  if (eng::SceneObject* old = continuePopupObject_.Get()) eng::DestroyImmediate(old);
  eng::SceneObject* object =
      manager_ui_cpp::MadeFrom(_prefabDefs ? &_prefabDefs->controllerContinueGamePopup : nullptr,
                               &Template_Roll_Mere_Popups::BuildContinueGame);
  auto* popup = object->GetComponent<Corvel::Game::Popup_Continue_Game>();
  // A template may load and still have no popup at its root. It is then removed before the field
  // is set, so no trace of the attempt stays behind.
  if (popup == nullptr) {
    eng::DestroyImmediate(object);
    return;
  }
  continuePopupObject_ = eng::ObjPtr<eng::SceneObject>(object);
  // The panel is a popup of the view stack: shown on it, and its close, resume and exit
  // dismiss it from it.
  auto* view = object->GetComponent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  // The view stack needs this component; it is added when the root has none, so a template need
  // not carry it.
  if (view == nullptr) view = object->AddComponent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  const eng::ObjPtr<eng::SceneObject> handle(object);
  const eng::ObjPtr<ZVM::Shell::Controller_UI_ContinueGame_Popup> shownView(view);
  const eng::ObjPtr<Corvel::Game::Popup_Continue_Game> panel(popup);
  // A displayed popup is dismissed through the stack. One that is no longer on it, or whose
  // manager is gone, is destroyed directly, so the object does not linger. The same closure is
  // handed over twice at the end, once for each way of leaving.
  auto close = [self, handle, shownView] {
    Manager_Roll_Mere_UI* ui = self.Get();
    ZVM::Shell::Controller_UI_ContinueGame_Popup* shown = shownView.Get();
    if (ui != nullptr && shown != nullptr && ui->IsViewDisplayed(shown)) {
      ui->DismissView(shown, nullptr, nullptr, true, true, true);
    } else if (eng::SceneObject* left = handle.Get()) {
      eng::Destroy(left);
    }
  };
  Record("ShowContinueGamePopupController");
  ShowView(view, nullptr, nullptr, true, true);
  // Showing comes before Init, and it may destroy the manager or the panel. Init is skipped then,
  // and the listener is never connected.
  if (!self || !panel) return;
  panel->Init(expireDate, listener, close, close);
}

// Unlike continueGamePopupController, this does not ask the view stack: the controls count as
// present for as long as their object lives.
Corvel::Game::Bar_UI_Replay_Control* Manager_Roll_Mere_UI::conreplayGamePopupController() const {
  eng::SceneObject* object = replayControlsObject_.Get();
  return object ? object->GetComponent<Corvel::Game::Bar_UI_Replay_Control>() : nullptr;
}

void Manager_Roll_Mere_UI::ShowRePlayGamePopupController(
    Corvel::Game::Bar_UI_Replay_Control::IListener* listener) {
  // One set of controls at a time. A second call leaves the running ones alone, with the listener
  // they already have.
  if (conreplayGamePopupController()) return;
  eng::SceneObject* object =
      manager_ui_cpp::MadeFrom(_prefabDefs ? &_prefabDefs->controllerReplayGamePopup : nullptr,
                               &Template_Roll_Mere_Popups::BuildReplayControls);
  auto* bar = object->GetComponent<Corvel::Game::Bar_UI_Replay_Control>();
  // As with the continue-game popup, a root without its bar is thrown away before the field is
  // set; a later call can try again.
  if (bar == nullptr) {
    eng::DestroyImmediate(object);
    return;
  }
  replayControlsObject_ = eng::ObjPtr<eng::SceneObject>(object);
  Record("ShowRePlayGamePopupController");
  // The controls are a popup of the view stack, over a faint black dimmer that leaves the
  // replayed board in sight.
  auto* popup = object->GetComponent<ZVM::Shell::Controller_UI_RePlayGame_Popup>();
  if (popup == nullptr) popup = object->AddComponent<ZVM::Shell::Controller_UI_RePlayGame_Popup>();
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  const eng::ObjPtr<Corvel::Game::Bar_UI_Replay_Control> handle(bar);
  // An alpha of 0.1 keeps nine tenths of the board's brightness. The colour is set before
  // ShowView, so the dimmer has it when the view appears.
  SetBackgroundDimmerColor(eng::Color(0.0f, 0.0f, 0.0f, 0.1f));
  ShowView(popup);
  if (!self || !handle) return;
  // The listener is connected last, once the view is up and both the bar and the manager are known
  // to have survived.
  bar->Open(listener);
}

void Manager_Roll_Mere_UI::CloseRePlayGamePopupController() {
  eng::SceneObject* object = replayControlsObject_.Get();
  // Emptied before anything is dismissed: a call back into this manager during the dismissal then
  // finds no controls, so the closing cannot run twice.
  replayControlsObject_ = {};
  if (object == nullptr) return;
  const eng::ObjPtr<eng::SceneObject> handle(object);
  if (auto* popup = object->GetComponent<ZVM::Shell::Controller_UI_RePlayGame_Popup>();
      popup != nullptr && IsViewDisplayed(popup)) {
    DismissViewImmediately(popup, false);
  }
  // The immediate dismissal may already have destroyed the object, which the weak handle tells.
  // The raw pointer must not be used after that call.
  if (eng::SceneObject* left = handle.Get()) eng::DestroyImmediate(left);
}

}  // namespace Rollmere

namespace Rollmere {
namespace manager_ui_cpp {

// A copy of the template under the parent (the UI root without one) with its T at the root;
// none (logged, nothing left behind) when the template is absent or holds no T.
template <class T>
T* Instantiate(const KVX::KVXStringBackedAsset& asset, eng::SceneObject* parent) {
  // An unset path, a template that does not load and a failed copy all end quietly with null; an
  // error is logged just for a copy of the wrong kind. Optional parts can thus be left out of the
  // definitions.
  if (!asset.IsSet()) return nullptr;
  const std::shared_ptr<eng::ObjectTemplate> templ = asset.LoadFromResources<eng::ObjectTemplate>();
  if (!templ) return nullptr;
  eng::SceneObject* made = eng::Instantiate(*templ, parent, false);
  if (made == nullptr) return nullptr;
  T* view = made->GetComponent<T>();
  if (view == nullptr) {
    KVX::KVXLogger::LogError("No view of the expected kind at the root of " + asset.GetFixedPath());
    // view is null on this path, so the return below gives null for an object that has just been
    // destroyed.
    eng::DestroyImmediate(made);
  }
  return view;
}

// The leagues hub without the end-of-game animations, when the leagues have a UI.
void ShowLeaguesHub() {
  ZVM::Leagues::Manager_ZVM_Leagues* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  // Held across the call: the hub may replace the leagues' UI manager.
  const std::shared_ptr<ZVM::Leagues::Manager_ZVM_Leagues_UI> hub = leagues->uiManager;
  if (hub) hub->ShowLeaguesHubUI(false);
}

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

}  // namespace manager_ui_cpp

// The dice definitions win when they are set, else the base class's are used. Code that needs a
// dice path tests _prefabDefs itself, since the fallback has no such paths.
const Manager_Roll_Mere_UI::Definitions* Manager_Roll_Mere_UI::prefabDefs() const {
  return _prefabDefs ? _prefabDefs.get() : Manager_ZVM_Standard_UI::prefabDefs();
}

void Manager_Roll_Mere_UI::OnCreate() {
  Manager_ZVM_Standard_UI::OnCreate();
  // The frame-rate label is switched off once the base class has run; without a label there is
  // nothing to do.
  if (eng::Label* label = debugFPSLabel.Get()) label->GetSceneObject()->SetActive(false);
  // The settings menu's "How to Play" opens the rules of the game type being played (the
  // standard game's when none is), from their first page; the UI manager is looked up at the
  // tap, so a link outliving it opens nothing.
  Settings_Roll_Mere_User::menuLinks().showHowToPlay = [] {
    Manager_Roll_Mere_UI* ui = gameInstance().Get();
    if (ui == nullptr) return;
    GameType type = GameType::Standard;
    if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
      if (State_Roll_Mere_Game* state = logic->activeGameState();
          state != nullptr && state->gameType == GameType::Plus)
        type = GameType::Plus;
    }
    ui->ShowHowToPlayPopup(type, 0, false, nullptr);
  };
}

bool Manager_Roll_Mere_UI::IsTabletScreen() const {
  // An override that holds a value wins, even when that value is false; the base class decides
  // just when there is none.
  return isTabletOverride ? *isTabletOverride : Manager_ZVM_Standard_UI::IsTabletScreen();
}

// Builds the screen once, in an order later steps rely on: the base class, defaults that were not
// given, the board's view, the parked popups, the tooltips and board panels, then badges, toolbar,
// bubbles, trays and toasts. Handedness comes last because it lays out what was made before. After
// a step that can destroy the manager, self is tested and the method stops if it is gone.
void Manager_Roll_Mere_UI::DoFirstUpdate() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::DoFirstUpdate();
  if (!self) return;
  // Unless given: the score card's shipped number faces, and the shipped score qualities that
  // pick the effect of the dice landing in a cell.
  if (!scoringIcons) scoringIcons = Template_Roll_Mere_Board::ScoringIcons();
  if (!scoreQualityDefinitions) scoreQualityDefinitions = RollmereScoreQualityDefinitions::Load();
  // The board stays with the long-lived views.
  if (eng::LayoutRect* boardRect = container_.rectTransform.Get()) {
    eng::SceneObject* boardObject = boardRect->GetSceneObject();
    View_Roll_Mere_Game_Board* view = boardObject->GetComponent<View_Roll_Mere_Game_Board>();
    if (view == nullptr) view = boardObject->AddComponent<View_Roll_Mere_Game_Board>();
    // The search keeps the board from being listed twice when its view is already among the
    // persistent ones.
    if (std::find(persistentViews.begin(), persistentViews.end(), view) == persistentViews.end()) {
      persistentViews.emplace_back(view);
    }
  }
  // The dice game offers no choice of title form on its experience bar.
  if (auto* bar = progressionBarController()) bar->SetGenderSelectionAvailable(false);
  if (!self) return;
  // Taken once, so that each panel below is initialised with the same layout and the same
  // supported set.
  const KVX::KVXLayout current = currentLayout;
  const KVX::KVXLayout supported = supportedLayouts();
  if (_prefabDefs) {
    const Definitions_Roll_Mere_Lazy_Loading& defs = *_prefabDefs;
    eng::SceneObject* board =
        container_.rectTransform ? container_.rectTransform->GetSceneObject() : nullptr;
    // Without a board rectangle the panels go under the UI root; with neither, board stays null
    // and is passed on as it is.
    if (board == nullptr && uiRoot() != nullptr) board = uiRoot()->GetSceneObject();
    // The dice popups wait switched off under the UI root. Making one may take this manager
    // away: nothing is stored into a manager that is gone.
    auto park = [this, &self]<class T>(const KVX::KVXStringBackedAsset& path,
                                       eng::ObjPtr<T>& into) {
      if (!path.IsSet()) return true;
      T* popup = InstantiateMultiLayoutUI<T>(&path);
      if (!self) return false;
      if (popup != nullptr) {
        into = popup;
        popup->GetSceneObject()->SetActive(false);
      }
      return true;
    };
    // The chain stops at the first false, so no further popup is made for a manager that no longer
    // exists, and the method returns without touching members.
    if (!park(defs.ftueFlushPopupPath, flushPopupController) ||
        !park(defs.checkpointPopupPath, checkpointPopupController) ||
        !park(defs.newUnlockPopupPath, unlockPopupController) ||
        !park(defs.dieFacePreviewPopupPath, dieFacePreviewController) ||
        !park(defs.diceCustomizationPopupPath, customizationController) ||
        !park(defs.wheelPopupPath, wheelPageController) ||
        !park(defs.scorecardPopupPath, scorecardPopupController)) {
      return;
    }
    if (defs.tooltipsPath.IsSet()) {
      if (auto* tooltips =
              InstantiateMultiLayoutUI<Controller_Roll_Mere_Tooltips>(&defs.tooltipsPath)) {
        tooltipsController = tooltips;
        // The tooltips ask this before showing. When the manager is gone the answer is no;
        // otherwise it is the rule the info popups obey too.
        tooltips->gate = [self] {
          Manager_Roll_Mere_UI* ui = self.Get();
          return ui != nullptr && ui->ShouldShowInfoPopupOrTooltip();
        };
        const eng::ObjPtr<Controller_Roll_Mere_Tooltips> layer(tooltips);
        // TryDisplayTooltip goes through this function and not to the layer itself, so another
        // displayer can be put in its place. The layer is held weakly, and a call after it is gone
        // shows nothing.
        tooltipDisplayer = [layer](const Settings_Tooltip& settings) {
          if (Controller_Roll_Mere_Tooltips* shown = layer.Get())
            shown->TryDisplayTooltip(settings);
        };
      }
      if (!self) return;
    }
    // From here on, parts with the same parent are created in stacking order: card, opponent's
    // tray, info panel, player's tray, celebration, action buttons. Moving a block changes which
    // of them lies over which.
    if (auto* card = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Scorecard>(
            defs.scoreCardUIPath, board)) {
      scoreCardController = card;
      card->Init(current, supported);
      if (!self) return;
    }
    // The opponent's tray next, sitting below the info panel in portrait layouts.
    if (auto* tray = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Player_Tray>(
            defs.opponentDiceTrayPath, board)) {
      diceOpponentTray = tray;
      // Asked anew at each use, since the panel is made after this tray and its height can change.
      // In portrait a panel 120 high gives -120; in landscape, or while there is no panel, the
      // offset is 0.
      tray->SetDelTrayVerticalOffset([self]() -> float {
        Manager_Roll_Mere_UI* ui = self.Get();
        if (ui == nullptr ||
            ui->currentLayout.orientation != KVX::KVXLayout::LayoutOrientations::Portrait)
          return 0.0f;
        Controller_Roll_Mere_Game_Info_Panel* panel = ui->gameInfoPanelController.Get();
        return panel != nullptr ? -panel->GetCurrentHeight() : 0.0f;
      });
      tray->Init(current, supported);
      if (!self) return;
      // The field is read again because Init may have destroyed the tray; the method takes the
      // null this then gives.
      SubscribeTrayToLastViewPopped(diceOpponentTray.Get());
    }
    if (auto* panel = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Game_Info_Panel>(
            defs.gameInfoUIPath, board)) {
      gameInfoPanelController = panel;
      panel->Init(current, supported);
      if (!self) return;
      if (gameInfoPanelController) {
        gameInfoPanelController->RefreshScores();
        Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
        // The centre of the panel is fully visible during a game and fully transparent without
        // one, so the first picture is right whether or not a match is already running.
        gameInfoPanelController->SetCenterPanelAlpha(
            logic != nullptr && logic->IsGameInProgress() ? 1.0f : 0.0f);
      }
    }
    if (auto* tray = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Player_Tray>(
            defs.playerDiceTrayPath, board)) {
      dicePlayerTray = tray;
      tray->Init(current, supported);
      if (!self) return;
      SubscribeTrayToLastViewPopped(dicePlayerTray.Get());
    }
    // The celebration prefers the gameplay root, and falls back to the parent of the other panels.
    eng::SceneObject* gameplayRoot = gameplayUIRoot ? gameplayUIRoot->GetSceneObject() : board;
    if (auto* celebration = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Quintzo_Celebration>(
            defs.quintzoCelebrationPath, gameplayRoot)) {
      quintzoCelebrationController = celebration;
      celebration->Init(current, supported);
      if (!self) return;
      // Initialised while active and then switched off, to wait for its moment.
      if (quintzoCelebrationController)
        quintzoCelebrationController->GetSceneObject()->SetActive(false);
    }
    if (auto* buttons = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Action_Button>(
            defs.actionButtonsPath, board)) {
      actionButtonController = buttons;
      buttons->Init(current, supported);
      if (!self) return;
    }
  }
  eng::Input::SetMultiTouchEnabled(false);
  if (KVX::KVXCustomerServiceManager* service = KVX::KVXCustomerServiceManager::instance().Get()) {
    // The answer may come after this method has ended, so the callback holds the manager weakly.
    // It may also come during the call, hence the test that follows.
    service->IsCustomerServiceResponseWaiting([self](bool waiting) {
      if (Manager_Roll_Mere_UI* ui = self.Get()) ui->UpdateCustomerServiceBadging(waiting);
    });
    if (!self) return;
  }
  // The hint starts out disabled, until the match asks for it with another call.
  SetToolbarHintButtonInteractable(false);
  if (!self) return;
  onLastViewPopped += [self] {
    if (Manager_Roll_Mere_UI* ui = self.Get()) ui->HandleLastViewPopped();
  };
  SetupPlayerBubbleController();
  if (!self) return;
  // The board plays its emotes on the bubbles and picks its score particles from the definitions.
  container_.emoteBubbles = playerBubblesController;
  container_.scoreQualityDefinitions = scoreQualityDefinitions;
  CreateCrossPromoTray();
  if (!self) return;
  CreateResultsScreenCrossPromoTray();
  if (!self) return;
  SetupToastSystem();
  if (!self) return;
  // Uses the stored preference to bring toolbar, tutorial and board margins in line, now that the
  // toolbar and the board's parts exist.
  HandleHandednessChanged(Settings_Roll_Mere_User::instance().handednessPreference);
}

// Each tray gets its own subscription. It holds the tray weakly, since the event belongs to the
// manager and may fire after a tray has been destroyed.
void Manager_Roll_Mere_UI::SubscribeTrayToLastViewPopped(Controller_Roll_Mere_Player_Tray* tray) {
  if (tray == nullptr) return;
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> handle(tray);
  onLastViewPopped += [handle] {
    if (Controller_Roll_Mere_Player_Tray* shown = handle.Get()) shown->ScaleCurrentDiceToUI();
  };
}

ZVM::Shell::ZVMToolbarButtonSlot Manager_Roll_Mere_UI::GetToolbarSlotForButton(
    RollmereToolbarButtons button) {
  const auto value = static_cast<int32_t>(button);
  // Values 0 to 4 are cast straight across, so both enumerations must keep the same order from
  // left to right. Another value, such as 5 or -1, ends up in the centre slot.
  if (value < 0 || value > 4) return ZVM::Shell::ZVMToolbarButtonSlot::Center;
  return static_cast<ZVM::Shell::ZVMToolbarButtonSlot>(value);
}

const char* Manager_Roll_Mere_UI::GetToolbarButtonLabelKey(RollmereToolbarButtons button) {
  switch (button) {
    case RollmereToolbarButtons::MoreGames:
      return "ZVM_GAMES";
    case RollmereToolbarButtons::Info:
      return "ZVM_INFO";
    case RollmereToolbarButtons::Play:
      return "ZVM_PLAY";
    case RollmereToolbarButtons::Hint:
      return "ZVM_HINT";
    case RollmereToolbarButtons::Leagues:
      return "ROLLMERE_TOOLBAR_LEAGUES";
  }
  // Reached by a value outside the enumeration. The default matches GetToolbarSlotForButton, which
  // sends such a value to the centre.
  return "ZVM_PLAY";
}

void Manager_Roll_Mere_UI::SetUpToolbarButton(RollmereToolbarButtons button,
                                              const std::string& text,
                                              std::function<void()> callback) {
  ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar();
  if (bar == nullptr) return;
  const ZVM::Shell::ZVMToolbarButtonSlot slot = GetToolbarSlotForButton(button);
  // The icon is chosen by slot and the label by button, so a button moved to another slot takes
  // the icon of its new place.
  bar->SetButton(slot, toolbarIcons.GetIconForSlot(slot), text, std::move(callback));
}

void Manager_Roll_Mere_UI::SetUpToolbar() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::SetUpToolbar();
  if (!self || toolbar() == nullptr) return;
  // Turns a member function into a press handler that holds the manager weakly. With it the table
  // below can list plain method pointers, and a press after the manager has gone does nothing.
  auto handler = [self](void (Manager_Roll_Mere_UI::*press)()) {
    return [self, press] {
      if (Manager_Roll_Mere_UI* ui = self.Get()) (ui->*press)();
    };
  };
  using B = RollmereToolbarButtons;
  const std::pair<B, void (Manager_Roll_Mere_UI::*)()> buttons[] = {
      {B::MoreGames, &Manager_Roll_Mere_UI::HandleToolbarGamesButtonPressed},
      {B::Info, &Manager_Roll_Mere_UI::HandleToolbarInfoButtonPressed},
      {B::Play, &Manager_Roll_Mere_UI::HandleToolbarPlayButtonPressed},
      {B::Hint, &Manager_Roll_Mere_UI::HandleToolbarHintButtonPressed},
      {B::Leagues, &Manager_Roll_Mere_UI::HandleToolbarLeaguesButtonPressed},
  };
  for (const auto& [button, press] : buttons) {
    SetUpToolbarButton(button, manager_ui_cpp::Text(GetToolbarButtonLabelKey(button)),
                       handler(press));
  }
  // The hint slot also reports the moment the finger goes down, before the press is complete. The
  // ordinary press still arrives through HandleToolbarHintButtonPressed; the release has no work
  // of its own.
  toolbar()->SetPressReleaseToolbarButtonCallbacks(
      ZVM::Shell::ZVMToolbarButtonSlot::MidRight,
      [] {
        if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get())
          logic->HintButtonPressedDown();
      },
      [] {});
}

void Manager_Roll_Mere_UI::SetToolbarButtonInteractable(RollmereToolbarButtons button, bool value) {
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar())
    bar->SetButtonInteractable(GetToolbarSlotForButton(button), value);
}

// Null when there is no toolbar or when it is not the dice game's own kind; callers treat both the
// same way and skip the extra buttons.
Controller_Roll_Mere_Toolbar* Manager_Roll_Mere_UI::toolbarController() const {
  return dynamic_cast<Controller_Roll_Mere_Toolbar*>(toolbar());
}

void Manager_Roll_Mere_UI::SetAuxiliaryToolbarButtonsInteractable(bool value) {
  if (Controller_Roll_Mere_Toolbar* bar = toolbarController())
    bar->SetAuxiliaryButtonsInteractable(value);
}

void Manager_Roll_Mere_UI::SetToolbarButtonFlashing(RollmereToolbarButtons button, bool value) {
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar())
    bar->SetButtonFlashing(GetToolbarSlotForButton(button), value);
}

void Manager_Roll_Mere_UI::HandleToolbarGamesButtonPressed() {
  Record("HandleToolbarGamesButtonPressed");
  // The tray has first claim on this button. When it is missing or not ready yet, the press opens
  // the store page instead.
  if (ShowCrossPromoTrayIfAble()) return;
  KVX::KVXAppManager::NavigateToCorvelgamesStorePage();
}

void Manager_Roll_Mere_UI::CreateCrossPromoTray() {
  if (!_prefabDefs) return;
  eng::SceneObject* root = uiRoot() != nullptr ? uiRoot()->GetSceneObject() : nullptr;
  auto* tray = manager_ui_cpp::Instantiate<ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray>(
      _prefabDefs->crossPromoTrayPath, root);
  if (tray == nullptr) {
    crossPromoTray = nullptr;
    return;
  }
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar()) {
    // Under a common parent, taking the toolbar's index places the tray directly before the
    // toolbar in the order, so the toolbar lies over it. ShowCrossPromoTrayIfAble later brings it
    // to the front.
    tray->GetTransform()->SetSiblingIndex(bar->GetTransform()->SiblingIndex());
  }
  AttachCrossPromoTray(tray);
}

void Manager_Roll_Mere_UI::AttachCrossPromoTray(
    ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray* tray) {
  // Set before anything else, null included, so that attaching null is the way to detach. The
  // field is tested again after Init, which may destroy tray or manager.
  crossPromoTray = tray;
  if (tray == nullptr) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  tray->Init(currentLayout, supportedLayouts());
  if (!self || !crossPromoTray) return;
  // The events screens hear the tray open and close through the shell.
  tray->onCrossPromoTrayToggled +=
      rt::Delegate<void(bool)>(rt::Bind(this, &Manager_Roll_Mere_UI::HandleCrossPromoTrayToggled));
  // Registered after Init and the toggle event. The callback is weak towards the manager because
  // the tray can become ready much later.
  tray->RegisterCallbackForWhenTrayIsReady([self] {
    if (Manager_Roll_Mere_UI* ui = self.Get()) ui->HandleCrossPromoTrayReady();
  });
}

void Manager_Roll_Mere_UI::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::DoUpdate(argTimeVals);
  if (!self) return;
  // The tray has no update of its own from here: it gets this manager's, after the base class and
  // provided the manager survived that.
  if (auto* tray = crossPromoTray.Get()) tray->DoUpdate(argTimeVals);
}

void Manager_Roll_Mere_UI::HandleCrossPromoTrayReady() {
  ZVM::CrossPromo::Manager_ZVM_Cross_Promo* promo =
      ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get();
  if (promo != nullptr && promo->ShouldBadgeCrossPromoTray())
    SetToolbarButtonBadged(RollmereToolbarButtons::MoreGames, true);
}

// Returns true when the press was used up by the tray, and false when the caller has to do
// something else with it.
bool Manager_Roll_Mere_UI::ShowCrossPromoTrayIfAble() {
  ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray* tray = crossPromoTray.Get();
  if (tray == nullptr || !tray->IsTrayReady()) return false;
  // This toggles, so a second press closes the tray again and still returns true. The badge is
  // cleared both on the toolbar and in the promotion manager, so that it does not come back for
  // the same news.
  tray->ToggleTrayVisible();
  SetToolbarButtonBadged(RollmereToolbarButtons::MoreGames, false);
  if (auto* promo = ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get())
    promo->ClearCrossPromoTrayBadge();
  tray->GetTransform()->SetAsLastSibling();
  return true;
}

void Manager_Roll_Mere_UI::SetToolbarButtonBadged(RollmereToolbarButtons button, bool badged) {
  // Remembered by slot, even when there is no toolbar to show it on. The index comes from
  // GetToolbarSlotForButton, which stays within the five slots it can return for known buttons.
  badgedButtons_[static_cast<size_t>(GetToolbarSlotForButton(button))] = badged;
  Record("SetToolbarButtonBadged(" +
         std::to_string(static_cast<int32_t>(GetToolbarSlotForButton(button))) + ", " +
         (badged ? "true" : "false") + ")");
  ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar();
  if (bar == nullptr) return;
  if (badged) {
    bar->AttachButtonBadge(GetToolbarSlotForButton(button), BadgeTemplate());
  } else {
    bar->RemoveButtonBadge(GetToolbarSlotForButton(button));
  }
}

// The tray is closed on both hiding and showing the HUD; the argument matters to the base class
// alone.
void Manager_Roll_Mere_UI::SetHUDVisible(bool argIsVisible) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::SetHUDVisible(argIsVisible);
  if (!self) return;
  if (auto* tray = crossPromoTray.Get()) tray->ForceCloseTray();
}

bool Manager_Roll_Mere_UI::IsScreenPointBlockedByUI(const eng::Vector2& argScreenPoint) {
  if (auto* tray = crossPromoTray.Get()) {
    // The tray is asked first, as it may cover ground the base class does not know of. When it
    // does not claim the point, the normal test decides.
    if (tray->IsTrayBlockingInput(argScreenPoint)) return true;
  }
  return Manager_ZVM_Standard_UI::IsScreenPointBlockedByUI(argScreenPoint);
}

void Manager_Roll_Mere_UI::HandleToolbarPlayButtonPressed() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // The menu's entries depend on the state of the match, so they are built anew right before each
  // showing. An old list could offer to skip a tutorial that is over.
  UpdatePlayMenu();
  if (!self) return;
  ShowPlayMenu();
}

void Manager_Roll_Mere_UI::HandleToolbarLeaguesButtonPressed() {
  Record("HandleToolbarLeaguesButtonPressed");
  manager_ui_cpp::ShowLeaguesHub();
}

void Manager_Roll_Mere_UI::HandleLastViewPopped() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // The play button flashes exactly while no game is running: the last popup has gone, and dealing
  // is the next thing to do.
  SetToolbarButtonFlashing(RollmereToolbarButtons::Play,
                           logic == nullptr || !logic->IsGameInProgress());
  if (!self) return;
  // Looked up a second time on purpose, because the pointer from above may be stale after the
  // toolbar call.
  if (Logic_Roll_Mere_Game* match = Logic_Roll_Mere_Game::instance().Get())
    match->ScheduleAutoHints();
}

// Gives one of three lists: none inside a platform match, the skip entry alone during a running
// tutorial, else a new standard and a new plus game. UpdatePlayMenu hands the list to the menu.
ZVM::Shell::Config_ZVM_Play_Buttons Manager_Roll_Mere_UI::GetPlayMenuButtons() {
  using KVX::Localization::LocKeyFromName;
  using ZVM::Shell::Config_ZVM_Play_Button;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // Each button's view is named after its button, so that a touch can tell them apart.
  ZVM::Shell::Config_ZVM_Play_Buttons buttons;
  // Inside a platform match the platform deals: no new game of the app's own is offered.
  if (logic != nullptr && logic->IsPlatformMatch()) return buttons;
  // Both conditions are needed: a tutorial deal that is over offers new games again.
  if (logic != nullptr && logic->IsGameInProgress() && logic->IsFTUEDeal()) {
    buttons.push_back(std::make_shared<Config_ZVM_Play_Button>(
        RollmerePlayMenuButtons::SkipTutorial, LocKeyFromName("ROLLMERE_SKIP_TUTORIAL"), nullptr,
        [self] {
          if (Manager_Roll_Mere_UI* ui = self.Get()) ui->HandleSkipTutorialButtonPressed();
        }));
    buttons.back()->objectName = "SkipTutorial";
    return buttons;
  }
  buttons.push_back(std::make_shared<Config_ZVM_Play_Button>(
      RollmerePlayMenuButtons::NewGame, LocKeyFromName("ROLLMERE_NEW_GAME"), nullptr, [self] {
        if (Manager_Roll_Mere_UI* ui = self.Get()) {
          ui->Record("HandlePlayMenuNewGameButtonPressed");
          // The two flags mean no tutorial and no skipping of the leagues hub, so a game chosen
          // here leads through the hub.
          ui->DealNewGameFromPlayMenu(GameType::Standard, false, false);
        }
      }));
  buttons.back()->objectName = "NewGame";
  buttons.push_back(std::make_shared<Config_ZVM_Play_Button>(
      RollmerePlayMenuButtons::Plus, LocKeyFromName("ROLLMERE_NEW_PLUS_GAME"), nullptr, [self] {
        if (Manager_Roll_Mere_UI* ui = self.Get()) {
          ui->Record("HandlePlayMenuNewPlusGameButtonPressed");
          ui->DealNewGameFromPlayMenu(GameType::Plus, false, false);
        }
      }));
  buttons.back()->objectName = "Plus";
  return buttons;
}

void Manager_Roll_Mere_UI::UpdatePlayMenu() {
  Record("UpdatePlayMenu");
  if (ZVM::Shell::Controller_ZVM_Play_Menu* menu = playMenu())
    menu->ConfigureWithButtons(GetPlayMenuButtons());
}

void Manager_Roll_Mere_UI::SetUpPlayMenu() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::SetUpPlayMenu();
  if (!self) return;
  UpdatePlayMenu();
  if (!self) return;
  if (ZVM::Shell::Controller_ZVM_Play_Menu* menu = playMenu()) {
    menu->SetCancelButtonCallback([self] {
      if (Manager_Roll_Mere_UI* ui = self.Get()) {
        // Cancelling resets the flag that DealNewGameFromPlayMenu sets, so it tells afterwards
        // whether the menu was left by choosing a game.
        ui->playMenuDealNewGameClicked = false;
        ui->DismissPlayMenu();
      }
    });
    // The experience bar shows with the menu (and goes with it, DismissPlayMenu).
    menu->onViewWillShow += [self] {
      if (Manager_Roll_Mere_UI* ui = self.Get()) ui->ShowProgressionUI(false, nullptr);
    };
  }
}

void Manager_Roll_Mere_UI::ShowPlayMenu() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // While the dice are being dealt the request is dropped before it is recorded; it is not kept
  // for later.
  if (logic != nullptr && logic->ActiveTurnState == Logic_Roll_Mere_Game::TurnState::Dealing)
    return;
  Record("ShowPlayMenu");
  ZVM::Shell::Controller_ZVM_Play_Menu* menu = playMenu();
  if (menu != nullptr && !IsViewDisplayed(menu)) ShowView(menu, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::DismissPlayMenu() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  ZVM::Shell::Controller_ZVM_Play_Menu* menu = playMenu();
  if (menu != nullptr && IsViewDisplayed(menu))
    DismissView(menu, nullptr, nullptr, true, true, true);
  if (!self) return;
  // The experience bar is hidden even when the menu was not on show, so this call also clears a
  // bar left over from elsewhere.
  HideProgressionUI();
}

void Manager_Roll_Mere_UI::DismissPlayMenuImmediately() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  ZVM::Shell::Controller_ZVM_Play_Menu* menu = playMenu();
  // Takes the menu off at once where DismissPlayMenu lets the dismissal run; the bar is hidden the
  // same way in both.
  if (menu != nullptr && IsViewDisplayed(menu)) DismissViewImmediately(menu);
  if (!self) return;
  HideProgressionUI();
}

void Manager_Roll_Mere_UI::SendToBack(eng::Transform* view) {
  if (view != nullptr) view->SetAsFirstSibling();
}

ZVM::Shell::Controller_ZVM_List_View* Manager_Roll_Mere_UI::CreateAndShowSettingsMenu(
    const std::string& title, ZVM::Shell::ListViewEntries entries, std::function<void()> onClose) {
  return CreateAndShowListView(title, std::move(entries), std::move(onClose), std::string(), false);
}

ZVM::Shell::Controller_ZVM_List_View* Manager_Roll_Mere_UI::ShowListView(
    const std::string& title, ZVM::Shell::ListViewEntries entries, bool destroyOnDismiss) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  ZVM::Shell::Controller_ZVM_List_View* list =
      CreateASettingsMenu(title, std::move(entries), nullptr, std::string(), destroyOnDismiss);
  if (list == nullptr || !self) return nullptr;
  const eng::ObjPtr<ZVM::Shell::Controller_ZVM_List_View> handle(list);
  // The list's done button dismisses just this list, and does so while it is displayed; the weak
  // handles cover a list or a manager that is gone.
  list->delOnDoneButtonPressed = [self, handle] {
    Manager_Roll_Mere_UI* ui = self.Get();
    ZVM::Shell::Controller_ZVM_List_View* shown = handle.Get();
    if (ui != nullptr && shown != nullptr && ui->IsViewDisplayed(shown))
      ui->DismissView(shown, nullptr, nullptr, true, true, true);
  };
  ShowView(list, nullptr, nullptr, true, true);
  // Showing may have destroyed the list, so the caller gets null and not a dangling pointer.
  return handle ? list : nullptr;
}

// Fits the board into what the toolbar and the screen's safe area leave over, as offsets for left,
// right, bottom and top. Right and top offsets are negative because they pull those edges inwards.
// The caller has to repeat this when screen, toolbar or hand changes.
void Manager_Roll_Mere_UI::UpdateGameContainerSize() {
  eng::LayoutRect* rect = container_.rectTransform.Get();
  if (rect == nullptr) return;
  ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar();
  const float toolbarWidth = bar != nullptr ? bar->GetWidth() : 0.0f;
  const float left = safeAreaLeftOffset;
  const float right = safeAreaRightOffset;
  const float top = safeAreaTopOffset;
  const bool portrait = currentLayout.orientation == KVX::KVXLayout::LayoutOrientations::Portrait;
  if (portrait) {
    // In portrait the toolbar lies along the bottom. If its top is at 90 and the safe area takes
    // 40 above, the board gets 0, 0, 90 and -40; without a toolbar it reaches down to 0.
    container_.UpdateGameContainerSize(0.0f, 0.0f, bar != nullptr ? GetToolbarTop() : 0.0f, -top);
  } else if (IsTabletScreen()) {
    // Tablets keep the toolbar on the right whatever the hand, so this test must come before the
    // one for handedness.
    container_.UpdateGameContainerSize(left, -(right + toolbarWidth), 0.0f, 0.0f);
  } else if (Settings_Roll_Mere_User::instance().handednessPreference ==
             KVX::KVXHandedness::Right) {
    // On a phone in landscape, right-handed play puts the toolbar on the left. With a toolbar 100
    // wide and safe margins of 44 left and 20 right the offsets are 144 and -20; for the left hand
    // they are 44 and -120.
    container_.UpdateGameContainerSize(toolbarWidth + left, -right, 0.0f, 0.0f);
  } else {
    container_.UpdateGameContainerSize(left, -right - toolbarWidth, 0.0f, 0.0f);
  }
  // One of the two backgrounds is on at a time, chosen by orientation alone; a missing picture is
  // skipped.
  if (eng::Image* image = backgroundPortrait.Get()) image->GetSceneObject()->SetActive(portrait);
  if (eng::Image* image = backgroundLandscape.Get()) image->GetSceneObject()->SetActive(!portrait);
}

// Goes from the board outwards: size first, then the board's sides, the toolbar and the tutorial.
// The hint banner is last, because it is placed by the score card's position, which the earlier
// steps can move.
void Manager_Roll_Mere_UI::OnScreenSizeChanged() {
  Record("OnScreenSizeChanged");
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  UpdateGameContainerSize();
  const KVX::KVXHandedness handedness = Settings_Roll_Mere_User::instance().handednessPreference;
  container_.HandleHandednessChanged(handedness);
  if (!self) return;
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar()) bar->HandleHandednessChanged(handedness);
  if (!self) return;
  if (Controller_Roll_Mere_Handheld_FTUE* ftue = handHeldFTUEController.Get())
    ftue->HandleHandednessChanged(handedness);
  if (!self) return;
  PositionHintBannerOnScorecard();
}

void Manager_Roll_Mere_UI::MirrorRectTransformHorizontal(eng::LayoutRect* rect,
                                                         bool isRightHanded) {
  if (rect == nullptr) return;
  const eng::Vector2 min = rect->AnchorMin();
  const eng::Vector2 max = rect->AnchorMax();
  const bool onLeftHalf = min.x < 0.5f;
  // Right-handed places lie on the left half and left-handed ones on the right. When the rectangle
  // already stands on the wanted side nothing is done, so repeated calls do not flip it back and
  // forth.
  if (isRightHanded == onLeftHalf) return;
  // Read before anchors and pivot change and written back at the end, so the result does not
  // depend on what those changes do to the offsets.
  const eng::Vector2 offsetMin = rect->OffsetMin();
  const eng::Vector2 offsetMax = rect->OffsetMax();
  // Mirroring swaps the edges, so the new minimum comes from the old maximum: anchors 0.0 to 0.2
  // become 0.8 to 1.0, and a pivot of 0 becomes 1. Offsets swap and change sign alike: 10 and 30
  // become -30 and -10. Heights stay as they are.
  rect->SetAnchorMin(eng::Vector2(1.0f - max.x, min.y));
  rect->SetAnchorMax(eng::Vector2(1.0f - min.x, max.y));
  rect->SetPivot(eng::Vector2(1.0f - rect->Pivot().x, rect->Pivot().y));
  rect->SetOffsetMin(eng::Vector2(-offsetMax.x, offsetMin.y));
  rect->SetOffsetMax(eng::Vector2(-offsetMin.x, offsetMax.y));
}

void Manager_Roll_Mere_UI::SetInformationPanelHintButtonInteractable(bool argAllow) {
  if (Controller_Roll_Mere_Game_Info_Panel* panel = gameInfoPanelController.Get()) {
    panel->HintButtonSetInteractable(argAllow);
  }
}

}  // namespace Rollmere

namespace Rollmere {

// ---- Toasts, settings menu, customer-service badges and text entry -----------------------------

void Manager_Roll_Mere_UI::SetupToastSystem() {
  Manager_ZVM_Standard_UI::SetupToastSystem();
  // The base class sets the toast system up first; then this manager makes itself its host, which
  // OnDestroy has to undo.
  if (ZVM::Shell::System_ZVM_Toast* toasts = toastSystem()) toasts->Init(this);
}

void Manager_Roll_Mere_UI::OnDestroy() {
  // The toast system may outlive this manager: it must not ask a host that is gone.
  if (ZVM::Shell::System_ZVM_Toast* toasts = toastSystem()) {
    // Cleared just when this manager still is the host, since another may have taken over by now.
    // The cast brings this to the interface's own address, so that the comparison is between like
    // pointers.
    if (toasts->toastGameProvider == static_cast<ZVM::Shell::ZVMIGameToastBehavior*>(this))
      toasts->Init(nullptr);
  }
  Manager_ZVM_Standard_UI::OnDestroy();
}

const KVX::KVXBadge* Manager_Roll_Mere_UI::BadgeTemplate() {
  // Made on first use and kept. The field is weak, so if the copy is ever destroyed the next call
  // builds a new one.
  if (KVX::KVXBadge* made = badgeTemplate_.Get()) return made;
  const std::shared_ptr<eng::ObjectTemplate>& templ = badgePrefab();
  if (!templ) return nullptr;
  // The copy waits under an inactive holder of this manager: badges are copies of it.
  eng::SceneObject* holder = eng::SceneObject::Create("BadgeTemplate", GetSceneObject());
  // Switched off before the badge is copied in, so the template copy is never active on its own.
  holder->SetActive(false);
  eng::SceneObject* copy = eng::Instantiate(*templ, holder, false);
  KVX::KVXBadge* badge = copy != nullptr ? copy->GetComponent<KVX::KVXBadge>() : nullptr;
  if (badge == nullptr) {
    KVX::KVXLogger::LogError("The badge template holds no badge");
    // Destroying the holder takes the copy below it along. The field stays empty, so a later call
    // tries again and logs again.
    eng::DestroyImmediate(holder);
    return nullptr;
  }
  badgeTemplate_ = badge;
  return badge;
}

void Manager_Roll_Mere_UI::UpdateCustomerServiceBadging(bool show) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // Keeps the last known answer, then brings the open settings menu and both settings buttons in
  // line with it.
  customerServiceBadgeShown = show;
  Record(std::string("UpdateCustomerServiceBadging(") + (show ? "true" : "false") + ")");
  UpdateSettingsMenuBadging(show);
  if (!self) return;
  SetSettingsButtonBadged(show);
}

void Manager_Roll_Mere_UI::UpdateSettingsMenuBadging(bool show) {
  ZVM::Shell::Controller_ZVM_List_View* menu = settingsMenu.Get();
  if (menu == nullptr) return;
  // The badge is fetched just when it is to be shown, so removing one does not cause the template
  // to be made.
  const KVX::KVXBadge* badge = show ? BadgeTemplate() : nullptr;
  menu->ForEachLayout([show, badge](ZVM::Shell::Elements_ZVM_List_View* layout) {
    for (const auto& entry : layout->entryViews()) {
      ZVM::Shell::Base_ZVM_List_View_Entry* view = entry.Get();
      // The entry is found by its ID, because its place in the list can vary. Entries without a
      // view or a data model are passed over.
      if (view == nullptr || !view->dataModel() || view->dataModel()->ID != "CustomerSupport")
        continue;
      if (show) {
        view->AddBadgeToButton(badge, 1);
      } else {
        view->RemoveBadgeFromButton();
      }
      // Ends the search in this layout; the menu's other layouts are still visited, so the badge
      // is right after a change of orientation too.
      break;
    }
  });
}

void Manager_Roll_Mere_UI::SetSettingsButtonBadged(bool show) {
  // Both settings buttons: the information panel's and the dice toolbar's.
  if (Controller_Roll_Mere_Game_Info_Panel* panel = gameInfoPanelController.Get()) {
    if (show) {
      panel->AttachSettingsButtonBadge(BadgeTemplate());
    } else {
      panel->RemoveSettingsButtonBadge();
    }
  }
  if (Controller_Roll_Mere_Toolbar* bar = toolbarController()) {
    // The toolbar's button is treated just like the panel's; either part may be missing without
    // keeping the other from its badge.
    if (show) {
      bar->AttachSettingsButtonBadge(BadgeTemplate());
    } else {
      bar->RemoveSettingsButtonBadge();
    }
  }
}

void Manager_Roll_Mere_UI::TryShowSettingsMenu() {
  Record("TryShowSettingsMenu");
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
    // The menu must not open over the end of the game or the checkpoint while they play. This test
    // lives here alone, so ShowSettingsMenu called directly opens the menu regardless.
    if (logic->IsEndOfGameSequencePlaying() || logic->IsCheckpointSequencePlaying()) return;
  }
  ShowSettingsMenu();
}

void Manager_Roll_Mere_UI::ShowSettingsMenu(Action argOnTweenInComplete) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::ShowSettingsMenu(std::move(argOnTweenInComplete));
  if (!self) return;
  KVX::KVXCustomerServiceManager* service = KVX::KVXCustomerServiceManager::instance().Get();
  if (service == nullptr) return;
  // Asked again at each opening, so that the badges reflect the present state. The menu is shown
  // without waiting for the answer.
  service->IsCustomerServiceResponseWaiting([self](bool waiting) {
    Manager_Roll_Mere_UI* ui = self.Get();
    if (ui == nullptr) return;
    ui->UpdateSettingsMenuBadging(waiting);
    if (!self) return;
    ui->SetSettingsButtonBadged(waiting);
    if (!self || !waiting) return;
    // Fetched again at the time of the answer: by then the menu may have been closed or replaced.
    ZVM::Shell::Controller_ZVM_List_View* menu = ui->settingsMenu.Get();
    if (menu == nullptr) return;
    menu->ForEachLayout([](ZVM::Shell::Elements_ZVM_List_View* layout) {
      for (const auto& entry : layout->entryViews()) {
        ZVM::Shell::Base_ZVM_List_View_Entry* view = entry.Get();
        if (view != nullptr && view->dataModel() && view->dataModel()->ID == "Header_Information") {
          // With an answer waiting, each layout is moved to the information header; otherwise the
          // menu opens as usual.
          layout->FocusOnEntry(view, 0.0f, true);
          return;
        }
      }
    });
  });
}

ZVM::Shell::Controller_ZVM_Message_Box* Manager_Roll_Mere_UI::ShowStringInputMessageBox(
    const std::string& title, const std::string& mainText, const std::string& inputText,
    std::function<void(const std::string&)> onSubmitted) {
  using ZVM::Shell::ButtonColor;
  using ZVM::Shell::Controller_ZVM_Message_Box;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Controller_ZVM_Message_Box* box = CreateMessageBox();
  if (box == nullptr || !self) return nullptr;
  const eng::ObjPtr<Controller_ZVM_Message_Box> alive(box);
  box->SetTitle(title).SetMainText(mainText);
  // The input field is configured before its text is set and before the box is shown, so it
  // appears complete with the given text in it.
  box->SetInputField(eng::InputField::ContentType::Standard, nullptr);
  box->SetInputFieldCharacterLimit(STRING_INPUT_CHARACTER_LIMIT);
  box->SetInputFieldActive(true);
  box->SetInputFieldText(inputText, false);
  // The box closes itself after either button (its dismiss-on-click default).
  box->SetButton1(manager_ui_cpp::Text("ZVM_CANCEL"), nullptr, ButtonColor::Red);
  box->SetButton2(
      manager_ui_cpp::Text("ZVM_OK"),
      [alive, onSubmitted = std::move(onSubmitted)] {
        Controller_ZVM_Message_Box* shown = alive.Get();
        if (shown == nullptr || !onSubmitted) return;
        // The copy lets the callback destroy the box, and the closure along with it. The text is
        // read from the box at the press, so it is what the player has typed by then.
        const auto submit = onSubmitted;
        submit(shown->GetInputFieldText());
      },
      ButtonColor::Blue);
  ShowView(box, nullptr, nullptr, true, true);
  // Null when showing the box has destroyed it; callers should not assume a box.
  return alive.Get();
}

// ---- Tutorial page, emote bubbles, results tray and leagues hub
// ----------------------------------

void Manager_Roll_Mere_UI::TryHideTutorialDisplayedPage() {
  ZVM::Shell::Controller_ZVM_Paginated_Popup* popup = tutorialView.Get();
  // Acts just when another view lies over the tutorial popup. TryShowTutorialDisplayedPage is the
  // counterpart, and together they keep the page switched on exactly while its popup is on top.
  if (popup == nullptr || GetTopDisplayedView() == popup) return;
  if (ZVM::Shell::Elements_ZVM_Paginated_Popup* layout = popup->currentlyDisplayedElement()) {
    if (auto* page = layout->GetDisplayedPage()) page->GetSceneObject()->SetActive(false);
  }
}

void Manager_Roll_Mere_UI::TryShowTutorialDisplayedPage() {
  ZVM::Shell::Controller_ZVM_Paginated_Popup* popup = tutorialView.Get();
  if (popup == nullptr || GetTopDisplayedView() != popup) return;
  if (ZVM::Shell::Elements_ZVM_Paginated_Popup* layout = popup->currentlyDisplayedElement()) {
    if (auto* page = layout->GetDisplayedPage()) page->GetSceneObject()->SetActive(true);
  }
}

void Manager_Roll_Mere_UI::HandlePushedView(KVX::KVXIPresentableUIView* view) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // Inside a platform match the hub's play button would deal a match of the app's own: it
  // stays hidden, and closing the hub is the way on.
  if (auto* hub = dynamic_cast<ZVM::Leagues::Controller_ZVM_Leagues_Hub*>(view)) {
    Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
    if (logic != nullptr && logic->IsPlatformMatch()) {
      // Done in each layout, so that the button does not come back when the device is turned.
      hub->ForEachLayout([](ZVM::Leagues::Elements_ZVM_Leagues_Hub* layout) {
        if (auto* footer = layout->nextGame.Get()) {
          if (auto* play = footer->buttonPlay.Get()) play->GetSceneObject()->SetActive(false);
        }
      });
    }
  }
  Manager_ZVM_Standard_UI::HandlePushedView(view);
  // The pushed view is not on the stack yet: the tutorial popup is covered unless it is the one.
  if (!self || view == static_cast<KVX::KVXIPresentableUIView*>(tutorialView.Get())) return;
  ZVM::Shell::Controller_ZVM_Paginated_Popup* popup = tutorialView.Get();
  if (popup == nullptr) return;
  if (ZVM::Shell::Elements_ZVM_Paginated_Popup* layout = popup->currentlyDisplayedElement()) {
    // TryHideTutorialDisplayedPage would not do here: it asks for the top of the stack, which at
    // this point can still be the tutorial popup itself, and would leave the page showing.
    if (auto* page = layout->GetDisplayedPage()) page->GetSceneObject()->SetActive(false);
  }
}

void Manager_Roll_Mere_UI::HandlePoppedView(KVX::KVXIPresentableUIView* view) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Manager_ZVM_Standard_UI::HandlePoppedView(view);
  if (!self) return;
  // Comes after the base class has handled the pop. The page returns just when the tutorial popup
  // is on top again, not when another view still covers it.
  TryShowTutorialDisplayedPage();
}

void Manager_Roll_Mere_UI::SetupPlayerBubbleController() {
  if (!_prefabDefs) return;
  // The bubbles go under the gameplay root, else under the UI root, else without a parent.
  eng::SceneObject* root = gameplayUIRoot
                               ? gameplayUIRoot->GetSceneObject()
                               : (uiRoot() != nullptr ? uiRoot()->GetSceneObject() : nullptr);
  auto* bubbles = manager_ui_cpp::Instantiate<RollmerePlayerBubblesController>(
      _prefabDefs->playerBubblesPath, root);
  playerBubblesController = bubbles;
  if (bubbles == nullptr) return;
  bubbles->GetSceneObject()->SetActive(true);
  // The bubbles sit by the portraits of the info panel, wherever the layout puts them.
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // Read from the panel each time it is asked, and without a panel it gives a default pair. It is
  // set before Init, so that the bubbles have it from the start.
  bubbles->portraitPositions = [self] {
    Manager_Roll_Mere_UI* ui = self.Get();
    const Controller_Roll_Mere_Game_Info_Panel* panel =
        ui != nullptr ? ui->gameInfoPanelController.Get() : nullptr;
    if (panel == nullptr) return std::pair<eng::Vector3, eng::Vector3>{};
    return std::pair{panel->GetPlayerPortraitPosition(), panel->GetOpponentPortraitPosition()};
  };
  if (playerBubblesController) bubbles->Init(currentLayout, supportedLayouts());
}

void Manager_Roll_Mere_UI::CreateResultsScreenCrossPromoTray() {
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* templ = resultsScreenCrossPromoTray.Get();
  if (templ == nullptr || uiRoot() == nullptr) return;
  // The field changes its meaning here: until now it held the template to copy, and from now on it
  // holds the copy under the UI root, or null if that failed. DoFirstUpdate calls this once.
  eng::SceneObject* copy =
      eng::Instantiate(templ->GetSceneObject(), uiRoot()->GetSceneObject(), false);
  resultsScreenCrossPromoTray =
      copy != nullptr ? copy->GetComponent<ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen>()
                      : nullptr;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  if (auto* made = resultsScreenCrossPromoTray.Get()) made->SetupCrossPromoResultsTray();
  if (!self) return;
  // The results impression names the way this tray opens ("cp_animation").
  ZVM::CrossPromo::Manager_ZVM_Cross_Promo* promo =
      ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get();
  if (promo == nullptr || !resultsScreenCrossPromoTray) return;
  const eng::ObjPtr<ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen> tray =
      resultsScreenCrossPromoTray;
  // The promotion manager can outlive the tray, so the closure holds it weakly and answers "None"
  // once it is gone.
  promo->resultsTrayOpenAnimationName = [tray] {
    return tray ? tray->GetTrayOpenImpressionAnimationType() : std::string("None");
  };
}

void Manager_Roll_Mere_UI::TryDisplayTooltip(const Settings_Tooltip& settings) {
  Record("TryDisplayTooltip(" + std::to_string(static_cast<int32_t>(settings.style)) + ", " +
         KVX::Localization::LocString::GetKeyName(settings.text.locKey()) + ")");
  // Called through a copy, since showing a tooltip may lead to the displayer being replaced.
  const auto display = tooltipDisplayer;
  if (display) display(settings);
}

void Manager_Roll_Mere_UI::HandleLeaguesHubCloseButtonClicked(bool byCloseButton) {
  Record(std::string("HandleLeaguesHubCloseButtonClicked(") + (byCloseButton ? "true" : "false") +
         ")");
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic != nullptr && logic->IsPlatformMatch()) {
    // The platform's match: once it is over, leaving the hub hands its end to the platform.
    if (logic->IsGameComplete()) logic->HandOverMatchEndToPlatform();
    return;
  }
  // In the app's own game the play menu follows just when the hub was left by its close button and
  // the game is finished. Closing it in mid-game leads back to the board.
  if (byCloseButton && logic != nullptr && logic->IsGameComplete()) ShowPlayMenu();
}

}  // namespace Rollmere

namespace Rollmere {

// ---- Deal flow, info gate and checkpoint
// ----------------------------------------------------------

void Manager_Roll_Mere_UI::DealNewGameFromPlayMenu(GameType gameType, bool argIsFTUE,
                                                   bool skipLeaguesHub) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  playMenuDealNewGameClicked = true;
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // Confirmation is asked when three things hold: a game is running, the player has made a move,
  // and it is not a tutorial. An untouched game is given up without a question.
  if (logic != nullptr && logic->IsGameInProgress() && logic->HasPlayerMadeMove() &&
      !logic->IsFTUEDeal()) {
    ShowForfeitConfirmationDialog([self, gameType, argIsFTUE, skipLeaguesHub](bool confirmed) {
      if (Manager_Roll_Mere_UI* ui = self.Get(); ui != nullptr && confirmed) {
        ui->DealNewGame(gameType, argIsFTUE, skipLeaguesHub);
      }
    });
  } else {
    DealNewGame(gameType, argIsFTUE, skipLeaguesHub);
  }
  if (!self) return;
  // The menu goes in both cases, also while the forfeit question is still open; declining it leads
  // back to the running game and not to the menu.
  DismissPlayMenu();
}

ZVM::Shell::Controller_ZVM_Message_Box* Manager_Roll_Mere_UI::ShowForfeitConfirmationDialog(
    std::function<void(bool)> onDialogClosed) {
  using ZVM::Shell::ButtonColor;
  using ZVM::Shell::Controller_ZVM_Message_Box;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Controller_ZVM_Message_Box* box = CreateMessageBox();
  if (box == nullptr || !self) return nullptr;
  const eng::ObjPtr<Controller_ZVM_Message_Box> alive(box);
  // Makes the two button actions from one callback, true for giving the game up and false for
  // keeping it. An empty callback is allowed, and each press runs a copy, as the box may be
  // destroyed by it.
  auto report = [onDialogClosed](bool confirmed) {
    return [onDialogClosed, confirmed] {
      const auto closed = onDialogClosed;
      if (closed) closed(confirmed);
    };
  };
  box->SetTitle(manager_ui_cpp::Text("ROLLMERE_FORFEIT_GAME_HEADER"))
      .SetMainText(manager_ui_cpp::Text("ROLLMERE_FORFEIT_GAME_BODY"))
      .SetImage(std::string("Privacy_img_messagebox"));
  box->SetButton1(manager_ui_cpp::Text("ZVM_CANCEL"), report(false), ButtonColor::Grey);
  box->SetButton2(manager_ui_cpp::Text("ROLLMERE_FORFEIT_GAME_CONFIRM"), report(true),
                  ButtonColor::Blue);
  if (!alive) return nullptr;
  ShowView(box, nullptr, nullptr, true, true);
  return alive.Get();
}

// Gives up the present game, clears away the screens that belong to it and then leads on to the
// leagues, either straight to a deal or to the hub. Each closing can destroy the manager, so self
// is tested after each one.
void Manager_Roll_Mere_UI::DealNewGame(GameType gameType, bool argIsFTUE, bool skipLeaguesHub) {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  if (Logic_Roll_Mere_Game* match = Logic_Roll_Mere_Game::instance().Get();
      match != nullptr && match->IsPlatformMatch()) {
    Record("DealNewGame refused in a platform match");
    return;
  }
  Record("DealNewGame(" + std::to_string(static_cast<int32_t>(gameType)) + ", " +
         (argIsFTUE ? "true" : "false") + ", " + (skipLeaguesHub ? "true" : "false") + ")");
  // Held weakly, because giving up the game and the leagues step may replace the logic before its
  // state is written at the end.
  const eng::ObjPtr<Logic_Roll_Mere_Game> logic(Logic_Roll_Mere_Game::instance().Get());
  if (logic) {
    // Remembered before the forfeit and before the type is overwritten at the end of this method;
    // later it could no longer be read.
    logic->SetPreviousGameType(logic->activeGameState()->gameType);
    logic->ForfeitGame();
    if (!self) return;
  }
  if (Controller_Game_Results* results = gameResultsController.Get();
      results != nullptr && IsViewDisplayed(results)) {
    results->Dismiss();
    if (!self) return;
  }
  if (auto* preview = dieFacePreviewController.Get();
      preview != nullptr && IsViewDisplayed(preview)) {
    DismissView(preview, nullptr, nullptr, true, true, true);
    if (!self) return;
  }
  if (auto* customization = customizationController.Get();
      customization != nullptr && IsViewDisplayed(customization)) {
    // This screen has its own forced dismissal; the preview and the wheel leave through the view
    // stack.
    customization->ForceDismiss();
    if (!self) return;
  }
  if (auto* wheel = wheelPageController.Get(); wheel != nullptr && IsViewDisplayed(wheel)) {
    DismissView(wheel, nullptr, nullptr, true, true, true);
    if (!self) return;
  }
  EndHandHeldFTUE();
  if (!self) return;
  // Tutorial deals skip the hub and ask the leagues for the next game at once. Otherwise the hub
  // opens and the game begins from there.
  if (skipLeaguesHub) {
    if (auto* leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance().Get())
      leagues->DealNextLeaguesGame();
  } else {
    Record("ShowLeaguesHub");
    manager_ui_cpp::ShowLeaguesHub();
  }
  if (!self) return;
  if (Logic_Roll_Mere_Game* match = logic.Get()) {
    // Written after the leagues step, into the state that is active by then, which is why it is
    // fetched again and not kept from above.
    match->activeGameState()->SetGameType(gameType);
    match->activeGameState()->SetIsTutorialDeal(argIsFTUE);
  }
}

bool Manager_Roll_Mere_UI::ShouldShowInfoPopupOrTooltip() {
  // A moving board refuses first, whatever the match says. After that there must be a game in
  // progress, past its deal and not yet in its closing sequence. Tooltips use this same rule
  // through their gate.
  if (container_.HasActiveTweeners()) return false;
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr || logic->ActiveTurnState == Logic_Roll_Mere_Game::TurnState::Dealing ||
      !logic->IsGameInProgress()) {
    return false;
  }
  return !logic->IsEndOfGameSequencePlaying();
}

void Manager_Roll_Mere_UI::TryShowUpperBonusInfoPopup() {
  if (!ShouldShowInfoPopupOrTooltip()) return;
  Record("TryShowUpperBonusInfoPopup");
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return;
  // The rules are made for this call and owned here; they are read from the match's state, so the
  // numbers fit the game type in play.
  const std::unique_ptr<Rules_Roll_Mere_Game> rules = logic->activeGameState()->yachtGameRules();
  const int32_t bonus = rules->UPPER_SECTION_BONUS_SCORE();
  const int32_t minimum = rules->UPPER_SECTION_BONUS_MINIMUM();
  // The header takes the bonus, the body first the minimum and then the bonus. With a minimum of
  // 63 and a bonus of 35, say, the header gets 35 and the body 63 and 35. The order has to match
  // the places in the translated texts.
  ShowInfoPopup(
      _prefabDefs ? &_prefabDefs->upperBonusInfoPath : nullptr,
      KVX::Localization::LocStringExtentions::Get(
          KVX::Localization::LocKeyFromName("ROLLMERE_UPPER_BONUS_POPUP_HEADER"), bonus),
      KVX::Localization::LocStringExtentions::Get(
          KVX::Localization::LocKeyFromName("ROLLMERE_UPPER_BONUS_TOOLTIP_TEXT"), minimum, bonus),
      rules->gameType() == GameType::Plus);
}

void Manager_Roll_Mere_UI::ShowBonusQuintzoInfoPopup() {
  if (!ShouldShowInfoPopupOrTooltip()) return;
  Record("ShowBonusQuintzoInfoPopup");
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return;
  const std::unique_ptr<Rules_Roll_Mere_Game> rules = logic->activeGameState()->yachtGameRules();
  const bool plus = rules->gameType() == GameType::Plus;
  ShowInfoPopup(
      _prefabDefs ? &_prefabDefs->bonusQuintzoInfoPopupPath : nullptr,
      manager_ui_cpp::Text("ROLLMERE_BONUS_QUINTZO_NAME_CLASSIC"),
      KVX::Localization::LocStringExtentions::Get(
          KVX::Localization::LocKeyFromName(plus ? "ROLLMERE_BONUS_QUINTZO_TOOLTIP_TEXT"
                                                 : "ROLLMERE_BONUS_QUINTZO_TOOLTIP_TEXT_CLASSIC"),
          rules->bonusQuintzoPoints()),
      plus);
}

void Manager_Roll_Mere_UI::ShowInfoPopup(const KVX::KVXStringBackedAsset* path,
                                         const std::string& header, const std::string& body,
                                         bool isPlusMode) {
  // The two info popups are one kind: neither opens over the other.
  if (Controller_Roll_Mere_Upper_Bonus_Info_Popup* open = upperBonusInfoPopupController.Get();
      open != nullptr && IsViewDisplayed(open)) {
    return;
  }
  // Null stands for missing definitions, an unset path for a popup that was not provided; in both
  // cases nothing opens.
  if (path == nullptr || !path->IsSet()) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  auto* popup = InstantiateMultiLayoutUI<Controller_Roll_Mere_Upper_Bonus_Info_Popup>(path);
  if (popup == nullptr || !self) return;
  upperBonusInfoPopupController = popup;
  popup->SetupElementsForMode(isPlusMode);
  popup->SetHeaderText(header);
  popup->SetBodyText(body);
  const eng::ObjPtr<Controller_Roll_Mere_Upper_Bonus_Info_Popup> handle(popup);
  // Holds just the popup, weakly: the popup dismisses itself, so the manager is not needed for the
  // press.
  popup->SetOnCloseButtonPressed([handle] {
    manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::popupCloseSound);
    if (Controller_Roll_Mere_Upper_Bonus_Info_Popup* shown = handle.Get()) shown->Dismiss();
  });
  ShowView(popup, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::DismissInfoPopups() {
  Controller_Roll_Mere_Upper_Bonus_Info_Popup* open = upperBonusInfoPopupController.Get();
  if (open != nullptr && IsViewDisplayed(open)) open->Dismiss();
}

void Manager_Roll_Mere_UI::ClearAllTooltips() {
  Record("ClearAllTooltips");
  if (Controller_Roll_Mere_Tooltips* tooltips = tooltipsController.Get())
    tooltips->ClearAllTooltips();
}

void Manager_Roll_Mere_UI::ShowScorecardPopup() {
  Record("ShowScorecardPopup");
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // The use of the button is noted before the checks below, so it counts even when the popup is
  // already open or the state turns out invalid.
  logic->SetHasUsedDiceOrScorecardButton();
  if (!self) return;
  Controller_Roll_Mere_Scorecard_Popup* popup = scorecardPopupController.Get();
  if (popup == nullptr || IsViewDisplayed(popup)) return;
  // The test is told whether the deal has no opponent, so that a solo game can be judged by its
  // own measure.
  if (!logic->activeGameState()->IsValid(logic->IsNoOpponentDeal())) return;
  // The scores are filled in at each opening, as the popup is one parked object that still holds
  // those of the last time.
  popup->SetScores(*logic->activeGameState());
  if (!self || !scorecardPopupController) return;
  ShowView(popup, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::OpenGameResultsScreen() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Record("OpenGameResultsScreen");
  if (!self) return;
  ShowGameResultsPopup(true, nullptr);
}

void Manager_Roll_Mere_UI::ShowGameResultsPopup(bool isEndGameFlow,
                                                std::function<void()> onComplete) {
  if (Controller_Game_Results* open = gameResultsController.Get();
      open != nullptr && IsViewDisplayed(open))
    return;
  Record(std::string("ShowGameResultsPopup(") + (isEndGameFlow ? "true" : "false") + ")");
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // The card starts to fade before the template is looked for, so it fades even when no results
  // screen can be made.
  container_.StartScoreCardFadeTween();
  if (!self || !_prefabDefs || !_prefabDefs->gameResultsPopupPath.IsSet()) return;
  auto* results =
      InstantiateMultiLayoutUI<Controller_Game_Results>(&_prefabDefs->gameResultsPopupPath);
  if (results == nullptr || !self) return;
  gameResultsController = results;
  // The results screen asks this for the prompt after a game. It answers false when the manager is
  // gone, which lets the screen go on without one.
  results->endGamePrompt = [self](bool playerWon) {
    Manager_Roll_Mere_UI* ui = self.Get();
    return ui != nullptr && ui->AttemptToDisplayEndGamePrompt(playerWon);
  };
  if (KVX::KVXBackgroundDimmerShared* dimmer = sharedBackgroundDimmer.Get()) {
    results->bgDim = static_cast<KVX::KVXBackgroundDimmer*>(dimmer);
    // The shared dimmer is handed to the results screen and told to stop dimming, so that the
    // screen starts from an undimmed background and controls it from then on.
    dimmer->Dim(false, nullptr);
    if (!self || !gameResultsController) return;
  }
  results->SetDisplayContext(isEndGameFlow);
  auto shown = [self, done = std::move(onComplete)] {
    // Run through a copy, and just while the manager still exists; the caller is not told when it
    // has gone.
    const auto run = done;
    if (self && run) run();
  };
  ShowView(results, nullptr, std::move(shown), true, false);
  if (!self) return;
  // The experience bar is raised after the results are shown, as the new view would otherwise
  // cover it.
  if (auto* bar = progressionBarController()) bar->GetTransform()->SetAsLastSibling();
  if (auto* tray = resultsScreenCrossPromoTray.Get()) {
    // The kind of opening is chosen when the tray asks for it and not now, so it varies with the
    // frame in which the tray opens.
    tray->SetTrayOpenAnimTypeSelector(
        [](ZVM::CrossPromo::Element_ZVM_Cross_Promo_Tray_Scrolling_Results*) {
          return SelectResultsCrossPromoTrayOpenAnimType();
        });
  }
}

std::shared_ptr<ZVM::Shell::Sequence_ZVM_Victory_Animation>
Manager_Roll_Mere_UI::CreateVictorySequence(const std::string& headerText,
                                            const std::string& subheaderText, bool gotNewRecord) {
  const ZVM::Shell::ZVM_Int_Tuple standard{youWinStandardFontSize.item1,
                                           youWinStandardFontSize.item2};
  const ZVM::Shell::ZVM_Int_Tuple smaller{youWinSmallerFontSize.item1, youWinSmallerFontSize.item2};
  return std::make_shared<ZVM::Shell::Sequence_ZVM_Victory_Animation>(
      youWinAnimUI(), headerText, subheaderText, gotNewRecord, false, standard, smaller);
}

ZVM::CrossPromo::ResultsTrayOpenAnimType
Manager_Roll_Mere_UI::SelectResultsCrossPromoTrayOpenAnimType(int32_t frameCount) {
  // Seeded with the frame number alone, so a given frame leads to the same choice each time, which
  // makes this overload easy to check. A draw of 0 bounces and the other scrolls.
  rt::Random random(frameCount);
  return random.Next(0, 2) == 0 ? ZVM::CrossPromo::ResultsTrayOpenAnimType::Bounce
                                : ZVM::CrossPromo::ResultsTrayOpenAnimType::Scroll;
}

ZVM::CrossPromo::ResultsTrayOpenAnimType
Manager_Roll_Mere_UI::SelectResultsCrossPromoTrayOpenAnimType() {
  return SelectResultsCrossPromoTrayOpenAnimType(eng::Time::FrameCount());
}

void Manager_Roll_Mere_UI::SetUIForGameInProgress() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Record("SetUIForGameInProgress");
  HideProgressionUI();
  if (!self) return;
  SetToolbarButtonFlashing(RollmereToolbarButtons::Play, false);
  // The play menu deals the app's own games: inside a platform match it has none to offer, so
  // its button goes.
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (ZVM::Shell::Controller_ZVM_Toolbar* bar = toolbar(); bar != nullptr && logic != nullptr)
    bar->ShowToolbarButton(GetToolbarSlotForButton(RollmereToolbarButtons::Play),
                           !logic->IsPlatformMatch());
}

void Manager_Roll_Mere_UI::SetUIForNoGameInProgress() {
  Record("SetUIForNoGameInProgress");
  SetToolbarHintButtonInteractable(false);
}

void Manager_Roll_Mere_UI::HandleGameComplete() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  Record("HandleGameComplete");
  // The popups go before the tooltips; both explain a running game and have no place over a
  // finished one.
  DismissInfoPopups();
  if (!self) return;
  ClearAllTooltips();
}

// Shows at most one prompt: the promotion first, then the rating request. True tells the results
// screen that something was shown; after that hasShownEndGamePrompt refuses further ones for this
// manager's life.
bool Manager_Roll_Mere_UI::AttemptToDisplayEndGamePrompt(bool argPlayerWon) {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (hasShownEndGamePrompt || logic == nullptr || !logic->hasCompletedGameThisSession)
    return false;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // Counted in days with fractions: 20 hours after the install gives about 0.83, which is below
  // the 1.0 asked for further down.
  const double daysSinceInstall =
      (KVX::KVXDateTime::Now() - KVX::KVXAppSessionInfo::freshInstallDateTime).TotalDays();
  const Managers_Roll_Mere_App& managers = Managers_Roll_Mere_App::installed();
  Port_Roll_Mere_Cross_Promo* promo = managers.crossPromo ? managers.crossPromo() : nullptr;
  if (daysSinceInstall >= 1.0 && promo != nullptr && promo->cpxBurstConfigured()) {
    KVX::KVXServerTimeManager* clock = KVX::KVXServerTimeManager::instance().Get();
    // The server's clock is preferred because the promotion depends on the date, and the device's
    // clock can be set by hand. It steps in when there is no server time manager.
    const rt::DateTime now = clock != nullptr ? clock->currentTime() : KVX::KVXDateTime::Now();
    if (promo->DisplayBurstPromotionForDate(now)) {
      // The flag is written just when the manager survived the call, but the prompt was shown in
      // either case, so true is returned regardless.
      if (self) hasShownEndGamePrompt = true;
      return true;
    }
    if (!self) return false;
  }
  Manager_Roll_Mere_App* app = Manager_Roll_Mere_App::gameInstance();
  // The rating request follows a win, never a loss, and comes up just when no promotion was
  // displayed.
  if (argPlayerWon && app != nullptr && app->AttemptToShowAppRater()) {
    if (self) hasShownEndGamePrompt = true;
    return true;
  }
  return false;
}

void Manager_Roll_Mere_UI::TryShowDiceFacePreviewPopup() {
  Record("TryShowDiceFacePreviewPopup");
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
    // Refused during the closing and the checkpoint sequence and once the game is over. Without a
    // match the call goes on, and ShowDieFacePreviewPopup then logs an error and opens nothing.
    if (logic->IsEndOfGameSequencePlaying() || logic->IsCheckpointSequencePlaying() ||
        logic->IsGameComplete())
      return;
  }
  ShowDieFacePreviewPopup();
}

void Manager_Roll_Mere_UI::ShowWheelPopup() {
  Record("ShowWheelPopup");
  Controller_Roll_Mere_Wheel_Page* page = wheelPageController.Get();
  if (page == nullptr || IsViewDisplayed(page)) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // Brings the parked wheel up to date before it is shown. The field is tested after this and
  // after the button call, as either may destroy the page or the manager.
  page->RefreshWheelVisuals();
  if (!self || !wheelPageController) return;
  // Switched off before the wheel appears, so that the spin cannot be asked for again while it is
  // open.
  if (Controller_Roll_Mere_Action_Button* button = actionButtonController.Get())
    button->SetSpinButtonInteractable(false);
  if (!self || !wheelPageController) return;
  ShowView(page, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::ShowDiceCustomizationPopup() {
  Record("ShowDiceCustomizationPopup");
  Controller_Roll_Mere_Customization* screen = customizationController.Get();
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (screen == nullptr || IsViewDisplayed(screen) || logic == nullptr ||
      logic->humanGameModel() == nullptr)
    return;
  // A copy of the human player's dice, given to the screen as both the incoming and the original
  // faces. Edits made on the screen can thus be compared with, or set back to, the state at
  // opening.
  const std::vector<Face_Yacht_Die> die = logic->humanGameModel()->currentDieFaces;
  screen->SetIncomingFaces(die);
  screen->SetOriginalDieFaces(die);
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // The match goes on from OnCustomizationPopupDismissed, so this must be set at each opening,
  // before the view is shown.
  screen->SetOnDismissed([self] {
    if (Manager_Roll_Mere_UI* ui = self.Get()) ui->OnCustomizationPopupDismissed();
  });
  ShowView(screen, nullptr, nullptr, true, false);
}

void Manager_Roll_Mere_UI::SetWheelAlreadySpun(int32_t wheelIndex) {
  Record("SetWheelAlreadySpun(" + std::to_string(wheelIndex) + ")");
  if (Controller_Roll_Mere_Wheel_Page* page = wheelPageController.Get())
    page->SkipToPostSpin(wheelIndex);
}

void Manager_Roll_Mere_UI::ShowDieFacePreviewPopup() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic != nullptr) logic->SetHasUsedDiceOrScorecardButton();
  // A missing match and an invalid state end alike, with a logged error. The order of the two
  // tests matters, as the state is read through the logic.
  if (logic == nullptr || !logic->activeGameState()->IsValid(logic->IsNoOpponentDeal())) {
    KVX::KVXLogger::LogError("Unable to preview die faces for missing or invalid game state.");
    return;
  }
  Record("ShowDieFacePreviewPopup");
  Controller_Roll_Mere_Die_Face_Preview_Popup* popup = dieFacePreviewController.Get();
  if (popup == nullptr || IsViewDisplayed(popup)) return;
  const GameType type = logic->activeGameState()->gameType;
  // The face pictures depend on the game type; without animation parameters the popup gets none.
  popup->SetFaceDefinitions(animationsParameters ? animationsParameters->GetFaceDefinitions(type)
                                                 : nullptr);
  const Model_Roll_Mere_Game* human = logic->humanGameModel();
  const Model_Roll_Mere_Game* opponent = logic->opponentGameModel();
  // A side without a model gets an empty list, so a solo game can be previewed too.
  popup->SetDiceFaces(
      human != nullptr ? human->currentDieFaces : std::vector<Face_Yacht_Die>(),
      opponent != nullptr ? opponent->currentDieFaces : std::vector<Face_Yacht_Die>());
  popup->SetOnCloseButtonPressed(
      [] { manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::popupCloseSound); });
  manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::dieFacePreviewPopupSound);
  ShowView(popup, nullptr, nullptr, true, false);
}

void Manager_Roll_Mere_UI::OnCustomizationPopupDismissed() {
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  container_.RefreshPlayerDice();
  if (!self) return;
  // Both sides are redrawn before the logic is told, so the match continues over dice that already
  // show the chosen faces.
  container_.RefreshOpponentDice();
  if (!self) return;
  // Customisation ends in the same step of the logic as a dismissed checkpoint does, which is what
  // lets the match move on.
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get())
    logic->OnCheckpointDismissed();
}

void Manager_Roll_Mere_UI::ShowCheckpointPopup() {
  Controller_Checkpoint* popup = checkpointPopupController.Get();
  if (popup == nullptr) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  // When the popup is already displayed it is not pushed again, but the order below is still put
  // right.
  if (!IsViewDisplayed(popup)) ShowView(popup, nullptr, nullptr, true, true);
  if (!self) return;
  // The leagues hub and the settings menu stay above the checkpoint.
  if (ZVM::Leagues::Manager_ZVM_Leagues* leagues =
          ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
      leagues != nullptr && leagues->uiManager) {
    ZVM::Leagues::Controller_ZVM_Leagues_Hub* hub = leagues->uiManager->leaguesHubController.Get();
    if (hub != nullptr && IsViewDisplayed(hub)) hub->GetTransform()->SetAsLastSibling();
  }
  if (ZVM::Shell::Controller_ZVM_List_View* menu = settingsMenu.Get();
      menu != nullptr && IsViewDisplayed(menu)) {
    // Raised after the hub, so with both open under one parent the settings menu lies on top, then
    // the hub, then the checkpoint.
    menu->GetTransform()->SetAsLastSibling();
  }
}

void Manager_Roll_Mere_UI::DismissCheckpointPopup() {
  Controller_Checkpoint* popup = checkpointPopupController.Get();
  if (popup != nullptr && IsViewDisplayed(popup)) popup->Dismiss();
}

}  // namespace Rollmere

namespace Rollmere {

void Manager_Roll_Mere_UI::ShowHandHeldFTUE() {
  Record("ShowHandHeldFTUE");
  // One tutorial at a time: a second call leaves the running one alone, as does a missing path.
  if (handHeldFTUEController || !_prefabDefs || !_prefabDefs->handheldClassicFtuePath.IsSet())
    return;
  eng::SceneObject* board =
      container_.rectTransform ? container_.rectTransform->GetSceneObject() : nullptr;
  if (board == nullptr && uiRoot() != nullptr) board = uiRoot()->GetSceneObject();
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  auto* ftue = manager_ui_cpp::Instantiate<Controller_Roll_Mere_Handheld_FTUE>(
      _prefabDefs->handheldClassicFtuePath, board);
  if (ftue == nullptr) return;
  const eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> made(ftue);
  handHeldFTUEController = ftue;
  // Active before Init and before its first step. Each of these calls may end the tutorial or the
  // manager, so both weak pointers are tested in between.
  ftue->GetSceneObject()->SetActive(true);
  if (!self || !made) return;
  ftue->Init(currentLayout, supportedLayouts());
  if (!self || !made) return;
  made->SetupCurrentStep(true, true);
}

void Manager_Roll_Mere_UI::HandleSkipTutorialButtonPressed() {
  Record("HandleSkipTutorialButtonPressed");
  // Ends the tutorial and nothing more; no new game is dealt from this button.
  EndHandHeldFTUE();
}

void Manager_Roll_Mere_UI::EndHandHeldFTUE() {
  if (Controller_Roll_Mere_Handheld_FTUE* ftue = handHeldFTUEController.Get())
    ftue->EndHandheldFTUE();
  // Emptied whether or not a tutorial was running, so that ShowHandHeldFTUE can start a new one
  // and a change of hand no longer reaches the old one.
  handHeldFTUEController = nullptr;
}

void Manager_Roll_Mere_UI::ShowOnboardingPopup(GameType targetGameType) {
  Record("ShowOnboardingPopup(" + std::to_string(static_cast<int32_t>(targetGameType)) + ")");
  if (Controller_Roll_Mere_Onboarding_Popup* shown = onboardingPopupController.Get();
      shown != nullptr && IsViewDisplayed(shown)) {
    return;
  }
  if (!_prefabDefs || !_prefabDefs->onboardingPopupPath.IsSet()) return;
  const eng::ObjPtr<Manager_Roll_Mere_UI> self(this);
  auto* popup = InstantiateMultiLayoutUI<Controller_Roll_Mere_Onboarding_Popup>(
      &_prefabDefs->onboardingPopupPath);
  if (!self || popup == nullptr) return;
  onboardingPopupController = popup;
  popup->SetOnCloseButtonPressed(
      [] { manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::popupCloseSound); });
  // Whatever is not the standard game is dealt as plus, while the popup itself below is still
  // given the type it was asked for.
  const GameType dealt = targetGameType != GameType::Standard ? GameType::Plus : GameType::Standard;
  popup->SetOnDealButtonPressed([self, dealt] {
    manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::onboardingPopupDealSound);
    // Deals as a tutorial and without the leagues hub, the opposite of the play menu's own
    // entries. It takes the same path as they do, so a game with moves in it still brings up the
    // forfeit question.
    if (Manager_Roll_Mere_UI* ui = self.Get()) ui->DealNewGameFromPlayMenu(dealt, true, true);
  });
  popup->SetGameType(targetGameType);
  manager_ui_cpp::PlayDiceSound(&Hooks_Roll_Mere_Audio::onboardingPopupSound);
  // The setup and the sound come before this test; the view is then read from the field, so a
  // popup destroyed in the meantime is not shown.
  if (!self || !onboardingPopupController) return;
  ShowView(onboardingPopupController.Get(), nullptr, nullptr, true, false);
}

void Manager_Roll_Mere_UI::ShowHowToFlushPopup() {
  Record("ShowHowToFlushPopup");
  Controller_Roll_Mere_FTUE_Flush* popup = flushPopupController.Get();
  // Uses the popup parked by DoFirstUpdate, so without its template there is nothing to show; a
  // second request while it is open is ignored.
  if (popup == nullptr || IsViewDisplayed(popup)) return;
  ShowView(popup, nullptr, nullptr, true, true);
}

void Manager_Roll_Mere_UI::RefreshCashBubble() {
  // The bubble belongs to the info panel; without a panel the call has no effect.
  if (Controller_Roll_Mere_Game_Info_Panel* panel = gameInfoPanelController.Get())
    panel->ShowCashBubble();
}

}  // namespace Rollmere
