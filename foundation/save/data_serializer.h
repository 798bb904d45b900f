// The packet image codec of the platform saves: a 32-bit hash of the record type's member
// layout, then the selected members back to back, little-endian, with counts only for texts,
// arrays, lists and dictionaries. FORMAT.md beside this file gives the layout and an example.
//
// Records publish their members through rt::Describe. The record marker "contract" limits the
// members to those marked "member"; without it every field is taken except those marked
// "ignore". The ignore marker counts as a member marker under "contract", as its attribute
// derives from the member attribute. Only fields take part (properties hold no storage), in
// the managed reflection order: own fields, then the non-private fields of the bases.
//
// A member whose value is none (a null rt::NStr, rt::NList or rt::Ref) is skipped on writing,
// and a target member that is none is skipped on reading: records read back as written only
// when their constructors give every reference member the same nullness it was saved with.
//
// Counts read from an image are checked against the bytes that remain before anything is
// allocated; a short or foreign image fails with an exception, never a read past its end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/hash_set.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/type_name.h"
#include "engine/runtime/utf16.h"
#include "foundation/core/singleton.h"
#include "foundation/save/packet_bytes.h"
#include "foundation/save/proto_exception.h"

namespace data_serializer_detail {

template <class T>
inline constexpr bool kAlwaysFalse = false;

// The numbers the image stores in their own width.
template <class T>
inline constexpr bool kIsNumber =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t> ||
    std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

template <class T>
inline constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, rt::NStr>;

template <class T>
inline constexpr bool kIsOtherGeneric = rt::IsHashSet<T> || rt::IsOptional<T>;

// Width of an enumeration's encoding: its 32-bit or 8-bit underlying value, otherwise nothing.
template <class E>
constexpr int EnumWidth() {
  using U = std::underlying_type_t<E>;
  if constexpr (sizeof(U) == 4) {
    return 4;
  } else if constexpr (std::is_same_v<U, uint8_t>) {
    return 1;
  } else {
    return 0;
  }
}

template <class T>
bool IsNone(const T& value) {
  if constexpr (std::is_same_v<T, rt::NStr> || rt::IsNList<T>) {
    return value.IsNull();
  } else if constexpr (rt::IsRef<T>) {
    return value == nullptr;
  } else {
    return false;
  }
}

// The element container behind an array or list member: the vector itself, or the items of a
// non-null rt::NList.
template <class T>
const auto& Items(const T& value) {
  if constexpr (rt::IsNList<T>) {
    if (value.IsNull())
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    return value.Items();
  } else {
    return value;
  }
}
template <class T>
auto& MutableItems(T& value) {
  if constexpr (rt::IsNList<T>) {
    return value.Mutable();
  } else {
    return value;
  }
}

template <class T>
struct ElementOf {
  using Type = void;
};
template <class T, class A>
struct ElementOf<std::vector<T, A>> {
  using Type = T;
};
template <class T>
struct ElementOf<rt::NList<T>> {
  using Type = T;
};
template <class T>
using Element = typename ElementOf<T>::Type;

template <class T>
inline constexpr bool kIsSequence = rt::IsStdVector<T> || rt::IsNList<T>;

template <class T>
std::string InnermostName() {
  if constexpr (kIsSequence<T>) {
    return InnermostName<Element<T>>();
  } else {
    return rt::ShortTypeName<T>();
  }
}

// Whether a member takes part in the image of record type R.
template <class R, class M>
bool IsSelected(const M& member) {
  static const bool contract = rt::RecordInfo<R>().markers.Has("contract");
  if (contract) return member.HasMarker("member") || member.HasMarker("ignore");
  return !member.HasMarker("ignore");
}

// The .NET Framework string hash over UTF-16 code units (ASCII here).
int32_t StringHash(std::string_view text);

template <class T>
T Fresh() {
  if constexpr (std::is_same_v<T, rt::NStr>) {
    return rt::NStr(std::string());
  } else if constexpr (rt::IsNList<T>) {
    return T::Empty();
  } else if constexpr (rt::IsRef<T>) {
    return std::make_shared<typename T::element_type>();
  } else {
    return T{};
  }
}

}  // namespace data_serializer_detail

class DataSerializer : public Util::Runtime::Singleton<DataSerializer> {
 public:
  enum class LOG_TYPE { NONE = 0, DEBUG = 1, MEMBER_NAME = 2, GENERIC_INFO = 3 };

