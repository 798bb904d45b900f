/*
 * Opens login popups by GUID and turns their closing, or the player's answer, into a task. An open
 * call takes its GUID from the shared paths, has UIManager add the popup, then either awaits just
 * the close or asks the port for an answer and reduces it to a bool or a text. A popup that can't
 * be opened gives a finished result (nothing, false or "") rather than an error. Paths, paths
 * source and port live in function-local statics that a StaticReset empties, so they must be
 * filled again before a screen can open after one.
 */
#include "account/login/screens/process_login_screens.h"

#include <memory>
#include <optional>

#include "account/login/screens/login_screens_port.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::Account {

namespace process_login_screens {

Process_Login_Screens::Paths& StoredPaths() {
  static Process_Login_Screens::Paths paths;
  // The static initializer registers the reset just once, on the first call. The lambda needs no
  // capture because paths has static storage.
  static const bool registered = rt::StaticReset::Register([] { paths = {}; });
  (void)registered;
  return paths;
}

std::function<Process_Login_Screens::Paths()>& PathsSource() {
  static std::function<Process_Login_Screens::Paths()> source;
  static const bool registered = rt::StaticReset::Register([] { source = nullptr; });
  (void)registered;
  return source;
}

// The paths as the source gives them now, else as last set.
Process_Login_Screens::Paths& CurrentPaths() {
  // The source's result overwrites the stored paths, so they remain as the fallback if the source
  // is later removed. The returned reference is to that static store: a later call may change the
  // strings behind it.
  if (const auto& source = PathsSource()) StoredPaths() = source();
  return StoredPaths();
}

std::shared_ptr<ILoginScreensPort>& StoredPort() {
  static std::shared_ptr<ILoginScreensPort> port;
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

// Which sign-in screen a window is, as the port knows the account popups; none without it.
std::optional<eLoginScreen> ScreenOf(UIBase* window) {
  // An empty result means the window is not a sign-in screen, which callers can't tell apart from
  // having no port.
  if (const auto& port = StoredPort()) return port->ScreenOf(window);
  return std::nullopt;
}

// The open screen of that kind, or none (the screens are popups).
UIBase* FindScreen(eLoginScreen screen) {
  // With no UI manager alive nothing can be open, and the check comes before Instance() is used.
  if (!UIManager::IsValidInstance()) return nullptr;
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
    // Comparing an empty optional with a value is false, so windows the port doesn't recognise
    // never match.
    if (ScreenOf(window) == screen) return window;
  }
  return nullptr;
}

UIKit::UICorvelPopup* Open(const std::string& guid, std::function<void(UIParams&)> init) {
  // An empty GUID means the screen isn't configured. The null result is what callers test before
  // they await anything.
  if (guid.empty()) return nullptr;
  return UIManager::Instance()->AddWithParam<UIKit::UICorvelPopup>(guid, std::move(init),
                                                                   eUILayer::BASE);
}

// guid is a reference, which holds across the coroutine because callers pass strings from the
// static path store; a temporary could dangle. init is taken by value so that it lives in the
// coroutine's own frame.
eng::task::Task<void> OpenAndAwait(const std::string& guid, std::function<void(UIParams&)> init) {
  auto* popup = Open(guid, std::move(init));
  if (!popup) co_return;
  co_await popup->Await();
}

// The answer is kept apart from the popup: the popup may be destroyed by the time the wait
// ends.
eng::task::Task<bool> AwaitCancel(eng::task::Task<LoginScreenAnswer> answer,
                                  std::function<eng::task::Task<bool>()> onOk) {
  const LoginScreenAnswer given = co_await std::move(answer);
  // onOk runs only after an OK, and its own result becomes the answer: OK with an onOk that yields
  // false is still false. An empty onOk also gives false.
  if (given.answer != eLoginScreenAnswer::Ok || !onOk) co_return false;
  co_return co_await onOk();
}

// Used when there is no port. The record passed in is a default one, so after the close the answer
// is None with an empty text, which AwaitOk turns into false and AwaitText into "".
eng::task::Task<LoginScreenAnswer> AnswerAfterClose(eng::task::Task<void> closed,
                                                    std::shared_ptr<LoginScreenAnswer> answered) {
  co_await std::move(closed);
  co_return *answered;
}

// Starts waiting for an opened screen's answer, read through the port; without it the screen
// tells nothing but its close.
eng::task::Task<LoginScreenAnswer> AnswerOf(eLoginScreen kind, UIKit::UICorvelPopup* popup) {
  // popup must not be null, since the branch without a port dereferences it; callers return early
  // when Open fails. The local copy of the pointer keeps the port alive during the call.
  if (const auto port = StoredPort()) return port->AwaitAnswer(kind, popup);
  return AnswerAfterClose(popup->Await(), std::make_shared<LoginScreenAnswer>());
}

eng::task::Task<bool> AwaitOk(eng::task::Task<LoginScreenAnswer> answer) {
  const LoginScreenAnswer given = co_await std::move(answer);
  co_return given.answer == eLoginScreenAnswer::Ok;
}

eng::task::Task<std::string> AwaitText(eng::task::Task<LoginScreenAnswer> answer) {
  const LoginScreenAnswer given = co_await std::move(answer);
  // Text that comes with anything but OK is dropped: {No, "abc"} gives "". An OK with an empty
  // text therefore looks the same as a cancel.
  co_return given.answer == eLoginScreenAnswer::Ok ? given.text : std::string();
}

}  // namespace process_login_screens

