#include "tournaments/league_popups/popup_ui_league_reward.h"

#include "data/info/league_info.h"
#include "engine/ui/selectable.h"
#include "lobby/list_ui_lobby_league.h"

namespace Corvel::UI {

std::string Popup_UI_League_Reward::ParamKey(Param param) {
  return param == Param::Data ? "Data" : "OnClickListener";
}

void Popup_UI_League_Reward::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  _data = GetParam<std::shared_ptr<Data::LeagueInfo>>(ParamKey(Param::Data));
  _listener = GetParam<std::shared_ptr<Lobby::LeagueList::IEventListener>>(ParamKey(Param::OnClickListener));
  if (!_bound && EnterButton) {
    _bound = true;
    EnterButton->OnClick().AddListener(rt::Delegate<void()>::Bind(this, &Popup_UI_League_Reward::OnClicked_EnterGame));
  }
}

bool Popup_UI_League_Reward::OnBackButton() {
  Remove();
  return true;
}

void Popup_UI_League_Reward::OnClicked_EnterGame() {
  // The listener may close or destroy the popup: close first, then tell it.
  std::shared_ptr<Lobby::LeagueList::IEventListener> listener = _listener.lock();
  std::shared_ptr<Data::LeagueInfo> league = _data;
  Remove();
  if (listener) listener->OnClicked_EnterGame(league);
}

}  // namespace Corvel::UI
