// A 128-bit globally unique identifier as the managed runtime makes and prints it: NewGuid
// gives a random (version 4) value, ToString the "D" form of 32 lower-case hexadecimal digits
// in groups 8-4-4-4-12, the first three groups written from their little-endian fields as the
// managed type does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rt {

class Guid {
 public:
  Guid() = default;
  // The 16 bytes in the managed type's byte order (ToByteArray).
  explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // Random bits from the operating system's source, with the version and variant bits set;
  // after SeedNewGuids, from a generator seeded with that seed (reproducible runs).
  static Guid NewGuid();
  // Every NewGuid from now on draws from a generator seeded with seed: the same seed gives the
  // same sequence of identifiers. rt::StaticReset (and UnseedNewGuids) return to the
  // operating system's source.
  static void SeedNewGuids(std::uint64_t seed);
  static void UnseedNewGuids();

  const std::array<std::uint8_t, 16>& ToByteArray() const { return bytes_; }
  std::string ToString() const;

  friend bool operator==(const Guid& a, const Guid& b) { return a.bytes_ == b.bytes_; }

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace rt
