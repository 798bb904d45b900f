/*
 * Exercises small helpers for numbers, text, dates, streams, geometry, scene objects and
 * callbacks, mostly through tables of inputs and expected results. Many of them promise a fallback
 * instead of an exception, so the cases lean towards absent, empty, oversized and failing input.
 * Most tests stand alone. The scene tests share a fixture with a frame driver, because a deferred
 * destruction takes effect only when a frame ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "framework/core/extensions/date_time_extensions.h"
#include "framework/core/extensions/delegate_extensions.h"
#include "framework/core/extensions/game_object_extensions.h"
#include "framework/core/extensions/geometry_extensions.h"
#include "framework/core/extensions/int_extensions.h"
#include "framework/core/extensions/stream_extensions.h"
#include "framework/core/extensions/string_extensions.h"
#include "testing/frame_driver.h"

namespace {

TEST(IntExtensionsTest, RomanNumerals) {
  struct Case {
    int32_t number;
    const char* text;
  };
  // Zero has no numeral and gives an empty text, a negative number gets a minus sign, and from
  // 4000 on the M is simply repeated.
  const Case cases[] = {{1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {-14, "-XIV"}, {0, ""},
                        {4000, "MMMM"},    {9, "IX"},           {40, "XL"},    {444, "CDXLIV"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(KVX::IntExtensions::ToRomanNumeral(c.number), c.text);
  }
  const std::string smallest =
      KVX::IntExtensions::ToRomanNumeral(std::numeric_limits<int32_t>::min());
  // The magnitude of the smallest int32 is 2147483648, one more than an int32 can hold, so the
  // comparison goes through an unsigned argument.
  EXPECT_EQ(smallest, "-" + KVX::IntExtensions::ToRomanNumeral(2147483648u));
  // 2147483648 is 2147483 thousands and 648, and 648 takes eight letters.
  EXPECT_EQ(smallest.size(), 1u + 2147483u + 8u);  // "-", 2,147,483 "M", "DCXLVIII"
}

TEST(StringExtensionsTest, SafeParsingFallsBackToTheDefault) {
  EXPECT_EQ(KVX::StringExtensions::ToInt32(" -42 ", 7), -42);
  EXPECT_EQ(KVX::StringExtensions::ToInt32("4.5", 7), 7);
  // One above the int32 maximum falls back to the default, while the 64-bit read on the next line
  // can hold it.
  EXPECT_EQ(KVX::StringExtensions::ToInt32("2147483648", 7), 7);
  EXPECT_EQ(KVX::StringExtensions::ToLong("2147483648", 7), 2147483648LL);
  // A comma between thousands is accepted, and so is an exponent in the next case.
  EXPECT_FLOAT_EQ(KVX::StringExtensions::ToFloat("1,234.5", 0), 1234.5f);
  EXPECT_DOUBLE_EQ(KVX::StringExtensions::ToDouble("1e3", 0), 1000.0);
  EXPECT_DOUBLE_EQ(KVX::StringExtensions::ToDouble("abc", -1), -1.0);
}

TEST(StringExtensionsTest, MembershipTreatsAbsentTextsAsEqual) {
  const std::vector<rt::NStr> list = {"a", nullptr, "b"};
  EXPECT_TRUE(KVX::StringExtensions::MatchesAny("b", list));
  EXPECT_TRUE(KVX::StringExtensions::MatchesAny(nullptr, list));
  // An empty text is not the same as an absent one: the list holds a null but no empty entry.
  EXPECT_FALSE(KVX::StringExtensions::MatchesAny("", list));
  // Nothing matches an empty list.
  EXPECT_FALSE(KVX::StringExtensions::MatchesAny("a", {}));
  EXPECT_TRUE(KVX::StringExtensions::Contains(list, "a"));
}

TEST(StringExtensionsTest, EmojiSequencesAreRemovedWhole) {
  struct Case {
    const char* input;
    const char* output;
  };
  // Some literals are split before a "b" because a hex escape takes in all the hex digits that
  // follow it. A sequence must go as a whole: a keycap loses its digit along with its two marks,
  // and a family loses the joiners between its members. A heart is removed only when the variation
  // selector FE0F follows it, and a digit only as part of a keycap.
  const Case cases[] = {
      {"hi \xF0\x9F\x98\x80!", "hi !"},  // U+1F600
      {"a\xE2\x9D\xA4\xEF\xB8\x8F"
       "b",
       "ab"},  // heart + FE0F
      {"a\xE2\x9D\xA4"
       "b",
       "a\xE2\x9D\xA4"
       "b"},                                       // text-style heart kept
      {"1\xEF\xB8\x8F\xE2\x83\xA3 2", " 2"},       // keycap 1
      {"#1", "#1"},                                // digits stay
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD.", "."},  // thumbs up, skin tone
      {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7x", "x"},  // family
      {"\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7|", "|"},  // flag KR
      {"\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE"
       "\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF!",
       "!"},                                                     // flag of England
      {"\xF0\x9F\xAB\xA9 new", " new"},                          // U+1FAE9 (16.0)
      {"caf\xC3\xA9 \xE4\xB8\xAD", "caf\xC3\xA9 \xE4\xB8\xAD"},  // not emoji
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(KVX::StringExtensions::RemoveEmojis(c.input), c.output);
  }
}

TEST(StringExtensionsTest, CjkCharactersAreRemoved) {
  // Hangul, kana, ideographs, half-width katakana and an extension-B ideograph go; Latin and
  // the full-width Latin letters (below the ranges) stay.
  EXPECT_EQ(KVX::StringExtensions::RemoveCJKCharacters(
                "a\xED\x95\x9C"
                "b\xE3\x81\x82\xE4\xB8\xAD\xEF\xBD\xB6\xF0\xA0\x80\x80"
                "c\xEF\xBC\xA1"),
            "abc\xEF\xBC\xA1");
  // An accented Latin letter takes several bytes in UTF-8 too, so being outside ASCII is not
  // enough to be removed.
  EXPECT_EQ(KVX::StringExtensions::RemoveCJKCharacters("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(StringExtensionsTest, ReverseSearchAndTruncateCountUtf16Units) {
  EXPECT_EQ(KVX::StringExtensions::Reverse("abc"), "cba");
  // Matches do not overlap: after the one at 0 the search goes on at 2, so index 1 is not
  // reported.
  EXPECT_EQ(KVX::StringExtensions::AllIndicesOf("aaaa", "aa"), (std::vector<int32_t>{0, 2}));
  // The accented letter is two bytes in UTF-8 but one UTF-16 unit, so the first x is at 1 and not
  // at 2.
  EXPECT_EQ(KVX::StringExtensions::AllIndicesOf("\xC3\xA9xx\xC3\xA9x", "x"),
            (std::vector<int32_t>{1, 2, 4}));
  // An empty search text gives no matches rather than one at each position.
  EXPECT_TRUE(KVX::StringExtensions::AllIndicesOf("abc", "").empty());
  // The limit includes the suffix: of four units, three are left for the text and one goes to "x".
  // A text that already fits gets no suffix, as the next case shows.
  EXPECT_EQ(KVX::StringExtensions::Truncate("abcdef", 4, "x"), "abcx");
  EXPECT_EQ(KVX::StringExtensions::Truncate("abcdef", 6, "x"), "abcdef");
  EXPECT_EQ(KVX::StringExtensions::Truncate("abcdef", 3, nullptr), "abc");
  // An absent text becomes an empty one, without the suffix.
  EXPECT_EQ(KVX::StringExtensions::Truncate(nullptr, 3, "x"), "");
}

TEST(StringBuilderExtensionsTest, AppendAndSearch) {
  std::string sb;
  // Append returns the builder it was given, which is what lets the calls be nested.
  KVX::StringBuilderExtensions::AppendLine(KVX::StringBuilderExtensions::Append(sb, "a", "b"), "c");
  EXPECT_EQ(sb, "abc\n");
  struct Case {
    const char* text;
    const char* find;
    int start;
    bool ignoreCase;
    int expected;
  };
  // In "aab" the first a starts a match that fails, and the search must resume at the very next
  // position to find the one at 1. In "xab" the match runs off the end and must stop there. A
  // start equal to the length finds nothing, and neither does an empty search text, for which
  // std::string::find would return the start.
  const Case cases[] = {
      {"aab", "ab", 0, false, 1},     {"xab", "abc", 0, false, -1},
      {"<size=", "SIZE", 0, true, 1}, {"<size=", "SIZE", 0, false, -1},
      {"abab", "ab", 1, false, 2},    {"abc", "c", 3, false, -1},
      {"", "a", 0, false, -1},        {"abc", "", 0, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << c.find);
    EXPECT_EQ(KVX::StringBuilderExtensions::IndexOf(c.text, c.find, c.start, c.ignoreCase),
              c.expected);
  }
}

TEST(DateTimeExtensionsTest, EpochCountsTruncateTowardZero) {
  // Ticks are 100 nanoseconds, so 5,000,000 of them are half a second and this moment lies 0.5 s
  // before the epoch. Truncation gives 0 where rounding down would give -1.
  const rt::DateTime justBefore =
      rt::DateTime(1969, 12, 31, 23, 59, 59, rt::DateTimeKind::Utc).AddTicks(5'000'000);
  EXPECT_EQ(KVX::DateTimeExtensions::SecondsSinceEpoch(justBefore), 0);
  EXPECT_EQ(KVX::DateTimeExtensions::SecondsSinceEpoch(
                rt::DateTime(1969, 12, 31, 23, 59, 59, rt::DateTimeKind::Utc)),
            -1);
  const rt::DateTime later(2021, 1, 2, 3, 4, 5, rt::DateTimeKind::Utc);
  EXPECT_EQ(KVX::DateTimeExtensions::MillisecondsSinceEpoch(later), 1609556645000LL);
  // The same moment is 1609556645 seconds after the epoch. Dividing by 60, 3600 and 86400 and
  // dropping the rest gives the three counts that follow.
  EXPECT_EQ(KVX::DateTimeExtensions::MinutesSinceEpoch(later), 26825944);
  EXPECT_EQ(KVX::DateTimeExtensions::HoursSinceEpoch(later), 447099);
  EXPECT_EQ(KVX::DateTimeExtensions::DaysSinceEpoch(later), 18629);
}

TEST(DateTimeExtensionsTest, ShortDateWithoutLeadingZeros) {
  // The order of month and day comes from the culture, so it is fixed before formatting.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  EXPECT_EQ(KVX::DateTimeExtensions::ToShortDateStringNoLeadingZero(rt::DateTime(2024, 3, 7)),
            "3/7/24");
}

TEST(StreamExtensionsTest, ReadsOnlyWhenEnoughBytesRemain) {
  // Seven bytes cannot be shared out evenly among the reads below, so some of them find too few
  // left.
  std::istringstream stream(std::string("\x01\x02\x03\x04\x05\x06\x07", 7), std::ios::binary);
  // The lowest byte comes first, so 01 02 03 04 reads as 0x04030201.
  EXPECT_EQ(KVX::StreamExtensions::ReadInt32Safe(stream, -1), 0x04030201);
  // Three bytes are left and four are needed. The default comes back and the position stays at 4,
  // so the smaller reads below still get bytes 5, 6 and 7.
  EXPECT_EQ(KVX::StreamExtensions::ReadInt32Safe(stream, -1), -1);
  EXPECT_EQ(stream.tellg(), 4);
  EXPECT_EQ(KVX::StreamExtensions::ReadDoubleSafe(stream, 2.5), 2.5);
  EXPECT_EQ(KVX::StreamExtensions::ReadByteSafe(stream, 0), 5);
  EXPECT_TRUE(KVX::StreamExtensions::ReadBooleanSafe(stream, false));
  // Unlike the single reads, this one takes what is there and fills the rest with the default: one
  // byte is left, so two of the three entries are 9.
  EXPECT_EQ(KVX::StreamExtensions::ReadBytesSafe(stream, 3, 9), (std::vector<uint32_t>{7, 9, 9}));
  EXPECT_FALSE(KVX::StreamExtensions::ReadBooleanSafe(stream, false));

  // The length is given because the data begins with zero bytes, which would end a plain C string
  // at once. The four bytes form 0x3FC00000, which is 1.5 as a float.
  std::istringstream floats(std::string("\x00\x00\xC0\x3F", 4), std::ios::binary);
  EXPECT_FLOAT_EQ(KVX::StreamExtensions::ReadSingleSafe(floats, 0.0f), 1.5f);
  std::istringstream unsignedBytes(std::string("\xFF\xFF\xFF\xFF", 4), std::ios::binary);
  EXPECT_EQ(KVX::StreamExtensions::ReadUInt32Safe(unsignedBytes, 0), 0xFFFFFFFFu);
}

TEST(RandomExtensionsTest, NextDoubleScalesTheGeneratorsDraw) {
  // The helper needs only a NextDouble method, so a fixed draw can be used: 10 + 0.25 * (20 - 10)
  // = 12.5.
  struct Fixed {
    double NextDouble() { return 0.25; }
  } fixed;
  EXPECT_DOUBLE_EQ(KVX::RandomExtensions::NextDouble(fixed, 10.0, 20.0), 12.5);
}

TEST(RectExtensionsTest, TestsAndMeasures) {
  const eng::Rect a(0, 0, 1, 1);
  const eng::Rect touching(1, 0, 1, 1);
  // The rectangles share only the edge at x = 1. That does not count as overlap, and their
  // intersection is the zero rectangle, not one of zero width at that edge.
  EXPECT_FALSE(KVX::RectExtensions::Intersects(a, touching));
  EXPECT_EQ(KVX::RectExtensions::Intersection(a, touching), eng::Rect(0, 0, 0, 0));
  // Edges count as inside, so a rectangle contains itself.
  EXPECT_TRUE(KVX::RectExtensions::Contains(a, a));
  // The overlap runs from 2 to 4 in x and from 1 to 4 in y, hence a width of 2 and a height of 3.
  EXPECT_EQ(KVX::RectExtensions::Intersection({0, 0, 4, 4}, {2, 1, 4, 4}), eng::Rect(2, 1, 2, 3));
  EXPECT_FALSE(KVX::RectExtensions::Contains({0, 0, 4, 4}, {2, 1, 4, 4}));
  EXPECT_FLOAT_EQ(KVX::RectExtensions::AspectRatio({0, 0, 2, 8}), 4.0f);
  // A width of zero gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(KVX::RectExtensions::AspectRatio({0, 0, 0, 8}), 0.0f);
  EXPECT_FLOAT_EQ(KVX::RectExtensions::Area({0, 0, 2, 8}), 16.0f);
  EXPECT_FLOAT_EQ(KVX::RectExtensions::Diagonal({0, 0, 3, 4}), 5.0f);
}

TEST(RectExtensionsTest, PerimeterWalk) {
  // Centred on the origin, so the walk starts at the minimum corner (-2, -1).
  const eng::Rect rect(-2, -1, 4, 2);
  struct Case {
    float distance;
    eng::Vector3 point;
  };
  // The perimeter is 12: 4 along y = -1, 2 up, 4 back and 2 down. A distance of 5 uses up the
  // first side and goes 1 up, to (2, 0), and 11 is 4 + 2 + 4 + 1, to (-2, 0). 13 passes the end
  // and wraps to 1, one step from the starting corner.
  const Case cases[] = {{0, {-2, -1, 0}}, {3, {1, -1, 0}},  {5, {2, 0, 0}},
                        {8, {0, 1, 0}},   {11, {-2, 0, 0}}, {13, {-1, -1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const eng::Vector3 p = KVX::RectExtensions::GetPointOnPerimeterSegment(rect, c.distance);
    EXPECT_NEAR(p.x, c.point.x, 1e-5f);
    EXPECT_NEAR(p.y, c.point.y, 1e-5f);
  }
  // The passed function returns its upper bound, and the end of the walk meets its start at x =
  // -2.
  const eng::Vector3 drawn =
      KVX::RectExtensions::GetRandomPointOnPerimeter(rect, [](float, float hi) { return hi; });
  EXPECT_NEAR(drawn.x, -2.0f, 1e-5f);
}

TEST(GeometryExtensionsTest, VectorAndColourSetters) {
  const eng::Vector3 v(1, 2, 3);
  // The source vector is const: the setters return a changed copy and leave the other components
  // as they were.
  EXPECT_EQ(KVX::Vector3Extensions::SetX(v, 9), eng::Vector3(9, 2, 3));
  EXPECT_EQ(KVX::Vector3Extensions::SetXY(v, eng::Vector2(7, 8)), eng::Vector3(7, 8, 3));
  EXPECT_EQ(KVX::ColorExtensions::SetAlpha(eng::Color::Red(), 0.5f), eng::Color(1, 0, 0, 0.5f));
}

class SceneExtensionsTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
};

TEST_F(SceneExtensionsTest, TransformSettersAndChildReversal) {
  auto* parent = eng::SceneObject::Create("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  auto* child = eng::SceneObject::Create("Child", parent);
  KVX::TransformExtensions::SetLocalPositionY(child->GetTransform(), 5);
  EXPECT_EQ(child->GetTransform()->Position(), eng::Vector3(10, 5, 0));
  // This sets the world position. The parent stands at x = 10, so the local x has to become 1 - 10
  // = -9.
  KVX::TransformExtensions::SetPositionX(child->GetTransform(), 1);
  EXPECT_EQ(child->GetTransform()->LocalPosition(), eng::Vector3(-9, 5, 0));

  // Five children have a middle one that keeps its place. The pair further down covers an even
  // count.
  for (const char* name : {"A", "B", "C", "D", "E"}) eng::SceneObject::Create(name, child);
  KVX::TransformExtensions::ReverseChildOrdering(child->GetTransform());
  std::string order;
  for (eng::SceneObject* c : child->Children()) order += c->Name();
  EXPECT_EQ(order, "EDCBA");

  auto* pair = eng::SceneObject::Create("Pair");
  eng::SceneObject::Create("A", pair);
  eng::SceneObject::Create("B", pair);
  KVX::TransformExtensions::ReverseChildOrdering(pair->GetTransform());
  EXPECT_EQ(pair->GetChild(0)->Name(), "B");
}

TEST_F(SceneExtensionsTest, SetLayerRecursivelyAndDestroyChildren) {
  auto* root = eng::SceneObject::Create("Root");
  auto* middle = eng::SceneObject::Create("Middle", root);
  auto* leaf = eng::SceneObject::Create("Leaf", middle);
  // Without recursion only the root changes, so the child keeps layer 0.
  KVX::GameObjectExtensions::SetLayer(root, 5, false);
  EXPECT_EQ(middle->Layer(), 0);
  KVX::GameObjectExtensions::SetLayer(root, 7, true);
  EXPECT_EQ(root->Layer(), 7);
  EXPECT_EQ(middle->Layer(), 7);
  EXPECT_EQ(leaf->Layer(), 7);
  // An absent object is ignored, and the check is simply that the call returns.
  KVX::GameObjectExtensions::SetLayer(nullptr, 1, true);

  eng::SceneObject::Create("Second", root);
  // This form only marks the children, which still count until the tick below ends the frame. The
  // immediate form further down needs no tick.
  KVX::GameObjectExtensions::DestroyAllChildren(root, false);
  EXPECT_EQ(root->ChildCount(), 2);  // still there until the end of the frame
  driver.Tick();
  EXPECT_EQ(root->ChildCount(), 0);

  eng::SceneObject::Create("Now", root);
  KVX::GameObjectExtensions::DestroyAllChildren(root, true);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST(DelegateExtensionsTest, InvokeNullCheckSkipsAbsentAndLogsFailingCallbacks) {
  eng::LogCapture log;
  // An empty delegate is skipped silently and does not count as a failure worth logging.
  KVX::DelegateExtensions::InvokeNullCheck(rt::Delegate<void(int)>(), 1);
  EXPECT_TRUE(log.Entries().empty());

  int seen = 0;
  KVX::DelegateExtensions::InvokeNullCheck(rt::Delegate<void(int)>([&](int v) { seen = v; }), 4);
  EXPECT_EQ(seen, 4);

  const rt::FormatException inner("cause");
  // The exception must not leave this call. It is logged together with its inner cause, and the
  // test goes on.
  KVX::DelegateExtensions::InvokeNullCheck(
      rt::Delegate<void()>([&] { throw rt::InvalidOperationException("broken", inner); }));
  // One breadcrumb for the inner failure, then the report itself.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[VQException] InvokeNullCheck : Exception thrown by the delegate of "
                           "the invocation.:\nSystem.InvalidOperationException : broken"));

  std::function<void()> empty;
  // Calling an empty std::function directly would throw, so the helper has to test for it first.
  KVX::DelegateExtensions::InvokeNullCheck(empty);

  EXPECT_TRUE(KVX::DelegateExtensions::ConvertToUnityAction(nullptr).IsNull());
  int calls = 0;
  const rt::Delegate<void()> action([&] { ++calls; });
  const rt::Delegate<void()> wrapped = KVX::DelegateExtensions::ConvertToUnityAction(action);
  wrapped.Invoke();
  EXPECT_EQ(calls, 1);
  // The wrapper does not compare equal to the action it calls, so code that has to recognise it
  // later must keep the wrapper.
  EXPECT_FALSE(wrapped == action);
}

}  // namespace
