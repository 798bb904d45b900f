// The current environment and the miscellaneous settings that the state machine's port
// registration (app/state/app_updater_state.h) hands to the network wrapper.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "foundation/core/util.h"

namespace Corvel::App {

struct EnvironmentData {
  std::string GatewayDataUrl;
  std::string GameServerAddr;
  int32_t GameServerPort = 0;
  bool UseSSL = true;
  ::Util::Runtime::Util::eBuildType BuildType = ::Util::Runtime::Util::GetEnumBuildType();
};

class Defines {
 public:
  Defines() = delete;
  // The current environment record; the defaults until one is installed.
  static EnvironmentData Environment();
  static void SetEnvironment(EnvironmentData environment);
};

struct Settings_Misc {
  // The colour of outgoing-request log lines.
  eng::Color SendColor = eng::Color(0.0f, 1.0f, 0.0f, 1.0f);

  // The shared instance (the defaults until another is installed).
  static std::shared_ptr<Settings_Misc> Instance();
  static void SetInstance(std::shared_ptr<Settings_Misc> settings);
};

}  // namespace Corvel::App
