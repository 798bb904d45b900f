#include "engine/runtime/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/runtime/exception.h"

namespace {

enum class Result { Ok, Format, Overflow };

template <class T>
struct Row {
  const char* text;
  Result result;
  T value;  // when Ok
};

template <class T>
void CheckRows(const std::vector<Row<T>>& rows, const rt::Culture& culture,
               rt::NumberStyles styles = rt::DefaultNumberStyles<T>()) {
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\" in \"" + culture.Name() + "\"");
    T value{};
    bool ok = rt::TryParse(row.text, styles, culture, value);
    EXPECT_EQ(ok, row.result == Result::Ok);
    switch (row.result) {
      case Result::Ok:
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(rt::Parse<T>(row.text, styles, culture), row.value);
        break;
      case Result::Format:
        EXPECT_EQ(value, T{});
        EXPECT_THROW(rt::Parse<T>(row.text, styles, culture), rt::FormatException);
        break;
      case Result::Overflow:
        EXPECT_THROW(rt::Parse<T>(row.text, styles, culture), rt::OverflowException);
        break;
    }
  }
}

TEST(NumberParse, Int32) {
  const std::vector<Row<int32_t>> rows = {
      {"42", Result::Ok, 42},
      {" \t42\r\n", Result::Ok, 42},
      {"-42", Result::Ok, -42},
      {"+7", Result::Ok, 7},
      {"007", Result::Ok, 7},
      {"-0", Result::Ok, 0},
      {"2147483647", Result::Ok, 2147483647},
      {"-2147483648", Result::Ok, std::numeric_limits<int32_t>::min()},
      {"2147483648", Result::Overflow, 0},
      {"-2147483649", Result::Overflow, 0},
      {"99999999999999999999999", Result::Overflow, 0},
      {"", Result::Format, 0},
      {"   ", Result::Format, 0},
      {"-", Result::Format, 0},
      {"12a", Result::Format, 0},
      {"1 2", Result::Format, 0},
      {"1,000", Result::Format, 0},
      {"1.0", Result::Format, 0},
      {"1e3", Result::Format, 0},
      {"--1", Result::Format, 0},
      {"(1)", Result::Format, 0},
  };
  CheckRows(rows, rt::Culture::Invariant());
  CheckRows(rows, *rt::Culture::Get("en-US"));
  CheckRows(rows, *rt::Culture::Get("de-DE"));
}

TEST(NumberParse, OtherIntegerWidths) {
  const auto& c = rt::Culture::Invariant();
  CheckRows<int64_t>({{"9223372036854775807", Result::Ok, std::numeric_limits<int64_t>::max()},
                      {"-9223372036854775808", Result::Ok, std::numeric_limits<int64_t>::min()},
                      {"9223372036854775808", Result::Overflow, 0}},
                     c);
  CheckRows<uint32_t>({{"4294967295", Result::Ok, 4294967295u},
                       {"4294967296", Result::Overflow, 0},
                       {"-1", Result::Overflow, 0},
                       {"-0", Result::Ok, 0}},
                      c);
  CheckRows<uint64_t>({{"18446744073709551615", Result::Ok, std::numeric_limits<uint64_t>::max()},
                       {"18446744073709551616", Result::Overflow, 0}},
                      c);
}

TEST(NumberParse, IntegerStyles) {
  const auto& c = *rt::Culture::Get("en-US");
  CheckRows<int32_t>({{"1,234,567", Result::Ok, 1234567},
                      {"-1,234", Result::Ok, -1234},
                      {"1.0", Result::Ok, 1},
                      {"1.5", Result::Overflow, 0},
                      {"12-", Result::Ok, -12}},
                     c, rt::NumberStyles::Number);
  CheckRows<int32_t>({{"($1,234)", Result::Ok, -1234}, {"$5", Result::Ok, 5}}, c,
                     rt::NumberStyles::Currency);
  CheckRows<int32_t>({{"FFFFFFFF", Result::Ok, -1},
                      {" 7fffffff ", Result::Ok, 0x7FFFFFFF},
                      {"1FFFFFFFF", Result::Overflow, 0},
                      {"0x10", Result::Format, 0},
                      {"-1", Result::Format, 0}},
                     c, rt::NumberStyles::HexNumber);
  CheckRows<uint64_t>({{"ffffffffffffffff", Result::Ok, std::numeric_limits<uint64_t>::max()}}, c,
                      rt::NumberStyles::HexNumber);
  int32_t value = 0;
  EXPECT_THROW(
      rt::TryParse("1", rt::NumberStyles::HexNumber | rt::NumberStyles::AllowLeadingSign, c, value),
      rt::ArgumentException);
}

