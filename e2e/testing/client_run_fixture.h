// The end-to-end runs' fixture: a temporary folder with a copy of the shipped content and a
// fresh data folder, the stand-in started with its log there, and the headless client run
// against it, bounded in frames and in wall time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "testing/temp_data_folder.h"

namespace e2e {

namespace fs = std::filesystem;

// The time bounds of a run. A bound detects a hang and is never a speed check: no verdict rests
// on how fast a run went, and every bound is at least three times the longest run measured
// alone on the asan preset: the dice tutorial played to its end, 170 s against the stand-in and
// 273 s against it holding each answer 300 ms, on a machine shared with other builds and tests
// (past 200 s already under a whole test run beside it), so the client's bound is three times
// 300 s.
// They nest, so that the innermost fires first and a run that ends at its bound ends with the
// client's own last line of where it stood (its goal, its last state, the boxes left open):
//  - the client's --timeout, kClientTimeoutSeconds, which the fixture alone gives;
//  - the fixture's kill of the client, kClientKillSeconds: the client's bound and the time it
//    takes to print its last line and exit after it;
//  - the CTest timeout of the test, kRunCTestSeconds (the kill and the stand-in's start) summed
//    over the test's runs: one run unless e2e/CMakeLists.txt lists the test with its runs, and
//    a test that makes more runs than it is listed for fails, naming them.
// scripts/run gives the client the same --timeout, so the README's roads nest in the same way.
inline constexpr int kClientTimeoutSeconds = 900;
inline constexpr int kClientKillSeconds = kClientTimeoutSeconds + 60;
inline constexpr int kRunCTestSeconds = kClientKillSeconds + 60;
// The CTest timeout of one run (e2e/CMakeLists.txt) holds the fixture's.
static_assert(kRunCTestSeconds <= E2E_RUN_CTEST_SECONDS, "e2e/CMakeLists.txt: e2e_run_seconds");
// The environment variable CTest gives each test: the runs its CTest timeout was summed over.
inline constexpr const char* kRunsVariable = "CORVEL_E2E_RUNS";

// The lines, each ending in a newline, as one text.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The end of a log, short enough to print under a failed check.
inline std::string Tail(const std::string& log, std::size_t chars = 6000) {
  return log.substr(log.size() > chars ? log.size() - chars : 0);
}

// The log's lines that start with the prefix, the prefix taken off.
inline std::vector<std::string> LinesAfter(const std::string& log, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : Lines(log)) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
  }
  return found;
}

// No text key that no table holds ("@key", or the dice translator's "$$$_KEY_$$$") stands in
// the text in place of its text.
inline void ExpectNoRawKeys(const std::string& text) {
  EXPECT_EQ(text.find("\"@"), std::string::npos) << text;
  EXPECT_EQ(text.find("$$$_"), std::string::npos) << text;
}
inline void ExpectNoRawKeys(const std::vector<std::string>& lines) {
  ExpectNoRawKeys(Joined(lines));
}

// Each of the texts stands in the window's text.
inline void ExpectShows(const std::string& window, const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    EXPECT_NE(window.find(text), std::string::npos) << text << "\n" << window;
}

