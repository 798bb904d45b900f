// One language's translation table: key numbers and their texts (layout of the shipped
// files in FORMAT.md beside this header). The asset of a language is in the built-in store
// under the language code itself ("EN", "DE", "PT-BR").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/json.h"

namespace KVX::Localization {

class LocalizationLanguageAsset {
 public:
  // The serialized lists: the key numbers in table order and the text of each.
  std::vector<int32_t> keys;
  std::vector<std::string> translations;
  // Built from the lists after loading.
  rt::Dictionary<int32_t, std::string> translationValues;
  // A font by its engine/text name; nothing reads it.
  std::string _fallbackFont;
  std::string _language;

  const std::string& fallbackFont() const { return _fallbackFont; }
  const std::string& Language() const { return _language; }

  // Rebuilds translationValues from the lists: with lists of one length, the map is cleared
  // and filled in order (a key given twice stops the set-up there with an error); lists of
  // different lengths leave the map as it was, with an error.
  void OnAfterDeserialize();
  // Rebuilds the lists from the map, in its order.
  void OnBeforeSerialize();
  // The text of a key number; nullptr (with an error logged) when the table has none.
  const std::string* GetTranslation(int32_t localizationId) const;

  // The asset of a table file's JSON (FORMAT.md); null for JSON of another shape.
  static std::shared_ptr<LocalizationLanguageAsset> FromJson(const rt::Json& json);
};

}  // namespace KVX::Localization
