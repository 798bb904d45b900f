// A container that finds its elements both by key and by position: the walk follows the order
// of addition, and a lookup of a missing key yields the empty value instead of failing. The
// Rozed card keeps its cells in one, the ball generator its called and chosen balls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/runtime/exception.h"

namespace Corvel::GameLogic::Rozed {

template <class K, class V>
class Dictionary_Indexed {
 public:
  Dictionary_Indexed() = default;

  int32_t Count() const { return static_cast<int32_t>(_list.size()); }

  // A key already present is refused with rt::ArgumentException; nothing is stored then.
  void Add(const K& key, V value) {
    const auto [it, added] = _dict.try_emplace(key, value);
    (void)it;
    if (!added) throw rt::ArgumentException("An item with the same key has already been added.");
    _list.push_back(std::move(value));
    ++_version;
  }

  // Removes the first list element equal to the key's value, then the key.
  bool Remove(const K& key) {
    const auto found = _dict.find(key);
    if (found == _dict.end()) return false;
    for (auto it = _list.begin(); it != _list.end(); ++it) {
      if (*it == found->second) {
        _list.erase(it);
        break;
      }
    }
    _dict.erase(found);
    ++_version;
    return true;
  }

  void Clear() {
    _list.clear();
    _dict.clear();
    ++_version;
  }

  bool ContainKey(const K& key) const { return _dict.contains(key); }

  bool Contain(const V& value) const {
    for (const V& item : _list) {
      if (item == value) return true;
    }
    return false;
  }

  // The empty value of V when the key is absent.
  V GetByKey(const K& key) const {
    const auto found = _dict.find(key);
    return found == _dict.end() ? V{} : found->second;
  }

  // rt::ArgumentOutOfRangeException outside 0 to Count - 1.
  const V& GetByIndex(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _list.size()) {
      throw rt::ArgumentOutOfRangeException(
          "Index was out of range. Must be non-negative and less than the size of the collection. "
          "(Parameter 'index')");
    }
    return _list[static_cast<std::size_t>(index)];
  }

  // The action must not add or remove elements: a change stops the walk with
  // rt::InvalidOperationException.
  void ForEach(const std::function<void(const V&)>& action) const {
    const uint64_t version = _version;
    for (std::size_t i = 0; i < _list.size(); ++i) {
      const V item = _list[i];
      action(item);
      if (version != _version) {
        throw rt::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
      }
    }
  }

  // The container's own list, in order of addition.
  const std::vector<V>& GetList() const { return _list; }

 private:
  std::unordered_map<K, V> _dict;
  std::vector<V> _list;
  uint64_t _version = 0;
};

}  // namespace Corvel::GameLogic::Rozed
