// VIP records (tier, points, benefits per tier, tier-down warning, mileage), the gem-to-cash
// exchange, personal paybacks, the cash mine and the cash bounce-back.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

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
#include "net/protocol/shop_products.h"

namespace Corvel::Shared {

// Describes the VIP, exchange, payback, cash-mine and bounce-back messages as structs that hold
// values and no logic. The answers derive from Base_Response, whose keys are 100 to 106, and
// number their own members from 0, so those must stay below 100. Records without the base, such as
// Benefits_Vip, Payback_User and Info_Cash_Mine, travel inside an answer. Describe reports the
// type and then the members, and a member marked Ignored() has to be filled by local code.
// VIP_UNLOCK_TYPE is not the type of any member here; it appears by name in the text of
// VipInfo::tierUnlockCondition.
RT_ENUM(VIP_UNLOCK_TYPE, int32_t, (PLAY, 0)(LEVELUP, 1))

RT_ENUM(CASH_BOUNCE_BACK_CLAIM_TYPE, int32_t, (FREE, 0)(DEPOSIT, 1))

// The benefits of one tier (values of dicBenefits, keyed by VIP_TIER) and the tier's point and
// purchase ranges (keys 50 to 54).
struct Benefits_Vip {
  int32_t attendanceBookLv = 0;
  rt::Decimal rakebackBonus;
  int32_t freerollMore = 0;
  int32_t adsFreeMore = 0;
  int32_t minigameTicketEveryday = 0;
  int32_t specialOffer = 0;
  rt::NList<ItemTypeValue> listExclusiveItems;
  int32_t exchangeCount = 0;
  bool vipAmbassador = false;
  rt::Decimal vipBounceBackRate;
  rt::Decimal vipBounceBackMultifly;
  // A tier is bounded twice, by points and by purchases. The point bounds are int32_t and the
  // purchase bounds are rt::Decimal, so the two checks work on different types and neither range
  // can stand in for the other.
  int32_t vipPointStart = 0;
  int32_t vipPointEnd = 0;
  rt::Decimal purchasePointStart;
  rt::Decimal purchasePointEnd;
  rt::Decimal needKeepPurchase;

  // Outside the wire form.
  int32_t exclusiveBadgeCount = 0;
  int32_t exclusiveAvatarCount = 0;
  rt::Decimal _mileageAccrual;

