// The dice game's UI manager as the match driver uses it: the board, the popups the match
// asks for, the toolbar and HUD states and the layout switches. Each request is also reported
// to the recorder, when one is set (the board's too), as one line, "Name(arg, arg)". A popup
// whose template is missing shows nothing; the few whose answer the match waits for keep it
// for the answer given through the manager (AnswerSkipTutorial and the like).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/popup_roll_mere_display_score.h"
#include "games/dice/screens/settings_roll_mere_tooltip.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "meta/shell/ui/controller_zvm_hints_banner.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace KVX {
class KVXBadge;
}
namespace ZVM::Shell {
class Controller_UI_Settings_Popup;
class Controller_ZVM_List_View;
class Controller_ZVM_Paginated_Popup;
class Sequence_ZVM_Victory_Animation;
}  // namespace ZVM::Shell

namespace Rollmere {

class Controller_Roll_Mere_Action_Button;
class Controller_Roll_Mere_Game_Info_Panel;
class Controller_Roll_Mere_Quintzo_Celebration;
class Controller_Roll_Mere_Player_Tray;
class Controller_Roll_Mere_Scorecard;
class RollmerePlayerBubblesController;
class Icons_Roll_Mere_Scoring;
class Controller_Checkpoint;
class Controller_Roll_Mere_Warning;
class Controller_Game_Results;
class Controller_Roll_Mere_Tooltips;
class Controller_Roll_Mere_Toolbar;
class RollmereScoreQualityDefinitions;
class Controller_Roll_Mere_Scorecard_Popup;
class Controller_Roll_Mere_Upper_Bonus_Info_Popup;
class Controller_Roll_Mere_Wheel_Page;
class Controller_Roll_Mere_Customization;
class Controller_Roll_Mere_Die_Face_Preview_Popup;
class Controller_Roll_Mere_Unlock_Popup;
class Controller_Roll_Mere_Handheld_FTUE;
class Controller_Roll_Mere_Onboarding_Popup;
class Controller_Roll_Mere_FTUE_Flush;
class Controller_Roll_Mere_Simple_Popup;

// The board on screen: one of the UI manager's long-lived views, switched off while a
// full-screen view covers it and on again when that view goes. It does nothing itself.
class View_Roll_Mere_Game_Board : public eng::Cloneable<View_Roll_Mere_Game_Board>,
                                  public KVX::KVXIPersistentUI {};

// The dice toolbar's buttons, each on the toolbar slot of its number.
enum class RollmereToolbarButtons : int32_t {
  MoreGames = 0,
  Info = 1,
  Play = 2,
  Hint = 3,
  Leagues = 4
};
// The play menu's button identifiers.
enum class RollmerePlayMenuButtons : int32_t { NewGame = 0, Plus = 1, SkipTutorial = 2 };

class Manager_Roll_Mere_UI : public ZVM::Shell::Manager_ZVM_Standard_UI {
 public:
  // The framework's UI manager when it is the dice game's, else null.
  static eng::ObjPtr<Manager_Roll_Mere_UI> gameInstance() {
    return eng::ObjPtr<Manager_Roll_Mere_UI>(
        dynamic_cast<Manager_Roll_Mere_UI*>(KVX::KVXUIManager::instance().Get()));
  }

  void SetRecorder(Container_Roll_Mere_Game::Recorder recorder);

  // ---- Creation and layout --------------------------------------------------------------------

  // The dice templates; the shell's own definitions while none are set.
  const Definitions* prefabDefs() const override;
  std::shared_ptr<Definitions_Roll_Mere_Lazy_Loading> _prefabDefs;
  // The shell's first update (its toolbar and play menu set up the dice way), then the board's
  // parts under the board's rectangle (the info panel, then the action buttons; the parts
  // whose templates are absent are skipped), the celebration off under the gameplay root,
  // multi-touch off, the customer-service badge asked for, the hint button off, and the
  // board sized for the stored handedness.
  void DoFirstUpdate() override;
  // The shell's update, then the more-games tray's (its touch-outside rule).
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void OnCreate() override;
  // The dice game has no header.
  void CreateHeader() override {}
  void SetUpHeader() override {}
  void SetUpToolbar() override;
  void SetUpPlayMenu() override;
  // Unless the match is dealing.
  void ShowPlayMenu() override;
  std::string GetMessageBoxAppIcon() override { return "Messagebox_img_rollmere_icon"; }

