#include "engine/runtime/guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/runtime/static_reset.h"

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

TEST(GuidTest, ASeededSourceRepeatsItsIdentifiersAndAResetReturnsToRandomOnes) {
  auto draw = [](int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(rt::Guid::NewGuid().ToString());
    return ids;
  };
  rt::Guid::SeedNewGuids(7);
  const auto first = draw(3);
  rt::Guid::SeedNewGuids(7);
  EXPECT_EQ(draw(3), first);
  EXPECT_NE(first[0], first[1]);
  rt::Guid::SeedNewGuids(8);
  EXPECT_NE(draw(1)[0], first[0]);
  // Still version 4 with the variant bits.
  EXPECT_EQ(first[0][14], '4');
  rt::StaticReset::ResetAll();
  EXPECT_NE(draw(1)[0], first[0]);
  rt::Guid::SeedNewGuids(7);
  rt::Guid::UnseedNewGuids();
  EXPECT_NE(draw(1)[0], first[0]);
}
