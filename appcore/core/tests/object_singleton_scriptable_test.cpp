// The settings-asset singleton on the real resources loader: bundles packed in the engine's
// format in a temp cache folder with their manifest in the local store, and the built-in map
// file in the package folder.
#include "appcore/core/object_singleton_scriptable.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::LoginTests {

// The base takes the probe itself as its argument, so this type and Settings_Probe_Game each have
// an instance of their own. IsCommon = true selects the Common folders, whatever the game code is.
struct Settings_Probe_Common : Object_Singleton_Scriptable<Settings_Probe_Common> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};
  std::string Source;
  // The field name "Source" has to agree with the key in the JSON that Place writes into a bundle
  // entry, or the bundled text would not read back into Source.
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LoginTests.Settings_Probe_Common"));
    v.Member(rt::Field("Source", &Settings_Probe_Common::Source));
  }
};
RT_JSON_DECLARE(Settings_Probe_Common)
RT_JSON_DEFINE(Settings_Probe_Common)

struct Settings_Probe_Game : Object_Singleton_Scriptable<Settings_Probe_Game> {
  // IsCommon = false puts the game code into the folders. With "Pentroll" they are
  // Assets/Bundles/Pentroll/ScriptableObject_bundle and
  // Assets/Resources/Games/Pentroll/ScriptableObject; just the second has a Games part.
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};
  std::string Source;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.LoginTests.Settings_Probe_Game"));
    v.Member(rt::Field("Source", &Settings_Probe_Game::Source));
  }
};
RT_JSON_DECLARE(Settings_Probe_Game)
RT_JSON_DEFINE(Settings_Probe_Game)

namespace {

using namespace bundle_pipeline_fixture;

class FixedGameCode : public Util::IGameSettings {
 public:
  explicit FixedGameCode(std::string code) : code_(std::move(code)) {}
  std::string Code() override { return code_; }

