/*
 * Decodes values by moving one cursor, position_, forward over the input span. A typed read looks
 * at the code byte at the cursor, steps over it and gathers the length or payload through
 * TakeBigEndian and TakeBytes, which check the bytes left before moving. Array, map and extension
 * header reads stop at the contents, which the caller then reads or skips. Failures throw through
 * Fail, which reports the cursor, so several reads first move it back to the value's start. Two
 * more limits are kept: build_budget_, which only shrinks as strings and binaries are copied or
 * callers charge it, and the nesting depth, which callers report themselves.
 */
#include "engine/net/message_pack_reader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

namespace eng {
namespace message_pack_reader_detail {

// Gives the code in decimal, so 0xC1 appears in a message as 193.
std::string CodeText(uint8_t code) {
  return std::to_string(static_cast<int>(code));
}

}  // namespace message_pack_reader_detail

// The reported byte is the cursor at the time of the call. A caller that has already consumed part
// of a value sets position_ back first if the message is to point at the value's first byte.
void MessagePackReader::Fail(std::string_view what) const {
  throw MessagePackException(std::string(what) + " (at byte " + std::to_string(position_) + ")");
}

void MessagePackReader::FailUnexpected(std::string_view expected) const {
  // The end is tested first because the message below reads the byte at the cursor.
  if (End()) Fail("Unexpected end of MessagePack data");
  Fail("Unexpected msgpack code " + message_pack_reader_detail::CodeText(bytes_[position_]) +
       " encountered where " + std::string(expected) + " was expected");
}

// Looks at the next code without consuming it, so a caller can still reject the value with the
// cursor on it.
uint8_t MessagePackReader::Code() const {
  if (End()) Fail("Unexpected end of MessagePack data");
  return bytes_[position_];
}

uint8_t MessagePackReader::Take() {
  uint8_t code = Code();
  ++position_;
  return code;
}

uint64_t MessagePackReader::TakeBigEndian(int byte_count) {
  // All the bytes are checked before the first is taken, so a truncated number leaves the cursor
  // where the number began.
  if (Remaining() < static_cast<std::size_t>(byte_count))
    Fail("Unexpected end of MessagePack data");
  uint64_t value = 0;
  // The first byte ends up most significant: 0x01 0x02 gives (1 << 8) | 2 = 258. The 64-bit result
  // has room for at most 8 bytes.
  for (int i = 0; i < byte_count; ++i) value = (value << 8) | bytes_[position_++];
  return value;
}

// Returns a view into the input, not a copy. Comparing count with Remaining() avoids adding it to
// position_, a sum that a huge count could wrap.
std::span<const uint8_t> MessagePackReader::TakeBytes(std::size_t count) {
  if (Remaining() < count) Fail("Unexpected end of MessagePack data");
  auto span = bytes_.subspan(position_, count);
  position_ += count;
  return span;
}

MessagePackType MessagePackReader::PeekType() const {
  uint8_t code = Code();
  // The range tests run in order and each relies on those before it: once both fixint ranges are
  // gone, a code up to 0x8F must be 0x80 or above, hence a map. The switch then handles single
  // codes from 0xC0 to 0xDF, and only 0xC1 falls through to the failure.
  if (code <= 0x7F || code >= 0xE0) return MessagePackType::Integer;
  if (code <= 0x8F) return MessagePackType::Map;
  if (code <= 0x9F) return MessagePackType::Array;
  if (code <= 0xBF) return MessagePackType::String;
  switch (code) {
    case 0xC0:
      return MessagePackType::Nil;
    case 0xC2:
    case 0xC3:
      return MessagePackType::Boolean;
    case 0xC4:
    case 0xC5:
    case 0xC6:
      return MessagePackType::Binary;
    case 0xC7:
    case 0xC8:
    case 0xC9:
    case 0xD4:
    case 0xD5:
    case 0xD6:
    case 0xD7:
    case 0xD8:
      return MessagePackType::Extension;
    case 0xCA:
    case 0xCB:
      return MessagePackType::Float;
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
    case 0xD0:
    case 0xD1:
    case 0xD2:
    case 0xD3:
      return MessagePackType::Integer;
    case 0xD9:
    case 0xDA:
    case 0xDB:
      return MessagePackType::String;
    case 0xDC:
    case 0xDD:
      return MessagePackType::Array;
    case 0xDE:
    case 0xDF:
      return MessagePackType::Map;
    default:
      break;
  }
  Fail("Invalid msgpack code " + message_pack_reader_detail::CodeText(code));
}

// At the end of the input this fails through Code(), whereas IsNil() returns false there.
bool MessagePackReader::TryReadNil() {
  if (Code() != 0xC0) return false;
  ++position_;
  return true;
}

void MessagePackReader::ReadNil() {
  if (!TryReadNil()) FailUnexpected("nil");
}

bool MessagePackReader::ReadBool() {
  uint8_t code = Code();
  // Checked before the cursor moves, so the error names the offending code.
  if (code != 0xC2 && code != 0xC3) FailUnexpected("a boolean");
  ++position_;
  return code == 0xC3;
}

namespace message_pack_reader_detail {

// Reads any integer form into a wide value; the caller checks its range.
__int128 ReadWideInteger(uint8_t code, auto&& take_big_endian, auto&& fail) {
  if (code <= 0x7F) return code;
  // The byte is itself the two's complement value: 0xFF is -1 and 0xE0 is -32.
  if (code >= 0xE0) return static_cast<int8_t>(code);
  switch (code) {
    case 0xCC:
      return take_big_endian(1);
    case 0xCD:
      return take_big_endian(2);
    case 0xCE:
      return take_big_endian(4);
    case 0xCF:
      return take_big_endian(8);
    case 0xD0:
      // The signed forms are narrowed to their own width first so that the sign bit is extended:
      // payload 0x80 arrives as 128 and becomes -128. Without the cast it would stay 128.
      return static_cast<int8_t>(take_big_endian(1));
    case 0xD1:
      return static_cast<int16_t>(take_big_endian(2));
    case 0xD2:
      return static_cast<int32_t>(take_big_endian(4));
    case 0xD3:
      return static_cast<int64_t>(take_big_endian(8));
    default:
      fail();
  }
  // Reached only if fail returns; the one the integer readers pass in throws.
  return 0;
}

}  // namespace message_pack_reader_detail

// Defines one integer reader per target type. The width of the encoding doesn't matter, only the
// value: 5 stored in eight bytes still fits int8_t, while 0xCC 0xC8 (200) is accepted by ReadUInt8
// and refused by ReadInt8. The 128-bit intermediate holds the full ranges of both int64_t and
// uint64_t, so one comparison serves every target. A wrong family or an out-of-range value puts
// the cursor back on the code byte before failing.
#define CORVEL_READ_INTEGER(Type, Name)                                                \
  Type MessagePackReader::Name() {                                                     \
    std::size_t start = position_;                                                     \
    uint8_t code = Code();                                                             \
    /* A positive fixint fits every target. */                                         \
    if (code <= 0x7F) {                                                                \
      ++position_;                                                                     \
      return static_cast<Type>(code);                                                  \
    }                                                                                  \
    /* Another family: PeekType fails first for the unused code, as it would alone. */ \
    auto fail = [this, start] {                                                        \
      position_ = start;                                                               \
      (void)PeekType();                                                                \
      FailUnexpected("an integer");                                                    \
    };                                                                                 \
    ++position_;                                                                       \
    __int128 value = message_pack_reader_detail::ReadWideInteger(                      \
        code, [this](int n) { return TakeBigEndian(n); }, fail);                       \
    if (value < static_cast<__int128>(std::numeric_limits<Type>::min()) ||             \
        value > static_cast<__int128>(std::numeric_limits<Type>::max())) {             \
      position_ = start;                                                               \
      Fail("Integer value out of range for " #Type);                                   \
    }                                                                                  \
    return static_cast<Type>(value);                                                   \
  }

CORVEL_READ_INTEGER(int64_t, ReadInt64)
CORVEL_READ_INTEGER(uint64_t, ReadUInt64)
CORVEL_READ_INTEGER(int32_t, ReadInt32)
CORVEL_READ_INTEGER(uint32_t, ReadUInt32)
CORVEL_READ_INTEGER(int16_t, ReadInt16)
CORVEL_READ_INTEGER(uint16_t, ReadUInt16)
CORVEL_READ_INTEGER(int8_t, ReadInt8)
CORVEL_READ_INTEGER(uint8_t, ReadUInt8)

#undef CORVEL_READ_INTEGER

double MessagePackReader::ReadFloat64() {
  uint8_t code = Code();
  if (code == 0xCB) {
    ++position_;
    return std::bit_cast<double>(TakeBigEndian(8));
  }
  // The four bytes are reinterpreted as a float and then widened, which is exact.
  if (code == 0xCA) {
    ++position_;
    return std::bit_cast<float>(static_cast<uint32_t>(TakeBigEndian(4)));
  }
  if (PeekType() == MessagePackType::Integer) {
    // Only the unsigned 64-bit form can exceed int64_t, so it needs the unsigned reader; the other
    // integer forms fit ReadInt64.
    if (code == 0xCF) return static_cast<double>(ReadUInt64());
    return static_cast<double>(ReadInt64());
  }
  FailUnexpected("a number");
}

float MessagePackReader::ReadFloat32() {
  // Float32 input passes through double unchanged, while float64 and large integers may lose
  // precision here.
  return static_cast<float>(ReadFloat64());
}

// Consumes only the header and leaves the cursor on the first text byte. The length is not yet
// compared with the bytes left; callers do that before using it.
std::size_t MessagePackReader::ReadStringLength() {
  uint8_t code = Code();
  if (code >= 0xA0 && code <= 0xBF) {
    ++position_;
    // The low five bits hold the length: 0xA5 gives 5, and 31 is the longest this form can
    // express.
    return code & 0x1F;
  }
  switch (code) {
    case 0xD9:
      ++position_;
      return TakeBigEndian(1);
    case 0xDA:
      ++position_;
      return TakeBigEndian(2);
    case 0xDB:
      ++position_;
      return TakeBigEndian(4);
    default:
      FailUnexpected("a string");
  }
}

std::size_t MessagePackReader::BuildBudgetFor(std::size_t input_bytes) {
  // Dividing the cap instead of multiplying the input avoids overflow for huge sizes. An input of
  // 100 bytes scales to 6400 and is raised to the 1 MiB minimum; 1 MiB gives 64 MiB; from 4 MiB on
  // the result is 256 MiB.
  const std::size_t scaled = input_bytes > kMaxBuildBudget / kBuildBytesPerInputByte
                                 ? kMaxBuildBudget
                                 : input_bytes * kBuildBytesPerInputByte;
  return std::clamp(scaled, kMinBuildBudget, kMaxBuildBudget);
}

void MessagePackReader::ChargeBuild(uint64_t count, std::size_t each_bytes) {
  // count is at most 2^32 and each_bytes a type's size, so the product cannot wrap.
  const uint64_t cost = count * static_cast<uint64_t>(each_bytes);
  if (cost > build_budget_) {
    Fail("The data builds more than its decoding budget allows (" + std::to_string(cost) +
         " bytes asked, " + std::to_string(build_budget_) + " left)");
  }
  // Reached only when the cost fits, so the subtraction cannot wrap. Nothing is ever given back:
  // the budget covers the reader's whole life, not what is held at one time.
  build_budget_ -= static_cast<std::size_t>(cost);
}

std::string MessagePackReader::ReadString() {
  std::string_view view = ReadStringView();
  // Charged after the view has proved the length real and before the copy is allocated.
  ChargeBuild(view.size(), 1);
  return std::string(view);
}

std::string_view MessagePackReader::ReadStringView() {
  std::size_t start = position_;
  std::size_t length = ReadStringLength();
  if (Remaining() < length) {
    // Back to the header, so the error points at the string itself. For 0xA3 with two bytes after
    // it, the length 3 exceeds the 2 left and the reported byte is that of 0xA3.
    position_ = start;
    Fail("Unexpected end of MessagePack data in a string");
  }
  auto bytes = TakeBytes(length);
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::string> MessagePackReader::ReadNullableString() {
  if (TryReadNil()) return std::nullopt;
  return ReadString();
}

std::vector<uint8_t> MessagePackReader::ReadBinary() {
  uint8_t code = Code();
  std::size_t length;
  switch (code) {
    case 0xC4:
      ++position_;
      length = TakeBigEndian(1);
      break;
    case 0xC5:
      ++position_;
      length = TakeBigEndian(2);
      break;
    case 0xC6:
      ++position_;
      length = TakeBigEndian(4);
      break;
    default:
      // PeekType runs first so that the unused code is reported as invalid rather than as
      // unexpected.
      if (PeekType() != MessagePackType::String) FailUnexpected("binary data");
      length = ReadStringLength();
      break;
  }
  // The declared length is checked here, before the vector is made, so a four-byte length claiming
  // gigabytes fails without allocating.
  auto bytes = TakeBytes(length);
  ChargeBuild(bytes.size(), 1);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

uint32_t MessagePackReader::ReadArrayHeader() {
  uint8_t code = Code();
  uint32_t count;
  if (code >= 0x90 && code <= 0x9F) {
    ++position_;
    count = code & 0x0F;
  } else if (code == 0xDC) {
    ++position_;
    count = static_cast<uint32_t>(TakeBigEndian(2));
  } else if (code == 0xDD) {
    ++position_;
    count = static_cast<uint32_t>(TakeBigEndian(4));
  } else {
    FailUnexpected("an array");
  }
  // Every element takes at least one byte, so a larger count cannot be genuine: 0xDC 0x03 0xE8
  // announces 1000 elements and fails if only 10 bytes follow. This lets callers size storage from
  // the count, though its memory cost still has to go through ChargeBuild.
  if (count > Remaining()) Fail("Array count exceeds the remaining data");
  return count;
}

uint32_t MessagePackReader::ReadMapHeader() {
  uint8_t code = Code();
  uint32_t count;
  if (code >= 0x80 && code <= 0x8F) {
    ++position_;
    count = code & 0x0F;
  } else if (code == 0xDE) {
    ++position_;
    count = static_cast<uint32_t>(TakeBigEndian(2));
  } else if (code == 0xDF) {
    ++position_;
    count = static_cast<uint32_t>(TakeBigEndian(4));
  } else {
    FailUnexpected("a map");
  }
  // An entry needs a byte for its key and one for its value. The product is taken in 64 bits
  // because a count of 0x80000000 doubled in 32 bits would wrap to 0 and pass.
  if (static_cast<uint64_t>(count) * 2 > Remaining()) Fail("Map count exceeds the remaining data");
  return count;
}

// Leaves the cursor on the payload, which the caller must consume. The length excludes the type
// byte.
MessagePackExtensionHeader MessagePackReader::ReadExtensionHeader() {
  uint8_t code = Code();
  uint32_t length;
  switch (code) {
    case 0xD4:
      ++position_;
      length = 1;
      break;
    case 0xD5:
      ++position_;
      length = 2;
      break;
    case 0xD6:
      ++position_;
      length = 4;
      break;
    case 0xD7:
      ++position_;
      length = 8;
      break;
    case 0xD8:
      ++position_;
      length = 16;
      break;
    case 0xC7:
      ++position_;
      length = static_cast<uint32_t>(TakeBigEndian(1));
      break;
    case 0xC8:
      ++position_;
      length = static_cast<uint32_t>(TakeBigEndian(2));
      break;
    case 0xC9:
      ++position_;
      length = static_cast<uint32_t>(TakeBigEndian(4));
      break;
    default:
      FailUnexpected("an extension");
  }
  // The type follows the length and is signed: 0xFF is -1, the timestamp type.
  auto type = static_cast<int8_t>(Take());
  if (length > Remaining()) Fail("Extension length exceeds the remaining data");
  return {type, length};
}

void MessagePackReader::ReadTimestamp(int64_t& unix_seconds, uint32_t& nanoseconds) {
  std::size_t start = position_;
  auto header = ReadExtensionHeader();
  if (header.type != -1) {
    // Set back so that the error points at the extension's start; neither output has been written
    // at this point.
    position_ = start;
    Fail("Invalid timestamp extension type " + std::to_string(header.type));
  }
  switch (header.length) {
    case 4:
      nanoseconds = 0;
      unix_seconds = static_cast<int64_t>(TakeBigEndian(4));
      return;
    case 8: {
      uint64_t data = TakeBigEndian(8);
      // The upper 30 bits are nanoseconds and the lower 34 are seconds: (500000000 << 34) | 1
      // reads as 1 second and 500000000 nanoseconds.
      nanoseconds = static_cast<uint32_t>(data >> 34);
      unix_seconds = static_cast<int64_t>(data & 0x00000003FFFFFFFFull);
      return;
    }
    case 12:
      // Here the nanoseconds come first, so the two reads must stay in this order. The seconds are
      // a signed 64-bit value and can lie before 1970.
      nanoseconds = static_cast<uint32_t>(TakeBigEndian(4));
      unix_seconds = static_cast<int64_t>(TakeBigEndian(8));
      return;
    default:
      position_ = start;
      Fail("Invalid timestamp length " + std::to_string(header.length));
  }
}

void MessagePackReader::EnterNested() {
  // With the default limit the 500th level is entered and the 501st fails. The increment is undone
  // on failure, so LeaveNested must be called only after an entry that succeeded.
  if (++depth_ > max_depth_) {
    --depth_;
    throw MessagePackException(
        "This msgpack sequence has an object graph that exceeds the maximum depth allowed of " +
        std::to_string(max_depth_) + ".");
  }
}

void MessagePackReader::Skip() {
  // Iterative, so hostile nesting cannot overflow the stack: `pending` counts values still
  // to be skipped.
  uint64_t pending = 1;
  while (pending > 0) {
    --pending;
    // For [1, [2, 3]], encoded 0x92 0x01 0x92 0x02 0x03, pending runs 1, 2, 1, 2, 1, 0 as counted
    // after each value, and the cursor has moved 5 bytes. Truncated contents fail in PeekType or
    // in the read that meets the end.
    switch (PeekType()) {
      case MessagePackType::Nil:
      case MessagePackType::Boolean:
        ++position_;
        break;
      case MessagePackType::Integer: {
        uint8_t code = Take();
        // The codes run in two groups of four, unsigned then signed, with payloads of 1, 2, 4 and
        // 8 bytes. For 0xD2 the difference is 6, 6 & 3 is 2, and 1 << 2 gives 4 bytes. Fixints
        // carry their value in the code and have no payload.
        if (code >= 0xCC && code <= 0xD3) TakeBytes(std::size_t{1} << ((code - 0xCC) & 3));
        break;
      }
      case MessagePackType::Float: {
        uint8_t code = Take();
        TakeBytes(code == 0xCA ? 4 : 8);
        break;
      }
      case MessagePackType::String:
        TakeBytes(ReadStringLength());
        break;
      case MessagePackType::Binary: {
        uint8_t code = Take();
        // The inner call consumes the length field, so the outer one starts at the data.
        TakeBytes(TakeBigEndian(code == 0xC4 ? 1 : code == 0xC5 ? 2 : 4));
        break;
      }
      case MessagePackType::Array:
        pending += ReadArrayHeader();
        break;
      case MessagePackType::Map:
        // Keys and values are both whole values, so each entry adds two; an empty map adds none.
        pending += 2ull * ReadMapHeader();
        break;
      case MessagePackType::Extension:
        TakeBytes(ReadExtensionHeader().length);
        break;
    }
  }
}

// The result includes the value's header bytes, so it can be decoded later by another reader. It
// views the input and is not charged to the build budget.
std::span<const uint8_t> MessagePackReader::ReadRaw() {
  std::size_t start = position_;
  Skip();
  return bytes_.subspan(start, position_ - start);
}

}  // namespace eng
