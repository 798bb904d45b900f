// The platform button row of the sign-in, sign-up and connected-accounts screens: which login
// platforms are offered here and which are connected to the account. Each call recomputes
// every button from the client data; the row keeps nothing.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/kit/ui_text.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {
class Process_Login;
}

namespace Corvel::UI::Account::Platform {

class Button_UI_Platform : public eng::Cloneable<Button_UI_Platform> {
 public:
  // Set on the template; each may be absent.
  UI::UIText UserIdText;
  eng::ObjPtr<eng::Button> LoginButton;
  bool ActiveIfOnlySupport = false;
  bool ActiveIfOnlyLogin = false;
  bool ActiveIfOnlyNotLogin = false;
  bool DisableIfLogin = false;
  // A radio pair: one of them shows.
  eng::ObjPtr<eng::SceneObject> LoggedInRoot;
  eng::ObjPtr<eng::SceneObject> NotLoggedInRoot;

  void Set(bool isSupported, bool isLoggedIn, const std::string& userId);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Platforms_UI_Supported : public eng::Cloneable<Platforms_UI_Supported> {
 public:
  eng::ObjPtr<Button_UI_Platform> FacebookButton;
  eng::ObjPtr<Button_UI_Platform> GoogleButton;
  eng::ObjPtr<Button_UI_Platform> AppleButton;
  eng::ObjPtr<Button_UI_Platform> EmailButton;
  eng::ObjPtr<Button_UI_Platform> PhoneButton;

  // Each present button from the login account and the shared login process's offer; the
  // e-mail and phone buttons show their connected keys.
  void SetPlatformStatus();
  void SetPlatformStatus(const ::Corvel::Account::Process_Login& process);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UI::Account::Platform
