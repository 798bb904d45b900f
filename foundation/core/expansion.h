// Date texts of the cash screens: reading a server date in any of the forms the server and
// older clients wrote (UTC), writing one back, and the cash texts of whole amounts. And
// tolerant list helpers: a list passed by pointer may be absent (null); an element is
// present unless it is a null pointer or handle, or an engine object that was destroyed.
//
//   rt::DateTime when;
//   if (!DX::Expansion::TryParseUtcTime(text, when)) { /* when is the server's now */ }
//   DX::Expansion::SyncList(&views, &items, reuse, add, hide);
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/number_parse.h"

namespace DX {

class Expansion {
 public:
  Expansion() = delete;

  // Tried in turn: the round-trip form ("o"); exactly "yyyy-MM-ddTHH:mm:ss.fffffffZ",
  // "yyyy-MM-dd HH:mm:ssZ", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss",
  // "MM/dd/yyyy HH:mm:ss"; then a free reading; all in the invariant culture, a text without
  // zone taken as UTC. The result is UTC; on failure it is the server's current time and
  // the answer false. Never throws.
  static bool TryParseUtcTime(std::string_view dateString, rt::DateTime& result);
  static rt::DateTime FromEpochSeconds(std::string_view timeStr);
  // Whether the date of timeStr is before today's (before yesterday's) date on the device.
  static bool IsYesterday(std::string_view timeStr);
  static bool MoreThanADay(std::string_view timeStr);
  // The invariant general text ("MM/dd/yyyy HH:mm:ss"), which TryParseUtcTime reads back.
  static std::string ToEpochSecondsStr(rt::DateTime time);
  // The cash text of value with the region's symbol; formatString is not used.
  static std::string FormatDividedValue(int value, std::string_view formatString);
  static std::string FormatDollarInExchange(int value);

  // True when equal; else whether thisStr, with every match of the regular expression
  // targetStr removed, is an optional underscore and digits (false when nothing matches).
  // A malformed expression throws rt::ArgumentException.
  static bool IsStartWith(std::string_view thisStr, std::string_view targetStr);

  // Whether an element is there: not a null pointer or handle; with alsoDestroyed, not an
  // engine object that was destroyed either.
  template <class T>
  static bool IsPresent(const T& value, bool alsoDestroyed = true) {
    if constexpr (std::is_pointer_v<T>) {
      if (value == nullptr) return false;
      if constexpr (std::is_base_of_v<eng::Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return !alsoDestroyed || value->IsAlive();
      }
      return true;
    } else if constexpr (requires {
                           value.Get();
                           value.IsAlive();
                         }) {  // eng::ObjPtr
      return alsoDestroyed ? value.Get() != nullptr : static_cast<bool>(value.RawHandle());
    } else if constexpr (requires { value == nullptr; }) {
      return !(value == nullptr);
    } else {
      return true;
    }
  }

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
  }
  // An element at index (0 ≤ index < count) that is not null.
  template <class T>
  static bool IsOnIndex(const std::vector<T>* list, int index) {
    return list != nullptr && index >= 0 && index < static_cast<int>(list->size()) &&
           IsPresent((*list)[static_cast<size_t>(index)], false);
  }
  // As above; value is the element on true and T's default on false.
  template <class T>
  static bool IsOnIndex(const std::vector<T>* list, int index, T& value) {
    if (IsOnIndex(list, index)) {
      value = (*list)[static_cast<size_t>(index)];
      return true;
    }
    value = T{};
    return false;
  }

  // call(value) when value is present (and not destroyed) and call is set.
  template <class T, class F>
  static void CheckNoEmpty(const T& value, F&& call) {
    if constexpr (requires { static_cast<bool>(call); }) {
      if (!call) return;
    }
    if (IsPresent(value)) call(value);
  }
  // Every non-null element of a sequence, in order (destroyed objects not tested); nothing for
  // an absent sequence.
  template <std::ranges::input_range R, class F>
  static void CheckNoEmptyAll(const R* source, F&& call) {
    if (source == nullptr) return;
    for (const auto& element : *source) {
      if (IsPresent(element, false)) call(element);
    }
  }
  // Each present, live element by index, read again for the call.
  template <class T, class F>
  static void CheckNoEmpty(const std::vector<T>* list, F&& call) {
    if (IsNullOrEmpty(list)) return;
    for (size_t i = 0; i < list->size(); ++i) {
      if (IsPresent((*list)[i])) call((*list)[i]);
    }
  }
  // The element at index when inside the list and not null.
  template <class T, class F>
  static void CheckNoEmpty(const std::vector<T>* list, int index, F&& call) {
    if (IsOnIndex(list, index)) call((*list)[static_cast<size_t>(index)]);
  }

