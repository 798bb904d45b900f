// Member tables of components, in place of run-time reflection over fields: a class lists
// its component-reference fields, with their names and whether they are public, in an
// override of DescribeMembers, calling its base's first. Code that binds or reads fields by
// name (binding child elements to fields, radio groups, status-driven visibility) walks the
// table with a MemberVisitor.
//
// A table may also list scene-object fields, fields of other types (by name only), and
// methods without parameters, and attach markers (MemberAttribute) to any entry. Markers
// are usually static objects; the visit sees them in the order given, and the list itself
// is valid only during the visit (a visitor that keeps it copies the pointers).
//
//   static const UIRadioAttribute kSteps{"StepTwo", "StepThree"};
//   v.Field("StepOne", StepOne, eng::MemberAccess::Public, {&kSteps});
//   v.Method("OnEnterLogin", [this] { OnEnterLogin(); }, eng::MemberAccess::Public, {&kLogin});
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
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/component.h"

namespace eng {

enum class MemberAccess { Public, NonPublic };

// A marker on a member; code that reads markers tests for its own kinds with dynamic_cast.
class MemberAttribute {
 public:
  virtual ~MemberAttribute() = default;
};

using MemberAttributes = std::span<const MemberAttribute* const>;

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
    MemberAttributes attributes{};
  };
  // A scene-object field and what it holds now (null when empty or destroyed).
  struct ObjectField {
    std::string_view name;
    MemberAccess access;
    SceneObject* current;
    MemberAttributes attributes{};
  };
  // A field of any other type: only its name and markers are seen.
  struct UntypedField {
    std::string_view name;
    MemberAccess access;
    MemberAttributes attributes{};
  };
  // A method without parameters, called on the described object.
  struct MethodEntry {
    std::string_view name;
    MemberAccess access;
    std::function<void()> invoke;
    MemberAttributes attributes{};
  };

  template <class T>
  void Field(std::string_view name, ObjPtr<T>& field, MemberAccess access = MemberAccess::NonPublic,
             std::initializer_list<const MemberAttribute*> attributes = {}) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      VisitObjectField({name, access, field.Get(), Span(attributes)});
    } else {
      static_assert(std::is_base_of_v<Component, T>, "member tables list component references");
      VisitComponentField({name, access, &Component::IsA<T>, field.Get(),
                           [&field](Component* c) { field = ObjPtr<T>(dynamic_cast<T*>(c)); },
                           Span(attributes)});
    }
  }
  void OtherField(std::string_view name, MemberAccess access = MemberAccess::NonPublic,
                  std::initializer_list<const MemberAttribute*> attributes = {}) {
    VisitOtherField({name, access, Span(attributes)});
  }
  void Method(std::string_view name, std::function<void()> invoke,
              MemberAccess access = MemberAccess::Public,
              std::initializer_list<const MemberAttribute*> attributes = {}) {
    VisitMethod({name, access, std::move(invoke), Span(attributes)});
  }

 protected:
  ~MemberVisitor() = default;
  virtual void VisitComponentField(const ComponentField& field) = 0;
  virtual void VisitObjectField(const ObjectField& /*field*/) {}
  virtual void VisitOtherField(const UntypedField& /*field*/) {}
  virtual void VisitMethod(const MethodEntry& /*method*/) {}

 private:
  static MemberAttributes Span(std::initializer_list<const MemberAttribute*> attributes) {
    return MemberAttributes(attributes.begin(), attributes.size());
  }
};

// What a class with a member table derives from (besides its component base).
class IDescribedMembers {
 public:
  virtual void DescribeMembers(MemberVisitor& /*visitor*/) {}

 protected:
  ~IDescribedMembers() = default;
};

}  // namespace eng
