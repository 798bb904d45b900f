// MD5 digests of files, for comparing downloaded files with their manifest entries.
#pragma once

#include <string>
#include <string_view>

namespace Util::Runtime {

class MD5Util {
 public:
  MD5Util() = delete;
  // 32 upper-case hexadecimal digits of the whole file's digest. Throws
  // rt::FileNotFoundException or rt::IOException when the file cannot be read.
  static std::string GetMD5HashFromFile(std::string_view path);
};

}  // namespace Util::Runtime
