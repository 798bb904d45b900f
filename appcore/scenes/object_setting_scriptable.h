// The general settings of the client: support address, store pages, link parameter keys,
// the invitation messenger, and a few timings.
#pragma once

#include <string>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::App {

struct Object_Setting_Scriptable : Corvel::Object_Singleton_Scriptable<Object_Setting_Scriptable> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::string CustomerServiceCenter_Email = "support@corvel.example";
  std::string Store_Url_iOS;
  std::string Store_Url_Android;
  std::string DeepLink_Key;
  std::string OneLink_InviteCode_Key;
  std::string OneLink_InviteReward_Key;
  std::string OneLink_FanPageCode_Key;
  std::string OneLink_InviteGameCode_Key;
  std::string OneLink_Path_Key = "path";
  // Reported with purchase events to the attribution service (as "af_currency").
  std::string currencyCody = "USD";
  std::string Invite_Messenger_Package_Name = "com.facebook.orca";
  std::string Invite_Messenger_Share_Url_Format = "fb-messenger://share?link={0}";
  // Seconds after which a closed window kept for timed reuse is destroyed.
  float ReuseUI_ExpireTimeSec = 600.0f;
  // Seconds before an external link is opened.
  float OpenUrl_DelaySec = 1.5f;
  // The folders of the legal pages on the maker's web host; the page names are appended.
  std::string TermsOfUse_Url;
  std::string PrivacyPolicy_Url;

  template <class V>
  static void Describe(V& v) {
    using S = Object_Setting_Scriptable;
    v.Type(rt::RecordType("Corvel.Object_Setting_Scriptable"));
    v.Member(rt::Field("CustomerServiceCenter_Email", &S::CustomerServiceCenter_Email));
    v.Member(rt::Field("Store_Url_iOS", &S::Store_Url_iOS));
    v.Member(rt::Field("Store_Url_Android", &S::Store_Url_Android));
    v.Member(rt::Field("DeepLink_Key", &S::DeepLink_Key));
    v.Member(rt::Field("OneLink_InviteCode_Key", &S::OneLink_InviteCode_Key));
    v.Member(rt::Field("OneLink_InviteReward_Key", &S::OneLink_InviteReward_Key));
    v.Member(rt::Field("OneLink_FanPageCode_Key", &S::OneLink_FanPageCode_Key));
    v.Member(rt::Field("OneLink_InviteGameCode_Key", &S::OneLink_InviteGameCode_Key));
    v.Member(rt::Field("OneLink_Path_Key", &S::OneLink_Path_Key));
    v.Member(rt::Field("currencyCody", &S::currencyCody));
    v.Member(rt::Field("Invite_Messenger_Package_Name", &S::Invite_Messenger_Package_Name));
    v.Member(rt::Field("Invite_Messenger_Share_Url_Format", &S::Invite_Messenger_Share_Url_Format));
    v.Member(rt::Field("ReuseUI_ExpireTimeSec", &S::ReuseUI_ExpireTimeSec));
    v.Member(rt::Field("OpenUrl_DelaySec", &S::OpenUrl_DelaySec));
    v.Member(rt::Field("TermsOfUse_Url", &S::TermsOfUse_Url));
    v.Member(rt::Field("PrivacyPolicy_Url", &S::PrivacyPolicy_Url));
  }
};
RT_JSON_DECLARE(Object_Setting_Scriptable)

}  // namespace Corvel::App
