#include "app/root/event_screen_templates.h"

#include <string>
#include <utility>

#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "events/popups/multi_event_popup_templates.h"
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

// The golden key's tower of the pieces the event bundle ships, as the loader knows them when the
// popup is built.
eng::SceneObject* GoldenKeyMultiEvent() {
  namespace T = UI::Popup::Templates;
  return T::GoldenKeyMultiEventPopup(Resources::GetEventPrefabGuid(T::GoldenKeyTopName),
                                     Resources::GetEventPrefabGuid(T::GoldenKeyRoundName),
                                     Resources::GetEventPrefabGuid(T::GoldenKeyBottomName));
}

eng::SceneObject* CashoutElevatorMultiEvent() {
  namespace T = UI::Popup::Templates;
  return T::CashoutElevatorMultiEventPopup(
      Resources::GetEventPrefabGuid(T::CashoutElevatorTopName),
      Resources::GetEventPrefabGuid(T::CashoutElevatorRoundName));
}

// The multi-event themes the event bundle ships, by resource name, each with its
// round-complete popup: the common one, or the theme's own variant.
struct MultiEventTheme {
  const char* resource;
  eng::SceneObject* (*popup)();
  eng::SceneObject* (*completeRound)() = &UI::Popup::Templates::MultiEventCompleteRoundPopup;
};
namespace T = UI::Popup::Templates;
constexpr MultiEventTheme kMultiEventThemes[] = {
    {"GoldenKey", &GoldenKeyMultiEvent},
    {"CashoutElevator", &CashoutElevatorMultiEvent},
    {"CashoutFestival", &T::CashoutFestivalMultiEventPopup, &T::CashoutFestivalCompleteRoundPopup},
    {"Fireworks", &T::FireworksMultiEventPopup},
    {"MysteriousFlower", &T::MysteriousFlowerMultiEventPopup},
    {"ShinyPearl", &T::ShinyPearlMultiEventPopup},
    {"GoldmineRush", &T::GoldmineRushMultiEventPopup},
    {"KingdomQuest", &T::KingdomQuestMultiEventPopup},
    {"MagicHouse", &T::MagicHouseMultiEventPopup},
    {"DivedadaCashout", &T::DivedadaCashoutMultiEventPopup},
    {"WelcomeCashout", &T::WelcomeCashoutMultiEventPopup}};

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
  // The multi-events' popups and their round-complete popups, and the golden key's pieces.
  for (const auto& [name, builder] :
       {std::pair{T::GoldenKeyTopName, &T::GoldenKeyTop},
        std::pair{T::GoldenKeyRoundName, &T::GoldenKeyRound},
        std::pair{T::GoldenKeyBottomName, &T::GoldenKeyBottom},
        std::pair{T::CashoutElevatorTopName, &T::CashoutElevatorTop},
        std::pair{T::CashoutElevatorRoundName, &T::CashoutElevatorRound}}) {
    eng::TemplateRegistry::Register(Resources::GetEventPrefabPath(name), builder);
  }
  for (const detail::MultiEventTheme& theme : detail::kMultiEventThemes) {
    eng::TemplateRegistry::Register(Resources::GetEventPrefabPath(rt::Format(
                                        Resources::BaseMultiEventPopupPrefabName, theme.resource)),
                                    theme.popup);
    eng::TemplateRegistry::Register(
        Resources::GetEventPrefabPath(
            rt::Format(Resources::BaseMultiEventCompleteRoundPopupPrefabName, theme.resource)),
        theme.completeRound);
  }
}

}  // namespace Corvel::App
