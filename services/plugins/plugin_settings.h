// The plug-ins' per-app configuration: one entry per application identifier, each with the
// Android, iOS and PC records of every SDK (the client reads Android's). It is the settings
// asset "PluginSettings" of the built-in store, the shipped defaults of the JSON file
// "PluginSettings.json" in the content folder (RegisterPluginSettingsAsset at start-up). The
// ids and keys are deployment settings: the shipped file offers the sign-ins and leaves every
// id and key empty; a deployment ships its own file with them, so no key is committed. An
// app without an entry gets one with empty records, so every plug-in answers from zero
// settings (sign-in not offered).
//
//   const GoogleSignInSettings& google =
//   PluginSettings::Instance()->Setting().Android.GoogleSignIn;
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"

namespace Plugins {

// A plain record that is usable as soon as it is made: without stored values the id and lists are
// empty and every switch is off, so sign-in is not offered.
struct FacebookSettings {
  std::string AppId;
  bool SupportLogin = false;
  std::vector<std::string> ReadPermissions;
  std::vector<std::string> PublishPermissions;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
  // Changes this object in memory; nothing is written back to the settings file.
  void SetSupportLogin(bool support) { SupportLogin = support; }

  // Hands each field to the visitor together with its stored name, and the visitor decides what to
  // do with it. A new field needs a line here, or visitors do not see it. The quoted name is
  // separate from the C++ member: changing it leaves values stored under the old name unread.
  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("AppId", &FacebookSettings::AppId));
    v.Member(rt::Field("SupportLogin", &FacebookSettings::SupportLogin));
    v.Member(rt::Field("ReadPermissions", &FacebookSettings::ReadPermissions));
    v.Member(rt::Field("PublishPermissions", &FacebookSettings::PublishPermissions));
    v.Member(rt::Field("SupportAutoLogin", &FacebookSettings::SupportAutoLogin));
    v.Member(rt::Field("SupportAutoLoginWithLocalData",
                       &FacebookSettings::SupportAutoLoginWithLocalData));
  }
};

// Has the same sign-in switches as the Facebook record plus what to request from the provider. The
// flags are independent here: no code in the record makes one imply another.
struct GoogleSignInSettings {
  bool SupportLogin = false;
  bool UseGameSignIn = false;
  // Empty in the shipped defaults; a deployment's own file fills it.
  std::string WebClientId;
  bool RequestAuthCode = false;
  bool ForceTokenRefresh = false;
  bool RequestEmail = false;
  bool RequestIdToken = false;
  bool RequestProfile = false;
  bool HidePopups = false;
  std::string AccountName;
  std::vector<std::string> AdditionalScopes;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
  std::string TeamID;
  void SetSupportLogin(bool support) { SupportLogin = support; }

  // The pointer to member fixes each field's type, so a bool, a string and a list of strings all
  // go through the same call.
  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("SupportLogin", &GoogleSignInSettings::SupportLogin));
    v.Member(rt::Field("UseGameSignIn", &GoogleSignInSettings::UseGameSignIn));
    v.Member(rt::Field("WebClientId", &GoogleSignInSettings::WebClientId));
    v.Member(rt::Field("RequestAuthCode", &GoogleSignInSettings::RequestAuthCode));
    v.Member(rt::Field("ForceTokenRefresh", &GoogleSignInSettings::ForceTokenRefresh));
    v.Member(rt::Field("RequestEmail", &GoogleSignInSettings::RequestEmail));
    v.Member(rt::Field("RequestIdToken", &GoogleSignInSettings::RequestIdToken));
    v.Member(rt::Field("RequestProfile", &GoogleSignInSettings::RequestProfile));
    v.Member(rt::Field("HidePopups", &GoogleSignInSettings::HidePopups));
    v.Member(rt::Field("AccountName", &GoogleSignInSettings::AccountName));
    v.Member(rt::Field("AdditionalScopes", &GoogleSignInSettings::AdditionalScopes));
    v.Member(rt::Field("SupportAutoLogin", &GoogleSignInSettings::SupportAutoLogin));
    v.Member(rt::Field("SupportAutoLoginWithLocalData",
                       &GoogleSignInSettings::SupportAutoLoginWithLocalData));
    v.Member(rt::Field("TeamID", &GoogleSignInSettings::TeamID));
  }
};

