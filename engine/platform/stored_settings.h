// The engine's key-value stored settings: int, float and string values under text keys,
// kept in one file (layout in FORMAT.md beside this header). The file is read on first use
// and written by Save only; Save replaces the file atomically, so a crash during a save
// leaves the previous file whole.
//
// Values keep their type: reading a key with another type's getter gives that getter's
// default, and setting a key with another type replaces value and type. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class StoredSettings {
 public:
  // Name of the shared store's file in the run's data folder.
  static constexpr std::string_view kFileName = "stored_settings.txt";

  explicit StoredSettings(std::string file_path);
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  // The store of the run: kFileName in Application::persistentDataPath(). Created on first
  // use, and again when the data folder changes; rt::StaticReset drops it (unsaved changes
  // are lost, as in a crash). Throws rt::InvalidOperationException while no data folder is
  // configured.
  static StoredSettings& Shared();

  // Saves the shared store if it was opened; a failure is logged. The platform's own save
  // when the application goes to the background or quits (Application::NotifyPause/Quit).
  static void SaveShared() noexcept;

  int32_t GetInt(std::string_view key, int32_t default_value = 0);
  float GetFloat(std::string_view key, float default_value = 0.0f);
  std::string GetString(std::string_view key, std::string_view default_value = {});
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every entry to the file when something changed since the last load or save.
  // Creates the folder when missing. A failure throws rt::IOException and leaves the
  // previous file as it was; the changes stay in memory for the next Save.
  void Save();

  const std::string& FilePath() const;

  // Test hook: runs inside Save after the new contents are written and flushed to the
  // temporary file, just before it replaces the old file. Throwing from it stops Save there
  // (the temporary file is removed, the old file is untouched).
  void SetBeforeReplaceHookForTesting(std::function<void()> hook);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
