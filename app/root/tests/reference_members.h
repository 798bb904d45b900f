// The reference members of the product's classes, by name: what a template must set for the
// class's code to reach anything. C++ has no reflection over fields, so the table is written
// from the headers at build time (scripts/list_reference_members writes a specialisation of
// Members<Class> for each class with public reference members, and the list of them, Classes);
// this header says how each member is judged.
//
// A member is unset when it holds nothing: a null or destroyed object pointer, an empty list
// (or a list with an unset entry, named "member[]"), an empty template name. A record held by
// value (or each record of a list) is judged member by member, as "record.member".
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace reference_members {

// The unset members met, by their path in the component ("cells[].hintHighlightImage"), each
// with what it holds instead. An object a member names may still be as good as none (an empty
// node, a link text with no text): the judge, when given, says so of each object met, known by
// its liveness handle (what a handle to a class the header only declares still offers).
struct Sink {
  std::map<std::string, std::string> unset;
  // The handle, and whether the class's own code writes the member's text as it runs.
  using Judge = std::function<std::string(const eng::object_detail::Handle*, bool written)>;
  Judge judge;
  bool written = false;
  void Unset(const std::string& path, std::string what = "nothing") {
    unset.emplace(path, std::move(what));
  }
};

// Specialised for each class of the table, with Visit(const Class&, path prefix, Sink&).
template <class T>
struct Members;

template <class T>
concept Described = requires {
  Members<T>::kDescribed;
};

template <class T>
struct IsObjPtr : std::false_type {};
template <class T>
struct IsObjPtr<eng::ObjPtr<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N>
struct IsList<std::array<T, N>> : std::true_type {};

// What an engine object a member names stands for: "" when it is one in earnest.
template <class T>
std::string Judge(const eng::ObjPtr<T>& object, const Sink& sink) {
  if (!object.Get()) return "nothing";
  return sink.judge ? sink.judge(object.RawHandle().get(), sink.written) : std::string();
}

template <class T>
void Check(const T& value, const std::string& path, Sink& sink);

// A member whose text its class writes as it runs: an empty text there is no gap.
template <class T>
void WrittenByItsClass(const T& value, const std::string& path, Sink& sink) {
  sink.written = true;
  Check(value, path, sink);
  sink.written = false;
}

template <class T>
void Check(const T& value, const std::string& path, Sink& sink) {
  if constexpr (IsList<T>::value) {
    if (value.empty()) {
      sink.Unset(path, "an empty list");
      return;
    }
    for (const auto& element : value) Check(element, path + "[]", sink);
  } else if constexpr (Described<T>) {
    Members<T>::Visit(value, path + ".", sink);
  } else if constexpr (requires {
                         value.item1;
                         value.item2;
                       }) {
    Check(value.item1, path + ".item1", sink);
    Check(value.item2, path + ".item2", sink);
  } else if constexpr (IsObjPtr<T>::value) {
    if (std::string what = Judge(value, sink); !what.empty()) sink.Unset(path, what);
  } else if constexpr (IsSharedPtr<T>::value || std::is_pointer_v<T>) {
    if (value == nullptr) sink.Unset(path);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.empty()) sink.Unset(path, "no name");
  }
}

// One class of the table: its own name (no namespaces), the header that declares it, the
// visit of a component of that class (false for a component of another class; none for a class
// that is no component: a record held by components), and whether its code listens to the link
// texts among its children.
struct ClassEntry {
  const char* name;
  const char* header;
  bool (*visit)(const eng::Component&, Sink&);
  bool listensToLinks = false;
};

template <class T>
ClassEntry Entry(const char* name, const char* header, bool listensToLinks) {
  if constexpr (std::is_base_of_v<eng::Component, T> && std::is_polymorphic_v<T>) {
    return {name, header,
            [](const eng::Component& component, Sink& sink) {
              const auto* object = dynamic_cast<const T*>(&component);
              if (!object) return false;
              Members<T>::Visit(*object, "", sink);
              return true;
            },
            listensToLinks};
  } else {
    return {name, header, nullptr, listensToLinks};
  }
}

// Every class of the product's headers with public reference members (written at build time).
const std::vector<ClassEntry>& Classes();

}  // namespace reference_members
