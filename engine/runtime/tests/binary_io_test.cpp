#include "engine/runtime/binary_io.h"

#include <gtest/gtest.h>

#include <string>

namespace binary_io_test {

TEST(BinaryIoTest, IntegersAreLittleEndianAndStringsCarryASevenBitLength) {
  rt::BinaryWriter writer;
  writer.WriteByte(1);
  writer.WriteInt32(-2);
  writer.WriteInt64(0x0102030405060708);
  writer.WriteBool(true);
  writer.WriteString("ab");
  writer.WriteString(std::string(200, 'x'));
  const std::string& bytes = writer.Bytes();
  EXPECT_EQ(bytes.substr(0, 5), std::string("\x01\xFE\xFF\xFF\xFF", 5));
  EXPECT_EQ(bytes.substr(5, 8), std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  EXPECT_EQ(bytes.substr(13, 4), std::string("\x01\x02"
                                             "ab",
                                             4));
  EXPECT_EQ(bytes.substr(17, 2), std::string("\xC8\x01", 2)) << "200 takes two length bytes";

  rt::BinaryReader reader(bytes);
  EXPECT_EQ(reader.ReadByte(), 1);
  EXPECT_EQ(reader.ReadInt32(), -2);
  EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708);
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_EQ(reader.ReadString(), "ab");
  EXPECT_EQ(reader.ReadString(), std::string(200, 'x'));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BinaryIoTest, ShortOrMalformedInputThrowsInsteadOfReadingPartially) {
  struct Case {
    const char* name;
    std::string bytes;
    int read;  // 0 int32, 1 int64, 2 string
  };
  const Case cases[] = {
      {"short int32", std::string("\x01\x02\x03", 3), 0},
      {"short int64", std::string("\x01\x02\x03\x04\x05", 5), 1},
      {"string longer than the rest",
       std::string("\x05"
                   "abc",
                   4),
       2},
      {"length of six bytes", std::string("\xFF\xFF\xFF\xFF\xFF\x01", 6), 2},
      {"empty", std::string(), 2},
  };
  for (const Case& c : cases) {
    rt::BinaryReader reader(c.bytes);
    switch (c.read) {
      case 0:
        EXPECT_THROW(reader.ReadInt32(), rt::Exception) << c.name;
        break;
      case 1:
        EXPECT_THROW(reader.ReadInt64(), rt::Exception) << c.name;
        break;
      default:
        EXPECT_THROW(reader.ReadString(), rt::Exception) << c.name;
        break;
    }
  }
}

}  // namespace binary_io_test
