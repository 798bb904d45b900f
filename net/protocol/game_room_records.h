// One game from start to result: the game in progress and its resumption, the start answer
// with the game's options and random values, the game log sent at the end, the end answer with
// the room's ranking, records and rewards, the player's room results, collecting and refunding,
// replays and the tutorial answers.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/base_response.h"
#include "net/protocol/event_records.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Shared {

RT_ENUM(PlayerStatus, int32_t,
        (NONE, 0)(NOW_PLAYING, 1)(PAUSED, 2)(SEARCHING_FOR_OPPONENT,
                                             3)(FAILED_TO_FIND, 4)(VERIFICATION_IN_PROGRESS, 5))

RT_ENUM(GameRoomStatus, int32_t,
        (NONE, 0)(CLOSE, 1)(COLLECT, 2)(PENDING, 3)(FAILED_TO_FIND, 4)(REFUND, 5)(INVALID_GAME, 6))

RT_ENUM(TUTORIAL_TYPE, int32_t, (NONE, 0)(T2, 2))

// Quest attainments a game reports at its end, grouped by game: 100 to 143 bingo (items, speed
// results, patterns), 200 to 207 Solitaire, 300 to 306 the bubble shooter, 400 to 412 the
// five-dice game.
RT_ENUM(QUEST_GAME_ATTAIN, int32_t,
        (_NONE, 0)(USED_ITEM_COUNT, 100)(SUPER_FAST, 101)(MULTI_ROZED, 102)(FULL_HOUSE, 103)(
            PERFECT_SPEED, 104)(ROZED, 105)(SUPER_FAST_OR_BETTER, 106)(PATTERN_B, 110)(
            PATTERN_I, 111)(PATTERN_N, 112)(PATTERN_G, 113)(PATTERN_O, 114)(PATTERN_1CORNER, 120)(
            PATTERN_1DIAGONAL_LINE, 121)(PATTERN_4CORNER, 122)(PATTERN_BLACKOUT, 123)(
            PATTERN_BOW_TIE, 124)(PATTERN_C, 125)(PATTERN_CHESS_BOARD, 126)(PATTERN_CROSS, 127)(
            PATTERN_SET16, 128)(PATTERN_TICTACTOE, 129)(PATTERN_CUPIDS_ARROW, 130)(
            PATTERN_FRAMED_X, 131)(PATTERN_GIN, 132)(PATTERN_H, 133)(PATTERN_HOURGLASS, 134)(
            PATTERN_INNER_SQUARE, 135)(PATTERN_OUTSIDE_SQUARE, 136)(PATTERN_PICNIC_TABLE, 137)(
            PATTERN_TWISTED_7, 138)(PATTERN_TWISTED_POSTAL, 139)(PATTERN_TWISTED_T, 140)(
            PATTERN_W, 141)(PATTERN_X, 142)(PATTERN_Z, 143)(DECK_CLEAR, 200)(DECK_CLEAR_TIME, 201)(
            RELOAD_COUNT, 202)(UNDO_USE_COUNT, 203)(SPADE_PILE_UP, 204)(HEART_PILE_UP, 205)(
            CLOVER_PILE_UP, 206)(DIAMON_PILE_UP, 207)(BOARD_CLEAR, 300)(BUBBLE_REMOVE_RED, 301)(
            BUBBLE_REMOVE_PURPLE, 302)(BUBBLE_REMOVE_BLUE, 303)(BUBBLE_REMOVE_GREEN, 304)(
            BUBBLE_REMOVE_VIOLET, 305)(BUBBLE_REMOVE_YELLOW, 306)(PENTROLL_BONUS, 400)(
            PENTROLL_QUINTZO, 401)(PENTROLL_FULLHOUSE, 402)(PENTROLL_SMALLSTRAIGHT, 403)(
            PENTROLL_LARGESTRAIGHT, 404)(PENTROLL_THREEOFAKIND, 405)(PENTROLL_FOUROFAKIND, 406)(
            PENTROLL_FOUR_SAME_1, 407)(PENTROLL_FOUR_SAME_2, 408)(PENTROLL_FOUR_SAME_3, 409)(
            PENTROLL_FOUR_SAME_4, 410)(PENTROLL_FOUR_SAME_5, 411)(PENTROLL_FOUR_SAME_6, 412))

