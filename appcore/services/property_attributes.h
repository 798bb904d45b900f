// Markers that the content tools read from the platform code's fields and settings classes.
// At run time only the sound-code filter test is used (and the supplier registry, in
// supplier_money_attribute.h); the others carry their arguments for the tools. The settings
// classes' own marker, CorvelAssetClassifyAttribute, stands with the settings-asset base in
// appcore/core/object_singleton_scriptable.h.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"

namespace Corvel {

RT_ENUM(AnimatorAttributeValueType, int32_t, (Clip, 0)(Animator_State, 1)(Param_Value, 2))

// A text field naming an animation clip, an animator state or an animator parameter,
// optionally of a named child object.
struct CorvelAnimationAttribute {
  explicit CorvelAnimationAttribute(AnimatorAttributeValueType type) : valueType(type) {}
  CorvelAnimationAttribute(std::string animatorObjectName, AnimatorAttributeValueType type)
      : childName(std::move(animatorObjectName)), valueType(type) {}

  std::string childName;
  AnimatorAttributeValueType valueType = AnimatorAttributeValueType::Clip;
};

// A text field holding a sound code, limited to codes containing one of the filter texts.
class CorvelSoundAttribute {
 public:
  CorvelSoundAttribute() = default;
  explicit CorvelSoundAttribute(rt::NList<std::string> codeFilter)
      : codeFilter_(std::move(codeFilter)) {}

  const rt::NList<std::string>& CodeFilter() const { return codeFilter_; }
  // True without filters; false for an empty code; otherwise whether the code contains one
  // of the filter texts (case-sensitive).
  bool IsFilteredCode(std::string_view code) const;

 private:
  rt::NList<std::string> codeFilter_;
};

// A text field whose value is picked from a list member of another settings asset.
class ScriptableObjectFieldAttribute {
 public:
  ScriptableObjectFieldAttribute(std::string scriptableObjectPath, std::string fieldName,
                                 std::string listMemberField)
      : path_(std::move(scriptableObjectPath)),
        field_(std::move(fieldName)),
        member_(std::move(listMemberField)) {}

  const std::string& ScriptableObjectPath() const { return path_; }
  const std::string& FieldName() const { return field_; }
  const std::string& ListMemberField() const { return member_; }

 private:
  std::string path_;
  std::string field_;
  std::string member_;
};

// A text field holding a currency amount display key.
struct CurrencyAmountKeyAttribute {};

}  // namespace Corvel
