#include "foundation/save/packet_bytes.h"

#include "engine/runtime/exception.h"
#include "foundation/save/proto_exception.h"

#include <cstdio>
#include <cstring>

namespace packet_bytes {

void CheckWrite(std::span<uint8_t> buffer, int position, std::size_t count) {
  if (position < 0 || static_cast<std::size_t>(position) > buffer.size() ||
      buffer.size() - static_cast<std::size_t>(position) < count) {
    throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
}

void CheckRead(std::span<const uint8_t> buffer, int position, std::size_t count) {
  if (Remaining(buffer, position) < count) {
    throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
}

void Put(std::span<uint8_t> buffer, int& position, uint64_t bits, int width) {
  CheckWrite(buffer, position, static_cast<std::size_t>(width));
  for (int i = 0; i < width; ++i) {
    buffer[static_cast<std::size_t>(position + i)] = static_cast<uint8_t>(bits >> (8 * i));
  }
  position += width;
}

uint64_t Get(std::span<const uint8_t> buffer, int& position, int width) {
  CheckRead(buffer, position, static_cast<std::size_t>(width));
  uint64_t bits = 0;
  for (int i = 0; i < width; ++i) {
    bits |= static_cast<uint64_t>(buffer[static_cast<std::size_t>(position + i)]) << (8 * i);
  }
  position += width;
  return bits;
}

void PutFloat(std::span<uint8_t> buffer, int& position, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Put(buffer, position, bits, 4);
}

void PutDouble(std::span<uint8_t> buffer, int& position, double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Put(buffer, position, bits, 8);
}

float GetFloat(std::span<const uint8_t> buffer, int& position) {
  auto bits = static_cast<uint32_t>(Get(buffer, position, 4));
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double GetDouble(std::span<const uint8_t> buffer, int& position) {
  uint64_t bits = Get(buffer, position, 8);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void CheckCount(std::span<const uint8_t> buffer, int position, int64_t count, int64_t min_width,
                std::string_view what) {
  const auto left = static_cast<int64_t>(Remaining(buffer, position));
  const int64_t width = min_width < 1 ? 1 : min_width;
  if (count < 0 || count > left / width) {
    throw ProtoException(std::string(what) + " count " + std::to_string(count) +
                         " does not fit in the " + std::to_string(left) + " bytes left");
  }
}

void PrintLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace packet_bytes
