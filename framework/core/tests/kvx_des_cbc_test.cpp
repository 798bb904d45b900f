#include "framework/core/util/detail/kvx_des_cbc.h"

#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/des.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

namespace des_cbc = KVX::KVXUtil::des_cbc;
using Bytes = std::vector<uint8_t>;

Bytes OpenSsl(const Bytes& in, const uint8_t* key, const uint8_t* iv, int direction) {
  DES_cblock block;
  std::memcpy(block, key, 8);
  DES_key_schedule schedule;
  DES_set_key_unchecked(&block, &schedule);
  DES_cblock chain;
  std::memcpy(chain, iv, 8);
  Bytes out(in.size());
  DES_ncbc_encrypt(in.data(), out.data(), static_cast<long>(in.size()), &schedule, &chain,
                   direction);
  return out;
}

// The worked CBC example of FIPS 81 ("Now is the time for all ").
TEST(KVXDesCbcTest, PublishedExample) {
  const uint8_t key[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  const uint8_t iv[8] = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
  const std::string clear = "Now is the time for all ";
  const Bytes expected = {0xE5, 0xC7, 0xCD, 0xDE, 0x87, 0x2B, 0xF2, 0x7C, 0x43, 0xE9, 0x34, 0x00,
                          0x8C, 0x38, 0x9C, 0x0F, 0x68, 0x37, 0x88, 0x49, 0x9A, 0x7C, 0x05, 0xF6};
  const auto schedule = des_cbc::Schedule(std::span<const uint8_t, 8>(key, 8));
  Bytes out(clear.size());
  des_cbc::Encrypt(schedule, std::span<const uint8_t, 8>(iv, 8),
                   reinterpret_cast<const uint8_t*>(clear.data()), out.data(), out.size());
  EXPECT_EQ(out, expected);
  Bytes back(out.size());
  des_cbc::Decrypt(schedule, std::span<const uint8_t, 8>(iv, 8), out.data(), back.data(),
                   back.size());
  EXPECT_EQ(std::string(back.begin(), back.end()), clear);
}

// Random keys (weak ones and all parities among them), lengths from none to many blocks
// (across the several-block steps of decryption), in place and not: OpenSSL's bytes.
TEST(KVXDesCbcTest, MatchesOpenSsl) {
  std::mt19937 random(44);
  std::vector<Bytes> keys = {Bytes(8, 0x00), Bytes(8, 0x01), Bytes(8, 0xFE), Bytes(8, 0xFF)};
  for (int i = 0; i < 200; ++i) {
    Bytes key(8);
    for (uint8_t& b : key) b = static_cast<uint8_t>(random());
    keys.push_back(key);
  }
  for (const Bytes& key : keys) {
    for (std::size_t blocks : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 33u}) {
      Bytes clear(blocks * 8);
      for (uint8_t& b : clear) b = static_cast<uint8_t>(random());
      Bytes iv(8);
      for (uint8_t& b : iv) b = static_cast<uint8_t>(random());
      const auto schedule = des_cbc::Schedule(std::span<const uint8_t, 8>(key.data(), 8));
      const std::span<const uint8_t, 8> chain(iv.data(), 8);
      const Bytes expected = OpenSsl(clear, key.data(), iv.data(), DES_ENCRYPT);
      Bytes out(clear.size());
      des_cbc::Encrypt(schedule, chain, clear.data(), out.data(), out.size());
      ASSERT_EQ(out, expected) << "encrypting " << blocks << " blocks";
      Bytes in_place = clear;
      des_cbc::Encrypt(schedule, chain, in_place.data(), in_place.data(), in_place.size());
      ASSERT_EQ(in_place, expected);
      des_cbc::Decrypt(schedule, chain, in_place.data(), in_place.data(), in_place.size());
      ASSERT_EQ(in_place, clear) << "decrypting " << blocks << " blocks";
      // Decrypting bytes that were never encrypted, too.
      Bytes decrypted(clear.size());
      des_cbc::Decrypt(schedule, chain, clear.data(), decrypted.data(), decrypted.size());
      ASSERT_EQ(decrypted, OpenSsl(clear, key.data(), iv.data(), DES_DECRYPT));
    }
  }
}

}  // namespace

#pragma GCC diagnostic pop