  template <class V>
  static void Describe(V& v) {
    using R = Benefits_Vip;
    v.Type(rt::RecordType("Corvel.Shared.Benefits_Vip"));
    v.Member(rt::Field("attendanceBookLv", &R::attendanceBookLv).Key(0));
    v.Member(rt::Field("rakebackBonus", &R::rakebackBonus).Key(1));
    v.Member(rt::Field("freerollMore", &R::freerollMore).Key(2));
    v.Member(rt::Field("adsFreeMore", &R::adsFreeMore).Key(3));
    v.Member(rt::Field("minigameTicketEveryday", &R::minigameTicketEveryday).Key(4));
    v.Member(rt::Field("specialOffer", &R::specialOffer).Key(5));
    v.Member(rt::Field("listExclusiveItems", &R::listExclusiveItems).Key(6));
    v.Member(rt::Field("exchangeCount", &R::exchangeCount).Key(7));
    v.Member(rt::Field("vipAmbassador", &R::vipAmbassador).Key(8));
    v.Member(rt::Field("vipBounceBackRate", &R::vipBounceBackRate).Key(9));
    v.Member(rt::Field("vipBounceBackMultifly", &R::vipBounceBackMultifly).Key(10));
    // The ranges begin at key 50, which leaves 11 to 49 without a member. A further benefit can
    // take key 11 without moving them. Closing the gap instead would change the keys of five
    // members.
    v.Member(rt::Field("vipPointStart", &R::vipPointStart).Key(50));
    v.Member(rt::Field("vipPointEnd", &R::vipPointEnd).Key(51));
    v.Member(rt::Field("purchasePointStart", &R::purchasePointStart).Key(52));
    v.Member(rt::Field("purchasePointEnd", &R::purchasePointEnd).Key(53));
    v.Member(rt::Field("needKeepPurchase", &R::needKeepPurchase).Key(54));
    // These three do not arrive with dicBenefits. A count of 0 can therefore mean that local code
    // has not worked it out yet, not that the tier has no exclusive badge or avatar.
    v.Member(rt::Field("exclusiveBadgeCount", &R::exclusiveBadgeCount).Ignored());
    v.Member(rt::Field("exclusiveAvatarCount", &R::exclusiveAvatarCount).Ignored());
    v.Member(rt::Field("_mileageAccrual", &R::_mileageAccrual).Ignored());
  }
};

// No member has keys 9, 10, 12 to 14 or 22 to 97.
struct VipInfo : Base_Response {
  // This has the same type as the keys of dicBenefits, so it can be used directly to look up the
  // benefits of the current tier. It starts as NONE, and a lookup has to allow for a tier that has
  // no entry.
  VIP_TIER VipTier = VIP_TIER::NONE;
  int32_t VipPoint = 0;
  int32_t NextTierVipPoint = 0;
  rt::Decimal PurchasePoint;
  rt::Decimal NextTierPurchasePoint;
  // The player is warned that the tier will drop.
  bool warningTierDown = false;
  rt::Decimal currentKeepPurchase;
  rt::Decimal needKeepPurchase;
  rt::NStr warningLimitDay;
  // The VIP offer product.
  rt::Ref<dashboard_product> VipOffer;
  // Reading a tier's benefits takes two checks: whether the optional holds a dictionary, and
  // whether the dictionary holds the tier. A new VipInfo has an empty optional, which is not the
  // same as a dictionary with no entries.
  std::optional<rt::Dictionary<VIP_TIER, rt::Ref<Benefits_Vip>>> dicBenefits;
  // The tier changed with this answer.
  bool changedTier = false;
  // This list belongs to the answer as a whole. Benefits_Vip::listExclusiveItems has the same
  // element type but belongs to one tier, so filling one does not fill the other.
  rt::NList<ItemTypeValue> exclusiveItems;
  int32_t exchangePerDay = 0;
  int32_t exchangeEnableCount = 0;
  // Seconds until the exchange allowance resets, counted from receipt.
  int32_t exchangeRemainInitSec = 0;
  int32_t exchangeDiscountPer = 0;
  // VIP points earned per unit of cash entry fee (shown to the player).
  int32_t vippoint_per_entrycash = 0;
  // Two parts joined by ":": the first is the name of a VIP_UNLOCK_TYPE value (LEVELUP when it does
  // not parse), the second the argument of the unlock text.
  rt::NStr tierUnlockCondition;

  // Outside the wire form.
  int32_t AttendanceCount = 0;
  int32_t AttendancePer = 0;
  int32_t AttendanceCountMax = 0;
  int32_t AttendanceRwdPnt = 0;
  rt::Decimal EntryFeeAccum;
  rt::Decimal EntryFeePer;
  rt::Decimal EntryFeeAccumMax;
  int32_t EntryFeeRwdPnt = 0;
  rt::Decimal vipMileageLastMonth;
  rt::Decimal MileageCashback;
  rt::Decimal MileagePercentage;
  rt::DateTime MileageEndDateTime;
  rt::Decimal MileageCashbackAdded;
  rt::Decimal MileageCashbackPrev;

