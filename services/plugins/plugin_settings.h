// The plug-ins' per-app configuration: one entry per application identifier, each with the
// Android records of every SDK. The ids and keys are deployment settings; the shipped
// content leaves them empty. An app without an entry gets one with empty records, so every
// plug-in answers from zero settings (sign-in not offered).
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

namespace Plugins {

struct FacebookSettings {
  std::string AppId;
  bool SupportLogin = false;
  std::vector<std::string> ReadPermissions;
  std::vector<std::string> PublishPermissions;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
  void SetSupportLogin(bool support) { SupportLogin = support; }
};

struct GoogleSignInSettings {
  bool SupportLogin = false;
  bool UseGameSignIn = false;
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
};

struct GPGSSettings {
  bool EnableSaveGames = false;
  bool HidePopups = false;
  bool RequestServerAuthCode = false;
  bool ForceRefreshAuthCode = false;
  bool RequestEmail = false;
  bool RequestIdToken = false;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
};

struct GoogleAdmobSettings {
  std::vector<std::string> TestDeviceIds;
  bool UseSameAppKey = false;
  std::string BannerViewId;
  std::string InterstitialAdId;
  std::string RewardedAdIdId;
  std::string RewardedInterstitialAdId;
};

struct AppleSignInSettings {
  bool SupportLogin = false;
  bool RequestEmail = false;
  bool RequestFullName = false;
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
  int32_t TaskTimeoutMs = 0;
  void SetSupportLogin(bool support) { SupportLogin = support; }
};

struct AppleGameCenterSettings {
  bool SupportAutoLogin = false;
  bool SupportAutoLoginWithLocalData = false;
};

struct AppsflyerSettings {
  std::string DevKey;
  std::string AppId;
  bool SupportDeepLink = false;
  bool SupportOneLink = false;
  std::string OneLinkId;
  bool AttributeThridPartyStore = false;
  bool SupportChinaStore = false;
  bool ForceResolveDependencyOnBuild = false;
  bool SupportATT = false;
  bool ReportEndPoint = false;
  std::vector<std::string> SKAdNetworkIds;
  std::vector<std::string> UrlSchemes;
};

struct FIRMessagingSettings {
  bool RequestEnable = false;
};

struct VideoAdsSettings {
  std::string GameId;
  std::string AdUnitId;
  bool IsTestMode = false;
};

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
};

struct PluginSetting {
  std::string AppIdentifier;
  bool DebugMode = false;
  PlatformSettings Android;
  PlatformSettings IOS;
};

class PluginSettings {
 public:
  // Editor folder of the settings resource; not read at run time.
  static constexpr const char* kResourcesPath = "Assets/Corvel/Plugins/Resources";

  // The loaded settings; Load on first use.
  static std::shared_ptr<PluginSettings> Instance();
  // The settings resource when one was installed, else an empty in-memory object; cached.
  static std::shared_ptr<PluginSettings> Load();
  // Installs the settings resource the next Load finds (the composition root, tests); the
  // cache is dropped.
  static void SetResource(std::shared_ptr<PluginSettings> resource);
  // The running app's identifier, cached on the first read; every read writes
  // "PluginSettings.InitializeOnLoad : " and the identifier to standard output.
  static std::string BundleIdentifier();

  // The running app's entry: the first with its identifier, else a new one (kept in memory)
  // with only AppIdentifier set.
  PluginSetting& Setting();
  PlatformSettings& GetSetting() { return Setting().Android; }
  bool DebugMode() { return Setting().DebugMode; }
  void SetDebugMode(bool debug) { Setting().DebugMode = debug; }
  void ForceUpdateSetting(const std::string&) {}

  std::vector<PluginSetting> Settings;

 private:
  std::optional<std::size_t> chosen_;
  std::shared_ptr<PluginSetting> created_;
};

}  // namespace Plugins
