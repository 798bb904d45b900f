#include "lobby/popup_menu_template.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "lobby/popup_menu.h"

namespace Corvel::Lobby::Templates {

namespace popup_menu_template {

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0},
                       eng::Vector2 size = {600, 80}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0}) {
  return Node(parent, name, at)->AddComponent<eng::Label>();
}

// A button bound to one of the menu's operations, through the menu's handle.
eng::SceneObject* Button(eng::SceneObject* parent, const std::string& name, eng::Vector2 at,
                         PopupMenu* menu, void (PopupMenu::*operation)()) {
  eng::SceneObject* object = Node(parent, name, at, {400, 100});
  object->AddComponent<eng::Image>();
  object->AddComponent<eng::Button>()->OnClick().AddListener(
      [held = eng::ObjPtr<PopupMenu>(menu), operation] {
        if (PopupMenu* live = held.Get()) (live->*operation)();
      });
  return object;
}

}  // namespace popup_menu_template

using namespace popup_menu_template;

eng::SceneObject* SideMenu() {
  eng::SceneObject* root = eng::SceneObject::Create(SideMenuName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* menu = root->AddComponent<PopupMenu>();
  eng::SceneObject* panel = Node(root, "Panel", {-200, 0}, {700, 1800});
  menu->UserNickName.emplace_back(Text(panel, SideMenuNicknameName, {0, 700}));
  menu->UidText = Text(panel, "Text_Menu_Uid", {0, 620});
  menu->StatusText = Text(panel, SideMenuStatusName, {0, 540});
  menu->GuestAccountRoot = Node(panel, "GuestAccount", {0, 400}, {600, 200});
  menu->MemberAccountRoot = Node(panel, "MemberAccount", {0, 400}, {600, 200});
  // The login line: a guest signs in (or is asked to save the account first) from it, a member
  // signs in to another account.
  eng::SceneObject* login =
      Button(panel, SideMenuLoginButtonName, {0, 300}, menu, &PopupMenu::OnClickedSignIn);
  menu->LoginText = Text(login, "Text");
  menu->RecommendAreaRoot = Node(panel, "RecommendArea", {0, 200});
  menu->SaveAccountButtonRoot = Node(panel, "SaveAccount", {0, 100}, {400, 100});
  menu->VerifyEmailButtonRoot = Node(panel, "VerifyEmail", {0, 100}, {400, 100});
  menu->SignInButtonRoot = Node(panel, "SignIn", {0, 0}, {400, 100});
  eng::SceneObject* signOut = Node(panel, "SignOut", {0, 0}, {400, 100});
  menu->SignOutButtonRoot = signOut;
  Button(signOut, SideMenuSignOutButtonName, {0, 0}, menu, &PopupMenu::OnClickedSignOut);
  menu->Version_Text = Text(panel, "Text_Menu_Version", {0, -800});
  Button(panel, SideMenuCloseButtonName, {300, 850}, menu, &PopupMenu::Remove);
  return root;
}

}  // namespace Corvel::Lobby::Templates
