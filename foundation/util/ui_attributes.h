// Markers a window puts on the members of its member table (eng::MemberVisitor) to declare
// radio groups, status-driven visibility and status entry hooks; the foundation's
// SetRadio, GetRadio and SetStatusUpdate read them (DoStatusAttribute is declared only).
//
//   RT_FLAGS_ENUM(LoginStatus, int32_t, (None, 0)(SignIn, 1)(SignUp, 2)(Both, 3))
//   static const UIRadioAttribute kSteps{"StepTwo", "StepThree"};
//   static const UIStatusAttribute kSignIn{LoginStatus::SignIn};
//   v.Field("StepOne", StepOne, eng::MemberAccess::Public, {&kSteps});
//   v.Field("PanelSignIn", PanelSignIn, eng::MemberAccess::Public, {&kSignIn});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/member_table.h"
#include "engine/runtime/named_enum.h"

namespace Corvel::Util {

// On a field: the names of the other fields of its radio group.
class UIRadioAttribute : public eng::MemberAttribute {
 public:
  UIRadioAttribute(std::initializer_list<std::string> fieldNames) : field_names_(fieldNames) {}
  explicit UIRadioAttribute(std::vector<std::string> fieldNames)
      : field_names_(std::move(fieldNames)) {}
  const std::vector<std::string>& FieldNames() const { return field_names_; }

 private:
  std::vector<std::string> field_names_;
};

// A flag value with its enumeration type (FlagType), taken from the value given.
class StatusFlagAttribute : public eng::MemberAttribute {
 public:
  template <rt::NamedEnum E>
  explicit StatusFlagAttribute(E flag)
      : flag_(rt::named_enum_detail::Bits(flag)), flag_type_(&rt::EnumInfoOf<E>()) {}
  std::uint64_t Flag() const { return flag_; }
  const rt::EnumInfo& FlagType() const { return *flag_type_; }

 private:
  std::uint64_t flag_;
  const rt::EnumInfo* flag_type_;
};

// On a field: its element is shown for the statuses Flag includes.
class UIStatusAttribute : public StatusFlagAttribute {
 public:
  using StatusFlagAttribute::StatusFlagAttribute;
};

// On a method without parameters: called when the window enters a status Flag includes.
class EnterStatusAttribute : public StatusFlagAttribute {
 public:
  using StatusFlagAttribute::StatusFlagAttribute;
};

// On a method: the statuses it belongs to. Declared by windows for their own reading; the
// status update does not call these methods.
class DoStatusAttribute : public StatusFlagAttribute {
 public:
  using StatusFlagAttribute::StatusFlagAttribute;
};

}  // namespace Corvel::Util