// Shares several names with GoogleSignInSettings, such as HidePopups and RequestEmail, but they
// are separate values: setting one record leaves the other as it was. There is no SupportLogin
// switch or setter here.
struct GPGSSettings {
  bool EnableSaveGames = false;
  bool HidePopups = false;
  bool RequestServerAuthCode = false;
  bool ForceRefreshAuthCode = false;
  bool RequestEmail = false;
  bool RequestIdToken = false;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;

  // The auth code fields are stored under other names than their counterparts in
  // GoogleSignInSettings, so an entry cannot be copied from one record to the other unchanged.
  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("EnableSaveGames", &GPGSSettings::EnableSaveGames));
    v.Member(rt::Field("HidePopups", &GPGSSettings::HidePopups));
    v.Member(rt::Field("RequestServerAuthCode", &GPGSSettings::RequestServerAuthCode));
    v.Member(rt::Field("ForceRefreshAuthCode", &GPGSSettings::ForceRefreshAuthCode));
    v.Member(rt::Field("RequestEmail", &GPGSSettings::RequestEmail));
    v.Member(rt::Field("RequestIdToken", &GPGSSettings::RequestIdToken));
    v.Member(rt::Field("SupportAutoLogin", &GPGSSettings::SupportAutoLogin));
    v.Member(
        rt::Field("SupportAutoLoginWithLocalData", &GPGSSettings::SupportAutoLoginWithLocalData));
  }
};

// Holds ids as plain text, empty until a deployment supplies them. Nothing here checks their form,
// or fills one from another when UseSameAppKey is set.
struct GoogleAdmobSettings {
  std::vector<std::string> TestDeviceIds;
  bool UseSameAppKey = false;
  std::string BannerViewId;
  std::string InterstitialAdId;
  // Spelt the same as its stored name in Describe; renaming the member is harmless to stored files
  // as long as that string stays.
  std::string RewardedAdIdId;
  std::string RewardedInterstitialAdId;

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("TestDeviceIds", &GoogleAdmobSettings::TestDeviceIds));
    v.Member(rt::Field("UseSameAppKey", &GoogleAdmobSettings::UseSameAppKey));
    v.Member(rt::Field("BannerViewId", &GoogleAdmobSettings::BannerViewId));
    v.Member(rt::Field("InterstitialAdId", &GoogleAdmobSettings::InterstitialAdId));
    v.Member(rt::Field("RewardedAdIdId", &GoogleAdmobSettings::RewardedAdIdId));
    v.Member(rt::Field("RewardedInterstitialAdId", &GoogleAdmobSettings::RewardedInterstitialAdId));
  }
};

// Starts with sign-in off, like the Facebook and Google records, and has the same SetSupportLogin.
struct AppleSignInSettings {
  bool SupportLogin = false;
  bool RequestEmail = false;
  bool RequestFullName = false;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
  // A signed count of milliseconds, so 30000 is thirty seconds. It is 0 without a stored value,
  // and the record accepts negative numbers unchecked.
  int32_t TaskTimeoutMs = 0;
  void SetSupportLogin(bool support) { SupportLogin = support; }

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("SupportLogin", &AppleSignInSettings::SupportLogin));
    v.Member(rt::Field("RequestEmail", &AppleSignInSettings::RequestEmail));
    v.Member(rt::Field("RequestFullName", &AppleSignInSettings::RequestFullName));
    v.Member(rt::Field("SupportAutoLogin", &AppleSignInSettings::SupportAutoLogin));
    v.Member(rt::Field("SupportAutoLoginWithLocalData",
                       &AppleSignInSettings::SupportAutoLoginWithLocalData));
    v.Member(rt::Field("TaskTimeoutMs", &AppleSignInSettings::TaskTimeoutMs));
  }
};

// Carries just the two automatic sign-in switches; both are off by default.
struct AppleGameCenterSettings {
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("SupportAutoLogin", &AppleGameCenterSettings::SupportAutoLogin));
    v.Member(rt::Field("SupportAutoLoginWithLocalData",
                       &AppleGameCenterSettings::SupportAutoLoginWithLocalData));
  }
};

