#include "account/login/screens/process_login_screens.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::Account {

namespace {

Process_Login_Screens::Paths& StoredPaths() {
  static Process_Login_Screens::Paths paths;
  static const bool registered = rt::StaticReset::Register([] { paths = {}; });
  (void)registered;
  return paths;
}

// The open screen of that kind, or none (the screens are popups).
Login_Screen_Window* FindScreen(eLoginScreen screen) {
  if (!UIManager::IsValidInstance()) return nullptr;
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
    auto* login = dynamic_cast<Login_Screen_Window*>(window);
    if (login && login->Screen == screen) return login;
  }
  return nullptr;
}

eng::task::Task<void> OpenAndAwait(const std::string& guid, std::function<void(UIParams&)> init) {
  auto* popup = UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(guid, std::move(init), eUILayer::BASE);
  if (!popup) co_return;
  co_await popup->Await();
}

}  // namespace

void Process_Login_Screens::SetPaths(Paths paths) { StoredPaths() = std::move(paths); }

std::vector<eLoginScreen> Process_Login_Screens::ClearUI() {
  std::vector<eLoginScreen> closed;
  for (int kind = 0; kind <= static_cast<int>(eLoginScreen::FindPassword); ++kind) {
    const auto screen = static_cast<eLoginScreen>(kind);
    // A kind may be open more than once; each is closed. Closing may close others.
    while (Login_Screen_Window* window = FindScreen(screen)) {
      window->Remove();
      closed.push_back(screen);
    }
  }
  return closed;
}

eng::task::Task<void> Process_Login_Screens::OpenSaveAccount(bool emailOnly, bool isMember) {
  if (isMember) throw rt::InvalidOperationException("The user already is a member.");
  return OpenAndAwait(StoredPaths().SignUp, [emailOnly](UIParams& params) { params.Set("EMAIL_ONLY", emailOnly); });
}

eng::task::Task<void> Process_Login_Screens::OpenVerifyEmail(std::vector<UIBase*> owners) {
  return OpenAndAwait(StoredPaths().VerifyEmail, [owners](UIParams& params) { params.Set("OWNERS", owners); });
}

eng::task::Task<void> Process_Login_Screens::OpenChangeProfile() {
  return OpenAndAwait(StoredPaths().ChangeProfile, [](UIParams&) {});
}

}  // namespace Corvel::Account
