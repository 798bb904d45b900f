// One-line text dumps of request values for the log: member values in member order (base
// members first), lists as "[IList],(i:0,v) ...[~IList] ", dictionaries as
// "[Dict],(k:..,v:..) [~Dict] ", nested records between "[Short]" and "[~Short] ". Members
// marked "secret" and SecretText values print as the fixed mask, never their values, so a dump
// never carries a password, code, key, card or token.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/type_name.h"
#include "net/wire/argument_tuple.h"
#include "net/wire/secret_text.h"

namespace Corvel::Wire {

class RecordDump {
 public:
  template <class T>
  static void AppendObj(std::string& text, const T& value) {
    rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&](const auto& member) {
      using M = std::decay_t<decltype(member)>;
      if (member.IsIgnored() || member.Key().IsNone()) return;
      if (member.HasMarker("secret")) {
        text.append(SecretText::kMask).append(", ");
        return;
      }
      AppendLog<typename M::ValueType>(text, member.Get(value));
    });
  }

  template <class T>
  static void AppendLog(std::string& text, const T& value) {
    if constexpr (IsSimple<T>) {
      text.append(SimpleText(value)).append(", ");
    } else if constexpr (IsOptional<T>) {
      // An absent optional argument shows nothing, as an absent list does.
      if (value) AppendLog(text, *value);
    } else if constexpr (IsPointer<T>) {
      using E = typename T::element_type;
      const std::string name = ShortName<E>();
      text.append("[").append(name).append("]");
      if (value) AppendObj(text, *value);
      text.append("[~").append(name).append("] ");
    } else if constexpr (IsDictionary<T>) {
      if (std::begin(value) == std::end(value)) return;
      text.append("[Dict]");
      for (const auto& [key, item] : value) {
        text.append(",(k:").append(Inline(key)).append(",v:").append(Inline(item)).append(") ");
      }
      text.append("[~Dict] ");
    } else if constexpr (IsCollection<T>) {
      using E = std::decay_t<decltype(*std::begin(value))>;
      if constexpr (std::is_same_v<E, uint8_t>) {
        return;
      } else {
        if (std::begin(value) == std::end(value)) return;
        text.append("[IList]");
        int index = 0;
        for (const auto& item : value)
          text.append(",(i:")
              .append(std::to_string(index++))
              .append(",")
              .append(Inline(item))
              .append(") ");
        text.append("[~IList] ");
      }
    } else if constexpr (rt::IsRecord<T>) {
      const std::string name = ShortName<T>();
      text.append("[").append(name).append("]");
      AppendObj(text, value);
      text.append("[~").append(name).append("] ");
    } else {
      static_assert(sizeof(T) == 0, "no dump for this member type");
    }
  }

  // A request value as a diagnostic dump shows it: a record's members; the arguments of an
  // operation with several parameters in parameter order; any other value as one value.
  template <class T>
  static std::string Dump(const T& value) {
    std::string text;
    if constexpr (rt::IsRecord<T>) {
      AppendObj(text, value);
    } else if constexpr (IsArgumentTuple<T>) {
      text.append("[ArgumentTuple]");
      std::apply([&text](const auto&... items) { (AppendLog(text, items), ...); }, value.items);
      text.append("[~ArgumentTuple] ");
    } else {
      AppendLog(text, value);
    }
    return text;
  }

 private:
  template <class T>
  struct ArgumentTupleTrait : std::false_type {};
  template <class... Ts>
  struct ArgumentTupleTrait<ArgumentTuple<Ts...>> : std::true_type {};
  template <class T>
  static constexpr bool IsArgumentTuple = ArgumentTupleTrait<T>::value;
  template <class T>
  struct OptionalTrait : std::false_type {};
  template <class E>
  struct OptionalTrait<std::optional<E>> : std::true_type {};
  template <class T>
  static constexpr bool IsOptional = OptionalTrait<T>::value;
  template <class T>
  struct PointerTrait : std::false_type {};
  template <class E>
  struct PointerTrait<std::shared_ptr<E>> : std::true_type {};
  template <class T>
  static constexpr bool IsPointer = PointerTrait<T>::value;
  template <class T>
  static constexpr bool IsDictionary = requires {
    typename T::key_type;
    typename T::mapped_type;
  };
  template <class T>
  static constexpr bool IsCollection = !std::is_same_v<T, std::string> && requires(const T& v) {
    std::begin(v);
    std::end(v);
  };
  template <class T>
  static constexpr bool IsSimple = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                   std::is_same_v<T, std::string> || std::is_same_v<T, rt::NStr> ||
                                   std::is_same_v<T, SecretText> ||
                                   (!IsCollection<T> && !rt::IsRecord<T> && !IsPointer<T> &&
                                    requires(const T& v) {
                                      { v.ToString() } -> std::convertible_to<std::string>;
                                    });

  template <class T>
  static std::string SimpleText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
      return rt::ToString(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, rt::NStr>) {
      return value.Value();
    } else {
      return value.ToString();  // SecretText gives its mask
    }
  }

  // An element or entry: its simple text, or its dump without the trailing separator.
  template <class T>
  static std::string Inline(const T& value) {
    if constexpr (IsSimple<T>) {
      return SimpleText(value);
    } else {
      std::string text;
      AppendLog(text, value);
      return text;
    }
  }

  template <class T>
  static std::string ShortName() {
    std::string name = rt::TypeName<T>();
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
  }
};

}  // namespace Corvel::Wire
