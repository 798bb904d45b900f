// The daily challenge screen: one month as a calendar of day buttons with crowns, the selected
// day's date, state and play button, the month's trophy meter, the player's total crowns, the
// reminder switch, and the help, leaderboard and done buttons. Months change by the month
// buttons or a sideways swipe over the calendar, within the months the manager lets the
// player view; a month that may not be viewed explains itself with a message box.
//
// A multi-layout screen: every change goes to every layout, so switching layout keeps the
// state. The host opens it, hands it the time provider and the archives and sets its
// callbacks. Host callbacks (done, help, play, leaderboard, trophy meter) and listeners of
// onMonthSelected may destroy the screen: nothing of it is touched after them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/date_time.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/core/kvx_event.h"
#include "framework/services/kvx_i_time_provider.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/config_zvm_daily_challenge_assets.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"

namespace eng {
class Button;
class Label;
class RawImage;
class SceneObject;
class Toggle;
}  // namespace eng

namespace KVX {
class KVXButtonVisualDisable;
class KVXImageFlasher;
}  // namespace KVX

namespace ZVM::Shell {
class Icon_ZVM_Daily_Challenge_Solved;
}  // namespace ZVM::Shell

namespace ZVM::DailyChallenge::UI {

class View_ZVM_Daily_Challenges_Calendar;
class View_ZVM_Trophy_Meter;

// The UI manager's current layout is a tablet held in landscape (the daily challenge's screens
// then ask for no banner advert).
bool IsTabletInLandscape();

// An area that reports the drags that run over it: each movement and the end of the drag. A
// listener may destroy the area; the remaining listeners then do not run.
class Area_ZVM_Drag_Events : public eng::Cloneable<Area_ZVM_Drag_Events>,
                             public eng::IDragHandler,
                             public eng::IEndDragHandler {
 public:
  enum class DragEvent : int32_t { Drag = 0, EndDrag = 1 };
  using Listener = std::function<void(eng::PointerEventData&)>;

  Area_ZVM_Drag_Events() = default;
  // A copy listens to nothing yet.
  Area_ZVM_Drag_Events(const Area_ZVM_Drag_Events& other) : Cloneable(other) {}

  void AddListener(DragEvent id, Listener listener);
  void OnDrag(eng::PointerEventData& data) override { Run(DragEvent::Drag, data); }
  void OnEndDrag(eng::PointerEventData& data) override { Run(DragEvent::EndDrag, data); }

 private:
  void Run(DragEvent id, eng::PointerEventData& data);

  std::vector<std::pair<DragEvent, Listener>> listeners_;
};

// The screen's themed background: the selected month's picture, cropped to the image's shape.
class UI_ZVM_Themed_Daily_Challenge : public eng::Cloneable<UI_ZVM_Themed_Daily_Challenge> {
 public:
  UI_ZVM_Themed_Daily_Challenge() = default;
  // A copy loads its own picture.
  UI_ZVM_Themed_Daily_Challenge(const UI_ZVM_Themed_Daily_Challenge& other)
      : Cloneable(other), background(other.background) {}

  // Loads the month's background unless that month is already loaded.
  void SetTheme(const rt::DateTime& month);
  void LoadTheme(const rt::DateTime& month);
  void UnloadCurrentTheme();
  const rt::DateTime& loadedMonth() const { return loadedMonth_; }
  bool needsToUpdateUVs() const { return needsToUpdateUVs_; }

  eng::ObjPtr<eng::RawImage> background;