using namespace process_login_screens;

void SetLoginScreensPort(std::shared_ptr<ILoginScreensPort> port) {
  StoredPort() = std::move(port);
}
std::shared_ptr<ILoginScreensPort> GetLoginScreensPort() {
  return StoredPort();
}

void Process_Login_Screens::SetPaths(Paths paths) {
  // These paths last only while no source is set; with one, the next opening replaces them.
  StoredPaths() = std::move(paths);
}
void Process_Login_Screens::SetPathsSource(std::function<Paths()> source) {
  PathsSource() = std::move(source);
}

std::vector<eLoginScreen> Process_Login_Screens::ClearUI() {
  std::vector<eLoginScreen> closed;
  // FindPassword is the loop's upper bound, so a kind added after it in the enum would not be
  // closed unless this bound moves too.
  for (int kind = 0; kind <= static_cast<int>(eLoginScreen::FindPassword); ++kind) {
    const auto screen = static_cast<eLoginScreen>(kind);
    // A kind may be open more than once; each is closed. Closing may close others.
    while (UIBase* window = FindScreen(screen)) {
      // The search starts afresh after each removal, so no iterator into the open list is held
      // while it changes. The loop ends only if Remove takes the window off that list. With one
      // Terms and two SignIn popups open, the result is Terms, SignIn, SignIn.
      window->Remove();
      closed.push_back(screen);
    }
  }
  return closed;
}

eng::task::Task<void> Process_Login_Screens::OpenSaveAccount(bool emailOnly, bool isMember) {
  // This is a plain function, not a coroutine, so the exception leaves the call itself and not a
  // later await.
  if (isMember) throw rt::InvalidOperationException("The user already is a member.");
  return OpenAndAwait(CurrentPaths().SignUp, [emailOnly](UIParams& params) {
    params.Set("PopupType", static_cast<int32_t>(eSignUpPopupType::Platform_Add));
    params.Set("EmailOnly", emailOnly);
  });
}

eng::task::Task<void> Process_Login_Screens::OpenSignUp(bool isMember) {
  if (isMember) throw rt::InvalidOperationException("The user already is a member.");
  // Shares its GUID with OpenSaveAccount; PopupType tells the two uses apart, and EmailOnly is not
  // set here.
  return OpenAndAwait(CurrentPaths().SignUp, [](UIParams& params) {
    params.Set("PopupType", static_cast<int32_t>(eSignUpPopupType::SignUp));
  });
}

eng::task::Task<void> Process_Login_Screens::OpenChangeProfile() {
  return OpenAndAwait(CurrentPaths().ChangeProfile, [](UIParams&) {});
}

eng::task::Task<void> Process_Login_Screens::OpenWelcomeback(
    rt::Ref<Shared::Back_Welcome> welcome) {
  return OpenAndAwait(CurrentPaths().WelcomeBack,
                      [welcome](UIParams& params) { params.Set("Back_Welcome", welcome); });
}

eng::task::Task<void> Process_Login_Screens::OpenSignIn(
    bool reloadLobby, bool useSignUp, bool useClose,
    rt::Ref<Shared::Back_Welcome> welcomeBackData) {
  // Captures by value, so the lambda doesn't depend on this call's arguments still existing when
  // it runs. The welcome record's key here is "Back_WelcomeData", not the "Back_Welcome" that
  // OpenWelcomeback uses.
  return OpenAndAwait(CurrentPaths().SignIn, [=](UIParams& params) {
    params.Set("ReloadLobby", reloadLobby);
    params.Set("UseSignUp", useSignUp);
    params.Set("UseClose", useClose);
    params.Set("Back_WelcomeData", welcomeBackData);
  });
}

