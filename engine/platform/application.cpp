#include "engine/platform/application.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/detail/platform_state.h"
#include "engine/platform/device_location.h"
#include "engine/platform/link_address.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/exception.h"

namespace eng {
namespace application_detail {

using platform_state_detail::State;

void CreateFolder(const std::string& folder) {
  if (folder.empty()) return;
  CreateFolderDurably(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw rt::IOException("Could not create the folder '" + folder + "'" +
                          (error ? ": " + error.message() : std::string()));
  }
}

}  // namespace application_detail

void Application::Configure(const RunConfig& config) {
  auto& state = application_detail::State();
  if (!config.device_profile.empty()) {
    ApplyDeviceProfile(LoadDeviceProfile(config.device_profile));
  }
  state.persistent_data_path = config.data_folder;
  state.streaming_assets_path = config.content_folder;
  state.temporary_cache_path = config.cache_folder;
  if (state.temporary_cache_path.empty() && !config.data_folder.empty()) {
    state.temporary_cache_path = (std::filesystem::path(config.data_folder) / "cache").string();
  }
  application_detail::CreateFolder(state.persistent_data_path);
  application_detail::CreateFolder(state.temporary_cache_path);
}

void Application::ApplyDeviceProfile(const DeviceProfile& profile) {
  auto& state = application_detail::State();
  state.profile = profile;
  state.requested_orientation = ScreenOrientation::Unknown;
  // A profile's scripted location stands for the device's location service.
  if (profile.location) DeviceLocation::SetProvider(DeviceLocation::Scripted(*profile.location));
  Engine::SetSplashScreenFinished(profile.splash_finished);
  platform_state_detail::PublishScreenSize();
}

const DeviceProfile& Application::deviceProfile() {
  return application_detail::State().profile;
}

RuntimePlatform Application::platform() {
  return application_detail::State().profile.platform;
}
void Application::SetPlatform(RuntimePlatform value) {
  application_detail::State().profile.platform = value;
}

bool Application::isEditor() {
  switch (platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxEditor:
      return true;
    default:
      return false;
  }
}

bool Application::isMobilePlatform() {
  return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() {
  return application_detail::State().profile.version;
}
void Application::SetVersion(std::string value) {
  application_detail::State().profile.version = std::move(value);
}
const std::string& Application::productName() {
  return application_detail::State().profile.product_name;
}
void Application::SetProductName(std::string value) {
  application_detail::State().profile.product_name = std::move(value);
}

const std::string& Application::identifier() {
  return application_detail::State().profile.identifier;
}
void Application::SetIdentifier(std::string value) {
  application_detail::State().profile.identifier = std::move(value);
}

bool Application::isPlaying() {
  return application_detail::State().profile.is_playing;
}
void Application::SetIsPlaying(bool value) {
  application_detail::State().profile.is_playing = value;
}

bool Application::splashScreenFinished() {
  return Engine::IsSplashScreenFinished();
}
void Application::SetSplashScreenFinished(bool value) {
  application_detail::State().profile.splash_finished = value;
  Engine::SetSplashScreenFinished(value);
}

SystemLanguage Application::systemLanguage() {
  return application_detail::State().profile.system_language;
}
void Application::SetSystemLanguage(SystemLanguage value) {
  application_detail::State().profile.system_language = value;
}

NetworkReachability Application::internetReachability() {
  return application_detail::State().profile.internet_reachability;
}
void Application::SetInternetReachability(NetworkReachability value) {
  application_detail::State().profile.internet_reachability = value;
}

const std::string& Application::persistentDataPath() {
  return application_detail::State().persistent_data_path;
}
int64_t Application::freeStorageBytes() {
  const std::string& folder = persistentDataPath();
  if (folder.empty()) return -1;
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  if (error || space.available == static_cast<std::uintmax_t>(-1)) return -1;
  return static_cast<int64_t>(space.available);
}
const std::string& Application::streamingAssetsPath() {
  return application_detail::State().streaming_assets_path;
}
const std::string& Application::temporaryCachePath() {
  return application_detail::State().temporary_cache_path;
}

const std::string& Application::absoluteURL() {
  return application_detail::State().profile.absolute_url;
}
void Application::SetAbsoluteURL(std::string value) {
  application_detail::State().profile.absolute_url = std::move(value);
}

rt::Event<std::string>& Application::deepLinkActivated() {
  return application_detail::State().deep_link_activated;
}

void Application::ActivateDeepLink(const std::string& link) {
  // A copy: the caller may pass absoluteURL() itself, which a handler may change.
  const std::string url = link;
  auto& state = application_detail::State();
  state.profile.absolute_url = url;
  // Each handler is its own boundary: one failing subscriber must not hide the link from
  // the others, as the platform's event dispatch behaves.
  for (const auto& handler : state.deep_link_activated.Handlers().GetInvocationList()) {
    CatchAndLog([&] { handler.Invoke(url); });
  }
}

rt::Event<>& Application::lowMemory() {
  return application_detail::State().low_memory;
}

void Application::NotifyLowMemory() {
  for (const auto& handler :
       application_detail::State().low_memory.Handlers().GetInvocationList()) {
    CatchAndLog([&] { handler.Invoke(); });
  }
}

bool Application::CanOpenURL(std::string_view url) {
  for (char ch : url) {
    if (std::isspace(static_cast<unsigned char>(ch)) ||
        std::iscntrl(static_cast<unsigned char>(ch)))
      return false;
  }
  const std::string scheme = LinkScheme(url);
  const std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
  // The browser or store opens the host the link names only when every reader agrees on it.
  if (scheme == "https" || scheme == "market") return ReadLink(url).has_value();
  if (scheme == "mailto") return !rest.empty();
  return false;
}

bool Application::OpenURL(std::string_view url) {
  if (!CanOpenURL(url)) {
    Log::Warning("Application.OpenURL: refused a link to " + LinkSchemeAndHost(url) +
                 " (only https, store pages and mail drafts are opened)");
    return false;
  }
  Log::Info("Application.OpenURL: " + LinkSchemeAndHost(url));
  application_detail::State().opened_urls.emplace_back(url);
  return true;
}

const std::vector<std::string>& Application::openedURLs() {
  return application_detail::State().opened_urls;
}

void Application::ClearOpenedURLs() {
  application_detail::State().opened_urls.clear();
}

void Application::NotifyPause(bool paused) {
  Engine::SendApplicationPause(paused);
  if (paused) StoredSettings::SaveShared();
}

void Application::NotifyFocus(bool focused) {
  Engine::SendApplicationFocus(focused);
}

void Application::NotifyQuit() {
  Engine::SendApplicationQuit();
  StoredSettings::SaveShared();
}

void Application::Quit(int exit_code) {
  auto& state = application_detail::State();
  if (state.quit_requested) return;
  state.quit_requested = true;
  state.quit_exit_code = exit_code;
}

bool Application::quitRequested() {
  return application_detail::State().quit_requested;
}
int Application::quitExitCode() {
  return application_detail::State().quit_exit_code;
}

}  // namespace eng