  void SetLogType(LOG_TYPE type) { mLogType = type; }
  LOG_TYPE LogType() const { return mLogType; }

  // Zeroes the buffer, writes the image of value from offset 0 and returns its length.
  template <class T>
  int Write(std::span<uint8_t> buffer, const T& value) {
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    int position = 0;
    WriteTypeStructureHashCode<T>(buffer, position);
    if (mLogType >= LOG_TYPE::DEBUG) packet_bytes::PrintLine(rt::TypeName<T>());
    WriteCustomType(buffer, position, value);
    return position;
  }
  template <class T>
  void Serialize(std::span<uint8_t> buffer, const T& value, int& size) {
    size = Write(buffer, value);
  }

  // Fills target from the image at position; nullptr (with the error logged) when the stored
  // structure hash is 0 or not the type's.
  template <class T>
  T* Read(std::span<const uint8_t> buffer, int& position, T& target) {
    if (!ReadTypeStructureHashCode<T>(buffer, position)) {
      eng::Log::Error("Mismatch type hash code. - " + rt::ShortTypeName<T>());
      return nullptr;
    }
    ReadCustomType(buffer, position, target);
    return &target;
  }
  template <class T>
  T* Read(std::span<const uint8_t> buffer, T& target) {
    int position = 0;
    return Read(buffer, position, target);
  }
  template <class T>
  T* Deserialize(std::span<const uint8_t> source, T& target) {
    return Read(source, target);
  }

  template <class T>
  void WriteTypeStructureHashCode(std::span<uint8_t> buffer, int& position) {
    IntToStream(buffer, position, GetClassStructureHashCode<T>());
  }
  template <class T>
  bool ReadTypeStructureHashCode(std::span<const uint8_t> buffer, int& position) {
    const int32_t stored = StreamToInt(buffer, position);
    return stored != 0 && stored == GetClassStructureHashCode<T>();
  }

  template <class T>
  int32_t GetClassStructureHashCode() {
    auto found = m_typeStructureHashCodeContainer.find(typeid(T));
    if (found != m_typeStructureHashCodeContainer.end()) return found->second;
    std::string descriptor;
    AddFieldsSize<T>(descriptor);
    const int32_t hash = data_serializer_detail::StringHash(descriptor);
    m_typeStructureHashCodeContainer.emplace(typeid(T), hash);
    return hash;
  }

  // The structure descriptor of a record type: the token of every selected member's type.
  template <class T>
  static void AddFieldsSize(std::string& builder) {
    rt::ForEachMember<T>(rt::MemberOrder::Reflection, [&builder](const auto& m) {
      using M = std::decay_t<decltype(m)>;
      if constexpr (M::kIsField) {
        if (data_serializer_detail::IsSelected<T>(m)) {
          AddFieldSize<typename M::ValueType>(builder, m.Rank());
        }
      }
    });
  }

