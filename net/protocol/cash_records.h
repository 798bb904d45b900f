// The cash service's records: purchase preparation and its answer, the purchase log, the
// transaction history and the withdrawal of real cash, with their enumerations.
#pragma once

#include <cstdint>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/event_records.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"

namespace Corvel::Shared {

// clang-format off
RT_ENUM(PURCHASE_TYPE, int32_t,
        (_NONE, 0)(CARD, 1)(TOKEN, 2)(PAYPAL, 3)(APPLE, 4)(GOOGLE, 5)(VENMO, 6)(CARD_USBANK, 7)
        (APPLE_USBANK, 8))
// clang-format on

// clang-format off
RT_ENUM(PURCHASEDETAIL_TYPE, int32_t,
        (PURCHASE_POPUP, 0)(PURCHASE_CLICK, 1)(PURCHASE_GPS_CHECK_POPUP, 2)(PURCHASE_GPS_CHECK, 3)
        (PURCHASE_START, 4)(PURCHASE_END, 5)(PURCHASE_POPUP_CLOSE, 6))
// clang-format on

RT_ENUM(PURCHASEDETAIL_RESULT, int32_t, (SUCCESS, 0)(CANCEL, 1)(FAILURE, 2))

// clang-format off
RT_ENUM(CREDITCARD_TYPE, int32_t,
        (Unknown, 0)(AmericanExpress, 1)(CarteBlanche, 2)(ChinaUnionPay, 3)(Discover, 4)(Elo, 5)
        (JCB, 6)(Laser, 7)(Maestro, 8)(MasterCard, 9)(Solo, 10)(Switch, 11)(UKMaestro, 12)
        (Visa, 13))
// clang-format on

RT_ENUM(WITHDRAWAL_TYPE, int32_t, (_NONE, 0)(PAYPAL, 1)(AMAZON_GIFT, 2)(VENMO, 3)(CHECK, 4))

// clang-format off
RT_ENUM(WITHDRAWAL_STATUS, int32_t,
        (NONE, 0)(READY, 1)(PROCESSING, 2)(ACCEPTED, 3)(DECLINED, 4)(REEVALUATE, 5)(CONFIRMED, 6)
        (COMPLETE, 7)(FAILED, 8)(CANCEL, 9))
// clang-format on

RT_ENUM(
    TRANSACTION_TYPE, int32_t,
    (_UNKNOWN, 0)(TOURNAMENT_ENTERED, 1)(TOURNAMENT_REFUNDS, 2)(WIN, 3)(INVITE_REFERRAL, 4)(
        INVITE_PROMO, 5)(COUPON_PROMO, 6)(DEPOSIT, 7)(BONUS_FUNDS, 8)(RAKEBACK, 9)(WITHDRAW, 10)(
        BONUS_FUNDS_RESET, 11)(REWARD_CALENDAR, 12)(REWARD_CALENDAR_SPECIAL, 13)(EVENT_REWARD, 14)(
        Corvel_TOUR_WIN, 15)(GIFT, 16)(BALANCE_RESET, 17)(REFUNDS, 18)(STAMP_IT_REWARD, 19)(
        SPECIAL_OFFER_SEQUENTIAL_REWARD, 20)(GAME_END, 21)(COLLECT, 22)(TUTORIAL_COLLECT, 23)(
        TUTORIAL_GAME_END, 24)(LEVELUP_REWARD, 25)(DAILY_REWARD, 26)(AD_VIEW_REWARD, 27)(
        PUSH_REWARD, 28)(ONELINK_REWARD, 29)(STAMP_RETURN, 30)(RAFFLE_TICKET_REWARD, 31)(
        RAFFLE_WINNER_REWARD, 32)(PLAY_MINIGAME_LUCKYCARD, 33)(WIN_MINIGAME_LUCKYCARD, 34)(
        QUEST_REWARD, 35)(PLAY_MINIGAME_FRUIT_SLICE, 36)(WIN_MINIGAME_FRUIT_SLICE, 37)(
        VIP_EVERYDAY_FREE, 38)(PLAY_MINIGAME_ROULETTE, 39)(WIN_MINIGAME_ROULETTE, 40)(
        WITHDRAW_RESTORE, 41)(BONUSCASH_RESTORE, 42)(VIP_MILEAGE_CASH_BACK, 43)(VIP_TIER_UP, 44)(
        MAINTENANCE_FEE, 45)(GEM2BC_EXCHANGE, 46)(EVENT_ROULETTE, 47)(PLAY_MINIGAME_BUMBLE_BEE, 48)(
        WIN_MINIGAME_BUMBLE_BEE, 49)(CASH_BOUNCE_BACK_CLAIM, 50)(CASH_BOUNCE_BACK_DEPOSIT, 51)(
        OPERATOR_PAYMENT, 52)(PERSONAL_CASH_BACK_SINGLE, 53)(PERSONAL_CASH_BACK_INSTALLMENT,
                                                             54)(CASH_BOUNCE_BACK_DEPOSIT_BONUS,
                                                                 55)(RATE_US, 56)(CUSTOM_GIFT, 57))

struct Limit_Purchase {
  rt::Decimal limitAmount;
  rt::Decimal availablePayment;
  int32_t initType = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Limit_Purchase;
    v.Type(rt::RecordType("Corvel.Shared.Limit_Purchase"));
    v.Member(rt::Field("limitAmount", &R::limitAmount).Key(0));
    v.Member(rt::Field("availablePayment", &R::availablePayment).Key(1));
    v.Member(rt::Field("initType", &R::initType).Key(2));
  }
};

