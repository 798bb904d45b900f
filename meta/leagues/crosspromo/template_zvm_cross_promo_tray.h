// The cross-promotion trays as object templates:
// - the more-games tray beside the toolbar: its root container, which slides between its closed
//   and opened places, and the content row of its promotion buttons (tags "tray0".."tray2");
// - the results screen's tray: its four variants (phone and tablet, portrait and landscape),
//   each a scrolling strip of promotion buttons over its background, with page markers and the
//   touch catcher used while the buttons bounce, and the bounce's settings.
// A button shows only once the cross-promotion manager has a promotion for its tag: a game whose
// cross-promotion stays idle keeps the buttons hidden.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}

namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray {

inline constexpr const char* Name = "UI/CrossPromo/Tray";
inline constexpr const char* AssetPath = "Assets/Game/Resources/UI/CrossPromo/Tray.prefab";
inline constexpr const char* ResultsName = "UI/CrossPromo/ResultsTray";
// One button a promoted game: the platform's three other games.
inline constexpr int kTrayButtons = 3;
inline constexpr int kResultsButtons = 3;

eng::SceneObject* Build();
// The results tray's root carries the Tray_ZVM_Cross_Promo_Result_Screen.
eng::SceneObject* BuildResultsTray();
// Registers Build under Name and BuildResultsTray under ResultsName; registering again replaces
// them.
void Register();

}  // namespace ZVM::CrossPromo::Template_ZVM_Cross_Promo_Tray
