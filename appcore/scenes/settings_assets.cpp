/*
 * Defines the JSON entry points of four records and registers the layer's settings types for
 * loading. The types passed to RegisterScriptableSettings get a packed path derived from the type;
 * the remaining calls bring their own registration.
 */
#include "appcore/scenes/settings_assets.h"

#include "appcore/scenes/defines.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/services/setting_velmora.h"

namespace Corvel::App {

RT_JSON_DEFINE(Object_Setting_Scriptable)
RT_JSON_DEFINE(Path_Outgame_Prefab)
RT_JSON_DEFINE(Path_System_Resource)
RT_JSON_DEFINE(Resources_Outgame)

void RegisterSettingsAssets() {
  RegisterScriptableSettings<Object_Setting_Scriptable>();
  RegisterScriptableSettings<Path_Outgame_Prefab>();
  RegisterScriptableSettings<Path_System_Resource>();
  RegisterScriptableSettings<Resources_Outgame>();
  RegisterScriptableSettings<Settings_Outgame>();
  RegisterScriptableSettings<Settings_Misc>();
  // Registers under its own fixed path, which is not lower-cased.
  Settings_Currency::Register();
  Setting_Velmora::Register();
  RegisterDefinesSettings();
}

}  // namespace Corvel::App
