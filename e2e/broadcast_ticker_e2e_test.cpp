// The league tab's broadcast ticker in the running client: the server's broadcast of a first
// winner rolls across the tab's ticker line as the localised sentence. Its two moments the
// client reports to the event log (the line wholly in view, the line gone) reach the stand-in
// in that order; the league tab's picture taken as the line stands wholly in view shows the
// sentence on the tab's ticker, and the lobby's end picture holds no line once it has crossed.
// (A rolling line is an animation playing, so a settled screen never shows one: the picture is
// taken at the client's log line of the in-view report.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace broadcast_ticker_e2e_test {

using e2e::ClientRun;
using e2e::Tail;

class BroadcastTickerE2eTest : public e2e::ClientRunTest {
 protected:
  // The event-log keys the stand-in received, in order.
  std::vector<std::string> EventLogs() const {
    std::vector<std::string> keys;
    for (const std::string& line : e2e::Lines(e2e::ReadText(StandinLog()))) {
      if (line.rfind("standin: event log ", 0) == 0) keys.push_back(line.substr(19));
    }
    return keys;
  }
};

TEST_F(BroadcastTickerE2eTest, TheServersBroadcastRollsAcrossTheLeagueTabsTicker) {
  StartStandin({"--scenario", "broadcast"});
  const std::string inView = "Body : Broadcasting_Contains";
  const ClientRun run = RunClient({"--show", "--settle", "--show-at-log", inView});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_NE(run.LastLine().find("last state AppState_Lobby"), std::string::npos) << run.LastLine();
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(EventLogs(),
            (std::vector<std::string>{"Broadcasting_Contains", "Broadcasting_Complete"}))
      << Tail(run.log);
  const std::string rolling = PictureAfter(run.log, "at the log line \"" + inView + "\"");
  ASSERT_FALSE(rolling.empty()) << "no picture as the line stood in view:\n" << Tail(run.log);
  // The league tab's page, where its ticker line stands.
  const std::size_t tab = rolling.find("window Container_UI_Lobby_Tab(Clone)");
  ASSERT_NE(tab, std::string::npos) << rolling;
  EXPECT_NE(rolling.find("\"<noparse>Kestrel</noparse> won <noparse>$5.00</noparse>!\"", tab),
            std::string::npos)
      << "the line rolls on the tab\n"
      << rolling;
  EXPECT_EQ(PictureAfter(run.log, "end of run").find("Kestrel"), std::string::npos)
      << "the line has crossed";
}

}  // namespace broadcast_ticker_e2e_test
