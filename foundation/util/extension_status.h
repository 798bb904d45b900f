// Radio groups and status-driven visibility declared on a window's member table with the
// markers of ui_attributes.h. Only public members are seen. A member's value counts when it
// is a component (its scene object is switched) or a scene object; other fields are left
// alone.
//
//   Ext::SetRadio(*this, "StepTwo");                 // hides StepOne and StepThree first
//   Ext::SetStatusUpdate(*this, LoginStatus::SignIn); // visibility, then entry hooks
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/member_table.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/named_enum.h"

namespace eng {
class Object;
}

namespace Corvel::Util {

// A failure of a called entry hook, carried as the inner exception.
class TargetInvocationException : public rt::Exception {
 public:
  using rt::Exception::Exception;
  std::string_view TypeName() const noexcept override {
    return "System.Reflection.TargetInvocationException";
  }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<TargetInvocationException>(*this);
  }
};

// A member carrying two markers of one kind where one is looked for.
class AmbiguousMatchException : public rt::SystemException {
 public:
  using rt::SystemException::SystemException;
  std::string_view TypeName() const noexcept override {
    return "System.Reflection.AmbiguousMatchException";
  }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<AmbiguousMatchException>(*this);
  }
};

// A status given as a value of a named enumeration, or as a bare integer read in the
// enumeration of each marker.
struct StatusValue {
  template <rt::NamedEnum E>
  StatusValue(E value)  // NOLINT: statuses convert implicitly
      : bits(rt::named_enum_detail::Bits(value)), type(&rt::EnumInfoOf<E>()) {}
  template <class I>
  requires std::is_integral_v<I> StatusValue(I value)  // NOLINT
      : bits(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))), type(nullptr) {}

  std::uint64_t bits;
  const rt::EnumInfo* type;
};

}  // namespace Corvel::Util

namespace Corvel::Util::Extension {

// Hides every member of fieldName's radio groups, then shows fieldName's element. A name
// without a public field logs the error "Not found field named (<name>)" and changes nothing.
void SetRadio(eng::IDescribedMembers& baseClass, std::string_view fieldName);
// The first shown member of fieldName's groups in declaration order, else fieldName's own
// element when shown, else null (a component or a scene object).
eng::Object* GetRadio(eng::IDescribedMembers& baseClass, std::string_view fieldName);

// UIStatusUpdate, then EnterStatusUpdate.
void SetStatusUpdate(eng::IDescribedMembers& baseClass, StatusValue status);
// Every status-marked field is shown exactly when its flag includes all bits of status (a
// zero status is included in every flag). A status or flag without a member name in the
// marker's enumeration throws rt::ArgumentException; the fields before it keep their new
// visibility.
void UIStatusUpdate(eng::IDescribedMembers& baseClass, StatusValue status);
// Calls every public method whose entry marker includes status, in table order. A method with
// two entry markers throws AmbiguousMatchException; a failing hook reaches the caller as
// TargetInvocationException wrapping its failure.
void EnterStatusUpdate(eng::IDescribedMembers& baseClass, StatusValue status);

}  // namespace Corvel::Util::Extension
