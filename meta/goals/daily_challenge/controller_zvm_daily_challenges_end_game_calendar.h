// The end-of-game calendar: a reduced calendar screen shown after a won daily challenge, on
// which the victory sequence flies the new crown into its day and onto the month's trophy
// meter. Its elements are the month grid itself with a header, the meter and an optional themed
// background. Main thread only.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/daily_challenge/view_zvm_daily_challenges_calendar.h"

namespace eng {
class Label;
}  // namespace eng

namespace ZVM::DailyChallenge::UI {

class UI_ZVM_Themed_Daily_Challenge;
class View_ZVM_Trophy_Meter;

class Elements_ZVM_Daily_Challenges_End_Game_Calendar
    : public eng::Cloneable<Elements_ZVM_Daily_Challenges_End_Game_Calendar,
                            View_ZVM_Daily_Challenges_Calendar>,
      public KVX::KVXIMultiLayoutElement {
 public:
  Elements_ZVM_Daily_Challenges_End_Game_Calendar() = default;
  Elements_ZVM_Daily_Challenges_End_Game_Calendar(
      const Elements_ZVM_Daily_Challenges_End_Game_Calendar& other);

  // The grid's selection, then the month's name and theme.
  void SelectDay(const rt::DateTime& date) override;
  // The day button of that day of the shown month (index day - 1 of the active buttons).
  Icon_ZVM_Daily_Challenge_Day* GetDayIconForDate(const rt::DateTime& date) const;
  void UnloadResources();
  View_ZVM_Trophy_Meter* trophyMeter() const { return _trophyMeter.Get(); }

  const KVX::KVXLayout& layoutType() const override { return _layoutType; }
  eng::Transform* GetPresentationTarget() override { return presentationTarget.Get(); }
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    return presentationParams.get();
  }

  KVX::KVXLayout _layoutType;
  std::shared_ptr<KVX::KVXPresentationParams> presentationParams;
  eng::ObjPtr<eng::Transform> presentationTarget;
  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<View_ZVM_Trophy_Meter> _trophyMeter;
  eng::ObjPtr<UI_ZVM_Themed_Daily_Challenge> themedElements;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Daily_Challenges_End_Game_Calendar
    : public eng::Cloneable<Controller_ZVM_Daily_Challenges_End_Game_Calendar,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Challenges_End_Game_Calendar>>,
      public KVX::KVXIPresentableUIView {
 public:
  Controller_ZVM_Daily_Challenges_End_Game_Calendar() = default;
  Controller_ZVM_Daily_Challenges_End_Game_Calendar(
      const Controller_ZVM_Daily_Challenges_End_Game_Calendar& other)
      : KVX::KVXIUpdatable(other), Cloneable(other) {}

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  // Unloads every layout's resources.
  void ViewWasDismissed() override;
  // Handled, nothing else.
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
};

}  // namespace ZVM::DailyChallenge::UI
