// The account service's records: the sign-in answer and its account, block and device details,
// verification and auth-code answers, member and welcome-back details, the item catalogue,
// operator payments and the terms of use and privacy policy.
#pragma once

#include <cstdint>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/base_response.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Shared {

RT_ENUM(LOGIN_PLATFORM_TYPE, int32_t,
        (GUEST, 0)(PHONE, 1)(EMAIL, 2)(APPLE, 3)(GOOGLE, 4)(FACEBOOK, 5)(MAX, 6))

RT_ENUM(PLATFORM_TYPE, int32_t, (OTHER, 0)(IOS, 1))

RT_ENUM(TutorialStep, int32_t,
        (NONE, 0)(T1_COMPLETED, 2)(T2_START, 3)(T2_END, 4)(MISSION_TAB_TUTORIAL, 5))

RT_ENUM(INVENTORY, int32_t,
        (AVATAR, 0)(BACKGROUND, 1)(BORDER, 2)(CEREMONY, 3)(CEREMONY_SPECIAL, 4)(MAX, 5))

RT_ENUM(ITEM_TYPE, int32_t, (EQUIPMENT, 0)(COLLECTION, 1))

struct Info_Account {
  // One entry per LOGIN_PLATFORM_TYPE value, indexed by that value: the key of the connected login
  // of that platform, empty when not connected; the EMAIL entry holds the e-mail address.
  rt::NList<rt::NStr> loginStatus;
  bool BirthDayRegisterd = false;
  // The verified e-mail address.
  rt::NStr VerifyEmail;
  // Account id.
  rt::NStr accountUlid;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Account;
    v.Type(rt::RecordType("Corvel.Shared.Info_Account"));
    v.Member(rt::Field("loginStatus", &R::loginStatus).Key(0).Array());
    v.Member(rt::Field("BirthDayRegisterd", &R::BirthDayRegisterd).Key(1));
    v.Member(rt::Field("VerifyEmail", &R::VerifyEmail).Key(2));
    v.Member(rt::Field("accountUlid", &R::accountUlid).Key(3));
  }
};

struct BlockInfo {
  // 1 login ban, 3 cash ban, 4 custom ban (the client names no other value).
  int32_t blockType = 0;
  rt::DateTime startDate;
  rt::DateTime endDate;
  rt::NStr reason;

  template <class V>
  static void Describe(V& v) {
    using R = BlockInfo;
    v.Type(rt::RecordType("Corvel.Shared.BlockInfo"));
    v.Member(rt::Field("blockType", &R::blockType).Key(0));
    v.Member(rt::Field("startDate", &R::startDate).Key(1));
    v.Member(rt::Field("endDate", &R::endDate).Key(2));
    v.Member(rt::Field("reason", &R::reason).Key(3));
  }
};

struct Payment_Operator {
  int32_t payIdx = 0;
  rt::NStr msg;
  rt::NList<ItemTypeValue> rewards;

  template <class V>
  static void Describe(V& v) {
    using R = Payment_Operator;
    v.Type(rt::RecordType("Corvel.Shared.Payment_Operator"));
    v.Member(rt::Field("payIdx", &R::payIdx).Key(0));
    v.Member(rt::Field("msg", &R::msg).Key(1));
    v.Member(rt::Field("rewards", &R::rewards).Key(2));
  }
};

struct Response_Login : Base_Response {
  // Session key sent in the request headers of later calls.
  rt::NStr sessionKey;
  // The player's tutorial progress.
  TutorialStep currentTutorialStep = TutorialStep::NONE;
  rt::DateTime ServerTime;
  // With UNREG_ACCOUNT: when the account's deletion was requested; shown with the offer to cancel
  // the deletion.
  rt::DateTime UnregDate;
  // Set when the account is blocked.
  rt::Ref<BlockInfo> blockInfo;
  // With UNREG_ACCOUNT: the id of the account awaiting deletion, passed to CancelAccount_Unreg.
  rt::NStr Account_UnregUlid;
  rt::Ref<Info_Account> accountInfo;
  // Terms-of-use version the player accepted; 0 together with PPVersion 0 means never accepted.
  int32_t TOUVersion = 0;
  // Privacy-policy version the player accepted.
  int32_t PPVersion = 0;
  // Pending operator payments to show.
  rt::NList<Payment_Operator> operatorPayments;

