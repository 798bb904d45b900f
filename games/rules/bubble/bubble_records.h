// The bubble game's records: the start record, the log union, the game data sent with the
// game end and downloaded for replays, and the game events the engine raises.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "engine/runtime/time_span.h"
#include "games/rules/bubble/bubble_map.h"
#include "games/rules/common/game_event.h"
#include "games/rules/common/game_log.h"
#include "net/protocol/game_room_records.h"

namespace Corvel::GameLogic::Bubble {

class BubbleGame;
using Data::BubbleData;
using Data::BubbleList;
using Data::BubbleRef;
using Data::eBubbleType;
using Data::Position;
using MissionCounts = rt::Dictionary<Corvel::Shared::QUEST_GAME_ATTAIN, int32_t>;

RT_ENUM(eGameCheck, int32_t, (NONE, 0)(TIME_OUT, 1)(GAME_OVER, 2)(GAME_WIN, 3)(GAME_EXIT, 4))

// ---- logs ----

class BubbleShootLog;
class BubbleChangeLog;
class BubbleShootDragBeginLog;
class BubbleGameExitLog;

class Base_Game_Log : public TimedGameLog<BubbleGame> {
 public:
  // Whether the log can be applied to the game as it stands; a refused log is dropped.
  virtual bool CanApply(const BubbleGame&) const { return true; }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Base_Game_Log"));
    v.Member(rt::Field<Base_Game_Log, int64_t>("TimeMs", &Base_Game_Log::m_TimeMs).Key(0));
    v.Member(rt::Field<Base_Game_Log, bool>("Proceed", &Base_Game_Log::m_Proceed).Key(1));
    v.Union(rt::Case<BubbleShootLog>(0));
    v.Union(rt::Case<BubbleChangeLog>(1));
    v.Union(rt::Case<BubbleShootDragBeginLog>(2));
    v.Union(rt::Case<BubbleGameExitLog>(3));
  }
};

// A shot of the deck's first ball into the cell the client found for the aim.
class BubbleShootLog : public Base_Game_Log {
 public:
  eng::Vector3 bubbleMapLocalPos;
  Position result;
  eng::Vector3 resultPosition;

  void Action(BubbleGame& game) override;
  // A cell inside the board that is empty, and a ball in the deck.
  bool CanApply(const BubbleGame& game) const override;

  template <class V>
  static void Describe(V& v) {
    using R = BubbleShootLog;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.BubbleShootLog").Base<Base_Game_Log>());
    v.Member(rt::Field("bubbleMapLocalPos", &R::bubbleMapLocalPos).Key(2));
    v.Member(rt::Field("result", &R::result).Key(3));
    v.Member(rt::Field("resultPosition", &R::resultPosition).Key(4));
  }
};

class BubbleChangeLog : public Base_Game_Log {
 public:
  void Action(BubbleGame& game) override;
  // Two balls in the deck.
  bool CanApply(const BubbleGame& game) const override;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.BubbleChangeLog").Base<Base_Game_Log>());
  }
};

class BubbleShootDragBeginLog : public Base_Game_Log {
 public:
  float _duration = 0.0f;
  eng::Vector2 _fromZonePos;
  eng::Vector2 _toZonePos;

  void Action(BubbleGame& game) override;

  template <class V>
  static void Describe(V& v) {
    using R = BubbleShootDragBeginLog;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.BubbleShootDragBeginLog").Base<Base_Game_Log>());
    v.Member(rt::Field("_duration", &R::_duration).Key(2));
    v.Member(rt::Field("_fromZonePos", &R::_fromZonePos).Key(3));
    v.Member(rt::Field("_toZonePos", &R::_toZonePos).Key(4));
  }
};

class BubbleGameExitLog : public Base_Game_Log {
 public:
  void Action(BubbleGame& game) override;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.BubbleGameExitLog").Base<Base_Game_Log>());
  }
};

using LogList = std::vector<std::shared_ptr<Base_Game_Log>>;

// ---- the start record ----

struct Data_Initialize {
  rt::NStr gameTimeStr;
  eng::Vector2 bubbleZoneSize;
  float bubbleSize = 0.0f;
  std::vector<int32_t> RandomValues;
  int64_t ReplayTimeMs = 0;
  // The colours in play: given by the screen in a tutorial, recorded as drawn otherwise.
  std::vector<eBubbleType> initBubbleType;
  int32_t Version = 2;
  rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN> MissionList;