// league_category is the league category as an integer; LeagueCategory reads it as the enum.
struct Game_In_Progress : Base_Response {
  GameType gameType{};
  rt::NStr roomId;
  rt::DateTime expireDate;
  bool isTutorial = false;
  int32_t league_category = 0;

  LEAGUE_CATEGORY LeagueCategory() const { return static_cast<LEAGUE_CATEGORY>(league_category); }

  template <class V>
  static void Describe(V& v) {
    using R = Game_In_Progress;
    v.Type(rt::RecordType("Corvel.Shared.Game_In_Progress").Base<Base_Response>());
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("roomId", &R::roomId).Key(1));
    v.Member(rt::Field("expireDate", &R::expireDate).Key(2));
    v.Member(rt::Field("isTutorial", &R::isTutorial).Key(3));
    v.Member(rt::Field("league_category", &R::league_category).Key(4));
  }
};

// gameValues: the random values the game's draws consume in order (a game started without them
// makes its own); option: named game options as texts ("yacht_bot_seed", "sureball_count").
struct GameOption {
  rt::NList<int32_t> gameValues;
  std::optional<rt::Dictionary<rt::NStr, rt::NStr>> option;

  // The stored text of `key`, else defaultValue.
  rt::NStr GetValue(const rt::NStr& key, const rt::NStr& defaultValue) const;
  // The stored text of `key` read as a 32-bit integer, else defaultValue (also when the text
  // is no such number).
  int32_t GetValueInt(const rt::NStr& key, int32_t defaultValue) const;

  template <class V>
  static void Describe(V& v) {
    using R = GameOption;
    v.Type(rt::RecordType("Corvel.Shared.GameOption"));
    v.Member(rt::Field("gameValues", &R::gameValues).Key(0).Array());
    v.Member(rt::Field("option", &R::option).Key(1));
  }
};

struct GameResume : Base_Response {
  GameType gameType{};
  bool isForfeited = false;
  rt::DateTime expireDate;
  rt::Ref<GameOption> gameOption;
  int32_t leagueId = 0;
  int32_t category = 0;

  template <class V>
  static void Describe(V& v) {
    using R = GameResume;
    v.Type(rt::RecordType("Corvel.Shared.GameResume").Base<Base_Response>());
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("isForfeited", &R::isForfeited).Key(1));
    v.Member(rt::Field("expireDate", &R::expireDate).Key(2));
    v.Member(rt::Field("gameOption", &R::gameOption).Key(3));
    v.Member(rt::Field("leagueId", &R::leagueId).Key(4));
    v.Member(rt::Field("category", &R::category).Key(5));
  }
};

// The start answer: the room, the game's options and random values, the room's players so far
// and the quest attainments to count (reported in missionAtts of the game end).
struct GameStart : Base_Response {
  GameType gameType{};
  int32_t leagueId = 0;
  // League category as an integer (LEAGUE_CATEGORY).
  int32_t category = 0;
  rt::NStr roomId;
  TutorialStep currentTutorialStep = TutorialStep::NONE;
  // Until when the game can still be continued.
  rt::DateTime expireDate;
  rt::Ref<GameOption> gameOption;
  rt::NList<Profile_User> userProfileLists;
  int32_t maxRoomUser = 0;
  int32_t nowRoomUser = 0;
  rt::NList<QUEST_GAME_ATTAIN> gameQuestCheck;
  rt::Ref<rakeback_product> offer_rakeback;

  // The start of a game resumed without a new start call: gameType, leagueId and gameOption of
  // the resume answer, category, roomId and expireDate of the game in progress, the player's
  // current step; the rest as a new response has it.
  static GameStart Resumed(const GameResume& resume, const Game_In_Progress& progress,
                           TutorialStep currentStep);

