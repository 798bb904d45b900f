// Small device utilities the screens use to reach the phone: the system clipboard's text, the
// photo-library picker turned into a square avatar picture, and the share sheet for a text and
// a link (engine/sdk/gallery_sdk.h stands in for the picker and the sheet). Links are opened
// through OpenUrl (services/open_url.h). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace Corvel::Plugins {

class Clipboard {
 public:
  static std::string Text();
  static void SetText(std::string text);
};

class Gallery {
 public:
  // The largest side a picked picture is loaded at.
  static constexpr int _size = 1024;

  // Each logs "[Gallery] <operation> : " and the read-permission state.
  bool IsPermissionDenied();
  bool ShouldAskPermission();
  void RequestPermission();
  bool CanOpenPermissionSettings();
  void OpenPermissionSettings();

  // Opens the picker for "image/*"; onLoaded gets the centred square of the picked picture at
  // width × width, or null for a cancelled pick or an unreadable file. The callback may destroy
  // the caller.
  void LoadCroppedTexture(int width, int height,
                          std::function<void(std::shared_ptr<eng::Texture2D>)> onLoaded);
  // The centred square of side min(w, h), sampled nearest-neighbour into width × width; null for
  // none. height is not used.
  static std::shared_ptr<eng::Texture2D> CropTexture(const std::shared_ptr<eng::Texture2D>& tex,
                                                     int width, int height);
};

struct ShareInfo {
  std::string Title;
  std::string Subject;
  std::string Message;
  std::string Url;
  // Android package names of the target apps; none for the system's choice.
  std::optional<std::vector<std::string>> Packages;
  std::string ShareUrl;
  std::string ToString() const;
};

class ShareDialog {
 public:
  // Whether at least one of the packages is installed as a share target; false without a list.
  static bool CanShareTo(const ShareInfo& shareInfo);
  static bool IsExistPackageAtLeastOne(const std::optional<std::vector<std::string>>& packages);
  static void ShareTo(const ShareInfo& shareInfo, std::function<void(bool)> onComplete);
  // The system sheet with Message + "\n" + Url; onComplete(true) only for a shared result.
  static void ShareChooser(const ShareInfo& info, std::function<void(bool)> onComplete);
  static void SetCustomDialog(bool useCustomDialog);
};

}  // namespace Corvel::Plugins
