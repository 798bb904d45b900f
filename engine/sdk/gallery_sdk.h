// Stand-ins for the photo-library picker and the system share sheet. The gallery answers the
// read-permission state the test sets (a request answers the state set for it), opens a picker
// whose choice the test delivers (a file path, or "" for a cancel), and loads a picked image
// file into a readable CPU RGBA picture no larger than a given side (scaled down
// nearest-neighbour, aspect kept). A test may script the next picks (a file path, or
// NoPicture for a player who backs out), answered as the picker opens. The share sheet records each
// request (title, subject, text, target apps, whether the custom dialog was forced) and answers it
// when the test says. rt::StaticReset forgets everything. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace eng::sdk {

class GallerySdk {
 public:
  enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
  static Permission CheckPermission();
  static void SetPermission(Permission permission);
  // The state the next request ends in (the user's answer); Granted unless set.
  static void SetPermissionAfterRequest(Permission permission);
  static Permission RequestPermission();
  static int PermissionRequests();
  static bool CanOpenSettings();
  static void SetCanOpenSettings(bool can);
  static void OpenSettings();
  static int SettingsOpened();

  // Opens the picker; the choice goes to onPicked when DeliverPick is called.
  static void GetImageFromGallery(std::function<void(const std::string&)> onPicked,
                                  const std::string& title, const std::string& mime);
  static const std::vector<std::string>& PickerMimeTypes();
  // Answers the open picker; false when none is open. The answer may destroy its asker.
  static bool DeliverPick(const std::string& path);
  // The image file scaled down so that neither side exceeds maxSize; none when it does not load.
  static std::shared_ptr<Texture2D> LoadImageAtPath(const std::string& path, int maxSize);

  // The pick of a player who closed the picker without choosing.
  static constexpr const char* NoPicture = "";
  // Queues the answer of the next picker to open (one per opening, in order): the picker
  // answers as it opens, before GetImageFromGallery returns.
  static void ScriptPick(std::string path);
};

class ShareSdk {
 public:
  enum class Result { Unknown = 0, Shared = 1, NotShared = 2 };
  struct Request {
    std::string title;
    std::string subject;
    std::string text;
    std::vector<std::string> targets;
    bool customDialog = false;
  };
  static void SetCustomShareDialog(bool custom);
  static bool CustomShareDialog();
  static void SetInstalledPackages(std::set<std::string> packages);
  static bool IsShareTargetAvailable(const std::string& package);
  // Shows the sheet; onResult is told at AnswerShare.
  static void Share(Request request, std::function<void(Result)> onResult);
  static const std::vector<Request>& Requests();
  static bool AnswerShare(Result result);
};

}  // namespace eng::sdk