  // The first index whose element matches; -1 when none does or the array is absent.
  template <class T, class P>
  static int FindIndex(const std::vector<T>* array, P&& match) {
    if (array == nullptr) return -1;
    for (size_t i = 0; i < array->size(); ++i) {
      if (match((*array)[i])) return static_cast<int>(i);
    }
    return -1;
  }
  // An element at an index drawn with the engine's integer random range. An empty list
  // throws rt::ArgumentOutOfRangeException.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    const int index = eng::Random::Range(0, static_cast<int32_t>(list.size()));
    if (index < 0 || index >= static_cast<int>(list.size())) {
      throw rt::ArgumentOutOfRangeException("Index was out of range. (Parameter 'index')");
    }
    return list[static_cast<size_t>(index)];
  }
  // The elements' texts joined with split; "" for an absent or empty list. A null element
  // throws rt::NullReferenceException.
  template <class T>
  static std::string ListToString(const std::vector<T>* list, char split) {
    std::string text;
    if (IsNullOrEmpty(list)) return text;
    for (size_t i = 0; i < list->size(); ++i) {
      if (!IsPresent((*list)[i], false)) {
        throw rt::NullReferenceException("Object reference not set to an instance of an object.");
      }
      if (i > 0) text += split;
      if constexpr (std::is_pointer_v<T>) {
        text += rt::Format("{0}", *(*list)[i]);
      } else {
        text += rt::Format("{0}", (*list)[i]);
      }
    }
    return text;
  }
  // The text cut at every split (empty pieces kept), each piece converted to T in the current
  // culture (numbers, enumeration names, texts); empty for an empty text. A piece that does
  // not convert throws rt::ArgumentException carrying the parse failure.
  template <class T>
  static std::vector<T> StringToList(std::string_view str, char split) {
    std::vector<T> list;
    if (str.empty()) return list;
    size_t start = 0;
    for (;;) {
      const size_t end = str.find(split, start);
      const std::string_view piece =
          str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      list.push_back(ConvertPiece<T>(piece));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return list;
  }
  template <class T>
  static std::vector<T> StringToArray(std::string_view str, char split) {
    return StringToList<T>(str, split);
  }

  // For each index below the larger count (taken at the start): onReplace(i) when self has an
  // element there and i is below the count of datas, onHide(i) when it has one and i is not,
  // onAddNew(i) when self has none there. Unset callbacks are skipped.
  template <class T1, class T2>
  static void SyncList(const std::vector<T1>* self, const std::vector<T2>* datas,
                       const std::function<void(int)>& onReplace,
                       const std::function<void(int)>& onAddNew,
                       const std::function<void(int)>& onHide) {
    const int selfCount = self ? static_cast<int>(self->size()) : 0;
    const int dataCount = datas ? static_cast<int>(datas->size()) : 0;
    const int n = std::max(selfCount, dataCount);
    for (int i = 0; i < n; ++i) {
      const int dataNow = datas ? static_cast<int>(datas->size()) : 0;
      if (IsOnIndex(self, i)) {
        const auto& call = i < dataNow ? onReplace : onHide;
        if (call) call(i);
      } else if (onAddNew) {
        onAddNew(i);
      }
    }
  }

  // Every member of the enumeration in ascending order of their values taken as unsigned.
  template <rt::NamedEnum E>
  static std::vector<E> ToEnumList(E /*value*/) {
    return rt::GetValues<E>();
  }
  // A lazy view that walks the list when iterated.
  template <class T>
  static auto ToIEnumerable(const std::vector<T>& list) {
    return std::views::all(list);
  }

 private:
  template <class T>
  static T ConvertPiece(std::string_view piece) {
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(piece);
    } else if constexpr (rt::NamedEnum<T>) {
      T value{};
      if (!rt::TryParse(piece, value)) {
        throw rt::ArgumentException(std::string(piece) + " is not a valid value for " +
                                    "the enumeration.");
      }
      return value;
    } else {
      static_assert(std::is_arithmetic_v<T>, "pieces convert to numbers, enumerations or texts");
      try {
        return rt::Parse<T>(piece, rt::Culture::Current());
      } catch (const rt::Exception& failure) {
        throw rt::ArgumentException(
            std::string(piece) + " is not a valid value for the element type.", failure);
      }
    }
  }
};

}  // namespace DX