  template <class V>
  static void Describe(V& v) {
    using R = VipInfo;
    v.Type(rt::RecordType("Corvel.Shared.VipInfo").Base<Base_Response>());
    v.Member(rt::Field("VipTier", &R::VipTier).Key(0));
    v.Member(rt::Field("VipPoint", &R::VipPoint).Key(1));
    v.Member(rt::Field("NextTierVipPoint", &R::NextTierVipPoint).Key(2));
    v.Member(rt::Field("PurchasePoint", &R::PurchasePoint).Key(3));
    v.Member(rt::Field("NextTierPurchasePoint", &R::NextTierPurchasePoint).Key(4));
    v.Member(rt::Field("warningTierDown", &R::warningTierDown).Key(5));
    v.Member(rt::Field("currentKeepPurchase", &R::currentKeepPurchase).Key(6));
    v.Member(rt::Field("needKeepPurchase", &R::needKeepPurchase).Key(7));
    v.Member(rt::Field("warningLimitDay", &R::warningLimitDay).Key(8));
    v.Member(rt::Field("VipOffer", &R::VipOffer).Key(11));
    v.Member(rt::Field("dicBenefits", &R::dicBenefits).Key(15));
    v.Member(rt::Field("changedTier", &R::changedTier).Key(16));
    v.Member(rt::Field("exclusiveItems", &R::exclusiveItems).Key(17));
    v.Member(rt::Field("exchangePerDay", &R::exchangePerDay).Key(18));
    v.Member(rt::Field("exchangeEnableCount", &R::exchangeEnableCount).Key(19));
    // The value is a duration and not a point in time, so the moment of receipt has to be kept
    // with it. With 3600 received and 600 seconds gone since then, 3000 are left. Reading the
    // member again later without that moment would show the full 3600.
    v.Member(rt::Field("exchangeRemainInitSec", &R::exchangeRemainInitSec).Key(20));
    v.Member(rt::Field("exchangeDiscountPer", &R::exchangeDiscountPer).Key(21));
    // Keys 98 and 99 are the last two below the base's 100. Another member of this record has to
    // go into the gap from 22 to 97 or one of the smaller gaps, because 100 to 106 would collide
    // with the inherited members.
    v.Member(rt::Field("vippoint_per_entrycash", &R::vippoint_per_entrycash).Key(98));
    // For example, "PLAY:5" gives PLAY with the argument 5, and "OTHER:5" gives LEVELUP with the
    // argument 5, since OTHER names no value of the enum. The names of VIP_UNLOCK_TYPE are thus
    // part of the exchanged data: renaming PLAY would turn such a text into LEVELUP without any
    // error.
    v.Member(rt::Field("tierUnlockCondition", &R::tierUnlockCondition).Key(99));
    // From here on no member has a key, so the attendance, entry-fee and mileage values do not
    // come from a received VipInfo. After reading one they still have the values they had in the
    // record before, which are the initial ones in a new record.
    v.Member(rt::Field("AttendanceCount", &R::AttendanceCount).Ignored());
    v.Member(rt::Field("AttendancePer", &R::AttendancePer).Ignored());
    v.Member(rt::Field("AttendanceCountMax", &R::AttendanceCountMax).Ignored());
    v.Member(rt::Field("AttendanceRwdPnt", &R::AttendanceRwdPnt).Ignored());
    v.Member(rt::Field("EntryFeeAccum", &R::EntryFeeAccum).Ignored());
    v.Member(rt::Field("EntryFeePer", &R::EntryFeePer).Ignored());
    v.Member(rt::Field("EntryFeeAccumMax", &R::EntryFeeAccumMax).Ignored());
    v.Member(rt::Field("EntryFeeRwdPnt", &R::EntryFeeRwdPnt).Ignored());
    v.Member(rt::Field("vipMileageLastMonth", &R::vipMileageLastMonth).Ignored());
    v.Member(rt::Field("MileageCashback", &R::MileageCashback).Ignored());
    v.Member(rt::Field("MileagePercentage", &R::MileagePercentage).Ignored());
    v.Member(rt::Field("MileageEndDateTime", &R::MileageEndDateTime).Ignored());
    v.Member(rt::Field("MileageCashbackAdded", &R::MileageCashbackAdded).Ignored());
    v.Member(rt::Field("MileageCashbackPrev", &R::MileageCashbackPrev).Ignored());
  }
};

// Carries the tier-down warning as an answer of its own. warningTierDown, needKeepPurchase and
// warningLimitDay have the same names and types as in VipInfo, but the keys 1, 3 and 4 instead of
// 5, 7 and 8. Values can be copied between the two member by member, never by key.
struct Info_Vip_Tier_Down : Base_Response {
  VIP_TIER currentTier = VIP_TIER::NONE;
  bool warningTierDown = false;
  rt::Decimal accumKeepPurchase;
  rt::Decimal needKeepPurchase;
  // The day is text and not an rt::DateTime, so it has to be parsed before it can be compared with
  // a date. The same holds for the member of this name in VipInfo.
  rt::NStr warningLimitDay;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Vip_Tier_Down;
    v.Type(rt::RecordType("Corvel.Shared.Info_Vip_Tier_Down").Base<Base_Response>());
    v.Member(rt::Field("currentTier", &R::currentTier).Key(0));
    v.Member(rt::Field("warningTierDown", &R::warningTierDown).Key(1));
    v.Member(rt::Field("accumKeepPurchase", &R::accumKeepPurchase).Key(2));
    v.Member(rt::Field("needKeepPurchase", &R::needKeepPurchase).Key(3));
    v.Member(rt::Field("warningLimitDay", &R::warningLimitDay).Key(4));
  }
};

