// What the rest of the client uses of the localization service: LocString (a key carried by
// data assets and records), the one-line lookups of LocStringExtentions, the format pair and
// the import record of the translation tool.
//
// Formatting: Get(key, args...) and Format(key, args...) format with the process's culture,
// which start-up sets to the invariant one; LocalizeText's override and
// KVXLocalizationFormatPair format with KVXLocalization::currentCulture(). A translation
// whose placeholders do not fit the arguments is logged as an error and shown unformatted.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"

namespace KVX::Localization {

class LocString {
 public:
  LocString() = default;
  explicit LocString(LocKey argLocKey)
      : serializedLocId(static_cast<int32_t>(argLocKey)), locKey_(argLocKey) {}

  // Serialized: the key number as stored.
  int32_t serializedLocId = 0;
  LocKey locKey() const { return locKey_; }
  // After loading: a number that is no member of the catalogue reads as INVALID_KEY.
  void OnAfterDeserialize() { locKey_ = IntToLocKey(serializedLocId); }
  void OnBeforeSerialize() {}
  bool IsValid() const { return locKey_ != LocKey::INVALID_KEY; }

  static LocKey IntToLocKey(int32_t rawKeyId);
  // The member's name; the decimal number for a value that is no member.
  static const std::string& GetKeyName(LocKey kvxKey);
  static const std::string& GetKeyName(int32_t rawKeyId) {
    return GetKeyName(static_cast<LocKey>(rawKeyId));
  }
  // Fills the set of member numbers (first call only).
  static void InitializeIds();
  // Whether the member numbers and the given numbers differ in any element.
  static bool AreKVXEnumsDifferent(const std::vector<int32_t>& oldKVXKeys);

 private:
  LocKey locKey_ = LocKey::INVALID_KEY;
};

// Fills a translation with arguments; on a mismatch logs it and gives the translation as it is.
std::string FormatTranslation(const rt::Culture& culture, const std::string& translation,
                              const rt::FormatArg* args, size_t count);

// A list of format arguments held by copy (texts of any kind are held as std::string).
class LocFormatArgs {
 public:
  LocFormatArgs() = default;
  template <class... Args>
  explicit LocFormatArgs(const Args&... args) {
    (Add(args), ...);
  }
  template <class T>
  void Add(const T& value) {
    using Held =
        std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;
    auto held = std::make_shared<const Held>(value);
    args_.push_back(rt::MakeFormatArg(*held));
    holders_.push_back(std::move(held));
  }
  bool empty() const { return args_.empty(); }
  size_t size() const { return args_.size(); }
  std::string Format(const rt::Culture& culture, const std::string& translation) const {
    return FormatTranslation(culture, translation, args_.data(), args_.size());
  }

 private:
  std::vector<std::shared_ptr<const void>> holders_;
  std::vector<rt::FormatArg> args_;
};

namespace LocStringExtentions {

inline std::string Get(const LocString& argThis) {
  return KVXLocalization::GetTranslatedValue(argThis.locKey());
}
inline std::string GetEnglish(const LocString& argThis) {
  return KVXLocalization::GetEnglishString(argThis.locKey());
}
inline std::string Get(LocKey argThis) {
  return KVXLocalization::GetTranslatedValue(argThis);
}
inline std::string GetEnglish(LocKey argThis) {
  return KVXLocalization::GetEnglishString(argThis);
}

// The translation formatted with args; without args the plain translation (braces kept).
template <class... Args>
std::string Get(LocKey key, const Args&... args) {
  std::string translation = KVXLocalization::GetTranslatedValue(key);
  if constexpr (sizeof...(Args) == 0) {
    return translation;
  } else {
    const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
    return FormatTranslation(rt::Culture::Current(), translation, list.data(), list.size());
  }
}
inline std::string Get(LocKey key, const LocFormatArgs& args) {
  std::string translation = KVXLocalization::GetTranslatedValue(key);
  return args.empty() ? translation : args.Format(rt::Culture::Current(), translation);
}

// The translation formatted with args, always.
template <class... Args>
std::string Format(LocKey argThis, const Args&... args) {
  const std::array<rt::FormatArg, sizeof...(Args)> list = {rt::MakeFormatArg(args)...};
  return FormatTranslation(rt::Culture::Current(), KVXLocalization::GetTranslatedValue(argThis),
                           list.data(), list.size());
}

}  // namespace LocStringExtentions

// An object with the pattern it is shown with, formatted under the localization's culture.
class KVXLocalizationFormatPair {
 public:
  KVXLocalizationFormatPair() = default;
  template <class T>
  KVXLocalizationFormatPair(const T& argTargetObject, std::string argFormatString)
      : targetObject(argTargetObject), formatString(std::move(argFormatString)) {}

  LocFormatArgs targetObject;
  std::string formatString;

  std::string ToString() const {
    return targetObject.Format(*KVXLocalization::currentCulture(), formatString);
  }
};

// A record of the translation import tool: one key's texts by language code.
class ParsedLocalizationInformation {
 public:
  ParsedLocalizationInformation(std::string context, int32_t characterLimit, std::string key)
      : _context(std::move(context)), _characterLimit(characterLimit), _key(std::move(key)) {}

  const std::string& Context() const { return _context; }
  int32_t CharacterLimit() const { return _characterLimit; }
  const std::string& Key() const { return _key; }
  const std::map<std::string, std::string>& LanguageTranslations() const {
    return _languageTranslations;
  }
  // A second text for a language is refused with an error; the first stays.
  void AddLanguageValue(const std::string& languageCode, const std::string& languageTranslation);

 private:
  std::string _context;
  int32_t _characterLimit;
  std::string _key;
  std::map<std::string, std::string> _languageTranslations;
};

}  // namespace KVX::Localization
