// A language picked in the side menu of the running client: the application runs again from
// its first state and the lobby it reaches shows its texts in the picked language. The run's
// content offers German before English, each German text the English one marked "DE:".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "engine/net/message_pack_serializer.h"
#include "foundation/resources/asset_guid_to_path.h"

namespace language_change_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::Joined;
using e2e::Tail;

constexpr const char* kMenuButton = "Top_Common_Menu/Button_Settings";

// The lines of the picture that show a German text.
std::vector<std::string> GermanLines(const std::vector<std::string>& picture) {
  std::vector<std::string> lines;
  for (const std::string& line : picture) {
    if (line.find("\"DE:") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

class LanguageChangeE2eTest : public e2e::ClientRunTest {
 protected:
  LanguageChangeE2eTest() { AddGerman(); }

  // Every shipped table again as German, named in the packed resource map beside its English
  // one, and German listed first among the languages.
  void AddGerman() {
    const fs::path tables = Content() / "Resources" / "localizebasic";
    fs::create_directories(tables / "German");
    for (const fs::directory_entry& table : fs::directory_iterator(tables / "English")) {
      std::ifstream in(table.path());
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      std::ofstream(tables / "German" / table.path().filename())
          << std::regex_replace(text, std::regex(R"(("value"\s*:\s*"))"), "$1DE:");
    }
    const fs::path packed = Content() / "asset-guid-to-path-resources-mp.data";
    std::ifstream in(packed, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    in.close();
    AssetGUIDToPathMP map =
        eng::MessagePackSerializer::Deserialize<AssetGUIDToPathMP>(std::span<const uint8_t>(bytes));
    const std::string english = "/localizebasic/English/";
    std::vector<std::pair<std::string, AssetDataMP>> added;
    for (const auto& [guid, data] : map.GUIDToPaths) {
      const std::string path = data.path.Value();
      const std::size_t at = path.find(english);
      if (at == std::string::npos) continue;
      AssetDataMP copy = data;
      copy.path = rt::NStr(path.substr(0, at) + "/localizebasic/German/" +
                           path.substr(at + english.size()));
      added.emplace_back(guid + "de", copy);
    }
    for (auto& [guid, data] : added) map.AddModify(guid, std::move(data));
    const std::vector<uint8_t> written = eng::MessagePackSerializer::Serialize(map);
    std::ofstream(packed, std::ios::binary)
        .write(reinterpret_cast<const char*>(written.data()),
               static_cast<std::streamsize>(written.size()));
    std::ofstream(Content() / "Settings" / "Settings_Localize.json")
        << R"({"_localizeInfos": [{"SystemLanguage": 15, "CultureInfoName": "de-DE", "Language": "Deutsch"},)"
        << R"( {"SystemLanguage": 10, "CultureInfoName": "en-US", "Language": "English"}]})";
  }
};

TEST_F(LanguageChangeE2eTest, PickingGermanInTheSideMenuRunsTheStatesAgainAndTheLobbyShowsGerman) {
  StartStandin({"--scenario", "side-menu"});
  const ClientRun run = RunClient({"--show", "--tap", kMenuButton, "--tap", "Button_Menu_Language",
                                   "--tap", "Button_Language", "--settle"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  // The language list offers German first; the lobby is English until it is picked.
  const std::vector<std::string> listed = Picture(run.log, "after tap Button_Menu_Language");
  EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                         [](const std::string& line) {
                           return line.find("[Button_Language] \"Deutsch\"") != std::string::npos;
                         }),
            listed.end())
      << Joined(listed);
  EXPECT_TRUE(GermanLines(listed).empty()) << Joined(GermanLines(listed));
  // The pick runs the states again from the first one, back to the lobby.
  const std::vector<std::string> states = run.States();
  EXPECT_EQ(std::count(states.begin(), states.end(), "AppState_Initialize"), 2) << Joined(states);
  EXPECT_EQ(states.back(), "AppState_Lobby") << Joined(states);
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_FALSE(GermanLines(end).empty()) << Joined(end);
}

}  // namespace language_change_e2e_test
