// The data table loader: finds a table file by name under the bundle root, then under the
// built-in root, deciphers it when it carries the cipher header, and reads its JSON.
//
// A table file is plain JSON, or "nialp" followed by the Base64 text of the DES-CBC
// ciphertext (PKCS#7) of the JSON text's UTF-8 bytes. Files are found through the resource
// loader's GUID maps (bundle map first, then the built-in map) and, where no map names the
// path, read directly under the content folder.
//
// The cipher key and vector are settings (the shipped tables are written with the
// defaults); neither they nor any deciphered text ever reach the log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class Json;
}

namespace Corvel::Data {

enum class DataLoadResult : int32_t { Success = 0, NotFoundFile = 1, ParsingFail = 2 };

namespace DesEncrypt {

class Decryptor {
 public:
  Decryptor(std::string publicKey, std::string secretkey)
      : _publicKey(std::move(publicKey)), _secretkey(std::move(secretkey)) {}
  // The deciphered text after the header's length of characters; blanks read as "+". Any
  // failure comes back as an rt::Exception carrying the failure's message (never the data).
  std::string Decrypt(std::string_view header, std::string_view encrypted) const;

 private:
  std::string _publicKey;
  std::string _secretkey;
};

}  // namespace DesEncrypt

class IDataLoader {
 public:
  // Reads the JSON value of a table; returns whether it did (false for JSON null). Throws
  // on values that do not fit the records.
  using Reader = std::function<bool(const rt::Json&)>;

  virtual ~IDataLoader() = default;
  virtual void SetDirectoryPath(std::string directoryPath) = 0;
  virtual const std::string& GetDirectoryPath() const = 0;
  // Finds, deciphers and parses the table; true when read gave records.
  virtual bool Load(const std::string& tableName, DataLoadResult& result, const Reader& read) = 0;
};

class JsonLoader final : public IDataLoader {
 public:
  static constexpr std::string_view header = "nialp";
  static constexpr std::string_view bundleRoot = "Assets/TableData/Data_Bundle";
  static constexpr std::string_view resourceRoot = "Assets/TableData/Resources/Data_Resources";
  static constexpr std::string_view kDefaultPublicKey = "62950176";
  static constexpr std::string_view kDefaultSecretKey = "80264659";

  // The cipher's key and vector texts for every table; the defaults until set.
  static void SetCipherKeys(std::string publicKey, std::string secretKey);

  void SetDirectoryPath(std::string directoryPath) override {
    _directoryPath = std::move(directoryPath);
  }
  const std::string& GetDirectoryPath() const override { return _directoryPath; }
  bool Load(const std::string& tableName, DataLoadResult& result, const Reader& read) override;

  static bool IsEncrypted(std::string_view text);
  // The table's text as stored, from the first root that has it; none when neither has.
  static std::optional<std::string> FindText(const std::string& tableName);

 private:
  std::string _directoryPath;
};

}  // namespace Corvel::Data
