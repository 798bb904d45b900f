// A header-less record codec for fixed-layout messages whose both ends share the record
// types: the members back to back from offset 0, little-endian, with no structure hash, no
// array lengths and no text. Arrays are read into the target's existing arrays up to their
// own length; lists and dictionaries carry an int32 count (checked against the bytes left).
//
// The top-level record takes only members marked "member" (inherited ones first, except those
// declared by a type whose full name contains "AsyncSocketClass"); nested records, array and
// list elements take every field. Every value must be present: a none member fails.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/type_name.h"
#include "foundation/save/data_serializer.h"
#include "foundation/save/packet_bytes.h"
#include "foundation/save/proto_exception.h"

namespace packet_serializer_detail {

template <class T>
inline constexpr bool kIsNumber =
    data_serializer_detail::kIsNumber<T> || std::is_same_v<T, uint64_t>;

bool IsAsyncSocketClass(std::string_view full_name);
// Writes the image to the stream, flushes it and closes it when it is a file; a stream that
// refuses the bytes throws rt::IOException rather than losing the record silently.
void WriteAndClose(std::ostream& stream, std::span<const uint8_t> image);
// Every byte left in the stream; a stream that fails before its end throws rt::IOException.
std::vector<uint8_t> ReadToEnd(std::istream& stream);
// Remembers, per "DeclaringType.member", whether the member is marked; the first sight wins.
bool RememberMember(const std::string& key, bool marked);
[[noreturn]] void ThrowNone();

}  // namespace packet_serializer_detail

class PacketSerializer {
 public:
  PacketSerializer() = delete;

  // Zeroes the buffer, writes the top-level members from offset 0, returns the byte count.
  template <class T>
  static int Write(std::span<uint8_t> buffer, const T& value) {
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    packet_bytes::PrintLine(rt::TypeName<T>());
    int position = 0;
    TopLevel<T>(false,
                [&](const auto& m) { WriteObject(buffer, position, m.Get(value), m.Rank()); });
    return position;
  }
  template <class T>
  static void Serialize(std::span<uint8_t> buffer, const T& value, int& size) {
    size = Write(buffer, value);
  }
  template <class T>
  static std::vector<uint8_t> Serialize(int size, const T& value, int& count) {
    std::vector<uint8_t> buffer(static_cast<std::size_t>(size));
    count = Write(std::span<uint8_t>(buffer), value);
    return buffer;
  }

  // The stream forms go through a buffer of the size the fixed-layout messages are sized for.
  static constexpr int kStreamBufferSize = 10240;

