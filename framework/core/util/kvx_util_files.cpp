#include "framework/core/util/kvx_util_files.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_android.h"

namespace KVX::KVXUtil {

std::string GetPersistentDataPath() {
  if (eng::Application::platform() == eng::RuntimePlatform::Android) {
    std::string filesDir = GetAndroidFilesDir();
    if (!filesDir.empty()) return filesDir;
  }
  return eng::Application::persistentDataPath();
}

void DeleteDirectoryExcept(const std::string& targetDirectory,
                           const std::string& excludedFolderName) {
  namespace fs = std::filesystem;
  try {
    const fs::path target = fs::path(targetDirectory).lexically_normal();
    const fs::path trimmed = target.has_filename() ? target : target.parent_path();
    const fs::path kept = trimmed / excludedFolderName;
    if (!fs::exists(kept)) {
      fs::remove_all(trimmed);
      fs::create_directories(trimmed);
      return;
    }
    const fs::path beside = trimmed.parent_path() / excludedFolderName;
    const fs::path parked = beside / excludedFolderName;
    fs::create_directories(beside);
    fs::rename(kept, parked);
    fs::remove_all(trimmed);
    fs::create_directories(trimmed);
    fs::rename(parked, kept);
  } catch (const fs::filesystem_error& failure) {
    KVXLogger::LogException(rt::IOException(failure.what()));
  } catch (const std::exception& failure) {
    KVXLogger::LogException(failure);
  }
}

}  // namespace KVX::KVXUtil
