/*
 * Checks the MessagePack writer and reader at byte level, below any record layout. Writer tests
 * compare exact hex at the values where the encoding changes form, and mostly read the result
 * back; reader tests concentrate on refusals: wrong family, out of range, truncated, oversized
 * counts and excess nesting. The msgpack library acts as an independent peer in both directions,
 * so an error shared by our writer and reader can still show. A reader consumes its bytes from
 * front to back, and End confirms that nothing was left over.
 */
#include <gtest/gtest.h>

#include "testing/hex_bytes.h"

#include <msgpack.hpp>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/net/message_pack_reader.h"
#include "engine/net/message_pack_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::Hex;

TEST(MessagePackWriterTest, IntegersUseTheSmallestForm) {
  // Rows sit on both sides of each limit, such as 127 and 128 or -32 and -33. Non-negative values
  // use the unsigned forms, so 128 is CC 80. The last row widens INT32_MIN to 64 bits before
  // subtracting, because the same subtraction in int would overflow.
  struct Case {
    int64_t value;
    const char* hex;
  } cases[] = {
      {0, "00"},
      {5, "05"},
      {127, "7F"},
      {128, "CC 80"},
      {200, "CC C8"},
      {255, "CC FF"},
      {256, "CD 01 00"},
      {999, "CD 03 E7"},
      {65535, "CD FF FF"},
      {65536, "CE 00 01 00 00"},
      {4294967295LL, "CE FF FF FF FF"},
      {4294967296LL, "CF 00 00 00 01 00 00 00 00"},
      {-1, "FF"},
      {-32, "E0"},
      {-33, "D0 DF"},
      {-128, "D0 80"},
      {-129, "D1 FF 7F"},
      {-32768, "D1 80 00"},
      {-32769, "D2 FF FF 7F FF"},
      {INT32_MIN, "D2 80 00 00 00"},
      {static_cast<int64_t>(INT32_MIN) - 1, "D3 FF FF FF FF 7F FF FF FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    eng::MessagePackWriter writer;
    writer.WriteInt(c.value);
    EXPECT_EQ(Hex(writer.Bytes()), c.hex);
    eng::MessagePackReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt64(), c.value);
    EXPECT_TRUE(reader.End());
  }
}

TEST(MessagePackWriterTest, HeadersSwitchFormAtTheirLimits) {
  struct Case {
    uint32_t count;
    const char* array_hex;
    const char* map_hex;
  } cases[] = {
      {0, "90", "80"},
      {15, "9F", "8F"},
      {16, "DC 00 10", "DE 00 10"},
      {65536, "DD 00 01 00 00", "DF 00 01 00 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    eng::MessagePackWriter array;
    // Only the header is written, with no elements after it. That is why it is not read back: the
    // reader refuses a count larger than the bytes left.
    array.WriteArrayHeader(c.count);
    EXPECT_EQ(Hex(array.Bytes()), c.array_hex);
    eng::MessagePackWriter map;
    map.WriteMapHeader(c.count);
    EXPECT_EQ(Hex(map.Bytes()), c.map_hex);
  }
  // Strings have a form with an 8-bit length (D9) that arrays and maps lack, so they switch form
  // at 32, 256 and 65536.
  struct StringCase {
    std::size_t length;
    const char* header_hex;
  } strings[] = {{0, "A0"},      {31, "BF"},        {32, "D9 20"},
                 {255, "D9 FF"}, {256, "DA 01 00"}, {65536, "DB 00 01 00 00"}};
  for (const auto& c : strings) {
    SCOPED_TRACE(c.length);
    eng::MessagePackWriter writer;
    writer.WriteString(std::string(c.length, 'x'));
    std::string header(c.header_hex);
    // Hex text takes two digits per byte plus a space between bytes, so n bytes give 3n - 1
    // characters: "DA 01 00" has 8, and (8 + 1) / 3 is 3.
    std::size_t header_bytes = (header.size() + 1) / 3;
    Bytes head(writer.Bytes().begin(), writer.Bytes().begin() + header_bytes);
    EXPECT_EQ(Hex(head), c.header_hex);
    EXPECT_EQ(writer.Bytes().size(), header_bytes + c.length);
    eng::MessagePackReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString().size(), c.length);
  }
}

