// Mini-game records: the prize components of the roulette, lucky card, bumble bee and fruit
// slice, the answers that list them (all carrying the ticket count) and the answers of a play.
#pragma once

#include <cstdint>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {

// clang-format off
RT_ENUM(MINIGAME_ID, int32_t,
        (NONE, 0)(ROULETTE_BRONZE, 1)(ROULETTE_SILVER, 2)(ROULETTE_GOLD, 3)(LUCKYCARD9, 4)
        (FRUIT_SLICE, 5)(BUMBLEBEE_7_19, 6))
// clang-format on

RT_ENUM(MINIGAME_TYPE, int32_t, (NONE, 0)(ROULETTE, 1)(LUCKYCARD, 2)(BUMBLEBEE, 3)(FRUITSLICE, 4))

RT_ENUM(MINIGAME_RULE, int32_t, (NONE, 0)(GACHA, 1)(BUMBLEBEE, 2)(DICEBOARD, 3)(FRUITSLICE, 4))

RT_ENUM(GACHA_INIT_POSITION, int32_t, (NONE, 0)(TOP, 1))

RT_ENUM(GACHA_EFFECT_TYPE, int32_t, (NONE, 0)(TWINKLE, 1))

RT_ENUM(BUMBLEBEE_COMPONENT_TYPE, int32_t, (NONE, 0)(BEE, 1)(GEM, 2)(CASH, 3))

// The base of every component. Its keys are 200 and 201, so a derived component's array has 202
// elements: the derived record's own members at the low keys and these two at 200 and 201.
struct Component_Gacha {
  // Index of the component (slot) within the mini-game.
  int32_t idx = 0;
  // What the component grants.
  rt::NList<ItemTypeValue> rewards;

  template <class V>
  static void Describe(V& v) {
    using R = Component_Gacha;
    v.Type(rt::RecordType("Corvel.Shared.Component_Gacha"));
    v.Member(rt::Field("idx", &R::idx).Key(200));
    v.Member(rt::Field("rewards", &R::rewards).Key(201));
  }
};

struct Component_Roulette : Component_Gacha {
  GACHA_INIT_POSITION initPosition = GACHA_INIT_POSITION::NONE;
  GACHA_EFFECT_TYPE effectType = GACHA_EFFECT_TYPE::NONE;

  template <class V>
  static void Describe(V& v) {
    using R = Component_Roulette;
    v.Type(rt::RecordType("Corvel.Shared.Component_Roulette").Base<Component_Gacha>());
    v.Member(rt::Field("initPosition", &R::initPosition).Key(0));
    v.Member(rt::Field("effectType", &R::effectType).Key(1));
  }
};

struct Component_Lucky_Card : Component_Gacha {
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Component_Lucky_Card").Base<Component_Gacha>());
  }
};

struct Component_Fruit_Slice : Component_Gacha {
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Component_Fruit_Slice").Base<Component_Gacha>());
  }
};

struct Component_Bumble_Bee : Component_Gacha {
  // The cell of the board.
  int32_t coordinate = 0;
  BUMBLEBEE_COMPONENT_TYPE componentType = BUMBLEBEE_COMPONENT_TYPE::NONE;

  template <class V>
  static void Describe(V& v) {
    using R = Component_Bumble_Bee;
    v.Type(rt::RecordType("Corvel.Shared.Component_Bumble_Bee").Base<Component_Gacha>());
    v.Member(rt::Field("coordinate", &R::coordinate).Key(0));
    v.Member(rt::Field("componentType", &R::componentType).Key(1));
  }
};

// The base of the component answers; with the response base its array has 201 elements (keys 0 to
// 99 for the derived answer's own members, 100 to 106 the response base, 200 ticket).
struct Base_Res_Minigame_Component : Base_Response {
  // The player's tickets for the mini-game.
  int32_t ticket = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Base_Res_Minigame_Component;
    v.Type(rt::RecordType("Corvel.Shared.Base_Res_Minigame_Component").Base<Base_Response>());
    v.Member(rt::Field("ticket", &R::ticket).Key(200));
  }
};

