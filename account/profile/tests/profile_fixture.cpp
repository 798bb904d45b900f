/*
 * Builds the data rows and small scene trees that the account tests work on, and prepares the
 * engine and data managers for each ProfileTest. Free functions make single rows and views that a
 * test places itself, while the fixture's methods load whole lists into the shared managers. Those
 * managers are process-wide, so SetUp has to run before a test fills them.
 */
#include "account/profile/tests/profile_fixture.h"

namespace profile_fixture {

std::string Strings::GetString(std::string_view key) {
  auto it = texts.find(key);
  // A missing text shows up as its key, such as "[ceremony_5]", so a failed comparison names what
  // was not found.
  return it != texts.end() ? it->second : "[" + std::string(key) + "]";
}

std::shared_ptr<const rt::Culture> Strings::CurrentCultureInfo() {
  return rt::Culture::Get("en-US");
}

Corvel::Shared::Base_Metadata_Item Item(int32_t id, INVENTORY slot, bool isDefault,
                                        const char* loc) {
  Corvel::Shared::Base_Metadata_Item row;
  row.item_id = id;
  row.inventory_slot = slot;
  row.default_item = isDefault ? 1 : 0;
  // For 10300002 this gives 2; ids with the same last three digits share an order.
  row.display_order = id % 1000;
  row.get_loc = loc;
  row.is_active = 1;
  return row;
}

std::shared_ptr<Data_Ceremony> Ceremony(int32_t index, eCeremonyType type) {
  auto entry = std::make_shared<Data_Ceremony>();
  entry->Index = index;
  entry->Type = type;
  // For 10400001 the key is "ceremony_10400001", and a test's texts must use that form to be
  // found.
  entry->LocalizeKey = "ceremony_" + std::to_string(index);
  return entry;
}

eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

Corvel::Item::UI::UIItemBase* AddItemView(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* view = object->AddComponent<Corvel::Item::UI::UIItemBase>();
  // The root is a child of the view's own object, so it is destroyed along with it.
  view->ItemObjectRoot = eng::SceneObject::Create("Root", object);
  return view;
}

// Wires the fields by hand, as a prefab would. Without withEdit, _EditBtn is left as the component
// created it.
Corvel::Account::Message_UI_Ceremony* AddCeremonyMessage(const char* name, eng::SceneObject* parent,
                                                         bool withEdit) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* message = object->AddComponent<Corvel::Account::Message_UI_Ceremony>();
  message->_canvasGroup = object->AddComponent<eng::CanvasGroup>();
  message->_ceremonyText = AddLabel("Text", object);
  message->_ceremonySpecialText = AddLabel("SpecialText", object);
  auto* badge = eng::SceneObject::Create("Badge", object)
                    ->AddComponent<Corvel::Account::Icon_UI_Achievement>();
  // The item view hangs below the badge, so hiding the badge hides it too.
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

ProfileTest::ProfileTest() = default;
ProfileTest::~ProfileTest() = default;

void ProfileTest::SetUp() {
  eng::RunConfig config;
  // Configured before the managers are used, so the test runs on its own data folder.
  config.data_folder = folder_.Path().string();
  eng::Application::Configure(config);
  Corvel::Data::Manager_Version_Data::Instance().Reload();
  Corvel::Util::FoundationPorts::SetLocalizedStrings(strings_);
}

void ProfileTest::Catalogue(std::vector<Corvel::Shared::Base_Metadata_Item> rows) {
  // The rows were taken by value and are moved on, so the caller's list is untouched unless it was
  // moved in.
  Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
      1, rt::NList<Corvel::Shared::Base_Metadata_Item>(std::move(rows)));
}

void ProfileTest::AddCeremonies(const std::vector<std::shared_ptr<Data_Ceremony>>& entries) {
  for (const auto& entry : entries)
    Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data()->AddData(entry);
}

}  // namespace profile_fixture
