// A handle to an asset loaded from a bundle. It reads as null once the asset is unloaded
// (AssetBundle::Unload(true)), as an engine's references to destroyed assets do; Shared()
// hands out an owning pointer for code that must keep the object itself.
#pragma once

#include <memory>

namespace eng {

namespace asset_ref_detail {
struct Slot {
  std::shared_ptr<void> object;
};
}  // namespace asset_ref_detail

template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::shared_ptr<asset_ref_detail::Slot> slot) : slot_(std::move(slot)) {}

  T* Get() const { return slot_ ? static_cast<T*>(slot_->object.get()) : nullptr; }
  std::shared_ptr<T> Shared() const {
    return slot_ ? std::static_pointer_cast<T>(slot_->object) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.Get() == b.Get(); }

 private:
  std::shared_ptr<asset_ref_detail::Slot> slot_;
};

}  // namespace eng
