/*
 * Turns the cash mine's counts into what the screens show: a gauge position and percentage, a
 * pickaxe picture step, a grade and the fill of the stepped gauge. Steps and grades read their
 * limits from the constant table through the helpers at the top, with fallbacks when the table is
 * absent. The gauge arithmetic depends on its arguments alone. The start notice is the one part
 * that writes anything, to the device's stored settings.
 */
#include "cash/events/cash_mine_progress.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/component.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash {

namespace cash_mine_progress_detail {

// May be null, so both callers check it; they don't own the container.
const Data::Container_Constant_Data* Constants() {
  return Data::Manager_Table_Data::Instance().Container_Constant_Data().get();
}

int32_t ConstantInt(const std::string& key, int32_t fallback) {
  const auto* constants = Constants();
  return constants ? constants->GetInt(key, fallback) : fallback;
}

// Replaces the first "{0}" only: index 2 makes "cashmine_pickaxe_step_2_count". A format without
// it comes back unchanged.
std::string Indexed(const char* format, int32_t index) {
  std::string key = format;
  const auto at = key.find("{0}");
  if (at != std::string::npos) key.replace(at, 3, std::to_string(index));
  return key;
}

// A piece that is no number is left out, so that such a list counts as short.
std::vector<double> GradeRange(int32_t grade) {
  const auto* constants = Constants();
  if (!constants) return {};
  const auto values = constants->GetArray<std::optional<double>>(
      Indexed("cashmine_mining_result_grade_{0}", grade), ',',
      [](const std::string& text) -> std::optional<double> {
        // stod throws when the text doesn't start with a number or the number is out of range;
        // either way the piece becomes nullopt.
        try {
          std::size_t used = 0;
          const double value = std::stod(text, &used);
          return used > 0 ? std::optional<double>(value) : std::nullopt;
        } catch (const std::exception&) {
          return std::nullopt;
        }
      });
  std::vector<double> range;
  if (!values) return range;
  for (const auto& value : *values) {
    if (value) range.push_back(*value);
  }
  return range;
}

}  // namespace cash_mine_progress_detail

// The lower limit of 1 prevents a division by zero. The result isn't capped, so current above max
// gives more than 1.
double Gauge_UI_Cash_Mine_Progress::Ratio(int32_t current, int32_t max) {
  return static_cast<double>(current) / static_cast<double>(std::max(max, 1));
}

double Gauge_UI_Cash_Mine_Progress::SliderValue(double ratio) {
  if (ratio > ExaggerationRate) {
    const double start = ExaggerationRate * (1 + AddedValueRatio);
    return (ratio - ExaggerationRate) / (1 - ExaggerationRate) * (1 - start) + start;
  }
  return ratio * (1 + AddedValueRatio);
}

std::string Gauge_UI_Cash_Mine_Progress::PercentText(double ratio) {
  // Rounded down, so 0.999 shows 99% and 100% waits for the full amount.
  return std::to_string(static_cast<int64_t>(std::floor(ratio * 100))) + "%";
}

void Gauge_UI_Cash_Mine_Progress::Set(int32_t current, int32_t max,
                                      const Shared::ItemTypeValue* prize) {
  // The slider gets the adjusted value and the text the real one: 50 of 100 sets 0.55 beside
  // "50%".
  const double ratio = Ratio(current, max);
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(static_cast<float>(SliderValue(ratio)));
  if (ProgressText) ProgressText->SetText(PercentText(ratio));
  if (UIKit::Amount_UI_Currency* amount = PrizeCurrencyAmount.Get()) amount->Set(prize);
}

// A new pointer field must be added here too, or a copied screen would keep pointing at the
// original's object.
void Gauge_UI_Cash_Mine_Progress::Remap(const eng::ObjectRemap& remap) {
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
  remap.Remap(PrizeCurrencyAmount);
}

int32_t CashMinePickaxeStep(int32_t usedPickaxes) {
  using namespace cash_mine_progress_detail;
  // With 4 steps, three counts are read. For counts 10, 20 and 30, 15 pickaxes give step 1 and 30
  // give step 3.
  const int32_t steps = ConstantInt("cashmine_pickaxe_max_step", 4);
  int32_t previous = 0;
  for (int32_t i = 1; i < steps; ++i) {
    const int32_t count = ConstantInt(Indexed("cashmine_pickaxe_step_{0}_count", i), 0);
    if (previous <= usedPickaxes && usedPickaxes < count) return std::max(i - 1, 0);
    previous = count;
  }
  return usedPickaxes >= previous ? std::max(steps - 1, 0) : 0;
}

int32_t CashMineGrade(int32_t usedPickaxes, int32_t score) {
  using namespace cash_mine_progress_detail;
  // Also keeps the division below from meeting zero.
  if (usedPickaxes <= 0 || score <= 0) return static_cast<int32_t>(Cash_Mine_Grade::Miss);
  const int32_t grades = ConstantInt("cashmine_pickaxe_max_grade", 3);
  const double ratio = static_cast<double>(score) / static_cast<double>(usedPickaxes);
  for (int32_t i = 0; i < grades; ++i) {
    const std::vector<double> range = GradeRange(i);
    if (range.size() < 2) continue;
    if (ratio < range[0]) continue;
    // With ranges 0 to 1, 1 to 2 and 2 to 3, 8 points from 5 pickaxes make 1.6, which is grade 1.
    if (ratio < range[1]) return i;
    if (i == grades - 1) return grades - 1;
  }
  return static_cast<int32_t>(Cash_Mine_Grade::Miss);
}

// Walks the markers from left to right, so they must be in ascending order. With width 100, no
// offset and markers at 50 for 10 and 100 for 20, 15 pickaxes fill 0.5 plus half of the second
// 0.5, giving 0.75.
Cash_Mine_Pickaxe_Fill CashMinePickaxeFill(const std::vector<Cash_Mine_Pickaxe_Marker>& markers,
                                           int32_t pickaxes, float gaugeWidth, float lineOffset) {
  Cash_Mine_Pickaxe_Fill result;
  result.complete.assign(markers.size(), false);
  if (gaugeWidth <= 0) return result;
  float start = 0;
  int32_t reached = 0;
  bool partDone = false;
  double fill = 0;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const Cash_Mine_Pickaxe_Marker& marker = markers[i];
    const double segment = (marker.markerX - start - lineOffset) / gaugeWidth;
    if (pickaxes >= marker.requiredCount) {
      result.complete[i] = true;
      result.iconMarker = static_cast<int32_t>(i);
      reached = marker.requiredCount;
      // The next segment starts from this rounded-up place, not from the marker itself.
      start = std::ceil(marker.markerX - lineOffset);
      fill += segment;
    } else if (!partDone) {
      partDone = true;
      const int32_t gathered = pickaxes - reached;
      const int32_t needed = marker.requiredCount - reached;
      if (gathered > 0 && needed > 0) fill += segment * gathered / needed;
    }
  }
  result.fill = static_cast<float>(fill);
  return result;
}

std::string CashMineStartNoticeKey(const std::string& accountUlid) {
  return "CashMine_EventStartNotice_" + accountUlid;
}

bool TakeCashMineStartNotice(const std::string& accountUlid, int32_t mineIndex) {
  auto& stored = eng::StoredSettings::Shared();
  const std::string key = CashMineStartNoticeKey(accountUlid);
  if (stored.GetInt(key, 0) == mineIndex) return false;
  stored.SetInt(key, mineIndex);
  // Saved before returning true, so a restart doesn't announce the same mine again.
  stored.Save();
  return true;
}

}  // namespace Corvel::Cash
