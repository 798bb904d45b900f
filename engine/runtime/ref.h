// Shared, nullable references for the managed classes whose sharing or nullness the client's
// logic relies on. A plain std::shared_ptr, with the C# casts and null test spelled out.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/exception.h"

namespace rt {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> New(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// C#'s `x as T`: the reference as T, or null when it is null or of another class.
template <class T, class U>
Ref<T> As(const Ref<U>& ref) {
  return std::dynamic_pointer_cast<T>(ref);
}

// C#'s `x is T`: not null and of T or a class derived from it.
template <class T, class U>
bool Is(const Ref<U>& ref) {
  if constexpr (std::is_base_of_v<T, U>) {
    return ref != nullptr;
  } else {
    return dynamic_cast<const T*>(ref.get()) != nullptr;
  }
}

// x.GetType() == typeof(T): not null and exactly of class T.
template <class T, class U>
bool IsExactly(const Ref<U>& ref) {
  return ref != nullptr && typeid(*ref) == typeid(T);
}

// The referenced object; a null reference fails as a member access on null does.
template <class T>
T& Deref(const Ref<T>& ref) {
  if (!ref) throw NullReferenceException("Object reference not set to an instance of an object.");
  return *ref;
}

}  // namespace rt