struct Roulette_Res_Minigame_Component : Base_Res_Minigame_Component {
  rt::NList<Component_Roulette> components;

  template <class V>
  static void Describe(V& v) {
    using R = Roulette_Res_Minigame_Component;
    v.Type(rt::RecordType("Corvel.Shared.Roulette_Res_Minigame_Component")
               .Base<Base_Res_Minigame_Component>());
    v.Member(rt::Field("components", &R::components).Key(0));
  }
};

struct Card_Res_Minigame_Component_Lucky : Base_Res_Minigame_Component {
  rt::NList<Component_Lucky_Card> components;

  template <class V>
  static void Describe(V& v) {
    using R = Card_Res_Minigame_Component_Lucky;
    v.Type(rt::RecordType("Corvel.Shared.Card_Res_Minigame_Component_Lucky")
               .Base<Base_Res_Minigame_Component>());
    v.Member(rt::Field("components", &R::components).Key(0));
  }
};

// currentStage and the number of cells of that stage (currentStageComponentCount), the stage's
// rewards, and the cells the player has already opened (userComponents).
struct Bee_Res_Minigame_Component_Bumble : Base_Res_Minigame_Component {
  int32_t currentStage = 0;
  int32_t currentStageComponentCount = 0;
  rt::NList<ItemTypeValue> stageRewards;
  rt::NList<Component_Bumble_Bee> userComponents;

  template <class V>
  static void Describe(V& v) {
    using R = Bee_Res_Minigame_Component_Bumble;
    v.Type(rt::RecordType("Corvel.Shared.Bee_Res_Minigame_Component_Bumble")
               .Base<Base_Res_Minigame_Component>());
    v.Member(rt::Field("currentStage", &R::currentStage).Key(0));
    v.Member(rt::Field("currentStageComponentCount", &R::currentStageComponentCount).Key(1));
    v.Member(rt::Field("stageRewards", &R::stageRewards).Key(2));
    v.Member(rt::Field("userComponents", &R::userComponents).Key(3));
  }
};

struct Slice_Res_Minigame_Component_Fruit : Base_Res_Minigame_Component {
  rt::NList<Component_Fruit_Slice> components;
  rt::NList<ItemTypeValue> extendRewards;
  rt::Ref<ItemTypeValue> winnerMaxReward;

  template <class V>
  static void Describe(V& v) {
    using R = Slice_Res_Minigame_Component_Fruit;
    v.Type(rt::RecordType("Corvel.Shared.Slice_Res_Minigame_Component_Fruit")
               .Base<Base_Res_Minigame_Component>());
    v.Member(rt::Field("components", &R::components).Key(0));
    v.Member(rt::Field("extendRewards", &R::extendRewards).Key(1));
    v.Member(rt::Field("winnerMaxReward", &R::winnerMaxReward).Key(2));
  }
};

// The answer to a roulette or lucky-card play and to the advertisement bonus of a play: which
// component was drawn (idx), the reward-outcome block, the quests the play changed and the
// advertisement extra rewards.
struct Gacha_Res_Minigame_Play : Base_Response {
  MINIGAME_ID minigameId = MINIGAME_ID::NONE;
  int32_t idx = 0;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::NList<Mission_Quest> changedQuest;
  rt::Ref<InfoItem> changedItem;
  rt::NList<ItemTypeValue> adsExtraRewards;

  template <class V>
  static void Describe(V& v) {
    using R = Gacha_Res_Minigame_Play;
    v.Type(rt::RecordType("Corvel.Shared.Gacha_Res_Minigame_Play").Base<Base_Response>());
    v.Member(rt::Field("minigameId", &R::minigameId).Key(0));
    v.Member(rt::Field("idx", &R::idx).Key(1));
    v.Member(rt::Field("rewards", &R::rewards).Key(2));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(3));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(4));
    v.Member(rt::Field("changedQuest", &R::changedQuest).Key(5));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(6));
    v.Member(rt::Field("adsExtraRewards", &R::adsExtraRewards).Key(7));
  }
};

