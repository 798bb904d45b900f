// The framework's dictionary operations: reads with a typed fallback from dictionaries of
// loosely typed (JSON) values, an add-or-replace, removal of empty values and a debug text.
//
// The typed reads take a dictionary from keys to rt::Json values (rt::Dictionary) or a parsed
// JSON object (rt::JsonObject, keyed by text). A missing key, an empty (null) value and any
// value that does not convert give the caller's default; they never log and never raise.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json.h"
#include "engine/runtime/nullable.h"
#include "framework/core/collections/loose_value_conversion.h"

namespace KVX::DictionaryExtensions {

namespace dictionary_extensions_detail {

template <class T>
bool IsNullValue(const T& value) {
  if constexpr (requires { value.IsNull(); }) {
    return value.IsNull();
  } else if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else {
    return false;
  }
}

template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_same_v<T, rt::Json>) {
    return LooseValueConversion::ToText(value).value_or("null");
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    return rt::Format("{0}", value);
  }
}

// The stored value, or nullptr for an absent key, a missing entry or an empty value.
template <class K, class C>
const rt::Json* Lookup(const rt::Dictionary<K, rt::Json, C>& dict, const K& key) {
  if (rt::hash_table_detail::IsNullKey(key)) return nullptr;
  const rt::Json* found = dict.Find(key);
  return found == nullptr || found->IsNull() ? nullptr : found;
}
inline const rt::Json* Lookup(const rt::JsonObject& dict, const rt::NStr& key) {
  if (key.IsNull()) return nullptr;
  const rt::Json* found = dict.Find(key.Value());
  return found == nullptr || found->IsNull() ? nullptr : found;
}

template <class D>
struct KeyTypeOf {
  using type = typename D::key_type;
};
template <>
struct KeyTypeOf<rt::JsonObject> {
  using type = rt::NStr;
};
template <class D>
using KeyOf = typename KeyTypeOf<D>::type;

}  // namespace dictionary_extensions_detail

// The stored value; defaultValue for an absent (null) key, which is not looked up, and for a
// key the dictionary does not hold.
template <class K, class V, class C>
V GetValue(const rt::Dictionary<K, V, C>& dict, const K& key, V defaultValue = V{}) {
  if (rt::hash_table_detail::IsNullKey(key)) return defaultValue;
  const V* found = dict.Find(key);
  return found == nullptr ? defaultValue : *found;
}
inline rt::Json GetValue(const rt::JsonObject& dict, const rt::NStr& key,
                         rt::Json defaultValue = {}) {
  if (key.IsNull()) return defaultValue;
  const rt::Json* found = dict.Find(key.Value());
  return found == nullptr ? defaultValue : *found;
}

template <class D>
rt::NStr GetStringValue(const D& dict, const dictionary_extensions_detail::KeyOf<D>& key,
                        rt::NStr defaultValue = {}) {
  const rt::Json* value = dictionary_extensions_detail::Lookup(dict, key);
  if (value == nullptr) return defaultValue;
  auto converted = LooseValueConversion::ToText(*value);
  return converted ? rt::NStr(std::move(*converted)) : defaultValue;
}

template <class D>
int32_t GetIntValue(const D& dict, const dictionary_extensions_detail::KeyOf<D>& key,
                    int32_t defaultValue = 0) {
  const rt::Json* value = dictionary_extensions_detail::Lookup(dict, key);
  return value == nullptr ? defaultValue
                          : LooseValueConversion::ToInt32(*value).value_or(defaultValue);
}

template <class D>
float GetFloatValue(const D& dict, const dictionary_extensions_detail::KeyOf<D>& key,
                    float defaultValue = 0.0f) {
  const rt::Json* value = dictionary_extensions_detail::Lookup(dict, key);
  return value == nullptr ? defaultValue
                          : LooseValueConversion::ToSingle(*value).value_or(defaultValue);
}

template <class D>
bool GetBoolValue(const D& dict, const dictionary_extensions_detail::KeyOf<D>& key,
                  bool defaultValue = false) {
  const rt::Json* value = dictionary_extensions_detail::Lookup(dict, key);
  return value == nullptr ? defaultValue
                          : LooseValueConversion::ToBoolean(*value).value_or(defaultValue);
}

template <class D>
rt::DateTime GetDateTimeValue(const D& dict, const dictionary_extensions_detail::KeyOf<D>& key,
                              rt::DateTime defaultValue = rt::DateTime()) {
  const rt::Json* value = dictionary_extensions_detail::Lookup(dict, key);
  return value == nullptr ? defaultValue
                          : LooseValueConversion::ToDateTime(*value).value_or(defaultValue);
}

// Adds the entry or replaces the value of an existing one.
template <class KeyType, class ValueType, class C>
void SafeAdd(rt::Dictionary<KeyType, ValueType, C>& argDictionary, const KeyType& argKey,
             ValueType argVal) {
  argDictionary.Set(argKey, std::move(argVal));
}
// The same for an ordered standard map (the analytics parameter maps).
template <class KeyType, class ValueType, class C, class A>
void SafeAdd(std::map<KeyType, ValueType, C, A>& argDictionary, const KeyType& argKey,
             ValueType argVal) {
  argDictionary.insert_or_assign(argKey, std::move(argVal));
}

// Removes every entry whose value is empty; values that cannot be empty stay. The keys are
// gathered first, so the dictionary is not changed while it is walked.
template <class KeyType, class ValueType, class C>
void RemoveNullValues(rt::Dictionary<KeyType, ValueType, C>& argDictionary) {
  std::vector<KeyType> empty;
  for (const auto& entry : argDictionary) {
    if (dictionary_extensions_detail::IsNullValue(entry.second)) empty.push_back(entry.first);
  }
  for (const KeyType& key : empty) argDictionary.Remove(key);
}

// Appends "dictionary:" and " (key=value)" per entry in key order ("null" for an empty
// value) and returns the builder's whole text.
template <class KeyType, class ValueType, class C>
std::string ToDetailedString(const rt::Dictionary<KeyType, ValueType, C>& argDictionary,
                             std::string& argSb) {
  namespace d = dictionary_extensions_detail;
  argSb += "dictionary:";
  for (const auto& entry : argDictionary) {
    argSb += " (";
    argSb += d::TextOf(entry.first);
    argSb += "=";
    argSb += d::IsNullValue(entry.second) ? std::string("null") : d::TextOf(entry.second);
    argSb += ")";
  }
  return argSb;
}
template <class KeyType, class ValueType, class C>
std::string ToDetailedString(const rt::Dictionary<KeyType, ValueType, C>& argDictionary) {
  std::string sb;
  return ToDetailedString(argDictionary, sb);
}

}  // namespace KVX::DictionaryExtensions
