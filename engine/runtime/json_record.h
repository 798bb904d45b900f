// JSON forms of described records (describe.h), for .cpp files only: the walkers are
// templates, so each record instantiates them once, in its own .cpp.
//
// A record's header declares its two entry points with RT_JSON_DECLARE (json.h stays the
// only include), and its .cpp defines them with RT_JSON_DEFINE:
//
//   // sound_data.h                              // sound_data.cpp
//   struct SoundData { ...Describe... };          #include "engine/runtime/json_record.h"
//   RT_JSON_DECLARE(SoundData)                    RT_JSON_DEFINE(SoundData)
//
// Records nested in others are then written and read through those functions (found by
// argument-dependent lookup), so an outer record does not instantiate its members' walkers;
// a nested record without them is walked in place.
//
// Writing (the general writer's defaults): members in description order, base members
// first; member names as keys, or the value of a "JsonProperty" marker; members marked
// "JsonIgnore" or "NonSerialized" are left out (the wire-only Ignored() flag is not looked
// at); enumerations as numbers; null texts, lists, references and empty optionals as null.
// Reading is lenient, as the data tables need:
//  - member names match exactly, else without regard to case (JsonReadOptions);
//  - members with no matching field are ignored; a field with no member keeps its value;
//  - scalars convert as JsonReadSigned/JsonReadDouble/JsonReadBool/JsonReadText describe
//    (numbers from texts, texts from numbers and booleans); enumerations from a number
//    (any value) or a name (exact, then ignoring case; with a named-enum table) or a number
//    text;
//  - null into a text or list makes it empty (NStr and NList become null), into an optional
//    or reference makes it empty, into a nested record resets it to its defaults; null into
//    a number or boolean fails, as the managed reader does;
//  - a nested record is filled in place (its own defaults stay for missing members); a list,
//    set or dictionary is replaced by the JSON items (the managed reader appends to a list
//    that the record's constructor filled; here a list starts empty on every read);
//  - a referenced record (rt::Ref) is read into a new object.
// Failures throw JsonSerializationException with the path of the value.
//
// Other value types join in by specialising rt::JsonTraits<T> with
//   static Json Write(const T&, const JsonWriteOptions&);
//   static void Read(const Json&, T&, JsonReadContext&);
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/hash_set.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/runtime/type_name.h"

