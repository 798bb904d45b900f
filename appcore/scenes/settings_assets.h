// Start-up registration of the settings assets of the start-up and out-of-game layer, so
// that each loads from its bundle folder or its packed resource path.
#pragma once

#include "appcore/scenes/object_setting_scriptable.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/settings_currency.h"
#include "appcore/scenes/settings_misc.h"
#include "appcore/scenes/settings_outgame.h"

namespace Corvel::App {

// Object_Setting_Scriptable, Path_Outgame_Prefab, Path_System_Resource, Resources_Outgame,
// Settings_Outgame, Settings_Misc, Settings_Currency, the SDK keys and the deployment's
// environment.
void RegisterSettingsAssets();

}  // namespace Corvel::App
