#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

#include <utility>

#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/time.h"
#include "engine/input/soft_keyboard.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI::Component {

namespace {

int& SharedKeyboardHeight() {
  static int height = 0;
  static const bool registered = rt::StaticReset::Register([] { height = 0; });
  (void)registered;
  return height;
}

// The text cut to its first `limit` UTF-16 units.
std::string AdvancedFieldCut(const std::string& text, int limit) {
  std::u16string units = rt::u16::ToUtf16(text);
  if (static_cast<int>(units.size()) > limit) units.resize(static_cast<size_t>(limit));
  return rt::u16::ToUtf8(units);
}

int AdvancedFieldLength(const std::string& text) {
  return static_cast<int>(rt::u16::ToUtf16(text).size());
}

}  // namespace

E_Advanced_Input_Field_P_2::E_Advanced_Input_Field_P_2(const E_Advanced_Input_Field_P_2& other)
    : eng::Cloneable<E_Advanced_Input_Field_P_2, eng::InputField>(other),
      Corvel::UIKit::IAdvancedInputFieldTooltips(other),
      m_UseCharacterLimit(other.m_UseCharacterLimit),
      m_CharacterLimitValue(other.m_CharacterLimitValue),
      m_CharacterLimitConstantKey(other.m_CharacterLimitConstantKey),
      m_UseCharacterLimitConstantKey(other.m_UseCharacterLimitConstantKey),
      m_UseTextLimitWarningTooltip(other.m_UseTextLimitWarningTooltip),
      m_DeselectOnReachedLimit(other.m_DeselectOnReachedLimit),
      m_UseRepositionByKeyboard(other.m_UseRepositionByKeyboard),
      m_RepositionOverlapRectTransform(other.m_RepositionOverlapRectTransform),
      m_RepositionTargetRectTransform(other.m_RepositionTargetRectTransform),
      m_UseClearText(other.m_UseClearText),
      m_ClearTextButton(other.m_ClearTextButton),
      m_UseValidationCheck(other.m_UseValidationCheck),
      m_ValidationCheckValidTransform(other.m_ValidationCheckValidTransform),
      m_ValidationCheckInvalidTransform(other.m_ValidationCheckInvalidTransform),
      m_ValidationCheckText(other.m_ValidationCheckText),
      m_SerializedValidationCheckLocalizeKeys(other.m_SerializedValidationCheckLocalizeKeys),
      m_OnReachedCharacterLimit(other.m_OnReachedCharacterLimit),
      m_OnValidationCheck(other.m_OnValidationCheck) {}

E_Advanced_Input_Field_P_2::~E_Advanced_Input_Field_P_2() = default;

int E_Advanced_Input_Field_P_2::LastKeyboardHeight() {
  return SharedKeyboardHeight();
}

Corvel::UI::Popup_UI_Tool_Tip* E_Advanced_Input_Field_P_2::TextLimitTooltip() const {
  return m_TextLimitTooltip.Get();
}

// ---- set-up ----

void E_Advanced_Input_Field_P_2::Start() {
  InitInputMode();
  InitComponent();
  InitLimitCount();
  RegisterSerializedValidationLocalizeKeys();
  EnablePlaceholderRichText();
  m_Initialized = true;
}

void E_Advanced_Input_Field_P_2::OnEnable() {
  eng::InputField::OnEnable();
  InitReposition();
  InitClearText();
  EnablePlaceholderRichText();
}

void E_Advanced_Input_Field_P_2::InitInputMode() {
  SetCaretWidth(5);
  if (TextViewport()) SetScrollBarVisibility(ScrollBarVisibility::WhenNeeded);
  // All four actions, except that a password is never cut or copied to the system clipboard,
  // where every other app could read it.
  const bool secret = contentType() == ContentType::Password;
  SetActionBar({true, !secret, !secret, true, true});
  for (eng::Label* label : {Placeholder(), ProcessedTextComponent(), TextComponent()}) {
    if (label) label->SetOverflowMode(eng::TextOverflowMode::Overflow);
  }
}

