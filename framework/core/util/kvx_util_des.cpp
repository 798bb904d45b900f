// DES-CBC through the table implementation beside (detail/kvx_des_cbc.h); OpenSSL's
// low-level DES only judges weak keys, as OpenSSL 3 offers DES through EVP only in its
// legacy provider. The deprecation warnings of that call are silenced for this file alone.
#include "framework/core/util/kvx_util_encoding.h"

#include "engine/platform/application.h"
#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/detail/kvx_des_cbc.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/des.h>

#include <cstring>

namespace KVX::KVXUtil {
namespace kvx_util_des_detail {

constexpr std::size_t kBlock = 8;

// The managed DES refuses the weak and semi-weak keys; parity bits are not checked.
des_cbc::KeySchedule SetUpKey(std::span<const uint8_t> key) {
  if (key.size() != kBlock) {
    throw rt::ArgumentException("Specified key is not a valid size for this algorithm.");
  }
  DES_cblock block;
  std::memcpy(block, key.data(), kBlock);
  if (DES_is_weak_key(&block)) {
    throw rt::CryptographicException(
        "Specified key is a known weak key for 'DES' and cannot be used.");
  }
  return des_cbc::Schedule(key.first<kBlock>());
}

std::span<const uint8_t, kBlock> CheckVector(std::span<const uint8_t> iv) {
  if (iv.size() != kBlock) {
    throw rt::CryptographicException(
        "Specified initialization vector (IV) does not match the block size for this algorithm.");
  }
  return iv.first<kBlock>();
}

// The text padded to whole blocks (PKCS#7) and encrypted in place.
std::vector<uint8_t> Encrypt(std::string_view clear, std::span<const uint8_t> key,
                             std::span<const uint8_t> iv) {
  const des_cbc::KeySchedule schedule = SetUpKey(key);
  const std::span<const uint8_t, kBlock> vector = CheckVector(iv);
  const std::size_t pad = kBlock - clear.size() % kBlock;
  std::vector<uint8_t> data(clear.size() + pad, static_cast<uint8_t>(pad));
  std::memcpy(data.data(), clear.data(), clear.size());
  des_cbc::Encrypt(schedule, vector, data.data(), data.data(), data.size());
  return data;
}

// The clear text, its padding checked and removed.
std::string Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                    std::span<const uint8_t> iv) {
  const des_cbc::KeySchedule schedule = SetUpKey(key);
  const std::span<const uint8_t, kBlock> vector = CheckVector(iv);
  if (cipher.empty() || cipher.size() % kBlock != 0) {
    throw rt::CryptographicException("The input data is not a complete block.");
  }
  std::string out(cipher.size(), '\0');
  auto* clear = reinterpret_cast<uint8_t*>(out.data());
  des_cbc::Decrypt(schedule, vector, cipher.data(), clear, cipher.size());
  const uint8_t pad = clear[out.size() - 1];
  bool valid = pad >= 1 && pad <= kBlock;
  for (std::size_t i = 0; valid && i < pad; ++i) valid = clear[out.size() - 1 - i] == pad;
  if (!valid) throw rt::CryptographicException("Padding is invalid and cannot be removed.");
  // erase rather than resize: GCC 12 cannot see that pad <= size here and warns.
  out.erase(out.size() - pad);
  return out;
}

std::string MessageOf(const std::exception& failure) {
  return KVXLogger::MessageOf(failure);
}

}  // namespace kvx_util_des_detail

std::string DESEncryptToBase64(const rt::NStr& argCleartext, std::span<const uint8_t> argKey) {
  if (argCleartext.IsNullOrEmpty()) return "";
  try {
    return ToBase64(kvx_util_des_detail::Encrypt(argCleartext.Value(), argKey, argKey));
  } catch (const std::exception& failure) {
    KVXLogger::LogErrorFormat("Unable to encrypt string: {0}",
                              kvx_util_des_detail::MessageOf(failure));
    return "";
  }
}

rt::NStr DESDecryptFromBase64(const rt::NStr& argBase64Ciphertext,
                              std::span<const uint8_t> argKey) {
  if (argBase64Ciphertext.IsNullOrEmpty()) return std::string();
  std::vector<uint8_t> cipher;
  try {
    cipher = FromBase64(argBase64Ciphertext.Value());
  } catch (const std::exception& failure) {
    // The input is store data that the key opens: only its length goes to the log.
    if (eng::Application::isPlaying()) {
      KVXLogger::LogErrorFormat(
          "There was an error decoding the Base64 ciphertext.\nError: {0}\nMessage: {1}\n"
          "Ciphertext length: {2}",
          KVXLogger::FullTypeName(failure), kvx_util_des_detail::MessageOf(failure),
          static_cast<int64_t>(argBase64Ciphertext.size()));
    }
    return nullptr;
  }
  try {
    std::string clear = kvx_util_des_detail::Decrypt(cipher, argKey, argKey);
    if (clear.starts_with("\xEF\xBB\xBF")) clear.erase(0, 3);
    return clear;
  } catch (const std::exception& failure) {
    KVXLogger::LogErrorFormat("Unable to decrypt string: {0}",
                              kvx_util_des_detail::MessageOf(failure));
    return std::string();
  }
}

std::vector<uint8_t> DESEncrypt(std::span<const uint8_t> clear, std::span<const uint8_t> key,
                                std::span<const uint8_t> iv) {
  return kvx_util_des_detail::Encrypt(
      std::string_view(reinterpret_cast<const char*>(clear.data()), clear.size()), key, iv);
}

std::string DESDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                       std::span<const uint8_t> iv) {
  return kvx_util_des_detail::Decrypt(cipher, key, iv);
}

}  // namespace KVX::KVXUtil

#pragma GCC diagnostic pop
