// The UI manager of every game built on the standard shell, over the framework's UI manager.
// At its first update it makes the shell's views from the game's template definitions
// (prefabDefs), in this order: toolbar (child 1 of the UI root, inactive), header (child 2,
// active), play menu (inactive), toast system (only with a toast-system path), results
// screen, settings menu, victory and experience animations (drawn last, inactive) and hint
// banner (inactive); each view is initialised for the current and the supported layouts.
// Without definitions it makes no views. Every frame it drives the progression bar (while
// progression is enabled), the toast system and the events playfield button. It shows and
// hides the HUD (toolbar and header) as one, plays the window sounds of the view stack,
// raises onLastViewPopped each time a pop leaves no view that will be showing, blocks and
// unblocks input and answers the toast system as its host.
//
// It also offers the progression steps their screens (the experience header, the progression
// bar and the level-up dialog) while it lives. Every request is reported to the recorder as
// one line, "Name(arg, arg)"; the bar itself is driven through its port. The level-up
// dialog and the gender picker are made from their templates when the definitions name them;
// either way PressLevelUpDone and PickGender also give the player's answer. A game derives its
// own manager from this one.
//
// Any callback handed over, and any hook of a view it calls, may destroy this manager: it
// stops where it is, and completions it hands out do nothing once it is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_gender.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/core/base/kvx_typed_values.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/leagues/events/manager_zvm_leaderboard_ghost_opponent.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"
#include "meta/progression/levels/port_zvm_progression_audio.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/shell/listview/list_view_entry_models.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/ui/definitions_zvm_standard_lazy_loading.h"

namespace eng {
class Canvas;
class SceneObject;
class ObjectTemplate;
class Texture2D;
}  // namespace eng

namespace KVX {
class KVXLoadingIndicator;
class KVXMultiLayoutUIBase;
}  // namespace KVX

namespace ZVM::Events::UI {
class Controller_ZVM_Events_Playfield_Button;
}
namespace ZVM::Progression::Animations {
class Animation_ZVM_Experience;
}
namespace ZVM::Progression::UI {
class Controller_ZVM_Level_Up;
class Controller_ZVM_Progression;
}  // namespace ZVM::Progression::UI
namespace ZVM::Progression::SeasonPass {
class Parameters_ZVM_Season_Pass_Animation;
class Repository_ZVM_Season_Pass_Reward_Type_Display;
}  // namespace ZVM::Progression::SeasonPass
namespace ZVM::Progression::Inventory {
class Parameters_ZVM_Inventory_Animation;
}

