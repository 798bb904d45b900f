#include "tournaments/leaderboard/popup_ui_leaderboard.h"

#include <utility>

#include "engine/core/scene_object.h"

namespace Corvel::UI::Popup {

void Popup_UI_Leaderboard::Init(rt::Ref<Shared::Detail_Game_Room_Result> detail, bool hideClosebutton,
                                std::function<void(bool)> onCollectComplete, std::function<void()> onClose,
                                bool /*resetPosition: the list starts at its top*/, bool openedByGameEnd) {
  _detail = std::move(detail);
  _hideCloseButton = hideClosebutton;
  _onCollectComplete = std::move(onCollectComplete);
  _onClose = std::move(onClose);
  _openedByGameEnd = openedByGameEnd;
  if (eng::SceneObject* button = CloseWindowButton.Get()) button->SetActive(!hideClosebutton);
}

bool Popup_UI_Leaderboard::OnBackButton() {
  if (_hideCloseButton) return true;
  UICorvelPopup::OnBackButton();
  // Closing resumes the awaiters, which may destroy this popup: nothing follows.
  OnClickClose();
  return true;
}

}  // namespace Corvel::UI::Popup