namespace rt {

template <class T>
struct JsonTraits {
  using NotSpecialised = void;
};

template <class T>
Json JsonWrite(const T& value, const JsonWriteOptions& options = {});
template <class T>
void JsonRead(const Json& json, T& value, JsonReadContext& context);

// Dates as the general writer writes them, ISO 8601 with the kind's suffix
// ("2024-03-07T10:00:00", "...Z", "...+09:00", fractions without trailing zeros); read from
// any text the invariant date parser takes, keeping the kind ("Z" gives UTC, an offset gives
// local time).
template <>
struct JsonTraits<DateTime> {
  static Json Write(const DateTime& value, const JsonWriteOptions& options);
  static void Read(const Json& json, DateTime& value, JsonReadContext& context);
};

// Decimals are written as JSON numbers through their double value (the JSON value kinds have
// no decimal, so a scale such as 12.50 is not kept in the text); read from numbers (15
// significant digits, as the managed conversion from double) or from number texts, which
// keep their scale.
template <>
struct JsonTraits<Decimal> {
  static Json Write(const Decimal& value, const JsonWriteOptions& options);
  static void Read(const Json& json, Decimal& value, JsonReadContext& context);
};

namespace json_record_detail {

template <class T>
concept HasTraits = !requires {
  typename JsonTraits<T>::NotSpecialised;
};

template <class T>
concept HasHooks = requires(const T& in, T& out, const Json& json, JsonReadContext& context,
                            const JsonWriteOptions& options) {
  { ToJson(in, options) } -> std::same_as<Json>;
  FromJson(json, out, context);
};

// Value kinds the walkers tell apart (kept here, so the mapping does not hang on how other
// headers spell theirs).
template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <class T>
constexpr bool kIsVector = kIsInstance<T, std::vector>;
template <class T>
constexpr bool kIsNList = kIsInstance<T, NList>;
template <class T>
constexpr bool kIsOptional = kIsInstance<T, std::optional>;
template <class T>
constexpr bool kIsRef = kIsInstance<T, std::shared_ptr>;
template <class T>
constexpr bool kIsHashSet = kIsInstance<T, HashSet>;

// Maps from a key to a value (rt::Dictionary, std::map): JSON objects.
template <class T>
struct IsMapType : std::false_type {};
template <class K, class V, class C>
struct IsMapType<Dictionary<K, V, C>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsMapType<std::map<K, V, C, A>> : std::true_type {};
template <class T>
concept IsMap = IsMapType<T>::value;

template <class K, class V, class C>
void MapClear(Dictionary<K, V, C>& map) {
  map.Clear();
}
template <class K, class V, class C, class A>
void MapClear(std::map<K, V, C, A>& map) {
  map.clear();
}
template <class K, class V, class C>
void MapSet(Dictionary<K, V, C>& map, K key, V value) {
  map.Set(std::move(key), std::move(value));
}
template <class K, class V, class C, class A>
void MapSet(std::map<K, V, C, A>& map, K key, V value) {
  map.insert_or_assign(std::move(key), std::move(value));
}

template <class T>
constexpr bool kUnsupported = false;

template <class M>
std::string_view JsonName(const M& member) {
  const std::string_view renamed = member.MarkerValue("JsonProperty");
  return renamed.empty() ? member.Name() : renamed;
}

template <class M>
bool Included(const M& member, JsonRecordStyle style, bool reading) {
  if (member.HasMarker("JsonIgnore") || member.HasMarker("NonSerialized")) return false;
  if (style == JsonRecordStyle::EngineSerializer) {
    if constexpr (!M::kIsField) {
      return false;
    } else {
      return (member.IsPublic() || member.HasMarker("SerializeField")) && !member.IsReadOnly();
    }
  }
  if (!member.IsPublic() && !member.HasMarker("JsonProperty")) return false;
  if (reading) {
    if constexpr (!M::kCanSet) return false;
    if (member.IsComputed() || member.IsReadOnly()) return false;
  }
  return true;
}

// Keys of a JSON object written for a map key.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_same_v<K, NStr>) {
    return key.Value();
  } else {
    const Json written = JsonWrite(key);
    if (const std::string* text = written.TryGetString()) return *text;
    return written.ToString();
  }
}

template <class K>
K KeyFromText(const std::string& name, JsonReadContext& context) {
  if constexpr (std::is_same_v<K, std::string> || std::is_same_v<K, NStr>) {
    return K(name);
  } else {
    K key{};
    JsonRead(Json(name), key, context);
    return key;
  }
}

// Exits the path segment when a read leaves, normally or by a failure.
class PathScope {
 public:
  PathScope(JsonReadContext& context, std::string_view name) : context_(context) {
    context_.EnterMember(name);
  }
  PathScope(JsonReadContext& context, std::size_t index) : context_(context) {
    context_.EnterIndex(index);
  }
  ~PathScope() { context_.Leave(); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

 private:
  JsonReadContext& context_;
};

template <class E>
void ReadEnum(const Json& json, E& value, JsonReadContext& context) {
  using U = std::underlying_type_t<E>;
  if constexpr (NamedEnum<E>) {
    if (const std::string* text = json.TryGetString()) {
      // A name (exact, then ignoring case), a list of flag names, or a number text.
      E parsed{};
      if (rt::TryParse<E>(*text, parsed, false) || rt::TryParse<E>(*text, parsed, true)) {
        value = parsed;
        return;
      }
      context.FailConversion(json, TypeName<E>());
    }
  }
  if (json.IsInteger() || json.IsString()) {
    if constexpr (std::is_signed_v<U>) {
      value = static_cast<E>(JsonReadSigned(json, std::numeric_limits<U>::min(),
                                            std::numeric_limits<U>::max(), &TypeName<E>, context));
    } else {
      value = static_cast<E>(
          JsonReadUnsigned(json, std::numeric_limits<U>::max(), &TypeName<E>, context));
    }
    return;
  }
  context.FailConversion(json, TypeName<E>());
}

template <class T>
void ReadItems(const Json& json, std::vector<T>& items, JsonReadContext& context) {
  const JsonArray& array = json.AsArray();
  std::vector<T> result;
  result.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    PathScope scope(context, i);
    T item{};
    JsonRead(array[i], item, context);
    result.push_back(std::move(item));
  }
  items = std::move(result);
}

}  // namespace json_record_detail

