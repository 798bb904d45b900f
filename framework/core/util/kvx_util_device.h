// The framework utility class's application, device and region information: version and
// device texts, launch-link parameters, request-text placeholders, the EU and Japan checks
// and the store page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/platform_types.h"
#include "engine/runtime/nullable.h"

namespace KVX::KVXUtil {

// Two-letter region codes, comma-separated.
inline constexpr std::string_view EU_COUNTRIES =
    "AT,BE,BG,HR,CY,CZ,DK,EE,FI,FR,DE,GR,HU,IE,IT,LV,LT,LU,MT,NL,PL,PT,RO,SK,SI,ES,SE,GB,IC,GF,PF,"
    "GP,MF,MQ,RE,YT,NC,WF,PM,BL,FO,GL,AX,BQ,AW,SX,CW,IM,JE,GG,AI,BM,IO,VG,KY,FK,GI,MS,PN,SH,GS,TC,"
    "IS,LI,NO,AC,TA,SJ,BV";
inline constexpr std::string_view JAPAN_COUNTRY_CODE = "JP";
// The value is matched lazily, so that a trailing "/" before the end or the fragment is not part
// of it; a fragment ("#...") ends the value as "&" does.
inline constexpr std::string_view URL_PARAM_REGEX_FORMAT = "[?&]{0}=([^&#]*?)(?:&|\\/?(?:#|$))";
inline constexpr std::string_view DEFAULT_DEVICE_ID = "0000-0000-0000-0000";

// The application's version; "0.0.0" when the engine reports "0". Cached.
const std::string& versionFull();

// The value of parameter paramName (a pattern piece, matched ignoring case) in url, or
// null. The value must end at "&", at a "#" or at the end (after an optional "/").
rt::NStr GetUrlParamByName(const std::string& paramName, const std::string& url);

// Replaces "[appVersion]", "[appLanguage]", "[deviceRegion]", "[deviceOsVersion]",
// "[treasureDataId]", "[deviceId]" and "[deviceModel]" by their URL-encoded values.
void ReplaceStringBuilderDataParameters(std::string& builder);

// The advertising id once it has arrived, else DEFAULT_DEVICE_ID.
std::string GetDeviceId();
std::string GetDeviceModel();
std::string GetDeviceOSVersion();
inline std::string GetTreasureId() {
  return std::string();
}
inline std::string GetSource_Launch() {
  return std::string();
}
inline rt::NStr GetSigningType() {
  return rt::NStr();
}
const std::string& GetUnityDeviceModel();
const std::string& GetCPUArchitecture();
// Megabytes.
int32_t GetDeviceRAMSize();
const std::string& GetGraphicsDeviceType();
inline eng::RuntimePlatform GetCompiledPlatform() {
  return eng::RuntimePlatform::Android;
}
bool IsInternetAvailable();
inline bool IsDeviceTablet() {
  return false;
}

// The part of the country code before its first "-".
rt::NStr GetRegionCode(bool argUseLocaleOnly);
// Whole-code comparisons against EU_COUNTRIES / JAPAN_COUNTRY_CODE (upper case);
// argDefaultReturn for an unknown region.
bool IsCountryInEU(bool argUseLocaleOnly, bool argDefaultReturn);
bool IsCountryJapan(bool argUseLocaleOnly, bool argDefaultReturn);
// Whether code is one of the codes of EU_COUNTRIES (exact, upper-case comparison).
bool IsEUCountryCode(std::string_view code);

void LaunchAppStorePage(const std::string& argAppStoreID);
std::string GetAppStoreLaunchUrlFormatString();
inline void OpenStoreProductPage(int64_t, const std::string&) {}
inline bool IsStoreProductPageOpen() {
  return false;
}
void DebugKillApplication();

}  // namespace KVX::KVXUtil