  template <class V>
  static void Describe(V& v) {
    using R = Response_Login;
    v.Type(rt::RecordType("Corvel.Shared.Response_Login").Base<Base_Response>());
    v.Member(rt::Field("sessionKey", &R::sessionKey).Key(0).Marker("secret"));
    v.Member(rt::Field("currentTutorialStep", &R::currentTutorialStep).Key(1));
    v.Member(rt::Field("ServerTime", &R::ServerTime).Key(2));
    v.Member(rt::Field("UnregDate", &R::UnregDate).Key(3));
    v.Member(rt::Field("blockInfo", &R::blockInfo).Key(4));
    v.Member(rt::Field("Account_UnregUlid", &R::Account_UnregUlid).Key(5));
    v.Member(rt::Field("accountInfo", &R::accountInfo).Key(6));
    v.Member(rt::Field("TOUVersion", &R::TOUVersion).Key(7));
    v.Member(rt::Field("PPVersion", &R::PPVersion).Key(8));
    v.Member(rt::Field("operatorPayments", &R::operatorPayments).Key(9));
  }
};

// Sent with sign-up, sign-in, last-device sign-in and deletion cancelling. The client fills
// MediaSource, Campaign and AppsFlyerDeviceId from the attribution plug-in, AdvertisingId from the
// same plug-in, OperatingSystem and DeviceModel from the device, pushToken from the push plug-in
// and timeZone from the device's time zone.
struct DeviceInfo {
  // OTHER on this client.
  PLATFORM_TYPE PlatformType = PLATFORM_TYPE::OTHER;
  int32_t Attribution = 0;
  rt::NStr MediaSource;
  rt::NStr Campaign;
  rt::NStr AppsFlyerDeviceId;
  rt::NStr AdvertisingId;
  // The application's version text.
  rt::NStr ClientVersion;
  rt::NStr OperatingSystem;
  rt::NStr DeviceModel;
  // Name of the device's system language.
  rt::NStr DeviceLanguage;
  // Sent empty by this client.
  rt::NStr Country;
  rt::NStr pushToken;
  // Whether the player agreed to push messages.
  bool pushOption = false;
  rt::NStr timeZone;

  template <class V>
  static void Describe(V& v) {
    using R = DeviceInfo;
    v.Type(rt::RecordType("Corvel.Shared.DeviceInfo"));
    v.Member(rt::Field("PlatformType", &R::PlatformType).Key(0));
    v.Member(rt::Field("Attribution", &R::Attribution).Key(1));
    v.Member(rt::Field("MediaSource", &R::MediaSource).Key(2));
    v.Member(rt::Field("Campaign", &R::Campaign).Key(3));
    v.Member(rt::Field("AppsFlyerDeviceId", &R::AppsFlyerDeviceId).Key(4));
    v.Member(rt::Field("AdvertisingId", &R::AdvertisingId).Key(5));
    v.Member(rt::Field("ClientVersion", &R::ClientVersion).Key(6));
    v.Member(rt::Field("OperatingSystem", &R::OperatingSystem).Key(7));
    v.Member(rt::Field("DeviceModel", &R::DeviceModel).Key(8));
    v.Member(rt::Field("DeviceLanguage", &R::DeviceLanguage).Key(9));
    v.Member(rt::Field("Country", &R::Country).Key(10));
    v.Member(rt::Field("pushToken", &R::pushToken).Key(11));
    v.Member(rt::Field("pushOption", &R::pushOption).Key(12));
    v.Member(rt::Field("timeZone", &R::timeZone).Key(13));
  }
};

// Attribution conversion data; no operation of the client sends or receives it.
struct Data_Conversion {
  rt::NStr conversion_id;
  rt::NStr conversion_name;
  rt::NStr deep_link_value;

  template <class V>
  static void Describe(V& v) {
    using R = Data_Conversion;
    v.Type(rt::RecordType("Corvel.Shared.Data_Conversion"));
    v.Member(rt::Field("conversion_id", &R::conversion_id).Key(0));
    v.Member(rt::Field("conversion_name", &R::conversion_name).Key(1));
    v.Member(rt::Field("deep_link_value", &R::deep_link_value).Key(2));
  }
};

// GetPayment_Operator claims the operator payment with the given payIdx; the answer carries the
// reward-outcome block and the client drops the claimed entry from its copy of operatorPayments.
struct Receive_Operator_Payment : Base_Response {
  rt::NList<ItemTypeValue> rewards;
  rt::Ref<InfoLevel> changedLevel;
  rt::Ref<Currency_Info> changedCurrency;
  rt::Ref<InfoItem> changedItem;

