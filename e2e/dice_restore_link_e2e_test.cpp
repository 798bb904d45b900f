// The five-dice app's restore links in the running client: the device hands the client a launch
// link, which reaches the dice app manager when the game scene composes it. Signed with the
// salts the app ships (content/Settings/Dice/RestoreLinks.json), it restores the player's level
// (the results screen's progression bar after a won match) and league tier (the leagues hub
// during the match); the same link with wrong hashes leaves both as a new player has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"
#include "engine/runtime/json.h"
#include "foundation/core/md5_util.h"

namespace dice_restore_link_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::ReadText;
using e2e::Tail;

class DiceRestoreLinkE2eTest : public e2e::ClientRunTest {
 protected:
  DiceRestoreLinkE2eTest() {
    fs::copy_file(Content() / "Settings" / "Games" / "Yacht" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }

  // A salt of the shipped restore-link settings.
  std::string ShippedSalt(const std::string& field) const {
    const auto json =
        rt::Json::TryParse(ReadText(Content() / "Settings" / "Dice" / "RestoreLinks.json"));
    const rt::Json* value = json ? json->Find(field) : nullptr;
    const std::string* salt = value != nullptr ? value->TryGetString() : nullptr;
    return salt != nullptr ? *salt : std::string();
  }
  // The lowercase hexadecimal MD5 of the text.
  std::string Md5(const std::string& text) const {
    const fs::path file = Data().parent_path() / "md5-input";
    std::ofstream(file, std::ios::binary) << text;
    std::string digest = Util::Runtime::MD5Util::GetMD5HashFromFile(file.string());
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return digest;
  }
  // The shipped phone with the launch link.
  fs::path DeviceLaunchedWith(const std::string& link) const {
    std::string profile = ReadText(Content() / "devices" / "phone_portrait.json");
    const std::string empty = "\"absoluteURL\": \"\"";
    const std::size_t at = profile.find(empty);
    EXPECT_NE(at, std::string::npos) << "the shipped profile names no launch link";
    if (at != std::string::npos)
      profile.replace(at, empty.size(), "\"absoluteURL\": \"" + link + "\"");
    const fs::path device = Data().parent_path() / "phone_launched.json";
    std::ofstream(device) << profile;
    return device;
  }
  // One platform match from the lobby to the lobby again, the client launched with the link.
  ClientRun PlayMatchLaunchedWith(const std::string& link) {
    StartStandin({"--scenario", "dice-game"});
    // The match is fixed, so that a failure replays (scripts/run --game Dice --match-seed 1).
    return RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap",
                      "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap",
                      "Button_Leaderboard_Close", "--tap", "Notice_UI_Victory/Collect"},
                     "AppState_Lobby", DeviceLaunchedWith(link));
  }
  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  // The link restoring level 7 and the league's second tier with the given hashes.
  static std::string Link(const std::string& levelHash, const std::string& tierHash) {
    return "rollmere://launch?prgrst=7&prgrsth=" + levelHash + "&lrst=1&lrsth=" + tierHash;
  }
  // The tier the hub shows during the match and whether the results' bar shows level 7.
  void ExpectTierAndLevelSeven(const ClientRun& run, const char* tier, bool levelSeven) {
    ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
    const auto hub = Picture(run.log, "dice leagues hub from the toolbar");
    ASSERT_FALSE(hub.empty()) << "the hub opened from the toolbar during the match";
    EXPECT_TRUE(Shows(hub, tier)) << tier << "\n" << Joined(hub);
    const auto results = Picture(run.log, "dice results");
    ASSERT_FALSE(results.empty()) << "the results screen opened after the match";
    EXPECT_TRUE(Shows(results, "\"LVL ")) << Joined(results);
    EXPECT_EQ(Shows(results, "\"LVL 7\""), levelSeven) << Joined(results);
  }
};

TEST_F(DiceRestoreLinkE2eTest, ALaunchLinkSignedWithTheShippedSaltsRestoresTheLevelAndTier) {
  const std::string levelSalt = ShippedSalt("progressionRestoreMd5Salt");
  const std::string tierSalt = ShippedSalt("leaguesRestoreMd5Salt");
  ASSERT_FALSE(levelSalt.empty());
  ASSERT_FALSE(tierSalt.empty());
  const ClientRun run = PlayMatchLaunchedWith(Link(Md5("7" + levelSalt), Md5("1" + tierSalt)));
  ExpectTierAndLevelSeven(run, "\"Bronze III\"", true);
}

TEST_F(DiceRestoreLinkE2eTest, ALaunchLinkWithAWrongHashChangesNothing) {
  const std::string tierSalt = ShippedSalt("leaguesRestoreMd5Salt");
  // The level's hash made without the salt, the tier's with a salt one character longer.
  const std::string levelHash = Md5("7");
  const std::string tierHash = Md5("1" + tierSalt + "0");
  ExpectFaultLine(
      "[error] Progression restore hash code does not match. Restore level = 7, "
      "restore hash = " +
          levelHash + ".",
      "the link's level hash is made without the shipped salt");
  ExpectFaultLine(
      "[error] Leagues restore hash code does not match. Leagues restore tier = 1, "
      "restore hash = " +
          tierHash + ".",
      "the link's tier hash is made with a salt one character longer");
  const ClientRun run = PlayMatchLaunchedWith(Link(levelHash, tierHash));
  ExpectTierAndLevelSeven(run, "\"Unranked\"", false);
  EXPECT_NE(run.log.find("Progression restore hash code does not match"), std::string::npos);
  EXPECT_NE(run.log.find("Leagues restore hash code does not match"), std::string::npos);
}

}  // namespace dice_restore_link_e2e_test
