// The common toast in the running client: the gem-to-cash roulette's spin refused because the
// event has ended opens the toast (its template found at the toast's fixed path), which fades and
// closes, and the roulette popup closes after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace toast_e2e_test {

using e2e::ClientRun;
using e2e::Tail;
using e2e::WindowSection;

class ToastE2eTest : public e2e::ClientRunTest {};

TEST_F(ToastE2eTest, AnEndedRoulettesSpinOpensTheToastWhichClosesWithTheRoulette) {
  StartStandin(
      {"--scenario", "event-roulette", "--status", "/ILobbyService/EventRoulette=EVENT_EXPIRE"});
  const ClientRun run =
      RunClient({"--show", "--tap", "Button_Gemto_Cash_Spin_Bronze", "--settle"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/EventRoulette"), std::vector<std::string>{"[51, 1]"});
  // The toast opened after the refusal and closed by itself, then the roulette closed.
  const std::vector<std::string> lines = e2e::Lines(run.log);
  const auto opened = std::find(lines.begin(), lines.end(), "[Text_UI_Common_Toast(Clone)] OnOpen");
  ASSERT_NE(opened, lines.end()) << Tail(run.log);
  const auto closed = std::find_if(opened, lines.end(), [](const std::string& line) {
    return line.rfind("[Text_UI_Common_Toast(Clone)] RemoveByReuseOption", 0) == 0;
  });
  EXPECT_NE(closed, lines.end());
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "Text_UI_Common_Toast"), "");
  EXPECT_EQ(WindowSection(end, "Roulette_UI_Gemto_Cash"), "") << "the ended event's popup closed";
  EXPECT_NE(WindowSection(end, "Top_Common_Menu").find("[Button_Gem] \"300\""), std::string::npos)
      << "nothing spent";
}

}  // namespace toast_e2e_test
