/*
 * Checks opening bundles, finding assets in them, and the rules for dependencies, unloading and
 * broken files. Each test writes real bundle files into a temporary folder and opens them by path,
 * so the writer and the reader are tested against each other. Opened bundles are held by a global
 * loaded list as well as by the caller, which several tests rely on. The last test runs the open
 * and the load as a coroutine driven by frame ticks.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_types.h"
#include "engine/assets/text_asset.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/graphics/texture2d.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

class AssetBundleTest : public ::testing::Test {
 protected:
  std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::path path = folder_.Path() / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream closes when the function returns, so callers get the path of a finished file.
    return path.string();
  }
  std::string WriteBundle(const std::string& name, const std::vector<std::string>& dependencies,
                          const std::vector<eng::BundleSource>& sources) {
    // The bundle's own name and its file name agree: "ui" is written to "ui.bundle".
    return WriteFile(name + ".bundle", eng::BundleFormat::Write(name, dependencies, sources));
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(AssetBundleTest, LoadsAssetsByNameAndTypeAndKeepsOneObjectPerAsset) {
  std::string path = WriteBundle("ui", {},
                                 {{"Assets/UI/Greeting.txt", "Text", Bytes("hello")},
                                  {"Assets/UI/Data", "Binary", {1, 2, 3}},
                                  {"Assets/Scenes/Lobby", "Scene", Bytes("Lobby")}});
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "ui");
  EXPECT_EQ(eng::AssetBundle::GetLoaded("ui"), bundle);

  struct Case {
    const char* name;
    const char* text;
  };
  // Three ways to reach one entry: the full path, the same path in other letter case, and the bare
  // file name without its extension.
  const Case cases[] = {{"Assets/UI/Greeting.txt", "hello"},
                        {"assets/ui/greeting.TXT", "hello"},
                        {"greeting", "hello"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::AssetRef<eng::TextAsset> text = bundle->LoadAsset<eng::TextAsset>(c.name);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), c.text);
    EXPECT_EQ(text->Name(), "Greeting");
  }
  // Different spellings must lead to the same object, not to two equal copies, so the pointers are
  // compared.
  EXPECT_EQ(bundle->LoadAsset<eng::TextAsset>("greeting").Get(),
            bundle->LoadAsset<eng::TextAsset>("Assets/UI/Greeting.txt").Get());
  // A "Binary" entry also loads as a TextAsset, with its bytes unchanged.
  EXPECT_EQ(bundle->LoadAsset<eng::TextAsset>("Data")->Bytes(), (std::vector<uint8_t>{1, 2, 3}));
  // Wrong type, unknown name.
  EXPECT_FALSE(bundle->LoadAsset<eng::Texture2D>("greeting"));
  EXPECT_FALSE(bundle->LoadAsset<eng::TextAsset>("missing"));
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Assets/Scenes/Lobby"});
  EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle());
  // The "Text" and the "Binary" entry count; the "Scene" entry does not.
  EXPECT_EQ(bundle->LoadAllAssets<eng::TextAsset>().size(), 2u);
}

TEST_F(AssetBundleTest, DependenciesMustBeLoadedFirst) {
  std::string common = WriteBundle("common", {}, {{"shared", "Text", Bytes("s")}});
  std::string ui = WriteBundle("ui", {"common"}, {{"own", "Text", Bytes("o")}});
  std::string error;
  EXPECT_FALSE(eng::AssetBundle::LoadFromFile(ui, &error));
  EXPECT_NE(error.find("depends on bundle 'common', which is not loaded"), std::string::npos)
      << error;
  // A refused open must leave no trace in the loaded list.
  EXPECT_FALSE(eng::AssetBundle::GetLoaded("ui"));

  // The returned pointer is dropped at once, yet the bundle stays open because the loaded list
  // holds it. That is enough to satisfy the dependency of "ui".
  ASSERT_TRUE(eng::AssetBundle::LoadFromFile(common));
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(ui, &error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Dependencies(), std::vector<std::string>{"common"});
  EXPECT_EQ(eng::AssetBundle::GetAllLoadedAssetBundles().size(), 2u);

  // The same bundle twice is refused, as its assets would be loaded twice.
  EXPECT_FALSE(eng::AssetBundle::LoadFromFile(common, &error));
  EXPECT_NE(error.find("already loaded"), std::string::npos);
}

TEST_F(AssetBundleTest, UnloadWithAssetsInvalidatesHandlesAndWithoutKeepsThem) {
  std::string path = WriteBundle("b", {}, {{"t", "Text", Bytes("x")}});
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  eng::AssetRef<eng::TextAsset> kept = bundle->LoadAsset<eng::TextAsset>("t");
  bundle->Unload(false);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(bundle->IsLoaded());
  EXPECT_FALSE(eng::AssetBundle::GetLoaded("b"));
  // The bundle object outlives its unloading, but loads from it now give an empty handle.
  EXPECT_FALSE(bundle->LoadAsset<eng::TextAsset>("t"));

  bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  eng::AssetRef<eng::TextAsset> dropped = bundle->LoadAsset<eng::TextAsset>("t");
  // A second handle to the same asset, to show that Unload(true) empties every copy and not just
  // the one the load returned.
  eng::AssetRef<eng::TextAsset> copy = dropped;
  EXPECT_NE(dropped.Get(), kept.Get());  // a new load after reopening
  // Only the object loaded since reopening is counted; the one in kept belongs to the first
  // opening.
  EXPECT_EQ(bundle->LoadedObjectCount(), 1);
  bundle->Unload(true);
  EXPECT_FALSE(dropped);
  EXPECT_FALSE(copy);
  EXPECT_EQ(dropped.Get(), nullptr);
  EXPECT_TRUE(kept);  // from the first opening, unloaded without its assets
}

TEST_F(AssetBundleTest, MissingTruncatedAndForeignFilesFailClearly) {
  std::vector<uint8_t> good =
      eng::BundleFormat::Write("b", {}, {{"t", "Text", Bytes("0123456789")}});
  // The start of the file is intact and the last three bytes are gone, so it must be recognised as
  // a bundle and reported as cut short, not as a foreign file.
  std::string truncated =
      WriteFile("cut.bundle", std::vector<uint8_t>(good.begin(), good.end() - 3));
  std::string foreign = WriteFile("image.png", Bytes("\x89PNG\r\n\x1a\nnot a bundle at all"));
  struct Case {
    std::string path;
    const char* reason;
  };
  // The last case passes the folder itself: a directory must be reported like a missing file.
  const Case cases[] = {{(folder_.Path() / "absent.bundle").string(), "no such file"},
                        {truncated, "truncated"},
                        {foreign, "not an asset bundle"},
                        {folder_.Path().string(), "no such file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(eng::AssetBundle::LoadFromFile(c.path, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The message has to name the file as well as the reason.
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
  // None of the failed opens may leave a half-loaded bundle behind.
  EXPECT_TRUE(eng::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, TexturesSpritesAndAtlasesDecodeFromTheirEntries) {
  eng::Texture2D source(4, 2);
  source.Fill(eng::Color32(10, 20, 30, 255));
  // The one red pixel lies inside the "gem" rect, which covers x 2 to 3 and y 0 to 1; the sampling
  // check below looks for it.
  source.SetPixel(3, 1, eng::Color::Red());
  std::vector<uint8_t> png = source.EncodeToPNG();
  // The atlas names its texture without an extension, "Atlas/common", and must find the entry
  // "Atlas/common.png" in the same bundle.
  std::string atlas_json =
      R"({"tag":"Common","texture":"Atlas/common","sprites":[{"name":"coin","rect":[0,0,2,2],"pivot":[0,0]},{"name":"gem","rect":[2,0,2,2]}]})";
  std::string path = WriteBundle("art", {},
                                 {{"Atlas/common.png", "Texture", png},
                                  {"Atlas/Common.spriteatlas", "SpriteAtlas", Bytes(atlas_json)},
                                  {"Atlas/broken", "Texture", Bytes("nope")}});
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  eng::AssetRef<eng::Texture2D> texture = bundle->LoadAsset<eng::Texture2D>("Atlas/common.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixels32(), source.GetPixels32());
  EXPECT_EQ(texture->Name(), "common");
  // The same "Texture" entry can be asked for as a sprite, which then spans the full width of 4
  // pixels.
  eng::AssetRef<eng::Sprite> sprite = bundle->LoadAsset<eng::Sprite>("Atlas/common.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->TextureRect().width, 4);

  eng::AssetRef<eng::SpriteAtlas> atlas =
      bundle->LoadAsset<eng::SpriteAtlas>("Atlas/Common.spriteatlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Tag(), "Common");
  ASSERT_EQ(atlas->SpriteCount(), 2);
  // In the 2 by 2 rect at (2,0), 0.75 falls at x = 2 + 1.5 and y = 1.5, which is pixel (3,1), the
  // red one.
  EXPECT_EQ(atlas->GetSprite("gem")->Sample(0.75f, 0.75f), eng::Color32(255, 0, 0, 255));
  // The atlas must share the texture object that was loaded directly, not decode the image a
  // second time.
  EXPECT_EQ(atlas->GetSprite("coin")->Texture().get(), texture.Get());

  EXPECT_FALSE(bundle->LoadAsset<eng::Texture2D>("Atlas/broken"));
}

TEST_F(AssetBundleTest, OtherLibrariesAddTheirOwnEntryTypes) {
  struct Clip {
    std::string name;
    float length;
  };
  // The entry type is a plain string tied to a C++ type and a decoder, so a type local to this
  // test is enough. The decoder uses the byte count as the length: "123" gives 3.0.
  eng::AssetTypes::Register<Clip>("AudioClip", [](const eng::AssetSource& source) {
    return std::make_shared<Clip>(
        Clip{std::string(source.path), static_cast<float>(source.bytes.size())});
  });
  std::string path = WriteBundle("audio", {}, {{"click", "AudioClip", Bytes("123")}});
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  eng::AssetRef<Clip> clip = bundle->LoadAsset<Clip>("click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length, 3.0f);
}

// The path is taken by value so that it lives in the coroutine across its suspensions. What text
// and step point to must stay alive until step reaches 2.
eng::task::Task<void> OpenAndLoad(std::string path, std::string* text, int* step) {
  std::shared_ptr<eng::AssetBundle> bundle = co_await eng::AssetBundle::LoadFromFileAsync(path);
  *step = 1;
  eng::AssetRef<eng::TextAsset> asset = co_await bundle->LoadAssetAsync<eng::TextAsset>("t");
  *step = 2;
  *text = asset->Text();
}

TEST_F(AssetBundleTest, AsyncOpenAndLoadCompleteInLaterFrames) {
  std::string path = WriteBundle("b", {}, {{"t", "Text", Bytes("async")}});
  std::string text;
  int step = 0;
  eng::task::Forget(OpenAndLoad(path, &text, &step));
  // The coroutine has run up to its first co_await and is waiting; nothing is delivered before a
  // frame ticks.
  EXPECT_EQ(step, 0);
  // The reads run on worker threads: each step takes at least one frame, maybe more.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return step >= 1; }));
  const int opened_in = eng::Time::FrameCount();
  EXPECT_GE(opened_in, 1);
  // In the frame that completes the open, the load has only been started, so step must be exactly
  // 1 and the load needs a later frame.
  EXPECT_EQ(step, 1);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return step == 2; }));
  EXPECT_GT(eng::Time::FrameCount(), opened_in);
  EXPECT_EQ(text, "async");
}

}  // namespace
