/*
 * Runs the daily challenge screen, which exists as several layouts of which one is displayed at a
 * time. The controller sends day, month and notification changes to all layouts, so that a layout
 * change finds the same selection, and each layout passes them on to its calendar, trophy meter,
 * labels, buttons and themed background. The calendar holds the selected day and the other parts
 * read it from there. Presses travel from a layout's button to the controller and back out to the
 * layouts, or on to callbacks set by the owner. Init must come before showing, and callbacks may
 * destroy the screen, so weak pointers are tested after such calls.
 */
#include "meta/goals/daily_challenge/controller_zvm_daily_challenge.h"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/math/rect.h"
#include "engine/platform/screen.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button_visual_disable.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/view_zvm_daily_challenges_calendar.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/fx/icon_zvm_daily_challenge_solved.h"

namespace ZVM::DailyChallenge::UI {

namespace controller_zvm_daily_challenge {

namespace loc = KVX::Localization;

std::string Text(const char* key) {
  return loc::LocStringExtentions::Get(loc::LocKeyFromName(key));
}

Manager_ZVM_Daily_Challenge* Manager() {
  return Manager_ZVM_Daily_Challenge::instance().Get();
}

rt::DateTime FirstOfMonth(const rt::DateTime& date) {
  return rt::DateTime(date.Year(), date.Month(), 1);
}

// Takes the hook as a member pointer so that the bank is looked up at the moment of playing.
// Without an audio manager, a bank or an assigned hook the call is silent.
void PlayBankHook(Shell::Hook_ZVM_Audio_Ptr Shell::Hooks_ZVM_Audio::*entry) {
  Shell::Manager_ZVM_Audio* audio = Shell::Manager_ZVM_Audio::zvmInstance();
  if (audio == nullptr || audio->zvmAudioHooks() == nullptr) return;
  const Shell::Hook_ZVM_Audio_Ptr& hook = audio->zvmAudioHooks()->*entry;
  if (hook) audio->PlayAudioHook(hook);
}

KVX::KVXFrameRateLimiter* Limiter() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->frameRateLimiter() : nullptr;
}

}  // namespace controller_zvm_daily_challenge

namespace cdc = controller_zvm_daily_challenge;

// ---- drag area ----

void Area_ZVM_Drag_Events::AddListener(DragEvent id, Listener listener) {
  // Empty listeners are dropped here, which lets Run call each stored one without testing it.
  if (listener) listeners_.emplace_back(id, std::move(listener));
}

void Area_ZVM_Drag_Events::Run(DragEvent id, eng::PointerEventData& data) {
  const eng::ObjPtr<Area_ZVM_Drag_Events> self(this);
  // Listeners run from a copy, because one of them may add another and move the vector's storage,
  // or destroy this area. A listener added during the run is first called at the next event.
  const std::vector<std::pair<DragEvent, Listener>> snapshot = listeners_;
  for (const auto& [event, listener] : snapshot) {
    if (event != id) continue;
    listener(data);
    // Only the local copy is used by the loop, but once the area is gone the remaining listeners
    // are not called.
    if (!self) return;
  }
}

// ---- themed background ----

void UI_ZVM_Themed_Daily_Challenge::SetTheme(const rt::DateTime& month) {
  const rt::DateTime first = cdc::FirstOfMonth(month);
  // Months are compared by their first day, so 3 March and 20 March of one year share a loaded
  // background. When the last load gave nothing the asset is null and the load is tried again.
  if (loadedBgAsset_ && loadedMonth_ == first) return;
  // The old background is released before the new one is requested, so this object holds at most
  // one at a time.
  UnloadCurrentTheme();
  LoadTheme(first);
}

void UI_ZVM_Themed_Daily_Challenge::LoadTheme(const rt::DateTime& month) {
  Manager_ZVM_Daily_Challenge* manager = cdc::Manager();
  if (manager == nullptr || !manager->themes) return;
  loadedBgAsset_ = manager->themes->LoadBackgroundForMonth(month.Month());
  if (eng::RawImage* image = background.Get())
    image->SetTexture(loadedBgAsset_ ? loadedBgAsset_->asset() : nullptr);
  loadedMonth_ = cdc::FirstOfMonth(month);
  // The crop depends on the laid-out size of the image, so it is left to Update instead of being
  // worked out here.
  needsToUpdateUVs_ = true;
}

void UI_ZVM_Themed_Daily_Challenge::UnloadCurrentTheme() {
  // The image lets go of the texture before the asset is unloaded, otherwise it would still refer
  // to a texture that has been released.
  if (eng::RawImage* image = background.Get()) image->SetTexture(nullptr);
  KVX::AssetManagement::UnloadSafely(loadedBgAsset_);
  loadedBgAsset_ = nullptr;
  needsToUpdateUVs_ = false;
}

void UI_ZVM_Themed_Daily_Challenge::Update() {
  // While the object is inactive the request stays pending, and the crop is worked out on the
  // first update after it becomes active.
  if (!needsToUpdateUVs_ || !GetSceneObject()->ActiveInHierarchy()) return;
  needsToUpdateUVs_ = false;
  eng::RawImage* image = background.Get();
  if (image == nullptr) return;
  auto* rect = image->GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (rect == nullptr) return;
  const eng::Rect area = rect->GetRect();
  const float w = area.width;
  const float h = area.height;
  if (area.x == 0.0f && area.y == 0.0f && w == 0.0f && h == 0.0f) return;
  if (w <= 0.0f || h <= 0.0f) return;
  // The full axis starts at 1: under repeating addressing it shows the same picture.
  if (w > h) {
    // A wide area shows the full width and a centred band of the height. For 200 by 100 the band
    // is 0.5 high and starts at 0.25, which keeps the proportions of a square picture.
    image->SetUvRect(eng::Rect(1.0f, (1.0f - h / w) / 2.0f, 1.0f, h / w));
  } else {
    // A tall area shows the full height and a centred strip of the width. For 100 by 200 the strip
    // is 0.5 wide and starts at 0.25. A square area also comes here and gets the whole picture.
    image->SetUvRect(eng::Rect((1.0f - w / h) / 2.0f, 1.0f, w / h, 1.0f));
  }
}