struct Ready_Purchase : Base_Response {
  // The product asked about.
  rt::NStr product_id;
  // Real cash balance.
  rt::Decimal cashReal;
  // Bonus cash balance.
  rt::Decimal cashBonus;
  // Cash balance after the purchase.
  rt::Decimal newCash;
  // Masked number of the saved card.
  rt::NStr maskedNumber;
  rt::NStr cardType;
  // Token of the saved card, used by CardPurchase with PURCHASE_TYPE TOKEN.
  rt::NStr token;
  // The product costs nothing.
  bool isFree = false;
  rt::Ref<Limit_Purchase> purchaseLimit;

  template <class V>
  static void Describe(V& v) {
    using R = Ready_Purchase;
    v.Type(rt::RecordType("Corvel.Shared.Ready_Purchase").Base<Base_Response>());
    v.Member(rt::Field("product_id", &R::product_id).Key(0));
    v.Member(rt::Field("cashReal", &R::cashReal).Key(1));
    v.Member(rt::Field("cashBonus", &R::cashBonus).Key(2));
    v.Member(rt::Field("newCash", &R::newCash).Key(3));
    v.Member(rt::Field("maskedNumber", &R::maskedNumber).Key(4));
    v.Member(rt::Field("cardType", &R::cardType).Key(5));
    v.Member(rt::Field("token", &R::token).Key(6).Marker("secret"));
    v.Member(rt::Field("isFree", &R::isFree).Key(7));
    v.Member(rt::Field("purchaseLimit", &R::purchaseLimit).Key(8));
  }
};

