// One folder of save files under the persistent data directory, and the file steps the save
// managers share. Files are replaced whole: the new bytes go to a temporary file beside the
// old one, flushed to disk and renamed over it, so a failed or interrupted save never leaves
// a half-written or empty file behind; listings skip such temporary files.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace save_files {

// Replaces the file at path whole and durably (eng::WriteFileAtomically; its folder is made
// when missing and flushed into its parent, eng::CreateFolderDurably), then removes the
// temporary files interrupted saves left in its folder; throws rt::IOException.
void WriteReplacing(const std::string& path, std::span<const uint8_t> bytes);
// The whole file; throws rt::IOException when it cannot be read.
std::vector<uint8_t> ReadAll(const std::string& path);
bool Exists(const std::string& path);
// A failing disk, for the tests of what a save's caller does when the disk refuses: while a
// fault is set, a replace (WriteReplacing) or a delete (SaveFolder::Delete) of a path it
// names fails as the disk's would, the file left as it was: the replace throws
// rt::IOException, the delete is logged and answers false. Null, the default (and after a
// static reset), lets every operation through.
enum class FileOperation { Replace, Delete };
using FileFault = std::function<bool(FileOperation operation, const std::string& path)>;
void SetFileFault(FileFault fault);
// Whether the fault set names this operation on this path.
bool IsFaulted(FileOperation operation, const std::string& path);

// The managed runtime's one-line text of a failure ("Kind: message").
std::string FullText(const std::exception& failure);
std::string Message(const std::exception& failure);

}  // namespace save_files

class SaveFolder {
 public:
  // Creates the folder when missing; a failure is logged (info) and construction goes on.
  explicit SaveFolder(std::string dirName);

  const std::string& DirName() const { return dir_name_; }
  // The persistent data directory, "/", and the folder name; throws
  // rt::InvalidOperationException while no data folder is configured. Until one is, the folder
  // holds nothing: reads find no file, deletes delete nothing and saves fail.
  std::string DataPath() const;
  const std::string& IdentityValue() const { return m_identityValue; }
  void SetIdentityValue(std::string value) { m_identityValue = std::move(value); }

  // The name, followed by the identity suffix unless the name is common.
  std::string FileName(std::string_view name, bool isIDCommon) const;
  std::string PathOf(std::string_view name, bool isIDCommon) const;

  bool Contains(std::string_view name, bool isIDCommon) const;
  static bool ContainsCustom(const std::string& path) { return save_files::Exists(path); }
  // 0 when the file does not exist.
  int64_t GetFileLength(std::string_view name, bool isIDCommon) const;
  // True if a file was deleted; false if none existed or the delete failed (logged).
  bool Delete(std::string_view name, bool isIDCommon) const;
  // Deletes the folder with everything in it and creates it again.
  bool DeleteAll() const;
  std::vector<std::string> GetAllName() const;

 protected:
  // Whether the run has a data folder; the stores refuse saves and find no files without one.
  static bool HasDataFolder();
  // Logs the refused save of name (error) and returns false.
  bool RefuseWithoutDataFolder(std::string_view name) const;
  // Logs the refused encrypted save or load of name (error): no key was set.
  void RefuseWithoutKey(std::string_view name) const;

 private:
  void CreateFolder() const;

  std::string dir_name_;
  std::string m_identityValue;
};