  template <class V>
  static void Describe(V& v) {
    using R = Receive_Operator_Payment;
    v.Type(rt::RecordType("Corvel.Shared.Receive_Operator_Payment").Base<Base_Response>());
    v.Member(rt::Field("rewards", &R::rewards).Key(0));
    v.Member(rt::Field("changedLevel", &R::changedLevel).Key(1));
    v.Member(rt::Field("changedCurrency", &R::changedCurrency).Key(2));
    v.Member(rt::Field("changedItem", &R::changedItem).Key(3));
  }
};

// The player's postal details; GetMemberInfo reads them and SetMemberInfo sends the same record
// back, base members included.
struct MemberInfo : Base_Response {
  rt::NStr FirstName;
  rt::NStr LastName;
  rt::NStr Address1;
  rt::NStr Address2;
  rt::NStr City;
  rt::NStr State;
  rt::NStr ZipCode;
  rt::NStr CountryCode;

  template <class V>
  static void Describe(V& v) {
    using R = MemberInfo;
    v.Type(rt::RecordType("Corvel.Shared.MemberInfo").Base<Base_Response>());
    v.Member(rt::Field("FirstName", &R::FirstName).Key(0));
    v.Member(rt::Field("LastName", &R::LastName).Key(1));
    v.Member(rt::Field("Address1", &R::Address1).Key(2));
    v.Member(rt::Field("Address2", &R::Address2).Key(3));
    v.Member(rt::Field("City", &R::City).Key(4));
    v.Member(rt::Field("State", &R::State).Key(5));
    v.Member(rt::Field("ZipCode", &R::ZipCode).Key(6));
    v.Member(rt::Field("CountryCode", &R::CountryCode).Key(7));
  }
};

// The answer to CheckBack_Welcome for a device: the profile of the account last used on it and how
// it signed in (lastLoginType, lastLoginKey), and how many accounts the device has used
// (deviceConnectAccountCount).
struct Back_Welcome : Base_Response {
  rt::NStr nickname;
  int32_t photo_index = 0;
  rt::NStr img_url;
  int32_t profile_background = 0;
  int32_t profile_border = 0;
  int32_t ceremony_index = 0;
  int32_t ceremony_special = 0;
  int32_t level = 0;
  LOGIN_PLATFORM_TYPE lastLoginType = LOGIN_PLATFORM_TYPE::GUEST;
  rt::NStr lastLoginKey;
  int32_t deviceConnectAccountCount = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Back_Welcome;
    v.Type(rt::RecordType("Corvel.Shared.Back_Welcome").Base<Base_Response>());
    v.Member(rt::Field("nickname", &R::nickname).Key(0));
    v.Member(rt::Field("photo_index", &R::photo_index).Key(1));
    v.Member(rt::Field("img_url", &R::img_url).Key(2));
    v.Member(rt::Field("profile_background", &R::profile_background).Key(3));
    v.Member(rt::Field("profile_border", &R::profile_border).Key(4));
    v.Member(rt::Field("ceremony_index", &R::ceremony_index).Key(5));
    v.Member(rt::Field("ceremony_special", &R::ceremony_special).Key(6));
    v.Member(rt::Field("level", &R::level).Key(7));
    v.Member(rt::Field("lastLoginType", &R::lastLoginType).Key(8));
    v.Member(rt::Field("lastLoginKey", &R::lastLoginKey).Key(9));
    v.Member(rt::Field("deviceConnectAccountCount", &R::deviceConnectAccountCount).Key(10));
  }
};

// links: named external links (name → address); a new record starts with an empty map.
struct Links_External : Base_Response {
  // Never null: a new record starts with an empty map.
  rt::Dictionary<rt::NStr, rt::NStr> links;

  template <class V>
  static void Describe(V& v) {
    using R = Links_External;
    v.Type(rt::RecordType("Corvel.Shared.Links_External").Base<Base_Response>());
    v.Member(rt::Field("links", &R::links).Key(0));
  }
};

struct Platform_Add : Base_Response {
  rt::Ref<Info_Account> accountInfo;

  template <class V>
  static void Describe(V& v) {
    using R = Platform_Add;
    v.Type(rt::RecordType("Corvel.Shared.Platform_Add").Base<Base_Response>());
    v.Member(rt::Field("accountInfo", &R::accountInfo).Key(0));
  }
};

