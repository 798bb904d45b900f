// The shop's records: products with price, bonuses and offer window, bundles, the rakeback
// offer, the shop and special-offer lists, and the server's purchase counters.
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

// 3 is not defined.
RT_ENUM(PRODUCT_TYPE, int32_t,
        (NORMAL, 0)(SPECIAL_OFFER, 1)(BUNDLE, 2)(SECRET_PACK, 4)(GEM_SHORTAGE, 5)(RAKE_BACK, 6)(
            VIP_OFFER, 7)(CASH_BOUNCE_BACK, 8))

RT_ENUM(PRODUCT_BUNDLE_TYPE, int32_t, (NONE, 0)(SEQUENTIAL, 1)(PICKONE, 2)(BIRTHDAY, 3))

RT_ENUM(PURCHASE_STATUS, int32_t, (NONE, 0)(PURCHASED, 1)(PURCHASABLE, 2)(CANNOT_PURCHASABLE, 3))

// Lets purchase code treat a normal product and a rakeback product alike.
class IProductInfo {
 public:
  virtual ~IProductInfo() = default;
  virtual int32_t ProductID() const = 0;
  virtual bool IsFree() const = 0;
  virtual rt::Decimal Deposit() const = 0;
  virtual rt::Decimal BonusCash() const = 0;
  virtual PRODUCT_TYPE ProductType() const = 0;
};

struct dashboard_product : IProductInfo {
  int32_t product_id = 0;
  int32_t product_type = 0;  // a PRODUCT_TYPE value
  int32_t order = 0;
  rt::Decimal deposit;
  rt::Decimal bonus_cash;
  int32_t is_free = 0;
  int32_t position = 0;
  int32_t banner_type = 0;
  int32_t bonus_reward_gem = 0;
  int32_t bonus_reward_exp = 0;
  int32_t bonus_reward_expper = 0;
  int32_t bonus_reward_ticket = 0;
  int32_t bonus_reward_vip_point = 0;
  rt::NStr target_user;
  rt::NStr image_name;
  rt::DateTime event_start_time;
  rt::DateTime event_end_time;
  int32_t purchase_limit_count = 0;
  rt::NStr terms_text;
  rt::NStr terms_url;
  int32_t event_stamp = 0;
  int32_t purchase_count = 0;
  LOBBY_CLASSIFICATION_TYPE classification = LOBBY_CLASSIFICATION_TYPE::ALL;
  bool lobby_banner_show = false;
  int32_t popup_cooltime_min = 0;
  rt::NStr pot_date;
  rt::Decimal pot_value;
  rt::Decimal cash_bounce_back_multiply;

  // Outside the wire form.
  int32_t group = 0;
  rt::NStr time_condition;
  rt::NStr product_name;
  rt::NStr data_code;
  int32_t method_type = 0;
  int32_t paytime_limit = 0;
  int32_t reactivation_wait_min = 0;
  int32_t reactivation_count = 0;
  rt::NStr purchase_init_point;
  int32_t rakeback_master_id = 0;
  int32_t rakeback_seq = 0;
  rt::Decimal rakeback_per;
  int32_t rakeback_deposit_overtime = 0;
  rt::NStr rakeback_comp_condition;

  // Written by the sender, computed on use by the reader.
  rt::Decimal CashBounceBackDepositValue() const { return pot_value * cash_bounce_back_multiply; }

  // Free only when marked free and costing nothing.
  bool IsFree() const override { return is_free == 1 && deposit.IsZero(); }
  int32_t ProductID() const override { return product_id; }
  rt::Decimal Deposit() const override { return deposit; }
  rt::Decimal BonusCash() const override { return bonus_cash; }
  PRODUCT_TYPE ProductType() const override { return static_cast<PRODUCT_TYPE>(product_type); }

