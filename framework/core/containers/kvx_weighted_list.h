// A list of items that each report an integer weight, with a weighted random pick that can
// leave given items out; everything else is the ordinary list, passed through.
//
// Items are values that implement KVXIWeightedItem (KVXWeightedContainer<X> by value), or
// pointers / shared references to such objects (never null). A pick draws among the
// candidates that remain after the exclusions, in proportion to their weights: the total it
// draws against is the candidates' own total, so an excluded item's weight does not fall to
// the first remaining candidate.
//
// Enumerators (begin/end, GetEnumerator, ForEach) fail with rt::InvalidOperationException
// "Collection was modified; enumeration operation may not execute." when the list changes
// through its own operations while they run. Changes made through the raw list reached by
// GetList() or the conversion are not seen by them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/random.h"
#include "framework/core/collections/kvx_time_seed.h"
#include "framework/core/collections/list_access.h"
#include "framework/core/containers/collection_version.h"

namespace KVX {

class KVXIWeightedItem {
 public:
  virtual ~KVXIWeightedItem() = default;
  virtual int32_t weight() const = 0;
};

template <class ItemType>
class KVXWeightedContainer : public KVXIWeightedItem {
 public:
  KVXWeightedContainer() = default;
  KVXWeightedContainer(int32_t argWeight, ItemType argItem)
      : item(std::move(argItem)), _weight(argWeight) {}

  int32_t weight() const override { return _weight; }
  // Any value, negative and 0 included.
  void SetWeight(int32_t value) { _weight = value; }

  friend bool operator==(const KVXWeightedContainer& a, const KVXWeightedContainer& b) {
    return a._weight == b._weight && a.item == b.item;
  }

  template <class Visitor>
  static void Describe(Visitor& v) {
    v.Type(rt::RecordType("KVX.KVXWeightedContainer`1"));
    v.Member(rt::Field("_weight", &KVXWeightedContainer::_weight)
                 .Private()
                 .Marker("SerializeField")
                 .Marker("Tooltip", "Weight of the item."));
    v.Member(rt::Field("item", &KVXWeightedContainer::item));
  }

  ItemType item{};

 private:
  int32_t _weight = 0;
};

namespace weighted_list_detail {

template <class T>
concept PointerLike = requires(const T& item) {
  item == nullptr;
  item->weight();
};

template <class T>
int32_t WeightOf(const T& item) {
  if constexpr (PointerLike<T>) {
    return item->weight();
  } else {
    return item.weight();
  }
}

}  // namespace weighted_list_detail

template <class WeightedItemType>
class KVXWeightedList {
 public:
  using value_type = WeightedItemType;
  using T = WeightedItemType;

  class const_iterator {
   public:
    using value_type = T;
    using reference = const T&;
    using pointer = const T*;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    const_iterator() = default;
    const_iterator(const KVXWeightedList* owner, std::size_t index)
        : owner_(owner), index_(index), version_(owner->version_) {}
    reference operator*() const { return owner_->list[index_]; }
    pointer operator->() const { return &owner_->list[index_]; }
    const_iterator& operator++() {
      collection_version::Check(version_, owner_->version_);
      ++index_;
      return *this;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_ || (a.AtEnd() && b.AtEnd());
    }
    // Past the end of the list as it stands, so a walk of a list that shrank still stops.
    bool AtEnd() const { return index_ >= owner_->list.size(); }

   private:
    const KVXWeightedList* owner_ = nullptr;
    std::size_t index_ = 0;
    uint64_t version_ = 0;
  };

  // The managed enumerator's shape: MoveNext, then Current.
  class Enumerator {
   public:
    explicit Enumerator(const KVXWeightedList& owner) : owner_(&owner), version_(owner.version_) {}
    bool MoveNext() {
      collection_version::Check(version_, owner_->version_);
      if (index_ < owner_->list.size()) {
        current_ = index_++;
        return true;
      }
      index_ = owner_->list.size() + 1;
      return false;
    }
    const T& Current() const { return owner_->list[current_]; }

   private:
    const KVXWeightedList* owner_;
    uint64_t version_;
    std::size_t index_ = 0;
    std::size_t current_ = 0;
  };

  KVXWeightedList() = default;
  template <class Range>
  explicit KVXWeightedList(const Range& collection)
      : list(std::begin(collection), std::end(collection)) {}
  KVXWeightedList(std::initializer_list<T> collection) : list(collection) {}

  // ---- the weighted pick ----

