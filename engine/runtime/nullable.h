// Reference-typed strings and lists whose nullness a wire or save format keeps: on the wire an
// absent string (nil) is not the empty string. Both read as empty when null, so code that only
// looks at the contents need not test for null; writes to a null list fail as they would in C#.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/type_name.h"

namespace rt {

class NStr {
 public:
  static constexpr std::string_view kTypeName = "System.String";

  NStr() = default;        // null, as a string field the constructor does not set
  NStr(std::nullptr_t) {}  // NOLINT
  NStr(std::string value) : value_(std::move(value)), null_(false) {}  // NOLINT
  NStr(std::string_view value) : value_(value), null_(false) {}        // NOLINT
  NStr(const char* value) : null_(value == nullptr) {                  // NOLINT
    if (value != nullptr) value_ = value;
  }

  bool IsNull() const noexcept { return null_; }
  bool IsNullOrEmpty() const noexcept { return value_.empty(); }
  // The text; "" when null.
  const std::string& Value() const noexcept { return value_; }
  operator const std::string&() const noexcept { return value_; }  // NOLINT
  operator std::string_view() const noexcept { return value_; }    // NOLINT
  const char* c_str() const noexcept { return value_.c_str(); }
  std::size_t size() const noexcept { return value_.size(); }
  bool empty() const noexcept { return value_.empty(); }

  // The text for changing in place; the string is no longer null.
  std::string& Mutable() noexcept {
    null_ = false;
    return value_;
  }
  void SetNull() noexcept {
    value_.clear();
    null_ = true;
  }

  // Null equals only null; otherwise ordinal comparison, as string equality in C#.
  friend bool operator==(const NStr& a, const NStr& b) noexcept {
    return a.null_ == b.null_ && a.value_ == b.value_;
  }
  friend bool operator==(const NStr& a, std::string_view b) noexcept {
    return !a.null_ && a.value_ == b;
  }
  friend bool operator==(const NStr& a, const char* b) noexcept {
    return b == nullptr ? a.null_ : a == std::string_view(b);
  }
  friend bool operator==(const NStr& a, const std::string& b) noexcept {
    return a == std::string_view(b);
  }
  friend bool operator==(const NStr& a, std::nullptr_t) noexcept { return a.null_; }
  // Null sorts before every string (string.CompareOrdinal).
  friend bool operator<(const NStr& a, const NStr& b) noexcept {
    if (a.null_ || b.null_) return a.null_ && !b.null_;
    return a.value_ < b.value_;
  }

 private:
  std::string value_;
  bool null_ = true;
};

template <class T>
class NList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  NList() = default;                                                       // null
  NList(std::nullptr_t) {}                                                 // NOLINT
  NList(std::vector<T> items) : items_(std::move(items)), null_(false) {}  // NOLINT
  NList(std::initializer_list<T> items) : items_(items), null_(false) {}
  static NList Empty() { return NList(std::vector<T>{}); }

  bool IsNull() const noexcept { return null_; }
  // The elements; none when null (COUNT of a null list is 0).
  const std::vector<T>& Items() const noexcept { return items_; }
  std::size_t size() const noexcept { return items_.size(); }
  int Count() const noexcept { return static_cast<int>(items_.size()); }
  bool empty() const noexcept { return items_.empty(); }
  const_iterator begin() const noexcept { return items_.begin(); }
  const_iterator end() const noexcept { return items_.end(); }

  // List<T>'s indexer: out of range fails.
  const T& operator[](std::size_t index) const { return items_.at(CheckIndex(index)); }
  T& operator[](std::size_t index) {
    CheckNotNull();
    return items_.at(CheckIndex(index));
  }
  void Add(T item) {
    CheckNotNull();
    items_.push_back(std::move(item));
  }
  void Clear() {
    CheckNotNull();
    items_.clear();
  }

  // The vector for filling in place (decoders); the list is no longer null.
  std::vector<T>& Mutable() noexcept {
    null_ = false;
    return items_;
  }
  void SetNull() noexcept {
    items_.clear();
    null_ = true;
  }

  friend bool operator==(const NList& a, const NList& b) {
    return a.null_ == b.null_ && a.items_ == b.items_;
  }

 private:
  void CheckNotNull() const {
    if (null_)
      throw NullReferenceException("Object reference not set to an instance of an object.");
  }
  std::size_t CheckIndex(std::size_t index) const {
    CheckNotNull();
    if (index >= items_.size()) {
      throw ArgumentOutOfRangeException(
          "Index was out of range. Must be non-negative and less than the size of the "
          "collection. (Parameter 'index')");
    }
    return index;
  }

  std::vector<T> items_;
  bool null_ = true;
};

template <class T>
struct TypeNameOf<NList<T>> {
  static std::string Name() { return TypeName<std::vector<T>>(); }
};

}  // namespace rt

template <>
struct std::hash<rt::NStr> {
  std::size_t operator()(const rt::NStr& s) const noexcept {
    return s.IsNull() ? 0x6e756c6cu : std::hash<std::string>{}(s.Value());
  }
};
