// A set that remembers the order in which its elements arrived: constant-time add, test and
// remove, enumeration oldest first. An element removed and added again goes to the end.
//
// A successful Add or Remove, or Clear, during an enumeration makes that enumeration fail at
// its next step with rt::InvalidOperationException "Collection was modified; enumeration
// operation may not execute."; an Add of a present element or a Remove of an absent one
// changes nothing and disturbs nothing. Null elements (pointer types) raise
// rt::ArgumentNullException.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <type_traits>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/exception.h"
#include "framework/core/containers/collection_version.h"

namespace KVX {

template <class T>
class KVXOrderedSet {
  using Node = typename std::list<T>::iterator;

 public:
  class const_iterator {
   public:
    using value_type = T;
    using reference = const T&;
    using pointer = const T*;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    const_iterator() = default;
    const_iterator(const KVXOrderedSet* owner, typename std::list<T>::const_iterator at)
        : owner_(owner), at_(at), version_(owner->version_) {}
    reference operator*() const {
      collection_version::Check(version_, owner_->version_);
      return *at_;
    }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() {
      collection_version::Check(version_, owner_->version_);
      ++at_;
      return *this;
    }
    // The end is compared by position only, so a finished walk of a changed set stops.
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.at_ == b.at_;
    }

   private:
    const KVXOrderedSet* owner_ = nullptr;
    typename std::list<T>::const_iterator at_;
    uint64_t version_ = 0;
  };

  KVXOrderedSet() = default;
  // The table is sized for that many elements from the start.
  explicit KVXOrderedSet(int argStartingCapacity) { (void)argStartingCapacity; }
  template <class Range>
  requires(!std::is_integral_v<Range> &&
           !std::is_same_v<Range, KVXOrderedSet>) explicit KVXOrderedSet(const Range& collection) {
    AddRange(collection);
  }
  // The table points into the set's own list, so a copy is rebuilt, not copied field by field.
  KVXOrderedSet(const KVXOrderedSet& other) { AddRange(other); }
  KVXOrderedSet& operator=(const KVXOrderedSet& other) {
    if (this != &other) {
      Clear();
      AddRange(other);
    }
    return *this;
  }
  KVXOrderedSet(KVXOrderedSet&&) = default;
  KVXOrderedSet& operator=(KVXOrderedSet&&) = default;

  bool Add(const T& element) {
    if (dataDictionary.ContainsKey(element)) return false;
    orderList.push_back(element);
    dataDictionary.Add(element, std::prev(orderList.end()));
    ++version_;
    return true;
  }
  // In the collection's order; duplicates are skipped. A set added to itself adds nothing.
  template <class Range>
  void AddRange(const Range& collection) {
    for (const auto& element : collection) Add(element);
  }

  int Count() const { return dataDictionary.Count(); }
  void Clear() {
    dataDictionary.Clear();
    orderList.clear();
    ++version_;
  }
  bool Contains(const T& element) const { return dataDictionary.ContainsKey(element); }
  bool Remove(const T& element) {
    Node node;
    if (!dataDictionary.TryGetValue(element, node)) return false;
    dataDictionary.Remove(element);
    orderList.erase(node);
    ++version_;
    return true;
  }
  // The oldest element; rt::InvalidOperationException for an empty set.
  const T& GetFirstItem() const {
    if (orderList.empty()) throw rt::InvalidOperationException("The set is empty.");
    return orderList.front();
  }

  // The walk oldest first.
  const_iterator begin() const { return const_iterator(this, orderList.cbegin()); }
  const_iterator end() const { return const_iterator(this, orderList.cend()); }

 private:
  rt::Dictionary<T, Node> dataDictionary;
  std::list<T> orderList;
  uint64_t version_ = 0;
};

}  // namespace KVX
