// Record descriptions: what run-time reflection gave the managed code (member lists, wire keys,
// attributes), written once per record and read at compile time by codecs (packet images,
// MessagePack, JSON, debug texts).
//
// ---------------------------------------------------------------------------------------------
// Describing a record
//
//   struct Reward : BaseReward {            // BaseReward is described the same way
//     int32_t amount = 0;
//     rt::NStr title;
//     std::vector<Item> items;               // a nested record list
//     int32_t Total() const;
//
//     template <class V>
//     static void Describe(V& v) {
//       v.Type(rt::RecordType("Corvel.Shared.Reward").Base<BaseReward>().Marker("contract"));
//       v.Member(rt::Field("amount", &Reward::amount).Key(0).Marker("member"));
//       v.Member(rt::Field("title", &Reward::title).Key(1).Private());
//       v.Member(rt::Field("items", &Reward::items).Key("items").Array());
//       v.Member(rt::Property("Total", &Reward::Total).Key(3));   // getter only: computed
//     }
//   };
//
// Rules: one Type(...) call first, then one Member(...) per member in declaration order (the
// record's own members only; the base lists its own), then Union(...) cases if the record is a
// union base. Describe is a static member template so it can name private members and no
// friend declaration is needed; codecs instantiate it only in .cpp files (the record's header
// declares Encode/Decode functions), so includers of the record pay nothing.
//
// Options of a member: Key(int) / Key("text") (wire key; none by default), Public() (default)
// / Protected() / Internal() / Private(), ReadOnly(), Computed() (written, never read; implied
// by a property without setter), Ignored() (outside the wire form), Array(rank = 1) (the
// managed member is an array, not a List; rank 2 for T[,]), Marker("name"[, "value"]).
// Attribute(object) attaches an attribute with data (see Attribute; read with
// GetAttribute<A>(), which also finds attributes of classes derived from A; member_attributes.h
// lists the members that carry one and reads fields by name).
// Options of a record: Base<B>(), Marker("name"[, "value"]).
//
// ---------------------------------------------------------------------------------------------
// Writing a visitor
//
// Most codecs walk the flattened member list with ForEachMember, which follows the base chain:
//
//   template <class T>
//   void ListKeys(std::vector<std::string>& out) {
//     rt::ForEachMember<T>(rt::MemberOrder::BaseFirst, [&](const auto& m) {
//       using M = std::decay_t<decltype(m)>;
//       if (m.IsIgnored()) return;
//       out.push_back(std::string(m.Name()) + "=" + std::to_string(m.Key().Number()));
//       if constexpr (rt::IsRecord<typename M::ValueType>) { /* nested: recurse */ }
//     });
//   }
//
// and reads or writes a value through the member:
//   m.Get(record)         const T& of a field, the value of a property
//   m.Ref(record)         T& (fields only: `if constexpr (M::kIsField)`)
//   m.Set(record, value)  assigns a field or calls a property's setter (M::kCanSet)
// with `typename M::ValueType` (the declared C++ type) and `typename M::DeclaringType`.
//
// Orders (see MemberOrder): BaseFirst (deepest base's members first, every visibility: wire
// keys, JSON) and Reflection (.NET's Type.GetFields order: the record's own members, then the
// non-private members of its base, then of the base's base; private members of bases are not
// listed). A codec that writes "inherited members, then own" takes Reflection order twice and
// filters on `std::is_same_v<typename M::DeclaringType, T>`.
//
// Member types a codec meets, and the traits below that tell them apart:
//   scalars, std::string, rt::NStr (nullable string), named enums (rt::NamedEnum, named_enum.h),
//   nested records (rt::IsRecord), std::optional<T> (T?), std::vector<T> (List<T>, or T[] with
//   Array()), rt::NList<T> (nullable List/array), rt::Ref<T> (nullable reference to a record),
//   rt::Dictionary<K, V> and rt::HashSet<T>. A rectangular T[,] is a
//   std::vector<std::vector<T>> marked Array(2): its dimensions are the outer size and the size
//   of the first row, elements row by row.
//
// The raw form: T::Describe(visitor) calls visitor.Type(const RecordTypeInfo<Base>&), then
// visitor.Member(const M&) per own member, then visitor.Union(const UnionCase<U>&) per case.
// RecordInfo<T>() and ForEachUnionCase<T>() give the record-level parts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/exception.h"
#include "engine/runtime/type_name.h"

