// Stored-settings keys of the analytics service.
#pragma once

#include <string>
#include <string_view>

namespace Corvel::Plugins {

struct AnalyticsDefines {
  // The account part of the key while no profile is held.
  static constexpr std::string_view kGuestAccount = "guest";
  // The per-account count of games played, kept at game start and end: "gameplay_times:"
  // followed by the held profile's account id.
  static std::string keyGamePlayTimes();
};

}  // namespace Corvel::Plugins
