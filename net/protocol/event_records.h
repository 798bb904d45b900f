// Lobby event records: missions with goals and rewards, multi-round events, the event
// roulette, the lobby's event answer, and raffles (tickets, rounds, winners and prize claims).
#pragma once

#include <cstdint>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/minigame_records.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/tour_records.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Shared {

// clang-format off
RT_ENUM(EVENT_GOAL_TYPE, int32_t,
        (_NONE, 0)(GEM, 1)(CASH, 2)(RANK, 10)(SCORE, 11)(PLAY, 20)(GEMPLAY, 21)(CASHPLAY, 22)
        (LEAGUEPLAY, 23)(ENTRY_FEE_CASH, 24)(ENTRY_FEE_GEM, 25)(WIN_PRIZE_CASH, 26)
        (WIN_PRIZE_GEM, 27)(INVITE, 30)(LEVELUP, 40)(LEVELBLAST, 41)(MULTI_EVENT, 99)(STAMP, 100)
        (RAFFLE, 200)(ROULETTE, 300))
// clang-format on

// clang-format off
RT_ENUM(LOG_EVENT_TYPE, int32_t,
        (LEAGUE_REWARD, 1)(LEAGUE_RANK, 2)(LEAGUE_SCORE, 3)(LEAGUE_PLAY, 4)(LEVELUP, 5)(INVITE, 6)
        (STAMP, 7)(ENTRY_FEE, 8)(WIN_PRIZE, 9))
// clang-format on

RT_ENUM(SCENE_ID, int32_t, (NONE, 0)(SHOP, 1)(LOBBY, 2)(RESULTS, 3))

RT_ENUM(RAFFLE_REWARD_TYPE, int32_t, (NONE, 0)(INGAME, 1)(OFFLINE, 2))

struct Reward_Multi_Event_Round_Goal {
  // The number that Mission_Event::GetRoundInfo compares. Lookup goes by this value and not by the
  // place in the list, so the list may be unsorted or have gaps. That inline lookup also needs
  // this struct complete, so it must stay defined before Mission_Event.
  int32_t round = 0;
  int32_t goalCount = 0;
  rt::NList<ItemTypeValue> rewards;

  // One member list serves whatever visitor is passed in, so a field left out here is missing for
  // all of them. The key numbers identify fields between writer and reader: give a new field an
  // unused number, and don't renumber the existing ones, or the two sides disagree.
  template <class V>
  static void Describe(V& v) {
    using R = Reward_Multi_Event_Round_Goal;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Multi_Event_Round_Goal"));
    v.Member(rt::Field("round", &R::round).Key(0));
    v.Member(rt::Field("goalCount", &R::goalCount).Key(1));
    v.Member(rt::Field("rewards", &R::rewards).Key(2));
  }
};

struct Ticket_Raffle {
  int64_t id = 0;
  // Starts as NONE, which is 0; the other values name the shop, the lobby and the results.
  SCENE_ID sceneId = SCENE_ID::NONE;

  template <class V>
  static void Describe(V& v) {
    using R = Ticket_Raffle;
    v.Type(rt::RecordType("Corvel.Shared.Ticket_Raffle"));
    v.Member(rt::Field("id", &R::id).Key(0));
    v.Member(rt::Field("sceneId", &R::sceneId).Key(1));
  }
};

// The state of a raffle together with its tickets. It appears in two places: inside a
// Mission_Event for raffle events, and in Tickets_Raffle.
struct RaffleInfo {
  int32_t round = 0;
  int32_t phase = 0;
  // A length of time, not a clock time, and the record holds no moment to count it from. A
  // countdown has to note when the answer arrived: 90 seconds left, read 30 seconds later, means
  // 60.
  int32_t phaseRemainSeconds = 0;
  rt::NList<Ticket_Raffle> raffleTickets;