// Joins one amount with a Currency_Info and an InfoItem at keys 1 and 2.
// Pot_Res_Vip_Cash_Bounce_Back_Claim uses the same two keys for the same two types, but has a list
// of rewards at key 0 where this record has a single decimal.
struct Mileage_Received_Vip : Base_Response {
  rt::Decimal mileage;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Mileage_Received_Vip;
    v.Type(rt::RecordType("Corvel.Shared.Mileage_Received_Vip").Base<Base_Response>());
    v.Member(rt::Field("mileage", &R::mileage).Key(0));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(1));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(2));
  }
};

struct Info_Exchange : Base_Response {
  int32_t enableExchangeCount = 0;
  int32_t exchangeDiscount = 0;
  // Offered exchanges as pairs (cash amount, gem price), the two arguments of ExchangeReq.
  rt::NList<std::tuple<rt::Decimal, int32_t>> exchangeList;
  int32_t remainInitSec = 0;
  // Balances after an exchange.
  rt::Ref<Currency_Info> cahngedCurrency;
  rt::NList<ItemTypeValue> inoutValues;

  // Outside the wire form.
  int32_t exchangePerDay = 0;
  int32_t exchangeCound = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Exchange;
    v.Type(rt::RecordType("Corvel.Shared.Info_Exchange").Base<Base_Response>());
    v.Member(rt::Field("enableExchangeCount", &R::enableExchangeCount).Key(0));
    v.Member(rt::Field("exchangeDiscount", &R::exchangeDiscount).Key(1));
    // Tuple elements have no names, so their position alone carries the meaning. An entry (5, 120)
    // offers 5 in cash for 120 gems, and ExchangeReq takes the two values in that order.
    v.Member(rt::Field("exchangeList", &R::exchangeList).Key(2));
    v.Member(rt::Field("remainInitSec", &R::remainInitSec).Key(3));
    v.Member(rt::Field("cahngedCurrency", &R::cahngedCurrency).Key(4));
    v.Member(rt::Field("inoutValues", &R::inoutValues).Key(5));
    // VipInfo sends a member of this name at key 18, but here it stays local. A received
    // Info_Exchange therefore says nothing about the daily number, and a 0 must not be read as no
    // exchanges per day.
    v.Member(rt::Field("exchangePerDay", &R::exchangePerDay).Ignored());
    v.Member(rt::Field("exchangeCound", &R::exchangeCound).Ignored());
  }
};

