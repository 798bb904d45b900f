// MessagePack local saves: a record's MessagePack encoding under the serializer's process-wide
// default options, AES-encrypted when a key text is given, one record per file.
//
// Loads never throw: a missing file gives std::nullopt silently, a nil root gives
// std::nullopt, anything unreadable gives std::nullopt with a warning. Saves never throw:
// encoding and encryption come first and the file is replaced through a temporary file, so
// a failed save leaves the previous file as it was. Keys and decrypted bytes are never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/message_pack_resolver.h"
#include "foundation/core/singleton.h"
#include "foundation/core/util.h"
#include "foundation/save/save_folder.h"

namespace message_pack_save_detail {

template <class T>
std::vector<uint8_t> Encode(const T& record, std::string_view key) {
  std::vector<uint8_t> bytes =
      eng::MessagePackSerializer::Serialize(record, eng::MessagePackSerializerOptions::Default());
  if (!key.empty())
    bytes = Util::Runtime::Util::Encrypt(bytes, static_cast<int>(bytes.size()), key);
  return bytes;
}

// Throws on anything unreadable; nullopt for a nil root.
template <class T>
std::optional<T> Decode(std::span<const uint8_t> bytes, std::string_view key) {
  std::vector<uint8_t> plain;
  if (!key.empty()) {
    plain = Util::Runtime::Util::Decrypt(bytes, key);
    bytes = plain;
  }
  if (!bytes.empty() && bytes[0] == 0xC0) return std::nullopt;
  return eng::MessagePackSerializer::Deserialize<T>(bytes,
                                                    eng::MessagePackSerializerOptions::Default());
}

void LogSaveFailed(const std::exception& failure, const std::string& where);
void LogLoadFailed(const std::exception& failure, const std::string& where);
void LogLoadFailed(const std::exception& failure);

}  // namespace message_pack_save_detail

class MessagePackSave {
 public:
  template <class T>
  static bool Save(const std::string& path, const T& record, std::string_view key) {
    try {
      save_files::WriteReplacing(path, message_pack_save_detail::Encode(record, key));
      return true;
    } catch (const std::exception& failure) {
      message_pack_save_detail::LogSaveFailed(failure, path);
      return false;
    }
  }

  template <class T>
  static std::optional<T> LoadPath(const std::string& path, std::string_view key) {
    if (!save_files::Exists(path)) return std::nullopt;
    try {
      return message_pack_save_detail::Decode<T>(save_files::ReadAll(path), key);
    } catch (const std::exception& failure) {
      message_pack_save_detail::LogLoadFailed(failure, path);
      return std::nullopt;
    }
  }

  template <class T>
  static std::optional<T> LoadByte(std::span<const uint8_t> bytes, std::string_view key) {
    try {
      return message_pack_save_detail::Decode<T>(bytes, key);
    } catch (const std::exception& failure) {
      message_pack_save_detail::LogLoadFailed(failure);
      return std::nullopt;
    }
  }
};

// The asset code's MessagePack files, in "LOCAL_DATA" beside the packet save files.
class Save_Message_Pack_LocalManager
    : public Util::Runtime::Singleton<Save_Message_Pack_LocalManager>,
      public SaveFolder {
 public:
  static constexpr std::string_view DIR_NAME = "LOCAL_DATA";

  template <class T>
  bool Save(std::string_view name, const T& record, bool isIDCommon, bool isDecrypt) const {
    if (!HasDataFolder()) return RefuseWithoutDataFolder(name);
    if (isDecrypt && m_encryptKey.empty()) {
      RefuseWithoutKey(name);
      return false;
    }
    return MessagePackSave::Save(PathOf(name, isIDCommon), record, KeyFor(isDecrypt));
  }
  template <class T>
  std::optional<T> Load(std::string_view name, bool isIDCommon, bool isDecrypt) const {
    if (!HasDataFolder()) return std::nullopt;
    if (isDecrypt && m_encryptKey.empty()) {
      RefuseWithoutKey(name);
      return std::nullopt;
    }
    return MessagePackSave::LoadPath<T>(PathOf(name, isIDCommon), KeyFor(isDecrypt));
  }

  // The key text of encrypted files: the build's settings hold it (set at start-up); while
  // none is set, an encrypted save or load is refused rather than written with no key.
  void SetEncryptKey(std::string key) { m_encryptKey = std::move(key); }

 private:
  friend class Util::Runtime::Singleton<Save_Message_Pack_LocalManager>;
  Save_Message_Pack_LocalManager() : SaveFolder(std::string(DIR_NAME)) {}
  std::string_view KeyFor(bool isDecrypt) const {
    return isDecrypt ? std::string_view(m_encryptKey) : std::string_view();
  }

  std::string m_encryptKey;
};

// The game features' MessagePack files, in "Message_LocalData"; each caller gives its key.
class Save_Message_Pack_Local : public Util::Runtime::Singleton<Save_Message_Pack_Local>,
                                public SaveFolder {
 public:
  static constexpr std::string_view DIR_NAME = "Message_LocalData";

  template <class T>
  bool Save(std::string_view name, const T& record, std::string_view key, bool isIDCommon) const {
    if (!HasDataFolder()) return RefuseWithoutDataFolder(name);
    const std::string file = FileName(name, isIDCommon);
    try {
      save_files::WriteReplacing(DataPath() + "/" + file,
                                 message_pack_save_detail::Encode(record, key));
      return true;
    } catch (const std::exception& failure) {
      message_pack_save_detail::LogSaveFailed(failure, file);
      return false;
    }
  }
  template <class T>
  std::optional<T> Load(std::string_view name, std::string_view key, bool isIDCommon) const {
    LoadAttempt<T> attempt = TryLoad<T>(name, key, isIDCommon);
    if (attempt.failed) LogLoadFailed(attempt.failure, name, isIDCommon);
    return std::move(attempt.record);
  }

  // A load that reports its failure instead of logging it, for callers that try more than one
  // key: missing when there is no file, failed (with the failure's message) when the file
  // cannot be read, decrypted or decoded.
  template <class T>
  struct LoadAttempt {
    std::optional<T> record;
    bool missing = false;
    bool failed = false;
    std::string failure;
  };
  template <class T>
  LoadAttempt<T> TryLoad(std::string_view name, std::string_view key, bool isIDCommon) const {
    LoadAttempt<T> attempt;
    if (!Contains(name, isIDCommon)) {
      attempt.missing = true;
      return attempt;
    }
    try {
      attempt.record =
          message_pack_save_detail::Decode<T>(save_files::ReadAll(PathOf(name, isIDCommon)), key);
    } catch (const std::exception& failure) {
      attempt.failed = true;
      attempt.failure = save_files::Message(failure);
    }
    return attempt;
  }
  // The warning of a failed load: "File load failed exception {message} : {file name}".
  void LogLoadFailed(const std::string& message, std::string_view name, bool isIDCommon) const;

 private:
  friend class Util::Runtime::Singleton<Save_Message_Pack_Local>;
  Save_Message_Pack_Local() : SaveFolder(std::string(DIR_NAME)) {}
};
