/*
 * Forwards one start-up call to four registration functions in a fixed order: text, animator,
 * sprite settings, then settings assets.
 */
#include "appcore/services/asset_registration.h"

#include "appcore/scenes/settings_assets.h"
#include "appcore/settings/sprite_settings.h"
#include "engine/anim/animator_assets.h"
#include "engine/text/text_assets.h"

namespace Corvel::App {

void RegisterAppAssets() {
  eng::RegisterTextAssets();
  eng::RegisterAnimatorAssets();
  RegisterSpriteSettings();
  RegisterSettingsAssets();
}

}  // namespace Corvel::App
