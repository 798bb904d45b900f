/*
 * Plays a bubble-shooting round from logged moves. Update() applies at most one waiting log per
 * call, then hands the queued events to the listener and moves the clock on. The state lives in
 * BubbleGameData, which the game and its mission counters share, so a continued round picks up
 * from that object. A replay uses a queue of its own, from which RunReplay() applies logs at their
 * recorded times. OnGameCheck() and OnTimeOutCheck() settle the result, and once it is set
 * Update() does nothing more.
 */
#include "games/rules/bubble/bubble_game.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/net/message_pack_engine_types.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::GameLogic::Bubble {
namespace {

// Shared by every game of the running application: the tutorial hint shows once.
bool& GuideLineShown() {
  static bool shown = false;
  // Registered once, on the first call. The reset clears the flag through this same function, so
  // the next round can show the hint again.
  static const bool registered = rt::StaticReset::Register([] { GuideLineShown() = false; });
  (void)registered;
  return shown;
}

}  // namespace
}  // namespace Corvel::GameLogic::Bubble

namespace Corvel::GameLogic::Bubble::Data {

BubbleGameData::BubbleGameData() : _Data_Initialize(std::make_shared<Bubble::Data_Initialize>()) {}

BubbleGameData::BubbleGameData(std::shared_ptr<Bubble::Data_Initialize> init)
    : _Data_Initialize(std::move(init)) {
  if (!_Data_Initialize) _Data_Initialize = std::make_shared<Bubble::Data_Initialize>();
  // Has to run first, because the map and the ball generator below are built from the seeds held
  // in these settings.
  _Data_Initialize->InitSeed();
  bubbleMap = BubbleMap(_Data_Initialize->bubbleZoneSize, _Data_Initialize->bubbleSize,
                        _Data_Initialize->bubbleMapRandomSeed);
  _bubbleBallRandom = Pack_Random_Generator_Message(_Data_Initialize->bubbleBallRandomSeed);
}

int64_t BubbleGameData::GameTimeMs() const {
  // Without settings the round has no time at all. Fractions of a millisecond are cut off.
  return static_cast<int64_t>(_Data_Initialize ? _Data_Initialize->GameTime().TotalMilliseconds()
                                               : 0.0);
}

std::vector<eBubbleType> BubbleGameData::GetBubbleBallType(bool peek) {
  return GetRandomBubbleTypes(_bubbleBallRandom, bubbleMap, false, nullptr, peek);
}

BubbleRef BubbleGameData::CreateBubbleBall(bool peek) {
  auto ball = std::make_shared<BubbleData>();
  ball->bubbleTypes = GetBubbleBallType(peek);
  // A placeholder until Shoot() writes the landing cell. It is also a real cell, so the position
  // of a ball still in the deck says nothing about the board.
  ball->pos = {0, 0};
  return ball;
}

// Fills the deck with two balls: the front one is shot next, and the second moves up after it.
void BubbleGameData::InitShooterCreateBall() {
  shooterBubbleDatas.push_back(CreateBubbleBall(false));
  shooterBubbleDatas.push_back(CreateBubbleBall(false));
}

std::vector<Bubble::BubbleMatchData> BubbleGameData::MatchCheck(const BubbleRef& placed,
                                                                int32_t& points) {
  std::vector<Bubble::BubbleMatchData> out;
  const BubbleList group = bubbleMap.FindCluster(placed, true, true);
  // A group that is too small gives an empty list and leaves points and score alone; Shoot() reads
  // the empty list as a miss.
  if (static_cast<int32_t>(group.size()) < MATCH_COUNT) return out;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    // The first three bubbles earn the base value, then the factor grows by one each until the
    // cap. Five bubbles earn 1 + 1 + 1 + 2 + 3 = 8 base values if the cap is not reached.
    const int32_t point =
        index < 3 ? BUBBLE_POINT : std::min(BUBBLE_POINT * (index - 1), BUBBLE_MAX_POINT);
    out.push_back({group[i], point});
    points += point;
  }
  // Adds the whole of points, not just this group's share, so the caller must pass it in as 0.
  // FindFloatingCluster() adds its own points singly and can continue the same sum.
  _Score += points;
  return out;
}