  // Leaves out one item; an empty (null) item leaves out nothing.
  T GetRandomItem(const T& argExcludedItem) const {
    if constexpr (weighted_list_detail::PointerLike<T>) {
      if (argExcludedItem == nullptr) return GetRandomItem(rt::NList<T>());
    }
    return GetRandomItem(rt::NList<T>{argExcludedItem});
  }
  T GetRandomItem() const { return GetRandomItem(rt::NList<T>()); }
  T GetRandomItem(const rt::NList<T>& argExcludedItems) const {
    return GetRandomItem(TimeSeed(), argExcludedItems);
  }
  T GetRandomItem(int32_t argRNGSeed, const rt::NList<T>& argExcludedItems) const {
    rt::Random rng(argRNGSeed);
    return GetRandomItem(rng, argExcludedItems);
  }
  // RNG offers Next(bound): 0 to bound - 1, 0 for bound 0, a failure for a negative bound
  // (rt::Random does).
  template <class RNG>
  requires requires(RNG& rng) { rng.Next(int32_t{}); }
  T GetRandomItem(RNG& argRNG, const rt::NList<T>& argExcludedItems) const {
    std::vector<T> copied;
    const std::vector<T>* candidates = &list;
    if (!argExcludedItems.IsNull()) {
      copied = list;
      for (const T& excluded : argExcludedItems) {
        const auto found = std::find(copied.begin(), copied.end(), excluded);
        if (found != copied.end()) copied.erase(found);
      }
      candidates = &copied;
    }
    if (candidates->empty()) return T{};
    int32_t total = 0;
    for (const T& candidate : *candidates) total += weighted_list_detail::WeightOf(candidate);
    int32_t r = argRNG.Next(total);
    for (const T& candidate : *candidates) {
      if (r < 0) break;
      const int32_t weight = weighted_list_detail::WeightOf(candidate);
      if (r < weight) return candidate;
      r -= weight;
    }
    return candidates->front();
  }

  // The sum of every item's weight, wrapping on overflow.
  int32_t GetTotalWeight() const {
    int32_t total = 0;
    for (const T& item : list) total += weighted_list_detail::WeightOf(item);
    return total;
  }

  // ---- the list itself (shared, not copied) ----

  std::vector<T>& GetList() { return list; }
  const std::vector<T>& GetList() const { return list; }
  operator std::vector<T>&() { return list; }  // NOLINT: the managed implicit conversion
  operator const std::vector<T>&() const { return list; }  // NOLINT

  // ---- pass-through list operations ----

  int Count() const { return static_cast<int>(list.size()); }
  const T& operator[](int index) const { return list_access::At(list, index); }
  const T& Get(int index) const { return list_access::At(list, index); }
  void Set(int index, T item) {
    list_access::At(list, index) = std::move(item);
    Changed();
  }
  void Add(T item) {
    list.push_back(std::move(item));
    Changed();
  }
  template <class Range>
  void AddRange(const Range& collection) {
    std::vector<T> items(std::begin(collection), std::end(collection));
    list.insert(list.end(), items.begin(), items.end());
    Changed();
  }
  void Insert(int index, T item) {
    if (index < 0 || static_cast<std::size_t>(index) > list.size()) {
      throw rt::ArgumentOutOfRangeException(
          "Index must be within the bounds of the List. (Parameter 'index')");
    }
    list.insert(list.begin() + index, std::move(item));
    Changed();
  }
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  void RemoveAt(int index) {
    list_access::At(list, index);
    list.erase(list.begin() + index);
    Changed();
  }
  template <class Predicate>
  int RemoveAll(Predicate&& match) {
    const auto kept =
        std::remove_if(list.begin(), list.end(), [&](const T& item) { return match(item); });
    const int removed = static_cast<int>(list.end() - kept);
    list.erase(kept, list.end());
    if (removed > 0) Changed();
    return removed;
  }
  void RemoveRange(int index, int count) {
    CheckRange(index, count);
    list.erase(list.begin() + index, list.begin() + index + count);
    if (count > 0) Changed();
  }
  void Clear() {
    list.clear();
    Changed();
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }

