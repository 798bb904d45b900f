#include "foundation/resources/resources_loader.h"

#include "bundle_pipeline_fixture.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/stored_settings.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "engine/ui/image.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "foundation/util/component_ports.h"
#include "foundation/util/extension_image.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace bundle_pipeline_fixture;

class Marker : public eng::Behaviour {};

// Bundle entries are stored under their GUIDs.
struct BundleRow {
  std::string name;
  std::vector<std::string> dependencies;  // in the manifest only
  std::vector<eng::BundleSource> entries;
  bool onDisk = true;
};

class ResourcesLoaderTest : public BundlePipelineTest {
 protected:
  ResourcesLoader& Loader() { return *ResourcesLoader::Instance(); }
  AssetBundleManager& Manager() { return *AssetBundleManager::Instance(); }

  // Puts the bundles in the cache, makes their manifest the current and cache manifest, and
  // starts the manager and the loader as the start hook does.
  void Install(const std::vector<BundleRow>& bundles, const AssetGUIDToPathMP& bundleMap,
               const AssetGUIDToPathMP* builtInMap = nullptr) {
    AssetBundleMPManifest manifest;
    for (const auto& [guid, data] : bundleMap.GUIDToPaths)
      manifest.BundleGUIDToPath.AddModify(guid, data);
    for (const BundleRow& row : bundles) {
      Bytes bytes = eng::BundleFormat::Write(row.name, {}, row.entries);
      if (row.onDisk) WriteFile(CacheFolder() / row.name, bytes);
      manifest.Datas.Add(row.name, Record(row.name, bytes, row.dependencies));
    }
    auto& store = Save_Message_Pack_LocalManager::Instance();
    store.Save("assetbundledata-mp.data", manifest, true, false);
    store.Save("AssetCacheData_MP.bytes", manifest, true, false);
    if (builtInMap) {
      WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
                eng::MessagePackSerializer::Serialize(
                    *builtInMap, eng::MessagePackSerializerOptions::Default()));
    }
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    Manager().Initialized();
    Loader().Initialized();
  }

  static eng::BundleSource TextEntry(const std::string& guid, const std::string& text) {
    return {guid, "Text", BytesOf(text)};
  }
  static std::vector<std::string> LoadedBundleNames() {
    std::vector<std::string> names;
    for (const auto& bundle : eng::AssetBundle::GetAllLoadedAssetBundles())
      names.push_back(bundle->Name());
    return names;
  }
};

TEST_F(ResourcesLoaderTest, DependenciesLoadInListedOrderAndTheirOwnAreNotFollowed) {
  AssetGUIDToPathMP map;
  map.AddModify("g-main", AssetDataMP{"Assets/Main_Bundle/Text", "", "main.bundle", false});
  Install({{"main.bundle",
            {"dep2.bundle", "dep1.bundle", "main.bundle"},
            {TextEntry("g-main", "main text")}},
           {"dep1.bundle", {}, {TextEntry("g-dep1", "1")}},
           {"dep2.bundle", {"dep3.bundle"}, {TextEntry("g-dep2", "2")}},
           {"dep3.bundle", {}, {TextEntry("g-dep3", "3")}}},
          map);
  std::shared_ptr<eng::TextAsset> text = Loader().Load<eng::TextAsset>("g-main");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "main text");
  EXPECT_EQ(LoadedBundleNames(),
            (std::vector<std::string>{"dep2.bundle", "dep1.bundle", "main.bundle"}));
  EXPECT_TRUE(Manager().IsLoadedBundleByAssetGuid("g-main"));
  EXPECT_TRUE(Manager().IsLoadedBundleByAssetPath("assets/main_bundle/text.txt"));
  // Loaded once: a second load finds the bundle in the manager's map.
  eng::LogCapture logs;
  EXPECT_EQ(Loader().Load<eng::TextAsset>("g-main"), text);
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
  EXPECT_EQ(LoadedBundleNames().size(), 3u);
}

TEST_F(ResourcesLoaderTest, AMissingDependencyIsLoggedAndTheBundleStillLoads) {
  AssetGUIDToPathMP map;
  map.AddModify("g-main", AssetDataMP{"Assets/Main_Bundle/Text", "", "main.bundle", false});
  Install({{"main.bundle", {"ghost.bundle"}, {TextEntry("g-main", "main text")}}}, map);
  eng::LogCapture logs;
  std::shared_ptr<eng::TextAsset> text = Loader().Load<eng::TextAsset>("g-main");
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error, "LoadAssetBundle Null BundleData : ghost.bundle"));
  ASSERT_TRUE(text);
  EXPECT_EQ(LoadedBundleNames(), std::vector<std::string>{"main.bundle"});
}

