// Quest records: daily, weekly and achievement quests with their steps, seasonal quests with
// chapters and collect points, and the answers that list and complete them.
#pragma once

#include <cstdint>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {

// Defines the quest data that the client exchanges with the lobby and a common way to read a quest
// step. Each record lists its members in Describe, where Key gives the position in the wire array
// and Ignored keeps a member out of it. QuestSubs and Subs_Quest_Season sit inside Mission_Quest
// and Seasonal_Quest, and both reach IMission_QuestSubInfo through QuestStepView, so code can read
// either kind through one interface. The answers at the end derive from Base_Response and carry
// lists of these quests. Enum values are written out, so adding a name does not renumber the
// others.
RT_ENUM(QUEST_TYPE, int32_t,
        (_NONE, 0)(FIRST_TERM, 1)(DAILY, 2)(WEEKLY, 3)(ACHIEVE, 4)(SEASONAL, 10))

// clang-format off
RT_ENUM(QUEST_GOAL_TYPE, int32_t,
        (_NONE, 0)(GEM, 1)(CASH, 2)(RANK, 10)(SCORE, 11)(PRIZE, 12)(PLAY, 20)(GEMPLAY, 21)
        (CASHPLAY, 22)(FREE_LEAGUE_PLAY, 23)(TOTAL_PRIZE_POOL, 24)(PLAY_VERSUS, 25)
        (PLAY_RUMBLE, 26)(PLAY_SPINNGO, 27)(WIN_PRIZE_POOL, 28)(WIN, 29)(WIN_CASH, 30)(WIN_GEM, 31)
        (INVITE, 60)(LEVELUP, 61)(TIME_GIFT, 70)(AD, 71)(SIGNUP, 72)(RATEUS, 73)(VERIFY, 74)
        (MINIGAME, 80)(MISSION, 81)(MISSION_1DAY, 82)(MISSION_7TH, 83)(MISSION_NEW, 84)
        (STAMP_RWD, 90)(RAKEBACK, 91)(ROZED_ITEMS, 100)(ROZED_MULTIBINGO, 101)(ROZED_PATTERN, 102)
        (ROZED_SUPERFAST, 103)(ROZED_FULLHOUSE, 104)(ROZED_PERFECTSPEED, 105)(ROZED_ROZED, 106)
        (ROZED_SUPERFAST_OR_BETTER, 107)(SOLITAIRE_DECK_CLEAR, 150)(SOLITAIRE_DECK_CLEAR_TIME, 151)
        (SOLITAIRE_RELOAD_LIMIT, 152)(SOLITAIRE_UNDO_USE_UNDER, 153)(SOLITAIRE_SPADE_PILE_UP, 154)
        (SOLITAIRE_HEART_PILE_UP, 155)(SOLITAIRE_CLOVER_PILE_UP, 156)
        (SOLITAIRE_DIAMOND_PILE_UP, 157)(SOLITAIRE_UNDO_NOT_USE, 158)(BUBBLE_BOARD_CLEAR, 200)
        (BUBBLE_BUBBLE_REMOVE, 201)(YACHT_BONUS, 300)(YACHT_PENTROLL_SLOT, 301)
        (YACHT_FOUR_SAME, 302))
// clang-format on

RT_ENUM(QuestSubMissionType, int32_t, (Normal, 0)(Seasonal, 1))

// The common read-only view of a quest step, normal or seasonal.
class IMission_QuestSubInfo {
 public:
  // Virtual, so that deleting a step through a pointer to this interface runs the destructor of
  // the real record.
  virtual ~IMission_QuestSubInfo() = default;
  // Tells which record stands behind the view: Normal for QuestSubs, Seasonal for
  // Subs_Quest_Season. Check it before casting down to reach members the view does not offer, such
  // as subRewards or reward_point.
  virtual QuestSubMissionType SubMissionType() const = 0;
  virtual int32_t QuestIndex() const = 0;
  virtual int32_t SubIndex() const = 0;
  virtual QUEST_GOAL_TYPE GoalType() const = 0;
  // The goal's parameter as text, separate from the numeric progress in CurrentValue and
  // TargetValue.
  virtual rt::NStr GoalValue() const = 0;
  virtual int32_t CurrentValue() const = 0;
  virtual int32_t TargetValue() const = 0;
  // Each record answers this from its own flag. It is not derived from CurrentValue and
  // TargetValue.
  virtual bool IsFinished() const = 0;
  virtual int32_t ClaimMultiples() const = 0;
};