 private:
  std::string code_;
};

// Where the asset of a case is stored.
enum class Stored { Nowhere, Bundle, Resources, Both, OtherGameOnly };

// The expected Source doubles as the name of the store that answered: the cases place their assets
// with "bundle" or "resources", so the loaded text shows which folder was used.
struct LookupCase {
  const char* name;
  bool common;
  Stored stored;
  const char* loaded;  // the Source of the loaded asset; "" for none
};

// GoogleTest finds this by argument-dependent lookup and prints the case name for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsLookupTest : public BundlePipelineTest,
                           public ::testing::WithParamInterface<LookupCase> {
 protected:
  void SetUp() override {
    BundlePipelineTest::SetUp();
    // Set before any lookup, because the folders of the game probe are built from this code.
    Util::FoundationPorts::SetGameSettings(std::make_shared<FixedGameCode>("Pentroll"));
    // Makes the probe types readable from "Settings" bundle entries.
    eng::RegisterSettingsAsset<Settings_Probe_Common>("Tests/Settings_Probe_Common");
    eng::RegisterSettingsAsset<Settings_Probe_Game>("Tests/Settings_Probe_Game");
  }

  // Stores one asset with Source = source at the project path: a bundle path goes into a
  // bundle; a path under "Assets/Resources/" into the built-in store.
  void Place(const std::string& path, const std::string& source) {
    // One counter serves both maps, so guids never repeat within a case: in Stored::Both the
    // bundled asset is g-0 and the built-in one g-1.
    const std::string guid = "g-" + std::to_string(next_++);
    if (path.rfind("Assets/Resources/", 0) == 0) {
      // The built-in store uses lower-case paths.
      // "Assets/Resources/Common/ScriptableObject/Settings_Probe_Common" goes into the map in
      // lower case at full length, and into the registry without its prefix, as
      // "common/scriptableobject/settings_probe_common". The cast to unsigned char is needed
      // because std::tolower is undefined for negative values.
      std::string lower = path;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      builtInMap_.AddModify(guid, AssetDataMP{lower, "", "", false});
      const std::string stored = lower.substr(std::string("assets/resources/").size());
      if (GetParam().common) {
        auto asset = std::make_shared<Settings_Probe_Common>();
        asset->Source = source;
        eng::AssetRegistry::RegisterBuiltIn(stored, asset);
      } else {
        auto asset = std::make_shared<Settings_Probe_Game>();
        asset->Source = source;
        eng::AssetRegistry::RegisterBuiltIn(stored, asset);
      }
    } else {
      // Nothing is written yet: the path, in its original case, and the entry wait for Install.
      // The shared guid ties the two together, and the bundle name must be the one Install writes.
      bundleMap_.AddModify(guid, AssetDataMP{path, "", "settings.bundle", false});
      // The source is pasted into the JSON without escaping, so it must hold no quotes or
      // backslashes.
      entries_.push_back({guid, "Settings", BytesOf("{\"Source\":\"" + source + "\"}")});
    }
  }

  // Writes out what Place collected and initialises the bundle manager and the loader last, so
  // that both start with the bundle, manifest and map in place. A bundled asset placed after this
  // call would not be in the written file.
  void Install() {
    AssetBundleMPManifest manifest;
    for (const auto& [guid, data] : bundleMap_.GUIDToPaths)
      manifest.BundleGUIDToPath.AddModify(guid, data);
    // Cases without a bundled asset still get a bundle with one entry. The filler's guid is not in
    // bundleMap_, so no asset path leads to it.
    if (entries_.empty()) entries_.push_back({"g-filler", "Text", BytesOf("filler")});
    Bytes bytes = eng::BundleFormat::Write("settings.bundle", {}, entries_);
    WriteFile(CacheFolder() / "settings.bundle", bytes);
    // The record is made from the same bytes that were written to the file, so the manifest
    // describes exactly that bundle.
    manifest.Datas.Add("settings.bundle", Record("settings.bundle", bytes));
    SaveInstalledManifest(manifest);
    WritePackedMap(PackageFolder(), builtInMap_);
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
  }

  AssetGUIDToPathMP bundleMap_;
  AssetGUIDToPathMP builtInMap_;
  std::vector<eng::BundleSource> entries_;
  int next_ = 0;
};

template <class T>
void ExpectLookup(const LookupCase& c) {
  // Needs a start without an instance of T, so an instance left by an earlier case would fail
  // here. IsValid is asked before Instance because Instance is the call that loads.
  EXPECT_FALSE(T::IsValid());
  std::shared_ptr<T> loaded = T::Instance();
  // No asset is compared as "", a Source that no case places, so an empty expectation is met by a
  // failed lookup alone.
  EXPECT_EQ(loaded ? loaded->Source : std::string(), c.loaded);
  EXPECT_EQ(T::IsValid(), loaded != nullptr);
  if (loaded) {
    // Compares pointers, so a second load with equal contents would fail.
    EXPECT_EQ(T::Instance(), loaded) << "the instance is kept";
  }
}

TEST_P(SettingsLookupTest, LooksInTheBundleFolderFirstThenInTheResourcesFolder) {
  const LookupCase& c = GetParam();
  const std::string name = c.common ? "Settings_Probe_Common" : "Settings_Probe_Game";
  const std::string bundle =
      (c.common ? std::string("Assets/Bundles/Common/ScriptableObject_bundle/")
                : std::string("Assets/Bundles/Pentroll/ScriptableObject_bundle/")) +
      name;
  const std::string resources =
      (c.common ? std::string("Assets/Resources/Common/ScriptableObject/")
                : std::string("Assets/Resources/Games/Pentroll/ScriptableObject/")) +
      name;
  switch (c.stored) {
    case Stored::Nowhere:
      break;
    case Stored::Bundle:
      Place(bundle, "bundle");
      break;
    case Stored::Resources:
      Place(resources, "resources");
      break;
    // Both assets can be found here and differ in Source, so the expected "bundle" shows that the
    // bundle folder wins.
    case Stored::Both:
      Place(bundle, "bundle");
      Place(resources, "resources");
      break;
    case Stored::OtherGameOnly:
      // Three decoys under Rozed while the code is Pentroll: a bundle folder and resources folders
      // without and with the Games part. Neither probe may find any of them.
      Place("Assets/Bundles/Rozed/ScriptableObject_bundle/" + name, "bundle");
      Place("Assets/Resources/Rozed/ScriptableObject/" + name, "resources");
      Place("Assets/Resources/Games/Rozed/ScriptableObject/" + name, "resources");
      break;
  }
  Install();
  if (c.common) {
    ExpectLookup<Settings_Probe_Common>(c);
  } else {
    ExpectLookup<Settings_Probe_Game>(c);
  }
}

// Five storage places for each of the two probes. The last argument turns the case name into the
// test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLookupTest,
    ::testing::Values(LookupCase{"CommonInBundle", true, Stored::Bundle, "bundle"},
                      LookupCase{"CommonInResources", true, Stored::Resources, "resources"},
                      LookupCase{"CommonInBoth", true, Stored::Both, "bundle"},
                      LookupCase{"CommonNowhere", true, Stored::Nowhere, ""},
                      LookupCase{"GameInBundle", false, Stored::Bundle, "bundle"},
                      LookupCase{"GameInResources", false, Stored::Resources, "resources"},
                      LookupCase{"GameInBoth", false, Stored::Both, "bundle"},
                      LookupCase{"GameNowhere", false, Stored::Nowhere, ""},
                      LookupCase{"GameOnlyUnderAnotherGame", false, Stored::OtherGameOnly, ""},
                      LookupCase{"CommonOnlyUnderAnotherFolder", true, Stored::OtherGameOnly, ""}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// A failed lookup keeps nothing: an asset that comes later is found by the next call.
class SettingsRetryTest : public SettingsLookupTest {};

TEST_P(SettingsRetryTest, AnAssetRegisteredAfterAFailedLookupIsFoundNext) {
  // Before the resources are registered the lookup finds nothing.
  EXPECT_EQ(Settings_Probe_Common::Instance(), nullptr);
  EXPECT_FALSE(Settings_Probe_Common::IsValid());
  Place("Assets/Resources/Common/ScriptableObject/Settings_Probe_Common", "resources");
  Install();
  const auto loaded = Settings_Probe_Common::Instance();
  // Stops the test on null, since the next line dereferences the pointer.
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Source, "resources");
}

// The derived fixture forms a suite of its own, so this test runs once and not for the ten lookup
// cases. The parameter is still needed: Place reads its common flag to choose the probe type.
INSTANTIATE_TEST_SUITE_P(
    Later, SettingsRetryTest,
    ::testing::Values(LookupCase{"CommonLater", true, Stored::Resources, "resources"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(SettingsFolderTest, FoldersFollowTheClassificationAndTheGameCode) {
  // A code other than the lookup fixture's shows that the game folders follow the code while the
  // Common ones stay put.
  Util::FoundationPorts::SetGameSettings(std::make_shared<FixedGameCode>("Rozed"));
  EXPECT_EQ(Settings_Probe_Common::GetBundleDataRoot(),
            "Assets/Bundles/Common/ScriptableObject_bundle");
  EXPECT_EQ(Settings_Probe_Common::GetResourcesRoot(), "Assets/Resources/Common/ScriptableObject");
  EXPECT_EQ(Settings_Probe_Game::GetBundleDataRoot(),
            "Assets/Bundles/Rozed/ScriptableObject_bundle");
  EXPECT_EQ(Settings_Probe_Game::GetResourcesRoot(),
            "Assets/Resources/Games/Rozed/ScriptableObject");
  EXPECT_EQ(Settings_Probe_Game::AssetName(), "Settings_Probe_Game");
}

// Uses no fixture, so nothing here sets up a loader. Both load steps are also called directly, and
// the loader is checked last to show that none of these calls created one.
TEST(SettingsFolderTest, WithoutAResourcesLoaderNothingLoadsAndNoLoaderIsMade) {
  EXPECT_EQ(Settings_Probe_Common::Instance(), nullptr);
  EXPECT_FALSE(Settings_Probe_Common::IsValid());
  EXPECT_EQ(Settings_Probe_Common::LoadFromBundlePath(), nullptr);
  EXPECT_EQ(Settings_Probe_Common::LoadFromResources(), nullptr);
  EXPECT_FALSE(ResourcesLoader::IsValidInstance());
}

}  // namespace
}  // namespace Corvel::LoginTests
