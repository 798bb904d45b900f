// A typed view over one parsed JSON object: each lookup reads one member as a requested kind,
// either strictly (a missing or mistyped member raises rt::Exception with a message naming
// the key) or leniently (the caller's default comes back). No conversion is ever made: a
// whole number is not a floating number, a number is not a text.
//
// The kinds a lookup can ask for (T):
//   int64_t       a whole number                     bool       a boolean
//   double        a floating number                  rt::NStr   a text (std::string too)
//   rt::Json      any value that is not null         rt::JsonArray  a list
//   rt::Ref<rt::JsonObject>  a copy of a nested object
// A null member is never of any kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/runtime/exception.h"
#include "engine/runtime/json.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"

namespace KVX::KVXUtil {

namespace json_object_dictionary_detail {

// The managed type names of the kinds, for the mismatch message.
std::string KindName(const rt::Json& value);
inline constexpr const char* kListName = "System.Collections.Generic.List`1[System.Object]";
inline constexpr const char* kObjectName =
    "System.Collections.Generic.Dictionary`2[System.String,System.Object]";

template <class T>
struct Kind;

template <>
struct Kind<int64_t> {
  static constexpr const char* kName = "System.Int64";
  static bool Matches(const rt::Json& v) { return v.Kind() == rt::JsonKind::Integer; }
  static int64_t Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) {
    return v.AsInt64();
  }
};
template <>
struct Kind<bool> {
  static constexpr const char* kName = "System.Boolean";
  static bool Matches(const rt::Json& v) { return v.IsBool(); }
  static bool Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) { return v.AsBool(); }
};
template <>
struct Kind<double> {
  static constexpr const char* kName = "System.Double";
  static bool Matches(const rt::Json& v) { return v.IsDouble(); }
  static double Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) {
    return v.AsDouble();
  }
};
template <>
struct Kind<std::string> {
  static constexpr const char* kName = "System.String";
  static bool Matches(const rt::Json& v) { return v.IsString(); }
  static std::string Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) {
    return v.AsString();
  }
};
template <>
struct Kind<rt::NStr> {
  static constexpr const char* kName = "System.String";
  static bool Matches(const rt::Json& v) { return v.IsString(); }
  static rt::NStr Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) {
    return rt::NStr(v.AsString());
  }
};
template <>
struct Kind<rt::Json> {
  static constexpr const char* kName = "System.Object";
  static bool Matches(const rt::Json& v) { return !v.IsNull(); }
  static rt::Json Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) { return v; }
};
template <>
struct Kind<rt::JsonArray> {
  static constexpr const char* kName = kListName;
  static bool Matches(const rt::Json& v) { return v.IsArray(); }
  static rt::JsonArray Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) {
    return v.AsArray();
  }
};
template <>
struct Kind<rt::Ref<rt::JsonObject>> {
  static constexpr const char* kName = kObjectName;
  static bool Matches(const rt::Json& v) { return v.IsObject(); }
  // A copy: objects sit inline in their parent's member list, so a view into it would dangle
  // once the parent's members are added, removed or replaced.
  static rt::Ref<rt::JsonObject> Take(const rt::Json& v, const std::shared_ptr<rt::JsonObject>&) {
    return std::make_shared<rt::JsonObject>(v.AsObject());
  }
};

}  // namespace json_object_dictionary_detail

class JSonObjectDictionary {
 public:
  // Wraps the object as given (shared, not copied); it may be absent.
  explicit JSonObjectDictionary(rt::Ref<rt::JsonObject> argDictionary)
      : objectDictionary(std::move(argDictionary)) {}

  // The member as a T, or defaultValue. Strict failures (rt::Exception):
  //   "Null or empty key used"
  //   "Key '<key>' is not in dictionary"
  //   "Dictionary value for '<key>' is of type '<kind>', not of type '<T>'" (kind "null" for
  //   a null member)
  template <class T>
  T TryGetValue(const rt::NStr& key, bool throwException = true, T defaultValue = T{}) const;

  // The member's items as a new list of T, or defaultValue (by default absent). Besides the
  // failures of TryGetValue, strict reads fail with "List for '<key>' is empty or null" and
  // "List for '<key>' has an item of an incorrect type"; a lenient read with a bad item
  // gives defaultValue, never a partial list.
  template <class T>
  rt::NList<T> TryGetList(const rt::NStr& key, bool throwException = true,
                          rt::NList<T> defaultValue = {}) const;

  rt::Ref<rt::JsonObject> objectDictionary;

 private:
  // The member's value when the key is usable and present; otherwise nullptr (having
  // raised the strict failure when asked to).
  const rt::Json* Find(const rt::NStr& key, bool throwException) const;
  [[noreturn]] static void Fail(std::string message);
};

template <class T>
T JSonObjectDictionary::TryGetValue(const rt::NStr& key, bool throwException,
                                    T defaultValue) const {
  using K = json_object_dictionary_detail::Kind<T>;
  const rt::Json* value = Find(key, throwException);
  if (value == nullptr) return defaultValue;
  if (K::Matches(*value)) return K::Take(*value, objectDictionary);
  if (!throwException) return defaultValue;
  Fail("Dictionary value for '" + key.Value() + "' is of type '" +
       json_object_dictionary_detail::KindName(*value) + "', not of type '" + K::kName + "'");
}

template <class T>
rt::NList<T> JSonObjectDictionary::TryGetList(const rt::NStr& key, bool throwException,
                                              rt::NList<T> defaultValue) const {
  using K = json_object_dictionary_detail::Kind<T>;
  const rt::Json* value = Find(key, throwException);
  const rt::JsonArray* raw = nullptr;
  if (value != nullptr) {
    if (value->IsArray()) {
      raw = &value->AsArray();
    } else if (throwException) {
      Fail("Dictionary value for '" + key.Value() + "' is of type '" +
           json_object_dictionary_detail::KindName(*value) + "', not of type '" +
           json_object_dictionary_detail::kListName + "'");
    }
  }
  if (raw == nullptr || raw->empty()) {
    if (throwException) Fail("List for '" + key.Value() + "' is empty or null");
    return defaultValue;
  }
  std::vector<T> items;
  items.reserve(raw->size());
  for (const rt::Json& item : *raw) {
    if (!K::Matches(item)) {
      if (throwException) Fail("List for '" + key.Value() + "' has an item of an incorrect type");
      return defaultValue;
    }
    items.push_back(K::Take(item, objectDictionary));
  }
  return rt::NList<T>(std::move(items));
}

}  // namespace KVX::KVXUtil