void UI_ZVM_Themed_Daily_Challenge::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(background);
}

// ---- elements ----

Elements_ZVM_Daily_Challenge::Elements_ZVM_Daily_Challenge(
    const Elements_ZVM_Daily_Challenge& other)
    : Cloneable(other),
      doneButton(other.doneButton),
      helpButton(other.helpButton),
      leaderboardButton(other.leaderboardButton),
      leaderboardVisibility(other.leaderboardVisibility),
      headerLabel(other.headerLabel),
      previousMonthButton(other.previousMonthButton),
      nextMonthButton(other.nextMonthButton),
      calendar(other.calendar),
      draggableCalendarRegion(other.draggableCalendarRegion),
      changeMonthDragThreshold(other.changeMonthDragThreshold),
      totalCrownsEarnedLabel(other.totalCrownsEarnedLabel),
      trophyMeter(other.trophyMeter),
      todayLabel(other.todayLabel),
      dateLabel(other.dateLabel),
      solvedStateLabel(other.solvedStateLabel),
      notificationsToggle(other.notificationsToggle),
      solvedOnTimeLabelColor(other.solvedOnTimeLabelColor),
      unsolvedLabelColor(other.unsolvedLabelColor),
      solvedIcon(other.solvedIcon),
      playButtonParent(other.playButtonParent),
      playButton(other.playButton),
      playButtonLabel(other.playButtonLabel),
      extendedDayButtonParent(other.extendedDayButtonParent),
      extendedDayButton(other.extendedDayButton),
      extendedDayButtonLabel(other.extendedDayButtonLabel),
      themedElements(other.themedElements),
      _areBannerAdsSupported(other._areBannerAdsSupported) {}

// Follows the copy constructor, which takes over the source's references, and redirects them for
// the copy. A new reference field needs a line in both places. Colours, the drag threshold and the
// banner flag are plain values and need no remapping.
void Elements_ZVM_Daily_Challenge::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(doneButton);
  remap.Remap(helpButton);
  remap.Remap(leaderboardButton);
  remap.Remap(leaderboardVisibility);
  remap.Remap(headerLabel);
  remap.Remap(previousMonthButton);
  remap.Remap(nextMonthButton);
  remap.Remap(calendar);
  remap.Remap(draggableCalendarRegion);
  remap.Remap(totalCrownsEarnedLabel);
  remap.Remap(trophyMeter);
  remap.Remap(todayLabel);
  remap.Remap(dateLabel);
  remap.Remap(solvedStateLabel);
  remap.Remap(notificationsToggle);
  remap.Remap(solvedIcon);
  remap.Remap(playButtonParent);
  remap.Remap(playButton);
  remap.Remap(playButtonLabel);
  remap.Remap(extendedDayButtonParent);
  remap.Remap(extendedDayButton);
  remap.Remap(extendedDayButtonLabel);
  remap.Remap(themedElements);
  remap.Remap(playButtonFlasher);
}

// May be called again with another provider or other archives: both are stored and handed to the
// calendar and the trophy meter each time, while the listeners are wired only once.
void Elements_ZVM_Daily_Challenge::Init(KVX::KVXITimeProvider* timeProvider,
                                        std::shared_ptr<Archives_ZVM_Daily_Challenge> archives) {
  timeProvider_ = timeProvider;
  // The provider arrives as a plain interface pointer that cannot tell whether its target still
  // exists. When it is also an engine object, a weak pointer to it is kept, and the flag remembers
  // that this check applies.
  providerObject_ = dynamic_cast<eng::Object*>(timeProvider);
  providerIsObject_ = static_cast<bool>(providerObject_);
  dailyChallengeArchives = std::move(archives);
  if (View_ZVM_Daily_Challenges_Calendar* grid = calendar.Get())
    grid->Init(timeProvider, dailyChallengeArchives);
  if (View_ZVM_Trophy_Meter* meter = trophyMeter.Get()) meter->Init(dailyChallengeArchives);
  // The drag area only appends listeners, so wiring it a second time would handle each drag event
  // twice.
  if (wired_) return;
  wired_ = true;
  const eng::ObjPtr<Elements_ZVM_Daily_Challenge> self(this);
  if (Area_ZVM_Drag_Events* region = draggableCalendarRegion.Get()) {
    region->AddListener(Area_ZVM_Drag_Events::DragEvent::Drag, [self](eng::PointerEventData& data) {
      if (self) self->OnCalendarDrag(data);
    });
    region->AddListener(Area_ZVM_Drag_Events::DragEvent::EndDrag, [self](eng::PointerEventData&) {
      // The end of the drag lifts the limit of one month change per drag.
      if (self) self->changedMonthOnDrag = false;
    });
  }
  if (KVX::KVXButtonVisualDisable* previous = previousMonthButton.Get()) {
    ReplaceClick(previous->targetButton(), [self] {
      if (self) self->OnPreviousMonthButtonClicked();
    });
  }
  if (KVX::KVXButtonVisualDisable* next = nextMonthButton.Get()) {
    ReplaceClick(next->targetButton(), [self] {
      if (self) self->OnNextMonthButtonClicked();
    });
  }
  if (eng::Button* play = playButton.Get()) {
    playButtonFlasher = play->GetSceneObject()->GetComponentInChildren<KVX::KVXImageFlasher>(true);
  }
}