struct Bee_Res_Minigame_Play_Bumble : Base_Response {
  MINIGAME_ID minigameId = MINIGAME_ID::NONE;
  // The next stage begins.
  bool isNextStage = false;
  rt::Ref<Component_Bumble_Bee> bumbleBeeComponent;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::NList<Mission_Quest> changedQuest;
  rt::Ref<InfoItem> changedItem;
  rt::NList<ItemTypeValue> adsExtraRewards;

  template <class V>
  static void Describe(V& v) {
    using R = Bee_Res_Minigame_Play_Bumble;
    v.Type(rt::RecordType("Corvel.Shared.Bee_Res_Minigame_Play_Bumble").Base<Base_Response>());
    v.Member(rt::Field("minigameId", &R::minigameId).Key(0));
    v.Member(rt::Field("isNextStage", &R::isNextStage).Key(1));
    v.Member(rt::Field("bumbleBeeComponent", &R::bumbleBeeComponent).Key(2));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(3));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(4));
    v.Member(rt::Field("changedQuest", &R::changedQuest).Key(5));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(6));
    v.Member(rt::Field("adsExtraRewards", &R::adsExtraRewards).Key(7));
  }
};

struct Slice_Res_Minigame_Start_Fruit : Base_Response {
  // Ties the start to MinigameClearFruitSlice and MinigameGetFruitSliceAdsReward.
  int64_t minigamePlayTicketNumber = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Slice_Res_Minigame_Start_Fruit;
    v.Type(rt::RecordType("Corvel.Shared.Slice_Res_Minigame_Start_Fruit").Base<Base_Response>());
    v.Member(rt::Field("minigamePlayTicketNumber", &R::minigamePlayTicketNumber).Key(0));
  }
};

struct Slice_Res_Minigame_Clear_Fruit : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::NList<Mission_Quest> changedQuest;
  rt::Ref<InfoItem> changedItem;
  rt::NList<ItemTypeValue> adsExtraRewards;

  template <class V>
  static void Describe(V& v) {
    using R = Slice_Res_Minigame_Clear_Fruit;
    v.Type(rt::RecordType("Corvel.Shared.Slice_Res_Minigame_Clear_Fruit").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("changedQuest", &R::changedQuest).Key(3));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(4));
    v.Member(rt::Field("adsExtraRewards", &R::adsExtraRewards).Key(5));
  }
};

// A mini-game entry of the lobby: its type, the MINIGAME_ID values it offers, and minTicket and
// maxTicket.
struct Info_Minigame {
  MINIGAME_TYPE type = MINIGAME_TYPE::NONE;
  rt::NList<MINIGAME_ID> minigameIdList;
  int32_t minTicket = 0;
  int32_t maxTicket = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Minigame;
    v.Type(rt::RecordType("Corvel.Shared.Info_Minigame"));
    v.Member(rt::Field("type", &R::type).Key(0));
    v.Member(rt::Field("minigameIdList", &R::minigameIdList).Key(1));
    v.Member(rt::Field("minTicket", &R::minTicket).Key(2));
    v.Member(rt::Field("maxTicket", &R::maxTicket).Key(3));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in minigame_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Component_Gacha);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Component_Roulette);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Component_Lucky_Card);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Component_Fruit_Slice);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Component_Bumble_Bee);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Base_Res_Minigame_Component);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Roulette_Res_Minigame_Component);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Card_Res_Minigame_Component_Lucky);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Bee_Res_Minigame_Component_Bumble);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Slice_Res_Minigame_Component_Fruit);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Gacha_Res_Minigame_Play);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Bee_Res_Minigame_Play_Bumble);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Slice_Res_Minigame_Start_Fruit);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Slice_Res_Minigame_Clear_Fruit);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Minigame);