  // The toolbar slot of a button; values outside the buttons take the centre.
  static ZVM::Shell::ZVMToolbarButtonSlot GetToolbarSlotForButton(RollmereToolbarButtons button);
  // The label key of a button's text.
  static const char* GetToolbarButtonLabelKey(RollmereToolbarButtons button);
  void SetUpToolbarButton(RollmereToolbarButtons button, const std::string& text,
                          std::function<void()> callback);
  using Manager_ZVM_Standard_UI::SetToolbarButtonInteractable;
  void SetToolbarButtonInteractable(RollmereToolbarButtons button, bool value);
  void SetToolbarButtonFlashing(RollmereToolbarButtons button, bool value);
  // The shell's toolbar when it is the dice toolbar (from the toolbar template), else null.
  Controller_Roll_Mere_Toolbar* toolbarController() const;
  // The dice toolbar's settings and preview buttons.
  void SetAuxiliaryToolbarButtonsInteractable(bool value);
  // The cross-promotion tray when it is ready, else the store page of the maker's games.
  void HandleToolbarGamesButtonPressed();
  // The tray beside the toolbar, from its template (nothing without one).
  void CreateCrossPromoTray();
  // Takes the made tray: initialised with the UI's layouts, badging the toolbar once ready, its
  // toggles passed on to the events screens.
  void AttachCrossPromoTray(ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray* tray);
  // The tray fits its dice to the screen again whenever the last view is popped.
  void SubscribeTrayToLastViewPopped(Controller_Roll_Mere_Player_Tray* tray);
  // Badges the more-games button when a promotion is still to be seen.
  void HandleCrossPromoTrayReady();
  // False while the tray is missing or not ready; else it toggles, the more-games badge goes
  // and the tray comes to the front.
  bool ShowCrossPromoTrayIfAble();
  void SetToolbarButtonBadged(RollmereToolbarButtons button, bool badged);
  bool IsToolbarButtonBadged(RollmereToolbarButtons button) const {
    return badgedButtons_[static_cast<size_t>(GetToolbarSlotForButton(button))];
  }
  // The shell's, then the tray forced closed.
  void SetHUDVisible(bool argIsVisible) override;
  // The open tray blocks the points on it; otherwise the shell answers.
  bool IsScreenPointBlockedByUI(const eng::Vector2& argScreenPoint) override;
  eng::ObjPtr<ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray> crossPromoTray;
  void HandleToolbarInfoButtonPressed() {}
  void HandleToolbarPlayButtonPressed();
  void HandleToolbarLeaguesButtonPressed();
  // When no game is in progress the play button flashes; then the match schedules its
  // automatic hints.
  void HandleLastViewPopped();

  // The board's offsets for the layout, the device, the toolbar and the handedness; exactly
  // one background shows.
  void UpdateGameContainerSize();
  // A right-handed request mirrors a rectangle on the right half to the left half, a
  // left-handed one a rectangle on the left half to the right half; others stay.
  static void MirrorRectTransformHorizontal(eng::LayoutRect* rect, bool isRightHanded);
  // The play menu's buttons: the skip-tutorial button alone during a tutorial deal, else a
  // new standard game and a new plus game.
  ZVM::Shell::Config_ZVM_Play_Buttons GetPlayMenuButtons();

