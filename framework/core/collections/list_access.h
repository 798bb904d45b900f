// How the list and array extensions reach the list they are given. Callers pass a list by
// reference, by pointer (null meaning an absent list) or as a shared reference; every form
// resolves to a pointer that is null for an absent list.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"

namespace KVX::list_access {

template <class T, class A>
const std::vector<T, A>* Resolve(const std::vector<T, A>& list) {
  return &list;
}
template <class T, class A>
std::vector<T, A>* Resolve(std::vector<T, A>& list) {
  return &list;
}
template <class T, class A>
std::vector<T, A>* Resolve(std::vector<T, A>* list) {
  return list;
}
template <class T, class A>
const std::vector<T, A>* Resolve(const std::vector<T, A>* list) {
  return list;
}
template <class T, class A>
std::vector<T, A>* Resolve(const std::shared_ptr<std::vector<T, A>>& list) {
  return list.get();
}

template <class L>
using ListPtr = decltype(Resolve(std::declval<L&>()));

template <class L>
using ElementOf = typename std::remove_cvref_t<decltype(*std::declval<ListPtr<L>>())>::value_type;

// The managed list indexer's failure for an index outside 0..count-1.
[[noreturn]] inline void ThrowIndexOutOfRange() {
  throw rt::ArgumentOutOfRangeException(
      "Index was out of range. Must be non-negative and less than the size of the collection. "
      "(Parameter 'index')");
}

template <class V>
decltype(auto) At(V& list, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) ThrowIndexOutOfRange();
  return list[static_cast<std::size_t>(index)];
}

}  // namespace KVX::list_access
