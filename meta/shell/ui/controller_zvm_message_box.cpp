#include "meta/shell/ui/controller_zvm_message_box.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace ZVM::Shell {

namespace {
eng::LayoutRect* Place(eng::SceneObject* parent, const char* name, eng::Vector2 position, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  return rect;
}

eng::Label* LabelIn(eng::SceneObject* parent, const char* name, eng::Vector2 position, eng::Vector2 size) {
  return Place(parent, name, position, size)->GetSceneObject()->AddComponent<eng::Label>();
}

eng::Label* Caption(eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create("Caption", parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object->AddComponent<eng::Label>();
}
}  // namespace

Controller_ZVM_Message_Box* Controller_ZVM_Message_Box::Create(eng::SceneObject* parent) {
  eng::SceneObject* root = eng::SceneObject::Create("MessageBox", parent);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* box = root->AddComponent<Controller_ZVM_Message_Box>();
  box->title_ = LabelIn(root, "Title", {0, 400}, {800, 120});
  box->mainText_ = LabelIn(root, "MainText", {0, 200}, {800, 240});
  eng::LayoutRect* fieldRect = Place(root, "InputField", {0, 0}, {800, 120});
  fieldRect->GetSceneObject()->AddComponent<eng::Image>();
  box->inputField_ = fieldRect->GetSceneObject()->AddComponent<eng::InputField>();
  box->inputField_->SetTextComponent(Caption(fieldRect->GetSceneObject()));
  fieldRect->GetSceneObject()->SetActive(false);
  box->inputError_ = LabelIn(root, "InputError", {0, -100}, {800, 60});
  const eng::Vector2 buttonSize{360, 140};
  for (int index : {1, 2}) {
    eng::LayoutRect* rect = Place(root, index == 1 ? "Button1" : "Button2", {index == 1 ? -200.0f : 200.0f, -300}, buttonSize);
    rect->GetSceneObject()->AddComponent<eng::Image>();
    eng::Button* button = rect->GetSceneObject()->AddComponent<eng::Button>();
    eng::Label* caption = Caption(rect->GetSceneObject());
    button->OnClick().AddListener([box = eng::ObjPtr<Controller_ZVM_Message_Box>(box), index] {
      if (box) box->OnButton(index);
    });
    (index == 1 ? box->button1_ : box->button2_) = button;
    (index == 1 ? box->button1Caption_ : box->button2Caption_) = caption;
    rect->GetSceneObject()->SetActive(false);
  }
  box->inputField_->OnValueChanged().AddListener([box = eng::ObjPtr<Controller_ZVM_Message_Box>(box)](const std::string& text) {
    if (!box || !box->onChanged_) return;
    const auto onChanged = box->onChanged_;
    onChanged(text);
  });
  return box;
}

void Controller_ZVM_Message_Box::SetTitleText(const std::string& text) {
  if (title_) title_->SetText(text);
}

void Controller_ZVM_Message_Box::SetMainText(const std::string& text) {
  if (mainText_) mainText_->SetText(text);
}

void Controller_ZVM_Message_Box::SetInputFieldActive(bool active) {
  if (inputField_) inputField_->GetSceneObject()->SetActive(active);
}

void Controller_ZVM_Message_Box::SetInputFieldCharacterLimit(int limit) {
  if (inputField_) inputField_->SetCharacterLimit(limit);
}

void Controller_ZVM_Message_Box::SetInputField(eng::InputField::ContentType contentType,
                                               std::function<void(const std::string&)> onChanged) {
  if (inputField_) inputField_->SetContentType(contentType);
  onChanged_ = std::move(onChanged);
}

void Controller_ZVM_Message_Box::SetInputFieldCustomValidation(std::function<bool(char16_t)> accept) {
  if (!inputField_) return;
  if (!accept) {
    inputField_->SetValidator(nullptr);
    return;
  }
  inputField_->SetValidator([accept = std::move(accept)](const std::u16string&, int, char16_t c) -> char16_t {
    return accept(c) ? c : 0;
  });
}

void Controller_ZVM_Message_Box::SetInputFieldText(const std::string& text, bool notifyChange) {
  if (!inputField_) return;
  if (notifyChange) {
    inputField_->SetText(text);
  } else {
    inputField_->SetTextWithoutNotify(text);
  }
}

std::string Controller_ZVM_Message_Box::GetInputFieldText() const {
  return inputField_ ? inputField_->text() : std::string();
}

void Controller_ZVM_Message_Box::SetInputErrorText(const std::string& text) {
  if (inputError_) inputError_->SetText(text);
}

const std::string& Controller_ZVM_Message_Box::inputErrorText() const {
  static const std::string none;
  return inputError_ ? inputError_->Text() : none;
}

void Controller_ZVM_Message_Box::SetButton1(const std::string& text, Action action, ButtonColor color) {
  if (!button1_) return;
  button1Caption_->SetText(text);
  action1_ = std::move(action);
  button1Color_ = color;
  button1_->GetSceneObject()->SetActive(true);
}

void Controller_ZVM_Message_Box::SetButton2(const std::string& text, Action action, ButtonColor color) {
  if (!button2_) return;
  button2Caption_->SetText(text);
  action2_ = std::move(action);
  button2Color_ = color;
  button2_->GetSceneObject()->SetActive(true);
}

void Controller_ZVM_Message_Box::SetButton2Interactable(bool interactable) {
  if (button2_) button2_->SetInteractable(interactable);
}

void Controller_ZVM_Message_Box::OnButton(int index) {
  const eng::ObjPtr<Controller_ZVM_Message_Box> self(this);
  // Copied: the action may replace the box's actions or destroy the box.
  const Action action = index == 1 ? action1_ : action2_;
  if (action) action();
  if (self) Dismiss();
}

void Controller_ZVM_Message_Box::Dismiss() { eng::Destroy(GetSceneObject()); }

void Controller_ZVM_Message_Box::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(title_);
  remap.Remap(mainText_);
  remap.Remap(inputField_);
  remap.Remap(inputError_);
  remap.Remap(button1_);
  remap.Remap(button2_);
  remap.Remap(button1Caption_);
  remap.Remap(button2Caption_);
}

}  // namespace ZVM::Shell