// The walkers behind RT_JSON_DEFINE: always walk T's own description.
template <class T>
requires IsRecord<T> Json RecordToJson(const T& record, const JsonWriteOptions& options = {}) {
  Json out = Json::NewObject();
  JsonObject& members = out.AsObject();
  ForEachMember<T>(MemberOrder::BaseFirst, [&](const auto& member) {
    if (!json_record_detail::Included(member, options.style, false)) return;
    members.Set(std::string(json_record_detail::JsonName(member)),
                JsonWrite(member.Get(record), options));
  });
  return out;
}

template <class T>
requires IsRecord<T>
void RecordFromJson(const Json& json, T& record, JsonReadContext& context) {
  if (json.IsNull()) {
    record = T{};
    return;
  }
  const JsonObject* object = json.TryGetObject();
  if (object == nullptr) context.FailConversion(json, TypeName<T>());
  ForEachMember<T>(MemberOrder::BaseFirst, [&](const auto& member) {
    using M = std::decay_t<decltype(member)>;
    if (!json_record_detail::Included(member, context.Options().style, true)) return;
    const std::string_view name = json_record_detail::JsonName(member);
    const Json* found = context.FindMember(*object, name);
    if (found == nullptr) return;
    json_record_detail::PathScope scope(context, name);
    if constexpr (M::kIsField) {
      JsonRead(*found, member.Ref(record), context);
    } else if constexpr (M::kCanSet) {
      typename M::ValueType value = member.Get(record);
      JsonRead(*found, value, context);
      member.Set(record, std::move(value));
    }
  });
}

template <class T>
Json JsonWrite(const T& value, const JsonWriteOptions& options) {
  namespace detail = json_record_detail;
  [[maybe_unused]] const bool engine = options.style == JsonRecordStyle::EngineSerializer;
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (detail::HasTraits<T>) {
    return JsonTraits<T>::Write(value, options);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>) {
    static_assert(detail::kUnsupported<T>, "a character member has no JSON form here");
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, NStr>) {
    return value.IsNull() && !engine ? Json() : Json(value.Value());
  } else if constexpr (detail::kIsOptional<T>) {
    return value ? JsonWrite(*value, options) : Json();
  } else if constexpr (detail::kIsVector<T>) {
    JsonArray items;
    items.reserve(value.size());
    for (const auto& item : value) items.push_back(JsonWrite(item, options));
    return Json(std::move(items));
  } else if constexpr (detail::kIsNList<T>) {
    return value.IsNull() && !engine ? Json() : JsonWrite(value.Items(), options);
  } else if constexpr (detail::kIsHashSet<T>) {
    JsonArray items;
    for (const auto& item : value) items.push_back(JsonWrite(item, options));
    return Json(std::move(items));
  } else if constexpr (detail::kIsRef<T>) {
    return value ? JsonWrite(*value, options) : Json();
  } else if constexpr (detail::IsMap<T>) {
    JsonObject members;
    for (const auto& [key, item] : value) {
      members.Set(detail::KeyText(key), JsonWrite(item, options));
    }
    return Json(std::move(members));
  } else if constexpr (IsRecord<T>) {
    if constexpr (detail::HasHooks<T>) {
      return ToJson(value, options);
    } else {
      return RecordToJson(value, options);
    }
  } else {
    static_assert(detail::kUnsupported<T>, "no JSON form for this member type");
  }
}

