#include "games/minigames/minigame_settings.h"

#include <mutex>

#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Corvel::MiniGame {

RT_JSON_DEFINE(Setting_Bumblebee)
RT_JSON_DEFINE(Setting_Roulette_Game)

void Setting_Bumblebee::Register() {
  static std::once_flag once;
  std::call_once(once, [] { App::RegisterScriptableSettings<Setting_Bumblebee>(); });
}

void Setting_Roulette_Game::Register() {
  static std::once_flag once;
  std::call_once(once, [] { App::RegisterScriptableSettings<Setting_Roulette_Game>(); });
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
