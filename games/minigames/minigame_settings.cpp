#include "games/minigames/minigame_settings.h"

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_json.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Corvel::MiniGame {

RT_JSON_DEFINE(Setting_Bumblebee)
RT_JSON_DEFINE(Setting_Roulette_Game)

// Registered again whenever the asset registry was cleared since (its entries go with it).
void Setting_Bumblebee::Register() {
  using P = Setting_Bumblebee;
  if (!eng::AssetRegistry::Contains<P>(App::PackedResourcePath<P>()))
    App::RegisterScriptableSettings<P>();
}

// Registered again whenever the asset registry was cleared since (its entries go with it).
void Setting_Roulette_Game::Register() {
  using P = Setting_Roulette_Game;
  if (!eng::AssetRegistry::Contains<P>(App::PackedResourcePath<P>()))
    App::RegisterScriptableSettings<P>();
}

int32_t Setting_Roulette_Game::GetRandomCurve(eng::AnimationCurve& curve) const {
  if (AnimationCurves.empty()) {
    eng::Log::Error("[Setting_Roulette_Game] no spin curves, a linear one is used");
    curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    return 0;
  }
  const int32_t index = eng::Random::Range(0, static_cast<int32_t>(AnimationCurves.size()));
  curve = AnimationCurves[static_cast<std::size_t>(index)];
  return index;
}

}  // namespace Corvel::MiniGame
