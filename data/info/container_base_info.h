// A keyed container of info records filled from server lists: an entry is inserted or
// replaced by its key, removed, or the whole container emptied; each concrete container
// decides in its OnChanged hook what it works out and whom it tells.
//
// Observers are held weakly, as on the observable cells: one destroyed without removing
// itself leaves an empty entry that the next announcement drops. A container may be let go
// by one of its own observers while it announces (the client info manager is reset from a
// screen's handler): the walk and any Apply running over a list stop there.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "data/client/user_info.h"
#include "data/tables/table_containers.h"
#include "engine/core/log.h"

namespace Corvel::Data {

template <class TKey, class TInfo>
class Container_Base_Info : public Container_Base_Data<TKey, TInfo>, public IObserable {
 public:
  using Info = std::shared_ptr<TInfo>;

  Container_Base_Info() = default;
  Container_Base_Info(const Container_Base_Info&) = delete;
  Container_Base_Info& operator=(const Container_Base_Info&) = delete;

  // Stores the info under its key, replacing what was there, then runs the hook with the
  // previous entry (null when none). An absent info does nothing.
  void Apply(const Info& info) {
    if (!info) return;
    const TKey key = info->DataKey();
    Info previous = this->GetData(key);
    this->_container.Set(key, info);
    OnChanged(key, previous, info);
  }

  // Each info in list order; stops when a hook let the container go. Never removes.
  void Apply(const std::vector<Info>* infos) {
    if (!infos) return;
    const std::shared_ptr<bool> alive = AliveToken();
    for (const Info& info : *infos) {
      Apply(info);
      if (!*alive) return;
    }
  }
  void Apply(const std::vector<Info>& infos) { Apply(&infos); }

  template <class TSource, class TConverter>
  void Apply(const TSource& source, TConverter&& converter) {
    Apply(Info(converter(source)));
  }
  template <class TSource, class TConverter>
  void ApplyList(const std::vector<TSource>* sources, TConverter&& converter) {
    if (!sources) return;
    const std::shared_ptr<bool> alive = AliveToken();
    for (const TSource& source : *sources) {
      Apply(Info(converter(source)));
      if (!*alive) return;
    }
  }

  // Neither removal announces.
  void Remove(const TKey& key) { this->_container.Remove(key); }
  void Remove(const std::vector<TKey>* keys) {
    if (!keys) return;
    for (const TKey& key : *keys) Remove(key);
  }

  // Empties the entries; observers stay registered.
  virtual void Reset() { this->Clear(); }

  // Empties the entries, then adds those of the array without running the hook; a key
  // already added is refused (logged) and the first entry stays.
  void Init(const std::vector<Info>* infos) {
    this->Clear();
    if (!infos) {
      eng::Log::Error("infos is null");
      return;
    }
    for (const Info& info : *infos) {
      if (info) this->AddData(info);
    }
  }

  void AddObserver(const std::shared_ptr<IObserver>& observer) override {
    _observers.Add(observer);
  }
  void RemoveObserver(const std::shared_ptr<IObserver>& observer) override {
    _observers.Remove(observer);
  }

 protected:
  // The hook of each concrete container; the base tells nobody.
  virtual void OnChanged(const TKey& /*key*/, const Info& /*previous*/, const Info& /*current*/) {}

  // Tells every observer that hears values of type T, in registration order (an observer
  // added meanwhile is told in this walk). False when the container was let go during the
  // walk; the caller must not touch it then.
  template <class T>
  bool AnnounceToObservers(const T& value) {
    return _observers.Announce(value);
  }

  // False once the container is destroyed; held across call-outs that may let it go.
  const std::shared_ptr<bool>& AliveToken() const { return _observers.AliveToken(); }

 private:
  ObserverList _observers;
};

}  // namespace Corvel::Data
