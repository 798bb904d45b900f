// Values that describe the running application, device and screen, with the numbers the
// client's logic and its stored data use for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/rect.h"

namespace eng {

// Where the application runs. Only the Android branches of the client differ in behaviour;
// the headless client reports LinuxPlayer unless its device profile says otherwise.
enum class RuntimePlatform : int32_t {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

enum class ScreenOrientation : int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

enum class FullScreenMode : int32_t {
  ExclusiveFullScreen = 0,
  FullScreenWindow = 1,
  MaximizedWindow = 2,
  Windowed = 3,
};

// The device's language. The numbers are stored by the client (its language setting), so
// they must not change.
enum class SystemLanguage : int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Hindi = 42,
  Unknown = 43,
};

// Member names, as device profiles spell them; a value without a member prints as its number.
std::string ToString(RuntimePlatform value);
std::string ToString(NetworkReachability value);
std::string ToString(ScreenOrientation value);
std::string ToString(FullScreenMode value);
std::string ToString(SystemLanguage value);

// Parse by member name (exact spelling); nullopt for an unknown name.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view name);
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view name);
std::optional<FullScreenMode> ParseFullScreenMode(std::string_view name);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

// A display refresh rate as the display reports it, e.g. 60000/1001 for 59.94 Hz.
struct RefreshRate {
  uint32_t numerator = 60;
  uint32_t denominator = 1;

  double value() const { return denominator == 0 ? 0.0 : double(numerator) / denominator; }
  friend bool operator==(const RefreshRate&, const RefreshRate&) = default;
};

struct Resolution {
  int32_t width = 0;
  int32_t height = 0;
  RefreshRate refreshRateRatio;

  friend bool operator==(const Resolution&, const Resolution&) = default;
};

}  // namespace eng