namespace rt {

enum class Visibility : std::uint8_t { Public, Protected, Internal, Private };

// A member's key in the wire form: a number (MessagePack array index), a text (map key) or none.
class WireKey {
 public:
  constexpr WireKey() = default;
  constexpr WireKey(std::int32_t number) : number_(number), kind_(Kind::Number) {}  // NOLINT
  constexpr WireKey(std::string_view text) : text_(text), kind_(Kind::Text) {}      // NOLINT
  constexpr WireKey(const char* text) : WireKey(std::string_view(text)) {}          // NOLINT

  constexpr bool IsNone() const { return kind_ == Kind::None; }
  constexpr bool IsNumber() const { return kind_ == Kind::Number; }
  constexpr bool IsText() const { return kind_ == Kind::Text; }
  constexpr std::int32_t Number() const { return number_; }  // -1 unless IsNumber
  constexpr std::string_view Text() const { return text_; }

  friend constexpr bool operator==(const WireKey&, const WireKey&) = default;

 private:
  enum class Kind : std::uint8_t { None, Number, Text };
  std::int32_t number_ = -1;
  std::string_view text_;
  Kind kind_ = Kind::None;
};

// An attribute on a record or member: a name and an optional value ("contract", "member",
// "JsonProperty"/"display_name"). Names and values are literals.
struct Marker {
  std::string_view name;
  std::string_view value;
};

class MarkerList {
 public:
  static constexpr std::size_t kCapacity = 6;

  constexpr void Add(Marker marker) {
    if (count_ == kCapacity) throw InvalidOperationException("Too many markers on one description");
    items_[count_++] = marker;
  }
  constexpr bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The value of the first marker with this name; empty when absent or bare.
  constexpr std::string_view Value(std::string_view name) const {
    const Marker* m = Find(name);
    return m ? m->value : std::string_view{};
  }
  constexpr const Marker* Find(std::string_view name) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (items_[i].name == name) return &items_[i];
    }
    return nullptr;
  }
  constexpr std::size_t size() const { return count_; }
  constexpr const Marker* begin() const { return items_.data(); }
  constexpr const Marker* end() const { return items_.data() + count_; }

 private:
  std::array<Marker, kCapacity> items_{};
  std::size_t count_ = 0;
};

// The base of a record without one.
struct NoBase {};

// ---- record level ----------------------------------------------------------------------------

template <class BaseRecord>
class RecordTypeInfo {
 public:
  using BaseType = BaseRecord;
  static constexpr bool kHasBase = !std::is_same_v<BaseRecord, NoBase>;

  constexpr explicit RecordTypeInfo(std::string_view name, MarkerList markers = {})
      : name_(name), markers_(markers) {}

  template <class B>
  constexpr RecordTypeInfo<B> Base() const {
    return RecordTypeInfo<B>(name_, markers_);
  }
  constexpr RecordTypeInfo Marker(std::string_view name, std::string_view value = {}) const {
    RecordTypeInfo copy = *this;
    copy.markers_.Add({name, value});
    return copy;
  }

  constexpr std::string_view Name() const { return name_; }
  constexpr const MarkerList& Markers() const { return markers_; }
  constexpr bool HasMarker(std::string_view name) const { return markers_.Has(name); }

 private:
  std::string_view name_;
  MarkerList markers_;
};

// Starts a record's Type(...) entry with its full managed name.
constexpr RecordTypeInfo<NoBase> RecordType(std::string_view full_name) {
  return RecordTypeInfo<NoBase>(full_name);
}

// One variant of a union base: the variant's record type and its union key.
template <class Variant>
struct UnionCase {
  using Type = Variant;
  std::int32_t key;
};

template <class Variant>
constexpr UnionCase<Variant> Case(std::int32_t key) {
  return {key};
}

