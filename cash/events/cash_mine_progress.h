// The cash mine's common mining gauge (shown by the event popup, the leaderboard and the
// lobby banner) and the mining result's choices: the pickaxe picture for the pickaxes used
// and the grade for the points gained per pickaxe, both read from the constant table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class Label;
class ObjectRemap;
class Slider;
}  // namespace eng

namespace Corvel::Shared {
struct ItemTypeValue;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Cash {

// A plain part of a screen: the gauge's slider, its percentage text and the prize.
class Gauge_UI_Cash_Mine_Progress {
 public:
  static constexpr double ExaggerationRate = 0.8;
  static constexpr double AddedValueRatio = 0.1;

  eng::ObjPtr<eng::Slider> ProgressGaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<UIKit::Amount_UI_Currency> PrizeCurrencyAmount;

  // current of max mined points; a max below 1 counts as 1. The prize (the pool's first
  // entry) is shown when the gauge has its display; none leaves the display as it is.
  void Set(int32_t current, int32_t max, const Shared::ItemTypeValue* prize = nullptr);
  // The owning screen's copy hook.
  void Remap(const eng::ObjectRemap& remap);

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

// One marker of the stepped pickaxe gauge: its place on the gauge and the pickaxes it needs.
struct Cash_Mine_Pickaxe_Marker {
  float markerX = 0;
  int32_t requiredCount = 0;
};

struct Cash_Mine_Pickaxe_Fill {
  // The slider's value, 0 to 1.
  float fill = 0;
  // Per marker, in gauge order: whether the pickaxes reach it.
  std::vector<bool> complete;
  // The last marker reached, or -1 (the default icon).
  int32_t iconMarker = -1;
};

// Reached markers fill the gauge up to their place less the line offset; the first marker not
// reached fills its segment in proportion to the pickaxes gathered towards it; later ones add
// nothing.
Cash_Mine_Pickaxe_Fill CashMinePickaxeFill(const std::vector<Cash_Mine_Pickaxe_Marker>& markers,
                                           int32_t pickaxes, float gaugeWidth, float lineOffset);

// The key of the mine whose start sound was played last, for the account's ULID.
std::string CashMineStartNoticeKey(const std::string& accountUlid);
// True, and the mine stored under the account's key (saved at once), the first time the
// account sees this mine on this device; false again until another mine is seen.
bool TakeCashMineStartNotice(const std::string& accountUlid, int32_t mineIndex);

}  // namespace Corvel::Cash
