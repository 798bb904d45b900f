// Small records that recur in almost every operation: a reward or cost as a typed value,
// balances, level and experience, inventory changes, owned items, player summaries and the
// enumerations that classify games, tiers and currencies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"

namespace Corvel::Shared {

RT_ENUM(REWARD_TYPE, int32_t,
        (_UNKNOWN, 0)(GEM, 1)(CASH, 2)(REAL_CASH, 3)(EXP, 4)(EXP_PER, 5)(TICKET, 6)(ITEM, 7)(
            VIP_POINT, 8)(BOX, 10)(EVENTPOINT, 98)(EVENTPOINT_CASH, 99)(EVENTPOINT_GEM,
                                                                        100)(CASH_RETURN, 101))

RT_ENUM(VIP_TIER, int32_t,
        (LOCK, -1)(NONE, 0)(BRONZE, 1)(SILVER, 2)(GOLD, 3)(PLATINUM, 4)(DIAMOND, 5)(WHITE_DIA, 6)(
            YELLOW_DIA, 7)(PINK_DIA, 8)(RAINBOW, 9)(MAX, 10))

RT_ENUM(GameType, int32_t, (ROZED, 1)(SOLITAIRE, 2)(BUBBLE, 3))

RT_ENUM(ENTRY_FEE_TYPE, int32_t, (NONE, 0)(GEM, 1)(CASH, 2))

RT_ENUM(LOBBY_CLASSIFICATION_TYPE, int32_t, (ALL, 0)(GEM, 1)(CASH, 2))

// 12 to 14 are not defined; NONE and LEAGUE_TUTORIAL count as tutorial leagues.
RT_ENUM(LEAGUE_CATEGORY, int32_t,
        (NONE, 0)(BASIC, 1)(EVENT, 2)(RECOMMEND, 3)(LEAGUE_TUTORIAL, 4)(PRACTICE, 5)(FRIENDS, 6)(
            FREE_ENTRY, 7)(FREE_ROLL, 8)(SPIN_N_GO, 9)(TIME_GUARANTEED, 10)(WIN_UP_TO_BC,
                                                                            11)(ADS_ENTRY, 15))

// Balances after a change; cash is the sum of real and bonus cash. The prev_ members are
// local slots for the balances before a change and never travel.
struct Currency_Info {
  rt::Decimal cash;
  int64_t gem = 0;
  int32_t ticket = 0;
  rt::Decimal cash_real;
  rt::Decimal cash_bonus;

  rt::Decimal prev_cash;
  int64_t prev_gem = 0;
  int32_t prev_ticket = 0;
  rt::Decimal prev_cash_real;
  rt::Decimal prev_cash_bonus;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Currency_Info"));
    v.Member(rt::Field("cash", &Currency_Info::cash).Key(0));
    v.Member(rt::Field("gem", &Currency_Info::gem).Key(1));
    v.Member(rt::Field("ticket", &Currency_Info::ticket).Key(2));
    v.Member(rt::Field("cash_real", &Currency_Info::cash_real).Key(3));
    v.Member(rt::Field("cash_bonus", &Currency_Info::cash_bonus).Key(4));
    v.Member(rt::Field("prev_cash", &Currency_Info::prev_cash).Ignored());
    v.Member(rt::Field("prev_gem", &Currency_Info::prev_gem).Ignored());
    v.Member(rt::Field("prev_ticket", &Currency_Info::prev_ticket).Ignored());
    v.Member(rt::Field("prev_cash_real", &Currency_Info::prev_cash_real).Ignored());
    v.Member(rt::Field("prev_cash_bonus", &Currency_Info::prev_cash_bonus).Ignored());
  }
};

// A reward or a cost. For currencies and points `value` is the quantity; for ITEM it is the
// item id and `amount` the pieces gained or lost. `before` and `after` are local display
// slots that never travel.
struct ItemTypeValue {
  REWARD_TYPE type = REWARD_TYPE::_UNKNOWN;
  rt::Decimal value;
  int32_t amount = 0;

  rt::Ref<Currency_Info> before;
  rt::Ref<Currency_Info> after;

  ItemTypeValue() = default;
  ItemTypeValue(REWARD_TYPE t, rt::Decimal v) : type(t), value(v) {}
  ItemTypeValue(REWARD_TYPE t, rt::Decimal v, int32_t a) : type(t), value(v), amount(a) {}
  // The managed copy constructor: type and value only, amount stays 0. It takes a pointer
  // so that it is never mistaken for the C++ copy (which keeps every member); a null source
  // fails as the managed one does.
  explicit ItemTypeValue(const ItemTypeValue* src);

