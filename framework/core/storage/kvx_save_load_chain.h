// Where the preference store's encrypted text is kept, as a chain of places tried in turn:
// two files written alternately (so an interrupted write never destroys the previous save),
// the engine's stored setting "PlayerPrefsStorage", and a last link that only reports.
// The order depends on where the last save went; see KVXPlayerPrefs::GetLoadChain and
// GetSaveChain.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/nullable.h"

namespace KVX {

class KVXPlayerPrefs;

class KVXSaveLoadChain {
 public:
  explicit KVXSaveLoadChain(std::shared_ptr<KVXSaveLoadChain> subsequentChain)
      : _nextChain(std::move(subsequentChain)) {}
  virtual ~KVXSaveLoadChain() = default;

  const std::shared_ptr<KVXSaveLoadChain>& nextChain() const { return _nextChain; }
  void SetNextChain(std::shared_ptr<KVXSaveLoadChain> value) { _nextChain = std::move(value); }

  virtual void LoadFailed() {}
  virtual bool AttemptLoad(KVXPlayerPrefs& prefs) = 0;
  virtual bool AttemptSave(const std::string& saveData) = 0;
  virtual void SaveFailed() {}

  bool Load(KVXPlayerPrefs& prefs);
  bool Save(const std::string& saveData);

 private:
  std::shared_ptr<KVXSaveLoadChain> _nextChain;
};

// The two save files of a directory (and copies in the engine's persistent data path).
class KVXFileSaveLoad : public KVXSaveLoadChain {
 public:
  static constexpr std::string_view FILENAME_A = "KVXPlayerPrefsA.txt";
  static constexpr std::string_view FILENAME_B = "KVXPlayerPrefsB.txt";
  static constexpr std::string_view LAST_SAVE_FILE_KEY = "KVX_LastSaveFile";
  static constexpr std::string_view FILE_SAVE_METHOD_VALUE = "FileSave";

  KVXFileSaveLoad(std::shared_ptr<KVXSaveLoadChain> subsequentChain,
                  std::string argDefaultDirectory, bool argUseFileAFirst);

  bool AttemptLoad(KVXPlayerPrefs& prefs) override;
  bool AttemptSave(const std::string& saveData) override;

  // Empties prefs, then reads the file into it; false (reported unless the file is
  // missing) when it cannot.
  static bool LoadPrefsFromFile(KVXPlayerPrefs& prefs, const std::string& path);
  // Writes data as the file's whole content; false with a report when it cannot.
  static bool SavePrefsToFile(const std::string& data, const std::string& path);
  // The path written (the primary file, else its alternate), or "" when neither could be.
  std::string AttemptSaveFile(const std::string& directory, const std::string& data) const;

  // "/data/user/0/<package id>/files/".
  static std::string ALT_ANDROID_PATH();
  static std::vector<std::string> GetPossibleFilePaths(const std::string& directory,
                                                       bool checkFileAFirst);
  static std::string GetAlternateFilePath(const std::string& path);
  // The recorded path of the last file save; null when none is recorded.
  static rt::NStr GetLastFileSavedPath();
  static std::string GetFilePathA(const std::string& directory);
  static std::string GetFilePathB(const std::string& directory);
  static bool DoPlayerPrefsFilesExist(const std::string& directory, bool argSearchAltLocations);
  // Forgets the last saved file and deletes both files of directory (a missing file is no
  // error; others throw rt::IOException).
  static void DeleteAllFilesOnDisk(const std::string& directory);
  static void DeleteAllFilesOnDiskInKnownDirectories();

  // Path helpers: a separator is put between the parts unless the first ends with one.
  static std::string JoinPath(std::string_view directory, std::string_view name);
  static std::string_view FileNameOf(std::string_view path);

  std::string defaultDirectory;
  bool useFileAFirst;
};

// The engine's stored setting "PlayerPrefsStorage".
class KVXPlayerPrefsSaveLoad : public KVXSaveLoadChain {
 public:
  static constexpr std::string_view PLAYER_PREFS_SAVE_KEY = "PlayerPrefsStorage";
  static constexpr std::string_view PLAYER_PREFS_METHOD_VALUE = "UnityPlayerPrefsSave";

  explicit KVXPlayerPrefsSaveLoad(std::shared_ptr<KVXSaveLoadChain> subsequentChain)
      : KVXSaveLoadChain(std::move(subsequentChain)) {}

  bool AttemptLoad(KVXPlayerPrefs& prefs) override;
  bool AttemptSave(const std::string& saveData) override;

  static bool DoesPlayerPrefsSaveDataExist();
  // Erases all of the engine's stored settings of the application.
  static void DeleteKnownPlayerDataFromPlayerPrefs();
};

// The end of every chain. Loading ends here with the store empty, so every manager reads
// its defaults; saving ends here only when every place failed, which it reports as the
// failure it is.
class KVXSaveLoadFailed : public KVXSaveLoadChain {
 public:
  explicit KVXSaveLoadFailed(std::shared_ptr<KVXSaveLoadChain> subsequentChain)
      : KVXSaveLoadChain(std::move(subsequentChain)) {}

  // Reports "FailedToLoadAll" when stored-setting data existed; true.
  bool AttemptLoad(KVXPlayerPrefs& prefs) override;
  // Logs "All attempts to save have failed!", reports "FailedToSaveAll"; false.
  bool AttemptSave(const std::string& saveData) override;
};

}  // namespace KVX
