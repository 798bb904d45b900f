// The tour competition: the tour list, its leaderboard and its reward.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {

// Holds the data of the tour answers and ties every member either to a place on the wire or to
// local use. Each record has one static Describe template that gives the visitor the type name
// first and then one rt::Field per member, so the structs contain no reading or writing code of
// their own. The three answers derive from Base_Response and carry lists of the two plain records
// or of shared values. Their own keys start at 0, while the base occupies 100 to 106. Renumbering
// a key changes what the other end reads.
struct dashboard_corvel_tour {
  int32_t corvel_tour_id = 0;
  int32_t zq_point_ratio = 0;
  int32_t max_member_value = 0;
  // An unset date-time does not travel as nil. WireBytes::UnsetDateTime shows its form: 1 January
  // of year 1, which is -62135596800 seconds from 1970, in a 12-byte timestamp. Code that compares
  // the start and the end has to expect that value.
  rt::DateTime start_datetime;
  rt::DateTime end_datetime;
  rt::NStr terms_text;
  rt::NStr terms_url;
  // The player's points in the tour.
  rt::Decimal zq_point;
  // The player's rank in the tour.
  int32_t rank = 0;
  // Outcome for this tour entry.
  ErrorCode errorCode = ErrorCode::SUCCESS;
  int32_t last_reward_rank = 0;
  ENTRY_FEE_TYPE type = ENTRY_FEE_TYPE::NONE;
  int32_t display_order = 0;

  // Outside the wire form.
  rt::NStr corvel_tour_reward = "";
  bool attend_end = false;
  int32_t sub_id = 0;

  template <class V>
  static void Describe(V& v) {
    using R = dashboard_corvel_tour;
    v.Type(rt::RecordType("Corvel.Shared.dashboard_corvel_tour"));
    v.Member(rt::Field("corvel_tour_id", &R::corvel_tour_id).Key(0));
    v.Member(rt::Field("zq_point_ratio", &R::zq_point_ratio).Key(1));
    v.Member(rt::Field("max_member_value", &R::max_member_value).Key(2));
    v.Member(rt::Field("start_datetime", &R::start_datetime).Key(3));
    v.Member(rt::Field("end_datetime", &R::end_datetime).Key(4));
    v.Member(rt::Field("terms_text", &R::terms_text).Key(5));
    v.Member(rt::Field("terms_url", &R::terms_url).Key(6));
    v.Member(rt::Field("zq_point", &R::zq_point).Key(7));
    v.Member(rt::Field("rank", &R::rank).Key(8));
    // Each tour in the list has its own outcome. It starts as SUCCESS, so an entry built locally
    // counts as successful until something sets it.
    v.Member(rt::Field("errorCode", &R::errorCode).Key(9));
    v.Member(rt::Field("last_reward_rank", &R::last_reward_rank).Key(10));
    v.Member(rt::Field("type", &R::type).Key(11));
    v.Member(rt::Field("display_order", &R::display_order).Key(12));
    // The last three members have no key, so a received message cannot supply them; they hold
    // their initial values until local code sets them. The visitor is still told about them,
    // marked as ignored. The wire form of this record ends at key 12.
    v.Member(rt::Field("corvel_tour_reward", &R::corvel_tour_reward).Ignored());
    v.Member(rt::Field("attend_end", &R::attend_end).Ignored());
    v.Member(rt::Field("sub_id", &R::sub_id).Ignored());
  }
};

struct Info_Corvel_Tour : Base_Response {
  rt::NList<dashboard_corvel_tour> corvelTourList;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Corvel_Tour;
    // Base<Base_Response>() brings the inherited members into the description, since Describe
    // itself names just the list. Without it the values at keys 100 to 106 would not be covered.
    v.Type(rt::RecordType("Corvel.Shared.Info_Corvel_Tour").Base<Base_Response>());
    v.Member(rt::Field("corvelTourList", &R::corvelTourList).Key(0));
  }
};

