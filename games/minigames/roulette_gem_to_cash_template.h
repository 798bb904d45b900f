// The gem-to-cash roulette of a roulette event as the client ships it. The builder makes a fresh
// tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::MiniGame::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* GemToCashRouletteName = "Roulette_UI_Gemto_Cash";

// The bronze, silver and gold wheels (wedges from the template named wedgeTemplate), each with
// its "Button_Gemto_Cash_Spin_<kind>", the kinds' tabs ("Button_Gemto_Cash_Bronze", ...), the gem
// cost, the guide button and the close button.
eng::SceneObject* GemToCashRoulette(const std::string& wedgeTemplate);

}  // namespace Corvel::MiniGame::Templates