  // The token of one member type; rank > 0 for a managed array of that many dimensions.
  template <class T>
  static void AddFieldSize(std::string& builder, int rank = 0) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    if (rank > 0) {
      if constexpr (kIsSequence<T>) {
        if (rank == 1) {
          builder += 'A';
          AddFieldSize<Element<T>>(builder, 0);
        } else {
          AddArrayToken<T>(builder, rank);
        }
        return;
      } else {
        throw ProtoException("An array member must be held in a vector");
      }
    }
    if constexpr (std::is_same_v<T, bool>) {
      builder += '4';
    } else if constexpr (std::is_same_v<T, char16_t>) {
      builder += '1';
    } else if constexpr (std::is_same_v<T, uint64_t>) {
      builder += '8';
    } else if constexpr (kIsNumber<T>) {
      builder += std::to_string(sizeof(T));
    } else if constexpr (std::is_enum_v<T>) {
      builder += 'E';
      AddFieldSize<std::underlying_type_t<T>>(builder, 0);
    } else if constexpr (kIsText<T>) {
      builder += "41";
    } else if constexpr (kIsSequence<T> || rt::IsHashSet<T>) {
      builder += "GAL1";
      AddFieldSize<typename T::value_type>(builder, 0);
    } else if constexpr (rt::IsOptional<T>) {
      builder += "GAL1";
      AddFieldSize<typename T::value_type>(builder, 0);
    } else if constexpr (rt::IsDictionary<T>) {
      builder += "GAL2";
      AddFieldSize<typename T::key_type>(builder, 0);
      AddFieldSize<typename T::mapped_type>(builder, 0);
    } else if constexpr (rt::IsRef<T>) {
      AddFieldsSize<typename T::element_type>(builder);
    } else if constexpr (rt::IsRecord<T>) {
      AddFieldsSize<T>(builder);
    } else {
      static_assert(kAlwaysFalse<T>, "no packet token for this member type");
    }
  }

  // ---- writing ---------------------------------------------------------------------------

  // Encodes a value by its declared type (rank > 0: a managed array).
  template <class T>
  void WriteObject(std::span<uint8_t> buffer, int& position, const T& value, int rank = 0) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    if (rank > 0) {
      if constexpr (kIsSequence<T>) {
        WriteArray(buffer, position, Items(value), rank);
        return;
      } else {
        throw ProtoException("An array member must be held in a vector");
      }
    }
    if constexpr (std::is_same_v<T, bool>) {
      BoolToStream(buffer, position, value);
    } else if constexpr (kIsNumber<T>) {
      WriteNumber(buffer, position, value);
    } else if constexpr (kIsText<T>) {
      if (IsNone(value)) ThrowNone();
      WriteText(buffer, position, value);
    } else if constexpr (std::is_enum_v<T>) {
      WriteEnum(buffer, position, value);
    } else if constexpr (kIsSequence<T>) {
      if (IsNone(value)) ThrowNone();
      const auto& items = Items(value);
      if (mLogType >= LOG_TYPE::GENERIC_INFO)
        LogGeneric("List write", rt::TypeName<T>(), items.size());
      IntToStream(buffer, position, static_cast<int32_t>(items.size()));
      for (const auto& item : items) WriteObject(buffer, position, item, 0);
    } else if constexpr (rt::IsDictionary<T>) {
      if (mLogType >= LOG_TYPE::GENERIC_INFO) {
        LogGeneric("Dictionary write", rt::TypeName<T>(), static_cast<std::size_t>(value.Count()));
      }
      IntToStream(buffer, position, value.Count());
      for (const auto& [key, item] : value) {
        WriteObject(buffer, position, key, 0);
        WriteObject(buffer, position, item, 0);
      }
    } else if constexpr (kIsOtherGeneric<T>) {
      // Other generic types have no encoding.
    } else if constexpr (rt::IsRef<T>) {
      if (IsNone(value)) ThrowNone();
      WriteCustomType(buffer, position, *value);
    } else if constexpr (rt::IsRecord<T>) {
      WriteCustomType(buffer, position, value);
    } else {
      static_assert(kAlwaysFalse<T>, "no packet encoding for this type (char, ulong, ...)");
    }
  }

  // A nested record: the inherited members, then the record's own.
  template <class T>
  void WriteCustomType(std::span<uint8_t> buffer, int& position, const T& record) {
    for (bool inherited : {true, false}) {
      rt::ForEachMember<T>(rt::MemberOrder::Reflection, [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (M::kIsField) {
          if (std::is_same_v<typename M::DeclaringType, T> == inherited) return;
          if (!IsProtoMember<T>(m, record)) return;
          WriteObject(buffer, position, m.Get(record), m.Rank());
        }
      });
    }
  }

  // ---- reading ---------------------------------------------------------------------------

  // Decodes into a value by the type it holds (rank > 0: a managed array).
  template <class T>
  void ReadObject(std::span<const uint8_t> buffer, int& position, T& value, int rank = 0) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    if (rank > 2) {
      std::string name =
          InnermostName<T>() + "[" + std::string(static_cast<std::size_t>(rank - 1), ',') + "]";
      throw ProtoException("Arrays are only supported in two dimensions or less. - name : " + name +
                           ", dimensions - " + std::to_string(rank));
    }
    if (rank > 0) {
      if constexpr (kIsSequence<T>) {
        if (rank == 1) {
          ReadArray(buffer, position, MutableItems(value));
        } else {
          ReadArray2(buffer, position, MutableItems(value));
        }
        return;
      } else {
        throw ProtoException("An array member must be held in a vector");
      }
    }
    if constexpr (std::is_same_v<T, bool>) {
      value = StreamToBool(buffer, position);
    } else if constexpr (kIsNumber<T>) {
      value = ReadNumber<T>(buffer, position);
    } else if constexpr (kIsText<T>) {
      if (IsNone(value)) ThrowNone();
      value = ReadText(buffer, position);
    } else if constexpr (std::is_enum_v<T>) {
      ReadEnum(buffer, position, value);
    } else if constexpr (kIsSequence<T>) {
      auto& items = MutableItems(value);
      const int32_t count = StreamToInt(buffer, position);
      if (mLogType >= LOG_TYPE::GENERIC_INFO)
        LogGeneric("List read", rt::TypeName<T>(), static_cast<std::size_t>(count));
      packet_bytes::CheckCount(buffer, position, count, MinWidth<Element<T>>(0), "List");
      items.clear();
      items.reserve(static_cast<std::size_t>(count));
      for (int32_t i = 0; i < count; ++i)
        items.push_back(ReadGenericObject<Element<T>>(buffer, position));
    } else if constexpr (rt::IsDictionary<T>) {
      using K = typename T::key_type;
      using V = typename T::mapped_type;
      const int32_t count = StreamToInt(buffer, position);
      if (mLogType >= LOG_TYPE::GENERIC_INFO)
        LogGeneric("Dictionary read", rt::TypeName<T>(), static_cast<std::size_t>(count));
      packet_bytes::CheckCount(buffer, position, count, MinWidth<K>(0) + MinWidth<V>(0),
                               "Dictionary");
      value.Clear();
      for (int32_t i = 0; i < count; ++i) {
        K key = ReadGenericObject<K>(buffer, position);
        V item = ReadGenericObject<V>(buffer, position);
        value.Add(std::move(key), std::move(item));
      }
    } else if constexpr (kIsOtherGeneric<T>) {
      // Nothing was written for it.
    } else if constexpr (rt::IsRef<T>) {
      if (IsNone(value)) ThrowNone();
      ReadCustomType(buffer, position, *value);
    } else if constexpr (rt::IsRecord<T>) {
      ReadCustomType(buffer, position, value);
    } else {
      static_assert(kAlwaysFalse<T>, "no packet encoding for this type (char, ulong, ...)");
    }
  }

  // A nested record, read in place.
  template <class T>
  void ReadCustomType(std::span<const uint8_t> buffer, int& position, T& record) {
    for (bool inherited : {true, false}) {
      rt::ForEachMember<T>(rt::MemberOrder::Reflection, [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (M::kIsField) {
          if (std::is_same_v<typename M::DeclaringType, T> == inherited) return;
          if (!IsProtoMember<T>(m, record)) return;
          ReadObject(buffer, position, m.Ref(record), m.Rank());
        }
      });
    }
  }

  // A fresh value of T (the empty text, a constructed record or collection, zero), decoded.
  template <class T>
  T ReadGenericObject(std::span<const uint8_t> buffer, int& position) {
    T value = data_serializer_detail::Fresh<T>();
    ReadObject(buffer, position, value, 0);
    return value;
  }

  // Whether a member of record R takes part and holds a value; logs it in MEMBER_NAME mode.
  template <class R, class M>
  bool IsProtoMember(const M& member, const R& record) {
    if (!data_serializer_detail::IsSelected<R>(member)) return false;
    if (data_serializer_detail::IsNone(member.Get(record))) return false;
    if (mLogType >= LOG_TYPE::MEMBER_NAME) LogMember(rt::ShortTypeName<R>(), member.Name());
    return true;
  }

  // Smallest number of bytes a fresh value of T takes in an image: counts are checked
  // against it, so a count can never make the reader allocate more than the image holds.
  template <class T>
  static int64_t MinWidth(int rank) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    if (rank > 0) return 4 * static_cast<int64_t>(rank);
    if constexpr (std::is_same_v<T, bool>) {
      return 1;
    } else if constexpr (kIsNumber<T>) {
      return sizeof(T);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumWidth<T>();
    } else if constexpr (kIsText<T> || kIsSequence<T> || rt::IsDictionary<T>) {
      return 4;
    } else if constexpr (rt::IsRecord<T>) {
      static const int64_t width = [] {
        int64_t sum = 0;
        rt::ForEachMember<T>(rt::MemberOrder::Reflection, [&sum](const auto& m) {
          using M = std::decay_t<decltype(m)>;
          using V = typename M::ValueType;
          if constexpr (M::kIsField && !std::is_same_v<V, rt::NStr> && !rt::IsNList<V> &&
                        !rt::IsRef<V>) {
            if (IsSelected<T>(m)) sum += MinWidth<V>(m.Rank());
          }
        });
        return sum;
      }();
      return width;
    } else {
      return 0;  // other generics, and references that may be none
    }
  }

  // ---- scalars ---------------------------------------------------------------------------

  static void ByteToStream(std::span<uint8_t> b, int& p, uint8_t v) {
    packet_bytes::Put(b, p, v, 1);
  }
  static void SByteToStream(std::span<uint8_t> b, int& p, int8_t v) {
    packet_bytes::Put(b, p, static_cast<uint8_t>(v), 1);
  }
  static void BoolToStream(std::span<uint8_t> b, int& p, bool v) {
    packet_bytes::Put(b, p, v ? 1 : 0, 1);
  }
  static void ShortToStream(std::span<uint8_t> b, int& p, int16_t v) {
    packet_bytes::Put(b, p, static_cast<uint16_t>(v), 2);
  }
  static void UShortToStream(std::span<uint8_t> b, int& p, uint16_t v) {
    packet_bytes::Put(b, p, v, 2);
  }
  static void IntToStream(std::span<uint8_t> b, int& p, int32_t v) {
    packet_bytes::Put(b, p, static_cast<uint32_t>(v), 4);
  }
  static void UIntToStream(std::span<uint8_t> b, int& p, uint32_t v) {
    packet_bytes::Put(b, p, v, 4);
  }
  static void LongToStream(std::span<uint8_t> b, int& p, int64_t v) {
    packet_bytes::Put(b, p, static_cast<uint64_t>(v), 8);
  }
  static void FloatToStream(std::span<uint8_t> b, int& p, float v) {
    packet_bytes::PutFloat(b, p, v);
  }
  static void DoubleToStream(std::span<uint8_t> b, int& p, double v) {
    packet_bytes::PutDouble(b, p, v);
  }
  static void MultiByteToStream(std::span<uint8_t> b, int& p, std::span<const uint8_t> v,
                                int count);
  static void MultiSByteToStream(std::span<uint8_t> b, int& p, std::span<const int8_t> v,
                                 int count);
  [[noreturn]] static void MultiSByteToStream(std::span<uint8_t> b, int& p,
                                              std::span<const char16_t> v, int count);
  static void CharToStream(std::span<uint8_t> b, int& p, std::span<const char16_t> units);
  static void EnumToStream(std::span<uint8_t>, int&) {}

  static uint8_t StreamToByte(std::span<const uint8_t> b, int& p) {
    return static_cast<uint8_t>(packet_bytes::Get(b, p, 1));
  }
  static int8_t StreamToSByte(std::span<const uint8_t> b, int& p) {
    return static_cast<int8_t>(packet_bytes::Get(b, p, 1));
  }
  static bool StreamToBool(std::span<const uint8_t> b, int& p) {
    return packet_bytes::Get(b, p, 1) != 0;
  }
  static int16_t StreamToShort(std::span<const uint8_t> b, int& p) {
    return static_cast<int16_t>(packet_bytes::Get(b, p, 2));
  }
  static uint16_t StreamToUShort(std::span<const uint8_t> b, int& p) {
    return static_cast<uint16_t>(packet_bytes::Get(b, p, 2));
  }
  static int32_t StreamToInt(std::span<const uint8_t> b, int& p) {
    return static_cast<int32_t>(packet_bytes::Get(b, p, 4));
  }
  static uint32_t StreamToUInt(std::span<const uint8_t> b, int& p) {
    return static_cast<uint32_t>(packet_bytes::Get(b, p, 4));
  }
  static int64_t StreamToLong(std::span<const uint8_t> b, int& p) {
    return static_cast<int64_t>(packet_bytes::Get(b, p, 8));
  }
  static float StreamToFloat(std::span<const uint8_t> b, int& p) {
    return packet_bytes::GetFloat(b, p);
  }
  static double StreamToDouble(std::span<const uint8_t> b, int& p) {
    return packet_bytes::GetDouble(b, p);
  }
  static std::vector<uint8_t> StreamToMultiByte(std::span<const uint8_t> b, int& p, int count);
  static std::vector<int8_t> StreamToMultiSByte(std::span<const uint8_t> b, int& p, int count);
  static std::vector<char16_t> StreamToChar(std::span<const uint8_t> b, int& p, int count);

 private:
  friend class Util::Runtime::Singleton<DataSerializer>;
  DataSerializer() = default;

  [[noreturn]] static void ThrowNone();
  void LogMember(std::string_view type_name, std::string_view member_name) const;
  void LogGeneric(std::string_view what, const std::string& full_name, std::size_t count) const;
  static void WriteText(std::span<uint8_t> buffer, int& position, std::string_view text);
  static std::string ReadText(std::span<const uint8_t> buffer, int& position);

  template <class T>
  static void WriteNumber(std::span<uint8_t> b, int& p, T v) {
    if constexpr (std::is_same_v<T, float>) {
      FloatToStream(b, p, v);
    } else if constexpr (std::is_same_v<T, double>) {
      DoubleToStream(b, p, v);
    } else {
      packet_bytes::Put(b, p, static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)),
                        sizeof(T));
    }
  }
  template <class T>
  static T ReadNumber(std::span<const uint8_t> b, int& p) {
    if constexpr (std::is_same_v<T, float>) {
      return StreamToFloat(b, p);
    } else if constexpr (std::is_same_v<T, double>) {
      return StreamToDouble(b, p);
    } else {
      return static_cast<T>(
          static_cast<std::make_unsigned_t<T>>(packet_bytes::Get(b, p, sizeof(T))));
    }
  }
  template <class E>
  static void WriteEnum(std::span<uint8_t> b, int& p, E v) {
    constexpr int width = data_serializer_detail::EnumWidth<E>();
    if constexpr (width > 0) {
      packet_bytes::Put(
          b, p,
          static_cast<uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(v)),
          width);
    }
  }
  template <class E>
  static void ReadEnum(std::span<const uint8_t> b, int& p, E& v) {
    using U = std::underlying_type_t<E>;
    constexpr int width = data_serializer_detail::EnumWidth<E>();
    if constexpr (width > 0) {
      v = static_cast<E>(
          static_cast<U>(static_cast<std::make_unsigned_t<U>>(packet_bytes::Get(b, p, width))));
    }
  }

  // Lengths of each dimension, following the first element down.
  template <class V>
  static void CollectDimensions(const V& items, int levels, std::vector<int32_t>& out) {
    out.push_back(static_cast<int32_t>(items.size()));
    if (levels <= 1) return;
    if constexpr (data_serializer_detail::kIsSequence<typename V::value_type>) {
      if (items.empty()) {
        out.insert(out.end(), static_cast<std::size_t>(levels - 1), 0);
      } else {
        CollectDimensions(data_serializer_detail::Items(items.front()), levels - 1, out);
      }
    } else {
      throw ProtoException("An array member must be held in nested vectors");
    }
  }

  template <class T>
  static void AddArrayToken(std::string& builder, int rank) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    if constexpr (kIsSequence<T>) {
      if (rank == 1) {
        builder += 'A';
        AddFieldSize<Element<T>>(builder, 0);
      } else {
        AddArrayToken<Element<T>>(builder, rank - 1);
      }
    } else {
      throw ProtoException("An array member must be held in nested vectors");
    }
  }

  template <class V>
  void WriteArray(std::span<uint8_t> buffer, int& position, const V& items, int rank) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    using E = typename V::value_type;
    std::vector<int32_t> dimensions;
    CollectDimensions(items, rank, dimensions);
    for (int32_t length : dimensions) IntToStream(buffer, position, length);
    if (rank == 1) {
      if constexpr (std::is_same_v<E, char16_t>) {
        CharToStream(buffer, position, items);
      } else if constexpr (std::is_same_v<E, bool> || kIsNumber<E> || std::is_enum_v<E>) {
        for (const auto& item : items) WriteObject(buffer, position, item, 0);
      } else if constexpr (rt::IsRecord<E>) {
        if (rt::RecordInfo<E>().markers.Has("struct")) {
          throw rt::NotSupportedException("Arrays of structs cannot be written: " +
                                          rt::TypeName<E>());
        }
        for (const auto& item : items) WriteObject(buffer, position, item, 0);
      } else {
        for (const auto& item : items) WriteObject(buffer, position, item, 0);
      }
      return;
    }
    if (rank == 2) {
      if constexpr (kIsSequence<E>) {
        using E2 = Element<E>;
        if constexpr (std::is_same_v<E2, bool> || std::is_same_v<E2, float>) {
          for (const auto& row : items) {
            if (static_cast<int32_t>(Items(row).size()) != dimensions[1]) {
              throw rt::ArgumentException("A two-dimensional array must be rectangular.");
            }
            for (const auto& item : Items(row)) WriteObject(buffer, position, item, 0);
          }
          return;
        }
      }
    }
    throw rt::NotSupportedException("Arrays of " + std::to_string(rank) + " dimensions of " +
                                    InnermostName<V>() + " cannot be written.");
  }

  template <class V>
  void ReadArray(std::span<const uint8_t> buffer, int& position, V& items) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    using E = typename V::value_type;
    const int32_t length = StreamToInt(buffer, position);
    packet_bytes::CheckCount(buffer, position, length, MinWidth<E>(0), "Array");
    const auto n = static_cast<std::size_t>(length);
    if constexpr (std::is_same_v<E, char16_t> || std::is_same_v<E, bool> || kIsNumber<E> ||
                  std::is_enum_v<E>) {
      // Values: a stored length other than the target's gives a new array of that length.
      if (items.size() != n) items.assign(n, E{});
      if constexpr (std::is_same_v<E, char16_t>) {
        std::vector<char16_t> units = StreamToChar(buffer, position, length);
        std::copy(units.begin(), units.end(), items.begin());
      } else {
        for (auto& item : items) ReadObject(buffer, position, item, 0);
      }
    } else {
      // References: a shorter target grows with fresh elements of its first element's type
      // (so an empty target cannot grow); elements past the stored length stay as they are.
      if (items.size() < n) {
        if (items.empty())
          throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
        if (IsNone(items.front())) ThrowNone();
        // One fresh element each: copies of one would share a single object when E is a
        // reference.
        while (items.size() < n) items.push_back(Fresh<E>());
      }
      for (std::size_t i = 0; i < n; ++i) ReadObject(buffer, position, items[i], 0);
    }
  }

  template <class V>
  void ReadArray2(std::span<const uint8_t> buffer, int& position, V& rows) {
    using namespace data_serializer_detail;  // NOLINT: function scope only
    const int32_t d0 = StreamToInt(buffer, position);
    const int32_t d1 = StreamToInt(buffer, position);
    if constexpr (kIsSequence<typename V::value_type>) {
      using E = Element<typename V::value_type>;
      const int64_t width = MinWidth<E>(0);
      if (d0 < 0 || d1 < 0) throw ProtoException("Negative array dimension");
      packet_bytes::CheckCount(buffer, position, static_cast<int64_t>(d0) * d1, width, "Array");
      if (d1 == 0) packet_bytes::CheckCount(buffer, position, d0, 0, "Array");
      auto same_shape = [&] {
        if (rows.size() != static_cast<std::size_t>(d0)) return false;
        for (const auto& row : rows) {
          if (Items(row).size() != static_cast<std::size_t>(d1)) return false;
        }
        return true;
      };
      if constexpr (std::is_same_v<E, bool> || std::is_same_v<E, float> ||
                    std::is_same_v<E, uint8_t>) {
        if (!same_shape()) {
          rows.assign(static_cast<std::size_t>(d0), typename V::value_type{});
          for (auto& row : rows) MutableItems(row).assign(static_cast<std::size_t>(d1), E{});
        }
        for (auto& row : rows) {
          for (auto& item : MutableItems(row)) ReadObject(buffer, position, item, 0);
        }
        return;
      } else if constexpr (rt::IsRecord<E>) {
        if (!same_shape())
          throw ProtoException(
              "The stored dimensions of a two-dimensional array of records differ from the "
              "target's.");
        for (auto& row : rows) {
          for (auto& item : MutableItems(row)) ReadObject(buffer, position, item, 0);
        }
        return;
      }
    }
    throw rt::NotSupportedException("Two-dimensional arrays of " + InnermostName<V>() +
                                    " cannot be read.");
  }

  LOG_TYPE mLogType = LOG_TYPE::NONE;
  std::unordered_map<std::type_index, int32_t> m_typeStructureHashCodeContainer;
};