TEST_F(ResourcesLoaderTest, TheBundleMapWinsAndNeverFallsBackToTheBuiltInStore) {
  eng::AssetRegistry::RegisterBuiltIn(
      "ui/both", std::make_shared<eng::TextAsset>("Both", BytesOf("built in")));
  eng::AssetRegistry::RegisterBuiltIn(
      "ui/only", std::make_shared<eng::TextAsset>("Only", BytesOf("only built in")));
  eng::AssetRegistry::RegisterBuiltIn(
      "ui/empty", std::make_shared<eng::TextAsset>("Empty", BytesOf("empty path")));
  AssetGUIDToPathMP builtIn;
  // The built-in store path is what follows "resources/" (exact case).
  builtIn.AddModify("g-both", AssetDataMP{"assets/resources/ui/both", "", "", false});
  builtIn.AddModify("g-only", AssetDataMP{"assets/resources/ui/only", "", "", false});
  builtIn.AddModify("g-empty", AssetDataMP{"assets/resources/ui/empty", "", "", false});
  builtIn.AddModify("g-nested", AssetDataMP{"assets/art/resources/ui/only", "", "", false});
  builtIn.AddModify("g-upper", AssetDataMP{"Assets/Resources/ui/only", "", "", false});
  builtIn.AddModify("g-outside", AssetDataMP{"assets/ui/only", "", "", false});
  AssetGUIDToPathMP bundles;
  bundles.AddModify("g-both", AssetDataMP{"Assets/Broken_Bundle/Both", "", "broken.bundle", false});
  bundles.AddModify("g-empty", AssetDataMP{"", "", "broken.bundle", false});
  Install({{"broken.bundle", {}, {TextEntry("g-both", "bundled")}, false}}, bundles, &builtIn);

  struct Case {
    const char* guid;
    const char* text;  // "" for none
  };
  for (const Case& c : {Case{"g-both", ""}, Case{"g-only", "only built in"},
                        Case{"g-empty", "empty path"}, Case{"g-nested", "only built in"},
                        Case{"g-upper", ""}, Case{"g-outside", ""}, Case{"g-unknown", ""}}) {
    SCOPED_TRACE(c.guid);
    eng::LogCapture logs;
    std::shared_ptr<eng::TextAsset> loaded = Loader().Load<eng::TextAsset>(c.guid);
    EXPECT_EQ(loaded ? loaded->Text() : std::string(), c.text);
    int called = 0;
    auto async = Loader().LoadAsync<eng::TextAsset>(
        c.guid, [&](std::shared_ptr<eng::TextAsset>) { ++called; });
    Finish(async);
    std::shared_ptr<eng::TextAsset> asyncLoaded = async.GetResult();
    EXPECT_EQ(asyncLoaded ? asyncLoaded->Text() : std::string(), c.text);
    // A bundle that cannot load gives none without a callback; every other case calls back.
    EXPECT_EQ(called, std::string(c.guid) == "g-both" ? 0 : 1);
    if (std::string(c.guid) == "g-both") {
      EXPECT_TRUE(
          logs.Contains(eng::LogLevel::Error, "Exception Load Failed AssetBundle : broken.bundle"));
    }
  }
  EXPECT_EQ(Loader().GetGUIDToPath("g-both"), "Assets/Broken_Bundle/Both");
  EXPECT_EQ(Loader().GetGUIDToPath("g-empty"), "assets/resources/ui/empty");
  EXPECT_EQ(Loader().GetPathToGUID("Assets/Resources/UI/Only.prefab"), "g-only");
  std::shared_ptr<eng::TextAsset> byPath =
      Loader().LoadByPath<eng::TextAsset>("assets/resources/ui/only");
  ASSERT_TRUE(byPath);
  EXPECT_EQ(byPath->Text(), "only built in");
  // An empty GUID: none, no callback.
  int called = 0;
  auto empty =
      Loader().LoadAsync<eng::TextAsset>("", [&](std::shared_ptr<eng::TextAsset>) { ++called; });
  EXPECT_TRUE(empty.IsCompletedSuccessfully());
  EXPECT_EQ(empty.GetResult(), nullptr);
  EXPECT_EQ(called, 0);
}

