/*
 * Wraps the engine's clipboard, gallery and share services for the application. The gallery part
 * reports and requests permission, then turns a picked picture into a square texture through a
 * callback. The share part builds one request from a ShareInfo and reduces its outcome to a yes or
 * no. Permission and share calls log what they were asked or what they found, which helps to trace
 * a flow that leaves the application.
 */
#include "services/device_utilities.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/sdk/gallery_sdk.h"

namespace Corvel::Plugins {

namespace device_utilities {

using GalleryService = eng::sdk::GallerySdk;
using ShareService = eng::sdk::ShareSdk;

const char* PermissionName(GalleryService::Permission permission) {
  switch (permission) {
    case GalleryService::Permission::Denied:
      return "Denied";
    case GalleryService::Permission::Granted:
      return "Granted";
    // Any state other than the two above is reported as ShouldAsk.
    default:
      return "ShouldAsk";
  }
}

}  // namespace device_utilities

namespace du = device_utilities;

std::string Clipboard::Text() {
  return eng::Clipboard::Text();
}
void Clipboard::SetText(std::string text) {
  eng::Clipboard::SetText(std::move(text));
}

bool Gallery::IsPermissionDenied() {
  const auto state = du::GalleryService::CheckPermission();
  eng::Log::Info(std::string("[Gallery] IsPermissionDenied : ") + du::PermissionName(state));
  return state == du::GalleryService::Permission::Denied;
}

// Denied and ShouldAsk are separate states, so false here means either granted or denied; ask
// IsPermissionDenied to tell them apart.
bool Gallery::ShouldAskPermission() {
  const auto state = du::GalleryService::CheckPermission();
  eng::Log::Info(std::string("[Gallery] ShouldAskPermission : ") + du::PermissionName(state));
  return state == du::GalleryService::Permission::ShouldAsk;
}

// The outcome is only logged, so a caller that needs it has to query the permission state
// afterwards.
void Gallery::RequestPermission() {
  const auto state = du::GalleryService::RequestPermission();
  eng::Log::Info(std::string("[Gallery] RequestPermission : ") + du::PermissionName(state));
}

bool Gallery::CanOpenPermissionSettings() {
  eng::Log::Info(std::string("[Gallery] CanOpenPermissionSettings : ") +
                 du::PermissionName(du::GalleryService::CheckPermission()));
  return du::GalleryService::CanOpenSettings();
}
void Gallery::OpenPermissionSettings() {
  eng::Log::Info(std::string("[Gallery] OpenPermissionSettings : ") +
                 du::PermissionName(du::GalleryService::CheckPermission()));
  du::GalleryService::OpenSettings();
}

void Gallery::LoadCroppedTexture(int width, int height,
                                 std::function<void(std::shared_ptr<eng::Texture2D>)> onLoaded) {
  // Holds nothing of this gallery: the answer may come after it is gone.
  du::GalleryService::GetImageFromGallery(
      [width, height, onLoaded = std::move(onLoaded)](const std::string& path) {
        // An empty path means there is no picture to load; the callback still runs, with null, so
        // a waiting caller is released.
        if (path.empty()) {
          if (onLoaded) onLoaded(nullptr);
          return;
        }
        const std::shared_ptr<eng::Texture2D> picture =
            du::GalleryService::LoadImageAtPath(path, _size);
        if (!onLoaded) return;
        // A picture that could not be loaded is also answered with null, so the callback has to
        // check its argument in every case.
        onLoaded(picture ? CropTexture(picture, width, height) : nullptr);
      },
      "", "image/*");
}

// Takes the largest centred square of the picture and resamples it to width by width pixels,
// picking the nearest source pixel without blending. For a 400x300 source and width 100, m is 300,
// the centre is (200, 150) and step is 3, so columns run from 50 to 347 and rows from 0 to 297.
std::shared_ptr<eng::Texture2D> Gallery::CropTexture(const std::shared_ptr<eng::Texture2D>& tex,
                                                     int width, int) {
  // A width of zero would divide by zero in step, and a negative one would become a huge pixel
  // count.
  if (!tex || width <= 0) return nullptr;
  const int m = std::min(tex->Width(), tex->Height());
  const int cx = tex->Width() / 2;
  const int cy = tex->Height() / 2;
  const float step = static_cast<float>(m) / static_cast<float>(width);
  auto result = std::make_shared<eng::Texture2D>(width, width, eng::TextureFormat::RGBA32, false);
  std::vector<eng::Color32> pixels(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(width));
  for (int j = 0; j < width; ++j) {
    // Rounding can step past the edge when enlarging: for a 2x2 source and width 4, step is 0.5
    // and index 3 gives 1.5, rounded to 2, hence 1 + 2 - 1 = 2, which the clamp brings back to 1.
    const int y =
        std::clamp(cy + static_cast<int>(std::nearbyint(step * static_cast<float>(j))) - m / 2, 0,
                   tex->Height() - 1);
    for (int i = 0; i < width; ++i) {
      const int x =
          std::clamp(cx + static_cast<int>(std::nearbyint(step * static_cast<float>(i))) - m / 2, 0,
                     tex->Width() - 1);
      pixels[static_cast<std::size_t>(j) * width + i] = tex->GetPixel32(x, y);
    }
  }
  result->SetPixels32(pixels);
  result->Apply(false, false);
  return result;
}

std::string ShareInfo::ToString() const {
  std::string packages;
  // A missing list and an empty one both print as nothing after "Packages : ".
  if (Packages) {
    for (const std::string& package : *Packages)
      packages += (packages.empty() ? "" : ", ") + package;
  }
  return "ShareInfo\nTitle : " + Title + "\nSubject : " + Subject + "\nMessage : " + Message +
         "\nUrl : " + Url + "\nPackages : " + packages + "\nShareUrl : " + ShareUrl;
}

// One available target is enough, and the search stops there; a missing or empty list gives false.
bool ShareDialog::IsExistPackageAtLeastOne(
    const std::optional<std::vector<std::string>>& packages) {
  if (!packages) return false;
  return std::any_of(packages->begin(), packages->end(), [](const std::string& package) {
    return du::ShareService::IsShareTargetAvailable(package);
  });
}

bool ShareDialog::CanShareTo(const ShareInfo& shareInfo) {
  eng::Log::Info("[ShareDialog] CanShareTo : " + shareInfo.ToString());
  return IsExistPackageAtLeastOne(shareInfo.Packages);
}

// Does not consult CanShareTo, so a caller that depends on a particular target has to ask that
// first.
void ShareDialog::ShareTo(const ShareInfo& shareInfo, std::function<void(bool)> onComplete) {
  eng::Log::Info("[ShareDialog] ShareTo : " + shareInfo.ToString());
  ShareChooser(shareInfo, std::move(onComplete));
}

void ShareDialog::SetCustomDialog(bool useCustomDialog) {
  du::ShareService::SetCustomShareDialog(useCustomDialog);
}

void ShareDialog::ShareChooser(const ShareInfo& info, std::function<void(bool)> onComplete) {
  // Set before each share, so an earlier SetCustomDialog(true) does not carry over into this one.
  SetCustomDialog(false);
  du::ShareService::Request request;
  request.title = info.Title;
  request.subject = info.Subject;
  // Message and link travel as one text, the link on its own line.
  request.text = info.Message + "\n" + info.Url;
  if (info.Packages) request.targets = *info.Packages;
  du::ShareService::Share(std::move(request),
                          [onComplete = std::move(onComplete)](du::ShareService::Result result) {
                            // Only the Shared result counts as success; every other result is
                            // reported as false.
                            if (onComplete) onComplete(result == du::ShareService::Result::Shared);
                          });
}

}  // namespace Corvel::Plugins