// ---- member level ----------------------------------------------------------------------------
// An attribute that carries data ([ScrollGrid(Order = 2)] on a field): an object of a class
// derived from Attribute, attached to a member by Attribute(object). The object must outlive
// every walk of the description: a static constant of the record or of its Describe.
class Attribute {
 public:
  virtual ~Attribute() = default;
};

enum MemberFlag : std::uint8_t {
  kMemberReadOnly = 1,
  kMemberComputed = 2,
  kMemberIgnored = 4,
};

// Options shared by every member kind; Self is the concrete member type, so chained options
// keep it.
template <class Self>
class MemberOptions {
 public:
  constexpr std::string_view Name() const { return name_; }
  constexpr const WireKey& Key() const { return key_; }
  constexpr rt::Visibility Visibility() const { return visibility_; }
  constexpr bool IsPublic() const { return visibility_ == rt::Visibility::Public; }
  constexpr bool IsPrivate() const { return visibility_ == rt::Visibility::Private; }
  constexpr bool IsReadOnly() const { return (flags_ & kMemberReadOnly) != 0; }
  constexpr bool IsComputed() const { return (flags_ & kMemberComputed) != 0; }
  constexpr bool IsIgnored() const { return (flags_ & kMemberIgnored) != 0; }
  // 0: not a managed array (a List, scalar or record); 1: T[]; 2: T[,] ...
  constexpr int Rank() const { return rank_; }
  constexpr const MarkerList& Markers() const { return markers_; }
  constexpr bool HasMarker(std::string_view name) const { return markers_.Has(name); }
  constexpr std::string_view MarkerValue(std::string_view name) const {
    return markers_.Value(name);
  }
  // The attribute objects, in the order they were attached.
  constexpr std::size_t AttributeCount() const { return attribute_count_; }
  constexpr const rt::Attribute* AttributeAt(std::size_t index) const { return attributes_[index]; }
  // The first attached attribute of class A or of a class derived from it; nullptr when none.
  template <class A>
  const A* GetAttribute() const {
    for (std::size_t i = 0; i < attribute_count_; ++i) {
      if (const A* found = dynamic_cast<const A*>(attributes_[i])) return found;
    }
    return nullptr;
  }

  constexpr Self& Key(WireKey key) {
    return Set([&] { key_ = key; });
  }
  constexpr Self& Key(std::int32_t number) { return Key(WireKey(number)); }
  constexpr Self& Key(const char* text) { return Key(WireKey(text)); }
  constexpr Self& Public() {
    return Set([&] { visibility_ = rt::Visibility::Public; });
  }
  constexpr Self& Protected() {
    return Set([&] { visibility_ = rt::Visibility::Protected; });
  }
  constexpr Self& Internal() {
    return Set([&] { visibility_ = rt::Visibility::Internal; });
  }
  constexpr Self& Private() {
    return Set([&] { visibility_ = rt::Visibility::Private; });
  }
  constexpr Self& ReadOnly() {
    return Set([&] { flags_ |= kMemberReadOnly; });
  }
  constexpr Self& Computed() {
    return Set([&] { flags_ |= kMemberComputed; });
  }
  constexpr Self& Ignored() {
    return Set([&] { flags_ |= kMemberIgnored; });
  }
  constexpr Self& Array(int rank = 1) {
    return Set([&] { rank_ = rank; });
  }
  constexpr Self& Marker(std::string_view name, std::string_view value = {}) {
    return Set([&] { markers_.Add({name, value}); });
  }
  constexpr Self& Attribute(const rt::Attribute& attribute) {
    return Set([&] {
      if (attribute_count_ == attributes_.size()) {
        throw InvalidOperationException("Too many attributes on one member");
      }
      attributes_[attribute_count_++] = &attribute;
    });
  }

 protected:
  constexpr explicit MemberOptions(std::string_view name) : name_(name) {}

 private:
  template <class F>
  constexpr Self& Set(F change) {
    change();
    return static_cast<Self&>(*this);
  }