// The one record here with deep-link switches. SupportOneLink and OneLinkId are stored separately,
// so the switch can be on while the id is empty.
struct AppsflyerSettings {
  std::string DevKey;
  std::string AppId;
  bool SupportDeepLink = false;
  bool SupportOneLink = false;
  std::string OneLinkId;
  // Its stored name in Describe has the same spelling, and a settings file must use exactly that
  // to set it.
  bool AttributeThridPartyStore = false;
  bool SupportChinaStore = false;
  bool ForceResolveDependencyOnBuild = false;
  bool SupportATT = false;
  bool ReportEndPoint = false;
  // Empty by default. The order of the strings is the order in which they were loaded or added.
  std::vector<std::string> SKAdNetworkIds;
  std::vector<std::string> UrlSchemes;

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("DevKey", &AppsflyerSettings::DevKey));
    v.Member(rt::Field("AppId", &AppsflyerSettings::AppId));
    v.Member(rt::Field("SupportDeepLink", &AppsflyerSettings::SupportDeepLink));
    v.Member(rt::Field("SupportOneLink", &AppsflyerSettings::SupportOneLink));
    v.Member(rt::Field("OneLinkId", &AppsflyerSettings::OneLinkId));
    v.Member(rt::Field("AttributeThridPartyStore", &AppsflyerSettings::AttributeThridPartyStore));
    v.Member(rt::Field("SupportChinaStore", &AppsflyerSettings::SupportChinaStore));
    v.Member(rt::Field("ForceResolveDependencyOnBuild",
                       &AppsflyerSettings::ForceResolveDependencyOnBuild));
    v.Member(rt::Field("SupportATT", &AppsflyerSettings::SupportATT));
    v.Member(rt::Field("ReportEndPoint", &AppsflyerSettings::ReportEndPoint));
    v.Member(rt::Field("SKAdNetworkIds", &AppsflyerSettings::SKAdNetworkIds));
    v.Member(rt::Field("UrlSchemes", &AppsflyerSettings::UrlSchemes));
  }
};

// One switch, off by default, in a record of its own so that it is stored as a nested object like
// the other SDKs' settings.
struct FIRMessagingSettings {
  bool RequestEnable = false;

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("RequestEnable", &FIRMessagingSettings::RequestEnable));
  }
};

// Both ids start empty and test mode starts off, so a deployment that wants test mode must turn it
// on itself.
struct VideoAdsSettings {
  std::string GameId;
  std::string AdUnitId;
  bool IsTestMode = false;

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("GameId", &VideoAdsSettings::GameId));
    v.Member(rt::Field("AdUnitId", &VideoAdsSettings::AdUnitId));
    v.Member(rt::Field("IsTestMode", &VideoAdsSettings::IsTestMode));
  }
};

// One platform's full set. Each platform carries every SDK's record, so Android's set has the
// Apple records too, left at their defaults when not stored. Members are held by value: copying a
// set copies all its strings and lists, and later changes to the copy do not reach the original.
struct PlatformSettings {
  FacebookSettings Facebook;
  GoogleSignInSettings GoogleSignIn;
  GPGSSettings GooglePlayGames;
  GoogleAdmobSettings GoogleAdmob;
  AppleSignInSettings AppleSignIn;
  AppleGameCenterSettings AppleGameCenter;
  AppsflyerSettings Appsflyer;
  FIRMessagingSettings FIRMessaging;
  VideoAdsSettings VideoAds;

  // Each member is a record with its own Describe, which makes the stored form nested: Android,
  // then GoogleSignIn, then WebClientId.
  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("Facebook", &PlatformSettings::Facebook));
    v.Member(rt::Field("GoogleSignIn", &PlatformSettings::GoogleSignIn));
    v.Member(rt::Field("GooglePlayGames", &PlatformSettings::GooglePlayGames));
    v.Member(rt::Field("GoogleAdmob", &PlatformSettings::GoogleAdmob));
    v.Member(rt::Field("AppleSignIn", &PlatformSettings::AppleSignIn));
    v.Member(rt::Field("AppleGameCenter", &PlatformSettings::AppleGameCenter));
    v.Member(rt::Field("Appsflyer", &PlatformSettings::Appsflyer));
    v.Member(rt::Field("FIRMessaging", &PlatformSettings::FIRMessaging));
    v.Member(rt::Field("VideoAds", &PlatformSettings::VideoAds));
  }
};