  template <class Predicate>
  bool Exists(Predicate&& match) const {
    return FindIndex(match) >= 0;
  }
  template <class Predicate>
  T Find(Predicate&& match) const {
    const int index = FindIndex(match);
    return index < 0 ? T{} : list[static_cast<std::size_t>(index)];
  }
  template <class Predicate>
  std::vector<T> FindAll(Predicate&& match) const {
    std::vector<T> found;
    for (const T& item : list) {
      if (match(item)) found.push_back(item);
    }
    return found;
  }
  template <class Predicate>
  int FindIndex(Predicate&& match) const {
    return FindIndex(0, Count(), match);
  }
  template <class Predicate>
  int FindIndex(int startIndex, Predicate&& match) const {
    return FindIndex(startIndex, Count() - startIndex, match);
  }
  template <class Predicate>
  int FindIndex(int startIndex, int count, Predicate&& match) const {
    CheckRange(startIndex, count);
    for (int i = startIndex; i < startIndex + count; ++i) {
      if (match(list[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }
  template <class Predicate>
  T FindLast(Predicate&& match) const {
    const int index = FindLastIndex(match);
    return index < 0 ? T{} : list[static_cast<std::size_t>(index)];
  }
  template <class Predicate>
  int FindLastIndex(Predicate&& match) const {
    return FindLastIndex(Count() - 1, Count(), match);
  }
  template <class Predicate>
  int FindLastIndex(int startIndex, Predicate&& match) const {
    return FindLastIndex(startIndex, startIndex + 1, match);
  }
  // Searches backwards over count items ending at startIndex.
  template <class Predicate>
  int FindLastIndex(int startIndex, int count, Predicate&& match) const {
    if (list.empty()) return -1;
    CheckRange(startIndex - count + 1, count);
    for (int i = startIndex; i > startIndex - count; --i) {
      if (match(list[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }
  // Runs action on every item in order; a change of the list by the action fails the walk.
  template <class Action>
  void ForEach(Action&& action) const {
    const uint64_t started = version_;
    for (const T& item : list) {
      action(item);
      collection_version::Check(started, version_);
    }
  }

  // The index of a match in the ordered list, else the complement of the insertion point.
  template <class Less = std::less<>>
  int BinarySearch(const T& item, Less less = Less{}) const {
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
      const int mid = lo + ((hi - lo) >> 1);
      const T& probe = list[static_cast<std::size_t>(mid)];
      if (less(probe, item)) {
        lo = mid + 1;
      } else if (less(item, probe)) {
        hi = mid - 1;
      } else {
        return mid;
      }
    }
    return ~lo;
  }
  template <class Less = std::less<>>
  void Sort(Less less = Less{}) {
    std::sort(list.begin(), list.end(), less);
    Changed();
  }
  void Reverse() {
    std::reverse(list.begin(), list.end());
    Changed();
  }
  void Reverse(int index, int count) {
    CheckRange(index, count);
    std::reverse(list.begin() + index, list.begin() + index + count);
    Changed();
  }
  template <class Converter>
  auto ConvertAll(Converter&& converter) const {
    std::vector<std::decay_t<decltype(converter(std::declval<const T&>()))>> converted;
    converted.reserve(list.size());
    for (const T& item : list) converted.push_back(converter(item));
    return converted;
  }
  // Copies into array from arrayIndex on; rt::ArgumentException when the items do not fit.
  void CopyTo(std::vector<T>& array, int arrayIndex = 0) const {
    if (arrayIndex < 0) {
      throw rt::ArgumentOutOfRangeException(
          "Non-negative number required. (Parameter 'arrayIndex')");
    }
    if (array.size() - static_cast<std::size_t>(std::min<std::size_t>(arrayIndex, array.size())) <
        list.size()) {
      throw rt::ArgumentException(
          "Destination array was not long enough. Check the destination index, length, and the "
          "array's lower bounds. (Parameter 'destinationArray')");
    }
    std::copy(list.begin(), list.end(), array.begin() + arrayIndex);
  }
  // count items from index on, into array from arrayIndex on.
  void CopyTo(int index, std::vector<T>& array, int arrayIndex, int count) const {
    CheckRange(index, count);
    if (arrayIndex < 0 ||
        static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(count) > array.size()) {
      throw rt::ArgumentException(
          "Destination array was not long enough. Check the destination index, length, and the "
          "array's lower bounds. (Parameter 'destinationArray')");
    }
    std::copy(list.begin() + index, list.begin() + index + count, array.begin() + arrayIndex);
  }
  std::vector<T> ToArray() const { return list; }
  // A read-only view that follows the list's later changes.
  const std::vector<T>& AsReadOnly() const { return list; }
  void TrimExcess() { list.shrink_to_fit(); }
  bool IsReadOnly() const { return false; }
  bool IsFixedSize() const { return false; }
  bool IsSynchronized() const { return false; }

  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, list.size()); }
  Enumerator GetEnumerator() const { return Enumerator(*this); }

  // The persisted form: the item list alone.
  template <class Visitor>
  static void Describe(Visitor& v) {
    v.Type(rt::RecordType("KVX.KVXWeightedList`1"));
    v.Member(rt::Field("list", &KVXWeightedList::list).Private().Marker("SerializeField"));
  }

 private:
  void Changed() { ++version_; }
  void CheckRange(int index, int count) const {
    if (index < 0 || count < 0) {
      throw rt::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'index')");
    }
    if (static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > list.size()) {
      throw rt::ArgumentException(
          "Offset and length were out of bounds for the array or count is greater than the "
          "number of elements from index to the end of the source collection.");
    }
  }

  std::vector<T> list;
  uint64_t version_ = 0;
};

}  // namespace KVX