  template <class V>
  static void Describe(V& v) {
    using R = GameStart;
    v.Type(rt::RecordType("Corvel.Shared.GameStart").Base<Base_Response>());
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("leagueId", &R::leagueId).Key(1));
    v.Member(rt::Field("category", &R::category).Key(2));
    v.Member(rt::Field("roomId", &R::roomId).Key(3));
    v.Member(rt::Field("currentTutorialStep", &R::currentTutorialStep).Key(4));
    v.Member(rt::Field("expireDate", &R::expireDate).Key(5));
    v.Member(rt::Field("gameOption", &R::gameOption).Key(6));
    v.Member(rt::Field("userProfileLists", &R::userProfileLists).Key(7));
    v.Member(rt::Field("maxRoomUser", &R::maxRoomUser).Key(8));
    v.Member(rt::Field("nowRoomUser", &R::nowRoomUser).Key(9));
    v.Member(rt::Field("gameQuestCheck", &R::gameQuestCheck).Key(10));
    v.Member(rt::Field("offer_rakeback", &R::offer_rakeback).Key(11));
  }
};

// The game log sent with a game end, serialized by the game's own log records.
struct GameData {
  GameType gameType{};
  // Version of the game-log format.
  int32_t version = 0;
  rt::NList<uint8_t> gameData;

  static GameData Create(GameType gameType, int32_t version, rt::NList<uint8_t> gameData) {
    GameData data;
    data.gameType = gameType;
    data.version = version;
    data.gameData = std::move(gameData);
    return data;
  }

  template <class V>
  static void Describe(V& v) {
    using R = GameData;
    v.Type(rt::RecordType("Corvel.Shared.GameData"));
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("version", &R::version).Key(1));
    v.Member(rt::Field("gameData", &R::gameData).Key(2).Array());
  }
};

// One line of a room's ranking.
struct Result_Game_Room {
  rt::NStr nickname;
  int32_t photoIdx = 0;
  rt::NStr imgUrl;
  int32_t profileBackground = 0;
  int32_t profileBorder = 0;
  int32_t ceremoneyIdx = 0;
  int32_t ceremoneySpecial = 0;
  int32_t rank = 0;
  int32_t score = 0;
  int32_t prizeGem = 0;
  rt::Decimal prizeCash;
  PlayerStatus playerStatus = PlayerStatus::NONE;
  rt::NStr replayIndex;
  rt::NStr accountUlid;
  rt::DateTime entered_at;

  template <class V>
  static void Describe(V& v) {
    using R = Result_Game_Room;
    v.Type(rt::RecordType("Corvel.Shared.Result_Game_Room"));
    v.Member(rt::Field("nickname", &R::nickname).Key(0));
    v.Member(rt::Field("photoIdx", &R::photoIdx).Key(1));
    v.Member(rt::Field("imgUrl", &R::imgUrl).Key(2));
    v.Member(rt::Field("profileBackground", &R::profileBackground).Key(3));
    v.Member(rt::Field("profileBorder", &R::profileBorder).Key(4));
    v.Member(rt::Field("ceremoneyIdx", &R::ceremoneyIdx).Key(5));
    v.Member(rt::Field("ceremoneySpecial", &R::ceremoneySpecial).Key(6));
    v.Member(rt::Field("rank", &R::rank).Key(7));
    v.Member(rt::Field("score", &R::score).Key(8));
    v.Member(rt::Field("prizeGem", &R::prizeGem).Key(9));
    v.Member(rt::Field("prizeCash", &R::prizeCash).Key(10));
    v.Member(rt::Field("playerStatus", &R::playerStatus).Key(11));
    v.Member(rt::Field("replayIndex", &R::replayIndex).Key(12));
    v.Member(rt::Field("accountUlid", &R::accountUlid).Key(13));
    v.Member(rt::Field("entered_at", &R::entered_at).Key(14));
  }
};

