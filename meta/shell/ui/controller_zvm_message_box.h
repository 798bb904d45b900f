// The standard shell's message box: a title, a main text, an optional single-line input field
// with its error line, and two buttons. A button runs its action and then closes the box;
// an action may itself destroy the box (or what owns it), and then nothing more is done.
// Built under a parent (the UI root) with Create; Dismiss destroys it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/input_field.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace ZVM::Shell {

enum class ButtonColor : int32_t { Blue = 0, Green = 1, Red = 2, Grey = 3, Gold = 4 };

class Controller_ZVM_Message_Box : public eng::Cloneable<Controller_ZVM_Message_Box> {
 public:
  using Action = std::function<void()>;
  // Children, by name under the box: "Title", "MainText", "InputField" (its text in "Text"),
  // "InputError", "Button1" and "Button2" (captions in "Caption").
  static Controller_ZVM_Message_Box* Create(eng::SceneObject* parent);

  void SetTitleText(const std::string& text);
  void SetMainText(const std::string& text);

  void SetInputFieldActive(bool active);
  void SetInputFieldCharacterLimit(int limit);
  // The content type and the callback of every change of the text.
  void SetInputField(eng::InputField::ContentType contentType, std::function<void(const std::string&)> onChanged);
  // A per-character filter: true keeps the character.
  void SetInputFieldCustomValidation(std::function<bool(char16_t)> accept);
  void SetInputFieldText(const std::string& text, bool notifyChange);
  std::string GetInputFieldText() const;
  void SetInputErrorText(const std::string& text);

  void SetButton1(const std::string& text, Action action, ButtonColor color);
  void SetButton2(const std::string& text, Action action, ButtonColor color);
  void SetButton2Interactable(bool interactable);

  void Dismiss();

  eng::InputField* inputField() const { return inputField_.Get(); }
  eng::Button* button1() const { return button1_.Get(); }
  eng::Button* button2() const { return button2_.Get(); }
  ButtonColor button1Color() const { return button1Color_; }
  ButtonColor button2Color() const { return button2Color_; }
  const std::string& inputErrorText() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void OnButton(int index);

  eng::ObjPtr<eng::Label> title_;
  eng::ObjPtr<eng::Label> mainText_;
  eng::ObjPtr<eng::InputField> inputField_;
  eng::ObjPtr<eng::Label> inputError_;
  eng::ObjPtr<eng::Button> button1_;
  eng::ObjPtr<eng::Button> button2_;
  eng::ObjPtr<eng::Label> button1Caption_;
  eng::ObjPtr<eng::Label> button2Caption_;
  Action action1_;
  Action action2_;
  ButtonColor button1Color_ = ButtonColor::Blue;
  ButtonColor button2Color_ = ButtonColor::Blue;
  std::function<void(const std::string&)> onChanged_;
};

}  // namespace ZVM::Shell
