// A dictionary that reports its changes: adds, removals, replacements, resets (Clear) and
// count changes, each as a stream. Enumeration follows the managed Dictionary: insertion
// order, a removed entry's slot reused by the next add (the last freed slot first).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/life_token.h"
#include "engine/rx/observable.h"
#include "engine/rx/subject.h"

namespace eng::rx {

template <class K, class V>
struct DictionaryAddEvent {
  K key;
  V value;
};

template <class K, class V>
struct DictionaryRemoveEvent {
  K key;
  V value;
};

template <class K, class V>
struct DictionaryReplaceEvent {
  K key;
  V old_value;
  V new_value;
};

namespace detail {
[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowKeyNotFound();
}  // namespace detail

template <class K, class V>
class ReactiveDictionary {
 public:
  std::size_t Count() const { return index_.size(); }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
  const V* TryGetValue(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &slots_[found->second]->second;
  }
  // Raises KeyNotFoundException for a missing key.
  const V& At(const K& key) const {
    const V* value = TryGetValue(key);
    if (!value) detail::ThrowKeyNotFound();
    return *value;
  }

  // Raises ArgumentException for a key already present.
  void Add(K key, V value) {
    if (ContainsKey(key)) detail::ThrowDuplicateKey();
    int slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(key, value);
    } else {
      slot = static_cast<int>(slots_.size());
      slots_.emplace_back(std::in_place, key, value);
    }
    index_.emplace(key, slot);
    const auto alive = life_.Watch();
    add_.OnNext({std::move(key), std::move(value)});
    if (!alive.expired()) NotifyCount();
  }
  // The indexer's set: replaces (a replace event, even for an equal value) or adds.
  void Set(K key, V value) {
    auto found = index_.find(key);
    if (found == index_.end()) {
      Add(std::move(key), std::move(value));
      return;
    }
    V old_value = std::exchange(slots_[found->second]->second, value);
    replace_.OnNext({std::move(key), std::move(old_value), std::move(value)});
  }
  bool Remove(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    int slot = found->second;
    index_.erase(found);
    auto entry = std::move(*slots_[slot]);
    slots_[slot].reset();
    free_.push_back(slot);
    const auto alive = life_.Watch();
    remove_.OnNext({std::move(entry.first), std::move(entry.second)});
    if (!alive.expired()) NotifyCount();
    return true;
  }
  void Clear() {
    std::size_t before = Count();
    slots_.clear();
    free_.clear();
    index_.clear();
    const auto alive = life_.Watch();
    reset_.OnNext({});
    if (before != 0 && !alive.expired()) NotifyCount();
  }

  // Entries in enumeration order.
  template <class F>
  void ForEach(F&& fn) const {
    for (const auto& slot : slots_) {
      if (slot) fn(slot->first, slot->second);
    }
  }

  Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return add_.AsObservable(); }
  Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return remove_.AsObservable(); }
  Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const {
    return replace_.AsObservable();
  }
  Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
  // With notify_current, a new subscriber first gets the count of the moment.
  Observable<int> ObserveCountChanged(bool notify_current = false) const {
    if (!notify_current) return count_.AsObservable();
    auto counts = count_;
    auto live_count = live_count_;
    return Observable<int>([counts, live_count](Observer<int> observer) {
      const int current = *live_count;
      CatchAndLog([&] { observer.Next(current); });
      return counts.Subscribe(std::move(observer));
    });
  }

 private:
  void NotifyCount() {
    *live_count_ = static_cast<int>(Count());
    count_.OnNext(*live_count_);
  }

  std::vector<std::optional<std::pair<K, V>>> slots_;
  std::vector<int> free_;
  std::unordered_map<K, int> index_;
  Subject<DictionaryAddEvent<K, V>> add_;
  Subject<DictionaryRemoveEvent<K, V>> remove_;
  Subject<DictionaryReplaceEvent<K, V>> replace_;
  Subject<Unit> reset_;
  Subject<int> count_;
  // The count as the count stream's late subscribers read it, alive as long as the stream.
  std::shared_ptr<int> live_count_ = std::make_shared<int>(0);
  // An observer may destroy the dictionary while a change is reported; the count that would
  // follow is then left out.
  rt::LifeToken life_;  // a copied dictionary gets a token of its own
};

}  // namespace eng::rx