// Whole seconds below 2^32 take four payload bytes. A fraction, or seconds that need more than 32
// bits, takes eight, and negative seconds take twelve. In the last row 2^32 spills one bit into
// the first word, beneath the 30 bits of nanoseconds.
TEST(MessagePackWriterTest, TimestampsPickTheirFormByRange) {
  struct Case {
    int64_t seconds;
    uint32_t nanoseconds;
    const char* hex;
  } cases[] = {
      {1704067200, 0, "D6 FF 65 92 00 80"},
      {1704067200, 500000000, "D7 FF 77 35 94 00 65 92 00 80"},
      {-62135596800LL, 0, "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"},
      {0, 0, "D6 FF 00 00 00 00"},
      {4294967296LL, 0, "D7 FF 00 00 00 01 00 00 00 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    eng::MessagePackWriter writer;
    writer.WriteTimestamp(c.seconds, c.nanoseconds);
    EXPECT_EQ(Hex(writer.Bytes()), c.hex);
    eng::MessagePackReader reader(writer.Bytes());
    int64_t seconds = 0;
    // Starts at 1 so that the rows expecting 0 prove the reader sets it, even for the four-byte
    // form, which carries no nanoseconds.
    uint32_t nanoseconds = 1;
    reader.ReadTimestamp(seconds, nanoseconds);
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(nanoseconds, c.nanoseconds);
  }
}

TEST(MessagePackWriterTest, AStandardDecoderReadsWhatWeWrite) {
  eng::MessagePackWriter writer;
  // The count is in pairs, so six values follow; the four-element array is the value of the third
  // pair.
  writer.WriteMapHeader(3);
  writer.WriteString("Name");
  writer.WriteString("bundle");
  writer.WriteString("Size");
  writer.WriteInt(-70000);
  writer.WriteString("List");
  writer.WriteArrayHeader(4);
  writer.WriteFloat32(1.5f);
  writer.WriteFloat64(0.25);
  writer.WriteNil();
  writer.WriteInt32Full(7);

  const auto& bytes = writer.Bytes();
  // The handle owns the memory of the decoded tree. The map and list taken from it below are
  // shallow copies pointing into that memory, so the handle has to outlive them.
  auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto map = handle.get().via.map;
  ASSERT_EQ(map.size, 3u);
  EXPECT_EQ(map.ptr[0].key.as<std::string>(), "Name");
  EXPECT_EQ(map.ptr[0].val.as<std::string>(), "bundle");
  EXPECT_EQ(map.ptr[1].val.as<int64_t>(), -70000);
  auto list = map.ptr[2].val.via.array;
  ASSERT_EQ(list.size, 4u);
  // The stored type is checked too, since a float widened to a double would still compare equal to
  // 1.5.
  EXPECT_EQ(list.ptr[0].type, msgpack::type::FLOAT32);
  EXPECT_EQ(list.ptr[0].as<float>(), 1.5f);
  EXPECT_EQ(list.ptr[1].as<double>(), 0.25);
  EXPECT_TRUE(list.ptr[2].is_nil());
  EXPECT_EQ(list.ptr[3].as<int32_t>(), 7);
}

TEST(MessagePackReaderTest, ReadsWhatAStandardEncoderWrites) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_array(5);
  packer.pack_uint64(18446744073709551615ull);
  packer.pack_int8(-5);
  // This packs only the length; the characters come from the next call, and the two lengths must
  // agree. The binary value below works the same way.
  packer.pack_str(3);
  packer.pack_str_body("abc", 3);
  packer.pack_bin(2);
  packer.pack_bin_body("\x01\x02", 2);
  packer.pack_double(2.5);
  Bytes bytes(buffer.data(), buffer.data() + buffer.size());

  eng::MessagePackReader reader(bytes);
  ASSERT_EQ(reader.ReadArrayHeader(), 5u);
  EXPECT_EQ(reader.ReadUInt64(), 18446744073709551615ull);
  EXPECT_EQ(reader.ReadInt32(), -5);
  EXPECT_EQ(reader.ReadString(), "abc");
  EXPECT_EQ(reader.ReadBinary(), (Bytes{1, 2}));
  // The encoder wrote a double, and the reader accepts it for a float target; 2.5 is exact in both
  // widths.
  EXPECT_EQ(reader.ReadFloat32(), 2.5f);
  EXPECT_TRUE(reader.End());
}

