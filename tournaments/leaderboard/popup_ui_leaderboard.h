// The result leaderboard of one game room, opened on the base layer and set up with the
// room's result detail by Init. Opened after a game or for a room the player has not seen,
// it may come without its close mark: then the back key does not close it.
//
//   auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>(guid, eUILayer::BASE);
//   popup->Init(detail, hideCloseButton, onCollectComplete, onClose, true, openedByGameEnd);
//   co_await popup->Await();
//
// The popup keeps onCollectComplete and onClose for the flows that collect its prize; it never
// calls them itself.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "net/protocol/game_room_records.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UI::Popup {

class Popup_UI_Leaderboard : public UIKit::UICorvelPopup {
 public:
  // Set in the asset: the window's close mark.
  eng::ObjPtr<eng::SceneObject> CloseWindowButton;

  // resetPosition scrolls the list back to its top.
  void Init(rt::Ref<Shared::Detail_Game_Room_Result> detail, bool hideClosebutton,
            std::function<void(bool)> onCollectComplete, std::function<void()> onClose, bool resetPosition,
            bool openedByGameEnd);

  // The close mark: closes the popup.
  void OnClickClose() { Remove(); }
  // Closes the popup (with the base's sound) only while the close mark is shown.
  bool OnBackButton() override;

  const rt::Ref<Shared::Detail_Game_Room_Result>& Detail() const { return _detail; }
  bool IsCloseButtonHidden() const { return _hideCloseButton; }
  const std::function<void()>& OnClose() const { return _onClose; }
  const std::function<void(bool)>& OnCollectComplete() const { return _onCollectComplete; }
  bool OpenedByGameEnd() const { return _openedByGameEnd; }

 private:
  rt::Ref<Shared::Detail_Game_Room_Result> _detail;
  std::function<void(bool)> _onCollectComplete;
  std::function<void()> _onClose;
  bool _hideCloseButton = false;
  bool _openedByGameEnd = false;
};

}  // namespace Corvel::UI::Popup
