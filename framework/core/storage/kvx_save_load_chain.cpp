#include "framework/core/storage/kvx_save_load_chain.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_player_prefs.h"

namespace KVX {

namespace kvx_save_load_chain_detail {

std::string Describe(std::string_view pattern, const std::string& path) {
  return rt::Format(rt::Culture::Invariant(), pattern, path);
}

rt::IOException ErrnoFailure(int error, const std::string& path) {
  return rt::IOException(std::string(std::strerror(error)) + " : '" + path + "'");
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsRecordedLastSave(const std::string& path) {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  return settings.HasKey(KVXFileSaveLoad::LAST_SAVE_FILE_KEY) &&
         settings.GetString(KVXFileSaveLoad::LAST_SAVE_FILE_KEY) == path;
}

// The whole file in one read where its size is known.
void ReadWhole(std::ifstream& file, std::string& text) {
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  file.seekg(0, std::ios::beg);
  if (size <= 0 || !file) {
    file.clear();
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return;
  }
  text.resize(static_cast<std::size_t>(size));
  file.read(text.data(), size);
  text.resize(static_cast<std::size_t>(file.gcount()));
}

// Reports a failure to create (or to put in place) the save file at path.
void ReportCreateFailure(int error, const std::string& path) {
  if (error == EACCES || error == EPERM || error == EROFS) {
    const rt::UnauthorizedAccessException failure(std::strerror(error));
    KVXPlayerPrefs::LogFailure(
        "FileSaveUnauthorizedAccessException",
        Describe("Access to the save file path was denied. The save file path attempted to use "
                 "was '{0}'",
                 path),
        &failure);
  } else if (error == ENOENT || error == ENOTDIR) {
    const rt::DirectoryNotFoundException failure(std::strerror(error));
    KVXPlayerPrefs::LogFailure(
        "FileSaveDirectoryNotFoundException",
        Describe("The given path at '{0}' was not valid. The directory could not be found.", path),
        &failure);
  } else {
    const rt::IOException failure = ErrnoFailure(error, path);
    KVXPlayerPrefs::LogFailure(
        "FileSaveException",
        Describe("KVXPlayerPrefs.SavePrefs: There was an error with the file path provided. "
                 "(File Path: {0})",
                 path),
        &failure);
  }
}

}  // namespace kvx_save_load_chain_detail

bool KVXSaveLoadChain::Load(KVXPlayerPrefs& prefs) {
  const bool result = AttemptLoad(prefs);
  if (!result) LoadFailed();
  return result;
}

bool KVXSaveLoadChain::Save(const std::string& saveData) {
  const bool result = AttemptSave(saveData);
  if (!result) SaveFailed();
  return result;
}

// ---- files ----

KVXFileSaveLoad::KVXFileSaveLoad(std::shared_ptr<KVXSaveLoadChain> subsequentChain,
                                 std::string argDefaultDirectory, bool argUseFileAFirst)
    : KVXSaveLoadChain(std::move(subsequentChain)),
      defaultDirectory(std::move(argDefaultDirectory)),
      useFileAFirst(argUseFileAFirst) {}

bool KVXFileSaveLoad::AttemptLoad(KVXPlayerPrefs& prefs) {
  const std::vector<std::string> candidates = GetPossibleFilePaths(defaultDirectory, useFileAFirst);
  for (const std::string& path : candidates) {
    if (LoadPrefsFromFile(prefs, path)) {
      prefs.SetString(LAST_SAVE_FILE_KEY, path);
      return true;
    }
  }
  if (eng::StoredSettings::Shared().HasKey(LAST_SAVE_FILE_KEY)) {
    KVXPlayerPrefs::LogFailure("SavedFileNotFound",
                               kvx_save_load_chain_detail::Describe(
                                   "File not found but expected. Expected location was: [{0}]",
                                   candidates.empty() ? std::string() : candidates.front()),
                               nullptr);
  }
  return false;
}

bool KVXFileSaveLoad::LoadPrefsFromFile(KVXPlayerPrefs& prefs, const std::string& path) {
  namespace d = kvx_save_load_chain_detail;
  if (!d::FileExists(path)) return false;
  prefs.DeleteAll();
  std::string text;
  {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      const int error = errno;
      if (error == ENOENT) return false;
      const rt::IOException failure = d::ErrnoFailure(error, path);
      if (error == ENOTDIR) {
        KVXPlayerPrefs::LogFailure(
            "DirectoryInaccessible",
            d::Describe("Directory could not be accessed or found. File was: [{0}]", path),
            &failure);
      } else {
        KVXPlayerPrefs::LogFailure(
            "DirectoryException",
            d::Describe("Unknown exception thrown when loading from directory. File was: [{0}]",
                        path),
            &failure);
      }
      return false;
    }
    try {
      d::ReadWhole(file, text);
      if (file.bad()) throw d::ErrnoFailure(errno, path);
    } catch (const std::exception& failure) {
      KVXPlayerPrefs::LogFailure(
          "FileDecryptionException",
          d::Describe("Exception thrown when decrypting file data. File was: {0}", path), &failure);
      return false;
    }
  }
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  // An emptied store is saved as an empty file; the file recorded as the last save holding
  // nothing is that store, not damage.
  if (text.empty() && d::IsRecordedLastSave(path)) return true;
  try {
    if (text.empty() || !prefs.DecryptAndDeserialize(rt::NStr(std::move(text)))) {
      KVXPlayerPrefs::LogFailure(
          "FileDecryptionFail",
          d::Describe("Failed to decrypt the data stored in the file. File was: {0}", path),
          nullptr);
      return false;
    }
    return true;
  } catch (const std::exception& failure) {
    KVXPlayerPrefs::LogFailure(
        "FileDecryptionException",
        d::Describe("Exception thrown when decrypting file data. File was: {0}", path), &failure);
    return false;
  }
}

bool KVXFileSaveLoad::AttemptSave(const std::string& saveData) {
  std::string saved = AttemptSaveFile(defaultDirectory, saveData);
  const std::string& persistent = eng::Application::persistentDataPath();
  if (defaultDirectory != persistent) {
    std::string second = AttemptSaveFile(persistent, saveData);
    if (saved.empty()) saved = std::move(second);
  }
  if (saved.empty()) return false;
  try {
    eng::StoredSettings& settings = eng::StoredSettings::Shared();
    settings.SetString(LAST_SAVE_FILE_KEY, saved);
    settings.SetString(KVXPlayerPrefs::LAST_SAVE_METHOD_KEY, FILE_SAVE_METHOD_VALUE);
    // A copy left there by an earlier fallback save is older than this file; kept, it would
    // come back whenever the files fail to load (or hold an emptied store).
    settings.DeleteKey(KVXPlayerPrefsSaveLoad::PLAYER_PREFS_SAVE_KEY);
    settings.Save();
    return true;
  } catch (const std::exception& failure) {
    KVXPlayerPrefs::LogFailure(
        "FilePlayerPrefsException",
        "The save file was written, but its location could not be stored in the engine's settings.",
        &failure);
    return false;
  }
}

std::string KVXFileSaveLoad::AttemptSaveFile(const std::string& directory,
                                             const std::string& data) const {
  const std::string primary = JoinPath(directory, useFileAFirst ? FILENAME_A : FILENAME_B);
  if (SavePrefsToFile(data, primary)) return primary;
  const std::string alternate = GetAlternateFilePath(primary);
  if (SavePrefsToFile(data, alternate)) return alternate;
  return std::string();
}

bool KVXFileSaveLoad::SavePrefsToFile(const std::string& data, const std::string& path) {
  namespace d = kvx_save_load_chain_detail;
  // The file may be the only good copy (the other one failed): the new text is on disk
  // under a name of its own before it takes the file's name, so a save that stops half-way
  // leaves the old copy whole.
  std::error_code exists_error;
  if (std::filesystem::is_directory(path, exists_error)) {
    d::ReportCreateFailure(EISDIR, path);
    return false;
  }
  try {
    eng::WriteFileAtomically(path, data);
    return true;
  } catch (const eng::AtomicWriteException& failure) {
    switch (failure.Step()) {
      case eng::AtomicWriteStep::Open:
      case eng::AtomicWriteStep::Replace:
        d::ReportCreateFailure(failure.Error(), path);
        break;
      case eng::AtomicWriteStep::Write:
      case eng::AtomicWriteStep::Flush:
        KVXPlayerPrefs::LogFailure(
            "FileSaveWriteException",
            "PlayerPrefs was not able to write the encrypted serialized output.", &failure);
        break;
    }
    return false;
  }
}

std::string KVXFileSaveLoad::ALT_ANDROID_PATH() {
  return rt::Format(rt::Culture::Invariant(), "/data/user/0/{0}/files/",
                    eng::Application::identifier());
}

std::vector<std::string> KVXFileSaveLoad::GetPossibleFilePaths(const std::string& directory,
                                                               bool checkFileAFirst) {
  std::vector<std::string> paths;
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  if (settings.HasKey(LAST_SAVE_FILE_KEY)) {
    const std::string last = settings.GetString(LAST_SAVE_FILE_KEY);
    if (!last.empty() && FileNameOf(last) != last) {
      paths.push_back(last);
      paths.push_back(GetAlternateFilePath(last));
    }
  }
  const std::string_view name = checkFileAFirst ? FILENAME_A : FILENAME_B;
  for (const std::string& base :
       {directory, eng::Application::persistentDataPath(), ALT_ANDROID_PATH()}) {
    std::string path = JoinPath(base, name);
    bool known = false;
    for (const std::string& existing : paths) known = known || existing == path;
    if (known) continue;
    std::string alternate = GetAlternateFilePath(path);
    paths.push_back(std::move(path));
    paths.push_back(std::move(alternate));
  }
  return paths;
}

std::string KVXFileSaveLoad::GetAlternateFilePath(const std::string& path) {
  const std::string_view name = FileNameOf(path);
  const std::string_view directory = std::string_view(path).substr(0, path.size() - name.size());
  return std::string(directory) + std::string(name == FILENAME_A ? FILENAME_B : FILENAME_A);
}

rt::NStr KVXFileSaveLoad::GetLastFileSavedPath() {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  if (!settings.HasKey(LAST_SAVE_FILE_KEY)) return rt::NStr();
  return rt::NStr(settings.GetString(LAST_SAVE_FILE_KEY));
}

std::string KVXFileSaveLoad::GetFilePathA(const std::string& directory) {
  return JoinPath(directory, FILENAME_A);
}

std::string KVXFileSaveLoad::GetFilePathB(const std::string& directory) {
  return JoinPath(directory, FILENAME_B);
}

bool KVXFileSaveLoad::DoPlayerPrefsFilesExist(const std::string& directory,
                                              bool argSearchAltLocations) {
  const std::vector<std::string> candidates =
      argSearchAltLocations
          ? GetPossibleFilePaths(directory, true)
          : std::vector<std::string>{GetFilePathA(directory), GetFilePathB(directory)};
  for (const std::string& path : candidates) {
    if (kvx_save_load_chain_detail::FileExists(path)) return true;
  }
  return false;
}

void KVXFileSaveLoad::DeleteAllFilesOnDisk(const std::string& directory) {
  eng::StoredSettings::Shared().DeleteKey(LAST_SAVE_FILE_KEY);
  for (const std::string& path : {GetFilePathA(directory), GetFilePathB(directory)}) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      throw kvx_save_load_chain_detail::ErrnoFailure(EISDIR, path);
    }
    std::filesystem::remove(path, error);
    if (error) throw kvx_save_load_chain_detail::ErrnoFailure(error.value(), path);
  }
}