TEST_F(ResourcesLoaderTest, AssetPathsWithoutABundleEntryFailWithNotBundlePath) {
  AssetGUIDToPathMP map;
  // Looked up by path, a path with a "." is cut there and never found.
  map.AddModify("g-dotted", AssetDataMP{"Assets/Ver1.2_Bundle/Text", "", "main.bundle", false});
  Install({{"main.bundle", {}, {TextEntry("g-dotted", "x")}}}, map);
  try {
    Loader().Load<eng::TextAsset>("g-dotted");
    ADD_FAILURE() << "no failure";
  } catch (const rt::Exception& e) {
    EXPECT_EQ(e.Message(), "Not Bundle Path : Assets/Ver1.2_Bundle/Text");
  }
  auto async = Loader().LoadAsync<eng::TextAsset>("g-dotted");
  EXPECT_TRUE(async.IsFaulted());
}

TEST_F(ResourcesLoaderTest, TemplatesInstantiateFromBundlesAndTheBuiltInStore) {
  eng::TemplateRegistry::Register("PopupBuilder", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Popup");
    root->AddComponent<Marker>();
    return root;
  });
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/toast",
                                       [] { return eng::SceneObject::Create("Toast"); });
  AssetGUIDToPathMP builtIn;
  builtIn.AddModify("g-toast", AssetDataMP{"assets/resources/ui/prefabs/toast", "", "", false});
  AssetGUIDToPathMP bundles;
  bundles.AddModify("g-popup", AssetDataMP{"Assets/UI_Bundle/Popup", "", "ui.bundle", false});
  Install({{"ui.bundle", {}, {{"g-popup", "Template", BytesOf("PopupBuilder")}}}}, bundles,
          &builtIn);

  eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
  Marker* marker = Loader().Instantiate<Marker>("g-popup", canvas);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetSceneObject()->Parent(), canvas);
  EXPECT_NE(Loader().InstantiateByPath<Marker>("Assets/UI_Bundle/Popup", canvas), marker);
  eng::SceneObject* toast = Loader().Instantiate<eng::SceneObject>("g-toast", canvas);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Name(), "Toast(Clone)");
  EXPECT_EQ(Loader().Instantiate<Marker>("g-toast", canvas), nullptr);
  EXPECT_THROW(Loader().Instantiate<Marker>("g-unknown", canvas), rt::ArgumentException);
  auto many = Loader().LoadManyAsync({"g-popup", "g-toast", "g-unknown"}, [] {});
  Finish(many);
  EXPECT_TRUE(many.IsCompletedSuccessfully());
  int called = 0;
  auto none = Loader().LoadManyAsync({}, [&] { ++called; });
  EXPECT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_EQ(called, 1);
}

TEST_F(ResourcesLoaderTest, AtlasesLoadOnceAnswerLateRequestsAndPreloadTheirVariant) {
  eng::Texture2D texture(4, 4);
  const Bytes png = texture.EncodeToPNG();
  auto atlasJson = [](const std::string& tag) {
    return BytesOf(
        "{\"tag\": \"" + tag +
        "\", \"texture\": \"tex\", \"sprites\": [{\"name\": \"coin\", \"rect\": [0, 0, 2, 2]}]}");
  };
  AssetGUIDToPathMP bundles;
  bundles.AddModify("a-common",
                    AssetDataMP{"Assets/Atlas_Bundle/Common", "Common", "atlas.bundle", false});
  bundles.AddModify("a-common-low",
                    AssetDataMP{"Assets/Atlas_Bundle/CommonLow", "Common", "atlas.bundle", true});
  bundles.AddModify("a-icons",
                    AssetDataMP{"Assets/Atlas_Bundle/Icons", "Icons", "atlas.bundle", false});
  Install({{"atlas.bundle",
            {},
            {{"tex", "Texture", png},
             {"a-common", "SpriteAtlas", atlasJson("Common")},
             {"a-common-low", "SpriteAtlas", atlasJson("Common")},
             {"a-icons", "SpriteAtlas", atlasJson("Icons")}}}},
          bundles);

  auto first = Loader().LoadAtlas("a-common");
  Finish(first);
  ASSERT_TRUE(first.GetResult());
  auto second = Loader().LoadAtlas("a-common");
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(second.GetResult(), first.GetResult());
  EXPECT_EQ(Loader().CachedSpriteAtlasCount(), 1);
  Loader().Unload(false);
  EXPECT_EQ(Loader().CachedSpriteAtlasCount(), 0);
  EXPECT_TRUE(LoadedBundleNames().empty());

  Loader().SetSpriteAtlasVariant(true);
  auto preload = Loader().PreLoadSpriteAtlas();
  Finish(preload);
  EXPECT_TRUE(preload.IsCompletedSuccessfully());
  EXPECT_EQ(Loader().CachedSpriteAtlasCount(), 2);
  EXPECT_EQ(Loader().GetSpriteAtlasGUID("Common"), "a-common-low");
  EXPECT_EQ(Loader().GetSpriteAtlasGUID("Icons"), "a-icons");

  // The engine's late-binding request is answered by the loader.
  std::shared_ptr<eng::SpriteAtlas> bound;
  eng::SpriteAtlasManager::RequestAtlas(
      "Icons", [&](std::shared_ptr<eng::SpriteAtlas> atlas) { bound = atlas; });
  driver_.TickUntil([&] { return bound != nullptr; }, 10);
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->Tag(), "Icons");
  eng::LogCapture logs;
  eng::SpriteAtlasManager::RequestAtlas("Nothing", [](std::shared_ptr<eng::SpriteAtlas>) {});
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "AsyncAtlasLoad Not Found : Nothing"));
}