  template <class V>
  static void Describe(V& v) {
    using P = dashboard_product;
    v.Type(rt::RecordType("Corvel.Shared.dashboard_product"));
    v.Member(rt::Field("product_id", &P::product_id).Key(0));
    v.Member(rt::Field("product_type", &P::product_type).Key(1));
    v.Member(rt::Field("order", &P::order).Key(2));
    v.Member(rt::Field("deposit", &P::deposit).Key(3));
    v.Member(rt::Field("bonus_cash", &P::bonus_cash).Key(4));
    v.Member(rt::Field("is_free", &P::is_free).Key(5));
    v.Member(rt::Field("position", &P::position).Key(6));
    v.Member(rt::Field("banner_type", &P::banner_type).Key(7));
    v.Member(rt::Field("bonus_reward_gem", &P::bonus_reward_gem).Key(8));
    v.Member(rt::Field("bonus_reward_exp", &P::bonus_reward_exp).Key(9));
    v.Member(rt::Field("bonus_reward_expper", &P::bonus_reward_expper).Key(10));
    v.Member(rt::Field("bonus_reward_ticket", &P::bonus_reward_ticket).Key(11));
    v.Member(rt::Field("bonus_reward_vip_point", &P::bonus_reward_vip_point).Key(12));
    v.Member(rt::Field("target_user", &P::target_user).Key(13));
    v.Member(rt::Field("image_name", &P::image_name).Key(14));
    v.Member(rt::Field("event_start_time", &P::event_start_time).Key(15));
    v.Member(rt::Field("event_end_time", &P::event_end_time).Key(16));
    v.Member(rt::Field("purchase_limit_count", &P::purchase_limit_count).Key(17));
    v.Member(rt::Field("terms_text", &P::terms_text).Key(18));
    v.Member(rt::Field("terms_url", &P::terms_url).Key(19));
    v.Member(rt::Field("event_stamp", &P::event_stamp).Key(20));
    v.Member(rt::Field("purchase_count", &P::purchase_count).Key(21));
    v.Member(rt::Field("classification", &P::classification).Key(22));
    v.Member(rt::Field("lobby_banner_show", &P::lobby_banner_show).Key(23));
    v.Member(rt::Field("popup_cooltime_min", &P::popup_cooltime_min).Key(24));
    v.Member(rt::Field("pot_date", &P::pot_date).Key(25));
    v.Member(rt::Field("pot_value", &P::pot_value).Key(26));
    v.Member(rt::Field("cash_bounce_back_multiply", &P::cash_bounce_back_multiply).Key(27));
    v.Member(rt::Property("CashBounceBackDepositValue", &P::CashBounceBackDepositValue).Key(28));
    v.Member(rt::Field("group", &P::group).Ignored());
    v.Member(rt::Field("time_condition", &P::time_condition).Ignored());
    v.Member(rt::Field("product_name", &P::product_name).Ignored());
    v.Member(rt::Field("data_code", &P::data_code).Ignored());
    v.Member(rt::Field("method_type", &P::method_type).Ignored());
    v.Member(rt::Field("paytime_limit", &P::paytime_limit).Ignored());
    v.Member(rt::Field("reactivation_wait_min", &P::reactivation_wait_min).Ignored());
    v.Member(rt::Field("reactivation_count", &P::reactivation_count).Ignored());
    v.Member(rt::Field("purchase_init_point", &P::purchase_init_point).Ignored());
    v.Member(rt::Field("rakeback_master_id", &P::rakeback_master_id).Ignored());
    v.Member(rt::Field("rakeback_seq", &P::rakeback_seq).Ignored());
    v.Member(rt::Field("rakeback_per", &P::rakeback_per).Ignored());
    v.Member(rt::Field("rakeback_deposit_overtime", &P::rakeback_deposit_overtime).Ignored());
    v.Member(rt::Field("rakeback_comp_condition", &P::rakeback_comp_condition).Ignored());
  }
};

struct rakeback_product : IProductInfo {
  int32_t product_id = 0;
  int32_t product_type = 0;
  int32_t order = 0;
  rt::Decimal deposit;
  int32_t is_free = 0;
  rt::Decimal accum_cur;
  rt::Decimal accum_max;
  rt::NStr image_name;
  rt::DateTime event_start_time;
  rt::DateTime event_end_time;
  rt::NStr completeCondition;
  rt::NStr terms_text;
  rt::NStr terms_url;
  LOBBY_CLASSIFICATION_TYPE classification = LOBBY_CLASSIFICATION_TYPE::ALL;
  rt::Decimal accum_percentage;
  rt::Decimal accum_more_per_4vip;

