// Expected wire bytes built with msgpack-cxx's own packer, independently of the client's codec.
#pragma once

#include <msgpack.hpp>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace protocol_test {

class WireBytes {
 public:
  WireBytes& Array(uint32_t count) {
    packer_.pack_array(count);
    return *this;
  }
  WireBytes& Map(uint32_t count) {
    packer_.pack_map(count);
    return *this;
  }
  WireBytes& Nil(uint32_t count = 1) {
    for (uint32_t i = 0; i < count; ++i) packer_.pack_nil();
    return *this;
  }
  // The smallest integer form, as msgpack-cxx packs it.
  WireBytes& Int(int64_t value) {
    packer_.pack_int64(value);
    return *this;
  }
  WireBytes& Bool(bool value) {
    if (value) {
      packer_.pack_true();
    } else {
      packer_.pack_false();
    }
    return *this;
  }
  // Always the float32 form (0xCA and 4 bytes, big-endian).
  WireBytes& Float(float value) {
    packer_.pack_float(value);
    return *this;
  }
  WireBytes& Str(std::string_view text) {
    packer_.pack_str(static_cast<uint32_t>(text.size()));
    packer_.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
    return *this;
  }
  WireBytes& Bin(std::initializer_list<uint8_t> bytes) {
    std::vector<char> body(bytes.begin(), bytes.end());
    packer_.pack_bin(static_cast<uint32_t>(body.size()));
    packer_.pack_bin_body(body.data(), static_cast<uint32_t>(body.size()));
    return *this;
  }
  // The 32-bit timestamp extension: whole seconds since 1970.
  WireBytes& Timestamp(uint32_t seconds) {
    const char body[4] = {static_cast<char>(seconds >> 24), static_cast<char>(seconds >> 16),
                          static_cast<char>(seconds >> 8), static_cast<char>(seconds)};
    packer_.pack_ext(4, -1);
    packer_.pack_ext_body(body, 4);
    return *this;
  }
  WireBytes& Ext(int8_t type, std::initializer_list<uint8_t> bytes) {
    std::vector<char> body(bytes.begin(), bytes.end());
    packer_.pack_ext(body.size(), type);
    packer_.pack_ext_body(body.data(), static_cast<uint32_t>(body.size()));
    return *this;
  }
  // An unset date-time (1 January of year 1) in the 96-bit timestamp form.
  WireBytes& UnsetDateTime() {
    return Ext(-1, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF1, 0x88, 0x6E, 0x09, 0x00});
  }
  // The response base's keys 100 to 106 as a new record holds them.
  WireBytes& NewResponseBase() {
    Int(0).Array(0).Array(0).UnsetDateTime().UnsetDateTime().Int(-1).Nil();
    return *this;
  }
  std::vector<uint8_t> Data() const {
    const auto* begin = reinterpret_cast<const uint8_t*>(buffer_.data());
    return std::vector<uint8_t>(begin, begin + buffer_.size());
  }

 private:
  msgpack::sbuffer buffer_;
  msgpack::packer<msgpack::sbuffer> packer_{&buffer_};
};

}  // namespace protocol_test
