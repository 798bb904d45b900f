// The module checks and the timed log scan that the five-dice, Solitaire and Rozed rules share.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/message_pack_serializer.h"
#include "games/rules/common/corvel_module.h"
#include "games/rules/common/game_log.h"

namespace {

using Corvel::GameLogic::IGameLog;
using Corvel::GameLogic::ScanTimedLogs;
using Corvel::GameLogic::Common::Base_P_2_E_Module;

TEST(RuleModuleTest, CheckRandomAndCompareDictionary) {
  using L = rt::NList<int32_t>;
  struct RandomCase {
    const char* name;
    L l, r;
    bool expected;
  };
  // L() stands for an absent array and L::Empty() for a present one without elements. Two empty
  // arrays are equal yet expected to fail, because the check demands values to compare.
  const std::vector<RandomCase> random_cases = {
      {"equal", L{1, 2}, L{1, 2}, true},
      {"one element differs", L{1, 2}, L{1, 3}, false},
      {"both empty", L::Empty(), L::Empty(), false},
      {"lengths differ", L{1}, L{1, 1}, false},
      {"left absent", L(), L{1}, false},
      {"right absent", L{1}, L(), false},
      {"both absent", L(), L(), false},
  };
  for (const auto& c : random_cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Base_P_2_E_Module::CheckRandom(c.l, c.r), c.expected);
  }

  using D = rt::Dictionary<int32_t, int32_t>;
  // Returns an optional so that a row can tell an absent map, nullopt, from a present empty one,
  // map({}). Two of either kind compare as equal, unlike the arrays above.
  const auto map = [](std::initializer_list<std::pair<int32_t, int32_t>> entries) {
    D d;
    for (auto [k, v] : entries) d.Add(k, v);
    return std::optional<D>(std::move(d));
  };
  struct MapCase {
    const char* name;
    std::optional<D> l, r;
    bool expected;
  };
  // In the "counts differ" row each entry of the left map is also in the right one, so the loop
  // over the left would find no difference; the count comparison is what refuses it.
  const std::vector<MapCase> map_cases = {
      {"both absent", std::nullopt, std::nullopt, true},
      {"one absent", map({{1, 2}}), std::nullopt, false},
      {"other absent", std::nullopt, map({{1, 2}}), false},
      {"equal", map({{1, 2}}), map({{1, 2}}), true},
      {"value differs", map({{1, 2}}), map({{1, 3}}), false},
      {"key differs", map({{1, 2}}), map({{2, 2}}), false},
      {"counts differ", map({{1, 2}}), map({{1, 2}, {3, 4}}), false},
      {"both empty", map({}), map({}), true},
      {"order does not matter", map({{1, 2}, {3, 4}}), map({{3, 4}, {1, 2}}), true},
  };
  for (const auto& c : map_cases) {
    SCOPED_TRACE(c.name);
    // An absent map is passed as nullptr; otherwise the pointer goes into the optional held by the
    // row, which outlives the call.
    EXPECT_EQ(Base_P_2_E_Module::CompareDictionary(c.l ? &*c.l : nullptr, c.r ? &*c.r : nullptr),
              c.expected);
  }
}

struct Sample {
  int32_t a = 0;
  std::string b;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Tests.Sample"));
    v.Member(rt::Field("a", &Sample::a).Key(0));
    v.Member(rt::Field("b", &Sample::b).Key(1));
  }
};

// The round trip comes first to show that Sample itself can be decoded, so the empty results
// further down are due to the bytes.
TEST(RuleModuleTest, DeserializeGivesEmptyForBytesThatAreNotTheTarget) {
  Sample sample{5, "x"};
  const auto bytes = eng::MessagePackSerializer::Serialize(sample);
  const auto back = Base_P_2_E_Module::Deserialize<Sample>(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->a, 5);
  EXPECT_EQ(back->b, "x");

  const std::vector<std::vector<uint8_t>> bad = {
      {},                  // nothing
      {0xC1},              // never used
      {0x92, 0xA1, 0x61},  // an array cut short, a text where a number goes
      {0xDC, 0xFF, 0xFF},  // a count larger than the bytes
  };
  for (const auto& bytes_case : bad) {
    std::optional<Sample> result;
    // The result is declared outside the macro so that it can be checked afterwards: the decoder's
    // exceptions must end up as an empty optional and not reach the caller.
    EXPECT_NO_THROW(result = Base_P_2_E_Module::Deserialize<Sample>(bytes_case));
    EXPECT_FALSE(result.has_value());
  }
}

