/*
 * Turns the authored bundle names, paths and path formats into loaded textures, trophy templates
 * and display texts. Each loader picks or formats a path and passes it with the bundle name to one
 * shared Load helper, which asks the asset bundle loader. Nothing is cached here, so a caller that
 * asks twice reaches the loader twice and has to keep and release what it gets. Trophy months are
 * clamped before formatting, while the background month is used as given.
 */
#include "meta/goals/daily_challenge/config_zvm_daily_challenge_assets.h"

#include <algorithm>
#include <string>

#include "engine/runtime/format.h"
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::DailyChallenge::UI {

namespace daily_challenge_assets_detail {

using KVX::AssetManagement::KVXAssetBundleAssetLoader;

template <class T>
LoadedAsset<T> Load(const std::string& bundle, const std::string& path) {
  return KVXAssetBundleAssetLoader::LoadAsset<T>(bundle, path);
}

// The value is argument 0 of the format, so a format of "month_{0}" with 7 gives "month_7".
std::string FormatPath(const std::string& format, int32_t value) {
  return rt::Format(format, value);
}

}  // namespace daily_challenge_assets_detail

namespace assets_detail = daily_challenge_assets_detail;

LoadedAsset<eng::Texture2D> Config_ZVM_Daily_Challenge_Images::LoadImageForDayStatus(
    ZVMDailyChallengeDayStatus status) const {
  switch (status) {
    case ZVMDailyChallengeDayStatus::CompletedOnTime:
      return assets_detail::Load<eng::Texture2D>(assetBundleBg, assetDayStatusSolvedJeweledImage);
    case ZVMDailyChallengeDayStatus::CompletedLate:
      return assets_detail::Load<eng::Texture2D>(assetBundleBg, assetDayStatusSolvedImage);
    // Statuses without a crown end here, so a day that was started shows the same picture as one
    // never opened.
    default:
      return assets_detail::Load<eng::Texture2D>(assetBundleBg, assetDayStatusUnsolvedImage);
  }
}

LoadedAsset<eng::Texture2D> Config_ZVM_Daily_Challenge_Theme::LoadBackgroundForMonth(
    int32_t month) const {
  // The month is not clamped on this path, so the caller has to pass 1 to 12, as a date's month
  // does.
  return assets_detail::Load<eng::Texture2D>(assetBundleBg,
                                             assets_detail::FormatPath(assetPathBgFormat, month));
}

int32_t Config_ZVM_Trophy_Month::ConvertMonthToDataFormat(int32_t month) {
  // Keeps the formatted trophy paths within the calendar's months: 0 becomes 1, 13 becomes 12 and
  // 7 stays 7.
  return std::clamp(month, 1, 12);
}

LoadedAsset<eng::ObjectTemplate> Config_ZVM_Trophy_Month::LoadTrophyTemplateForMonth(
    int32_t month) const {
  return assets_detail::Load<eng::ObjectTemplate>(
      assetBundleName,
      assets_detail::FormatPath(trophyTemplateFormat, ConvertMonthToDataFormat(month)));
}

LoadedAsset<eng::Texture2D> Config_ZVM_Trophy_Month::LoadTrophyTexture(int32_t month) const {
  return assets_detail::Load<eng::Texture2D>(
      assetBundleName,
      assets_detail::FormatPath(trophyTextureFormat, ConvertMonthToDataFormat(month)));
}

LoadedAsset<eng::Texture2D> Config_ZVM_Trophy_Month::LoadWreathTexture(int32_t month) const {
  return assets_detail::Load<eng::Texture2D>(
      assetBundleName,
      assets_detail::FormatPath(wreathTextureFormat, ConvertMonthToDataFormat(month)));
}

LoadedAsset<eng::Texture2D> Config_ZVM_Trophy_Month::LoadTrophyStandTexture(
    TrophyStandType standType) const {
  // The word becomes part of an asset path, so it has to match the asset's name and must not be
  // translated. A value other than Short gives "normal".
  const char* name = standType == TrophyStandType::Short ? "short" : "normal";
  return assets_detail::Load<eng::Texture2D>(assetBundleName,
                                             rt::Format(trophyStandTextureFormat, name));
}

LoadedAsset<eng::Texture2D> Config_ZVM_Trophy_Month::LoadCrownTexture() const {
  return assets_detail::Load<eng::Texture2D>(assetBundleName, crownTextureAssetPath);
}

LoadedAsset<eng::Texture2D> Config_ZVM_Trophy_Month::LoadBackgroundTexture() const {
  return assets_detail::Load<eng::Texture2D>(assetBundleName, bgTextureAssetPath);
}

std::shared_ptr<eng::Material> Config_ZVM_Trophy_Month::GetMaterialForTrophyType(
    ZVMDailyChallengeTrophyType type) const {
  switch (type) {
    case ZVMDailyChallengeTrophyType::Gold:
      return goldMaterial;
    case ZVMDailyChallengeTrophyType::Bronze:
      return bronzeMaterial;
    // None lands here together with Silver, so a view without a trophy still gets a material,
    // provided one was assigned.
    default:
      return silverMaterial;
  }
}

std::string Config_ZVM_Trophy_Month::GetNameForTrophyType(ZVMDailyChallengeTrophyType type) {
  const char* key = nullptr;
  switch (type) {
    case ZVMDailyChallengeTrophyType::Bronze:
      key = "ZVM_TROPHY_COLOR_BRONZE";
      break;
    case ZVMDailyChallengeTrophyType::Silver:
      key = "ZVM_TROPHY_COLOR_SILVER";
      break;
    case ZVMDailyChallengeTrophyType::Gold:
      key = "ZVM_TROPHY_COLOR_GOLD";
      break;
    default:
      // None is logged by name and an unknown value by its number, for example "7". Returning here
      // keeps the null key away from the lookup below.
      KVX::KVXLogger::LogErrorFormat("Unable to get localization key for TrophyType {0}.",
                                     type == ZVMDailyChallengeTrophyType::None
                                         ? std::string("None")
                                         : std::to_string(static_cast<int32_t>(type)));
      return {};
  }
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

}  // namespace ZVM::DailyChallenge::UI
