// MessagePack for the client's values: primitives, texts, byte arrays, instants, decimals,
// lists, dictionaries, nullables, tuples, and described records (rt::Describe) as arrays
// indexed by integer keys or maps keyed by text. The forms are those of FORMAT.md; reading is
// tolerant where the record layout may differ between client and server (extra or missing
// elements) and strict where a value cannot be represented (nil for a value type, a value
// of another family, an integer outside the target, a repeated map key, too deep nesting).
//
// Formatters are found by type: MessagePackFormatter<T> has
//   static void Write(MessagePackWriter&, const T&);
//   static void Read(MessagePackReader&, T&);
// and may be specialised for types of other libraries. These are templates: instantiate them
// in .cpp files (a record's header declares its Encode/Decode functions).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/net/message_pack_reader.h"
#include "engine/net/message_pack_record_plan.h"
#include "engine/net/message_pack_writer.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/runtime/type_name.h"

namespace eng {

template <class T, class Enable = void>
struct MessagePackFormatter;

template <class T>
void MessagePackWrite(MessagePackWriter& writer, const T& value) {
  MessagePackFormatter<T>::Write(writer, value);
}

template <class T>
void MessagePackRead(MessagePackReader& reader, T& value) {
  MessagePackFormatter<T>::Read(reader, value);
}

class MessagePackSerializerOptions;

class MessagePackSerializer {
 public:
  // Through the formatter that the options' resolver finds for T (message_pack_resolver.h
  // defines these); a type no resolver serves fails with MessagePackException.
  template <class T>
  static std::vector<uint8_t> Serialize(const T& value,
                                        const MessagePackSerializerOptions& options);
  template <class T>
  static T Deserialize(std::span<const uint8_t> bytes, const MessagePackSerializerOptions& options);

  template <class T>
  static std::vector<uint8_t> Serialize(const T& value) {
    MessagePackWriter writer;
    writer.Reserve(256);
    MessagePackWrite(writer, value);
    return writer.TakeBytes();
  }
  // Reads one value; bytes after it are ignored, as the serializer does for one message.
  template <class T>
  static T Deserialize(std::span<const uint8_t> bytes) {
    T value{};
    MessagePackReader reader(bytes);
    MessagePackRead(reader, value);
    return value;
  }
  template <class T>
  static void Deserialize(std::span<const uint8_t> bytes, T& value) {
    MessagePackReader reader(bytes);
    MessagePackRead(reader, value);
  }
};

namespace message_pack_detail {

// Nesting of records and collections counts against the reader's limit.
class NestingScope {
 public:
  explicit NestingScope(MessagePackReader& reader) : reader_(reader) { reader_.EnterNested(); }
  ~NestingScope() { reader_.LeaveNested(); }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;

 private:
  MessagePackReader& reader_;
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

}  // namespace message_pack_detail

// ---- primitives ------------------------------------------------------------------------------

template <>
struct MessagePackFormatter<bool> {
  static void Write(MessagePackWriter& w, bool v) { w.WriteBool(v); }
  static void Read(MessagePackReader& r, bool& v) { v = r.ReadBool(); }
};

template <class T>
struct MessagePackFormatter<T,
                            std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(MessagePackWriter& w, T v) {
    if constexpr (std::is_signed_v<T>) {
      w.WriteInt(static_cast<int64_t>(v));
    } else {
      w.WriteUInt(static_cast<uint64_t>(v));
    }
  }
  static void Read(MessagePackReader& r, T& v) {
    if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, long long>) {
      v = static_cast<T>(r.ReadInt64());
    } else if constexpr (std::is_same_v<T, uint64_t> || std::is_same_v<T, unsigned long long>) {
      v = static_cast<T>(r.ReadUInt64());
    } else if constexpr (std::is_same_v<T, int32_t>) {
      v = r.ReadInt32();
    } else if constexpr (std::is_same_v<T, uint32_t>) {
      v = r.ReadUInt32();
    } else if constexpr (std::is_same_v<T, int16_t>) {
      v = r.ReadInt16();
    } else if constexpr (std::is_same_v<T, uint16_t>) {
      v = r.ReadUInt16();
    } else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, signed char>) {
      v = r.ReadInt8();
    } else if constexpr (std::is_same_v<T, char>) {
      v = static_cast<char>(r.ReadInt16());
    } else {
      v = r.ReadUInt8();
    }
  }
};

// Enums travel as their number, never their name.
template <class T>
struct MessagePackFormatter<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static void Write(MessagePackWriter& w, T v) { MessagePackWrite(w, static_cast<Underlying>(v)); }
  static void Read(MessagePackReader& r, T& v) {
    Underlying raw{};
    MessagePackRead(r, raw);
    v = static_cast<T>(raw);
  }
};