TEST_F(ResourcesLoaderTest, LoadAsyncWithDownloadFetchesAStaleBundleFirst) {
  AssetGUIDToPathMP map;
  map.AddModify("g-remote", AssetDataMP{"Assets/Remote_Bundle/Text", "", "remote.bundle", false});
  Install({{"remote.bundle", {}, {TextEntry("g-remote", "old")}}}, map);
  // The server has a newer revision, which the current manifest now lists.
  Bytes fresh = eng::BundleFormat::Write("remote.bundle", {}, {TextEntry("g-remote", "fresh")});
  Serve("remote.bundle", fresh);
  *Manager().AssetBundleMpData()->Datas.Find("remote.bundle") = Record("remote.bundle", fresh);

  std::optional<AssetBundleDataMP> record;
  EXPECT_TRUE(Loader().IsResourcesDownload("g-remote", record));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->FileName, "remote.bundle");
  std::string seen;
  auto load = Loader().LoadAsyncWithDownload<eng::TextAsset>(
      "g-remote", {}, false, [&](std::shared_ptr<eng::TextAsset> t) { seen = t->Text(); });
  Finish(load);
  ASSERT_TRUE(load.GetResult());
  EXPECT_EQ(load.GetResult()->Text(), "fresh");
  EXPECT_EQ(seen, "fresh");
  EXPECT_FALSE(Loader().IsResourcesDownload("g-remote", record));
  EXPECT_FALSE(record);
}

// The loader may go away while its asynchronous work runs, also from inside its callbacks.
TEST_F(ResourcesLoaderTest, DestroyingTheLoaderDuringItsWorkIsSafe) {
  AssetGUIDToPathMP map;
  map.AddModify("g-main", AssetDataMP{"Assets/Main_Bundle/Text", "", "main.bundle", false});
  Install({{"main.bundle", {}, {TextEntry("g-main", "main text")}}}, map);
  enum class When { InsideLoadAsyncCallback, WhileAnAtlasLoads, WhileADownloadRuns };
  for (When when :
       {When::InsideLoadAsyncCallback, When::WhileAnAtlasLoads, When::WhileADownloadRuns}) {
    SCOPED_TRACE(static_cast<int>(when));
    ResourcesLoader* loader = ResourcesLoader::Instance();
    ASSERT_NE(loader, nullptr);
    eng::SceneObject* object = loader->GetSceneObject();
    if (when == When::InsideLoadAsyncCallback) {
      auto load = loader->LoadAsync<eng::TextAsset>(
          "g-main", [object](std::shared_ptr<eng::TextAsset>) { eng::DestroyImmediate(object); });
      Finish(load);
      EXPECT_TRUE(load.IsCompletedSuccessfully());
    } else if (when == When::WhileAnAtlasLoads) {
      auto atlas = loader->LoadAtlas("g-main");
      eng::DestroyImmediate(object);
      Finish(atlas);
      EXPECT_TRUE(atlas.IsCompletedSuccessfully());
    } else {
      Bytes fresh = eng::BundleFormat::Write("main.bundle", {}, {TextEntry("g-main", "fresh")});
      Serve("main.bundle", fresh);
      *Manager().AssetBundleMpData()->Datas.Find("main.bundle") = Record("main.bundle", fresh);
      Manager().UnloadBundles(true);
      auto load = loader->LoadAsyncWithDownload<eng::TextAsset>("g-main");
      eng::DestroyImmediate(object);
      Finish(load);
      EXPECT_TRUE(load.IsCompletedSuccessfully());
      EXPECT_EQ(load.GetResult(), nullptr);
    }
    // A fresh loader for the next case.
    rt::StaticReset::ResetAll();
    driver_.ResetWorld();
    SetUp();
    Install({{"main.bundle", {}, {TextEntry("g-main", "main text")}}}, map);
  }
}

}  // namespace

