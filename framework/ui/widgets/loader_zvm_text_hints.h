// One stored text hint per loading. The hints come as one stored string ("Hints") split at
// every '{' (empty entries kept); the stored int "Hint_Index" names the next one to show, so
// each loading shows the next hint and the list wraps. Outside English no hint is shown.
// Written by whoever receives the hints (the remote parameter "Hints"); read here only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector4.h"

namespace eng {
class Label;
}

namespace ZVM {

class Loader_ZVM_Text_Hints : public eng::Cloneable<Loader_ZVM_Text_Hints> {
 public:
  static constexpr std::string_view HintsTextKey = "Hints";
  static constexpr std::string_view CurrentHintIndexKey = "Hint_Index";
  static constexpr char HintDelimiter = '{';
  static constexpr std::string_view AdParamsHintKey = "Hints";

  // Shows the next hint and stores the index after it; disables the label when there is no
  // hint or the language is not English.
  void ShowHintIfAble();
  void HideHint();
  void SetHintTextSize(float argTextSize, const eng::Vector4& argMarginSize);
  // The label is enabled.
  bool isShowingHint() const;

  // Null (no value) until loaded.
  const std::optional<std::vector<std::string>>& hints() const { return hints_; }
  int32_t hintIndex = 0;
  eng::Label* textComponent() const { return textComponent_.Get(); }

 protected:
  void OnCreate() override;

 private:
  void SetLabelEnabled(bool enabled);

  std::optional<std::vector<std::string>> hints_;
  eng::ObjPtr<eng::Label> textComponent_;
};

}  // namespace ZVM
