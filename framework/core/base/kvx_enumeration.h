// An id-and-name enumeration value: equal when both id and name are equal, ordered by id
// only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace KVX {

class KVXEnumeration {
 public:
  KVXEnumeration(int argId, std::string argName) : id(argId), name(std::move(argName)) {}
  virtual ~KVXEnumeration() = default;

  std::string ToString() const { return name; }
  bool Equals(const KVXEnumeration& other) const { return id == other.id && name == other.name; }
  // False for null and for objects that are not enumerations.
  bool Equals(const KVXEnumeration* other) const { return other != nullptr && Equals(*other); }
  std::size_t GetHashCode() const;
  // Ids only; names are ignored.
  int CompareTo(const KVXEnumeration& other) const {
    return id < other.id ? -1 : (id > other.id ? 1 : 0);
  }

  friend bool operator==(const KVXEnumeration& a, const KVXEnumeration& b) { return a.Equals(b); }

  int32_t id;
  std::string name;
};

// == of possibly absent enumerations: both absent is true, one absent is false.
bool AreEqual(const KVXEnumeration* a, const KVXEnumeration* b);

}  // namespace KVX
