#include "framework/core/base/kvx_string_backed_asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"

namespace {

struct IconTexture {
  int width = 0;
};

TEST(KVXStringBackedAssetTest, FixedPathIsThePartInsideTheResourcesFolderWithoutExtension) {
  struct Case {
    const char* path;
    const char* fixed;
  };
  const Case cases[] = {
      {"Assets/Game/Resources/UI/Icons/coin.png", "UI/Icons/coin"},
      {"Assets/Resources/a.b/c.asset", "a.b/c"},
      {"Assets/Resources/Resources/x.txt", "Resources/x"},
      {"Assets/Resources/noextension", "noextension"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(KVX::KVXStringBackedAsset(c.path).GetFixedPath(), c.fixed);
  }
}

TEST(KVXStringBackedAssetTest, ChangingThePathNotifiesOnceAndOnlyForANewValue) {
  KVX::KVXStringBackedTextureAsset asset("Assets/Resources/a.png");
  std::vector<std::string> seen;
  asset.assetPathChanged =
      rt::Delegate<void(const std::string&)>([&](const std::string& p) { seen.push_back(p); });
  asset.SetAssetPath("Assets/Resources/a.png");
  EXPECT_TRUE(seen.empty());
  asset.SetAssetPath("Assets/Resources/b.png");
  EXPECT_EQ(seen, (std::vector<std::string>{"Assets/Resources/b.png"}));
  EXPECT_TRUE(asset.IsSet());
  EXPECT_FALSE(KVX::KVXStringBackedAsset().IsSet());
}

TEST(KVXStringBackedAssetTest, AFailingChangeCallbackIsLoggedNotPassedOn) {
  eng::LogCapture log;
  KVX::KVXStringBackedAsset asset;
  asset.assetPathChanged = rt::Delegate<void(const std::string&)>(
      [](const std::string&) { throw rt::InvalidOperationException("listener broke"); });
  EXPECT_NO_THROW(asset.SetAssetPath("Assets/Resources/c.png"));
  EXPECT_EQ(asset.assetPath(), "Assets/Resources/c.png");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[VQException] InvokeNullCheck : "
                           "Exception thrown by the delegate of the invocation."));
}

TEST(KVXStringBackedAssetTest, LoadsTheBuiltInResourceAtTheFixedPath) {
  eng::LogCapture log;
  auto icon = std::make_shared<IconTexture>(IconTexture{64});
  eng::AssetRegistry::RegisterBuiltIn<IconTexture>("UI/Icons/coin", icon);

  const KVX::KVXStringBackedTextureAsset asset("Assets/Game/Resources/UI/Icons/coin.png");
  EXPECT_EQ(asset.LoadFromResources<IconTexture>(), icon);
  EXPECT_TRUE(log.Entries().empty());

  EXPECT_EQ(KVX::KVXStringBackedAsset().LoadFromResources<IconTexture>(), nullptr);
  EXPECT_TRUE(log.Entries().empty());

  const KVX::KVXStringBackedTextureAsset missing("Assets/Resources/UI/none.png");
  EXPECT_EQ(missing.LoadFromResources<IconTexture>(), nullptr);
  ASSERT_EQ(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(log.Entries()[0].message,
            "instantiated prefab is null, check the path or for broken prefab. Needed asset "
            "path:UI/none");
}

TEST(KVXStringBackedAssetTest, AHandlerMayDestroyTheAssetBeforeTheOthersReadThePath) {
  auto asset = std::make_unique<KVX::KVXStringBackedAsset>("Assets/Resources/old.png");
  std::vector<std::string> seen;
  asset->assetPathChanged += rt::Delegate<void(const std::string&)>([&](const std::string& path) {
    asset.reset();
    seen.push_back(path);
  });
  asset->assetPathChanged += rt::Delegate<void(const std::string&)>(
      [&](const std::string& path) { seen.push_back(path); });
  asset->SetAssetPath("Assets/Resources/new.png");
  EXPECT_EQ(asset, nullptr);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Assets/Resources/new.png", "Assets/Resources/new.png"}));
}

}  // namespace