void E_Advanced_Input_Field_P_2::InitComponent() {
  OnValueChanged().RemoveListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnTextValueChanged));
  OnValueChanged().AddListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnTextValueChanged));
  OnSelectionChanged().RemoveListener(
      rt::Bind(this, &E_Advanced_Input_Field_P_2::OnSelectionStateChanged));
  OnSelectionChanged().AddListener(
      rt::Bind(this, &E_Advanced_Input_Field_P_2::OnSelectionStateChanged));
  OnEndEdit().RemoveListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnInputEndEdit));
  OnEndEdit().AddListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnInputEndEdit));
}

void E_Advanced_Input_Field_P_2::InitLimitCount() {
  if (!m_UseCharacterLimit) return;
  if (m_UseCharacterLimitConstantKey && !m_CharacterLimitConstantKey.empty() &&
      Corvel::Data::Manager_Table_Data::IsValidInstance()) {
    const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
    m_CharacterLimitValue = constants ? constants->GetInt(m_CharacterLimitConstantKey, 0) : 0;
  }
  SetCharacterLimit(m_CharacterLimitValue);
}

void E_Advanced_Input_Field_P_2::RegisterSerializedValidationLocalizeKeys() {
  for (const auto& pair : m_SerializedValidationCheckLocalizeKeys) {
    RegisterValidationCheckLocalizeKey(pair.Result, pair.LocalizeKey);
  }
}

void E_Advanced_Input_Field_P_2::EnablePlaceholderRichText() {
  if (eng::Label* placeholder = Placeholder()) placeholder->SetRichText(true);
}

// ---- text changes and the limit ----

void E_Advanced_Input_Field_P_2::OnTextValueChanged(const std::string& value) {
  const eng::ObjPtr<E_Advanced_Input_Field_P_2> self(this);
  if (m_UseCharacterLimit && m_CharacterLimitValue > 0 &&
      AdvancedFieldLength(value) >= m_CharacterLimitValue) {
    std::string cut = value;
    if (AdvancedFieldLength(value) > m_CharacterLimitValue) {
      cut = AdvancedFieldCut(value, m_CharacterLimitValue);
      SetTextWithoutNotify(cut);
    }
    OnReachedLimit(cut);
    if (!self.IsAlive()) return;
  }
  UpdateClearText();
  if (m_UseValidationCheck) ValidationCheck(GetValidationCheckResult());
}

void E_Advanced_Input_Field_P_2::OnReachedLimit(const std::string& value) {
  const eng::ObjPtr<E_Advanced_Input_Field_P_2> self(this);
  if (m_DeselectOnReachedLimit) {
    ManualDeselect();
    if (!self.IsAlive()) return;
  }
  if (m_UseTextLimitWarningTooltip) m_TextLimitTooltip.Open(*this);
  if (!self.IsAlive()) return;
  m_OnReachedCharacterLimit.Invoke(value);
}

void E_Advanced_Input_Field_P_2::ReleaseTooltips() {
  m_TextLimitTooltip.Release();
}

void E_Advanced_Input_Field_P_2::SetLimitCount(int count) {
  m_UseCharacterLimit = true;
  m_UseCharacterLimitConstantKey = false;
  m_CharacterLimitValue = count;
  InitLimitCount();
}

// ---- validation ----

void E_Advanced_Input_Field_P_2::SetValidationCheck(
    ::Corvel::UI::Component::InputField::ITextCheck_Input_Validation* validationCheck) {
  if (!m_UseValidationCheck) return;
  m_ValidationCheck = validationCheck;
  InitValidationCheck();
}

bool E_Advanced_Input_Field_P_2::IsValid() const {
  if (!m_UseValidationCheck || !m_ValidationCheck) return true;
  return m_ValidationCheck->IsValid(text());
}