// Describes one payback: its amounts and times, the rule for its rate and its instalments.
// rateMethod decides which of rateFix, rateSections and rateProducts counts, so the others must
// not be used just because they hold values. The keys come in blocks, 0 to 4, 10 to 12, 20 to 32,
// 40 and 50 to 52. A new member can take the next key of its block, such as 5 or 13, without
// moving the others.
struct Payback_User {
  int32_t paybackId = 0;
  int32_t orderId = 0;
  rt::Decimal mileage;
  rt::Decimal mileageLimit;
  int32_t runTimeMin = 0;
  int32_t paybackStep = 0;
  rt::DateTime endDisplayTime;
  rt::DateTime endDatetime;
  rt::Decimal rateMax;
  // How the payback rate is found: 0 fixed (rateFix), 1 by deposit section (rateSections), 2 by
  // product (rateProducts), 3 by product with rateFix when the product has none, 4 none.
  int32_t rateMethod = 0;
  rt::Decimal rateFix;
  // Sections (from, to, rate): the first section with from ≤ deposit < to gives the rate.
  rt::NList<std::tuple<rt::Decimal, rt::Decimal, rt::Decimal>> rateSections;
  // Pairs (product id, rate).
  rt::NList<std::tuple<int32_t, rt::Decimal>> rateProducts;
  rt::Decimal installmentBonusRate;
  rt::Decimal installmentBonusMileage;
  // Pairs (instalment number, amount); entry n−1 describes instalment n.
  rt::NList<std::tuple<int32_t, rt::Decimal>> installmentInfo;
  int32_t currentInstallmentCount = 0;
  int32_t nextInstallmentCount = 0;
  rt::DateTime nextInstallmentDateTime;
  int32_t nextInstallmentRemainSec = 0;
  rt::Decimal nextInstallmentGetBC;
  rt::NStr resourceName;
  rt::Decimal mileageRate;
  rt::Decimal mileagePrev;
  rt::Decimal mileageAdded;

  // Outside the wire form.
  rt::DateTime paybackDateTime;
  rt::DateTime installmentDateTime;
  int32_t reactiveWaitMin = 0;
  rt::DateTime reactiveDateTime;
  bool existsDB = false;

  template <class V>
  static void Describe(V& v) {
    using R = Payback_User;
    v.Type(rt::RecordType("Corvel.Shared.Payback_User"));
    v.Member(rt::Field("paybackId", &R::paybackId).Key(0));
    v.Member(rt::Field("orderId", &R::orderId).Key(1));
    v.Member(rt::Field("mileage", &R::mileage).Key(2));
    v.Member(rt::Field("mileageLimit", &R::mileageLimit).Key(3));
    v.Member(rt::Field("runTimeMin", &R::runTimeMin).Key(4));
    v.Member(rt::Field("paybackStep", &R::paybackStep).Key(10));
    v.Member(rt::Field("endDisplayTime", &R::endDisplayTime).Key(11));
    v.Member(rt::Field("endDatetime", &R::endDatetime).Key(12));
    v.Member(rt::Field("rateMax", &R::rateMax).Key(20));
    // The initial value 0 is a real method and not a missing one. A record in which nothing has
    // set the method reads as a fixed rate taken from rateFix; a payback without a rate has to say
    // 4.
    v.Member(rt::Field("rateMethod", &R::rateMethod).Key(21));
    v.Member(rt::Field("rateFix", &R::rateFix).Key(22));
    // The upper bound is exclusive, so adjoining sections can share a number. With (0, 100, 0.1)
    // and (100, 500, 0.2), a deposit of 100 gets 0.2 and one of 500 matches neither. Where
    // sections overlap, their order in the list decides. All three elements have one type, so
    // swapped bounds would still compile.
    v.Member(rt::Field("rateSections", &R::rateSections).Key(23));
    // Methods 2 and 3 both search this list by product id and differ when the id is missing. With
    // the single pair (7, 0.2) and a rateFix of 0.05, product 8 gets 0.05 under method 3, while
    // method 2 has no such fallback.
    v.Member(rt::Field("rateProducts", &R::rateProducts).Key(24));
    v.Member(rt::Field("installmentBonusRate", &R::installmentBonusRate).Key(25));
    v.Member(rt::Field("installmentBonusMileage", &R::installmentBonusMileage).Key(26));
    // Instalment numbers start at 1 and list positions at 0, so instalment 3 is entry 2. A number
    // of 0 has no entry, and subtracting 1 from it would give an index of -1. The list must stay
    // in the order of the numbers for this to hold.
    v.Member(rt::Field("installmentInfo", &R::installmentInfo).Key(27));
    v.Member(rt::Field("currentInstallmentCount", &R::currentInstallmentCount).Key(28));
    v.Member(rt::Field("nextInstallmentCount", &R::nextInstallmentCount).Key(29));
    // The next instalment is given both as a date-time and, at key 31, as a number of seconds.
    // They are separate values on the wire, and nothing in this record keeps them in agreement
    // when just one is changed.
    v.Member(rt::Field("nextInstallmentDateTime", &R::nextInstallmentDateTime).Key(30));
    v.Member(rt::Field("nextInstallmentRemainSec", &R::nextInstallmentRemainSec).Key(31));
    v.Member(rt::Field("nextInstallmentGetBC", &R::nextInstallmentGetBC).Key(32));
    v.Member(rt::Field("resourceName", &R::resourceName).Key(40));
    v.Member(rt::Field("mileageRate", &R::mileageRate).Key(50));
    v.Member(rt::Field("mileagePrev", &R::mileagePrev).Key(51));
    v.Member(rt::Field("mileageAdded", &R::mileageAdded).Key(52));
    // existsDB and the times listed here are local. In a newly built record that is then read from
    // a message, existsDB is still false whatever the sender held, so it tells nothing about the
    // sender's state.
    v.Member(rt::Field("paybackDateTime", &R::paybackDateTime).Ignored());
    v.Member(rt::Field("installmentDateTime", &R::installmentDateTime).Ignored());
    v.Member(rt::Field("reactiveWaitMin", &R::reactiveWaitMin).Ignored());
    v.Member(rt::Field("reactiveDateTime", &R::reactiveDateTime).Ignored());
    v.Member(rt::Field("existsDB", &R::existsDB).Ignored());
  }
};

