#include "lobby/popup_menu_template.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "lobby/popup_menu.h"

namespace Corvel::Lobby::Templates {

namespace popup_menu_template {

using eng::UiBuilder;

// A button bound to one of the menu's operations, through the menu's handle.
eng::SceneObject* MenuButton(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                             PopupMenu* menu, void (PopupMenu::*operation)()) {
  return UiBuilder::Button(parent, name, at, {400, 100},
                           [held = eng::ObjPtr<PopupMenu>(menu), operation] {
                             if (PopupMenu* live = held.Get()) (live->*operation)();
                           })
      ->GetSceneObject();
}

}  // namespace popup_menu_template

using namespace popup_menu_template;

eng::SceneObject* SideMenu() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, SideMenuName);
  auto* menu = root->AddComponent<PopupMenu>();
  eng::SceneObject* panel = UiBuilder::Node(root, "Panel", {-200, 0}, {700, 1800});
  menu->UserNickName.emplace_back(
      UiBuilder::Text(panel, SideMenuNicknameName, {0, 700}, {600, 80}));
  menu->UidText = UiBuilder::Text(panel, "Text_Menu_Uid", {0, 620}, {600, 80});
  menu->StatusText = UiBuilder::Text(panel, SideMenuStatusName, {0, 540}, {600, 80});
  menu->GuestAccountRoot = UiBuilder::Node(panel, "GuestAccount", {0, 400}, {600, 200});
  menu->MemberAccountRoot = UiBuilder::Node(panel, "MemberAccount", {0, 400}, {600, 200});
  // The login line: a guest signs in (or is asked to save the account first) from it, a member
  // signs in to another account.
  eng::SceneObject* login =
      MenuButton(panel, SideMenuLoginButtonName, {0, 300}, menu, &PopupMenu::OnClickedSignIn);
  menu->LoginText = UiBuilder::Text(login, "Text", {0, 0}, {600, 80});
  menu->RecommendAreaRoot = UiBuilder::Node(panel, "RecommendArea", {0, 200}, {600, 80});
  menu->SaveAccountButtonRoot = UiBuilder::Node(panel, "SaveAccount", {0, 100}, {400, 100});
  menu->VerifyEmailButtonRoot = UiBuilder::Node(panel, "VerifyEmail", {0, 100}, {400, 100});
  menu->SignInButtonRoot = UiBuilder::Node(panel, "SignIn", {0, 0}, {400, 100});
  eng::SceneObject* signOut = UiBuilder::Node(panel, "SignOut", {0, 0}, {400, 100});
  menu->SignOutButtonRoot = signOut;
  MenuButton(signOut, SideMenuSignOutButtonName, {0, 0}, menu, &PopupMenu::OnClickedSignOut);
  menu->Version_Text = UiBuilder::Text(panel, "Text_Menu_Version", {0, -800}, {600, 80});
  MenuButton(panel, SideMenuCloseButtonName, {300, 850}, menu, &PopupMenu::Remove);
  return root;
}

}  // namespace Corvel::Lobby::Templates
