// The update check of the loading screen: one GET to the update-check service with the
// bundle id, the version and the platform; the JSON answer either lets loading go on (the
// callback with false) or shows the update dialog. An optional update offers "update" and
// two "later" buttons, a forced one only "update", and then loading waits for good.
//
// The component sits on the dialog's object, which is hidden until the dialog shows. The
// check is a task that the loading screen runs (usually as a routine of its own); it holds
// the dialog by a liveness handle, so a dialog destroyed while the request runs, or by the
// callback, is simply left alone. The "update" button opens the answer's link only when it
// is https or the store's page scheme ("market"); any other link is logged and not opened.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/tasks/task.h"

namespace eng {
class Button;
class IHttpClient;
}  // namespace eng

namespace Corvel {

class UpdateChecker : public eng::Cloneable<UpdateChecker, eng::Component> {
 public:
  struct UpdateInfo {
    bool needUpdate = false;
    bool forceUpdate = false;
    std::string updateUrl;
    std::string version;

    template <class V>
    static void Describe(V& v) {
      v.Type(rt::RecordType("Corvel.UpdateChecker.UpdateInfo"));
      v.Member(rt::Field("needUpdate", &UpdateInfo::needUpdate));
      v.Member(rt::Field("forceUpdate", &UpdateInfo::forceUpdate));
      v.Member(rt::Field("updateUrl", &UpdateInfo::updateUrl));
      v.Member(rt::Field("version", &UpdateInfo::version));
    }
  };
  using UpdateCheckCallback = std::function<void(bool needUpdate)>;

  eng::ObjPtr<eng::Button> btn_ok;
  eng::ObjPtr<eng::Button> btn_no;
  eng::ObjPtr<eng::Button> btn_no2;
  // The service's address, "https://host[:port]"; the build's setting unless changed.
  std::string serviceHost = DefaultServiceHost();

  // The build's update-check service address.
  static std::string DefaultServiceHost();
  // host + "/api/updates/check/" + bundle id + "?version=" + version + "&platform=" + platform
  // ("iOS" on iOS, "Android" everywhere else).
  static std::string RequestUrl(std::string_view host);
  // Links the update button may open: https, and the store's page scheme.
  static bool CanOpenUpdateUrl(std::string_view url);

  // The HTTP client the checks use (a libcurl client on the frame loop unless replaced).
  static void SetHttpClient(std::shared_ptr<eng::IHttpClient> client);

  eng::task::Task<void> CheckForUpdates(UpdateCheckCallback callback);
  void ShowUpdateDialog(const UpdateInfo& info, bool forceUpdate, UpdateCheckCallback callback);
};
RT_JSON_DECLARE(UpdateChecker::UpdateInfo)

}  // namespace Corvel
