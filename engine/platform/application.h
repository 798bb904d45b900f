// The running application as the platform reports it: platform, version, package id,
// folders, launch link and deep links, URL opening, quit requests, language and network.
//
// All values come from the run configuration and the device profile (Configure); the Set...
// functions let tests and the headless client change them while running. The calls that
// would leave the process on a phone (an allowed OpenURL, Quit) are recorded instead, for the
// headless client and tests to observe. rt::StaticReset returns everything to the defaults. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device_profile.h"
#include "engine/platform/platform_types.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/event.h"

namespace eng {

class Application {
 public:
  // Set-up by the composition root: the folders, and the device profile file when one is
  // named (LoadDeviceProfile's failures pass through). The data and cache folders are created.
  static void Configure(const RunConfig& config);
  // Replaces every application, device and screen value with the profile's.
  static void ApplyDeviceProfile(const DeviceProfile& profile);
  // The values in force (the applied profile plus every change since).
  static const DeviceProfile& deviceProfile();

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform value);
  // The desktop editor platforms, where the client skips its Android-only calls.
  static bool isEditor();
  static bool isMobilePlatform();

  static const std::string& version();
  static void SetVersion(std::string value);
  // The name the application is shown under (the store and home-screen name).
  static const std::string& productName();
  static void SetProductName(std::string value);
  // The package id (bundle identifier).
  static const std::string& identifier();
  static void SetIdentifier(std::string value);

  // False while the application is shutting down or outside play (tools); true in a run.
  static bool isPlaying();
  static void SetIsPlaying(bool value);
  // Whether the start-up splash screen has finished showing (the engine core's flag).
  static bool splashScreenFinished();
  static void SetSplashScreenFinished(bool value);

  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage value);
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability value);

  static const std::string& persistentDataPath();
  static const std::string& streamingAssetsPath();
  static const std::string& temporaryCachePath();
  // Bytes free for the application on the storage holding the persistent data folder; -1
  // (unknown) when the folder is not set or the storage cannot be queried.
  static int64_t freeStorageBytes();

  // The link the application was launched with, or the last deep link; empty for none.
  static const std::string& absoluteURL();
  static void SetAbsoluteURL(std::string value);
  // Raised when the operating system hands the running application a deep link.
  static rt::Event<std::string>& deepLinkActivated();
  // The operating system delivers a deep link: absoluteURL becomes url, then every handler of
  // deepLinkActivated runs; a handler that throws is logged and the others still run.
  static void ActivateDeepLink(const std::string& url);

  // Raised when the operating system reports that memory runs low.
  static rt::Event<>& lowMemory();
  static void NotifyLowMemory();

  // Whether OpenURL opens a link: an https page, the store's own page scheme ("market://") or
  // a mail draft ("mailto:"), with something after the scheme and no spaces or control
  // characters. Any other scheme ("intent:", "file:", "javascript:", plain "http:", custom
  // ones) could start an arbitrary handler on the device.
  static bool CanOpenURL(std::string_view url);
  // Opens a link CanOpenURL allows in another application (here it is only recorded) and
  // answers true; refuses any other with a warning. Both are logged by the link's scheme and
  // host only: the rest carries codes and ids.
  static bool OpenURL(std::string_view url);
  static const std::vector<std::string>& openedURLs();
  static void ClearOpenedURLs();

  // The device's life cycle as the operating system reports it. Each goes to every behaviour
  // (Engine::SendApplicationPause/Focus/Quit); going to the background and quitting then
  // save the shared stored settings, as the platform does on its own. A failing save is
  // logged.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

  // Asks the application to end. Recorded; the headless client, seeing the request, calls
  // NotifyQuit and ends its frame loop. A later request keeps the first one's exit code.
  static void Quit(int exit_code = 0);
  static bool quitRequested();
  static int quitExitCode();
};

}  // namespace eng