bool E_Advanced_Input_Field_P_2::IsValid(InputValidationResult result) const {
  if (!m_UseValidationCheck || !m_ValidationCheck) return false;
  return m_ValidationCheck->IsValid(result);
}

InputValidationResult E_Advanced_Input_Field_P_2::GetValidationCheckResult() const {
  if (!m_UseValidationCheck || !m_ValidationCheck) return InputValidationResult::Valid;
  return m_ValidationCheck->GetResult(text());
}

void E_Advanced_Input_Field_P_2::ForceValidationCheck() {
  ValidationCheck(GetValidationCheckResult());
}

void E_Advanced_Input_Field_P_2::ForceValidationCheck(InputValidationResult result) {
  ValidationCheck(result);
}

void E_Advanced_Input_Field_P_2::ValidationCheck(InputValidationResult result) {
  if (!m_UseValidationCheck) return;
  // Without a validator the base rule decides: only Valid is valid.
  const bool valid = m_ValidationCheck ? m_ValidationCheck->IsValid(result)
                                       : result == InputValidationResult::Valid;
  if (eng::SceneObject* marker = m_ValidationCheckValidTransform.Get()) marker->SetActive(valid);
  if (eng::SceneObject* marker = m_ValidationCheckInvalidTransform.Get()) marker->SetActive(!valid);
  if (m_ValidationCheckText.GetComponent()) {
    if (valid) {
      m_ValidationCheckText.SetActive(false);
    } else {
      m_ValidationCheckText.SetActive(true);
      m_ValidationCheckText.SetLocalizeKey(GetValidationCheckLocalizeKey(result));
    }
  }
  const std::string value = text();
  m_OnValidationCheck.Invoke(value, valid, result);
}

void E_Advanced_Input_Field_P_2::InitValidationCheck() {
  if (!m_UseValidationCheck) return;
  OnEndEdit().RemoveListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnInputEndEdit));
  OnEndEdit().AddListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnInputEndEdit));
  ClearValidationCheck();
}

void E_Advanced_Input_Field_P_2::ClearValidationCheck() {
  if (eng::SceneObject* marker = m_ValidationCheckValidTransform.Get()) marker->SetActive(false);
  if (eng::SceneObject* marker = m_ValidationCheckInvalidTransform.Get()) marker->SetActive(false);
  m_ValidationCheckText.SetActive(false);
}

void E_Advanced_Input_Field_P_2::RegisterValidationCheckLocalizeKey(InputValidationResult result,
                                                                    const std::string& key) {
  if (!m_UseValidationCheck) return;
  m_ValidationCheckLocalizeKeys[result] = key;
}

std::string E_Advanced_Input_Field_P_2::GetValidationCheckLocalizeKey(
    InputValidationResult result) const {
  auto found = m_ValidationCheckLocalizeKeys.find(result);
  return found == m_ValidationCheckLocalizeKeys.end() ? std::string() : found->second;
}

void E_Advanced_Input_Field_P_2::OnInputEndEdit(const std::string& /*text*/) {}

// ---- text, clear button, interactable ----

void E_Advanced_Input_Field_P_2::SetTextWithChangedEvent(const std::string& value) {
  if (value == text()) {
    // The field raises nothing for an unchanged text; the handlers follow all the same.
    OnTextValueChanged(value);
    return;
  }
  SetText(value);
}

void E_Advanced_Input_Field_P_2::Reset(const std::string& value, bool withValidationCheck) {
  SetTextWithoutNotify(value);
  UpdateClearText();
  if (withValidationCheck) {
    ForceValidationCheck();
  } else {
    ClearValidationCheck();
  }
}

void E_Advanced_Input_Field_P_2::SetInteractable(bool value) {
  eng::InputField::SetInteractable(value);
  UpdateClearText();
}