// One room's ranking (gameRoomResult, page by page) with the player's own line.
struct Detail_Game_Room_Result : Base_Response {
  GameType gameType{};
  rt::NStr roomId;
  int32_t roomCapacity = 0;
  int32_t lastRewardRank = 0;
  GameRoomStatus gameRoomStatus = GameRoomStatus::NONE;
  bool roomCompleted = false;
  TUTORIAL_TYPE tutorialType = TUTORIAL_TYPE::NONE;
  rt::NList<Result_Game_Room> gameRoomResult = rt::NList<Result_Game_Room>::Empty();
  int32_t entryfeeGem = 0;
  rt::Decimal entryfeeRealCash;
  rt::Decimal entryfeeBonusCash;
  int32_t leagueId = 0;
  int32_t category = 0;
  rt::Ref<Result_Game_Room> myRoomResult;
  int32_t pagingRows = 0;
  bool hasCollected = false;
  bool hasRefunded = false;

  template <class V>
  static void Describe(V& v) {
    using R = Detail_Game_Room_Result;
    v.Type(rt::RecordType("Corvel.Shared.Detail_Game_Room_Result").Base<Base_Response>());
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("roomId", &R::roomId).Key(1));
    v.Member(rt::Field("roomCapacity", &R::roomCapacity).Key(2));
    v.Member(rt::Field("lastRewardRank", &R::lastRewardRank).Key(3));
    v.Member(rt::Field("gameRoomStatus", &R::gameRoomStatus).Key(4));
    v.Member(rt::Field("roomCompleted", &R::roomCompleted).Key(5));
    v.Member(rt::Field("tutorialType", &R::tutorialType).Key(6));
    v.Member(rt::Field("gameRoomResult", &R::gameRoomResult).Key(7));
    v.Member(rt::Field("entryfeeGem", &R::entryfeeGem).Key(8));
    v.Member(rt::Field("entryfeeRealCash", &R::entryfeeRealCash).Key(9));
    v.Member(rt::Field("entryfeeBonusCash", &R::entryfeeBonusCash).Key(10));
    v.Member(rt::Field("leagueId", &R::leagueId).Key(11));
    v.Member(rt::Field("category", &R::category).Key(12));
    v.Member(rt::Field("myRoomResult", &R::myRoomResult).Key(13));
    v.Member(rt::Field("pagingRows", &R::pagingRows).Key(14));
    v.Member(rt::Field("hasCollected", &R::hasCollected).Key(15));
    v.Member(rt::Field("hasRefunded", &R::hasRefunded).Key(16));
  }
};

// The game-end answer: the room's ranking so far (keys 0 to 16), the game's records and
// rewards (50 to 63) and the response base (100 to 106). worldRecorder is nil when the league
// has no world record; mineGainPickax, pairs (mineIdx, getPickaxCnt), is nil when no pickaxes
// were gained.
struct GameEnd : Detail_Game_Room_Result {
  int32_t getExp = 0;
  rt::Ref<InfoLevel> changedLevel;
  TutorialStep currentTutorialStep = TutorialStep::NONE;
  rt::Ref<Profile_User> worldRecorder;
  int32_t worldRecordScore = 0;
  // 1 when this game set a new world record.
  int32_t worldRecordNew = 0;
  bool dailyBestRecord = false;
  int32_t dailyBestRecordScore = 0;
  bool alltimeBestRecord = false;
  int32_t alltimeBestRecordScore = 0;
  VIP_TIER userVip = VIP_TIER::NONE;
  bool isFirstCashGame = false;
  rt::Ref<VipInfo> changedVipPoint;
  rt::NList<std::tuple<int32_t, int32_t>> mineGainPickax;

