/*
 * Connects the rules of a Rozed game to its board, its timer and the report of its result.
 * CreateRozedGameboard opens the board and hands it the router, the log input and the cache, while
 * BuildGame makes the rules object. Player actions then enter through AddLog and time through
 * UpdateGame, until the board's end callback leads to OnEndGame. The object must be owned by a
 * shared_ptr, since several methods call shared_from_this. After ReleaseGame the methods that need
 * the game return early.
 */
#include "games/session/rozed/game_base.h"

#include "cash/missions/manager_cash_mission.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/context_game.h"
#include "games/session/common/local_game_save.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/ui_rozed_gameboard.h"

namespace Corvel::Game::Rozed {

namespace game_base {
namespace R = GameLogic::Rozed;
}

GameBase::GameBase() = default;
GameBase::~GameBase() = default;

std::shared_ptr<App::RozedGameImpl> GameBase::GetGameImpl() {
  return Context_Game::Instance().GetGameImpl<App::RozedGameImpl>();
}

UI::UI_Rozed_Gameboard* GameBase::CreateRozedGameboard(
    const std::shared_ptr<GameLogic::Router_Game_Event>& router,
    const std::shared_ptr<GameLogic::Rozed::GameCache>& cache, int32_t version) {
  UIManager* manager = UIManager::Instance();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!manager || !loader) return nullptr;
  const std::string guid = loader->GetPathToGUID(UI::UI_Rozed_Gameboard::PrefabPath);
  auto* board = manager->AddWithParam<UI::UI_Rozed_Gameboard>(
      guid, [version](UIParams& params) { params.Set(UI::UI_Rozed_Gameboard::Version, version); },
      eUILayer::BASE);
  // Stored even when null, so a failed open does not leave an earlier board behind.
  _rozedGameboard = board;
  if (!board) return nullptr;
  // Weak, so the board does not keep this driver alive; an end signalled after the driver is gone
  // does nothing. The log input below is weak for the same reason.
  const std::weak_ptr<GameBase> weak = weak_from_this();
  board->SetEndCallback([weak](bool isTutorialSkip) {
    if (auto self = weak.lock()) self->OnEndGame(isTutorialSkip);
  });
  board->SetEventRouter(router);
  board->SetGameLogInput(
      std::weak_ptr<ILogInput>(std::static_pointer_cast<ILogInput>(shared_from_this())));
  board->SetGameCache(cache);
  return board;
}

std::unique_ptr<GameLogic::RozedGame> GameBase::BuildGame(
    const std::shared_ptr<GameLogic::Router_Game_Event>& router,
    const rt::Ref<GameLogic::Rozed::Initializer>& initializer) {
  GameLogic::RozedGame::RozedGameBuilder builder;
  builder.SetGameEventListener(router).SetGameCache(_gameCache);
  if (initializer) builder.SetMission(initializer->MissionList);
  return builder.Build(initializer);
}

// Entries are dropped without a sign when there is no game ready, in a replay, or after the end;
// while paused, Pause_End_Game alone gets through.
void GameBase::AddLog(std::shared_ptr<Log> log) {
  if (!log || !_isUpdateReady || IsReplay() || !_rozedGame) return;
  if (_rozedGame->IsGamePause() && !std::dynamic_pointer_cast<game_base::R::Pause_End_Game>(log))
    return;
  if (_rozedGame->IsEnd()) return;
  _rozedGame->AddGameLog(std::move(log));
}

void GameBase::UpdateGame() {
  if (!_rozedGame || !_gameTimer) return;
  // Held: a step's events may release this driver.
  const std::shared_ptr<GameBase> self = shared_from_this();
  // Time is spent in whole steps and the remainder stays in the timer: if StepMs were 20, 50
  // elapsed would run two steps and leave 10. The remainder is written back before Update, and the
  // game is tested again each turn because a step may end or release it.
  while (_rozedGame && !_rozedGame->IsEnd()) {
    const int64_t rest = _gameTimer->Elpased() - StepMs;
    if (rest < 0) break;
    _gameTimer->SetAdditionalTimeMs(rest);
    _rozedGame->Update(StepMs);
  }
}

void GameBase::ReleaseGame() {
  _rozedGame.reset();
}

rt::Ref<Shared::GameData> GameBase::CreateGameData() const {
  if (!_rozedGame) return nullptr;
  const auto data = GameLogic::Rozed::GameData::Create(*_rozedGame);
  return std::make_shared<Shared::GameData>(
      Shared::GameData::Create(Shared::GameType::ROZED, MatchGame::RulesVersion,
                               rt::NList<uint8_t>(GameLogic::Rozed::EncodeGameData(data))));
}

bool GameBase::ShowItemGuide() const {
  if (!_rozedGame) return false;
  bool enabled = false;
  if (::Util::Runtime::Singleton<Data::Manager_Table_Data>::IsValidInstance()) {
    if (const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data()) {
      enabled = constants->GetBool("Rozed_ShowGameGuidePopup", false);
    }
  }
  if (!enabled || _rozedGame->IsTutorial() || _rozedGame->IsTutorialLeague()) return false;
  using A = GameLogic::Rozed::ResultAttrID;
  const auto& stats = *_rozedGame->RozedStatistics;
  const int32_t used = stats.Get(A::UseChoice) + stats.Get(A::UseDoubleScore) +
                       stats.Get(A::UseFreeDaub) + stats.Get(A::UseTimeBonus);
  // Items were gained but none used: a total of 3 with all four use counts at 0 gives true, a
  // single UseFreeDaub gives false.
  return stats.Get(A::ItemTotal) > 0 && used == 0;
}

void GameBase::OnEndGame(bool isTutorialSkip) {
  if (!_rozedGame || IsReplay()) return;
  const std::shared_ptr<GameBase> self = shared_from_this();
  if (Object_Continue_Game::IsValidInstance()) Object_Continue_Game::Instance()->Dettach();
  ResultAttrMap resultAttrs{_rozedGame->RozedStatistics->GetResultAttrs()};
  MissionAttrMap missionAttrs{_rozedGame->RozedMission->GetMissionAttrs()};
  // The record answer may come after the board has closed; this pointer is then empty and nothing
  // is shown.
  const eng::ObjPtr<UI::UI_Rozed_Gameboard> board = _rozedGameboard;
  Context_Game::Instance().RequestGameEnd(
      _rozedGame->Score(), CreateGameData(), std::move(resultAttrs), std::move(missionAttrs),
      [] { RozedSave_Game_Data::Store().Delete(""); },
      [board](const std::optional<Info_World_Record>& world, const Info_Personal_Record& personal) {
        if (UI::UI_Rozed_Gameboard* b = board.Get()) b->ShowRecordScore(world, personal);
      },
      isTutorialSkip, ShowItemGuide(), nullptr);
  // Counts for a skipped tutorial too, as isTutorialSkip is not looked at here.
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::FinishBattle, 1, false);
}

}  // namespace Corvel::Game::Rozed
