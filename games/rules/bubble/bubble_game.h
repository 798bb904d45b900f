// The bubble shooter's rules: the whole game state (BubbleGameData), the engine that applies
// the player's logs one per frame and reports what happens as events, the replay routine that
// re-applies a recorded game's logs at their times on the frame loop, and the mission counts.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/life_token.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "games/rules/bubble/bubble_map.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/rules/common/corvel_module.h"

namespace Corvel::GameLogic::Bubble::Data {

class BubbleGameData {
 public:
  static constexpr int32_t GAME_START_LINE = 8;
  static constexpr int32_t LINE_DUAL_MAX = BubbleConstants::LINE_DUAL_MAX;
  static constexpr int32_t MAP_DUAL_MAX = BubbleConstants::MAP_DUAL_MAX;
  static constexpr int32_t DUAL = 2;
  static constexpr int32_t WIDTH = BubbleConstants::WIDTH;
  static constexpr int32_t HEIGHT = BubbleConstants::HEIGHT;
  static constexpr int32_t SHOOTER_DECK_MAX = 2;
  static constexpr int32_t MATCH_COUNT = 3;
  static constexpr int32_t MAX_HP = 1;
  static constexpr int32_t GENERATOR_LINES = 3;
  static constexpr int32_t RANDOM_BUBBLE_TYPE = 3;
  static constexpr int32_t BUBBLE_POINT = 10;
  static constexpr int32_t BUBBLE_MAX_POINT = 100;
  static constexpr int32_t FLOATING_BUBBLE_POINT = 100;
  static constexpr int32_t CLEAR_BONUS = 1500;
  static constexpr float TIME_BONUS_FACTOR = 0.25f;
  static constexpr int32_t TIME_BONUS = 90;

  BubbleGameData();
  // Splits the record's values (rt::ArgumentException when they do not suffice) and builds
  // the board and the ball source from them.
  explicit BubbleGameData(std::shared_ptr<Bubble::Data_Initialize> init);

  BubbleRef CreateBubbleBall(bool peek);
  std::vector<eBubbleType> GetBubbleBallType(bool peek);
  void InitShooterCreateBall();
  std::vector<Bubble::BubbleMatchData> MatchCheck(const BubbleRef& placed, int32_t& points);
  std::vector<Bubble::BubbleMatchData> FindFloatingCluster(int32_t& points);
  // nullptr does nothing; a list (even empty) empties its cells and narrows the colours.
  void RemoveBubble(const BubbleList* bubbles);
  bool IsCreateBubbleLine();
  Bubble::eGameCheck GetGameCheck() const;
  bool IsTimeOut() const { return _timePassedMs >= GameTimeMs(); }
  void SetAddBonus(Bubble::eGameCheck check, bool isReplay);
  bool ShooterBallChange();
  void ChangeBall();
  int32_t GetTotalScore() const { return _Score + _ClearBonus + _TimeBonus; }
  int64_t GameTimeMs() const;

  rt::Ref<Bubble::Data_Initialize> _Data_Initialize;
  int64_t _timePassedMs = 0;
  BubbleMap bubbleMap;
  Pack_Random_Generator_Message _bubbleBallRandom;
  BubbleList shooterBubbleDatas;
  int32_t _hp = MAX_HP;
  int32_t _Score = 0;
  int32_t _TimeBonus = 0;
  int32_t _ClearBonus = 0;
  Bubble::LogList GameLogList;
  Bubble::eGameCheck gameCheck = Bubble::eGameCheck::NONE;
  int32_t SkillPoint = 0;
  Bubble::MissionCounts missionAttrs;

  PackState SavedBallRandom() const { return PackState::Of(_bubbleBallRandom); }
  void SetSavedBallRandom(const PackState& state) { _bubbleBallRandom = state.Restore(); }

  template <class V>
  static void Describe(V& v) {
    using R = BubbleGameData;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data.BubbleGameData"));
    v.Member(rt::Field("_Data_Initialize", &R::_Data_Initialize).Key(0));
    v.Member(rt::Field("_timePassedMs", &R::_timePassedMs).Key(1));
    v.Member(rt::Field("bubbleMap", &R::bubbleMap).Key(2));
    v.Member(rt::Property("_bubbleBallRandom", &R::SavedBallRandom, &R::SetSavedBallRandom).Key(3));
    v.Member(rt::Field("shooterBubbleDatas", &R::shooterBubbleDatas).Key(4));
    v.Member(rt::Field("_hp", &R::_hp).Key(5));
    v.Member(rt::Field("_Score", &R::_Score).Key(6));
    v.Member(rt::Field("_TimeBonus", &R::_TimeBonus).Key(7));
    v.Member(rt::Field("_ClearBonus", &R::_ClearBonus).Key(8));
    v.Member(rt::Field("GameLogList", &R::GameLogList).Key(9));
    v.Member(rt::Field("gameCheck", &R::gameCheck).Key(10));
    v.Member(rt::Field("SkillPoint", &R::SkillPoint).Key(11));
    v.Member(rt::Field("missionAttrs", &R::missionAttrs).Key(12));
  }
};

}  // namespace Corvel::GameLogic::Bubble::Data

