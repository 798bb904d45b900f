// The badge pictures of the streak notifications: the authored badge of the message's type with
// the streak number's digits pasted in, written as a PNG file and reused while the number stays.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/platform/application.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/core/base/kvx_logger.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"

namespace ZVM::Goals {

namespace manager_zvm_daily_streak_badges {

using Loader = KVX::AssetManagement::KVXResourcesAssetLoader;

// Writes the bytes beside the file and renames them over it, so an interrupted write never
// leaves half a picture where the notification looks.
bool WriteReplacing(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  // The suffix is appended to the whole name, so "a.png" becomes "a.png.tmp" in the same folder.
  // Staying in one folder lets the rename replace the old picture in place instead of copying
  // across file systems.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    // The inner block exists to end the stream's life: its destructor flushes and closes the file
    // before the rename below touches it.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace manager_zvm_daily_streak_badges

namespace mdsb = manager_zvm_daily_streak_badges;

// The text goes both into the picture's file name and into the key that remembers which streak was
// drawn, so each badge type needs a name of its own.
std::string Manager_ZVM_Daily_Streak::TextureTypeName(NotificationTextureType type) {
  switch (type) {
    case NotificationTextureType::GoldBadgeWithNumber:
      return "GoldBadgeWithNumber";
    case NotificationTextureType::SilverBadgeWithNumber:
      return "SilverBadgeWithNumber";
    default:
      return "None";
  }
}

std::string Manager_ZVM_Daily_Streak::GetNotificationPath(NotificationTextureType type) const {
  switch (type) {
    case NotificationTextureType::GoldBadgeWithNumber:
      return std::string(NOTIFICATIONS_RESOURCE_PATH) + "/" + COLLECTED_PATH;
    case NotificationTextureType::SilverBadgeWithNumber:
      return std::string(NOTIFICATIONS_RESOURCE_PATH) + "/" + UNCOLLECTED_PATH;
    default:
      return std::string();
  }
}

// An empty result means the type has no badge, and PrepareNotificationBadgeImageWithNumber then
// gives up before loading anything.
std::string Manager_ZVM_Daily_Streak::GetBadgePath(NotificationTextureType type) {
  switch (type) {
    case NotificationTextureType::GoldBadgeWithNumber:
      return GetNotificationPath(type) + "/Notification_img_daily_streak_collected";
    case NotificationTextureType::SilverBadgeWithNumber:
      return GetNotificationPath(type) + "/Notification_img_daily_streak_uncollected";
    default:
      return std::string();
  }
}

// This is a prefix rather than a folder: the digit is appended directly, so the picture for 7 is
// this path followed by "7".
std::string Manager_ZVM_Daily_Streak::GetNumberPath() const {
  return std::string(NOTIFICATIONS_RESOURCE_PATH) + "/" + NUMBER_RESOURCE_PATH;
}

// Returns the left edge of each digit in badge pixels, first digit first. The set is picked by the
// number of digits and by badge type, because digits shrink as the number grows. Four offsets are
// the most it returns.
std::vector<int32_t> Manager_ZVM_Daily_Streak::CalculateXOffsets(int32_t number,
                                                                 NotificationTextureType type) {
  const bool gold = type == NotificationTextureType::GoldBadgeWithNumber;
  std::vector<int32_t> x;
  if (number < 10) {
    x = gold ? std::vector<int32_t>{68} : std::vector<int32_t>{65};
  } else if (number < 100) {
    x = gold ? std::vector<int32_t>{35, 106} : std::vector<int32_t>{25, 105};
  } else if (number < 1000) {
    x = gold ? std::vector<int32_t>{28, 85, 142} : std::vector<int32_t>{17, 81, 145};
  } else {
    x = gold ? std::vector<int32_t>{36, 75, 116, 157} : std::vector<int32_t>{17, 67, 117, 167};
  }
  // A leading 1 moves the whole number five pixels left, not just its first digit: gold 12 uses
  // {30, 101} where gold 22 uses {35, 106}.
  if (std::to_string(number).front() == '1') {
    for (int32_t& value : x) value -= 5;
  }
  return x;
}

// The steps match those in CalculateXOffsets and CalculateYOffset, except that one and two digits
// share a scale; change the three together. Silver digits are 7% larger, so a silver 42 is drawn
// at 0.91 * 1.07, about 0.974.
float Manager_ZVM_Daily_Streak::CalculateScale(int32_t number, NotificationTextureType type) {
  const float scale = number < 100 ? 0.91f : number < 1000 ? 0.715f : 0.52f;
  return type == NotificationTextureType::SilverBadgeWithNumber ? scale * 1.07f : scale;
}

// Smaller digits get a larger offset, which makes up for their lower height. Silver adds 18 to
// each case: a two-digit number starts at 57 on gold and 75 on silver.
int32_t Manager_ZVM_Daily_Streak::CalculateYOffset(int32_t number, NotificationTextureType type) {
  const int32_t y = number < 100 ? 57 : number < 1000 ? 75 : 85;
  return type == NotificationTextureType::SilverBadgeWithNumber ? y + 18 : y;
}

// Works on copies of both pixel arrays and writes the target back once at the end. The target
// texture itself is changed, and the returned reference is that same texture.
eng::Texture2D& Manager_ZVM_Daily_Streak::ApplyNumberPixelsToBadgeTexture(
    eng::Texture2D& targetTexture, const eng::Texture2D& numberTexture, int32_t startX,
    int32_t startY, float scale) {
  std::vector<eng::Color32> target = targetTexture.GetPixels32();
  const std::vector<eng::Color32> digit = numberTexture.GetPixels32();
  const int32_t width = targetTexture.Width();
  const int32_t height = targetTexture.Height();
  for (int32_t j = 0; j < numberTexture.Height(); ++j) {
    for (int32_t i = 0; i < numberTexture.Width(); ++i) {
      const eng::Color32& pixel = digit[static_cast<std::size_t>(j * numberTexture.Width() + i)];
      // Pixels at or below half alpha are skipped so that the badge shows through around the
      // digit: alpha 127 is dropped, 128 is kept. Kept pixels replace the badge pixel outright,
      // with no blending.
      if (static_cast<float>(pixel.a) / 255.0f <= 0.5f) continue;
      // Each source pixel is sent to a scaled target position. Below scale 1 several may land on
      // one target and the last wins: at 0.52, columns 0 and 1 both go to 0 and column 2 goes to
      // 1. A scale above 1 would leave gaps, and CalculateScale stays below it.
      const int32_t x = startX + static_cast<int32_t>(static_cast<float>(i) * scale);
      const int32_t y = startY + static_cast<int32_t>(static_cast<float>(j) * scale);
      // Without the check on x, a digit reaching past the right edge would wrap into the next row,
      // since the index is y * width + x.
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      target[static_cast<std::size_t>(y * width + x)] = pixel;
    }
  }
  targetTexture.SetPixels32(target);
  targetTexture.Apply();
  return targetTexture;
}

std::shared_ptr<eng::Texture2D> Manager_ZVM_Daily_Streak::AddNumberToTexture(
    const std::shared_ptr<eng::Texture2D>& baseTexture, int32_t number,
    NotificationTextureType type) {
  if (number < 0 || !baseTexture) {
    KVX::KVXLogger::LogError("Invalid texture or number.");
    return nullptr;
  }
  // The digits go onto a copy with the same size and format, so the loaded badge asset stays
  // without a number for later calls.
  auto picture = std::make_shared<eng::Texture2D>(baseTexture->Width(), baseTexture->Height(),
                                                  baseTexture->Format(), baseTexture->MipChain());
  picture->SetPixels32(baseTexture->GetPixels32());
  picture->Apply();
  const std::vector<int32_t> x = CalculateXOffsets(number, type);
  const int32_t y = CalculateYOffset(number, type);
  const float scale = CalculateScale(number, type);
  const std::string digits = std::to_string(number);
  // Stops at the shorter of digits and offsets, so x[i] is always in range.
  for (std::size_t i = 0; i < digits.size() && i < x.size(); ++i) {
    const std::string path = GetNumberPath() + digits[i];
    const auto digit = mdsb::Loader::LoadAsset<eng::Texture2D>(path, true);
    if (!digit || !digit->asset()) {
      KVX::KVXLogger::LogError("Number texture is null for path: " + path);
      break;
    }
    ApplyNumberPixelsToBadgeTexture(*picture, *digit->asset(), x[i], y, scale);
    // Each digit is released as soon as it is pasted. A repeated digit, as in 11, is therefore
    // loaded a second time.
    mdsb::Loader::UnloadAsset(path);
  }
  return picture;
}

// Returns the path of a finished picture, or an empty string when there is none to use; the caller
// passes either on as the large icon.
std::string Manager_ZVM_Daily_Streak::PrepareNotificationBadgeImageWithNumber(
    int32_t streak, NotificationTextureType type, int32_t) {
  if (type != NotificationTextureType::GoldBadgeWithNumber &&
      type != NotificationTextureType::SilverBadgeWithNumber) {
    return std::string();
  }
  const std::filesystem::path folder =
      std::filesystem::path(eng::Application::persistentDataPath()) / "Attachments";
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and a folder that already exists
  // is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) return std::string();
  // There is one file per badge type, so a new streak number overwrites the picture of the
  // previous one.
  const std::filesystem::path file = folder / (TextureTypeName(type) + "_badgeWithNumber.png");
  const std::string info = TextureTypeName(type) + "_" + std::to_string(streak);
  // A reference, so the assignment after a successful write updates the member itself.
  std::string& saved = type == NotificationTextureType::GoldBadgeWithNumber
                           ? lastSavedGoldTextureInfo
                           : lastSavedSilverTextureInfo;
  // Both checks matter: the key, such as "GoldBadgeWithNumber_8", shows that the number is
  // unchanged, and the file may have been deleted since it was written.
  if (info == saved && std::filesystem::exists(file)) return file.string();
  const std::string badgePath = GetBadgePath(type);
  if (badgePath.empty()) return std::string();
  const auto base = mdsb::Loader::LoadAsset<eng::Texture2D>(badgePath, true);
  if (!base || !base->asset()) return std::string();
  std::string result;
  if (base->asset()->Width() > MAX_BADGE_SIZE || base->asset()->Height() > MAX_BADGE_SIZE) {
    KVX::KVXLogger::LogError(
        "Notification badge texture is too large. It should be 256x256 or smaller.");
  } else if (const std::shared_ptr<eng::Texture2D> drawn =
                 AddNumberToTexture(base->asset(), streak, type)) {
    if (mdsb::WriteReplacing(file, drawn->EncodeToPNG())) {
      // The key is stored only once the file is in place, so a failed write is tried again on the
      // next call.
      saved = info;
      result = file.string();
    }
  }
  // The outcomes above set result instead of returning, so that the badge is unloaded whether or
  // not the picture was made.
  mdsb::Loader::UnloadAsset(badgePath);
  return result;
}

}  // namespace ZVM::Goals
