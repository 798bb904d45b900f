// A list kept in ascending order of its element type's natural ordering (operator<=> or
// operator<; a null pointer orders before every element), and the same list refusing an
// element equal to one it holds. Each Add finds its place by binary search.
//
// Placement uses the ordering; Contains, Remove, NumContained and the set's duplicate test
// use equality. An element type without an ordering can still be added to an empty list; any
// later Add raises rt::InvalidOperationException, with the list unchanged.
//
// Enumerators read the live list by index and never fail: an element added or removed
// during a walk shifts what the following steps yield.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/runtime/exception.h"
#include "framework/core/collections/list_access.h"

namespace KVX {

namespace sorted_list_detail {

template <class T>
concept Ordered = requires(const T& a, const T& b) {
  { a < b } -> std::convertible_to<bool>;
};

template <class T>
struct Pointee {
  using type = void;
};
template <class T>
struct Pointee<T*> {
  using type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
  using type = T;
};

// Negative, zero or positive; rt::InvalidOperationException for a type without an ordering.
template <class T>
int Compare(const T& a, const T& b) {
  using P = typename Pointee<T>::type;
  if constexpr (!std::is_void_v<P> && Ordered<P>) {
    if (a == nullptr || b == nullptr) return (a == nullptr ? 0 : 1) - (b == nullptr ? 0 : 1);
    return Compare<P>(*a, *b);
  } else if constexpr (std::is_void_v<P> && Ordered<T>) {
    return a < b ? -1 : (b < a ? 1 : 0);
  } else {
    throw rt::InvalidOperationException("Failed to compare two elements in the array.");
  }
}

}  // namespace sorted_list_detail

template <class T>
class KVXSortedList {
 public:
  using value_type = T;

  // Walks the list it was made from by index, as it stands at each step.
  class Enumerator {
   public:
    explicit Enumerator(const std::vector<T>& argList) : list(&argList) {}
    // Steps on (also past the end) and says whether the index is still below the count.
    bool MoveNext() {
      ++currIndex;
      return currIndex < static_cast<int>(list->size());
    }
    // rt::ArgumentOutOfRangeException before the first step and after the end.
    const T& Current() const { return list_access::At(*list, currIndex); }
    void Reset() { currIndex = -1; }
    void Dispose() {}

   private:
    const std::vector<T>* list;
    int currIndex = -1;
  };

  // Range-for over the live list, by index.
  class const_iterator {
   public:
    using value_type = T;
    using reference = const T&;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;

    const_iterator() = default;
    const_iterator(const std::vector<T>* list, std::size_t index) : list_(list), index_(index) {}
    reference operator*() const { return list_access::At(*list_, static_cast<long long>(index_)); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.AtEnd() == b.AtEnd() && (a.AtEnd() || a.index_ == b.index_);
    }

   private:
    bool AtEnd() const { return list_ == nullptr || index_ >= list_->size(); }
    const std::vector<T>* list_ = nullptr;
    std::size_t index_ = 0;
  };

  KVXSortedList() = default;
  explicit KVXSortedList(int argCapacity) { list.reserve(static_cast<std::size_t>(argCapacity)); }
  virtual ~KVXSortedList() = default;

  int Count() const { return static_cast<int>(list.size()); }
  // Reported only; no operation consults it.
  bool IsReadOnly() const { return _isReadOnly; }
  void SetIsReadOnly(bool value) { _isReadOnly = value; }

  // Inserts at the position the binary search gives: ahead of the first equal element the
  // search meets, else at its insertion point.
  virtual void Add(const T& argElement) {
    int lo = 0;
    int hi = Count() - 1;
    int found = -1;
    while (lo <= hi) {
      const int mid = lo + ((hi - lo) >> 1);
      const int order =
          sorted_list_detail::Compare(list[static_cast<std::size_t>(mid)], argElement);
      if (order == 0) {
        found = mid;
        break;
      }
      if (order < 0) {
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    const int index = found >= 0 ? found : lo;
    list.insert(list.begin() + index, argElement);
  }
  bool Contains(const T& argElement) const {
    for (const T& element : list) {
      if (element == argElement) return true;
    }
    return false;
  }
  int NumContained(const T& argElement) const {
    int count = 0;
    for (const T& element : list) {
      if (element == argElement) ++count;
    }
    return count;
  }
  // Removes the equal element with the lowest index.
  bool Remove(const T& argElement) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == argElement) {
        list.erase(it);
        return true;
      }
    }
    return false;
  }
  void Clear() { list.clear(); }
  // rt::ArgumentNullException for a missing array, rt::ArgumentOutOfRangeException for a
  // negative index, rt::ArgumentException when the elements do not fit; nothing is copied
  // then.
  void CopyTo(std::vector<T>* array, int arrayIndex) const {
    if (array == nullptr)
      throw rt::ArgumentNullException("Value cannot be null. (Parameter 'dest')");
    if (arrayIndex < 0) {
      throw rt::ArgumentOutOfRangeException(
          "Number was less than the array's lower bound in the first dimension. (Parameter "
          "'dstIndex')");
    }
    if (static_cast<std::size_t>(arrayIndex) > array->size() ||
        array->size() - static_cast<std::size_t>(arrayIndex) < list.size()) {
      throw rt::ArgumentException(
          "Destination array was not long enough. Check the destination index, length, and the "
          "array's lower bounds. (Parameter 'destinationArray')");
    }
    std::copy(list.begin(), list.end(), array->begin() + arrayIndex);
  }
  // rt::ArgumentOutOfRangeException outside 0..Count-1.
  const T& operator[](int i) const { return list_access::At(list, i); }

  Enumerator GetEnumerator() const { return Enumerator(list); }
  const_iterator begin() const { return const_iterator(&list, 0); }
  const_iterator end() const { return const_iterator(&list, list.size()); }

 protected:
  std::vector<T> list;

 private:
  bool _isReadOnly = false;
};

template <class T>
class KVXSortedSet : public KVXSortedList<T> {
 public:
  KVXSortedSet() = default;
  explicit KVXSortedSet(int argCapacity) : KVXSortedList<T>(argCapacity) {}

  // Nothing when an equal element is held.
  void Add(const T& argElement) override {
    if (this->Contains(argElement)) return;
    KVXSortedList<T>::Add(argElement);
  }
};

}  // namespace KVX
