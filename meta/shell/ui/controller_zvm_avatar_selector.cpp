#include "meta/shell/ui/controller_zvm_avatar_selector.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace ZVM::Shell {

namespace {
eng::LayoutRect* SelectorPlace(eng::SceneObject* parent, const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  return rect;
}

eng::Label* SelectorCaption(eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create("Caption", parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object->AddComponent<eng::Label>();
}

// A button whose tap runs press on the selector while it lives.
eng::Label* AddSelectorButton(Controller_ZVM_Avatar_Selector* selector, eng::SceneObject* parent, const std::string& name,
                      eng::Vector2 position, eng::Vector2 size, std::function<void(Controller_ZVM_Avatar_Selector&)> press) {
  eng::LayoutRect* rect = SelectorPlace(parent, name, position, size);
  rect->GetSceneObject()->AddComponent<eng::Image>();
  auto* button = rect->GetSceneObject()->AddComponent<eng::Button>();
  button->OnClick().AddListener([weak = eng::ObjPtr<Controller_ZVM_Avatar_Selector>(selector), press] {
    if (weak) press(*weak);
  });
  return SelectorCaption(rect->GetSceneObject());
}
}  // namespace

Controller_ZVM_Avatar_Selector* Controller_ZVM_Avatar_Selector::Create(eng::SceneObject* parent) {
  eng::SceneObject* root = eng::SceneObject::Create("AvatarSelector", parent);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* selector = root->AddComponent<Controller_ZVM_Avatar_Selector>();
  selector->title_ = SelectorPlace(root, "Title", {0, 800}, {900, 120})->GetSceneObject()->AddComponent<eng::Label>();
  selector->header_ = SelectorPlace(root, "Header", {0, 650}, {900, 100})->GetSceneObject()->AddComponent<eng::Label>();
  selector->avatarsRoot_ = SelectorPlace(root, "Avatars", {0, 100}, {900, 900})->GetSceneObject();
  selector->editName_ = AddSelectorButton(selector, root, "EditName", {0, -500}, {600, 120},
                                  [](Controller_ZVM_Avatar_Selector& s) { s.PressEditName(); });
  AddSelectorButton(selector, root, "Back", {-300, -750}, {300, 140}, [](Controller_ZVM_Avatar_Selector& s) { s.PressBack(); });
  AddSelectorButton(selector, root, "Done", {300, -750}, {300, 140}, [](Controller_ZVM_Avatar_Selector& s) { s.PressDone(); });
  return selector;
}

void Controller_ZVM_Avatar_Selector::SetTitleText(const std::string& text) {
  if (title_) title_->SetText(text);
}

void Controller_ZVM_Avatar_Selector::SetHeaderText(const std::string& text) {
  if (header_) header_->SetText(text);
}

void Controller_ZVM_Avatar_Selector::SetData(int32_t startIndex) { startIndex_ = startIndex; }

void Controller_ZVM_Avatar_Selector::SetEditNameText(const std::string& text) {
  if (editName_) editName_->SetText(text);
}

const std::string& Controller_ZVM_Avatar_Selector::editNameText() const {
  static const std::string none;
  return editName_ ? editName_->Text() : none;
}

void Controller_ZVM_Avatar_Selector::SetEditNameVisible(bool visible) {
  if (editName_) editName_->GetSceneObject()->Parent()->SetActive(visible);
}

void Controller_ZVM_Avatar_Selector::LoadWithAvatarDefinitions(const std::vector<Definition_ZVM_Avatar>& avatars) {
  avatars_ = avatars;
  constexpr int COLUMNS = 4;
  constexpr float CELL = 220.0f;
  for (size_t i = 0; i < avatars_.size(); ++i) {
    const float x = (static_cast<float>(i % COLUMNS) - 1.5f) * CELL;
    const float y = 340.0f - static_cast<float>(i / COLUMNS) * CELL;
    const int32_t index = static_cast<int32_t>(i);
    AddSelectorButton(this, avatarsRoot_.Get(), "Avatar_" + std::to_string(avatars_[i].uniqueId), {x, y}, {200, 200},
              [index](Controller_ZVM_Avatar_Selector& s) { s.Select(index); });
  }
  Select(avatars_.empty() ? -1 : std::clamp<int32_t>(startIndex_, 0, static_cast<int32_t>(avatars_.size()) - 1));
}

void Controller_ZVM_Avatar_Selector::Select(int32_t index) {
  if (index < -1 || index >= static_cast<int32_t>(avatars_.size())) return;
  selectedIndex_ = index;
}

void Controller_ZVM_Avatar_Selector::PressBack() {
  const auto action = onBack_;
  if (action) action();
}

void Controller_ZVM_Avatar_Selector::PressDone() {
  if (selectedIndex_ < 0) return;
  const auto action = onDone_;
  const int32_t id = avatars_[static_cast<size_t>(selectedIndex_)].uniqueId;
  if (action) action(id);
}

void Controller_ZVM_Avatar_Selector::PressEditName() {
  const auto action = onEditName_;
  if (action) action();
}

void Controller_ZVM_Avatar_Selector::Dismiss() { eng::Destroy(GetSceneObject()); }

void Controller_ZVM_Avatar_Selector::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(title_);
  remap.Remap(header_);
  remap.Remap(editName_);
  remap.Remap(avatarsRoot_);
}

}  // namespace ZVM::Shell
