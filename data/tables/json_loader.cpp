/*
 * Finds a table's stored text, deciphers it if it carries the header, parses it and passes the
 * JSON to the caller's reader. Load drives these steps and turns standard exceptions from them
 * into a result code and a log line, so a bad table does not throw at the caller. The search goes
 * root by root, and within each root the GUID maps come before the content folder. The cipher
 * texts are process-wide and are read at the moment a table is deciphered, so they must be set
 * before the first load that needs them.
 */
#include "data/tables/json_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "foundation/resources/resources_loader.h"
#include "framework/core/util/kvx_util_encoding.h"

namespace Corvel::Data {
namespace json_loader_detail {

struct CipherKeys {
  std::string publicKey{JsonLoader::kDefaultPublicKey};
  std::string secretKey{JsonLoader::kDefaultSecretKey};
};

CipherKeys& Keys() {
  static CipherKeys keys;
  // Assigning a fresh CipherKeys brings back the defaults through its member initialisers.
  static const bool registered = rt::StaticReset::Register([] { Keys() = CipherKeys{}; });
  (void)registered;
  return keys;
}

// The span only points into the text, which must outlive it.
std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string FullText(const std::exception& failure) {
  if (const auto* managed = dynamic_cast<const rt::Exception*>(&failure))
    return managed->ToString();
  return failure.what();
}

std::optional<std::string> ReadContentFile(const std::string& path) {
  const std::string& content = eng::Application::streamingAssetsPath();
  if (content.empty()) return std::nullopt;
  const std::filesystem::path file = std::filesystem::path(content) / path;
  std::error_code error;
  // The overload with an error code makes a file system error count as a missing file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // Binary mode keeps the bytes as stored, without line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text under one root: through the GUID maps when they name the path (a GUID whose
// asset cannot be loaded gives none), else straight from the content folder.
std::optional<std::string> FindUnder(std::string_view root, const std::string& tableName) {
  const std::string path = std::string(root) + "/" + tableName;
  if (ResourcesLoader::IsValidInstance()) {
    if (ResourcesLoader* loader = ResourcesLoader::Instance()) {
      const std::string guid = loader->GetPathToGUID(path);
      if (!guid.empty()) {
        std::shared_ptr<eng::TextAsset> asset = loader->Load<eng::TextAsset>(guid);
        if (!asset) return std::nullopt;
        return asset->Text();
      }
    }
  }
  return ReadContentFile(path);
}

}  // namespace json_loader_detail

std::string DesEncrypt::Decryptor::Decrypt(std::string_view header,
                                           std::string_view encrypted) const {
  try {
    // Only the header's length is used; its characters are not compared here, so the caller checks
    // IsEncrypted first. The minimum keeps substr in range when the text is shorter than the
    // header.
    std::string body(encrypted.substr(std::min(header.size(), encrypted.size())));
    for (char& c : body) {
      // A blank is no Base64 digit, but "+" is one, and form decoding turns "+" into a blank; this
      // restores it before decoding.
      if (c == ' ') c = '+';
    }
    const std::vector<uint8_t> cipher = KVX::KVXUtil::FromBase64(body);
    return KVX::KVXUtil::DESDecrypt(cipher, json_loader_detail::BytesOf(_publicKey),
                                    json_loader_detail::BytesOf(_secretkey));
  } catch (const rt::Exception& failure) {
    // The exception leaves as a plain rt::Exception: message and inner exception are kept, a more
    // derived type is not.
    if (const rt::Exception* caught = failure.InnerException())
      throw rt::Exception(failure.Message(), *caught);
    throw rt::Exception(failure.Message());
  } catch (const std::exception& failure) {
    throw rt::Exception(failure.what());
  }
}

void JsonLoader::SetCipherKeys(std::string publicKey, std::string secretKey) {
  json_loader_detail::Keys() = {std::move(publicKey), std::move(secretKey)};
}

bool JsonLoader::IsEncrypted(std::string_view text) {
  return text.size() >= header.size() && text.starts_with(header);
}

// A table under the bundle root hides the built-in one of the same name. An empty file still
// counts as found; only a missing text moves the search on, including a bundle GUID whose asset
// did not load.
std::optional<std::string> JsonLoader::FindText(const std::string& tableName) {
  if (std::optional<std::string> text = json_loader_detail::FindUnder(bundleRoot, tableName))
    return text;
  return json_loader_detail::FindUnder(resourceRoot, tableName);
}

bool JsonLoader::Load(const std::string& tableName, DataLoadResult& result, const Reader& read) {
  // Success stands unless a step fails. A reader that returns false, as for JSON null, therefore
  // leaves Success with a false return, and callers need both values to tell the cases apart.
  result = DataLoadResult::Success;
  bool deciphered = false;
  try {
    std::optional<std::string> text = FindText(tableName);
    if (!text) {
      result = DataLoadResult::NotFoundFile;
      return false;
    }
    if (IsEncrypted(*text)) {
      const json_loader_detail::CipherKeys& keys = json_loader_detail::Keys();
      *text = DesEncrypt::Decryptor(keys.publicKey, keys.secretKey).Decrypt(header, *text);
      // Set only once deciphering has worked. A failure before this point is logged in full; after
      // it, parser and reader messages could quote deciphered text and are withheld.
      deciphered = true;
    }
    return read(rt::Json::Parse(*text));
  } catch (const std::exception& failure) {
    result = DataLoadResult::ParsingFail;
    // A reader's message may quote the text it read: for a deciphered table only the kind
    // of failure is told.
    const auto* managed = dynamic_cast<const rt::Exception*>(&failure);
    const std::string detail =
        deciphered ? std::string(managed ? managed->TypeName() : "System.Exception") +
                         ": the deciphered table does not read as its records"
                   : json_loader_detail::FullText(failure);
    eng::Log::Error(rt::Format("({0}) Json Load Exception : {1}", tableName, detail));
    return false;
  }
}

}  // namespace Corvel::Data
