#include "lobby/banner_ui_lobby_event.h"

#include <utility>

namespace Corvel::Outgame::LobbyEvent {

void Banner_UI_Lobby_Event::Init(IListener* listener, InfoRef info, BannerParentType parentType) {
  _listener = listener;
  _info = std::move(info);
  _parentType = parentType;
  OnUpdate(true);
}

void Banner_UI_Lobby_Event::OnUpdate(bool forceUpdate) {
  (void)forceUpdate;
  ++_updates;
}

void Banner_UI_Lobby_Event::OnClickButton() {
  if (_listener) _listener->OnClickButton(_info);
}

void Banner_UI_Lobby_Event::OnClickImage() {
  if (_listener) _listener->OnClickImage(_info);
}

}  // namespace Corvel::Outgame::LobbyEvent