template <>
struct MessagePackFormatter<float> {
  static void Write(MessagePackWriter& w, float v) { w.WriteFloat32(v); }
  static void Read(MessagePackReader& r, float& v) { v = r.ReadFloat32(); }
};

template <>
struct MessagePackFormatter<double> {
  static void Write(MessagePackWriter& w, double v) { w.WriteFloat64(v); }
  static void Read(MessagePackReader& r, double& v) { v = r.ReadFloat64(); }
};

// A plain std::string never is nil; a nil read gives "".
template <>
struct MessagePackFormatter<std::string> {
  static void Write(MessagePackWriter& w, const std::string& v) { w.WriteString(v); }
  static void Read(MessagePackReader& r, std::string& v) {
    if (r.TryReadNil()) {
      v.clear();
      return;
    }
    v = r.ReadString();
  }
};

template <>
struct MessagePackFormatter<rt::NStr> {
  static void Write(MessagePackWriter& w, const rt::NStr& v) {
    if (v.IsNull()) {
      w.WriteNil();
    } else {
      w.WriteString(v.Value());
    }
  }
  static void Read(MessagePackReader& r, rt::NStr& v) {
    if (r.TryReadNil()) {
      v.SetNull();
      return;
    }
    v = rt::NStr(r.ReadString());
  }
};

// Byte arrays use the bin family.
template <>
struct MessagePackFormatter<std::vector<uint8_t>> {
  static void Write(MessagePackWriter& w, const std::vector<uint8_t>& v) { w.WriteBinary(v); }
  static void Read(MessagePackReader& r, std::vector<uint8_t>& v) {
    if (r.TryReadNil()) {
      v.clear();
      return;
    }
    v = r.ReadBinary();
  }
};

template <>
struct MessagePackFormatter<rt::NList<uint8_t>> {
  static void Write(MessagePackWriter& w, const rt::NList<uint8_t>& v) {
    if (v.IsNull()) {
      w.WriteNil();
    } else {
      w.WriteBinary(v.Items());
    }
  }
  static void Read(MessagePackReader& r, rt::NList<uint8_t>& v) {
    if (r.TryReadNil()) {
      v.SetNull();
      return;
    }
    v.Mutable() = r.ReadBinary();
  }
};

// Instants: the timestamp extension. A local time is converted to UTC first; an unspecified
// one is taken as it is. Reading gives a UTC time.
template <>
struct MessagePackFormatter<rt::DateTime> {
  static void Write(MessagePackWriter& w, const rt::DateTime& v);
  static void Read(MessagePackReader& r, rt::DateTime& v);
};

// Decimals: their invariant text, keeping the scale ("12.50").
template <>
struct MessagePackFormatter<rt::Decimal> {
  static void Write(MessagePackWriter& w, const rt::Decimal& v);
  static void Read(MessagePackReader& r, rt::Decimal& v);
};

// ---- collections -----------------------------------------------------------------------------

template <class T>
struct MessagePackFormatter<std::vector<T>, std::enable_if_t<!std::is_same_v<T, uint8_t>>> {
  static void Write(MessagePackWriter& w, const std::vector<T>& v) {
    w.WriteArrayHeader(static_cast<uint32_t>(v.size()));
    for (const auto& item : v) MessagePackWrite(w, item);
  }
  static void Read(MessagePackReader& r, std::vector<T>& v) {
    v.clear();
    if (r.TryReadNil()) return;
    message_pack_detail::NestingScope scope(r);
    uint32_t count = r.ReadArrayHeader();
    r.ChargeBuild(count, sizeof(T));
    v.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        // std::vector<bool> hands out proxies, not bool&.
        v.push_back(r.ReadBool());
      } else {
        v.emplace_back();
        MessagePackRead(r, v.back());
      }
    }
  }
};

template <class T>
struct MessagePackFormatter<rt::NList<T>, std::enable_if_t<!std::is_same_v<T, uint8_t>>> {
  static void Write(MessagePackWriter& w, const rt::NList<T>& v) {
    if (v.IsNull()) {
      w.WriteNil();
      return;
    }
    MessagePackWrite(w, v.Items());
  }
  static void Read(MessagePackReader& r, rt::NList<T>& v) {
    if (r.IsNil()) {
      r.ReadNil();
      v.SetNull();
      return;
    }
    MessagePackRead(r, v.Mutable());
  }
};

template <class T, std::size_t N>
struct MessagePackFormatter<std::array<T, N>> {
  static void Write(MessagePackWriter& w, const std::array<T, N>& v) {
    w.WriteArrayHeader(static_cast<uint32_t>(N));
    for (const auto& item : v) MessagePackWrite(w, item);
  }
  static void Read(MessagePackReader& r, std::array<T, N>& v) {
    message_pack_detail::NestingScope scope(r);
    uint32_t count = r.ReadArrayHeader();
    for (uint32_t i = 0; i < count; ++i) {
      if (i < N) {
        MessagePackRead(r, v[i]);
      } else {
        r.Skip();
      }
    }
  }
};

