// The VIP popups a player meets outside the lounge's own buttons, and the prompt to turn on
// notifications, in the running client: the stand-in with the road's scenario, the headless
// client tapping its way there, then the calls the stand-in received and the text picture the
// client shows (what a user reads on the popups).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowSection;
namespace fs = std::filesystem;

class VipPushE2eTest : public e2e::ClientRunTest {
 protected:
  // The shipped phone with the application's notifications switched off in its settings.
  fs::path QuietPhone() const {
    std::string profile = e2e::ReadText(Content() / "devices" / "phone_portrait.json");
    const std::string device = "\"device\": {";
    const std::size_t at = profile.find(device);
    if (at == std::string::npos) {
      ADD_FAILURE() << "the shipped phone has no device section";
      return {};
    }
    profile.insert(at + device.size(), "\n    \"notificationsEnabled\": false,");
    const fs::path path = folder_.Path() / "quiet_phone.json";
    std::ofstream(path) << profile;
    return path;
  }

  // The client run through the taps until the goal holds (a window open and shown, or the
  // settled screen), showing the screen at each step.
  ClientRun Walk(std::vector<std::string> steps, const fs::path& device = {}) {
    steps.insert(steps.begin(), "--show");
    return RunClient(steps, "", device);
  }

  // The name of the topmost window of a picture's first layer.
  static std::string TopWindow(const std::vector<std::string>& picture) {
    for (const std::string& line : picture) {
      if (line.rfind("  window ", 0) == 0) return line.substr(9);
    }
    return {};
  }

  // The prize collected from the room's leaderboard, opened from its row on the results tab:
  // the leaderboard closes and the prize goes through the whole reward chain.
  const std::vector<std::string> toThePrize_{"--tap", "Btn_Result",
                                             "--tap", "Container_UI_Lobby_Tab/OpenLeaderboard",
                                             "--tap", "Popup_UI_Leaderboard/Collect"};
};

// A player the VIP programme is locked for collects a first prize from a room's leaderboard: the
// server's answer to the VIP check after the collect holds the Bronze rank, and the unlock popup
// names it. On a phone whose notifications are off, the first prize also reserves the prompt to
// turn them on, which waits behind the unlock popup.
TEST_F(VipPushE2eTest, TheFirstCollectedPrizeUnlocksTheVipLoungeAndNamesTheRankReached) {
  StartStandin({"--scenario", "vip-unlock"});
  std::vector<std::string> steps{"--until-window", "Popup_UIVIP_Unlock(Clone)"};
  steps.insert(steps.end(), toThePrize_.begin(), toThePrize_.end());
  const ClientRun run = Walk(steps, QuietPhone());
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/Collect_V2"), std::vector<std::string>{"[\"R9\", false]"});
  // The lounge's record is asked for again once the prize is in, and answers the rank reached.
  EXPECT_EQ(CallsOf("/ILobbyService/VipInfo"), 2);
  EXPECT_LT(IndexOf("/ILobbyService/VipInfo"), IndexOf("/ILobbyService/Collect_V2"));
  EXPECT_GT(LastIndexOf("/ILobbyService/VipInfo"), IndexOf("/ILobbyService/Collect_V2"));

  const std::vector<std::string> picture = EndPicture(run.log);
  EXPECT_EQ(TopWindow(picture), "Popup_UIVIP_Unlock(Clone)");
  const std::string unlock = WindowSection(picture, "Popup_UIVIP_Unlock");
  for (const char* text :
       {"\"VIP lounge unlocked!\"", "\"Bronze\"", "[Button_VIP_Unlock_OK] \"OK\""}) {
    EXPECT_NE(unlock.find(text), std::string::npos) << text << "\n" << unlock;
  }
  ExpectNoRawKeys(unlock);
  EXPECT_EQ(WindowSection(picture, "Popup_UI_Common_Push"), "")
      << "the prompt waits until the unlock popup is closed";
  // The gems the prize brought are on the top bar, and the leaderboard has closed.
  EXPECT_NE(LineOf(picture, "[Button_Gem] \"1.20K\""), "")
      << WindowSection(picture, "Top_Common_Menu");
  EXPECT_EQ(WindowSection(picture, "Popup_UI_Leaderboard"), "");
}

// The unlock popup closed on that quiet phone, the prompt to turn notifications on is on top,
// with its text and its settings button.
TEST_F(VipPushE2eTest, TheUnlockPopupClosedLeavesThePromptToTurnOnNotificationsOnTop) {
  StartStandin({"--scenario", "vip-unlock"});
  std::vector<std::string> steps{"--until-window", "Popup_UI_Common_Push(Clone)"};
  steps.insert(steps.end(), toThePrize_.begin(), toThePrize_.end());
  steps.insert(steps.end(), {"--tap", "Button_VIP_Unlock_OK"});
  const ClientRun run = Walk(steps, QuietPhone());
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::vector<std::string> picture = EndPicture(run.log);
  EXPECT_EQ(TopWindow(picture), "Popup_UI_Common_Push(Clone)");
  EXPECT_EQ(WindowSection(picture, "Popup_UIVIP_Unlock"), "");
  const std::string push = WindowSection(picture, "Popup_UI_Common_Push");
  for (const char* text :
       {"\"Notifications\"", "\"Turn on notifications to hear about rewards and events.\"",
        "[Button_Push_Setting] \"Settings\""}) {
    EXPECT_NE(push.find(text), std::string::npos) << text << "\n" << push;
  }
  ExpectNoRawKeys(push);
  EXPECT_NE(LineOf(picture, "[Button_Gem] \"1.20K\""), "")
      << WindowSection(picture, "Top_Common_Menu");
}

