#include "engine/platform/device_profile.h"

#include <fstream>
#include <sstream>

#include "engine/runtime/exception.h"
#include "engine/runtime/json.h"

namespace eng {
namespace device_profile_detail {

using json = rt::Json;

// Reads one optional member of a section into its field; the member path goes into errors so
// that a broken profile says where it is broken.
class Reader {
 public:
  Reader(const json& section, std::string section_name)
      : section_(section), name_(std::move(section_name)) {}

  void Text(const char* member, std::string& field) const {
    if (const json* value = Find(member)) {
      if (!value->IsString()) Fail(member, "a text");
      field = value->AsString();
    }
  }

  void Flag(const char* member, bool& field) const {
    if (const json* value = Find(member)) {
      if (!value->IsBool()) Fail(member, "true or false");
      field = value->AsBool();
    }
  }

  void Int(const char* member, int32_t& field) const {
    if (const json* value = Find(member)) {
      if (!value->IsInteger()) Fail(member, "a whole number");
      auto number = value->TryGetInt64();
      if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        Fail(member, "a 32-bit whole number");
      }
      field = static_cast<int32_t>(*number);
    }
  }

  void Unsigned(const char* member, uint32_t& field) const {
    if (const json* value = Find(member)) {
      if (!value->IsInteger()) Fail(member, "a whole number");
      auto number = value->TryGetInt64();
      if (!number || *number < 0 || *number > int64_t(UINT32_MAX)) {
        Fail(member, "a non-negative number");
      }
      field = static_cast<uint32_t>(*number);
    }
  }

  void Float(const char* member, float& field) const {
    if (const json* value = Find(member)) {
      if (!value->IsNumber()) Fail(member, "a number");
      field = static_cast<float>(value->AsDouble());
    }
  }

  template <class E>
  void Enum(const char* member, E& field, std::optional<E> (*parse)(std::string_view)) const {
    if (const json* value = Find(member)) {
      if (!value->IsString()) Fail(member, "a member name");
      auto parsed = parse(value->AsString());
      if (!parsed) Fail(member, "a known name, not \"" + value->AsString() + "\"");
      field = *parsed;
    }
  }

  // A nested object member, or nullptr when absent.
  const json* Object(const char* member) const {
    const json* value = Find(member);
    if (value && !value->IsObject()) Fail(member, "an object");
    return value;
  }

  std::string Path(const char* member) const { return name_ + "." + member; }

 private:
  const json* Find(const char* member) const { return section_.Find(member); }

  [[noreturn]] void Fail(const char* member, const std::string& expected) const {
    throw rt::FormatException("Device profile: " + Path(member) + " must be " + expected);
  }

