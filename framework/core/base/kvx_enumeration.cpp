#include "framework/core/base/kvx_enumeration.h"

#include <functional>

namespace KVX {

std::size_t KVXEnumeration::GetHashCode() const {
  return std::hash<std::string>{}(name) ^ std::hash<int32_t>{}(id);
}

bool AreEqual(const KVXEnumeration* a, const KVXEnumeration* b) {
  if (a == nullptr && b == nullptr) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->Equals(*b);
}

}  // namespace KVX
