// The dice game's UI manager as the match driver uses it: the board, the popups the match
// asks for, the toolbar and HUD states and the layout switches. Without screens, every request
// is reported to the recorder (the board's too) as one line, "Name(arg, arg)"; popups keep
// their callbacks so that the player's answer can be given later (AnswerSkipTutorial).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/screens/popup_roll_mere_display_score.h"
#include "games/session/common/popup_continue_game.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "meta/shell/ui/controller_zvm_hints_banner.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace Rollmere {

class Controller_Roll_Mere_Action_Button;
class Controller_Roll_Mere_Game_Info_Panel;
class Controller_Roll_Mere_Quintzo_Celebration;

class Manager_Roll_Mere_UI : public ZVM::Shell::Manager_ZVM_Standard_UI {
 public:
  // The framework's UI manager when it is the dice game's, else null.
  static eng::ObjPtr<Manager_Roll_Mere_UI> gameInstance() {
    return eng::ObjPtr<Manager_Roll_Mere_UI>(dynamic_cast<Manager_Roll_Mere_UI*>(KVX::KVXUIManager::instance().Get()));
  }

  void SetRecorder(Container_Roll_Mere_Game::Recorder recorder);
  Container_Roll_Mere_Game& gameContainer() { return container_; }
  // Shows or hides the dice game UI's root object (the UI root rectangle's object).
  void SetActive(bool hasShow);

  // Popups.
  void ShowWarningPopup(Slot_Roll_Mere_ScoreType kind);
  void ShowSkipTutorialPopup(std::function<void()> onDecline, std::function<void()> onAccept);
  // The player's answer to the open skip-tutorial popup; nothing when none is open.
  void AnswerSkipTutorial(bool accept);
  bool IsSkipTutorialPopupOpen() const { return static_cast<bool>(skipAccept_) || static_cast<bool>(skipDecline_); }
  // The paged welcome popup for a game type; the close is kept for CloseWelcomePopup.
  void ShowWelcomePopup(GameType type, int32_t startPage, bool keepOpenUntilEnd, std::function<void()> onClose);
  void CloseWelcomePopup();
  void ShowHandHeldFTUE() { Record("ShowHandHeldFTUE"); }
  void ShowHowToFlushPopup() { Record("ShowHowToFlushPopup"); }
  void ShowWheelPopup() { Record("ShowWheelPopup"); }
  // The action button's spin button.
  void ShowSpinButton(bool animate) { Record(std::string("ShowSpinButton(") + (animate ? "true" : "false") + ")"); }
  void SetWheelAlreadySpun(int32_t wheelIndex) { Record("SetWheelAlreadySpun(" + std::to_string(wheelIndex) + ")"); }
  void ShowDiceCustomizationPopup() { Record("ShowDiceCustomizationPopup"); }
  // Keeps the dismissal for DismissNewlyUnlockedFaceInfoPopup.
  void ShowNewlyUnlockedFaceInfoPopup(const Face_Yacht_Die& face, std::function<void()> onDismissed);
  void DismissNewlyUnlockedFaceInfoPopup();
  void ShowDieFacePreviewPopup() { Record("ShowDieFacePreviewPopup"); }
  void TryShowDiceFacePreviewPopup() { Record("TryShowDiceFacePreviewPopup"); }
  // The popup that explains the face wheel; onDone is kept for the popup's close.
  void ShowHowToWheelPopup(std::function<void()> onDone);
  // The in-game settings popup; its end-game button runs onEndGame (EndGameFromSettingsPopup).
  void ShowSettingsPopupController(std::function<void()> onEndGame);
  void EndGameFromSettingsPopup();
  // Leaves the game being played (the platform's exit, which the session installs as
  // exitGameAction); nothing else without one.
  void ExitGame();
  std::function<void()> exitGameAction;
  // The hint button of the toolbar and of the game information panel: the match driver gives
  // a hint.
  void HandleToolbarHintButtonPressed();
  // The banner over the scorecard for the hint texts.
  ZVM::Shell::Controller_ZVM_Hints_Banner hintBanner;
  void PositionHintBannerOnScorecard() { Record("PositionHintBannerOnScorecard"); }

