// The league tab's broadcast ticker in the running client: the server's broadcast of a first
// winner rolls across the tab's ticker line as the localised sentence. Its two moments the
// client reports to the event log (the line wholly in view, the line gone) reach the stand-in
// in that order, and the lobby's end picture holds no line once it has crossed. (A rolling
// line is an animation playing, so a settled screen never shows one; the shipped ticker's
// picture while it rolls is the lobby test's.)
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
  const ClientRun run = RunClient({"--show", "--settle"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_NE(run.LastLine().find("last state AppState_Lobby"), std::string::npos) << run.LastLine();
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(EventLogs(),
            (std::vector<std::string>{"Broadcasting_Contains", "Broadcasting_Complete"}))
      << Tail(run.log);
  EXPECT_EQ(PictureAfter(run.log, "end of run").find("Kestrel"), std::string::npos)
      << "the line has crossed";
}

}  // namespace broadcast_ticker_e2e_test
