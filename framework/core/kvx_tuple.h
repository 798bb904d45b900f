// A persisted pair with value equality: item by item under each type's own equality.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/format.h"

namespace KVX {

template <class T1, class T2>
class KVXTuple {
 public:
  KVXTuple() = default;
  KVXTuple(T1 argItem1, T2 argItem2) : item1(std::move(argItem1)), item2(std::move(argItem2)) {}
  virtual ~KVXTuple() = default;
  KVXTuple(const KVXTuple&) = default;
  KVXTuple& operator=(const KVXTuple&) = default;

  // The second items are compared only when the first are equal.
  bool Equals(const KVXTuple& other) const { return item1 == other.item1 && item2 == other.item2; }
  bool Equals(const KVXTuple* other) const { return other != nullptr && Equals(*other); }

  friend bool operator==(const KVXTuple& a, const KVXTuple& b) { return a.Equals(b); }

  // The framework's text form, without a closing bracket.
  std::string ToString() const { return rt::Format("[<{0}, {1}>", item1, item2); }
  std::size_t GetHashCode() const { return std::hash<T1>{}(item1) ^ std::hash<T2>{}(item2); }

  T1 item1{};
  T2 item2{};
};

// `!=` of tuples that may be absent: true when either is absent (both included).
template <class T1, class T2>
bool NotEqual(const KVXTuple<T1, T2>* argTupleA, const KVXTuple<T1, T2>* argTupleB) {
  if (argTupleA == nullptr || argTupleB == nullptr) return true;
  return !argTupleA->Equals(*argTupleB);
}

}  // namespace KVX

template <class T1, class T2>
struct std::hash<KVX::KVXTuple<T1, T2>> {
  std::size_t operator()(const KVX::KVXTuple<T1, T2>& t) const { return t.GetHashCode(); }
};
