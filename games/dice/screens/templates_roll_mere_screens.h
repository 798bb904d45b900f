// Every screen template of the dice game, composed: the board's parts, the views over and
// beside the board, the flow popups, the face screens, the shell's popups and progression
// screens and the league's screens, each from its one builder. The match world registers them
// all and names them in the dice template paths; the dice tests use the same builders.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}
namespace KVX {
class KVXStringBackedAsset;
}
namespace ZVM::Leagues {
class Definitions_ZVM_Leagues_Prefab;
}
namespace ZVM::CrossPromo {
class Tray_ZVM_Cross_Promo_Result_Screen;
}

namespace Rollmere {
class Definitions_Roll_Mere_Lazy_Loading;
}

namespace Rollmere::Templates_Roll_Mere_Screens {

// Registers every builder under its name (registering again replaces them) and names each
// registered template in its path.
void Register(Definitions_Roll_Mere_Lazy_Loading& paths);

// New league screens, switched off, with the league's help popup: the shell's paged popup of
// one page. They stand under the holder, which lives as long as the definitions are used (its
// owner destroys it, and them with it).
std::shared_ptr<ZVM::Leagues::Definitions_ZVM_Leagues_Prefab> LeaguesScreens(
    eng::SceneObject* holder);

// The results screen's promotion tray the UI manager copies under its root, standing under the
// holder as the league screens do.
ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* ResultsCrossPromoTray(
    eng::SceneObject* holder);

// Each picture path the dice app's avatar lists name (the player's avatars, the league bots'),
// as a plain picture of its own colour named by its path: the content ships the lists, not the
// art. A path that already holds a sprite keeps it; an empty path is left out.
void RegisterAvatarPictures(const std::vector<std::string>& paths);

// Every template path the dice screens read, by its field name. The display-score popup is
// not among them: the platform draws the score of a finished match, the UI manager keeps only
// its record.
struct Named_Path {
  std::string name;
  const KVX::KVXStringBackedAsset* path = nullptr;
};
std::vector<Named_Path> Paths(const Definitions_Roll_Mere_Lazy_Loading& paths);

}  // namespace Rollmere::Templates_Roll_Mere_Screens
