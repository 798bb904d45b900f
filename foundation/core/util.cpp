#include "foundation/core/util.h"

#include "engine/runtime/exception.h"
#include "net/wire/build_type.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Util::Runtime {
namespace util_detail {

constexpr std::size_t kBlockSize = 16;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// One call, one cipher object: nothing is shared between threads.
std::vector<uint8_t> Transform(std::span<const uint8_t> input, std::string_view key, bool encrypt) {
  const std::vector<uint8_t> block = Util::KeyBlock(key);
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw rt::CryptographicException("Could not create the cipher.");
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, block.data(), block.data(),
                        encrypt ? 1 : 0) != 1) {
    throw rt::CryptographicException("Could not set up the cipher.");
  }
  if (!encrypt && input.size() % kBlockSize != 0) {
    throw rt::CryptographicException("The input data is not a complete block.");
  }
  std::vector<uint8_t> output(input.size() + kBlockSize);
  int written = 0;
  int total = 0;
  if (!input.empty()) {
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
      throw rt::CryptographicException("The cipher failed.");
    }
    total = written;
  }
  if (EVP_CipherFinal_ex(context.get(), output.data() + total, &written) != 1) {
    throw rt::CryptographicException(encrypt ? "The cipher failed."
                                             : "Padding is invalid and cannot be removed.");
  }
  total += written;
  output.resize(static_cast<std::size_t>(total));
  return output;
}

}  // namespace util_detail

std::vector<uint8_t> Util::KeyBlock(std::string_view key) {
  std::vector<uint8_t> block(util_detail::kBlockSize, 0);
  const std::size_t count = std::min(key.size(), block.size());
  for (std::size_t i = 0; i < count; ++i) block[i] = static_cast<uint8_t>(key[i]);
  return block;
}

std::vector<uint8_t> Util::Encrypt(std::span<const uint8_t> bytesToEncrypt, int lengh,
                                   std::string_view key) {
  if (lengh < 0 || static_cast<std::size_t>(lengh) > bytesToEncrypt.size()) {
    throw rt::ArgumentException("Offset and length were out of bounds for the array.");
  }
  return util_detail::Transform(bytesToEncrypt.first(static_cast<std::size_t>(lengh)), key, true);
}

std::vector<uint8_t> Util::Decrypt(std::span<const uint8_t> bytesToDecrypt, std::string_view key) {
  return util_detail::Transform(bytesToDecrypt, key, false);
}

std::string Util::GetPathWithoutExtension(std::string_view path) {
  std::string result(path);
  // Path.GetExtension: the last "." after the last directory separator.
  const std::size_t separator = result.find_last_of("/\\");
  const std::size_t dot = result.rfind('.');
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) {
    result.erase(dot + 1);
  }
  result.erase(std::remove(result.begin(), result.end(), '.'), result.end());
  return result;
}

Util::eBuildType Util::GetEnumBuildType() {
  return static_cast<eBuildType>(Corvel::Wire::kBuildType);
}

std::string Util::GetBuildType() {
  return rt::ToString(GetEnumBuildType());
}

std::string Util::GetPlatform() {
  return "Android";
}

}  // namespace Util::Runtime