// Clears the button before adding, so setting a callback again replaces the old one instead of
// running both. An empty callback leaves the button without an action.
void Elements_ZVM_Daily_Challenge::ReplaceClick(eng::Button* button, Callback callback) {
  if (button == nullptr) return;
  button->OnClick().RemoveAllListeners();
  if (!callback) return;
  button->OnClick().AddListener(rt::Delegate<void()>(std::move(callback)));
}

rt::DateTime Elements_ZVM_Daily_Challenge::Today() const {
  // A provider that was an engine object and has been destroyed leaves a dangling raw pointer, so
  // it is passed over. A provider of another kind has to outlive this layout.
  const bool gone = providerIsObject_ && !providerObject_;
  if (timeProvider_ != nullptr && !gone) return timeProvider_->currentTime().Date();
  // Without a usable provider the manager's day is taken, and the device clock helper is the last
  // resort.
  if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager()) return manager->Today();
  return KVX::KVXDateTime::Today();
}

void Elements_ZVM_Daily_Challenge::SetDaySelectedCallback(DateCallback callback) {
  if (View_ZVM_Daily_Challenges_Calendar* grid = calendar.Get())
    grid->SetDaySelectedCallback(std::move(callback));
}

void Elements_ZVM_Daily_Challenge::SetDoneButtonCallback(Callback callback) {
  ReplaceClick(doneButton.Get(), std::move(callback));
}

void Elements_ZVM_Daily_Challenge::SetHelpButtonCallback(Callback callback) {
  ReplaceClick(helpButton.Get(), std::move(callback));
}

void Elements_ZVM_Daily_Challenge::SetPlayButtonCallback(Callback callback) {
  // Kept in addition to the button's listener because UpdateChallengeDetails gives the same action
  // to the extended day button.
  playButtonAction = callback;
  ReplaceClick(playButton.Get(), std::move(callback));
}

void Elements_ZVM_Daily_Challenge::SetLeaderboardButtonVisible(bool visible) {
  if (eng::SceneObject* object = leaderboardVisibility.Get()) object->SetActive(visible);
}

void Elements_ZVM_Daily_Challenge::SetLeaderboardButtonCallback(Callback callback) {
  ReplaceClick(leaderboardButton.Get(), std::move(callback));
}

void Elements_ZVM_Daily_Challenge::SetTrophyMeterButtonCallback(Callback callback) {
  if (View_ZVM_Trophy_Meter* meter = trophyMeter.Get())
    meter->SetInteractionCallback(std::move(callback));
}

void Elements_ZVM_Daily_Challenge::UpdateTrophyMeterBadge() {
  if (View_ZVM_Trophy_Meter* meter = trophyMeter.Get()) meter->UpdateButtonBadge();
}

rt::DateTime Elements_ZVM_Daily_Challenge::selectedDay() const {
  const View_ZVM_Daily_Challenges_Calendar* grid = calendar.Get();
  // The calendar owns the selection. Without one the result is a default date, which callers
  // cannot tell from a real selection.
  return grid != nullptr ? grid->selectedDay() : rt::DateTime();
}

rt::DateTime Elements_ZVM_Daily_Challenge::selectedMonth() const {
  return cdc::FirstOfMonth(selectedDay());
}

// Redraws the calendar, trophy meter, crown total, notification toggle and background from the
// archives and the manager. The day's detail panel is updated separately by
// RefreshChallengeDetails. Before Init has supplied archives nothing happens.
void Elements_ZVM_Daily_Challenge::Refresh() {
  if (!dailyChallengeArchives) return;
  const eng::ObjPtr<Elements_ZVM_Daily_Challenge> self(this);
  if (View_ZVM_Daily_Challenges_Calendar* grid = calendar.Get()) grid->Refresh();
  if (!self) return;
  if (View_ZVM_Trophy_Meter* meter = trophyMeter.Get()) meter->SetStateImmediate(selectedDay(), 0);
  if (eng::Label* label = totalCrownsEarnedLabel.Get()) {
    // CompletedLate or higher counts both kinds of crown, so 3 late and 4 on-time solutions give
    // 7.
    const int32_t crowns = dailyChallengeArchives->GetTotalNumberOfChallengesWithStatus(
        ZVMDailyChallengeDayStatus::CompletedLate, true);
    // The N0 format groups digits by the current culture, so 1234 crowns read ": 1,234" where a
    // comma separates thousands.
    label->SetText(rt::Format(
        ": {0}",
        rt::ToString(crowns, "N0", *KVX::Localization::KVXLocalization::currentCulture())));
  }
  if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager())
    SetNotificationsToggleChecked(manager->notificationsEnabled);
  UpdateTheme();
}

void Elements_ZVM_Daily_Challenge::RefreshChallengeDetails() {
  UpdateChallengeDetails(selectedDay());
}

void Elements_ZVM_Daily_Challenge::SelectMonth(const rt::DateTime& month) {
  Manager_ZVM_Daily_Challenge* manager = cdc::Manager();
  // A month outside the viewable range leaves the selection and the background as they are.
  // ChangeMonth relies on this to see that nothing moved.
  if (manager == nullptr || !manager->CanViewMonth(month)) return;
  const eng::ObjPtr<Elements_ZVM_Daily_Challenge> self(this);
  SelectDay(manager->GetBestAvailableDailyChallengeDateInMonth(month));
  if (!self) return;
  // Has to follow SelectDay, because the theme is chosen from the month the calendar now holds.
  UpdateTheme();
}

void Elements_ZVM_Daily_Challenge::SelectPreviousMonth() {
  SelectMonth(selectedDay().AddMonths(-1));
}

