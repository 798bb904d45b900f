// The league's screens as object templates, held switched off by the league's screen
// definitions:
// - the hub: "Close", "Help", the player's tier (title and progress), the footer holder and
//   the leaderboard (a scroll list with the player's row, with its edit button, and a bot row
//   the list copies for every other participant);
// - the hub's footer for every layout: the next game's status and "Play";
// - the points tally badge (the points and the badge picture);
// - the promotion popup (header, new tier, league info, the tier badge, the confetti and
//   "Next").
// The info popup is the shell's paged popup, which the game composing the league adds.
// Every button sits at its own place, so a touch at its centre lands on it.
#pragma once

#include <memory>

namespace ZVM::Leagues {
class Definitions_ZVM_Leagues_Prefab;
}

namespace ZVM::Leagues::Template_ZVM_Leagues_Screens {

// New templates, switched off; each call makes a set of its own.
std::shared_ptr<Definitions_ZVM_Leagues_Prefab> Build();

}  // namespace ZVM::Leagues::Template_ZVM_Leagues_Screens