// No error line in the log (the fixture's check of every run also fails on them at the test's
// end; this one places the failure at the run).
inline void ExpectNoError(const std::string& log) {
  for (const std::string& line : Lines(log))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

// One window of a picture as a text: its "window <name>" line (the name as given, or followed by
// its "(Clone)") up to the next window's line of the same layer.
inline std::string WindowSection(const std::vector<std::string>& picture, const std::string& name) {
  const std::string head = "  window " + name;
  std::string text;
  bool inside = false;
  for (const std::string& line : picture) {
    if (line.rfind("  window ", 0) == 0) inside = line == head || line.rfind(head + "(", 0) == 0;
    if (inside) text += line + "\n";
  }
  return text;
}
inline std::string WindowSection(const std::string& picture, const std::string& name) {
  return WindowSection(Lines(picture), name);
}

// One window of a picture as its lines: its "window <name>(...)" line (or, for a scene object,
// the line of that name) and the lines indented under it, at any depth of the picture.
inline std::vector<std::string> WindowTree(const std::vector<std::string>& picture,
                                           const std::string& name) {
  std::vector<std::string> lines;
  std::size_t depth = std::string::npos;
  for (const std::string& line : picture) {
    const std::size_t indent = line.find_first_not_of(' ');
    if (depth != std::string::npos && indent <= depth) break;
    if (depth == std::string::npos) {
      const std::string trimmed = indent == std::string::npos ? line : line.substr(indent);
      if (trimmed.rfind("window " + name + "(", 0) != 0 && trimmed != name) continue;
      depth = indent;
    }
    lines.push_back(line);
  }
  return lines;
}

struct ClientRun {
  std::optional<int> code;
  std::string log;

  std::string LastLine() const {
    const auto lines = Lines(log);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      if (it->rfind("client_headless: ", 0) == 0) return *it;
    }
    return {};
  }
  // The states entered, in order, from their "<State> Enter" lines.
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const std::string& line : Lines(log)) {
      if (line.rfind("AppState_", 0) == 0 && line.size() > 6 &&
          line.compare(line.size() - 6, 6, " Enter") == 0) {
        states.push_back(line.substr(0, line.size() - 6));
      }
    }
    return states;
  }
  // The warning and error lines that report a file the client should have shipped: a sound
  // code without its data row, a text asset or template without its entry in the resource map,
  // a screen without its template, a collect effect without its template.
  std::vector<std::string> MissingContentLines() const {
    static constexpr const char* kMarks[] = {"Not Found",         "no guid",
                                             "TextAssetLoadFail", "prefabGuid is empty",
                                             "Not Prefab",        "No template is registered"};
    std::vector<std::string> missing;
    for (const std::string& line : Lines(log)) {
      if (line.rfind("[warning]", 0) != 0 && line.rfind("[error]", 0) != 0) continue;
      for (const char* mark : kMarks) {
        if (line.find(mark) != std::string::npos) {
          missing.push_back(line);
          break;
        }
      }
    }
    return missing;
  }
};

// Letters, digits and underscores, starting with a letter, with an underscore between two
// words: the shape of a text key, which no shown text has.
inline bool KeyShaped(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  bool joined = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_') {
      joined = joined || i + 1 < text.size();
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return joined;
}

// The key-shaped names of the shipped text keys: the platform's tables (their English ones)
// and the framework's key catalogue. Read once.
inline const std::set<std::string>& ShippedTextKeys() {
  static const std::set<std::string> keys = [] {
    std::set<std::string> found;
    const fs::path content(CONTENT_DIR);
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator(content / "Resources/localizebasic/English", error)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      const std::string body = text.str();
      const std::string marker = "\"LocalizeKey\"";
      for (std::size_t at = body.find(marker); at != std::string::npos;
           at = body.find(marker, at + 1)) {
        const std::size_t open = body.find('"', body.find(':', at + marker.size()) + 1);
        const std::size_t close = open == std::string::npos ? open : body.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string key = body.substr(open + 1, close - open - 1);
        if (KeyShaped(key)) found.insert(key);
      }
    }
    std::ifstream catalogue(content / "Localization/LocKeys.txt");
    for (std::string line; std::getline(catalogue, line);) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      if (!line.empty() && line[0] != '#' && KeyShaped(line)) found.insert(line);
    }
    return found;
  }();
  return keys;
}

// Whether a picture line (--show) shows a shipped text key as a label's text: a key handed to
// the label untranslated.
inline bool ShowsTextKey(const std::string& line) {
  if (line.rfind("| ", 0) != 0) return false;
  const std::set<std::string>& keys = ShippedTextKeys();
  for (std::size_t open = line.find('"'); open != std::string::npos;) {
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) break;
    if (keys.count(line.substr(open + 1, close - open - 1))) return true;
    open = line.find('"', close + 1);
  }
  return false;
}

// Whether a line of a client's log reports a fault every run must be free of: an error, a text
// key that no shipped table holds, or a picture line (--show) showing such a key in place of its
// text (the platform's "@key", or the dice translator's "$$$_KEY_$$$" anywhere in a label), or
// showing a shipped key itself as a label's text.
inline bool IsFaultLine(const std::string& line) {
  const bool picture = line.rfind("| ", 0) == 0;
  return line.find("[error]") != std::string::npos ||
         line.find("no text for key") != std::string::npos ||
         (picture && line.find("\"@") != std::string::npos) ||
         (picture && line.find("$$$_") != std::string::npos) || ShowsTextKey(line);
}

