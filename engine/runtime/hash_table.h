// The storage shared by rt::Dictionary and rt::HashSet, laid out as the managed runtime's hash
// tables are, because the client's logic sees their enumeration order (MessagePack maps, packet
// images, log texts, the order in which event listeners run):
//
// - items live in an array of slots, enumerated by slot index; buckets only chain slots for
//   lookups, so hashing never affects the order;
// - an insertion takes the slot freed most recently (a free list, last freed first) and
//   otherwise appends a slot after the last one in use;
// - a removal frees the slot and puts it on the free list;
// - Clear() forgets every slot, so positions start again from the first; a set (not a
//   dictionary) does the same when its last item is removed, as the managed HashSet does;
// - every change (an overwrite included) advances a version; an iterator that sees another
//   version than the one it started with fails when it advances, with the managed message.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/named_enum.h"

namespace rt {

// Equality and hashing of keys: the type's own (std::hash and ==) unless a comparer is given.
template <class T>
struct DefaultComparer {
  std::size_t Hash(const T& value) const { return std::hash<T>{}(value); }
  bool Equals(const T& a, const T& b) const { return a == b; }
};

namespace hash_table_detail {

inline constexpr const char* kCollectionModified =
    "Collection was modified; enumeration operation may not execute.";

[[noreturn]] inline void ThrowModified() {
  throw InvalidOperationException(kCollectionModified);
}

template <class T>
concept NullableKey = requires(const T& key) {
  { key.IsNull() } -> std::convertible_to<bool>;
}
|| requires(const T& key) {
  { key == nullptr } -> std::convertible_to<bool>;
};

template <class T>
bool IsNullKey(const T& key) {
  if constexpr (requires { key.IsNull(); }) {
    return key.IsNull();
  } else if constexpr (requires { key == nullptr; }) {
    return key == nullptr;
  } else {
    return false;
  }
}

// Keys, as the managed runtime writes them into error messages.
template <class T>
std::string KeyText(const T& key) {
  if constexpr (std::is_same_v<T, bool>) {
    return key ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(key);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(key));
  } else if constexpr (requires { ToString(key); }) {
    return std::string(ToString(key));
  } else if constexpr (requires { key.ToString(); }) {
    return std::string(key.ToString());
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(key));
  } else {
    return "?";
  }
}

// Item: the stored value (a key/value pair or the key itself); KeyOf extracts the key.
// kIsSet: the managed HashSet's rules (null items allowed, positions reset once empty) instead
// of the Dictionary's (null keys refused).
template <class Item, class Key, class KeyOf, class Comparer, bool kIsSet>
class Table {
 public:
  Table() = default;
  explicit Table(Comparer comparer) : comparer_(std::move(comparer)) {}

  std::size_t Count() const noexcept { return slots_.size() - free_count_; }
  std::uint64_t Version() const noexcept { return version_; }
  const Comparer& GetComparer() const noexcept { return comparer_; }

  void CheckKey(const Key& key) const {
    if (!kIsSet && IsNullKey(key))
      throw ArgumentNullException("Value cannot be null. (Parameter 'key')");
  }

  // The slot index holding key, or -1.
  int Find(const Key& key) const {
    CheckKey(key);
    if (buckets_.empty()) return -1;
    const std::size_t hash = comparer_.Hash(key);
    for (int i = buckets_[BucketOf(hash)]; i >= 0; i = slots_[i].next) {
      const Slot& slot = slots_[i];
      if (slot.hash == hash && comparer_.Equals(KeyOf{}(*slot.item), key)) return i;
    }
    return -1;
  }

  // Stores a new item whose key is known to be absent; returns its slot.
  template <class... Args>
  int Insert(const Key& key, Args&&... args) {
    const std::size_t hash = comparer_.Hash(key);
    int index;
    if (free_list_ >= 0) {
      index = free_list_;
      free_list_ = slots_[index].next;
      --free_count_;
    } else {
      index = static_cast<int>(slots_.size());
      slots_.emplace_back();
      if (slots_.size() > buckets_.size()) Rehash(buckets_.empty() ? 4 : buckets_.size() * 2);
    }
    Slot& slot = slots_[index];
    slot.item.emplace(std::forward<Args>(args)...);
    slot.hash = hash;
    int& head = buckets_[BucketOf(hash)];
    slot.next = head;
    head = index;
    ++version_;
    return index;
  }

