// Full type names as the managed runtime prints them ("Corvel.Outgame.Event", "System.Int32",
// "System.Collections.Generic.List`1[System.String]"), for log texts and error messages.
//
// Where a name comes from, first match wins:
//   1. a record's description: RecordType("Corvel.Foo.Bar") in its Describe (describe.h);
//   2. a static member `static constexpr std::string_view kTypeName = "Corvel.Foo.Bar";`;
//   3. an ADL hook `std::string_view RtTypeName(const T*)` (named enums declare one);
//   4. built-ins and the runtime's containers (below);
//   5. otherwise the C++ name with "::" turned into ".", which is right for classes placed in
//      the namespace their managed name has (Corvel::Foo::Bar -> "Corvel.Foo.Bar").
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace rt {

template <class T>
std::string TypeName();

namespace type_name_detail {

// The C++ name of a type with namespaces and classes separated by "." and template arguments
// removed.
std::string FromTypeInfo(const std::type_info& info);

// Takes the name out of a record description without walking its members.
struct NameProbe {
  std::string_view name;
  template <class Info>
  void Type(const Info& info) {
    name = info.Name();
  }
  template <class M>
  void Member(const M&) {}
  template <class U>
  void Union(const U&) {}
};

template <class T>
concept HasDescribedName = requires(NameProbe& probe) {
  T::Describe(probe);
};

template <class T>
concept HasStaticName = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
concept HasNameHook = requires(const T* p) {
  { RtTypeName(p) } -> std::convertible_to<std::string_view>;
};

template <class T>
struct BuiltIn {
  static constexpr std::string_view kName{};
};
#define RT_BUILT_IN_TYPE_NAME(Type, Name)           \
  template <>                                       \
  struct BuiltIn<Type> {                            \
    static constexpr std::string_view kName = Name; \
  };
RT_BUILT_IN_TYPE_NAME(bool, "System.Boolean")
RT_BUILT_IN_TYPE_NAME(char16_t, "System.Char")
RT_BUILT_IN_TYPE_NAME(std::int8_t, "System.SByte")
RT_BUILT_IN_TYPE_NAME(std::uint8_t, "System.Byte")
RT_BUILT_IN_TYPE_NAME(std::int16_t, "System.Int16")
RT_BUILT_IN_TYPE_NAME(std::uint16_t, "System.UInt16")
RT_BUILT_IN_TYPE_NAME(std::int32_t, "System.Int32")
RT_BUILT_IN_TYPE_NAME(std::uint32_t, "System.UInt32")
RT_BUILT_IN_TYPE_NAME(std::int64_t, "System.Int64")
RT_BUILT_IN_TYPE_NAME(std::uint64_t, "System.UInt64")
RT_BUILT_IN_TYPE_NAME(float, "System.Single")
RT_BUILT_IN_TYPE_NAME(double, "System.Double")
RT_BUILT_IN_TYPE_NAME(std::string, "System.String")
RT_BUILT_IN_TYPE_NAME(void, "System.Void")
#undef RT_BUILT_IN_TYPE_NAME

// Generic types print as "Name`N[Arg1,Arg2]" (Type.ToString of a closed generic type).
template <class... Args>
std::string Generic(std::string_view name) {
  std::string text(name);
  text += '`';
  text += std::to_string(sizeof...(Args));
  text += '[';
  bool first = true;
  ((text += (first ? "" : ","), text += TypeName<Args>(), first = false), ...);
  text += ']';
  return text;
}

template <class T>
struct Composite {
  static std::string Name() { return FromTypeInfo(typeid(T)); }
};
template <class T, class A>
struct Composite<std::vector<T, A>> {
  static std::string Name() { return Generic<T>("System.Collections.Generic.List"); }
};
template <class T>
struct Composite<std::optional<T>> {
  static std::string Name() { return Generic<T>("System.Nullable"); }
};
template <class T>
struct Composite<std::shared_ptr<T>> {
  static std::string Name() { return TypeName<T>(); }
};
template <class T, std::size_t N>
struct Composite<std::array<T, N>> {
  static std::string Name() { return TypeName<T>() + "[]"; }
};

}  // namespace type_name_detail

// Specialise for a type that can hold none of the above (e.g. a container template of another
// library); Name() returns the full name.
template <class T>
struct TypeNameOf : type_name_detail::Composite<T> {};

template <class T>
std::string TypeName() {
  using U = std::remove_cv_t<T>;
  if constexpr (type_name_detail::HasDescribedName<U>) {
    type_name_detail::NameProbe probe;
    U::Describe(probe);
    return std::string(probe.name);
  } else if constexpr (type_name_detail::HasStaticName<U>) {
    return std::string(U::kTypeName);
  } else if constexpr (type_name_detail::HasNameHook<U>) {
    return std::string(RtTypeName(static_cast<const U*>(nullptr)));
  } else if constexpr (!type_name_detail::BuiltIn<U>::kName.empty()) {
    return std::string(type_name_detail::BuiltIn<U>::kName);
  } else {
    return TypeNameOf<U>::Name();
  }
}

// The name without its namespace ("Bar" of "Corvel.Foo.Bar", "List`1" of a list): Type.Name.
template <class T>
std::string ShortTypeName() {
  std::string full = TypeName<T>();
  std::string_view head = full;
  head = head.substr(0, head.find('['));
  const std::size_t dot = head.rfind('.');
  return dot == std::string_view::npos ? std::string(head) : std::string(head.substr(dot + 1));
}

}  // namespace rt