struct Verify_Email : Base_Response {
  rt::NStr verifyId;
  rt::Ref<Info_Account> accountInfo;

  template <class V>
  static void Describe(V& v) {
    using R = Verify_Email;
    v.Type(rt::RecordType("Corvel.Shared.Verify_Email").Base<Base_Response>());
    v.Member(rt::Field("verifyId", &R::verifyId).Key(0));
    v.Member(rt::Field("accountInfo", &R::accountInfo).Key(1));
  }
};

// remainSecond: seconds from now during which the sent code can be entered; the verification
// screens accept input until then.
struct Request_Auth_Code : Base_Response {
  int32_t remainSecond = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Request_Auth_Code;
    v.Type(rt::RecordType("Corvel.Shared.Request_Auth_Code").Base<Base_Response>());
    v.Member(rt::Field("remainSecond", &R::remainSecond).Key(0));
  }
};

// The item catalogue entry, sent in full by GetBase_Metadata_Item together with the catalogue's
// version (itemBaseVersion). Its eight members are read-write properties.
struct Base_Metadata_Item {
  int32_t item_id = 0;
  ITEM_TYPE item_type = ITEM_TYPE::EQUIPMENT;
  INVENTORY inventory_slot = INVENTORY::AVATAR;
  int32_t stackable = 0;
  int32_t default_item = 0;
  rt::NStr get_loc;
  int32_t is_active = 0;
  int32_t display_order = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Base_Metadata_Item;
    v.Type(rt::RecordType("Corvel.Shared.Base_Metadata_Item"));
    v.Member(rt::Field("item_id", &R::item_id).Key(0));
    v.Member(rt::Field("item_type", &R::item_type).Key(1));
    v.Member(rt::Field("inventory_slot", &R::inventory_slot).Key(2));
    v.Member(rt::Field("stackable", &R::stackable).Key(3));
    v.Member(rt::Field("default_item", &R::default_item).Key(4));
    v.Member(rt::Field("get_loc", &R::get_loc).Key(5));
    v.Member(rt::Field("is_active", &R::is_active).Key(6));
    v.Member(rt::Field("display_order", &R::display_order).Key(7));
  }
};

struct Response_Item_Base : Base_Response {
  int32_t itemBaseVersion = 0;
  rt::NList<Base_Metadata_Item> metadataItemBase;

  template <class V>
  static void Describe(V& v) {
    using R = Response_Item_Base;
    v.Type(rt::RecordType("Corvel.Shared.Response_Item_Base").Base<Base_Response>());
    v.Member(rt::Field("itemBaseVersion", &R::itemBaseVersion).Key(0));
    v.Member(rt::Field("metadataItemBase", &R::metadataItemBase).Key(1));
  }
};

struct Policy : Base_Response {
  int32_t version = 0;
  rt::NStr text;

  template <class V>
  static void Describe(V& v) {
    using R = Policy;
    v.Type(rt::RecordType("Corvel.Shared.Policy").Base<Base_Response>());
    v.Member(rt::Field("version", &R::version).Key(0));
    v.Member(rt::Field("text", &R::text).Key(1));
  }
};

// TOU and PP are the current terms of use and privacy policy, each with its version and full text.
struct Response_TOU_And_PP : Base_Response {
  rt::Ref<Policy> TOU;
  rt::Ref<Policy> PP;

  template <class V>
  static void Describe(V& v) {
    using R = Response_TOU_And_PP;
    v.Type(rt::RecordType("Corvel.Shared.Response_TOU_And_PP").Base<Base_Response>());
    v.Member(rt::Field("TOU", &R::TOU).Key(0));
    v.Member(rt::Field("PP", &R::PP).Key(1));
  }
};

}  // namespace Corvel::Shared

// The codec plans of these records are compiled once, in account_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Info_Account);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::BlockInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Payment_Operator);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Response_Login);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::DeviceInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Data_Conversion);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Receive_Operator_Payment);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::MemberInfo);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Back_Welcome);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Links_External);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Platform_Add);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Verify_Email);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Request_Auth_Code);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Base_Metadata_Item);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Response_Item_Base);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Policy);
ENG_MESSAGE_PACK_EXTERN_RECORD(Corvel::Shared::Response_TOU_And_PP);
