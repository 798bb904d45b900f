/*
 * Runs the session around one dice match: clock, ending, score, logs, missions and saved state.
 * The constructor restores a saved cache or deals a new match, then Update drives each step and
 * hands queued events to the listener. Callbacks from the dice engine feed the mission counts,
 * while the scores are read back from the engine when the match ends. GameCache mirrors the
 * session fields, so a change to them reaches the save at the next UpdateCache.
 */
#include "games/rules/dice/yacht_game.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "games/rules/common/game_log.h"
#include "games/rules/dice/yacht_constant.h"
#include "games/rules/dice/yacht_ports.h"

namespace Corvel::GameLogic {

using Corvel::Shared::INVENTORY;
using Yacht::Constant;

YachtGame::YachtGame(std::shared_ptr<IGameEventListener> listener,
                     std::shared_ptr<Yacht::Data_Initialize> initData, bool isReplay,
                     std::shared_ptr<Yacht::GameData> gameData, bool forSave, bool isTutorial)
    : GameCache(std::make_shared<Yacht::GameCache>()) {
  if (!initData) initData = std::make_shared<Yacht::Data_Initialize>();
  // The seed and the mission list are read before initData is moved into the member below.
  BotSeed = initData->GetRandomSeeds();
  eng::Log::Info("对局机器人型为参数值" + std::to_string(BotSeed));
  YachtMission = std::make_unique<Yacht::YachtMission>(initData->MissionList);
  if (!forSave) GameEventListener = std::move(listener);
  Data_Initialize = std::move(initData);
  IsRoomExpired = false;
  GameEndReson = GameEndType::None;
  ScoreInfo = std::make_shared<Yacht::YachtGameScore>();
  IsTutorial = isTutorial;
  LimitTimeMs = Constant::GameTimeLimitMs;
  IsReplay = isReplay;

  if (gameData && !isReplay && gameData->IsContinue && gameData->GameCache) {
    GameCache->Set(*gameData->GameCache);
    AddGameLog(gameData->GameLogList);
    YachtMission->SetMissionAttrs(gameData->MissionAttrs);
    // ContinueGame copies the restored cache into the session fields; with forSave they keep their
    // starting values and the cache alone holds the saved state.
    if (!forSave) ContinueGame();
    return;
  }
  Yacht::AvatarMap avatar;
  for (INVENTORY slot : {INVENTORY::BACKGROUND, INVENTORY::AVATAR, INVENTORY::BORDER}) {
    avatar.Add(slot, Yacht::YachtPorts::GetProfileItem(slot));
  }
  GameCache->AvatarInfo = std::move(avatar);
  if (!forSave) CreateNewGame();
}

void YachtGame::AddGameLog(const std::vector<std::shared_ptr<GameLog>>& logs) {
  GameLogList.insert(GameLogList.end(), logs.begin(), logs.end());
}

// The clock must pass the limit before the match ends: at 360000 a 50 ms step still moves it to
// 360050, and the next call runs TimeOver.
void YachtGame::Update(int32_t t) {
  if (GameTimeMs > LimitTimeMs) TimeOver();
  ScanTimedLogs(*this, GameLogList, LogStartIndex, GameTimeMs);
  if (!IsGameWon && !IsGameOver && !IsRoomExpired && GameTimeMs <= LimitTimeMs) GameTimeMs += t;
  UpdateCache(*this);
  if (!GameEventListener) return;
  // A listener may end the instance that owns this game (and its router): both are held or
  // watched across each call-out.
  const auto alive = life_.Watch();
  const std::shared_ptr<IGameEventListener> listener = GameEventListener;
  while (!GameEventQueue.empty()) {
    // Taken off the queue before the call, because the listener may destroy the queue with the
    // game; events it adds instead go out in this same loop.
    const std::shared_ptr<IGameEvent> gameEvent = std::move(GameEventQueue.front());
    GameEventQueue.pop_front();
    listener->OnEvent(*gameEvent);
    if (alive.expired()) return;
  }
}

void YachtGame::Proceed(GameLog& log) {
  ProceedLog(*this, log, GameTimeMs);
}

void YachtGame::ProcReGame() {
  // Copied out first, since the next line replaces the cache that holds it.
  std::optional<Yacht::AvatarMap> avatar = GameCache->AvatarInfo;
  GameCache = std::make_shared<Yacht::GameCache>();
  GameLogList.clear();
  YachtMission = std::make_unique<Yacht::YachtMission>(Data_Initialize->MissionList);
  LogStartIndex = 0;
  IsGameWon = false;
  IsGameOver = false;
  TimeBonus = 0;
  LimitTimeMs = Constant::GameTimeLimitMs;
  GameTimeMs = 0;
  ReGameTims += 1;
  GameCache->AvatarInfo = std::move(avatar);
  GameCache->ReGameTimes = ReGameTims;
  IsRoomExpired = false;
  GameEndReson = GameEndType::None;
  ScoreInfo = std::make_shared<Yacht::YachtGameScore>();
}

void YachtGame::ContinueGame() {
  GameTimeMs = GameCache->TimeMs;
  TimeBonus = GameCache->TimeBonus;
  LimitTimeMs = GameCache->LimitTimeMs;
  IsGameWon = GameCache->IsGameWon;
  IsGameOver = GameCache->IsGameOver;
  ReGameTims = GameCache->ReGameTimes;
  GameEndReson = GameCache->GameEndReson;
  ScoreInfo =
      GameCache->ScoreInfo ? GameCache->ScoreInfo : std::make_shared<Yacht::YachtGameScore>();
  // An ending saved earlier is queued before the ContinueGame event, so the listener hears of it
  // first.
  EndGameIfNeed();
  OnEvent(std::make_shared<Yacht::ContinueGame>());
}

void YachtGame::CreateNewGame() {
  auto deal = std::make_shared<Yacht::DealNewGame>();
  deal->IsTutorial = IsTutorial;
  deal->IsReplay = IsReplay;
  OnEvent(std::move(deal));
}

// Raises the event for the restored reason again and leaves flags and score as they are; a
// time-out has both skip and exit false, and None raises nothing.
void YachtGame::EndGameIfNeed() {
  auto over = [this](bool skip, bool exit) {
    auto gameOver = std::make_shared<Yacht::GameOver>();
    gameOver->IsSkip = skip;
    gameOver->IsExit = exit;
    OnEvent(std::move(gameOver));
  };
  switch (GameEndReson) {
    case GameEndType::Won:
      OnEvent(std::make_shared<Yacht::WonGame>());
      break;
    case GameEndType::Skip:
      over(true, false);
      break;
    case GameEndType::Exit:
      over(false, true);
      break;
    case GameEndType::TimeOver:
      over(false, false);
      break;
    default:
      break;
  }
}

void YachtGame::TimeOver() {
  // Update calls this on each step while the clock is past the limit, so the check makes the
  // time-out happen once and keeps it from replacing a win.
  if (IsGameWon || IsGameOver) return;
  UpdateTimeBonus();
  OnEvent(std::make_shared<Yacht::GameOver>());
  IsGameOver = true;
  GameEndReson = GameEndType::TimeOver;
}

void YachtGame::SkipGame() {
  SetTimeBonus();
  auto gameOver = std::make_shared<Yacht::GameOver>();
  gameOver->IsSkip = true;
  OnEvent(std::move(gameOver));
  IsGameOver = true;
  GameEndReson = GameEndType::Skip;
}

void YachtGame::ExitGame() {
  SetTimeBonus();
  auto gameOver = std::make_shared<Yacht::GameOver>();
  gameOver->IsExit = true;
  OnEvent(std::move(gameOver));
  IsGameOver = true;
  GameEndReson = GameEndType::Exit;
}

// The score passed in is ignored; UpdateTimeBonus asks the engine. IsGameWon is not checked, so
// the event still goes out after RecordGameComplete has set the win.
void YachtGame::OnGameComplete(int32_t) {
  UpdateTimeBonus();
  OnEvent(std::make_shared<Yacht::WonGame>());
  IsGameWon = true;
  GameEndReson = GameEndType::Won;
}

void YachtGame::RecordGameComplete() {
  if (IsGameWon || IsGameOver) return;
  UpdateTimeBonus();
  IsGameWon = true;
  GameEndReson = GameEndType::Won;
  // UpdateTimeBonus filled the cache before the win was set, so it is filled again with the flag
  // and reason.
  UpdateCache(*this);
}

void YachtGame::SetTimeBonus() {
  Data_Initialize->ReplayTimeMs = GameTimeMs;
  UpdateTimeBonus();
}

void YachtGame::UpdateTimeBonus() {
  TimeBonus = 0;
  auto score = std::make_shared<Yacht::YachtGameScore>();
  if (const auto engine = Yacht::YachtPorts::DiceEngine()) {
    score->Score = engine->GetTotalScore(Yacht::YachtPlayer::Human);
    score->CoachScore = engine->GetTotalScore(Yacht::YachtPlayer::Opponent);
  }
  score->TimeBonus = 0;
  ScoreInfo = std::move(score);
  UpdateCache(*this);
}

void YachtGame::OnBonus() {
  YachtMission->OnGameBonus();
}

void YachtGame::OnScoreToSave(int32_t score, std::string_view slotTypeName) {
  YachtMission->OnScoreToSave(score, slotTypeName);
}

void YachtGame::OnRollDice(const std::vector<Yacht::YachtRollInfo>&,
                           const std::vector<Yacht::YachtRollInfo>& after) {
  std::map<int32_t, int32_t> shown;
  std::map<int32_t, int32_t> held;
  for (const auto& die : after) {
    ++shown[die.DiceValue];
    if (die.isHeld) ++held[die.DiceValue];
  }
  for (const auto& [value, count] : shown) {
    // held[value] creates a 0 for a value with no held die, which passes the test. Five sixes with
    // three held give 5 and 3 and count once; with four held they do not.
    if (count >= 4 && held[value] <= 3) YachtMission->OnFourSameDice(value);
  }
}

}  // namespace Corvel::GameLogic