// Entries in the dictionary's enumeration order; a repeated key fails the read.
template <class K, class V, class C>
struct MessagePackFormatter<rt::Dictionary<K, V, C>> {
  static void Write(MessagePackWriter& w, const rt::Dictionary<K, V, C>& v) {
    w.WriteMapHeader(static_cast<uint32_t>(v.Count()));
    for (const auto& entry : v) {
      MessagePackWrite(w, entry.first);
      MessagePackWrite(w, entry.second);
    }
  }
  static void Read(MessagePackReader& r, rt::Dictionary<K, V, C>& v) {
    v.Clear();
    if (r.TryReadNil()) return;
    message_pack_detail::NestingScope scope(r);
    uint32_t count = r.ReadMapHeader();
    // An entry's key and value, and about what the dictionary keeps beside them.
    r.ChargeBuild(count, sizeof(K) + sizeof(V) + 4 * sizeof(void*));
    for (uint32_t i = 0; i < count; ++i) {
      K key{};
      MessagePackRead(r, key);
      V value{};
      MessagePackRead(r, value);
      if (!v.TryAdd(std::move(key), std::move(value))) {
        throw MessagePackException("The map has a repeated key.");
      }
    }
  }
};

// A nullable value: nil when empty.
template <class T>
struct MessagePackFormatter<std::optional<T>> {
  static void Write(MessagePackWriter& w, const std::optional<T>& v) {
    if (!v) {
      w.WriteNil();
    } else {
      MessagePackWrite(w, *v);
    }
  }
  static void Read(MessagePackReader& r, std::optional<T>& v) {
    if (r.TryReadNil()) {
      v.reset();
      return;
    }
    v.emplace();
    MessagePackRead(r, *v);
  }
};

// A value tuple: exactly n elements.
template <class... Ts>
struct MessagePackFormatter<std::tuple<Ts...>> {
  static void Write(MessagePackWriter& w, const std::tuple<Ts...>& v) {
    w.WriteArrayHeader(static_cast<uint32_t>(sizeof...(Ts)));
    std::apply([&w](const auto&... items) { (MessagePackWrite(w, items), ...); }, v);
  }
  static void Read(MessagePackReader& r, std::tuple<Ts...>& v) {
    if (r.IsNil()) throw MessagePackException("Data is Nil, ValueTuple can not be null.");
    message_pack_detail::NestingScope scope(r);
    if (r.ReadArrayHeader() != sizeof...(Ts))
      throw MessagePackException("Invalid ValueTuple count");
    std::apply([&r](auto&... items) { (MessagePackRead(r, items), ...); }, v);
  }
};

// ---- records ---------------------------------------------------------------------------------

namespace message_pack_detail {

template <class T>
bool IsUnionBase() {
  static const bool is_union = [] {
    bool any = false;
    rt::ForEachUnionCase<T>([&any](const auto&) { any = true; });
    return any;
  }();
  return is_union;
}

// The thunks' functions: a field through its member pointer, a property through its
// description; the record comes by address.
template <class T, class C, class V>
void WriteField(const RecordWriter& self, MessagePackWriter& w, const void* record) {
  MessagePackWrite(w, static_cast<const T*>(record)->*(self.template Get<V C::*>()));
}
template <class T, class C, class V>
void ReadField(const RecordReader& self, MessagePackReader& r, void* record) {
  MessagePackRead(r, static_cast<T*>(record)->*(self.template Get<V C::*>()));
}
template <class T, class M>
void WriteProperty(const RecordWriter& self, MessagePackWriter& w, const void* record) {
  MessagePackWrite(w, self.template Get<const M*>()->Get(*static_cast<const T*>(record)));
}
template <class T, class M>
void ReadProperty(const RecordReader& self, MessagePackReader& r, void* record) {
  typename M::ValueType value{};
  MessagePackRead(r, value);
  self.template Get<const M*>()->Set(*static_cast<T*>(record), std::move(value));
}

template <class T>
RecordPlan<T> RecordPlan<T>::Build() {
  RecordPlan plan;
  rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&plan](const auto& m) {
    if (m.Key().IsText()) plan.text_keys = true;
  });
  rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&plan](const auto& m) {
    using M = std::decay_t<decltype(m)>;
    if (m.IsIgnored() || m.Key().IsNone()) return;
    RecordWriter writer;
    RecordReader reader;
    if constexpr (M::kIsField) {
      using C = typename M::DeclaringType;
      using V = typename M::ValueType;
      writer = RecordWriter(&WriteField<T, C, V>, m.Pointer());
      if (!m.IsComputed()) reader = RecordReader(&ReadField<T, C, V>, m.Pointer());
    } else {
      auto description = std::make_shared<const M>(m);
      writer = RecordWriter(&WriteProperty<T, M>, description.get());
      if constexpr (M::kCanSet) {
        if (!m.IsComputed()) reader = RecordReader(&ReadProperty<T, M>, description.get());
      }
      plan.properties.push_back(std::move(description));
    }
    if (plan.text_keys) {
      if (!m.Key().IsText()) return;
      std::string key(m.Key().Text());
      plan.named.emplace_back(key, writer);
      if (reader) plan.named_readers.emplace_back(key, reader);
      return;
    }
    auto index = static_cast<std::size_t>(m.Key().Number());
    if (plan.writers.size() <= index) plan.writers.resize(index + 1);
    plan.writers[index] = writer;
    if (reader) {
      if (plan.readers.size() <= index) plan.readers.resize(index + 1);
      plan.readers[index] = reader;
    }
  });
  return plan;
}