  const json& section_;
  std::string name_;
};

void ReadApplication(const Reader& in, DeviceProfile& profile) {
  in.Enum("platform", profile.platform, &ParseRuntimePlatform);
  in.Text("version", profile.version);
  in.Text("productName", profile.product_name);
  in.Text("identifier", profile.identifier);
  in.Enum("systemLanguage", profile.system_language, &ParseSystemLanguage);
  in.Text("absoluteURL", profile.absolute_url);
  in.Enum("internetReachability", profile.internet_reachability, &ParseNetworkReachability);
  in.Flag("isPlaying", profile.is_playing);
  in.Flag("splashFinished", profile.splash_finished);
}

void ReadDevice(const Reader& in, DeviceProfile& profile) {
  in.Text("deviceModel", profile.device_model);
  in.Text("deviceUniqueIdentifier", profile.device_unique_identifier);
  in.Text("deviceName", profile.device_name);
  in.Int("systemMemorySize", profile.system_memory_size);
  in.Text("processorType", profile.processor_type);
  in.Int("processorCount", profile.processor_count);
  in.Text("graphicsDeviceName", profile.graphics_device_name);
  in.Text("graphicsDeviceType", profile.graphics_device_type);
  in.Text("operatingSystem", profile.operating_system);
  in.Flag("supportsVibration", profile.supports_vibration);
  in.Flag("notificationsEnabled", profile.notifications_enabled);
}

void ReadScreen(const Reader& in, DeviceProfile& profile) {
  in.Int("width", profile.screen_width);
  in.Int("height", profile.screen_height);
  in.Float("dpi", profile.dpi);
  if (const json* area = in.Object("safeArea")) {
    Reader rect(*area, in.Path("safeArea"));
    Rect value;
    rect.Float("x", value.x);
    rect.Float("y", value.y);
    rect.Float("width", value.width);
    rect.Float("height", value.height);
    profile.safe_area = value;
  }
  in.Enum("orientation", profile.orientation, &ParseScreenOrientation);
  in.Flag("autorotateToPortrait", profile.autorotate_to_portrait);
  in.Flag("autorotateToPortraitUpsideDown", profile.autorotate_to_portrait_upside_down);
  in.Flag("autorotateToLandscapeLeft", profile.autorotate_to_landscape_left);
  in.Flag("autorotateToLandscapeRight", profile.autorotate_to_landscape_right);
  in.Flag("fullScreen", profile.full_screen);
  in.Enum("fullScreenMode", profile.full_screen_mode, &ParseFullScreenMode);
  if (const json* rate = in.Object("refreshRate")) {
    Reader ratio(*rate, in.Path("refreshRate"));
    ratio.Unsigned("numerator", profile.refresh_rate.numerator);
    ratio.Unsigned("denominator", profile.refresh_rate.denominator);
  }
}

}  // namespace device_profile_detail

namespace device_profile_detail {

std::optional<DeviceLocationReading::Status> ParseLocationStatus(std::string_view name) {
  if (name == "Located") return DeviceLocationReading::Status::Located;
  if (name == "PermissionDenied") return DeviceLocationReading::Status::PermissionDenied;
  if (name == "Unavailable") return DeviceLocationReading::Status::Unavailable;
  return std::nullopt;
}

void ReadLocation(const Reader& in, DeviceProfile& profile) {
  DeviceLocationReading reading;
  in.Enum("status", reading.status, &ParseLocationStatus);
  float latitude = 0;
  float longitude = 0;
  in.Float("latitude", latitude);
  in.Float("longitude", longitude);
  reading.latitude = latitude;
  reading.longitude = longitude;
  in.Text("countryCode", reading.country_code);
  in.Text("countryName", reading.country_name);
  in.Text("subdivisionName", reading.subdivision_name);
  in.Text("subdivisionCode", reading.subdivision_code);
  profile.location = reading;
}

}  // namespace device_profile_detail

DeviceProfile ParseDeviceProfile(std::string_view json_text) {
  using device_profile_detail::Reader;
  rt::JsonParseError error;
  std::optional<rt::Json> parsed = rt::Json::TryParse(json_text, &error);
  if (!parsed) throw rt::FormatException("Device profile: not valid JSON: " + error.Message());
  const rt::Json& root = *parsed;
  if (!root.IsObject()) throw rt::FormatException("Device profile: the root must be an object");
  DeviceProfile profile;
  Reader top(root, "profile");
  if (const auto* section = top.Object("application")) {
    device_profile_detail::ReadApplication(Reader(*section, "application"), profile);
  }
  if (const auto* section = top.Object("device")) {
    device_profile_detail::ReadDevice(Reader(*section, "device"), profile);
  }
  if (const auto* section = top.Object("screen")) {
    device_profile_detail::ReadScreen(Reader(*section, "screen"), profile);
  }
  if (const auto* section = top.Object("location")) {
    device_profile_detail::ReadLocation(Reader(*section, "location"), profile);
  }
  return profile;
}

DeviceProfile LoadDeviceProfile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw rt::FileNotFoundException("Device profile not found: '" + path + "'");
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return ParseDeviceProfile(text.str());
  } catch (const rt::FormatException& failure) {
    throw rt::FormatException(failure.Message() + " (in '" + path + "')");
  }
}

}  // namespace eng
