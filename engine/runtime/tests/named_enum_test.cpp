#include "engine/runtime/named_enum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/type_name.h"

namespace Corvel::EnumTest {

RT_ENUM(Color, int32_t, (Red, 1)(Green, 2)(Blue, 4, {"Description", "Sky"}, {"IsProduct"}))
RT_FLAGS_ENUM(Access, int32_t,
              (None, 0)(Read, 1)(Write, 2)(ReadWrite, 3)(Execute, 8, {"Description", "Run"})(All,
                                                                                             -1))
RT_FLAGS_ENUM(Bits, uint8_t, (A, 1)(B, 2)(C, 4))

struct DataSerializer {
  RT_NESTED_ENUM(LOG_TYPE, int32_t, (NONE, 0)(DEBUG, 1)(MEMBER_NAME, 2)(GENERIC_INFO, 3))
  RT_NESTED_FLAGS_ENUM(Options, int16_t, (Packed, 1)(Required, 2))
};

}  // namespace Corvel::EnumTest

namespace {

using Corvel::EnumTest::Access;
using Corvel::EnumTest::Bits;
using Corvel::EnumTest::Color;
using Corvel::EnumTest::DataSerializer;

static_assert(std::is_same_v<std::underlying_type_t<Color>, int32_t>);
static_assert(static_cast<int32_t>(Color::Blue) == 4);
static_assert(static_cast<int32_t>(Access::All) == -1);
static_assert((Access::Read | Access::Write) == Access::ReadWrite);

template <class E>
E As(int64_t value) {
  return static_cast<E>(value);
}

TEST(NamedEnumTest, ToStringTable) {
  // Flags texts follow the managed algorithm: values sorted as unsigned (None 0, Read 1,
  // Write 2, ReadWrite 3, Execute 8, All 0xFFFFFFFF), taken greedily from the largest whose
  // bits are all still set, then printed smallest first.
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {rt::ToString(Color::Green), "Green"},
      {rt::ToString(As<Color>(3)), "3"},  // not [Flags]: no combination
      {rt::ToString(As<Color>(0)), "0"},
      {rt::ToString(As<Color>(-5)), "-5"},
      {rt::ToString(Access::None), "None"},
      {rt::ToString(Access::ReadWrite), "ReadWrite"},  // an exact member wins
      {rt::ToString(As<Access>(11)), "ReadWrite, Execute"},
      {rt::ToString(As<Access>(9)), "Read, Execute"},
      {rt::ToString(As<Access>(16)), "16"},  // bits no member covers
      {rt::ToString(As<Access>(-1)), "All"},
      {rt::ToString(As<Access>(-2)), "-2"},
      {rt::ToString(As<Bits>(0)), "0"},  // no zero member
      {rt::ToString(As<Bits>(7)), "A, B, C"},
      {rt::ToString(As<Bits>(5)), "A, C"},
      {rt::ToString(As<Bits>(200)), "200"},  // unsigned underlying type
      {rt::ToString(DataSerializer::LOG_TYPE::DEBUG), "DEBUG"},
      {rt::ToString(DataSerializer::Options::Packed | DataSerializer::Options::Required),
       "Packed, Required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(NamedEnumTest, ParseTable) {
  struct Case {
    const char* text;
    bool ignore_case;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"Green", false, true, 2},
      {"green", false, false, 0},
      {"green", true, true, 2},
      {"  Blue ", false, true, 4},
      {"4", false, true, 4},
      {"7", false, true, 7},  // numbers need not be defined
      {"-3", false, true, -3},
      {"+2", false, true, 2},
      {"Red, Blue", false, true, 5},  // lists are or-ed, [Flags] or not
      {"Red,,Blue", false, false, 0},
      {"Purple", false, false, 0},
      {"", false, false, 0},
      {"   ", false, false, 0},
      {"99999999999", false, false, 0},
      {"2147483647", false, true, 2147483647},
      {"-2147483648", false, true, INT32_MIN},
      {"2147483648", false, false, 0},
      {"1x", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color value = Color::Blue;
    EXPECT_EQ(rt::TryParse(c.text, value, c.ignore_case), c.ok);
    EXPECT_EQ(static_cast<int32_t>(value), c.value);  // the default (0) when it fails
  }
  Access access{};
  EXPECT_TRUE(rt::TryParse("read, EXECUTE", access, true));
  EXPECT_EQ(access, As<Access>(9));
  EXPECT_TRUE(rt::TryParse("Read,Write", access));
  EXPECT_EQ(access, Access::ReadWrite);
  Bits bits{};
  EXPECT_FALSE(rt::TryParse("256", bits));
  EXPECT_FALSE(rt::TryParse("-1", bits));
  EXPECT_TRUE(rt::TryParse("255", bits));
  EXPECT_EQ(static_cast<int>(bits), 255);
}

TEST(NamedEnumTest, ParseFailuresCarryTheManagedMessages) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case argument_cases[] = {
      {"Purple", "Requested value 'Purple' was not found."},
      {"Red, Purple", "Requested value 'Red, Purple' was not found."},
      {" ", "Must specify valid information for parsing in the string."},
  };
  for (const Case& c : argument_cases) {
    SCOPED_TRACE(c.text);
    try {
      rt::Parse<Color>(c.text);
      ADD_FAILURE() << "no failure";
    } catch (const rt::ArgumentException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  try {
    rt::Parse<Color>("3000000000");
    ADD_FAILURE() << "no failure";
  } catch (const rt::OverflowException& e) {
    EXPECT_EQ(e.Message(), "Value was either too large or too small for an Int32.");
  }
  try {
    rt::Parse<Bits>("300");
    ADD_FAILURE() << "no failure";
  } catch (const rt::OverflowException& e) {
    EXPECT_EQ(e.Message(), "Value was either too large or too small for an unsigned byte.");
  }
  EXPECT_EQ(rt::Parse<Color>("blue", true), Color::Blue);
}

TEST(NamedEnumTest, MembersValuesAndDefinitions) {
  // GetValues sorts by the unsigned bits: All (-1) comes last.
  EXPECT_EQ(rt::GetValues<Access>(),
            (std::vector<Access>{Access::None, Access::Read, Access::Write, Access::ReadWrite,
                                 Access::Execute, Access::All}));
  EXPECT_EQ(rt::GetNames<Access>(), (std::vector<std::string_view>{"None", "Read", "Write",
                                                                   "ReadWrite", "Execute", "All"}));
  EXPECT_EQ(rt::GetNames<Color>(), (std::vector<std::string_view>{"Red", "Green", "Blue"}));
  EXPECT_TRUE(rt::IsDefined(Color::Green));
  EXPECT_FALSE(rt::IsDefined(As<Color>(3)));
  EXPECT_FALSE(rt::IsDefined(As<Access>(9)));  // a combination is not a member
  EXPECT_TRUE(rt::IsDefined<Color>("Green"));
  EXPECT_FALSE(rt::IsDefined<Color>("green"));
  EXPECT_TRUE(rt::IsFlagsEnum<Access>());
  EXPECT_FALSE(rt::IsFlagsEnum<Color>());
  EXPECT_EQ(rt::TypeName<Color>(), "Corvel.EnumTest.Color");
}

TEST(NamedEnumTest, MemberAttributes) {
  EXPECT_EQ(rt::GetEnumAttribute(Color::Blue, "Description"), "Sky");
  EXPECT_TRUE(rt::HasEnumAttribute(Color::Blue, "IsProduct"));
  EXPECT_EQ(rt::GetEnumAttribute(Color::Blue, "IsProduct"), "");
  EXPECT_FALSE(rt::HasEnumAttribute(Color::Red, "IsProduct"));
  EXPECT_FALSE(rt::GetEnumAttribute(As<Color>(5), "Description").has_value());
  EXPECT_EQ(rt::GetEnumAttribute(Access::Execute, "Description"), "Run");
  // A combination names no single member, even when it contains one with the attribute.
  EXPECT_FALSE(rt::GetEnumAttribute(As<Access>(9), "Description").has_value());
}

TEST(NamedEnumTest, FlagOperators) {
  Access a = Access::Read;
  a |= Access::Execute;
  EXPECT_EQ(a, As<Access>(9));
  EXPECT_TRUE(rt::HasFlag(a, Access::Read));
  EXPECT_FALSE(rt::HasFlag(a, Access::ReadWrite));
  EXPECT_TRUE(rt::HasFlag(a, Access::None));  // every value has the empty flag
  a &= ~Access::Read;
  EXPECT_EQ(a, Access::Execute);
  EXPECT_EQ(a ^ Access::Execute, Access::None);
  EXPECT_EQ(~Bits::A & (Bits::A | Bits::C), Bits::C);
}

TEST(NamedEnumTest, EnumKeysInDictionaryMessages) {
  rt::Dictionary<Color, int> d;
  d.Add(Color::Green, 1);
  try {
    d.Add(Color::Green, 2);
    FAIL();
  } catch (const rt::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: Green");
  }
}

}  // namespace