  eng::ObjPtr<eng::LayoutRect> gameplayUIRoot;
  eng::ObjPtr<eng::Image> backgroundPortrait;
  eng::ObjPtr<eng::Image> backgroundLandscape;
  eng::ObjPtr<eng::Label> debugFPSLabel;
  ZVM::Shell::Set_ZVM_Toolbar_Icon toolbarIcons;
  // Tablet layouts: the shell's answer unless set.
  std::optional<bool> isTabletOverride;
  bool IsTabletScreen() const override;
  // The info panel's hint button follows the toolbar's.
  void SetInformationPanelHintButtonInteractable(bool argAllow) override;
  Container_Roll_Mere_Game& gameContainer() { return container_; }
  // Shows or hides the dice game UI's root object (the UI root rectangle's object).
  void SetActive(bool hasShow);

  // ---- Deal flow ------------------------------------------------------------------------------

  // Every new deal the player asks for: during a game already played (not a tutorial deal) the
  // forfeit box asks first and only its confirmation deals; otherwise the deal is at once. The
  // play menu goes away in both cases.
  void DealNewGameFromPlayMenu(GameType gameType, bool argIsFTUE, bool skipLeaguesHub);
  // ROLLMERE_FORFEIT_GAME_HEADER / _BODY with the privacy picture: ZVM_CANCEL (grey) reports
  // false, ROLLMERE_FORFEIT_GAME_CONFIRM (blue) true. Returns the box shown.
  ZVM::Shell::Controller_ZVM_Message_Box* ShowForfeitConfirmationDialog(
      std::function<void(bool)> onDialogClosed);
  // The previous game type kept, the game forfeited, the results, preview, customisation and
  // wheel screens closed, the hand-held tutorial ended; then the leagues game dealt (or the
  // hub shown) and the new game's type and tutorial flag set.
  void DealNewGame(GameType gameType, bool argIsFTUE, bool skipLeaguesHub);
  void DismissPlayMenu() override;
  // The play menu goes at once (no tween) and the progression bar hides.
  void DismissPlayMenuImmediately();
  // The view becomes the first child of its parent, behind its siblings; nothing without one.
  static void SendToBack(eng::Transform* view);
  // A list view from the shell's list template titled title with a ZVM_DONE button, the
  // entries added, onClose run by its done button; shown with the default sound.
  ZVM::Shell::Controller_ZVM_List_View* CreateAndShowSettingsMenu(
      const std::string& title, ZVM::Shell::ListViewEntries entries, std::function<void()> onClose);
  // The same list whose done button dismisses it (destroyed on dismissal when asked).
  ZVM::Shell::Controller_ZVM_List_View* ShowListView(const std::string& title,
                                                     ZVM::Shell::ListViewEntries entries,
                                                     bool destroyOnDismiss);

  // ---- Info popups, warnings and the checkpoint -------------------------------------------------

  // False while the board animates, while the match deals, with no game in progress and while
  // the end of the game plays.
  bool ShouldShowInfoPopupOrTooltip();
  // Closes the info popups and clears the tooltips.
  void ClearAllTooltips();
  // The checkpoint popup, made at the first update (switched off) from its template.
  eng::ObjPtr<Controller_Checkpoint> checkpointPopupController;
  // Unless it shows already; the leagues hub and the settings menu stay above it.
  void ShowCheckpointPopup();
  void DismissCheckpointPopup();
  // The warning box shown last.
  eng::ObjPtr<Controller_Roll_Mere_Warning> warningPopupController;

