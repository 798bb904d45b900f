/*
 * Converts a language table between its two serialized lists and the map used for lookups.
 * FromJson checks the shape, fills the lists and then calls OnAfterDeserialize, which builds the
 * map; OnBeforeSerialize goes the other way. GetTranslation reads only the map, so a change to the
 * lists has no effect on lookups until OnAfterDeserialize runs again.
 */
#include "framework/services/localization/localization_language_asset.h"

#include <string>

#include "engine/runtime/format.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::Localization {

void LocalizationLanguageAsset::OnAfterDeserialize() {
  // Checked before the map is cleared, and needed by the loop below, which uses one index for both
  // lists.
  if (keys.size() != translations.size()) {
    KVXLogger::LogError(rt::Format(
        rt::Culture::Invariant(),
        "There were {0} keys and {1} translation values! There should be an equal number "
        "of translation values to keys.",
        static_cast<int64_t>(keys.size()), static_cast<int64_t>(translations.size())));
    return;
  }
  translationValues.Clear();
  for (size_t i = 0; i < keys.size(); ++i) {
    // With keys {1, 2, 1, 3} the third entry is refused: 1 keeps its first text, and 3 is never
    // added.
    if (!translationValues.TryAdd(keys[i], translations[i])) {
      KVXLogger::LogError(rt::Format(
          rt::Culture::Invariant(),
          "The key {0} is in the {1} table twice; the table stops before it.", keys[i], _language));
      return;
    }
  }
}

void LocalizationLanguageAsset::OnBeforeSerialize() {
  keys.clear();
  translations.clear();
  for (const auto& [key, text] : translationValues) {
    keys.push_back(key);
    translations.push_back(text);
  }
}

const std::string* LocalizationLanguageAsset::GetTranslation(int32_t localizationId) const {
  const std::string* text = translationValues.Find(localizationId);
  if (text == nullptr) {
    KVXLogger::LogError(
        rt::Format(rt::Culture::Invariant(),
                   "There was no translation for {0} in the {1} language. Make sure your "
                   "localization is up-to-date",
                   localizationId, _language));
  }
  return text;
}

// Shape errors give null without logging, which is left to the caller. Lists of different lengths
// are no shape error: the asset is returned, but OnAfterDeserialize logs the mismatch and its map
// stays empty.
std::shared_ptr<LocalizationLanguageAsset> LocalizationLanguageAsset::FromJson(
    const rt::Json& json) {
  if (!json.IsObject()) return nullptr;
  const rt::Json* keys = json.Find("Keys");
  const rt::Json* translations = json.Find("Translations");
  if (keys == nullptr || translations == nullptr || !keys->IsArray() || !translations->IsArray())
    return nullptr;
  auto asset = std::make_shared<LocalizationLanguageAsset>();
  for (const rt::Json& key : keys->AsArray()) {
    // The range is tested on the 64-bit value, before the cast. 4294967296 cast straight to 32
    // bits would become 0, the number of INVALID_KEY.
    if (!key.IsInteger() || key.AsInt64() < INT32_MIN || key.AsInt64() > INT32_MAX) return nullptr;
    asset->keys.push_back(static_cast<int32_t>(key.AsInt64()));
  }
  for (const rt::Json& text : translations->AsArray()) {
    if (!text.IsString()) return nullptr;
    asset->translations.push_back(text.AsString());
  }
  // The language name and the font are optional: when one is absent or no string, its field stays
  // empty.
  if (const rt::Json* language = json.Find("Language");
      language != nullptr && language->IsString()) {
    asset->_language = language->AsString();
  }
  if (const rt::Json* font = json.Find("FallbackFont"); font != nullptr && font->IsString()) {
    asset->_fallbackFont = font->AsString();
  }
  asset->OnAfterDeserialize();
  return asset;
}

}  // namespace KVX::Localization
