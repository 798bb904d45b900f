/*
 * Picks a focus-frame colour by id; settings_json.h is included for the JSON form of the record's
 * colours.
 */
#include "appcore/scenes/settings_misc.h"

#include "appcore/scenes/settings_json.h"

namespace Corvel::App {

RT_JSON_DEFINE(Settings_Misc)

eng::Color Settings_Misc::GetFrameColor(int32_t id) const {
  for (const Define_Color& entry : FocusDefine_Colors) {
    if (entry.Id == id) return entry.FocusFrameColor;
  }
  return FocusFrameColor;
}

}  // namespace Corvel::App
