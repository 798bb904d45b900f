#include "engine/runtime/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(JsonTest, ParseAndWriteKeepMemberOrder) {
  const std::string text = R"({"zeta":1,"alpha":[true,false,null],"mid":{"y":"a","x":"b"}})";
  const rt::Json value = rt::Json::Parse(text);
  EXPECT_EQ(value.ToString(), text);
  std::vector<std::string> names;
  for (const rt::JsonMember& member : value.AsObject()) names.push_back(member.name);
  EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(value["mid"].AsObject().MemberAt(0).name, "y");
}

TEST(JsonTest, RepeatedMemberTakesLastValueAtFirstPosition) {
  const rt::Json value = rt::Json::Parse(R"({"a":1,"b":2,"a":{"c":3}})");
  EXPECT_EQ(value.ToString(), R"({"a":{"c":3},"b":2})");
}

TEST(JsonTest, IndentedLayout) {
  const rt::Json value = rt::Json::Parse(R"({"a":1,"b":[1,{"c":[]}],"d":{}})");
  EXPECT_EQ(value.ToString(rt::JsonFormatting::Indented),
            "{\n"
            "  \"a\": 1,\n"
            "  \"b\": [\n"
            "    1,\n"
            "    {\n"
            "      \"c\": []\n"
            "    }\n"
            "  ],\n"
            "  \"d\": {}\n"
            "}");
  EXPECT_EQ(rt::Json::Parse(value.ToString(rt::JsonFormatting::Indented)), value);
}

struct NumberCase {
  const char* text;
  rt::JsonKind kind;
  const char* written;
};