void Elements_ZVM_Daily_Challenge::SelectNextMonth() {
  // Steps from the first of the month, a day that every month has, so 31 January leads to 1
  // February before the best day there is picked.
  SelectMonth(selectedMonth().AddMonths(1));
}

// Gives an arrow its disabled look when the month beside the selected one cannot be viewed.
// SelectDay calls this after the calendar has moved, since the month is read from the calendar.
void Elements_ZVM_Daily_Challenge::UpdateNavigationButtons() {
  Manager_ZVM_Daily_Challenge* manager = cdc::Manager();
  if (manager == nullptr) return;
  const rt::DateTime month = selectedMonth();
  if (KVX::KVXButtonVisualDisable* previous = previousMonthButton.Get()) {
    previous->SetShowDisabled(!manager->CanViewMonth(month.AddMonths(-1)));
  }
  if (KVX::KVXButtonVisualDisable* next = nextMonthButton.Get()) {
    next->SetShowDisabled(!manager->CanViewMonth(month.AddMonths(1)));
  }
}

void Elements_ZVM_Daily_Challenge::OnPreviousMonthButtonClicked() {
  KVX::KVXButtonVisualDisable* previous = previousMonthButton.Get();
  // The disabled state is only a look: the button still takes the press, and the player is told
  // why there is no earlier month.
  if (previous != nullptr && previous->showDisabled()) {
    ShowMonthMessageBox(cdc::Text("ZVM_DAILY_CHALLENGE_NO_PAST_MONTH"));
    return;
  }
  if (previousMonthButtonCallback) {
    // The callback runs from a local copy, since it may replace the stored one or destroy this
    // layout while it is running.
    const Callback callback = previousMonthButtonCallback;
    callback();
  }
}

void Elements_ZVM_Daily_Challenge::OnNextMonthButtonClicked() {
  KVX::KVXButtonVisualDisable* next = nextMonthButton.Get();
  // Mirrors the previous arrow, with the message for a month that is not open yet.
  if (next != nullptr && next->showDisabled()) {
    ShowMonthMessageBox(cdc::Text("ZVM_DAILY_CHALLENGE_NO_FUTURE_MONTH"));
    return;
  }
  if (nextMonthButtonCallback) {
    const Callback callback = nextMonthButtonCallback;
    callback();
  }
}

void Elements_ZVM_Daily_Challenge::ShowMonthMessageBox(const std::string& text) {
  KVX::KVXMessageBoxConfig config;
  config.headerText = cdc::Text("ZVM_DAILY_CHALLENGES");
  config.bodyText = text;
  config.button1Text = cdc::Text("ZVM_OK");
  config.button1Color = eng::Color(0.0f, 0.0f, 1.0f, 1.0f);
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) ui->ShowMessageBox(config);
}

// Turns a sideways drag into a press of a month arrow. The movement carried by a single event has
// to reach the threshold and be at least as wide as it is high: with a threshold of 20, (25, 10)
// counts but (25, 30) does not.
void Elements_ZVM_Daily_Challenge::OnCalendarDrag(eng::PointerEventData& data) {
  if (changedMonthOnDrag) return;
  const float dx = data.delta.x;
  const float dy = data.delta.y;
  // The threshold is authored for 160 dots per inch and scaled to the screen, so 10 becomes 20
  // pixels at 320 dots per inch.
  const float threshold = changeMonthDragThreshold * (eng::Screen::dpi() / 160.0f);
  if (std::fabs(dx) < threshold || std::fabs(dx) < std::fabs(dy)) return;
  // Set before the press so that later events of the same drag are ignored until EndDrag clears
  // it.
  changedMonthOnDrag = true;
  KVX::KVXButtonVisualDisable* target =
      dx >= 0.0f ? previousMonthButton.Get() : nextMonthButton.Get();
  // Pressing the real button keeps its other rules, so dragging towards an unavailable month
  // brings up the same message box as a tap. A drag to the right goes to the previous month.
  if (target != nullptr && target->targetButton() != nullptr) target->targetButton()->Press();
}

void Elements_ZVM_Daily_Challenge::SelectDay(const rt::DateTime& date) {
  const eng::ObjPtr<Elements_ZVM_Daily_Challenge> self(this);
  // Read before the calendar moves, because selectedDay comes from the calendar and would
  // otherwise already be the new date.
  const rt::DateTime current = selectedDay();
  // The year is compared as well: going from March of one year to March of the next keeps the
  // month name but changes the trophy meter's month.
  if (date.Year() != current.Year() || date.Month() != current.Month()) {
    if (eng::Label* header = headerLabel.Get()) {
      header->SetText(KVX::Localization::KVXLocalization::GetMonthName(date.Month(), true));
    }
    if (View_ZVM_Trophy_Meter* meter = trophyMeter.Get()) meter->SetStateImmediate(date, 0);
    if (!self) return;
  }
  if (View_ZVM_Daily_Challenges_Calendar* grid = calendar.Get()) grid->SelectDay(date);
  if (!self) return;
  UpdateNavigationButtons();
  // Uses the requested date rather than the calendar's, so the details are right even in a layout
  // without a calendar.
  UpdateChallengeDetails(date);
}

