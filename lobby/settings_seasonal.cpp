/*
 * Finds a season's template entry in two linear searches, the group by code and then the entry by
 * key; a miss in either gives null. The pointers handed out lead into the settings' own
 * containers, so they are good only while the settings live and those lists stay unchanged.
 */
#include "lobby/settings_seasonal.h"

#include "appcore/scenes/scriptable_settings.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Lobby {

RT_JSON_DEFINE(Settings_Seasonal)

const Define_Prefab* Group_Define::GetDefine_Prefab(std::string_view key) const {
  for (const Define_Prefab& entry : List) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

const Group_Define* Settings_Seasonal::GetGroup_Define(std::string_view code) const {
  for (const Group_Define& group : SeasonalContainer) {
    if (group.Code == code) return &group;
  }
  return nullptr;
}

const Define_Prefab* Settings_Seasonal::Get(std::string_view code, std::string_view key) const {
  const Group_Define* group = GetGroup_Define(code);
  return group ? group->GetDefine_Prefab(key) : nullptr;
}

namespace {
// The static hook is added once, and a static reset clears the flag, so the next Load registers
// the settings again.
bool& Registered() {
  static bool registered = false;
  static const bool hooked = rt::StaticReset::Register([] { registered = false; });
  (void)hooked;
  return registered;
}
}  // namespace

void RegisterSeasonalSettingsAssets() {
  App::RegisterScriptableSettings<Settings_Seasonal>();
  Registered() = true;
}

std::shared_ptr<Settings_Seasonal> Settings_Seasonal::Load() {
  if (!Registered()) RegisterSeasonalSettingsAssets();
  return Instance();
}

}  // namespace Corvel::Lobby
