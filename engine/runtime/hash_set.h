// A set with the managed HashSet<T>'s API and enumeration order (see hash_table.h): items in
// the order of their slots, freed slots reused last freed first, and positions starting again
// from the first once the set is empty.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/hash_table.h"
#include "engine/runtime/type_name.h"

namespace rt {

template <class T, class Comparer = DefaultComparer<T>>
class HashSet {
  struct KeyOf {
    const T& operator()(const T& item) const noexcept { return item; }
  };
  using Table = hash_table_detail::Table<T, T, KeyOf, Comparer, true>;

 public:
  using value_type = T;
  using const_iterator = hash_table_detail::Iterator<const Table*, const T>;
  using iterator = const_iterator;

  HashSet() = default;
  explicit HashSet(Comparer comparer) : table_(std::move(comparer)) {}
  HashSet(std::initializer_list<T> items, Comparer comparer = Comparer{})
      : table_(std::move(comparer)) {
    for (const T& item : items) Add(item);
  }

  int Count() const noexcept { return static_cast<int>(table_.Count()); }
  bool empty() const noexcept { return table_.Count() == 0; }
  const Comparer& GetComparer() const noexcept { return table_.GetComparer(); }

  // False, with nothing changed, when an equal item is present.
  bool Add(T item) {
    if (table_.Find(item) >= 0) return false;
    const T& key = item;
    table_.Insert(key, std::move(item));
    return true;
  }
  bool Remove(const T& item) { return table_.Remove(item); }
  bool Contains(const T& item) const { return table_.Find(item) >= 0; }
  // The stored item equal to `equal` (it may differ under a custom comparer).
  bool TryGetValue(const T& equal, T& actual) const {
    const int index = table_.Find(equal);
    if (index < 0) {
      actual = T{};
      return false;
    }
    actual = table_.At(index);
    return true;
  }
  void Clear() { table_.Clear(); }

  const_iterator begin() const { return const_iterator(&table_, 0); }
  const_iterator end() const { return const_iterator(&table_, table_.SlotEnd()); }
  std::vector<T> ToList() const { return {begin(), end()}; }

  // Removes, in slot order, every item the predicate accepts; returns how many.
  template <class Predicate>
  int RemoveWhere(Predicate&& predicate) {
    int removed = 0;
    for (int i = 0; i < table_.SlotEnd(); ++i) {
      if (!table_.Used(i)) continue;
      const T& item = table_.At(i);
      if (predicate(item)) {
        table_.RemoveAt(i);
        ++removed;
      }
    }
    return removed;
  }

  // Adds every item of other in other's order.
  template <class Range>
  void UnionWith(const Range& other) {
    for (const auto& item : other) Add(item);
  }
  // Removes every item of other, in other's order.
  template <class Range>
  void ExceptWith(const Range& other) {
    if (table_.Count() == 0) return;
    if (IsSelf(other)) {
      Clear();
      return;
    }
    for (const auto& item : other) Remove(item);
  }
  // Keeps only the items that other holds; the others go in slot order.
  template <class Range>
  void IntersectWith(const Range& other) {
    if (table_.Count() == 0 || IsSelf(other)) return;
    if (std::begin(other) == std::end(other)) {
      Clear();
      return;
    }
    const std::vector<bool> found = Mark(other).found;
    for (int i = 0; i < static_cast<int>(found.size()) && i < table_.SlotEnd(); ++i) {
      if (table_.Used(i) && !found[i]) table_.RemoveAt(i);
    }
  }
  // Keeps the items in exactly one of the two.
  template <class Range>
  void SymmetricExceptWith(const Range& other) {
    if (IsSelf(other)) {
      Clear();
      return;
    }
    HashSet unique(GetComparer());
    for (const auto& item : other) unique.Add(item);
    for (const T& item : unique) {
      if (!Remove(item)) Add(item);
    }
  }

  template <class Range>
  bool SetEquals(const Range& other) const {
    if (IsSelf(other)) return true;
    const Marks marks = Mark(other);
    return marks.unfound == 0 && marks.unique_found == table_.Count();
  }
  template <class Range>
  bool Overlaps(const Range& other) const {
    if (table_.Count() == 0) return false;
    for (const auto& item : other) {
      if (Contains(item)) return true;
    }
    return false;
  }
  template <class Range>
  bool IsSubsetOf(const Range& other) const {
    if (table_.Count() == 0 || IsSelf(other)) return true;
    return Mark(other).unique_found == table_.Count();
  }
  template <class Range>
  bool IsSupersetOf(const Range& other) const {
    if (IsSelf(other)) return true;
    for (const auto& item : other) {
      if (!Contains(item)) return false;
    }
    return true;
  }
  template <class Range>
  bool IsProperSubsetOf(const Range& other) const {
    if (IsSelf(other)) return false;
    const Marks marks = Mark(other);
    return marks.unique_found == table_.Count() && marks.unfound > 0;
  }
  template <class Range>
  bool IsProperSupersetOf(const Range& other) const {
    if (IsSelf(other) || table_.Count() == 0) return false;
    const Marks marks = Mark(other);
    return marks.unfound == 0 && marks.unique_found < table_.Count();
  }

  // Same items, whatever their order.
  friend bool operator==(const HashSet& a, const HashSet& b) { return a.SetEquals(b); }

 private:
  struct Marks {
    std::vector<bool> found;  // per slot
    std::size_t unique_found = 0;
    std::size_t unfound = 0;
  };

  template <class Range>
  Marks Mark(const Range& other) const {
    Marks marks;
    marks.found.assign(static_cast<std::size_t>(table_.SlotEnd()), false);
    for (const auto& item : other) {
      const int index = table_.Find(item);
      if (index < 0) {
        ++marks.unfound;
      } else if (!marks.found[index]) {
        marks.found[index] = true;
        ++marks.unique_found;
      }
    }
    return marks;
  }

  template <class Range>
  bool IsSelf(const Range& other) const {
    if constexpr (std::is_same_v<Range, HashSet>) {
      return &other == this;
    } else {
      return false;
    }
  }

  Table table_;
};

template <class T, class C>
struct TypeNameOf<HashSet<T, C>> {
  static std::string Name() {
    return type_name_detail::Generic<T>("System.Collections.Generic.HashSet");
  }
};

}  // namespace rt