  // Popups.
  // The warning box for the score type from its template (its ticked box stops further ones).
  void ShowWarningPopup(Slot_Roll_Mere_ScoreType kind);
  // The simple two-button popup from its template: the left button plays the keep-practising
  // sound and declines, the right one the play sound and accepts; it comes in with its own
  // show sound. Without a template (logged) the answer waits for AnswerSkipTutorial.
  void ShowSkipTutorialPopup(std::function<void()> onDecline, std::function<void()> onAccept);
  // The player's answer: the shown popup's button of that side, else the waiting answer;
  // nothing when the question is not open.
  void AnswerSkipTutorial(bool accept);
  bool IsSkipTutorialPopupOpen();
  // The skip-tutorial popup while it shows, else null.
  Controller_Roll_Mere_Simple_Popup* skipTutorialPopup();
  // The paged welcome popup for a game type; the close is kept for CloseWelcomePopup.
  void ShowWelcomePopup(GameType type, int32_t startPage, bool keepOpenUntilEnd,
                        std::function<void()> onClose);
  void CloseWelcomePopup();
  // The paged how-to-play popup for a game type: its close dismisses it, then runs argDoneCallback.
  void ShowHowToPlayPopup(GameType type, int32_t startPage, bool keepOpenUntilEnd,
                          std::function<void()> argDoneCallback);
  // The hand-held tutorial, made under the board from its template (a tutorial already
  // running is kept), set up again with animation and sound.
  void ShowHandHeldFTUE();
  eng::ObjPtr<Controller_Roll_Mere_Handheld_FTUE> handHeldFTUEController;
  // The hand-held tutorial goes (a new deal, a skipped tutorial); nothing without one.
  void EndHandHeldFTUE();
  // The play menu's skip-tutorial button: the hand-held tutorial, when there is one, ends.
  void HandleSkipTutorialButtonPressed();
  // Unless one shows already: the onboarding popup of the game type from its template; its
  // close plays the close sound, its deal the deal sound and then deals a tutorial game of the
  // type (plus for any type but standard) without the leagues hub.
  void ShowOnboardingPopup(GameType targetGameType);
  eng::ObjPtr<Controller_Roll_Mere_Onboarding_Popup> onboardingPopupController;
  // The flush how-to popup (made at the first update from its template), unless it shows.
  void ShowHowToFlushPopup();
  eng::ObjPtr<Controller_Roll_Mere_FTUE_Flush> flushPopupController;
  // The info panel's cash bubble shows.
  void RefreshCashBubble();
  // The face wheel page (made at the first update from its template), drawn with the match's
  // wheel and shown unless it shows already; the spin button stops taking taps.
  void ShowWheelPopup();
  eng::ObjPtr<Controller_Roll_Mere_Wheel_Page> wheelPageController;
  // The action button's spin button (nothing without the action buttons).
  void ShowSpinButton(bool animate);
  // The wheel page as after a spin to wheelIndex (a resumed game with a result pending).
  void SetWheelAlreadySpun(int32_t wheelIndex);
  // The customisation screen (made at the first update from its template) for the player's
  // die, unless it shows already; its dismissal is OnCustomizationPopupDismissed.
  void ShowDiceCustomizationPopup();
  eng::ObjPtr<Controller_Roll_Mere_Customization> customizationController;
  // The customisation screen went: both trays repaint their dice, then the match goes on from
  // its checkpoint.
  void OnCustomizationPopupDismissed();
  // The unlock popup (made at the first update from its template), unless it shows already,
  // set up for the face; onDismissed runs once, when that showing ends. Without the popup the
  // dismissal is kept for DismissNewlyUnlockedFaceInfoPopup.
  void ShowNewlyUnlockedFaceInfoPopup(const Face_Yacht_Die& face,
                                      std::function<void()> onDismissed);
  eng::ObjPtr<Controller_Roll_Mere_Unlock_Popup> unlockPopupController;
  // The customisation how-to on the unlock popup, unless it shows already.
  void ShowHowToCustomizationPopup();
  // The keep-both-faces how-to on the unlock popup, unless it shows already.
  void ShowKeepBothInfoPopup();
  void DismissNewlyUnlockedFaceInfoPopup();
  // The preview button was used; without a valid game state the request is logged and ends.
  // Otherwise, unless it shows already, the preview popup (made at the first update from its
  // template) shows both players' dice in the game type's face art.
  void ShowDieFacePreviewPopup();
  eng::ObjPtr<Controller_Roll_Mere_Die_Face_Preview_Popup> dieFacePreviewController;
  // Unless the end of the game or a checkpoint plays, or the game is complete.
  void TryShowDiceFacePreviewPopup();
  // The popup that explains the face wheel (the unlock popup's wheel how-to, whose dismissal
  // runs onDone); without the popup nothing shows and onDone runs at once.
  void ShowHowToWheelPopup(std::function<void()> onDone);
  // The in-game settings popup from its template, unless it shows already: its close button
  // dismisses it, its switches show the options, and its end-game button runs onEndGame
  // (EndGameFromSettingsPopup). Without a template (logged) only onEndGame is kept.
  void ShowSettingsPopupController(std::function<void()> onEndGame);
  // The popup goes (when it shows), then the kept end-game action runs.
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
  // The banner's canvas x becomes half the scorecard's world x; its y stays.
  void PositionHintBannerOnScorecard();
  // The shell's banner view, made from its template, becomes hintBanner's view: the situational
  // hints show on it.
  void InitializeHintTextBanner() override;