  template <class V>
  static void Describe(V& v) {
    using R = RaffleInfo;
    v.Type(rt::RecordType("Corvel.Shared.RaffleInfo"));
    v.Member(rt::Field("round", &R::round).Key(0));
    v.Member(rt::Field("phase", &R::phase).Key(1));
    v.Member(rt::Field("phaseRemainSeconds", &R::phaseRemainSeconds).Key(2));
    v.Member(rt::Field("raffleTickets", &R::raffleTickets).Key(3));
  }
};

// One mission with its goal, progress and rewards. Round fields matter for multi-round events; at
// their default of 0 they do not hold back IsGrandPrizeCollected, because 0 >= 0 holds and
// isReceived alone decides. With multiRoundCurrent 2 and multiRoundMax 5 it stays false even when
// isReceived is true, and at 5 of 5 isReceived decides again.
struct Mission_Event {
  int32_t eventIndex = 0;
  int32_t order = 0;
  EVENT_GOAL_TYPE eventType = EVENT_GOAL_TYPE::_NONE;
  // Text, unlike the integer progress values below, so it cannot be compared with them directly.
  rt::NStr goalValue;
  int32_t prevValue = 0;
  int32_t currentValue = 0;
  // The goal counts as reached when currentValue gets here. Both default to 0, so a record that
  // was never filled in already looks complete; check that the event is a real one before drawing
  // progress or offering a reward.
  int32_t targetValue = 0;
  rt::DateTime eventStartTime;
  rt::DateTime eventEndTime;
  rt::NList<ItemTypeValue> rewards;
  // The reward was taken.
  bool isReceived = false;
  // Above 0: the eventIndex of the master event this event belongs to; such an event is not listed
  // by itself.
  int32_t masterEvent = 0;
  int32_t multiOrder = 0;
  // Round reached in a multi-round event.
  int32_t multiRoundCurrent = 0;
  // Number of rounds of a multi-round event.
  int32_t multiRoundMax = 0;
  // A plain list of items that says nothing about which round they belong to. When the round
  // matters, use multiRoundRewardsTotal through GetRoundInfo.
  rt::NList<ItemTypeValue> multiRoundRewards;
  // Per round: its goal count and rewards.
  rt::NList<Reward_Multi_Event_Round_Goal> multiRoundRewardsTotal;
  rt::NStr resourceName;
  rt::NStr termsText;
  rt::NStr termsUrl;
  // The lobby the event shows in; ALL (0) shows it in every lobby.
  LOBBY_CLASSIFICATION_TYPE classification = LOBBY_CLASSIFICATION_TYPE::ALL;
  // Not 0: the player collects the reward by hand once currentValue reaches targetValue.
  int32_t manualCollect = 0;
  // 1: the event is no longer listed once it is completed and its reward received.
  int32_t hideCompletion = 0;
  // League categories whose games count for the event.
  rt::NList<LEAGUE_CATEGORY> enableCategory;
  // For raffle events: the raffle's state.
  rt::Ref<RaffleInfo> raffleInfo;

  // Every round reached and the reward taken.
  bool IsGrandPrizeCollected() const { return multiRoundCurrent >= multiRoundMax && isReceived; }
  // The goal of a round, or null when the event has no round data or no such round.
  const Reward_Multi_Event_Round_Goal* GetRoundInfo(int32_t targetRound) const {
    for (const auto& goal : multiRoundRewardsTotal) {
      // Taken by reference, so the address returned is that of the element in the list and not of
      // a copy; it must not outlive the list or a change to it. If two entries have the same
      // round, the first wins. With rounds 1, 2 and 3, asking for 2 returns the second entry,
      // while asking for 4 runs through to the null below.
      if (goal.round == targetRound) return &goal;
    }
    // Callers must test for this before reading goalCount or rewards.
    return nullptr;
  }

