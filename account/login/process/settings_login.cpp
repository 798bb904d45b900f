/*
 * Reads and changes the per-platform switches by walking an optional list: a read stops at the
 * first match, while a write carries on to the end, so duplicate entries finish up equal.
 */
#include "account/login/process/settings_login.h"

#include "engine/runtime/json_record.h"

namespace Corvel {

bool Settings_Login::IsSupported(Shared::LOGIN_PLATFORM_TYPE type) const {
  if (!PlatformSettings) return false;
  for (const LoginPlatformSetting& entry : *PlatformSettings) {
    if (entry.Type == type) return entry.IsSupported;
  }
  return false;
}

void Settings_Login::SetPlatformSupported(Shared::LOGIN_PLATFORM_TYPE type, bool value) {
  if (!PlatformSettings) return;
  for (LoginPlatformSetting& entry : *PlatformSettings) {
    if (entry.Type == type) entry.IsSupported = value;
  }
}

RT_JSON_DEFINE(Settings_Login)

}  // namespace Corvel