void E_Advanced_Input_Field_P_2::InitClearText() {
  if (!m_UseClearText) return;
  if (eng::Button* button = m_ClearTextButton.Get()) {
    button->OnClick().RemoveListener(
        rt::Bind(this, &E_Advanced_Input_Field_P_2::OnClickClearButton));
    button->OnClick().AddListener(rt::Bind(this, &E_Advanced_Input_Field_P_2::OnClickClearButton));
  }
  UpdateClearText();
}

void E_Advanced_Input_Field_P_2::UpdateClearText() {
  if (!m_UseClearText) return;
  if (eng::Button* button = m_ClearTextButton.Get()) {
    button->GetSceneObject()->SetActive(Interactable() && !text().empty());
  }
}

void E_Advanced_Input_Field_P_2::OnClickClearButton() {
  const eng::ObjPtr<E_Advanced_Input_Field_P_2> self(this);
  ClearText();
  if (!self.IsAlive()) return;
  if (!isFocused()) ManualSelect();
}

void E_Advanced_Input_Field_P_2::ManualSelect() {
  const bool initialized = m_Initialized;
  if (!initialized) InitInputMode();
  const eng::ObjPtr<E_Advanced_Input_Field_P_2> self(this);
  eng::InputField::ManualSelect();
  if (!initialized && self.IsAlive()) OnSelectionStateChanged(true);
}

// ---- keeping the field above the keyboard ----

void E_Advanced_Input_Field_P_2::InitReposition() {
  if (!m_UseRepositionByKeyboard) return;
  if (!m_RepositionOverlapRectTransform.IsAlive())
    m_RepositionOverlapRectTransform = eng::LayoutRect::Of(GetSceneObject());
  eng::LayoutRect* overlap = m_RepositionOverlapRectTransform.Get();
  m_RepositionParentRectTransform = overlap ? overlap->ParentRect() : nullptr;
  if (!m_RepositionTargetRectTransform.IsAlive()) m_RepositionTargetRectTransform = overlap;
  if (eng::LayoutRect* target = m_RepositionTargetRectTransform.Get())
    m_RepositionOriginPos = target->AnchoredPosition();
  eng::Canvas* canvas = eng::Canvas::Of(GetSceneObject());
  m_UICamera = canvas ? canvas->WorldCamera() : nullptr;
}

void E_Advanced_Input_Field_P_2::OnSelectionStateChanged(bool selected) {
  if (selected) {
    m_DelayedReset.Stop();
    if (SharedKeyboardHeight() > 0) {
      ResetPosition();
      OnKeyboardHeightChanged(SharedKeyboardHeight());
    }
    if (!m_KeyboardSubscribed) {
      eng::InputField::OnKeyboardHeightChanged().AddListener(
          rt::Bind(this, &E_Advanced_Input_Field_P_2::OnKeyboardHeightChanged));
      m_KeyboardSubscribed = true;
    }
    return;
  }
  if (m_KeyboardSubscribed) {
    eng::InputField::OnKeyboardHeightChanged().RemoveListener(
        rt::Bind(this, &E_Advanced_Input_Field_P_2::OnKeyboardHeightChanged));
    m_KeyboardSubscribed = false;
  }
  if (eng::InputField::LastSelected() == this) {
    SharedKeyboardHeight() = 0;
    m_DelayedReset.Stop();
    // Owned by this component: dropped at its wait when the field is destroyed.
    m_DelayedReset = eng::task::StartRoutine(this, [this] { return DelayedResetPosition(); });
  }
}

eng::task::Task<void> E_Advanced_Input_Field_P_2::DelayedResetPosition() {
  co_await eng::task::Delay(0.1, eng::task::DelayType::Realtime);
  ResetPosition();
}

