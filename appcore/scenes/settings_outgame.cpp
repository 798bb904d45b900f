/*
 * Answers questions from the out-of-game settings: how many effect icons an amount gets, which
 * effect setting a currency type has, and the group order for the data model's league port.
 */
#include "appcore/scenes/settings_outgame.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/runtime/format.h"

namespace Corvel::App {

RT_JSON_DEFINE(Settings_Outgame)

int32_t CurrencyEffectCountInfo::GetCount(const rt::Decimal& amount) const {
  const float unit = Unit == 0.0f ? 1.0f : Unit;
  // Amount 250 with Unit 100 and CountPerUnit 3 gives 7.5, floored to 7. The double keeps the
  // range check exact: in float, 2147483647 rounds up to 2147483648, which would then reach the
  // cast.
  const double floored =
      std::floor(rt::Decimal::ToSingle(amount) / unit * static_cast<float>(CountPerUnit));
  // Also NaN: a count that is no number is as unusable as one too large.
  if (!(floored >= std::numeric_limits<int32_t>::min() &&
        floored <= std::numeric_limits<int32_t>::max()))
    return Max;
  const auto count = static_cast<int32_t>(floored);
  if (count < Min) return Min;
  if (count > Max) return Max;
  return count;
}

CurrencyEffectSetting CurrencyEffectSettings::GetSetting(CurrencyEffectType type) const {
  for (const CurrencyEffectSetting& setting : Settings) {
    if (setting.Type == type) return setting;
  }
  eng::Log::Error(
      rt::Format("Add Currency Settings {0} Type in Settings_Outgame.", rt::ToString(type)));
  return {};
}

// Returns a copy of the order; an empty list still counts as an answer, unlike nullopt.
std::optional<std::vector<LeagueGroup>> LeagueSettingsPort::GroupOrder() {
  const std::shared_ptr<Settings_Outgame> settings = Settings_Outgame::Instance();
  if (!settings) return std::nullopt;
  return settings->League.GroupOrder;
}

}  // namespace Corvel::App