// Fills the panel for one day: the labels, the solved icon and whichever of the two play buttons
// fits the day. The time of day is removed first so that comparisons with today work on whole
// days.
void Elements_ZVM_Daily_Challenge::UpdateChallengeDetails(const rt::DateTime& date) {
  const rt::DateTime day = date.Date();
  const rt::DateTime today = Today();
  Manager_ZVM_Daily_Challenge* manager = cdc::Manager();
  if (eng::Label* label = todayLabel.Get()) {
    label->SetText(
        cdc::Text(day == today ? "ZVM_DAILY_CHALLENGES_TODAY" : "ZVM_DAILY_CHALLENGES_FUTURE"));
    // Past days hide the label, so the text chosen above is only seen for today and later days.
    label->GetSceneObject()->SetActive(day >= today);
  }
  if (eng::Label* label = dateLabel.Get()) {
    const std::string month = rt::u16::ToTitleCaseInvariant(
        KVX::Localization::KVXLocalization::GetMonthAbbreviation(day.Month()));
    label->SetText(KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("KVX_MONTH_AND_DATE"), month, std::to_string(day.Day())));
  }
  bool crowned = false;
  if (dailyChallengeArchives) {
    const ZVMDailyChallengeDayRecord record = dailyChallengeArchives->GetRecordForDay(day);
    // Relies on the order of the status values: both kinds of crown lie above Attempted.
    crowned = record.status > ZVMDailyChallengeDayStatus::Attempted;
    SetDateStatusLabel(record);
    if (Shell::Icon_ZVM_Daily_Challenge_Solved* icon = solvedIcon.Get()) icon->SetStatus(record);
  }
  // The manager is asked only when there is no crown, because a crowned day already offers a
  // redeal.
  const bool inProgress =
      !crowned && manager != nullptr && manager->IsDailyChallengeInProgress(day);
  const std::string playText = cdc::Text(crowned || inProgress ? "ZVM_REDEAL" : "ZVM_PLAY");
  if (eng::Label* label = playButtonLabel.Get()) label->SetText(playText);
  // An extended future day has its own button in place of the normal one. Both branches set both
  // parents, so the choice for the previous day never lingers.
  const bool extended = manager != nullptr && manager->IsDateExtendedFutureDay(day);
  if (extended) {
    if (eng::SceneObject* parent = playButtonParent.Get()) parent->SetActive(false);
    if (eng::SceneObject* parent = extendedDayButtonParent.Get()) parent->SetActive(true);
    // Wired again on each update, so the button follows the play action set last.
    ReplaceClick(extendedDayButton.Get(), playButtonAction);
    if (eng::Label* label = extendedDayButtonLabel.Get()) label->SetText(playText);
    // Leaves before the flasher, which belongs to the normal play button that has just been
    // hidden.
    return;
  }
  if (eng::SceneObject* parent = playButtonParent.Get()) parent->SetActive(true);
  if (eng::SceneObject* parent = extendedDayButtonParent.Get()) parent->SetActive(false);
  if (KVX::KVXImageFlasher* flasher = playButtonFlasher.Get())
    flasher->SetFlashing(true, 0.9f, 1.5f, 0.2f, true);
}

void Elements_ZVM_Daily_Challenge::SetDateStatusLabel(const ZVMDailyChallengeDayRecord& record) {
  eng::Label* label = solvedStateLabel.Get();
  if (label == nullptr) return;
  const bool crowned = record.status > ZVMDailyChallengeDayStatus::Attempted;
  label->SetText(cdc::Text(crowned ? "ZVM_SOLVED" : "ZVM_UNSOLVED"));
  // Only a solution on the day itself gets the special colour. A late one reads as solved but
  // shares the colour of an unsolved day.
  label->SetColor(record.status == ZVMDailyChallengeDayStatus::CompletedOnTime
                      ? solvedOnTimeLabelColor
                      : unsolvedLabelColor);
}

void Elements_ZVM_Daily_Challenge::UpdateTheme() {
  if (UI_ZVM_Themed_Daily_Challenge* theme = themedElements.Get()) theme->SetTheme(selectedMonth());
}

void Elements_ZVM_Daily_Challenge::SetCheckBoxOnValueChangedListener(
    std::function<void(bool)> listener) {
  // The listener is stored beside the toggle, and the toggle gets a small wrapper that looks it up
  // at each change. The wrapper can therefore stay silent while notificationsToggleListenerEnabled
  // is off.
  toggleListener_ = std::move(listener);
  eng::Toggle* toggle = notificationsToggle.Get();
  if (toggle == nullptr) return;
  // The controller sets the listener on each showing, so without this removal one tap would be
  // handled several times.
  toggle->OnValueChanged().RemoveAllListeners();
  const eng::ObjPtr<Elements_ZVM_Daily_Challenge> self(this);
  toggle->OnValueChanged().AddListener(rt::Delegate<void(bool)>([self](bool value) {
    if (!self || !self->notificationsToggleListenerEnabled || !self->toggleListener_) return;
    const std::function<void(bool)> listener = self->toggleListener_;
    listener(value);
  }));
}

// Shows a state decided elsewhere without treating it as the player's choice. With the listener
// left on, mirroring the state across the layouts would start another enable or disable request.
void Elements_ZVM_Daily_Challenge::SetNotificationsToggleChecked(bool value) {
  eng::Toggle* toggle = notificationsToggle.Get();
  if (toggle == nullptr || toggle->IsOn() == value) return;
  notificationsToggleListenerEnabled = false;
  toggle->SetIsOn(value);
  notificationsToggleListenerEnabled = true;
}

bool Elements_ZVM_Daily_Challenge::IsExtendedDayButtonVisible() const {
  const eng::Button* button = extendedDayButton.Get();
  return button != nullptr && button->GetSceneObject()->ActiveInHierarchy();
}

// Releases the pictures after the view has gone. The theme's asset is null afterwards, so the
// Refresh on the next showing loads the background again.
void Elements_ZVM_Daily_Challenge::UnloadResources() {
  if (UI_ZVM_Themed_Daily_Challenge* theme = themedElements.Get()) theme->UnloadCurrentTheme();
  if (Shell::Icon_ZVM_Daily_Challenge_Solved* icon = solvedIcon.Get()) icon->UnloadResources();
  if (View_ZVM_Trophy_Meter* meter = trophyMeter.Get()) meter->UnloadResources();
}

