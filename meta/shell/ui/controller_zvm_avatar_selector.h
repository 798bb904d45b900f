// The standard shell's avatar selector: a title, a header, one button per avatar (named
// "Avatar_<id>", in the list's order; tapping one selects it), the player's name with its edit
// button, and Back and Done. Done reports the selected avatar's id. The callbacks may destroy
// the selector or what owns it; nothing of the selector is touched after one returns.
// Built under a parent with Create; Dismiss destroys it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "meta/shell/ui/definition_zvm_avatar.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace ZVM::Shell {

class Controller_ZVM_Avatar_Selector : public eng::Cloneable<Controller_ZVM_Avatar_Selector> {
 public:
  // Children: "Title", "Header", "Avatars" (the avatar buttons), "EditName" (its text in
  // "Caption"), "Back", "Done".
  static Controller_ZVM_Avatar_Selector* Create(eng::SceneObject* parent);

  void SetTitleText(const std::string& text);
  void SetHeaderText(const std::string& text);
  // The position selected when the avatars are loaded (kept within the list).
  void SetData(int32_t startIndex);
  void SetOnBackButtonPressed(std::function<void()> action) { onBack_ = std::move(action); }
  void SetOnDoneButtonPressed(std::function<void(int32_t avatarId)> action) { onDone_ = std::move(action); }
  void SetOnEditNameButtonPressed(std::function<void()> action) { onEditName_ = std::move(action); }
  void SetEditNameText(const std::string& text);
  void SetEditNameVisible(bool visible);
  void LoadWithAvatarDefinitions(const std::vector<Definition_ZVM_Avatar>& avatars);

  void Select(int32_t index);
  int32_t selectedIndex() const { return selectedIndex_; }
  const std::string& editNameText() const;
  void Dismiss();

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PressBack();
  void PressDone();
  void PressEditName();

  eng::ObjPtr<eng::Label> title_;
  eng::ObjPtr<eng::Label> header_;
  eng::ObjPtr<eng::Label> editName_;
  eng::ObjPtr<eng::SceneObject> avatarsRoot_;
  std::vector<Definition_ZVM_Avatar> avatars_;
  int32_t startIndex_ = 0;
  int32_t selectedIndex_ = -1;
  std::function<void()> onBack_;
  std::function<void(int32_t)> onDone_;
  std::function<void()> onEditName_;
};

}  // namespace ZVM::Shell
