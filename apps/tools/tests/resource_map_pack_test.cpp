/*
 * Runs the resource_map_pack executable as a child process and checks its exit status and output
 * file. The first test packs the JSON source from the content folder, compares the result with the
 * shipped map byte for byte, then decodes it and looks up paths as the client does. The second
 * feeds the tool unusable sources and arguments and checks that bad sources leave no file.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

class ResourceMapPackTest : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_.Path() / name; }
  int Pack(const std::string& arguments) {
    const std::string command = std::string(RESOURCE_MAP_PACK_EXE) + " " + arguments + " >" +
                                Path("tool.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The environment variable names the source tree; without it the tests must run from that tree's
  // root.
  static fs::path Content() {
    const char* source = std::getenv("CORVEL_SOURCE_DIR");
    return fs::path(source ? source : ".") / "content";
  }

  testing_support::TempDataFolder folder_;
};

TEST_F(ResourceMapPackTest, TheShippedMapIsThePackingOfItsSourceAndAnswersTheClientsLookups) {
  const fs::path out = Path("map.data");
  ASSERT_EQ(Pack("--out " + out.string() + " " + (Content() / "resource_map.json").string()), 0);
  const std::vector<uint8_t> packed = ReadBytes(out);
  // A change to the JSON source has to come with a newly packed map, or this comparison fails.
  EXPECT_EQ(packed, ReadBytes(Content() / "asset-guid-to-path-resources-mp.data"))
      << "content/asset-guid-to-path-resources-mp.data is stale: pack content/resource_map.json "
         "again";

  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  const auto map = MessagePackSave::LoadByte<AssetGUIDToPathMP>(packed, "");
  ASSERT_TRUE(map.has_value());
  // The basic texts are found by the path the localisation asks with (case and extension aside).
  const std::string guid =
      map->PathToGUID("Assets/TableData/Resources/LocalizeBasic/English/Localize_Basic.json");
  ASSERT_FALSE(guid.empty());
  // The lookup ignored case, but the answer keeps the stored spelling: lower-case folders, then
  // English/Localize_Basic, without .json.
  EXPECT_EQ(map->GUIDToPath(guid),
            "assets/tabledata/resources/localizebasic/English/Localize_Basic");
  EXPECT_FALSE(map->PathToGUID("Assets/Resources/UI/Prefabs/Title").empty());
  EXPECT_FALSE(map->PathToGUID("Assets/Scenes/LobbyScene").empty());
}

TEST_F(ResourceMapPackTest, AnUnusableSourceFailsAndLeavesNoFile) {
  struct Row {
    const char* name;
    const char* source;
    int status;
  };
  // A truncated object, a number, an empty string and an array: the middle two parse as JSON and
  // are refused entry by entry.
  for (const Row& row :
       {Row{"not json", "{\"g\": ", 2}, Row{"a number for a path", "{\"g\": 3}", 2},
        Row{"an empty path", "{\"g\": \"\"}", 2}, Row{"no object", "[\"g\"]", 2}}) {
    SCOPED_TRACE(row.name);
    // Opening the stream empties the file, so each row replaces the source before it.
    std::ofstream(Path("map.json")) << row.source;
    const fs::path out = Path("map.data");
    EXPECT_EQ(Pack("--out " + out.string() + " " + Path("map.json").string()), row.status);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(out.string() + ".part"));
  }
  EXPECT_EQ(Pack("--out " + Path("map.data").string() + " " + Path("missing.json").string()), 2);
  // Without --out the tool stops at its arguments with status 1, before it tries to read the map.
  EXPECT_EQ(Pack(Path("map.json").string()), 1);
}

}  // namespace
