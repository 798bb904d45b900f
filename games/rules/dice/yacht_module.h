// The five-dice game's rule module: its rules version (its game data is sent as version 3).
#pragma once

#include <cstdint>

#include "games/rules/common/corvel_module.h"

namespace Corvel::GameLogic::Common {

class YachtModule : public Base_P_2_E_Module {
 public:
  static constexpr int32_t Version = 1;
  int32_t GetVersion() const override { return Version; }
};

}  // namespace Corvel::GameLogic::Common