// ---- controller ----

Controller_ZVM_Daily_Challenge::Controller_ZVM_Daily_Challenge(
    const Controller_ZVM_Daily_Challenge& other)
    : KVX::KVXIUpdatable(other),
      Cloneable(other),
      _onlyDimTablet(other._onlyDimTablet),
      _clickingDimmerDismissesView(other._clickingDimmerDismissesView) {}

Controller_ZVM_Daily_Challenge::~Controller_ZVM_Daily_Challenge() = default;

// Covers a controller destroyed without being dismissed first. The two flags turn the clean-up
// into nothing when dismissal has already done it.
void Controller_ZVM_Daily_Challenge::OnDestroy() {
  RemoveBlocker();
  if (subscribedToManager_) {
    if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager()) {
      manager->onNotificationsDisabledExternally -=
          rt::Bind(this, &Controller_ZVM_Daily_Challenge::OnNotificationsDisabledExternally);
    }
    subscribedToManager_ = false;
  }
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Challenge>::OnDestroy();
}

// Without a provider the layouts take today from the manager, and without archives their Refresh
// returns at once.
void Controller_ZVM_Daily_Challenge::Init(const KVX::KVXLayout& currentLayout,
                                          const KVX::KVXLayout& supportedLayouts) {
  Init(currentLayout, supportedLayouts, nullptr, nullptr);
}

// Connects the layouts' buttons and calendars to this controller, so that a press in the displayed
// layout is answered in all of them. The lambdas hold a weak pointer, because a layout's button
// may still fire after the controller is gone.
void Controller_ZVM_Daily_Challenge::Init(const KVX::KVXLayout& currentLayout,
                                          const KVX::KVXLayout& supportedLayouts,
                                          KVX::KVXITimeProvider* timeProvider,
                                          std::shared_ptr<Archives_ZVM_Daily_Challenge> archives) {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Challenge>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self, timeProvider, archives](Elements_ZVM_Daily_Challenge* layout) {
    layout->Init(timeProvider, archives);
    layout->SetPreviousMonthButtonCallback([self] {
      if (self) self->OnPreviousMonthButtonPressed();
    });
    layout->SetNextMonthButtonCallback([self] {
      if (self) self->OnNextMonthButtonPressed();
    });
    layout->SetDaySelectedCallback([self](const rt::DateTime& date) {
      if (self) self->OnDaySelected(date);
    });
    layout->SetDoneButtonCallback([self] {
      if (self) self->OnDoneButtonPressed();
    });
    layout->SetHelpButtonCallback([self] {
      if (self) self->OnHelpButtonPressed();
    });
    layout->SetPlayButtonCallback([self] {
      if (self) self->OnPlayButtonPressed();
    });
  });
  if (!self) return;
  // The flag keeps a repeated Init from registering a second blocker, of which RemoveBlocker would
  // take away only one.
  if (KVX::KVXFrameRateLimiter* limiter = cdc::Limiter(); limiter != nullptr && !blockerAdded_) {
    limiter->AddFrameRateLimiterBlocker(
        rt::Bind(this, &Controller_ZVM_Daily_Challenge::FrameRateBlocker));
    blockerAdded_ = true;
  }
}

// Queried by the frame rate limiter. The answer is true only while the displayed layout has its
// extended day button on screen, so it changes with the selected day.
bool Controller_ZVM_Daily_Challenge::FrameRateBlocker() {
  const Elements_ZVM_Daily_Challenge* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->IsExtendedDayButtonVisible();
}

void Controller_ZVM_Daily_Challenge::RemoveBlocker() {
  if (!blockerAdded_) return;
  blockerAdded_ = false;
  if (KVX::KVXFrameRateLimiter* limiter = cdc::Limiter()) {
    // The binding has to name the same object and method as the one registered in Init, or the
    // limiter could not match the two.
    limiter->RemoveFrameRateLimiterBlocker(
        rt::Bind(this, &Controller_ZVM_Daily_Challenge::FrameRateBlocker));
  }
}

void Controller_ZVM_Daily_Challenge::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Challenge>::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // The newly displayed layout goes to its origin, whatever position it had while another layout
  // was on screen.
  if (eng::Transform* target = GetPresentationTarget())
    target->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
}

bool Controller_ZVM_Daily_Challenge::IsCovering() {
  const Elements_ZVM_Daily_Challenge* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->isCovering();
}

// Presentation settings come from the displayed layout, so they can differ between layouts and are
// null while none is displayed.
const KVX::KVXPresentationParams* Controller_ZVM_Daily_Challenge::GetPresentationParams() {
  Elements_ZVM_Daily_Challenge* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Daily_Challenge::GetPresentationTarget() {
  Elements_ZVM_Daily_Challenge* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

// Refreshes the hidden layouts too, so that a layout change during the visit shows current data.
// The toggle listeners are attached after the refresh has put the saved notification state into
// the toggles.
void Controller_ZVM_Daily_Challenge::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  Elements_ZVM_Daily_Challenge* shown = currentlyDisplayedElement();
  ForEachLayout([shown](Elements_ZVM_Daily_Challenge* layout) {
    layout->Refresh();
    // Hidden layouts stand where their show tween ends.
    if (layout != shown) layout->ForceElementsToPresented();
  });
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Daily_Challenge* layout) {
    layout->SetCheckBoxOnValueChangedListener([self](bool value) {
      if (self) self->OnNotificationsToggleChanged(value);
    });
  });
  if (!self) return;
  // The flag prevents a second subscription when the view is shown again without a dismissal in
  // between. ViewWasDismissed and OnDestroy undo it.
  if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager();
      manager != nullptr && !subscribedToManager_) {
    manager->onNotificationsDisabledExternally +=
        rt::Bind(this, &Controller_ZVM_Daily_Challenge::OnNotificationsDisabledExternally);
    subscribedToManager_ = true;
  }
}