std::vector<Bubble::BubbleMatchData> BubbleGameData::FindFloatingCluster(int32_t& points) {
  std::vector<Bubble::BubbleMatchData> out;
  for (const BubbleRef& b : bubbleMap.FindFloatingClusters()) {
    out.push_back({b, FLOATING_BUBBLE_POINT});
    points += FLOATING_BUBBLE_POINT;
    _Score += FLOATING_BUBBLE_POINT;
  }
  return out;
}

void BubbleGameData::RemoveBubble(const BubbleList* bubbles) {
  if (bubbles == nullptr) return;
  for (const BubbleRef& b : *bubbles) {
    // Clears a cell only while it still holds this very ball, so a stale position cannot remove
    // another bubble.
    if (b && bubbleMap.At(b->pos) == b) bubbleMap.Put(b->pos, nullptr);
  }
  // Recomputed after the last removal, and for an empty list too, so the colours in play match the
  // board when ShooterBallChange() asks for them.
  bubbleMap.SetCurrentExistTypes();
}

bool BubbleGameData::IsCreateBubbleLine() {
  // With _hp at 1 the call leaves 0 and answers false; with _hp at 0 it refills to MAX_HP and
  // answers true.
  if (_hp - 1 < 0) {
    _hp = MAX_HP;
    return true;
  }
  _hp -= 1;
  return false;
}

Bubble::eGameCheck BubbleGameData::GetGameCheck() const {
  bool topEmpty = true;
  bool lowOccupied = false;
  for (int32_t x = 0; x < WIDTH; ++x) {
    topEmpty = topEmpty && !bubbleMap.At({x, 0});
    // One bubble in the last row but one is enough to lose; row HEIGHT - 1 itself is not looked
    // at.
    lowOccupied = lowOccupied || bubbleMap.At({x, HEIGHT - 2});
  }
  // The order decides ties: a board cleared as the time runs out is a win, and a lost board is not
  // reported as a time-out.
  if (topEmpty) return Bubble::eGameCheck::GAME_WIN;
  if (lowOccupied) return Bubble::eGameCheck::GAME_OVER;
  if (IsTimeOut()) return Bubble::eGameCheck::TIME_OUT;
  return Bubble::eGameCheck::NONE;
}

void BubbleGameData::SetAddBonus(Bubble::eGameCheck check, bool isReplay) {
  if (check != Bubble::eGameCheck::GAME_WIN) return;
  _ClearBonus = CLEAR_BONUS;
  // A live win records its time. A replay keeps the recorded one, so its time bonus does not
  // depend on how exactly the replay was timed.
  if (!isReplay) _Data_Initialize->ReplayTimeMs = _timePassedMs;
  const int64_t remaining = GameTimeMs() - _Data_Initialize->ReplayTimeMs;
  if (remaining < 1000) return;
  // Only whole seconds count: 12,900 ms left gives s = 12, and the bonus is (12 *
  // TIME_BONUS_FACTOR + TIME_BONUS) * 12 with its fraction cut off. It therefore grows faster than
  // the time left.
  const int64_t s = remaining / 1000;
  const float seconds = static_cast<float>(s);
  _TimeBonus = static_cast<int32_t>(
      std::trunc((seconds * TIME_BONUS_FACTOR + static_cast<float>(TIME_BONUS)) * seconds));
}

bool BubbleGameData::ShooterBallChange() {
  const auto& inPlay = bubbleMap.GetExistColors();
  bool changed = false;
  for (const BubbleRef& ball : shooterBubbleDatas) {
    // A ball sharing at least one colour with the board stays as it is. On an empty board there is
    // no colour to change to, so the deck is left alone.
    if (inPlay.empty() || ball->ContainBubbleType(inPlay)) continue;
    ball->bubbleTypes = {inPlay.front()};
    changed = true;
  }
  return changed;
}

void BubbleGameData::ChangeBall() {
  // Thrown before anything is swapped. During a replay ApplyReplayed() catches it, logs it and
  // goes on with the next log.
  if (shooterBubbleDatas.size() < 2)
    throw rt::ArgumentOutOfRangeException("The deck holds fewer than two balls.");
  std::swap(shooterBubbleDatas[0], shooterBubbleDatas[1]);
}

}  // namespace Corvel::GameLogic::Bubble::Data

