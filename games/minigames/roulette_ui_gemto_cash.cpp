#include "games/minigames/roulette_ui_gemto_cash.h"

#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/path_minigame_resources.h"

namespace Corvel::MiniGame {

Roulette_UI_Gemto_Cash* Roulette_UI_Gemto_Cash::Open(int32_t eventIndex) {
  Path_Minigame_Resources::Register();
  auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui || paths->EventRoulette.empty()) {
    eng::Log::Warning("[Roulette_UI_Gemto_Cash] no popup to open");
    return nullptr;
  }
  return ui->AddWithParam<Roulette_UI_Gemto_Cash>(
      paths->EventRoulette, [eventIndex](UIParams& params) { params.Set(kEventIndexParam, rt::Box(eventIndex)); },
      eUILayer::BASE);
}

void Roulette_UI_Gemto_Cash::OnEnter() {
  UICorvelPopup::OnEnter();
  _eventIndex = GetParam<int32_t>(kEventIndexParam);
}

}  // namespace Corvel::MiniGame