  // The deposit is not looked at: a rakeback marked free is free.
  bool IsFree() const override { return is_free == 1; }
  int32_t ProductID() const override { return product_id; }
  rt::Decimal Deposit() const override { return deposit; }
  rt::Decimal BonusCash() const override { return accum_max - deposit; }
  PRODUCT_TYPE ProductType() const override { return static_cast<PRODUCT_TYPE>(product_type); }

  template <class V>
  static void Describe(V& v) {
    using P = rakeback_product;
    v.Type(rt::RecordType("Corvel.Shared.rakeback_product"));
    v.Member(rt::Field("product_id", &P::product_id).Key(0));
    v.Member(rt::Field("product_type", &P::product_type).Key(1));
    v.Member(rt::Field("order", &P::order).Key(2));
    v.Member(rt::Field("deposit", &P::deposit).Key(3));
    v.Member(rt::Field("is_free", &P::is_free).Key(4));
    v.Member(rt::Field("accum_cur", &P::accum_cur).Key(5));
    v.Member(rt::Field("accum_max", &P::accum_max).Key(6));
    v.Member(rt::Field("image_name", &P::image_name).Key(7));
    v.Member(rt::Field("event_start_time", &P::event_start_time).Key(8));
    v.Member(rt::Field("event_end_time", &P::event_end_time).Key(9));
    v.Member(rt::Field("completeCondition", &P::completeCondition).Key(10));
    v.Member(rt::Field("terms_text", &P::terms_text).Key(11));
    v.Member(rt::Field("terms_url", &P::terms_url).Key(12));
    v.Member(rt::Field("classification", &P::classification).Key(13));
    v.Member(rt::Field("accum_percentage", &P::accum_percentage).Key(14));
    v.Member(rt::Field("accum_more_per_4vip", &P::accum_more_per_4vip).Key(15));
  }
};

struct bundle_element {
  int32_t order = 0;
  int32_t product_id = 0;
  PURCHASE_STATUS sequential_status = PURCHASE_STATUS::NONE;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.bundle_element"));
    v.Member(rt::Field("order", &bundle_element::order).Key(0));
    v.Member(rt::Field("product_id", &bundle_element::product_id).Key(1));
    v.Member(rt::Field("sequential_status", &bundle_element::sequential_status).Key(2));
  }
};

struct dashboard_product_bundle {
  int32_t bundle_id = 0;
  PRODUCT_BUNDLE_TYPE bundle_type = PRODUCT_BUNDLE_TYPE::NONE;
  int32_t order = 0;
  rt::NList<bundle_element> bundleElement;
  rt::NStr target_user;
  rt::NStr image_name;
  rt::DateTime event_start_time;
  rt::DateTime event_end_time;
  int32_t purchase_limit_count = 0;
  rt::NStr terms_text;
  rt::NStr terms_url;
  int32_t purchase_count = 0;
  LOBBY_CLASSIFICATION_TYPE classification = LOBBY_CLASSIFICATION_TYPE::ALL;
  bool lobby_banner_show = false;

  // Outside the wire form.
  int32_t paytime_limit = 0;
  rt::NStr purchase_init_point;

  template <class V>
  static void Describe(V& v) {
    using P = dashboard_product_bundle;
    v.Type(rt::RecordType("Corvel.Shared.dashboard_product_bundle"));
    v.Member(rt::Field("bundle_id", &P::bundle_id).Key(0));
    v.Member(rt::Field("bundle_type", &P::bundle_type).Key(1));
    v.Member(rt::Field("order", &P::order).Key(2));
    v.Member(rt::Field("bundleElement", &P::bundleElement).Key(3));
    v.Member(rt::Field("target_user", &P::target_user).Key(4));
    v.Member(rt::Field("image_name", &P::image_name).Key(5));
    v.Member(rt::Field("event_start_time", &P::event_start_time).Key(6));
    v.Member(rt::Field("event_end_time", &P::event_end_time).Key(7));
    v.Member(rt::Field("purchase_limit_count", &P::purchase_limit_count).Key(8));
    v.Member(rt::Field("terms_text", &P::terms_text).Key(9));
    v.Member(rt::Field("terms_url", &P::terms_url).Key(10));
    v.Member(rt::Field("purchase_count", &P::purchase_count).Key(11));
    v.Member(rt::Field("classification", &P::classification).Key(12));
    v.Member(rt::Field("lobby_banner_show", &P::lobby_banner_show).Key(13));
    v.Member(rt::Field("paytime_limit", &P::paytime_limit).Ignored());
    v.Member(rt::Field("purchase_init_point", &P::purchase_init_point).Ignored());
  }
};

