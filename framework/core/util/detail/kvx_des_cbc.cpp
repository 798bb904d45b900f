#include "framework/core/util/detail/kvx_des_cbc.h"

#include <bit>
#include <cstring>

namespace KVX::KVXUtil::des_cbc {
namespace kvx_des_cbc_detail {

// The standard's tables; bit 1 is the most significant.
constexpr uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                            2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                              10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                              63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                              14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                              26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                              51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t kS[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Moves bit table[i] (1 = most significant of `width` input bits) to output bit i.
constexpr uint64_t Permute(uint64_t in, const uint8_t* table, int out_bits, int width) {
  uint64_t out = 0;
  for (int i = 0; i < out_bits; ++i) {
    out = (out << 1) | ((in >> (width - table[i])) & 1);
  }
  return out;
}

// The rounds work on each half rotated right by one bit, so that the expansion's six-bit
// groups of the right half are plain shifts of it and of it rotated by four.
constexpr uint32_t Rotate(uint32_t half) {
  return std::rotr(half, 1);
}

struct Tables {
  // S-box i's output for each six-bit input, through P, rotated as the halves are.
  uint32_t sp[8][256];
};

constexpr Tables MakeTables() {
  Tables t{};
  for (int box = 0; box < 8; ++box) {
    // Indexed by the byte holding the six bits in its top bits: no mask is needed.
    for (int byte = 0; byte < 256; ++byte) {
      const int b = byte >> 2;
      const int row = ((b >> 4) & 2) | (b & 1);
      const int column = (b >> 1) & 15;
      const uint32_t s = static_cast<uint32_t>(kS[box][row * 16 + column]) << (28 - 4 * box);
      t.sp[box][byte] = Rotate(static_cast<uint32_t>(Permute(s, kP, 32, 32)));
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

// Exchanges the bits of a selected by mask << shift with the bits of b selected by mask.
inline void SwapBits(uint32_t& a, uint32_t& b, int shift, uint32_t mask) {
  const uint32_t differ = ((a >> shift) ^ b) & mask;
  b ^= differ;
  a ^= differ << shift;
}

// The initial permutation as five bit exchanges between the halves, then the halves
// rotated for the rounds.
inline uint64_t InitialPermutation(uint64_t block) {
  uint32_t l = static_cast<uint32_t>(block >> 32);
  uint32_t r = static_cast<uint32_t>(block);
  SwapBits(l, r, 4, 0x0F0F0F0F);
  SwapBits(l, r, 16, 0x0000FFFF);
  SwapBits(r, l, 2, 0x33333333);
  SwapBits(r, l, 8, 0x00FF00FF);
  SwapBits(l, r, 1, 0x55555555);
  return (uint64_t{Rotate(l)} << 32) | Rotate(r);
}

// Its inverse: the same exchanges in the opposite order.
inline uint64_t FinalPermutation(uint64_t block) {
  uint32_t l = std::rotl(static_cast<uint32_t>(block >> 32), 1);
  uint32_t r = std::rotl(static_cast<uint32_t>(block), 1);
  SwapBits(l, r, 1, 0x55555555);
  SwapBits(r, l, 8, 0x00FF00FF);
  SwapBits(r, l, 2, 0x33333333);
  SwapBits(l, r, 16, 0x0000FFFF);
  SwapBits(l, r, 4, 0x0F0F0F0F);
  return (uint64_t{l} << 32) | r;
}

inline uint32_t F(uint32_t r, const uint32_t* k) {
  const auto& sp = kTables.sp;
  const uint32_t u = r ^ k[0];
  const uint32_t t = std::rotl(r, 4) ^ k[1];
  // A tree, not a chain: the round's latency is the longest path through it.
  return ((sp[0][u >> 24] ^ sp[2][(u >> 16) & 0xFF]) ^ (sp[4][(u >> 8) & 0xFF] ^ sp[6][u & 0xFF])) ^
         ((sp[1][t >> 24] ^ sp[3][(t >> 16) & 0xFF]) ^ (sp[5][(t >> 8) & 0xFF] ^ sp[7][t & 0xFF]));
}

// The sixteen rounds on N blocks after the initial permutation, the halves of block j in
// l[j] and r[j]; several at once where the blocks do not depend on each other (decryption),
// so that their lookups overlap. step is 2 to encrypt, -2 (from the last key) to decrypt.
template <int N>
inline void Rounds(uint32_t (&l)[N], uint32_t (&r)[N], const uint32_t* words, int step) {
  for (int round = 0; round < 16; round += 2) {
    for (int j = 0; j < N; ++j) l[j] ^= F(r[j], words);
    words += step;
    for (int j = 0; j < N; ++j) r[j] ^= F(l[j], words);
    words += step;
  }
}

// One block through the rounds; the result is the block the final permutation takes (the
// halves swapped back).
inline uint64_t Rounds(uint64_t block, const uint32_t* words, int step) {
  uint32_t l[1] = {static_cast<uint32_t>(block >> 32)};
  uint32_t r[1] = {static_cast<uint32_t>(block)};
  Rounds(l, r, words, step);
  return (uint64_t{r[0]} << 32) | l[0];
}

inline uint64_t Load(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return __builtin_bswap64(v);
}
inline void Store(uint8_t* p, uint64_t v) {
  v = __builtin_bswap64(v);
  std::memcpy(p, &v, 8);
}

}  // namespace kvx_des_cbc_detail

using namespace kvx_des_cbc_detail;

KeySchedule Schedule(std::span<const uint8_t, 8> key) {
  const uint64_t k = Load(key.data());
  const uint64_t cd = Permute(k, kPC1, 56, 64);
  uint32_t c = static_cast<uint32_t>(cd >> 28) & 0x0FFFFFFF;
  uint32_t d = static_cast<uint32_t>(cd) & 0x0FFFFFFF;
  KeySchedule schedule{};
  for (int round = 0; round < 16; ++round) {
    for (int s = 0; s < kShifts[round]; ++s) {
      c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
      d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
    }
    const uint64_t sub = Permute((uint64_t{c} << 28) | d, kPC2, 48, 56);
    uint32_t even = 0, odd = 0;
    for (int group = 0; group < 8; ++group) {
      const uint32_t bits = static_cast<uint32_t>(sub >> (42 - 6 * group)) & 63;
      const int shift = 26 - 8 * (group / 2);
      if (group % 2 == 0) {
        even |= bits << shift;
      } else {
        odd |= bits << shift;
      }
    }
    schedule.words[2 * round] = even;
    schedule.words[2 * round + 1] = odd;
  }
  return schedule;
}

void Encrypt(const KeySchedule& keys, std::span<const uint8_t, 8> iv, const uint8_t* in,
             uint8_t* out, std::size_t size) {
  // CBC after the initial permutation: the permutations are linear and undo each other, so
  // the chain from block to block is the rounds alone.
  uint64_t chain = InitialPermutation(Load(iv.data()));
  for (std::size_t at = 0; at + 8 <= size; at += 8) {
    const uint64_t block = InitialPermutation(Load(in + at));
    chain = Rounds(block ^ chain, keys.words.data(), 2);
    Store(out + at, FinalPermutation(chain));
  }
}

void Decrypt(const KeySchedule& keys, std::span<const uint8_t, 8> iv, const uint8_t* in,
             uint8_t* out, std::size_t size) {
  const uint32_t* last = keys.words.data() + 30;
  uint64_t previous = Load(iv.data());
  std::size_t at = 0;
  constexpr int kWays = 4;
  for (; at + 8 * kWays <= size; at += 8 * kWays) {
    uint64_t cipher[kWays];
    uint32_t l[kWays], r[kWays];
    for (int j = 0; j < kWays; ++j) {
      cipher[j] = Load(in + at + 8 * j);
      const uint64_t block = InitialPermutation(cipher[j]);
      l[j] = static_cast<uint32_t>(block >> 32);
      r[j] = static_cast<uint32_t>(block);
    }
    Rounds(l, r, last, -2);
    for (int j = 0; j < kWays; ++j) {
      const uint64_t clear = FinalPermutation((uint64_t{r[j]} << 32) | l[j]);
      Store(out + at + 8 * j, clear ^ previous);
      previous = cipher[j];
    }
  }
  for (; at + 8 <= size; at += 8) {
    const uint64_t cipher = Load(in + at);
    const uint64_t clear = FinalPermutation(Rounds(InitialPermutation(cipher), last, -2));
    Store(out + at, clear ^ previous);
    previous = cipher;
  }
}

}  // namespace KVX::KVXUtil::des_cbc
