// Day-status icons of the daily challenge's calendar and trophy views: a sprite icon choosing
// among three sprites, and a raw-image icon showing the texture the daily challenge's image
// configuration loads for the day's status (released when replaced or unloaded).
//
// The image configuration belongs to the goals subsystem, which fills the port
// ZVMIDailyChallengeDayImages at start-up; without it the raw icon shows nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/runtime/date_time.h"
#include "framework/core/assets/kvx_asset.h"

namespace eng {
class Image;
class RawImage;
class Sprite;
class Texture2D;
}  // namespace eng

namespace ZVM::Shell {

enum class ZVMDailyChallengeDayStatus : int32_t {
  NeverAttempted = 0,
  Viewed = 1,
  Attempted = 2,
  CompletedLate = 3,
  CompletedOnTime = 4,
};

struct ZVMDailyChallengeDayRecord {
  rt::DateTime date;
  ZVMDailyChallengeDayStatus status = ZVMDailyChallengeDayStatus::NeverAttempted;
};

using DayStatusTextureAsset = std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>>;

class ZVMIDailyChallengeDayImages {
 public:
  virtual ~ZVMIDailyChallengeDayImages() = default;
  // A loaded texture for the status, or none.
  virtual DayStatusTextureAsset LoadDayStatusTexture(ZVMDailyChallengeDayStatus status) = 0;

  static ZVMIDailyChallengeDayImages* instance();
  static void SetInstance(ZVMIDailyChallengeDayImages* value);
};

class Icon_ZVM_Daily_Challenge_Solved : public eng::Behaviour {
 public:
  virtual void SetStatus(const ZVMDailyChallengeDayRecord& record) = 0;
  virtual void UnloadResources() = 0;
};

class Image_ZVM_Daily_Challenge_Solved_Icon
    : public eng::Cloneable<Image_ZVM_Daily_Challenge_Solved_Icon,
                            Icon_ZVM_Daily_Challenge_Solved> {
 public:
  // The jeweled sprite on time, the solved one late, else the unsolved one.
  void SetStatus(const ZVMDailyChallengeDayRecord& record) override;
  void UnloadResources() override {}

  eng::ObjPtr<eng::Image> image;
  std::shared_ptr<eng::Sprite> solvedImage;
  std::shared_ptr<eng::Sprite> solvedJeweledImage;
  std::shared_ptr<eng::Sprite> unsolvedImage;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Image_ZVM_Daily_Challenge_Solved_Icon_Raw
    : public eng::Cloneable<Image_ZVM_Daily_Challenge_Solved_Icon_Raw,
                            Icon_ZVM_Daily_Challenge_Solved> {
 public:
  Image_ZVM_Daily_Challenge_Solved_Icon_Raw() = default;
  // A copy loads its own texture: it holds none of the original's.
  Image_ZVM_Daily_Challenge_Solved_Icon_Raw(const Image_ZVM_Daily_Challenge_Solved_Icon_Raw& other)
      : Cloneable(other), image(other.image) {}

  // Releases the texture shown, loads the one for the status and shows it.
  void SetStatus(const ZVMDailyChallengeDayRecord& record) override;
  void UnloadResources() override;

  eng::ObjPtr<eng::RawImage> image;
  DayStatusTextureAsset dayStatusAsset;

 protected:
  void OnDestroy() override { UnloadResources(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Shell