 protected:
  void Update() override;
  void OnDestroy() override { UnloadCurrentTheme(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  rt::DateTime loadedMonth_;
  LoadedAsset<eng::Texture2D> loadedBgAsset_;
  bool needsToUpdateUVs_ = false;
};

class Elements_ZVM_Daily_Challenge
    : public eng::Cloneable<Elements_ZVM_Daily_Challenge, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;
  using DateCallback = std::function<void(const rt::DateTime&)>;

  Elements_ZVM_Daily_Challenge() = default;
  // A copy has no callbacks, provider or archives until its own Init.
  Elements_ZVM_Daily_Challenge(const Elements_ZVM_Daily_Challenge& other);

  // The provider may be an engine object (read as none once destroyed) or outlive the screen.
  void Init(KVX::KVXITimeProvider* timeProvider,
            std::shared_ptr<Archives_ZVM_Daily_Challenge> archives);
  void SetDaySelectedCallback(DateCallback callback);
  void SetDoneButtonCallback(Callback callback);
  void SetHelpButtonCallback(Callback callback);
  void SetPlayButtonCallback(Callback callback);
  void SetPreviousMonthButtonCallback(Callback callback) {
    previousMonthButtonCallback = std::move(callback);
  }
  void SetNextMonthButtonCallback(Callback callback) {
    nextMonthButtonCallback = std::move(callback);
  }
  void SetLeaderboardButtonVisible(bool visible);
  void SetLeaderboardButtonCallback(Callback callback);
  void SetTrophyMeterButtonCallback(Callback callback);
  void UpdateTrophyMeterBadge();

  // Nothing before Init gave archives.
  void Refresh();
  void RefreshChallengeDetails();
  // Only a month the manager lets the player view: its best day, then the theme.
  void SelectMonth(const rt::DateTime& month);
  void SelectPreviousMonth();
  void SelectNextMonth();
  void SelectDay(const rt::DateTime& date);
  void UpdateNavigationButtons();
  void UpdateChallengeDetails(const rt::DateTime& date);
  void UpdateTheme();
  // The toggle forwards its changes only while notificationsToggleListenerEnabled.
  void SetCheckBoxOnValueChangedListener(std::function<void(bool)> listener);
  // A programmatic change that never reaches the listener.
  void SetNotificationsToggleChecked(bool value);
  void ShowMonthMessageBox(const std::string& text);
  bool IsExtendedDayButtonVisible() const;
  void UnloadResources();
  void OnCalendarDrag(eng::PointerEventData& data);

  virtual bool areBannerAdsSupported() const { return _areBannerAdsSupported; }
  virtual void SetDateStatusLabel(const ZVMDailyChallengeDayRecord& record);

  rt::DateTime selectedDay() const;
  rt::DateTime selectedMonth() const;

  // Authored parts.
  eng::ObjPtr<eng::Button> doneButton;
  eng::ObjPtr<eng::Button> helpButton;
  eng::ObjPtr<eng::Button> leaderboardButton;
  eng::ObjPtr<eng::SceneObject> leaderboardVisibility;
  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<KVX::KVXButtonVisualDisable> previousMonthButton;
  eng::ObjPtr<KVX::KVXButtonVisualDisable> nextMonthButton;
  eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> calendar;
  eng::ObjPtr<Area_ZVM_Drag_Events> draggableCalendarRegion;
  float changeMonthDragThreshold = 40.0f;
  eng::ObjPtr<eng::Label> totalCrownsEarnedLabel;
  eng::ObjPtr<View_ZVM_Trophy_Meter> trophyMeter;
  eng::ObjPtr<eng::Label> todayLabel;
  eng::ObjPtr<eng::Label> dateLabel;
  eng::ObjPtr<eng::Label> solvedStateLabel;
  eng::ObjPtr<eng::Toggle> notificationsToggle;
  eng::Color solvedOnTimeLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::Color unsolvedLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
  eng::ObjPtr<Shell::Icon_ZVM_Daily_Challenge_Solved> solvedIcon;
  eng::ObjPtr<eng::SceneObject> playButtonParent;
  eng::ObjPtr<eng::Button> playButton;
  eng::ObjPtr<eng::Label> playButtonLabel;
  eng::ObjPtr<eng::SceneObject> extendedDayButtonParent;
  eng::ObjPtr<eng::Button> extendedDayButton;
  eng::ObjPtr<eng::Label> extendedDayButtonLabel;
  eng::ObjPtr<UI_ZVM_Themed_Daily_Challenge> themedElements;
  bool _areBannerAdsSupported = false;

  // Runtime.
  Callback previousMonthButtonCallback;
  Callback nextMonthButtonCallback;
  Callback playButtonAction;
  eng::ObjPtr<KVX::KVXImageFlasher> playButtonFlasher;
  bool changedMonthOnDrag = false;
  bool notificationsToggleListenerEnabled = true;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnPreviousMonthButtonClicked();
  void OnNextMonthButtonClicked();
  static void ReplaceClick(eng::Button* button, Callback callback);

  KVX::KVXITimeProvider* timeProvider_ = nullptr;
  eng::ObjPtr<eng::Object> providerObject_;
  bool providerIsObject_ = false;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> dailyChallengeArchives;
  std::function<void(bool)> toggleListener_;
  bool wired_ = false;

  rt::DateTime Today() const;
};

class Controller_ZVM_Daily_Challenge
    : public eng::Cloneable<Controller_ZVM_Daily_Challenge,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Challenge>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView,
      public KVX::KVXIFullScreenCover {
 public:
  using Callback = std::function<void()>;
  using DateCallback = std::function<void(const rt::DateTime&)>;
  static constexpr const char* NOTIFICATIONS_ENABLED_ANALYTIC_TYPE = "Clicks";

  Controller_ZVM_Daily_Challenge() = default;
  // A copy has no callbacks and no blocker until its own Init.
  Controller_ZVM_Daily_Challenge(const Controller_ZVM_Daily_Challenge& other);
  ~Controller_ZVM_Daily_Challenge() override;

  // Without a time provider and archives.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  virtual void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts,
                    KVX::KVXITimeProvider* timeProvider,
                    std::shared_ptr<Archives_ZVM_Daily_Challenge> archives);
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  bool IsCovering() override;
  bool onlyDimTablet() const override { return _onlyDimTablet; }
  bool clickingDimmerDismissesView() const override { return _clickingDimmerDismissesView; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Challenge>::ShouldDoSafeAreaDim();
  }
  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // The done callback; the key is always handled.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  void SetDoneButtonCallback(Callback callback) { delOnDoneButtonPressed = std::move(callback); }
  void SetHelpButtonCallback(Callback callback) { delOnHelpButtonPressed = std::move(callback); }
  void SetPlayButtonCallback(DateCallback callback) { onPlayButtonPressedCB = std::move(callback); }
  void SetLeaderboardButtonVisible(bool visible);
  void SetLeaderboardButtonCallback(Callback callback);
  void SetTrophyMeterButtonCallback(Callback callback);
  void PopulateCalendar(const rt::DateTime& month);
  void SelectDay(const rt::DateTime& date);
  void RefreshCalendar();
  // False on a tablet held in landscape, else the current layout's answer.
  bool ShouldShowBannerAd();
  void HideBannerAd() {}
  rt::DateTime selectedDay() const;

