// The per-card owner of a league card's eight controllers: a component on the card's object
// that holds them, so they live and go with the card and a cloned card gets its own, pointing
// at its own parts. The lobby's card finds them through its controller factory, which
// RegisterLeagueBannerControllers fills: it takes the owner the card's template put there, or
// adds one with the card's parts built under the card (BuildParts).
#pragma once

#include "engine/core/component.h"
#include "lobby/list_ui_lobby_league_controllers.h"
#include "tournaments/leagues/banners/banner_play_controllers.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UI::LeagueList {

class League_Banner_Controllers : public eng::Cloneable<League_Banner_Controllers> {
 public:
  BackgroundController m_Background;
  PrizePoolController m_PrizePool;
  EntryFeeController m_EntryFee;
  CapacityController m_Capacity;
  PlayButtonController m_PlayButton;
  LockController m_Lock;
  BadgeController m_Badge;
  MultiEventController m_MultiEvent;

  Lobby::LeagueList::BannerControllers Controllers();

  // The card's parts under `card`, each named after its role, and the controllers pointed at
  // them: the backgrounds, the prize, the entry fee, the capacity, the play buttons, the lock
  // (hidden until a league asks for it), the badge and the lobby-event mark.
  void BuildParts(eng::SceneObject& card);

  // The owner on the card's object, added with its parts when the card has none.
  static Lobby::LeagueList::BannerControllers FindOrAdd(eng::SceneObject& card);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The league card as the client ships it: the card's controllers with their parts built in,
// and the texts the card colours by its prize's kind (the prize pool amount under a vertical
// gradient, the prize pool's title and the capacity text). Returns `card`.
eng::SceneObject* WithBannerParts(eng::SceneObject* card);

// Fills the lobby's controller factory with League_Banner_Controllers::FindOrAdd.
void RegisterLeagueBannerControllers();

}  // namespace Corvel::UI::LeagueList