  template <class V>
  static void Describe(V& v) {
    using R = GameEnd;
    v.Type(rt::RecordType("Corvel.Shared.GameEnd").Base<Detail_Game_Room_Result>());
    v.Member(rt::Field("getExp", &R::getExp).Key(50));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(51));
    v.Member(rt::Field("currentTutorialStep", &R::currentTutorialStep).Key(52));
    v.Member(rt::Field("worldRecorder", &R::worldRecorder).Key(53));
    v.Member(rt::Field("worldRecordScore", &R::worldRecordScore).Key(54));
    v.Member(rt::Field("worldRecordNew", &R::worldRecordNew).Key(55));
    v.Member(rt::Field("dailyBestRecord", &R::dailyBestRecord).Key(56));
    v.Member(rt::Field("dailyBestRecordScore", &R::dailyBestRecordScore).Key(57));
    v.Member(rt::Field("alltimeBestRecord", &R::alltimeBestRecord).Key(58));
    v.Member(rt::Field("alltimeBestRecordScore", &R::alltimeBestRecordScore).Key(59));
    v.Member(rt::Field("userVip", &R::userVip).Key(60));
    v.Member(rt::Field("isFirstCashGame", &R::isFirstCashGame).Key(61));
    v.Member(rt::Field("changedVipPoint", &R::changedVipPoint).Key(62));
    v.Member(rt::Field("mineGainPickax", &R::mineGainPickax).Key(63));
  }
};

// One finished room of the player, with its own outcome code.
struct Info_Game_Room_Result {
  ErrorCode errorCode = ErrorCode::SUCCESS;
  rt::NStr room_id;
  int32_t game_type = 0;
  int32_t league_id = 0;
  int32_t category = 0;
  int32_t capacity = 0;
  TUTORIAL_TYPE tutorialType = TUTORIAL_TYPE::NONE;
  rt::DateTime completed_at;
  rt::NStr account_ulid;
  int32_t rank = 0;
  int32_t prize_gem = 0;
  rt::Decimal prize_real_cash;
  rt::Decimal prize_bonus_cash;
  rt::DateTime collected_at;
  GameRoomStatus gameRoomStatus = GameRoomStatus::NONE;
  // Tour points earned in the room.
  int32_t getStar = 0;
  rt::DateTime ended_at;
  int32_t entry_fee_gem = 0;
  rt::Decimal entry_fee_real_cash;
  rt::Decimal entry_fee_bonus_cash;
  int32_t memberCount = 0;
  bool hasCollected = false;

  // Outside the wire form.
  GameRoomStatus room_status = GameRoomStatus::NONE;
  int32_t score = 0;
  rt::DateTime invalid_at;
  rt::DateTime refunded_at;
  rt::DateTime created_at;
  int32_t random_seed = 0;

  // refunded_at is set. It never travels, so for a received record this is always false.
  bool IsRefunded() const { return refunded_at != rt::DateTime::MinValue(); }
  // A cash entry fee was paid (a cash prize alone does not make a cash game).
  bool IsCashGame() const {
    return entry_fee_real_cash > rt::Decimal::Zero || entry_fee_bonus_cash > rt::Decimal::Zero;
  }

  template <class V>
  static void Describe(V& v) {
    using R = Info_Game_Room_Result;
    v.Type(rt::RecordType("Corvel.Shared.Info_Game_Room_Result"));
    v.Member(rt::Field("errorCode", &R::errorCode).Key(0));
    v.Member(rt::Field("room_id", &R::room_id).Key(1));
    v.Member(rt::Field("game_type", &R::game_type).Key(2));
    v.Member(rt::Field("league_id", &R::league_id).Key(3));
    v.Member(rt::Field("category", &R::category).Key(4));
    v.Member(rt::Field("capacity", &R::capacity).Key(5));
    v.Member(rt::Field("tutorialType", &R::tutorialType).Key(6));
    v.Member(rt::Field("completed_at", &R::completed_at).Key(7));
    v.Member(rt::Field("account_ulid", &R::account_ulid).Key(8));
    v.Member(rt::Field("rank", &R::rank).Key(9));
    v.Member(rt::Field("prize_gem", &R::prize_gem).Key(10));
    v.Member(rt::Field("prize_real_cash", &R::prize_real_cash).Key(11));
    v.Member(rt::Field("prize_bonus_cash", &R::prize_bonus_cash).Key(12));
    v.Member(rt::Field("collected_at", &R::collected_at).Key(13));
    v.Member(rt::Field("gameRoomStatus", &R::gameRoomStatus).Key(14));
    v.Member(rt::Field("getStar", &R::getStar).Key(15));
    v.Member(rt::Field("ended_at", &R::ended_at).Key(16));
    v.Member(rt::Field("entry_fee_gem", &R::entry_fee_gem).Key(17));
    v.Member(rt::Field("entry_fee_real_cash", &R::entry_fee_real_cash).Key(18));
    v.Member(rt::Field("entry_fee_bonus_cash", &R::entry_fee_bonus_cash).Key(19));
    v.Member(rt::Field("memberCount", &R::memberCount).Key(20));
    v.Member(rt::Field("hasCollected", &R::hasCollected).Key(21));
    v.Member(rt::Field("room_status", &R::room_status).Ignored());
    v.Member(rt::Field("score", &R::score).Ignored());
    v.Member(rt::Field("invalid_at", &R::invalid_at).Ignored());
    v.Member(rt::Field("refunded_at", &R::refunded_at).Ignored());
    v.Member(rt::Field("created_at", &R::created_at).Ignored());
    v.Member(rt::Field("random_seed", &R::random_seed).Ignored());
  }
};

