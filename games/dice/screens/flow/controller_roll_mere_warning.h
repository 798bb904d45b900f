// The are-you-sure warning of a score: the shell's message box with the icons of the score's
// category (full house, the two straights, the two flushes or the five of a kind), a title, a
// main text by category, a "never show again" box and a close button.
//
//   auto* warning = ui->InstantiateMultiLayoutUI(warningTemplate);
//   warning->SetUpForSlot(Slot_Roll_Mere_ScoreType::FullHouse, [logic] {
//   logic->SetNeverShowWarningPopup(); }); ui->ShowView(warning, ...);
//
// The close button dismisses the box; with the box ticked it first runs the never-show-again
// action, which may destroy the box.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "meta/shell/popups/elements_zvm_message_box.h"
#include "meta/shell/ui/controller_zvm_message_box.h"

namespace eng {
class SceneObject;
}

namespace Rollmere {

class Elements_Roll_Mere_Warning
    : public eng::Cloneable<Elements_Roll_Mere_Warning, ZVM::Shell::Elements_ZVM_Message_Box> {
 public:
  // The template's icons stay as they are until one of the show operations.
  void Init() override {}
  void HideAllIcons();
  void ShowFullHouseIcon();
  void ShowStraightIcons();
  void ShowFlushIcons();
  void ShowQuintzoIcon();

  eng::ObjPtr<eng::SceneObject> FullHouseIcon;
  eng::ObjPtr<eng::SceneObject> SmallStraightIcon;
  eng::ObjPtr<eng::SceneObject> LargeStraightIcon;
  eng::ObjPtr<eng::SceneObject> SmallFlushIcon;
  eng::ObjPtr<eng::SceneObject> LargeFlushIcon;
  eng::ObjPtr<eng::SceneObject> QuintzoIcon;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_Roll_Mere_Warning
    : public eng::Cloneable<Controller_Roll_Mere_Warning, ZVM::Shell::Controller_ZVM_Message_Box> {
 public:
  static constexpr const char* TITLE_KEY = "ROLLMERE_WARNING_POPUP_TITLE";
  static constexpr const char* NEVER_SHOW_AGAIN_KEY = "ROLLMERE_WARNING_POPUP_NEVER_SHOW_AGAIN";
  static constexpr const char* CLOSE_KEY = "ZVM_CLOSE";

  // Each layout's icons.
  void ShowFullHouseIcon();
  void ShowStraightIcons();
  void ShowFlushIcons();
  void ShowQuintzoIcon();

  // The main text of the category, empty for a slot type without a warning of its own.
  static std::string BodyKeyForSlot(Slot_Roll_Mere_ScoreType kind);
  // Title, unticked box, icons and text of the category (other types change neither) and the
  // blue close button; Close runs onNeverShowAgain first when the box is ticked.
  void SetUpForSlot(Slot_Roll_Mere_ScoreType kind, std::function<void()> onNeverShowAgain);

 private:
  void ForEachWarningLayout(const std::function<void(Elements_Roll_Mere_Warning*)>& action);
};

}  // namespace Rollmere
