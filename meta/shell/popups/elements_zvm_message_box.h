// One layout of the shell's message box (Controller_ZVM_Message_Box): its labels, image,
// extras and two buttons, set in its template. Every view reference is optional; a setter whose
// view is missing does nothing on this layout.
//
// Each button (and the text link) has one click handler, wired once: setting a button up again
// replaces its action, never adds another handler. A click dismisses the box first when the
// button's dismiss flag is set, then runs the button's action; either may destroy the box.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/shell/popups/data_zvm_message_box_button_style.h"

namespace eng {
class Label;
class LayoutElement;
class RawImage;
class SceneObject;
class Toggle;
}  // namespace eng

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Shell {

class Elements_ZVM_Message_Box
    : public eng::Cloneable<Elements_ZVM_Message_Box, KVX::KVXMultiLayoutElementBase>,
      public eng::IPointerClickHandler {
 public:
  using Action = std::function<void()>;

  // Hides the image and wires the buttons' and the link's handlers.
  virtual void Init();
  eng::Label* GetMainTextObject() const { return mainText.Get(); }

  void SetTitle(const std::string& title);
  // A non-empty text shows the main text and lays it out again; an empty one changes nothing.
  void SetMainText(const std::string& text);
  void SetMainTextAutoSize(bool autoSize);
  void SetMainTextLineSpacing(float spacing);
  // Only when both texts are set.
  void SetSecondaryText(const std::string& boldText, const std::string& greyText);
  // A set texture is shown; none changes nothing.
  void SetImage(std::shared_ptr<eng::Texture2D> texture);
  // The image's minimum width and height become the current minimum width times the
  // multiplier (the width doubled for a rectangle image), and its rectangle that size.
  void ChangeImageSize(bool isRectangleImage, float multiplier);
  void SetCheckBox(const std::string& labelText, bool isChecked);
  bool IsChecked() const;
  // The toggle's only listener.
  void SetCheckBoxOnValueChangedListener(std::function<void(bool)> listener);
  // Sets the toggle (raising its change) only when it differs.
  void SetCheckBoxChecked(bool isChecked);
  void SetTextLink(const std::string& linkText, Action onClickAction);
  void EnableTouchOnTextLinks(const std::map<std::string, Action>& actions);

  // The caller's action is kept for the button; a button with a missing view or an empty label
  // changes nothing else.
  void SetButton1(const std::string& labelText, Action onClickAction,
                  const Style_ZVM_Message_Box_Button& style);
  void SetButton2(const std::string& labelText, Action onClickAction,
                  const Style_ZVM_Message_Box_Button& style);
  void SetButton(KVX::KVXTMPButton* button, const std::string& labelText,
                 const Style_ZVM_Message_Box_Button& style);
  void SetButton1Active(bool active);
  void SetButton2Active(bool active);
  void SetButton1Interactable(bool interactable);
  void SetButton2Interactable(bool interactable);
  void SetDismissOnButton1Click(bool dismiss) { dismissOnButton1Click = dismiss; }
  void SetDismissOnButton2Click(bool dismiss) { dismissOnButton2Click = dismiss; }
  void SetDismissOnTextLinkClick(bool dismiss) { dismissOnTextLinkClick = dismiss; }

  // The field's content type and the callback of its changes (replacing one set before).
  void SetInputField(eng::InputField::ContentType contentType,
                     std::function<void(const std::string&)> onValueChanged);
  void SetInputFieldCustomValidation(eng::InputField::Validator validator);
  void SetInputFieldActive(bool active);
  void SetInputFieldText(const std::string& text, bool invokeOnValueChanged);
  // "" without a field.
  std::string GetInputFieldText() const;
  void SetInputFieldCharacterLimit(int limit);
  void SetInputErrorText(const std::string& text);
  void SetInputErrorTextActive(bool active);

  void OnButton1Clicked();
  void OnButton2Clicked();
  void OnTextLinkClicked();
  // With touches on links on: the link of the main text under the pointer runs its actions.
  void OnPointerClick(eng::PointerEventData& data) override;
  // Dismisses the box this layout belongs to.
  void Dismiss();

  // Lays the main text out: its limit is reset, then capped 0.02 s later when the text is
  // taller than mainTextMaxHeight (and that is above 1).
  void PerformTextLayout();

  eng::ObjPtr<eng::Label> titleText;
  eng::ObjPtr<eng::Label> mainText;
  eng::ObjPtr<eng::RawImage> mainImage;
  float mainTextMaxHeight = 0.0f;
  eng::ObjPtr<eng::LayoutElement> mainTextMaxHeightLayoutElement;
  eng::ObjPtr<eng::SceneObject> secondaryTextGroup;
  eng::ObjPtr<eng::Label> secondaryTextBold;
  eng::ObjPtr<eng::Label> secondaryTextGrey;
  eng::ObjPtr<eng::Toggle> checkBoxToggle;
  eng::ObjPtr<eng::Label> checkBoxText;
  eng::ObjPtr<eng::SceneObject> textLinkGroup;
  eng::ObjPtr<eng::Label> textLinkText;
  eng::ObjPtr<KVX::KVXTMPButton> textLinkButton;
  eng::ObjPtr<eng::Label> inputErrorText;
  eng::ObjPtr<eng::InputField> inputField;
  eng::ObjPtr<KVX::KVXTMPButton> button1;
  eng::ObjPtr<KVX::KVXTMPButton> button2;

  Action textLinkClickAction;
  Action button1ClickAction;
  Action button2ClickAction;
  bool dismissOnTextLinkClick = true;
  bool dismissOnButton1Click = true;
  bool dismissOnButton2Click = true;
  bool handleTouchOnText = false;
  std::map<std::string, Action> textLinkActions;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // Adds the handler of each present button once.
  void WireHandlers();
  void Clicked(bool dismiss, const Action& action);

  // What a copy starts without: it wires handlers of its own and runs no timer of the original.
  struct Wiring {
    Wiring() = default;
    Wiring(const Wiring&) {}
    Wiring& operator=(const Wiring&) { return *this; }
    // The views the handlers went onto, so each gets one.
    eng::ObjPtr<KVX::KVXTMPButton> button1;
    eng::ObjPtr<KVX::KVXTMPButton> button2;
    eng::ObjPtr<KVX::KVXTMPButton> textLink;
    eng::ObjPtr<eng::InputField> inputField;
    std::function<void(const std::string&)> onInputValueChanged;
    std::shared_ptr<KVX::KVXTimerBase> textLayoutTimer;
  };
  Wiring wiring_;
};

}  // namespace ZVM::Shell
