#include "foundation/save/proto_save_manager.h"

#include <system_error>

bool ProtoSaveManager::FileDelete(const std::string& path) {
  if (!FileExists(path)) return false;
  std::error_code error;
  if (!std::filesystem::remove(path, error) || error) {
    eng::Log::Error("System.IO.IOException: " + error.message());
    return false;
  }
  return true;
}

void ProtoSaveManager::LogSerializeFailure(const std::exception& failure) {
  // No stack traces here: the failure's kind stands in for it.
  const auto* managed = dynamic_cast<const rt::Exception*>(&failure);
  const std::string kind =
      managed ? std::string(managed->TypeName()) : std::string("std::exception");
  eng::Log::Warning("Can't serialize save file[STACK:" + kind +
                    " \r\nMSG:" + save_files::Message(failure) + "]");
}
