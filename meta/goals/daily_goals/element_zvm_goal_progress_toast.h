// The layout of the goal progress toast: the toast text, the goal's number in the goal's
// colour (or the premium picture for the premium goal), placed just above the shell's
// toolbar and as wide as it. Without a toolbar it sits at the bottom (0) at its own width.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "meta/goals/daily_goals/config_zvm_goal_toasts.h"
#include "meta/goals/daily_goals/view_zvm_goal.h"
#include "meta/shell/popups/controller_zvm_toast.h"

namespace eng {
class Graphic;
class Label;
}  // namespace eng

namespace ZVM::Goals {

class Element_ZVM_Goal_Progress_Toast
    : public eng::Cloneable<Element_ZVM_Goal_Progress_Toast, Shell::Elements_ZVM_Toast> {
 public:
  void ConfigToast(const Shell::Config_ZVM_Toast_Base& config, bool sizeToSafeArea) override;
  float GetDesiredYPos() override { return GetDefaultYPosForCurrentLayout(); }
  void SetToastText(const Shell::Config_ZVM_Toast_Base& config) override;
  // The number clamped to 1..4 and its colour.
  virtual void SetToastGoalNumber(const Config_ZVM_Goals_Progress_Toast& config);
  float GetDefaultWidthForCurrentLayout();
  float GetDefaultYPosForCurrentLayout();

  eng::ObjPtr<eng::Label> goalNumberLabel;
  std::vector<eng::ObjPtr<eng::Graphic>> colorImages;
  std::shared_ptr<Colors_ZVM_Goal> goalColors;
  eng::ObjPtr<eng::Graphic> premiumGoalImage;
  float yOffsetFromToolbar = 40.0f;
};

}  // namespace ZVM::Goals
