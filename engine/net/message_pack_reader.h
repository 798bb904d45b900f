// Reads MessagePack values straight from a byte span, without building a tree. Every read
// checks the bytes that remain, and every count is checked against them before anything is
// allocated, so truncated or hostile input fails with MessagePackException and never reads
// out of bounds. Nesting of arrays and maps is limited (500 levels by default).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/exception.h"

namespace eng {

class MessagePackException : public rt::Exception {
 public:
  using rt::Exception::Exception;
  std::string_view TypeName() const noexcept override {
    return "MessagePack.MessagePackSerializationException";
  }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<MessagePackException>(*this);
  }
};

enum class MessagePackType { Nil, Boolean, Integer, Float, String, Binary, Array, Map, Extension };

struct MessagePackExtensionHeader {
  int8_t type;
  uint32_t length;
};

class MessagePackReader {
 public:
  static constexpr int kDefaultMaxDepth = 500;
  // What decoding one input may build (records, list elements, texts, bytes), against the
  // input's own size: an array header is bounded by the bytes left, but one byte of an empty
  // element can stand for a record of hundreds, so a small answer could otherwise make the
  // client build gigabytes. The budget is kBuildBytesPerInputByte times the input's size, at
  // least kMinBuildBudget (a short answer of a large record) and at most kMaxBuildBudget.
  static constexpr std::size_t kBuildBytesPerInputByte = 64;
  static constexpr std::size_t kMinBuildBudget = std::size_t{1} << 20;
  static constexpr std::size_t kMaxBuildBudget = std::size_t{256} << 20;
  static std::size_t BuildBudgetFor(std::size_t input_bytes);

  explicit MessagePackReader(std::span<const uint8_t> bytes, int max_depth = kDefaultMaxDepth)
      : bytes_(bytes), max_depth_(max_depth), build_budget_(BuildBudgetFor(bytes.size())) {}

  bool End() const { return position_ >= bytes_.size(); }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }

  // Type of the next value; fails at the end of the input or on the unused code 0xC1.
  MessagePackType PeekType() const;
  bool IsNil() const { return !End() && bytes_[position_] == 0xC0; }
  // Consumes a nil and returns true, or leaves a non-nil value and returns false.
  bool TryReadNil();
  void ReadNil();

  bool ReadBool();
  // Any integer form whose value fits the target; another family fails.
  int64_t ReadInt64();
  uint64_t ReadUInt64();
  int32_t ReadInt32();
  uint32_t ReadUInt32();
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int8_t ReadInt8();
  uint8_t ReadUInt8();
  // float32, float64 or any integer form.
  float ReadFloat32();
  // float64, float32 or any integer form.
  double ReadFloat64();
  // A string value; nil fails.
  std::string ReadString();
  // The same, as a view of the input's bytes (valid while they are).
  std::string_view ReadStringView();
  // A string value, or nullopt for nil.
  std::optional<std::string> ReadNullableString();
  // A bin value (or, as readers commonly allow, a str value) as bytes.
  std::vector<uint8_t> ReadBinary();
  // Header counts are checked against the remaining bytes (each element needs one byte).
  uint32_t ReadArrayHeader();
  uint32_t ReadMapHeader();
  MessagePackExtensionHeader ReadExtensionHeader();
  // Reads a timestamp extension (type -1) as Unix seconds and nanoseconds.
  void ReadTimestamp(int64_t& unix_seconds, uint32_t& nanoseconds);
  // Skips one whole value, nested arrays and maps included.
  void Skip();
  // The bytes of the next value, which is skipped.
  std::span<const uint8_t> ReadRaw();

  // Arrays and maps of records call these around their contents; the limit fails with the
  // serializer's message.
  void EnterNested();
  void LeaveNested() { --depth_; }
  int Depth() const { return depth_; }

  // Counts `count` values of `each_bytes` bytes against the build budget before they are
  // made; past it, fails with MessagePackException and nothing is allocated.
  void ChargeBuild(uint64_t count, std::size_t each_bytes);
  std::size_t BuildBudgetLeft() const { return build_budget_; }

 private:
  uint8_t Code() const;
  uint8_t Take();
  uint64_t TakeBigEndian(int byte_count);
  std::span<const uint8_t> TakeBytes(std::size_t count);
  std::size_t ReadStringLength();
  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void FailUnexpected(std::string_view expected) const;

  std::span<const uint8_t> bytes_;
  std::size_t position_ = 0;
  int max_depth_;
  int depth_ = 0;
  std::size_t build_budget_;
};

}  // namespace eng