namespace Corvel::GameLogic {

BubbleMission::BubbleMission(std::shared_ptr<Bubble::Data::BubbleGameData> gameData)
    : _gameData(std::move(gameData)) {
  if (_gameData->_Data_Initialize) SetMissionList(_gameData->_Data_Initialize->MissionList);
}

void BubbleMission::SetMissionList(const rt::NList<Kind>& missions) {
  for (Kind kind : missions) SetMissionAttr(kind);
}

void BubbleMission::SetMissionAttr(Kind kind) {
  // A kind already present keeps its count, so a continued round does not start its missions again
  // from 0.
  if (!_gameData->missionAttrs.ContainsKey(kind)) _gameData->missionAttrs.Add(kind, 0);
}

void BubbleMission::Add(Kind kind, int32_t count) {
  int32_t* tracked = _gameData->missionAttrs.Find(kind);
  // Only kinds from the mission list are tracked; counts for others are dropped without a message.
  if (tracked == nullptr) return;
  *tracked += count;
  eng::Log::Info("[RozedMission] AttrId : " + rt::ToString(kind) +
                 ", Count : " + std::to_string(*tracked));
}

// Counts a colour once per pop, however many bubbles had it: four red ones add 1 to the red
// mission. A bubble of several colours counts for each of them.
void BubbleMission::OnMatchBubbles(const Bubble::BubbleRef&,
                                   const std::vector<Bubble::BubbleMatchData>& popped) {
  using Bubble::eBubbleType;
  if (popped.empty()) return;
  std::vector<eBubbleType> colours;
  for (const auto& m : popped) {
    if (!m.bubble) continue;
    for (eBubbleType t : m.bubble->bubbleTypes) {
      if (std::find(colours.begin(), colours.end(), t) == colours.end()) colours.push_back(t);
    }
  }
  for (eBubbleType t : colours) {
    switch (t) {
      case eBubbleType::Red:
        Add(Kind::BUBBLE_REMOVE_RED, 1);
        break;
      case eBubbleType::Yellow:
        Add(Kind::BUBBLE_REMOVE_YELLOW, 1);
        break;
      case eBubbleType::Blue:
        Add(Kind::BUBBLE_REMOVE_BLUE, 1);
        break;
      case eBubbleType::Green:
        Add(Kind::BUBBLE_REMOVE_GREEN, 1);
        break;
      case eBubbleType::Purple:
        Add(Kind::BUBBLE_REMOVE_PURPLE, 1);
        break;
      case eBubbleType::Violet:
        Add(Kind::BUBBLE_REMOVE_VIOLET, 1);
        break;
      default:
        break;
    }
  }
}

// Returns a separate copy, so changing the result does not touch the running counters.
Bubble::MissionCounts BubbleMission::GetMissionAttrs() const {
  Bubble::MissionCounts copy;
  for (const auto& [kind, count] : _gameData->missionAttrs) {
    eng::Log::Info("[RozedMission] MissionAttr " + rt::ToString(kind) + " : " +
                   std::to_string(count));
    copy.Add(kind, count);
  }
  return copy;
}

}  // namespace Corvel::GameLogic

