#include "engine/runtime/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/exception.h"

namespace regex_test {

// Every word of the search must occur, in any order.
std::string AllWords(const std::vector<std::string>& words) {
  std::string pattern;
  for (const std::string& word : words) pattern += "(?=.*" + rt::Regex::Escape(word) + ")";
  return pattern + ".*";
}

TEST(RegexTest, LookAheadsDemandEveryWordInAnyOrderAndIgnoreCaseFoldsLetters) {
  const rt::Regex search(AllWords({"sound", "effects"}), rt::RegexOptions::IgnoreCase);
  struct Case {
    const char* text;
    bool matches;
  };
  for (const Case& c :
       {Case{"Sound Effects", true}, Case{"EFFECTS of the sound", true}, Case{"Sound", false},
        Case{"effects", false}, Case{"", false}, Case{"Son effets sonores", false}}) {
    EXPECT_EQ(search.IsMatch(c.text), c.matches) << c.text;
  }
  const rt::Regex exact(AllWords({"sound"}));
  EXPECT_FALSE(exact.IsMatch("SOUND"));
  EXPECT_TRUE(exact.IsMatch("a sound"));
  // Letters beyond ASCII fold too.
  EXPECT_TRUE(
      rt::Regex(AllWords({"überraschung"}), rt::RegexOptions::IgnoreCase).IsMatch("ÜBERRASCHUNG!"));
}

TEST(RegexTest, AnEscapedWordMatchesOnlyItselfLiterally) {
  const std::string specials = "a.b*c+d?e|f{1}[g](h)^i$j#k\\l m";
  const std::string escaped = rt::Regex::Escape(specials);
  EXPECT_EQ(escaped, "a\\.b\\*c\\+d\\?e\\|f\\{1\\}\\[g\\]\\(h\\)\\^i\\$j\\#k\\\\l\\ m");
  const rt::Regex literal("^" + escaped + "$");
  EXPECT_TRUE(literal.IsMatch(specials));
  EXPECT_FALSE(literal.IsMatch("aXb*c+d?e|f{1}[g](h)^i$j#k\\l m"));
  // Unescaped, the same text is a different pattern (or none at all).
  EXPECT_FALSE(rt::Regex::TryCreate("(h").has_value());
  EXPECT_TRUE(rt::Regex("^" + rt::Regex::Escape("(h") + "$").IsMatch("(h"));
  EXPECT_EQ(rt::Regex::Escape("tab\there\nline"), "tab\\there\\nline");
  EXPECT_TRUE(rt::Regex(rt::Regex::Escape("tab\there")).IsMatch("a tab\there"));
  EXPECT_EQ(rt::Regex::Escape("plain-word_1"), "plain-word_1");
}

TEST(RegexTest, AnEmptyPatternAndAnEmptyLookAheadMatchEverything) {
  for (const char* text : {"", "anything", "ÄÖÜ"}) {
    EXPECT_TRUE(rt::Regex("").IsMatch(text)) << text;
    EXPECT_TRUE(rt::Regex(AllWords({""})).IsMatch(text)) << text;
    EXPECT_TRUE(rt::Regex(AllWords({"", ""}), rt::RegexOptions::IgnoreCase).IsMatch(text)) << text;
  }
}

TEST(RegexTest, ABadPatternThrowsWithItsOffsetAndTryCreateAnswersNone) {
  try {
    rt::Regex bad("ab(c");
    FAIL() << "compiled a bad pattern";
  } catch (const rt::ArgumentException& failure) {
    EXPECT_NE(failure.Message().find("ab(c"), std::string::npos) << failure.Message();
    EXPECT_NE(failure.Message().find("offset 4"), std::string::npos) << failure.Message();
  }
  EXPECT_FALSE(rt::Regex::TryCreate("[z-a]").has_value());
  const auto good = rt::Regex::TryCreate("z+", rt::RegexOptions::IgnoreCase);
  ASSERT_TRUE(good.has_value());
  EXPECT_TRUE(good->IsMatch("ZZ"));
  EXPECT_EQ(good->pattern(), "z+");
}

TEST(RegexTest, MatchGivesGroupsOffsetsAndNoneForGroupsThatDidNotTakePart) {
  const rt::Regex param("[?&]id=([^&#]*?)(?:&|/?$)|(none)", rt::RegexOptions::IgnoreCase);
  const rt::RegexMatch match = param.Match("https://x/?a=1&ID=42&b=2");
  ASSERT_TRUE(match);
  EXPECT_EQ(match.Group(0), std::optional<std::string>("&ID=42&"));
  EXPECT_EQ(match.Group(1), std::optional<std::string>("42"));
  EXPECT_EQ(match.Group(2), std::nullopt);
  EXPECT_EQ(match.Group(3), std::nullopt);
  EXPECT_EQ(match.GroupCount(), 3u);
  EXPECT_EQ(match.Index(), 14u);
  EXPECT_FALSE(param.Match("https://x/?a=1"));
  // From an offset past the first occurrence the next one is found; past the end nothing.
  const rt::Regex digit("[0-9]");
  EXPECT_EQ(digit.Match("a1b2", 2).Group(0), std::optional<std::string>("2"));
  EXPECT_FALSE(digit.Match("a1b2", 9));
}

TEST(RegexTest, MultilineAndSinglelineChangeAnchorsAndTheDot) {
  EXPECT_FALSE(rt::Regex("^b$").IsMatch("a\nb\nc"));
  EXPECT_TRUE(rt::Regex("^b$", rt::RegexOptions::Multiline).IsMatch("a\nb\nc"));
  EXPECT_FALSE(rt::Regex("a.b").IsMatch("a\nb"));
  EXPECT_TRUE(rt::Regex("a.b", rt::RegexOptions::Singleline | rt::RegexOptions::IgnoreCase)
                  .IsMatch("A\nB"));
}

TEST(RegexTest, TextThatIsNotUtf8MatchesNothingAndCopiesShareTheCompiledPattern) {
  const rt::Regex any(".*");
  EXPECT_FALSE(any.IsMatch(std::string("\xff\xfe", 2)));
  EXPECT_FALSE(any.Match(std::string("ok\xc3", 3)));
  const rt::Regex copy = any;
  EXPECT_TRUE(copy.IsMatch("fine"));
  EXPECT_TRUE(rt::Regex::IsMatch("Hello", "hello", rt::RegexOptions::IgnoreCase));
}

TEST(RegexTest, MatchesFindsEveryWordOfAnyScriptInOrder) {
  const rt::Regex words("\\w+");
  std::vector<std::string> found;
  std::vector<std::size_t> at;
  for (const rt::RegexMatch& match : words.Matches("Où est 42, naïve-ÉTÉ?")) {
    found.push_back(*match.Group(0));
    at.push_back(match.Index());
  }
  EXPECT_EQ(found, (std::vector<std::string>{"Où", "est", "42", "naïve", "ÉTÉ"}));
  EXPECT_EQ(at.front(), 0u);
  EXPECT_TRUE(words.Matches("  ,;").empty());
  // Empty matches step on by a whole character, never into the middle of one.
  EXPECT_EQ(rt::Regex("x*").Matches("éa").size(), 3u);
  EXPECT_TRUE(rt::Regex("^\\d+$").IsMatch("٤٢")) << "digits of other scripts";
}

}  // namespace regex_test
