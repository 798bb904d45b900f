// A dictionary with the managed Dictionary<TKey, TValue>'s API, failures and enumeration order
// (see hash_table.h for the order rules).
//
//   rt::Dictionary<std::string, int> scores;
//   scores.Add("a", 1);          // a second Add("a", ...) throws ArgumentException
//   scores["b"] = 2;             // the indexer's set: adds or overwrites
//   int a = scores["a"];         // the indexer's get: KeyNotFoundException when absent
//   for (const auto& [key, value] : scores) { ... }   // insertion order, holes reused
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/hash_table.h"
#include "engine/runtime/type_name.h"

namespace rt {

template <class K, class V, class Comparer = DefaultComparer<K>>
class Dictionary {
  struct KeyOf {
    const K& operator()(const std::pair<const K, V>& item) const noexcept { return item.first; }
  };
  using Table = hash_table_detail::Table<std::pair<const K, V>, K, KeyOf, Comparer, false>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = hash_table_detail::Iterator<Table*, value_type>;
  using const_iterator = hash_table_detail::Iterator<const Table*, const value_type>;

  // The indexer of a non-const dictionary: assigning sets (adds or overwrites), reading gets
  // (fails when the key is absent).
  class Indexer {
   public:
    Indexer(Dictionary& dictionary, const K& key) : dictionary_(dictionary), key_(key) {}
    Indexer& operator=(V value) {
      dictionary_.Set(key_, std::move(value));
      return *this;
    }
    Indexer& operator=(const Indexer& other) { return *this = V(other.Value()); }
    operator V&() const { return dictionary_.Get(key_); }  // NOLINT
    V& Value() const { return dictionary_.Get(key_); }
    V* operator->() const { return &dictionary_.Get(key_); }

   private:
    Dictionary& dictionary_;
    K key_;
  };

  class KeyCollection;
  class ValueCollection;

  Dictionary() = default;
  explicit Dictionary(Comparer comparer) : table_(std::move(comparer)) {}
  // A collection initialiser: Add for each pair, so a repeated key fails.
  Dictionary(std::initializer_list<std::pair<K, V>> items, Comparer comparer = Comparer{})
      : table_(std::move(comparer)) {
    for (const auto& item : items) Add(item.first, item.second);
  }

  int Count() const noexcept { return static_cast<int>(table_.Count()); }
  bool empty() const noexcept { return table_.Count() == 0; }
  const Comparer& GetComparer() const noexcept { return table_.GetComparer(); }

  void Add(K key, V value) {
    if (table_.Find(key) >= 0) {
      throw ArgumentException("An item with the same key has already been added. Key: " +
                              hash_table_detail::KeyText(key));
    }
    table_.Insert(key, std::move(key), std::move(value));
  }
  bool TryAdd(K key, V value) {
    if (table_.Find(key) >= 0) return false;
    table_.Insert(key, std::move(key), std::move(value));
    return true;
  }
  // The indexer's set. Overwriting counts as a change for running enumerations.
  void Set(K key, V value) {
    const int index = table_.Find(key);
    if (index >= 0) {
      table_.At(index).second = std::move(value);
      table_.Touch();
      return;
    }
    table_.Insert(key, std::move(key), std::move(value));
  }
  // The indexer's get.
  V& Get(const K& key) { return table_.At(FindOrThrow(key)).second; }
  const V& Get(const K& key) const { return table_.At(FindOrThrow(key)).second; }
  Indexer operator[](const K& key) { return Indexer(*this, key); }
  const V& operator[](const K& key) const { return Get(key); }

  // The value, or nullptr when absent.
  V* Find(const K& key) {
    const int index = table_.Find(key);
    return index >= 0 ? &table_.At(index).second : nullptr;
  }
  const V* Find(const K& key) const {
    const int index = table_.Find(key);
    return index >= 0 ? &table_.At(index).second : nullptr;
  }
  // As C#: value gets the default of V when the key is absent.
  bool TryGetValue(const K& key, V& value) const {
    const int index = table_.Find(key);
    if (index < 0) {
      value = V{};
      return false;
    }
    value = table_.At(index).second;
    return true;
  }
  V GetValueOrDefault(const K& key, V fallback = V{}) const {
    const V* found = Find(key);
    return found ? *found : fallback;
  }
  bool ContainsKey(const K& key) const { return table_.Find(key) >= 0; }
  bool ContainsValue(const V& value) const {
    for (int i = 0; i < table_.SlotEnd(); ++i) {
      if (table_.Used(i) && table_.At(i).second == value) return true;
    }
    return false;
  }

  bool Remove(const K& key) { return table_.Remove(key); }
  // Remove(key, out value): value gets the default of V when the key is absent.
  bool Remove(const K& key, V& value) {
    std::optional<value_type> removed;
    if (!table_.Remove(key, &removed)) {
      value = V{};
      return false;
    }
    value = std::move(removed->second);
    return true;
  }
  void Clear() { table_.Clear(); }

  iterator begin() { return iterator(&table_, 0); }
  iterator end() { return iterator(&table_, table_.SlotEnd()); }
  const_iterator begin() const { return const_iterator(&table_, 0); }
  const_iterator end() const { return const_iterator(&table_, table_.SlotEnd()); }

  KeyCollection Keys() const { return KeyCollection(*this); }
  ValueCollection Values() const { return ValueCollection(*this); }

  class KeyCollection {
    struct Project {
      const K& operator()(const value_type& item) const noexcept { return item.first; }
    };

   public:
    using iterator = hash_table_detail::ProjectedIterator<const_iterator, Project>;
    explicit KeyCollection(const Dictionary& dictionary) : dictionary_(&dictionary) {}
    iterator begin() const { return iterator(dictionary_->begin()); }
    iterator end() const { return iterator(dictionary_->end()); }
    int Count() const noexcept { return dictionary_->Count(); }
    std::vector<K> ToList() const { return {begin(), end()}; }

   private:
    const Dictionary* dictionary_;
  };

  class ValueCollection {
    struct Project {
      const V& operator()(const value_type& item) const noexcept { return item.second; }
    };

   public:
    using iterator = hash_table_detail::ProjectedIterator<const_iterator, Project>;
    explicit ValueCollection(const Dictionary& dictionary) : dictionary_(&dictionary) {}
    iterator begin() const { return iterator(dictionary_->begin()); }
    iterator end() const { return iterator(dictionary_->end()); }
    int Count() const noexcept { return dictionary_->Count(); }
    std::vector<V> ToList() const { return {begin(), end()}; }

   private:
    const Dictionary* dictionary_;
  };

 private:
  int FindOrThrow(const K& key) const {
    const int index = table_.Find(key);
    if (index < 0) {
      throw KeyNotFoundException("The given key '" + hash_table_detail::KeyText(key) +
                                 "' was not present in the dictionary.");
    }
    return index;
  }

  Table table_;
};

template <class K, class V, class C>
struct TypeNameOf<Dictionary<K, V, C>> {
  static std::string Name() {
    return type_name_detail::Generic<K, V>("System.Collections.Generic.Dictionary");
  }
};

}  // namespace rt