// One app's entry. The three platform sets are independent, so a value wanted on all of them must
// be stored three times.
struct PluginSetting {
  // Compared as a whole string with the running app's identifier, case included. With duplicates
  // the earlier entry in the list is used.
  std::string AppIdentifier;
  // Belongs to the entry, not to a platform: one switch for all three sets.
  bool DebugMode = false;
  PlatformSettings Android;
  PlatformSettings iOS;
  PlatformSettings PC;

  template <class V>
  static void Describe(V& v) {
    v.Member(rt::Field("AppIdentifier", &PluginSetting::AppIdentifier));
    v.Member(rt::Field("DebugMode", &PluginSetting::DebugMode));
    v.Member(rt::Field("Android", &PluginSetting::Android));
    v.Member(rt::Field("iOS", &PluginSetting::iOS));
    v.Member(rt::Field("PC", &PluginSetting::PC));
  }
};

// Holds the loaded entries and remembers which one belongs to the running app. The first Setting()
// call makes that choice and later calls repeat it for the life of the object; a fresh Load starts
// with no choice made.
class PluginSettings {
 public:
  // Editor folder of the settings resource; not read at run time.
  static constexpr const char* kResourcesPath = "Assets/Corvel/Plugins/Resources";

  // The loaded settings; Load on first use.
  static std::shared_ptr<PluginSettings> Instance();
  // The store's "PluginSettings" resource, else an empty in-memory object; cached.
  static std::shared_ptr<PluginSettings> Load();
  // Puts `resource` in the store as "PluginSettings" for the next Load (tests); the cache is
  // dropped.
  static void SetResource(std::shared_ptr<PluginSettings> resource);
  // The running app's identifier, cached on the first read; every read writes
  // "PluginSettings.InitializeOnLoad : " and the identifier to standard output.
  static std::string BundleIdentifier();

  // The running app's entry: the first with its identifier, else a new one (kept in memory)
  // with only AppIdentifier set.
  PluginSetting& Setting();
  // Gives Android's set on every platform. The reference points into this object, so a caller that
  // keeps it must also keep the shared pointer: once SetResource empties the cache, the object may
  // be destroyed. Resizing Settings can invalidate it as well.
  PlatformSettings& GetSetting() { return Setting().Android; }
  bool DebugMode() { return Setting().DebugMode; }
  // Writes to the chosen entry, or to the in-memory one when the app has none. The change lasts as
  // long as this object and is gone after a reload.
  void SetDebugMode(bool debug) { Setting().DebugMode = debug; }
  void ForceUpdateSetting(const std::string&) {}

  // Should be complete before the first Setting() call, because the choice is kept as a position:
  // with entry 1 chosen, inserting another at the front makes position 1 name what used to be
  // entry 0.
  std::vector<PluginSetting> Settings;

  // Only the list is described. The choice and the created entry are run-time state, so an entry
  // made up for an unlisted app does not end up in stored settings.
  template <class V>
  static void Describe(V& v) {
    // Names the record by a fixed string, independent of the C++ namespace, so moving the class
    // does not change it.
    v.Type(rt::RecordType("Corvel.Plugins.PluginSettings"));
    v.Member(rt::Field("Settings", &PluginSettings::Settings));
  }

 private:
  // Empty until a search finds a match. Position 0 is a valid choice, so a plain number could not
  // also stand for "none".
  std::optional<std::size_t> chosen_;
  // Null until a search fails. It lives on the heap, so references to it survive changes to
  // Settings; copies of this object share the same created entry.
  std::shared_ptr<PluginSetting> created_;
};

// Pairs with RT_JSON_DEFINE in the .cpp; the two must name the same type.
RT_JSON_DECLARE(PluginSettings)

// Makes the shipped settings findable in the built-in store (start-up).
void RegisterPluginSettingsAsset();

}  // namespace Plugins
