// DES in CBC mode over whole blocks, for the preference store's cipher. A table
// implementation of the standard (FIPS 46-3) that keeps the CBC chain free of the initial
// and final permutations and decrypts several blocks at a time; checked against OpenSSL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace KVX::KVXUtil::des_cbc {

// The sixteen round keys of one DES key, each as the two words the round function uses.
struct KeySchedule {
  std::array<uint32_t, 32> words;
};

// Parity bits are ignored, as the standard says.
KeySchedule Schedule(std::span<const uint8_t, 8> key);
// size is a multiple of 8; in and out may be the same buffer.
void Encrypt(const KeySchedule& keys, std::span<const uint8_t, 8> iv, const uint8_t* in,
             uint8_t* out, std::size_t size);
void Decrypt(const KeySchedule& keys, std::span<const uint8_t, 8> iv, const uint8_t* in,
             uint8_t* out, std::size_t size);

}  // namespace KVX::KVXUtil::des_cbc
