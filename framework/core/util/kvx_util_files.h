// The framework utility class's save-directory operations.
#pragma once

#include <string>

namespace KVX::KVXUtil {

// The Android files directory when the application runs on Android and it is known,
// otherwise the engine's persistent data path.
std::string GetPersistentDataPath();

// Empties targetDirectory except its sub-folder excludedFolderName (which keeps its
// content): the folder is moved beside the target, the target is recreated empty and the
// folder moved back. Failures are logged and end the operation where they happened.
void DeleteDirectoryExcept(const std::string& targetDirectory,
                           const std::string& excludedFolderName);

}  // namespace KVX::KVXUtil