// The view over a step record whose members carry the view's names (questIndex for
// QuestIndex, ...); the record says itself when it is finished.
template <class Step, QuestSubMissionType kKind>
struct QuestStepView : IMission_QuestSubInfo {
  // The kind is a template argument, fixed at compile time for each step type, so it takes no
  // member and no place in the wire array.
  QuestSubMissionType SubMissionType() const override { return kKind; }
  // This and the getters below read the member of the derived record by name. A step type without
  // one of these names, or with a type that does not convert, fails to compile. They return the
  // present value on every call, so a change to the record shows at once through the view.
  int32_t QuestIndex() const override { return Self().questIndex; }
  int32_t SubIndex() const override { return Self().subIndex; }
  QUEST_GOAL_TYPE GoalType() const override { return Self().goalType; }
  rt::NStr GoalValue() const override { return Self().goalValue; }
  int32_t CurrentValue() const override { return Self().currentValue; }
  int32_t TargetValue() const override { return Self().targetValue; }
  int32_t ClaimMultiples() const override { return Self().claimMultiples; }

 private:
  // The cast is not checked at run time. It holds because each step passes itself as Step, as in
  // QuestSubs : QuestStepView<QuestSubs, ...>. Naming another record there would make the getters
  // read an object of the wrong type.
  const Step& Self() const { return static_cast<const Step&>(*this); }
};

// A step of a Mission_Quest. It brings its own rewards, unlike a seasonal step, which carries
// reward_point instead. The view base holds no data, so Describe names no Base for it.
struct QuestSubs : QuestStepView<QuestSubs, QuestSubMissionType::Normal> {
  int32_t questIndex = 0;
  int32_t subIndex = 0;
  rt::NStr title;
  QUEST_GOAL_TYPE goalType = QUEST_GOAL_TYPE::_NONE;
  rt::NStr goalValue;
  int32_t currentValue = 0;
  int32_t targetValue = 0;
  rt::NList<ItemTypeValue> subRewards;
  // The flag that IsFinished reports.
  bool isReceived = false;
  int32_t claimMultiples = 0;
  rt::NList<ItemTypeValue> subAdsRewards;

  // Outside the wire form.
  QUEST_TYPE QuestType = QUEST_TYPE::_NONE;
  // Ignored in Describe, so the running sum never travels with the step; Progress_Quest has a
  // keyed counterpart, accumEarn.
  rt::Decimal accum_earn;

  // Finished means received, not merely reached: a step with currentValue 5, targetValue 5 and
  // isReceived false still returns false.
  bool IsFinished() const override { return isReceived; }

  template <class V>
  static void Describe(V& v) {
    using R = QuestSubs;
    v.Type(rt::RecordType("Corvel.Shared.QuestSubs"));
    // Keys 0 to 10 make a wire array of 11 elements. The key, not the order of these lines, gives
    // a member its place, so changing a key breaks the exchange with a peer that uses the old
    // numbers.
    v.Member(rt::Field("questIndex", &R::questIndex).Key(0));
    v.Member(rt::Field("subIndex", &R::subIndex).Key(1));
    v.Member(rt::Field("title", &R::title).Key(2));
    v.Member(rt::Field("goalType", &R::goalType).Key(3));
    v.Member(rt::Field("goalValue", &R::goalValue).Key(4));
    v.Member(rt::Field("currentValue", &R::currentValue).Key(5));
    v.Member(rt::Field("targetValue", &R::targetValue).Key(6));
    v.Member(rt::Field("subRewards", &R::subRewards).Key(7));
    v.Member(rt::Field("isReceived", &R::isReceived).Key(8));
    v.Member(rt::Field("claimMultiples", &R::claimMultiples).Key(9));
    v.Member(rt::Field("subAdsRewards", &R::subAdsRewards).Key(10));
    // Named here so that the description covers the member, but without a key: encoding skips it
    // and decoding does not fill it. Code that needs the quest's type on a step has to set it, for
    // example from the questType of the Mission_Quest that holds the step.
    v.Member(rt::Field("QuestType", &R::QuestType).Ignored());
    v.Member(rt::Field("accum_earn", &R::accum_earn).Ignored());
  }
};

