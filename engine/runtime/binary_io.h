// A binary writer and reader of the usual managed layout: little-endian integers, one-byte
// bools, and strings as their UTF-8 byte length in a 7-bit variable-length unsigned integer
// (seven bits per byte, low bits first, the top bit set on every byte but the last) followed
// by the bytes. Date-times go as their 64-bit ticks. A read past the end, or a length that does
// not fit, throws rt::EndOfStreamException or rt::FormatException; nothing is read partially.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/exception.h"

namespace rt {

class EndOfStreamException : public IOException {
 public:
  using IOException::IOException;
  std::string_view TypeName() const noexcept override { return "System.IO.EndOfStreamException"; }
  std::shared_ptr<Exception> Clone() const override {
    return std::make_shared<EndOfStreamException>(*this);
  }
};

class BinaryWriter {
 public:
  void WriteByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void Write7BitEncodedInt(uint32_t value);
  void WriteString(std::string_view text);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}
  uint8_t ReadByte();
  // A byte other than 0 reads true.
  bool ReadBool() { return ReadByte() != 0; }
  int32_t ReadInt32();
  int64_t ReadInt64();
  // More than five bytes, or a value above 32 bits: FormatException.
  uint32_t Read7BitEncodedInt();
  std::string ReadString();
  bool AtEnd() const { return position_ >= bytes_.size(); }
  std::size_t Position() const { return position_; }

 private:
  void Require(std::size_t count) const;
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace rt