namespace Corvel::GameLogic::Bubble {

using Data::BubbleGameData;

BubbleGame::BubbleGame(std::shared_ptr<IGameEventListener> listener,
                       std::shared_ptr<Data::BubbleGameData> gameData, bool isContinue,
                       bool isReplay, bool isTutorial)
    : _bubbleGameData(gameData ? std::move(gameData) : std::make_shared<Data::BubbleGameData>()),
      _GameEventListener(std::move(listener)),
      _IsContinue(isContinue),
      _IsReplay(isReplay),
      _IsTutorial(isTutorial) {
  // Works on the same data object as the game, so its counts are part of the round's state.
  // Start() then queues the opening events, which wait for the first Update().
  _mission = std::make_unique<BubbleMission>(_bubbleGameData);
  Start();
}

BubbleGame::~BubbleGame() {
  // Ends a replay that is still waiting; its routine returns without touching this game.
  replayCancel_.Cancel();
}

std::vector<eBubbleType> BubbleGame::DrawColors() {
  std::mt19937 clock(static_cast<uint32_t>(std::random_device{}()));
  std::uniform_int_distribution<int32_t> draw(0, 5);
  std::vector<eBubbleType> colours;
  // Draws until enough different colours are found, discarding repeats. There are six values to
  // draw from, so RANDOM_BUBBLE_TYPE must not exceed 6 or the loop would never end.
  while (static_cast<int32_t>(colours.size()) < BubbleGameData::RANDOM_BUBBLE_TYPE) {
    const auto c = static_cast<eBubbleType>(draw(clock));
    if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
  }
  return colours;
}

void BubbleGame::Start() {
  BubbleGameData& data = *_bubbleGameData;
  data.gameCheck = eGameCheck::NONE;
  // A continued round keeps the board and deck it came with; the colours, rows and balls below are
  // made only for a new one.
  if (!_IsContinue) {
    std::vector<eBubbleType> colours;
    auto& recorded = data._Data_Initialize->initBubbleType;
    // A replay without recorded colours falls through to a fresh draw, which is then recorded like
    // that of a live round.
    if (_IsTutorial || (_IsReplay && !recorded.empty())) {
      // A tutorial plays the screen's colours; a replay the colours its game drew.
      colours = recorded;
    } else {
      colours = DrawColors();
      // Recorded so that a replay counts the colour missions on the same colours.
      recorded = colours;
    }
    data.bubbleMap.InitColors(colours);
    for (int32_t i = 0; i < BubbleGameData::GAME_START_LINE; ++i)
      data.bubbleMap.LineGenerator(&colours, _IsTutorial);
    // Comes after the rows, because balls are drawn with the board as input.
    data.InitShooterCreateBall();
  }
  auto init = std::make_shared<InitBubbleEvent>();
  init->currentPoint = data._Score;
  init->bubbles = data.bubbleMap.Grid();
  init->shooter = data.shooterBubbleDatas;
  Queue(init);
  bool& guideLine = GuideLineShown();
  // A continued round starts with a pause event and counts the hint as seen. A replay neither
  // shows the hint nor uses it up, so the next live round can still show it.
  if (_IsContinue) {
    Queue(std::make_shared<PauseEvent>());
    guideLine = true;
  } else if (!guideLine && !_IsReplay) {
    Queue(std::make_shared<BubbleTutorialEvent>());
    guideLine = true;
  }
  _IsStart = true;
}

void BubbleGame::Update(int64_t elapsedMs) {
  BubbleGameData& data = *_bubbleGameData;
  if (data.gameCheck != eGameCheck::NONE) return;
  if (!GameLogQueue.empty()) {
    std::shared_ptr<Base_Game_Log> log = std::move(GameLogQueue.front());
    GameLogQueue.pop_front();
    // A zero time means the log is not stamped yet, so it gets the current game time, which a
    // replay later waits for.
    if (log && log->TimeMs() == 0) log->SetTimeMs(data._timePassedMs);
    if (log && !log->Proceed()) {
      if (log->CanApply(*this)) {
        // Recorded only after CanApply() agreed and before the action runs, so dropped logs never
        // enter the list.
        data.GameLogList.push_back(log);
        log->SetProceed(true);
        log->Action(*this);
      } else {
        eng::Log::Error("[BubbleGame] A log that does not fit the board was dropped.");
      }
    }
  }
  if (_GameEventListener) {
    // A listener may destroy the game from inside OnEvent(). The local pointer keeps the listener
    // alive through the loop, and the watch tells when no member may be touched any more. Without
    // a listener the events stay queued.
    const auto alive = life_.Watch();
    const std::shared_ptr<IGameEventListener> listener = _GameEventListener;
    while (!_GameEventQueue.empty()) {
      const std::shared_ptr<IGameEvent> e = std::move(_GameEventQueue.front());
      _GameEventQueue.pop_front();
      listener->OnEvent(*e);
      if (alive.expired()) return;
    }
  }
  // Moves on last, so a log applied in this call bears the time before this step. The clock stops
  // at the limit: 59,990 ms plus 16 ms in a 60,000 ms round gives 60,000.
  data._timePassedMs = std::min(data._timePassedMs + elapsedMs, data.GameTimeMs());
}

// Takes the front ball, so the deck must not be empty. The ball is placed, matches and then loose
// bubbles are removed, a miss is charged, the deck is refilled, and one event carries the whole
// outcome.
void BubbleGame::Shoot(const BubbleShootLog& log) {
  BubbleGameData& data = *_bubbleGameData;
  Data::BubbleMap& map = data.bubbleMap;
  BubbleRef shot = data.shooterBubbleDatas.front();
  shot->even = map.RowParity(log.result.Y);
  shot->pos = log.result;
  // The ball has to be on the board before MatchCheck(), whose cluster search starts from it.
  map.Put(log.result, shot);
  data.shooterBubbleDatas.erase(data.shooterBubbleDatas.begin());

  auto e = std::make_shared<BubbleShootEvent>();
  int32_t points = 0;
  e->matchBubbles = data.MatchCheck(shot, points);
  BubbleList popped;
  for (const auto& m : e->matchBubbles) popped.push_back(m.bubble);
  data.RemoveBubble(&popped);
  // Searched only after the matched bubbles are gone, since their removal is what cuts others
  // loose. The points continue the sum of the match.
  e->bubbleFloatings = data.FindFloatingCluster(points);
  BubbleList floating;
  for (const auto& m : e->bubbleFloatings) floating.push_back(m.bubble);
  data.RemoveBubble(&floating);

  if (e->matchBubbles.empty()) {
    data._hp -= 1;
    // A miss with _hp at 1 leaves 0 and adds nothing; the next one goes below 0, refills _hp and
    // pushes in new rows.
    if (data._hp < 0) {
      data._hp = BubbleGameData::MAX_HP;
      BubbleList rows;
      for (int32_t i = 0; i < BubbleGameData::GENERATOR_LINES; ++i) {
        const BubbleList row = LineGenerate();
        rows.insert(rows.end(), row.begin(), row.end());
        // Stops as soon as a row loses the game, so the event may hold fewer than GENERATOR_LINES
        // rows.
        if (data.GetGameCheck() == eGameCheck::GAME_OVER) break;
      }
      e->newLineBubbles = std::move(rows);
    }
  }
  BubbleRef next = data.CreateBubbleBall(false);
  // The new ball joins the deck only after this call, so the flag speaks of the ball that was
  // already waiting.
  e->isShooterBallChange = data.ShooterBallChange();
  data.shooterBubbleDatas.push_back(next);

  const eGameCheck check = data.GetGameCheck();
  // The result only goes into the event here; data.gameCheck stays as it is until OnGameCheck()
  // closes the round.
  if (check != eGameCheck::NONE) {
    data.SetAddBonus(check, _IsReplay);
    e->gameCheck = check;
    e->BubbleScore = data._Score;
    e->ClearBonus = data._ClearBonus;
    e->TimeBonus = data._TimeBonus;
  }
  e->targetBubble = shot;
  e->even = shot->even;
  e->resultPosition = shot->pos;
  e->bubbleZoneLocalPos = log.bubbleMapLocalPos;
  e->point = points;
  e->NextBall = next;
  Queue(e);
}

void BubbleGame::ChangeBall() {
  _bubbleGameData->ChangeBall();
  Queue(std::make_shared<BubbleChangeEvent>());
}

void BubbleGame::DragBegin(const BubbleShootDragBeginLog& log) {
  auto e = std::make_shared<BubbleShootDragBeginEvent>();
  e->_duration = log._duration;
  e->_fromZonePos = log._fromZonePos;
  e->_toZonePos = log._toZonePos;
  Queue(e);
}

BubbleList BubbleGame::LineGenerate() {
  return _bubbleGameData->bubbleMap.LineGenerator(nullptr, false);
}

rt::TimeSpan BubbleGame::GetRemainTime() const {
  const int64_t ms = _bubbleGameData->GameTimeMs() - _bubbleGameData->_timePassedMs;
  return rt::TimeSpan::FromMilliseconds(static_cast<double>(ms));
}

void BubbleGame::OnGameCheck() {
  BubbleGameData& data = *_bubbleGameData;
  // A replay is judged only after its last log has been taken, so a result is not announced with
  // moves still to come.
  if (_IsReplay && !logQueue.empty()) return;
  if (data.gameCheck != eGameCheck::NONE) return;
  const eGameCheck c = data.GetGameCheck();
  if (!_BtnExit && c == eGameCheck::NONE) return;
  // Must come before the event is filled, which copies the bonuses.
  data.SetAddBonus(c, _IsReplay);
  // A result on the board outranks the exit button: leaving a board already won still counts as
  // GAME_WIN.
  data.gameCheck = (_BtnExit && c == eGameCheck::NONE) ? eGameCheck::GAME_EXIT : c;
  BubbleEvent_End_Game end;
  end.endGame = c;
  end.BubbleScore = data._Score;
  end.ClearBonus = data._ClearBonus;
  end.TimeBonus = data._TimeBonus;
  // Sent directly and not through the queue, because Update() delivers nothing once gameCheck is
  // set.
  if (const std::shared_ptr<IGameEventListener> listener = _GameEventListener)
    listener->OnEvent(end);
}

void BubbleGame::OnTimeOutCheck() {
  BubbleGameData& data = *_bubbleGameData;
  // GetGameCheck() ranks the time-out last, so a board that is won or lost is not ended here. No
  // bonus is computed, as only a win earns one.
  if (data.GetGameCheck() != eGameCheck::TIME_OUT) return;
  data.gameCheck = eGameCheck::TIME_OUT;
  BubbleEvent_End_Game end;
  end.endGame = eGameCheck::TIME_OUT;
  end.BubbleScore = data._Score;
  end.ClearBonus = data._ClearBonus;
  end.TimeBonus = data._TimeBonus;
  if (const std::shared_ptr<IGameEventListener> listener = _GameEventListener)
    listener->OnEvent(end);
}

// A log that does not fit is dropped and the replay continues. Only the out-of-range exception is
// caught; others pass on to the routine's caller.
void BubbleGame::ApplyReplayed(const std::shared_ptr<Base_Game_Log>& log) {
  if (!log) return;
  if (!log->CanApply(*this)) {
    eng::Log::Error("[BubbleGame] Replay: a log that does not fit the board was dropped.");
    return;
  }
  try {
    log->Action(*this);
  } catch (const rt::ArgumentOutOfRangeException& e) {
    eng::Log::Error(std::string("[BubbleGame] Replay: ") + e.what());
  }
}

eng::task::Task<void> BubbleGame::ReplayGameLog(eng::task::CancellationToken token) {
  // The routine watches this game's liveness and its own cancel: a game destroyed while the
  // routine waits is never touched again.
  replayCancel_ = eng::task::CancellationTokenSource::CreateLinkedTokenSource(
      token, eng::task::CancellationToken::None());
  // The routine gets a weak watch beside the plain pointer and must check the watch after each
  // wait before using the pointer.
  return RunReplay(life_.Watch(), this, replayCancel_.Token());
}

eng::task::Task<void> BubbleGame::RunReplay(std::weak_ptr<const void> alive, BubbleGame* game,
                                            eng::task::CancellationToken token) {
  int64_t previous = 0;
  while (!alive.expired() && !game->logQueue.empty()) {
    const std::shared_ptr<Base_Game_Log> log = game->logQueue.front();
    // A missing log takes the time of the one before, so it causes no wait and is then dropped by
    // ApplyReplayed().
    const int64_t time = log ? log->TimeMs() : previous;
    const int64_t wait = time - previous;
    // Times count from the start of the round: logs at 1,000 and 1,400 ms wait 1,000 and then 400
    // ms. Logs with the same time follow each other at once.
    if (wait > 0) {
      try {
        co_await eng::task::DelayMs(static_cast<int>(std::min<int64_t>(wait, 0x7fffffff)),
                                    eng::task::DelayType::DeltaTime, token);
      } catch (const rt::OperationCanceledException&) {
        co_return;
      }
      if (alive.expired() || token.IsCancellationRequested()) co_return;
      // The queue may have changed while waiting: look again.
      if (game->logQueue.empty() || game->logQueue.front() != log) continue;
    }
    previous = time;
    // The clock is set to the recorded time, so the remaining time and the time-out test match the
    // recorded move, not the real length of the wait.
    game->_bubbleGameData->_timePassedMs = time;
    // Removed before it is applied: a log that fails is never tried again.
    game->logQueue.pop_front();
    game->ApplyReplayed(log);
  }
}

// Uses the same default options as DecodeSaveLocal(). The two have to change together, or existing
// saves may no longer be readable.
std::vector<uint8_t> EncodeSaveLocal(const BubbleSave_Game_Data_Local& data) {
  return eng::MessagePackSerializer::Serialize(data, eng::MessagePackSerializerOptions::Default());
}

BubbleSave_Game_Data_Local DecodeSaveLocal(std::span<const uint8_t> bytes) {
  return eng::MessagePackSerializer::Deserialize<BubbleSave_Game_Data_Local>(
      bytes, eng::MessagePackSerializerOptions::Default());
}

}  // namespace Corvel::GameLogic::Bubble
