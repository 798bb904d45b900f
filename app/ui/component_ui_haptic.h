// Haptic feedback of buttons. Until the device's vibration is reached, the haptic manager
// keeps a record of the patterns it was asked to play, in order.
//
//   button->GetSceneObject()->AddComponent<Corvel::App::Component_UI_Haptic>()->HapticKey = "Reward";
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/util/component_ports.h"

namespace Corvel::App {

class Manager_Haptic : public ::Util::Runtime::Singleton<Manager_Haptic> {
 public:
  void PlayHaptic(std::string_view key) { played_.emplace_back(key); }
  // The pattern keys played, in order.
  const std::vector<std::string>& Played() const { return played_; }

 private:
  friend class ::Util::Runtime::Singleton<Manager_Haptic>;
  Manager_Haptic() = default;
  std::vector<std::string> played_;
};

// Plays HapticKey ("OutGame_Button" when empty) and, on an object with a button, registers
// itself on the button's click when it starts.
class Component_UI_Haptic : public eng::Cloneable<Component_UI_Haptic, Corvel::Util::IComponent_UI_Haptic> {
 public:
  static constexpr const char* kDefaultHapticKey = "OutGame_Button";
  std::string HapticKey;
  void PlayHaptic() override;

 protected:
  void Start() override;
};

}  // namespace Corvel::App