TEST(JsonTest, NumberKindsAndTexts) {
  const NumberCase cases[] = {
      {"0", rt::JsonKind::Integer, "0"},
      {"-0", rt::JsonKind::Integer, "0"},
      {"9223372036854775807", rt::JsonKind::Integer, "9223372036854775807"},
      {"-9223372036854775808", rt::JsonKind::Integer, "-9223372036854775808"},
      {"9223372036854775808", rt::JsonKind::Unsigned, "9223372036854775808"},
      {"18446744073709551615", rt::JsonKind::Unsigned, "18446744073709551615"},
      {"18446744073709551616", rt::JsonKind::Double, "1.8446744073709552E+19"},
      {"-9223372036854775809", rt::JsonKind::Double, "-9.223372036854776E+18"},
      {"1.0", rt::JsonKind::Double, "1.0"},
      {"5e0", rt::JsonKind::Double, "5.0"},
      {"-0.0", rt::JsonKind::Double, "-0.0"},
      {"0.1", rt::JsonKind::Double, "0.1"},
      {"1e300", rt::JsonKind::Double, "1E+300"},
      {"-1.5e-7", rt::JsonKind::Double, "-1.5E-07"},
      {"1e15", rt::JsonKind::Double, "1E+15"},
      {"1e14", rt::JsonKind::Double, "100000000000000.0"},
      {"123456789012345678e0", rt::JsonKind::Double, "1.2345678901234568E+17"},
      {"12345678901234567e0", rt::JsonKind::Double, "12345678901234568.0"},
      {"0.0001", rt::JsonKind::Double, "0.0001"},
      {"0.00001", rt::JsonKind::Double, "1E-05"},
      {"1.7976931348623157e308", rt::JsonKind::Double, "1.7976931348623157E+308"},
      {"5e-324", rt::JsonKind::Double, "5E-324"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    const rt::Json value = rt::Json::Parse(c.text);
    EXPECT_EQ(value.Kind(), c.kind);
    EXPECT_EQ(value.ToString(), c.written);
    EXPECT_EQ(rt::Json::Parse(value.ToString()), value);  // the written text reads back
  }
}

TEST(JsonTest, NumberExtremesKeepTheirValues) {
  EXPECT_EQ(rt::Json::Parse("-9223372036854775808").AsInt64(),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(rt::Json::Parse("18446744073709551615").AsUInt64(),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_THROW(rt::Json::Parse("18446744073709551615").AsInt64(), rt::OverflowException);
  EXPECT_THROW(rt::Json::Parse("-1").AsUInt64(), rt::OverflowException);
  EXPECT_TRUE(std::signbit(rt::Json::Parse("-0.0").AsDouble()));
  EXPECT_EQ(rt::Json(0.1 + 0.2).ToString(), "0.30000000000000004");
  EXPECT_EQ(rt::Json(std::numeric_limits<std::uint64_t>::max()).Kind(), rt::JsonKind::Unsigned);
  EXPECT_EQ(rt::Json(std::uint32_t{7}).Kind(), rt::JsonKind::Integer);
}

TEST(JsonTest, FloatsAndSpecialValuesAreWrittenAsTheManagedWriterDoes) {
  EXPECT_EQ(rt::Json(0.1f).ToString(), "0.1");
  EXPECT_EQ(rt::Json(1.0f).ToString(), "1.0");
  EXPECT_EQ(rt::Json(16777216.0f).ToString(), "16777216.0");
  EXPECT_EQ(rt::Json(1e7f).ToString(), "1E+07");
  EXPECT_EQ(rt::Json(3.4028235e38f).ToString(), "3.4028235E+38");
  EXPECT_EQ(rt::Json(std::nan("")).ToString(), "\"NaN\"");
  EXPECT_EQ(rt::Json(std::numeric_limits<double>::infinity()).ToString(), "\"Infinity\"");
  EXPECT_EQ(rt::Json(-std::numeric_limits<float>::infinity()).ToString(), "\"-Infinity\"");
  EXPECT_EQ(rt::JsonDoubleText(2.0), "2");
  EXPECT_EQ(rt::JsonDoubleText(-0.0), "-0");
}

TEST(JsonTest, StringEscapes) {
  struct Case {
    std::string value;
    const char* written;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"quote \" and \\ slash /", R"("quote \" and \\ slash /")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f", "\"\x7f\""},
      {"<tag> & 'apos'", R"("<tag> & 'apos'")"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      {"\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9", R"("\u0085|\u2028|\u2029")"},
      {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(rt::Json(c.value).ToString(), c.written);
  }
  // Escapes read back to the same text, including surrogate pairs.
  EXPECT_EQ(rt::Json::Parse(R"("\u0041\u00e9\ud83d\ude00\"\/")").AsString(),
            "A\xC3\xA9\xF0\x9F\x98\x80\"/");
  const std::string awkward("a\x00\"\\\n\xE2\x80\xA8z", 8);
  EXPECT_EQ(rt::Json::Parse(rt::Json(awkward).ToString()).AsString(), awkward);
}

struct ErrorCase {
  const char* text;
  std::size_t line;
  std::size_t position;
  const char* path;
};

TEST(JsonTest, ErrorsGiveLineAndPosition) {
  const ErrorCase cases[] = {
      {"", 1, 1, ""},
      {"tru", 1, 4, ""},
      {"{\"a\":1,}", 1, 8, "a"},
      {"[1,2,x]", 1, 6, "[2]"},
      {"{\n  \"items\": [\n    {\"name\": }\n  ]\n}", 3, 14, "items[0].name"},
      {"{\"\xC3\xA9\xC3\xA9\": @}", 1, 8, "\xC3\xA9\xC3\xA9"},
      {"{\"a\":1} 2", 1, 9, ""},
      {"[\"unterminated", 1, 15, "[0]"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    rt::JsonParseError error;
    EXPECT_FALSE(rt::Json::TryParse(c.text, &error).has_value());
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.position, c.position);
    EXPECT_EQ(error.path, c.path);
    EXPECT_FALSE(error.reason.empty());
  }
  try {
    rt::Json::Parse("[1,2,x]");
    FAIL() << "no exception";
  } catch (const rt::JsonReaderException& failure) {
    EXPECT_EQ(failure.TypeName(), "Newtonsoft.Json.JsonReaderException");
    EXPECT_NE(failure.Message().find("Path '[2]', line 1, position 6."), std::string::npos)
        << failure.Message();
    EXPECT_EQ(failure.LinePosition(), 6u);
  }
}

TEST(JsonTest, NestingIsLimited) {
  const std::string deepest = std::string(256, '[') + std::string(256, ']');
  EXPECT_TRUE(rt::Json::TryParse(deepest).has_value());
  const std::string too_deep =
      "{\"a\":\"[[\",\"b\":" + std::string(300, '[') + std::string(300, ']') + "}";
  rt::JsonParseError error;
  EXPECT_FALSE(rt::Json::TryParse(too_deep, &error).has_value());
  EXPECT_EQ(error.reason, "The reader's MaxDepth of 256 has been exceeded");
  EXPECT_EQ(error.position, 14u + 256u);  // the bracket opening level 257; strings skipped
  std::string path = "b";
  for (int level = 0; level < 255; ++level) path += "[0]";
  EXPECT_EQ(error.path, path);
}

TEST(JsonTest, CommentsAndByteOrderMarkAreSkipped) {
  const rt::Json value = rt::Json::Parse("\xEF\xBB\xBF// table\n{\"a\": /* one */ 1}");
  EXPECT_EQ(value["a"].AsInt64(), 1);
}

TEST(JsonTest, MemberLookups) {
  const rt::Json value = rt::Json::Parse(R"({"Code":"x","code":"y","Name":"n","\u00c9t\u00e9":1})");
  EXPECT_EQ(value.Find("code")->AsString(), "y");            // exact wins
  EXPECT_EQ(value.FindIgnoreCase("CODE")->AsString(), "x");  // else the first in order
  EXPECT_EQ(value.FindIgnoreCase("name")->AsString(), "n");
  EXPECT_NE(value.FindIgnoreCase("\xC3\xA9T\xC3\x89"), nullptr);  // non-ASCII letters fold too
  EXPECT_EQ(value.Find("NAME"), nullptr);
  EXPECT_EQ(value.FindIgnoreCase("Nam"), nullptr);
  EXPECT_TRUE(value["missing"]["deeper"].IsNull());
  EXPECT_EQ(rt::Json(5).Find("a"), nullptr);
}

TEST(JsonTest, WideObjectsKeepLookupsAndOrderThroughEdits) {
  rt::Json object = rt::Json::NewObject();
  for (int i = 0; i < 40; ++i) object.Set("k" + std::to_string(i), i);
  EXPECT_TRUE(object.Remove("k3"));
  EXPECT_FALSE(object.Remove("k3"));
  object.Set("k5", "five");
  object.Set("K_new", true);
  EXPECT_EQ(object.size(), 40u);
  EXPECT_EQ(object.Find("k39")->AsInt64(), 39);
  EXPECT_EQ(object.Find("k5")->AsString(), "five");
  EXPECT_EQ(object.FindIgnoreCase("k_NEW")->AsBool(), true);
  EXPECT_EQ(object.AsObject().IndexOf("k4"), 3);
  EXPECT_EQ(object.AsObject().MemberAt(39).name, "K_new");
  rt::Json copy = object;
  copy.Set("k0", "changed");
  EXPECT_EQ(object.Find("k0")->AsInt64(), 0);
  EXPECT_EQ(copy.Find("k0")->AsString(), "changed");
  EXPECT_EQ(copy.Find("k39")->AsInt64(), 39);
}

TEST(JsonTest, BuildingValues) {
  rt::Json root;
  root["name"] = "box";
  root["sizes"].Add(1);
  root["sizes"].Add(2.5);
  root.Set("flags", rt::JsonObject{{"on", true}, {"off", false}});
  root["sizes"].RemoveAt(0);
  EXPECT_EQ(root.ToString(), R"({"name":"box","sizes":[2.5],"flags":{"on":true,"off":false}})");
  EXPECT_EQ(root["sizes"][0].AsDouble(), 2.5);
  EXPECT_THROW(root["sizes"][5], rt::IndexOutOfRangeException);
  EXPECT_THROW(root["sizes"][-1], rt::IndexOutOfRangeException);
  EXPECT_THROW(root["name"].AsInt64(), rt::InvalidOperationException);
  EXPECT_THROW(root["name"].Add(1), rt::InvalidOperationException);
  EXPECT_FALSE(root["name"].TryGetInt64().has_value());
}

TEST(JsonTest, EqualityComparesNumbersByValueAndIgnoresMemberOrder) {
  EXPECT_EQ(rt::Json::Parse(R"({"a":1,"b":[1,2]})"), rt::Json::Parse(R"({"b":[1,2.0],"a":1.0})"));
  EXPECT_NE(rt::Json::Parse("[1,2]"), rt::Json::Parse("[2,1]"));
  EXPECT_NE(rt::Json::Parse("1"), rt::Json::Parse("1.5"));
  EXPECT_NE(rt::Json::Parse("1"), rt::Json::Parse("\"1\""));
  EXPECT_NE(rt::Json::Parse("-1"), rt::Json::Parse("18446744073709551615"));
  EXPECT_EQ(rt::Json::Parse("9223372036854775808"), rt::Json::Parse("9223372036854775808.0"));
  EXPECT_NE(rt::Json::Parse(R"({"a":1})"), rt::Json::Parse(R"({"a":1,"b":null})"));
  EXPECT_EQ(rt::Json(), rt::Json(nullptr));
}

}  // namespace
