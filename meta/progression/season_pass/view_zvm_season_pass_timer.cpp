/*
 * Shows the time left until the current pass's end date, or the completed text in its place.
 * TryUpdateTimer is the outer entry: it calls UpdateTimer, which works everything out afresh from
 * the clock, and falls back to the completed text when that returns false. No countdown is stored,
 * so a skipped call causes no drift.
 */
#include "meta/progression/season_pass/view_zvm_season_pass_timer.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/runtime/time_span.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/core/base/kvx_date_time.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"

namespace ZVM::Progression::SeasonPass {

bool View_ZVM_Season_Pass_Timer::UpdateTimer() {
  Manager_ZVM_Season_Pass* manager = Manager_ZVM_Season_Pass::instance().Get();
  if (manager == nullptr || manager->GetCurrentPassData() == nullptr || !timerLabel ||
      !completeLabel)
    return false;
  const rt::TimeSpan span =
      manager->GetCurrentPassData()->endDate.Subtract(KVX::KVXDateTime::Now());
  const bool running = span > rt::TimeSpan::Zero() && !lockCompleted;
  timerLabel->GetSceneObject()->SetActive(running);
  completeLabel->GetSceneObject()->SetActive(!running);

  // With shortTermHours at 24, exactly 24 hours left still reads "1d 0h"; one second later it is
  // "23:59:59". A set lockCompleted also selects the short form, and with it the warning colours
  // if those are enabled.
  const bool shortForm = span.TotalHours() < static_cast<double>(shortTermHours) || lockCompleted;
  const bool warning = shortForm && changeBackgroundColor;
  if (shortForm) {
    timerLabel->SetText(
        rt::Format(rt::Culture::Invariant(), shortTermFormat, rt::Format("{0:D2}", span.Hours()),
                   rt::Format("{0:D2}", span.Minutes()), rt::Format("{0:D2}", span.Seconds())));
  } else {
    timerLabel->SetText(
        rt::Format(rt::Culture::Invariant(), longTermFormat, span.Days(), span.Hours()));
  }
  const Colors_Timer& colors = warning ? warningColors : defaultColors;
  if (backgroundImage) backgroundImage->SetColor(colors.baseColor);
  if (gradientImage) gradientImage->SetColor(colors.gradientColor);
  // Both materials must be set before either is applied, so a switch to the warning material can
  // always be reversed.
  if (backgroundImage && defaultHueMaterial && warningHueMaterial) {
    backgroundImage->SetMaterial(warning ? warningHueMaterial : defaultHueMaterial);
  }
  return true;
}

void View_ZVM_Season_Pass_Timer::TryUpdateTimer() {
  if (UpdateTimer() || !timerLabel || !completeLabel) return;
  timerLabel->GetSceneObject()->SetActive(false);
  completeLabel->GetSceneObject()->SetActive(true);
}

void View_ZVM_Season_Pass_Timer::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(timerLabel);
  remap.Remap(completeLabel);
  remap.Remap(backgroundImage);
  remap.Remap(gradientImage);
}

}  // namespace ZVM::Progression::SeasonPass