// A quest with its own progress and rewards, and with steps in lstSubs that have progress and
// rewards too. The quest's isReceived is separate from the isReceived of each step, and nothing in
// this record keeps them in agreement.
struct Mission_Quest {
  int32_t questIndex = 0;
  rt::NStr title;
  int32_t order = 0;
  QUEST_TYPE questType = QUEST_TYPE::_NONE;
  int32_t unlockLevel = 0;
  int32_t currentValue = 0;
  int32_t targetValue = 0;
  rt::NList<ItemTypeValue> questRewards;
  bool isReceived = false;
  rt::NList<QuestSubs> lstSubs;
  rt::DateTime initTime;
  rt::NStr resourceName;
  rt::NStr termsText;
  rt::NStr termsUrl;
  // Starts at 1, while claimMultiples in a step starts at 0, so a step built locally has to be
  // given a value before it is used as a factor.
  int32_t claimMultiples = 1;

  // Outside the wire form.
  bool proc_init = false;

  template <class V>
  static void Describe(V& v) {
    using R = Mission_Quest;
    v.Type(rt::RecordType("Corvel.Shared.Mission_Quest"));
    v.Member(rt::Field("questIndex", &R::questIndex).Key(0));
    v.Member(rt::Field("title", &R::title).Key(1));
    v.Member(rt::Field("order", &R::order).Key(2));
    v.Member(rt::Field("questType", &R::questType).Key(3));
    v.Member(rt::Field("unlockLevel", &R::unlockLevel).Key(4));
    v.Member(rt::Field("currentValue", &R::currentValue).Key(5));
    v.Member(rt::Field("targetValue", &R::targetValue).Key(6));
    v.Member(rt::Field("questRewards", &R::questRewards).Key(7));
    v.Member(rt::Field("isReceived", &R::isReceived).Key(8));
    v.Member(rt::Field("lstSubs", &R::lstSubs).Key(9));
    v.Member(rt::Field("initTime", &R::initTime).Key(10));
    v.Member(rt::Field("resourceName", &R::resourceName).Key(11));
    v.Member(rt::Field("termsText", &R::termsText).Key(12));
    v.Member(rt::Field("termsUrl", &R::termsUrl).Key(13));
    v.Member(rt::Field("claimMultiples", &R::claimMultiples).Key(14));
    // A local mark outside the 15 keyed elements (keys 0 to 14), so setting it never changes what
    // is sent.
    v.Member(rt::Field("proc_init", &R::proc_init).Ignored());
  }
};

// One reward level of a seasonal quest. collectPoint here belongs to the level, while the player's
// own total is currentCollectPoint in Seasonal_Quest; each level has its own isReceived.
struct Rewards_Quest_Seasonal {
  int32_t collectPoint = 0;
  bool isReceived = false;
  rt::NList<ItemTypeValue> rewards;

  template <class V>
  static void Describe(V& v) {
    using R = Rewards_Quest_Seasonal;
    v.Type(rt::RecordType("Corvel.Shared.Rewards_Quest_Seasonal"));
    v.Member(rt::Field("collectPoint", &R::collectPoint).Key(0));
    v.Member(rt::Field("isReceived", &R::isReceived).Key(1));
    v.Member(rt::Field("rewards", &R::rewards).Key(2));
  }
};

// The time span of one chapter. Seasonal_Quest lists these in chapterTime, and a step names its
// chapter by the number in its own chapter member, so the two are matched by value and not by list
// position.
struct Chapter_Quest_Season {
  int32_t chapter = 0;
  rt::DateTime chapterStart;
  rt::DateTime chapterEnd;

  template <class V>
  static void Describe(V& v) {
    using R = Chapter_Quest_Season;
    v.Type(rt::RecordType("Corvel.Shared.Chapter_Quest_Season"));
    v.Member(rt::Field("chapter", &R::chapter).Key(0));
    v.Member(rt::Field("chapterStart", &R::chapterStart).Key(1));
    v.Member(rt::Field("chapterEnd", &R::chapterEnd).Key(2));
  }
};

// A seasonal step, placed by chapter and phase. It uses the same seven member names that the view
// reads from QuestSubs, and those names must stay as they are for the getters to compile.
struct Subs_Quest_Season : QuestStepView<Subs_Quest_Season, QuestSubMissionType::Seasonal> {
  int32_t questIndex = 0;
  int32_t subIndex = 0;
  int32_t chapter = 0;
  int32_t phase = 0;
  bool isPhaseMax = false;
  QUEST_GOAL_TYPE goalType = QUEST_GOAL_TYPE::_NONE;
  rt::NStr goalValue;
  int32_t currentValue = 0;
  int32_t targetValue = 0;
  // Points in place of an item list; the items of a season sit in Seasonal_Quest::lstRewards.
  int32_t reward_point = 0;
  bool isClosed = false;
  int32_t claimMultiples = 0;

  // Outside the wire form.
  int32_t isActive = 0;
  // Kept out of the wire array, as in QuestSubs.
  rt::Decimal accum_earn;

