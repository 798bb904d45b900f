// The bee game's guide in the running client: the quest tab's strip opens the bee board of the
// stand-in's minigames scenario, whose guide button opens the four-page guide; its next button
// pages it to the last page, which shows OK in place of next, and OK closes it over the board,
// which nothing played: the board's prizes were fetched and no play was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace bee_guide_e2e_test {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowSection;

class BeeGuideE2eTest : public e2e::ClientRunTest {
 protected:
  static bool Has(const std::string& section, const std::string& text) {
    return section.find(text) != std::string::npos;
  }
};

TEST_F(BeeGuideE2eTest, TheBoardsGuideButtonOpensTheGuideWhichIsPagedToItsLastPageAndClosed) {
  StartStandin({"--scenario", "minigames"});
  const ClientRun run =
      RunClient({"--settle", "--show", "--tap", "Btn_Quest", "--tap", "MiniGame_BUMBLEBEE", "--tap",
                 "Button_Bumblebee_Guide", "--tap", "Button_Bumblebee_Guide_Next", "--tap",
                 "Button_Bumblebee_Guide_Next", "--tap", "Button_Bumblebee_Guide_Next", "--tap",
                 "Button_Bumblebee_Guide_OK"},
                "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});

  // The first page: no previous button, the next one.
  const auto first = Picture(run.log, "after tap Button_Bumblebee_Guide");
  const std::string guide = WindowSection(first, "Guide_UI_Bumblebee(Clone)");
  ASSERT_FALSE(guide.empty()) << "the guide opened\n" << Joined(first);
  EXPECT_TRUE(Has(WindowSection(first, "Bumblebee_UI(Clone)"), "[Button_Bumblebee_Guide]"))
      << "over the board\n"
      << Joined(first);
  EXPECT_FALSE(Has(guide, "[Button_Bumblebee_Guide_Prev]")) << guide;
  EXPECT_TRUE(Has(guide, "[Button_Bumblebee_Guide_Next]")) << guide;
  EXPECT_FALSE(Has(guide, "[Button_Bumblebee_Guide_OK]")) << guide;

  // After three pages on, the last: previous and OK, no next.
  const auto last = Picture(run.log, "after tap Button_Bumblebee_Guide_Next");
  const std::string lastPage = WindowSection(last, "Guide_UI_Bumblebee(Clone)");
  EXPECT_TRUE(Has(lastPage, "[Button_Bumblebee_Guide_Prev]")) << lastPage;
  EXPECT_FALSE(Has(lastPage, "[Button_Bumblebee_Guide_Next]")) << lastPage;
  EXPECT_TRUE(Has(lastPage, "[Button_Bumblebee_Guide_OK]")) << lastPage;

  // OK closes the guide; the board stays.
  const auto closed = Picture(run.log, "after tap Button_Bumblebee_Guide_OK");
  EXPECT_TRUE(WindowSection(closed, "Guide_UI_Bumblebee(Clone)").empty()) << Joined(closed);
  EXPECT_FALSE(WindowSection(closed, "Bumblebee_UI(Clone)").empty()) << Joined(closed);

  EXPECT_EQ(ArgsOf("/ILobbyService/GetMinigameComponentBumbleBee").size(), 1u);
  EXPECT_TRUE(ArgsOf("/ILobbyService/MinigamePlayBumbleBee_V2").empty())
      << "the guide plays nothing";
}

}  // namespace bee_guide_e2e_test
