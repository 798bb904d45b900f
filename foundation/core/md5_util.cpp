#include "foundation/core/md5_util.h"

#include "engine/runtime/exception.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace Util::Runtime {
namespace md5_util_detail {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
struct DigestDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace md5_util_detail

std::string MD5Util::GetMD5HashFromFile(std::string_view path) {
  const std::string file_path(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_path, error)) {
    if (std::filesystem::is_directory(file_path, error)) {
      throw rt::UnauthorizedAccessException("Access to the path '" + file_path + "' is denied.");
    }
    throw rt::FileNotFoundException("Could not find file '" + file_path + "'.");
  }
  std::unique_ptr<std::FILE, md5_util_detail::FileCloser> file(std::fopen(file_path.c_str(), "rb"));
  if (!file) throw rt::IOException("Could not open file '" + file_path + "'.");
  std::unique_ptr<EVP_MD_CTX, md5_util_detail::DigestDeleter> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
    throw rt::CryptographicException("Could not set up the MD5 digest.");
  }
  std::array<unsigned char, 64 * 1024> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
    EVP_DigestUpdate(context.get(), buffer.data(), read);
  }
  if (std::ferror(file.get())) throw rt::IOException("Could not read file '" + file_path + "'.");
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest.data(), &length);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace Util::Runtime