  // type, value and amount; before and after are not copied.
  ItemTypeValue Clone() const;
  // "ItemTypeValue: Type:{0} Value:{1} Amount:{2}".
  std::string ToString() const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.ItemTypeValue"));
    v.Member(rt::Field("type", &ItemTypeValue::type).Key(0));
    v.Member(rt::Field("value", &ItemTypeValue::value).Key(1));
    v.Member(rt::Field("amount", &ItemTypeValue::amount).Key(2));
    v.Member(rt::Field("before", &ItemTypeValue::before).Ignored());
    v.Member(rt::Field("after", &ItemTypeValue::after).Ignored());
  }
};

// Level and experience after a change; realGetExp is a local slot for the experience gained.
struct InfoLevel {
  int32_t level = 0;
  int32_t curExp = 0;
  int32_t maxExp = 0;
  int32_t realGetExp = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.InfoLevel"));
    v.Member(rt::Field("level", &InfoLevel::level).Key(0));
    v.Member(rt::Field("curExp", &InfoLevel::curExp).Key(1));
    v.Member(rt::Field("maxExp", &InfoLevel::maxExp).Key(2));
    v.Member(rt::Field("realGetExp", &InfoLevel::realGetExp).Ignored());
  }
};

// The signed change of the owned count of one catalogue item.
struct ChangeItem {
  int32_t itemId = 0;
  int32_t changeValue = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.ChangeItem"));
    v.Member(rt::Field("itemId", &ChangeItem::itemId).Key(0));
    v.Member(rt::Field("changeValue", &ChangeItem::changeValue).Key(1));
  }
};

struct InfoItem {
  rt::NList<ChangeItem> changeItems;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.InfoItem"));
    v.Member(rt::Field("changeItems", &InfoItem::changeItems).Key(0));
  }
};

// An owned item instance.
struct UserItem {
  rt::NStr itemUlid;
  int32_t itemId = 0;
  int32_t itemCount = 0;

  UserItem() = default;
  UserItem(rt::NStr ulid, int32_t id, int32_t count)
      : itemUlid(std::move(ulid)), itemId(id), itemCount(count) {}

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.UserItem"));
    v.Member(rt::Field("itemUlid", &UserItem::itemUlid).Key(0));
    v.Member(rt::Field("itemId", &UserItem::itemId).Key(1));
    v.Member(rt::Field("itemCount", &UserItem::itemCount).Key(2));
  }
};

// A managed value type: nil is no valid encoding of it.
struct UserInventory {
  rt::NStr account_ulid;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.UserInventory").Marker("struct"));
    v.Member(rt::Field("account_ulid", &UserInventory::account_ulid).Key(0));
  }
};

// The signed-in player's own summary, sent on lobby entry.
struct UserInfo {
  rt::NStr accountUlid;
  bool isMember = false;
  rt::NStr nickname;
  int32_t photoIndex = 0;
  rt::NStr imgUrl;
  int32_t profileBackground = 0;
  int32_t profileBorder = 0;
  int32_t ceremoneyIdx = 0;
  int32_t ceremoneySpecial = 0;
  int32_t level = 0;
  int32_t curExp = 0;
  int32_t maxExp = 0;
  rt::Decimal cash;
  int64_t gem = 0;
  int32_t ticket = 0;
  VIP_TIER vipTier = VIP_TIER::NONE;
  int32_t userVersion = 0;
  rt::DateTime accountRegDate;
  int32_t userInterstitialAdditional = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.UserInfo"));
    v.Member(rt::Field("accountUlid", &UserInfo::accountUlid).Key(0));
    v.Member(rt::Field("isMember", &UserInfo::isMember).Key(1));
    v.Member(rt::Field("nickname", &UserInfo::nickname).Key(2));
    v.Member(rt::Field("photoIndex", &UserInfo::photoIndex).Key(3));
    v.Member(rt::Field("imgUrl", &UserInfo::imgUrl).Key(4));
    v.Member(rt::Field("profileBackground", &UserInfo::profileBackground).Key(5));
    v.Member(rt::Field("profileBorder", &UserInfo::profileBorder).Key(6));
    v.Member(rt::Field("ceremoneyIdx", &UserInfo::ceremoneyIdx).Key(7));
    v.Member(rt::Field("ceremoneySpecial", &UserInfo::ceremoneySpecial).Key(8));
    v.Member(rt::Field("level", &UserInfo::level).Key(9));
    v.Member(rt::Field("curExp", &UserInfo::curExp).Key(10));
    v.Member(rt::Field("maxExp", &UserInfo::maxExp).Key(11));
    v.Member(rt::Field("cash", &UserInfo::cash).Key(12));
    v.Member(rt::Field("gem", &UserInfo::gem).Key(13));
    v.Member(rt::Field("ticket", &UserInfo::ticket).Key(14));
    v.Member(rt::Field("vipTier", &UserInfo::vipTier).Key(15));
    v.Member(rt::Field("userVersion", &UserInfo::userVersion).Key(16));
    v.Member(rt::Field("accountRegDate", &UserInfo::accountRegDate).Key(17));
    v.Member(
        rt::Field("userInterstitialAdditional", &UserInfo::userInterstitialAdditional).Key(18));
  }
};

