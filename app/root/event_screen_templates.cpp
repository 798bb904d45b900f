#include "app/root/event_screen_templates.h"

#include <string>

#include "engine/core/template_registry.h"
#include "foundation/resources/resources_loader.h"
#include "lobby/helper_lobby_event_resource.h"
#include "quests/missions/event_mission_popup_templates.h"
#include "tournaments/results/prizes_ranking_popup_templates.h"

namespace Corvel::App {

namespace event_screen_templates_detail {

using Resources = Outgame::LobbyEvent::Helper_Lobby_Event_Resource;

// The leaderboard with its pinned row made from the row the event bundle ships, as the loader
// knows it when the popup is built.
eng::SceneObject* PrizesRankingLeaderboard() {
  namespace T = UI::Popup::Templates;
  return T::PrizesRankingLeaderboardPopup(
      Resources::GetEventPrefabGuid(T::PrizesRankingBannerRowName));
}

}  // namespace event_screen_templates_detail

void RegisterEventScreenTemplates() {
  namespace detail = event_screen_templates_detail;
  namespace T = UI::Popup::Templates;
  using detail::Resources;
  eng::TemplateRegistry::Register(T::PrizesRankingRankRowName, &T::PrizesRankingRankRow);
  eng::TemplateRegistry::Register(Resources::GetEventPrefabPath(T::PrizesRankingBannerRowName),
                                  &T::PrizesRankingRankRow);
  eng::TemplateRegistry::Register(
      Resources::GetEventPrefabPath(Resources::PrizesRankingLeaderboardPopupPrefabName),
      &detail::PrizesRankingLeaderboard);
  // The repeat event's popup with its mission list, and the level-up event's, each the mission
  // popup of its theme.
  eng::TemplateRegistry::Register(T::RepeatEventMissionRowName, &T::RepeatEventMissionRow);
  eng::TemplateRegistry::Register(Resources::GetEventPrefabPath(T::RepeatEventMissionPopupName),
                                  &T::RepeatEventMissionPopup);
  eng::TemplateRegistry::Register(Resources::GetEventPrefabPath(T::LevelUpEventMissionPopupName),
                                  &T::LevelUpEventMissionPopup);
}

}  // namespace Corvel::App