namespace {

class Bubble : public eng::Behaviour {};
class Smoke : public eng::Behaviour {};

TEST_F(ResourcesLoaderTest, ThePoolManagerKeepsOnePoolPerTemplate) {
  using Util::ObjectPool::Manager_Game_Object_Pool;
  eng::TemplateRegistry::Register("BubbleBuilder",
                                  [] { return eng::SceneObject::Create("Bubble"); });
  eng::TemplateRegistry::Register("SmokeBuilder", [] { return eng::SceneObject::Create("Smoke"); });
  AssetGUIDToPathMP bundles;
  bundles.AddModify("g-bubble", AssetDataMP{"Assets/Game_Bundle/Bubble", "", "game.bundle", false});
  bundles.AddModify("g-smoke", AssetDataMP{"Assets/Game_Bundle/Smoke", "", "game.bundle", false});
  Install({{"game.bundle",
            {},
            {{"g-bubble", "Template", BytesOf("BubbleBuilder")},
             {"g-smoke", "Template", BytesOf("SmokeBuilder")}}}},
          bundles);
  Manager_Game_Object_Pool* pools = Manager_Game_Object_Pool::Instance();

  EXPECT_EQ(pools->Get<Bubble>(""), nullptr);
  EXPECT_EQ(pools->GetPool<Bubble>(""), nullptr);
  Bubble* a = pools->Get<Bubble>("g-bubble");
  Bubble* b = pools->Get<Bubble>("g-bubble");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);  // two copies
  EXPECT_EQ(a->GetSceneObject()->Parent(), nullptr);
  EXPECT_FLOAT_EQ(a->GetSceneObject()->GetTransform()->Rotation().w, 1.0f);
  EXPECT_THROW(pools->Get<Smoke>("g-bubble"), rt::InvalidCastException);
  EXPECT_EQ(pools->GetPool<Smoke>("g-bubble"), nullptr);
  ASSERT_NE(pools->GetPool<Bubble>("g-bubble"), nullptr);

