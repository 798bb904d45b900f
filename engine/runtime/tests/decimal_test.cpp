/*
 * Pins down the arithmetic, parsing, rounding, conversion and text output of rt::Decimal, a
 * decimal with a 96-bit magnitude, a sign bit and a scale of 0 to 28. Most tests walk a table of
 * literal inputs, build values through D() and compare ToString() with the expected text, so a
 * result with the right value but the wrong number of places fails too. Binary operators share
 * ExpectTable and Apply, which turn an overflow into an ordinary table entry. Text hides the sign
 * of a zero, so tests that care about that bit query it directly. The tests share no mutable state
 * and can run in any order.
 */
#include "engine/runtime/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "engine/runtime/exception.h"

namespace {

using rt::Decimal;
using rt::MidpointRounding;
using rt::NumberStyles;

// Parses with the default styles and throws on text they refuse, so a malformed table entry ends
// its test instead of yielding some value.
Decimal D(std::string_view text) {
  return Decimal::Parse(text);
}

// Expected results of the managed decimal; "overflow" where it throws OverflowException.
struct BinaryCase {
  const char* a;
  const char* b;
  // Compared as text, so the scale counts: "2.0" and "2" are different expectations.
  const char* expected;
};

// Runs one table row and reduces it to text. The operands are parsed inside the try as well, so
// they must fit a Decimal themselves; otherwise an "overflow" row would pass without the operation
// ever running. Exceptions of other types are not caught and fail the test.
std::string Apply(Decimal (*operation)(const Decimal&, const Decimal&), const BinaryCase& c) {
  try {
    return operation(D(c.a), D(c.b)).ToString();
  } catch (const rt::OverflowException& failure) {
    EXPECT_STREQ(failure.what(), "Value was either too large or too small for a Decimal.");
    return "overflow";
  }
}

// Checks each row with EXPECT, so one wrong row doesn't hide the later ones. The sign is used only
// in the trace that names the failing row.
void ExpectTable(Decimal (*operation)(const Decimal&, const Decimal&), const char* sign,
                 std::initializer_list<BinaryCase> cases) {
  for (const BinaryCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + sign + " " + c.b);
    EXPECT_EQ(Apply(operation, c), c.expected);
  }
}

