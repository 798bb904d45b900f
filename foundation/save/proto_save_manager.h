// Encrypted packet save files: the packet image of a record (DataSerializer), encrypted whole
// with AES-128-CBC under the block of a key text. No header, magic or length outside the
// ciphertext.
//
// Loads never throw: a missing, empty, undecryptable or foreign file gives std::nullopt with a
// log line (a missing or empty file silently). Saves never throw: the record is encoded and
// encrypted first, then the file is replaced through a temporary file, so a failed save
// leaves the previous file as it was. Keys and decrypted bytes are never logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/core/util.h"
#include "foundation/save/data_serializer.h"
#include "foundation/save/save_folder.h"

class ProtoSaveManager {
 public:
  // The encoding buffer; a record whose image is longer cannot be saved.
  static constexpr int MAX_BUF_SIZE = 2097152;

  ProtoSaveManager() = delete;

  template <class T>
  static bool Save(const std::string& path, const T& record, std::string_view key) {
    std::vector<uint8_t> ciphertext;
    try {
      std::vector<uint8_t> buffer(MAX_BUF_SIZE, 0);
      int size = 0;
      DataSerializer::Instance().Serialize(std::span<uint8_t>(buffer), record, size);
      eng::Log::Warning("Save file[SIZE:" + std::to_string(size) + "]");
      ciphertext = Encrypt(buffer, size, key);
      eng::Log::Warning("Encrypted Save file[SIZE:" + std::to_string(ciphertext.size()) + "]");
    } catch (const std::exception& failure) {
      LogSerializeFailure(failure);
      return false;
    }
    try {
      save_files::WriteReplacing(path, ciphertext);
    } catch (const std::exception& failure) {
      eng::Log::Error("Can't save file[" + save_files::Message(failure) + "]");
      return false;
    }
    return true;
  }

  template <class T>
  static std::optional<T> LoadPath(const std::string& path, std::string_view key) {
    if (!FileExists(path)) return std::nullopt;
    std::vector<uint8_t> bytes;
    try {
      bytes = save_files::ReadAll(path);
    } catch (const std::exception& failure) {
      eng::Log::Error("Can't load file[" + save_files::Message(failure) + "] => " + path);
      return std::nullopt;
    }
    if (bytes.empty()) return std::nullopt;
    eng::Log::Info("Load file : " + std::filesystem::path(path).stem().string() +
                   " [SIZE:" + std::to_string(bytes.size()) + "]");
    return LoadByte<T>(bytes, key);
  }

  template <class T>
  static std::optional<T> LoadByte(std::span<const uint8_t> bytes, std::string_view key) {
    try {
      const std::vector<uint8_t> image = Decrypt(bytes, key);
      T record{};
      if (DataSerializer::Instance().Deserialize(std::span<const uint8_t>(image), record) ==
          nullptr) {
        eng::Log::Error(rt::ShortTypeName<T>() + " load failed.");
        return std::nullopt;
      }
      return record;
    } catch (const std::exception& failure) {
      eng::Log::Error(save_files::FullText(failure));
      return std::nullopt;
    }
  }

  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, int length,
                                      std::string_view key) {
    return Util::Runtime::Util::Encrypt(bytes, length, key);
  }
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, std::string_view key) {
    return Util::Runtime::Util::Decrypt(bytes, key);
  }

  static bool FileExists(const std::string& path) { return save_files::Exists(path); }
  // False when there is no file (or the delete failed, logged).
  static bool FileDelete(const std::string& path);

 private:
  static void LogSerializeFailure(const std::exception& failure);
};

// Names the packet save files: the folder "LOCAL_DATA" of the persistent data directory, an
// optional per-user suffix, and the key text when the encryption switch is on (the empty
// text otherwise; the file is encrypted either way).
class LocalSaveManager : public Util::Runtime::Singleton<LocalSaveManager>, public SaveFolder {
 public:
  static constexpr std::string_view DIR_NAME = "LOCAL_DATA";

  template <class T>
  bool Save(std::string_view name, const T& record, bool isIDCommon, bool isDecrypt) const {
    if (!HasDataFolder()) return RefuseWithoutDataFolder(name);
    if (isDecrypt && m_encryptKey.empty()) {
      RefuseWithoutKey(name);
      return false;
    }
    return ProtoSaveManager::Save(PathOf(name, isIDCommon), record, KeyFor(isDecrypt));
  }
  template <class T>
  std::optional<T> Load(std::string_view name, bool isIDCommon, bool isDecrypt) const {
    if (!HasDataFolder()) return std::nullopt;
    if (isDecrypt && m_encryptKey.empty()) {
      RefuseWithoutKey(name);
      return std::nullopt;
    }
    return ProtoSaveManager::LoadPath<T>(PathOf(name, isIDCommon), KeyFor(isDecrypt));
  }

  // The key text of encrypted files: the build's settings hold it (set at start-up); while
  // none is set, an encrypted save or load is refused rather than written with no key.
  void SetEncryptKey(std::string key) { m_encryptKey = std::move(key); }

 private:
  friend class Util::Runtime::Singleton<LocalSaveManager>;
  LocalSaveManager() : SaveFolder(std::string(DIR_NAME)) {}
  std::string_view KeyFor(bool isDecrypt) const {
    return isDecrypt ? std::string_view(m_encryptKey) : std::string_view();
  }

  std::string m_encryptKey;
};
