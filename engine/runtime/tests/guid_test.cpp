#include "engine/runtime/guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The managed type prints new Guid(byte[] { 0x00 ... 0x0f }) as below.
TEST(GuidTest, PrintsTheFirstThreeGroupsFromTheirLittleEndianFields) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(rt::Guid(bytes).ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
  EXPECT_EQ(rt::Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, NewGuidsAreRandomVersionFourValues) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string text = rt::Guid::NewGuid().ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 200u);
}
