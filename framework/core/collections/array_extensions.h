// The framework's operations on fixed-length arrays (std::vector whose length the caller does
// not change): filling, a pick from the engine's shared random source, element-wise equality
// and a walk in shuffled order without repeats that reshuffles once the order is used up.
//
// The shuffled walk keeps its order in a process-wide table keyed by the array's identity
// and holding a shared reference to it, so those forms take the array as a shared reference.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/core/collections/kvx_time_seed.h"
#include "framework/core/collections/list_access.h"
#include "framework/core/collections/list_extensions.h"

namespace KVX::ArrayExtensions {

// Sets every element and returns the same array; an absent array gives an absent result.
template <class T, class A>
std::vector<T, A>& FillWith(std::vector<T, A>& argArray, const std::type_identity_t<T>& argValue) {
  std::fill(argArray.begin(), argArray.end(), argValue);
  return argArray;
}
template <class T, class A>
std::vector<T, A>* FillWith(std::vector<T, A>* argArray, const std::type_identity_t<T>& argValue) {
  if (argArray != nullptr) FillWith(*argArray, argValue);
  return argArray;
}
template <class T, class A>
std::shared_ptr<std::vector<T, A>> FillWith(const std::shared_ptr<std::vector<T, A>>& argArray,
                                            const std::type_identity_t<T>& argValue) {
  FillWith(argArray.get(), argValue);
  return argArray;
}

// An element drawn with the engine's shared random source; the default value for an absent
// or empty array.
template <class L>
list_access::ElementOf<L> GetRandomElement(const L& argArray) {
  const auto* array = list_access::Resolve(argArray);
  if (array == nullptr || array->empty()) return list_access::ElementOf<L>{};
  const int32_t index = eng::Random::Range(0, static_cast<int32_t>(array->size()));
  return (*array)[static_cast<std::size_t>(index)];
}

// True for the same array or equal elements position by position; false when only one is
// absent or the lengths differ.
template <class L1, class L2>
bool EqualsValues(const L1& argArrayA, const L2& argArrayB) {
  const auto* a = list_access::Resolve(argArrayA);
  const auto* b = list_access::Resolve(argArrayB);
  if (static_cast<const void*>(a) == static_cast<const void*>(b)) return true;
  if (a == nullptr || b == nullptr) return false;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    if (!((*a)[i] == (*b)[i])) return false;
  }
  return true;
}

// The shuffled walk of one array. shuffledIndices is empty until the walk's first call.
struct GetNextRandomElement_ArrayData {
  std::vector<int32_t> shuffledIndices;
  int32_t currentIndex = 0;
};

struct RandomWalkEntry {
  std::shared_ptr<const void> array;
  GetNextRandomElement_ArrayData data;
};

// Process-wide, keyed by the array's identity (the test fixture empties it).
std::unordered_map<const void*, RandomWalkEntry>& getNextRandomElementArrayDataTable();

// The next element of the array's shuffled order: every element once per pass. At the end of
// a pass the order restarts; with argReshuffleOnRestart it is reshuffled first, and the
// element just handed out is kept from coming first again. argResetData starts a new order.
template <class T, class A>
T GetNextRandomElement(const std::shared_ptr<std::vector<T, A>>& argArray,
                       bool argReshuffleOnRestart = true, bool argResetData = false) {
  if (argArray == nullptr || argArray->empty()) return T{};
  const std::vector<T, A>& array = *argArray;
  if (array.size() == 1) return array[0];
  auto& table = getNextRandomElementArrayDataTable();
  if (argResetData) table.erase(argArray.get());
  auto entry = table.find(argArray.get());
  if (entry == table.end()) {
    RandomWalkEntry fresh{argArray, {}};
    fresh.data.shuffledIndices.resize(array.size());
    std::iota(fresh.data.shuffledIndices.begin(), fresh.data.shuffledIndices.end(), 0);
    ListExtensions::Shuffle(fresh.data.shuffledIndices, TimeSeed());
    entry = table.emplace(argArray.get(), std::move(fresh)).first;
  }
  GetNextRandomElement_ArrayData& data = entry->second.data;
  std::vector<int32_t>& order = data.shuffledIndices;
  T element =
      array.at(static_cast<std::size_t>(order.at(static_cast<std::size_t>(data.currentIndex))));
  ++data.currentIndex;
  if (data.currentIndex < static_cast<int32_t>(order.size())) return element;
  data.currentIndex = 0;
  if (argReshuffleOnRestart && array.size() > 1) {
    const int32_t last = order.back();
    ListExtensions::Shuffle(order, TimeSeed());
    if (order.front() == last) std::swap(order.front(), order.back());
  }
  return element;
}

// Forgets the array's order, so that the next call starts a new one.
template <class T, class A>
void ResetGetNextRandomElement(const std::shared_ptr<std::vector<T, A>>& argArray) {
  if (argArray == nullptr || argArray->empty()) return;
  getNextRandomElementArrayDataTable().erase(argArray.get());
}

}  // namespace KVX::ArrayExtensions
