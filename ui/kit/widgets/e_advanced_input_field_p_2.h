// The platform's advanced input field, as the account and withdrawal forms put it on their
// templates. On top of the field it adds, each switched on per template: a fixed input mode
// (caret 5 wide, the action bar; no cut or copy on a password, so a password never reaches the
// system clipboard), a character limit (from the template or the constant table) with an event
// and a warning tool tip, a validation check with valid/invalid markers and a message per
// result, a clear button, and moving the form out of the on-screen keyboard's way.
//
//   field->SetValidationCheck(&emailCheck);
//   field->OnValidationCheck().AddListener([](const std::string& text, bool valid, auto result) {
//   ... });
//
// Without a validator a result counts as valid exactly when it is Valid, so the field's own
// check shows the valid marker; the public IsValid answers stay: true for the text, false for
// a result. Listeners may destroy the field: nothing of it is touched after one runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/widgets/input_field_tooltips.h"
#include "ui/kit/widgets/input_validation.h"
#include "ui/kit/widgets/limit_warning_tooltip.h"

namespace eng {
class Button;
class Camera;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::UI::Component {

class E_Advanced_Input_Field_P_2
    : public eng::Cloneable<E_Advanced_Input_Field_P_2, eng::InputField>,
      public Corvel::UIKit::IAdvancedInputFieldTooltips {
 public:
  struct ValidationCheckLocalizeKey {
    InputValidationResult Result = InputValidationResult::Valid;
    std::string LocalizeKey;
  };
  using ValidationEvent = eng::UIEvent<const std::string&, bool, InputValidationResult>;

  E_Advanced_Input_Field_P_2() : Cloneable(eng::InputField::Kind::Advanced) {}
  E_Advanced_Input_Field_P_2(const E_Advanced_Input_Field_P_2& other);
  ~E_Advanced_Input_Field_P_2() override;

  bool m_UseCharacterLimit = false;
  int m_CharacterLimitValue = 0;
  std::string m_CharacterLimitConstantKey;
  bool m_UseCharacterLimitConstantKey = false;
  bool m_UseTextLimitWarningTooltip = false;
  bool m_DeselectOnReachedLimit = false;
  bool m_UseRepositionByKeyboard = false;
  eng::ObjPtr<eng::LayoutRect> m_RepositionOverlapRectTransform;
  eng::ObjPtr<eng::LayoutRect> m_RepositionTargetRectTransform;
  bool m_UseClearText = false;
  eng::ObjPtr<eng::Button> m_ClearTextButton;
  bool m_UseValidationCheck = false;
  eng::ObjPtr<eng::SceneObject> m_ValidationCheckValidTransform;
  eng::ObjPtr<eng::SceneObject> m_ValidationCheckInvalidTransform;
  Corvel::UI::UIText m_ValidationCheckText;
  std::vector<ValidationCheckLocalizeKey> m_SerializedValidationCheckLocalizeKeys;

  // The last keyboard height reported to any field, in pixels.
  static int LastKeyboardHeight();

  eng::UIEvent<const std::string&>& OnReachedCharacterLimit() { return m_OnReachedCharacterLimit; }
  ValidationEvent& OnValidationCheck() { return m_OnValidationCheck; }
  const std::map<InputValidationResult, std::string>& ValidationCheckLocalizeKeys() const {
    return m_ValidationCheckLocalizeKeys;
  }
  Corvel::UI::Popup_UI_Tool_Tip* TextLimitTooltip() const;

  void SetValidationCheck(
      ::Corvel::UI::Component::InputField::ITextCheck_Input_Validation* validationCheck);
  bool IsValid() const;
  bool IsValid(InputValidationResult result) const;
  InputValidationResult ValidationResult() const { return GetValidationCheckResult(); }
  InputValidationResult GetValidationCheckResult() const;
  void ForceValidationCheck();
  void ForceValidationCheck(InputValidationResult result);
  void ClearValidationCheck();
  void RegisterValidationCheckLocalizeKey(InputValidationResult result, const std::string& key);
  std::string GetValidationCheckLocalizeKey(InputValidationResult result) const;
  std::string GetValidationCheckLocalizeKey() const {
    return GetValidationCheckLocalizeKey(GetValidationCheckResult());
  }

  void SetTextWithChangedEvent(const std::string& text);
  void ClearText() { SetTextWithChangedEvent(""); }
  virtual void Reset(const std::string& text, bool withValidationCheck);
  void SetLimitCount(int count);
  void SetInteractable(bool value);
  // Starts editing programmatically, also before the first frame.
  void ManualSelect();
  void ReleaseTooltips() override;

  // The value-changed handler (limit, clear button, validation).
  virtual void OnTextValueChanged(const std::string& text);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void InitInputMode();
  void InitComponent();
  void InitLimitCount();
  void RegisterSerializedValidationLocalizeKeys();
  void EnablePlaceholderRichText();
  void InitValidationCheck();
  void InitReposition();
  void InitClearText();
  void UpdateClearText();
  void OnClickClearButton();
  void OnReachedLimit(const std::string& text);
  void ValidationCheck(InputValidationResult result);
  void OnInputEndEdit(const std::string& text);
  void OnSelectionStateChanged(bool selected);
  void OnKeyboardHeightChanged(int keyboardHeight);
  eng::Rect GetKeyboardRect(int keyboardHeight) const;
  eng::Rect GetThisRect() const;
  void Reposition(const eng::Rect& keyboard, const eng::Rect& overlap);
  void ResetPosition();
  void OnRepositionTargetPositionChanged();
  eng::task::Task<void> DelayedResetPosition();

  eng::UIEvent<const std::string&> m_OnReachedCharacterLimit;
  ValidationEvent m_OnValidationCheck;
  LimitWarningTooltip m_TextLimitTooltip;
  eng::ObjPtr<eng::LayoutRect> m_RepositionParentRectTransform;
  eng::Vector2 m_RepositionOriginPos;
  eng::ObjPtr<eng::Camera> m_UICamera;
  ::Corvel::UI::Component::InputField::ITextCheck_Input_Validation* m_ValidationCheck = nullptr;
  std::map<InputValidationResult, std::string> m_ValidationCheckLocalizeKeys;
  bool m_Initialized = false;
  bool m_ClearSubscribed = false;
  bool m_KeyboardSubscribed = false;
  eng::task::Routine m_DelayedReset;
};

}  // namespace Corvel::UI::Component