// Has the layout of Mileage_Received_Vip, with its own data at key 0, Currency_Info at 1 and
// InfoItem at 2, although the members are named infoCurrency and chagedItem. Each Key() number is
// given apart from the name, so a different member name does not by itself move a value to another
// key.
struct Payback_Personal : Base_Response {
  rt::Ref<Payback_User> paybackedInfo;
  rt::Ref<Currency_Info> infoCurrency;
  rt::Ref<InfoItem> chagedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Payback_Personal;
    v.Type(rt::RecordType("Corvel.Shared.Payback_Personal").Base<Base_Response>());
    v.Member(rt::Field("paybackedInfo", &R::paybackedInfo).Key(0));
    v.Member(rt::Field("infoCurrency", &R::infoCurrency).Key(1));
    v.Member(rt::Field("chagedItem", &R::chagedItem).Key(2));
  }
};

// Shows one mine from one player's side: the progress of the mine together with the player's own
// pickaxes, score and rewards. CashMine holds these records in a list, while Members_Cash_Mine and
// Collect_Cash_Mine each refer to one, so a changed key here alters all three answers.
struct Info_Cash_Mine {
  ENTRY_FEE_TYPE entryFeeType = ENTRY_FEE_TYPE::NONE;
  // The mine, argument mineIdx of the cash-mine operations.
  int32_t mineIdx = 0;
  // The player's group in the mine, argument groupId.
  int32_t groupId = 0;
  int32_t currentMiningGauge = 0;
  // Both gauges are int32_t and start at 0. A fill level computed from them needs a check for a
  // maximum of 0, and the order of the operations matters: 30 / 120 gives 0 in integers, while 30
  // * 100 / 120 gives 25.
  int32_t maxMiningGauge = 0;
  rt::DateTime eventEndDate;
  // The player's pickaxes.
  int32_t myPickax = 0;
  int32_t myScore = 0;
  rt::Decimal myContributionPercentage;
  rt::NList<ItemTypeValue> totalRewards;
  rt::NList<ItemTypeValue> extraRewards;
  bool isComplete = false;
  rt::NList<ItemTypeValue> myRewards;
  // This flag is separate from isComplete, and all four combinations can be stored. A finished
  // mine whose rewards are still waiting has isComplete true and isReceived false, so testing
  // isComplete alone does not show whether there is something left to collect.
  bool isReceived = false;
  rt::NStr rsc_name;
  rt::NStr terms_text;
  rt::NStr terms_url;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Cash_Mine;
    v.Type(rt::RecordType("Corvel.Shared.Info_Cash_Mine"));
    v.Member(rt::Field("entryFeeType", &R::entryFeeType).Key(0));
    v.Member(rt::Field("mineIdx", &R::mineIdx).Key(1));
    v.Member(rt::Field("groupId", &R::groupId).Key(2));
    v.Member(rt::Field("currentMiningGauge", &R::currentMiningGauge).Key(3));
    v.Member(rt::Field("maxMiningGauge", &R::maxMiningGauge).Key(4));
    v.Member(rt::Field("eventEndDate", &R::eventEndDate).Key(5));
    v.Member(rt::Field("myPickax", &R::myPickax).Key(6));
    v.Member(rt::Field("myScore", &R::myScore).Key(7));
    v.Member(rt::Field("myContributionPercentage", &R::myContributionPercentage).Key(8));
    v.Member(rt::Field("totalRewards", &R::totalRewards).Key(9));
    v.Member(rt::Field("extraRewards", &R::extraRewards).Key(10));
    v.Member(rt::Field("isComplete", &R::isComplete).Key(11));
    v.Member(rt::Field("myRewards", &R::myRewards).Key(12));
    v.Member(rt::Field("isReceived", &R::isReceived).Key(13));
    v.Member(rt::Field("rsc_name", &R::rsc_name).Key(14));
    v.Member(rt::Field("terms_text", &R::terms_text).Key(15));
    v.Member(rt::Field("terms_url", &R::terms_url).Key(16));
  }
};

