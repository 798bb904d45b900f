/*
 * Builds the profile change popup as one tree whose root carries the popup component. The visible
 * parts are made under that root, and the ones the popup works with later (avatar, name input,
 * ceremony line, level widget) are stored in its fields as they are made. Taps go the other way,
 * from button listeners back into the popup or the avatar. The listeners hold object pointers and
 * test them on each tap, so a tap after the target is gone does nothing.
 */
#include "account/profile/editors/change_profile_template.h"

#include <string>

#include "account/profile/editors/up_ui_common_change_profile_pop.h"
#include "account/profile/icon_ui_achievement.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_emoji.h"
#include "account/profile/ui_level.h"
#include "data/items/ui_item_base.h"
#include "data/items/ui_item_slot.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/text_ui_currency.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* ChangeProfilePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ChangeProfileName);
  auto* popup = root->AddComponent<Up_UI_Common_Change_Profile_Pop>();
  auto* shown = ProfileAvatar(root, AvatarName, {0, 500}, {240, 240});
  // The button goes on the avatar's own object, so the whole avatar is the tap target and no extra
  // node is needed.
  eng::SceneObject* avatar = shown->GetSceneObject();
  popup->Avatar = shown;
  // A tap on the avatar opens the decoration selection through the popup's avatar listener.
  avatar->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<Account::UIAvatar>(shown)] {
        if (Account::UIAvatar* live = held.Get()) live->OnClick();
      });
  eng::SceneObject* nickname = UiBuilder::Node(root, NicknameInputName, {0, 250}, {600, 80});
  nickname->AddComponent<eng::Image>();
  auto* field = nickname->AddComponent<eng::InputField>();
  // The field's text is a child of the input node with the same 600 by 80 size, so it covers the
  // whole field.
  field->SetTextComponent(UiBuilder::Text(nickname, "Text", {0, 0}, {600, 80}));
  popup->UserNameInput.SetComponent(field);
  // The ceremony line with its edit button.
  auto* message =
      CeremonyLine(root, "Message_UI_Ceremony", {0, 50}, "Button_Profile_Edit_Ceremony");
  popup->CeremonyMessage = message;
  // The edit button is made inside CeremonyLine, so it can be bound only once that call has
  // returned the line.
  message->_EditBtn->OnClick().AddListener(
      [held = eng::ObjPtr<Up_UI_Common_Change_Profile_Pop>(popup)] {
        if (Up_UI_Common_Change_Profile_Pop* live = held.Get()) live->OnClicked_EditCeremony();
      });
  // The level widget with its pending level rewards.
  eng::SceneObject* level = UiBuilder::Node(root, "UILevel", {0, -150}, {600, 120});
  popup->Level = level->AddComponent<Account::UILevel>();
  popup->Level->LevelText = UiBuilder::Text(level, "Text_Profile_Level", {0, 0}, {600, 80});
  // The level widget must already be in the popup's field here, since the experience part is built
  // from that pointer.
  LevelExperience(popup->Level.Get(), {0, -120}, {500, 30});
  eng::SceneObject* rewards = UiBuilder::Node(level, "LevelRewards", {0, -60}, {600, 80});
  rewards->AddComponent<eng::Label>();
  popup->Level->Reward_Level_UpText = rewards->AddComponent<UIKit::Text_UI_Currency>();
  // One checked pointer serves both buttons below; each lambda captures its own copy, so neither
  // depends on this local.
  const eng::ObjPtr<Up_UI_Common_Change_Profile_Pop> held(popup);
  eng::SceneObject* apply = UiBuilder::Node(root, ApplyButtonName, {0, -400}, {400, 120});
  apply->AddComponent<eng::Image>();
  apply->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Up_UI_Common_Change_Profile_Pop* live = held.Get()) live->OnClicked_Apply();
  });
  eng::SceneObject* close = UiBuilder::Node(root, CloseButtonName, {400, 700}, {100, 100});
  close->AddComponent<eng::Image>();
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Up_UI_Common_Change_Profile_Pop* live = held.Get()) live->Remove();
  });
  return root;
}

}  // namespace Corvel::UI::Templates
