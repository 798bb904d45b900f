// The versioned data sets on disk: the item catalogue with its slot and default indexes,
// and the policy texts, saved in "Message_LocalData" and read back by a fresh manager.
#include <msgpack.hpp>

#include "data/client/info_user_local.h"
#include "data/tables/manager_version_data.h"
#include "foundation/core/util.h"
#include "table_fixture.h"
#include "testing/file_contents.h"

namespace Corvel::Data {
namespace {

using Shared::Base_Metadata_Item;
using Shared::INVENTORY;
using table_fixture::TableTest;

// The display order is ten times the id, so item 20 has order 200 and sorting by either gives the
// same sequence.
Base_Metadata_Item Item(int32_t id, INVENTORY slot, bool isDefault, bool active = true,
                        std::string loc = "") {
  Base_Metadata_Item item;
  item.item_id = id;
  item.inventory_slot = slot;
  item.default_item = isDefault ? 1 : 0;
  item.is_active = active ? 1 : 0;
  item.display_order = id * 10;
  item.get_loc = loc;
  return item;
}

// Five items: avatars 7 and 3 are defaults, avatar 9 is inactive, a background and a border.
rt::NList<Base_Metadata_Item> Catalogue(bool sevenFirst) {
  std::vector<Base_Metadata_Item> items = {
      Item(7, INVENTORY::AVATAR, true), Item(3, INVENTORY::AVATAR, true),
      Item(9, INVENTORY::AVATAR, false, false),
      Item(20, INVENTORY::BACKGROUND, true, true, "VIP:3,ACHIEVE:12"),
      Item(30, INVENTORY::BORDER, false, false)};
  // Only the two default avatars change places, which shows whether the choice of default depends
  // on their order in the list.
  if (!sevenFirst) std::swap(items[0], items[1]);
  return rt::NList<Base_Metadata_Item>(std::move(items));
}

class VersionDataTest : public TableTest {
 protected:
  std::filesystem::path SaveFile(const std::string& name) const {
    return DataFolder() / "Message_LocalData" / (name + "_" + Info_User_Local::BuildType());
  }
  // The manager as a fresh start finds it: new containers reading the saved copies.
  Manager_Version_Data& Fresh() {
    // The reload drops the containers in use, so a reference taken from an earlier call must not
    // be used after the next one. The tests therefore fetch their containers again or keep such
    // references inside a block.
    Manager_Version_Data::Instance().Reload();
    return Manager_Version_Data::Instance();
  }
};

TEST_F(VersionDataTest, WithoutASaveTheCatalogueIsEmptyAtVersionZero) {
  auto& manager = Fresh();
  const auto& items = *manager.Container_Item_Data();
  EXPECT_EQ(items.Version(), 0);
  EXPECT_EQ(items.Count(), 0);
  // A slot without items gives a null pointer and not an empty collection, so callers have to
  // check it.
  EXPECT_EQ(items.GetInventory(INVENTORY::AVATAR), nullptr);
  EXPECT_EQ(items.GetDefaultItem(INVENTORY::AVATAR), nullptr);
  EXPECT_EQ(manager.Container_TOU_Data()->Version(), 0);
  EXPECT_TRUE(manager.Container_PP_Data()->GetData().IsNull());
  EXPECT_EQ(items.EncryptKey(), "");
}

TEST_F(VersionDataTest, TheSavedCatalogueIsAVersionedMessagePackArrayThatAFreshManagerReads) {
  for (const bool sevenFirst : {true, false}) {
    SCOPED_TRACE(sevenFirst ? "7 before 3" : "3 before 7");
    Fresh().Container_Item_Data()->Save(7, Catalogue(sevenFirst));

    // The expected name takes the build type from a different class than SaveFile does, so the two
    // sources are held to the same text.
    const std::string name = "Container_Item_Data_" + ::Util::Runtime::Util::GetBuildType();
    EXPECT_EQ(SaveFile("Container_Item_Data").filename().string(), name);
    if (::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live) {
      EXPECT_EQ(name, "Container_Item_Data_Live");
    }
    const std::string bytes = testing_support::ReadFileText(SaveFile("Container_Item_Data"));
    ASSERT_FALSE(bytes.empty());
    // The handle owns the decoded objects, and the references below are valid only while it lives.
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    const msgpack::object& root = handle.get();
    ASSERT_EQ(root.type, msgpack::type::ARRAY);
    // The file is a pair: the version comes first and the list of items second.
    ASSERT_EQ(root.via.array.size, 2u);
    EXPECT_EQ(root.via.array.ptr[0].as<int>(), 7);
    const msgpack::object& list = root.via.array.ptr[1];
    ASSERT_EQ(list.type, msgpack::type::ARRAY);
    ASSERT_EQ(list.via.array.size, 5u);
    // An item is itself an array with its id in front, and the items are written in the order in
    // which they were saved.
    EXPECT_EQ(list.via.array.ptr[0].via.array.ptr[0].as<int>(), sevenFirst ? 7 : 3);

    auto& items = *Fresh().Container_Item_Data();
    EXPECT_EQ(items.Version(), 7);
    EXPECT_EQ(items.Count(), 5);
    ASSERT_TRUE(items.GetDefaultItem(INVENTORY::AVATAR));
    // Both 7 and 3 are marked as default. Item 3, lower in id and in display order (30 against
    // 70), wins whichever of them comes first in the list.
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::AVATAR)->Id(), 3);
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::BACKGROUND)->Id(), 20);
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::BORDER), nullptr);
    // An inactive item can still be found by its id. It is left out of the slot's collection,
    // which therefore counts two of the three avatars.
    ASSERT_TRUE(items.GetData(9));
    EXPECT_FALSE(items.GetData(9)->IsActive());
    const auto* avatars = items.GetInventory(INVENTORY::AVATAR);
    ASSERT_TRUE(avatars);
    EXPECT_EQ(avatars->Count(), 2);
    EXPECT_FALSE(avatars->ContainsKey(9));
    ASSERT_TRUE(items.GetInventory(INVENTORY::BORDER));  // a slot of inactive items only
    EXPECT_EQ(items.GetInventory(INVENTORY::BORDER)->Count(), 0);
    // No item names this slot, so the result is null, while the border slot above, with only an
    // inactive item, gives an empty collection.
    EXPECT_EQ(items.GetInventory(INVENTORY::CEREMONY), nullptr);
    EXPECT_EQ(items.GetData(20)->ToString(), "Item_BACKGROUND_20");
    EXPECT_EQ(items.GetData(20)->Order(), 200);
  }
}

