/*
 * Runs the month grid from pooled cells. Init must come first, since it builds the pools; Populate
 * then returns the old cells and fetches blanks and day buttons for the month of selectedDay_,
 * filled from the archives. A tap travels from the toggle through onToggledOn to
 * OnDayButtonToggledOn, which passes the date to the owner's callback, while SelectDay goes the
 * other way and switches a button on. Activating, toggling or instantiating objects can run code
 * that destroys the view or a button, so such methods hold an ObjPtr to themselves and test it
 * afterwards.
 */
#include "meta/goals/daily_challenge/view_zvm_daily_challenges_calendar.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "framework/core/base/kvx_date_time.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

namespace ZVM::DailyChallenge::UI {

namespace calendar_view_detail {

bool HasCrown(ZVMDailyChallengeDayStatus status) {
  return status == ZVMDailyChallengeDayStatus::CompletedLate ||
         status == ZVMDailyChallengeDayStatus::CompletedOnTime;
}

}  // namespace calendar_view_detail

namespace cvd = calendar_view_detail;

// ---- day button ----

void Icon_ZVM_Daily_Challenge_Day::Start() {
  KVXToggle::Start();
  // subscribed_ is left out of the copy constructor, so a clone of a started button still adds its
  // own listener here, while a repeated Start adds no second one.
  if (subscribed_) return;
  subscribed_ = true;
  const eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day> self(this);
  OnValueChanged().AddListener([self](bool on) {
    if (self && on) self->onToggledOn.Trigger(self->date);
  });
}

void Icon_ZVM_Daily_Challenge_Day::SetData(const ZVMDailyChallengeDayRecord& record) {
  date = record.date;
  const bool crowned = cvd::HasCrown(record.status);
  const eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day> self(this);
  if (eng::Label* number = label.Get()) {
    number->SetText(std::to_string(record.date.Day()));
    number->GetSceneObject()->SetActive(!crowned);
    if (!self) return;
  }
  SetCrownIconFromData(crowned, record);
  if (self) UpdateColorTargets();
}

void Icon_ZVM_Daily_Challenge_Day::SetCrownIconFromData(bool completed,
                                                        const ZVMDailyChallengeDayRecord& record) {
  KVX::KVXHotSwapImage* crown = crownImage.Get();
  if (crown == nullptr) return;
  const eng::ObjPtr<KVX::KVXHotSwapImage> live(crown);
  crown->GetSceneObject()->SetActive(completed);
  if (!live) return;
  // A late solve gets the plain crown; an unsolved day gets it too, but its image object was
  // switched off above.
  crown->SwapTo(record.status == ZVMDailyChallengeDayStatus::CompletedOnTime
                    ? CrownImages::JeweledCrown
                    : CrownImages::Crown);
}

void Icon_ZVM_Daily_Challenge_Day::SetIsExtendedFutureDay(bool value) {
  isExtendedFutureDay_ = value;
  for (KVX::KVXToggleColorTarget& target : colorTargets) {
    if (target.GetGraphic() == nullptr || target.GetGraphic() != TargetGraphic()) continue;
    // The original colour is saved once, before the first overwrite. Without the flag, two calls
    // with true in a row would save the future colour as the standard one, and a later false could
    // not bring the original back.
    if (!cachedStandardColor) {
      standardColor = target.activeOffColor;
      cachedStandardColor = true;
    }
    target.activeOffColor = value ? extendedFutureDayColor : standardColor;
    break;
  }
  UpdateColorTargets();
}

bool Icon_ZVM_Daily_Challenge_Day::IsCurrentDay() const {
  const eng::Image* indicator = currentDayIndicator.Get();
  return indicator != nullptr && indicator->Enabled();
}

void Icon_ZVM_Daily_Challenge_Day::SetIsCurrentDay(bool value) {
  if (eng::Image* indicator = currentDayIndicator.Get()) indicator->SetEnabled(value);
}

void Icon_ZVM_Daily_Challenge_Day::RemapReferences(const eng::ObjectRemap& remap) {
  KVXToggle::RemapReferences(remap);
  remap.Remap(crownImage);
  remap.Remap(currentDayIndicator);
}

eng::Vector2 Icon_ZVM_Daily_Challenge_Day::GetImageDimensions() const {
  const KVX::KVXHotSwapImage* crown = crownImage.Get();
  const eng::LayoutRect* rect =
      crown != nullptr ? crown->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  if (rect == nullptr) return eng::Vector2(0.0f, 0.0f);
  const eng::Rect area = rect->GetRect();
  return eng::Vector2(area.width, area.height);
}

// ---- calendar ----

void View_ZVM_Daily_Challenges_Calendar::Init(
    KVX::KVXITimeProvider* timeProvider, std::shared_ptr<Archives_ZVM_Daily_Challenge> archives) {
  timeProvider_ = timeProvider;
  // The handle goes null when an engine-object provider is destroyed, whereas the raw pointer
  // would dangle. providerIsObject_ records that there was an object at all, so Now can tell a
  // destroyed provider from a plain one, for which the handle is null from the start.
  providerObject_ = dynamic_cast<eng::Object*>(timeProvider);
  providerIsObject_ = static_cast<bool>(providerObject_);
  dailyChallengeArchives = std::move(archives);
  const eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> self(this);
  calendarDayPool_ = std::make_unique<KVX::KVXPool<DayItem>>(
      [self]() -> std::shared_ptr<DayItem> {
        if (!self || !self->dayButtonTemplate) return std::make_shared<DayItem>();
        eng::SceneObject* copy =
            eng::Instantiate(self->dayButtonTemplate->GetSceneObject(), self->GetSceneObject());
        auto* day = copy != nullptr ? copy->GetComponent<Icon_ZVM_Daily_Challenge_Day>() : nullptr;
        if (copy != nullptr) copy->SetActive(false);
        if (day != nullptr) {
          // Subscribed once when the button is made, so fetching and returning it does not pile up
          // listeners.
          day->onToggledOn += rt::Delegate<void(rt::DateTime)>([self](rt::DateTime date) {
            if (self) self->OnDayButtonToggledOn(date);
          });
        }
        return std::make_shared<DayItem>(day);
      },
      [](const std::shared_ptr<DayItem>& item) {
        if (*item) eng::DestroyImmediate((*item)->GetSceneObject());
      },
      [](const std::shared_ptr<DayItem>& item) {
        if (*item) (*item)->GetSceneObject()->SetActive(true);
      },
      [](const std::shared_ptr<DayItem>& item) {
        if (*item) (*item)->GetSceneObject()->SetActive(false);
      });
  spacerPool_ = std::make_unique<KVX::KVXPool<SpacerItem>>(
      []() {
        eng::SceneObject* spacer = eng::SceneObject::Create("Empty Spacer Element");
        spacer->AddComponent<eng::LayoutElement>();
        return std::make_shared<SpacerItem>(spacer);
      },
      [](const std::shared_ptr<SpacerItem>& item) {
        if (*item) eng::DestroyImmediate(item->Get());
      },
      [](const std::shared_ptr<SpacerItem>& item) {
        if (*item) (*item)->SetActive(true);
      },
      [](const std::shared_ptr<SpacerItem>& item) {
        if (*item) (*item)->SetActive(false);
      });
  calendarDayPool_->Prepopulate(MAX_DAYS_PER_MONTH);
}

rt::DateTime View_ZVM_Daily_Challenges_Calendar::Now() const {
  const bool gone = providerIsObject_ && !providerObject_;
  const rt::DateTime now =
      timeProvider_ != nullptr && !gone ? timeProvider_->currentTime() : rt::DateTime();
  // A missing or destroyed clock gives the default date, and a year of 1 makes the selected day
  // stand in for today. That moves both the today marker and the limit on which days can be
  // tapped.
  return now.Year() <= 1 ? selectedDay_ : now;
}

void View_ZVM_Daily_Challenges_Calendar::Clear() {
  for (const std::shared_ptr<DayItem>& item : fetchedDays_) {
    if (Icon_ZVM_Daily_Challenge_Day* day = item->Get()) {
      // The flags are undone before the button goes back, because it may show another date next
      // time and Populate sets the future colour only where it applies.
      day->SetIsExtendedFutureDay(false);
      day->SetIsCurrentDay(false);
    }
    if (calendarDayPool_) calendarDayPool_->Return(item);
  }
  fetchedDays_.clear();
  activeCalendarDays.clear();
  for (const std::shared_ptr<SpacerItem>& item : fetchedSpacers_) {
    if (spacerPool_) spacerPool_->Return(item);
  }
  fetchedSpacers_.clear();
  activeSpacers.clear();
}

void View_ZVM_Daily_Challenges_Calendar::Populate() {
  Clear();
  if (!calendarDayPool_ || !spacerPool_) return;
  const eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> self(this);
  const rt::DateTime now = Now();
  const rt::DateTime first(selectedDay_.Year(), selectedDay_.Month(), 1);
  eng::Transform* grid = calendarGrid ? calendarGrid->GetTransform() : GetTransform();
  eng::ToggleGroup* group =
      calendarGrid ? calendarGrid->GetSceneObject()->GetComponent<eng::ToggleGroup>() : nullptr;
  // DayOfWeek counts from Sunday as 0, so a month starting on a Wednesday gets 3 blank cells
  // before the 1st, and one starting on a Sunday gets none.
  const int leading = static_cast<int>(first.DayOfWeek());
  for (int i = 0; i < leading; ++i) {
    std::shared_ptr<SpacerItem> spacer = spacerPool_->Fetch();
    if (!self) return;
    if (eng::SceneObject* object = spacer->Get()) {
      object->GetTransform()->SetParent(grid, false);
      // Pooled objects can come back in a different order, so moving each one to the end as it is
      // placed gives the grid its sequence: blanks first, then days ascending.
      object->GetTransform()->SetAsLastSibling();
      activeSpacers.push_back(*spacer);
    }
    fetchedSpacers_.push_back(std::move(spacer));
  }
  Manager_ZVM_Daily_Challenge* manager = Manager_ZVM_Daily_Challenge::instance().Get();
  const int days = rt::DateTime::DaysInMonth(selectedDay_.Year(), selectedDay_.Month());
  for (int d = 1; d <= days; ++d) {
    std::shared_ptr<DayItem> item = calendarDayPool_->Fetch();
    if (!self) return;
    // Recorded before the null test so that Clear returns empty items as well.
    fetchedDays_.push_back(item);
    Icon_ZVM_Daily_Challenge_Day* day = item->Get();
    if (day == nullptr) continue;
    eng::Transform* transform = day->GetTransform();
    transform->SetParent(grid, false);
    transform->SetLocalPosition(eng::Vector3());
    transform->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
    transform->SetAsLastSibling();
    // A reused button may still be on from its last date, so it is cleared before it joins the
    // group, and without raising the value-changed event.
    day->SetIsOnWithoutNotify(false);
    day->SetGroup(group);
    const rt::DateTime date(selectedDay_.Year(), selectedDay_.Month(), d);
    const ZVMDailyChallengeDayRecord record = dailyChallengeArchives
                                                  ? dailyChallengeArchives->GetRecordForDay(date)
                                                  : ZVMDailyChallengeDayRecord{date, {}};
    day->SetData(record);
    if (!self || !*item) return;
    const bool future = manager != nullptr && manager->IsDateExtendedFutureDay(date);
    if (future && !cvd::HasCrown(record.status)) day->SetIsExtendedFutureDay(true);
    day->SetIsCurrentDay(date.Date() == now.Date());
    // date is midnight, so today passes at any hour: the 14th at 00:00 is not after the 14th at
    // 09:30. The 15th is, and can be tapped only if the manager counts it as an extended future
    // day.
    day->SetInteractable(date <= now || future);
    activeCalendarDays.push_back(*item);
  }
}

void View_ZVM_Daily_Challenges_Calendar::SelectDay(const rt::DateTime& date) {
  const rt::DateTime previous = selectedDay_;
  // Stored before the button is switched on: the toggle reports back through OnDayButtonToggledOn,
  // which finds the same date and does not call the owner.
  selectedDay_ = date;
  const eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> self(this);
  if (previous.Year() != date.Year() || previous.Month() != date.Month()) {
    Populate();
    if (!self) return;
  }
  const std::size_t index = static_cast<std::size_t>(date.Day() - 1);
  if (index < activeCalendarDays.size()) {
    if (Icon_ZVM_Daily_Challenge_Day* day = activeCalendarDays[index].Get()) day->SetIsOn(true);
  }
}

void View_ZVM_Daily_Challenges_Calendar::OnDayButtonToggledOn(const rt::DateTime& date) {
  if (date.Date() != selectedDay_.Date() && newDaySelectedCallback) {
    // The callback runs from a copy, since it may replace newDaySelectedCallback or destroy the
    // view while it is running. selectedDay_ is left alone here; it changes through SelectDay or
    // SetSelectedDay.
    const DaySelected callback = newDaySelectedCallback;
    callback(date);
  }
}

void View_ZVM_Daily_Challenges_Calendar::Refresh() {
  const eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> self(this);
  // Works on a copied list because SetData can run code that rebuilds activeCalendarDays. Index i
  // is day i + 1. The today marker and the tappable state are not recomputed; Populate does that.
  const std::vector<eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day>> days = activeCalendarDays;
  for (std::size_t i = 0; i < days.size(); ++i) {
    Icon_ZVM_Daily_Challenge_Day* day = days[i].Get();
    if (day == nullptr || !dailyChallengeArchives) continue;
    day->SetData(dailyChallengeArchives->GetRecordForDay(
        rt::DateTime(selectedDay_.Year(), selectedDay_.Month(), static_cast<int>(i) + 1)));
    if (!self) return;
  }
}

void View_ZVM_Daily_Challenges_Calendar::OnEnable() {
  if (selectedDay_ == rt::DateTime::MinValue() || !calendarDayPool_) return;
  const eng::ObjPtr<View_ZVM_Daily_Challenges_Calendar> self(this);
  Populate();
  if (!self) return;
  for (const auto& day : activeCalendarDays) {
    if (day && day->DayOfMonth() == selectedDay_.Day()) {
      day->SetIsOn(true);
      // Leaves at once, because switching the button on can run listeners that rebuild the list
      // being walked.
      return;
    }
  }
}

void View_ZVM_Daily_Challenges_Calendar::OnDestroy() {
  // Fetched items are dropped rather than returned, so they are not handed back to pools that are
  // about to go.
  fetchedDays_.clear();
  fetchedSpacers_.clear();
  activeCalendarDays.clear();
  activeSpacers.clear();
  calendarDayPool_.reset();
  spacerPool_.reset();
}

void View_ZVM_Daily_Challenges_Calendar::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(calendarGrid);
  remap.Remap(dayButtonTemplate);
}

}  // namespace ZVM::DailyChallenge::UI
