// The tool-tip release hooks of the platform's extended input fields. A popup that exits, and
// the input-field wrapper, close the tool tips of the fields under them through these:
//
//   class E_Advanced_Input_Field_P_2 : public <advanced input field>, public
//   IAdvancedInputFieldTooltips
//     ReleaseTooltips(): closes the character-limit tool tip.
//   class E_TMP_Input_Field_P_2 : public <text input field>, public ITextInputFieldTooltips
//     ReleaseWarningTooltip(): closes the character-limit and the copy-and-paste tool tips.
//
// A hook may close or destroy anything, its own field and the popup included; callers hold
// both by liveness handle across each call.
#pragma once

namespace Corvel::UIKit {

class IAdvancedInputFieldTooltips {
 public:
  virtual ~IAdvancedInputFieldTooltips() = default;
  virtual void ReleaseTooltips() = 0;
};

class ITextInputFieldTooltips {
 public:
  virtual ~ITextInputFieldTooltips() = default;
  virtual void ReleaseWarningTooltip() = 0;
};

}  // namespace Corvel::UIKit
