#include "engine/runtime/binary_io.h"

namespace rt {

void BinaryWriter::WriteInt32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) WriteByte(static_cast<uint8_t>(bits >> shift));
}

void BinaryWriter::WriteInt64(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8) WriteByte(static_cast<uint8_t>(bits >> shift));
}

void BinaryWriter::Write7BitEncodedInt(uint32_t value) {
  while (value >= 0x80) {
    WriteByte(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  WriteByte(static_cast<uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
  Write7BitEncodedInt(static_cast<uint32_t>(text.size()));
  bytes_.append(text);
}

void BinaryReader::Require(std::size_t count) const {
  if (bytes_.size() - position_ < count || position_ > bytes_.size()) {
    throw EndOfStreamException("Unable to read beyond the end of the stream.");
  }
}

uint8_t BinaryReader::ReadByte() {
  Require(1);
  return static_cast<uint8_t>(bytes_[position_++]);
}

int32_t BinaryReader::ReadInt32() {
  Require(4);
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(ReadByte()) << (8 * i);
  return static_cast<int32_t>(bits);
}

int64_t BinaryReader::ReadInt64() {
  Require(8);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(ReadByte()) << (8 * i);
  return static_cast<int64_t>(bits);
}

uint32_t BinaryReader::Read7BitEncodedInt() {
  uint64_t value = 0;
  for (int i = 0; i < 5; ++i) {
    const uint8_t byte = ReadByte();
    value |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      if (value > 0xFFFFFFFFull) break;
      return static_cast<uint32_t>(value);
    }
  }
  throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
  const uint32_t length = Read7BitEncodedInt();
  Require(length);
  std::string text(bytes_.substr(position_, length));
  position_ += length;
  return text;
}

}  // namespace rt
