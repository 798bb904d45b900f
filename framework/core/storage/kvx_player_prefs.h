// The framework's preference store: the typed key-value store of every manager, turned as
// a whole into one DES-encrypted Base64 text and back, with change tracking so that a save
// of an unchanged store writes nothing. Where the text goes (two alternating files, the
// engine's stored settings) is the save/load chain's business (kvx_save_load_chain.h);
// LoadPrefs and SavePrefs drive it.
//
// Text form: entries joined by " ; ", each "key : value : type name" with ";", ":" and "\"
// escaped in key and value. Numbers are written culture-independently (floats in their
// shortest round-trip form) and read in that form first, then in the form of the device's
// current culture, so files written before a locale change still load.
//
// Failures of loading and saving are logged and raised as onSaveFailure_Load (fail type,
// description) while the application is playing; stored values never appear in either.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/box.h"
#include "engine/runtime/nullable.h"
#include "framework/core/kvx_event.h"
#include "framework/core/storage/kvx_dictionary_storage.h"

namespace KVX {

class KVXSaveLoadChain;

class KVXPlayerPrefs : public KVXDictionaryStorage {
 public:
  static constexpr std::string_view PARAMETERS_SEPERATOR = ";";
  static constexpr std::string_view KEY_VALUE_SEPERATOR = ":";
  static constexpr std::string_view LAST_SAVE_METHOD_KEY = "KVX_LastSaveMethod";
  static constexpr std::string_view DATA_FILES_DIRECTORY_NAME = "DataFiles";
  static constexpr std::array<std::string_view, 2> SEPERATORS = {PARAMETERS_SEPERATOR,
                                                                 KEY_VALUE_SEPERATOR};
  // The eight ASCII characters the cipher key is derived from, unless the composition root
  // sets others (SetCryptoKeyText). Data written under another key fails to decrypt.
  static constexpr std::string_view DEFAULT_CRYPTO_KEY_TEXT = "Vk3xQ9pL";

  explicit KVXPlayerPrefs(std::string argDefaultDirectory);

  // Change tracking on top of the plain store.
  bool SetValue(const rt::NStr& key, const rt::Box& value) override;
  void DeleteKey(const rt::NStr& key) override;
  void DeleteAll() override;

  // The entries as text, encrypted; "" for an empty store.
  std::string SerializeAndEncrypt();
  // Decrypts and adds the entries to the store; false when the text does not decrypt. A
  // duplicate key or a number that does not parse throws (rt::ArgumentException,
  // rt::FormatException).
  bool DecryptAndDeserialize(const rt::NStr& encryptedText);
  std::string Serialize() const;
  void Deserialize(const std::string& text);

  // Reads the store from the first link of the load chain that loads (an empty store when
  // none does). Nothing is raised to the caller.
  void LoadPrefs();
  // Writes the store through the first link of the save chain that saves, when it changed.
  // Returns false, keeping the store marked as changed so that the next save tries again,
  // when the text could not be made or no link saved it (each reported as a failure);
  // true when it was written or nothing needed writing.
  bool SavePrefs();
  std::shared_ptr<KVXSaveLoadChain> GetLoadChain() const;
  std::shared_ptr<KVXSaveLoadChain> GetSaveChain() const;

  static bool DoesPlayerPrefsDataExist(const std::string& directory);
  static void DeleteAllFilesOnDisk(const std::string& directory);
  // The save files, every other content of directory except its "DataFiles" folder, and all
  // of the engine's stored settings.
  static void ClearAllPlayerPrefsSaveData(const std::string& directory);

  // Logged and raised while the application is playing; nothing otherwise.
  static void LogFailure(std::string_view failType, std::string_view failDesc,
                         const std::exception* exception);
  static KVXEvent<std::string, std::string>& onSaveFailure_Load();

  // The key setting: exactly eight ASCII characters (rt::ArgumentException otherwise).
  // rt::StaticReset returns to DEFAULT_CRYPTO_KEY_TEXT.
  static void SetCryptoKeyText(std::string_view keyText);

  // Pieces of the text form, for the chain and tests.
  static std::string EscapeNonSeperators(std::string_view text);
  static std::string DeEscapeNonSeperators(std::string_view text);
  enum class SplitOptions { None, RemoveEmptyEntries };
  static void SafeSplit(std::string_view text, std::string_view separator,
                        std::vector<std::string_view>& output, SplitOptions options);
  // The value of a stored type name; a null box for a name the store does not write
  // (logged "Unsupported type: ..."). rt::FormatException for text that does not convert.
  static rt::Box GetTypeValue(std::string_view typeName, const std::string& valueText);

  bool dictionaryChanged = false;
  std::string defaultDirectory;
};

}  // namespace KVX