eng::Rect E_Advanced_Input_Field_P_2::GetKeyboardRect(int keyboardHeight) const {
  const eng::Rect screen(0.0f, 0.0f, static_cast<float>(eng::ScreenSize::Width()),
                         static_cast<float>(keyboardHeight));
  eng::LayoutRect* parent = m_RepositionParentRectTransform.Get();
  eng::Camera* camera = m_UICamera.Get();
  if (!parent || !camera) return screen;
  eng::Vector2 lower, upper;
  eng::RectUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.XMin(), screen.YMin()},
                                                       camera, lower);
  eng::RectUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.XMax(), screen.YMax()},
                                                       camera, upper);
  return eng::Rect::MinMaxRect(lower.x, lower.y, upper.x, upper.y);
}

eng::Rect E_Advanced_Input_Field_P_2::GetThisRect() const {
  eng::LayoutRect* overlap = m_RepositionOverlapRectTransform.Get();
  if (!overlap) return eng::Rect();
  const eng::Rect own = overlap->GetRect();
  eng::LayoutRect* parent = m_RepositionParentRectTransform.Get();
  if (!parent) return own;
  const eng::Vector3 lower =
      parent->InverseTransformPoint(overlap->TransformPoint({own.XMin(), own.YMin(), 0}));
  const eng::Vector3 upper =
      parent->InverseTransformPoint(overlap->TransformPoint({own.XMax(), own.YMax(), 0}));
  return eng::Rect::MinMaxRect(lower.x, lower.y, upper.x, upper.y);
}

void E_Advanced_Input_Field_P_2::OnKeyboardHeightChanged(int keyboardHeight) {
  if (m_UseRepositionByKeyboard) {
    const eng::Rect keyboard = GetKeyboardRect(keyboardHeight);
    const eng::Rect overlap = GetThisRect();
    const bool overlaps = keyboard.XMin() < overlap.XMax() && overlap.XMin() < keyboard.XMax() &&
                          keyboard.YMin() < overlap.YMax() && overlap.YMin() < keyboard.YMax();
    if (overlaps) {
      Reposition(keyboard, overlap);
    } else if (keyboardHeight == 0) {
      ResetPosition();
    }
  }
  SharedKeyboardHeight() = keyboardHeight;
}

void E_Advanced_Input_Field_P_2::Reposition(const eng::Rect& keyboard, const eng::Rect& overlap) {
  eng::LayoutRect* target = m_RepositionTargetRectTransform.Get();
  if (!target) return;
  const eng::Vector2 current = target->AnchoredPosition();
  target->SetAnchoredPosition(
      {m_RepositionOriginPos.x, current.y + (keyboard.YMax() - overlap.YMin())});
  OnRepositionTargetPositionChanged();
}

void E_Advanced_Input_Field_P_2::ResetPosition() {
  if (!m_UseRepositionByKeyboard) return;
  eng::LayoutRect* target = m_RepositionTargetRectTransform.Get();
  if (!target) return;
  target->SetAnchoredPosition(m_RepositionOriginPos);
  OnRepositionTargetPositionChanged();
}

void E_Advanced_Input_Field_P_2::OnRepositionTargetPositionChanged() {
  if (!m_UseCharacterLimit) return;
  m_TextLimitTooltip.Follow(*this);
}

void E_Advanced_Input_Field_P_2::OnDisable() {
  if (eng::InputField::LastSelected() == this) ResetPosition();
  eng::InputField::OnDisable();
}

void E_Advanced_Input_Field_P_2::OnDestroy() {
  m_TextLimitTooltip.Forget();
  eng::InputField::OnDestroy();
}

void E_Advanced_Input_Field_P_2::RemapReferences(const eng::ObjectRemap& remap) {
  eng::InputField::RemapReferences(remap);
  remap.Remap(m_RepositionOverlapRectTransform);
  remap.Remap(m_RepositionTargetRectTransform);
  remap.Remap(m_ClearTextButton);
  remap.Remap(m_ValidationCheckValidTransform);
  remap.Remap(m_ValidationCheckInvalidTransform);
  m_ValidationCheckText.Remap(remap);
}

}  // namespace Corvel::UI::Component
