#include "foundation/save/save_folder.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace save_files {

namespace fs = std::filesystem;

namespace {

FileFault& Fault() {
  static FileFault fault;
  static const bool registered = rt::StaticReset::Register([] { fault = nullptr; });
  (void)registered;
  return fault;
}

}  // namespace

void SetFileFault(FileFault fault) {
  Fault() = std::move(fault);
}

bool IsFaulted(FileOperation operation, const std::string& path) {
  const FileFault& fault = Fault();
  return fault && fault(operation, path);
}

void WriteReplacing(const std::string& path, std::span<const uint8_t> bytes) {
  if (IsFaulted(FileOperation::Replace, path))
    throw rt::IOException("The disk refused to replace the file '" + path + "'.");
  // A folder removed since it was made (or made before the data folder was known) comes back,
  // flushed into its parent like the file into it.
  eng::CreateFolderDurably(fs::path(path).parent_path().string());
  eng::WriteFileAtomically(path, bytes);
  // What an interrupted save left beside its file goes with the next save into the folder.
  eng::RemoveAtomicLeftovers(fs::path(path).parent_path().string());
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rt::IOException("Could not open the file '" + path + "'.");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) throw rt::IOException("Could not read the file '" + path + "'.");
  return bytes;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string FullText(const std::exception& failure) {
  if (const auto* managed = dynamic_cast<const rt::Exception*>(&failure))
    return managed->ToString();
  return failure.what();
}

std::string Message(const std::exception& failure) {
  return failure.what();
}

}  // namespace save_files

SaveFolder::SaveFolder(std::string dirName) : dir_name_(std::move(dirName)) {
  CreateFolder();
}

bool SaveFolder::HasDataFolder() {
  return !eng::Application::persistentDataPath().empty();
}

bool SaveFolder::RefuseWithoutDataFolder(std::string_view name) const {
  eng::Log::Error("Can't save file " + std::string(name) + " in " + dir_name_ +
                  ": no data folder is configured");
  return false;
}

void SaveFolder::RefuseWithoutKey(std::string_view name) const {
  eng::Log::Error("Can't encrypt file " + std::string(name) + " in " + dir_name_ +
                  ": no save key is set");
}

std::string SaveFolder::DataPath() const {
  const std::string& root = eng::Application::persistentDataPath();
  // Without a data folder the path would name a folder at the file system's root.
  if (root.empty())
    throw rt::InvalidOperationException("Save folder " + dir_name_ +
                                        ": no data folder is configured");
  return root + "/" + dir_name_;
}

std::string SaveFolder::FileName(std::string_view name, bool isIDCommon) const {
  std::string file(name);
  if (!isIDCommon) file += m_identityValue;
  return file;
}

std::string SaveFolder::PathOf(std::string_view name, bool isIDCommon) const {
  return DataPath() + "/" + FileName(name, isIDCommon);
}

bool SaveFolder::Contains(std::string_view name, bool isIDCommon) const {
  return HasDataFolder() && save_files::Exists(PathOf(name, isIDCommon));
}

int64_t SaveFolder::GetFileLength(std::string_view name, bool isIDCommon) const {
  if (!HasDataFolder()) return 0;
  std::error_code error;
  const auto size = std::filesystem::file_size(PathOf(name, isIDCommon), error);
  return error ? 0 : static_cast<int64_t>(size);
}

bool SaveFolder::Delete(std::string_view name, bool isIDCommon) const {
  if (!HasDataFolder()) return false;
  const std::string path = PathOf(name, isIDCommon);
  if (!save_files::Exists(path)) return false;
  if (save_files::IsFaulted(save_files::FileOperation::Delete, path)) {
    eng::Log::Error("System.IO.IOException: the disk refused to delete the file");
    return false;
  }
  std::error_code error;
  if (!std::filesystem::remove(path, error) || error) {
    eng::Log::Error("System.IO.IOException: " + error.message());
    return false;
  }
  // A record is often deleted to say that something is over (a game end the server took):
  // the folder's entry goes to the disk too, so that a power cut does not bring it back.
  try {
    eng::FlushFolder(std::filesystem::path(path).parent_path().string());
  } catch (const std::exception& failure) {
    eng::Log::Warning(std::string("Save folder: a deletion may not last: ") + failure.what());
  }
  return true;
}

bool SaveFolder::DeleteAll() const {
  if (!HasDataFolder()) {
    eng::Log::Error("Save folder " + dir_name_ + ": no data folder is configured, nothing deleted");
    return false;
  }
  std::error_code error;
  std::filesystem::remove_all(DataPath(), error);
  if (!error) std::filesystem::create_directories(DataPath(), error);
  if (error) {
    eng::Log::Error("System.IO.IOException: " + error.message());
    return false;
  }
  return true;
}

std::vector<std::string> SaveFolder::GetAllName() const {
  std::vector<std::string> names;
  if (!HasDataFolder()) return names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath(), error)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && !eng::IsAtomicTemporaryName(name))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SaveFolder::CreateFolder() const {
  if (!HasDataFolder()) return;  // made by the first save once the data folder is known
  try {
    eng::CreateFolderDurably(DataPath());
  } catch (const std::exception& failure) {
    eng::Log::Info("Can't create save directory[" + std::string(failure.what()) + "]");
    return;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(DataPath(), error)) {
    eng::Log::Info("Can't create save directory[" +
                   (error ? error.message() : DataPath() + " is not a folder") + "]");
  }
}