  // Toolbar, HUD and layouts.
  void SetToolbarHintButtonInteractable(bool value);
  void SetUIForGameInProgress() { Record("SetUIForGameInProgress"); }
  void SetUIForNoGameInProgress() { Record("SetUIForNoGameInProgress"); }
  void HandleGameComplete() { Record("HandleGameComplete"); }
  void OpenGameResultsScreen() { Record("OpenGameResultsScreen"); }
  void UpdatePlayMenu() { Record("UpdatePlayMenu"); }
  void OnScreenSizeChanged() { Record("OnScreenSizeChanged"); }
  void ShowMain() override { Record("ShowMain"); }
  // The customer-service badge on the dice screens.
  void UpdateCustomerServiceBadging(bool show) {
    customerServiceBadgeShown = show;
    Record(std::string("UpdateCustomerServiceBadging(") + (show ? "true" : "false") + ")");
  }
  bool customerServiceBadgeShown = false;
  // The dice app's statistics and settings rows.
  ZVM::Shell::ListViewEntries GetStatisticsMenuEntries() override;
  ZVM::Shell::ListViewEntries GetSettingsMenuEntries() override;

  // The screens of an on-screen session. The settings popup, when open, is closed before the
  // score popup opens.
  bool settingsPopupController() const { return settingsPopupOpen_; }
  void OpenSettingsPopup();
  void CloseSettingsPopup();
  // Opens the score popup of a finished match (replacing one still open).
  void ShowDisplayScorePopup(int32_t score, int32_t timeBonus, int32_t coachScore,
                             std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo, bool canPlayAgain,
                             std::function<void()> onClose, std::function<void()> onPlayAgain);
  // The score popup last opened (closed or not), or null.
  const std::shared_ptr<Popup_Roll_Mere_Display_Score>& displayScorePopup() const { return displayScorePopup_; }
  // Unless it is shown already: the continue popup, counting down to the expiry, with the
  // listener, its resume and exit closing it.
  void ShowContinueGamePopupController(const rt::DateTime& expireDate, Corvel::Game::Popup_Continue_Game::IListener* listener);
  // The continue popup shown now, or null.
  Corvel::Game::Popup_Continue_Game* continueGamePopupController() const;
  // Unless they are shown already: the replay controls, set for the listener.
  void ShowRePlayGamePopupController(Corvel::Game::Bar_UI_Replay_Control::IListener* listener);
  // The replay controls shown now, or null.
  Corvel::Game::Bar_UI_Replay_Control* conreplayGamePopupController() const;
  // Takes the replay controls away (their listener is going).
  void CloseRePlayGamePopupController();

  // The board's controllers, made at the first update (none before).
  eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> gameInfoPanelController;
  eng::ObjPtr<Controller_Roll_Mere_Action_Button> actionButtonController;
  eng::ObjPtr<Controller_Roll_Mere_Quintzo_Celebration> quintzoCelebrationController;

  // The dice animation parameters; the driver uses their defaults while there are none.
  std::shared_ptr<Parameters_Roll_Mere_Animations> animationsParameters;
  bool toolbarHintButtonInteractable = false;
  bool playMenuDealNewGameClicked = false;
  bool leaguesDealNextGameClicked = false;

 private:
  void Record(const std::string& line) const;

  Container_Roll_Mere_Game container_;
  Container_Roll_Mere_Game::Recorder recorder_;
  std::function<void()> unlockedDismissed_;
  std::function<void()> welcomeClose_;
  std::function<void()> skipDecline_;
  std::function<void()> skipAccept_;
  std::function<void()> howToWheelDone_;
  std::function<void()> settingsEndGame_;
  bool settingsPopupOpen_ = false;
  std::shared_ptr<Popup_Roll_Mere_Display_Score> displayScorePopup_;
  eng::ObjPtr<eng::SceneObject> continuePopupObject_;
  eng::ObjPtr<eng::SceneObject> replayControlsObject_;
};

}  // namespace Rollmere
