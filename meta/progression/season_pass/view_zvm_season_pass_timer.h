// The season timer: the time left in the current season by the local clock, in the long form
// ("{0}d {1}h") while a day or more (shortTermHours) is left and the short form
// ("{0}:{1}:{2}", two digits each, the span's hours part only) after, in warning colours when
// changeBackgroundColor is set; the completed text once the season is over or none runs.
//
//   timer->TryUpdateTimer();   // each frame while shown
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace eng {
class Image;
class Label;
class Material;
}  // namespace eng

namespace ZVM::Progression::SeasonPass {

class View_ZVM_Season_Pass_Timer : public eng::Cloneable<View_ZVM_Season_Pass_Timer> {
 public:
  struct Colors_Timer {
    eng::Color baseColor = eng::Color::White();
    eng::Color gradientColor = eng::Color::White();
  };

  // False without a manager, a current season or either text; otherwise shows the time left.
  bool UpdateTimer();
  // When UpdateTimer fails and both texts exist: the completed text instead of the timer.
  void TryUpdateTimer();
  void SetLockCompleted(bool value) { lockCompleted = value; }
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::Label> timerLabel;
  eng::ObjPtr<eng::Label> completeLabel;
  eng::ObjPtr<eng::Image> backgroundImage;
  bool changeBackgroundColor = false;
  eng::ObjPtr<eng::Image> gradientImage;
  Colors_Timer defaultColors;
  Colors_Timer warningColors;
  std::shared_ptr<eng::Material> defaultHueMaterial;
  std::shared_ptr<eng::Material> warningHueMaterial;
  std::string longTermFormat = "{0}d {1}h";
  std::string shortTermFormat = "{0}:{1}:{2}";
  int32_t shortTermHours = 24;
  bool lockCompleted = false;
};

}  // namespace ZVM::Progression::SeasonPass
