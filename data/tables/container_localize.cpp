/*
 * Fills per-language key-to-text dictionaries from JSON text assets and serves them to the
 * localisation service through two port adapters. A load finds the asset, parses it in full and
 * then writes it into the language's dictionary, so a failed read changes nothing. The current
 * dictionary is shared with the per-language map, which lets later loads of that language show up
 * in lookups at once. A language must be loaded before it can be made current.
 */
#include "data/tables/container_localize.h"

#include "data/tables/localize_ports.h"
#include "data/tables/settings_localize.h"
#include "engine/runtime/json_record.h"
#include "foundation/resources/resources_loader.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::Data {

RT_JSON_DEFINE(Data_Localize)

bool Container_Localize::Load(std::string_view targetLanguage, std::string_view tableName,
                              bool merge) {
  std::optional<std::vector<Data_Localize>> entries =
      LoadParsedJsonString(targetLanguage, tableName);
  // Checked before the map is touched: operator[] below would otherwise create an entry for a
  // language without texts, and SetLanguageContainer would then accept it.
  if (!entries || entries->empty()) {
    DebugLog::LogError("#[LocalizationContainer] " + std::string(targetLanguage) + " : " +
                       std::string(tableName) + " parse failed");
    return false;
  }
  // A new language gets a null pointer here, replaced just below.
  std::shared_ptr<LanguageDic>& dictionary = _entireLanguageDic[std::string(targetLanguage)];
  if (!dictionary) {
    dictionary = std::make_shared<LanguageDic>();
  } else if (!merge) {
    // Emptied in place, not replaced by a new object, since _curLanguageDic may point to this same
    // dictionary and would keep the old texts.
    dictionary->clear();
  }
  for (Data_Localize& entry : *entries) {
    if (entry.LocalizeKey.empty()) continue;
    // With merge, a key already loaded from an earlier table keeps its text, so the order of loads
    // sets the priority between tables.
    dictionary->try_emplace(entry.LocalizeKey, std::move(entry.value));  // the first text wins
  }
  return true;
}

namespace container_localize_detail {

// The resource map knows the table under that root.
bool HasGuid(std::string_view root, std::string_view targetLanguage, std::string_view tableName) {
  // Without a loader this is false for both roots, so the caller still tries the bundle first.
  ResourcesLoader* loader =
      ResourcesLoader::IsValidInstance() ? ResourcesLoader::Instance() : nullptr;
  const std::string path =
      std::string(root) + "/" + std::string(targetLanguage) + "/" + std::string(tableName);
  return loader && !loader->GetPathToGUID(path).empty();
}

}  // namespace container_localize_detail

bool Container_Localize::SetLanguageContainer(std::string_view targetLanguage) {
  const auto found = _entireLanguageDic.find(targetLanguage);
  if (found == _entireLanguageDic.end()) return false;
  _curLanguageDic = found->second;
  return true;
}

// The result and localData must be read together: false can come with a filled localData (the key
// itself, while no language is current) or with none (an unknown key).
bool Container_Localize::Get(std::string_view key, std::optional<std::string>& localData) const {
  if (!_curLanguageDic) {
    localData = std::string(key);
    return false;
  }
  const auto found = _curLanguageDic->find(std::string(key));
  if (found == _curLanguageDic->end()) {
    localData.reset();
    return false;
  }
  localData = found->second;
  return true;
}

void Container_Localize::Clear() {
  _curLanguageDic.reset();
  // The languages stay in the map with empty dictionaries, so SetLanguageContainer still succeeds
  // for them; Get then finds no key until a new Load.
  for (auto& [language, dictionary] : _entireLanguageDic) dictionary->clear();
}

