// What the plug-in provider's diagnostic lines need of the application's debug settings,
// which live above this library: a port filled at start-up (tests fill it with their own).
// Without it, or with a port that has no colour, the lines are written plain. rt::StaticReset
// empties the slot.
//
//   Plugins::PluginsLogSettings::Set(std::make_shared<MySettings>());
#pragma once

#include <memory>
#include <optional>

#include "engine/math/color.h"

namespace Corvel::Plugins {

class IPluginsLogSettings {
 public:
  virtual ~IPluginsLogSettings() = default;
  // The colour the event lines are tagged with; none leaves them plain.
  virtual std::optional<eng::Color> EventColor() = 0;
};

struct PluginsLogSettings {
  // Null empties the slot.
  static void Set(std::shared_ptr<IPluginsLogSettings> settings);
  static std::shared_ptr<IPluginsLogSettings> Get();
  // The port's event colour; none without a port.
  static std::optional<eng::Color> EventColor();
};

}  // namespace Corvel::Plugins
