/*
 * Resolves the app name through the English lookup rather than the current-language lookup that
 * the menu texts go through.
 */
#include "games/dice/app/screen_roll_mere_loading.h"

#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"

namespace Rollmere {

std::string Screen_Roll_Mere_Loading::GetAppName() {
  return KVX::Localization::KVXLocalization::GetEnglishString(
      KVX::Localization::LocKeyFromName("ROLLMERE_APP_NAME"));
}

}  // namespace Rollmere
