// The window bases of the platform UI kit. UICorvel closes through the window stack;
// UICorvelPopup is a popup that can play a close sound and be awaited until it has closed.
//
//   auto* popup = UIManager::Instance()->Add<MyPopup>(guid);
//   co_await popup->Await();     // ends once the popup has left its stack (or was destroyed)
//
// Awaiters resume inside the close (the popup's OnExit, however it was closed); they may
// destroy the popup or the window stack. A popup destroyed without being closed ends its awaiters too.
#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/ui/ui_base.h"

namespace Corvel::UIKit {

class UICorvel : public UIBase {
 public:
  void OnEnter() override {}
  void OnExit() override {}
  // Closes the window through the window stack.
  void Remove() override;
};

class UICorvelPopup : public UICorvel {
 public:
  bool IsPopup() const override { return true; }
  bool IsBackButton() const override { return true; }

  // The sound played when the popup closes ("" for none).
  std::string CloseSoundCode;

  // Plays "UI_BUTTON_NEGATIVE" and leaves the key unhandled.
  bool OnBackButton() override;

  // Each open starts a new wait.
  void OnEnter() override;
  // Ends the wait. Classes overriding OnExit call this one last and touch nothing after it.
  void OnExit() override;
  // Ends when the popup has closed; at once when it is not open.
  eng::task::Task<void> Await();

 protected:
  void OnDestroy() override;

 private:
  // Ends the current wait: the source is moved out first, as the awaiters may destroy us.
  void FinishClose();

  eng::task::TaskCompletionSource<void> _closed;
  bool _open = false;
};

}  // namespace Corvel::UIKit
