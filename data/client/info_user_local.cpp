#include "data/client/info_user_local.h"

#include "foundation/core/util.h"

namespace Corvel::Data {

std::string Info_User_Local::BuildType() { return ::Util::Runtime::Util::GetBuildType(); }

}  // namespace Corvel::Data