// The answer to every purchase: the reward-outcome block, the events changed by the purchase, the
// rakeback offer and personal paybacks after it, the accumulated payment total before and after,
// the VIP state after it.
struct Reward_Product : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoLevel> changedLevel;
  rt::NList<Mission_Event> changedEvent;
  rt::Ref<rakeback_product> rakebackProduct;
  rt::NList<Payback_User> personalPayback;
  // This was the account's first purchase.
  bool isFirstPurchase = false;
  rt::Decimal beforeTotalAccumPayment;
  rt::Decimal afterTotalAccumPayment;
  rt::Ref<InfoItem> changeItem;
  rt::Ref<VipInfo> changedVipPoint;

  // Outside the wire form.
  rt::Decimal _vipMileageCashbackPrev;
  rt::Decimal _vipMileageCashbackAdded;
  rt::Decimal _vipMileageCashbackCurrent;

  template <class V>
  static void Describe(V& v) {
    using R = Reward_Product;
    v.Type(rt::RecordType("Corvel.Shared.Reward_Product").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(1));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(2));
    v.Member(rt::Field("changedEvent", &R::changedEvent).Key(3));
    v.Member(rt::Field("rakebackProduct", &R::rakebackProduct).Key(4));
    v.Member(rt::Field("personalPayback", &R::personalPayback).Key(5));
    v.Member(rt::Field("isFirstPurchase", &R::isFirstPurchase).Key(6));
    v.Member(rt::Field("beforeTotalAccumPayment", &R::beforeTotalAccumPayment).Key(7));
    v.Member(rt::Field("afterTotalAccumPayment", &R::afterTotalAccumPayment).Key(8));
    v.Member(rt::Field("changeItem", &R::changeItem).Key(9));
    v.Member(rt::Field("changedVipPoint", &R::changedVipPoint).Key(10));
    v.Member(rt::Field("_vipMileageCashbackPrev", &R::_vipMileageCashbackPrev).Ignored());
    v.Member(rt::Field("_vipMileageCashbackAdded", &R::_vipMileageCashbackAdded).Ignored());
    v.Member(rt::Field("_vipMileageCashbackCurrent", &R::_vipMileageCashbackCurrent).Ignored());
  }
};

struct Purchase_Write : Base_Response {
  // Key of the purchase's log entry; passed as log_key in the later steps of the same purchase.
  rt::NStr logKey;

  template <class V>
  static void Describe(V& v) {
    using R = Purchase_Write;
    v.Type(rt::RecordType("Corvel.Shared.Purchase_Write").Base<Base_Response>());
    v.Member(rt::Field("logKey", &R::logKey).Key(0));
  }
};

struct Ready_Paypal : Base_Response {
  rt::NStr purchaseId;

  template <class V>
  static void Describe(V& v) {
    using R = Ready_Paypal;
    v.Type(rt::RecordType("Corvel.Shared.Ready_Paypal").Base<Base_Response>());
    v.Member(rt::Field("purchaseId", &R::purchaseId).Key(0));
  }
};

struct Transaction {
  TRANSACTION_TYPE type = TRANSACTION_TYPE::_UNKNOWN;
  rt::Decimal value;
  // Time of the transaction as text.
  rt::NStr reg_date;

  template <class V>
  static void Describe(V& v) {
    using R = Transaction;
    v.Type(rt::RecordType("Corvel.Shared.Transaction"));
    v.Member(rt::Field("type", &R::type).Key(0));
    v.Member(rt::Field("value", &R::value).Key(1));
    v.Member(rt::Field("reg_date", &R::reg_date).Key(2));
  }
};

// transations holds one page of the history; page is the page number returned.
struct History_Transaction : Base_Response {
  rt::NList<Transaction> transations;
  // The page returned.
  int32_t page = 0;

  template <class V>
  static void Describe(V& v) {
    using R = History_Transaction;
    v.Type(rt::RecordType("Corvel.Shared.History_Transaction").Base<Base_Response>());
    v.Member(rt::Field("transations", &R::transations).Key(0));
    v.Member(rt::Field("page", &R::page).Key(1));
  }
};

struct Data_Current_Withdrawal {
  int64_t id = 0;
  WITHDRAWAL_STATUS status = WITHDRAWAL_STATUS::NONE;

  // Only a withdrawal still being processed can be cancelled.
  bool IswithdrawalCancelable() const { return status == WITHDRAWAL_STATUS::PROCESSING; }

  template <class V>
  static void Describe(V& v) {
    using R = Data_Current_Withdrawal;
    v.Type(rt::RecordType("Corvel.Shared.Data_Current_Withdrawal"));
    v.Member(rt::Field("id", &R::id).Key(0));
    v.Member(rt::Field("status", &R::status).Key(1));
  }
};