TEST_F(VersionDataTest, SavingWithoutDataKeepsTheCatalogueAndGarbageStartsAgain) {
  Fresh().Container_Item_Data()->Save(5, Catalogue(true));
  // Passing nullopt raises the version from 5 to 7 and keeps the five items that were saved
  // before.
  Fresh().Container_Item_Data()->Save(7, std::nullopt);
  {
    auto& items = *Fresh().Container_Item_Data();
    EXPECT_EQ(items.Version(), 7);
    EXPECT_EQ(items.Count(), 5);
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::AVATAR)->Id(), 3);
  }
  // A new catalogue without a default background drops the old default.
  Fresh().Container_Item_Data()->Save(
      8, rt::NList<Base_Metadata_Item>({Item(21, INVENTORY::BACKGROUND, false)}));
  {
    auto& items = *Fresh().Container_Item_Data();
    EXPECT_EQ(items.Version(), 8);
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::BACKGROUND), nullptr);
    // The avatars went with the old catalogue, since a save with a list replaces all of it and
    // does not merge slot by slot.
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::AVATAR), nullptr);
    EXPECT_EQ(items.Count(), 1);
  }
  struct Case {
    std::string label;
    std::string bytes;
  };
  // Each entry is file content that cannot be read as a version and a list. The outcome is the
  // same as without a save, version 0 and no items, and not a failed start.
  const std::vector<Case> cases = {
      {"random bytes", std::string("\x93\xff\x01garbage", 11)},
      {"nil", std::string("\xc0", 1)},
      {"empty file", ""},
      {"a map", std::string("\x81\xa1k\x01", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case overwrites the same file, so no case depends on the one before it.
    testing_support::WriteFileText(SaveFile("Container_Item_Data"), c.bytes);
    auto& items = *Fresh().Container_Item_Data();
    EXPECT_EQ(items.Version(), 0);
    EXPECT_EQ(items.Count(), 0);
  }
}

// The server's answer without a list (or a policy without its text) decodes to a null list
// or text: the saved data stays under the new version, on disk for the next start, while an
// empty list is a catalogue of its own and replaces the old one.
TEST_F(VersionDataTest, ANullListOrTextKeepsTheSavedDataUnderTheNewVersion) {
  Fresh().Container_Item_Data()->Save(5, Catalogue(true));
  Fresh().Container_TOU_Data()->Save(3, rt::NStr("Terms"));
  // This list is null, which is neither nullopt nor an empty list. It has the same effect as
  // nullopt: the version moves on to 9 and the items of version 5 remain.
  Fresh().Container_Item_Data()->Save(9, rt::NList<Base_Metadata_Item>());
  Fresh().Container_TOU_Data()->Save(4, rt::NStr());
  {
    auto& manager = Fresh();
    const auto& items = *manager.Container_Item_Data();
    EXPECT_EQ(items.Version(), 9);
    EXPECT_EQ(items.Count(), 5);
    // The kept list must also be present in the save data itself, because a null there would be
    // written out by a later save.
    EXPECT_FALSE(items.SaveData().Data.IsNull());
    ASSERT_TRUE(items.GetDefaultItem(INVENTORY::AVATAR));
    EXPECT_EQ(items.GetDefaultItem(INVENTORY::AVATAR)->Id(), 3);
    EXPECT_EQ(manager.Container_TOU_Data()->Version(), 4);
    EXPECT_EQ(manager.Container_TOU_Data()->GetData(), rt::NStr("Terms"));
  }
  // The file itself holds the catalogue, not nil, under version 9.
  const std::string bytes = testing_support::ReadFileText(SaveFile("Container_Item_Data"));
  msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
  ASSERT_EQ(handle.get().type, msgpack::type::ARRAY);
  EXPECT_EQ(handle.get().via.array.ptr[0].as<int>(), 9);
  // The array size may be read only once the type is known to be an array, so this has to stop the
  // test if it fails.
  ASSERT_EQ(handle.get().via.array.ptr[1].type, msgpack::type::ARRAY);
  EXPECT_EQ(handle.get().via.array.ptr[1].via.array.size, 5u);

  // An empty list is real data, so it clears the catalogue, while the null list above left the
  // five items alone.
  Fresh().Container_Item_Data()->Save(10, rt::NList<Base_Metadata_Item>::Empty());
  EXPECT_EQ(Fresh().Container_Item_Data()->Version(), 10);
  EXPECT_EQ(Fresh().Container_Item_Data()->Count(), 0);
}

TEST_F(VersionDataTest, ARepeatedItemIdKeepsItsFirstEntryEverywhereAndIsLogged) {
  // The later entries disagree with the first on purpose. The second 5 would move the item to the
  // border slot and make it the default there, and the second 8 would make the item inactive.
  Fresh().Container_Item_Data()->Save(
      4, rt::NList<Base_Metadata_Item>(
             {Item(5, INVENTORY::AVATAR, false, true), Item(8, INVENTORY::AVATAR, true),
              Item(5, INVENTORY::BORDER, true, true), Item(8, INVENTORY::AVATAR, false, false)}));
  // Saving repeated ids logs them too, so the capture is emptied here and the count at the end
  // covers the fresh read alone.
  logs_.Clear();
  auto& items = *Fresh().Container_Item_Data();
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.GetData(5)->Slot(), INVENTORY::AVATAR);
  EXPECT_TRUE(items.GetData(8)->IsActive());
  // The repeated 5 leaves no trace in the slot index, not even an empty border collection.
  EXPECT_EQ(items.GetInventory(INVENTORY::BORDER), nullptr);
  EXPECT_EQ(items.GetDefaultItem(INVENTORY::BORDER), nullptr);
  EXPECT_EQ(items.GetDefaultItem(INVENTORY::AVATAR)->Id(), 8);
  EXPECT_EQ(items.GetInventory(INVENTORY::AVATAR)->Count(), 2);
  // One line for each rejected entry, the second 5 and the second 8.
  EXPECT_EQ(CountContaining("ItemData, Exception ("), 2u);
}