class ClientRunTest : public ::testing::Test {
 protected:
  ClientRunTest() {
    fs::copy(CONTENT_DIR, Content(), fs::copy_options::recursive);
    fs::create_directories(Data());
  }
  // A test that made more runs than its CTest timeout was summed over fails: its timeout would
  // fire before the runs' own bounds (see kClientTimeoutSeconds).
  ~ClientRunTest() override {
    const char* budget = std::getenv(kRunsVariable);
    if (budget == nullptr || *budget == '\0') return;
    EXPECT_LE(runs_, std::atoi(budget))
        << "the test runs the client " << runs_ << " times; its CTest timeout is summed over "
        << budget << ": list it in e2e/CMakeLists.txt with its runs";
  }

  // Every client run of the test logged no error and no untranslated key, and showed none in its
  // pictures, but the lines the test expects (ExpectFaultLine), and each of those it logged.
  void TearDown() override {
    std::vector<bool> seen(expectedFaults_.size(), false);
    for (const auto& [name, log] : runLogs_) {
      for (const std::string& line : Lines(log)) {
        if (!IsFaultLine(line)) continue;
        bool expected = false;
        for (std::size_t i = 0; i < expectedFaults_.size(); ++i) {
          if (expectedFaults_[i].first != line) continue;
          seen[i] = true;
          expected = true;
        }
        EXPECT_TRUE(expected) << name << " logged: " << line;
      }
    }
    for (std::size_t i = 0; i < expectedFaults_.size(); ++i) {
      EXPECT_TRUE(seen[i]) << "no run logged the expected line (" << expectedFaults_[i].second
                           << "): " << expectedFaults_[i].first;
    }
  }

  // The whole error or untranslated-key line the test's road provokes, with why it is right
  // that the client logs it; a run that does not log it fails as one logging another would.
  void ExpectFaultLine(const std::string& line, const std::string& why) {
    if (why.empty()) ADD_FAILURE() << "an expected line needs its reason: " << line;
    expectedFaults_.emplace_back(line, why);
  }

  fs::path Content() const { return folder_.Path() / "content"; }
  fs::path Data() const { return folder_.Path() / "data"; }
  fs::path StandinLog() const { return folder_.Path() / "standin.log"; }

  // Noon of the server's day (its zone is UTC-8) as the machine's clock has it now, as the
  // clock flags take it: a test's runs fall on one server day, at whatever hour it runs.
  static std::string ServerNoonToday() {
    const std::time_t serverNow = std::time(nullptr) - 8 * 3600;
    std::tm day{};
    gmtime_r(&serverNow, &day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT20:00:00Z", day.tm_year + 1900, day.tm_mon + 1,
                  day.tm_mday);
    return text;
  }

  // How long the stand-in holds each answer: CORVEL_E2E_STANDIN_DELAY_MS (0 when unset), so the
  // same runs pass against a slow server as against a fast one.
  static std::string StandinDelayMs() {
    const char* delay = std::getenv("CORVEL_E2E_STANDIN_DELAY_MS");
    return delay && *delay ? delay : "0";
  }

