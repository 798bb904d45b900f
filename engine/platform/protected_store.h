// The platform's protected key-value store, for the few secrets the client keeps between runs
// (the session key, the sign-in keys). It stands in for the phone's key store: text values
// under text keys in a file of their own in the data folder, readable by the owner only
// (0600), every value encrypted at rest (AES-256-GCM, bound to its key name) under a random
// key made on first use and kept in an owner-only file beside it. Every change is written
// at once, atomically. A value that does not decrypt (a damaged file, a lost or replaced key
// file) reads as absent; the next change writes a whole new file. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class ProtectedStore {
 public:
  static constexpr std::string_view kFileName = "protected_store.txt";
  static constexpr std::string_view kKeyFileName = "protected_store.key";

  // A store of folder's two files; they are read at construction (missing files: empty).
  explicit ProtectedStore(std::string folder);
  ~ProtectedStore();
  ProtectedStore(const ProtectedStore&) = delete;
  ProtectedStore& operator=(const ProtectedStore&) = delete;

  // The store of the run's data folder (Application::persistentDataPath()), made again when
  // the folder changes; rt::StaticReset drops it. Throws rt::InvalidOperationException while
  // no data folder is configured.
  static ProtectedStore& Shared();

  std::string GetString(std::string_view key, std::string_view default_value = {}) const;
  bool HasKey(std::string_view key) const;
  // Both write the file at once; a failed write throws rt::IOException and keeps the
  // previous file and the previous value.
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Moves an entry an older build kept in the plain shared settings into the shared
  // protected store (the protected value wins when both exist), deletes the plain one and
  // saves the plain settings at once, so the plain copy does not outlive a crash. Answers
  // whether a plain entry was there. A failing write throws rt::IOException (the plain entry
  // then stays until the next try).
  static bool MovePlainSetting(std::string_view key);

  const std::string& FilePath() const;
  const std::string& KeyFilePath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
