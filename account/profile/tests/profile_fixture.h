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
#include "engine/ui/selectable.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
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
  std::string GetString(std::string_view key) override {
    auto it = texts.find(key);
    return it != texts.end() ? it->second : "[" + std::string(key) + "]";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

inline Corvel::Shared::Base_Metadata_Item Item(int32_t id, INVENTORY slot, bool isDefault, const char* loc = "") {
  Corvel::Shared::Base_Metadata_Item row;
  row.item_id = id;
  row.inventory_slot = slot;
  row.default_item = isDefault ? 1 : 0;
  row.display_order = id % 1000;
  row.get_loc = loc;
  row.is_active = 1;
  return row;
}

inline std::shared_ptr<Data_Ceremony> Ceremony(int32_t index, eCeremonyType type) {
  auto entry = std::make_shared<Data_Ceremony>();
  entry->Index = index;
  entry->Type = type;
  entry->LocalizeKey = "ceremony_" + std::to_string(index);
  return entry;
}

inline eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

inline Corvel::Item::UI::UIItemBase* AddItemView(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* view = object->AddComponent<Corvel::Item::UI::UIItemBase>();
  view->ItemObjectRoot = eng::SceneObject::Create("Root", object);
  return view;
}

// A ceremony widget with every part, the edit button included when withEdit.
inline Corvel::Account::Message_UI_Ceremony* AddCeremonyMessage(const char* name, eng::SceneObject* parent,
                                                                 bool withEdit = true) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* message = object->AddComponent<Corvel::Account::Message_UI_Ceremony>();
  message->_canvasGroup = object->AddComponent<eng::CanvasGroup>();
  message->_ceremonyText = AddLabel("Text", object);
  message->_ceremonySpecialText = AddLabel("SpecialText", object);
  auto* badge = eng::SceneObject::Create("Badge", object)->AddComponent<Corvel::Account::Icon_UI_Achievement>();
  badge->_itemBase = AddItemView("BadgeItem", badge->GetSceneObject());
  message->_achievement = badge;
  auto* emoji = eng::SceneObject::Create("Emoji", object)->AddComponent<Corvel::Account::UIEmoji>();
  emoji->_itemBase = AddItemView("EmojiItem", emoji->GetSceneObject());
  message->_emoji = emoji;
  if (withEdit) {
    eng::SceneObject* edit = eng::SceneObject::Create("Edit", object);
    edit->AddComponent<eng::LayoutRect>();
    message->_EditBtn = edit->AddComponent<eng::Button>();
  }
  return message;
}

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Data::Manager_Version_Data::Instance().Reload();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(strings_);
  }
  void Catalogue(std::vector<Corvel::Shared::Base_Metadata_Item> rows) {
    Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1, rt::NList<Corvel::Shared::Base_Metadata_Item>(std::move(rows)));
  }
  static void AddCeremonies(const std::vector<std::shared_ptr<Data_Ceremony>>& entries) {
    for (const auto& entry : entries) Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data()->AddData(entry);
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  std::shared_ptr<Strings> strings_ = std::make_shared<Strings>();
};

}  // namespace profile_fixture