  // Starts the stand-in and waits (bounded) for its addresses.
  void StartStandin(std::vector<std::string> extra = {}) {
    std::vector<std::string> args{STANDIN_EXE, "--settings",     Content().string(),
                                  "--delay",   StandinDelayMs(), "--clock",
                                  clock_};
    args.insert(args.end(), extra.begin(), extra.end());
    // A stand-in started again writes a new log, but only once its process runs: the last one's
    // log goes first, so that its "ready" line and addresses are never read for the new one's.
    standin_.reset();
    fs::remove(StandinLog());
    standin_.emplace(args, StandinLog());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      const std::string text = ReadText(StandinLog());
      if (text.find("standin: ready\n") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      for (const std::string& line : Lines(text)) {
        std::istringstream words(line);
        std::string tag, http, base, game, target;
        if (words >> tag >> http >> base >> game >> target && tag == "standin:" && http == "http" &&
            game == "game") {
          http_ = base;
          game_ = target;
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FAIL() << "the stand-in printed no addresses:\n" << ReadText(StandinLog());
  }

  // The device profile is the shipped portrait phone unless a test gives its own. Every run has
  // a goal (the state, or goal flags among extra: --until-window, --settle), bounded in wall time
  // by the fixture's bounds alone (a test gives no --timeout); the frame limit is only a last
  // bound, far beyond any road. The lobby as the goal, with no other, is the lobby settled.
  ClientRun RunClient(std::vector<std::string> extra = {},
                      const std::string& goal = "AppState_Lobby", fs::path device = {}) {
    const bool goalFlag = std::any_of(extra.begin(), extra.end(), [](const std::string& arg) {
      return arg == "--until" || arg == "--until-window" || arg == "--settle";
    });
    if (goal.empty() && !goalFlag) {
      ADD_FAILURE() << "a run needs a goal: a state, --until-window NAME or --settle";
      return {};
    }
    if (std::find(extra.begin(), extra.end(), "--timeout") != extra.end()) {
      ADD_FAILURE() << "the fixture bounds every run (kClientTimeoutSeconds): no --timeout";
      return {};
    }
    const fs::path log = folder_.Path() / ("client" + std::to_string(++runs_) + ".log");
    if (device.empty()) device = Content() / "devices" / "phone_portrait.json";
    std::vector<std::string> args{CLIENT_EXE,
                                  "--data",
                                  Data().string(),
                                  "--content",
                                  Content().string(),
                                  "--device",
                                  device.string(),
                                  "--dt",
                                  "0.0167",
                                  "--frames",
                                  "1000000",
                                  "--timeout",
                                  std::to_string(kClientTimeoutSeconds),
                                  "--gateway",
                                  http_ + "/gateway",
                                  "--init-log",
                                  http_ + "/log/init",
                                  "--event-log",
                                  http_ + "/log/event",
                                  "--game-server",
                                  game_,
                                  "--clock",
                                  clock_};
    if (!goal.empty()) args.insert(args.end(), {"--until", goal});
    // What the lobby shows arrives after its state is entered: a run to the lobby ends once the
    // screen has settled there.
    if (goal == "AppState_Lobby" && !goalFlag) args.push_back("--settle");
    args.insert(args.end(), extra.begin(), extra.end());
    ClientRun run;
    {
      Process client(args, log);
      run.code = client.Wait(kClientKillSeconds);
    }
    run.log = ReadText(log);
    runLogs_.emplace_back(log.filename().string(), run.log);
    return run;
  }

  // The client run through the steps until the window of that name is open (the window stack
  // instantiates it as "<name>(Clone)") and shown on a settled screen, showing the screen.
  ClientRun Reach(const std::string& window, const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--show", "--until-window", window + "(Clone)"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    return RunClient(extra, "");
  }

  // The game-server calls the stand-in answered, in order: one line each.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const std::string& line : Lines(ReadText(StandinLog()))) {
      if (line.rfind("standin: call ", 0) == 0) calls.push_back(line.substr(14));
    }
    return calls;
  }
  static std::string Method(const std::string& call) { return call.substr(0, call.find(' ')); }
  // The methods of the calls the stand-in answered, in order.
  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const std::string& call : Calls()) methods.push_back(Method(call));
    return methods;
  }
  // Where the first and the last call of the method stand among the calls answered; -1 when
  // it was never called.
  long IndexOf(const std::string& method) const {
    const std::vector<std::string> methods = Methods();
    const auto at = std::find(methods.begin(), methods.end(), method);
    return at == methods.end() ? -1 : static_cast<long>(at - methods.begin());
  }
  long LastIndexOf(const std::string& method) const {
    const std::vector<std::string> methods = Methods();
    const auto at = std::find(methods.rbegin(), methods.rend(), method);
    return at == methods.rend() ? -1 : static_cast<long>(methods.rend() - at - 1);
  }
  // How many calls of the method the stand-in answered.
  int CallsOf(const std::string& method) const {
    const std::vector<std::string> methods = Methods();
    return static_cast<int>(std::count(methods.begin(), methods.end(), method));
  }
  bool Received(const std::string& method) const {
    const std::vector<std::string> methods = Methods();
    return std::find(methods.begin(), methods.end(), method) != methods.end();
  }
  // The arguments of every call of the method the stand-in answered, in order.
  std::vector<std::string> ArgsOf(const std::string& method) const {
    std::vector<std::string> args;
    for (const std::string& call : Calls()) {
      if (Method(call) != method) continue;
      const std::size_t at = call.find(" args=");
      const std::size_t end = call.find(" -> ", at);
      args.push_back(at == std::string::npos ? std::string() : call.substr(at + 6, end - at - 6));
    }
    return args;
  }
  // The line of the picture holding the text, "" when none does.
  static std::string LineOf(const std::vector<std::string>& picture, const std::string& text) {
    for (const std::string& line : picture) {
      if (line.find(text) != std::string::npos) return line;
    }
    return {};
  }
  // The picture lines (--show) printed after the given "screen: " line, up to the next, each
  // with its "| " taken off and ending in a newline.
  static std::string PictureAfter(const std::string& log, const std::string& when) {
    std::string picture;
    bool inside = false;
    for (const std::string& line : Lines(log)) {
      if (line.rfind("screen: ", 0) == 0)
        inside = line == "screen: " + when;
      else if (inside && line.rfind("| ", 0) == 0)
        picture += line.substr(2) + "\n";
    }
    return picture;
  }
  // The text picture printed at the end of the run (--show), its "| " taken off each line.
  static std::vector<std::string> EndPicture(const std::string& log) {
    return Picture(log, "end of run");
  }
  // The last text picture printed under "screen: <when>" (--show), its "| " taken off each
  // line; empty when none was.
  static std::vector<std::string> Picture(const std::string& log, const std::string& when) {
    std::vector<std::string> picture;
    std::vector<std::string> last;
    bool inPicture = false;
    for (const std::string& line : Lines(log)) {
      if (line.rfind("screen: ", 0) == 0) {
        if (inPicture) last = picture;
        inPicture = line == "screen: " + when;
        picture.clear();
      } else if (inPicture && line.rfind("| ", 0) == 0) {
        picture.push_back(line.substr(2));
      }
    }
    return inPicture ? picture : last;
  }
  // The files the stand-in served from its "/bundles/", in order: one line each.
  std::vector<std::string> Served() const {
    std::vector<std::string> names;
    for (const std::string& line : Lines(ReadText(StandinLog()))) {
      if (line.rfind("standin: bundle ", 0) == 0) names.push_back(line.substr(16));
    }
    return names;
  }
  // The run's content copy plays the five-dice app: its game settings in place of the default.
  void UseDiceGame() {
    fs::copy_file(Content() / "Settings" / "Games" / "Yacht" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  // The run's level table: levels 2 to `level` need one point each and the next more than any
  // match earns, so a won match lands on `level`.
  void LevelsUpTo(int level) {
    const fs::path levels = Content() / "Settings" / "Progression" / "Levels.json";
    std::string text = ReadText(levels);
    const std::size_t from = text.find("\"levelData\": [");
    const std::size_t to = from == std::string::npos ? from : text.find(']', from);
    ASSERT_NE(from, std::string::npos) << "the shipped level table has no levelData";
    ASSERT_NE(to, std::string::npos);
    std::string table = "\"levelData\": [{\"experiencePointThreshold\": 0}";
    for (int each = 1; each <= level; ++each) table += ", {\"experiencePointThreshold\": 1}";
    table += ", {\"experiencePointThreshold\": 900000}]";
    text.replace(from, to + 1 - from, table);
    std::ofstream(levels, std::ios::binary | std::ios::trunc) << text;
  }

  // The English text the content ships for a key ("" when it ships none).
  std::string ShippedText(const std::string& key) const {
    const std::string table =
        ReadText(Content() / "Resources" / "localizebasic" / "English" / "Localize_Basic.json");
    const std::string marker = "\"LocalizeKey\": \"" + key + "\", \"value\": \"";
    const std::size_t at = table.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t start = at + marker.size();
    return table.substr(start, table.find('"', start) - start);
  }

  testing_support::TempDataFolder folder_;
  // The instant both the stand-in and the client start their clocks at (set it before starting
  // them): noon of today's server day unless a test names another.
  std::string clock_ = ServerNoonToday();
  std::optional<Process> standin_;
  std::string http_;
  std::string game_;
  int runs_ = 0;
  // Each client run's log, by its file's name, for the check of its faults.
  std::vector<std::pair<std::string, std::string>> runLogs_;
  // The fault lines the test expects, each with its reason.
  std::vector<std::pair<std::string, std::string>> expectedFaults_;
};

}  // namespace e2e