template <class T>
void WriteRecordBody(MessagePackWriter& w, const T& record) {
  WritePlannedBody(w, RecordPlan<T>::Get(), &record);
}

// A record that keeps derived state rebuilds it once its members are read; a failure there
// fails the read.
template <class T>
void ReadRecordBody(MessagePackReader& r, T& record) {
  ReadPlannedBody(r, RecordPlan<T>::Get(), &record);
  if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
}

}  // namespace message_pack_detail

// A record held by value. Nil leaves it at its defaults unless the record is marked "struct"
// (a managed value type), for which nil fails as for any value type.
template <class T>
struct MessagePackFormatter<T, std::enable_if_t<rt::IsRecord<T>>> {
  static void Write(MessagePackWriter& w, const T& v) {
    message_pack_detail::WriteRecordBody(w, v);
  }
  static void Read(MessagePackReader& r, T& v) {
    if (r.IsNil()) {
      if (rt::RecordInfo<T>().markers.Has("struct")) {
        throw MessagePackException("Unexpected nil for the value type " + rt::TypeName<T>());
      }
      r.ReadNil();
      v = T{};
      return;
    }
    v = T{};
    message_pack_detail::ReadRecordBody(r, v);
  }
};

// A shared, nullable record; a union base writes [key, variant] for its variants.
template <class T>
struct MessagePackFormatter<std::shared_ptr<T>, std::enable_if_t<rt::IsRecord<T>>> {
  static void Write(MessagePackWriter& w, const std::shared_ptr<T>& v) {
    if (!v) {
      w.WriteNil();
      return;
    }
    if (!message_pack_detail::IsUnionBase<T>()) {
      message_pack_detail::WriteRecordBody(w, *v);
      return;
    }
    bool written = false;
    rt::ForEachUnionCase<T>([&](const auto& c) {
      using Variant = typename std::decay_t<decltype(c)>::Type;
      if (written) return;
      const Variant* variant = nullptr;
      if constexpr (std::is_polymorphic_v<T>) {
        if (typeid(*v) == typeid(Variant)) variant = static_cast<const Variant*>(v.get());
      } else if constexpr (std::is_same_v<T, Variant>) {
        variant = v.get();
      }
      if (variant != nullptr) {
        w.WriteArrayHeader(2);
        w.WriteInt32Full(c.key);
        message_pack_detail::WriteRecordBody(w, *variant);
        written = true;
      }
    });
    if (!written) w.WriteNil();
  }
  static void Read(MessagePackReader& r, std::shared_ptr<T>& v) {
    if (r.TryReadNil()) {
      v.reset();
      return;
    }
    if (!message_pack_detail::IsUnionBase<T>()) {
      r.ChargeBuild(1, sizeof(T));
      auto record = std::make_shared<T>();
      message_pack_detail::ReadRecordBody(r, *record);
      v = std::move(record);
      return;
    }
    message_pack_detail::NestingScope scope(r);
    // Anything but [key, variant] (another kind of value too) is refused with one text.
    if (r.PeekType() != MessagePackType::Array || r.ReadArrayHeader() != 2) {
      throw MessagePackException("Invalid Union data was detected. Type:global::" +
                                 rt::TypeName<T>());
    }
    int32_t key = r.ReadInt32();
    v.reset();
    bool read = false;
    rt::ForEachUnionCase<T>([&](const auto& c) {
      using Variant = typename std::decay_t<decltype(c)>::Type;
      if (read || c.key != key) return;
      r.ChargeBuild(1, sizeof(Variant));
      auto variant = std::make_shared<Variant>();
      message_pack_detail::ReadRecordBody(r, *variant);
      v = std::move(variant);
      read = true;
    });
    if (!read) r.Skip();
  }
};

}  // namespace eng