namespace ZVM::Shell {

class Animation_ZVM_Victory;
class Controller_ZVM_Header;
class Controller_ZVM_List_View;
class Controller_ZVM_Message_Box;
class Controller_ZVM_Play_Menu;
class Controller_ZVM_Results;
class Controller_ZVM_Toolbar;
class Host_ZVM_Progression_Screens;
class Port_ZVM_Progression_Bar;
enum class ZVMToolbarButtonSlot : int32_t;

class Manager_ZVM_Standard_UI
    : public KVX::KVXUIManager,
      public ZVM::Progression::Animations::Port_ZVM_Progression_Screens,
      public ZVM::Progression::UI::Port_ZVM_Progression_Audio,
      public ZVM::Leagues::Port_ZVM_Leagues_Shell,
      public ZVM::Events::Port_ZVM_Events_Shell,
      public ZVM::LeaderboardCollectionStreakEvent::Port_ZVM_Ghost_Frame_Locks,
      public ZVMIGameToastBehavior {
 public:
  // The events screens' calls on the shell, answered from the shell's own views and settings
  // while this is the app's UI manager: the toolbar's tops and showing state, the player's
  // handedness (the app manager's; none: left-handed), the badge template (a copy of the
  // badge path's template kept under an inactive holder), the background canvas, the
  // cross-promotion tray's toggles, the events screens' template paths (none while unset),
  // the events hub's audio hooks, the HUD, the play menu and whether the results screen shows.
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout& layout) override;
  bool IsToolbarShowing() override;
  bool IsRightHandedMode() override;
  const KVX::KVXBadge* GetBadgeTemplate() override;
  eng::Transform* GetUIBackgroundCanvas() override;
  void AddCrossPromoTrayToggledListener(const TrayToggled& listener) override;
  void RemoveCrossPromoTrayToggledListener(const TrayToggled& listener) override;
  const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) override;
  void PlayAudioHook(AudioHook which) override;
  bool IsResultsScreenShown() override;
  // The ghost opponents' frames: lockable as the player's profile knows them (no profile: none).
  bool IsFrameLockable(int32_t argFrameId) override;
  // The game's cross-promotion tray opened (true) or closed: the events screens listening hear
  // it. A game with a tray raises it from the tray's own toggle event; a listener may destroy
  // this manager.
  void HandleCrossPromoTrayToggled(bool argIsOpen);

  // The league's calls on the shell: the toolbar's far-left button and the league help popup,
  // a copy of its template with the layout's picture and the body text on its first page.
  void SetToolbarFarLeftButtonInteractable(bool interactable) override;
  std::optional<float> GetToolbarOffsetY() override;
  void ShowLeaguesHelpPopup(const eng::Component* popupTemplate,
                            const KVX::KVXStringBackedTextureAsset& imageDefault,
                            const KVX::KVXStringBackedTextureAsset& imageLandscape,
                            const KVX::Localization::LocString& bodyText) override;

  using Recorder = std::function<void(const std::string&)>;
  using ClipType = ZVM::Progression::Animations::ClipType;
  using Definitions = Definitions_ZVM_Standard_Lazy_Loading;

  // Whether the header keeps a banner for a device and orientation.
  struct Config_Playfield_Banner_Ads_Layout {
    bool showBannerForPhonePortrait = false;
    bool showBannerForPhoneLandscape = false;
    bool showBannerForTabletPortrait = false;
    bool showBannerForTabletLandscape = false;
    // A phone or tablet layout answers its portrait or landscape flag; any other device false.
    bool BannerAdEnabledForLayout(const KVX::KVXLayout& layout) const;
  };

  // The framework's UI manager when it is a standard one, else null.
  static Manager_ZVM_Standard_UI* zvmInstance();

  ~Manager_ZVM_Standard_UI() override;

  // ---- Creation -----------------------------------------------------------------------------

  // The game's template definitions; the scene's standardPrefabDefs unless a game answers its
  // own. None: the first update makes no views.
  virtual const Definitions* prefabDefs() const { return standardPrefabDefs.get(); }
  std::shared_ptr<Definitions> standardPrefabDefs;
  // The background camera's depth while it is brought to the front.
  virtual float backgroundFrontDepth() const { return 1.0f; }

  // The framework's first update, then the shell's views in their fixed order, the badge
  // template and the loading indicator's visibility.
  void DoFirstUpdate() override;
  // The framework's frame, then the progression bar, the toast system and the playfield button.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;

  // Each step may be replaced by a game; the first update keeps their order. A template that
  // does not load (or holds no view of the kind) is logged and leaves its view absent.
  virtual void CreateToolbar();
  virtual void SetUpToolbar();
  virtual void CreateHeader();
  virtual void SetUpHeader();
  virtual void CreatePlayMenu();
  virtual void SetUpPlayMenu();
  // Only with a toast-system path.
  void CreateToastSystem();
  // Run when a toast system exists; the game makes itself the host here.
  virtual void SetupToastSystem() {}
  virtual void CreateResultsScreen();
  virtual void InitializeResultsScreen();
  virtual void CreateBasicVictoryUI();
  virtual void InitializeBasicVictoryAnimation();
  virtual void CreateExperienceAnimationUI();
  virtual void InitializeExperienceAnimation();
  virtual void CreateHintTextBanner();
  virtual void InitializeHintTextBanner();
  // With the progression manager, the bar is made from progressionBarPath; without the manager,
  // or with a template that does not load, the bar stays as it was.
  virtual void PrecacheProgressionUI();
  void CreatePurchaseLoadingScreen() {}

  // ---- Views --------------------------------------------------------------------------------

  Controller_ZVM_Toolbar* toolbar() const { return toolbar_.Get(); }
  void SetToolbar(Controller_ZVM_Toolbar* value);
  Controller_ZVM_Play_Menu* playMenu() const { return playMenu_.Get(); }
  void SetPlayMenu(Controller_ZVM_Play_Menu* value);
  Controller_ZVM_Results* resultsScreen() const { return resultsScreen_.Get(); }
  Animation_ZVM_Victory* youWinAnimUI() const { return youWinAnimUI_.Get(); }
  ZVM::Progression::Animations::Animation_ZVM_Experience* experienceAnimationUI() const {
    return experienceAnimationUI_.Get();
  }
  // The hint banner made from hintBannerPath (the screen at its template's root).
  KVX::KVXMultiLayoutUIBase* hintBannerView() const { return hintBannerView_.Get(); }
  System_ZVM_Toast* toastSystem() const { return toastSystem_.Get(); }
  // The results screen's cross-promotion tray, set with the scene; may be absent.
  eng::ObjPtr<ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen> resultsScreenCrossPromoTray;
  // The experience bar; none while progression is not used.
  ZVM::Progression::UI::Controller_ZVM_Progression* progressionBarController() const {
    return progressionBarController_.Get();
  }
  void SetProgressionBarController(ZVM::Progression::UI::Controller_ZVM_Progression* value);
  // The badge template, loaded at the first update.
  const std::shared_ptr<eng::ObjectTemplate>& badgePrefab() const { return badgePrefab_; }
  float reduceHeaderIntroAnimSpeedByPercentage() const {
    return _reduceHeaderIntroAnimSpeedByPercentage;
  }

  // Scene wiring.
  eng::ObjPtr<KVX::KVXLoadingIndicator> loadingIndicator;
  KVX::KVXIntTuple youWinStandardFontSize{200, 100};
  KVX::KVXIntTuple youWinSmallerFontSize{150, 100};
  eng::ObjPtr<eng::Canvas> UIBackgroundCanvas;
  eng::ObjPtr<eng::Camera> backgroundCamera;
  float initialBackgroundCameraDepth = 0.0f;
  float _reduceHeaderIntroAnimSpeedByPercentage = 1.0f;

  // ---- HUD, toolbar and input ---------------------------------------------------------------

  // Shows or hides toolbar and header together: hiding plays both hide animations and
  // deactivates each at its own animation's end; showing activates both first.
  void SetHUDVisible(bool argIsVisible) override;
  virtual void SetHeaderButtonsInteractable(bool argAllow);
  virtual void SetToolbarButtonsInteractable(bool argAllow);
  void SetToolbarButtonInteractable(ZVMToolbarButtonSlot argSlot, bool argAllow);
  // The toolbar's top, plus the playfield button's height above it while that button shows.
  float GetToolbarTop() override;
  // Toggles only when the toolbar's state differs (argOnComplete is not called otherwise).
  virtual void SetToolbarShowing(bool argShow, Action argOnComplete);
  virtual void ToggleToolbar(Action argOnCompleted);
  virtual bool IsScreenPointBlockedByUI(const eng::Vector2& argScreenPoint);
  void DisableInput();
  void EnableInput();
  bool IsInputEnabled() const;
  void BringBackgroundCameraToFront();
  void SendBackgroundCameraToBack();

  // ---- Results screen -----------------------------------------------------------------------

  virtual Controller_ZVM_Results* ShowResultsScreen(Action argOnTweenInComplete);
  virtual void DismissResultsScreen(Action argOnDismiss);

  // ---- Toast host ---------------------------------------------------------------------------

  // Refuses no record (the toast system refuses on a true answer).
  bool CanEnqueueToast(const Config_ZVM_Toast_Base* argConfig) override;
  // No view shown at all and the loading screen not up.
  bool CanDisplayToast() override;
  // A shown toast's time does not run down: it leaves when dismissed.
  bool PerUpdateCanDismissToast() override { return false; }
  // Drops the first queued record, when a toast system exists.
  void DequeueNextToast();

  // ---- Loading indicator --------------------------------------------------------------------

  // The indicator's operation id (0 without an indicator).
  uint32_t ShowLoadingIndicator(std::function<void()> argOnCancel, float argVisualDelay,
                                bool argAllowCancel) override;
  void DismissLoadingIndicator(uint32_t argId) override;
  // The indicator's visibility delegate: shows or dismisses it as a view.
  void SetLoadingIndicatorVisibility(bool argVisible);

  // ---- Hooks a game replaces ----------------------------------------------------------------

  void ShowPlayMenu() override {}
  virtual void DismissPlayMenu() {}
  virtual void ReloadGameBackground() {}
  virtual void HandleFirstViewPushed() {}
  virtual eng::LayoutRect* GetPlayButtonRectTransform() { return nullptr; }
  bool IsSagaMapEnabled() const { return false; }
  bool ShowDealBasedHeaderContent() const { return false; }
  void CheckIfNeedToShowBannerAd() {}
  void CheckIfNeedToShowBannerAd(KVX::KVXIPresentableUIView* argView) { (void)argView; }
  virtual void ForceShowBannerAd(bool argShow) { (void)argShow; }

  // ---- Recording and progression screens ----------------------------------------------------

  void SetShellRecorder(Recorder recorder) { shellRecorder_ = std::move(recorder); }

  // The experience step of a game's result (the header clip by type, the bar hidden at the
  // end unless a level-up follows).
  std::shared_ptr<ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation>
  CreateExperienceAnimationSequence(
      uint32_t argExperienceEarned, ClipType argClipType, bool argHideProgressionUIAtEnd,
      std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp> argResult);

  // The header's, then the toolbar's buttons, then the playfield button.
  virtual void SetHUDButtonsInteractable(bool argInteractable);

  // The meta-game header, or null.
  Controller_ZVM_Header* header() const;
  void SetHeader(Controller_ZVM_Header* value);
  // Banner ads: the header's answer for the current layout, and the platform's support.
  virtual bool ShouldCurrentLayoutEnableHeaderBannerAds();
  virtual bool DoesGameSupportBannerAdsForDevicePlatform() { return true; }
  bool ShouldBannerAdBeShowing() const { return false; }
  // Nothing in the base; a game shows its main screen.
  virtual void ShowMain() {}

  // ---- Menus and dialogs (manager_zvm_standard_ui_menus.cpp) ----
  // Every game's message boxes and list views, the settings, statistics, legal and
  // data-rights menus and the fixed dialogs. Texts are localisation keys resolved when built
  // (the legal and data-rights lists in English). To show is ShowView with the view's own
  // tween and the default sound; to dismiss is DismissView ignoring the view state. On a
  // tablet the settings menus replace one another (settings -> legal -> data rights, and back
  // on dismissal); on a phone they stack. Every callback may be absent, and may destroy this
  // manager.

  // A new box from the definitions' messageBoxPath (the shell's own template while it is unset);
  // not shown.
  Controller_ZVM_Message_Box* CreateMessageBox();
  void ShowMessageBox(const KVX::KVXMessageBoxConfig& config) override;
  // A new box filled from the record and shown (without its tween when the record skips it).
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(
      const KVX::KVXMessageBoxConfig& config) override;
  // The resource name of the app's icon for message boxes; a game supplies it.
  virtual std::string GetMessageBoxAppIcon() { return {}; }

  // The daily streak's new-feature prompt's play button, outside a game: the game deals its
  // next game. The shell has none to deal: it logs the missing override.
  virtual void OnDailyStreakNewFeaturePromptPlayClicked();
  // The freeze or no-ads prompt of the daily streak while it is on screen.
  eng::ObjPtr<Controller_ZVM_Message_Box> rewardPromptMessageBox;
  // Whether the daily streak may queue its earned no-ads time toast (not in the shell).
  virtual bool CanShowDailyStreakToast() { return false; }

  // The level-up dialog from levelUpPath, handed the level, picture, text and a done that
  // dismisses it and then runs doneCallback; shown and returned (none without the template).
  virtual ZVM::Progression::UI::Controller_ZVM_Level_Up* ShowLevelUpDialog(
      uint32_t newLevel, std::shared_ptr<eng::Texture2D> rewardTexture,
      const std::string& rewardText, Action doneCallback);
  // The level-up dialog last shown.
  eng::ObjPtr<ZVM::Progression::UI::Controller_ZVM_Level_Up> levelUpController;
  // The gender picker from genderPickerPath: a pick plays the male or (for any other gender)
  // the female sound, sets the title gender, dismisses the picker and runs doneCallback.
  // Without the template the answer comes through PickGender.
  void ShowGenderPickerDialog(Action doneCallback);

  // ---- Meta-game hooks a game fills (nothing in the shell unless said) ----
  void ShowWeeklyEventsNewEventPrompt() {}
  // Closes the play menu, finishes the outgoing tween and shows the weekly events.
  virtual void OnWeeklyEventsNewEventPromptTryNowPressed();
  virtual void ShowWeeklyEventsPopup() {}
  virtual void ShowWeeklyEventsComingSoonPopup() {}
  void ShowEndEventPopup() {}
  void ShowWeeklyEventSagaMapBlockerPopup(int32_t unlockedLevel) { (void)unlockedLevel; }
  virtual void OnWeeklyEventSagaMapBlockerPopupPlayButtonPressed() {}
  void ShowWeeklyEventSagaMap(bool unlockNextLevel) { (void)unlockNextLevel; }
  void ShowWeeklyEventsGameWonPopup(Action argOnShown, Action argOnCloseButtonClicked) {
    (void)argOnShown;
    (void)argOnCloseButtonClicked;
  }
  void ShowWeeklyEventsEndingSoonPopup() {}
  void CreateWeeklyEventsPlayfieldButton() {}
  void ShowWeeklyEventsBadgeScreen() {}
  void DismissSagaMap() {}
  virtual void OnWeeklyEventSagaMapPlayButtonClicked() {}
  virtual void OnWeeklyEventSagaMapEarnBadgeAnimationCompleted(bool wasAnimationPlayed) {
    (void)wasAnimationPlayed;
  }
  // Plays windowInSound only.
  virtual void ShowWeeklyEventSoftFailPopup();
  virtual KVX::KVXIPresentableUIView* CreateWeeklyEventSoftFailPopup(
      const std::string& argAnalyticsPopupName) {
    (void)argAnalyticsPopupName;
    return nullptr;
  }
  // The saga map's level transition has ended: input comes back.
  void OnWeeklyEventSagaMapLevelTransitionCompleted() { EnableInput(); }
  virtual void ShowSeasonPassScreen(const std::string& argEntryPoint, Action argOnDismiss) {
    (void)argEntryPoint;
    (void)argOnDismiss;
  }
  virtual void ShowSeasonPassIAPPopup() {}
  virtual void ShowSeasonPassStartPopup() {}
  virtual void ShowSeasonPassEndPopup() {}
  virtual void ShowSeasonPassPurchaseConfirmationPopup(bool argShouldShowNoAdsMessage) {
    (void)argShouldShowNoAdsMessage;
  }
  virtual void OnNewSeasonPassStarted() {}
  virtual void OnGoalsGameDealt() {}
  void SetupInventoryHeader() {}
  virtual void SetInventoryHeaderShown(bool argShow, bool argAnimate) {
    (void)argShow;
    (void)argAnimate;
  }
  void BlockInventoryHeaderFromShowingForPopup(KVX::KVXIPresentableUIView* popup) { (void)popup; }
  void UnblockInventoryHeaderFromShowingForPopup(KVX::KVXIPresentableUIView* popup) { (void)popup; }
  virtual void ShowInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) { (void)popup; }
  virtual void DismissInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) { (void)popup; }
  virtual bool ShouldShowPersistentInventoryHeader() { return false; }
  virtual void SetCoinPlusButtonActive(bool argActive) { (void)argActive; }
  virtual void DismissBoosterRefillPopup() {}
  virtual void SyncDisplayedChargeCountForItemID(int32_t argItemID) { (void)argItemID; }

  // A new list from the definitions' listViewPath (the shell's own template while it is unset).
  Controller_ZVM_List_View* CreateListViewController();
  // A filled list, not shown; an empty button text gives ZVM_DONE.
  virtual Controller_ZVM_List_View* CreateASettingsMenu(const std::string& titleString,
                                                        ListViewEntries entries, Action argOnClose,
                                                        const std::string& buttonText,
                                                        bool argDestroyOnDimiss);
  Controller_ZVM_List_View* CreateAndShowListView(const std::string& titleString,
                                                  ListViewEntries entries, Action argOnClose,
                                                  const std::string& buttonText,
                                                  bool argDestroyOnDimiss);
  virtual void CreateSettingsMenu();
  // Fills settingsMenu with the game's rows, inactive and named "SETTINGS_MENU".
  virtual void SetUpSettingsMenu();
  virtual void ShowSettingsMenu();
  virtual void ShowSettingsMenu(Action argOnTweenInComplete);
  virtual void DismissSettingsMenu();
  virtual void RefreshSettingsMenu();
  virtual void HandleGoalsButtonPressed() {}
  // The rows of the game's menus; none in the base.
  virtual ListViewEntries GetSettingsMenuEntries() { return {}; }
  virtual ListViewEntries GetStatisticsMenuEntries() { return {}; }

  virtual Controller_ZVM_List_View* CreateStatisticsMenu();
  virtual void InitializeStatisticsMenu();
  void ShowStatisticsMenu();
  void DismissStatisticsMenu();
  // ZVM_RESET: ZVM_YES (red) resets and refreshes the statistics, ZVM_NO (blue) only closes.
  virtual void ShowResetStatisticsPrompt();
  // The game resets its statistics.
  virtual void HandleResetStatistics() {}

  // "PrivacyPolicy" and "TermsOfService".
  virtual void ShowLegalSettings();
  void DismissLegalSettings();
  // "userDataPortability", "userDataDeleteMyData" and, under GDPR, "userDataRevocation".
  virtual void ShowUserDataRightsSettings();
  void DismissUserDataRightsSettings();

  void ShowInternetConnectionRequired(Action argOnDismissCallback) override;
  void ShowAdNotAvailableMessage(Action onConfirm) override;
  void ShowNoSkippingAdMessage(Action onConfirm) override;
  // ZVM_MAYBE_LATER calls back; ZVM_OPEN opens the developer options first.
  void ShowDisableDontKeepActivitiesPrompt(Action argOnDismissCallback);
  // ZVM_CANCEL (red) closes; ZVM_REDEAL for goals, else ZVM_NEW_DEAL (blue), deals.
  void ShowDealForfeitPopup(Action onDealPressed, bool showGoalsRedeal);
  Controller_ZVM_Message_Box* ShowWeeklyEventDealObjectiveFailedPopup();
  // None while CanUserDisableOutOfMovesDetection() is false, as in the shell.
  Controller_ZVM_Message_Box* CreateOutOfMovesMessage(Action gameOverYesAction,
                                                      Action onDismissCallback);
  virtual bool CanUserDisableOutOfMovesDetection() { return false; }
  // Whether the device counts as a tablet (the screen manager's answer).
  virtual bool IsTabletScreen() const;

  // The shell's own templates, made when a box or list is first asked for without a set path.
  eng::ObjPtr<Controller_ZVM_Message_Box> messageBoxPrefab;
  eng::ObjPtr<Controller_ZVM_List_View> listViewPrefab;
  eng::ObjPtr<Controller_ZVM_List_View> settingsMenu;
  eng::ObjPtr<Controller_ZVM_List_View> statisticsMenu;
  eng::ObjPtr<Controller_ZVM_List_View> legalSettings;
  eng::ObjPtr<Controller_ZVM_List_View> userDataRightsSettings;
  // ---- end of menus and dialogs ----

  // The screens of the progression steps.
  void ShowExperienceHeader(const std::string& headerText, const std::string& bonusText,
                            ClipType clip) override;
  void HideExperienceHeader() override;
  float GetExperienceClipLength(ClipType clip) override;
  // The audio bank's bonusXPMessageSound (nothing without a bank or the hook).
  void PlayBonusXPMessageSound() override;
  // The experience bar, driven through the bar's port (no bar while none is held or the port
  // is empty). Show: the bar's show for the current layout; without a bar argShownCallback
  // runs at once. Hide: the bar's hide; without a bar nothing, and argHiddenCallback does not
  // run. Interactable: the bar's SetInteractable, then BringToFront. The fill starts at
  // startPos (the experience header's place for the steps). Callbacks may destroy this manager.
  void ShowProgressionUI(bool withInteraction, std::function<void()> argShownCallback) override;
  void HideProgressionUI(Action argHiddenCallback);
  void HideProgressionUI() override { HideProgressionUI(nullptr); }
  void SetProgressUIInteractable(bool isInteractable) override;
  void StartProgressionAnimation(const eng::Vector3& startPos, uint32_t awardXp,
                                 Action argAnimCompleteCallback);
  void StartProgressionAnimation(uint32_t xpEarned) override;
  void CancelProgressionAnimations(bool useOnCompleteCallback);
  // The steps' cancel never runs the fill's completion.
  void CancelProgressionAnimation() override { CancelProgressionAnimations(false); }
  // The bar reads the progression again (nothing without a bar).
  void ReloadProgressionView() override;
  void ShowLevelUpDialog(uint32_t level, const std::shared_ptr<eng::Texture2D>& rewardPicture,
                         const std::optional<std::string>& rewardText,
                         std::function<void()> onDone) override;
  void ShowGenderPicker(std::function<void()> onDone) override;
  // The bar's title list opening runs onShown while this manager lives (nothing without a bar);
  // the level-up dialog last made, while it exists, hears that the list was opened.
  void SetOnTitleListShown(std::function<void()> onShown) override;
  void LevelUpTitleListShown() override;
  // The bar re-reads the player's title.
  void ShowProgressionAutomaticTitle() override;
  // The progression sounds of the audio manager's hook bank (none without one).
  ZVM::Progression::UI::ZVMProgressionBarSounds BarSounds() override;

  // The player's answers; nothing when the dialog or picker is not open.
  void PressLevelUpDone();
  void PickGender(KVX::KVXGender gender);
  bool IsLevelUpDialogOpen() const { return static_cast<bool>(levelUpDone_); }
  bool IsGenderPickerOpen() const { return genderPickerOpen_; }
  // The picker shown from the template while it is open (none without the template).
  eng::Component* GenderPickerView() const { return genderPickerView_.Get(); }

  Config_Playfield_Banner_Ads_Layout headerBannerAdConfig;
  // Raised each time a pop leaves no view that will be showing.
  KVX::KVXEvent<> onLastViewPopped;

  bool hudButtonsInteractable = true;
  // What was last asked of the bar (whether or not one is held).
  bool progressionUIShowing = false;
  bool progressUIInteractable = false;
  // Seconds of the experience header's clips.
  float experienceStandardClipLength = 2.0f;
  float experienceBonusClipLength = 3.5f;

  // Scene-set settings of the season pass and the inventory (may be absent). The registered
  // manager hands each one set to its screens when it is created and at its first update.
  const std::shared_ptr<ZVM::Progression::SeasonPass::Parameters_ZVM_Season_Pass_Animation>&
  seasonPassAnimationParams() const {
    return _seasonPassAnimationParams;
  }
  const std::shared_ptr<
      ZVM::Progression::SeasonPass::Repository_ZVM_Season_Pass_Reward_Type_Display>&
  seasonPassRewardTypeDisplayRepository() const {
    return _seasonPassRewardTypeDisplayRepository;
  }
  const std::shared_ptr<ZVM::Progression::Inventory::Parameters_ZVM_Inventory_Animation>&
  inventoryAnimationParams() const {
    return _inventoryAnimationParams;
  }
  std::shared_ptr<ZVM::Progression::SeasonPass::Parameters_ZVM_Season_Pass_Animation>
      _seasonPassAnimationParams;
  std::shared_ptr<ZVM::Progression::SeasonPass::Repository_ZVM_Season_Pass_Reward_Type_Display>
      _seasonPassRewardTypeDisplayRepository;
  std::shared_ptr<ZVM::Progression::Inventory::Parameters_ZVM_Inventory_Animation>
      _inventoryAnimationParams;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void HandlePushedView(KVX::KVXIPresentableUIView* view) override;
  void HandleViewPushAnimationStarted(bool playDefaultSound) override;
  void HandleViewThatWillBeDismissed(KVX::KVXIPresentableUIView* view) override;
  void HandlePoppedView(KVX::KVXIPresentableUIView* view) override;
  void HandleViewPopAnimationStarted(bool playDefaultSound) override;
  void UpdateDisplayedUILayout(const std::vector<KVX::KVXIPresentableUIView*>& views,
                               const KVX::KVXLayout& layout) override;
  void RecordShell(const std::string& line) const;
  // The dice game's information-panel hint button follows the toolbar's buttons; nothing in
  // the shell.
  virtual void SetInformationPanelHintButtonInteractable(bool argAllow) { (void)argAllow; }

 private:
  // A copy of the template under the UI root with its T at the root; none (logged, nothing
  // left behind) when the template does not load or holds no T.
  template <class T>
  T* InstantiateUnderRoot(const KVX::KVXStringBackedAsset& asset);
  // The view joins or leaves the framework's persistent views (when it is one).
  void AddPersistentView(eng::Component* component);
  void RemovePersistentView(eng::Component* component);
  void PlayWindowSound(bool argIn);
  // The season pass and inventory settings set on this manager become the screens' settings.
  void InstallProgressionAssets() const;
  // The settings this manager installed are taken back.
  void UninstallProgressionAssets() const;
  // The bar's port when a bar is held and the port is filled (bar set with it), else none.
  Port_ZVM_Progression_Bar* DrivenBar(ZVM::Progression::UI::Controller_ZVM_Progression*& bar) const;
  // The callback, run only while this manager lives (none for none).
  Action WhileAlive(Action callback) const;
  // The events hub's playfield button while the feature is available, else none.
  static ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button* PlayfieldButton();

  Recorder shellRecorder_;
  eng::ObjPtr<Controller_ZVM_Header> header_;
  eng::ObjPtr<Controller_ZVM_Toolbar> toolbar_;
  eng::ObjPtr<Controller_ZVM_Play_Menu> playMenu_;
  eng::ObjPtr<Controller_ZVM_Results> resultsScreen_;
  eng::ObjPtr<Animation_ZVM_Victory> youWinAnimUI_;
  eng::ObjPtr<ZVM::Progression::Animations::Animation_ZVM_Experience> experienceAnimationUI_;
  eng::ObjPtr<KVX::KVXMultiLayoutUIBase> hintBannerView_;
  eng::ObjPtr<System_ZVM_Toast> toastSystem_;
  eng::ObjPtr<ZVM::Progression::UI::Controller_ZVM_Progression> progressionBarController_;
  std::shared_ptr<eng::ObjectTemplate> badgePrefab_;
  // The events screens' badge template, made from badgePrefab_ when first asked for.
  eng::ObjPtr<eng::SceneObject> eventsBadgeHolder_;
  eng::ObjPtr<KVX::KVXBadge> eventsBadgeTemplate_;
  KVX::KVXEvent<bool> crossPromoTrayToggled_;
  // Counts the header's show and hide requests: only the latest one's completion acts.
  uint64_t headerVisibilityRequest_ = 0;
  std::function<void()> levelUpDone_;
  std::function<void()> genderPicked_;
  bool genderPickerOpen_ = false;
  eng::ObjPtr<eng::Component> genderPickerView_;
  // The season pass, inventory and customisation screens' host, installed while this is the
  // app's UI manager. A copy of the manager starts without one and makes its own.
  struct ProgressionHostsSlot {
    ProgressionHostsSlot();
    ProgressionHostsSlot(const ProgressionHostsSlot& other);
    ProgressionHostsSlot& operator=(const ProgressionHostsSlot& other);
    ~ProgressionHostsSlot();
    std::unique_ptr<Host_ZVM_Progression_Screens> host;
  };
  ProgressionHostsSlot progressionHosts_;
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
