#include "foundation/save/message_pack_save.h"

namespace message_pack_save_detail {

void LogSaveFailed(const std::exception& failure, const std::string& where) {
  eng::Log::Warning("file save failed exception " + save_files::Message(failure) + " : " + where);
}

void LogLoadFailed(const std::exception& failure, const std::string& where) {
  eng::Log::Warning("File load failed exception " + save_files::Message(failure) + " : " + where);
}

void LogLoadFailed(const std::exception& failure) {
  eng::Log::Warning("File load failed exception " + save_files::Message(failure));
}

}  // namespace message_pack_save_detail

void Save_Message_Pack_Local::LogLoadFailed(const std::string& message, std::string_view name,
                                            bool isIDCommon) const {
  eng::Log::Warning("File load failed exception " + message + " : " + FileName(name, isIDCommon));
}
