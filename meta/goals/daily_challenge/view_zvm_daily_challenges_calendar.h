// The daily challenge's month grid and its day buttons. A day button shows the day number, or a
// plain or jeweled crown once the day is solved, marks today and colours days playable ahead.
// The calendar lays out one button per day of the selected day's month in week rows that start
// on Sunday (leading empty cells before the 1st), selects a day, reports a newly tapped day to
// its owner and refreshes the statuses; it changes no data. Buttons and empty cells are pooled.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/named_enum.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_pool.h"
#include "framework/services/kvx_i_time_provider.h"
#include "framework/ui/widgets/kvx_hot_swap_bank.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"

namespace eng {
class Image;
class LayoutGroup;
class SceneObject;
class ToggleGroup;
}  // namespace eng

namespace ZVM::DailyChallenge::UI {

RT_ENUM(CrownImages, int32_t, (Crown, 0)(JeweledCrown, 1))
RT_ENUM(StandardFlagCrownImages, int32_t,
        (Crown, 0)(JeweledCrown, 1)(PerfectWinCrown, 2)(PerfectWinJeweledCrown, 3))

// The crown pictures of the day buttons, authored in the editor.
class Bank_ZVM_Crown_Image : public KVX::KVXTypedHotSwapImageBank<CrownImages> {};
class Bank_ZVM_Crown_Std_Flag_Image
    : public KVX::KVXTypedHotSwapImageBank<StandardFlagCrownImages> {};

class Icon_ZVM_Daily_Challenge_Day
    : public eng::Cloneable<Icon_ZVM_Daily_Challenge_Day, KVX::KVXToggle> {
 public:
  Icon_ZVM_Daily_Challenge_Day() = default;
  // A copy has no listeners of its own yet.
  Icon_ZVM_Daily_Challenge_Day(const Icon_ZVM_Daily_Challenge_Day& other)
      : Cloneable(other),
        crownImage(other.crownImage),
        currentDayIndicator(other.currentDayIndicator),
        extendedFutureDayColor(other.extendedFutureDayColor),
        standardColor(other.standardColor),
        cachedStandardColor(other.cachedStandardColor),
        date(other.date),
        isExtendedFutureDay_(other.isExtendedFutureDay_) {}
  // The day number, hidden once the day has a crown; the crown image; the colour targets.
  void SetData(const ZVMDailyChallengeDayRecord& record);
  virtual void SetCrownIconFromData(bool completed, const ZVMDailyChallengeDayRecord& record);
  bool IsExtendedFutureDay() const { return isExtendedFutureDay_; }
  // Colours the target graphic's "active, off" colour; off restores the colour it had first.
  void SetIsExtendedFutureDay(bool value);
  bool IsCurrentDay() const;
  void SetIsCurrentDay(bool value);
  int32_t DayOfMonth() const { return date.Day(); }
  // Width and height of the crown image's rectangle; zero without one.
  eng::Vector2 GetImageDimensions() const;

  eng::ObjPtr<KVX::KVXHotSwapImage> crownImage;
  eng::ObjPtr<eng::Image> currentDayIndicator;
  eng::Color extendedFutureDayColor{0.972549f, 0.6862745f, 0.0f, 1.0f};
  eng::Color standardColor;
  bool cachedStandardColor = false;
  rt::DateTime date;
  // Raised with the date when the button is switched on.
  KVX::KVXEvent<rt::DateTime> onToggledOn;

 protected:
  void Start() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool isExtendedFutureDay_ = false;
  bool subscribed_ = false;
};

// The same day button for calendars whose crown image is bound to the std-flag bank; it picks
// entry 0 or 1 exactly like its base.
class Icon_ZVM_Daily_Challenge_Std_Flags_Day
    : public eng::Cloneable<Icon_ZVM_Daily_Challenge_Std_Flags_Day, Icon_ZVM_Daily_Challenge_Day> {
};

class View_ZVM_Daily_Challenges_Calendar
    : public eng::Cloneable<View_ZVM_Daily_Challenges_Calendar> {
 public:
  static constexpr int32_t MAX_DAYS_PER_MONTH = 31;
  using DaySelected = std::function<void(const rt::DateTime&)>;

  View_ZVM_Daily_Challenges_Calendar() = default;
  // A copy makes its own pools at its Init.
  View_ZVM_Daily_Challenges_Calendar(const View_ZVM_Daily_Challenges_Calendar& other)
      : Cloneable(other),
        calendarGrid(other.calendarGrid),
        dayButtonTemplate(other.dayButtonTemplate) {}

  // The provider may be an engine object (read as none once destroyed) or outlive the view.
  void Init(KVX::KVXITimeProvider* timeProvider,
            std::shared_ptr<Archives_ZVM_Daily_Challenge> archives);
  const rt::DateTime& selectedDay() const { return selectedDay_; }
  void SetSelectedDay(const rt::DateTime& value) { selectedDay_ = value; }
  // Rebuilds the grid when the month changes, then switches that day's button on.
  virtual void SelectDay(const rt::DateTime& date);
  void SetDaySelectedCallback(DaySelected callback) {
    newDaySelectedCallback = std::move(callback);
  }
  void Refresh();
  void Populate();
  void Clear();
  void OnDayButtonToggledOn(const rt::DateTime& date);

  eng::ObjPtr<eng::LayoutGroup> calendarGrid;
  eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day> dayButtonTemplate;
  std::vector<eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day>> activeCalendarDays;
  std::vector<eng::ObjPtr<eng::SceneObject>> activeSpacers;
  DaySelected newDaySelectedCallback;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  using DayItem = eng::ObjPtr<Icon_ZVM_Daily_Challenge_Day>;
  using SpacerItem = eng::ObjPtr<eng::SceneObject>;
  rt::DateTime Now() const;

  rt::DateTime selectedDay_;
  KVX::KVXITimeProvider* timeProvider_ = nullptr;
  eng::ObjPtr<eng::Object> providerObject_;
  bool providerIsObject_ = false;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> dailyChallengeArchives;
  std::unique_ptr<KVX::KVXPool<DayItem>> calendarDayPool_;
  std::unique_ptr<KVX::KVXPool<SpacerItem>> spacerPool_;
  std::vector<std::shared_ptr<DayItem>> fetchedDays_;
  std::vector<std::shared_ptr<SpacerItem>> fetchedSpacers_;
};

}  // namespace ZVM::DailyChallenge::UI