eng::task::Task<void> Process_Login_Screens::OpenGuestLogin(bool isChangeProfile) {
  return OpenAndAwait(CurrentPaths().GuestLogin, [isChangeProfile](UIParams& params) {
    // The popup has to read a missing "IsChangeProfile" as false.
    if (isChangeProfile) params.Set("IsChangeProfile", true);
  });
}

eng::task::Task<bool> Process_Login_Screens::OpenUnregistCancel(
    rt::DateTime unregTime, std::function<eng::task::Task<bool>()> onOk) {
  auto* popup = Open(CurrentPaths().UnregistCancel,
                     [unregTime](UIParams& params) { params.Set("EndTime", unregTime); });
  if (!popup) return eng::task::FromResult(false);
  // The port is asked under UnregisterComplete, as eLoginScreen has no value of its own for the
  // cancel popup; a port has to answer for this popup under that kind.
  return AwaitCancel(AnswerOf(eLoginScreen::UnregisterComplete, popup), std::move(onOk));
}

namespace process_login_screens {

// The owners go in the kit's own form (held weakly), which is how an opened window reads them.
eng::task::Task<void> OpenOver(const std::string& guid, std::vector<UIBase*> owners) {
  UIKit::UIOwners held;
  for (UIBase* owner : owners) {
    // The cast yields null for a null owner or one that isn't a UICorvel, and such owners are
    // skipped. If none remain, the owners parameter is left unset.
    if (auto* window = dynamic_cast<UIKit::UICorvel*>(owner)) held.emplace_back(window);
  }
  return OpenAndAwait(guid, [held](UIParams& params) {
    if (!held.empty()) params.Set(std::string(UIKit::UICorvel::PARAM_OWNERS), rt::Box(held));
  });
}

}  // namespace process_login_screens

eng::task::Task<void> Process_Login_Screens::OpenVerifyEmail(std::vector<UIBase*> owners) {
  return OpenOver(CurrentPaths().VerifyEmail, std::move(owners));
}

eng::task::Task<void> Process_Login_Screens::OpenChangePassword(std::vector<UIBase*> owners) {
  return OpenOver(CurrentPaths().ChangePassword, std::move(owners));
}

eng::task::Task<void> Process_Login_Screens::OpenConnectedAccounts(std::vector<UIBase*> owners) {
  return OpenOver(CurrentPaths().ConnectedAccounts, std::move(owners));
}

eng::task::Task<void> Process_Login_Screens::OpenPersonalInfo(std::vector<UIBase*> owners) {
  return OpenOver(CurrentPaths().PersonalInfo, std::move(owners));
}

eng::task::Task<void> Process_Login_Screens::OpenAccountSetting(std::vector<UIBase*> owners) {
  return OpenOver(CurrentPaths().AccountSetting, std::move(owners));
}

eng::task::Task<bool> Process_Login_Screens::OpenTermsAgree(bool firstOpen, bool termsOfUse,
                                                            bool privacyPolicy) {
  auto* popup = Open(CurrentPaths().TermsAgree, [=](UIParams& params) {
    params.Set("FirstOpen", firstOpen);
    params.Set("TermsOfUse", termsOfUse);
    params.Set("PrivacyPolicy", privacyPolicy);
  });
  // Not opened counts as not agreed, so a missing GUID can't pass for consent.
  if (!popup) return eng::task::FromResult(false);
  return AwaitOk(AnswerOf(eLoginScreen::Terms, popup));
}

eng::task::Task<std::string> Process_Login_Screens::OpenFindPassword() {
  auto* popup = Open(CurrentPaths().FindPassword, [](UIParams&) {});
  if (!popup) return eng::task::FromResult(std::string());
  return AwaitText(AnswerOf(eLoginScreen::FindPassword, popup));
}

eng::task::Task<bool> Process_Login_Screens::OpenUnregistWarning() {
  auto* popup = Open(CurrentPaths().UnregistWarning, [](UIParams&) {});
  if (!popup) return eng::task::FromResult(false);
  return AwaitOk(AnswerOf(eLoginScreen::UnregisterWarning, popup));
}

eng::task::Task<std::string> Process_Login_Screens::OpenUnregist() {
  auto* popup = Open(CurrentPaths().Unregist, [](UIParams&) {});
  if (!popup) return eng::task::FromResult(std::string());
  return AwaitText(AnswerOf(eLoginScreen::Unregister, popup));
}

eng::task::Task<void> Process_Login_Screens::OpenUnregistComplete(rt::DateTime unregTime) {
  // Waits for the close alone and never asks the port, unlike the cancel popup, which takes the
  // same "EndTime" key.
  return OpenAndAwait(CurrentPaths().UnregistComplete,
                      [unregTime](UIParams& params) { params.Set("EndTime", unregTime); });
}

}  // namespace Corvel::Account
