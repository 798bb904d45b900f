/*
 * Checks the dictionary helpers: typed reads with a default, an add that replaces, removal of null
 * values and a text dump. A typed read looks up the key, then tries to convert the value, and
 * gives the caller's default if either step fails. The same reads are run on a dictionary and on a
 * parsed JSON object. The fixture fixes the culture because numbers and dates are read from text.
 */
#include "framework/core/collections/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/culture.h"
#include "engine/runtime/ref.h"

namespace DE = KVX::DictionaryExtensions;

namespace dictionary_extensions_test {

class DictionaryExtensionsTest : public ::testing::Test {
 protected:
  // With en-US a point marks decimals and the month comes first, so 3/7/2024 below is the seventh
  // of March.
  void SetUp() override { rt::Culture::SetCurrent(rt::Culture::Get("en-US")); }

  static rt::Dictionary<std::string, rt::Json> One(rt::Json value) {
    rt::Dictionary<std::string, rt::Json> dict;
    dict.Add("k", std::move(value));
    return dict;
  }
};

}  // namespace dictionary_extensions_test

using dictionary_extensions_test::DictionaryExtensionsTest;

TEST_F(DictionaryExtensionsTest, GetValueFallsBackForAbsentAndMissingKeys) {
  rt::Dictionary<rt::NStr, int> dict;
  dict.Add("a", 1);
  EXPECT_EQ(DE::GetValue(dict, rt::NStr("a"), 9), 1);
  EXPECT_EQ(DE::GetValue(dict, rt::NStr("b"), 9), 9);
  // The dictionary would refuse a null key; it is not asked.
  EXPECT_EQ(DE::GetValue(dict, rt::NStr(), 9), 9);
}

TEST_F(DictionaryExtensionsTest, IntReadsConvertOrFallBack) {
  struct Case {
    const char* name;
    rt::Json value;
    int32_t expected;
  };
  // The default is -1, so each -1 here means that the conversion was refused. A number is rounded,
  // with halves going to the even neighbour: 4.5 gives 4 and 5.5 gives 6. Text must already be a
  // whole number, though spaces around it are allowed. 3000000000 is above the int32 maximum of
  // 2147483647.
  const Case cases[] = {
      {"padded text", rt::Json(" 42 "), 42},
      {"fraction text", rt::Json("4.5"), -1},
      {"4.5 rounds to even", rt::Json(4.5), 4},
      {"5.5 rounds to even", rt::Json(5.5), 6},
      {"too large", rt::Json(int64_t{3000000000}), -1},
      {"bool", rt::Json(true), 1},
      {"empty value", rt::Json(), -1},
      {"list", rt::Json::NewArray(), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DE::GetIntValue(One(c.value), "k", -1), c.expected);
  }
  // A missing key gives the same default as a value that cannot be converted.
  EXPECT_EQ(DE::GetIntValue(One(rt::Json(1)), "missing", -1), -1);
}

TEST_F(DictionaryExtensionsTest, BoolFloatDateAndTextReads) {
  EXPECT_TRUE(DE::GetBoolValue(One(rt::Json("TRUE")), "k"));
  // The default is true, so a false result shows that the number 0 was really converted.
  EXPECT_FALSE(DE::GetBoolValue(One(rt::Json(0)), "k", true));
  // "yes" is not a boolean text. Reading it with both defaults shows that the answer is the
  // default each time.
  EXPECT_TRUE(DE::GetBoolValue(One(rt::Json("yes")), "k", true));
  EXPECT_FALSE(DE::GetBoolValue(One(rt::Json("yes")), "k", false));

  EXPECT_FLOAT_EQ(DE::GetFloatValue(One(rt::Json("2.5")), "k"), 2.5f);
  EXPECT_FLOAT_EQ(DE::GetFloatValue(One(rt::Json(true)), "k", 9.0f), 1.0f);
  EXPECT_FLOAT_EQ(DE::GetFloatValue(One(rt::Json("x")), "k", 9.0f), 9.0f);

  const rt::DateTime fallback(2020, 1, 2);
  // A number is not taken as a date, so the fallback comes back.
  EXPECT_EQ(DE::GetDateTimeValue(One(rt::Json(5)), "k", fallback), fallback);
  EXPECT_EQ(DE::GetDateTimeValue(One(rt::Json("3/7/2024 10:30:00")), "k", fallback),
            rt::DateTime(2024, 3, 7, 10, 30, 0));

  // A present key with an empty value counts as having no text. It gives the default, which is a
  // null string when the caller passes none.
  EXPECT_EQ(DE::GetStringValue(One(rt::Json()), "k", rt::NStr("d")), rt::NStr("d"));
  EXPECT_TRUE(DE::GetStringValue(One(rt::Json()), "k").IsNull());
  EXPECT_EQ(DE::GetStringValue(One(rt::Json(12)), "k"), rt::NStr("12"));
  // The text form of a boolean has a capital letter, unlike the JSON literal.
  EXPECT_EQ(DE::GetStringValue(One(rt::Json(false)), "k"), rt::NStr("False"));
  EXPECT_EQ(DE::GetStringValue(One(rt::Json(1.5)), "k"), rt::NStr("1.5"));
}

