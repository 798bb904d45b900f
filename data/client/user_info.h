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
  ~UserInfo() override { *alive_ = false; }

  // Appends the observer unless that object is already registered.
  void AddObserver(const std::shared_ptr<IObserver>& observer) override {
    if (!observer) return;
    if (IndexOf(observer.get()) >= 0) return;
    _observerContainer.emplace_back(observer);
  }

  // Removes the observer when registered; otherwise nothing.
  void RemoveObserver(const std::shared_ptr<IObserver>& observer) override {
    if (!observer) return;
    const std::ptrdiff_t index = IndexOf(observer.get());
    if (index < 0) return;
    if (walking_ > 0) {
      // A walk is going on: leave an empty entry so the positions it walks stay put.
      _observerContainer[static_cast<std::size_t>(index)].reset();
    } else {
      _observerContainer.erase(_observerContainer.begin() + index);
    }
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
  std::size_t ObserverCount() const {
    std::size_t count = 0;
    for (const auto& entry : _observerContainer) {
      if (!entry.expired()) ++count;
    }
    return count;
  }

 protected:
  // Hook of the derived records; the base tells nobody.
  virtual void OnChanged(T oldValue, T newValue) {
    (void)oldValue;
    (void)newValue;
  }

  // Tells every observer that hears values of type T, in registration order, including those
  // added during the walk. Returns false when the cell was destroyed during the walk; the
  // caller must not touch the cell then.
  bool AnnounceToObservers(T data) {
    const std::shared_ptr<bool> alive = alive_;
    ++walking_;
    std::size_t i = 0;
    while (i < _observerContainer.size()) {
      std::shared_ptr<IObserver> observer = _observerContainer[i].lock();
      if (!observer) {
        _observerContainer.erase(_observerContainer.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (auto* generic = dynamic_cast<IObserverGeneric<T>*>(observer.get())) {
        generic->OnChanged(data);
        if (!*alive) return false;
      }
      ++i;
    }
    --walking_;
    return true;
  }

 private:
  std::ptrdiff_t IndexOf(const IObserver* observer) const {
    for (std::size_t i = 0; i < _observerContainer.size(); ++i) {
      const std::shared_ptr<IObserver> entry = _observerContainer[i].lock();
      if (entry.get() == observer) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }

  std::vector<std::weak_ptr<IObserver>> _observerContainer;
  T _info{};
  int walking_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvel::Data