  template <class V>
  static void Describe(V& v) {
    using R = Mission_Event;
    v.Type(rt::RecordType("Corvel.Shared.Mission_Event"));
    v.Member(rt::Field("eventIndex", &R::eventIndex).Key(0));
    v.Member(rt::Field("order", &R::order).Key(1));
    v.Member(rt::Field("eventType", &R::eventType).Key(2));
    v.Member(rt::Field("goalValue", &R::goalValue).Key(3));
    v.Member(rt::Field("prevValue", &R::prevValue).Key(4));
    v.Member(rt::Field("currentValue", &R::currentValue).Key(5));
    v.Member(rt::Field("targetValue", &R::targetValue).Key(6));
    v.Member(rt::Field("eventStartTime", &R::eventStartTime).Key(7));
    v.Member(rt::Field("eventEndTime", &R::eventEndTime).Key(8));
    v.Member(rt::Field("rewards", &R::rewards).Key(9));
    v.Member(rt::Field("isReceived", &R::isReceived).Key(10));
    v.Member(rt::Field("masterEvent", &R::masterEvent).Key(11));
    v.Member(rt::Field("multiOrder", &R::multiOrder).Key(12));
    v.Member(rt::Field("multiRoundCurrent", &R::multiRoundCurrent).Key(13));
    v.Member(rt::Field("multiRoundMax", &R::multiRoundMax).Key(14));
    v.Member(rt::Field("multiRoundRewards", &R::multiRoundRewards).Key(15));
    v.Member(rt::Field("multiRoundRewardsTotal", &R::multiRoundRewardsTotal).Key(16));
    v.Member(rt::Field("resourceName", &R::resourceName).Key(17));
    v.Member(rt::Field("termsText", &R::termsText).Key(18));
    v.Member(rt::Field("termsUrl", &R::termsUrl).Key(19));
    v.Member(rt::Field("classification", &R::classification).Key(20));
    v.Member(rt::Field("manualCollect", &R::manualCollect).Key(21));
    v.Member(rt::Field("hideCompletion", &R::hideCompletion).Key(22));
    v.Member(rt::Field("enableCategory", &R::enableCategory).Key(23));
    // The key jumps from 23 to 30, and no member here uses 24 to 29. Closing the gap by giving
    // this field 24 would change where the raffle state is written and looked for.
    v.Member(rt::Field("raffleInfo", &R::raffleInfo).Key(30));
  }
};

// One kind of wheel of the event roulette: its rouletteKind (the argument of EventRoulette), name,
// the fee for a spin and the prizes on the wheel.
struct Kind_Event_Mission_Roulette {
  // The value that picks a wheel. It is a number of its own, not the position in
  // Roulette_Event_Mission::roulletKind, so find a wheel by comparing this field.
  int32_t rouletteKind = 0;
  rt::NStr kindName;
  // A list, so a spin may cost more than one kind of item; a check that the player can pay has to
  // go through all the entries.
  rt::NList<ItemTypeValue> participationFee;
  // The prizes are Component_Roulette, whereas a spin reports a Component_Gacha. The two are
  // different types, so finding the wheel's segment for a result means matching on their contents.
  rt::NList<Component_Roulette> listPrize;

  template <class V>
  static void Describe(V& v) {
    using R = Kind_Event_Mission_Roulette;
    v.Type(rt::RecordType("Corvel.Shared.Kind_Event_Mission_Roulette"));
    v.Member(rt::Field("rouletteKind", &R::rouletteKind).Key(0));
    v.Member(rt::Field("kindName", &R::kindName).Key(1));
    v.Member(rt::Field("participationFee", &R::participationFee).Key(2));
    v.Member(rt::Field("listPrize", &R::listPrize).Key(3));
  }
};

