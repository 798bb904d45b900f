#include "engine/assets/asset_registry.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"

#include <string>

namespace {

struct Layout {
  int made = 0;
  std::string name;
};

TEST(AssetRegistryGuidTest, GuidsAndPathsMapBothWaysOneToOne) {
  eng::AssetRegistry::RegisterGuid("g1", "UI/Lobby");
  eng::AssetRegistry::RegisterGuid("g2", "UI/Shop");
  EXPECT_EQ(eng::AssetRegistry::GuidToPath("g1"), "UI/Lobby");
  EXPECT_EQ(eng::AssetRegistry::PathToGuid("UI/Shop"), "g2");
  EXPECT_EQ(eng::AssetRegistry::GuidToPath("g3"), "");
  EXPECT_EQ(eng::AssetRegistry::PathToGuid("UI/Other"), "");

  // Re-tying a GUID to a new path frees the old path; re-tying a path frees the old GUID.
  eng::AssetRegistry::RegisterGuid("g1", "UI/Lobby2");
  EXPECT_EQ(eng::AssetRegistry::PathToGuid("UI/Lobby"), "");
  eng::AssetRegistry::RegisterGuid("g9", "UI/Shop");
  EXPECT_EQ(eng::AssetRegistry::GuidToPath("g2"), "");
  EXPECT_EQ(eng::AssetRegistry::PathToGuid("UI/Shop"), "g9");
}

TEST(AssetRegistryGuidTest, LoadByGuidGoesThroughThePath) {
  auto layout = std::make_shared<Layout>(Layout{0, "lobby"});
  eng::AssetRegistry::RegisterBuiltIn<Layout>("UI/Lobby", layout);
  eng::AssetRegistry::RegisterGuid("abc", "UI/Lobby");
  EXPECT_EQ(eng::AssetRegistry::LoadByGuid<Layout>("abc"), layout);
  EXPECT_EQ(eng::AssetRegistry::LoadByGuid<Layout>("nope"), nullptr);
  EXPECT_EQ(eng::AssetRegistry::LoadByGuid<int>("abc"), nullptr);
}

TEST(AssetRegistryGuidTest, FactoriesMakeOnFirstLoadAndUnloadUnusedDropsOnlyUnheldObjects) {
  int made = 0;
  eng::AssetRegistry::RegisterBuiltInFactory<Layout>("UI/A", [&made] {
    return std::make_shared<Layout>(Layout{++made, "a"});
  });
  eng::AssetRegistry::RegisterBuiltIn<Layout>("UI/Fixed", std::make_shared<Layout>());
  EXPECT_TRUE(eng::AssetRegistry::Contains<Layout>("UI/A"));
  EXPECT_EQ(made, 0);

  std::shared_ptr<Layout> first = eng::AssetRegistry::LoadBuiltIn<Layout>("UI/A");
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<Layout>("UI/A"), first);
  EXPECT_EQ(made, 1);
  // Held by the caller: stays.
  EXPECT_EQ(eng::AssetRegistry::UnloadUnusedAssets(), 0);
  first.reset();
  EXPECT_EQ(eng::AssetRegistry::UnloadUnusedAssets(), 1);
  EXPECT_NE(eng::AssetRegistry::LoadBuiltIn<Layout>("UI/Fixed"), nullptr);
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<Layout>("UI/A")->made, 2);
  EXPECT_EQ(eng::AssetRegistry::Paths(), (std::vector<std::string>{"UI/A", "UI/Fixed"}));
}

eng::task::Task<void> LoadLater(std::shared_ptr<Layout>* out, bool* done) {
  *out = co_await eng::AssetRegistry::LoadBuiltInAsync<Layout>("UI/Async");
  *done = true;
}

TEST(AssetRegistryGuidTest, AsyncLoadCompletesInALaterFrame) {
  testing_support::FrameDriver driver;
  auto layout = std::make_shared<Layout>();
  eng::AssetRegistry::RegisterBuiltIn<Layout>("UI/Async", layout);
  std::shared_ptr<Layout> got;
  bool done = false;
  eng::task::Forget(LoadLater(&got, &done));
  EXPECT_FALSE(done);
  driver.Tick();
  EXPECT_TRUE(done);
  EXPECT_EQ(got, layout);
}

}  // namespace

namespace {

TEST(AssetRegistryGuidTest, TemplatesInstantiateByPathAndGuid) {
  testing_support::FrameDriver driver;
  eng::AssetRegistry::RegisterTemplate(
      "UI/Popup", [] { return eng::SceneObject::Create("Popup"); }, "popup-guid");
  EXPECT_EQ(eng::AssetRegistry::GuidToPath("popup-guid"), "UI/Popup");
  eng::SceneObject* by_path = eng::Instantiate("UI/Popup");
  eng::SceneObject* by_guid = eng::Instantiate("popup-guid");
  ASSERT_NE(by_path, nullptr);
  ASSERT_NE(by_guid, nullptr);
  EXPECT_NE(by_path, by_guid);
  EXPECT_EQ(by_guid->Name(), "Popup(Clone)");
}

}  // namespace
