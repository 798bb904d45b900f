// The helper every end-to-end run is started through: ending a process ends what it started.
#include "e2e/child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "testing/temp_data_folder.h"
#include "testing/thread_gate.h"

namespace {

// Whether the process has ended: gone, or a zombie whose new parent has not reaped it yet.
bool Ended(pid_t pid) {
  if (kill(pid, 0) != 0) return errno == ESRCH;
  const std::string stat = e2e::ReadText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z';
}

// A shell past its bound is killed with the server it started in the background: no stand-in
// outlives the road that started it.
TEST(ChildProcessTest, AProcessEndedAtItsBoundTakesWhatItStartedWithIt) {
  testing_support::TempDataFolder folder;
  const std::filesystem::path pidFile = folder.Path() / "server.pid";
  std::optional<int> code;
  {
    e2e::Process shell(
        {"/bin/bash", "-c", "sleep 300 & echo $! > '" + pidFile.string() + "'; wait"},
        folder.Path() / "out.log");
    ASSERT_TRUE(testing_support::WaitUntil(
        [&] { return e2e::ReadText(pidFile).find('\n') != std::string::npos; }, 30));
    code = shell.Wait(0.2);
  }
  EXPECT_FALSE(code.has_value());
  const pid_t server = std::stoi(e2e::ReadText(pidFile));
  ASSERT_GT(server, 1);
  EXPECT_TRUE(testing_support::WaitUntil([&] { return Ended(server); }, 30))
      << "the background process is still running";
}

}  // namespace
