// Small static helpers of the platform runtime. The AES transform here is the one every
// platform save file uses: AES-128-CBC with PKCS#7 padding, where the key text's UTF-8 bytes,
// copied into a zero-filled 16-byte block, serve as both key and initialisation vector.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/named_enum.h"

namespace Util::Runtime {

class Util {
 public:
  Util() = delete;

  RT_NESTED_ENUM(eBuildType, int32_t, (Development, 0)(QA, 1)(Live, 2)(MAX, 3))

  // Cuts the extension after the file name's last "." (keeping the "."), then removes every
  // "." left in the path: Assets/v1.2/icon.png gives Assets/v12/icon.
  static std::string GetPathWithoutExtension(std::string_view path);
  // Fixed when the program is built (the CORVEL_BUILD_TYPE setting: 0, 1 or 2); a release build is
  // Live.
  static eBuildType GetEnumBuildType();
  // "Development", "QA" or "Live"; part of download addresses.
  static std::string GetBuildType();
  // The platform name of the build; it names the platform folder of bundle addresses.
  static std::string GetPlatform();

  // The key and initialisation vector made from a key text: its UTF-8 bytes in 16 zero bytes,
  // cut after 16.
  static std::vector<uint8_t> KeyBlock(std::string_view key);

  // Encrypts the first `lengh` bytes; the result is padded to the next multiple of 16 above
  // `lengh`. Throws rt::ArgumentException when lengh lies outside the array.
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytesToEncrypt, int lengh,
                                      std::string_view key);
  // Decrypts all bytes and removes the padding. Throws rt::CryptographicException for data
  // that is not whole blocks or whose padding is wrong (a wrong key, as a rule).
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytesToDecrypt,
                                      std::string_view key);
};

}  // namespace Util::Runtime
