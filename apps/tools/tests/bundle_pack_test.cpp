#include <gtest/gtest.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/graphics/texture2d.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

class BundlePackTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // The tool's exit status; its output goes to `output`.
  int Pack(const std::string& arguments, std::string* output = nullptr) {
    const std::string log = Path("tool.log");
    std::string command = BUNDLE_PACK_EXE;
    command.append(" ").append(arguments).append(" >").append(log).append(" 2>&1");
    const int status = std::system(command.c_str());
    if (output) {
      std::ifstream in(log);
      output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(BundlePackTest, PackedBundlesOpenFromDiskWithTheirDependencies) {
  eng::Texture2D icon(3, 2);
  icon.Fill(eng::Color32(1, 2, 3, 255));
  std::vector<uint8_t> png = icon.EncodeToPNG();
  Write("icon.png", std::string(png.begin(), png.end()));
  Write("hello.txt", "hello bundle");
  Write("lobby.scene", "Lobby");

  ASSERT_EQ(Pack("--name common --out " + Path("common.bundle") + " --entry Assets/Common/Icon.png Texture " +
                 Path("icon.png")),
            0);
  std::string output;
  ASSERT_EQ(Pack("--name ui --out " + Path("ui.bundle") + " --dep common --entry Assets/UI/Hello.txt Text " +
                     Path("hello.txt") + " --entry Assets/Scenes/Lobby.scene Scene " + Path("lobby.scene"),
                 &output),
            0)
      << output;

  ASSERT_EQ(Pack("--list " + Path("ui.bundle"), &output), 0);
  EXPECT_EQ(output, "name ui\ndep common\nentry Assets/UI/Hello.txt Text 12\nentry Assets/Scenes/Lobby.scene Scene 5\n");

  std::string error;
  EXPECT_FALSE(eng::AssetBundle::LoadFromFile(Path("ui.bundle"), &error));
  EXPECT_NE(error.find("'common'"), std::string::npos);
  std::shared_ptr<eng::AssetBundle> common = eng::AssetBundle::LoadFromFile(Path("common.bundle"));
  ASSERT_TRUE(common);
  std::shared_ptr<eng::AssetBundle> ui = eng::AssetBundle::LoadFromFile(Path("ui.bundle"), &error);
  ASSERT_TRUE(ui) << error;

  eng::AssetRef<eng::TextAsset> hello = ui->LoadAsset<eng::TextAsset>("Hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->Text(), "hello bundle");
  eng::AssetRef<eng::Texture2D> texture = common->LoadAsset<eng::Texture2D>("Assets/Common/Icon.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel32(2, 1), eng::Color32(1, 2, 3, 255));
  EXPECT_EQ(ui->GetAllScenePaths(), std::vector<std::string>{"Assets/Scenes/Lobby.scene"});

  eng::AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_FALSE(hello);
  EXPECT_FALSE(texture);
  EXPECT_TRUE(eng::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(BundlePackTest, BadInputsFailWithoutLeavingAFile) {
  Write("a.txt", "a");
  std::filesystem::create_directory(Path("folder"));
  struct Case {
    const char* what;
    std::string arguments;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"missing input", "--name b --out " + Path("b.bundle") + " --entry a Text " + Path("absent.txt"), 2, "cannot read"},
      {"no name", "--out " + Path("b.bundle") + " --entry a Text " + Path("a.txt"), 1, "--name and --out are required"},
      {"incomplete entry", "--name b --out " + Path("b.bundle") + " --entry a Text", 1, "incomplete argument"},
      {"duplicate path", "--name b --out " + Path("b.bundle") + " --entry a Text " + Path("a.txt") + " --entry a Text " + Path("a.txt"), 1, "given twice"},
      {"list a foreign file", "--list " + Path("a.txt"), 2, "not an asset bundle"},
      {"input is a folder", "--name b --out " + Path("b.bundle") + " --entry a Text " + Path("folder"), 2, "cannot read"},
      {"list a folder", "--list " + Path("folder"), 2, "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string output;
    EXPECT_EQ(Pack(c.arguments, &output), c.status);
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(Path("b.bundle")));
    EXPECT_FALSE(std::filesystem::exists(Path("b.bundle.partial")));
  }
}

}  // namespace