// A roulette event has the schedule, texts and classification of a Mission_Event, but no goal,
// progress or isReceived. The shared fields are numbered separately: eventStartTime has key 3 here
// and key 7 there, and classification 8 against 20, so the two records cannot be read as one
// another.
struct Roulette_Event_Mission {
  int32_t eventIndex = 0;
  int32_t order = 0;
  EVENT_GOAL_TYPE eventType = EVENT_GOAL_TYPE::_NONE;
  rt::DateTime eventStartTime;
  rt::DateTime eventEndTime;
  rt::NStr resourceName;
  rt::NStr termsText;
  rt::NStr termsUrl;
  // As in Mission_Event, the default ALL shows the event in every lobby, so a record whose
  // classification was left unset is not hidden.
  LOBBY_CLASSIFICATION_TYPE classification = LOBBY_CLASSIFICATION_TYPE::ALL;
  // One event can offer several wheels, each with its own fee and prizes. The spelling is the same
  // in the member and in its Field text below; change both together or neither.
  rt::NList<Kind_Event_Mission_Roulette> roulletKind;

  template <class V>
  static void Describe(V& v) {
    using R = Roulette_Event_Mission;
    v.Type(rt::RecordType("Corvel.Shared.Roulette_Event_Mission"));
    v.Member(rt::Field("eventIndex", &R::eventIndex).Key(0));
    v.Member(rt::Field("order", &R::order).Key(1));
    v.Member(rt::Field("eventType", &R::eventType).Key(2));
    v.Member(rt::Field("eventStartTime", &R::eventStartTime).Key(3));
    v.Member(rt::Field("eventEndTime", &R::eventEndTime).Key(4));
    v.Member(rt::Field("resourceName", &R::resourceName).Key(5));
    v.Member(rt::Field("termsText", &R::termsText).Key(6));
    v.Member(rt::Field("termsUrl", &R::termsUrl).Key(7));
    v.Member(rt::Field("classification", &R::classification).Key(8));
    v.Member(rt::Field("roulletKind", &R::roulletKind).Key(9));
  }
};

// spinResult is the prize landed on.
struct Spin_Event_Mission_Roulette : Base_Response {
  // Together with rouletteKind this tells which wheel of which event was spun, so the result can
  // be matched to the right entry of eventRouletteList without remembering the request.
  int32_t eventIndex = 0;
  int32_t rouletteKind = 0;
  rt::Ref<Component_Gacha> spinResult;
  // The currencies after the spin, so that the fee and a currency prize can be shown without
  // asking for the balance again.
  rt::Ref<Currency_Info> changedCurrency;

  template <class V>
  static void Describe(V& v) {
    using R = Spin_Event_Mission_Roulette;
    v.Type(rt::RecordType("Corvel.Shared.Spin_Event_Mission_Roulette").Base<Base_Response>());
    v.Member(rt::Field("eventIndex", &R::eventIndex).Key(0));
    v.Member(rt::Field("rouletteKind", &R::rouletteKind).Key(1));
    v.Member(rt::Field("spinResult", &R::spinResult).Key(2));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(3));
  }
};

// One raffle win waiting to be claimed. claimId names the win while eventIdx names the event, and
// both are int32_t, so passing the wrong one to a claim compiles without complaint.
struct Result_Raffle_Winner {
  // Id to pass to Reward_Claim_Raffle or Reward_Claim_RaffleOffline.
  int32_t claimId = 0;
  int32_t eventIdx = 0;
  int32_t rank = 0;
  // Tells a prize given in the game (INGAME) from one delivered outside it (OFFLINE), and with
  // that which of the two claim operations fits. NONE is the unset value and points to neither.
  RAFFLE_REWARD_TYPE rewardType = RAFFLE_REWARD_TYPE::NONE;
  rt::NList<ItemTypeValue> rewards;
  // Description of a prize delivered outside the game.
  rt::NStr rewardsOffline;

