// The cash-mission configurations of the profile and its user version: 0 for an existing
// player, 1 for a new one, kept in the stored settings under "CashMissionUserVersion".
#pragma once

#include <cstdint>
#include <vector>

namespace Corvel {

struct CashMissionConfig {
  int32_t id = 0;
  int32_t missionType = 0;
  int32_t targetValue = 0;
};

class CashMissionConfigsManager {
 public:
  static constexpr const char* USER_VERSION_KEY = "CashMissionUserVersion";

  CashMissionConfigsManager() = delete;
  static int32_t UserVersion();
  static void SetUserVersion(int32_t value);
  // The configurations the profile was given; empty until they are.
  static std::vector<CashMissionConfig>& Configs();
};

}  // namespace Corvel
