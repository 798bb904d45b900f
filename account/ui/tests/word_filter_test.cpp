// The nickname word filter: where a pattern's word may stand, case, one-character and
// all-asterisk patterns, parentheses, and an empty list.
#include "account/ui/word_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace word_filter_test {

using Corvel::Outgame::WordFilter;

TEST(WordFilterTest, EachPatternForbidsTheNicknamesOfItsKind) {
  struct Case {
    std::vector<std::string> patterns;
    std::vector<std::string> forbidden;
    std::vector<std::string> allowed;
  };
  const std::vector<Case> cases = {
      {{"bad"}, {"bad", "BAD", "Bad"}, {"badge", "mybad", "xbadx"}},
      {{"bad*"}, {"bad", "badge", "BADGE"}, {"mybad", "xbadx"}},
      {{"*bad"}, {"bad", "mybad", "MyBad"}, {"badge", "xbadx"}},
      {{"*bad*"}, {"bad", "xbadx", "badge", "mybad"}, {"bda", "ba"}},
      {{"BaD"}, {"bad", "bAd"}, {"badx"}},
      {{"b"}, {}, {"b", "bad", "abc"}},
      {{"**"}, {}, {"anyone", "x"}},
      {{"***", "bad"}, {"bad"}, {"anyone", "badly"}},
      {{"(bad)"}, {"x(bad)y", "(bad)"}, {"bad", "xbadx"}},
      {{}, {}, {"bad", "anything"}},
      {{"bad", "*worse*"}, {"bad", "noworseyet"}, {"badly"}},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const auto& pattern : c.patterns) name += "[" + pattern + "]";
    SCOPED_TRACE(name);
    const WordFilter filter(c.patterns);
    for (const auto& nickname : c.forbidden)
      EXPECT_TRUE(filter.IsForbiddenWord(nickname)) << nickname;
    for (const auto& nickname : c.allowed)
      EXPECT_FALSE(filter.IsForbiddenWord(nickname)) << nickname;
  }
  // A one-character pattern lands in no kind; wildcards alone name no word and are left out.
  EXPECT_EQ(WordFilter({"b"}).Count(), 0u);
  EXPECT_EQ(WordFilter({"**", "bad", "bad*"}).Count(), 2u);
}

}  // namespace word_filter_test
