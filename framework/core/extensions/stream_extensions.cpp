#include "framework/core/extensions/stream_extensions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <istream>

namespace KVX::StreamExtensions {
namespace stream_extensions_detail {

std::streamoff Remaining(std::istream& reader) {
  const std::streampos position = reader.tellg();
  if (position < 0) return 0;
  reader.seekg(0, std::ios::end);
  const std::streampos end = reader.tellg();
  reader.seekg(position);
  return end - position;
}

// The next N bytes as a little-endian value of T, or false when fewer remain.
template <class T>
bool ReadLittleEndian(std::istream& reader, T& value) {
  static_assert(sizeof(T) <= 8);
  if (Remaining(reader) < static_cast<std::streamoff>(sizeof(T))) return false;
  std::array<unsigned char, sizeof(T)> bytes{};
  reader.read(reinterpret_cast<char*>(bytes.data()), sizeof(T));
  if constexpr (std::endian::native == std::endian::big) {
    std::reverse(bytes.begin(), bytes.end());
  }
  std::memcpy(&value, bytes.data(), sizeof(T));
  return true;
}

template <class T>
T ReadOr(std::istream& reader, T fallback) {
  T value{};
  return ReadLittleEndian(reader, value) ? value : fallback;
}

}  // namespace stream_extensions_detail

uint8_t ReadByteSafe(std::istream& argReader, uint8_t argDefault) {
  return stream_extensions_detail::ReadOr(argReader, argDefault);
}
bool ReadBooleanSafe(std::istream& argReader, bool argDefault) {
  uint8_t byte = 0;
  return stream_extensions_detail::ReadLittleEndian(argReader, byte) ? byte != 0 : argDefault;
}
int32_t ReadInt32Safe(std::istream& argReader, int32_t argDefault) {
  return stream_extensions_detail::ReadOr(argReader, argDefault);
}
uint32_t ReadUInt32Safe(std::istream& argReader, uint32_t argDefault) {
  return stream_extensions_detail::ReadOr(argReader, argDefault);
}
float ReadSingleSafe(std::istream& argReader, float argDefault) {
  return stream_extensions_detail::ReadOr(argReader, argDefault);
}
double ReadDoubleSafe(std::istream& argReader, double argDefault) {
  return stream_extensions_detail::ReadOr(argReader, argDefault);
}

std::vector<uint32_t> ReadBytesSafe(std::istream& argReader, int numBytes, uint8_t argDefault) {
  std::vector<uint32_t> values;
  for (int i = 0; i < numBytes; ++i) values.push_back(ReadByteSafe(argReader, argDefault));
  return values;
}

}  // namespace KVX::StreamExtensions
