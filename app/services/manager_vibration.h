// The vibration manager: vibrations of a strength and a length in milliseconds, passed to the
// platform's vibrator (none until the platform installs one).
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/core/singleton.h"
#include "net/debug/component_cheat.h"

namespace Corvel::App {

class Manager_Vibration : public ::Util::Runtime::Singleton<Manager_Vibration>, public Client::IVibration {
 public:
  using Vibrator = std::function<void(int32_t strength, int64_t milliseconds)>;
  void SetVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }
  // Nothing without a vibrator.
  void Vibrate(int32_t strength, int64_t milliseconds) override;

 private:
  friend class ::Util::Runtime::Singleton<Manager_Vibration>;
  Manager_Vibration() = default;
  Vibrator vibrator_;
};

}  // namespace Corvel::App
