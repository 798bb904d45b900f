/*
 * Turns the login state into what each platform button shows. SetPlatformStatus asks the login
 * process which platforms are offered and the login data which are connected, then passes both
 * answers to each button's Set, which applies them to the scene. Nothing here listens for changes,
 * so a new state shows only after the next call.
 */
#include "account/ui/platform_buttons.h"

#include <utility>

#include "account/login/process/process_login.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"

namespace Corvel::UI::Account::Platform {

void Button_UI_Platform::Set(bool isSupported, bool isLoggedIn, const std::string& userId) {
  // A flag that is set adds a condition; one that is not set lets everything through. With only
  // ActiveIfOnlySupport set, a connected platform that is not offered here stays hidden. Setting
  // both ActiveIfOnlyLogin and ActiveIfOnlyNotLogin hides the button in every state.
  const bool shown = (!ActiveIfOnlySupport || isSupported) && (!ActiveIfOnlyLogin || isLoggedIn) &&
                     (!ActiveIfOnlyNotLogin || !isLoggedIn);
  GetSceneObject()->SetActive(shown);
  if (UserIdText.GetComponent()) UserIdText.SetText(userId);
  if (eng::Button* button = LoginButton.Get())
    button->SetInteractable(!(DisableIfLogin && isLoggedIn));
  if (eng::SceneObject* root = LoggedInRoot.Get()) root->SetActive(isLoggedIn);
  if (eng::SceneObject* root = NotLoggedInRoot.Get()) root->SetActive(!isLoggedIn);
}

void Button_UI_Platform::RemapReferences(const eng::ObjectRemap& remap) {
  UserIdText.Remap(remap);
  remap.Remap(LoginButton);
  remap.Remap(LoggedInRoot);
  remap.Remap(NotLoggedInRoot);
}

void Platforms_UI_Supported::SetPlatformStatus() {
  SetPlatformStatus(::Corvel::Account::Process_Login::Instance());
}

void Platforms_UI_Supported::SetPlatformStatus(const ::Corvel::Account::Process_Login& process) {
  using P = Shared::LOGIN_PLATFORM_TYPE;
  const auto& login = Data::Manager_Client_Info::Instance().Info_User_Login_Account();
  const std::pair<Button_UI_Platform*, P> rows[] = {
      {FacebookButton.Get(), P::FACEBOOK}, {GoogleButton.Get(), P::GOOGLE},
      {AppleButton.Get(), P::APPLE},       {EmailButton.Get(), P::EMAIL},
      {PhoneButton.Get(), P::PHONE},
  };
  for (const auto& [button, type] : rows) {
    // A row may leave slots unset; those are passed over and the others still update.
    if (!button) continue;
    // Only the e-mail and phone buttons show their keys: a provider's key is its user id.
    const bool showsKey = type == P::EMAIL || type == P::PHONE;
    button->Set(process.IsSupportedLogin_PlatformType(type), login.IsPlatformConnected(type),
                showsKey ? login.GetLogin_PlatformKey(type) : std::string());
  }
}

void Platforms_UI_Supported::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(FacebookButton);
  remap.Remap(GoogleButton);
  remap.Remap(AppleButton);
  remap.Remap(EmailButton);
  remap.Remap(PhoneButton);
}

}  // namespace Corvel::UI::Account::Platform
