// Collection, copy, reflection and debug-text helpers of the platform extensions. A missing
// collection (a null pointer or a null rt::NList) counts as empty instead of failing, so
// optional server lists can be passed straight through.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/type_name.h"

namespace Corvel::Util::Extension {

namespace extension_collections_detail {

template <class C>
int CountOf(const C& collection) {
  if constexpr (requires { collection.Count(); }) {
    return static_cast<int>(collection.Count());
  } else if constexpr (requires { collection.size(); }) {
    return static_cast<int>(collection.size());
  } else {
    return static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
  }
}

template <class C>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const C&>()))>;

template <class T>
const std::vector<T>* Present(const rt::NList<T>& list) {
  return list.IsNull() ? nullptr : &list.Items();
}

}  // namespace extension_collections_detail

// ---- counting, searching, walking ---------------------------------------------------------

template <class C>
int COUNT(const C* collection) {
  return collection == nullptr ? 0 : extension_collections_detail::CountOf(*collection);
}
template <class T>
int COUNT(const rt::NList<T>& collection) {
  return COUNT(extension_collections_detail::Present(collection));
}

// The first element the predicate accepts; T's default when the collection or the predicate
// is missing or nothing matches (a found default cannot be told from "none").
template <class C>
auto Find(const C* collection,
          const std::function<bool(const extension_collections_detail::ElementOf<C>&)>& predicate)
    -> extension_collections_detail::ElementOf<C> {
  using T = extension_collections_detail::ElementOf<C>;
  if (collection == nullptr || !predicate) return T{};
  for (const auto& element : *collection) {
    if (predicate(element)) return element;
  }
  return T{};
}
template <class T>
T Find(const rt::NList<T>& collection,
       const std::type_identity_t<std::function<bool(const T&)>>& predicate) {
  return Find(extension_collections_detail::Present(collection), predicate);
}

// Each element in order; a missing action just walks the collection.
template <class C>
void ForEach(const C* collection,
             const std::function<void(const extension_collections_detail::ElementOf<C>&)>& action) {
  if (collection == nullptr) return;
  for (const auto& element : *collection) {
    if (action) action(element);
  }
}
template <class T>
void ForEach(const rt::NList<T>& collection,
             const std::type_identity_t<std::function<void(const T&)>>& action) {
  ForEach(extension_collections_detail::Present(collection), action);
}

// -1 for a missing list, else the first index of an equal element (-1 when none).
template <class T>
int IndexOf(const std::vector<T>* list, const std::type_identity_t<T>& value) {
  if (list == nullptr) return -1;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] == value) return static_cast<int>(i);
  }
  return -1;
}
template <class T>
int IndexOf(const rt::NList<T>& list, const std::type_identity_t<T>& value) {
  return IndexOf(extension_collections_detail::Present(list), value);
}

// A plain reference test: a destroyed engine object still referenced counts as present.
template <class T>
bool IsNull(const T* nullable) {
  return nullable == nullptr;
}

// A uniformly chosen element, drawn from the engine's shared random generator; T's default
// for a missing collection; rt::IndexOutOfRangeException for an empty one.
template <class C>
auto Random(const C* collection) -> extension_collections_detail::ElementOf<C> {
  using T = extension_collections_detail::ElementOf<C>;
  if (collection == nullptr) return T{};
  const int n = extension_collections_detail::CountOf(*collection);
  const int index = eng::Random::Range(0, n);
  if (index < 0 || index >= n) {
    throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
  auto it = std::begin(*collection);
  std::advance(it, index);
  return *it;
}
template <class T>
T Random(const rt::NList<T>& collection) {
  return Random(extension_collections_detail::Present(collection));
}

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
  T value = std::move(list.at(static_cast<std::size_t>(i)));
  list.at(static_cast<std::size_t>(i)) = std::move(list.at(static_cast<std::size_t>(j)));
  list.at(static_cast<std::size_t>(j)) = std::move(value);
}

// Shuffles in place with rnd.Next(min, max) (an integer in [min, max)). Every arrangement
// is equally likely: position i takes a draw from [i, n). The first draw is the same
// rnd.Next(0, n) as ever and n draws are taken, so a seeded generator is consumed alike.
template <class T, class Rng>
void Shuffle(std::vector<T>& list, Rng& rnd) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) {
    Swap(list, i, rnd.Next(i, n));
  }
}

// ---- JSON copies --------------------------------------------------------------------------
// For records that declare their JSON entry points (RT_JSON_DECLARE).

template <class T>
std::string ToJson(const T& value) {
  return ToJson(value, rt::JsonWriteOptions{}).ToString();
}

// A deep copy through the JSON text: only what the writer writes is carried over.
template <class T>
T Clone(const T& value) {
  T copy{};
  FromJson(rt::Json::Parse(ToJson(value, rt::JsonWriteOptions{}).ToString()), copy,
           rt::JsonReadOptions{});
  return copy;
}

