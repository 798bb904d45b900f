/*
 * Setters push texts, images, styles and callbacks into the views of one message-box layout,
 * showing many of those views as they are filled. Clicks come back through handlers that
 * WireHandlers adds; these read the stored action at click time, so a later setter changes what a
 * click does without new wiring. Button and link clicks meet in Clicked, which asks the controller
 * on the parent object whether the box is still open and dismisses through it. Setting the main
 * text also starts a short timer that measures the label and caps its height. Callbacks hold an
 * ObjPtr to the layout and test it, because the layout may be gone when they run.
 */
#include "meta/shell/popups/elements_zvm_message_box.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/toggle.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_ui_sprite_scale.h"
#include "meta/shell/ui/controller_zvm_message_box.h"

namespace ZVM::Shell {

namespace elements_zvm_message_box {
constexpr float TEXT_LAYOUT_DELAY = 0.02f;

// Null is accepted, so callers can pass the Get() of an optional view without testing it first.
void ShowObject(eng::Component* component, bool active) {
  if (component != nullptr) component->GetSceneObject()->SetActive(active);
}
}  // namespace elements_zvm_message_box

using elements_zvm_message_box::ShowObject;
using elements_zvm_message_box::TEXT_LAYOUT_DELAY;

void Elements_ZVM_Message_Box::Init() {
  // The image stays hidden until SetImage is given a texture.
  ShowObject(mainImage.Get(), false);
  WireHandlers();
}

// Can be called repeatedly: wiring_ remembers which view got a handler, and a view is wired again
// only when the reference points to a different one. That is why Init, SetTextLink and SetButton
// can all call it, which also covers views assigned after Init.
void Elements_ZVM_Message_Box::WireHandlers() {
  const eng::ObjPtr<Elements_ZVM_Message_Box> self(this);
  if (button1 && wiring_.button1 != button1) {
    wiring_.button1 = button1;
    button1->OnClick().AddListener([self] {
      // The pointer is tested at click time, since the button can outlive this layout and still
      // hold the handler.
      if (self) self->OnButton1Clicked();
    });
  }
  if (button2 && wiring_.button2 != button2) {
    wiring_.button2 = button2;
    button2->OnClick().AddListener([self] {
      if (self) self->OnButton2Clicked();
    });
  }
  if (textLinkButton && wiring_.textLink != textLinkButton) {
    wiring_.textLink = textLinkButton;
    textLinkButton->OnClick().AddListener([self] {
      if (self) self->OnTextLinkClicked();
    });
  }
}

void Elements_ZVM_Message_Box::SetTitle(const std::string& title) {
  if (titleText) titleText->SetText(title);
}

void Elements_ZVM_Message_Box::SetMainText(const std::string& text) {
  if (text.empty() || !mainText) return;
  ShowObject(mainText.Get(), true);
  mainText->SetText(text);
  // New text can have a different height, so the cap worked out for the previous text has to be
  // dropped and measured afresh.
  PerformTextLayout();
}

void Elements_ZVM_Message_Box::SetMainTextAutoSize(bool autoSize) {
  if (mainText) mainText->SetEnableAutoSizing(autoSize);
}

void Elements_ZVM_Message_Box::SetMainTextLineSpacing(float spacing) {
  if (mainText) mainText->SetLineSpacing(spacing);
}

void Elements_ZVM_Message_Box::SetSecondaryText(const std::string& boldText,
                                                const std::string& greyText) {
  // One empty text rejects the pair, leaving both labels and the group as they were.
  if (boldText.empty() || greyText.empty()) return;
  if (secondaryTextBold) {
    ShowObject(secondaryTextBold.Get(), true);
    secondaryTextBold->SetText(boldText);
  }
  if (secondaryTextGrey) {
    ShowObject(secondaryTextGrey.Get(), true);
    secondaryTextGrey->SetText(greyText);
  }
  if (secondaryTextGroup) secondaryTextGroup->SetActive(true);
}

void Elements_ZVM_Message_Box::SetImage(std::shared_ptr<eng::Texture2D> texture) {
  if (!texture || !mainImage) return;
  ShowObject(mainImage.Get(), true);
  mainImage->SetTexture(std::move(texture));
}

// The base is the minimum width, which this method also overwrites, so calls build on each other.
// With a minimum width of 100 and a multiplier of 1.5, a rectangle image becomes 300 by 150 and a
// square one 150 by 150; a second call on that rectangle starts from 300.
void Elements_ZVM_Message_Box::ChangeImageSize(bool isRectangleImage, float multiplier) {
  if (!mainImage) return;
  auto* element = mainImage->GetComponent<eng::LayoutElement>();
  auto* rect = mainImage->GetComponent<eng::LayoutRect>();
  // Both components are needed before anything is written, so the layout minimum and the
  // rectangle's size cannot drift apart.
  if (element == nullptr || rect == nullptr) return;
  const float base = element->MinWidth();
  const float width = base * multiplier * (isRectangleImage ? 2.0f : 1.0f);
  const float height = base * multiplier;
  element->SetMinWidth(width);
  element->SetMinHeight(height);
  rect->SetSizeDelta({width, height});
}

void Elements_ZVM_Message_Box::SetCheckBox(const std::string& labelText, bool isChecked) {
  if (labelText.empty() || !checkBoxToggle) return;
  ShowObject(checkBoxToggle.Get(), true);
  // This goes through the toggle's change event, so a listener registered earlier is called when
  // the initial state differs from the toggle's current one. Register the listener afterwards if
  // it should hear only later changes.
  SetCheckBoxChecked(isChecked);
  if (checkBoxText) checkBoxText->SetText(labelText);
}

bool Elements_ZVM_Message_Box::IsChecked() const {
  return checkBoxToggle && checkBoxToggle->IsOn();
}

void Elements_ZVM_Message_Box::SetCheckBoxOnValueChangedListener(
    std::function<void(bool)> listener) {
  if (!checkBoxToggle) return;
  // Clears every listener on the toggle, including those added elsewhere; an empty listener
  // therefore just leaves the toggle silent.
  checkBoxToggle->OnValueChanged().RemoveAllListeners();
  if (listener) checkBoxToggle->OnValueChanged().AddListener(std::move(listener));
}

void Elements_ZVM_Message_Box::SetCheckBoxChecked(bool isChecked) {
  // The comparison avoids a needless change event and stops a listener that sets the same value
  // again from looping.
  if (checkBoxToggle && checkBoxToggle->IsOn() != isChecked) checkBoxToggle->SetIsOn(isChecked);
}

void Elements_ZVM_Message_Box::SetTextLink(const std::string& linkText, Action onClickAction) {
  if (linkText.empty()) return;
  if (textLinkGroup) textLinkGroup->SetActive(true);
  if (textLinkText) textLinkText->SetText(linkText);
  textLinkClickAction = std::move(onClickAction);
  // The handler may not exist yet if the link button was assigned after Init; otherwise this call
  // adds nothing.
  WireHandlers();
}

// The keys are link ids, compared in OnPointerClick with the link found under the pointer. A new
// map replaces the old one whole, while an empty map is ignored and does not switch link touches
// off.
void Elements_ZVM_Message_Box::EnableTouchOnTextLinks(
    const std::map<std::string, Action>& actions) {
  if (actions.empty()) return;
  textLinkActions = actions;
  handleTouchOnText = true;
}

void Elements_ZVM_Message_Box::SetButton1(const std::string& labelText, Action onClickAction,
                                          const Style_ZVM_Message_Box_Button& style) {
  // The action is stored before SetButton checks the view and the label, so it is replaced even
  // when the rest of the call is rejected.
  button1ClickAction = std::move(onClickAction);
  SetButton(button1.Get(), labelText, style);
}

void Elements_ZVM_Message_Box::SetButton2(const std::string& labelText, Action onClickAction,
                                          const Style_ZVM_Message_Box_Button& style) {
  button2ClickAction = std::move(onClickAction);
  SetButton(button2.Get(), labelText, style);
}

void Elements_ZVM_Message_Box::SetButton(KVX::KVXTMPButton* button, const std::string& labelText,
                                         const Style_ZVM_Message_Box_Button& style) {
  if (button == nullptr || labelText.empty()) return;
  // The sprite can be set only when the button's target graphic is an Image; with another kind of
  // graphic the label is still styled.
  if (auto* image = dynamic_cast<eng::Image*>(button->TargetGraphic()))
    image->SetSprite(style.sprite);
  if (button->label) {
    button->label->SetText(labelText);
    button->label->SetColor(style.textColor);
    button->label->SetSharedMaterial(style.textMaterial);
  }
  // One handler per button, however often it is set up: the action above replaced the last.
  WireHandlers();
  button->GetSceneObject()->SetActive(true);
  // Comes after the sprite change, so the scale component is told about the new image and not the
  // old one.
  if (auto* scale = button->GetComponent<KVX::KVXUISpriteScale>()) scale->ImageChanged();
}

void Elements_ZVM_Message_Box::SetButton1Active(bool active) {
  ShowObject(button1.Get(), active);
}
void Elements_ZVM_Message_Box::SetButton2Active(bool active) {
  ShowObject(button2.Get(), active);
}

void Elements_ZVM_Message_Box::SetButton1Interactable(bool interactable) {
  if (button1) button1->SetInteractable(interactable);
}

void Elements_ZVM_Message_Box::SetButton2Interactable(bool interactable) {
  if (button2) button2->SetInteractable(interactable);
}

// The field gets one listener, which looks up the stored callback on each change. A second call on
// the same field therefore only swaps the content type and the callback, and an empty callback
// mutes it.
void Elements_ZVM_Message_Box::SetInputField(
    eng::InputField::ContentType contentType,
    std::function<void(const std::string&)> onValueChanged) {
  if (!inputField) return;
  inputField->SetContentType(contentType);
  wiring_.onInputValueChanged = std::move(onValueChanged);
  // Adding another listener to the same field would run the callback twice for each change.
  if (wiring_.inputField == inputField) return;
  wiring_.inputField = inputField;
  const eng::ObjPtr<Elements_ZVM_Message_Box> self(this);
  inputField->OnValueChanged().AddListener([self](const std::string& text) {
    if (!self) return;
    // Copied: the callback may set another one or destroy the box.
    const auto onChanged = self->wiring_.onInputValueChanged;
    if (onChanged) onChanged(text);
  });
}

void Elements_ZVM_Message_Box::SetInputFieldCustomValidation(eng::InputField::Validator validator) {
  if (inputField) inputField->SetValidator(std::move(validator));
}

void Elements_ZVM_Message_Box::SetInputFieldActive(bool active) {
  ShowObject(inputField.Get(), active);
}

void Elements_ZVM_Message_Box::SetInputFieldText(const std::string& text,
                                                 bool invokeOnValueChanged) {
  if (!inputField) return;
  // The text is set silently and the event raised by hand, so the caller decides whether listeners
  // hear of it. They receive the text read back from the field, not the argument.
  inputField->SetTextWithoutNotify(text);
  if (invokeOnValueChanged) inputField->OnValueChanged().Invoke(inputField->text());
}

std::string Elements_ZVM_Message_Box::GetInputFieldText() const {
  return inputField ? inputField->text() : std::string();
}

void Elements_ZVM_Message_Box::SetInputFieldCharacterLimit(int limit) {
  if (inputField) inputField->SetCharacterLimit(limit);
}

// An empty text still shows the label; hiding it is left to SetInputErrorTextActive.
void Elements_ZVM_Message_Box::SetInputErrorText(const std::string& text) {
  if (!inputErrorText) return;
  ShowObject(inputErrorText.Get(), true);
  inputErrorText->SetText(text);
}

void Elements_ZVM_Message_Box::SetInputErrorTextActive(bool active) {
  ShowObject(inputErrorText.Get(), active);
}

void Elements_ZVM_Message_Box::OnButton1Clicked() {
  Clicked(dismissOnButton1Click, button1ClickAction);
}
void Elements_ZVM_Message_Box::OnButton2Clicked() {
  Clicked(dismissOnButton2Click, button2ClickAction);
}
void Elements_ZVM_Message_Box::OnTextLinkClicked() {
  Clicked(dismissOnTextLinkClick, textLinkClickAction);
}

// Shared end of all three click handlers. Without a controller on the parent the dismissing check
// is skipped and Dismiss does nothing, but the action still runs.
void Elements_ZVM_Message_Box::Clicked(bool dismiss, const Action& action) {
  // A box on its way out takes no second answer (a tap during its hide fade).
  eng::SceneObject* parent = GetSceneObject()->Parent();
  const auto* box =
      parent != nullptr ? parent->GetComponent<Controller_ZVM_Message_Box>() : nullptr;
  if (box != nullptr && box->IsDismissing()) return;
  // Copied: the dismissal may destroy this layout.
  const Action run = action;
  if (dismiss) Dismiss();
  if (run) run();
}

void Elements_ZVM_Message_Box::OnPointerClick(eng::PointerEventData& data) {
  if (!handleTouchOnText || !mainText) return;
  auto* rect = mainText->GetComponent<eng::LayoutRect>();
  if (rect == nullptr) return;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  eng::Vector2 local;
  // The link lookup works in the label's own space, so the screen position is converted first;
  // without a UI manager the conversion gets a null camera.
  if (!eng::RectUtility::ScreenPointToLocalPointInRectangle(
          *rect, data.position, ui ? ui->GetUiCamera() : nullptr, local)) {
    return;
  }
  const std::string link = mainText->LinkAtLocalPoint(local);
  if (link.empty()) return;
  // Copied: an action may destroy the box.
  std::vector<Action> actions;
  for (const auto& [id, action] : textLinkActions) {
    if (id == link && action) actions.push_back(action);
  }
  for (const Action& action : actions) action();
}

void Elements_ZVM_Message_Box::Dismiss() {
  eng::SceneObject* parent = GetSceneObject()->Parent();
  if (parent == nullptr) return;
  if (auto* box = parent->GetComponent<Controller_ZVM_Message_Box>()) box->Dismiss();
}

// Works in two steps: the height limit is lifted and the canvases updated, then, after a delay,
// the label's preferred height is compared with the limit. With mainTextMaxHeight at 300, a text
// needing 420 is held at 300, while one needing 250 keeps the flexible height.
void Elements_ZVM_Message_Box::PerformTextLayout() {
  if (!mainTextMaxHeightLayoutElement) return;
  mainTextMaxHeightLayoutElement->SetPreferredHeight(-1.0f);
  mainTextMaxHeightLayoutElement->SetFlexibleHeight(1.0f);
  eng::Canvas::ForceUpdateCanvases();
  // A measurement still pending from an earlier text is stopped, so that only the latest call's
  // timer remains.
  if (wiring_.textLayoutTimer) wiring_.textLayoutTimer->Stop();
  const eng::ObjPtr<Elements_ZVM_Message_Box> self(this);
  const auto cap = [self] {
    if (!self) return;
    eng::LayoutElement* limit = self->mainTextMaxHeightLayoutElement.Get();
    // A maximum of 1 or less, including the default 0, means no cap.
    if (limit == nullptr || self->mainTextMaxHeight <= 1.0f || !self->mainText) return;
    if (self->mainText->PreferredHeight() > self->mainTextMaxHeight) {
      limit->SetFlexibleHeight(-1.0f);
      limit->SetPreferredHeight(self->mainTextMaxHeight);
    }
  };
  // Without timers the text is measured at once.
  if (!KVX::KVXTimerManager::instance()) {
    wiring_.textLayoutTimer.reset();
    cap();
    return;
  }
  wiring_.textLayoutTimer =
      std::make_shared<KVX::KVXCountdownTimer>(TEXT_LAYOUT_DELAY, [self, cap](KVX::KVXTimerBase*) {
        // The finished timer is let go before measuring, so OnDestroy or a later layout does not
        // stop one that has already fired.
        if (self) self->wiring_.textLayoutTimer.reset();
        cap();
      });
  wiring_.textLayoutTimer->Start();
}

void Elements_ZVM_Message_Box::OnDestroy() {
  // The pending measurement is ended before the base class tears the element down.
  if (wiring_.textLayoutTimer) wiring_.textLayoutTimer->Stop();
  wiring_.textLayoutTimer.reset();
  KVX::KVXMultiLayoutElementBase::OnDestroy();
}

// Any view reference added to the class needs a line here as well. The ones in wiring_ are left
// out because a copy starts with them empty.
void Elements_ZVM_Message_Box::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleText);
  remap.Remap(mainText);
  remap.Remap(mainImage);
  remap.Remap(mainTextMaxHeightLayoutElement);
  remap.Remap(secondaryTextGroup);
  remap.Remap(secondaryTextBold);
  remap.Remap(secondaryTextGrey);
  remap.Remap(checkBoxToggle);
  remap.Remap(checkBoxText);
  remap.Remap(textLinkGroup);
  remap.Remap(textLinkText);
  remap.Remap(textLinkButton);
  remap.Remap(inputErrorText);
  remap.Remap(inputField);
  remap.Remap(button1);
  remap.Remap(button2);
}

}  // namespace ZVM::Shell
