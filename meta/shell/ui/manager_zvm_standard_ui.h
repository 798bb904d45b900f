// The UI manager of every game built on the standard shell, over the framework's UI manager:
// the HUD state, the menus the shell opens for a game, and the screens of the progression
// steps (the experience header, the progression bar and the level-up dialog), which it
// offers to them while it lives. Without screens every request is reported to the recorder
// as one line, "Name(arg, arg)"; the bar slides in over progressionUIShowDuration and the
// level-up dialog and the gender picker keep their callbacks until PressLevelUpDone and
// PickGender give the player's answer. A game derives its own manager from this one.
//
// It holds the meta-game header (header(), set by whoever makes it), answers the header's
// banner question per device and orientation (headerBannerAdConfig), and raises
// onLastViewPopped each time a pop leaves no view that will be showing.
//
// Any callback handed over may destroy this manager; it is moved out before it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_gender.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"
#include "meta/shell/listview/list_view_entry_models.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Shell {

class Controller_ZVM_Header;
class Controller_ZVM_List_View;
class Controller_ZVM_Message_Box;

class Manager_ZVM_Standard_UI : public KVX::KVXUIManager,
                                public ZVM::Progression::Animations::Port_ZVM_Progression_Screens {
 public:
  using Recorder = std::function<void(const std::string&)>;
  using ClipType = ZVM::Progression::Animations::ClipType;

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

  void SetShellRecorder(Recorder recorder) { shellRecorder_ = std::move(recorder); }

  // The experience step of a game's result (the header clip by type, the bar hidden at the
  // end unless a level-up follows).
  std::shared_ptr<ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation> CreateExperienceAnimationSequence(
      uint32_t argExperienceEarned, ClipType argClipType, bool argHideProgressionUIAtEnd,
      std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp> argResult);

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

  // A new box from messageBoxPath (the shell's own template while the path is unset); not shown.
  Controller_ZVM_Message_Box* CreateMessageBox();
  void ShowMessageBox(const KVX::KVXMessageBoxConfig& config) override;
  // A new box filled from the record and shown (without its tween when the record skips it).
  KVX::KVXIPresentableUIView* ShowMessageBoxAndReturnIt(const KVX::KVXMessageBoxConfig& config) override;
  // The resource name of the app's icon for message boxes; a game supplies it.
  virtual std::string GetMessageBoxAppIcon() { return {}; }

  // A new list from listViewPath (the shell's own template while the path is unset).
  Controller_ZVM_List_View* CreateListViewController();
  // A filled list, not shown; an empty button text gives ZVM_DONE.
  virtual Controller_ZVM_List_View* CreateASettingsMenu(const std::string& titleString, ListViewEntries entries,
                                                        Action argOnClose, const std::string& buttonText,
                                                        bool argDestroyOnDimiss);
  Controller_ZVM_List_View* CreateAndShowListView(const std::string& titleString, ListViewEntries entries,
                                                  Action argOnClose, const std::string& buttonText,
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
  Controller_ZVM_Message_Box* CreateOutOfMovesMessage(Action gameOverYesAction, Action onDismissCallback);
  virtual bool CanUserDisableOutOfMovesDetection() { return false; }
  // Whether the device counts as a tablet (the screen manager's answer).
  virtual bool IsTabletScreen() const;

  // Templates: a set path wins over the shell's own template.
  KVX::KVXStringBackedGameObjectAsset messageBoxPath;
  KVX::KVXStringBackedGameObjectAsset listViewPath;
  eng::ObjPtr<Controller_ZVM_Message_Box> messageBoxPrefab;
  eng::ObjPtr<Controller_ZVM_List_View> listViewPrefab;
  eng::ObjPtr<Controller_ZVM_List_View> settingsMenu;
  eng::ObjPtr<Controller_ZVM_List_View> statisticsMenu;
  eng::ObjPtr<Controller_ZVM_List_View> legalSettings;
  eng::ObjPtr<Controller_ZVM_List_View> userDataRightsSettings;
  // ---- end of menus and dialogs ----

  // The screens of the progression steps.
  void ShowExperienceHeader(const std::string& headerText, const std::string& bonusText, ClipType clip) override;
  void HideExperienceHeader() override;
  float GetExperienceClipLength(ClipType clip) override;
  void PlayBonusXPMessageSound() override { RecordShell("bonusXPMessageSound"); }
  void ShowProgressionUI(bool interactable, std::function<void()> onShown) override;
  void HideProgressionUI() override;
  void StartProgressionAnimation(uint32_t xpEarned) override;
  void CancelProgressionAnimation() override { RecordShell("CancelProgressionAnimation"); }
  void ReloadProgressionView() override { RecordShell("ReloadProgressionView"); }
  void SetProgressUIInteractable(bool interactable) override;
  void ShowLevelUpDialog(uint32_t level, const std::optional<std::string>& rewardText,
                         std::function<void()> onDone) override;
  void ShowGenderPicker(std::function<void()> onDone) override;

  // The player's answers; nothing when the dialog or picker is not open.
  void PressLevelUpDone();
  void PickGender(KVX::KVXGender gender);
  bool IsLevelUpDialogOpen() const { return static_cast<bool>(levelUpDone_); }
  bool IsGenderPickerOpen() const { return static_cast<bool>(genderPicked_); }

  Config_Playfield_Banner_Ads_Layout headerBannerAdConfig;
  // Raised each time a pop leaves no view that will be showing.
  KVX::KVXEvent<> onLastViewPopped;

  bool hudButtonsInteractable = true;
  bool progressionUIShowing = false;
  bool progressUIInteractable = false;
  // Seconds of the experience header's clips and of the bar's slide.
  float experienceStandardClipLength = 2.0f;
  float experienceBonusClipLength = 3.5f;
  float progressionUIShowDuration = 0.3f;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void HandlePoppedView(KVX::KVXIPresentableUIView* view) override;
  void RecordShell(const std::string& line) const;

 private:
  Recorder shellRecorder_;
  eng::ObjPtr<Controller_ZVM_Header> header_;
  std::function<void()> levelUpDone_;
  std::function<void()> genderPicked_;
  std::vector<std::shared_ptr<KVX::KVXTimerBase>> running_;
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
