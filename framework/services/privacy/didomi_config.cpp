/*
 * Defines, in one translation unit, the JSON support declared beside DidomiConfig.
 */
#include "framework/services/privacy/didomi_config.h"

namespace Libraries::ConsentManagement {

RT_JSON_DEFINE(DidomiConfig)

}  // namespace Libraries::ConsentManagement
