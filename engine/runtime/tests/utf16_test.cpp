#include "engine/runtime/utf16.h"

#include <gtest/gtest.h>

#include "engine/runtime/exception.h"

namespace {

// U+1F600 (one code point, two UTF-16 units, four UTF-8 bytes) and U+00E9 (one unit, two
// bytes) make byte counts, unit counts and code point counts all differ.
const std::string kGrin = "\xF0\x9F\x98\x80";
const std::string kEAcute = "\xC3\xA9";
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Test, LengthCountsCodeUnits) {
  struct Case {
    std::string text;
    std::size_t units;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {kEAcute, 1},
      {kGrin, 2},
      {"a" + kGrin + "b" + kEAcute, 5},
      {"\xE4\xB8\xAD\xE6\x96\x87", 2},  // two CJK characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rt::u16::Length(c.text), c.units);
    EXPECT_EQ(rt::u16::ToUtf16(c.text).size(), c.units);
  }
}

TEST(Utf16Test, RoundTripsThroughUtf16AndLittleEndianBytes) {
  std::string text = "K\xC3\xA9y" + kGrin;
  std::u16string units = rt::u16::ToUtf16(text);
  ASSERT_EQ(units.size(), 5u);
  EXPECT_EQ(units[3], 0xD83D);
  EXPECT_EQ(units[4], 0xDE00);
  EXPECT_EQ(rt::u16::ToUtf8(units), text);

  std::vector<std::uint8_t> bytes = rt::u16::ToUtf16LeBytes(text);
  std::vector<std::uint8_t> expected = {0x4B, 0x00, 0xE9, 0x00, 0x79, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(rt::u16::FromUtf16LeBytes(bytes), text);
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string input;
    std::string output;
  } cases[] = {
      {"a\xFF"
       "b",
       "a" + kReplacement + "b"},
      {"\xC3", kReplacement},      // truncated two-byte sequence
      {"\xE2\x82", kReplacement},  // truncated three-byte sequence: one U+FFFD
      {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // encoded surrogate
      {"\xC0\xAF", kReplacement + kReplacement},                     // overlong
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    EXPECT_EQ(rt::u16::ToUtf8(rt::u16::ToUtf16(c.input)), c.output);
  }
  // A lone surrogate unit and an odd trailing byte also come out as U+FFFD.
  EXPECT_EQ(rt::u16::ToUtf8(std::u16string{u'a', char16_t(0xD800)}), "a" + kReplacement);
  std::vector<std::uint8_t> odd = {0x41, 0x00, 0x42};
  EXPECT_EQ(rt::u16::FromUtf16LeBytes(odd), "A" + kReplacement);
}

TEST(Utf16Test, SubstringCutsByUnitsAndSplitsPairsIntoReplacement) {
  std::string text = "ab" + kGrin + "cd";  // units: a b D83D DE00 c d
  EXPECT_EQ(rt::u16::Substring(text, 2, 2), kGrin);
  EXPECT_EQ(rt::u16::Substring(text, 4), "cd");
  EXPECT_EQ(rt::u16::Substring(text, 0, 3), "ab" + kReplacement);
  EXPECT_EQ(rt::u16::Substring(text, 3, 2), kReplacement + "c");
  EXPECT_EQ(rt::u16::Substring(text, 6), "");
  EXPECT_THROW(rt::u16::Substring(text, 7), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(rt::u16::Substring(text, 5, 2), rt::ArgumentOutOfRangeException);
  EXPECT_EQ(rt::u16::CodeUnitAt(text, 3), 0xDE00);
  EXPECT_THROW(rt::u16::CodeUnitAt(text, 6), rt::IndexOutOfRangeException);
}

TEST(Utf16Test, IndexOfCountsUnits) {
  std::string text = kGrin + "x" + kEAcute + "x";
  EXPECT_EQ(rt::u16::IndexOf(text, "x"), 2);
  EXPECT_EQ(rt::u16::IndexOf(text, "x", 3), 4);
  EXPECT_EQ(rt::u16::IndexOf(text, kEAcute), 3);
  EXPECT_EQ(rt::u16::IndexOf(text, u'x', 5), -1);
  EXPECT_EQ(rt::u16::IndexOf(text, "", 5), 5);
  EXPECT_EQ(rt::u16::IndexOf(text, "y"), -1);
  EXPECT_EQ(rt::u16::LastIndexOf(text, "x"), 4);
  EXPECT_THROW(rt::u16::IndexOf(text, "x", 6), rt::ArgumentOutOfRangeException);
}

TEST(Utf16Test, PadsToUnitWidth) {
  EXPECT_EQ(rt::u16::PadLeft(kGrin, 4), "  " + kGrin);
  EXPECT_EQ(rt::u16::PadRight(kEAcute, 3, u'.'), kEAcute + "..");
  EXPECT_EQ(rt::u16::PadLeft("abc", 2), "abc");
  EXPECT_EQ(rt::u16::PadLeft("7", 3, u'0'), "007");
}

TEST(Utf16Test, ReverseWorksOnUnits) {
  EXPECT_EQ(rt::u16::Reverse("abc" + kEAcute), kEAcute + "cba");
  // The pair's halves swap places, so neither forms a character any more.
  EXPECT_EQ(rt::u16::Reverse("a" + kGrin), kReplacement + kReplacement + "a");
}

TEST(Utf16Test, CodePointsDecodeInOrder) {
  std::vector<char32_t> expected = {U'a', 0x1F600, 0xE9};
  EXPECT_EQ(rt::u16::CodePoints("a" + kGrin + kEAcute), expected);
}

TEST(Utf16Test, ClassifiesAsTheManagedCharDoes) {
  struct Case {
    char32_t c;
    bool white, digit, letter;
  } cases[] = {
      {U' ', true, false, false},    {U'\t', true, false, false},  {0x85, true, false, false},
      {0xA0, true, false, false},    {0x2028, true, false, false}, {0x3000, true, false, false},
      {0x200B, false, false, false},  // zero-width space is not white space
      {U'7', false, true, false},    {0x0663, false, true, false},  // Arabic-Indic three
      {0xFF15, false, true, false},                                 // full-width five
      {U'x', false, false, true},    {0xE9, false, false, true},   {0x4E2D, false, false, true},
      {0x00B2, false, false, false},  // superscript two is No, not Nd
      {0xD83D, false, false, false},  // a surrogate half is nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.c));
    EXPECT_EQ(rt::u16::IsWhiteSpace(c.c), c.white);
    EXPECT_EQ(rt::u16::IsDigit(c.c), c.digit);
    EXPECT_EQ(rt::u16::IsLetter(c.c), c.letter);
  }
}

TEST(Utf16Test, InvariantCaseMappingIsOneToOne) {
  EXPECT_EQ(rt::u16::ToUpperInvariant("stra\xC3\x9F"
                                      "e \xC3\xA9t\xC3\xA9"),
            "STRA\xC3\x9F"
            "E \xC3\x89T\xC3\x89");                           // ß stays, é -> É
  EXPECT_EQ(rt::u16::ToLowerInvariant("I\xC4\xB0Z"), "iiz");  // simple mapping of U+0130
  EXPECT_EQ(rt::u16::ToLowerInvariant("ABC" + kGrin), "abc" + kGrin);
  EXPECT_EQ(rt::u16::ToUpperInvariant(U'\u0101'), U'\u0100');
}

}  // namespace

namespace {

TEST(Utf16TitleCaseTest, FirstLetterOfEachWordUpAcronymsKept) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"", ""},
                        {"januar", "Januar"},
                        {"mARCH madness", "March Madness"},
                        {"NASA day", "NASA Day"},
                        {"\xC3\xA9t\xC3\xA9 2024-juin", "\xC3\x89t\xC3\xA9 2024-Juin"},
                        {"  x", "  X"}};
  for (const Case& c : cases) EXPECT_EQ(rt::u16::ToTitleCaseInvariant(c.in), c.out) << c.in;
}

}  // namespace