  template <class V>
  static void Describe(V& v) {
    using R = Result_Raffle_Winner;
    v.Type(rt::RecordType("Corvel.Shared.Result_Raffle_Winner"));
    v.Member(rt::Field("claimId", &R::claimId).Key(0));
    v.Member(rt::Field("eventIdx", &R::eventIdx).Key(1));
    v.Member(rt::Field("rank", &R::rank).Key(2));
    v.Member(rt::Field("rewardType", &R::rewardType).Key(3));
    v.Member(rt::Field("rewards", &R::rewards).Key(4));
    v.Member(rt::Field("rewardsOffline", &R::rewardsOffline).Key(5));
  }
};

// The answer to GetLobbyEvent, and part of LobbyInfo: events, event roulettes, the offers of the
// shop that the lobby shows, the tour list, raffle winners, the mini-games and personal paybacks.
struct LobbyEvent : Base_Response {
  rt::NList<Mission_Event> eventList;
  rt::NList<Roulette_Event_Mission> eventRouletteList;
  // Same element type as bundleProduct on the next line. Swapping their keys, 2 and 3, would still
  // decode without a type mismatch and would merely show the offers in the wrong place.
  rt::NList<dashboard_product> specialOfferList;
  rt::NList<dashboard_product> bundleProduct;
  // Holds dashboard_product_bundle, unlike bundleProduct above, whose entries are plain
  // dashboard_product records.
  rt::NList<dashboard_product_bundle> bundleOfferList;
  // A single offer rather than a list, like offerVip below; test the reference before use, as
  // there may be no offer to show.
  rt::Ref<rakeback_product> offerRakeback;
  rt::Ref<dashboard_product> offerVip;
  rt::NList<dashboard_corvel_tour> corvelTourList;
  rt::NList<Result_Raffle_Winner> raffleWinnerResultList;
  rt::NList<Info_Minigame> minigameList;
  rt::NList<Payback_User> personalPayback;

  template <class V>
  static void Describe(V& v) {
    using R = LobbyEvent;
    v.Type(rt::RecordType("Corvel.Shared.LobbyEvent").Base<Base_Response>());
    v.Member(rt::Field("eventList", &R::eventList).Key(0));
    v.Member(rt::Field("eventRouletteList", &R::eventRouletteList).Key(1));
    v.Member(rt::Field("specialOfferList", &R::specialOfferList).Key(2));
    v.Member(rt::Field("bundleProduct", &R::bundleProduct).Key(3));
    v.Member(rt::Field("bundleOfferList", &R::bundleOfferList).Key(4));
    v.Member(rt::Field("offerRakeback", &R::offerRakeback).Key(5));
    v.Member(rt::Field("offerVip", &R::offerVip).Key(6));
    v.Member(rt::Field("corvelTourList", &R::corvelTourList).Key(7));
    v.Member(rt::Field("raffleWinnerResultList", &R::raffleWinnerResultList).Key(8));
    v.Member(rt::Field("minigameList", &R::minigameList).Key(9));
    v.Member(rt::Field("personalPayback", &R::personalPayback).Key(10));
  }
};

// Just the two event lists of LobbyEvent, under the same keys 0 and 1, without the shop offers,
// tours and mini-games. It suits a refresh of events that leaves the rest of the lobby alone.
struct UserEvents : Base_Response {
  rt::NList<Mission_Event> eventList;
  rt::NList<Roulette_Event_Mission> eventRouletteList;

  template <class V>
  static void Describe(V& v) {
    using R = UserEvents;
    v.Type(rt::RecordType("Corvel.Shared.UserEvents").Base<Base_Response>());
    v.Member(rt::Field("eventList", &R::eventList).Key(0));
    v.Member(rt::Field("eventRouletteList", &R::eventRouletteList).Key(1));
  }
};

