/*
 * Translates between the account popups and the screens and answers the login flow knows. ScreenOf
 * recognises a window by its class, and AwaitAnswer picks the popup's typed result by screen.
 * Small coroutines (Closed, Confirmed, Given, Pressed) then turn that result into a
 * LoginScreenAnswer, where a default-constructed answer means none.
 */
#include "app/root/login_screen_ports.h"

#include <memory>
#include <optional>
#include <string>

#include "account/login/screens/login_screens_port.h"
#include "account/ui/password_popups.h"
#include "account/ui/popup_ui_common_guest_login.h"
#include "account/ui/popup_ui_common_sign_in.h"
#include "account/ui/popup_ui_common_sign_up.h"
#include "account/ui/terms_popups.h"
#include "account/ui/unregister_popups.h"
#include "engine/core/object.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::App {

namespace login_screen_ports {

using Account::eLoginScreen;
using Account::eLoginScreenAnswer;
using Account::LoginScreenAnswer;

// The task is taken by value, here and in the coroutines below, so the coroutine's own frame keeps
// it alive while it is awaited; a reference could outlive the caller's temporary.
eng::task::Task<LoginScreenAnswer> Closed(eng::task::Task<void> closed) {
  co_await std::move(closed);
  co_return LoginScreenAnswer{};
}

// The warning: OK only when confirmed with its box ticked.
eng::task::Task<LoginScreenAnswer> Confirmed(eng::task::Task<bool> result) {
  const bool confirmed = co_await std::move(result);
  // False becomes No and not none, so a caller can tell a declined popup from one that merely
  // closed.
  co_return LoginScreenAnswer{confirmed ? eLoginScreenAnswer::Ok : eLoginScreenAnswer::No, {}};
}

// The address and password-find popups: OK with the text they give, none when they give none.
eng::task::Task<LoginScreenAnswer> Given(eng::task::Task<std::string> result) {
  std::string text = co_await std::move(result);
  // Tested before the text is moved into the answer; an Ok from here therefore carries non-empty
  // text.
  if (text.empty()) co_return LoginScreenAnswer{};
  co_return LoginScreenAnswer{eLoginScreenAnswer::Ok, std::move(text)};
}

// The completion box and its cancel variant: its OK and No buttons; the back key and the
// close button answer none.
eng::task::Task<LoginScreenAnswer> Pressed(eng::task::Task<UIKit::eBox_UI_Message2_Result> result) {
  const UIKit::eBox_UI_Message2_Result pressed = co_await std::move(result);
  if (pressed == UIKit::eBox_UI_Message2_Result::Ok)
    co_return LoginScreenAnswer{eLoginScreenAnswer::Ok, {}};
  if (pressed == UIKit::eBox_UI_Message2_Result::No)
    co_return LoginScreenAnswer{eLoginScreenAnswer::No, {}};
  co_return LoginScreenAnswer{};
}

class AccountPopupScreens final : public Account::ILoginScreensPort {
 public:
  std::optional<eLoginScreen> ScreenOf(UIBase* window) const override {
    // The first matching cast wins, so a popup class derived from another in this list has to be
    // tested before its base. A null window fails every cast and ends at nullopt.
    if (dynamic_cast<UI::Up_UI_Common_Welcome_Back_Pop*>(window)) return eLoginScreen::WelcomeBack;
    if (dynamic_cast<UI::Popup_UI_Common_Terms_Agree*>(window)) return eLoginScreen::Terms;
    if (dynamic_cast<UI::Popup_UI_Common_Guest_Login*>(window)) return eLoginScreen::GuestLogin;
    if (dynamic_cast<UI::Popup_UI_Common_Sign_In*>(window)) return eLoginScreen::SignIn;
    if (dynamic_cast<UI::Up_UI_Common_Unregist_Complete_Pop*>(window))
      return eLoginScreen::UnregisterComplete;
    if (dynamic_cast<UI::Up_UI_Common_Unregist_Warning_Pop*>(window))
      return eLoginScreen::UnregisterWarning;
    if (dynamic_cast<UI::Up_UI_Common_Unregist_Pop*>(window)) return eLoginScreen::Unregister;
    if (dynamic_cast<UI::Popup_UI_Common_Sign_Up*>(window)) return eLoginScreen::SignUp;
    if (dynamic_cast<UI::Password_UI_Common_Find*>(window)) return eLoginScreen::FindPassword;
    return std::nullopt;
  }

  eng::task::Task<LoginScreenAnswer> AwaitAnswer(eLoginScreen screen,
                                                 UIKit::UICorvelPopup* popup) override {
    // The screen and the popup arrive separately, so each case checks the popup's class before
    // using its typed result. On a mismatch it breaks out and waits for the close instead. The
    // popup itself must not be null, because that fallback calls Await on it.
    switch (screen) {
      case eLoginScreen::UnregisterWarning:
        if (auto* warning = dynamic_cast<UI::Up_UI_Common_Unregist_Warning_Pop*>(popup)) {
          return Confirmed(warning->GetResultAsync());
        }
        break;
      case eLoginScreen::Unregister:
        if (auto* address = dynamic_cast<UI::Up_UI_Common_Unregist_Pop*>(popup))
          return Given(address->GetResultAsync());
        break;
      case eLoginScreen::FindPassword:
        if (auto* find = dynamic_cast<UI::Password_UI_Common_Find*>(popup))
          return Given(find->GetResultAsync());
        break;
      case eLoginScreen::Terms:
        // The terms popup also yields a bool, so it shares the warning's mapping: true gives Ok,
        // false gives No.
        if (auto* notice = dynamic_cast<UI::Popup_UI_Common_Terms_Agree*>(popup))
          return Confirmed(notice->GetResultAsync());
        break;
      case eLoginScreen::UnregisterComplete:
        if (auto* box = dynamic_cast<UI::Up_UI_Common_Unregist_Complete_Pop*>(popup))
          return Pressed(box->GetResultAsync());
        break;
      // WelcomeBack, GuestLogin, SignIn and SignUp come through here: they have no typed result to
      // read, and their answer is none once they close.
      default:
        break;
    }
    // Any other popup at that screen's place tells nothing but its close.
    return Closed(popup->Await());
  }
};

}  // namespace login_screen_ports

void RegisterLoginScreenPorts() {
  Account::SetLoginScreensPort(std::make_shared<login_screen_ports::AccountPopupScreens>());
}

}  // namespace Corvel::App
