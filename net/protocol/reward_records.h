// Answers of the small lobby operations: attendance and the daily, push, rating, advertisement,
// promotion, level-up and gift rewards; notices; another player's profile; the location check;
// the wallet; account deletion; owned items; and the winners' tip.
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

// Names the feature a location check is made for and is used by GEOInfo::contentsLoc. The numbers
// are written out, so reordering the list leaves the values alone; a new feature needs a number
// not yet taken, and 0 stays the "no feature" default.
RT_ENUM(GPS_CERT_LOCATION, int32_t,
        (_none, 0)(WALLET, 1)(ENTER_LEAGUE, 2)(PURCHASE, 3)(CASH_SPINNGO, 4)(GEM_SPINNGO, 5))

// attandanceTemplate, attandanceIndex and attandanceDay identify the attendance book and the
// current day and are sent back in GetReward_Attendance; rewardsInfo and rewardReceived are keyed
// by day; specialRewardDays and specialRewards describe the special rewards; enableReceive tells
// whether today's reward can be taken.
struct Attendance_Basic : Base_Response {
  int32_t attandanceTemplate = 0;
  int32_t bookLevel = 0;
  int32_t attandanceIndex = 0;
  // Starts out absent, which differs from present but empty, so test it before reading. Each day
  // maps to a list because one day can grant several rewards.
  std::optional<rt::Dictionary<int32_t, rt::NList<ItemTypeValue>>> rewardsInfo;
  // Optional on its own: the presence of rewardsInfo does not imply that this map is present, nor
  // that it has an entry for the same days.
  std::optional<rt::Dictionary<int32_t, bool>> rewardReceived;
  int32_t attandanceDay = 0;
  bool enableReceive = false;
  bool checkMemberGps = false;
  int32_t specialRewardDays = 0;
  std::optional<rt::Dictionary<int32_t, rt::NList<ItemTypeValue>>> specialRewards;

  // Hands the record's type, then its members, to whichever visitor is passed in; the visitor
  // decides what to do with names, member pointers and keys. A member added to the struct but not
  // listed here stays unknown to visitors.
  template <class V>
  static void Describe(V& v) {
    using R = Attendance_Basic;
    // Names the base record. The members inherited from Base_Response are not repeated here; the
    // list below covers only those this struct adds.
    v.Type(rt::RecordType("Corvel.Shared.Attendance_Basic").Base<Base_Response>());
    // The key is a member's identity on the wire. Renumbering it breaks the exchange with a peer
    // that uses the old number, while moving the declaration in the struct does not change it.
    v.Member(rt::Field("attandanceTemplate", &R::attandanceTemplate).Key(0));
    v.Member(rt::Field("bookLevel", &R::bookLevel).Key(1));
    v.Member(rt::Field("attandanceIndex", &R::attandanceIndex).Key(2));
    v.Member(rt::Field("rewardsInfo", &R::rewardsInfo).Key(3));
    v.Member(rt::Field("rewardReceived", &R::rewardReceived).Key(4));
    v.Member(rt::Field("attandanceDay", &R::attandanceDay).Key(5));
    v.Member(rt::Field("enableReceive", &R::enableReceive).Key(6));
    v.Member(rt::Field("checkMemberGps", &R::checkMemberGps).Key(7));
    v.Member(rt::Field("specialRewardDays", &R::specialRewardDays).Key(8));
    v.Member(rt::Field("specialRewards", &R::specialRewards).Key(9));
  }
};

