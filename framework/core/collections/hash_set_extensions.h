// The framework's hash-set operations: adding a sequence and taking one element out (the
// first in the set's enumeration order, or one at a random position).
#pragma once

#include <cstdint>

#include "engine/runtime/exception.h"
#include "engine/runtime/hash_set.h"
#include "engine/runtime/random.h"
#include "framework/core/collections/kvx_time_seed.h"

namespace KVX::HashSetExtensions {

namespace hash_set_extensions_detail {

template <class S>
const S& Present(const S* set) {
  if (set == nullptr) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  if (set->Count() == 0) {
    throw rt::ArgumentOutOfRangeException(
        "Attempt to access element of empty HashSet (Parameter 'argHashSet')");
  }
  return *set;
}

}  // namespace hash_set_extensions_detail

// Adds every element of the sequence when both are present.
template <class T, class C, class Range>
void AddRange(rt::HashSet<T, C>* argHashSetToAddTo, const Range* argRange) {
  if (argHashSetToAddTo == nullptr || argRange == nullptr) return;
  for (const auto& item : *argRange) argHashSetToAddTo->Add(item);
}
template <class T, class C, class Range>
void AddRange(rt::HashSet<T, C>& argHashSetToAddTo, const Range& argRange) {
  AddRange(&argHashSetToAddTo, &argRange);
}

// The first element in enumeration order. rt::NullReferenceException for an absent set,
// rt::ArgumentOutOfRangeException for an empty one.
template <class T, class C>
T GetElement(const rt::HashSet<T, C>* argHashSet) {
  return *hash_set_extensions_detail::Present(argHashSet).begin();
}
template <class T, class C>
T GetElement(const rt::HashSet<T, C>& argHashSet) {
  return GetElement(&argHashSet);
}

// The element at a position drawn from a new generator with the time seed; failures as
// GetElement's.
template <class T, class C>
T GetRandomElement(const rt::HashSet<T, C>* argHashSet) {
  const auto& set = hash_set_extensions_detail::Present(argHashSet);
  rt::Random rng(TimeSeed());
  int32_t position = rng.Next(0, set.Count());
  auto it = set.begin();
  while (position-- > 0) ++it;
  return *it;
}
template <class T, class C>
T GetRandomElement(const rt::HashSet<T, C>& argHashSet) {
  return GetRandomElement(&argHashSet);
}

}  // namespace KVX::HashSetExtensions