// One answer can hold several mines. The position in the list is not what the cash-mine operations
// take; they use the mineIdx and groupId of the chosen entry.
struct CashMine : Base_Response {
  rt::NList<Info_Cash_Mine> infoMines;

  template <class V>
  static void Describe(V& v) {
    using R = CashMine;
    v.Type(rt::RecordType("Corvel.Shared.CashMine").Base<Base_Response>());
    v.Member(rt::Field("infoMines", &R::infoMines).Key(0));
  }
};

// One player's line in a mine's ranking. The rank is sent as a value of its own, so it need not be
// worked out from the position in Members_Cash_Mine::members or from the scores.
struct Member_Cash_Mine {
  rt::Ref<Profile_User> userProfile;
  int32_t rank = 0;
  int32_t score = 0;
  rt::Decimal contributionPercentage;
  rt::NList<ItemTypeValue> dividendRewards;

  template <class V>
  static void Describe(V& v) {
    using R = Member_Cash_Mine;
    v.Type(rt::RecordType("Corvel.Shared.Member_Cash_Mine"));
    v.Member(rt::Field("userProfile", &R::userProfile).Key(0));
    v.Member(rt::Field("rank", &R::rank).Key(1));
    v.Member(rt::Field("score", &R::score).Key(2));
    v.Member(rt::Field("contributionPercentage", &R::contributionPercentage).Key(3));
    v.Member(rt::Field("dividendRewards", &R::dividendRewards).Key(4));
  }
};

// Sends the mine along with its members, so both come from the same answer. The receiving player's
// own score is in infoMine as myScore, while each entry of members has the score of the member it
// describes.
struct Members_Cash_Mine : Base_Response {
  rt::Ref<Info_Cash_Mine> infoMine;
  rt::NList<Member_Cash_Mine> members;

  template <class V>
  static void Describe(V& v) {
    using R = Members_Cash_Mine;
    v.Type(rt::RecordType("Corvel.Shared.Members_Cash_Mine").Base<Base_Response>());
    v.Member(rt::Field("infoMine", &R::infoMine).Key(0));
    v.Member(rt::Field("members", &R::members).Key(1));
  }
};

// Returns the mine together with the rewards, so a copy held from an earlier answer can be
// replaced. The level comes after the currency here, at keys 3 and 2. In Reward_Corvel_Tour it
// comes before it, at 1 and 2, so key numbers cannot be carried over between the two.
struct Collect_Cash_Mine : Base_Response {
  rt::Ref<Info_Cash_Mine> infoMine;
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Collect_Cash_Mine;
    v.Type(rt::RecordType("Corvel.Shared.Collect_Cash_Mine").Base<Base_Response>());
    v.Member(rt::Field("infoMine", &R::infoMine).Key(0));
    v.Member(rt::Field("rewards", &R::rewards).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(3));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(4));
  }
};

