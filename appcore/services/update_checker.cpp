#include "appcore/services/update_checker.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/platform/application.h"
#include "engine/platform/link_address.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/selectable.h"

namespace Corvel {

RT_JSON_DEFINE(UpdateChecker::UpdateInfo)

namespace {

// The update-check service of this build.
constexpr const char* kServiceHost = "https://update.corvel.app";

std::shared_ptr<eng::IHttpClient>& SharedClient() {
  static std::shared_ptr<eng::IHttpClient> client;
  static const bool registered = rt::StaticReset::Register([] { client.reset(); });
  (void)registered;
  return client;
}

std::shared_ptr<eng::IHttpClient> ClientForCheck() {
  if (auto client = SharedClient()) return client;
  auto curl = std::make_shared<eng::CurlHttpClient>();
  curl->AttachToFrameLoop();
  return curl;
}

// https, and plain http to this machine only (the service on loopback in tests).
std::vector<std::string> RequestSchemes(std::string_view url) {
  if (eng::IsLoopbackLinkHost(eng::LinkHost(url))) return {"https", "http"};
  return {"https"};
}

void Info(std::string_view text) {
  eng::Log::Write(eng::LogLevel::Info, text);
}

void Report(const UpdateChecker::UpdateCheckCallback& callback, bool needUpdate) {
  if (callback) callback(needUpdate);
}

void Hide(const eng::ObjPtr<eng::Button>& button) {
  if (auto* b = button.Get()) b->GetSceneObject()->SetActive(false);
}

// The check itself: it holds the dialog by its liveness handle only, so the dialog may be
// destroyed while the request runs or from inside the callback.
eng::task::Task<void> RunCheck(eng::ObjPtr<UpdateChecker> self, std::string url,
                               UpdateChecker::UpdateCheckCallback callback) {
  Info("[UpdateChecker] 请求更新检查 URL: " + eng::LinkSchemeAndHost(url));
  auto client = ClientForCheck();
  eng::HttpRequest request;
  request.url = url;
  request.allowed_schemes = RequestSchemes(url);
  // The answer is a few keys; a longer body is no answer of this service.
  request.max_body_bytes = 64 * 1024;
  request.timeout_seconds = 30;
  auto operation = co_await eng::SendAsync(*client, std::move(request));
  if (!self) co_return;
  if (operation->Result() != eng::HttpResult::Success) {
    eng::Log::Write(eng::LogLevel::Error, "update check error: " + operation->Error());
    Report(callback, false);
    co_return;
  }
  auto* buffer = dynamic_cast<eng::DownloadHandlerBuffer*>(&operation->Handler());
  const std::string body = buffer ? buffer->Text() : std::string();
  // The answer carries the store link, which is logged as scheme and host with the result.
  Info("[UpdateChecker] 服务器返回内容: status " + std::to_string(operation->ResponseCode()) +
       ", " + std::to_string(body.size()) + " bytes");

  std::optional<UpdateChecker::UpdateInfo> info;
  rt::JsonParseError parseError;
  if (auto json = rt::Json::TryParse(body, &parseError)) {
    if (json->IsObject()) {
      try {
        UpdateChecker::UpdateInfo parsed;
        FromJson(*json, parsed);
        info = std::move(parsed);
      } catch (const std::exception& failure) {
        eng::Log::Write(eng::LogLevel::Error, std::string("update check error: ") + failure.what());
      }
    }
  } else {
    // A body that is not JSON must not leave loading waiting: it counts as no update.
    eng::Log::Write(eng::LogLevel::Error, "update check error: the answer is not JSON");
  }
  const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  Info("[UpdateChecker] 解析结果: needUpdate=" + (info ? flag(info->needUpdate) : std::string()) +
       ", forceUpdate=" + (info ? flag(info->forceUpdate) : std::string()) +
       ", updateUrl=" + (info ? eng::LinkSchemeAndHost(info->updateUrl) : std::string()) +
       ", version=" + (info ? info->version : std::string()));
  if (info && info->needUpdate) {
    self->ShowUpdateDialog(*info, info->forceUpdate, std::move(callback));
  } else {
    Report(callback, false);
  }
}

}  // namespace

std::string UpdateChecker::DefaultServiceHost() {
  return kServiceHost;
}

std::string UpdateChecker::RequestUrl(std::string_view host) {
  const char* platform =
      eng::Application::platform() == eng::RuntimePlatform::IPhonePlayer ? "iOS" : "Android";
  return std::string(host) + "/api/updates/check/" + eng::Application::identifier() +
         "?version=" + eng::Application::version() + "&platform=" + platform;
}

bool UpdateChecker::CanOpenUpdateUrl(std::string_view url) {
  const std::string scheme = eng::LinkScheme(url);
  if (scheme == "https") return !eng::LinkHost(url).empty();
  return scheme == "market";
}

void UpdateChecker::SetHttpClient(std::shared_ptr<eng::IHttpClient> client) {
  SharedClient() = std::move(client);
}

eng::task::Task<void> UpdateChecker::CheckForUpdates(UpdateCheckCallback callback) {
  return RunCheck(eng::ObjPtr<UpdateChecker>(this), RequestUrl(serviceHost), std::move(callback));
}

void UpdateChecker::ShowUpdateDialog(const UpdateInfo& info, bool forceUpdate,
                                     UpdateCheckCallback callback) {
  const eng::ObjPtr<UpdateChecker> self(this);
  if (forceUpdate) {
    Hide(btn_no);
    // No "later" may let loading go on, not even a handler left from an earlier dialog.
    for (const auto& button : {btn_no, btn_no2}) {
      if (auto* b = button.Get()) b->OnClick().RemoveAllListeners();
    }
  } else {
    for (const auto& button : {btn_no, btn_no2}) {
      auto* b = button.Get();
      if (!b) continue;
      b->OnClick().RemoveAllListeners();
      b->OnClick().AddListener([self, callback] {
        // The callback may destroy the dialog, and this handler with it.
        const auto report = callback;
        if (auto* checker = self.Get()) checker->GetSceneObject()->SetActive(false);
        Report(report, false);
      });
    }
  }
  if (auto* ok = btn_ok.Get()) {
    ok->OnClick().RemoveAllListeners();
    ok->OnClick().AddListener([url = info.updateUrl] {
      if (!CanOpenUpdateUrl(url)) {
        eng::Log::Write(eng::LogLevel::Warning,
                        "[UpdateChecker] update link refused: " + eng::LinkSchemeAndHost(url));
        return;
      }
      eng::Application::OpenURL(url);
    });
  }
  GetSceneObject()->SetActive(true);
}

}  // namespace Corvel
