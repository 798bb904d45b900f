// The README's roads, run as printed: every command of its "Roads" table goes through
// scripts/run on a fresh folder of its own against the stand-in (held by the e2e delay, as the
// other end-to-end runs are), on the executables this build made, and must end at its goal with
// no "[error]" line in the client's log. A road the README names but the client cannot walk, or a
// command that no longer parses, fails here rather than in a newcomer's hands.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "testing/temp_data_folder.h"

namespace readme_roads_e2e_test {

namespace fs = std::filesystem;
using e2e::Lines;
using e2e::Process;
using e2e::ReadText;

struct Road {
  std::string name;
  std::string command;
};

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.name;
}

fs::path SourceDir() {
  return fs::path(CONTENT_DIR).parent_path();
}

// The cells of one table row, without the outer bars; a bar escaped as "\|" stays in its cell.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (row[i] == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return cells;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows of the table under "## Roads": each road's name and the command in its second cell.
std::vector<Road> ReadmeRoads() {
  std::vector<Road> roads;
  bool inRoads = false;
  for (const std::string& line : Lines(ReadText(SourceDir() / "README.md"))) {
    if (line.rfind("## ", 0) == 0) inRoads = line == "## Roads";
    if (!inRoads || line.rfind("| ", 0) != 0) continue;
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() < 2) continue;
    const std::string command = Trimmed(cells[1]);
    if (command.size() < 2 || command.front() != '`' || command.back() != '`') continue;
    roads.push_back({Trimmed(cells[0]), command.substr(1, command.size() - 2)});
  }
  return roads;
}

std::string TestName(const ::testing::TestParamInfo<Road>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// The preset whose executables this test was built with: the folder below "build/".
std::string Preset() {
  const fs::path client(CLIENT_EXE);
  for (auto part = client.begin(); part != client.end(); ++part) {
    if (*part == "build" && std::next(part) != client.end()) return std::next(part)->string();
  }
  return "dev";
}

class RoadsReadmeE2eTest : public ::testing::TestWithParam<Road> {};

TEST(RoadsReadmeTableTest, TheReadmeNamesTheGamesAndTheScenariosRoads) {
  const std::vector<Road> roads = ReadmeRoads();
  ASSERT_GE(roads.size(), 10u);
  std::vector<std::string> wanted = {"scripts/run", "scripts/run --game Dice --show",
                                     "CORVEL_RUN_SCENARIO=account scripts/run"};
  for (const std::string& start : wanted) {
    bool found = false;
    for (const Road& road : roads) found = found || road.command.rfind(start, 0) == 0;
    EXPECT_TRUE(found) << start;
  }
  for (const Road& road : roads) {
    EXPECT_EQ(road.command.find("--frames"), std::string::npos)
        << road.name << ": a road's verdict never rests on a frame count";
    EXPECT_EQ(road.command.find("--timeout"), std::string::npos)
        << road.name << ": a road runs within scripts/run's bound";
  }
  // scripts/run bounds the client as the fixture does, so that a road's run ends at the client's
  // own bound, with its line of where it stood, before the test's wait below gives up on it.
  EXPECT_NE(ReadText(SourceDir() / "scripts" / "run")
                .find("defaults=(--dt 0.0167 --timeout " +
                      std::to_string(e2e::kClientTimeoutSeconds) + ")"),
            std::string::npos);
}

TEST_P(RoadsReadmeE2eTest, TheCommandAsPrintedEndsAtItsGoalWithoutAnError) {
  const Road& road = GetParam();
  testing_support::TempDataFolder folder;
  const fs::path run = folder.Path() / "run";
  const char* delay = std::getenv("CORVEL_E2E_STANDIN_DELAY_MS");
  const std::string script =
      "cd '" + SourceDir().string() + "' && export CORVEL_RUN_PRESET=" + Preset() +
      " CORVEL_RUN_BUILT=1 CORVEL_RUN_DIR='" + run.string() +
      "' CORVEL_RUN_STANDIN_DELAY_MS=" + (delay && *delay ? delay : "0") + " && " + road.command;
  const fs::path output = folder.Path() / "out.log";
  std::optional<int> code;
  {
    Process shell({"/bin/bash", "-c", script}, output);
    // scripts/run's client bound, the stand-in's start and the run's copy of the content fit
    // in the fixture's bound of a run (see e2e::kClientTimeoutSeconds).
    code = shell.Wait(e2e::kRunCTestSeconds - 20);
  }
  const std::string printed = ReadText(output);
  std::string last;
  for (const std::string& line : Lines(printed)) {
    if (line.rfind("run: ", 0) == 0) last = line;
  }
  ASSERT_EQ(code, 0) << road.command << "\n" << last << "\n" << printed.substr(0, 4000);
  EXPECT_TRUE(last.rfind("run: Lobby reached: ", 0) == 0 ||
              last.rfind("run: reached after ", 0) == 0)
      << last;
  for (const std::string& line : Lines(ReadText(run / "client.log")))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Readme, RoadsReadmeE2eTest, ::testing::ValuesIn(ReadmeRoads()), TestName);

}  // namespace readme_roads_e2e_test