// No member has key 5.
struct Complete_Lobby_Event : Base_Response {
  // Spelled differently from eventIndex in Mission_Event, although the event is identified by an
  // int32_t in both.
  int32_t event_idx = 0;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  // A list, because completing one event can alter others as well. Merge the entries into the
  // known events by eventIndex rather than replacing the whole list with it.
  rt::NList<Mission_Event> changedMission;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Complete_Lobby_Event;
    v.Type(rt::RecordType("Corvel.Shared.Complete_Lobby_Event").Base<Base_Response>());
    v.Member(rt::Field("event_idx", &R::event_idx).Key(0));
    v.Member(rt::Field("rewards", &R::rewards).Key(1));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(2));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(3));
    v.Member(rt::Field("changedMission", &R::changedMission).Key(4));
    // Key 6 follows key 4 directly. The field cannot move to 5 without breaking agreement with the
    // other side, and code that walks the keys must not expect them to be continuous.
    v.Member(rt::Field("changedItem", &R::changedItem).Key(6));
  }
};

// The raffle state after a change in tickets, followed by a reward block. raffleInfo takes key 0,
// which pushes the block one place along: rewards has key 1 here and key 0 in Reward_Claim_Raffle,
// so a Describe body cannot be copied from one to the other unchanged.
struct Tickets_Raffle : Base_Response {
  rt::Ref<RaffleInfo> raffleInfo;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Tickets_Raffle;
    v.Type(rt::RecordType("Corvel.Shared.Tickets_Raffle").Base<Base_Response>());
    v.Member(rt::Field("raffleInfo", &R::raffleInfo).Key(0));
    v.Member(rt::Field("rewards", &R::rewards).Key(1));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(2));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(3));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(4));
  }
};

// The outcome of claiming a raffle prize. It names neither the claim nor the event, so a caller
// with several wins has to remember which claimId it sent.
struct Reward_Claim_Raffle : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Claim_Raffle;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Claim_Raffle").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(3));
  }
};

// The winner's contact and postal details sent with Reward_Claim_RaffleOffline.
struct Info_Raffle_Claim {
  // Apart from birthDay, the fields here are strings, so two exchanged keys would still decode and
  // only put a value in the wrong place, such as the city in the state. This record is sent by the
  // client, hence no Base_Response underneath it.
  rt::NStr firstName;
  rt::NStr lastName;
  rt::DateTime birthDay;
  rt::NStr email;
  rt::NStr phoneNumber;
  rt::NStr countryCode;
  // Country and zip code come before the street, city and state, which is not the order of a
  // written address. Keys 5 to 9 follow this order.
  rt::NStr zipCode;
  rt::NStr addrStreet;
  rt::NStr addrCity;
  rt::NStr addrState;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Raffle_Claim;
    v.Type(rt::RecordType("Corvel.Shared.Info_Raffle_Claim"));
    v.Member(rt::Field("firstName", &R::firstName).Key(0));
    v.Member(rt::Field("lastName", &R::lastName).Key(1));
    v.Member(rt::Field("birthDay", &R::birthDay).Key(2));
    v.Member(rt::Field("email", &R::email).Key(3));
    v.Member(rt::Field("phoneNumber", &R::phoneNumber).Key(4));
    v.Member(rt::Field("countryCode", &R::countryCode).Key(5));
    v.Member(rt::Field("zipCode", &R::zipCode).Key(6));
    v.Member(rt::Field("addrStreet", &R::addrStreet).Key(7));
    v.Member(rt::Field("addrCity", &R::addrCity).Key(8));
    v.Member(rt::Field("addrState", &R::addrState).Key(9));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in event_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Multi_Event_Round_Goal);
// Records that only occur inside others, like this one, are listed too. A record added to this
// header needs a line here and its counterpart in the codec source. These lines stand outside the
// namespace, so the names are written in full.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Ticket_Raffle);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::RaffleInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Mission_Event);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Kind_Event_Mission_Roulette);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Roulette_Event_Mission);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Spin_Event_Mission_Roulette);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Result_Raffle_Winner);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::LobbyEvent);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::UserEvents);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Complete_Lobby_Event);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Tickets_Raffle);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Claim_Raffle);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Raffle_Claim);
