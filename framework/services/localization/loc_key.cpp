/*
 * Turns key names into 32-bit numbers by hashing them, and builds the catalogue that leads from a
 * number back to its name. Parse reads one name per line and hashes it with the same
 * LocKeyFromName callers use, so both sides agree. Current loads the catalogue once and shares it
 * until a static reset.
 */
#include "framework/services/localization/loc_key.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_encoding.h"

namespace KVX::Localization {

namespace loc_key_detail {

// Does not validate: a character outside the first two ranges is taken as an upper-case
// hexadecimal letter.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Removing '\r' lets Parse, which splits at '\n' only, read files with Windows line ends.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// The reset frees the catalogue, so a reference from Current must not be kept across it.
std::shared_ptr<const LocKeyCatalogue>& Cached() {
  static std::shared_ptr<const LocKeyCatalogue> cached;
  static const bool registered = rt::StaticReset::Register([] { cached.reset(); });
  (void)registered;
  return cached;
}

}  // namespace loc_key_detail

LocKey LocKeyFromName(std::string_view name) {
  // The digest as lower-case hexadecimal: its first four bytes are its first eight digits.
  const std::string hex = KVXUtil::CalcMD5(rt::NStr(std::string(name)));
  uint32_t value = 0;
  for (int byte = 0; byte < 4; ++byte) {
    const uint32_t b = static_cast<uint32_t>(loc_key_detail::HexDigit(hex[2 * byte]) * 16 +
                                             loc_key_detail::HexDigit(hex[2 * byte + 1]));
    // The first byte is the lowest: a digest starting "78563412" gives 0x12345678. Numbers may be
    // negative once cast.
    value |= b << (8 * byte);
  }
  return static_cast<LocKey>(static_cast<int32_t>(value));
}

LocKeyCatalogue LocKeyCatalogue::Parse(std::string_view text,
                                       std::vector<std::string>* collisions) {
  LocKeyCatalogue catalogue;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = loc_key_detail::Trim(text.substr(0, end));
    // A last line without a line break consumes the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const bool ascii = std::all_of(line.begin(), line.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {  // names are upper case with underscores; other bytes would not hash as written
      if (collisions != nullptr) collisions->emplace_back(line);
      continue;
    }
    const int32_t number = static_cast<int32_t>(LocKeyFromName(line));
    const std::string* existing = catalogue.names_.Find(number);
    // The same name listed twice is harmless and skipped without a report.
    if (existing != nullptr && *existing == line) continue;
    // The first name keeps a contested number and the later one is reported. A name hashing to 0
    // is left out too.
    if (existing != nullptr || number == 0) {
      if (collisions != nullptr) collisions->emplace_back(line);
      continue;
    }
    catalogue.names_.Add(number, std::string(line));
    catalogue.numbers_.push_back(number);
  }
  return catalogue;
}

const LocKeyCatalogue& LocKeyCatalogue::Current() {
  std::shared_ptr<const LocKeyCatalogue>& cached = loc_key_detail::Cached();
  if (!cached) {
    std::shared_ptr<eng::TextAsset> text =
        eng::AssetRegistry::LoadBuiltIn<eng::TextAsset>(ASSET_PATH);
    if (!text) {
      KVXLogger::LogError("The localization key catalogue " + std::string(ASSET_PATH) +
                          " is missing");
      // An empty catalogue is cached as well, so the error is logged once and the load is not
      // repeated on each call.
      cached = std::make_shared<const LocKeyCatalogue>();
    } else {
      std::vector<std::string> collisions;
      cached = std::make_shared<const LocKeyCatalogue>(Parse(text->Text(), &collisions));
      for (const std::string& name : collisions) {
        KVXLogger::LogError("The localization key " + name +
                            " has the number of another key and is left out");
      }
    }
  }
  return *cached;
}

}  // namespace KVX::Localization