  // Toolbar, HUD and layouts.
  // The hint button as wanted; the toolbar's hint slot takes it unless a wheel spin waits, and
  // in the hand-held first standard game only from the human's seventh turn (index 6) on.
  void SetToolbarHintButtonInteractable(bool value);
  bool toolbarHintSlotInteractable() const { return toolbarHintSlotInteractable_; }
  // A game dealt: the progression bar goes and the play button stops flashing.
  void SetUIForGameInProgress();
  // No game: the hint button is off.
  void SetUIForNoGameInProgress();
  // The info popups close and the tooltips clear.
  void HandleGameComplete();
  // At most once a session and only after a completed game: the burst promotion (a day after
  // install, when one is configured and shows for the server's time), else the rating prompt
  // after a win. True when one showed.
  bool AttemptToDisplayEndGamePrompt(bool argPlayerWon);
  bool hasShownEndGamePrompt = false;
  // A new victory sequence over the shell's victory view with the texts, the record flag, the
  // full animations and the shell's standard and smaller font sizes.
  std::shared_ptr<ZVM::Shell::Sequence_ZVM_Victory_Animation> CreateVictorySequence(
      const std::string& headerText, const std::string& subheaderText, bool gotNewRecord);
  // The end of a match: the results screen opens in the end-of-game flow, with no completion.
  void OpenGameResultsScreen();
  // Unless it shows already: the score card fades, the results screen is made from its
  // template (its prompt is AttemptToDisplayEndGamePrompt, its dimmer the shared one, dimming),
  // set for the end-of-game flow or not and shown; onComplete runs when it has come in. The
  // progression bar comes to the front and the results tray asks
  // SelectResultsCrossPromoTrayOpenAnimType how to open.
  void ShowGameResultsPopup(bool isEndGameFlow, std::function<void()> onComplete);
  eng::ObjPtr<Controller_Game_Results> gameResultsController;
  // Bounce or Scroll, drawn by a generator seeded with the frame count (never None).
  static ZVM::CrossPromo::ResultsTrayOpenAnimType SelectResultsCrossPromoTrayOpenAnimType(
      int32_t frameCount);
  static ZVM::CrossPromo::ResultsTrayOpenAnimType SelectResultsCrossPromoTrayOpenAnimType();
  void UpdatePlayMenu();
  void OnScreenSizeChanged();
  // The customer-service badge on the dice screens: the settings menu's "CustomerSupport" row
  // and the settings buttons.
  void UpdateCustomerServiceBadging(bool show);
  bool customerServiceBadgeShown = false;
  // In every layout of the settings menu (when there is one), the first "CustomerSupport" row
  // gets the shell's badge or loses it.
  void UpdateSettingsMenuBadging(bool show);
  // The info panel's settings button gets the shell's badge or loses it.
  void SetSettingsButtonBadged(bool show);
  // The settings menu, unless the end of a game or a checkpoint is playing.
  void TryShowSettingsMenu();
  using Manager_ZVM_Standard_UI::ShowSettingsMenu;
  // The shell's menu, then customer service is asked whether a reply waits: the answer badges
  // the menu and the settings button, and a waiting reply scrolls every layout of the menu to
  // the "Header_Information" row.
  void ShowSettingsMenu(Action argOnTweenInComplete) override;
  // A box with the title, the text and an entry field of at most 10 characters filled with
  // inputText: ZVM_CANCEL (red) closes it, ZVM_OK (blue) hands the field's text to onSubmitted
  // and closes it. Returns the box shown (none without a message-box template).
  ZVM::Shell::Controller_ZVM_Message_Box* ShowStringInputMessageBox(
      const std::string& title, const std::string& mainText, const std::string& inputText,
      std::function<void(const std::string&)> onSubmitted);
  static constexpr int STRING_INPUT_CHARACTER_LIMIT = 10;
  // The shell's badge template as a badge (none without one in the definitions).
  const KVX::KVXBadge* BadgeTemplate();