  // The month handlers of the month buttons and the swipe.
  void OnPreviousMonthButtonPressed();
  void OnNextMonthButtonPressed();
  void OnDaySelected(const rt::DateTime& date);
  void OnPlayButtonPressed();
  void OnDoneButtonPressed();
  void OnHelpButtonPressed();
  // The reminder switch's listener.
  void OnNotificationsToggleChanged(bool value);

  Callback delOnDoneButtonPressed;
  Callback delOnHelpButtonPressed;
  DateCallback onPlayButtonPressedCB;
  KVX::KVXEvent<rt::DateTime> onMonthSelected;
  bool _onlyDimTablet = true;
  bool _clickingDimmerDismissesView = true;

 protected:
  void OnDestroy() override;

 private:
  void ChangeMonth(bool previous);
  void SetToggleInAllLayouts(bool value);
  void OnNotificationsEnabledResult(bool allowed);
  void OnNotificationsDisabledExternally();
  void RemoveBlocker();
  bool FrameRateBlocker();

  bool blockerAdded_ = false;
  bool subscribedToManager_ = false;
};

// The first-time help: the shell's paginated popup with pages authored for it.
class Controller_ZVM_Daily_Challenge_FTUE
    : public eng::Cloneable<Controller_ZVM_Daily_Challenge_FTUE,
                            Shell::Controller_ZVM_Paginated_Popup> {};

}  // namespace ZVM::DailyChallenge::UI