  template <class T>
  static int Write(std::ostream& stream, const T& value) {
    packet_bytes::PrintLine("TypeSerializer.Write");
    std::vector<uint8_t> buffer(kStreamBufferSize);
    const int count = Write(std::span<uint8_t>(buffer), value);
    packet_serializer_detail::WriteAndClose(
        stream, std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(count)));
    return count;
  }
  template <class T>
  static void Serialize(std::ostream& stream, const T& value, int& size) {
    size = Write(stream, value);
  }

  // A stream that ends before the record does fails as a short buffer does.
  template <class T>
  static T& Read(std::istream& stream, T& target) {
    const std::vector<uint8_t> buffer = packet_serializer_detail::ReadToEnd(stream);
    return Read(std::span<const uint8_t>(buffer), target);
  }
  template <class T>
  static T& Deserialize(std::istream& stream, T& target) {
    return Read(stream, target);
  }

  static void ULongToStream(std::span<uint8_t> b, int& p, uint64_t v) {
    packet_bytes::Put(b, p, v, 8);
  }
  static uint64_t StreamToULong(std::span<const uint8_t> b, int& p) {
    return packet_bytes::Get(b, p, 8);
  }

  template <class T>
  static T& Read(std::span<const uint8_t> buffer, T& target) {
    packet_bytes::PrintLine(rt::TypeName<T>());
    int position = 0;
    TopLevel<T>(true,
                [&](const auto& m) { ReadObject(buffer, position, m.Ref(target), m.Rank()); });
    return target;
  }
  template <class T>
  static T& Deserialize(std::span<const uint8_t> buffer, T& target) {
    return Read(buffer, target);
  }

  template <class T>
  static void WriteObject(std::span<uint8_t> b, int& p, const T& v, int rank = 0) {
    if constexpr (data_serializer_detail::kIsSequence<T>) {
      if (data_serializer_detail::IsNone(v)) packet_serializer_detail::ThrowNone();
      const auto& items = data_serializer_detail::Items(v);
      using E = typename std::decay_t<decltype(items)>::value_type;
      if (rank >= 2) {
        if constexpr (data_serializer_detail::kIsSequence<E>) {
          for (const auto& row : items) {
            for (const auto& item : data_serializer_detail::Items(row)) WriteObject(b, p, item, 0);
          }
          return;
        }
      }
      if (rank == 0) {
        // A list: its count, then each element (a list of lists nests its own counts).
        DataSerializer::IntToStream(b, p, static_cast<int32_t>(items.size()));
        for (const auto& item : items) {
          if constexpr (data_serializer_detail::kIsOtherGeneric<E> || rt::IsDictionary<E>) {
            // Other generic elements write nothing.
          } else {
            WriteObject(b, p, item, 0);
          }
        }
        return;
      }
      for (const auto& item : items) WriteObject(b, p, item, 0);
    } else if constexpr (std::is_same_v<T, bool>) {
      DataSerializer::BoolToStream(b, p, v);
    } else if constexpr (packet_serializer_detail::kIsNumber<T>) {
      WriteNumber(b, p, v);
    } else if constexpr (std::is_same_v<T, char16_t>) {
      packet_bytes::Put(b, p, v, 2);
    } else if constexpr (std::is_enum_v<T>) {
      constexpr int width = data_serializer_detail::EnumWidth<T>();
      if constexpr (width > 0) {
        packet_bytes::Put(
            b, p,
            static_cast<uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(v)),
            width);
      }
    } else if constexpr (rt::IsDictionary<T>) {
      DataSerializer::IntToStream(b, p, v.Count());
      for (const auto& [key, item] : v) {
        WriteObject(b, p, key, 0);
        using V = typename T::mapped_type;
        if constexpr (rt::IsDictionary<V>) {
          // The reader has no form for a dictionary value.
          throw ProtoException("Impossible Type");
        } else {
          WriteObject(b, p, item, 0);
        }
      }
    } else if constexpr (data_serializer_detail::kIsOtherGeneric<T>) {
    } else if constexpr (data_serializer_detail::kIsText<T>) {
      throw rt::NotSupportedException("Text is not supported by the packet serializer.");
    } else if constexpr (rt::IsRef<T>) {
      if (v == nullptr) packet_serializer_detail::ThrowNone();
      WriteObject(b, p, *v, 0);
    } else if constexpr (rt::IsRecord<T>) {
      AllMembers<T>([&](const auto& m) { WriteObject(b, p, m.Get(v), m.Rank()); });
    } else {
      static_assert(data_serializer_detail::kAlwaysFalse<T>, "no packet encoding for this type");
    }
  }

  template <class T>
  static void ReadObject(std::span<const uint8_t> b, int& p, T& v, int rank = 0) {
    if constexpr (data_serializer_detail::kIsSequence<T>) {
      if (data_serializer_detail::IsNone(v)) packet_serializer_detail::ThrowNone();
      auto& items = data_serializer_detail::MutableItems(v);
      using E = typename std::decay_t<decltype(items)>::value_type;
      if (rank >= 2) {
        if constexpr (data_serializer_detail::kIsSequence<E>) {
          for (auto& row : items) {
            for (auto& item : data_serializer_detail::MutableItems(row)) ReadObject(b, p, item, 0);
          }
          return;
        }
      }
      if (rank == 0) {
        // Appends: the list is not cleared.
        const int32_t count = DataSerializer::StreamToInt(b, p);
        packet_bytes::CheckCount(b, p, count, DataSerializer::MinWidth<E>(0), "List");
        for (int32_t i = 0; i < count; ++i) {
          if constexpr (data_serializer_detail::kIsOtherGeneric<E> || rt::IsDictionary<E>) {
            // Nothing was written for these elements.
          } else {
            E item = data_serializer_detail::Fresh<E>();
            ReadObject(b, p, item, 0);
            items.push_back(std::move(item));
          }
        }
        return;
      }
      for (auto& item : items) ReadObject(b, p, item, 0);
    } else if constexpr (std::is_same_v<T, bool>) {
      v = DataSerializer::StreamToBool(b, p);
    } else if constexpr (packet_serializer_detail::kIsNumber<T>) {
      v = ReadNumber<T>(b, p);
    } else if constexpr (std::is_same_v<T, char16_t>) {
      v = static_cast<char16_t>(packet_bytes::Get(b, p, 2));
    } else if constexpr (std::is_enum_v<T>) {
      using U = std::underlying_type_t<T>;
      constexpr int width = data_serializer_detail::EnumWidth<T>();
      if constexpr (width > 0) {
        v = static_cast<T>(
            static_cast<U>(static_cast<std::make_unsigned_t<U>>(packet_bytes::Get(b, p, width))));
      }
    } else if constexpr (rt::IsDictionary<T>) {
      using K = typename T::key_type;
      using V = typename T::mapped_type;
      const int32_t count = DataSerializer::StreamToInt(b, p);
      packet_bytes::CheckCount(b, p, count,
                               DataSerializer::MinWidth<K>(0) + DataSerializer::MinWidth<V>(0),
                               "Dictionary");
      for (int32_t i = 0; i < count; ++i) {
        K key = data_serializer_detail::Fresh<K>();
        ReadObject(b, p, key, 0);
        V item = data_serializer_detail::Fresh<V>();
        if constexpr (rt::IsDictionary<V>) {
          DataSerializer::StreamToInt(b, p);
          eng::Log::Error("Impossible Type");
          continue;
        } else if constexpr (data_serializer_detail::kIsOtherGeneric<V>) {
          DataSerializer::StreamToInt(b, p);
          continue;
        } else {
          ReadObject(b, p, item, 0);
        }
        v.Add(std::move(key), std::move(item));
      }
    } else if constexpr (data_serializer_detail::kIsOtherGeneric<T>) {
    } else if constexpr (data_serializer_detail::kIsText<T>) {
      throw rt::NotSupportedException("Text is not supported by the packet serializer.");
    } else if constexpr (rt::IsRef<T>) {
      if (v == nullptr) packet_serializer_detail::ThrowNone();
      ReadObject(b, p, *v, 0);
    } else if constexpr (rt::IsRecord<T>) {
      AllMembers<T>([&](const auto& m) { ReadObject(b, p, m.Ref(v), m.Rank()); });
    } else {
      static_assert(data_serializer_detail::kAlwaysFalse<T>, "no packet encoding for this type");
    }
  }

 private:
  // Nested records: every field, inherited first, then own.
  template <class T, class Fn>
  static void AllMembers(Fn&& fn) {
    for (bool inherited : {true, false}) {
      rt::ForEachMember<T>(rt::MemberOrder::Reflection, [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (M::kIsField) {
          if (std::is_same_v<typename M::DeclaringType, T> != inherited) fn(m);
        }
      });
    }
  }

  // The top-level record: marked fields only, with the "AsyncSocketClass" exclusions.
  template <class T, class Fn>
  static void TopLevel(bool reading, Fn&& fn) {
    const bool own_skipped =
        reading && packet_serializer_detail::IsAsyncSocketClass(rt::TypeName<T>());
    for (bool inherited : {true, false}) {
      rt::ForEachMember<T>(rt::MemberOrder::Reflection, [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (M::kIsField) {
          using D = typename M::DeclaringType;
          const bool own = std::is_same_v<D, T>;
          if (own == inherited) return;
          const std::string declaring = rt::TypeName<D>();
          if (inherited && packet_serializer_detail::IsAsyncSocketClass(declaring)) return;
          if (!inherited && own_skipped) return;
          if (!packet_serializer_detail::RememberMember(declaring + "." + std::string(m.Name()),
                                                        m.HasMarker("member")))
            return;
          fn(m);
        }
      });
    }
  }

  template <class T>
  static void WriteNumber(std::span<uint8_t> b, int& p, T v) {
    if constexpr (std::is_same_v<T, float>) {
      DataSerializer::FloatToStream(b, p, v);
    } else if constexpr (std::is_same_v<T, double>) {
      DataSerializer::DoubleToStream(b, p, v);
    } else {
      packet_bytes::Put(b, p, static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)),
                        sizeof(T));
    }
  }
  template <class T>
  static T ReadNumber(std::span<const uint8_t> b, int& p) {
    if constexpr (std::is_same_v<T, float>) {
      return DataSerializer::StreamToFloat(b, p);
    } else if constexpr (std::is_same_v<T, double>) {
      return DataSerializer::StreamToDouble(b, p);
    } else {
      return static_cast<T>(
          static_cast<std::make_unsigned_t<T>>(packet_bytes::Get(b, p, sizeof(T))));
    }
  }
};