TEST_F(DictionaryExtensionsTest, TypedReadsWorkOnAParsedObject) {
  const rt::Json parsed = rt::Json::Parse(R"({"level": 3, "name": "x", "on": "False"})");
  // This is a reference into the parsed value, which must stay alive as long as it is used.
  const rt::JsonObject& object = parsed.AsObject();
  EXPECT_EQ(DE::GetIntValue(object, "level"), 3);
  EXPECT_EQ(DE::GetStringValue(object, "name"), rt::NStr("x"));
  EXPECT_FALSE(DE::GetBoolValue(object, "on", true));
  // A null key is answered with the default here too, without an exception.
  EXPECT_EQ(DE::GetIntValue(object, rt::NStr(), 8), 8);
}

TEST_F(DictionaryExtensionsTest, SafeAddReplaces) {
  rt::Dictionary<std::string, int> dict;
  DE::SafeAdd(dict, std::string("a"), 1);
  DE::SafeAdd(dict, std::string("a"), 2);
  EXPECT_EQ(dict.Count(), 1);
  EXPECT_EQ(dict.Get("a"), 2);
  // The helper also works on a standard map. The existing key gets the new value and the new key
  // is inserted.
  std::map<std::string, std::string> parameters{{"cp_tray", "Puzzle"}};
  DE::SafeAdd(parameters, std::string("cp_tray"), std::string("Solitaire"));
  DE::SafeAdd(parameters, std::string("cp_animation"), std::string("None"));
  EXPECT_EQ(parameters, (std::map<std::string, std::string>{{"cp_animation", "None"},
                                                            {"cp_tray", "Solitaire"}}));
}

TEST_F(DictionaryExtensionsTest, RemoveNullValuesKeepsPresentValues) {
  rt::Dictionary<std::string, rt::Ref<int>> dict;
  // The nulls stand first and last, with a kept value between them, so removal must neither skip
  // an entry nor stop early.
  dict.Add("a", nullptr);
  dict.Add("b", std::make_shared<int>(1));
  dict.Add("c", nullptr);
  DE::RemoveNullValues(dict);
  EXPECT_EQ(dict.Keys().ToList(), std::vector<std::string>{"b"});

  rt::Dictionary<std::string, rt::Ref<int>> allNull;
  allNull.Add("a", nullptr);
  DE::RemoveNullValues(allNull);
  EXPECT_EQ(allNull.Count(), 0);

  // A plain int can never be null, so the entry holding 0 must survive.
  rt::Dictionary<std::string, int> values{{"a", 0}, {"b", 1}};
  DE::RemoveNullValues(values);
  EXPECT_EQ(values.Count(), 2);
}

TEST_F(DictionaryExtensionsTest, ToDetailedStringListsEntriesInOrder) {
  rt::Dictionary<std::string, rt::Json> empty;
  // With no entries there is no space after the colon, since each entry brings its own leading
  // space.
  EXPECT_EQ(DE::ToDetailedString(empty), "dictionary:");
  EXPECT_EQ(DE::ToDetailedString(One(rt::Json())), "dictionary: (k=null)");

  // Entries come out in the order they were added, not sorted by key.
  rt::Dictionary<std::string, int> dict{{"b", 2}, {"a", 1}};
  std::string sb = "before ";
  // This form appends to the caller's string and returns the whole of it, including the text that
  // was there before.
  EXPECT_EQ(DE::ToDetailedString(dict, sb), "before dictionary: (b=2) (a=1)");
  EXPECT_EQ(sb, "before dictionary: (b=2) (a=1)");
}
