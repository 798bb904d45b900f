/*
 * Shows a daily challenge day's status as an icon, either from three sprites held by the component
 * or from a texture loaded through a global port. The raw variant owns the asset it loaded and
 * unloads it before taking another.
 */
#include "meta/shell/fx/icon_zvm_daily_challenge_solved.h"

#include "engine/graphics/texture2d.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/image.h"

namespace ZVM::Shell {

namespace daily_challenge_icon_detail {
ZVMIDailyChallengeDayImages*& Port() {
  static ZVMIDailyChallengeDayImages* port = nullptr;
  // Registered once, on the first call; the reset sets the port back to null.
  static const bool registered = rt::StaticReset::Register([] { port = nullptr; });
  (void)registered;
  return port;
}
}  // namespace daily_challenge_icon_detail

ZVMIDailyChallengeDayImages* ZVMIDailyChallengeDayImages::instance() {
  return daily_challenge_icon_detail::Port();
}

void ZVMIDailyChallengeDayImages::SetInstance(ZVMIDailyChallengeDayImages* value) {
  // The port does not own the object, so its owner must set another value or null before
  // destroying it.
  daily_challenge_icon_detail::Port() = value;
}

void Image_ZVM_Daily_Challenge_Solved_Icon::SetStatus(const ZVMDailyChallengeDayRecord& record) {
  if (!image) return;
  switch (record.status) {
    case ZVMDailyChallengeDayStatus::CompletedOnTime:
      image->SetSprite(solvedJeweledImage);
      break;
    case ZVMDailyChallengeDayStatus::CompletedLate:
      image->SetSprite(solvedImage);
      break;
    // NeverAttempted, Viewed and Attempted all end here.
    default:
      image->SetSprite(unsolvedImage);
      break;
  }
}

void Image_ZVM_Daily_Challenge_Solved_Icon::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(image);
}

void Image_ZVM_Daily_Challenge_Solved_Icon_Raw::SetStatus(
    const ZVMDailyChallengeDayRecord& record) {
  KVX::AssetManagement::UnloadSafely(dayStatusAsset);
  // Cleared so that, with no port set, the old asset is not shown again below.
  dayStatusAsset.reset();
  ZVMIDailyChallengeDayImages* images = ZVMIDailyChallengeDayImages::instance();
  if (images != nullptr) dayStatusAsset = images->LoadDayStatusTexture(record.status);
  if (image) image->SetTexture(dayStatusAsset ? dayStatusAsset->asset() : nullptr);
}

void Image_ZVM_Daily_Challenge_Solved_Icon_Raw::UnloadResources() {
  KVX::AssetManagement::UnloadSafely(dayStatusAsset);
  dayStatusAsset.reset();
  // The image is cleared as well, so it does not go on pointing at the unloaded texture.
  if (image) image->SetTexture(nullptr);
}

void Image_ZVM_Daily_Challenge_Solved_Icon_Raw::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(image);
}

}  // namespace ZVM::Shell
