#include "engine/runtime/guid.h"

#include <memory>
#include <mutex>
#include <random>

#include "engine/runtime/static_reset.h"

namespace rt {
namespace {

// Identifiers are made on worker threads too: the seeded generator is drawn from under a lock.
std::mutex& SeededMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unique_ptr<std::mt19937>& SeededSource() {
  static std::unique_ptr<std::mt19937> source;
  static const bool registered = StaticReset::Register([] {
    std::lock_guard lock(SeededMutex());
    source.reset();
  });
  (void)registered;
  return source;
}

}  // namespace

void Guid::SeedNewGuids(std::uint64_t seed) {
  auto& seeded = SeededSource();
  std::lock_guard lock(SeededMutex());
  seeded =
      std::make_unique<std::mt19937>(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

void Guid::UnseedNewGuids() {
  auto& seeded = SeededSource();
  std::lock_guard lock(SeededMutex());
  seeded.reset();
}

Guid Guid::NewGuid() {
  std::random_device device;
  auto& seeded = SeededSource();
  std::lock_guard lock(SeededMutex());
  auto source = [&]() -> std::uint32_t {
    return seeded ? static_cast<std::uint32_t>((*seeded)()) : device();
  };
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t bits = source();
    for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
  }
  // Byte 7 holds the high byte of the little-endian third group: version 4.
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);
  // Variant 10xx in the first byte of the fourth group.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

std::string Guid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  // The first three groups are little-endian fields, the last two plain bytes.
  static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    const std::uint8_t byte = bytes_[kOrder[i]];
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

}  // namespace rt