// One page of the player's room results; the next page is asked with this page's finTimeType
// and finTime. maxCount is the total the server holds.
struct List_Game_Room_Result_Info : Base_Response {
  rt::NList<Info_Game_Room_Result> gameRoomResultInfoList;
  int32_t finTimeType = 0;
  rt::DateTime finTime;
  int32_t maxCount = 0;

  template <class V>
  static void Describe(V& v) {
    using R = List_Game_Room_Result_Info;
    v.Type(rt::RecordType("Corvel.Shared.List_Game_Room_Result_Info").Base<Base_Response>());
    v.Member(rt::Field("gameRoomResultInfoList", &R::gameRoomResultInfoList).Key(0));
    v.Member(rt::Field("finTimeType", &R::finTimeType).Key(1));
    v.Member(rt::Field("finTime", &R::finTime).Key(2));
    v.Member(rt::Field("maxCount", &R::maxCount).Key(3));
  }
};

struct Elo_Game_Room_Avg : Base_Response {
  GameType gameType{};
  int32_t leagueId = 0;
  rt::NStr roomId;
  int32_t roomAvgElo = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Elo_Game_Room_Avg;
    v.Type(rt::RecordType("Corvel.Shared.Elo_Game_Room_Avg").Base<Base_Response>());
    v.Member(rt::Field("gameType", &R::gameType).Key(0));
    v.Member(rt::Field("leagueId", &R::leagueId).Key(1));
    v.Member(rt::Field("roomId", &R::roomId).Key(2));
    v.Member(rt::Field("roomAvgElo", &R::roomAvgElo).Key(3));
  }
};

struct Collect : Base_Response {
  rt::NList<ItemTypeValue> rewards = rt::NList<ItemTypeValue>::Empty();
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;
  rt::NList<Mission_Event> changedEvents;

  template <class V>
  static void Describe(V& v) {
    using R = Collect;
    v.Type(rt::RecordType("Corvel.Shared.Collect").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(1));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(2));
    v.Member(rt::Field("changedEvents", &R::changedEvents).Key(3));
  }
};

struct Refund : Base_Response {
  rt::NList<ItemTypeValue> rewards = rt::NList<ItemTypeValue>::Empty();
  rt::Ref<Currency_Info> changedCurrency;

  template <class V>
  static void Describe(V& v) {
    using R = Refund;
    v.Type(rt::RecordType("Corvel.Shared.Refund").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(1));
  }
};

// Advertisement refunds taken today of the allowed maximum.
struct AdRefundInfo {
  int32_t refundCount = 0;
  int32_t refundMax = 0;

  template <class V>
  static void Describe(V& v) {
    using R = AdRefundInfo;
    v.Type(rt::RecordType("Corvel.Shared.AdRefundInfo"));
    v.Member(rt::Field("refundCount", &R::refundCount).Key(0));
    v.Member(rt::Field("refundMax", &R::refundMax).Key(1));
  }
};

// Its own key 11 leaves keys 2 to 10 empty.
struct AdRefund : Refund {
  rt::Ref<AdRefundInfo> adRefundInfo;