  // Uses isClosed, because this record has no isReceived. As with QuestSubs, reaching targetValue
  // alone does not make the step finished.
  bool IsFinished() const override { return isClosed; }

  template <class V>
  static void Describe(V& v) {
    using R = Subs_Quest_Season;
    v.Type(rt::RecordType("Corvel.Shared.Subs_Quest_Season"));
    // Keys 0 to 11, so 12 elements. The order differs from QuestSubs after key 1: key 2 is chapter
    // here and title there, so the two arrays cannot be read as each other.
    v.Member(rt::Field("questIndex", &R::questIndex).Key(0));
    v.Member(rt::Field("subIndex", &R::subIndex).Key(1));
    v.Member(rt::Field("chapter", &R::chapter).Key(2));
    v.Member(rt::Field("phase", &R::phase).Key(3));
    v.Member(rt::Field("isPhaseMax", &R::isPhaseMax).Key(4));
    v.Member(rt::Field("goalType", &R::goalType).Key(5));
    v.Member(rt::Field("goalValue", &R::goalValue).Key(6));
    v.Member(rt::Field("currentValue", &R::currentValue).Key(7));
    v.Member(rt::Field("targetValue", &R::targetValue).Key(8));
    v.Member(rt::Field("reward_point", &R::reward_point).Key(9));
    v.Member(rt::Field("isClosed", &R::isClosed).Key(10));
    v.Member(rt::Field("claimMultiples", &R::claimMultiples).Key(11));
    // An int32_t, not a bool, and without a key: a decoded step does not receive it from the wire.
    v.Member(rt::Field("isActive", &R::isActive).Ignored());
    v.Member(rt::Field("accum_earn", &R::accum_earn).Ignored());
  }
};

// Joins three lists that belong together: the steps that give points, the reward levels those
// points are measured against, and the chapter times. The points are counted once for the whole
// quest and not per chapter.
struct Seasonal_Quest {
  int32_t questIndex = 0;
  rt::NStr title;
  int32_t order = 0;
  // Compare this with collectPoint of each entry in lstRewards: with 30 points, a level at 20 is
  // reached and one at 50 is not. Whether a reached level was already taken is told by its
  // isReceived.
  int32_t currentCollectPoint = 0;
  int32_t maxCollrectPoint = 0;
  rt::NList<Rewards_Quest_Seasonal> lstRewards;
  rt::NList<Chapter_Quest_Season> chapterTime;
  rt::NList<Subs_Quest_Season> lstSubs;
  rt::DateTime questEndTime;
  rt::NStr resourceName;
  rt::NStr termsText;
  rt::NStr termsUrl;
  int32_t claimMultiples = 1;

  template <class V>
  static void Describe(V& v) {
    using R = Seasonal_Quest;
    v.Type(rt::RecordType("Corvel.Shared.Seasonal_Quest"));
    v.Member(rt::Field("questIndex", &R::questIndex).Key(0));
    v.Member(rt::Field("title", &R::title).Key(1));
    v.Member(rt::Field("order", &R::order).Key(2));
    v.Member(rt::Field("currentCollectPoint", &R::currentCollectPoint).Key(3));
    v.Member(rt::Field("maxCollrectPoint", &R::maxCollrectPoint).Key(4));
    v.Member(rt::Field("lstRewards", &R::lstRewards).Key(5));
    v.Member(rt::Field("chapterTime", &R::chapterTime).Key(6));
    v.Member(rt::Field("lstSubs", &R::lstSubs).Key(7));
    v.Member(rt::Field("questEndTime", &R::questEndTime).Key(8));
    v.Member(rt::Field("resourceName", &R::resourceName).Key(9));
    v.Member(rt::Field("termsText", &R::termsText).Key(10));
    v.Member(rt::Field("termsUrl", &R::termsUrl).Key(11));
    v.Member(rt::Field("claimMultiples", &R::claimMultiples).Key(12));
  }
};

// A quest step's progress in flat form; no operation of this client carries it.
struct Progress_Quest {
  // Keyed here, whereas the QuestType of a QuestSubs is ignored, so this flat form can name its
  // quest type without the quest around it.
  QUEST_TYPE questType = QUEST_TYPE::_NONE;
  int32_t questIdx = 0;
  int32_t subIdx = 0;
  bool isReceived = false;
  QUEST_GOAL_TYPE goalType = QUEST_GOAL_TYPE::_NONE;
  rt::NStr goalValue;
  // The names valueCurrent and valueTarget differ from those that QuestStepView reads, so this
  // record could not use that view unchanged.
  int32_t valueCurrent = 0;
  int32_t valueTarget = 0;
  rt::Decimal accumEarn;

