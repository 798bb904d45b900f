// The framework's operations on indexable lists: bounded reads with a fallback, range copies,
// a stack-style pop, batch removal, two in-place shuffles, random picks and a per-list cursor
// that hands out one element per call and starts again at the end.
//
// A list is a std::vector passed by reference, by pointer (null: an absent list) or as a
// shared reference (list_access.h). The cursor of GetNextElement is kept in a process-wide
// table keyed by the list's identity; the table holds a shared reference to the list, so the
// cursor forms take the list as a shared reference.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/random.h"
#include "framework/core/base/kvx_random_generator.h"
#include "framework/core/collections/kvx_time_seed.h"
#include "framework/core/collections/list_access.h"
#include "framework/core/kvx_tuple.h"

namespace KVX::ListExtensions {

template <class L>
using ElementOf = list_access::ElementOf<L>;

// ---- bounded reads ----

template <class L>
ElementOf<L> GetIndexOrDefault(const L& argList, int32_t argIndex,
                               std::type_identity_t<ElementOf<L>> argDefault) {
  const auto* list = list_access::Resolve(argList);
  if (list == nullptr || argIndex < 0 || static_cast<std::size_t>(argIndex) >= list->size()) {
    return argDefault;
  }
  return (*list)[static_cast<std::size_t>(argIndex)];
}
template <class L>
ElementOf<L> GetIndexOrDefault(const L& argList, int32_t argIndex) {
  return GetIndexOrDefault(argList, argIndex, ElementOf<L>{});
}

template <class L>
ElementOf<L> GetFirstOrDefault(const L& argList, std::type_identity_t<ElementOf<L>> argDefault) {
  return GetIndexOrDefault(argList, 0, std::move(argDefault));
}
template <class L>
ElementOf<L> GetFirstOrDefault(const L& argList) {
  return GetFirstOrDefault(argList, ElementOf<L>{});
}

template <class L>
ElementOf<L> GetLastOrDefault(const L& argList, std::type_identity_t<ElementOf<L>> argDefault) {
  const auto* list = list_access::Resolve(argList);
  if (list == nullptr) return argDefault;
  return GetIndexOrDefault(argList, static_cast<int32_t>(list->size()) - 1, std::move(argDefault));
}
template <class L>
ElementOf<L> GetLastOrDefault(const L& argList) {
  return GetLastOrDefault(argList, ElementOf<L>{});
}

// ---- copies and removals ----

// Appends at most argCount source elements from argStartIndex on, stopping at the source's
// end. A negative start index fails as the list's indexer does once an element is read.
template <class D, class S>
void AddRange(D&& argDestList, int32_t argStartIndex, int32_t argCount, const S& argSrcList) {
  auto* dest = list_access::Resolve(argDestList);
  const auto* src = list_access::Resolve(argSrcList);
  if (dest == nullptr || src == nullptr) return;
  const long long end = static_cast<long long>(argStartIndex) + argCount;
  // Indexed reads with the size taken afresh, as the managed loop does: a list appended to
  // itself is bounded by argCount alone. Each element is copied before the append, which may
  // move the storage it came from.
  for (long long i = argStartIndex; i < end && i < static_cast<long long>(src->size()); ++i) {
    auto item = list_access::At(*src, i);
    dest->push_back(std::move(item));
  }
}

// A new list of the elements from argStartingIndex up to the smaller of the count and
// argStartingIndex + argCount.
template <class L>
std::vector<ElementOf<L>> GetSubRange(const L& argList, int32_t argStartingIndex,
                                      int32_t argCount) {
  const auto& list = *list_access::Resolve(argList);
  std::vector<ElementOf<L>> result;
  const long long end = std::min<long long>(static_cast<long long>(list.size()),
                                            static_cast<long long>(argStartingIndex) + argCount);
  for (long long i = argStartingIndex; i < end; ++i) result.push_back(list_access::At(list, i));
  return result;
}

// Removes and returns the last element; rt::InvalidOperationException "List is empty" for an
// empty list, which stays unchanged.
template <class L>
ElementOf<L> Pop(L&& argList) {
  auto& list = *list_access::Resolve(argList);
  if (list.empty()) throw rt::InvalidOperationException("List is empty");
  ElementOf<L> last = std::move(list.back());
  list.pop_back();
  return last;
}

// For each element of argRangeToRemove (count read afresh each step, so a list may be
// passed as its own range), removes the first equal element of argList.
template <class L, class R>
void RemoveAll(L&& argList, const R& argRangeToRemove) {
  auto* list = list_access::Resolve(argList);
  const auto* range = list_access::Resolve(argRangeToRemove);
  if (list == nullptr || range == nullptr) return;
  for (std::size_t i = 0; i < range->size(); ++i) {
    const auto item = (*range)[i];
    const auto found = std::find(list->begin(), list->end(), item);
    if (found != list->end()) list->erase(found);
  }
}

// ---- shuffles ----

// A forward Fisher-Yates pass: position i swaps with i + draw mod (count - i). The draw is
// 0..32767, so an element of a longer list moves at most 32767 places in one step.
template <class L>
void Shuffle(L&& argList, KVXRandomGenerator& argRNG) {
  auto& list = *list_access::Resolve(argList);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int32_t r = argRNG.GetNext();
    const std::size_t n = list.size() - i;
    const std::size_t j = i + static_cast<std::size_t>(r) % n;
    ElementOf<L> taken = std::move(list[j]);
    list[j] = std::move(list[i]);
    list[i] = std::move(taken);
  }
}
template <class L>
void Shuffle(L&& argList, int32_t argSeed) {
  KVXRandomGenerator rng(argSeed);
  Shuffle(argList, rng);
}
template <class L>
void Shuffle(L&& argList) {
  Shuffle(argList, TimeSeed());
}