void KVXFileSaveLoad::DeleteAllFilesOnDiskInKnownDirectories() {
  for (const std::string& path :
       GetPossibleFilePaths(eng::Application::persistentDataPath(), true)) {
    if (!kvx_save_load_chain_detail::FileExists(path)) continue;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
      KVXLogger::LogException(kvx_save_load_chain_detail::ErrnoFailure(error.value(), path));
  }
}

std::string KVXFileSaveLoad::JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

std::string_view KVXFileSaveLoad::FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// ---- engine setting ----

bool KVXPlayerPrefsSaveLoad::AttemptLoad(KVXPlayerPrefs& prefs) {
  try {
    prefs.DeleteAll();
    const std::string text = eng::StoredSettings::Shared().GetString(PLAYER_PREFS_SAVE_KEY);
    if (text.empty()) return false;
    if (prefs.DecryptAndDeserialize(text)) return true;
    KVXPlayerPrefs::LogFailure("PlayerPrefsLoadException",
                               "Unknown exception thrown when loading from PlayerPrefs", nullptr);
    return false;
  } catch (const std::exception& failure) {
    KVXPlayerPrefs::LogFailure("PlayerPrefsLoadException",
                               "Unknown exception thrown when loading from PlayerPrefs", &failure);
    KVXPlayerPrefs::LogFailure("PlayerPrefsLoadException",
                               "Unknown exception thrown when loading from PlayerPrefs", nullptr);
    return false;
  }
}

