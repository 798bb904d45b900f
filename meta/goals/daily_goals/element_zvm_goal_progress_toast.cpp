/*
 * Fits a goal progress toast to the toolbar: ConfigToast fills in the goal number and colours,
 * lets the base class configure the rest, then scales the toast to the toolbar's width and sets
 * its height on screen. Toolbar lookups are repeated on each call, so the result follows the
 * layout current at that moment.
 */
#include "meta/goals/daily_goals/element_zvm_goal_progress_toast.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rect.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace element_zvm_goal_progress_toast_detail {

Shell::Controller_ZVM_Toolbar* Toolbar() {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr ? ui->toolbar() : nullptr;
}

// A true result also guarantees that the bar and its displayed element are non-null, which lets
// callers dereference both without another check.
bool IsVertical(Shell::Controller_ZVM_Toolbar* bar) {
  Shell::Elements_ZVM_Toolbar* layout = bar != nullptr ? bar->currentlyDisplayedElement() : nullptr;
  return layout != nullptr && layout->IsVerticalToolbar();
}

}  // namespace element_zvm_goal_progress_toast_detail

namespace epd = element_zvm_goal_progress_toast_detail;

float Element_ZVM_Goal_Progress_Toast::GetDefaultWidthForCurrentLayout() {
  Shell::Controller_ZVM_Toolbar* bar = epd::Toolbar();
  if (bar == nullptr) {
    // Returning the toast's own width makes the scale in ConfigToast come out as 1.
    auto* rect = GetSceneObject()->GetComponent<eng::LayoutRect>();
    return rect != nullptr ? rect->GetRect().width : 0.0f;
  }
  // A vertical toolbar's long side is its height, so that serves as the width to match.
  if (epd::IsVertical(bar)) return bar->currentlyDisplayedElement()->GetHeight();
  return bar->GetWidth();
}

float Element_ZVM_Goal_Progress_Toast::GetDefaultYPosForCurrentLayout() {
  Shell::Controller_ZVM_Toolbar* bar = epd::Toolbar();
  // Without a toolbar the toast sits at the bottom, as the new-goals toast does.
  if (bar == nullptr) return 0.0f;
  if (epd::IsVertical(bar)) return yOffsetFromToolbar;
  // No null check is needed, since a non-null toolbar can only have come from a non-null manager.
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  return ui->GetToolbarTop() + yOffsetFromToolbar;
}

void Element_ZVM_Goal_Progress_Toast::ConfigToast(const Shell::Config_ZVM_Toast_Base& config,
                                                  bool sizeToSafeArea) {
  (void)sizeToSafeArea;
  // Another kind of config yields null here and leaves the number, colours and premium image as
  // they were.
  if (const auto* progress = dynamic_cast<const Config_ZVM_Goals_Progress_Toast*>(&config))
    SetToastGoalNumber(*progress);
  Elements_ZVM_Toast::ConfigToast(config, false);
  auto* rect = GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (rect == nullptr) return;
  const float ownWidth = rect->GetRect().width;
  const float width = GetDefaultWidthForCurrentLayout();
  // A toast 400 wide under a 600 wide toolbar gets 1.5, applied to x and y alike to keep its
  // proportions. A zero width on either side falls back to 1, avoiding a division by zero or a
  // toast scaled to nothing.
  const float scale = ownWidth > 0.0f && width > 0.0f ? width / ownWidth : 1.0f;
  rect->SetLocalScale(eng::Vector3(scale, scale, 1.0f));
  const eng::Vector3 position = rect->LocalPosition();
  rect->SetLocalPosition(eng::Vector3(position.x, GetDefaultYPosForCurrentLayout(), position.z));
}

void Element_ZVM_Goal_Progress_Toast::SetToastText(const Shell::Config_ZVM_Toast_Base& config) {
  if (eng::Label* label = toastLabel.Get()) label->SetText(config.text);
}

void Element_ZVM_Goal_Progress_Toast::SetToastGoalNumber(
    const Config_ZVM_Goals_Progress_Toast& config) {
  // Clamping keeps n - 1 inside the four-colour array below: 0 becomes 1 and 7 becomes 4.
  const int32_t n = std::clamp(config.goalNumber, 1, 4);
  if (eng::Label* label = goalNumberLabel.Get()) label->SetText(std::to_string(n));
  if (goalColors) {
    const eng::Color colors[] = {goalColors->goal1Color, goalColors->goal2Color,
                                 goalColors->goal3Color, goalColors->goal4Color};
    for (const auto& picture : colorImages) {
      if (eng::Graphic* graphic = picture.Get()) graphic->SetColor(colors[n - 1]);
    }
  }
  // The premium image and the number exclude each other. Both are set each time, so a reused toast
  // switches back correctly.
  if (eng::Graphic* premium = premiumGoalImage.Get()) {
    premium->GetSceneObject()->SetActive(config.isPremiumGoal);
    if (eng::Label* label = goalNumberLabel.Get())
      label->GetSceneObject()->SetActive(!config.isPremiumGoal);
  }
}

}  // namespace ZVM::Goals