// A game that records which logs were applied at which time.
struct Game {
  // Action receives the game but no time, so a test sets this before each scan to the time it
  // passes to the scan.
  int32_t time = 0;
  std::vector<std::string> applied;
};

class Log : public IGameLog<Game> {
 public:
  Log(std::string name, int64_t time) : name_(std::move(name)), time_(time) {}
  void Action(Game& game) override {
    game.applied.push_back(name_ + "@" + std::to_string(game.time));
  }
  int64_t TimeMs() const override { return time_; }
  void SetTimeMs(int64_t value) override { time_ = value; }
  bool Proceed() const override { return proceed_; }
  void SetProceed(bool value) override { proceed_ = value; }

 private:
  std::string name_;
  int64_t time_;
  bool proceed_ = false;
};

TEST(TimedLogScanTest, LogsApplyInTheStepOfTheirTimeOnly) {
  struct Case {
    const char* name;
    std::vector<int64_t> times;
    std::vector<int32_t> steps;  // game times of the update steps
    std::vector<std::string> applied;
    std::vector<int32_t> cursors;  // after each step
  };
  // The cursor moves when a log is applied, not when one is passed over. With a log at 120, steps
  // 50 and 100 stop at it as still to come, while 150 and 200 pass over it as past, and the cursor
  // stays 0. With 50 and 0 at step 100, the first is passed over and applying the second takes the
  // cursor straight to 2.
  const std::vector<Case> cases = {
      {"a new log is applied at once and stamped", {0}, {150}, {"0@150"}, {1}},
      {"replay logs wait for their step",
       {100, 200},
       {50, 100, 150, 200},
       {"0@100", "1@200"},
       {0, 1, 1, 2}},
      {"a time between two steps is never met", {120}, {50, 100, 150, 200}, {}, {0, 0, 0, 0}},
      {"a past log is passed over, the later new one applied", {50, 0}, {100}, {"1@100"}, {2}},
      {"a future log holds back the new one behind it",
       {200, 0},
       {100, 200},
       {"0@200", "1@200"},
       {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    std::vector<std::shared_ptr<Log>> logs;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      // The index serves as the name, so "1@200" means the second log, applied at step 200.
      logs.push_back(std::make_shared<Log>(std::to_string(i), c.times[i]));
    }
    // Shared by all steps of a case, so a scan resumes behind the last applied log.
    int32_t cursor = 0;
    std::vector<int32_t> cursors;
    for (int32_t step : c.steps) {
      game.time = step;
      ScanTimedLogs(game, logs, cursor, step);
      cursors.push_back(cursor);
    }
    EXPECT_EQ(game.applied, c.applied);
    EXPECT_EQ(cursors, c.cursors);
  }
}

TEST(TimedLogScanTest, AStampedLogKeepsItsTimeAndAnAppliedOneIsNotAppliedAgain) {
  Game game;
  std::vector<std::shared_ptr<Log>> logs{std::make_shared<Log>("a", 0)};
  int32_t cursor = 0;
  game.time = 150;
  ScanTimedLogs(game, logs, cursor, 150);
  EXPECT_EQ(logs[0]->TimeMs(), 150);
  EXPECT_TRUE(logs[0]->Proceed());
  // Back at the start and at the same time, the log's stamp of 150 would count as due now. The
  // applied mark, tested before the time, is what prevents a second run.
  cursor = 0;  // even from the start again
  game.time = 150;
  ScanTimedLogs(game, logs, cursor, 150);
  EXPECT_EQ(game.applied, std::vector<std::string>{"a@150"});
}

}  // namespace
