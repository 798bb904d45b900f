#include "games/session/tutorial/base_ui_tutorial.h"

#include <utility>

namespace Corvel::Data {

namespace base_ui_tutorial {
// Taken out before the call: the callback may open the screen again or destroy it.
void RunOnce(std::function<void()>& callback) {
  std::function<void()> run = std::exchange(callback, {});
  if (run) run();
}
}  // namespace base_ui_tutorial

void Base_UI_Tutorial::OnEnter() {
  UICorvel::OnEnter();
  base_ui_tutorial::RunOnce(OnEnterCallback);
}

void Base_UI_Tutorial::OnExit() {
  UICorvel::OnExit();
  base_ui_tutorial::RunOnce(OnExitCallback);
}

}  // namespace Corvel::Data
