// The cash mine's common mining gauge (shown by the event popup, the leaderboard and the
// lobby banner) and the mining result's choices: the pickaxe picture for the pickaxes used
// and the grade for the points gained per pickaxe, both read from the constant table.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace eng {
class Label;
class Slider;
}  // namespace eng

namespace Corvel::Cash {

// A plain part of a screen: the gauge's slider and its percentage text.
class Gauge_UI_Cash_Mine_Progress {
 public:
  static constexpr double ExaggerationRate = 0.8;
  static constexpr double AddedValueRatio = 0.1;

  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;

  // current of max mined points; a max below 1 counts as 1.
  void Set(int32_t current, int32_t max);

  static double Ratio(int32_t current, int32_t max);
  // The slider runs ahead below the exaggeration rate and catches up to 1 above it.
  static double SliderValue(double ratio);
  // "{0}%" with the whole percent of the real ratio.
  static std::string PercentText(double ratio);
};

enum class Cash_Mine_Grade : int32_t { Miss = 0, Good = 1, Perfect = 2 };

// The pickaxe picture step for the pickaxes used, from "cashmine_pickaxe_step_{0}_count" and
// "cashmine_pickaxe_max_step" (4 steps without it).
int32_t CashMinePickaxeStep(int32_t usedPickaxes);
// The grade for the points per pickaxe: each "cashmine_mining_result_grade_{0}" is a lower
// bound (inclusive) and an upper bound (exclusive); above the last grade's range the top
// grade; none used or no points: Miss.
int32_t CashMineGrade(int32_t usedPickaxes, int32_t score);

}  // namespace Corvel::Cash
