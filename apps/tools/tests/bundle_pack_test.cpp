/*
 * Runs the bundle_pack executable as a child process on small inputs written to a temporary
 * folder, then judges it by exit status, by printed text and by the files it leaves. Packed
 * bundles are opened again in this process with the engine's own loader, and the tree's manifest
 * is decoded with the client's cache code, so both sides of the format are exercised. Loaded
 * bundles are state shared by the whole process, which is why the tests that open them unload
 * everything before they go on. Failing runs are also checked for the output files they must not
 * leave.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/application.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Inputs, outputs and the tool's log all live under one temporary folder, and the tests address
// them by names relative to it.
class BundlePackTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }
  void Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the tool starts. It creates no folders: a nested name needs create_directories first.
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // The tool's exit status; its output goes to `output`.
  int Pack(const std::string& arguments, std::string* output = nullptr) {
    const std::string log = Path("tool.log");
    std::string command = BUNDLE_PACK_EXE;
    // The order of the redirections matters: standard output goes to the log first, then standard
    // error joins it, so `output` holds both the listings and the error messages. The arguments
    // reach the shell unquoted, so each space separates two of them.
    command.append(" ").append(arguments).append(" >").append(log).append(" 2>&1");
    const int status = std::system(command.c_str());
    if (output) {
      std::ifstream in(log);
      output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // -1 stands for a command that did not exit normally. The tool returns only 0, 1 or 2, so it
    // can match no expected status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(BundlePackTest, PackedBundlesOpenFromDiskWithTheirDependencies) {
  // A width of 3 and a height of 2 differ, and pixel (2, 1), read back below, is the corner
  // farthest from the origin.
  eng::Texture2D icon(3, 2);
  icon.Fill(eng::Color32(1, 2, 3, 255));
  std::vector<uint8_t> png = icon.EncodeToPNG();
  Write("icon.png", std::string(png.begin(), png.end()));
  Write("hello.txt", "hello bundle");
  // With --entry the type is a word on the command line, so this extension, which --tree would
  // refuse, packs as a Scene.
  Write("lobby.scene", "Lobby");

  ASSERT_EQ(Pack("--name common --out " + Path("common.bundle") +
                 " --entry Assets/Common/Icon.png Texture " + Path("icon.png")),
            0);
  std::string output;
  ASSERT_EQ(Pack("--name ui --out " + Path("ui.bundle") +
                     " --dep common --entry Assets/UI/Hello.txt Text " + Path("hello.txt") +
                     " --entry Assets/Scenes/Lobby.scene Scene " + Path("lobby.scene"),
                 &output),
            0)
      << output;

  ASSERT_EQ(Pack("--list " + Path("ui.bundle"), &output), 0);
  // Dependencies are listed before entries, and entries in the order they were given. The last
  // number is the size in bytes: "hello bundle" is 5 + 1 + 6 = 12 and "Lobby" is 5.
  EXPECT_EQ(output,
            "name ui\ndep common\nentry Assets/UI/Hello.txt Text 12\nentry "
            "Assets/Scenes/Lobby.scene Scene 5\n");

  std::string error;
  // Loading ui first must fail, because its dependency is not loaded yet, and the error must name
  // the missing bundle. The same call succeeds below once common is loaded, so the order of these
  // loads is the point of the test.
  EXPECT_FALSE(eng::AssetBundle::LoadFromFile(Path("ui.bundle"), &error));
  EXPECT_NE(error.find("'common'"), std::string::npos);
  std::shared_ptr<eng::AssetBundle> common = eng::AssetBundle::LoadFromFile(Path("common.bundle"));
  ASSERT_TRUE(common);
  std::shared_ptr<eng::AssetBundle> ui = eng::AssetBundle::LoadFromFile(Path("ui.bundle"), &error);
  ASSERT_TRUE(ui) << error;

  // Here the asset is asked for by its bare file name, without folder or extension; the texture
  // below is asked for by its full path. Both forms have to work.
  eng::AssetRef<eng::TextAsset> hello = ui->LoadAsset<eng::TextAsset>("Hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->Text(), "hello bundle");
  eng::AssetRef<eng::Texture2D> texture =
      common->LoadAsset<eng::Texture2D>("Assets/Common/Icon.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel32(2, 1), eng::Color32(1, 2, 3, 255));
  EXPECT_EQ(ui->GetAllScenePaths(), std::vector<std::string>{"Assets/Scenes/Lobby.scene"});

  // hello and texture are still held at this point. Unloading with true destroys the assets
  // themselves, so the references must test false afterwards even though they were never reset.
  eng::AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_FALSE(hello);
  EXPECT_FALSE(texture);
  EXPECT_TRUE(eng::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(BundlePackTest, BadInputsFailWithoutLeavingAFile) {
  Write("a.txt", "a");
  std::filesystem::create_directory(Path("folder"));
  // One run of the tool that must fail, with the exit status and a piece of the message it must
  // give.
  struct Case {
    const char* what;
    std::string arguments;
    int status;
    const char* message;
  };
  // Status 1 is for arguments and 2 for files. The incomplete entry has seven words with --entry
  // at index 4, so the tool's check for three more, 4 + 3 < 7, is false. The duplicate path counts
  // as an argument error because BundleFormat::Write throws and Run turns that into Usage. A
  // folder given as input is refused by the regular-file check before any read.
  const Case cases[] = {
      {"missing input",
       "--name b --out " + Path("b.bundle") + " --entry a Text " + Path("absent.txt"), 2,
       "cannot read"},
      {"no name", "--out " + Path("b.bundle") + " --entry a Text " + Path("a.txt"), 1,
       "--name and --out are required"},
      {"incomplete entry", "--name b --out " + Path("b.bundle") + " --entry a Text", 1,
       "incomplete argument"},
      {"duplicate path",
       "--name b --out " + Path("b.bundle") + " --entry a Text " + Path("a.txt") +
           " --entry a Text " + Path("a.txt"),
       1, "given twice"},
      {"list a foreign file", "--list " + Path("a.txt"), 2, "not an asset bundle"},
      {"input is a folder",
       "--name b --out " + Path("b.bundle") + " --entry a Text " + Path("folder"), 2,
       "cannot read"},
      {"list a folder", "--list " + Path("folder"), 2, "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string output;
    EXPECT_EQ(Pack(c.arguments, &output), c.status);
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    // No case may produce this file, so the check holds after each turn although all of them share
    // one folder.
    EXPECT_FALSE(std::filesystem::exists(Path("b.bundle")));
    EXPECT_FALSE(std::filesystem::exists(Path("b.bundle.partial")));
  }
}

// A file that cannot be opened gives an empty vector, not a failure.
std::vector<uint8_t> PackedBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(BundlePackTest, AContentTreePacksIntoTheClientsBundlesAndTheirManifest) {
  eng::Texture2D icon(2, 2);
  icon.Fill(eng::Color32(9, 8, 7, 255));
  const std::vector<uint8_t> png = icon.EncodeToPNG();
  // Small lies below Icons_Bundle to show that a deeper folder starts no bundle of its own:
  // Coin.png must end up beside Readme.txt.
  std::filesystem::create_directories(Path("content/Assets/Bundles/UI/Icons_Bundle/Small"));
  std::filesystem::create_directories(Path("content/Assets/Bundles/Texts_Bundle"));
  Write("content/Assets/Bundles/UI/Icons_Bundle/Small/Coin.png",
        std::string(png.begin(), png.end()));
  Write("content/Assets/Bundles/UI/Icons_Bundle/Readme.txt", "icons");
  Write("content/Assets/Bundles/Texts_Bundle/Hello.txt", "hello");
  // The bundle tables pack too, a table a text.
  std::filesystem::create_directories(
      Path("content/Assets/TableData/Data_Bundle/Localize/English"));
  Write("content/Assets/TableData/Data_Bundle/Localize/English/Localize_Lobby.json", "[]");
  std::string output;
  ASSERT_EQ(Pack("--tree " + Path("content") + " --out " + Path("out"), &output), 0) << output;

  // The tool ran in another process, so its resolver setup does not carry over; this process needs
  // its own before it can decode the manifest.
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  std::optional<AssetBundleMPManifest> manifest =
      AssetBundleCache::DecodeManifest(PackedBytes(Path("out/assetbundledata-mp.data")));
  ASSERT_TRUE(manifest);
  // The bundle of each asset is the one the client derives from its path.
  struct Row {
    const char* path;
    const char* bundle;
    const char* text;  // the entry's bytes for a text, else null
  };
  // The name comes from the path up to the folder ending in _Bundle, in lower case, with slashes
  // and underscores as dashes: Assets/Bundles/UI/Icons_Bundle/Small/Coin.png gives
  // assets-bundles-ui-icons-bundle.bundle.
  const Row rows[] = {
      {"Assets/Bundles/UI/Icons_Bundle/Small/Coin.png", "assets-bundles-ui-icons-bundle.bundle",
       nullptr},
      {"Assets/Bundles/UI/Icons_Bundle/Readme.txt", "assets-bundles-ui-icons-bundle.bundle",
       "icons"},
      {"Assets/Bundles/Texts_Bundle/Hello.txt", "assets-bundles-texts-bundle.bundle", "hello"},
      {"Assets/TableData/Data_Bundle/Localize/English/Localize_Lobby.json",
       "assets-tabledata-data-bundle.bundle", "[]"},
  };
  // Four files make three bundles, since Coin.png and Readme.txt share one.
  ASSERT_EQ(manifest->Datas.Count(), 3);
  ASSERT_EQ(manifest->BundleGUIDToPath.GUIDToPaths.Count(), 4);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const std::string guid = manifest->BundleGUIDToPath.PathToGUID(row.path);
    // An MD5 written in hex has 32 digits. An unknown path must stop the test here, as the GUID is
    // the key for the lookups that follow.
    ASSERT_EQ(guid.size(), 32u);
    const AssetDataMP* data = manifest->BundleGUIDToPath.GetGuidToData(guid);
    ASSERT_NE(data, nullptr);
    // The map holds the path without its extension, yet PathToGUID above found it by the path with
    // one.
    EXPECT_EQ(data->path.Value(),
              std::string(row.path).substr(0, std::string(row.path).rfind('.')));
    EXPECT_EQ(data->assetBundleName.Value(), row.bundle);
    const AssetBundleDataMP* record = manifest->GetBundleData(row.bundle);
    ASSERT_NE(record, nullptr);
    const std::string file = Path(std::string("out/") + row.bundle);
    EXPECT_EQ(record->FileName.Value(), row.bundle);
    EXPECT_EQ(record->FileSize, static_cast<int64_t>(std::filesystem::file_size(file)));
    std::string md5 = Util::Runtime::MD5Util::GetMD5HashFromFile(file);
    // The tool lowers the digest before storing it, so the expected value has to be lowered as
    // well.
    std::transform(md5.begin(), md5.end(), md5.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(record->MD5.Value(), md5);
    // Entries are stored under their GUIDs.
    std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);
    if (row.text) {
      // The GUID serves as the entry's name inside the bundle, so the asset is loaded by it and
      // not by its path.
      eng::AssetRef<eng::TextAsset> text = bundle->LoadAsset<eng::TextAsset>(guid);
      ASSERT_TRUE(text);
      EXPECT_EQ(text->Text(), row.text);
    } else {
      eng::AssetRef<eng::Texture2D> texture = bundle->LoadAsset<eng::Texture2D>(guid);
      ASSERT_TRUE(texture);
      EXPECT_EQ(texture->GetPixel32(1, 1), eng::Color32(9, 8, 7, 255));
    }
    // Two rows open the icons bundle, so each turn has to begin with nothing loaded.
    eng::AssetBundle::UnloadAllAssetBundles(true);
  }

  // The same sources give the same bytes.
  ASSERT_EQ(Pack("--tree " + Path("content") + " --out " + Path("again"), &output), 0) << output;
  for (const char* name :
       {"assetbundledata-mp.data", "assets-bundles-ui-icons-bundle.bundle",
        "assets-bundles-texts-bundle.bundle", "assets-tabledata-data-bundle.bundle"}) {
    // The files under out/ were decoded or loaded above, so this cannot pass by comparing two
    // empty reads.
    EXPECT_EQ(PackedBytes(Path(std::string("again/") + name)),
              PackedBytes(Path(std::string("out/") + name)))
        << name;
  }
}

TEST_F(BundlePackTest, AContentTreeWithAFileOfNoKnownTypeWritesNoManifest) {
  std::filesystem::create_directories(Path("content/Assets/Bundles/Texts_Bundle"));
  Write("content/Assets/Bundles/Texts_Bundle/Hello.txt", "hello");
  // Tree sorts out every source file before it writes the first bundle, so this one extension
  // stops the run although Hello.txt is fine.
  Write("content/Assets/Bundles/Texts_Bundle/Notes.docx", "?");
  std::filesystem::create_directories(Path("twins/Assets/Bundles/Texts_Bundle"));
  Write("twins/Assets/Bundles/Texts_Bundle/Hello.txt", "hello");
  // Without their extensions both files are stored as Assets/Bundles/Texts_Bundle/Hello. The
  // sorted list puts .png before .txt, so Hello.txt is the one refused. The content need not be a
  // real image, as the run ends before any bundle is written.
  Write("twins/Assets/Bundles/Texts_Bundle/Hello.png", "hello");
  const struct {
    const char* what;
    std::string arguments;
    int status;
    const char* message;
  } cases[] = {
      {"unknown extension", "--tree " + Path("content") + " --out " + Path("out"), 2,
       "no entry type"},
      {"two files, one asset path", "--tree " + Path("twins") + " --out " + Path("out"), 2,
       "another file has the asset path"},
      {"no bundle folder", "--tree " + Path("absent") + " --out " + Path("out"), 2, "no folder"},
      {"no output", "--tree " + Path("content"), 1, "--tree takes --out DIR"},
      {"mixed with a bundle", "--tree " + Path("content") + " --out " + Path("out") + " --name b",
       1, "--tree takes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string output;
    EXPECT_EQ(Pack(c.arguments, &output), c.status);
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    // The manifest is the last file Tree writes, and no case gets that far, so the cases can share
    // one output folder.
    EXPECT_FALSE(std::filesystem::exists(Path("out/assetbundledata-mp.data")));
  }
}

// A ".prefab" file packs as a template entry whose bytes are the builder's name it holds: the
// client's object-template builder of that name makes the object.
TEST_F(BundlePackTest, APrefabFileInTheTreePacksAsATemplateNamingItsBuilder) {
  std::filesystem::create_directories(Path("content/Assets/Bundles/UI/Prefab_Bundle"));
  Write("content/Assets/Bundles/UI/Prefab_Bundle/Window.prefab", "WindowBuilder");
  std::string output;
  ASSERT_EQ(Pack("--tree " + Path("content") + " --out " + Path("out"), &output), 0) << output;
  std::string listing;
  ASSERT_EQ(Pack("--list " + Path("out/assets-bundles-ui-prefab-bundle.bundle"), &listing), 0)
      << listing;
  // The entry's path in the listing is a GUID, so only the end of the line is matched.
  // "WindowBuilder" has 13 bytes, and the file has no second line to cut.
  EXPECT_NE(listing.find(" Template 13\n"), std::string::npos) << listing;
}

// A template file named otherwise than the asset the client asks for gives that asset's path on
// its second line: the manifest maps the path the client asks for (with its bundle and its id)
// to an entry whose bytes are the builder's name alone, as a file of that name would.
TEST_F(BundlePackTest, ATemplateFileNamingItsAssetPathIsStoredUnderThatPath) {
  std::filesystem::create_directories(Path("named/Assets/Bundles/UI/Prefab_Bundle"));
  std::filesystem::create_directories(Path("plain/Assets/Bundles/UI/Prefab_Bundle"));
  // The tool trims the newline at the end, adds .prefab back to the named path and cuts the stored
  // bytes at the first newline, which leaves the 13 bytes of "WindowBuilder", just as in the plain
  // tree.
  Write("named/Assets/Bundles/UI/Prefab_Bundle/Offer_Window.prefab",
        "WindowBuilder\nAssets/Bundles/UI/Prefab_Bundle/UI_Window_Offer\n");
  Write("plain/Assets/Bundles/UI/Prefab_Bundle/UI_Window_Offer.prefab", "WindowBuilder");
  std::string output;
  ASSERT_EQ(Pack("--tree " + Path("named") + " --out " + Path("named_out"), &output), 0) << output;
  ASSERT_EQ(Pack("--tree " + Path("plain") + " --out " + Path("plain_out"), &output), 0) << output;
  for (const char* name : {"assetbundledata-mp.data", "assets-bundles-ui-prefab-bundle.bundle"}) {
    // Equal manifests mean equal GUIDs, stored paths, sizes and digests, so the file name
    // Offer_Window leaves no trace in the output.
    EXPECT_EQ(PackedBytes(Path(std::string("named_out/") + name)),
              PackedBytes(Path(std::string("plain_out/") + name)))
        << name;
  }
  // Two files standing for one asset path still fail.
  Write("named/Assets/Bundles/UI/Prefab_Bundle/UI_Window_Offer.prefab", "OtherBuilder");
  // The new file's own path equals the one named inside Offer_Window.prefab. The clash is found on
  // the final asset path, not on the file names, which differ.
  EXPECT_EQ(Pack("--tree " + Path("named") + " --out " + Path("twice"), &output), 2) << output;
  EXPECT_NE(output.find("another file has the asset path"), std::string::npos) << output;
}

}  // namespace
