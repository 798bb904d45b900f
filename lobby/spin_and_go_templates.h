// The spin-and-go screen's object templates as the client ships them: the full-screen popup that
// plays a spin-and-go league's prize spin while its game loads, the one-reel slot's reel and the
// prize symbol it shows.
// Each builder makes a fresh, not yet initialised tree; whoever registers it decides its path
// and GUID, and the templates that name others take those GUIDs.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Lobby::Templates {

// The screen by its builder name (the client ships it in the common bundle of templates, whose
// template names this builder), and the reel and symbol by their resource names (below
// "UI/Prefabs/").
inline constexpr const char* LeagueSpinScreenName = "Go_UI_League_Spin";
inline constexpr const char* LeagueSpinReelName = "Reel_Spin_And_Go";
inline constexpr const char* LeagueSpinSymbolName = "Symbol_Spin_And_Go";

// The screen's animator states besides the open one.
inline constexpr const char* LeagueSpinIdleState = "Idle";

// The screen: a title, the winner reward's displays ("RewardGem", "RewardCash") and the
// resulting prize's ("ResultGem", "ResultCash"), each with its amount, the decorations shown for
// one reward type ("GemDeco", "CashDeco"), the slot of one reel of three symbols taking its reel
// from reelGuid, and an animator with the reeling and hit states. Its timings let the slot become
// ready and spinning before the result lands (spin half a second after Init, the result two
// seconds after the screen opened) and hold the prize a second and a half after the hit.
eng::SceneObject* LeagueSpinScreen(const std::string& reelGuid);
// A reel of the slot, its symbols from symbolGuid under "Symbols".
eng::SceneObject* LeagueSpinReel(const std::string& symbolGuid);
// A prize symbol: a plain look per reward type ("PlainGem", "PlainCash") until the reel first
// spins, then the detailed look with the amount ("DetailGem", "DetailCash").
eng::SceneObject* LeagueSpinSymbol();

}  // namespace Corvel::Lobby::Templates
