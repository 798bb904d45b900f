// Bounded reads of little-endian binary data: each read takes the next value only when the
// stream holds enough bytes (its length minus its position), else it answers the default and
// consumes nothing. The reader is a seekable std::istream opened in binary mode.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace KVX::StreamExtensions {

uint8_t ReadByteSafe(std::istream& argReader, uint8_t argDefault);
bool ReadBooleanSafe(std::istream& argReader, bool argDefault);
int32_t ReadInt32Safe(std::istream& argReader, int32_t argDefault);
uint32_t ReadUInt32Safe(std::istream& argReader, uint32_t argDefault);
float ReadSingleSafe(std::istream& argReader, float argDefault);
double ReadDoubleSafe(std::istream& argReader, double argDefault);
// numBytes elements, each one ReadByteSafe held in 32 bits (a short stream fills the rest
// with the default).
std::vector<uint32_t> ReadBytesSafe(std::istream& argReader, int numBytes, uint8_t argDefault);

}  // namespace KVX::StreamExtensions

namespace KVX::RandomExtensions {

// (max - min) x the generator's next double in [0, 1) + min; any generator with NextDouble().
template <class Random>
double NextDouble(Random& random, double minValue, double maxValue) {
  return (maxValue - minValue) * random.NextDouble() + minValue;
}

}  // namespace KVX::RandomExtensions