// The day's rewards with their outcome block, the special rewards with a second outcome block
// (spChangedLevel, spChangedCurrency, spChangedItem), and the attendance state after the claim.
struct Reward_Basic_Attendance : Base_Response {
  int32_t attandanceTemplate = 0;
  int32_t attandanceIndex = 0;
  int32_t attandanceDay = 0;
  bool receiveSkip = false;
  rt::NList<ItemTypeValue> rewards;
  // The outcome block mixes two kinds of data. changedLevel and changedCurrency hold the state
  // after the change and can replace the known values; changedItem holds signed differences that
  // have to be added. With 5 pieces owned, a changeValue of 2 gives 7, and applying the same
  // answer twice would wrongly give 9.
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;
  // Kept apart from rewards and followed by its own outcome block of the same three types, so code
  // that handles the first block can handle this one too.
  rt::NList<ItemTypeValue> specialRewards;
  rt::Ref<InfoLevel> spChangedLevel;
  rt::Ref<Currency_Info> spChangedCurrency;
  rt::Ref<InfoItem> spChangedItem;
  // Nests a whole Attendance_Basic, which is itself a Base_Response. The nested record therefore
  // has its own copy of the common response fields, distinct from those of the outer answer.
  rt::Ref<Attendance_Basic> afterAttandance;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Basic_Attendance;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Basic_Attendance").Base<Base_Response>());
    v.Member(rt::Field("attandanceTemplate", &R::attandanceTemplate).Key(0));
    v.Member(rt::Field("attandanceIndex", &R::attandanceIndex).Key(1));
    v.Member(rt::Field("attandanceDay", &R::attandanceDay).Key(2));
    v.Member(rt::Field("receiveSkip", &R::receiveSkip).Key(3));
    v.Member(rt::Field("rewards", &R::rewards).Key(4));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(5));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(6));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(7));
    // Keys 8 to 11 repeat the order of keys 4 to 7: the list, then level, currency and items.
    v.Member(rt::Field("specialRewards", &R::specialRewards).Key(8));
    v.Member(rt::Field("spChangedLevel", &R::spChangedLevel).Key(9));
    v.Member(rt::Field("spChangedCurrency", &R::spChangedCurrency).Key(10));
    v.Member(rt::Field("spChangedItem", &R::spChangedItem).Key(11));
    v.Member(rt::Field("afterAttandance", &R::afterAttandance).Key(12));
  }
};

// The plainest reward answer: the granted list at key 0 and the outcome block at keys 1 to 3.
// Several records below vary this layout, so compare the keys before copying a Describe from one
// to another.
struct PushReward : Base_Response {
  // What was granted, for display or listing, as opposed to the resulting state in the members
  // below. For an ITEM entry, value 12 with amount 3 means three pieces of item 12; for GEM, value
  // 12 means twelve gems.
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = PushReward;
    v.Type(rt::RecordType("Corvel.Shared.PushReward").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(3));
  }
};

// No member has key 3.
struct Reward_Rate : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Rate;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Rate").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    // Key 4, not the 3 that PushReward uses for the same member. Closing the gap would move
    // changedItem to another place on the wire.
    v.Member(rt::Field("changedItem", &R::changedItem).Key(4));
  }
};

struct Reward_Daily : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  // Sits between the currency and item parts of the outcome, as its key does. That is why
  // changedItem has key 4 here.
  int32_t dailyRewardRemainSec = 0;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Daily;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Daily").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("dailyRewardRemainSec", &R::dailyRewardRemainSec).Key(3));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(4));
  }
};

struct Reward_Ad_View : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  // This count and the value after it travel at keys 3 and 4, which moves changedItem to key 5.
  int32_t adViewRemainCount = 0;
  int32_t adViewRemainSec = 0;
  rt::Ref<InfoItem> changedItem;

  // Outside the wire form.
  int32_t adViewMax = 0;
  // Like adViewMax, it is 0 in a freshly decoded record and means nothing until local code fills
  // it in.
  int32_t adViewIntervalMin = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Ad_View;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Ad_View").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("adViewRemainCount", &R::adViewRemainCount).Key(3));
    v.Member(rt::Field("adViewRemainSec", &R::adViewRemainSec).Key(4));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(5));
    // An ignored member is still described, so a visitor learns that it exists, but it has no key.
    // Giving it one would make it part of the message.
    v.Member(rt::Field("adViewMax", &R::adViewMax).Ignored());
    v.Member(rt::Field("adViewIntervalMin", &R::adViewIntervalMin).Ignored());
  }
};

