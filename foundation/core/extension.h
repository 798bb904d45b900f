// Rich-text tag builders and null-safe shortcuts of the runtime library. Absent collections
// and arrays are null pointers; absent delegates are null rt::Delegate values or empty
// std::function objects.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/format.h"
#include "engine/runtime/utf16.h"

namespace Util::Runtime::Extension {

// "<size=24>text</size>": the size rounded half to even.
std::string SetTagSize(std::string_view this_, float fontSize);
// "<size=50%>text</size>": the ratio rounded half to even.
std::string SetTagSizeRatio(std::string_view this_, float ratio);
std::string SetBoldTag(std::string_view this_);
// "<color=#rrggbb>text</color>": channels clamped to 0..1; alpha is left out.
std::string SetColorTag(std::string_view this_, const eng::Color& color);

inline bool IsNullOrEmpty(std::string_view text) {
  return text.empty();
}
// Length in UTF-16 code units, as the managed strings count it.
inline int ExGetCount(std::string_view text) {
  return static_cast<int>(rt::u16::Length(text));
}
inline bool ExIsNullOrEmpty(std::string_view text) {
  return ExGetCount(text) == 0;
}
// Ordinal, case-sensitive.
inline bool ExEquals(std::string_view str, std::string_view other) {
  return str == other;
}

// Invokes the delegate when it is set; otherwise does nothing and gives the result type's
// default.
template <class R, class... Params, class... Args>
R ExFire(const rt::Delegate<R(Params...)>& this_, Args&&... args) {
  if (this_.IsNull()) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else {
      return R{};
    }
  }
  return this_.Invoke(std::forward<Args>(args)...);
}
template <class R, class... Params, class... Args>
R ExFire(const std::function<R(Params...)>& this_, Args&&... args) {
  if (!this_) {
    if constexpr (std::is_void_v<R>) {
      return;
    } else {
      return R{};
    }
  }
  return this_(std::forward<Args>(args)...);
}

// Absent, or an engine object that has been destroyed.
inline bool ExIsNull(const eng::Object* obj) {
  return obj == nullptr || !obj->IsAlive();
}
template <class T>
bool ExIsNull(const eng::ObjPtr<T>& obj) {
  return !obj.IsAlive();
}
// Any other object: absent only.
inline bool ExIsNull(const void* obj) {
  return obj == nullptr;
}
// ExIsNull<T>(t): a plain reference test, without the engine's liveness test.
template <class T>
bool ExIsNull(std::type_identity_t<const T*> t) {
  return t == nullptr;
}

// 0 for an absent collection, else its element count.
template <class C>
requires requires(const C& c) {
  c.size();
}
int ExGetCount(const C* collection) {
  if (collection == nullptr) return 0;
  if constexpr (std::is_convertible_v<const C&, std::string_view>) {
    return ExGetCount(std::string_view(*collection));
  } else {
    return static_cast<int>(collection->size());
  }
}
template <class C>
requires requires(const C& c) {
  c.size();
}
bool ExIsNullOrEmpty(const C* collection) {
  return ExGetCount(collection) == 0;
}

// The element at index; T's default for an absent array or an index at or past its end.
template <class T>
T ExGet(const std::vector<T>* this_, int index) {
  if (this_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= this_->size()) return T{};
  return (*this_)[static_cast<std::size_t>(index)];
}

// The elements' texts joined with token; the token goes in only once something has been
// written, so empty texts at the start leave no separators.
template <class Sequence>
std::string ExString(const Sequence& this_, std::string_view token) {
  std::string result;
  for (const auto& element : this_) {
    const std::string text = rt::Format("{0}", element);
    if (!result.empty()) result += token;
    result += text;
  }
  return result;
}

// T's own ordering: negative, 0 or positive.
template <class T>
int ExSortComparison(const T& x, const T& y) {
  if (x < y) return -1;
  if (y < x) return 1;
  return 0;
}
template <class T>
int ExSortComparisonReverse(const T& x, const T& y) {
  return -ExSortComparison(x, y);
}

}  // namespace Util::Runtime::Extension