// Keeps two conditions apart: whether the bounce-back is active and whether the VIP tier allows
// it. Both start as false, so a record that has not been filled reads as not available on either
// count.
struct Info_Res_Vip_Cash_Bounce_Back : Base_Response {
  bool isActive = false;
  bool isAvailableVipTier = false;
  int32_t remainSec = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Res_Vip_Cash_Bounce_Back;
    v.Type(rt::RecordType("Corvel.Shared.Info_Res_Vip_Cash_Bounce_Back").Base<Base_Response>());
    v.Member(rt::Field("isActive", &R::isActive).Key(0));
    v.Member(rt::Field("isAvailableVipTier", &R::isAvailableVipTier).Key(1));
    v.Member(rt::Field("remainSec", &R::remainSec).Key(2));
  }
};

struct Info_Res_Vip_Cash_Bounce_Back_Pot : Base_Response {
  // FREE is the initial value, so a pot on which nothing has set the claim type reads as free.
  // Code that builds a deposit pot has to set DEPOSIT itself.
  CASH_BOUNCE_BACK_CLAIM_TYPE potClaimType = CASH_BOUNCE_BACK_CLAIM_TYPE::FREE;
  // The pot's date as text; sent back by CashBounceBackClaim.
  rt::NStr potDate;
  VIP_TIER vipTier = VIP_TIER::NONE;
  rt::Decimal potValue;
  rt::Ref<dashboard_product> potProduct;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Res_Vip_Cash_Bounce_Back_Pot;
    v.Type(rt::RecordType("Corvel.Shared.Info_Res_Vip_Cash_Bounce_Back_Pot").Base<Base_Response>());
    v.Member(rt::Field("potClaimType", &R::potClaimType).Key(0));
    // Since the claim sends this text back, it has to be kept as received. Parsing it and writing
    // the date out again could give different characters for the same day.
    v.Member(rt::Field("potDate", &R::potDate).Key(1));
    v.Member(rt::Field("vipTier", &R::vipTier).Key(2));
    v.Member(rt::Field("potValue", &R::potValue).Key(3));
    v.Member(rt::Field("potProduct", &R::potProduct).Key(4));
  }
};

// Gives no more than the amount of the next pot, without the claim type, date, tier or product
// that Info_Res_Vip_Cash_Bounce_Back_Pot has. potValue has key 0 here and key 3 there, so the two
// records are not interchangeable.
struct Info_Res_Vip_Cash_Bounce_Back_Next_Pot : Base_Response {
  rt::Decimal potValue;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Res_Vip_Cash_Bounce_Back_Next_Pot;
    v.Type(rt::RecordType("Corvel.Shared.Info_Res_Vip_Cash_Bounce_Back_Next_Pot")
               .Base<Base_Response>());
    v.Member(rt::Field("potValue", &R::potValue).Key(0));
  }
};

struct Pot_Res_Vip_Cash_Bounce_Back_Claim : Base_Response {
  // The one list in this header with an explicit initial value. A new claim answer starts with
  // Empty(), while the other lists start as a default-constructed rt::NList.
  rt::NList<ItemTypeValue> rewards = rt::NList<ItemTypeValue>::Empty();
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Pot_Res_Vip_Cash_Bounce_Back_Claim;
    v.Type(
        rt::RecordType("Corvel.Shared.Pot_Res_Vip_Cash_Bounce_Back_Claim").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(1));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(2));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in vip_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Benefits_Vip);
// Each struct declared above has one such line, the nested ones included, and the two enums have
// none. A new record needs its line here and its counterpart in the codec file. The lines follow
// the closing of the namespace, so the names are written in full.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::VipInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Vip_Tier_Down);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Mileage_Received_Vip);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Exchange);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Payback_User);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Payback_Personal);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Cash_Mine);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::CashMine);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Member_Cash_Mine);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Members_Cash_Mine);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Collect_Cash_Mine);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Res_Vip_Cash_Bounce_Back);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Res_Vip_Cash_Bounce_Back_Pot);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Res_Vip_Cash_Bounce_Back_Next_Pot);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Pot_Res_Vip_Cash_Bounce_Back_Claim);
