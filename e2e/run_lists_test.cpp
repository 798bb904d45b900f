// The tests that make more than one run are listed by name in e2e/CMakeLists.txt, so that
// CTest gives them the time of their runs: a name there that matches no test (one renamed or
// removed) would leave the test it meant with a single run's time.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ListedPatterns() {
  std::vector<std::string> patterns;
  std::istringstream in(E2E_LISTED_RUNS);
  for (std::string pattern; std::getline(in, pattern, ':');) {
    if (!pattern.empty()) patterns.push_back(pattern);
  }
  return patterns;
}

TEST(E2eRunListsTest, EveryTestListedForMoreRunsExists) {
  std::vector<std::string> names;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j)
      names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
  }
  const std::vector<std::string> patterns = ListedPatterns();
  ASSERT_FALSE(patterns.empty());
  for (const std::string& pattern : patterns) {
    bool found = false;
    for (const std::string& name : names)
      found = found || fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    EXPECT_TRUE(found) << pattern << " is listed in e2e/CMakeLists.txt but names no test";
  }
}

}  // namespace