  std::string_view name_;
  WireKey key_;
  rt::Visibility visibility_ = rt::Visibility::Public;
  std::uint8_t flags_ = 0;
  int rank_ = 0;
  MarkerList markers_;
  std::array<const rt::Attribute*, 4> attributes_{};
  std::size_t attribute_count_ = 0;
};

// A data member: read, written and referenced in place.
template <class C, class T>
class FieldMember : public MemberOptions<FieldMember<C, T>> {
 public:
  using DeclaringType = C;
  using ValueType = T;
  static constexpr bool kIsField = true;
  static constexpr bool kCanSet = true;

  constexpr FieldMember(std::string_view name, T C::*pointer)
      : MemberOptions<FieldMember<C, T>>(name), pointer_(pointer) {}

  constexpr const T& Get(const C& record) const { return record.*pointer_; }
  constexpr T& Ref(C& record) const { return record.*pointer_; }
  template <class U>
  constexpr void Set(C& record, U&& value) const {
    record.*pointer_ = std::forward<U>(value);
  }
  constexpr T C::*Pointer() const { return pointer_; }
  std::string DeclaringTypeName() const { return TypeName<C>(); }

 private:
  T C::*pointer_;
};

struct NoSetter {};

// A property: a getter and optionally a setter. Without a setter it is computed.
template <class C, class Getter, class Setter>
class PropertyMember : public MemberOptions<PropertyMember<C, Getter, Setter>> {
 public:
  using DeclaringType = C;
  using ValueType = std::remove_cvref_t<std::invoke_result_t<const Getter&, const C&>>;
  static constexpr bool kIsField = false;
  static constexpr bool kCanSet = !std::is_same_v<Setter, NoSetter>;

  constexpr PropertyMember(std::string_view name, Getter getter, Setter setter)
      : MemberOptions<PropertyMember>(name), getter_(getter), setter_(setter) {
    if constexpr (!kCanSet) this->Computed();
  }

  ValueType Get(const C& record) const { return std::invoke(getter_, record); }
  template <class U>
  void Set(C& record, U&& value) const {
    static_assert(kCanSet, "a computed property has no setter");
    std::invoke(setter_, record, std::forward<U>(value));
  }
  std::string DeclaringTypeName() const { return TypeName<C>(); }

 private:
  Getter getter_;
  Setter setter_;
};

template <class C, class T>
constexpr FieldMember<C, T> Field(std::string_view name, T C::*pointer) {
  return FieldMember<C, T>(name, pointer);
}

// Property("Total", &C::Total) or Property("Total", &C::Total, &C::SetTotal); for a lambda
// getter give the record type: Property<C>("Total", [](const C& c) { ... }).
template <class C, class R>
constexpr PropertyMember<C, R (C::*)() const, NoSetter> Property(std::string_view name,
                                                                 R (C::*getter)() const) {
  return {name, getter, NoSetter{}};
}
template <class C, class R, class S>
requires std::is_member_function_pointer_v<S>
constexpr PropertyMember<C, R (C::*)() const, S> Property(std::string_view name,
                                                          R (C::*getter)() const, S setter) {
  return {name, getter, setter};
}
template <class C, class Getter>
requires(!std::is_member_function_pointer_v<Getter>) constexpr PropertyMember<
    C, Getter, NoSetter> Property(std::string_view name, Getter getter) {
  return {name, getter, NoSetter{}};
}
template <class C, class Getter, class Setter>
requires(!std::is_member_function_pointer_v<Getter>) constexpr PropertyMember<
    C, Getter, Setter> Property(std::string_view name, Getter getter, Setter setter) {
  return {name, getter, setter};
}

// ---- value kinds ----------------------------------------------------------------------------

template <class T>
class NList;
template <class K, class V, class Comparer>
class Dictionary;
template <class T, class Comparer>
class HashSet;

namespace describe_detail {
template <class T, template <class...> class Template>
inline constexpr bool kIsSpecialization = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsSpecialization<Template<Args...>, Template> = true;
}  // namespace describe_detail