// The same prize collected with the results row's own button only flies to the top bar: no VIP
// step follows it, so the lounge is not asked for again and no unlock popup opens.
TEST_F(VipPushE2eTest, ThePrizeCollectedOnItsResultsRowFliesAloneAndUnlocksNothing) {
  StartStandin({"--scenario", "vip-unlock"});
  const ClientRun run =
      Walk({"--settle", "--tap", "Btn_Result", "--tap", "Container_UI_Lobby_Tab/Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/Collect_V2"), std::vector<std::string>{"[\"R9\", false]"});
  EXPECT_EQ(CallsOf("/ILobbyService/VipInfo"), 1);
  EXPECT_LT(IndexOf("/ILobbyService/VipInfo"), IndexOf("/ILobbyService/Collect_V2"));
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "Popup_UIVIP_Unlock"), "");
  EXPECT_NE(LineOf(end, "[Button_Gem] \"1.20K\""), "") << WindowSection(end, "Top_Common_Menu");
}

// The prompt's settings button: the prompt opens once the unlock popup is closed; its button
// closes it and asks for the application's notification settings (a page only Android has,
// which the desktop says), and the lobby is left with neither popup.
TEST_F(VipPushE2eTest, ThePromptsSettingsButtonClosesItAndAsksForTheNotificationSettings) {
  StartStandin({"--scenario", "vip-unlock"});
  std::vector<std::string> steps{"--settle"};
  steps.insert(steps.end(), toThePrize_.begin(), toThePrize_.end());
  for (const char* tap : {"Button_VIP_Unlock_OK", "Button_Push_Setting"}) {
    steps.push_back("--tap");
    steps.push_back(tap);
  }
  const ClientRun run = Walk(steps, QuietPhone());
  ASSERT_EQ(run.code, 0) << Tail(run.log);

  const std::size_t closed = run.log.find("client: tap Button_VIP_Unlock_OK\n");
  const std::size_t opened = run.log.find("[Popup_UI_Common_Push(Clone)] OnOpen\n");
  const std::size_t pressed = run.log.find("client: tap Button_Push_Setting\n");
  ASSERT_NE(closed, std::string::npos) << Tail(run.log);
  ASSERT_NE(opened, std::string::npos) << Tail(run.log);
  ASSERT_NE(pressed, std::string::npos) << Tail(run.log);
  EXPECT_LT(closed, opened) << "the prompt follows the unlock popup";
  EXPECT_LT(opened, pressed);

  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "Popup_UI_Common_Push"), "");
  EXPECT_EQ(WindowSection(end, "Popup_UIVIP_Unlock"), "");
  EXPECT_NE(run.log.find("[Notification] OpenNotification Settings: no settings page on this "
                         "platform.\n"),
            std::string::npos);
}

// A phone whose notifications are on is never asked to turn them on: the same first prize,
// collected from the leaderboard, opens the unlock popup alone.
TEST_F(VipPushE2eTest, APhoneWithNotificationsOnGetsTheUnlockWithoutThePrompt) {
  StartStandin({"--scenario", "vip-unlock"});
  std::vector<std::string> steps{"--settle"};
  steps.insert(steps.end(), toThePrize_.begin(), toThePrize_.end());
  const ClientRun run = Walk(steps);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(TopWindow(end), "Popup_UIVIP_Unlock(Clone)");
  EXPECT_NE(WindowSection(end, "Popup_UIVIP_Unlock").find("\"Bronze\""), std::string::npos);
  EXPECT_EQ(WindowSection(end, "Popup_UI_Common_Push"), "");
}

// A gold VIP warned that the rank is at risk opens the lounge: the point popup opens over it
// with each rank's monthly deposit as the server answered it and what is still to deposit to
// keep Gold (50.00 less the 12.50 deposited).
TEST_F(VipPushE2eTest, TheRankWarningOpensThePointPopupOverTheLoungeWithTheDepositsToKeep) {
  StartStandin({"--scenario", "vip-keep"});
  // The content ships no tutorial rows: the lounge's warning tutorial cannot start, and its end
  // callback, which runs then too, opens the point popup.
  ExpectFaultLine("[error] start tutorial failed, not exist data tutorial index (0)",
                  "the shipped tutorial table holds no VIP warning tutorial");
  const ClientRun run = Walk({"--until-window", "Maintenance_UIVIP_PointPopup(Clone)", "--tap",
                              "Button_Bounce_Back_Claim", "--tap", "Top_Common_Menu/VIP"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The lounge's two records, the warning among them, asked for as it opens.
  EXPECT_GE(IndexOf("/ILobbyService/VipInfo"), 0);
  EXPECT_GE(IndexOf("/ILobbyService/VipTierDownWarning"), 0);

  const std::vector<std::string> picture = EndPicture(run.log);
  EXPECT_EQ(TopWindow(picture), "Maintenance_UIVIP_PointPopup(Clone)");
  const std::string points = WindowSection(picture, "Maintenance_UIVIP_PointPopup");
  const std::vector<std::string> lines = Lines(points);
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    const std::size_t quote = line.find('"');
    if (quote != std::string::npos) texts.push_back(line.substr(quote));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"\"Keep your rank\"", "\"Silver\"", "\"$20\"",
                                             "\"Gold\"", "\"$50\"", "\"Diamond\"", "\"$200\"",
                                             "\"Still to deposit\"", "\"$37.50\"", "\"OK\""}))
      << points;
  ExpectNoRawKeys(points);
  // The lounge it opened over is still there under it.
  EXPECT_NE(WindowSection(picture, "UIVIPMain"), "");
}

}  // namespace
