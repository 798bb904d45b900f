// Localization keys. A key is a signed 32-bit number: 0 (INVALID_KEY) means "no text"; every
// other key's number is the first four bytes of the MD5 digest of its name (UTF-8, exactly as
// written), read as a little-endian signed integer. Tables, components and records hold the
// numbers, never the names.
//
// The set of keys (the catalogue) is data, not code: the names in the text asset
// "Localization/LocKeys" (content/Localization/LocKeys.txt, one name a line, "#" comments),
// so that keys are added by adding names. Code names the keys it needs with
// LocKeyFromName("KVX_JANUARY").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/dictionary.h"

namespace KVX::Localization {

enum class LocKey : int32_t { INVALID_KEY = 0 };

// The number of a key name by the rule above (whether or not the catalogue holds it).
LocKey LocKeyFromName(std::string_view name);

class LocKeyCatalogue {
 public:
  // Built-in store path of the catalogue's text.
  static constexpr std::string_view ASSET_PATH = "Localization/LocKeys";

  // The catalogue of a text: blank lines and "#" comments skipped, a name given twice kept
  // once. A name whose number is already another name's (or 0) is left out and named in
  // `collisions`.
  static LocKeyCatalogue Parse(std::string_view text,
                               std::vector<std::string>* collisions = nullptr);
  // The catalogue in use: the built-in asset, read on first need (a collision is logged as
  // an error); empty, with an error logged, when the asset is missing. rt::StaticReset
  // drops it.
  static const LocKeyCatalogue& Current();

  bool Contains(int32_t number) const { return names_.ContainsKey(number); }
  // The member's name; nullptr for a number that is no member.
  const std::string* NameOf(int32_t number) const { return names_.Find(number); }
  // The members' numbers in catalogue order.
  const std::vector<int32_t>& Numbers() const { return numbers_; }
  int Count() const { return names_.Count(); }

 private:
  rt::Dictionary<int32_t, std::string> names_;
  std::vector<int32_t> numbers_;
};

}  // namespace KVX::Localization
