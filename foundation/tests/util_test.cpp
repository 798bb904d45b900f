/*
 * Compares Util's AES encryption with stored ciphertexts and decrypts them again, then checks how
 * much of the key text counts and which inputs throw. Texts and hex strings become byte vectors
 * through two helpers, so that whole results can be compared at once.
 */
#include "foundation/core/util.h"

#include "engine/runtime/exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads two digits per byte: "0aff" gives 10 and 255. The bound i + 1 < size drops a single digit
// left at the end.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

Bytes Text(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// Golden ciphertexts from `openssl enc -aes-128-cbc -K <block> -iv <block>`.
TEST(UtilTest, AesAgreesWithOpenSslCommandLine) {
  // Padding is part of the expected length: the 16-byte text gets a further block and gives 32
  // bytes, while the 5 bytes of "hello" fill up to 16.
  struct Case {
    std::string key;
    std::string plain;
    std::string cipher_hex;
  };
  const Case cases[] = {
      {"DRUM_PEXOT", "0123456789abcdef",
       "5b28a9f92c57bbd9893b4003edc843c24a511b350283dbc610c0829c59fa3cf4"},
      {"DRUM_PEXOT", "hello", "2c95a3a64935182025315b3e2e60b148"},
      {"", "", "0143db63ee66b0cdff9f69917680151e"},
      {"", "hello", "9834ed518cbc8fbe9af3c6ecb75eb8c0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "/" + c.plain);
    const Bytes plain = Text(c.plain);
    const Bytes cipher = Util::Runtime::Util::Encrypt(plain, static_cast<int>(plain.size()), c.key);
    EXPECT_EQ(cipher, FromHex(c.cipher_hex));
    EXPECT_EQ(Util::Runtime::Util::Decrypt(cipher, c.key), plain);
  }
}

TEST(UtilTest, KeyTextsAgreeingInTheirFirstSixteenBytesGiveOneKey) {
  const Bytes plain = Text("same key block");
  const Bytes a =
      Util::Runtime::Util::Encrypt(plain, static_cast<int>(plain.size()), "0123456789abcdefXYZ");
  const Bytes b =
      Util::Runtime::Util::Encrypt(plain, static_cast<int>(plain.size()), "0123456789abcdef");
  EXPECT_EQ(a, b);
  EXPECT_EQ(Util::Runtime::Util::Encrypt(plain, 3, "k").size(), 16u);  // only the first 3 bytes
}

TEST(UtilTest, BadInputFails) {
  const Bytes plain = Text("hello");
  EXPECT_THROW(Util::Runtime::Util::Encrypt(plain, 6, "k"), rt::ArgumentException);
  EXPECT_THROW(Util::Runtime::Util::Encrypt(plain, -1, "k"), rt::ArgumentException);
  // Five bytes are not a whole 16-byte block, so this input fails whatever the key is.
  EXPECT_THROW(Util::Runtime::Util::Decrypt(plain, "k"), rt::CryptographicException);
  const Bytes cipher = Util::Runtime::Util::Encrypt(plain, 5, "right");
  // The refusal depends on what the wrong key makes of this one block, so a changed text or key
  // has to be tried again.
  EXPECT_THROW(Util::Runtime::Util::Decrypt(cipher, "wrong"), rt::CryptographicException);
}

}  // namespace