bool KVXPlayerPrefsSaveLoad::AttemptSave(const std::string& saveData) {
  try {
    eng::StoredSettings& settings = eng::StoredSettings::Shared();
    settings.SetString(PLAYER_PREFS_SAVE_KEY, saveData);
    settings.SetString(KVXPlayerPrefs::LAST_SAVE_METHOD_KEY, PLAYER_PREFS_METHOD_VALUE);
    settings.Save();
    return true;
  } catch (const std::exception& failure) {
    KVXPlayerPrefs::LogFailure("PlayerPrefsSaveException",
                               "The data could not be saved into the engine's stored settings.",
                               &failure);
    return false;
  }
}

bool KVXPlayerPrefsSaveLoad::DoesPlayerPrefsSaveDataExist() {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  return settings.HasKey(PLAYER_PREFS_SAVE_KEY) &&
         !settings.GetString(PLAYER_PREFS_SAVE_KEY).empty();
}

void KVXPlayerPrefsSaveLoad::DeleteKnownPlayerDataFromPlayerPrefs() {
  try {
    eng::StoredSettings::Shared().DeleteAll();
  } catch (const std::exception& failure) {
    KVXLogger::LogException(failure);
  }
}

// ---- terminal ----

bool KVXSaveLoadFailed::AttemptLoad(KVXPlayerPrefs&) {
  if (eng::StoredSettings::Shared().HasKey(KVXPlayerPrefsSaveLoad::PLAYER_PREFS_SAVE_KEY)) {
    KVXPlayerPrefs::LogFailure("FailedToLoadAll",
                               "No file was loaded, and player prefs could not be loaded either.",
                               nullptr);
  }
  return true;
}

bool KVXSaveLoadFailed::AttemptSave(const std::string&) {
  KVXLogger::LogError("All attempts to save have failed!");
  KVXPlayerPrefs::LogFailure(
      "FailedToSaveAll", "No file was saved, and player prefs could not be saved either.", nullptr);
  return false;
}

}  // namespace KVX