TEST(DecimalTest, ParseKeepsTheWrittenScale) {
  struct Case {
    const char* text;
    const char* expected;
    int scale;
  };
  // The carry row in numbers: 7922816251426433759354395033.55 has 30 digits, and at one place it
  // would round to ...5033.6, whose digits are exactly 2^96 and no longer fit. The rounding is
  // therefore done at zero places from the original digits, giving ...5034.
  const Case cases[] = {
      {"12.50", "12.50", 2},
      {"0.00", "0.00", 2},
      {"-0.5", "-0.5", 1},
      {"007.10", "7.10", 2},
      {"  42\t", "42", 0},
      {"+7", "7", 0},
      {"5-", "-5", 0},  // NumberStyles.Number allows a trailing sign
      {"1,234.5", "1234.5", 1},
      {"1,2,3", "123", 0},  // group separators are not checked for position
      {".5", "0.5", 1},
      {"5.", "5", 0},
      {"-0", "0", 0},
      {"-0.00", "0.00", 2},
      {"79228162514264337593543950335", "79228162514264337593543950335", 0},
      {"-79228162514264337593543950335", "-79228162514264337593543950335", 0},
      {"0.1234567890123456789012345678", "0.1234567890123456789012345678", 28},
      // Past 28 places or 29 digits the text is rounded half to even.
      {"0.12345678901234567890123456789", "0.1234567890123456789012345679", 28},
      {"0.00000000000000000000000000005", "0.0000000000000000000000000000", 28},
      {"0.000000000000000000000000000050001", "0.0000000000000000000000000001", 28},
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002", 28},
      {"7922816251426433759354395033.5", "7922816251426433759354395033.5", 1},
      // Rounding carries past 96 bits: one place fewer.
      {"7922816251426433759354395033.55", "7922816251426433759354395034", 0},
      {"1.000000000000000000000000000000000001", "1.0000000000000000000000000000", 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Decimal value = D(c.text);
    EXPECT_EQ(value.ToString(), c.expected);
    // Scale() is read separately from the text so that the stored scale and the printed places are
    // both held to the table.
    EXPECT_EQ(value.Scale(), c.scale);
  }
}

TEST(DecimalTest, ParseRefusesWhatTheManagedParserRefuses) {
  // The currency sign is split from the "5" after it because a hex escape takes in every hex digit
  // that follows; the two adjacent literals still form a single entry.
  const char* bad[] = {"",
                       " ",
                       "-",
                       ".",
                       "1.2.3",
                       "--1",
                       "- 1",
                       "1 000",
                       "(5)",
                       "1e3",
                       "0x10",
                       ",5",
                       "5,5.5.",
                       "1-2",
                       "+-1",
                       "abc",
                       "1.5f",
                       "\xC2\xA4"
                       "5",
                       "5 5"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Starts from a nonzero value so that the check for zero below proves a failed TryParse
    // overwrites its output.
    Decimal result = 7;
    EXPECT_FALSE(Decimal::TryParse(text, result));
    EXPECT_TRUE(result.IsIdenticalTo(Decimal::Zero));
    EXPECT_THROW(Decimal::Parse(text), rt::FormatException);
  }
  // These are well formed but out of range, so TryParse still returns false while Parse reports
  // overflow instead of a format error. The last one is a tie: ...335.5 rounds to the even ...336,
  // which is 2^96, and no decimal place is left to give up.
  for (const char* text : {"79228162514264337593543950336", "100000000000000000000000000000",
                           "-79228162514264337593543950335.5"}) {
    SCOPED_TRACE(text);
    Decimal result;
    EXPECT_FALSE(Decimal::TryParse(text, result));
    EXPECT_THROW(Decimal::Parse(text), rt::OverflowException);
  }
  // The text alone would be valid; it is the style that is refused, and with an argument error.
  EXPECT_THROW(Decimal::Parse("5", NumberStyles::HexNumber), rt::ArgumentException);
}

TEST(DecimalTest, ParseStylesAddExponentsParenthesesAndTheCurrencySign) {
  struct Case {
    const char* text;
    NumberStyles styles;
    const char* expected;  // nullptr: refused
  };
  // An exponent shifts the scale instead of padding digits where it can: 1.50e1 is 150 at scale 2,
  // then scale 1, hence "15.0", and 0.000e2 keeps one of its three places. When the scale would
  // drop below zero the digits grow instead, so 1.5e3 is 1500. At the other end 1e-50 is cut to 28
  // places and becomes a zero with scale 28, not a failure.
  const Case cases[] = {
      {"1e3", NumberStyles::Float, "1000"},
      {"1.5e3", NumberStyles::Float, "1500"},
      {"1.50e1", NumberStyles::Float, "15.0"},
      {"1e-2", NumberStyles::Float, "0.01"},
      {"-2.5E+2", NumberStyles::Float, "-250"},
      {"0.000e2", NumberStyles::Float, "0.0"},
      {"0e10", NumberStyles::Float, "0"},
      {"1e-50", NumberStyles::Float, "0.0000000000000000000000000000"},
      {"1e28", NumberStyles::Float, "10000000000000000000000000000"},
      {"1e", NumberStyles::Float, nullptr},
      {"1e+", NumberStyles::Float, nullptr},
      {"1,000", NumberStyles::Float, nullptr},  // Float has no thousands separators
      {"5-", NumberStyles::Float, nullptr},     // nor a trailing sign
      {"(5)", NumberStyles::Currency, "-5"},
      {"(5", NumberStyles::Currency, nullptr},
      {"\xC2\xA4"
       "1,234.50",
       NumberStyles::Currency, "1234.50"},
      {"-\xC2\xA4"
       "5",
       NumberStyles::Currency, "-5"},
      {"5\xC2\xA4", NumberStyles::Currency, "5"},
      {"(1.5e1)", NumberStyles::Any, "-15"},
      {"12", NumberStyles::None, "12"},
      {" 12", NumberStyles::None, nullptr},
      {"-12", NumberStyles::None, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Decimal result;
    bool parsed = Decimal::TryParse(c.text, result, c.styles);
    if (c.expected == nullptr) {
      EXPECT_FALSE(parsed);
    } else {
      // ASSERT leaves the whole test at the first unexpected refusal, since the text of a failed
      // parse has nothing to say.
      ASSERT_TRUE(parsed);
      EXPECT_EQ(result.ToString(), c.expected);
    }
  }
  // 1e28 still fits but 1e29 exceeds the maximum of about 7.9e28; the exception type tells this
  // apart from bad syntax, which the bool of TryParse can't.
  EXPECT_THROW(Decimal::Parse("1e29", NumberStyles::Float), rt::OverflowException);
  // The length is passed explicitly so the two trailing NUL characters are part of the view. The
  // parser accepts them after the number.
  EXPECT_EQ(Decimal::Parse(std::string_view("5\0\0", 3)).ToString(), "5");
}

TEST(DecimalTest, TextOfNegativeZeroHasNoSign) {
  // Negate flips the sign bit even on a zero, and ToString leaves the minus out, so the bit has to
  // be checked with IsNegative.
  Decimal negativeZero = Decimal::Negate(D("0.00"));
  EXPECT_TRUE(negativeZero.IsNegative());
  EXPECT_EQ(negativeZero.ToString(), "0.00");
  // The managed addition keeps the left sign on a zero difference.
  Decimal sum = Decimal(-1) + Decimal(1);
  EXPECT_TRUE(sum.IsNegative());
  EXPECT_EQ(sum.ToString(), "0");
  // Equality and Sign go by value and ignore the sign bit of a zero. Code that wants to know
  // whether an amount is below zero needs Sign, as IsNegative is true here.
  EXPECT_EQ(sum, Decimal::Zero);
  EXPECT_EQ(Decimal::Sign(sum), 0);
  // DigitString gives the magnitude without sign, point or redundant leading zeros, so -12.50 is
  // "1250".
  EXPECT_EQ(D("-0.000").DigitString(), "0");
  EXPECT_EQ(D("-12.50").DigitString(), "1250");
}

TEST(DecimalTest, AdditionAndSubtractionKeepTheLargerScale) {
  // A sum that outgrows 96 bits gives up places rather than failing, as long as it has places to
  // give. 10 plus 5e-28 needs 30 digits at scale 28; at 27 places the dropped 5 is a tie and goes
  // to the even 0, while 15e-28 ties between 1 and 2 and becomes 2. With no places left the
  // rounded integer decides: ...334.5 goes to the even ...334 and fits, ...335.5 goes to ...336
  // and overflows.
  ExpectTable(
      Decimal::Add, "+",
      {
          {"0.1", "0.2", "0.3"},
          {"1.10", "2.205", "3.305"},
          {"1.0", "1", "2.0"},
          {"-1.25", "1.25", "0.00"},
          {"0", "-0.50", "-0.50"},
          {"79228162514264337593543950334", "1", "79228162514264337593543950335"},
          {"79228162514264337593543950335", "1", "overflow"},
          {"-79228162514264337593543950335", "-1", "overflow"},
          // Past 96 bits the exact sum is rounded half to even to fewer places.
          {"79228162514264337593543950335", "0.4", "79228162514264337593543950335"},
          {"79228162514264337593543950335", "0.5", "overflow"},
          {"79228162514264337593543950334", "0.5", "79228162514264337593543950334"},
          {"7922816251426433759354395033.4", "0.05", "7922816251426433759354395033.4"},
          // 79228162514264337593543950335.5 would round to 2^96: one more place goes.
          {"7922816251426433759354395033.4", "0.15", "7922816251426433759354395034"},
          {"1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
          {"10", "0.0000000000000000000000000005", "10.000000000000000000000000000"},
          {"10", "0.0000000000000000000000000015", "10.000000000000000000000000002"},
          // From an independent model of the rules.
          {"7922816251426433759354394.9774", "-5147253035528.6227417643631148",
           "7922816251421286506318866.3547"},
          {"8787438175.3015860557", "-14757865913080.5", "-14749078474905.1984139443"},
          {"714406537644008.95886", "13654713815097.047791516938055",
           "728061251459106.00665151693806"},
          {"9", "-65586326275127881.400", "-65586326275127872.400"},
          {"6155494.1828741633888874549862", "-15352.2530", "6140141.9298741633888874549862"},
      });
  // Subtraction follows the same scale and tie rules: 5 - 5.00 keeps two places, and the maximum
  // minus 0.5 is ...334.5, which rounds to the even ...334.
  ExpectTable(Decimal::Subtract, "-",
              {
                  {"5", "5.00", "0.00"},
                  {"1.5", "2.25", "-0.75"},
                  {"-79228162514264337593543950335", "1", "overflow"},
                  {"79228162514264337593543950335", "0.5", "79228162514264337593543950334"},
                  {"0.3", "0.1", "0.2"},
              });
}

TEST(DecimalTest, MultiplicationAddsScalesAndRoundsHalfToEven) {
  // Scales add, so 1.5 * 2.00 is 3.000, until the product is too wide: the maximum times 1.0 has
  // to drop its one place to fit. 39614081257132168796771975168 is 2^95, so doubling it gives
  // exactly 2^96, one more than the largest magnitude. Two factors of 1e-16 have scale 32 and
  // leave a zero with 28 places, whereas two of 1e-28 reach scale 56 and leave a zero with none.
  ExpectTable(Decimal::Multiply, "*",
              {
                  {"1.5", "2.00", "3.000"},
                  {"0.5", "0.5", "0.25"},
                  {"-2.5", "4", "-10.0"},
                  {"0.00", "5.0", "0.000"},
                  {"79228162514264337593543950335", "1.0", "79228162514264337593543950335"},
                  {"79228162514264337593543950335", "0.1", "7922816251426433759354395033.5"},
                  {"79228162514264337593543950335", "1.1", "overflow"},
                  {"39614081257132168796771975168", "2", "overflow"},
                  // Beyond 28 places: 1.5e-28 rounds to 2e-28, 2.5e-28 also to 2e-28.
                  {"0.00000000000001", "0.000000000000015", "0.0000000000000000000000000002"},
                  {"0.00000000000001", "0.000000000000025", "0.0000000000000000000000000002"},
                  {"0.0000000000000001", "0.0000000000000001", "0.0000000000000000000000000000"},
                  // Small operands and more than 47 places: a plain zero, as the managed type.
                  {"0.0000000000000000000000000001", "0.0000000000000000000000000001", "0"},
                  {"1.0000000000000000000000000001", "1.0000000000000000000000000001",
                   "1.0000000000000000000000000002"},
                  {"-0.9044760755827545392214608002", "44310072304895480.123161717632",
                   "-40077400307119962.915946803986"},
                  {"645025987", "98988676.70432435328", "63850268893030723.14256868736"},
                  {"0.6", "-457457938116538405664.066159", "-274474762869923043398.4396954"},
                  {"-949.38059838131523382", "611592223386.73611996955624519",
                   "-580633791004258.55450810400573"},
                  {"-79502.84963460958842254633983", "-2993848105.939277258684732981",
                   "238019455795351.07737609091812"},
                  {"-68191862982354.88437556372522", "159522200857408941315.8096971", "overflow"},
              });
}

TEST(DecimalTest, DivisionGivesTwentyEightToTwentyNineDigits) {
  // An exact quotient stops at the places it needs: 1.0 / 4 starts from scale 1 and grows to 0.25,
  // and 100 / 0.1 would have scale -1, so it is written out as 1000. An inexact one is filled up
  // to 28 places or to what 96 bits hold, which is why 100 / 3 has only 27 places. The maximum
  // divided by 2 ends in 167.5 and rounds to the even 168. 1 divided by the maximum is about
  // 1.26e-29, less than half of the last place, and comes back as a plain 0.
  ExpectTable(
      Decimal::Divide, "/",
      {
          {"1", "3", "0.3333333333333333333333333333"},
          {"2", "3", "0.6666666666666666666666666667"},
          {"10", "3", "3.3333333333333333333333333333"},
          {"100", "3", "33.333333333333333333333333333"},
          {"10", "4", "2.5"},
          {"1.0", "4", "0.25"},
          {"4.00", "2", "2.00"},  // exact: the natural scale stays
          {"7", "7", "1"},
          {"100", "0.1", "1000"},
          {"0.00", "5", "0.00"},
          {"1", "79228162514264337593543950335", "0"},
          {"79228162514264337593543950335", "2", "39614081257132168796771975168"},
          {"79228162514264337593543950335", "79228162514264337593543950335", "1"},
          {"79228162514264337593543950335", "0.1", "overflow"},
          {"79228162514264337593543950335", "0.9", "overflow"},
          {"-1", "8", "-0.125"},
          {"161.973070", "9", "17.997007777777777777777777778"},
          {"9", "78651237160.092", "0.0000000001144292235566593408"},
          {"-930951595154.871", "573630293361789.7088227776204", "-0.0016229121891366327678362709"},
          {"3.86722614018760", "0.2", "19.3361307009380"},
          {"16.3192150", "673681.7349785013686129105611", "0.000024223923779855455348054"},
          {"332854100.3414684907947010451", "0.4", "832135250.8536712269867526128"},
          {"-0.408", "1.87308164839912", "-0.2178228591095899416298058047"},
          {"-9485261.67", "559665135391339455.54323320928", "-0.0000000000169481017669030591"},
          {"25980668515.9262", "23.8", "1091624727.5599243697478991597"},
      });
  // The third is cut at 28 places before it is multiplied, so the product is 28 nines and isn't
  // rounded back up to 1.
  EXPECT_EQ((Decimal(1) / 3 * 3).ToString(), "0.9999999999999999999999999999");
  EXPECT_THROW(Decimal(1) / Decimal(0), rt::DivideByZeroException);
  // A zero divisor is recognised whatever its scale, and zero over zero is a division by zero too.
  EXPECT_THROW(D("0.0") / D("0.00"), rt::DivideByZeroException);
}

TEST(DecimalTest, RemainderIsExactWithTheDividendsSign) {
  // The result takes the larger scale of the two operands, as in 5.00 % 2.5 = 0.00, except when
  // the dividend is the smaller one. The row with divisor 11e-28 needs the dividend at 28 places,
  // far beyond 96 bits: 2^96 - 1 leaves 8 modulo 11 and 10^28 leaves 1, so the remainder is 8
  // units of the last place.
  ExpectTable(Decimal::Remainder, "%",
              {
                  {"5.5", "2", "1.5"},
                  {"-7", "3", "-1"},
                  {"7", "-3", "1"},
                  {"1", "2.50", "1"},  // smaller dividend comes back unchanged
                  {"5.00", "2.5", "0.00"},
                  {"-2.5", "2.5", "0.0"},
                  {"10", "3.0", "1.0"},
                  {"79228162514264337593543950335", "0.0000000000000000000000000011",
                   "0.0000000000000000000000000008"},
                  {"79228162514264337593543950335", "10", "5"},
              });
  EXPECT_THROW(Decimal(1) % Decimal(0), rt::DivideByZeroException);
}

TEST(DecimalTest, RoundingFunctions) {
  struct Case {
    const char* value;
    // The pointer type also selects the one-argument overload of Round, which has others taking
    // places or a mode.
    Decimal (*round)(const Decimal&);
    const char* name;
    const char* expected;
  };
  // All four drop the scale to 0, even for whole values such as 5.00. Round goes to even only on
  // an exact half: a single 1 in the 28th place after 2.5 is enough to make the result 3.
  const Case cases[] = {
      {"2.7", Decimal::Floor, "Floor", "2"},
      {"-2.7", Decimal::Floor, "Floor", "-3"},
      {"5.00", Decimal::Floor, "Floor", "5"},
      {"-5.00", Decimal::Floor, "Floor", "-5"},
      {"2.1", Decimal::Ceiling, "Ceiling", "3"},
      {"-2.7", Decimal::Ceiling, "Ceiling", "-2"},
      {"-0.5", Decimal::Ceiling, "Ceiling", "0"},
      {"-2.7", Decimal::Truncate, "Truncate", "-2"},
      {"79228162514264337593543950.335", Decimal::Truncate, "Truncate",
       "79228162514264337593543950"},
      {"2.5", Decimal::Round, "Round", "2"},
      {"3.5", Decimal::Round, "Round", "4"},
      {"-2.5", Decimal::Round, "Round", "-2"},
      {"2.5000000000000000000000000001", Decimal::Round, "Round", "3"},
      {"0.5", Decimal::Round, "Round", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + c.value + ")");
    EXPECT_EQ(c.round(D(c.value)).ToString(), c.expected);
  }
  // The table can show only "0" for this result; the sign of the operand survives on the zero.
  EXPECT_TRUE(Decimal::Ceiling(D("-0.5")).IsNegative());
}

TEST(DecimalTest, RoundToPlaces) {
  struct Case {
    const char* value;
    int decimals;
    MidpointRounding mode;
    const char* expected;
  };
  // The kept digit settles a tie under ToEven: 2.345 stays at 2.34 because 4 is even, 2.355 moves
  // to 2.36, and 2.3451 is past the half and goes up. A carry keeps the requested places, so 2.999
  // becomes 3.00. The two infinity modes follow the sign: -2.19 moves up to -2.1.
  const Case cases[] = {
      {"2.345", 2, MidpointRounding::ToEven, "2.34"},
      {"2.355", 2, MidpointRounding::ToEven, "2.36"},
      {"2.3451", 2, MidpointRounding::ToEven, "2.35"},
      {"2.999", 2, MidpointRounding::ToEven, "3.00"},
      {"1.2", 5, MidpointRounding::ToEven, "1.2"},  // fewer places: unchanged
      {"2.345", 2, MidpointRounding::AwayFromZero, "2.35"},
      {"-2.345", 2, MidpointRounding::AwayFromZero, "-2.35"},
      {"-2.344", 2, MidpointRounding::AwayFromZero, "-2.34"},
      {"2.5", 0, MidpointRounding::AwayFromZero, "3"},
      {"2.59", 0, MidpointRounding::ToZero, "2"},
      {"-2.1", 0, MidpointRounding::ToNegativeInfinity, "-3"},
      {"2.1", 0, MidpointRounding::ToPositiveInfinity, "3"},
      {"-2.19", 1, MidpointRounding::ToPositiveInfinity, "-2.1"},
      {"0.0000000000000000000000000005", 27, MidpointRounding::ToEven,
       "0.000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
    EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected);
  }
  // Without a mode the rounding is half to even, and without a number of places it is to a whole
  // number.
  EXPECT_EQ(Decimal::Round(D("2.345"), 2).ToString(), "2.34");
  EXPECT_EQ(Decimal::Round(D("2.5"), MidpointRounding::AwayFromZero).ToString(), "3");
  // The places must lie within 0 to 28, the range of the scale, even if the value has fewer.
  EXPECT_THROW(Decimal::Round(D("1.5"), 29), rt::ArgumentOutOfRangeException);
  EXPECT_THROW(Decimal::Round(D("1.5"), -1), rt::ArgumentOutOfRangeException);
  // The cast makes a mode outside the enum, which has to be refused, not treated as one of the
  // known modes.
  EXPECT_THROW(Decimal::Round(D("1.5"), 0, static_cast<MidpointRounding>(9)),
               rt::ArgumentException);
}

TEST(DecimalTest, ComparisonIgnoresScaleAndHashAgrees) {
  EXPECT_EQ(D("1.0"), D("1.00"));
  EXPECT_EQ(D("-0"), D("0.000"));
  EXPECT_LT(D("1.5"), Decimal(2));
  EXPECT_LT(D("-2"), D("-1.5"));
  EXPECT_GT(Decimal::MaxValue, Decimal::MinValue);
  // Both sides hold the same 96-bit digits and differ only in scale, 1 against 0. Comparing
  // magnitudes alone would call them equal, and bringing the maximum to scale 1 needs more than 96
  // bits.
  EXPECT_LT(D("7922816251426433759354395033.5"), Decimal::MaxValue);
  EXPECT_GT(D("0.0000000000000000000000000001"), D("-0.0000000000000000000000000001"));
  EXPECT_EQ(Decimal::Compare(D("0.1"), D("0.10")), 0);
  EXPECT_EQ(Decimal::Compare(D("0.11"), D("0.1")), 1);
  EXPECT_EQ(Decimal::Compare(D("-3"), D("2")), -1);

  std::hash<Decimal> hash;
  // Values that compare equal must hash alike or unordered containers break, so neither trailing
  // zeros nor the sign of a zero may reach the hash.
  EXPECT_EQ(hash(D("1")), hash(D("1.000")));
  EXPECT_EQ(hash(D("0")), hash(Decimal::Negate(D("0.0"))));
  EXPECT_EQ(hash(D("-12.5")), hash(D("-12.50000")));
  // 1.0 and 1.00 are one key, so four entries leave three.
  std::unordered_set<Decimal> set{D("1.0"), D("1.00"), D("2"), D("-2")};
  EXPECT_EQ(set.size(), 3u);

  // When both arguments are equal, Max and Min return the first, which is visible here only
  // through its scale.
  EXPECT_EQ(Decimal::Max(D("1.0"), D("1.00")).ToString(), "1.0");
  EXPECT_EQ(Decimal::Min(D("1.0"), D("1.00")).ToString(), "1.0");
  EXPECT_EQ(Decimal::Max(D("-1"), D("0.5")).ToString(), "0.5");
  EXPECT_EQ(Decimal::Min(D("-1"), D("0.5")).ToString(), "-1");
  EXPECT_EQ(Decimal::Abs(D("-3.20")).ToString(), "3.20");
  EXPECT_EQ(Decimal::Sign(D("-3.2")), -1);
  EXPECT_EQ(Decimal::Sign(D("0.00")), 0);
  EXPECT_EQ(Decimal::Sign(D("0.01")), 1);
}

TEST(DecimalTest, ConstantsAndConstruction) {
  EXPECT_EQ(Decimal::MaxValue.ToString(), "79228162514264337593543950335");
  EXPECT_EQ(Decimal::MinValue.ToString(), "-79228162514264337593543950335");
  EXPECT_EQ(Decimal::Zero.ToString(), "0");
  EXPECT_EQ(Decimal::One.ToString(), "1");
  EXPECT_EQ(Decimal::MinusOne.ToString(), "-1");
  // The parts are the low, middle and high words of the magnitude, then the sign and the scale: 1
  // at scale 2 is 0.01.
  EXPECT_EQ(Decimal(1, 0, 0, false, 2).ToString(), "0.01");
  // The words are signed parameters taken as raw bits, so -1 means 0xFFFFFFFF and three of them
  // make 2^96 - 1.
  EXPECT_EQ(Decimal(-1, -1, -1, true, 0), Decimal::MinValue);
  // The middle word counts in units of 2^32: 0x3691 * 2^32 + 0xd6afbfe8 = 59999999999976, and
  // scale 4 puts the point before the last four digits.
  EXPECT_EQ(Decimal(static_cast<int32_t>(0xd6afbfe8), 0x3691, 0, false, 4).ToString(),
            "5999999999.9976");
  EXPECT_THROW(Decimal(1, 0, 0, false, 29), rt::ArgumentOutOfRangeException);
  // The smallest signed value has no positive counterpart in its own type, so its magnitude can't
  // be had by a plain signed negation; the 32-bit minimum below is the same case.
  EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
  EXPECT_EQ(Decimal(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
  EXPECT_EQ(Decimal(4000000000u).ToString(), "4000000000");
  // The words are unscaled: 12.50 is stored as 1250.
  EXPECT_EQ(D("12.50").Low(), 1250u);
  EXPECT_EQ(Decimal::MaxValue.High(), 0xFFFFFFFFu);
  EXPECT_EQ(Decimal::MaxValue.Mid(), 0xFFFFFFFFu);
}

TEST(DecimalTest, FromFloatingPointKeepsSevenOrFifteenDigits) {
  struct Case {
    double value;
    bool single;
    const char* expected;
  };
  // A float is rounded to 7 significant digits and a double to 15, then trailing zeros go.
  // 16777217 first becomes 16777216 as a float, and seven digits of that give 16777220. Values too
  // small for 28 places end as 0.
  const Case cases[] = {
      {0.1, true, "0.1"},
      {0.3, true, "0.3"},
      {1.5, true, "1.5"},
      {123456789.0, true, "123456800"},
      {16777217.0, true, "16777220"},
      {1e-10, true, "0.0000000001"},
      {-2.5, true, "-2.5"},
      {1.0 / 3.0, false, "0.333333333333333"},
      {0.1, false, "0.1"},
      {2.0 / 3.0, false, "0.666666666666667"},
      {3.14159265358979, false, "3.14159265358979"},
      {123456789012345678.0, false, "123456789012346000"},
      {1e15, false, "1000000000000000"},
      {100.0, false, "100"},
      {1e-28, false, "0.0000000000000000000000000001"},
      {1e-29, false, "0"},
      {-0.0, false, "0"},
      {7.9e28, false, "79000000000000000000000000000"},
  };
  for (const Case& c : cases) {
    // std::to_string prints six decimals, so tiny inputs such as 1e-10 appear as zeros in the
    // trace; the "f" marks rows that go through float.
    SCOPED_TRACE(std::to_string(c.value) + (c.single ? "f" : ""));
    // The cast chooses the float constructor, and with it the seven-digit rounding.
    Decimal value = c.single ? Decimal(static_cast<float>(c.value)) : Decimal(c.value);
    EXPECT_EQ(value.ToString(), c.expected);
  }
  // A floating negative zero loses its sign on conversion, unlike a zero passed through Negate.
  // The table can't show this, as the text is "0" either way.
  EXPECT_FALSE(Decimal(-0.0).IsNegative());
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e29, -8e28}) {
    SCOPED_TRACE(bad);
    // The braces matter: Decimal(bad) as a statement would declare a new variable named bad
    // instead of converting the value.
    EXPECT_THROW(Decimal{bad}, rt::OverflowException);
  }
  EXPECT_THROW(Decimal{std::numeric_limits<float>::max()}, rt::OverflowException);
}

TEST(DecimalTest, ToIntegersTruncateAndConvertRoundsHalfToEven) {
  EXPECT_EQ(static_cast<int32_t>(D("2.7")), 2);
  EXPECT_EQ(static_cast<int32_t>(D("-2.7")), -2);
  // The range applies to the truncated value, so a fraction beyond either limit is still accepted;
  // for the same reason -0.5 converts to an unsigned 0 below.
  EXPECT_EQ(Decimal::ToInt32(D("2147483647.9")), 2147483647);
  EXPECT_EQ(Decimal::ToInt32(D("-2147483648.9")), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Decimal::ToInt64(D("9223372036854775807.5")), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Decimal::ToInt64(D("-9223372036854775808.99")), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Decimal::ToUInt64(D("18446744073709551615.9")), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(Decimal::ToUInt32(D("-0.5")), 0u);
  EXPECT_EQ(Decimal::ToByte(D("255.9")), 255);
  EXPECT_EQ(Decimal::ToSByte(D("-128.5")), -128);
  EXPECT_EQ(Decimal::ToInt16(D("-32768")), -32768);
  EXPECT_EQ(Decimal::ToUInt16(D("65535.1")), 65535);

  struct Overflow {
    const char* value;
    // One pointer type for all targets: the lambdas capture nothing, so they convert to it. The
    // narrowing to int is harmless because each row is expected to throw before a result exists.
    int (*convert)(const Decimal&);
    const char* message;
  };
  // The last row goes through Convert, which rounds first: 2147483647.5 becomes 2147483648 and
  // overflows, while the truncating Decimal::ToInt32 would accept it.
  const Overflow overflows[] = {
      {"2147483648", [](const Decimal& d) { return Decimal::ToInt32(d); },
       "Value was either too large or too small for an Int32."},
      {"-2147483649", [](const Decimal& d) { return Decimal::ToInt32(d); },
       "Value was either too large or too small for an Int32."},
      {"9223372036854775808",
       [](const Decimal& d) { return static_cast<int>(Decimal::ToInt64(d)); },
       "Value was either too large or too small for an Int64."},
      {"-1", [](const Decimal& d) { return static_cast<int>(Decimal::ToUInt32(d)); },
       "Value was either too large or too small for a UInt32."},
      {"256", [](const Decimal& d) { return static_cast<int>(Decimal::ToByte(d)); },
       "Value was either too large or too small for an unsigned byte."},
      {"-129", [](const Decimal& d) { return static_cast<int>(Decimal::ToSByte(d)); },
       "Value was either too large or too small for a signed byte."},
      {"32768", [](const Decimal& d) { return static_cast<int>(Decimal::ToInt16(d)); },
       "Value was either too large or too small for an Int16."},
      {"2147483647.5", [](const Decimal& d) { return rt::Convert::ToInt32(d); },
       "Value was either too large or too small for an Int32."},
  };
  for (const Overflow& c : overflows) {
    SCOPED_TRACE(c.value);
    try {
      // A hand-written try takes the place of EXPECT_THROW because the message, which names the
      // target type, is checked as well.
      c.convert(D(c.value));
      ADD_FAILURE() << "no overflow";
    } catch (const rt::OverflowException& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
  }

  struct Rounded {
    const char* value;
    int32_t expected;
  };
  // Ties go to the even neighbour on both sides of zero. 2147483646.5 therefore stays in range,
  // where rounding half up would reach the limit itself.
  const Rounded rounded[] = {{"2.5", 2},  {"3.5", 4},  {"-2.5", -2}, {"-3.5", -4},
                             {"2.51", 3}, {"0.49", 0}, {"-0.5", 0},  {"2147483646.5", 2147483646}};
  for (const Rounded& c : rounded) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(rt::Convert::ToInt32(D(c.value)), c.expected);
  }
  // The limits of int64 differ under ties to even: ...808.5 below zero returns to ...808, the
  // minimum, while ...807.5 above zero rises to ...808, one past the maximum.
  EXPECT_EQ(rt::Convert::ToInt64(D("-9223372036854775808.5")), std::numeric_limits<int64_t>::min());
  EXPECT_THROW(rt::Convert::ToInt64(D("9223372036854775807.5")), rt::OverflowException);
  EXPECT_EQ(rt::Convert::ToUInt32(D("4294967295.4")), 4294967295u);
}

TEST(DecimalTest, ToFloatingPoint) {
  // Exact equality is intended: the conversion must land on the same double as the literal.
  EXPECT_EQ(Decimal::ToDouble(D("0.1")), 0.1);
  EXPECT_EQ(Decimal::ToDouble(D("-12.5")), -12.5);
  EXPECT_EQ(static_cast<double>(Decimal::MaxValue), 7.922816251426434e28);
  // The decimal third is already cut at 28 places, so a tolerance is allowed; neighbouring doubles
  // here are about 5.6e-17 apart, which leaves room for one step.
  EXPECT_NEAR(Decimal::ToDouble(Decimal(1) / 3), 1.0 / 3.0, 1e-16);
  EXPECT_EQ(Decimal::ToSingle(D("0.1")), 0.1f);
  // 16777217 is 2^24 + 1, halfway between two floats, and goes to the one with the even
  // significand.
  EXPECT_EQ(static_cast<float>(D("16777217")), 16777216.0f);
  EXPECT_NEAR(rt::Convert::ToDouble(D("-0.0000000000000000000000000001")), -1e-28, 1e-43);
}

TEST(DecimalTest, OperatorsAndIncrement) {
  // A single value runs through the operators in turn, so each step relies on the result and scale
  // of the one before.
  Decimal amount = D("1.5");
  ++amount;
  EXPECT_EQ(amount.ToString(), "2.5");
  // The postfix form hands back the value from before the step, so both are checked.
  Decimal before = amount--;
  EXPECT_EQ(before.ToString(), "2.5");
  EXPECT_EQ(amount.ToString(), "1.5");
  amount += D("0.25");
  EXPECT_EQ(amount.ToString(), "1.75");
  amount *= 2;
  EXPECT_EQ(amount.ToString(), "3.50");
  amount /= D("0.5");  // exact: the natural scale 2 - 1 stays
  EXPECT_EQ(amount.ToString(), "7.0");
  // 7.0 - 10 is -3.0; the next lines show that negation and the remainder both keep its one place.
  amount -= 10;
  EXPECT_EQ((-amount).ToString(), "3.0");
  amount %= 2;
  EXPECT_EQ(amount.ToString(), "-1.0");
  Decimal top = Decimal::MaxValue;
  EXPECT_THROW(++top, rt::OverflowException);
}

}  // namespace

namespace {

// Same value, scale and sign bit.
bool Identical(const Decimal& a, const Decimal& b) {
  return a.Low64() == b.Low64() && a.High() == b.High() && a.Scale() == b.Scale() &&
         a.IsNegative() == b.IsNegative();
}

// TryParseCanonical may turn down valid text, but what it accepts must give the very same bits as
// TryParse. A caller can therefore try it first and fall back to TryParse when it returns false.
TEST(DecimalTest, CanonicalParseAgreesWithTryParseOrLeavesTheTextToIt) {
  struct Case {
    const char* text;
    bool canonical;  // whether the fast form takes it
  };
  // The limit of 19 digits counts leading zeros: 1e-28 is refused although its digits amount to 1.
  // Any 19-digit number fits in 64 bits, while a 20-digit one may not, the largest being
  // 18446744073709551615. A point needs digits on both sides.
  const Case cases[] = {
      {"12.50", true},
      {"0.10", true},
      {"0", true},
      {"00", true},
      {"007.10", true},
      {"-0.5", true},
      {"0.00", true},
      {"9999999999999999999", true},  // 19 digits
      {"1.234567890123456789", true},
      {"0.000000000000000001", true},
      {"12345678901234567890", false},  // 20 digits: left to TryParse
      {"0.0000000000000000000000000001", false},
      {"-0", false},  // the sign of a zero: left to TryParse
      {"-0.00", false},
      {"", false},
      {"-", false},
      {".", false},
      {"1.", false},
      {".5", false},
      {"+1", false},
      {" 1", false},
      {"1 ", false},
      {"1,000", false},
      {"1e3", false},
      {"5-", false},
      {"1.2.3", false},
      {"--1", false},
      {"abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A value found in none of the rows, so that a write during a refusal would show.
    Decimal fast = Decimal(77);
    bool took = Decimal::TryParseCanonical(c.text, fast);
    EXPECT_EQ(took, c.canonical);
    Decimal general;
    bool parsed = Decimal::TryParse(c.text, general);
    if (took) {
      ASSERT_TRUE(parsed);
      EXPECT_TRUE(Identical(fast, general)) << fast.ToString() << " " << general.ToString();
    } else {
      // Unlike TryParse, which sets its output to zero on failure, a refusal here must leave the
      // output alone.
      EXPECT_TRUE(Identical(fast, Decimal(77)));  // untouched
    }
  }
}

TEST(DecimalTest, TextIsWrittenWithoutAllocatingAndReadsBack) {
  struct Case {
    Decimal value;
    const char* text;
  };
  // The longest texts have 31 characters: a sign, 29 digits and a point. Rows around 2^64 and
  // 10^20 have zeros inside or at the end of the number, which go missing if the digits are
  // produced in blocks without padding.
  const Case cases[] = {
      {Decimal(0), "0"},
      {Decimal(0, 0, 0, false, 2), "0.00"},
      {Decimal(0, 0, 0, true, 3), "0.000"},  // negative zero shows no sign
      {Decimal(5, 0, 0, true, 1), "-0.5"},
      {Decimal(10, 0, 0, false, 2), "0.10"},
      {Decimal(1250, 0, 0, false, 2), "12.50"},
      {Decimal(1, 0, 0, true, 28), "-0.0000000000000000000000000001"},
      {Decimal::MaxValue, "79228162514264337593543950335"},
      {Decimal::MinValue, "-79228162514264337593543950335"},
      {Decimal(-1, -1, -1, true, 28), "-7.9228162514264337593543950335"},
      // 2^64 and 10^20: the magnitude needs the high word; the low 19 digits have zeros.
      {Decimal(0, 0, 1, false, 0), "18446744073709551616"},
      {Decimal::Parse("100000000000000000000"), "100000000000000000000"},
      {Decimal::Parse("1000000000000000000.0000000001"), "1000000000000000000.0000000001"},
      {Decimal(-1, -1, 0, false, 0), "18446744073709551615"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char text[Decimal::kMaxTextLength];
    std::size_t length = c.value.FormatTo(text);
    // The text is taken by its returned length, so nothing here depends on a terminating NUL.
    EXPECT_EQ(std::string(text, length), c.text);
    EXPECT_EQ(c.value.ToString(), c.text);
    Decimal back;
    ASSERT_TRUE(Decimal::TryParse(std::string_view(text, length), back));
    // Compared by value and not with Identical, because a negative zero is written without its
    // sign and reads back as a positive one.
    EXPECT_EQ(back, c.value);
  }
}

}  // namespace
