// The daily challenge's pictures, authored as settings assets that name an asset bundle and
// asset paths: the calendar's day-status images, the themed screen's monthly background, and
// each month's trophy with its materials and textures. The images asset is also the shell's
// day-image source (ZVMIDailyChallengeDayImages) once the manager registers it.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/object_template.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/assets/kvx_asset.h"
#include "meta/goals/daily_challenge/archives_zvm_daily_challenge.h"
#include "meta/shell/fx/icon_zvm_daily_challenge_solved.h"

namespace ZVM::DailyChallenge::UI {

template <class T>
using LoadedAsset = std::shared_ptr<KVX::AssetManagement::KVXAsset<T>>;

class Config_ZVM_Daily_Challenge_Images : public Shell::ZVMIDailyChallengeDayImages {
 public:
  // The jeweled solved image on time, the solved image late, else the unsolved image; none
  // (logged by the loader) when the bundle cannot be opened.
  LoadedAsset<eng::Texture2D> LoadImageForDayStatus(ZVMDailyChallengeDayStatus status) const;
  Shell::DayStatusTextureAsset LoadDayStatusTexture(ZVMDailyChallengeDayStatus status) override {
    return LoadImageForDayStatus(status);
  }

  std::string assetBundleBg;
  std::string assetDayStatusSolvedImage;
  std::string assetDayStatusUnsolvedImage;
  std::string assetDayStatusSolvedJeweledImage;
};

class Config_ZVM_Daily_Challenge_Theme {
 public:
  // The background at assetPathBgFormat with the month number (1–12) as argument 0.
  LoadedAsset<eng::Texture2D> LoadBackgroundForMonth(int32_t month) const;

  std::string assetBundleBg;
  std::string assetPathBgFormat;
};

// How a trophy view stands: its name in lower case picks the stand texture.
enum class TrophyStandType : int32_t { Normal = 0, Short = 1 };

class Config_ZVM_Trophy_Month {
 public:
  static int32_t ConvertMonthToDataFormat(int32_t month);
  LoadedAsset<eng::ObjectTemplate> LoadTrophyTemplateForMonth(int32_t month) const;
  LoadedAsset<eng::Texture2D> LoadTrophyTexture(int32_t month) const;
  LoadedAsset<eng::Texture2D> LoadWreathTexture(int32_t month) const;
  // "normal" or "short" in trophyStandTextureFormat.
  LoadedAsset<eng::Texture2D> LoadTrophyStandTexture(TrophyStandType standType) const;
  LoadedAsset<eng::Texture2D> LoadCrownTexture() const;
  LoadedAsset<eng::Texture2D> LoadBackgroundTexture() const;
  // Gold for Gold, bronze for Bronze, silver for every other value.
  std::shared_ptr<eng::Material> GetMaterialForTrophyType(ZVMDailyChallengeTrophyType type) const;
  // The trophy colour's text; "" (logged) for None or an unknown value.
  static std::string GetNameForTrophyType(ZVMDailyChallengeTrophyType type);

  std::shared_ptr<eng::Material> bronzeMaterial;
  std::shared_ptr<eng::Material> silverMaterial;
  std::shared_ptr<eng::Material> goldMaterial;
  std::string assetBundleName;
  std::string trophyTemplateFormat;
  std::string trophyTextureFormat;
  std::string wreathTextureFormat;
  std::string trophyStandTextureFormat;
  std::string crownTextureAssetPath;
  std::string bgTextureAssetPath;
};

}  // namespace ZVM::DailyChallenge::UI