// cash is the total cash, realCash its real-cash part (the bonus part is their difference);
// currentWithdrawalData is the withdrawal in progress, if any. The same record answers the lobby
// operation Account_UnregInfo.
struct Info_Withdrawal : Base_Response {
  rt::Decimal cash;
  rt::Decimal realCash;
  rt::Decimal payed_denominator;
  rt::Decimal payed_remain;
  rt::Ref<Data_Current_Withdrawal> currentWithdrawalData;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Withdrawal;
    v.Type(rt::RecordType("Corvel.Shared.Info_Withdrawal").Base<Base_Response>());
    v.Member(rt::Field("cash", &R::cash).Key(0));
    v.Member(rt::Field("realCash", &R::realCash).Key(1));
    v.Member(rt::Field("payed_denominator", &R::payed_denominator).Key(2));
    v.Member(rt::Field("payed_remain", &R::payed_remain).Key(3));
    v.Member(rt::Field("currentWithdrawalData", &R::currentWithdrawalData).Key(4));
  }
};

// A payment method listed with a withdrawal preparation: how it was paid (payType, cardType), the
// card's last digits (endNumber) or the account's e-mail, and the amount.
struct Info_Purchase {
  PURCHASE_TYPE payType = PURCHASE_TYPE::_NONE;
  CREDITCARD_TYPE cardType = CREDITCARD_TYPE::Unknown;
  rt::NStr endNumber;
  rt::NStr email;
  rt::Decimal amount;

  // Outside the wire form.
  int64_t idx = 0;
  rt::NStr transaction_id;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Purchase;
    v.Type(rt::RecordType("Corvel.Shared.Info_Purchase"));
    v.Member(rt::Field("payType", &R::payType).Key(0));
    v.Member(rt::Field("cardType", &R::cardType).Key(1));
    v.Member(rt::Field("endNumber", &R::endNumber).Key(2));
    v.Member(rt::Field("email", &R::email).Key(3));
    v.Member(rt::Field("amount", &R::amount).Key(4));
    v.Member(rt::Field("idx", &R::idx).Ignored());
    v.Member(rt::Field("transaction_id", &R::transaction_id).Ignored());
  }
};

struct Ready_Withdrawal : Base_Response {
  int64_t withdrawalReferenceID = 0;
  rt::NList<Info_Purchase> purchaseInfos;
  rt::Decimal remainAmount;
  rt::Decimal fee;

  template <class V>
  static void Describe(V& v) {
    using R = Ready_Withdrawal;
    v.Type(rt::RecordType("Corvel.Shared.Ready_Withdrawal").Base<Base_Response>());
    v.Member(rt::Field("withdrawalReferenceID", &R::withdrawalReferenceID).Key(0));
    v.Member(rt::Field("purchaseInfos", &R::purchaseInfos).Key(1));
    v.Member(rt::Field("remainAmount", &R::remainAmount).Key(2));
    v.Member(rt::Field("fee", &R::fee).Key(3));
  }
};

struct Result_Withdrawal : Base_Response {
  rt::Ref<Currency_Info> infoCurrency;
  rt::Ref<Data_Current_Withdrawal> currentWithdrawalData;

  template <class V>
  static void Describe(V& v) {
    using R = Result_Withdrawal;
    v.Type(rt::RecordType("Corvel.Shared.Result_Withdrawal").Base<Base_Response>());
    v.Member(rt::Field("infoCurrency", &R::infoCurrency).Key(0));
    v.Member(rt::Field("currentWithdrawalData", &R::currentWithdrawalData).Key(1));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in cash_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Limit_Purchase);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Ready_Purchase);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Reward_Product);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Purchase_Write);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Ready_Paypal);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Transaction);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::History_Transaction);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Data_Current_Withdrawal);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Withdrawal);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Purchase);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Ready_Withdrawal);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Result_Withdrawal);
