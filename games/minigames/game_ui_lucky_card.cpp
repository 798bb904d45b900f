#include "games/minigames/game_ui_lucky_card.h"

#include "app/scenes/scriptable_settings.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/path_minigame_resources.h"
#include "net/protocol/minigame_records.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::MiniGame {

RT_JSON_DEFINE(Path_Minigame_Resources)

// Registered again whenever the asset registry was cleared since (its entries go with it).
void Path_Minigame_Resources::Register() {
  using P = Path_Minigame_Resources;
  if (!eng::AssetRegistry::Contains<P>(App::PackedResourcePath<P>())) App::RegisterScriptableSettings<P>();
}

namespace {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

eng::task::Task<void> GetMinigame_LuckyCard() {
  rt::Ref<Shared::Card_Res_Minigame_Component_Lucky> response;
  {
    UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "GetMinigame_LuckyCard");
    Wrapper* wrapper = Wrapper::Instance();
    if (!wrapper) co_return;
    response = co_await wrapper->GetMinigameComponent_Lucky_Card(Shared::MINIGAME_ID::LUCKYCARD9);
  }
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) co_return;
  Path_Minigame_Resources::Register();
  auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui) {
    eng::Log::Warning("[Game_UI_Lucky_Card] no popup to open");
    co_return;
  }
  ui->AddWithParam<Game_UI_Lucky_Card>(
      paths->LuckyCardGame, [response](UIParams& params) { params.Set(Game_UI_Lucky_Card::kComponentParam, response); },
      eUILayer::BASE);
}

}  // namespace

void Game_UI_Lucky_Card::Open() { eng::task::Forget(GetMinigame_LuckyCard()); }

void Game_UI_Lucky_Card::OnEnter() {
  UICorvelPopup::OnEnter();
  _minigameComponent_Lucky_Card = GetParam<std::shared_ptr<Shared::Card_Res_Minigame_Component_Lucky>>(kComponentParam);
}

}  // namespace Corvel::MiniGame