struct Reward_Promo : Base_Response {
  int32_t promoType = 0;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Promo;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Promo").Base<Base_Response>());
    // promoType takes key 0, so the list and the outcome block each come one key later than in
    // PushReward: rewards 1, level 2, currency 3, items 4.
    v.Member(rt::Field("promoType", &R::promoType).Key(0));
    v.Member(rt::Field("rewards", &R::rewards).Key(1));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(2));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(3));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(4));
  }
};

struct Reward_Level_Up : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  // Spelled chagedItem here and in Describe. Generic code that reads changedItem from the other
  // reward records will not compile against this one.
  rt::Ref<InfoItem> chagedItem;
  // A second list, kept separate from rewards. Unlike the special rewards of
  // Reward_Basic_Attendance, it has no outcome block of its own.
  rt::NList<ItemTypeValue> adsExtraRewards;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Level_Up;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Level_Up").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("chagedItem", &R::chagedItem).Key(3));
    v.Member(rt::Field("adsExtraRewards", &R::adsExtraRewards).Key(4));
  }
};

// Has the same members and keys as PushReward but is a separate record with its own registered
// name, so a change to one does not reach the other.
struct Res_Claim_Gift_Reward : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Res_Claim_Gift_Reward;
    v.Type(rt::RecordType("Corvel.Shared.Res_Claim_Gift_Reward").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(3));
  }
};

// Not a response in itself: it has no Base_Response part because it travels as an element of
// NoticeList, which carries the common fields once for the whole list.
struct Notice {
  int32_t notice_id = 0;
  int32_t notice_type = 0;
  rt::NStr message_type;
  rt::NStr img_url;
  rt::NStr message;

  // Outside the wire form.
  rt::NStr not_Open_Day;

  template <class V>
  static void Describe(V& v) {
    using R = Notice;
    v.Type(rt::RecordType("Corvel.Shared.Notice"));
    v.Member(rt::Field("notice_id", &R::notice_id).Key(0));
    v.Member(rt::Field("notice_type", &R::notice_type).Key(1));
    v.Member(rt::Field("message_type", &R::message_type).Key(2));
    v.Member(rt::Field("img_url", &R::img_url).Key(3));
    v.Member(rt::Field("message", &R::message).Key(4));
    // Described but without a key, so a decoded notice leaves this text unset.
    v.Member(rt::Field("not_Open_Day", &R::not_Open_Day).Ignored());
  }
};

struct NoticeList : Base_Response {
  // Elements are held by value, each encoded with the keys of Notice, which are independent of key
  // 0 used here.
  rt::NList<Notice> noticeList;

  template <class V>
  static void Describe(V& v) {
    using R = NoticeList;
    v.Type(rt::RecordType("Corvel.Shared.NoticeList").Base<Base_Response>());
    v.Member(rt::Field("noticeList", &R::noticeList).Key(0));
  }
};

struct NoticeInfo : Base_Response {
  // Adds no members, yet needs its own Describe: otherwise name lookup would fall back to the one
  // inherited from Base_Response, and the record would be described under the base's name.
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.NoticeInfo").Base<Base_Response>());
  }
};

// Wraps the profile in a response, since Profile_User has no Base_Response part. Key 0 belongs to
// this wrapper; the nested profile numbers its own members from 0 again.
struct Profile_Res_User : Base_Response {
  rt::Ref<Profile_User> userProfile;

  template <class V>
  static void Describe(V& v) {
    using R = Profile_Res_User;
    v.Type(rt::RecordType("Corvel.Shared.Profile_Res_User").Base<Base_Response>());
    v.Member(rt::Field("userProfile", &R::userProfile).Key(0));
  }
};

struct Info_User_GEO : Base_Response {
  rt::NStr country;
  rt::NStr state;
  // False by default, so an answer that was never filled in does not read as certified.
  bool isCert = false;
  rt::DateTime updateDate;

