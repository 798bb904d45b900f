// Member tables of components, in place of run-time reflection over fields: a class lists
// its component-reference fields, with their names and whether they are public, in an
// override of DescribeMembers, calling its base's first. Code that binds or reads fields by
// name (binding child elements to fields, radio groups, status-driven visibility) walks the
// table with a MemberVisitor.
//
//   class Popup_Shop : public UIBase {
//    protected:
//     void DescribeMembers(eng::MemberVisitor& v) override {
//       UIBase::DescribeMembers(v);
//       v.Field("_buttonClose", _buttonClose);
//       v.Field("Title", Title, eng::MemberAccess::Public);
//     }
//     eng::ObjPtr<eng::Button> _buttonClose;
//     eng::ObjPtr<eng::Label> Title;
//   };
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/component.h"

namespace eng {

enum class MemberAccess { Public, NonPublic };

class MemberVisitor {
 public:
  // One component-reference field: its name, access, the test for the field's component
  // type, what it holds now, and how to store a component in it.
  struct ComponentField {
    std::string_view name;
    MemberAccess access;
    Component::Match accepts;
    Component* current;
    std::function<void(Component*)> assign;
  };

  template <class T>
  void Field(std::string_view name, ObjPtr<T>& field, MemberAccess access = MemberAccess::NonPublic) {
    static_assert(std::is_base_of_v<Component, T>, "member tables list component references");
    VisitComponentField({name, access, &Component::IsA<T>, field.Get(),
                         [&field](Component* c) { field = ObjPtr<T>(dynamic_cast<T*>(c)); }});
  }

 protected:
  ~MemberVisitor() = default;
  virtual void VisitComponentField(const ComponentField& field) = 0;
};

// What a class with a member table derives from (besides its component base).
class IDescribedMembers {
 public:
  virtual void DescribeMembers(MemberVisitor& /*visitor*/) {}

 protected:
  ~IDescribedMembers() = default;
};

}  // namespace eng
