/*
 * Keeps the one factory that makes the controller sets of league cards, and walks a set in the
 * card's order. Make runs the factory last stored by SetFactory. Without one it returns an empty
 * set, whose null owner makes IsAlive false.
 */
#include "lobby/list_ui_lobby_league_controllers.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Lobby::LeagueList {

namespace list_ui_lobby_league_controllers {

LeagueBannerControllerPorts::Factory& Slot() {
  static LeagueBannerControllerPorts::Factory factory;
  // Registered once, on the first call; a reset empties the slot, so Make gives empty sets until
  // SetFactory runs again.
  static const bool registered = rt::StaticReset::Register([] { factory = nullptr; });
  (void)registered;
  return factory;
}

}  // namespace list_ui_lobby_league_controllers

bool BannerControllers::IsAlive() const {
  return Owner.IsAlive() && m_Background && m_PrizePool && m_EntryFee && m_Capacity &&
         m_PlayButton && m_Lock && m_Badge && m_MultiEvent;
}

void BannerControllers::ForEach(const std::function<void(IBannerController&)>& each) const {
  for (IBannerController* controller :
       {static_cast<IBannerController*>(m_Background), static_cast<IBannerController*>(m_PrizePool),
        m_EntryFee, m_Capacity, m_PlayButton, static_cast<IBannerController*>(m_Lock),
        static_cast<IBannerController*>(m_Badge), m_MultiEvent}) {
    // A controller may end the owner (a callback destroying the card): the rest is skipped.
    if (!Owner.IsAlive()) return;
    // A missing controller is passed over and the walk goes on.
    if (controller) each(*controller);
  }
}

void LeagueBannerControllerPorts::SetFactory(Factory factory) {
  list_ui_lobby_league_controllers::Slot() = std::move(factory);
}

bool LeagueBannerControllerPorts::HasFactory() {
  return static_cast<bool>(list_ui_lobby_league_controllers::Slot());
}

BannerControllers LeagueBannerControllerPorts::Make(eng::SceneObject& card) {
  // The copy keeps the running factory intact even if it calls SetFactory itself.
  const Factory factory = list_ui_lobby_league_controllers::Slot();
  if (!factory) return {};
  return factory(card);
}

}  // namespace Corvel::Lobby::LeagueList
