/*
 * Runs one Rozed game as a fixed sequence per Update: player logs, then balls, items and clock,
 * then the bingo flags, the cache and finally the queued events. The daub, call and item methods
 * change the board, statistics and generators and queue events describing the result. Those events
 * wait for the end of the step, so a listener sees a settled state. Random draws come from named
 * streams over the initial seeds, which lets the same data replay the same game.
 */
#include "games/rules/rozed/rozed_game.h"

#include "engine/core/log.h"
#include "games/rules/common/game_log.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game_log.h"

namespace Corvel::GameLogic {

using namespace Rozed;

std::unique_ptr<RozedGame> RozedGame::RozedGameBuilder::Build(
    std::shared_ptr<Initializer> initializer) const {
  // Version is read before the initializer is moved into the game, so the variables must be
  // created first; the initializer must not be null here.
  auto variables = CreateGameVariables(initializer->Version);
  return std::make_unique<RozedGame>(std::move(initializer), std::move(variables),
                                     _gameEventListener, _gameCache, _missionList);
}

std::shared_ptr<IGameVariables> RozedGame::RozedGameBuilder::CreateGameVariables(int32_t version) {
  if (version == 5) return std::make_shared<GameVariables_v5>();
  return std::make_shared<Rozed::GameVariables>();
}

RozedGame::RozedGame(std::shared_ptr<Initializer> initializer,
                     std::shared_ptr<IGameVariables> variables,
                     std::shared_ptr<IGameEventListener> listener,
                     std::shared_ptr<Rozed::GameCache> cache, const rt::NList<Attain>& missionList)
    : GameEventListener(std::move(listener)),
      GameVariables(std::move(variables)),
      _gameCache(std::move(cache)),
      _initializer(std::move(initializer)) {
  // A missing initializer or switch set falls back to an ordinary match. This has to come before
  // the parts below, since the item generator takes a reference to the GameDefine.
  if (!_initializer) _initializer = std::make_shared<Initializer>();
  if (!_initializer->GameDefine) _initializer->GameDefine = GameDefine::Create();
  _randomPack = std::make_unique<RandomPack>(_initializer->GetRandomSeeds());
  RozedBoard = std::make_unique<Rozed::RozedBoard>(*this);
  RozedBallGenerator = std::make_unique<Rozed::RozedBallGenerator>(*this);
  RozedItemGenerator =
      std::make_unique<Rozed::RozedItemGenerator>(*this, *_initializer->GameDefine);
  RozedItemController = std::make_unique<Rozed::RozedItemController>(*this);
  RozedStatistics = std::make_unique<Rozed::RozedStatistics>(*this);
  RozedChecker = std::make_unique<Rozed::RozedChecker>(*this, *RozedBoard);
  RozedMission = std::make_unique<Rozed::RozedMission>(*this, missionList);
  LimitTimeMs = GetLimitTime();
  // Needs the random pack and the parts above, because it builds the card and fixes the ball order
  // through this game. ExpectedCount is known only after it, so the statistic is set on the next
  // line.
  _initializer->Initialize(*this);
  RozedStatistics->Set(ResultAttrID::ExpectDaubs, _initializer->ExpectedCount);
  _isPause = false;
}

RozedGame::~RozedGame() = default;

// With the shown variables this is 120000 + 500 = 120500 ms, plus the time added while the draw
// stood still.
int32_t RozedGame::GetLimitTime() const {
  return GameVariables->GameTimeLimitMs() + GameVariables->GameTimeEndingMs() + AddtionalTimeMs;
}

void RozedGame::Update(int32_t dt) {
  if (IsEnd()) return;
  UpdateGameLogs();
  // Logs are scanned even during a pause; only balls, items and the clock stop.
  if (!_isPause) UpdateGameLogic(dt);
  CanRozed = RozedChecker->CanRozed();
  UpdateFullHouse(RozedChecker->IsFullHouse());
  // The cache is filled before the events go out, so a listener that reads it finds this step's
  // values. Event delivery must stay last, as a listener may destroy the game.
  UpdateCache(*this);
  UpdateBattleEventQueue();
}

void RozedGame::UpdateGameLogs() {
  ScanTimedLogs(*this, _gameLogContainer, _gameLogStartIndex, GameTimeMs);
}

void RozedGame::UpdateGameLogic(int32_t dt) {
  RozedBallGenerator->Update(dt);
  RozedItemController->Update(dt);
  RozedItemGenerator->Update();
  UpdateGameTimeMs(dt);
}

void RozedGame::UpdateGameTimeMs(int32_t dt) {
  // The tutorial's clock stands still, so it cannot run out of time.
  if (IsTutorial()) return;
  LimitTimeMs = GetLimitTime();
  // While the draw is held, the extra time grows with the clock: a 50 ms step adds 50 to both, and
  // the time left stays the same.
  if (!RozedBallGenerator->CanUpdateDraw()) AddtionalTimeMs += dt;
  GameTimeMs += dt;
}

// Acts only when the flag changes, so one full house adds one end log. The log carries the current
// game time and is left for the scan at the start of a later Update.
void RozedGame::UpdateFullHouse(bool fullHouse) {
  if (fullHouse == IsFullHouse) return;
  IsFullHouse = fullHouse;
  if (!fullHouse) return;
  auto end = std::make_shared<SetGameEnd>();
  end->IsGiveUp = false;
  end->SetTimeMs(GameTimeMs);
  AddGameLog(std::move(end));
}

void RozedGame::UpdateBattleEventQueue() {
  if (!GameEventListener) {
    _gameEventQueue.clear();
    return;
  }
  // A listener may destroy this game (its instance closing the board): the listener is held
  // and this game's liveness is checked after each call-out.
  const auto alive = _life.Watch();
  const std::shared_ptr<IGameEventListener> listener = GameEventListener;
  while (!_gameEventQueue.empty()) {
    // The event leaves the queue before the call-out, so a nested delivery cannot send it twice.
    // Events raised by the listener join the back and go out in this same loop.
    const std::shared_ptr<IGameEvent> gameEvent = std::move(_gameEventQueue.front());
    _gameEventQueue.pop_front();
    listener->OnEvent(*gameEvent);
    // Without this return the loop would read the queue of a destroyed game.
    if (alive.expired()) return;
  }
}

// Appends only: _gameLogStartIndex refers to positions in this container, which an insertion
// further forward would shift.
void RozedGame::AddGameLog(std::shared_ptr<GameLog> log) {
  _gameLogContainer.push_back(std::move(log));
}

void RozedGame::AddGameLog(const std::vector<std::shared_ptr<GameLog>>& logs) {
  _gameLogContainer.insert(_gameLogContainer.end(), logs.begin(), logs.end());
}

void RozedGame::RaiseEvent(std::shared_ptr<Base_Game_Event> gameEvent) {
  if (!GameEventListener) return;
  // Stamped when raised, not when delivered, so the time is that of the cause.
  gameEvent->TimeMs = GameTimeMs;
  _gameEventQueue.push_back(std::move(gameEvent));
}

void RozedGame::RaiseEventImmediately(std::shared_ptr<Base_Game_Event> gameEvent) {
  if (!GameEventListener) return;
  gameEvent->TimeMs = GameTimeMs;
  const std::shared_ptr<IGameEventListener> listener = GameEventListener;
  listener->OnEvent(*gameEvent);
}

void RozedGame::RaisePauseEvent() {
  RaiseEvent(std::make_shared<OnPause>());
}

void RozedGame::UpdateCache(const RozedGame& game) {
  if (_gameCache) _gameCache->Assign(game);
}

// Each purpose draws from its own stream, so an extra item or misc draw does not shift the common
// sequence. Moving a call to another stream changes replays.
int32_t RozedGame::GetRandom(int32_t min, int32_t max) {
  return _randomPack->GetRandomGen(Constant::RandomCommon).NextRange(min, max);
}

int32_t RozedGame::GetItemRandom(int32_t min, int32_t max) {
  return _randomPack->GetRandomGen(Constant::RandomItem).NextRange(min, max);
}

int32_t RozedGame::GetMiscRandom(int32_t min, int32_t max) {
  return _randomPack->GetRandomGen(Constant::RandomMisc).NextRange(min, max);
}

// Daubs a number on the player's request. A cell that is already daubed, the centre included, is
// ignored without a penalty; an open cell whose number has no live ball is a miss unless test is
// set.
void RozedGame::MarkNumber(int32_t num, bool test) {
  const auto cell = RozedBoard->Get(num);
  // Only a damaged or forged log holds a number that is not on the card.
  if (cell == nullptr) {
    eng::Log::Warning("[RozedGame] Daub of a number not on the card ignored: " +
                      std::to_string(num));
    return;
  }
  if (cell->IsMark) return;
  // An active free daub takes precedence over any ball with this number, and is used up only if
  // the cell was really daubed.
  if (RozedItemController->IsOperation_On(ItemType::FreeDaub)) {
    if (TryFreeDaub(num)) RozedItemController->SetExpire(ItemType::FreeDaub);
    return;
  }
  const auto [ball, isChoice] = RozedBallGenerator->GetBall(num);
  if (ball) {
    OnMark(num, ball->GetScore(), isChoice);
  } else if (test) {
    // Scores as a perfect daub: 110 + 30 = 140, above the 130 needed for Amazing.
    OnMark(num, GameVariables->ScoreDefaultBonus() + GameVariables->ScoreRange(), true);
  } else {
    OnMiss(num);
  }
}

// Daubs the cell and passes the ball's score on to missions, item energy and statistics. The grade
// comes from this raw score, and the old total is read before the statistics change it, for the
// Pre field of the event.
void RozedGame::OnMark(int32_t num, int32_t score, bool isChoice) {
  const auto cell = RozedBoard->Get(num);
  if (cell == nullptr || cell->IsMark) return;
  cell->IsMark = true;
  RozedMission->OnMark(score);
  const OnNotice::Type grade = GetNoticeType(score);
  RozedItemGenerator->IncEnergy(ToEnergyAmount(grade));
  const int32_t pre = RozedStatistics->Score;
  RozedStatistics->OnMark(score, true);
  auto marking = std::make_shared<OnMarking>();
  marking->Num = num;
  marking->IsWild = false;
  marking->IsChoice = isChoice;
  RaiseEvent(std::move(marking));
  auto notice = std::make_shared<OnNotice>();
  notice->Notice = grade;
  RaiseEvent(std::move(notice));
  auto change = std::make_shared<Score_On_Change>();
  change->Value = num;
  change->ChangeType = Score_On_Change::Type::Daub;
  change->Pre = pre;
  change->Curr = RozedStatistics->Score;
  RaiseEvent(std::move(change));
  RozedStatistics->Add(ResultAttrID::DaubsCount);
}

void RozedGame::OnMiss(int32_t num) {
  const int32_t pre = RozedStatistics->Score;
  // A miss costs the collected item energy as well as going into the statistics.
  RozedItemGenerator->ResetEnergy();
  RozedStatistics->OnMiss();
  auto notice = std::make_shared<OnNotice>();
  notice->Notice = OnNotice::Type::NotCalled;
  RaiseEvent(std::move(notice));
  auto missing = std::make_shared<OnMissing>();
  missing->Num = num;
  RaiseEvent(std::move(missing));
  auto change = std::make_shared<Score_On_Change>();
  change->Value = num;
  change->ChangeType = Score_On_Change::Type::Miss;
  change->Pre = pre;
  change->Curr = RozedStatistics->Score;
  RaiseEvent(std::move(change));
}

// Unlike OnMark, this gives no item energy, no grade notice and no mission progress. Score changes
// only under variables that allow it, 100 points in version 5; the daub counts in DaubsCount
// either way.
bool RozedGame::TryFreeDaub(int32_t num) {
  const auto cell = RozedBoard->Get(num);
  if (cell == nullptr || cell->IsMark) return false;
  cell->IsMark = true;
  if (GameVariables->IsFreeDaubScore()) {
    const int32_t pre = RozedStatistics->Score;
    RozedStatistics->OnMark(GameVariables->ScoreFreeDaub(), true);
    auto change = std::make_shared<Score_On_Change>();
    change->Value = num;
    change->ChangeType = Score_On_Change::Type::Daub;
    change->Pre = pre;
    change->Curr = RozedStatistics->Score;
    RaiseEvent(std::move(change));
  }
  auto marking = std::make_shared<OnMarking>();
  marking->Num = num;
  marking->IsWild = true;
  marking->IsChoice = false;
  RaiseEvent(std::move(marking));
  RozedStatistics->Add(ResultAttrID::DaubsCount);
  return true;
}

// Tested from the highest grade down, since a high score also passes the lower limits. With the
// shown limits 125 is Great, 110 Good and 105 None.
OnNotice::Type RozedGame::GetNoticeType(int32_t score) const {
  if (score >= GameVariables->GradeAmazing()) return OnNotice::Type::Amazing;
  if (score >= GameVariables->GradeGreat()) return OnNotice::Type::Great;
  if (score >= GameVariables->GradeGood()) return OnNotice::Type::Good;
  return OnNotice::Type::None;
}

int32_t RozedGame::ToEnergyAmount(OnNotice::Type type) const {
  switch (type) {
    case OnNotice::Type::Amazing:
      return GameVariables->EnergyAmountAmazing();
    case OnNotice::Type::Great:
      return GameVariables->EnergyAmountGreat();
    case OnNotice::Type::Good:
      return GameVariables->EnergyAmountGood();
    // An ungraded daub still earns energy.
    default:
      return GameVariables->EnergyAmountDefault();
  }
}

// Decides by the CanRozed flag left by the last Update, not by a new look at the board. A false
// call resets the item energy.
void RozedGame::Rozed() {
  if (CanRozed) {
    RozedChecker->TryRozed();
    return;
  }
  const int32_t pre = RozedStatistics->Score;
  RozedStatistics->NoRozed();
  RozedItemGenerator->ResetEnergy();
  auto notice = std::make_shared<OnNotice>();
  notice->Notice = OnNotice::Type::NoRozed;
  RaiseEvent(std::move(notice));
  auto change = std::make_shared<Score_On_Change>();
  change->Value = 0;
  change->ChangeType = Score_On_Change::Type::NoBigno;
  change->Pre = pre;
  change->Curr = RozedStatistics->Score;
  RaiseEvent(std::move(change));
}

void RozedGame::UseItem(int32_t uid) {
  RozedItemGenerator->OnUseItem(uid);
}

// Accepts only a number on offer. Clearing the offer makes a second pick do nothing; picks refers
// to the controller's own list.
void RozedGame::PickNumber(int32_t num) {
  auto& picks = RozedItemController->PickNumbers;
  if (std::find(picks.begin(), picks.end(), num) == picks.end()) return;
  picks.clear();
  RozedBallGenerator->PickABall(num);
  RozedItemController->SetExpire(ItemType::Choice);
}

// Only the tutorial league pauses, once for each item type: the first FreeDaub stops the game, the
// next one does not.
void RozedGame::OnItemGen(ItemType type, int32_t slotIndex) {
  if (type == ItemType::None || !IsTutorialLeague() || ItemGenChecker.contains(type)) return;
  ItemGenChecker.insert(type);
  _isPause = true;
  auto event = std::make_shared<Pause_On_Game>();
  event->Type = Pause_On_Game::GamePauseType::ItemTooltip;
  event->IsPause = true;
  event->ItemType = type;
  event->SlotIndex = slotIndex;
  RaiseEvent(std::move(event));
}

void RozedGame::EndItemPause(ItemType type) {
  _isPause = false;
  auto event = std::make_shared<Pause_On_Game>();
  event->Type = Pause_On_Game::GamePauseType::ItemTooltip;
  event->IsPause = false;
  event->ItemType = type;
  event->SlotIndex = 0;
  RaiseEvent(std::move(event));
}

void RozedGame::GenNumber(int32_t num) {
  RozedBallGenerator->CreateBall(num);
}

namespace Rozed {

// Copies the game's state into plain values for readers outside the rules.
void GameCache::Assign(const RozedGame& game) {
  IsOnPickABall = game.RozedBallGenerator->CanUpdatePickABall();
  IsOnFreeDaub = game.RozedItemController->IsOperation_On(ItemType::FreeDaub);
  LimitTimeMs = game.LimitTimeMs;
  TimeMs = game.GameTimeMs;
  CanRozed = game.CanRozed;
  CanCreateItem = game.RozedItemGenerator->CanCreateItem();
  IsEnd = game.IsEnd();
  IsGamePause = game.IsGamePause();
  IsTutorial = game.IsTutorial();
  DesireCount = game.GetInitializer()->GetDesireCount();
  ExpectedCount = game.GetInitializer()->ExpectedCount;
  PickNumbers = game.RozedItemController->PickNumbers;
  // Rebuilt from scratch, so an effect that has ended drops out. One of 10000 ms with 2500 elapsed
  // shows 7500 left.
  ItemRemainTimes.Clear();
  for (const auto& effect : game.RozedItemController->Operations()) {
    ItemRemainTimes[effect->ItemType()] =
        ItemDuration{effect->DurationMs - effect->ElapseMs, effect->DurationMs};
  }
  for (const auto& [type, info] : game.RozedStatistics->Statistics) {
    Cache_Statistics_Info record;
    // Starts from the record already held, so Assign works on the previous values rather than on
    // an empty record.
    if (const Cache_Statistics_Info* known = StatisticsContainer.Find(type)) record = *known;
    record.Assign(info);
    StatisticsContainer[type] = record;
  }
  for (const auto& ball : game.RozedBallGenerator->GetDrawList())
    DrawBallProgressContainer[ball->Num] = ball->Progress();
  for (const auto& ball : game.RozedBallGenerator->GetPickList())
    PickBallProgressContainer[ball->Num] = ball->Progress();
}

}  // namespace Rozed

}  // namespace Corvel::GameLogic
