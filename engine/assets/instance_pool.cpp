/*
 * Moves template copies between two lists: idle ones grouped by template, and handed-out ones
 * recorded with their template. Take moves a copy from idle to handed out or instantiates one, and
 * Give moves it back. Both lists hold copies through ObjPtr, which is tested before the object is
 * used because others may have destroyed it.
 */
#include "engine/assets/instance_pool.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace eng {

InstancePool::Taken InstancePool::Take(const std::shared_ptr<ObjectTemplate>& asset,
                                       SceneObject* parent) {
  if (!asset) return {};
  // Give uses the first record whose address matches, so records of destroyed copies go before a
  // new copy at a reused address can be added.
  std::erase_if(handed_out_, [](const HandedOut& h) { return !h.instance; });
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.asset == asset; });
  if (entry == entries_.end()) {
    entries_.push_back(Entry{asset, {}});
    // push_back may have moved the entries, so the iterator is taken anew.
    entry = entries_.end() - 1;
  }
  while (!entry->idle.empty()) {
    const auto at = order_ == Order::LastInFirstOut ? entry->idle.end() - 1 : entry->idle.begin();
    // Copied out, because the erase invalidates `at`.
    const ObjPtr<SceneObject> instance = *at;
    entry->idle.erase(at);
    if (!instance) continue;  // destroyed while it waited
    instance->SetActive(true);
    handed_out_.push_back(HandedOut{instance, instance.Get(), asset});
    return {instance.Get(), true};
  }
  // parent matters only here; a reused copy is not moved under it.
  SceneObject* instance = Instantiate(*asset, parent, false);
  if (instance) handed_out_.push_back(HandedOut{instance, instance, asset});
  return {instance, false};
}

bool InstancePool::Give(const SceneObject* object) {
  auto it = std::find_if(handed_out_.begin(), handed_out_.end(),
                         [&](const HandedOut& h) { return h.identity == object; });
  if (it == handed_out_.end()) return false;
  // Copied because the erase ends the record. A destroyed copy thus loses its record even though
  // the result is false.
  const HandedOut handed = *it;
  handed_out_.erase(it);
  if (!handed.instance) return false;
  for (Entry& entry : entries_) {
    if (entry.asset == handed.asset) entry.idle.push_back(handed.instance);
  }
  return true;
}

void InstancePool::Forget(const SceneObject* object) {
  std::erase_if(handed_out_, [&](const HandedOut& h) { return h.identity == object; });
}

bool InstancePool::IsHandedOut(const SceneObject* object) const {
  return std::any_of(handed_out_.begin(), handed_out_.end(),
                     [&](const HandedOut& h) { return h.identity == object && h.instance; });
}

bool InstancePool::RemoveIdle(const SceneObject* object) {
  bool removed = false;
  for (Entry& entry : entries_) {
    removed |= std::erase_if(entry.idle, [&](const ObjPtr<SceneObject>& o) {
                 return o.Unchecked() == object;
               }) > 0;
  }
  return removed;
}

std::vector<SceneObject*> InstancePool::Idle() const {
  std::vector<SceneObject*> idle;
  for (const Entry& entry : entries_) {
    for (const auto& instance : entry.idle) {
      if (instance) idle.push_back(instance.Get());
    }
  }
  return idle;
}

void InstancePool::ClearIdle() {
  // Releases the template references held by the entries too; Take makes a new entry when the
  // asset is next asked for.
  entries_.clear();
}

void InstancePool::Clear() {
  entries_.clear();
  // From here on Give returns false for copies handed out earlier.
  handed_out_.clear();
}

}  // namespace eng