  template <class V>
  static void Describe(V& v) {
    using R = AdRefund;
    v.Type(rt::RecordType("Corvel.Shared.AdRefund").Base<Refund>());
    v.Member(rt::Field("adRefundInfo", &R::adRefundInfo).Key(11));
  }
};

// A replay: the room and its stored game log.
struct Data_Game_Replay : Base_Response {
  rt::NStr roomId;
  rt::Ref<GameData> gameData;
  bool needCheckVersion = false;

  // Outside the wire form.
  rt::NStr account_ulid;
  int32_t league_id = 0;
  int32_t random_seed = 0;
  int32_t league_category = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Game_Replay;
    v.Type(rt::RecordType("Corvel.Shared.Data_Game_Replay").Base<Base_Response>());
    v.Member(rt::Field("roomId", &R::roomId).Key(0));
    v.Member(rt::Field("gameData", &R::gameData).Key(1));
    v.Member(rt::Field("needCheckVersion", &R::needCheckVersion).Key(2));
    v.Member(rt::Field("account_ulid", &R::account_ulid).Ignored());
    v.Member(rt::Field("league_id", &R::league_id).Ignored());
    v.Member(rt::Field("random_seed", &R::random_seed).Ignored());
    v.Member(rt::Field("league_category", &R::league_category).Ignored());
  }
};

// The server's stored replay row. It has no wire form: GetReplayData answers with
// Data_Game_Replay, built from it on the server.
struct tb_replay_data {
  rt::NStr replay_index;
  rt::NStr room_id;
  rt::NStr account_ulid;
  GameType game_type{};
  int32_t version = 0;
  int32_t league_id = 0;
  int32_t random_seed = 0;
  int32_t league_category = 0;
  rt::NList<uint8_t> game_data;
  rt::DateTime create_time;
};

struct Complete_Res_Tutorial : Base_Response {
  TutorialStep currentTutorialStep = TutorialStep::NONE;

  template <class V>
  static void Describe(V& v) {
    using R = Complete_Res_Tutorial;
    v.Type(rt::RecordType("Corvel.Shared.Complete_Res_Tutorial").Base<Base_Response>());
    v.Member(rt::Field("currentTutorialStep", &R::currentTutorialStep).Key(0));
  }
};

struct Update_Res_Tutorial : Base_Response {
  TutorialStep currentTutorialStep = TutorialStep::NONE;

  template <class V>
  static void Describe(V& v) {
    using R = Update_Res_Tutorial;
    v.Type(rt::RecordType("Corvel.Shared.Update_Res_Tutorial").Base<Base_Response>());
    v.Member(rt::Field("currentTutorialStep", &R::currentTutorialStep).Key(0));
  }
};

// Records that no operation carries.
struct Player {
  rt::NStr Name() const { return name_; }
  void SetName(rt::NStr name) { name_ = std::move(name); }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Player"));
    v.Member(rt::Property("Name", &Player::Name, &Player::SetName).Key(0));
  }

 private:
  rt::NStr name_;
};

struct mpLargePacket {
  int32_t idx = 0;
  rt::NList<uint8_t> largeByte;
  rt::NStr str;

  template <class V>
  static void Describe(V& v) {
    using R = mpLargePacket;
    v.Type(rt::RecordType("Corvel.Shared.mpLargePacket"));
    v.Member(rt::Field("idx", &R::idx).Key(0));
    v.Member(rt::Field("largeByte", &R::largeByte).Key(1).Array());
    v.Member(rt::Field("str", &R::str).Key(2));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in game_room_records_codec.cpp
// and game_room_results_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Game_In_Progress);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::GameOption);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::GameResume);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::GameStart);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::GameData);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Result_Game_Room);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Detail_Game_Room_Result);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::GameEnd);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Game_Room_Result);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::List_Game_Room_Result_Info);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Elo_Game_Room_Avg);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Collect);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Refund);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::AdRefundInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::AdRefund);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Data_Game_Replay);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Complete_Res_Tutorial);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Update_Res_Tutorial);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Player);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::mpLargePacket);
