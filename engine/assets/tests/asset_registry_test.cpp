#include "engine/assets/asset_registry.h"

#include <gtest/gtest.h>

#include "engine/runtime/static_reset.h"

#include <string>

namespace {

struct TextAsset {
  std::string text;
};
struct OtherAsset {
  int value = 0;
};

TEST(AssetRegistryTest, LoadsTheRegisteredObjectByPathAndExactType) {
  auto text = std::make_shared<TextAsset>(TextAsset{"hello"});
  eng::AssetRegistry::RegisterBuiltIn<TextAsset>("UI/greeting", text);
  eng::AssetRegistry::RegisterBuiltIn<OtherAsset>("UI/greeting", std::make_shared<OtherAsset>());

  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<TextAsset>("UI/greeting"), text);
  EXPECT_NE(eng::AssetRegistry::LoadBuiltIn<OtherAsset>("UI/greeting"), nullptr);
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<TextAsset>("UI/greeting.txt"), nullptr);
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<TextAsset>("UI/other"), nullptr);
  EXPECT_TRUE(eng::AssetRegistry::Contains("UI/greeting"));
}

TEST(AssetRegistryTest, ReplacesAndRemoves) {
  eng::AssetRegistry::RegisterBuiltIn<TextAsset>("a", std::make_shared<TextAsset>(TextAsset{"1"}));
  eng::AssetRegistry::RegisterBuiltIn<TextAsset>("a", std::make_shared<TextAsset>(TextAsset{"2"}));
  EXPECT_EQ(eng::AssetRegistry::LoadBuiltIn<TextAsset>("a")->text, "2");
  EXPECT_EQ(eng::AssetRegistry::Unregister("a"), 1);
  EXPECT_FALSE(eng::AssetRegistry::Contains("a"));
}

TEST(AssetRegistryTest, StaticResetEmptiesTheStore) {
  eng::AssetRegistry::RegisterBuiltIn<TextAsset>("b", std::make_shared<TextAsset>());
  rt::StaticReset::ResetAll();
  EXPECT_FALSE(eng::AssetRegistry::Contains("b"));
}

}  // namespace