namespace Corvel::GameLogic {

class BubbleMission {
 public:
  using Kind = Corvel::Shared::QUEST_GAME_ATTAIN;

  explicit BubbleMission(std::shared_ptr<Bubble::Data::BubbleGameData> gameData);
  void SetMissionList(const rt::NList<Kind>& missions);
  void SetMissionAttr(Kind kind);
  void Add(Kind kind, int32_t count);
  // One count per distinct colour of the popped bubbles.
  void OnMatchBubbles(const Bubble::BubbleRef& shot,
                      const std::vector<Bubble::BubbleMatchData>& popped);
  void OnGameWin() { Add(Kind::BOARD_CLEAR, 1); }
  Bubble::MissionCounts GetMissionAttrs() const;

 private:
  std::shared_ptr<Bubble::Data::BubbleGameData> _gameData;
};

}  // namespace Corvel::GameLogic

namespace Corvel::GameLogic::Bubble {

class BubbleGame {
 public:
  BubbleGame(std::shared_ptr<IGameEventListener> listener,
             std::shared_ptr<Data::BubbleGameData> gameData, bool isContinue, bool isReplay,
             bool isTutorial);
  // Cancels a running replay routine.
  ~BubbleGame();
  BubbleGame(const BubbleGame&) = delete;
  BubbleGame& operator=(const BubbleGame&) = delete;

  // At most one waiting log, then the waiting events, then the clock. The listener may
  // destroy this game.
  void Update(int64_t elapsedMs);
  void AddGameLog(std::shared_ptr<Base_Game_Log> log) { GameLogQueue.push_back(std::move(log)); }
  void EnqueueLog(std::shared_ptr<Base_Game_Log> log) { logQueue.push_back(std::move(log)); }
  // Starts the replay of the queued logs on the frame loop and returns at once. The routine
  // ends when the queue is empty, on cancellation or when this game is destroyed.
  eng::task::Task<void> ReplayGameLog(eng::task::CancellationToken token);
  void OnGameCheck();
  void OnExitGame() { _BtnExit = true; }
  rt::TimeSpan GetRemainTime() const;
  BubbleList LineGenerate();
  bool IsEnd() const { return _bubbleGameData->gameCheck != eGameCheck::NONE; }
  // True once the time passed reaches the game time.
  bool IsTimeOut() const { return _bubbleGameData->IsTimeOut(); }
  void OnTimeOutCheck();

  // The log actions.
  void Shoot(const BubbleShootLog& log);
  void ChangeBall();
  void DragBegin(const BubbleShootDragBeginLog& log);

  const std::shared_ptr<Data::BubbleGameData>& bubbleGameData() const { return _bubbleGameData; }
  bool IsStart() const { return _IsStart; }
  bool IsReplay() const { return _IsReplay; }
  BubbleMission& Mission() { return *_mission; }
  const std::deque<std::shared_ptr<Base_Game_Log>>& ReplayQueue() const { return logQueue; }

 private:
  static eng::task::Task<void> RunReplay(std::weak_ptr<const void> alive, BubbleGame* game,
                                         eng::task::CancellationToken token);
  void Start();
  void Queue(std::shared_ptr<IGameEvent> e) { _GameEventQueue.push_back(std::move(e)); }
  void ApplyReplayed(const std::shared_ptr<Base_Game_Log>& log);
  std::vector<eBubbleType> DrawColors();

  std::shared_ptr<Data::BubbleGameData> _bubbleGameData;
  std::deque<std::shared_ptr<IGameEvent>> _GameEventQueue;
  std::shared_ptr<IGameEventListener> _GameEventListener;
  std::deque<std::shared_ptr<Base_Game_Log>> GameLogQueue;
  std::deque<std::shared_ptr<Base_Game_Log>> logQueue;
  bool _IsStart = false;
  bool _IsContinue = false;
  bool _IsReplay = false;
  bool _IsTutorial = false;
  bool _BtnExit = false;
  std::unique_ptr<BubbleMission> _mission;
  eng::task::CancellationTokenSource replayCancel_;
  rt::LifeToken life_;
};

class BubbleModule : public Common::Base_P_2_E_Module {
 public:
  static constexpr int32_t Version = 2;
  int32_t GetVersion() const override { return Version; }
};

// The continue record of a room.
struct BubbleSave_Game_Data_Local {
  rt::NStr RoomId;
  rt::Ref<Data::BubbleGameData> BubbleGameData;

  template <class V>
  static void Describe(V& v) {
    using R = BubbleSave_Game_Data_Local;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.BubbleSave_Game_Data_Local"));
    v.Member(rt::Field("RoomId", &R::RoomId).Key(0));
    v.Member(rt::Field("BubbleGameData", &R::BubbleGameData).Key(1));
  }
};

std::vector<uint8_t> EncodeSaveLocal(const BubbleSave_Game_Data_Local& data);
BubbleSave_Game_Data_Local DecodeSaveLocal(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Bubble
