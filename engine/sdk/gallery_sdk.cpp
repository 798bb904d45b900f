/*
 * Keeps the whole simulated device in one static DeviceState, which the static methods of
 * GallerySdk and ShareSdk read and change. The picker and the share sheet work alike: the opening
 * call stores a callback, and a later DeliverPick or AnswerShare takes it out and calls it on the
 * caller's stack. A scripted pick shortens this by answering inside the opening call.
 * LoadImageAtPath stands apart and touches no device state, just the file it is given.
 */
#include "engine/sdk/gallery_sdk.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/runtime/static_reset.h"

namespace eng::sdk {
namespace gallery_sdk_detail {

struct DeviceState {
  GallerySdk::Permission permission = GallerySdk::Permission::ShouldAsk;
  GallerySdk::Permission afterRequest = GallerySdk::Permission::Granted;
  int requests = 0;
  bool canOpenSettings = true;
  int settingsOpened = 0;
  // Empty while no picker is open. There is one slot, so opening a second picker before the first
  // is answered drops the first callback.
  std::function<void(const std::string&)> picker;
  std::deque<std::string> scriptedPicks;
  std::vector<std::string> mimeTypes;
  bool customDialog = false;
  std::set<std::string> installed;
  std::vector<ShareSdk::Request> shares;
  std::function<void(ShareSdk::Result)> shareAnswer;
};

DeviceState& Device() {
  static DeviceState state;
  // Assigns over the object instead of replacing it, so references from Device() stay valid across
  // a reset while their contents return to the defaults above.
  static const bool registered = rt::StaticReset::Register([] { state = DeviceState{}; });
  (void)registered;
  return state;
}

}  // namespace gallery_sdk_detail

namespace detail_g = gallery_sdk_detail;

GallerySdk::Permission GallerySdk::CheckPermission() {
  return detail_g::Device().permission;
}
void GallerySdk::SetPermission(Permission permission) {
  detail_g::Device().permission = permission;
}
void GallerySdk::SetPermissionAfterRequest(Permission permission) {
  detail_g::Device().afterRequest = permission;
}

GallerySdk::Permission GallerySdk::RequestPermission() {
  ++detail_g::Device().requests;
  // The request takes effect at once, so a following CheckPermission agrees with the value
  // returned here.
  detail_g::Device().permission = detail_g::Device().afterRequest;
  return detail_g::Device().permission;
}

int GallerySdk::PermissionRequests() {
  return detail_g::Device().requests;
}
bool GallerySdk::CanOpenSettings() {
  return detail_g::Device().canOpenSettings;
}
void GallerySdk::SetCanOpenSettings(bool can) {
  detail_g::Device().canOpenSettings = can;
}
void GallerySdk::OpenSettings() {
  ++detail_g::Device().settingsOpened;
}
int GallerySdk::SettingsOpened() {
  return detail_g::Device().settingsOpened;
}

void GallerySdk::GetImageFromGallery(std::function<void(const std::string&)> onPicked,
                                     const std::string&, const std::string& mime) {
  detail_g::Device().mimeTypes.push_back(mime);
  auto& scripted = detail_g::Device().scriptedPicks;
  if (!scripted.empty()) {
    // Taken out of the queue before the callback runs, so a callback that opens the picker again
    // gets the next scripted pick, not this one.
    const std::string path = std::move(scripted.front());
    scripted.pop_front();
    if (onPicked) onPicked(path);
    return;
  }
  detail_g::Device().picker = std::move(onPicked);
}

void GallerySdk::ScriptPick(std::string path) {
  detail_g::Device().scriptedPicks.push_back(std::move(path));
}

const std::vector<std::string>& GallerySdk::PickerMimeTypes() {
  return detail_g::Device().mimeTypes;
}

bool GallerySdk::DeliverPick(const std::string& path) {
  auto picker = std::move(detail_g::Device().picker);
  // A moved-from std::function has an unspecified value, so the slot is cleared explicitly. This
  // happens before the call because the callback may open a new picker, which must not be wiped
  // afterwards.
  detail_g::Device().picker = nullptr;
  if (!picker) return false;
  picker(path);
  return true;
}

std::shared_ptr<Texture2D> GallerySdk::LoadImageAtPath(const std::string& path, int maxSize) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return nullptr;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  std::optional<DecodedImage> image = Texture2D::DecodeImage(bytes);
  if (!image || image->width <= 0 || image->height <= 0) return nullptr;
  const int longest = std::max(image->width, image->height);
  int width = image->width;
  int height = image->height;
  // A maxSize of zero or less means no limit, and smaller pictures are never enlarged.
  if (maxSize > 0 && longest > maxSize) {
    // With 4000x3000 and maxSize 1024, longest is 4000 and the result is 1024x768. The product is
    // taken in 64 bits so large sides cannot overflow int. The floor of 1 matters for thin
    // pictures: 5000x2 at 1000 would otherwise get a height of 2 * 1000 / 5000 = 0.
    width = std::max(1, static_cast<int>(static_cast<int64_t>(image->width) * maxSize / longest));
    height = std::max(1, static_cast<int>(static_cast<int64_t>(image->height) * maxSize / longest));
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Rounds down to a source row. Going from 3000 rows to 768, row 1 reads row 3 and the last,
    // 767, reads row 2996, so the index stays below the source height.
    const int sy = static_cast<int>(static_cast<int64_t>(y) * image->height / height);
    for (int x = 0; x < width; ++x) {
      const int sx = static_cast<int>(static_cast<int64_t>(x) * image->width / width);
      pixels[static_cast<std::size_t>(y) * width + x] =
          image->pixels[static_cast<std::size_t>(sy) * image->width + sx];
    }
  }
  auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
  texture->SetPixels32(pixels);
  texture->Apply(false, false);
  return texture;
}

void ShareSdk::SetCustomShareDialog(bool custom) {
  detail_g::Device().customDialog = custom;
}
bool ShareSdk::CustomShareDialog() {
  return detail_g::Device().customDialog;
}
void ShareSdk::SetInstalledPackages(std::set<std::string> packages) {
  detail_g::Device().installed = std::move(packages);
}

bool ShareSdk::IsShareTargetAvailable(const std::string& package) {
  return detail_g::Device().installed.count(package) > 0;
}

void ShareSdk::Share(Request request, std::function<void(Result)> onResult) {
  // Overwrites whatever the caller put in the field, so the record shows the device setting at the
  // time of sharing.
  request.customDialog = detail_g::Device().customDialog;
  detail_g::Device().shares.push_back(std::move(request));
  // An earlier share still waiting loses its callback here, though its request stays recorded.
  detail_g::Device().shareAnswer = std::move(onResult);
}

const std::vector<ShareSdk::Request>& ShareSdk::Requests() {
  return detail_g::Device().shares;
}

bool ShareSdk::AnswerShare(Result result) {
  auto answer = std::move(detail_g::Device().shareAnswer);
  // Cleared before the call, as in DeliverPick, so the callback may start another share.
  detail_g::Device().shareAnswer = nullptr;
  if (!answer) return false;
  answer(result);
  return true;
}

}  // namespace eng::sdk