// One line of a tour's leaderboard with the player's public profile members.
struct tb_corvel_tour {
  int32_t index = 0;
  int32_t sub_id = 0;
  int32_t group_id = 0;
  rt::NStr account_ulid;
  rt::NStr nickname;
  int32_t photo_index = 0;
  rt::NStr img_url;
  // The player's points.
  rt::Decimal zq_point;
  rt::DateTime get_reward_at;
  rt::DateTime look_at;
  rt::DateTime insert_datetime;
  rt::DateTime last_update_datetime;
  // The player's rank.
  int32_t rank = 0;
  int32_t profileBackground = 0;
  int32_t profileBorder = 0;
  int32_t ceremoneyIdx = 0;
  int32_t ceremoneySpecial = 0;

  template <class V>
  static void Describe(V& v) {
    using R = tb_corvel_tour;
    v.Type(rt::RecordType("Corvel.Shared.tb_corvel_tour"));
    v.Member(rt::Field("index", &R::index).Key(0));
    v.Member(rt::Field("sub_id", &R::sub_id).Key(1));
    v.Member(rt::Field("group_id", &R::group_id).Key(2));
    v.Member(rt::Field("account_ulid", &R::account_ulid).Key(3));
    v.Member(rt::Field("nickname", &R::nickname).Key(4));
    v.Member(rt::Field("photo_index", &R::photo_index).Key(5));
    v.Member(rt::Field("img_url", &R::img_url).Key(6));
    v.Member(rt::Field("zq_point", &R::zq_point).Key(7));
    v.Member(rt::Field("get_reward_at", &R::get_reward_at).Key(8));
    v.Member(rt::Field("look_at", &R::look_at).Key(9));
    v.Member(rt::Field("insert_datetime", &R::insert_datetime).Key(10));
    v.Member(rt::Field("last_update_datetime", &R::last_update_datetime).Key(11));
    // zq_point has key 7 here as in dashboard_corvel_tour, but rank has 12 instead of 8, and
    // sub_id is on the wire at key 1 while the tour entry ignores it. One record cannot be read as
    // the other.
    v.Member(rt::Field("rank", &R::rank).Key(12));
    v.Member(rt::Field("profileBackground", &R::profileBackground).Key(13));
    v.Member(rt::Field("profileBorder", &R::profileBorder).Key(14));
    v.Member(rt::Field("ceremoneyIdx", &R::ceremoneyIdx).Key(15));
    v.Member(rt::Field("ceremoneySpecial", &R::ceremoneySpecial).Key(16));
  }
};

// rewardDictionary: the rewards by rank.
struct Detail_Corvel_Tour : Base_Response {
  rt::NList<tb_corvel_tour> detailList;
  // An empty optional means that there is no dictionary at all, which differs from a dictionary
  // without the wanted rank. Test the optional first, then look up the rank. The value is a list,
  // so one rank can earn several items.
  std::optional<rt::Dictionary<int32_t, rt::NList<ItemTypeValue>>> rewardDictionary;

  template <class V>
  static void Describe(V& v) {
    using R = Detail_Corvel_Tour;
    v.Type(rt::RecordType("Corvel.Shared.Detail_Corvel_Tour").Base<Base_Response>());
    v.Member(rt::Field("detailList", &R::detailList).Key(0));
    v.Member(rt::Field("rewardDictionary", &R::rewardDictionary).Key(1));
  }
};

struct Reward_Corvel_Tour : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> itemInfo;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Corvel_Tour;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Corvel_Tour").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("itemInfo", &R::itemInfo).Key(3));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in tour_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::dashboard_corvel_tour);
// A record added to this header also needs an ENG_MESSAGE_PACK_RECORD line in the codec file, or
// users would refer to a plan that is not compiled there. These lines stand outside the namespace,
// hence the full names.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Corvel_Tour);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::tb_corvel_tour);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Detail_Corvel_Tour);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Corvel_Tour);