  // Not written: how the values split between the map and the balls (0: half to the map,
  // the rest to the balls) and the split itself.
  int32_t mapSeedCount = 0;
  int32_t ballSeedCount = 0;
  std::vector<int32_t> bubbleMapRandomSeed;
  std::vector<int32_t> bubbleBallRandomSeed;

  // The parse of gameTimeStr; zero for a text that does not parse.
  rt::TimeSpan GameTime() const;
  // Splits the values; throws rt::ArgumentException when either side would get fewer values
  // than it asks for, or none at all.
  void InitSeed();
  // The stored values; 1000 values of a generator seeded with 1000 when there are none.
  const std::vector<int32_t>& GetRandomValues();
  // Takes count values from the front of the queue; rt::ArgumentException when it holds fewer.
  static std::vector<int32_t> GetRandomSeed(std::deque<int32_t>& queue, int32_t count);
  const rt::NList<Corvel::Shared::QUEST_GAME_ATTAIN>& GetMissionList() const { return MissionList; }

  template <class V>
  static void Describe(V& v) {
    using R = Data_Initialize;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.Data_Initialize"));
    // Key 0 is reserved and always nil.
    v.Member(rt::Property<R>("Reserved", [](const R&) { return std::optional<int32_t>{}; }).Key(0));
    v.Member(rt::Field("gameTimeStr", &R::gameTimeStr).Key(1));
    v.Member(rt::Field("bubbleZoneSize", &R::bubbleZoneSize).Key(2));
    v.Member(rt::Field("bubbleSize", &R::bubbleSize).Key(3));
    v.Member(rt::Field("RandomValues", &R::RandomValues).Key(4).Array());
    v.Member(rt::Field("ReplayTimeMs", &R::ReplayTimeMs).Key(5));
    v.Member(rt::Field("initBubbleType", &R::initBubbleType).Key(6));
    v.Member(rt::Field("Version", &R::Version).Key(7));
    v.Member(rt::Field("MissionList", &R::MissionList).Key(8));
  }
};

struct GameData {
  rt::Ref<Bubble::Data_Initialize> Data_Initialize;
  LogList GameLogList;

  template <class V>
  static void Describe(V& v) {
    using R = GameData;
    v.Type(rt::RecordType("Corvel.GameLogic.Bubble.GameData"));
    v.Member(rt::Field("Data_Initialize", &R::Data_Initialize).Key(0));
    v.Member(rt::Field("GameLogList", &R::GameLogList).Key(1));
  }
};

// ---- events ----

struct BubbleMatchData {
  BubbleRef bubble;
  int32_t point = 0;
};

struct InitBubbleEvent : IGameEvent {
  int32_t currentPoint = 0;
  // The board's cells and the deck: the game's own bubbles.
  std::vector<std::vector<BubbleRef>> bubbles;
  BubbleList shooter;
};
struct PauseEvent : IGameEvent {};
struct BubbleTutorialEvent : IGameEvent {};
struct BubbleShootDragBeginEvent : IGameEvent {
  float _duration = 0.0f;
  eng::Vector2 _fromZonePos;
  eng::Vector2 _toZonePos;
};
struct BubbleShootEvent : IGameEvent {
  BubbleRef targetBubble;
  bool even = false;
  Position resultPosition;
  eng::Vector3 bubbleZoneLocalPos;
  int32_t point = 0;
  std::vector<BubbleMatchData> matchBubbles;
  std::vector<BubbleMatchData> bubbleFloatings;
  BubbleRef NextBall;
  std::optional<BubbleList> newLineBubbles;
  bool isShooterBallChange = false;
  eGameCheck gameCheck = eGameCheck::NONE;
  int32_t BubbleScore = 0;
  int32_t ClearBonus = 0;
  int32_t TimeBonus = 0;
};
struct BubbleChangeEvent : IGameEvent {};
struct BubbleEvent_End_Game : IGameEvent {
  eGameCheck endGame = eGameCheck::NONE;
  int32_t BubbleScore = 0;
  int32_t ClearBonus = 0;
  int32_t TimeBonus = 0;
};

std::vector<uint8_t> EncodeGameLog(const std::shared_ptr<Base_Game_Log>& log);
std::shared_ptr<Base_Game_Log> DecodeGameLog(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeStartRecord(const Data_Initialize& data);
Data_Initialize DecodeStartRecord(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeGameData(const GameData& data);
GameData DecodeGameData(std::span<const uint8_t> bytes);

}  // namespace Corvel::GameLogic::Bubble