TEST(NumberParse, DoubleInTheThreeCultures) {
  const std::vector<Row<double>> common = {
      {"1e3", Result::Ok, 1000.0},
      {"1E+3", Result::Ok, 1000.0},
      {"2.5e-3", Result::Ok, 0.0025},
      {" -12 ", Result::Ok, -12.0},
      {"0.1", Result::Ok, 0.1},
      {"1.7976931348623157E+308", Result::Ok, 1.7976931348623157e308},
      {"1e400", Result::Overflow, 0},
      {"-1e400", Result::Overflow, 0},
      {"1e-400", Result::Ok, 0.0},
      {"1e", Result::Format, 0},
      {"abc", Result::Format, 0},
      {"", Result::Format, 0},
      {"Infinity", Result::Ok, std::numeric_limits<double>::infinity()},
      {" -Infinity ", Result::Ok, -std::numeric_limits<double>::infinity()},
  };
  CheckRows(common, rt::Culture::Invariant());
  CheckRows(common, *rt::Culture::Get("en-US"));
  CheckRows<double>({{"1,234.5", Result::Ok, 1234.5},
                     {".5", Result::Ok, 0.5},
                     {"5.", Result::Ok, 5.0},
                     // Group separators are accepted anywhere in the integer part.
                     {"1,5", Result::Ok, 15.0},
                     {"1.2.3", Result::Format, 0}},
                    rt::Culture::Invariant());
  CheckRows<double>({{"1.234,5", Result::Ok, 1234.5},
                     {"1,5", Result::Ok, 1.5},
                     {"-0,25e2", Result::Ok, -25.0},
                     {"1.5", Result::Ok, 15.0},
                     {"1,2,3", Result::Format, 0}},
                    *rt::Culture::Get("de-DE"));
  double value = 0;
  EXPECT_TRUE(
      rt::TryParse("NaN", rt::DefaultNumberStyles<double>(), rt::Culture::Invariant(), value));
  EXPECT_TRUE(std::isnan(value));
  EXPECT_TRUE(
      rt::TryParse("-0", rt::DefaultNumberStyles<double>(), rt::Culture::Invariant(), value));
  EXPECT_FALSE(std::signbit(value));
}

TEST(NumberParse, FloatRoundsThroughDouble) {
  const auto& c = rt::Culture::Invariant();
  CheckRows<float>({{"0.1", Result::Ok, 0.1f},
                    {"16777217", Result::Ok, 16777216.0f},
                    {"3.4e38", Result::Ok, 3.4e38f},
                    {"3.5e38", Result::Overflow, 0}},
                   c);
}

TEST(NumberParse, FrenchGroupSeparatorAcceptsAPlainSpace) {
  auto fr_fr = rt::Culture::Get("fr-FR");
  CheckRows<double>({{"1\u00A0234,5", Result::Ok, 1234.5}, {"1 234,5", Result::Ok, 1234.5}},
                    *fr_fr);
}

TEST(NumberParse, DefaultsUseTheCurrentCulture) {
  double value = 0;
  EXPECT_TRUE(rt::TryParse("1,5", value));
  EXPECT_EQ(value, 15.0);
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  EXPECT_TRUE(rt::TryParse("1,5", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_EQ(rt::Parse<int32_t>(" 12 "), 12);
  int32_t number = 5;
  EXPECT_FALSE(rt::TryParse("x", number));
  EXPECT_EQ(number, 0);
}

TEST(NumberParse, ExceptionMessages) {
  struct Row {
    std::function<void()> parse;
    std::string message;
  };
  const Row rows[] = {
      {[] { rt::Parse<int32_t>("x"); }, "Input string was not in a correct format."},
      {[] { rt::Parse<int32_t>("3000000000"); },
       "Value was either too large or too small for an Int32."},
      {[] { rt::Parse<int64_t>("99999999999999999999"); },
       "Value was either too large or too small for an Int64."},
      {[] { rt::Parse<uint32_t>("-1"); }, "Value was either too large or too small for a UInt32."},
      {[] { rt::Parse<uint64_t>("-1"); }, "Value was either too large or too small for a UInt64."},
      {[] { rt::Parse<float>("1e39"); }, "Value was either too large or too small for a Single."},
      {[] { rt::Parse<double>("1e309"); }, "Value was either too large or too small for a Double."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    try {
      row.parse();
      ADD_FAILURE() << "no exception";
    } catch (const rt::Exception& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
  }
}

}  // namespace
