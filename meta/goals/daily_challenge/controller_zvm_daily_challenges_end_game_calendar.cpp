/*
 * Puts a month calendar under a heading and a themed background for the end-game view. Selecting a
 * day runs the base calendar's selection first, then brings the month name and background into
 * line with that date. The controller takes its presentation settings from the layout on display,
 * and dismissal releases the background pictures of the layouts.
 */
#include "meta/goals/daily_challenge/controller_zvm_daily_challenges_end_game_calendar.h"

#include "engine/text/label.h"
#include "framework/services/localization/kvx_localization.h"
#include "meta/goals/daily_challenge/controller_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"

namespace ZVM::DailyChallenge::UI {

Elements_ZVM_Daily_Challenges_End_Game_Calendar::Elements_ZVM_Daily_Challenges_End_Game_Calendar(
    const Elements_ZVM_Daily_Challenges_End_Game_Calendar& other)
    : Cloneable(other),
      _layoutType(other._layoutType),
      presentationParams(other.presentationParams),
      presentationTarget(other.presentationTarget),
      headerLabel(other.headerLabel),
      _trophyMeter(other._trophyMeter),
      themedElements(other.themedElements) {}

void Elements_ZVM_Daily_Challenges_End_Game_Calendar::RemapReferences(
    const eng::ObjectRemap& remap) {
  // The copy constructor takes over the source's references, so a new member that points into the
  // layout must be added both there and here. The base call covers the calendar's own references.
  View_ZVM_Daily_Challenges_Calendar::RemapReferences(remap);
  remap.Remap(presentationTarget);
  remap.Remap(headerLabel);
  remap.Remap(_trophyMeter);
  remap.Remap(themedElements);
}

void Elements_ZVM_Daily_Challenges_End_Game_Calendar::SelectDay(const rt::DateTime& date) {
  // The base selection may destroy this layout, so the tracked pointer is tested before any member
  // is read again.
  const eng::ObjPtr<Elements_ZVM_Daily_Challenges_End_Game_Calendar> self(this);
  View_ZVM_Daily_Challenges_Calendar::SelectDay(date);
  if (!self) return;
  if (eng::Label* header = headerLabel.Get()) {
    header->SetText(KVX::Localization::KVXLocalization::GetMonthName(date.Month(), true));
  }
  if (UI_ZVM_Themed_Daily_Challenge* theme = themedElements.Get()) theme->SetTheme(date);
}

Icon_ZVM_Daily_Challenge_Day* Elements_ZVM_Daily_Challenges_End_Game_Calendar::GetDayIconForDate(
    const rt::DateTime& date) const {
  // Days count from 1 and the list from 0: the 31st gives index 30, which is null in a 30-entry
  // list. The month is not compared, so the date must lie in the month shown.
  const int32_t index = date.Day() - 1;
  if (index < 0 || index >= static_cast<int32_t>(activeCalendarDays.size())) return nullptr;
  return activeCalendarDays[static_cast<std::size_t>(index)].Get();
}

void Elements_ZVM_Daily_Challenges_End_Game_Calendar::UnloadResources() {
  if (UI_ZVM_Themed_Daily_Challenge* theme = themedElements.Get()) theme->UnloadCurrentTheme();
}

void Controller_ZVM_Daily_Challenges_End_Game_Calendar::ViewWasDismissed() {
  // Layouts not on display can hold a loaded picture too.
  ForEachLayout(
      [](Elements_ZVM_Daily_Challenges_End_Game_Calendar* layout) { layout->UnloadResources(); });
}

const KVX::KVXPresentationParams*
Controller_ZVM_Daily_Challenges_End_Game_Calendar::GetPresentationParams() {
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Daily_Challenges_End_Game_Calendar::GetPresentationTarget() {
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::DailyChallenge::UI
