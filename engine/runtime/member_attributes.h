// What reflection over attributes with data gave the managed code, on record descriptions
// (describe.h): the public members of a record type that carry an attribute of a class (or of
// a class derived from it), in the order the type reports them (its own members, then its
// bases'), and a field's value read by the field's name, boxed.
//
//   for (const auto& m : rt::MembersWithAttribute<RowAttribute, Benefits>()) {
//     rt::Box value = rt::GetFieldValue(record, m.name);   // the field named by the member
//     Show(*m.attribute, value);
//   }
#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/box.h"
#include "engine/runtime/describe.h"

namespace rt {

template <class A>
struct AttributedMember {
  std::string_view name;
  const A* attribute = nullptr;
};

// Every public member of T (and of its bases) with an attribute of class A, once each, with the
// first such attribute.
template <class A, class T>
requires IsRecord<T> std::vector<AttributedMember<A>> MembersWithAttribute() {
  std::vector<AttributedMember<A>> found;
  ForEachMember<T>(MemberOrder::Reflection, [&](const auto& member) {
    if (!member.IsPublic()) return;
    if (const A* attribute = member.template GetAttribute<A>())
      found.push_back({member.Name(), attribute});
  });
  return found;
}

// The value of the public field of that name (the record's own first, then its bases'), boxed;
// a null box when the type has no such field.
template <class T>
requires IsRecord<T> Box GetFieldValue(const T& record, std::string_view name) {
  Box value;
  bool done = false;
  ForEachMember<T>(MemberOrder::Reflection, [&](const auto& member) {
    using M = std::decay_t<decltype(member)>;
    if constexpr (M::kIsField) {
      if (done || !member.IsPublic() || member.Name() != name) return;
      value = Box(member.Get(static_cast<const typename M::DeclaringType&>(record)));
      done = true;
    }
  });
  return value;
}

}  // namespace rt
