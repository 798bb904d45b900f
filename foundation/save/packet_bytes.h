// Little-endian scalars in a caller's buffer, bound-checked on every access: the packet codecs
// read files from disk, so a short or hostile image must fail, never read past the end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace packet_bytes {

// Throw rt::IndexOutOfRangeException when `count` bytes do not fit at `position`.
void CheckWrite(std::span<uint8_t> buffer, int position, std::size_t count);
void CheckRead(std::span<const uint8_t> buffer, int position, std::size_t count);

void Put(std::span<uint8_t> buffer, int& position, uint64_t bits, int width);
uint64_t Get(std::span<const uint8_t> buffer, int& position, int width);

void PutFloat(std::span<uint8_t> buffer, int& position, float value);
void PutDouble(std::span<uint8_t> buffer, int& position, double value);
float GetFloat(std::span<const uint8_t> buffer, int& position);
double GetDouble(std::span<const uint8_t> buffer, int& position);

// Bytes left after position.
inline std::size_t Remaining(std::span<const uint8_t> buffer, int position) {
  return position < 0 || static_cast<std::size_t>(position) > buffer.size()
             ? 0
             : buffer.size() - static_cast<std::size_t>(position);
}

// A count read from an image: negative counts, and counts whose elements (at least
// `min_width` bytes each, and never less than one) cannot fit in what is left, fail with
// ProtoException before anything is allocated.
void CheckCount(std::span<const uint8_t> buffer, int position, int64_t count, int64_t min_width,
                std::string_view what);

// Writes the standard output line the codecs print in their debug modes.
void PrintLine(std::string_view text);

}  // namespace packet_bytes