void Controller_ZVM_Daily_Challenge::ViewWasShown() {
  Manager_ZVM_Daily_Challenge* manager = cdc::Manager();
  if (manager == nullptr) return;
  // On later visits the player may get the month expiration popup. The very first visit opens the
  // help instead, so the two do not compete for the screen.
  if (manager->hasViewedDailyChallengeMenu) {
    manager->AttemptDisplayDailyChallengeMonthExpirationPopup();
    return;
  }
  // Set before the help callback runs, so showing the view again from inside it already counts as
  // a later visit.
  manager->hasViewedDailyChallengeMenu = true;
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> alive(manager);
  if (delOnHelpButtonPressed) {
    const Callback help = delOnHelpButtonPressed;
    help();
  }
  // The callback may have taken the manager down, so the trigger goes through the weak pointer.
  // Nothing of the controller is touched after the callback.
  if (alive) alive->onFTUEDaily.Trigger();
}

void Controller_ZVM_Daily_Challenge::ViewWillBeDismissed() {
  // The blocker goes as soon as dismissal begins, while the pictures stay loaded until
  // ViewWasDismissed so that they remain visible on the way out.
  RemoveBlocker();
}

void Controller_ZVM_Daily_Challenge::ViewWasDismissed() {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  ForEachLayout([](Elements_ZVM_Daily_Challenge* layout) { layout->UnloadResources(); });
  if (!self) return;
  if (subscribedToManager_) {
    // Cleared even when the manager no longer exists, since there is then nothing left to
    // unsubscribe from.
    subscribedToManager_ = false;
    if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager()) {
      manager->onNotificationsDisabledExternally -=
          rt::Bind(this, &Controller_ZVM_Daily_Challenge::OnNotificationsDisabledExternally);
    }
  }
}

bool Controller_ZVM_Daily_Challenge::HandleBackButtonPressed() {
  OnDoneButtonPressed();
  // The press counts as handled even when no done callback is set.
  return true;
}

void Controller_ZVM_Daily_Challenge::OnDoneButtonPressed() {
  if (!delOnDoneButtonPressed) return;
  // Copied because closing the screen may destroy this controller, and the stored callback with
  // it, during the call.
  const Callback done = delOnDoneButtonPressed;
  done();
}

void Controller_ZVM_Daily_Challenge::OnHelpButtonPressed() {
  if (!delOnHelpButtonPressed) return;
  const Callback help = delOnHelpButtonPressed;
  help();
}

void Controller_ZVM_Daily_Challenge::OnPlayButtonPressed() {
  if (!onPlayButtonPressedCB) return;
  const DateCallback play = onPlayButtonPressedCB;
  // The day is read at the moment of the press, so the callback gets the current selection and not
  // the one from when it was set.
  play(selectedDay());
}

void Controller_ZVM_Daily_Challenge::SetLeaderboardButtonVisible(bool visible) {
  ForEachLayout([visible](Elements_ZVM_Daily_Challenge* layout) {
    layout->SetLeaderboardButtonVisible(visible);
  });
}

void Controller_ZVM_Daily_Challenge::SetLeaderboardButtonCallback(Callback callback) {
  // Capturing by reference is enough here, as the callback is copied into each layout while this
  // call is still running.
  ForEachLayout([&callback](Elements_ZVM_Daily_Challenge* layout) {
    layout->SetLeaderboardButtonCallback(callback);
  });
}

void Controller_ZVM_Daily_Challenge::SetTrophyMeterButtonCallback(Callback callback) {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  ForEachLayout([self, callback](Elements_ZVM_Daily_Challenge* layout) {
    // This inner callback outlives the call, so it holds its own copy and a weak pointer. The
    // badges are updated after the action, in all layouts, so that they show its result.
    layout->SetTrophyMeterButtonCallback([self, callback] {
      if (callback) callback();
      if (self)
        self->ForEachLayout(
            [](Elements_ZVM_Daily_Challenge* each) { each->UpdateTrophyMeterBadge(); });
    });
  });
}

// Each layout selects the best day of the month by itself. A month that cannot be viewed changes
// nothing.
void Controller_ZVM_Daily_Challenge::PopulateCalendar(const rt::DateTime& month) {
  ForEachLayout([&month](Elements_ZVM_Daily_Challenge* layout) { layout->SelectMonth(month); });
}

// Selects without a sound, unlike OnDaySelected, which answers a tap.
void Controller_ZVM_Daily_Challenge::SelectDay(const rt::DateTime& date) {
  ForEachLayout([&date](Elements_ZVM_Daily_Challenge* layout) { layout->SelectDay(date); });
}

void Controller_ZVM_Daily_Challenge::RefreshCalendar() {
  ForEachLayout([](Elements_ZVM_Daily_Challenge* layout) {
    // Refresh comes first so that the calendar is up to date before the details are read for its
    // selected day.
    layout->Refresh();
    layout->RefreshChallengeDetails();
  });
}

bool IsTabletInLandscape() {
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  return layout.device == KVX::KVXLayout::LayoutDevices::Tablet &&
         layout.orientation == KVX::KVXLayout::LayoutOrientations::Landscape;
}

bool Controller_ZVM_Daily_Challenge::ShouldShowBannerAd() {
  // Decided by the device's current layout before the displayed element is asked, so a tablet in
  // landscape gets no banner whatever its layout supports.
  if (IsTabletInLandscape()) return false;
  const Elements_ZVM_Daily_Challenge* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->areBannerAdsSupported();
}

