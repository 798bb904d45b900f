// The shop tab's certification and notification-reward blocks and the top bar's rolling VIP
// strip, in the running client as a player meets them: the stand-in with the road's scenario,
// the headless client tapping its way there, then the text picture the client shows and the calls
// the stand-in received.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace shop_vip_screens_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowTree;

class ShopVipScreensE2eTest : public e2e::ClientRunTest {
 protected:
  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
};

// The shop tab shows, below its free-bonus row, the notification reward row with its $5.09 gift
// and the certification icons of this platform (the App Store's stay hidden); the random-number
// certification block stays hidden, as the game information says the games draw by none. The
// row's button opens the notification permission popup, whose claim reaches the game server;
// the gift claimed, the row is gone.
TEST_F(ShopVipScreensE2eTest, TheShopTabShowsItsCertificationsAndItsNotificationGiftIsClaimed) {
  StartStandin({"--scenario", "shop"});
  const ClientRun run = RunClient(
      {"--show", "--settle", "--tap", "Btn_Shop", "--tap", "Button_Notification_Reward"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::vector<std::string> shop =
      WindowTree(Picture(run.log, "after tap Btn_Shop"), "Container_UI_Lobby_Tab");
  ASSERT_FALSE(shop.empty()) << Tail(run.log);
  for (const char* text :
       {"\"Allow notifications and get\"", "\"$5.09\"", "[Button_Notification_Reward] \"Allow\"",
        "\"Fair play certified\"", "\"Google Play\""})
    EXPECT_TRUE(Shows(shop, text)) << text << "\n" << Joined(shop);
  EXPECT_FALSE(Shows(shop, "\"App Store\"")) << "not this platform's\n" << Joined(shop);
  EXPECT_FALSE(Shows(shop, "random number generator")) << Joined(shop);
  ExpectNoRawKeys(shop);

  EXPECT_EQ(CallsOf("/ILobbyService/ClaimGiftReward"), 1);
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_FALSE(Shows(end, "[Button_Notification_Reward]")) << "claimed\n" << Joined(end);
  EXPECT_TRUE(Shows(end, "\"Fair play certified\"")) << Joined(end);
}

// A Gold VIP's lobby: the top bar's VIP button holds the rolling strip, its lounge panel and its
// rank badge with the Gold tier's icon and the rank's name.
TEST_F(ShopVipScreensE2eTest, AVipPlayersTopBarShowsTheStripWithTheTiersIconAndRank) {
  StartStandin({"--scenario", "vip"});
  const ClientRun run = RunClient({"--show", "--settle"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::vector<std::string> bar = WindowTree(EndPicture(run.log), "Top_Common_Menu");
  ASSERT_FALSE(bar.empty()) << Tail(run.log);
  EXPECT_TRUE(Shows(bar, "[VIP] \"VIP Lounge\" \"Tier 3\" \"Gold\"")) << Joined(bar);
  EXPECT_FALSE(Shows(bar, "\"Unlock VIP\"")) << Joined(bar);
  ExpectNoRawKeys(bar);
}

// A player the lounge is still locked for until level 5: the strip's rank badge shows, without
// an icon, the condition the server sent, never a fixed text.
TEST_F(ShopVipScreensE2eTest, ALockedPlayersTopBarShowsTheLoungesUnlockCondition) {
  StartStandin({"--scenario", "vip-unlock"});
  const ClientRun run = RunClient({"--show", "--settle"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::vector<std::string> bar = WindowTree(EndPicture(run.log), "Top_Common_Menu");
  ASSERT_FALSE(bar.empty()) << Tail(run.log);
  EXPECT_TRUE(Shows(bar, "\"Reach level 5 to unlock\"")) << Joined(bar);
  EXPECT_FALSE(Shows(bar, "\"Unlock VIP\"")) << Joined(bar);
  EXPECT_FALSE(Shows(bar, "\"Tier ")) << "no tier's icon\n" << Joined(bar);
  ExpectNoRawKeys(bar);
}

// A Gold VIP opens the lounge from the top bar: its rank card shows the Gold tier's icon and
// name, the next tier's icon (Platinum's) and the VIP points a dollar of cash entry fees earns;
// the content row holds the VIP offer's button beside the attendance, exchange and bounce-back.
TEST_F(ShopVipScreensE2eTest, TheLoungesRankCardShowsBothTiersIconsAndThePointsAnEntryFeeEarns) {
  StartStandin({"--scenario", "vip"});
  // The lobby first hands out the day's free bounce-back pot; its claim clears the way.
  const ClientRun run = RunClient(
      {"--show", "--settle", "--tap", "Button_Bounce_Back_Claim", "--tap", "Top_Common_Menu/VIP"},
      "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::vector<std::string> lounge = WindowTree(EndPicture(run.log), "UIVIPMain");
  ASSERT_FALSE(lounge.empty()) << Tail(run.log);
  for (const char* text :
       {"\"Tier 3\"", "\"Gold\"", "\"Tier 4\"",
        "\"Earn 2 VIP points for every $1 of cash entry fees.\"", "[Button_VIP_Offer]"})
    EXPECT_TRUE(Shows(lounge, text)) << text << "\n" << Joined(lounge);
  ExpectNoRawKeys(lounge);
}

}  // namespace shop_vip_screens_e2e_test
