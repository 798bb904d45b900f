// A boxed value: what `object` held in the managed code's parameter dictionaries (popup
// parameters and the like). The test for a type is exact, as `GetType() == typeof(T)`; an int
// boxed is not a long.
//
//   rt::Box b = 5;                // int
//   b.Is<int>()                   // true
//   b.Get<std::string>()          // throws rt::InvalidCastException
//   rt::Box none;                 // null box; Is<T>() false, Get<T>() throws NullReference
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/exception.h"
#include "engine/runtime/type_name.h"

namespace rt {

namespace box_detail {

template <class T>
concept EqualityComparable = requires(const T& a, const T& b) {
  { a == b } -> std::convertible_to<bool>;
};

}  // namespace box_detail

class Box {
 public:
  Box() = default;
  Box(std::nullptr_t) {}  // NOLINT
  // Texts box as std::string, whatever form they are given in.
  Box(const char* text) : Box(std::string(text)) {}       // NOLINT
  Box(std::string_view text) : Box(std::string(text)) {}  // NOLINT
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, Box> &&
           !std::is_same_v<std::decay_t<T>, std::nullptr_t> &&
           !std::is_convertible_v<T, const char*> &&
           !std::is_same_v<std::decay_t<T>, std::string_view>)
      Box(T&& value)  // NOLINT: boxing is implicit in C#
      : holder_(std::make_shared<const Holder<std::decay_t<T>>>(std::forward<T>(value))) {}

  bool IsNull() const noexcept { return holder_ == nullptr; }
  explicit operator bool() const noexcept { return holder_ != nullptr; }

  template <class T>
  bool Is() const noexcept {
    return holder_ && holder_->Type() == typeid(T);
  }
  // The value, or nullptr when the box is null or holds another type.
  template <class T>
  const T* TryGet() const noexcept {
    if (!Is<T>()) return nullptr;
    return &static_cast<const Holder<T>&>(*holder_).value;
  }
  // The value; fails as the managed unboxing cast does.
  template <class T>
  const T& Get() const {
    if (!holder_)
      throw NullReferenceException("Object reference not set to an instance of an object.");
    if (!Is<T>()) {
      throw InvalidCastException("Unable to cast object of type '" + holder_->Name() +
                                 "' to type '" + rt::TypeName<T>() + "'.");
    }
    return static_cast<const Holder<T>&>(*holder_).value;
  }

  // A boxed std::shared_ptr<X> seen as std::shared_ptr<U> when X is U or a class derived
  // from U (the managed `is U` test of a reference type); null otherwise. Shares ownership
  // with the box.
  template <class U>
  std::shared_ptr<U> TryGetShared() const {
    if (!holder_) return nullptr;
    if (const auto* exact = TryGet<std::shared_ptr<U>>()) return *exact;
    // The pointer conversions of a handler do the derived-to-base test for any hierarchy.
    try {
      holder_->ThrowPointer();
    } catch (U* converted) {
      return std::shared_ptr<U>(holder_->Owner(), converted);
    } catch (...) {
    }
    return nullptr;
  }

  // The boxed value's type; typeid(void) for a null box.
  const std::type_info& Type() const noexcept { return holder_ ? holder_->Type() : typeid(void); }
  // Its full managed name, e.g. "System.Int32"; empty for a null box.
  std::string TypeName() const { return holder_ ? holder_->Name() : std::string(); }

  // object.Equals: same type and equal values (identity for types without ==); null equals null.
  friend bool operator==(const Box& a, const Box& b) {
    if (a.holder_ == b.holder_) return true;
    if (!a.holder_ || !b.holder_) return false;
    return a.holder_->Equals(*b.holder_);
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual const std::type_info& Type() const noexcept = 0;
    virtual std::string Name() const = 0;
    virtual bool Equals(const HolderBase& other) const = 0;
    // Throws the pointer a boxed shared_ptr holds; returns for any other value.
    virtual void ThrowPointer() const {}
    virtual std::shared_ptr<const void> Owner() const { return nullptr; }
  };

  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class X>
  struct IsSharedPtr<std::shared_ptr<X>> : std::true_type {};

  template <class T>
  struct Holder final : HolderBase {
    template <class U>
    explicit Holder(U&& v) : value(std::forward<U>(v)) {}
    const std::type_info& Type() const noexcept override { return typeid(T); }
    std::string Name() const override { return rt::TypeName<T>(); }
    bool Equals(const HolderBase& other) const override {
      if (other.Type() != typeid(T)) return false;
      if constexpr (box_detail::EqualityComparable<T>) {
        return value == static_cast<const Holder&>(other).value;
      } else {
        return this == &other;
      }
    }
    void ThrowPointer() const override {
      if constexpr (IsSharedPtr<T>::value) {
        if (value) throw value.get();
      }
    }
    std::shared_ptr<const void> Owner() const override {
      if constexpr (IsSharedPtr<T>::value) {
        return value;
      } else {
        return nullptr;
      }
    }
    T value;
  };

  std::shared_ptr<const HolderBase> holder_;
};

}  // namespace rt