  // The welcome / how-to-play popup while it exists. Its displayed page is switched off while
  // another view is shown over it, and on again when it is the top view once more.
  eng::ObjPtr<ZVM::Shell::Controller_ZVM_Paginated_Popup> tutorialView;
  void TryHideTutorialDisplayedPage();
  void TryShowTutorialDisplayedPage();

  // The emote bubbles beside the portraits, made under the gameplay root at the first update.
  eng::ObjPtr<RollmerePlayerBubblesController> playerBubblesController;
  void SetupPlayerBubbleController();
  // The results screen's tray: the shell's template replaced by its copy under the UI root.
  void CreateResultsScreenCrossPromoTray();
  // The leagues hub is closing (each of its layouts tells, through the dice leagues manager):
  // by its close button, with the game complete, the play menu shows; inside a platform match
  // the finished match's end goes to the platform.
  void HandleLeaguesHubCloseButtonClicked(bool byCloseButton);
  // The dice app is the toast system's host.
  void SetupToastSystem() override;
  // The dice app's statistics and settings rows; a confirmed reset clears every record of the
  // dice statistics.
  ZVM::Shell::ListViewEntries GetStatisticsMenuEntries() override;
  void HandleResetStatistics() override;
  // The framework's handling (the screen and the mirroring views), then the toolbar and the
  // hand-held tutorial with the stored preference, then the board's offsets.
  void HandleHandednessChanged(KVX::KVXHandedness handedness) override;
  // The dice game has no header or playfield button: only the toolbar's buttons follow.
  void SetHUDButtonsInteractable(bool argInteractable) override;
  ZVM::Shell::ListViewEntries GetSettingsMenuEntries() override;

  // The screens of an on-screen session. The settings popup, when open, is closed before the
  // score popup opens.
  // The in-game settings popup while it shows, else null.
  ZVM::Shell::Controller_UI_Settings_Popup* settingsPopupController();
  // Dismisses the settings popup when it shows; its end-game action is dropped.
  void CloseSettingsPopup();
  // Opens the score popup of a finished match (replacing one still open).
  void ShowDisplayScorePopup(int32_t score, int32_t timeBonus, int32_t coachScore,
                             std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo,
                             bool canPlayAgain, std::function<void()> onClose,
                             std::function<void()> onPlayAgain);
  // The score popup last opened (closed or not), or null.
  const std::shared_ptr<Popup_Roll_Mere_Display_Score>& displayScorePopup() const {
    return displayScorePopup_;
  }
  // Unless it is shown already: the continue popup, counting down to the expiry, with the
  // listener, its resume and exit closing it.
  void ShowContinueGamePopupController(const rt::DateTime& expireDate,
                                       Corvel::Game::Popup_Continue_Game::IListener* listener);
  // The continue popup shown now (on the view stack, not being dismissed), or null.
  Corvel::Game::Popup_Continue_Game* continueGamePopupController();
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
  eng::ObjPtr<Controller_Roll_Mere_Scorecard> scoreCardController;
  eng::ObjPtr<Controller_Roll_Mere_Player_Tray> diceOpponentTray;
  eng::ObjPtr<Controller_Roll_Mere_Player_Tray> dicePlayerTray;