template <class T>
inline constexpr bool IsStdVector = describe_detail::kIsSpecialization<T, std::vector>;
template <class T>
inline constexpr bool IsNList = describe_detail::kIsSpecialization<T, NList>;
template <class T>
inline constexpr bool IsOptional = describe_detail::kIsSpecialization<T, std::optional>;
template <class T>
inline constexpr bool IsRef = describe_detail::kIsSpecialization<T, std::shared_ptr>;
template <class T>
inline constexpr bool IsDictionary = describe_detail::kIsSpecialization<T, Dictionary>;
template <class T>
inline constexpr bool IsHashSet = describe_detail::kIsSpecialization<T, HashSet>;

// ---- walking ---------------------------------------------------------------------------------

template <class T>
concept IsRecord = requires {
  &T::template Describe<type_name_detail::NameProbe>;
};

enum class MemberOrder {
  Declared,    // the record's own members only
  BaseFirst,   // deepest base first, then each derived level; every visibility
  Reflection,  // own members, then non-private members of the base, of its base, ...
};

namespace describe_detail {

// A visitor that forwards members to fn and remembers the base's walker.
template <class Fn>
struct LevelVisitor {
  Fn& fn;
  bool skip_private;
  void (*walk_base)(Fn&, MemberOrder, bool) = nullptr;
  bool members = true;

  template <class B>
  void Type(const RecordTypeInfo<B>&);
  template <class M>
  void Member(const M& member) {
    if (!members) return;
    if (skip_private && member.IsPrivate()) return;
    fn(member);
  }
  template <class U>
  void Union(const U&) {}
};

template <class T, class Fn>
void Walk(Fn& fn, MemberOrder order, bool skip_private) {
  if (order == MemberOrder::BaseFirst) {
    LevelVisitor<Fn> probe{fn, false};
    probe.members = false;
    T::Describe(probe);
    if (probe.walk_base) probe.walk_base(fn, order, false);
    LevelVisitor<Fn> own{fn, false};
    T::Describe(own);
    return;
  }
  LevelVisitor<Fn> own{fn, skip_private};
  T::Describe(own);
  if (order == MemberOrder::Reflection && own.walk_base) own.walk_base(fn, order, true);
}

template <class Fn>
template <class B>
void LevelVisitor<Fn>::Type(const RecordTypeInfo<B>&) {
  if constexpr (!std::is_same_v<B, NoBase>) {
    static_assert(IsRecord<B>, "a record's base must be described too");
    walk_base = &Walk<B, Fn>;
  }
}

struct InfoProbe {
  std::string_view name;
  MarkerList markers;
  std::string base_name;
  bool has_base = false;

  template <class B>
  void Type(const RecordTypeInfo<B>& info) {
    name = info.Name();
    markers = info.Markers();
    if constexpr (!std::is_same_v<B, NoBase>) {
      has_base = true;
      base_name = TypeName<B>();
    }
  }
  template <class M>
  void Member(const M&) {}
  template <class U>
  void Union(const U&) {}
};

template <class Fn>
struct UnionVisitor {
  Fn& fn;
  template <class B>
  void Type(const RecordTypeInfo<B>&) {}
  template <class M>
  void Member(const M&) {}
  template <class U>
  void Union(const UnionCase<U>& c) {
    fn(c);
  }
};

}  // namespace describe_detail

// Calls fn(member) for every member of T and its bases in the given order.
template <class T, class Fn>
requires IsRecord<T>
void ForEachMember(MemberOrder order, Fn&& fn) {
  describe_detail::Walk<T>(fn, order, false);
}

// Calls fn(const UnionCase<Variant>&) for each variant of a union base, in declaration order.
template <class T, class Fn>
requires IsRecord<T>
void ForEachUnionCase(Fn&& fn) {
  describe_detail::UnionVisitor<Fn> visitor{fn};
  T::Describe(visitor);
}

// The record-level part of a description, as values.
struct RecordSummary {
  std::string_view name;
  MarkerList markers;
  bool has_base = false;
  std::string base_name;
};

template <class T>
requires IsRecord<T> RecordSummary RecordInfo() {
  describe_detail::InfoProbe probe;
  T::Describe(probe);
  return {probe.name, probe.markers, probe.has_base, std::move(probe.base_name)};
}

}  // namespace rt
