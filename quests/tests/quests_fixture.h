// A run with a temporary data folder, an item catalogue saved there, and English texts from
// a small table, for the badge and quest-text tests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "data/tables/manager_version_data.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace quests_fixture {

// Gives a culture name for English and nullopt for the rest, so the language the fixture selects
// is the one that resolves.
class EnglishOnly final : public Corvel::ILocalizeSettings {
 public:
  bool IsSupported(eng::SystemLanguage language) override {
    return language == eng::SystemLanguage::English;
  }
  std::optional<std::string> CultureInfoName(eng::SystemLanguage language) override {
    if (language != eng::SystemLanguage::English) return std::nullopt;
    return "en-US";
  }
};

// Load and SetLanguageContainer report success without reading anything, and Clear keeps the map,
// so a lookup depends on nothing but the texts given at construction.
class Texts final : public Corvel::ILocalizeTables {
 public:
  // The transparent comparator std::less<> lets Get search by string_view without building a
  // std::string.
  explicit Texts(std::map<std::string, std::string, std::less<>> texts)
      : texts_(std::move(texts)) {}
  bool Load(std::string_view, std::string_view, bool) override { return true; }
  bool SetLanguageContainer(std::string_view) override { return true; }
  // For an unknown key it returns false and leaves text as the caller passed it.
  bool Get(std::string_view key, std::optional<std::string>& text) override {
    const auto found = texts_.find(key);
    if (found == texts_.end()) return false;
    text = found->second;
    return true;
  }
  void Clear() override {}

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

inline Corvel::Shared::Base_Metadata_Item Item(int32_t id, Corvel::Shared::INVENTORY slot) {
  Corvel::Shared::Base_Metadata_Item item;
  item.item_id = id;
  item.inventory_slot = slot;
  item.is_active = 1;
  item.display_order = id;
  return item;
}

class QuestsTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so folder_ already has its path here. With the
  // default empty map, each text lookup fails.
  explicit QuestsTest(std::map<std::string, std::string, std::less<>> texts = {}) {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    eng::Application::Configure(config);
    eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
    Corvel::LocalizePorts::SetSettings(std::make_shared<EnglishOnly>());
    Corvel::LocalizePorts::SetTables(std::make_shared<Texts>(std::move(texts)));
  }
  // Saves the catalogue and makes it the version data's.
  void SetCatalogue(std::vector<Corvel::Shared::Base_Metadata_Item> items) {
    auto& manager = Corvel::Data::Manager_Version_Data::Instance();
    // Save has to come before Reload, so that the reload finds the new records.
    manager.Container_Item_Data()->Save(
        1, rt::NList<Corvel::Shared::Base_Metadata_Item>(std::move(items)));
    manager.Reload();
  }

  // Declared before frames_, so it is destroyed after it: the folder outlives the frame driver.
  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver frames_;
};

}  // namespace quests_fixture
