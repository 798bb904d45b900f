#include "ui/kit/ui_corvel.h"

#include "foundation/ui/ui_manager.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UIKit {

void UICorvel::Remove() { UIBase::Remove(); }

void UICorvelPopup::OnEnter() {
  if (_open) FinishClose();
  _closed = eng::task::TaskCompletionSource<void>();
  _open = true;
}

void UICorvelPopup::OnExit() {
  if (!CloseSoundCode.empty()) Manager_Sound::Instance().PlaySound(CloseSoundCode, 1.0f);
  FinishClose();
}

bool UICorvelPopup::OnBackButton() {
  Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

eng::task::Task<void> UICorvelPopup::Await() {
  if (!_open) return eng::task::CompletedTask();
  return _closed.Task();
}

void UICorvelPopup::OnDestroy() {
  UICorvel::OnDestroy();
  FinishClose();
}

void UICorvelPopup::FinishClose() {
  eng::task::TaskCompletionSource<void> closed = std::move(_closed);
  _closed = eng::task::TaskCompletionSource<void>();
  _open = false;
  closed.TrySetResult();
}

}  // namespace Corvel::UIKit