rt::DateTime Controller_ZVM_Daily_Challenge::selectedDay() const {
  // Selections are made in all layouts alike, so the first one still alive speaks for the rest.
  // With none alive the date is a default one.
  for (const eng::ObjPtr<Elements_ZVM_Daily_Challenge>& entry : GetInstancedLayouts()) {
    if (const Elements_ZVM_Daily_Challenge* layout = entry.Get()) return layout->selectedDay();
  }
  return rt::DateTime();
}

// Moves the layouts one month and reports the new month only if it really changed. At the end of
// the viewable range the month before and after is the same, so listeners hear nothing, though the
// tap sound still plays.
void Controller_ZVM_Daily_Challenge::ChangeMonth(bool previous) {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  auto firstMonth = [this] {
    for (const eng::ObjPtr<Elements_ZVM_Daily_Challenge>& entry : GetInstancedLayouts()) {
      if (const Elements_ZVM_Daily_Challenge* layout = entry.Get()) return layout->selectedMonth();
    }
    return rt::DateTime();
  };
  const rt::DateTime before = firstMonth();
  ForEachLayout([previous](Elements_ZVM_Daily_Challenge* layout) {
    if (previous) {
      layout->SelectPreviousMonth();
    } else {
      layout->SelectNextMonth();
    }
  });
  if (!self) return;
  const rt::DateTime after = firstMonth();
  if (after != before && onMonthSelected.ListenerCount() > 0) {
    onMonthSelected.Trigger(after);
    // A listener may close the screen, and the sound is then skipped.
    if (!self) return;
  }
  cdc::PlayBankHook(&Shell::Hooks_ZVM_Audio::defaultButtonTapSound);
}

void Controller_ZVM_Daily_Challenge::OnPreviousMonthButtonPressed() {
  ChangeMonth(true);
}

void Controller_ZVM_Daily_Challenge::OnNextMonthButtonPressed() {
  ChangeMonth(false);
}

void Controller_ZVM_Daily_Challenge::OnDaySelected(const rt::DateTime& date) {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  // The reference may point into a calendar that changes its selection during the loop, so a copy
  // makes sure the later layouts receive the same day.
  const rt::DateTime day = date;
  ForEachLayout([&day](Elements_ZVM_Daily_Challenge* layout) { layout->SelectDay(day); });
  if (!self) return;
  cdc::PlayBankHook(&Shell::Hooks_ZVM_Audio::defaultButtonTapSound);
}

// The layouts' own listeners stay silent during this, so it can be called from within a toggle's
// change without starting a new request.
void Controller_ZVM_Daily_Challenge::SetToggleInAllLayouts(bool value) {
  ForEachLayout([value](Elements_ZVM_Daily_Challenge* layout) {
    layout->SetNotificationsToggleChecked(value);
  });
}

void Controller_ZVM_Daily_Challenge::OnNotificationsDisabledExternally() {
  SetToggleInAllLayouts(false);
}

void Controller_ZVM_Daily_Challenge::OnNotificationsToggleChanged(bool value) {
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager()) {
    if (value) {
      // The answer may arrive after the screen has closed, hence the weak pointer. The other
      // layouts' toggles wait for it, since permission can still be refused.
      manager->EnableNotifications(
          [self](bool allowed) {
            if (self) self->OnNotificationsEnabledResult(allowed);
          },
          NOTIFICATIONS_ENABLED_ANALYTIC_TYPE, true);
    } else {
      // Disabling is requested only when notifications are on, but the toggles are set to off
      // either way so that the layouts agree.
      if (manager->notificationsEnabled) manager->DisableNotifications();
      if (self) SetToggleInAllLayouts(false);
    }
  }
  if (!self) return;
  cdc::PlayBankHook(&Shell::Hooks_ZVM_Audio::defaultSettingChangedSound);
}

void Controller_ZVM_Daily_Challenge::OnNotificationsEnabledResult(bool allowed) {
  if (allowed) {
    SetToggleInAllLayouts(true);
    return;
  }
  // A refusal first takes the toggles back to off, then a message box offers the way to the
  // settings.
  SetToggleInAllLayouts(false);
  const eng::ObjPtr<Controller_ZVM_Daily_Challenge> self(this);
  KVX::KVXMessageBoxConfig config;
  config.headerText = cdc::Text("ZVM_DAILY_CHALLENGE_NOTIFICATIONS");
  config.bodyText = cdc::Text("ZVM_DAILY_CHALLENGE_NOTIFICATIONS_DESC");
  config.button1Text = cdc::Text("ZVM_CANCEL");
  config.button1Color = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
  config.button2Text = cdc::Text("ZVM_SETTINGS");
  config.button2Color = eng::Color(0.0f, 1.0f, 0.0f, 1.0f);
  // Runs when the player picks the settings button, possibly after the screen has closed. Enabling
  // through the manager and opening the settings page work without the controller; only the
  // toggles need it.
  config.button2Action = [self] {
    if (Manager_ZVM_Daily_Challenge* manager = cdc::Manager()) {
      // No result callback is passed, so this request cannot lead back to the same message box.
      manager->EnableNotifications(nullptr, NOTIFICATIONS_ENABLED_ANALYTIC_TYPE, false);
    }
    if (self) self->SetToggleInAllLayouts(true);
    // The app's notification settings page, through the notification service when one runs.
    if (KVX::KVXNotificationManager* notifications =
            KVX::KVXNotificationManager::instance().Get()) {
      notifications->OpenNotificationSettingsPage();
    } else {
      KVX::KVXUtil::OpenAppNotificationsPage();
    }
  };
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) ui->ShowMessageBox(config);
}

}  // namespace ZVM::DailyChallenge::UI
