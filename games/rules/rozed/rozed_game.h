// The rules object of one Rozed game: the card, the ball generator, the items, the checker,
// the statistics and the missions, advanced in 50 ms steps of game time. The player's actions
// arrive as timed logs; everything that happens goes out as events to one listener (the game's
// router) at the end of each step. A game is a pure function of its initial data and its logs.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/life_token.h"
#include "engine/runtime/nullable.h"
#include "games/rules/common/game_event.h"
#include "games/rules/rozed/rozed_ball.h"
#include "games/rules/rozed/rozed_board.h"
#include "games/rules/rozed/rozed_checker.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/rules/rozed/rozed_mission.h"
#include "games/rules/rozed/rozed_statistics.h"

namespace Corvel::GameLogic {

class RozedGame;

namespace Rozed {

class Base_Game_Log;

// The board screen's snapshot, filled at the end of every step.
struct GameCache {
  struct ItemDuration {
    int32_t RemainMs = 0;
    int32_t DurationMs = 0;
  };
  struct Cache_Statistics_Info {
    int32_t Score = 0;
    int32_t Count = 0;
    void Assign(const Info_Statistics& info) {
      Score = info.Score;
      Count = info.Count;
    }
  };

  bool IsOnPickABall = false;
  bool IsOnFreeDaub = false;
  int32_t LimitTimeMs = 0;
  int32_t TimeMs = 0;
  bool CanRozed = false;
  bool CanCreateItem = false;
  bool IsEnd = false;
  bool IsGamePause = false;
  bool IsTutorial = false;
  int32_t DesireCount = 0;
  int32_t ExpectedCount = 0;
  std::vector<int32_t> PickNumbers;
  rt::Dictionary<ItemType, ItemDuration> ItemRemainTimes;
  rt::Dictionary<int32_t, float> DrawBallProgressContainer;
  rt::Dictionary<int32_t, float> PickBallProgressContainer;
  rt::Dictionary<StatisticsType, Cache_Statistics_Info> StatisticsContainer;

  void Assign(const RozedGame& game);
};

}  // namespace Rozed

class RozedGame {
 public:
  using GameLog = Rozed::Base_Game_Log;
  using Attain = Corvel::Shared::QUEST_GAME_ATTAIN;

  class RozedGameBuilder {
   public:
    RozedGameBuilder& SetGameEventListener(std::shared_ptr<IGameEventListener> listener) {
      _gameEventListener = std::move(listener);
      return *this;
    }
    RozedGameBuilder& SetGameCache(std::shared_ptr<Rozed::GameCache> cache) {
      _gameCache = std::move(cache);
      return *this;
    }
    RozedGameBuilder& SetMission(rt::NList<Attain> missionList) {
      _missionList = std::move(missionList);
      return *this;
    }
    std::unique_ptr<RozedGame> Build(std::shared_ptr<Rozed::Initializer> initializer) const;
    // Version 5 scores free daubs and the full-house time; every other version does not.
    static std::shared_ptr<Rozed::IGameVariables> CreateGameVariables(int32_t version);

   private:
    std::shared_ptr<IGameEventListener> _gameEventListener;
    std::shared_ptr<Rozed::GameCache> _gameCache;
    rt::NList<Attain> _missionList;
  };

  RozedGame(std::shared_ptr<Rozed::Initializer> initializer,
            std::shared_ptr<Rozed::IGameVariables> variables,
            std::shared_ptr<IGameEventListener> listener, std::shared_ptr<Rozed::GameCache> cache,
            const rt::NList<Attain>& missionList);
  ~RozedGame();
  RozedGame(const RozedGame&) = delete;
  RozedGame& operator=(const RozedGame&) = delete;

  // One step of dt game milliseconds. The listener may destroy this game while its events
  // are delivered.
  void Update(int32_t dt);

  bool IsEnd() const { return IsFullHouse || GiveUp || GameTimeMs >= LimitTimeMs; }
  bool IsEnding() const { return LimitTimeMs - GameTimeMs <= GameVariables->GameTimeEndingMs(); }
  int32_t GetRemainTimeMs() const { return LimitTimeMs - GameTimeMs; }
  int32_t GetLimitTime() const;
  bool IsGamePause() const { return _isPause; }
  void SetGamePause(bool pause) { _isPause = pause; }