  pools->Release(a);
  EXPECT_FALSE(a->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(a->GetSceneObject()->Parent(), pools->GetSceneObject());
  pools->Release(a);  // already given back: ignored
  EXPECT_EQ(pools->GetPool<Bubble>("g-bubble")->Pool().CountInactive(), 1);
  EXPECT_EQ(pools->Get<Bubble>("g-bubble"), a);  // reused, active again
  EXPECT_TRUE(a->GetSceneObject()->ActiveSelf());

  Smoke* smoke = pools->Get<Smoke>("g-smoke");
  ASSERT_NE(smoke, nullptr);
  pools->ReleaseAll<Bubble>("g-bubble");
  EXPECT_FALSE(a->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(smoke->GetSceneObject()->ActiveSelf());  // another GUID stays handed out

  Bubble* stranger = eng::SceneObject::Create("Stranger")->AddComponent<Bubble>();
  pools->Release(stranger);
  EXPECT_TRUE(stranger->GetSceneObject()->ActiveSelf());

  const eng::ObjPtr<Bubble> idle(a);
  pools->Clear();
  driver_.Tick();
  EXPECT_FALSE(idle);  // idle copies are destroyed
  EXPECT_EQ(pools->GetPool<Bubble>("g-bubble"), nullptr);
  Bubble* again = pools->Get<Bubble>("g-bubble");  // a new pool, the template loaded again
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(pools->GetPool<Bubble>("g-bubble")->Pool().CountInactive(), 0);
}

// A copy destroyed while it is out (its screen went with it) must not answer for a later
// component that takes its freed address: such a component was once given back in place of
// the live one, which the next Get then met as "already added". Without a sanitizer's
// quarantine the allocator reuses the freed blocks at once, so the rounds meet reuse.
TEST_F(ResourcesLoaderTest, CopiesDestroyedWhileOutLeaveNoEntryThatAnswersForALaterComponent) {
  using Util::ObjectPool::Manager_Game_Object_Pool;
  eng::TemplateRegistry::Register("BubbleBuilder",
                                  [] { return eng::SceneObject::Create("Bubble"); });
  AssetGUIDToPathMP bundles;
  bundles.AddModify("g-bubble", AssetDataMP{"Assets/Game_Bundle/Bubble", "", "game.bundle", false});
  Install({{"game.bundle", {}, {{"g-bubble", "Template", BytesOf("BubbleBuilder")}}}}, bundles);
  Manager_Game_Object_Pool* pools = Manager_Game_Object_Pool::Instance();
  bool reused = false;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Two copies out; one destroyed with its screen while still out.
    Bubble* gone = nullptr;
    Bubble* kept = nullptr;
    ASSERT_NO_THROW(gone = pools->Get<Bubble>("g-bubble"));
    ASSERT_NO_THROW(kept = pools->Get<Bubble>("g-bubble"));
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(kept, nullptr);
    const auto goneAddress = reinterpret_cast<std::uintptr_t>(gone);
    eng::DestroyImmediate(gone->GetSceneObject());
    // A new copy (maybe at the freed address) is out and given back: it must go idle.
    Bubble* fresh = nullptr;
    ASSERT_NO_THROW(fresh = pools->Get<Bubble>("g-bubble"));
    ASSERT_NE(fresh, nullptr);
    reused = reused || reinterpret_cast<std::uintptr_t>(fresh) == goneAddress;
    auto& copies = pools->GetPool<Bubble>("g-bubble")->Pool();
    const int idleBefore = copies.CountInactive();
    pools->Release(fresh);
    EXPECT_FALSE(fresh->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(copies.CountInactive(), idleBefore + 1);
    // Taken again, it is the same copy, and both go back once.
    Bubble* again = nullptr;
    ASSERT_NO_THROW(again = pools->Get<Bubble>("g-bubble"));
    EXPECT_EQ(again, fresh);
    pools->Release(again);
    pools->Release(kept);
    EXPECT_FALSE(kept->GetSceneObject()->ActiveSelf());
    // The idle copies go too, so the next round's copies are new objects.
    pools->Clear();
    driver_.Tick();
  }
  // The test command runs this test once more with the sanitizer's quarantine off (see
  // foundation/CMakeLists.txt), where it must have met the reuse it guards against.
  if (std::getenv("CORVEL_EXPECT_ADDRESS_REUSE") != nullptr) {
    EXPECT_TRUE(reused) << "no copy took a destroyed copy's address: the rounds guard nothing";
  }
}

// A sprite table of names and GUIDs, and a port handing out the shared icon table.
class NamedSprites : public Corvel::Util::ISpritePathTable {
 public:
  explicit NamedSprites(std::map<std::string, std::string> guids) : guids_(std::move(guids)) {}
  std::string GetGUID(std::string_view name) const override {
    const auto found = guids_.find(std::string(name));
    return found == guids_.end() ? "" : found->second;
  }

 private:
  std::map<std::string, std::string> guids_;
};
class IconTables : public Corvel::Util::ISpriteTables {
 public:
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCommonIconTable() override {
    ++loads;
    return table;
  }
  std::shared_ptr<Corvel::Util::ISpritePathTable> table;
  int loads = 0;
};
class ImageTable : public Corvel::Util::IMeta_Corvel_Image {};

class SpriteByNameTest : public ResourcesLoaderTest {
 protected:
  void SetUp() override {
    ResourcesLoaderTest::SetUp();
    AssetGUIDToPathMP map;
    for (const char* guid : {"g-gem", "g-cash", "g-level", "g-shop-cash", "g-broken"}) {
      map.AddModify(
          guid, AssetDataMP{std::string("Assets/Icons_Bundle/") + guid, "", "icons.bundle", false});
    }
    eng::Texture2D picture(4, 2);
    const Bytes png = picture.EncodeToPNG();
    std::vector<eng::BundleSource> entries;
    for (const char* guid : {"g-gem", "g-cash", "g-level", "g-shop-cash"})
      entries.push_back({guid, "Texture", png});
    entries.push_back({"g-broken", "Binary", BytesOf("not a texture")});
    Install({{"icons.bundle", {}, entries}}, map);
    icons_ = std::make_shared<NamedSprites>(
        std::map<std::string, std::string>{{"Common_Icon_Gem", "g-gem"},
                                           {"Common_Icon_Cash", "g-cash"},
                                           {"Common_Icon_Level", "g-level"},
                                           {"Shop_Icon_Cash", "g-shop-cash"},
                                           {"Broken", "g-broken"},
                                           {"Unlisted", "g-unknown"}});
    tables_ = std::make_shared<IconTables>();
    tables_->table = icons_;
    Corvel::Util::FoundationPorts::SetSpriteTables(tables_);
  }
  eng::Image* MakeImage(bool withTable, bool withMeta = true) {
    eng::SceneObject* object = eng::SceneObject::Create("Icon");
    auto* image = object->AddComponent<eng::Image>();
    if (withMeta)
      object->AddComponent<ImageTable>()->scriptableObject = withTable ? icons_ : nullptr;
    return image;
  }
  static std::string SpriteName(const eng::Image* image) {
    return image->GetSprite() ? image->GetSprite()->Name() : "none";
  }

  std::shared_ptr<NamedSprites> icons_;
  std::shared_ptr<IconTables> tables_;
};

TEST_F(SpriteByNameTest, NamesLoadTheirSpritesThroughTheLoader) {
  namespace Ext = Corvel::Util::Extension;
  eng::Image* image = MakeImage(true);
  Ext::SetSprite(image, "Common_Icon_Gem");
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Texture()->Width(), 4);
  const eng::SpritePtr gem = image->GetSprite();

  Ext::SetSprite(image, "");          // empty name: nothing
  Ext::SetSprite(image, "Nameless");  // no GUID: unchanged
  EXPECT_EQ(image->GetSprite(), gem);
  Ext::SetSprite(image, "Unlisted");  // a GUID that does not load clears the sprite
  EXPECT_EQ(image->GetSprite(), nullptr);
  image->SetSprite(gem);
  Ext::SetSprite(image, "Broken");  // nor does one of another kind
  EXPECT_EQ(image->GetSprite(), nullptr);

  eng::Image* bare = MakeImage(false, false);
  Ext::SetSprite(bare, "Common_Icon_Gem");  // no Meta_Corvel_Image: nothing
  EXPECT_EQ(bare->GetSprite(), nullptr);
  Ext::SetSprite(static_cast<eng::Image*>(nullptr), "Common_Icon_Gem");
  eng::Image* untabled = MakeImage(false);
  EXPECT_THROW(Ext::SetSprite(untabled, "Common_Icon_Gem"), rt::NullReferenceException);

  eng::Image* other = MakeImage(true);
  eng::Image* const both[] = {image, other};
  Ext::SetSprite(std::span<eng::Image* const>(both), "Common_Icon_Cash");
  EXPECT_NE(image->GetSprite(), nullptr);
  EXPECT_NE(other->GetSprite(), nullptr);
  EXPECT_NE(image->GetSprite(), gem);
}

TEST_F(SpriteByNameTest, CurrencyIconsByTypeAndPrefix) {
  namespace Ext = Corvel::Util::Extension;
  using Corvel::Shared::REWARD_TYPE;
  struct Case {
    REWARD_TYPE type;
    const char* prefix;
    const char* guid;  // of the expected sprite; "" for unchanged
  };
  const Case cases[] = {
      {REWARD_TYPE::GEM, "", "g-gem"},
      {REWARD_TYPE::CASH, "", "g-cash"},
      {REWARD_TYPE::REAL_CASH, "", "g-cash"},
      {REWARD_TYPE::EXP, "", "g-level"},
      {REWARD_TYPE::EXP_PER, "", "g-level"},
      {REWARD_TYPE::REAL_CASH, "Shop_Icon", "g-shop-cash"},
      {REWARD_TYPE::ITEM, "", ""},
      {REWARD_TYPE::TICKET, "", ""},
  };
  for (const Case& c : cases) {
    // An image without a table gets the shared one, whatever the type.
    eng::Image* image = MakeImage(false);
    const int loadsBefore = tables_->loads;
    Ext::SetSprite(image, c.type, c.prefix);
    EXPECT_EQ(tables_->loads, loadsBefore + 1);
    EXPECT_EQ(image->GetSceneObject()->GetComponent<ImageTable>()->scriptableObject, icons_);
    if (*c.guid == '\0') {
      EXPECT_EQ(image->GetSprite(), nullptr) << rt::ToString(c.type);
    } else {
      ASSERT_NE(image->GetSprite(), nullptr) << rt::ToString(c.type);
      EXPECT_EQ(image->GetSprite(), Loader().Load<eng::Sprite>(c.guid)) << rt::ToString(c.type);
    }
  }
  // A table already set is kept; no port and no table: the name lookup reports the missing table.
  eng::Image* tabled = MakeImage(true);
  const int loadsBefore = tables_->loads;
  Ext::SetSprite(tabled, REWARD_TYPE::GEM, "");
  EXPECT_EQ(tables_->loads, loadsBefore);
  Corvel::Util::FoundationPorts::SetSpriteTables(nullptr);
  EXPECT_THROW(Ext::SetSprite(MakeImage(false), REWARD_TYPE::GEM, ""), rt::NullReferenceException);
  Ext::SetSprite(MakeImage(false), REWARD_TYPE::ITEM, "");
  Ext::SetSprite(nullptr, REWARD_TYPE::GEM, "");
}

TEST_F(ResourcesLoaderTest, FontsAndEmojiResolveFromTheBundleRootThenTheResourcesRoot) {
  using Util::Manager_TMP_Custom_Load;
  eng::RegisterTextAssets();
  auto font = [](const std::string& name, const std::string& material) {
    return BytesOf("{\"name\": \"" + name + "\", \"material\": \"" + material + "\"}");
  };
  AssetGUIDToPathMP map;
  map.AddModify("g-roboto-bundle",
                AssetDataMP{"Assets/Bundles/Common/Font_Bundle/Roboto", "", "fonts.bundle", false});
  map.AddModify("g-roboto-res",
                AssetDataMP{"Assets/Resources/TMP_Bundle/Font/Roboto", "", "fonts.bundle", false});
  map.AddModify("g-lato-res",
                AssetDataMP{"Assets/Resources/TMP_Bundle/Font/Lato", "", "fonts.bundle", false});
  map.AddModify("g-emoji", AssetDataMP{"Assets/Bundles/Common/TMP_Bundle/Emoji_Bundle/Faces", "",
                                       "fonts.bundle", false});
  Install({{"fonts.bundle",
            {},
            {{"g-roboto-bundle", "FontAsset", font("Roboto", "from bundles")},
             {"g-roboto-res", "FontAsset", font("Roboto", "from resources")},
             {"g-lato-res", "FontAsset", font("Lato", "lato")},
             {"g-emoji", "SpriteAsset", BytesOf(R"({"name": "Faces", "sprites": ["smile"]})")}}}},
          map);
  Manager_TMP_Custom_Load* manager = Manager_TMP_Custom_Load::Instance();
  manager->Initialized();
  manager->Initialized();  // once each, however often
  EXPECT_EQ(eng::TextAssets::FontAssetResolverCount(), 1);
  EXPECT_EQ(eng::TextAssets::SpriteAssetResolverCount(), 1);

  const auto roboto = eng::TextAssets::FindFontAsset("Roboto");
  ASSERT_TRUE(roboto);
  EXPECT_EQ(roboto->GetMaterial()->Name(), "from bundles");
  const auto lato = eng::TextAssets::FindFontAsset("Lato");
  ASSERT_TRUE(lato);
  EXPECT_EQ(lato->GetMaterial()->Name(), "lato");
  EXPECT_EQ(eng::TextAssets::FindFontAsset("Comic"), nullptr);
  ASSERT_TRUE(eng::TextAssets::FindSpriteAsset("Faces"));
  EXPECT_EQ(eng::TextAssets::FindSpriteAsset("Flags"), nullptr);
  EXPECT_EQ(manager->ResolveFontAsset(0, "Faces"), nullptr) << "an emoji name is no font";

  // The label of a resolved font draws with its material.
  eng::Label* label = eng::SceneObject::Create("Title")->AddComponent<eng::Label>();
  label->SetFont("Lato");
  EXPECT_EQ(label->SharedMaterial(), lato->GetMaterial());

  // With the manager gone its resolvers are skipped.
  eng::DestroyImmediate(manager->GetSceneObject());
  eng::LogCapture log;
  EXPECT_EQ(eng::TextAssets::FindFontAsset("Comic"), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Exception), 0u);
}

}  // namespace