template <class T>
void JsonRead(const Json& json, T& value, JsonReadContext& context) {
  namespace detail = json_record_detail;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (detail::HasTraits<T>) {
    JsonTraits<T>::Read(json, value, context);
  } else if constexpr (std::is_same_v<T, bool>) {
    value = JsonReadBool(json, context);
  } else if constexpr (std::is_enum_v<T>) {
    detail::ReadEnum(json, value, context);
  } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>) {
    static_assert(detail::kUnsupported<T>, "a character member has no JSON form here");
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    value = static_cast<T>(JsonReadSigned(json, std::numeric_limits<T>::min(),
                                          std::numeric_limits<T>::max(), &TypeName<T>, context));
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(
        JsonReadUnsigned(json, std::numeric_limits<T>::max(), &TypeName<T>, context));
  } else if constexpr (std::is_same_v<T, float>) {
    value = JsonReadFloat(json, &TypeName<T>, context);
  } else if constexpr (std::is_same_v<T, double>) {
    value = JsonReadDouble(json, &TypeName<T>, context);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = JsonReadText(json, context).value_or(std::string());
  } else if constexpr (std::is_same_v<T, NStr>) {
    auto text = JsonReadText(json, context);
    value = text ? NStr(std::move(*text)) : NStr();
  } else if constexpr (detail::kIsOptional<T>) {
    using U = typename T::value_type;
    const std::string* text = json.TryGetString();
    const bool empty_text = text != nullptr && text->empty() && !std::is_same_v<U, std::string>;
    if (json.IsNull() || empty_text) {
      value.reset();
    } else {
      U item{};
      JsonRead(json, item, context);
      value = std::move(item);
    }
  } else if constexpr (detail::kIsVector<T>) {
    if (json.IsNull()) {
      value.clear();
    } else if (json.IsArray()) {
      detail::ReadItems(json, value, context);
    } else {
      context.FailConversion(json, TypeName<T>());
    }
  } else if constexpr (detail::kIsNList<T>) {
    if (json.IsNull()) {
      value.SetNull();
    } else if (json.IsArray()) {
      detail::ReadItems(json, value.Mutable(), context);
    } else {
      context.FailConversion(json, TypeName<T>());
    }
  } else if constexpr (detail::kIsHashSet<T>) {
    if (!json.IsNull() && !json.IsArray()) context.FailConversion(json, TypeName<T>());
    value.Clear();  // in place, so the set keeps its comparer
    if (json.IsNull()) return;
    const JsonArray& array = json.AsArray();
    for (std::size_t i = 0; i < array.size(); ++i) {
      detail::PathScope scope(context, i);
      typename T::value_type item{};
      JsonRead(array[i], item, context);
      value.Add(std::move(item));
    }
  } else if constexpr (detail::kIsRef<T>) {
    using U = typename T::element_type;
    if (json.IsNull()) {
      value.reset();
    } else {
      auto fresh = std::make_shared<U>();
      JsonRead(json, *fresh, context);
      value = std::move(fresh);
    }
  } else if constexpr (detail::IsMap<T>) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    const JsonObject* object = json.TryGetObject();
    if (object == nullptr && !json.IsNull()) context.FailConversion(json, TypeName<T>());
    // Cleared in place, so the map keeps its comparer.
    detail::MapClear(value);
    if (object == nullptr) return;
    for (const JsonMember& member : *object) {
      detail::PathScope scope(context, member.name);
      V item{};
      JsonRead(member.value, item, context);
      detail::MapSet(value, detail::KeyFromText<K>(member.name, context), std::move(item));
    }
  } else if constexpr (IsRecord<T>) {
    if constexpr (detail::HasHooks<T>) {
      FromJson(json, value, context);
    } else {
      RecordFromJson(json, value, context);
    }
  } else {
    static_assert(detail::kUnsupported<T>, "no JSON form for this member type");
  }
}

template <class T>
void JsonRead(const Json& json, T& value, const JsonReadOptions& options = {}) {
  JsonReadContext context(options);
  JsonRead(json, value, context);
}

// A new T (its defaults) filled from json.
template <class T>
T JsonReadAs(const Json& json, const JsonReadOptions& options = {}) {
  T value{};
  JsonRead(json, value, options);
  return value;
}

// JSON text of a value, and a value from JSON text (JsonReaderException for bad text).
template <class T>
std::string JsonSerialize(const T& value, JsonFormatting formatting = JsonFormatting::None,
                          const JsonWriteOptions& options = {}) {
  return JsonWrite(value, options).ToString(formatting);
}

template <class T>
T JsonDeserialize(std::string_view text, const JsonReadOptions& options = {}) {
  return JsonReadAs<T>(Json::Parse(text), options);
}

// A deep copy through the JSON form: only what the writer writes is carried over.
template <class T>
T JsonClone(const T& value) {
  return JsonReadAs<T>(JsonWrite(value));
}

}  // namespace rt

// Defines the entry points RT_JSON_DECLARE declared; use in the record's namespace.
#define RT_JSON_DEFINE(Type)                                                           \
  ::rt::Json ToJson(const Type& value, const ::rt::JsonWriteOptions& options) {        \
    return ::rt::RecordToJson(value, options);                                         \
  }                                                                                    \
  void FromJson(const ::rt::Json& json, Type& value, ::rt::JsonReadContext& context) { \
    ::rt::RecordFromJson(json, value, context);                                        \
  }
