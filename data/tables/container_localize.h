// The localisation tables: per-language dictionaries of key to text, read from plain JSON
// arrays of Data_Localize, first from the downloaded bundles
// ("Assets/TableData/Data_Bundle/Localize/<language>/<table>") and otherwise from the basic
// copy built into the application ("Assets/TableData/Resources/LocalizeBasic/..."). Lookups
// answer from the current language's dictionary; the first text of a key wins across all the
// tables merged into a language.
//
// The localisation service decides what to load and when; RegisterLocalizePorts hands it this
// store and the supported languages. Main thread only (the service serialises its loads).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "foundation/core/singleton.h"

namespace Corvel::Data {

// One entry of a localisation table.
struct Data_Localize {
  std::string LocalizeKey;
  std::string value;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Data.Data_Localize"));
    v.Member(rt::Field("LocalizeKey", &Data_Localize::LocalizeKey));
    v.Member(rt::Field("value", &Data_Localize::value));
  }
};
RT_JSON_DECLARE(Data_Localize)

class Container_Localize : public ::Util::Runtime::Singleton<Container_Localize> {
 public:
  static constexpr std::string_view _bundleRoot = "Assets/TableData/Data_Bundle/Localize";
  static constexpr std::string_view _resourceRoot = "Assets/TableData/Resources/LocalizeBasic";

  // Reads one table of one language into that language's dictionary (emptied first unless
  // merge); true when entries were read. A table that gives nothing leaves the dictionary
  // as it was and logs "parse failed".
  bool Load(std::string_view targetLanguage, std::string_view tableName, bool merge);
  // False, with nothing changed, when the language has no dictionary.
  bool SetLanguageContainer(std::string_view targetLanguage);
  // The current dictionary's text of key (false and none when absent); before any language
  // is current the key itself and false.
  bool Get(std::string_view key, std::optional<std::string>& localData) const;
  // Forgets the current dictionary and empties every language's dictionary.
  void Clear();

  // The table's entries from the bundles, else from the basic copy; none when neither has
  // it or it does not parse (logged).
  std::optional<std::vector<Data_Localize>> LoadParsedJsonString(std::string_view targetLanguage,
                                                                 std::string_view tableName);
  // The text asset at root/language/table through the resources loader; none (with a
  // warning) when the path has no GUID.
  std::shared_ptr<eng::TextAsset> LoadTextAsset(std::string_view root,
                                                std::string_view targetLanguage,
                                                std::string_view tableName);

 private:
  friend class ::Util::Runtime::Singleton<Container_Localize>;
  Container_Localize() = default;

  using LanguageDic = std::unordered_map<std::string, std::string>;
  std::map<std::string, std::shared_ptr<LanguageDic>, std::less<>> _entireLanguageDic;
  std::shared_ptr<LanguageDic> _curLanguageDic;
};

// Hands the localisation service this store and Settings_Localize, and makes the settings
// asset loadable; once at start-up.
void RegisterLocalizePorts();

}  // namespace Corvel::Data
