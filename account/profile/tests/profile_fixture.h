// The profile tests' set-up: a temporary data folder with a small item catalogue, the ceremony
// table, labels that show their keys, and builders for the ceremony widgets.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/icon_ui_achievement.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/ui_emoji.h"
#include "data/items/ui_item_base.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace profile_fixture {

using Corvel::Data::Data_Ceremony;
using Corvel::Data::eCeremonyType;
using Corvel::Shared::INVENTORY;

// "[key]" for every key without a text of its own.
struct Strings final : Corvel::Util::ILocalizedStrings {
  std::map<std::string, std::string, std::less<>> texts;
  std::string GetString(std::string_view key) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

Corvel::Shared::Base_Metadata_Item Item(int32_t id, INVENTORY slot, bool isDefault,
                                        const char* loc = "");

std::shared_ptr<Data_Ceremony> Ceremony(int32_t index, eCeremonyType type);

eng::Label* AddLabel(const char* name, eng::SceneObject* parent);

Corvel::Item::UI::UIItemBase* AddItemView(const char* name, eng::SceneObject* parent);

// A ceremony widget with every part, the edit button included when withEdit.
Corvel::Account::Message_UI_Ceremony* AddCeremonyMessage(const char* name, eng::SceneObject* parent,
                                                         bool withEdit = true);

class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest();
  ~ProfileTest() override;
  void SetUp() override;
  void Catalogue(std::vector<Corvel::Shared::Base_Metadata_Item> rows);
  static void AddCeremonies(const std::vector<std::shared_ptr<Data_Ceremony>>& entries);

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  std::shared_ptr<Strings> strings_ = std::make_shared<Strings>();
};

}  // namespace profile_fixture
