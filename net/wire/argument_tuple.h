// The request value of an operation with two or more parameters: one array with an element
// per parameter, in parameter order, each in its parameter's own encoding. Unlike a value
// tuple, reading it is lenient: elements the array lacks keep the zero value of their type
// (0, false, an absent reference, enum value 0, decimal zero) and extra elements are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/net/message_pack_serializer.h"

namespace Corvel::Wire {

template <class... Ts>
struct ArgumentTuple {
  static_assert(sizeof...(Ts) >= 2, "one argument travels alone, none as nil");

  std::tuple<Ts...> items{};

  ArgumentTuple() = default;
  explicit ArgumentTuple(Ts... values) : items(std::move(values)...) {}

  template <std::size_t I>
  const auto& Get() const {
    return std::get<I>(items);
  }
};

}  // namespace Corvel::Wire

namespace eng {

template <class... Ts>
struct MessagePackFormatter<Corvel::Wire::ArgumentTuple<Ts...>> {
  using Tuple = Corvel::Wire::ArgumentTuple<Ts...>;

  static void Write(MessagePackWriter& w, const Tuple& v) {
    w.WriteArrayHeader(static_cast<uint32_t>(sizeof...(Ts)));
    std::apply([&w](const auto&... items) { (MessagePackWrite(w, items), ...); }, v.items);
  }

  static void Read(MessagePackReader& r, Tuple& v) {
    if (r.IsNil()) throw MessagePackException("Data is Nil, an argument tuple can not be null.");
    message_pack_detail::NestingScope scope(r);
    const uint32_t count = r.ReadArrayHeader();
    v.items = std::tuple<Ts...>{};
    ReadElements(r, v, count, std::index_sequence_for<Ts...>{});
    for (uint32_t i = static_cast<uint32_t>(sizeof...(Ts)); i < count; ++i) r.Skip();
  }

 private:
  template <std::size_t... I>
  static void ReadElements(MessagePackReader& r, Tuple& v, uint32_t count,
                           std::index_sequence<I...>) {
    ((I < count ? MessagePackRead(r, std::get<I>(v.items)) : void()), ...);
  }
};

}  // namespace eng