TEST_F(VersionDataTest, UnlockConditionsReadFromTheLocationText) {
  struct Case {
    std::string loc;
    std::vector<std::pair<ItemUnlockType, rt::NStr>> conditions;
  };
  // The text splits into conditions at commas and into type and value at the colon. A single
  // Default with a null value appears only when no piece is recognised, as with an unknown name or
  // the wrong case. "SEASONAL" has a null value but "SEASONAL:" an empty one, and code reading the
  // value must keep them apart. In the last row GOLD is dropped, and the number 2 reads as
  // ACHIEVE.
  const std::vector<Case> cases = {
      {"VIP:3,ACHIEVE:12", {{ItemUnlockType::VIP, "3"}, {ItemUnlockType::ACHIEVE, "12"}}},
      {"", {{ItemUnlockType::Default, nullptr}}},
      {"GOLD", {{ItemUnlockType::Default, nullptr}}},
      {"vip:3", {{ItemUnlockType::Default, nullptr}}},
      {"SEASONAL", {{ItemUnlockType::SEASONAL, nullptr}}},
      {"SEASONAL:", {{ItemUnlockType::SEASONAL, ""}}},
      {"GOLD:1,2:x", {{ItemUnlockType::ACHIEVE, "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loc);
    // The item is built directly from its metadata, so neither a container nor a saved file takes
    // part.
    ItemData item(
        std::make_shared<const Base_Metadata_Item>(Item(1, INVENTORY::AVATAR, false, true, c.loc)));
    EXPECT_EQ(item.UnlockConditions(), c.conditions);
  }
}

TEST_F(VersionDataTest, PolicyTextsAreKeptPerVersion) {
  Fresh().Container_TOU_Data()->Save(3, rt::NStr("Terms, third edition"));
  Fresh().Container_PP_Data()->Save(11, rt::NStr("Privacy"));
  // A new version without text keeps the third edition under version 4. The other policy has its
  // own file and version and stays at 11.
  Fresh().Container_TOU_Data()->Save(4, std::nullopt);
  auto& manager = Fresh();
  EXPECT_EQ(manager.Container_TOU_Data()->Version(), 4);
  EXPECT_EQ(manager.Container_TOU_Data()->GetData(), rt::NStr("Terms, third edition"));
  EXPECT_EQ(manager.Container_PP_Data()->Version(), 11);
  EXPECT_EQ(manager.Container_PP_Data()->GetData(), rt::NStr("Privacy"));
  EXPECT_TRUE(std::filesystem::exists(SaveFile("Container_TOU_Data")));
  EXPECT_TRUE(std::filesystem::exists(SaveFile("Container_PP_Data")));
}

}  // namespace
}  // namespace Corvel::Data
