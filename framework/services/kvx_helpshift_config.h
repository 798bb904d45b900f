// The support service's deployment settings: its API key, domain and app id per store
// platform and environment, and the app icon it shows. The support service is not connected
// in this system, so nothing reads them yet but the manager that holds them; the API key is a
// credential of the support account and is never logged.
#pragma once

#include <string>

#include "framework/core/base/kvx_platform_scheme_strings.h"

namespace KVX::CustomerService {

struct KVXHelpshiftConfig {
  KVXPlatformSchemeStrings apiKey;
  KVXPlatformSchemeStrings domainName;
  KVXPlatformSchemeStrings appID;
  std::string appIconName;
};

}  // namespace KVX::CustomerService