// Ascending order of the pairs' keys.
template <class T>
int SortForShuffle(const KVXTuple<int32_t, T>& argItemA, const KVXTuple<int32_t, T>& argItemB) {
  return argItemA.item1 < argItemB.item1 ? -1 : (argItemA.item1 > argItemB.item1 ? 1 : 0);
}

// Reorders by one random key per element; elements with equal keys end in either order.
template <class L>
void SortShuffle(L&& argList, rt::Random& argRNG) {
  auto& list = *list_access::Resolve(argList);
  using T = ElementOf<L>;
  std::vector<KVXTuple<int32_t, T>> pairs;
  pairs.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) pairs.emplace_back(argRNG.Next(), list[i]);
  std::sort(pairs.begin(), pairs.end(),
            [](const auto& a, const auto& b) { return SortForShuffle<T>(a, b) < 0; });
  for (std::size_t i = 0; i < pairs.size(); ++i) list[i] = std::move(pairs[i].item2);
}
template <class L>
void SortShuffle(L&& argList, int32_t argSeed) {
  rt::Random rng(argSeed);
  SortShuffle(argList, rng);
}
template <class L>
void SortShuffle(L&& argList) {
  SortShuffle(argList, TimeSeed());
}

// ---- random picks ----

// The element at the generator's next integer in [0, count); an empty list fails as the
// list's indexer does at index 0.
template <class L>
ElementOf<L> SelectRandom(const L& argList, rt::Random& argRNG) {
  const auto& list = *list_access::Resolve(argList);
  const int32_t index = argRNG.Next(0, static_cast<int32_t>(list.size()));
  return list_access::At(list, index);
}
template <class L>
ElementOf<L> SelectRandom(const L& argList, int32_t argSeed) {
  rt::Random rng(argSeed);
  return SelectRandom(argList, rng);
}
template <class L>
ElementOf<L> SelectRandom(const L& argList) {
  return SelectRandom(argList, TimeSeed());
}

// ---- the per-list cursor ----

// A list's position in its forward walk: the index of the element handed out last, -1
// before the first.
struct NextElementCursor {
  std::shared_ptr<const void> list;
  long long position = -1;
};

// Process-wide, keyed by the list's identity; entries stay for the life of the process (the
// test fixture empties it).
std::unordered_map<const void*, NextElementCursor>& getNextElementEnumeratorTable();

// The next element of the list's walk, starting again after the last. The default value for
// an absent or empty list; a one-element list gives its element without making a cursor.
template <class T, class A>
T GetNextElement(const std::shared_ptr<std::vector<T, A>>& argList) {
  if (argList == nullptr || argList->empty()) return T{};
  const std::vector<T, A>& list = *argList;
  if (list.size() == 1) return list[0];
  auto& table = getNextElementEnumeratorTable();
  auto entry = table.find(argList.get());
  if (entry == table.end())
    entry = table.emplace(argList.get(), NextElementCursor{argList, -1}).first;
  long long& position = entry->second.position;
  ++position;
  // Past the end: the walk starts again at the first element.
  if (position >= static_cast<long long>(list.size())) position = 0;
  return list[static_cast<std::size_t>(position)];
}

// Puts an existing cursor back before the first element; the entry stays.
template <class T, class A>
void ResetGetNextElement(const std::shared_ptr<std::vector<T, A>>& argList) {
  if (argList == nullptr || argList->empty()) return;
  auto& table = getNextElementEnumeratorTable();
  const auto entry = table.find(argList.get());
  if (entry != table.end()) entry->second.position = -1;
}

}  // namespace KVX::ListExtensions