std::optional<std::vector<Data_Localize>> Container_Localize::LoadParsedJsonString(
    std::string_view targetLanguage, std::string_view tableName) {
  try {
    // Before the patch has brought the bundles (a first start) the bundle copy cannot be there;
    // the shipped copy covers it, so its absence is no fault worth a warning.
    using container_localize_detail::HasGuid;
    // True just when the bundle path has no GUID and the shipped path has one. If neither has one,
    // the bundle is still tried and LoadTextAsset warns about both paths.
    const bool onlyShipped = !HasGuid(_bundleRoot, targetLanguage, tableName) &&
                             HasGuid(_resourceRoot, targetLanguage, tableName);
    std::shared_ptr<eng::TextAsset> asset =
        onlyShipped ? nullptr : LoadTextAsset(_bundleRoot, targetLanguage, tableName);
    if (!asset) {
      DebugLog::Log("#[LocalizationContainer] TextAssetLoadFail : " + std::string(_bundleRoot) +
                    ", " + std::string(targetLanguage) + ", " + std::string(tableName));
      // Also reached when the bundle path has a GUID but its load gave nothing.
      asset = LoadTextAsset(_resourceRoot, targetLanguage, tableName);
    }
    if (!asset) {
      DebugLog::Log("#[LocalizationContainer] TextAssetLoadFail : " + std::string(_resourceRoot) +
                    ", " + std::string(targetLanguage) + ", " + std::string(tableName));
      return std::nullopt;
    }
    std::vector<Data_Localize> entries;
    rt::JsonReadContext context;
    // An exception from parsing or reading ends in the catch below, which drops the partly filled
    // entries; the shipped copy is not tried in that case.
    rt::JsonRead(rt::Json::Parse(asset->Text()), entries, context);
    return entries;
  } catch (const std::exception& failure) {
    DebugLog::LogErrorFormat("#[LocalizationContainer]  LoadTextAsset Exception : {0}, {1}",
                             tableName, std::string_view(failure.what()));
    return std::nullopt;
  }
}

std::shared_ptr<eng::TextAsset> Container_Localize::LoadTextAsset(std::string_view root,
                                                                  std::string_view targetLanguage,
                                                                  std::string_view tableName) {
  const std::string path =
      std::string(root) + "/" + std::string(targetLanguage) + "/" + std::string(tableName);
  ResourcesLoader* loader = ResourcesLoader::Instance();
  // A missing loader gives an empty GUID and so leaves through the check below, which keeps the
  // loader->Load call from meeting a null pointer.
  const std::string guid = loader ? loader->GetPathToGUID(path) : std::string();
  if (guid.empty()) {
    DebugLog::LogWarning("[LoadTextAsset] no guid for " + path);
    return nullptr;
  }
  return loader->Load<eng::TextAsset>(guid);
}

namespace {

// Holds no state of its own: each call goes to the singleton, so all holders of the port see the
// same dictionaries.
class LocalizeTablesPort final : public ILocalizeTables {
 public:
  bool Load(std::string_view language, std::string_view tableName, bool merge) override {
    return Container_Localize::Instance().Load(language, tableName, merge);
  }
  bool SetLanguageContainer(std::string_view language) override {
    return Container_Localize::Instance().SetLanguageContainer(language);
  }
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    return Container_Localize::Instance().Get(key, text);
  }
  void Clear() override { Container_Localize::Instance().Clear(); }
};

class LocalizeSettingsPort final : public ILocalizeSettings {
 public:
  bool IsSupported(eng::SystemLanguage language) override {
    return Settings_Localize::Instance()->IsSupported(language);
  }
  std::optional<std::string> CultureInfoName(eng::SystemLanguage language) override {
    const Info_Localize* info = Settings_Localize::Instance()->GetInfo_Localize(language);
    // No record for the language becomes nullopt, which keeps it apart from a record whose name is
    // empty.
    return info ? std::optional<std::string>(info->CultureInfoName) : std::nullopt;
  }
};

}  // namespace

void RegisterLocalizePorts() {
  // Done before the settings port is handed out, as that port's calls go straight to
  // Settings_Localize::Instance().
  Settings_Localize::Register();
  LocalizePorts::SetTables(std::make_shared<LocalizeTablesPort>());
  LocalizePorts::SetSettings(std::make_shared<LocalizeSettingsPort>());
}

}  // namespace Corvel::Data
