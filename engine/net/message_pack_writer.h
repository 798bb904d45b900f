// Writes MessagePack values into a growing byte buffer, always in the smallest form the
// standard allows (integers, string, binary, array, map and extension headers), with
// float32 for single precision and the timestamp extension (type -1) for instants.
// FORMAT.md beside this file lists the forms with examples.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

class MessagePackWriter {
 public:
  MessagePackWriter() = default;

  void WriteNil() { bytes_.push_back(0xC0); }
  void WriteBool(bool value) { bytes_.push_back(value ? 0xC3 : 0xC2); }
  // Smallest signed form: a non-negative value uses the unsigned family.
  void WriteInt(int64_t value);
  void WriteUInt(uint64_t value);
  // Always the five-byte int32 form (0xD2), whatever the value: union keys use it.
  void WriteInt32Full(int32_t value);
  void WriteFloat32(float value);
  void WriteFloat64(double value);
  // UTF-8 bytes with a fixstr, str8, str16 or str32 header.
  void WriteString(std::string_view utf8);
  void WriteBinary(std::span<const uint8_t> bytes);
  void WriteArrayHeader(uint32_t count);
  void WriteMapHeader(uint32_t count);
  void WriteExtensionHeader(int8_t type, uint32_t length);
  // Timestamp extension: 32-bit, 64-bit or 96-bit form as the value needs.
  void WriteTimestamp(int64_t unix_seconds, uint32_t nanoseconds);
  // Bytes that already are one or more encoded values.
  void WriteRaw(std::span<const uint8_t> bytes);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }
  void Clear() { bytes_.clear(); }
  void Reserve(std::size_t size) { bytes_.reserve(size); }

 private:
  void Put8(uint8_t code, uint8_t value);
  void Put16(uint8_t code, uint16_t value);
  void Put32(uint8_t code, uint32_t value);
  void Put64(uint8_t code, uint64_t value);
  void AppendBigEndian(uint64_t value, int byte_count);

  std::vector<uint8_t> bytes_;
};

}  // namespace eng
