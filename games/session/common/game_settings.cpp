#include "games/session/common/game_settings.h"

#include "engine/runtime/json_record.h"

namespace Corvel::Game {

RT_JSON_DEFINE(BubbleGameSetting)
RT_JSON_DEFINE(SolitaireGameSetting)

std::shared_ptr<SolitaireGameSetting> SolitaireGameSetting::InstanceOrDefaults() {
  if (auto settings = Instance()) return settings;
  static const std::shared_ptr<SolitaireGameSetting> defaults = std::make_shared<SolitaireGameSetting>();
  return defaults;
}

}  // namespace Corvel::Game
