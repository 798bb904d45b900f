// The dice app's screens around the board, as object templates: the toolbar (Play, Hint and
// Leagues with the settings and dice-face preview buttons beside them), the play menu, the
// badge, the toast system, the progression bar, the level-up screen and the leagues screens
// (the hub with its footer, the points-tally badge and the promotion popup). The match world
// registers them and names them in the UI manager's template paths and the league's template
// definitions; the tests build the same screens through these builders.
#pragma once

#include <memory>

namespace eng {
class SceneObject;
}
namespace ZVM::Leagues {
class Definitions_ZVM_Leagues_Prefab;
}
namespace Rollmere {
class Definitions_Roll_Mere_Lazy_Loading;
}

namespace Rollmere::Template_Roll_Mere_App_Screens {

// The names the templates are registered under ("UI/Dice/<screen>"), each loaded from
// "Assets/Game/Resources/UI/Dice/<screen>.prefab".
inline constexpr const char* ToolbarName = "UI/Dice/Toolbar";
inline constexpr const char* PlayMenuName = "UI/Dice/PlayMenu";
inline constexpr const char* BadgeName = "UI/Dice/Badge";
inline constexpr const char* ToastsName = "UI/Dice/Toasts";
inline constexpr const char* ProgressionBarName = "UI/Dice/ProgressionBar";
inline constexpr const char* LevelUpName = "UI/Dice/LevelUp";

// The toolbar's buttons by the names a touch finds them under.
inline constexpr const char* ToolbarPlayButton = "Toolbar_Play";
inline constexpr const char* ToolbarHintButton = "Toolbar_Hint";
inline constexpr const char* ToolbarLeaguesButton = "Toolbar_Leagues";
inline constexpr const char* ToolbarSettingsButton = "Toolbar_Settings";
inline constexpr const char* ToolbarPreviewButton = "Toolbar_Preview";
// The level-up screen's done button, the hub's close button and its footer's play button, the
// promotion popup's next button.
inline constexpr const char* LevelUpDoneButton = "LevelUp_Done";
inline constexpr const char* HubCloseButton = "Leagues_Hub_Close";
inline constexpr const char* HubPlayButton = "Leagues_Hub_Play";
inline constexpr const char* PromotionNextButton = "Leagues_Promotion_Next";

// Each a new template object with its controller at the root.
eng::SceneObject* BuildToolbar();
eng::SceneObject* BuildPlayMenu();
eng::SceneObject* BuildBadge();
eng::SceneObject* BuildToasts();
eng::SceneObject* BuildProgressionBar();
eng::SceneObject* BuildLevelUp();
// The league's templates, kept switched off under a holder object that lives as long as the
// definitions are used (the caller destroys it with the world).
std::shared_ptr<ZVM::Leagues::Definitions_ZVM_Leagues_Prefab> BuildLeaguesScreens(
    eng::SceneObject* holder);

// Registers the six screen builders; registering again replaces them.
void Register();
// Removes what Register added.
void Unregister();
// Names the six registered templates in the definitions' paths.
void SetPaths(Definitions_Roll_Mere_Lazy_Loading& definitions);

}  // namespace Rollmere::Template_Roll_Mere_App_Screens