// ---- member-wise copy ---------------------------------------------------------------------

namespace extension_collections_detail {

template <class To, class From>
void AssignMember(To& target, const From& value) {
  if constexpr (std::is_assignable_v<To&, const From&>) {
    target = value;
  } else {
    throw rt::ArgumentException("Object of type '" + rt::TypeName<From>() +
                                "' cannot be converted to type '" + rt::TypeName<To>() + "'.");
  }
}

}  // namespace extension_collections_detail

// Copies every public field of data into the public field of the same name in copy, then
// every readable public property into the writable one of the same name. Members without a
// namesake stay; a namesake of a type that cannot be assigned throws rt::ArgumentException.
template <class Copy, class Data>
requires(rt::IsRecord<Copy>&& rt::IsRecord<Data>) void FieldUpdate(Copy& copy, const Data& data) {
  rt::ForEachMember<Copy>(rt::MemberOrder::Reflection, [&](const auto& target) {
    using TM = std::decay_t<decltype(target)>;
    if constexpr (TM::kIsField) {
      if (!target.IsPublic()) return;
      rt::ForEachMember<Data>(rt::MemberOrder::Reflection, [&](const auto& source) {
        using SM = std::decay_t<decltype(source)>;
        if constexpr (SM::kIsField) {
          if (!source.IsPublic() || source.Name() != target.Name()) return;
          extension_collections_detail::AssignMember(target.Ref(copy), source.Get(data));
        }
      });
    }
  });
  rt::ForEachMember<Copy>(rt::MemberOrder::Reflection, [&](const auto& target) {
    using TM = std::decay_t<decltype(target)>;
    if constexpr (!TM::kIsField && TM::kCanSet) {
      if (!target.IsPublic()) return;
      rt::ForEachMember<Data>(rt::MemberOrder::Reflection, [&](const auto& source) {
        using SM = std::decay_t<decltype(source)>;
        if constexpr (!SM::kIsField) {
          if (!source.IsPublic() || source.Name() != target.Name()) return;
          using Value = typename TM::ValueType;
          Value value{};
          extension_collections_detail::AssignMember(value, source.Get(data));
          target.Set(copy, std::move(value));
        }
      });
    }
  });
}

// ---- enumeration member attributes --------------------------------------------------------

// The attribute Attr on the member that value names, or nothing (an undefined value, a
// combination of flags, or a member without it). Attr names its marker in kAttributeName
// and is built from the marker's value text:
//   struct Attr_X { static constexpr std::string_view kAttributeName = "Attr_X";
//                   explicit Attr_X(std::string_view value); };
template <class Attr, rt::NamedEnum E>
std::optional<Attr> GetEnumAttribute(E value) {
  const std::optional<std::string_view> marker = rt::GetEnumAttribute(value, Attr::kAttributeName);
  if (!marker) return std::nullopt;
  return Attr(*marker);
}

// ---- texts --------------------------------------------------------------------------------

// "a=1, b=2" gives {a: 1, b: 2}. Pieces are split at every "," and trimmed, then split at
// "="; a piece without "=" throws rt::IndexOutOfRangeException, a repeated key
// rt::ArgumentException. Empty text gives an empty dictionary.
rt::Dictionary<std::string, std::string> ConvertStringToDictionary(std::string_view dictString);

// "a=1,b=2"; "" for an empty dictionary; a missing one throws rt::NullReferenceException.
template <class K, class V, class Cmp>
std::string ConvertDictionaryToString(const rt::Dictionary<K, V, Cmp>* dictionary) {
  if (dictionary == nullptr) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  std::string text;
  for (const auto& [key, value] : *dictionary) text += rt::Format("{0}={1},", key, value);
  if (!text.empty()) text.pop_back();
  return text;
}

// "{a:1}{b:2}"; "" for an empty dictionary; a missing one throws rt::NullReferenceException.
template <class K, class V, class Cmp>
std::string ToLog(const rt::Dictionary<K, V, Cmp>* dictionary) {
  if (dictionary == nullptr) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  std::string text;
  for (const auto& [key, value] : *dictionary) text += rt::Format("{{{0}:{1}}}", key, value);
  return text;
}

// The collection's type name, ":", then "{item}" per item; "" for a missing collection.
template <class C>
std::string ToCollectionString(const C* collection) {
  if (collection == nullptr) return {};
  std::string text = rt::TypeName<C>() + ":";
  for (const auto& item : *collection) text += rt::Format("{{{0}}}", item);
  return text;
}

// Whether target holds word (its surrounding white space removed), ordinally ignoring case.
// An empty or all-space word is always found.
bool ContainsIgnoreCase(std::string_view target, std::string_view word);

}  // namespace Corvel::Util::Extension
