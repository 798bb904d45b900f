// A dictionary keyed by a named enumeration (RT_ENUM) whose content is authored as a list of
// (value, item) pairs. At run time it is an ordinary dictionary built from the list on first
// use; changes made through it are not written back to the list.
//
// Before every save the list is repaired so that each enumeration value keys at most one
// pair: a pair whose key was met before gets a free value (for the last pair, the first free
// value after its old key when there is one), and when no value is free it is dropped. A
// re-keyed pair counts as met under its new key, so a later pair that already held that key
// is repaired in the same pass and the list never holds a key twice. A value with two names
// is one key.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "framework/core/kvx_tuple.h"

namespace KVX {

template <rt::NamedEnum EnumType, class ListItemType>
class KVXEnumDictionary {
 public:
  using Pair = KVXTuple<EnumType, ListItemType>;
  using Dictionary = rt::Dictionary<EnumType, ListItemType>;

  KVXEnumDictionary() = default;

  // The authored pairs (the persisted form).
  std::vector<Pair>& serializedKeyValuePairList() { return serializedKeyValuePairList_; }
  const std::vector<Pair>& serializedKeyValuePairList() const {
    return serializedKeyValuePairList_;
  }

  // The run-time dictionary, built from the pairs on first use.
  Dictionary& dictionary() {
    if (!_dictionary) PopulateDictionary();
    return *_dictionary;
  }

  // A new dictionary of the pairs in list order; a key listed twice raises the dictionary's
  // duplicate-key failure, with the pairs before it added.
  void PopulateDictionary() {
    _dictionary.emplace();
    for (const Pair& pair : serializedKeyValuePairList_) _dictionary->Add(pair.item1, pair.item2);
  }

  void ValidateDictionary() {
    const std::vector<EnumType> all = rt::GetValues<EnumType>();
    std::vector<EnumType> free = all;
    std::vector<Pair> dropped;
    rt::Dictionary<EnumType, bool> met;
    // Every occurrence: a value with two names is listed once per name.
    const auto take = [&free](EnumType value) { std::erase(free, value); };
    for (std::size_t i = 0; i < serializedKeyValuePairList_.size(); ++i) {
      Pair& pair = serializedKeyValuePairList_[i];
      const EnumType key = pair.item1;
      if (!met.ContainsKey(key)) {
        met.Add(key, true);
        take(key);
        continue;
      }
      if (free.empty()) {
        dropped.push_back(pair);
        continue;
      }
      EnumType fresh = free.front();
      if (i + 1 == serializedKeyValuePairList_.size()) {
        const auto from = std::find(all.begin(), all.end(), key);
        const auto later = std::find_if(from, all.end(), [&free](EnumType value) {
          return std::find(free.begin(), free.end(), value) != free.end();
        });
        if (later != all.end()) fresh = *later;
      }
      pair.item1 = fresh;
      take(fresh);
      met.Add(fresh, true);
    }
    // The first equal pair goes, which may be an earlier twin of the dropped one; either way
    // one pair with that key stays.
    for (const Pair& pair : dropped) {
      const auto found =
          std::find(serializedKeyValuePairList_.begin(), serializedKeyValuePairList_.end(), pair);
      if (found != serializedKeyValuePairList_.end()) serializedKeyValuePairList_.erase(found);
    }
  }

  // The engine's serialization steps: the list is repaired before a save; after a load the
  // dictionary waits for its first use.
  void OnBeforeSerialize() { ValidateDictionary(); }
  void OnAfterDeserialize() {}

  // ---- the dictionary's operations, on dictionary() ----

  // rt::KeyNotFoundException for a key that is not present.
  const ListItemType& operator[](EnumType enumValue) { return dictionary().Get(enumValue); }
  void Set(EnumType enumValue, ListItemType value) {
    dictionary().Set(enumValue, std::move(value));
  }
  std::vector<EnumType> Keys() { return dictionary().Keys().ToList(); }
  std::vector<ListItemType> Values() { return dictionary().Values().ToList(); }
  bool ContainsKey(EnumType key) { return dictionary().ContainsKey(key); }
  // rt::ArgumentException for a key already present.
  void Add(EnumType key, ListItemType value) { dictionary().Add(key, std::move(value)); }
  bool Remove(EnumType key) { return dictionary().Remove(key); }
  bool TryGetValue(EnumType key, ListItemType& value) {
    return dictionary().TryGetValue(key, value);
  }
  int Count() { return dictionary().Count(); }
  bool IsReadOnly() const { return false; }
  void Add(const std::pair<EnumType, ListItemType>& item) { Add(item.first, item.second); }
  void Clear() { dictionary().Clear(); }
  // Key and item together.
  bool Contains(const std::pair<EnumType, ListItemType>& item) {
    const ListItemType* found = dictionary().Find(item.first);
    return found != nullptr && *found == item.second;
  }
  bool Remove(const std::pair<EnumType, ListItemType>& item) {
    return Contains(item) && dictionary().Remove(item.first);
  }
  void CopyTo(std::vector<std::pair<EnumType, ListItemType>>& array, int arrayIndex) {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(Count())) {
      throw rt::ArgumentException(
          "Destination array is not long enough to copy all the items in the collection. Check "
          "array index and length.");
    }
    std::size_t at = static_cast<std::size_t>(arrayIndex);
    for (const auto& entry : dictionary()) array[at++] = {entry.first, entry.second};
  }
  auto begin() { return dictionary().begin(); }
  auto end() { return dictionary().end(); }

 private:
  std::vector<Pair> serializedKeyValuePairList_;
  std::optional<Dictionary> _dictionary;
};

}  // namespace KVX