  void AddGameLog(std::shared_ptr<GameLog> log);
  void AddGameLog(const std::vector<std::shared_ptr<GameLog>>& logs);
  const std::vector<std::shared_ptr<GameLog>>& GetLogs() const { return _gameLogContainer; }
  const std::shared_ptr<Rozed::Initializer>& GetInitializer() const { return _initializer; }

  // Stamped and queued for the end of the step; dropped without a listener.
  void RaiseEvent(std::shared_ptr<Base_Game_Event> gameEvent);
  // Stamped and delivered at once.
  void RaiseEventImmediately(std::shared_ptr<Base_Game_Event> gameEvent);
  void RaisePauseEvent();
  void UpdateCache(const RozedGame& game);

  int32_t GetRandom(int32_t min, int32_t max);
  int32_t GetItemRandom(int32_t min, int32_t max);
  int32_t GetMiscRandom(int32_t min, int32_t max);

  // A tap on the cell of num; test daubs an uncalled number (a build switch for testing).
  void MarkNumber(int32_t num, bool test);
  void OnMark(int32_t num, int32_t score, bool isChoice);
  void OnMiss(int32_t num);
  bool TryFreeDaub(int32_t num);
  Rozed::OnNotice::Type GetNoticeType(int32_t score) const;
  int32_t ToEnergyAmount(Rozed::OnNotice::Type type) const;
  // The bingo call.
  void Rozed();
  void UseItem(int32_t uid);
  void PickNumber(int32_t num);
  void OnItemGen(Rozed::ItemType type, int32_t slotIndex);
  void GenNumber(int32_t num);
  // Ends the tutorial-league tooltip pause of the given item type.
  void EndItemPause(Rozed::ItemType type);

  int32_t Version() const { return _initializer->Version; }
  int32_t Score() const { return RozedStatistics->Score; }
  bool CanCreateItem() const { return _initializer->GameDefine->CanCreateItem; }
  bool CanCreateRozedBall() const { return _initializer->GameDefine->CanCreateRozedBall; }
  bool IsTutorial() const { return _initializer->GameDefine->IsTutorial; }
  bool IsTutorialLeague() const { return _initializer->GameDefine->IsTutorialLeague; }
  const Rozed::GameDefine& Define() const { return *_initializer->GameDefine; }

  int32_t AddtionalTimeMs = 0;
  int32_t LimitTimeMs = 0;
  int32_t GameTimeMs = 0;
  bool CanRozed = false;
  bool IsFullHouse = false;
  bool GiveUp = false;
  std::shared_ptr<IGameEventListener> GameEventListener;
  std::shared_ptr<Rozed::IGameVariables> GameVariables;
  std::unique_ptr<Rozed::RozedBallGenerator> RozedBallGenerator;
  std::unique_ptr<Rozed::RozedBoard> RozedBoard;
  std::unique_ptr<Rozed::RozedItemGenerator> RozedItemGenerator;
  std::unique_ptr<Rozed::RozedItemController> RozedItemController;
  std::unique_ptr<Rozed::RozedStatistics> RozedStatistics;
  std::unique_ptr<Rozed::RozedChecker> RozedChecker;
  std::unique_ptr<Rozed::RozedMission> RozedMission;
  std::set<Rozed::ItemType> ItemGenChecker;

 private:
  void UpdateGameLogs();
  void UpdateGameLogic(int32_t dt);
  void UpdateGameTimeMs(int32_t dt);
  void UpdateFullHouse(bool fullHouse);
  void UpdateBattleEventQueue();

  std::deque<std::shared_ptr<IGameEvent>> _gameEventQueue;
  std::shared_ptr<Rozed::GameCache> _gameCache;
  std::unique_ptr<Rozed::RandomPack> _randomPack;
  std::shared_ptr<Rozed::Initializer> _initializer;
  std::vector<std::shared_ptr<GameLog>> _gameLogContainer;
  int32_t _gameLogStartIndex = 0;
  bool _isPause = false;
  rt::LifeToken _life;
};

}  // namespace Corvel::GameLogic
