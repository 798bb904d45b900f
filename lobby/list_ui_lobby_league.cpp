#include "lobby/list_ui_lobby_league.h"

#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/ui/selectable.h"

namespace Corvel::Lobby {

void List_UI_Lobby_League::SetData(std::shared_ptr<Data::LeagueInfo> league,
                                   std::weak_ptr<LeagueList::IEventListener> listener, int32_t userLevel) {
  const bool changed = !_league || !league || _league->Id() != league->Id();
  _league = std::move(league);
  _listener = std::move(listener);
  _userLevel = userLevel;
  if (!_bound) {
    _bound = true;
    if (EnterGameButton) {
      EnterGameButton->OnClick().AddListener(rt::Delegate<void()>::Bind(this, &List_UI_Lobby_League::OnClicked_EnterGame));
    }
    if (LeagueInfoButton) {
      LeagueInfoButton->OnClick().AddListener(
          rt::Delegate<void()>::Bind(this, &List_UI_Lobby_League::OnClicked_OpenLeaguePopup));
    }
  }
  if (!_league) return;
  if (changed) GetSceneObject()->SetName(rt::Format("{0}_{1}", NamePrefix, _league->Id()));
}

void List_UI_Lobby_League::OnClicked_EnterGame() {
  if (auto listener = Listener()) listener->OnClicked_EnterGame(_league);
}

void List_UI_Lobby_League::OnClicked_OpenLeaguePopup() {
  if (auto listener = Listener()) listener->OnClicked_OpenLeaguePopup(_league);
}

void List_UI_Lobby_League::StartRemove() {
  if (auto listener = Listener()) listener->OnStartRemove(_league);
}

void List_UI_Lobby_League::OnDestroy() {
  if (auto listener = Listener()) listener->OnRemove(_league);
}

void List_UI_Lobby_League::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(EnterGameButton);
  remap.Remap(LeagueInfoButton);
}

}  // namespace Corvel::Lobby
