// The dice game's inventory item definitions as its settings asset authors them: bundles and
// frames from the file, the avatars the app hands over, in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "games/dice/app/definitions_roll_mere_inventory.h"
#include "meta/progression/inventory/base_zvm_inventory_item_info.h"
#include "meta/shell/profile/manager_zvm_profile.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;
using Rollmere::Definitions_Roll_Mere_Inventory;
using ZVM::Shell::Definition_ZVM_Avatar;
using ZVM::Shell::Definition_ZVM_Avatar_Frame;

// Writes a settings file into a temporary content folder, loads the inventory definitions from it
// together with avatars passed in by the test, and checks what each source contributed. The
// constructor points the application at that folder, so it has to run before anything is loaded. A
// test then authors the file, or leaves it out, before it calls Load. Pictures are compared by
// pointer, which shows that the very object registered or passed in arrives in the definitions.
class InventoryDefinitionsTest : public ::testing::Test {
 protected:
  InventoryDefinitionsTest() {
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    config.content_folder = (folder.Path() / "content").string();
    eng::Application::Configure(config);
    // The directories must exist beforehand, because opening a file stream for writing does not
    // create them.
    fs::create_directories(folder.Path() / "content" / "Settings" / "Dice");
  }
  ~InventoryDefinitionsTest() override { eng::AssetRegistry::UnloadUnusedAssets(); }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // when Load reads it. Writing again replaces the earlier text.
  void Author(const char* json) {
    std::ofstream(folder.Path() / "content" / "Settings" / "Dice" / "InventoryItems.json") << json;
  }
  // Each call makes a new sprite, so equal pointers prove that it is the same picture and not
  // merely a similar one.
  static std::shared_ptr<eng::Sprite> Picture() {
    return eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  }

  testing_support::TempDataFolder folder;
};

TEST_F(InventoryDefinitionsTest, AuthoredBundlesAndFramesJoinTheAvatarsInTheirOrder) {
  const auto framePicture = Picture();
  // Registered before loading under the path that the first frame names. The second frame's path
  // is left unregistered on purpose, to show that the frame is kept without a picture.
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Frames/InventoryTestGold", framePicture);
  Author(R"({
    "multiItemInfos": [{"itemID": 900, "itemIDs": [5, 6], "remoteConfigTimedItemID": 901,
                        "canBeTimeBased": true, "itemNameForRemoteConfig": "pack"}],
    "frameInfos": [{"itemID": 11001, "frame": "Frames/InventoryTestGold"},
                   {"itemID": 11002, "frame": "Frames/NotShipped", "lockable": true}]
  })");
  const auto owl = Picture();
  // The ids are passed as 2 and then 1, so a list sorted by id would fail the order checks at the
  // end.
  const auto definitions = Definitions_Roll_Mere_Inventory::Load(
      {Definition_ZVM_Avatar(2, "Avatars/Player_Owl", owl), Definition_ZVM_Avatar(1, "")});
  ASSERT_NE(definitions, nullptr);

  ASSERT_EQ(definitions->multiItemInfos.size(), 1u);
  const auto& bundle = *definitions->multiItemInfos[0];
  EXPECT_EQ(bundle.itemID, 900);
  EXPECT_EQ(bundle.itemIDs, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(bundle.remoteConfigTimedItemID, 901);
  EXPECT_TRUE(bundle.canBeTimeBased);
  EXPECT_EQ(bundle.GetEnglishDisplayName(), "pack");
  // 901 is the bundle's timed id, not its item id. The lookup must return the same object as the
  // list holds, not a second entry.
  EXPECT_EQ(definitions->GetItemInfoForID(901).get(), &bundle) << "its timed id resolves";

  ASSERT_EQ(definitions->frameInfos.size(), 2u);
  // The list hands out frames through a more general type. The cast gives null for anything else,
  // and the assertions below stop the test before such a pointer is used.
  const auto* gold =
      dynamic_cast<const Definition_ZVM_Avatar_Frame*>(definitions->frameInfos[0].get());
  const auto* locked =
      dynamic_cast<const Definition_ZVM_Avatar_Frame*>(definitions->frameInfos[1].get());
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(gold->itemID, 11001);
  // The first frame does not mention "lockable" in the file, so this also fixes the default as
  // false.
  EXPECT_FALSE(gold->IsLockable());
  EXPECT_EQ(gold->inventoryItemSprite, framePicture);
  EXPECT_EQ(locked->itemID, 11002);
  EXPECT_TRUE(locked->IsLockable());
  EXPECT_EQ(locked->inventoryItemSprite, nullptr) << "a path the registry lacks has no picture";

  ASSERT_EQ(definitions->avatarInfos.size(), 2u);
  EXPECT_EQ(definitions->avatarInfos[0]->itemID, 2);
  EXPECT_EQ(definitions->avatarInfos[0]->inventoryItemSprite, owl);
  EXPECT_EQ(definitions->avatarInfos[0]->GetItemCategoryID(),
            Definition_ZVM_Avatar_Frame::CATEGORY_AVATARS_AND_FRAMES);
  EXPECT_EQ(definitions->avatarInfos[1]->itemID, 1);
  // Avatar 2 is present in the list checked above, yet the lookup by id does not find it; code
  // that needs an avatar has to go through the avatar list.
  EXPECT_EQ(definitions->GetItemInfoForID(2), nullptr) << "avatars are outside the item lookup";
}

// Without the file (or with one that does not parse) the game has no bundles and no frames,
// and still its avatars.
TEST_F(InventoryDefinitionsTest, AMissingOrBrokenFileLeavesNoBundlesOrFramesButTheAvatars) {
  // Null stands for writing no file, and it must come first, since the broken file of the second
  // pass stays in the folder. The cast gives both entries one type, which the braced list needs.
  for (const char* authored : {static_cast<const char*>(nullptr), "{not json"}) {
    if (authored != nullptr) Author(authored);
    const auto definitions =
        Definitions_Roll_Mere_Inventory::Load({Definition_ZVM_Avatar(3, "Avatars/Player_Cat")});
    ASSERT_NE(definitions, nullptr);
    EXPECT_TRUE(definitions->multiItemInfos.empty());
    EXPECT_TRUE(definitions->frameInfos.empty());
    // The avatar comes from the caller and not from the file, so it must survive both failures.
    // The size is asserted before the first entry is read.
    ASSERT_EQ(definitions->avatarInfos.size(), 1u);
    EXPECT_EQ(definitions->avatarInfos[0]->itemID, 3);
    eng::AssetRegistry::UnloadUnusedAssets();
  }
}

}  // namespace