  // Removes key; moves the removed item into *out when given.
  bool Remove(const Key& key, std::optional<Item>* out = nullptr) {
    CheckKey(key);
    if (buckets_.empty()) return false;
    const std::size_t hash = comparer_.Hash(key);
    int* link = &buckets_[BucketOf(hash)];
    while (*link >= 0) {
      const int i = *link;
      Slot& slot = slots_[i];
      if (slot.hash == hash && comparer_.Equals(KeyOf{}(*slot.item), key)) {
        *link = slot.next;
        if (out != nullptr) out->emplace(std::move(*slot.item));
        FreeSlot(i);
        return true;
      }
      link = &slot.next;
    }
    return false;
  }

  void RemoveAt(int index) {
    Slot& slot = slots_[index];
    int* link = &buckets_[BucketOf(slot.hash)];
    while (*link != index) link = &slots_[*link].next;
    *link = slot.next;
    FreeSlot(index);
  }

  void Clear() {
    if (slots_.empty()) return;
    slots_.clear();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    free_list_ = -1;
    free_count_ = 0;
    ++version_;
  }

  void Touch() noexcept { ++version_; }

  // Slot access for iteration: indexes 0..SlotEnd(), holes skipped.
  int SlotEnd() const noexcept { return static_cast<int>(slots_.size()); }
  bool Used(int index) const noexcept { return slots_[index].item.has_value(); }
  Item& At(int index) noexcept { return *slots_[index].item; }
  const Item& At(int index) const noexcept { return *slots_[index].item; }
  int NextUsed(int index) const noexcept {
    while (index < SlotEnd() && !Used(index)) ++index;
    return index;
  }

 private:
  struct Slot {
    std::optional<Item> item;
    std::size_t hash = 0;
    int next = -1;  // the bucket chain while used, the free list while free
  };

  std::size_t BucketOf(std::size_t hash) const noexcept {
    // Spread the bits: std::hash of an integer is the integer itself.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >>
                                    32) &
           (buckets_.size() - 1);
  }

  void Rehash(std::size_t bucket_count) {
    buckets_.assign(bucket_count, -1);
    for (int i = 0; i < SlotEnd(); ++i) {
      if (!Used(i)) continue;
      int& head = buckets_[BucketOf(slots_[i].hash)];
      slots_[i].next = head;
      head = i;
    }
  }

  void FreeSlot(int index) {
    Slot& slot = slots_[index];
    slot.item.reset();
    slot.next = free_list_;
    free_list_ = index;
    ++free_count_;
    ++version_;
    if (kIsSet && Count() == 0) {
      slots_.clear();
      std::fill(buckets_.begin(), buckets_.end(), -1);
      free_list_ = -1;
      free_count_ = 0;
    }
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  int free_list_ = -1;
  std::size_t free_count_ = 0;
  std::uint64_t version_ = 0;
  [[no_unique_address]] Comparer comparer_{};
};

// An iterator over the used slots of a table that fails when the table changed since it was
// made. Value is the item type as seen (const for sets).
template <class TablePtr, class Value>
class Iterator {
 public:
  using value_type = std::remove_const_t<Value>;
  using reference = Value&;
  using pointer = Value*;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::forward_iterator_tag;

  Iterator() = default;
  Iterator(TablePtr table, int index)
      : table_(table), index_(table->NextUsed(index)), version_(table->Version()) {}

  reference operator*() const {
    Check();
    return table_->At(index_);
  }
  pointer operator->() const { return &**this; }
  Iterator& operator++() {
    Check();
    index_ = table_->NextUsed(index_ + 1);
    return *this;
  }
  Iterator operator++(int) {
    Iterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const Iterator& a, const Iterator& b) noexcept {
    return a.index_ == b.index_;
  }

 private:
  void Check() const {
    if (table_->Version() != version_) ThrowModified();
  }

  TablePtr table_ = nullptr;
  int index_ = 0;
  std::uint64_t version_ = 0;
};

// Maps an iterator's items through a projection (keys or values of a dictionary).
template <class Base, class Projection>
class ProjectedIterator {
 public:
  using reference = decltype(Projection{}(*std::declval<Base>()));
  using value_type = std::remove_cvref_t<reference>;
  using pointer = std::remove_reference_t<reference>*;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::forward_iterator_tag;

  ProjectedIterator() = default;
  explicit ProjectedIterator(Base base) : base_(base) {}
  reference operator*() const { return Projection{}(*base_); }
  pointer operator->() const { return &**this; }
  ProjectedIterator& operator++() {
    ++base_;
    return *this;
  }
  ProjectedIterator operator++(int) {
    ProjectedIterator before = *this;
    ++base_;
    return before;
  }
  friend bool operator==(const ProjectedIterator& a, const ProjectedIterator& b) {
    return a.base_ == b.base_;
  }

 private:
  Base base_;
};

}  // namespace hash_table_detail
}  // namespace rt