// Another player's public profile; eloInfo is the rating per game type and entry-fee currency.
struct Profile_User {
  using EloTable = rt::Dictionary<GameType, rt::Dictionary<ENTRY_FEE_TYPE, int32_t>>;

  rt::NStr accountUlid;
  rt::NStr nickname;
  int32_t photoIndex = 0;
  rt::NStr imgUrl;
  int32_t profileBackgroud = 0;
  int32_t profileBorder = 0;
  int32_t ceremoneyIndex = 0;
  int32_t ceremoneySpecial = 0;
  int32_t level = 0;
  VIP_TIER vipTier = VIP_TIER::NONE;
  int32_t userVersion = 0;
  rt::DateTime accountRegDate;
  int32_t userInterstitialAdditional = 0;
  // Absent (nil) until the server sends one.
  std::optional<EloTable> eloInfo;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Profile_User"));
    v.Member(rt::Field("accountUlid", &Profile_User::accountUlid).Key(0));
    v.Member(rt::Field("nickname", &Profile_User::nickname).Key(1));
    v.Member(rt::Field("photoIndex", &Profile_User::photoIndex).Key(2));
    v.Member(rt::Field("imgUrl", &Profile_User::imgUrl).Key(3));
    v.Member(rt::Field("profileBackgroud", &Profile_User::profileBackgroud).Key(4));
    v.Member(rt::Field("profileBorder", &Profile_User::profileBorder).Key(5));
    v.Member(rt::Field("ceremoneyIndex", &Profile_User::ceremoneyIndex).Key(6));
    v.Member(rt::Field("ceremoneySpecial", &Profile_User::ceremoneySpecial).Key(7));
    v.Member(rt::Field("level", &Profile_User::level).Key(8));
    v.Member(rt::Field("vipTier", &Profile_User::vipTier).Key(9));
    v.Member(rt::Field("userVersion", &Profile_User::userVersion).Key(10));
    v.Member(rt::Field("accountRegDate", &Profile_User::accountRegDate).Key(11));
    v.Member(
        rt::Field("userInterstitialAdditional", &Profile_User::userInterstitialAdditional).Key(12));
    v.Member(rt::Field("eloInfo", &Profile_User::eloInfo).Key(99));
  }
};

// A top winner of a spin-and-go league.
struct Winner_Spin_And_Go_Top : Profile_User {
  rt::Ref<ItemTypeValue> reward;
  rt::DateTime rewardTime;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Winner_Spin_And_Go_Top").Base<Profile_User>());
    v.Member(rt::Field("reward", &Winner_Spin_And_Go_Top::reward).Key(100));
    v.Member(rt::Field("rewardTime", &Winner_Spin_And_Go_Top::rewardTime).Key(101));
  }
};

// A key and value pair of texts.
struct Conditions {
  rt::NStr key;
  rt::NStr value;

  Conditions() = default;
  Conditions(rt::NStr k, rt::NStr v) : key(std::move(k)), value(std::move(v)) {}

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.Conditions"));
    v.Member(rt::Field("key", &Conditions::key).Key(0));
    v.Member(rt::Field("value", &Conditions::value).Key(1));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in shared_values_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Currency_Info);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::ItemTypeValue);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::InfoLevel);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::ChangeItem);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::InfoItem);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::UserItem);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::UserInventory);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::UserInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Profile_User);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Winner_Spin_And_Go_Top);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Conditions);
