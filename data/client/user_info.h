// Observable cells: a cell holds the latest value of one kind of record (or one plain value)
// and tells its registered observers when a record decides to announce it.
//
// Observers are held weakly: an observer that is destroyed without removing itself leaves an
// empty entry, which the next announcement drops. A cell may be destroyed by one of its own
// observers during an announcement; the walk notices and stops there. An observer that
// removes itself (or another) during an announcement does not make a later entry miss it.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvel::Data {

// Everything registered on a cell is an IObserver.
class IObserver {
 public:
  virtual ~IObserver() = default;
};

// An observer of values of type T; an observer may implement it for several types.
template <class T>
class IObserverGeneric : public virtual IObserver {
 public:
  virtual void OnChanged(const T& changeValue) = 0;
};

class IObserable {
 public:
  virtual ~IObserable() = default;
  virtual void AddObserver(const std::shared_ptr<IObserver>& observer) = 0;
  virtual void RemoveObserver(const std::shared_ptr<IObserver>& observer) = 0;
};

// The observers of a cell or a container: held weakly, each object once, in registration
// order. A walk may add, remove or destroy observers, or destroy the list's owner: a removal
// during a walk leaves an empty entry so that the positions walked stay put, an observer added
// meanwhile is told in the same walk, and a destroyed owner ends the walk. Empty entries are
// dropped by the outermost walk.
class ObserverList {
 public:
  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;
  ~ObserverList() { *alive_ = false; }

  // Appends the observer unless that object is already registered.
  void Add(const std::shared_ptr<IObserver>& observer) {
    if (!observer || IndexOf(observer.get()) >= 0) return;
    entries_.emplace_back(observer);
  }
  // Removes the observer when registered; otherwise nothing.
  void Remove(const std::shared_ptr<IObserver>& observer) {
    if (!observer) return;
    const std::ptrdiff_t index = IndexOf(observer.get());
    if (index < 0) return;
    if (walking_ > 0) {
      entries_[static_cast<std::size_t>(index)].reset();
    } else {
      entries_.erase(entries_.begin() + index);
    }
  }
  // The number of live observers (empty entries not counted).
  std::size_t Count() const {
    std::size_t count = 0;
    for (const auto& entry : entries_) {
      if (!entry.expired()) ++count;
    }
    return count;
  }

  // Tells every observer that hears values of type T. False when the list, and so its owner,
  // was destroyed during the walk: the caller must not touch the owner then.
  template <class T>
  bool Announce(const T& value) {
    const std::shared_ptr<bool> alive = alive_;
    Walking walk(this, alive);
    std::size_t i = 0;
    while (i < entries_.size()) {
      std::shared_ptr<IObserver> observer = entries_[i].lock();
      if (!observer) {
        if (walking_ == 1) {
          entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
        continue;
      }
      if (auto* generic = dynamic_cast<IObserverGeneric<T>*>(observer.get())) {
        generic->OnChanged(value);
        if (!*alive) return false;
      }
      ++i;
    }
    return true;
  }

  // False once the list is destroyed; owners read it across their own call-outs.
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

 private:
  // Counts a walk in progress, also when an observer throws; nothing once the list is gone.
  struct Walking {
    Walking(ObserverList* list, const std::shared_ptr<bool>& alive) : list_(list), alive_(alive) {
      ++list_->walking_;
    }
    ~Walking() {
      if (*alive_) --list_->walking_;
    }
    Walking(const Walking&) = delete;
    Walking& operator=(const Walking&) = delete;
    ObserverList* list_;
    const std::shared_ptr<bool>& alive_;
  };

  std::ptrdiff_t IndexOf(const IObserver* observer) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].lock().get() == observer) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }

  std::vector<std::weak_ptr<IObserver>> entries_;
  int walking_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace detail {
template <class T>
concept NullableValue = requires(const T& v) {
  { v == nullptr } -> std::convertible_to<bool>;
};
}  // namespace detail

// T is a record handle (rt::Ref<Record>, empty at first), bool (false at first) or an
// enumeration (0 at first).
template <class T>
class UserInfo : public IObserable {
 public:
  UserInfo() = default;
  UserInfo(const UserInfo&) = delete;
  UserInfo& operator=(const UserInfo&) = delete;
  // Appends the observer unless that object is already registered.
  void AddObserver(const std::shared_ptr<IObserver>& observer) override {
    _observers.Add(observer);
  }
  // Removes the observer when registered; otherwise nothing.
  void RemoveObserver(const std::shared_ptr<IObserver>& observer) override {
    _observers.Remove(observer);
  }

  // Stores the value; no hook runs and nobody is told.
  virtual void Set(T value) { _info = std::move(value); }

  // Stores the value and runs the hook with the previous and the new value. An empty record
  // handle changes nothing.
  virtual void Apply(T value) {
    if constexpr (detail::NullableValue<T>) {
      if (value == nullptr) return;
    }
    T previous = std::move(_info);
    _info = value;
    OnChanged(std::move(previous), std::move(value));
  }

  const T& Get() const { return _info; }

  // Resets derived state; the base keeps the held value.
  virtual void Clear() {}

  // The number of live observers (empty entries not counted).
  std::size_t ObserverCount() const { return _observers.Count(); }

 protected:
  // Hook of the derived records; the base tells nobody.
  virtual void OnChanged(T oldValue, T newValue) {
    (void)oldValue;
    (void)newValue;
  }

  // Tells every observer that hears values of type T, in registration order, including those
  // added during the walk. Returns false when the cell was destroyed during the walk; the
  // caller must not touch the cell then.
  bool AnnounceToObservers(T data) { return _observers.Announce(data); }

 private:
  ObserverList _observers;
  T _info{};
};

}  // namespace Corvel::Data
