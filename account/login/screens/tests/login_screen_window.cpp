/*
 * Lets tests answer a login screen by hand and have the answer arrive through the login screens'
 * port. Answer carries the choice through SetResult and OnAnswer into a shared record, and the
 * task from AwaitAnswer returns that record once the popup's wait ends. UsePlainLoginScreens has
 * to be called first, as it puts PlainScreens behind the port.
 */
#include "account/login/screens/tests/login_screen_window.h"

#include <memory>
#include <optional>
#include <utility>

#include "account/login/screens/login_screens_port.h"
#include "engine/core/object.h"

namespace Corvel::Account {

namespace login_screen_window {

eng::task::Task<LoginScreenAnswer> AnswerAfterClose(eng::task::Task<void> closed,
                                                    std::shared_ptr<LoginScreenAnswer> answered) {
  co_await std::move(closed);
  co_return *answered;
}

class PlainScreens final : public ILoginScreensPort {
 public:
  std::optional<eLoginScreen> ScreenOf(UIBase* window) const override {
    if (auto* screen = dynamic_cast<Login_Screen_Window*>(window)) return screen->Screen;
    return std::nullopt;
  }
  // The answer is kept apart from the screen, which may be destroyed by the time the wait ends.
  eng::task::Task<LoginScreenAnswer> AwaitAnswer(eLoginScreen,
                                                 UIKit::UICorvelPopup* popup) override {
    auto answered = std::make_shared<LoginScreenAnswer>();
    if (auto* screen = dynamic_cast<Login_Screen_Window*>(popup)) {
      eng::ObjPtr<Login_Screen_Window> watched(screen);
      screen->OnAnswer = [answered, watched](eLoginScreenAnswer given) {
        answered->answer = given;
        if (Login_Screen_Window* alive = watched.Get()) answered->text = alive->TextResult;
      };
    }
    // A popup of another type, or one closed without an answer, yields the record as it was first
    // made.
    return AnswerAfterClose(popup->Await(), std::move(answered));
  }
};

}  // namespace login_screen_window

void Login_Screen_Window::Answer(eLoginScreenAnswer answer) {
  const eng::ObjPtr<Login_Screen_Window> self(this);
  SetResult(answer);
  // Runs a copy, since the handler may destroy this screen and OnAnswer with it; self then tells
  // whether Remove may still be called.
  if (auto tell = OnAnswer) tell(answer);
  if (self.IsAlive() && IsOpened()) Remove();
}

void Login_Screen_Window::AnswerText(std::string text) {
  // Stored first, because the handler reads TextResult while Answer runs.
  TextResult = std::move(text);
  Answer(eLoginScreenAnswer::Ok);
}

void UsePlainLoginScreens() {
  SetLoginScreensPort(std::make_shared<login_screen_window::PlainScreens>());
}

}  // namespace Corvel::Account