TEST(MessagePackReaderTest, IntegersOutsideTheTargetOrOfAnotherFamilyFail) {
  struct Case {
    Bytes bytes;
    int target_bits;  // read as a signed integer of this width
  } cases[] = {
      {{0xCC, 0x80}, 8},                                             // 128 into int8
      {{0xCE, 0x80, 0x00, 0x00, 0x00}, 32},                          // 2^31 into int32
      {{0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 64},  // 2^64-1 into int64
      {{0xC0}, 32},                                                  // nil for a value type
      {{0xA1, 'x'}, 32},                                             // a string
      {{0xCA, 0, 0, 0, 0}, 32},                                      // a float
      {{0xCD, 0x01}, 32},                                            // truncated
      {{}, 32},                                                      // nothing at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    eng::MessagePackReader reader(c.bytes);
    // The width picks the read method, and anything other than 8 or 32 falls through to 64 bits,
    // so a row with a new width needs its own branch.
    if (c.target_bits == 8) {
      EXPECT_THROW(reader.ReadInt8(), eng::MessagePackException);
    } else if (c.target_bits == 32) {
      EXPECT_THROW(reader.ReadInt32(), eng::MessagePackException);
    } else {
      EXPECT_THROW(reader.ReadInt64(), eng::MessagePackException);
    }
  }
  // 0xFF is -1, which no unsigned target can hold.
  Bytes negative{0xFF};
  eng::MessagePackReader reader(negative);
  EXPECT_THROW(reader.ReadUInt32(), eng::MessagePackException);
}

// The failure names the code and the byte where the value began; fixints take the short
// path into every width.
TEST(MessagePackReaderTest, IntegerFailuresNameTheCodeAndFixintsFitEveryTarget) {
  // Codes are reported in decimal: 161 is 0xA1 and 193 is 0xC1, a code the format never uses. In
  // the truncated row the code at byte 1 is accepted, and the failure is reported at byte 2, where
  // its two-byte payload should begin.
  struct Case {
    Bytes bytes;
    const char* message;
  } cases[] = {
      {{0xC0, 0xA1, 'x'},
       "Unexpected msgpack code 161 encountered where an integer was expected (at byte 1)"},
      {{0xC0, 0xC1}, "Invalid msgpack code 193 (at byte 1)"},
      {{0xC0, 0xCD, 0x01}, "Unexpected end of MessagePack data (at byte 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    eng::MessagePackReader reader(c.bytes);
    // Consuming a leading nil moves the failing value off byte 0, so the reported position is a
    // real one and not a default.
    reader.ReadNil();
    try {
      reader.ReadInt32();
      ADD_FAILURE() << "no failure";
    } catch (const eng::MessagePackException& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
  }
  // The same byte 0x7F is read into 8 and 64 bits, and 0xE0 must be sign-extended to -32 in 16
  // bits. The two strings after them, "hi" and an empty one, show that reading stays aligned.
  Bytes fixints{0x7F, 0x00, 0x7F, 0xE0, 0xA2, 'h', 'i', 0xA0};
  eng::MessagePackReader reader(fixints);
  EXPECT_EQ(reader.ReadInt8(), 127);
  EXPECT_EQ(reader.ReadUInt8(), 0);
  EXPECT_EQ(reader.ReadUInt64(), 127u);
  EXPECT_EQ(reader.ReadInt16(), -32);
  EXPECT_EQ(reader.ReadStringView(), "hi");
  EXPECT_EQ(reader.ReadStringView(), "");
  EXPECT_TRUE(reader.End());
}

TEST(MessagePackReaderTest, SkipPassesOverNestedValues) {
  eng::MessagePackWriter writer;
  writer.WriteArrayHeader(3);
  writer.WriteMapHeader(1);
  writer.WriteString("k");
  writer.WriteArrayHeader(2);
  writer.WriteBinary(Bytes{1, 2, 3});
  writer.WriteTimestamp(1, 5);
  writer.WriteFloat64(1.0);
  writer.WriteInt(-70000);
  writer.WriteString("after");

  eng::MessagePackReader reader(writer.Bytes());
  // One call has to pass the outer array with everything in it: the map, the binary value, the
  // timestamp, the double and the integer. Stopping early or late would make the next read miss
  // "after".
  reader.Skip();
  EXPECT_EQ(reader.ReadString(), "after");
  EXPECT_TRUE(reader.End());
}

TEST(MessagePackReaderTest, CountsAreCheckedAgainstTheBytesLeft) {
  // An array claiming four billion elements in six bytes must fail before anything is
  // allocated or walked.
  Bytes huge_array{0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0xC0};
  eng::MessagePackReader array_reader(huge_array);
  EXPECT_THROW(array_reader.ReadArrayHeader(), eng::MessagePackException);

  // Three pairs need at least six more bytes, as a value takes at least one, but only two are
  // left.
  Bytes huge_map{0x83, 0x01, 0x02};
  eng::MessagePackReader map_reader(huge_map);
  EXPECT_THROW(map_reader.ReadMapHeader(), eng::MessagePackException);

  Bytes long_string{0xDB, 0x7F, 0xFF, 0xFF, 0xFF, 'a'};
  eng::MessagePackReader string_reader(long_string);
  EXPECT_THROW(string_reader.ReadString(), eng::MessagePackException);

  Bytes long_binary{0xC6, 0x7F, 0xFF, 0xFF, 0xFF};
  eng::MessagePackReader binary_reader(long_binary);
  // Skipping checks a claimed length as well, so it cannot move past the end of the buffer.
  EXPECT_THROW(binary_reader.Skip(), eng::MessagePackException);
}

TEST(MessagePackReaderTest, NestingBeyondTheLimitFailsWithTheSerializerMessage) {
  // The second argument is the depth limit: three nested levels are allowed and the fourth is
  // refused.
  eng::MessagePackReader reader(Bytes{0xC0}, 3);
  reader.EnterNested();
  reader.EnterNested();
  reader.EnterNested();
  try {
    reader.EnterNested();
    FAIL() << "depth 4 accepted";
  } catch (const eng::MessagePackException& failure) {
    EXPECT_EQ(failure.Message(),
              "This msgpack sequence has an object graph that exceeds the maximum depth allowed "
              "of 3.");
  }
  // The refused call leaves the depth where it was, at the limit.
  EXPECT_EQ(reader.Depth(), 3);
}

TEST(MessagePackReaderTest, TimestampOfAnotherExtensionTypeFails) {
  // The payload is four bytes, a valid timestamp length, so the type byte 5 in place of -1 is the
  // only thing wrong.
  Bytes other{0xD6, 0x05, 0, 0, 0, 0};
  eng::MessagePackReader reader(other);
  int64_t seconds;
  uint32_t nanoseconds;
  EXPECT_THROW(reader.ReadTimestamp(seconds, nanoseconds), eng::MessagePackException);
}

TEST(MessagePackReaderTest, RandomBytesNeverCrashTheSkipper) {
  // The fixed seed yields the same bytes on every run, so a failing round can be reproduced.
  std::mt19937 random(1234);
  for (int round = 0; round < 2000; ++round) {
    Bytes bytes(random() % 64);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    eng::MessagePackReader reader(bytes);
    // A MessagePackException is an acceptable end to a round. What must hold either way is that
    // the position stays within the buffer.
    try {
      while (!reader.End()) reader.Skip();
    } catch (const eng::MessagePackException&) {
    }
    EXPECT_LE(reader.Position(), bytes.size());
  }
}

TEST(MessagePackReaderTest, DeepNestingIsSkippedWithoutRecursion) {
  // 200000 one-element arrays sit inside each other around a single nil. A skipper that called
  // itself per level would need as many stack frames. Skip also has to succeed here, so the
  // nesting limit for decoded records does not apply to it.
  Bytes bytes(200000, 0x91);
  bytes.push_back(0xC0);
  eng::MessagePackReader reader(bytes);
  reader.Skip();
  EXPECT_TRUE(reader.End());
}

}  // namespace