  template <class V>
  static void Describe(V& v) {
    using R = Progress_Quest;
    v.Type(rt::RecordType("Corvel.Shared.Progress_Quest"));
    v.Member(rt::Field("questType", &R::questType).Key(0));
    v.Member(rt::Field("questIdx", &R::questIdx).Key(1));
    v.Member(rt::Field("subIdx", &R::subIdx).Key(2));
    v.Member(rt::Field("isReceived", &R::isReceived).Key(3));
    v.Member(rt::Field("goalType", &R::goalType).Key(4));
    v.Member(rt::Field("goalValue", &R::goalValue).Key(5));
    v.Member(rt::Field("valueCurrent", &R::valueCurrent).Key(6));
    v.Member(rt::Field("valueTarget", &R::valueTarget).Key(7));
    // Key 8 puts the sum on the wire, as the ninth and last element.
    v.Member(rt::Field("accumEarn", &R::accumEarn).Key(8));
  }
};

// The answer to both GetLobbyQuest and GetLobbyAchieve. Normal and seasonal quests stay in
// separate lists because their records have different keys.
struct LobbyQuest : Base_Response {
  rt::NList<Mission_Quest> listMission_Quest;
  rt::NList<Seasonal_Quest> listSeasonal_Quest;

  template <class V>
  static void Describe(V& v) {
    using R = LobbyQuest;
    v.Type(rt::RecordType("Corvel.Shared.LobbyQuest").Base<Base_Response>());
    // Own keys start at 0 and must stay below 100, where the keys 100 to 106 of the response base
    // begin. With two members here the array still has 107 elements.
    v.Member(rt::Field("listMission_Quest", &R::listMission_Quest).Key(0));
    v.Member(rt::Field("listSeasonal_Quest", &R::listSeasonal_Quest).Key(1));
  }
};

// The result of completing a normal quest or step: questIdx and subIdx name it, rewards holds what
// was granted, and the members after that carry the player's changed state.
struct Complete_Lobby_Quest : Base_Response {
  int32_t questIdx = 0;
  int32_t subIdx = 0;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  // Whole Mission_Quest records with their steps, not differences, so an entry can take the place
  // of the held quest with the same questIndex.
  rt::NList<Mission_Quest> questList;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Complete_Lobby_Quest;
    v.Type(rt::RecordType("Corvel.Shared.Complete_Lobby_Quest").Base<Base_Response>());
    v.Member(rt::Field("questIdx", &R::questIdx).Key(0));
    v.Member(rt::Field("subIdx", &R::subIdx).Key(1));
    v.Member(rt::Field("rewards", &R::rewards).Key(2));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(3));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(4));
    v.Member(rt::Field("questList", &R::questList).Key(5));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(6));
  }
};

// The seasonal counterpart of Complete_Lobby_Quest. It adds collectPoint and returns
// Seasonal_Quest records in place of Mission_Quest ones.
struct Complete_Lobby_Seasonal : Base_Response {
  int32_t questIdx = 0;
  int32_t subIdx = 0;
  int32_t collectPoint = 0;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::NList<Seasonal_Quest> seasonalList;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Complete_Lobby_Seasonal;
    v.Type(rt::RecordType("Corvel.Shared.Complete_Lobby_Seasonal").Base<Base_Response>());
    v.Member(rt::Field("questIdx", &R::questIdx).Key(0));
    v.Member(rt::Field("subIdx", &R::subIdx).Key(1));
    // This extra member moves the later ones up by one: rewards has key 3 here but key 2 in
    // Complete_Lobby_Quest. Code that reads one answer by position cannot be reused for the other.
    v.Member(rt::Field("collectPoint", &R::collectPoint).Key(2));
    v.Member(rt::Field("rewards", &R::rewards).Key(3));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(4));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(5));
    v.Member(rt::Field("seasonalList", &R::seasonalList).Key(6));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(7));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in quest_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::QuestSubs);
// These lines stand outside the namespace, so each type is written with its full name.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Mission_Quest);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Rewards_Quest_Seasonal);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Chapter_Quest_Season);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Subs_Quest_Season);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Seasonal_Quest);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Progress_Quest);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::LobbyQuest);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Complete_Lobby_Quest);
// Ten records are declared, one for each type above that has a Describe. IMission_QuestSubInfo and
// QuestStepView have none and need no plan. A new record needs its line here and a matching
// definition in the codec source.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Complete_Lobby_Seasonal);
