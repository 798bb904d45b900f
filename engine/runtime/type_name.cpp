#include "engine/runtime/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace rt::type_name_detail {

std::string FromTypeInfo(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string cpp = status == 0 && demangled != nullptr ? demangled : info.name();
  std::free(demangled);
  std::string text;
  text.reserve(cpp.size());
  int depth = 0;  // template argument nesting: dropped from the name
  for (std::size_t i = 0; i < cpp.size(); ++i) {
    const char c = cpp[i];
    if (c == '<') {
      ++depth;
    } else if (c == '>') {
      --depth;
    } else if (depth == 0) {
      if (c == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
        text += '.';
        ++i;
      } else {
        text += c;
      }
    }
  }
  return text;
}

}  // namespace rt::type_name_detail