  template <class V>
  static void Describe(V& v) {
    using R = Info_User_GEO;
    v.Type(rt::RecordType("Corvel.Shared.Info_User_GEO").Base<Base_Response>());
    v.Member(rt::Field("country", &R::country).Key(0));
    v.Member(rt::Field("state", &R::state).Key(1));
    v.Member(rt::Field("isCert", &R::isCert).Key(2));
    v.Member(rt::Field("updateDate", &R::updateDate).Key(3));
  }
};

// Carries the data of one check, without a Base_Response part, whereas Info_User_GEO is the
// answer-shaped record. The two share no members, so a change to one does not affect the other.
struct GEOInfo {
  // The kind of check performed.
  int32_t checkType = 0;
  // From the device's current or last location reading.
  float latitude = 0;
  // From the same reading.
  float longitude = 0;
  // Country code found by reverse geocoding of the reading.
  rt::NStr gpsCountry;
  // Subdivision (state) code found by reverse geocoding.
  rt::NStr gpsState;
  int32_t gpsCert = 0;
  int32_t stateRange = 0;
  // 1 unless the check ended with error 1, then 0.
  int32_t locationResult = 0;
  // Country the player entered by hand, when asked.
  rt::NStr inputCountry;
  // State the player entered by hand, when asked.
  rt::NStr inputState;
  // The check's error code (0 none).
  int32_t errCode = 0;
  // The feature that asked for the check.
  GPS_CERT_LOCATION contentsLoc = GPS_CERT_LOCATION::_none;
  // Time of the location reading, as UTC.
  rt::DateTime clientCheckTime;

  template <class V>
  static void Describe(V& v) {
    using R = GEOInfo;
    v.Type(rt::RecordType("Corvel.Shared.GEOInfo"));
    v.Member(rt::Field("checkType", &R::checkType).Key(0));
    // Single precision limits both coordinates: between 128 and 180 degrees neighbouring floats
    // are about 0.000015 degrees apart, roughly 1.7 metres at the equator. The default pair 0, 0
    // is also a real position, so it cannot serve as a mark for "no reading".
    v.Member(rt::Field("latitude", &R::latitude).Key(1));
    v.Member(rt::Field("longitude", &R::longitude).Key(2));
    v.Member(rt::Field("gpsCountry", &R::gpsCountry).Key(3));
    v.Member(rt::Field("gpsState", &R::gpsState).Key(4));
    v.Member(rt::Field("gpsCert", &R::gpsCert).Key(5));
    v.Member(rt::Field("stateRange", &R::stateRange).Key(6));
    // An unfilled record holds 0 here and 0 in errCode, so the 0 alone does not show that a check
    // failed. Whoever fills the record has to set both.
    v.Member(rt::Field("locationResult", &R::locationResult).Key(7));
    // The typed-in country and state have their own keys and do not overwrite the geocoded pair,
    // so both can be compared.
    v.Member(rt::Field("inputCountry", &R::inputCountry).Key(8));
    v.Member(rt::Field("inputState", &R::inputState).Key(9));
    v.Member(rt::Field("errCode", &R::errCode).Key(10));
    v.Member(rt::Field("contentsLoc", &R::contentsLoc).Key(11));
    v.Member(rt::Field("clientCheckTime", &R::clientCheckTime).Key(12));
  }
};

// Holds level, experience and balances directly instead of through InfoLevel and Currency_Info.
// All values are current totals, not differences.
struct MyWallet : Base_Response {
  int32_t level = 0;
  int32_t curExp = 0;
  int32_t maxExp = 0;
  // Real and bonus cash come separately and there is no member for their sum. To compare with
  // Currency_Info::cash, add them: 12.50 real and 2.50 bonus make 15.00. Decimal keeps such
  // amounts exact where a binary float would round.
  rt::Decimal realCash;
  rt::Decimal bonusCash;
  int64_t gem = 0;
  int32_t ticket = 0;

