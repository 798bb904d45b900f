// The user's local keys. So far only the build type's name, which names per-build saves.
#pragma once

#include <string>

namespace Corvel::Data {

class Info_User_Local {
 public:
  Info_User_Local() = delete;
  // "Development", "QA" or "Live": the build type this program was built as.
  static std::string BuildType();
};

}  // namespace Corvel::Data
