// The profile change popup of a signed-in player: the nickname, the avatar with its
// decorations (the avatar opens the decoration selection) and the ceremony (its edit button
// opens the ceremony editor), with the level widget. Apply validates the nickname (a box and
// no call for a bad one) and saves nickname and avatar through the login process, closing on
// success and staying with the typed nickname on a refusal; one save at a time. While open it
// follows the stored profile: each change shows the stored avatar and ceremony again.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace Corvel::Account {
class Message_UI_Ceremony;
class UIAvatar;
class UILevel;
}  // namespace Corvel::Account
namespace Corvel::Data {
class IObserver;
}

namespace Corvel::UI {

class Up_UI_Common_Change_Profile_Pop : public UIKit::UICorvelPopup {
 public:
  void OnEnter() override;
  void OnExit() override;

  // The avatar was tapped: the decoration selection opens.
  void OnClick(::Corvel::Account::UIAvatar* avatar);
  void OnClicked_EditCeremony();
  void OnClicked_Apply();
  // The stored profile changed.
  void OnProfileChanged();

  bool IsSaving() const { return _saving; }

  // Set on the template; Avatar must be present for apply and the ceremony editor.
  eng::ObjPtr<::Corvel::Account::UIAvatar> Avatar;
  Field_UI_Input UserNameInput;
  eng::ObjPtr<::Corvel::Account::Message_UI_Ceremony> CeremonyMessage;
  eng::ObjPtr<::Corvel::Account::UILevel> Level;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowCeremony(int32_t basic, int32_t special);

  std::shared_ptr<Data::IObserver> _observer;
  bool _saving = false;
};

}  // namespace Corvel::UI