  template <class V>
  static void Describe(V& v) {
    using R = MyWallet;
    v.Type(rt::RecordType("Corvel.Shared.MyWallet").Base<Base_Response>());
    v.Member(rt::Field("level", &R::level).Key(0));
    v.Member(rt::Field("curExp", &R::curExp).Key(1));
    v.Member(rt::Field("maxExp", &R::maxExp).Key(2));
    v.Member(rt::Field("realCash", &R::realCash).Key(3));
    v.Member(rt::Field("bonusCash", &R::bonusCash).Key(4));
    v.Member(rt::Field("gem", &R::gem).Key(5));
    v.Member(rt::Field("ticket", &R::ticket).Key(6));
  }
};

// Adds one date to the common response. The member is a plain value, not an optional, so it has no
// separate "absent" state.
struct Account_Unreg : Base_Response {
  rt::DateTime unregDate;

  template <class V>
  static void Describe(V& v) {
    using R = Account_Unreg;
    v.Type(rt::RecordType("Corvel.Shared.Account_Unreg").Base<Base_Response>());
    v.Member(rt::Field("unregDate", &R::unregDate).Key(0));
  }
};

struct Response_User_Item : Base_Response {
  // Each entry gives the count held by one item instance, identified by itemUlid. These are
  // totals, unlike the ChangeItem entries of a reward, which name only the itemId and a
  // difference.
  rt::NList<UserItem> userItems;

  template <class V>
  static void Describe(V& v) {
    using R = Response_User_Item;
    v.Type(rt::RecordType("Corvel.Shared.Response_User_Item").Base<Base_Response>());
    v.Member(rt::Field("userItems", &R::userItems).Key(0));
  }
};

struct WinnersTip : Base_Response {
  // The winner's data arrives here. The flat members below with the same names as in Profile_User
  // are not filled by decoding, so read a received tip through profile.
  rt::Ref<Profile_User> profile;
  rt::NStr text1;
  rt::NStr text2;

  // Outside the wire form.
  int32_t idx = 0;
  rt::NStr accountUlid;
  rt::NStr nickname;
  int32_t photoIndex = 0;
  rt::NStr imgUrl;
  // Spelled as in Profile_User; UserInfo spells its counterpart profileBackground.
  int32_t profileBackgroud = 0;
  int32_t profileBorder = 0;

  template <class V>
  static void Describe(V& v) {
    using R = WinnersTip;
    v.Type(rt::RecordType("Corvel.Shared.WinnersTip").Base<Base_Response>());
    v.Member(rt::Field("profile", &R::profile).Key(0));
    v.Member(rt::Field("text1", &R::text1).Key(1));
    v.Member(rt::Field("text2", &R::text2).Key(2));
    // From here on no member has a key: only the profile and the two texts travel.
    v.Member(rt::Field("idx", &R::idx).Ignored());
    v.Member(rt::Field("accountUlid", &R::accountUlid).Ignored());
    v.Member(rt::Field("nickname", &R::nickname).Ignored());
    v.Member(rt::Field("photoIndex", &R::photoIndex).Ignored());
    v.Member(rt::Field("imgUrl", &R::imgUrl).Ignored());
    v.Member(rt::Field("profileBackgroud", &R::profileBackgroud).Ignored());
    v.Member(rt::Field("profileBorder", &R::profileBorder).Ignored());
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in reward_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Attendance_Basic);
// Every record of this header has one entry in this list and a matching one in the codec file. A
// new record needs both.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Basic_Attendance);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::PushReward);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Rate);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Daily);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Ad_View);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Promo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Level_Up);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Res_Claim_Gift_Reward);
// Listed although it is only sent inside NoticeList: an element type has a plan of its own.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Notice);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::NoticeList);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::NoticeInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Profile_Res_User);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_User_GEO);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::GEOInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::MyWallet);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Account_Unreg);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Response_User_Item);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::WinnersTip);