  // The number faces of the score card's upper rows.
  std::shared_ptr<Icons_Roll_Mere_Scoring> scoringIcons;
  // A tooltip request from the board (a category icon's tap): handed to the tooltip layer's
  // displayer when one is installed.
  void TryDisplayTooltip(const Settings_Tooltip& settings);
  std::function<void(const Settings_Tooltip&)> tooltipDisplayer;
  // The tooltip layer, made at the first update under the UI root from its template; it fills
  // tooltipDisplayer and asks ShouldShowInfoPopupOrTooltip before each bubble.
  eng::ObjPtr<Controller_Roll_Mere_Tooltips> tooltipsController;
  // The score card's info buttons.
  // Only while the info gate is open and no info popup shows.
  // Each made anew from its template with the active game's rules: the upper-bonus popup reads
  // the bonus score in its header and the minimum and the score in its body; the bonus
  // five-of-a-kind popup its points. Both pages follow the game type; close dismisses it.
  void TryShowUpperBonusInfoPopup();
  void ShowBonusQuintzoInfoPopup();
  // The info popup shown last (upper bonus or bonus five of a kind: they are one kind).
  eng::ObjPtr<Controller_Roll_Mere_Upper_Bonus_Info_Popup> upperBonusInfoPopupController;
  // The scorecard popup, made at the first update (switched off) from its template.
  eng::ObjPtr<Controller_Roll_Mere_Scorecard_Popup> scorecardPopupController;
  // The match hears that the button was used; unless it shows already and with a valid game,
  // the popup takes the game's scores and shows.
  void ShowScorecardPopup();

  // The particle effect for a score in a slot; the board takes it at the first update (with
  // the emote bubbles).
  std::shared_ptr<const RollmereScoreQualityDefinitions> scoreQualityDefinitions;
  // The dice animation parameters; the driver uses their defaults while there are none.
  std::shared_ptr<Parameters_Roll_Mere_Animations> animationsParameters;
  bool toolbarHintButtonInteractable = false;
  bool playMenuDealNewGameClicked = false;
  bool leaguesDealNextGameClicked = false;

 protected:
  void OnDestroy() override;
  void HandlePushedView(KVX::KVXIPresentableUIView* view) override;
  void HandlePoppedView(KVX::KVXIPresentableUIView* view) override;

 private:
  void Record(const std::string& line) const;
  void ShowInfoPopup(const KVX::KVXStringBackedAsset* path, const std::string& header,
                     const std::string& body, bool isPlusMode);
  void DismissInfoPopups();
  eng::ObjPtr<KVX::KVXBadge> badgeTemplate_;

  Container_Roll_Mere_Game container_;
  Container_Roll_Mere_Game::Recorder recorder_;
  std::function<void()> unlockedDismissed_;
  std::function<void()> welcomeClose_;
  std::function<void()> skipDecline_;
  std::function<void()> skipAccept_;
  std::function<void()> settingsEndGame_;
  eng::ObjPtr<ZVM::Shell::Controller_UI_Settings_Popup> settingsPopup_;
  eng::ObjPtr<Controller_Roll_Mere_Simple_Popup> skipTutorialPopup_;
  bool toolbarHintSlotInteractable_ = false;
  std::array<bool, 5> badgedButtons_{};
  std::shared_ptr<Popup_Roll_Mere_Display_Score> displayScorePopup_;
  eng::ObjPtr<eng::SceneObject> continuePopupObject_;
  eng::ObjPtr<eng::SceneObject> replayControlsObject_;
};

}  // namespace Rollmere
