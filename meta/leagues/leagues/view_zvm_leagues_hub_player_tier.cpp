/*
 * Copies the player's tier badge, tier name and progress text from the league manager into the
 * header's widgets.
 */
#include "meta/leagues/leagues/view_zvm_leagues_hub_player_tier.h"

#include "engine/text/label.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace ZVM::Leagues {

// Without a manager the header keeps what it showed before. Each widget is checked on its own, so
// a layout may leave out the badge or either label. Nothing updates by itself: call this again
// after the tier or points change.
void View_ZVM_Leagues_Hub_Player_Tier::Populate() {
  const Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  if (Badge_ZVM_Leagues* badge = leaguesBadge.Get()) {
    badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(false));
  }
  if (eng::Label* label = leagueTierLabel.Get())
    label->SetText(leagues->GetCurrentLeagueTierName(false));
  if (eng::Label* label = leagueTierProgressLabel.Get())
    label->SetText(leagues->GetProgressForNextTierFormattedText());
}

void View_ZVM_Leagues_Hub_Player_Tier::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(leagueTierLabel);
  remap.Remap(leaguesBadge);
  remap.Remap(leagueTierProgressLabel);
}

}  // namespace ZVM::Leagues