struct dashboard_shop_product_list : Base_Response {
  rt::NList<dashboard_product> shop_product_list;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Shared.dashboard_shop_product_list").Base<Base_Response>());
    v.Member(
        rt::Field("shop_product_list", &dashboard_shop_product_list::shop_product_list).Key(0));
  }
};

// The answer to GetSpecialProductList.
struct special_product_list : Base_Response {
  rt::NList<dashboard_product> special_offer_list;
  rt::NList<dashboard_product> bundle_product;
  rt::NList<dashboard_product_bundle> bundle_offer_list;
  rt::Ref<rakeback_product> offer_rakeback;
  rt::Ref<dashboard_product> vip_offer;

  template <class V>
  static void Describe(V& v) {
    using P = special_product_list;
    v.Type(rt::RecordType("Corvel.Shared.special_product_list").Base<Base_Response>());
    v.Member(rt::Field("special_offer_list", &P::special_offer_list).Key(0));
    v.Member(rt::Field("bundle_product", &P::bundle_product).Key(1));
    v.Member(rt::Field("bundle_offer_list", &P::bundle_offer_list).Key(2));
    v.Member(rt::Field("offer_rakeback", &P::offer_rakeback).Key(3));
    v.Member(rt::Field("vip_offer", &P::vip_offer).Key(4));
  }
};

struct tb_purchase_special {
  int32_t product_id = 0;
  int32_t sequential_product_id = 0;
  int32_t purchase_count = 0;

  // Outside the wire form.
  rt::DateTime limit_datetime;
  int32_t reactivation_count = 0;
  int32_t init_point = 0;
  int32_t customer_deny = 0;

  template <class V>
  static void Describe(V& v) {
    using P = tb_purchase_special;
    v.Type(rt::RecordType("Corvel.Shared.tb_purchase_special"));
    v.Member(rt::Field("product_id", &P::product_id).Key(0));
    v.Member(rt::Field("sequential_product_id", &P::sequential_product_id).Key(1));
    v.Member(rt::Field("purchase_count", &P::purchase_count).Key(2));
    v.Member(rt::Field("limit_datetime", &P::limit_datetime).Ignored());
    v.Member(rt::Field("reactivation_count", &P::reactivation_count).Ignored());
    v.Member(rt::Field("init_point", &P::init_point).Ignored());
    v.Member(rt::Field("customer_deny", &P::customer_deny).Ignored());
  }
};

struct tb_purchase_bundle {
  int32_t bundle_id = 0;
  int32_t purchase_sequential_count = 0;
  int32_t purchase_complete_count = 0;

  // Outside the wire form.
  rt::DateTime limit_datetime;
  int32_t init_point = 0;

  template <class V>
  static void Describe(V& v) {
    using P = tb_purchase_bundle;
    v.Type(rt::RecordType("Corvel.Shared.tb_purchase_bundle"));
    v.Member(rt::Field("bundle_id", &P::bundle_id).Key(0));
    v.Member(rt::Field("purchase_sequential_count", &P::purchase_sequential_count).Key(1));
    v.Member(rt::Field("purchase_complete_count", &P::purchase_complete_count).Key(2));
    v.Member(rt::Field("limit_datetime", &P::limit_datetime).Ignored());
    v.Member(rt::Field("init_point", &P::init_point).Ignored());
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in shop_products_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::dashboard_product);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::rakeback_product);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::bundle_element);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::dashboard_product_bundle);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::dashboard_shop_product_list);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::special_product_list);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::tb_purchase_special);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::tb_purchase_bundle);
