// The haptic tick of a UI control. On a button it plays on every click (registered on the
// button's click once, when the component is created); on a toggle it plays on a pointer
// click; HapticKey ("OutGame_Button" when empty) names the haptic data row to play.
//
//   button->GetSceneObject()->AddComponent<Game::Component_UI_Haptic>()->HapticKey = "Reward";
#pragma once

#include <cstdint>
#include <string>

#include "appcore/services/manager_haptic.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/util/component_ports.h"

namespace Game {

enum class eHapticUIType : int32_t { NONE = 0, BUTTON = 1, TOGGLE = 2 };

class Component_UI_Haptic
    : public eng::Cloneable<Component_UI_Haptic, Corvel::Util::IComponent_UI_Haptic>,
      public eng::IPointerClickHandler {
 public:
  static constexpr const char* DefaultHapticKey = "OutGame_Button";

  // The haptic data key; empty until set in the scene or first played.
  std::string HapticKey;

  eHapticUIType HapticUIType() const { return _hapticUIType; }

  // An empty key becomes DefaultHapticKey (kept); then the key's row plays.
  void PlayHaptic() override;
  void OnPointerClick(eng::PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  eHapticUIType _hapticUIType = eHapticUIType::NONE;
};

}  // namespace Game

namespace Corvel::App {
using ::Game::Component_UI_Haptic;
using ::Game::eHapticUIType;
}  // namespace Corvel::App
