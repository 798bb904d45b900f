/*
 * Registers three templates that nest by GUID: the screen's builder receives the reel's GUID, and
 * the reel's builder receives the symbol's. Both constants must agree with the resource map, or a
 * parent would ask for the wrong child.
 */
#include "app/root/league_spin_templates.h"

#include "app/root/prefab_template.h"
#include "engine/core/template_registry.h"
#include "lobby/spin_and_go_templates.h"

namespace Corvel::App {

namespace league_spin_templates {

// The GUIDs of the content's resource map for the reel and symbol templates.
constexpr const char* kReelGuid = "ef2461486ae64e258ecb3532ab7d5603";
constexpr const char* kSymbolGuid = "c035fd3472a8416494747e202c6c8bcb";

}  // namespace league_spin_templates

void RegisterLeagueSpinTemplates() {
  namespace LobbyTemplates = Lobby::Templates;
  namespace detail = league_spin_templates;
  // Registered under its name as it stands, while the two parts go through RegisterPrefabTemplate.
  eng::TemplateRegistry::Register(LobbyTemplates::LeagueSpinScreenName, [] {
    return LobbyTemplates::LeagueSpinScreen(detail::kReelGuid);
  });
  RegisterPrefabTemplate(LobbyTemplates::LeagueSpinReelName,
                         [] { return LobbyTemplates::LeagueSpinReel(detail::kSymbolGuid); });
  RegisterPrefabTemplate(LobbyTemplates::LeagueSpinSymbolName, &LobbyTemplates::LeagueSpinSymbol);
}

}  // namespace Corvel::App
