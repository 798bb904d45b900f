// The cross-promotion tray beside the toolbar as an object template: its root container,
// which slides between its closed and opened places, and the content row its promotion
// buttons are laid out in. A game whose cross-promotion is off keeps the tray empty and closed.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}

namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray {

inline constexpr const char* Name = "UI/CrossPromo/Tray";
inline constexpr const char* AssetPath = "Assets/Game/Resources/UI/CrossPromo/Tray.prefab";

eng::SceneObject* Build();
// Registers Build under Name; registering again replaces it.
void Register();

}  // namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray
