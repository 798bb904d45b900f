// What the client data knows of the device: its identifier, and the device-information record
// that the sign-in calls send.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"

namespace rt {
class TimeSpan;
}

namespace Corvel::Data {

class DeviceInfo {
 public:
  // The maker's apps in suffix order: the device id of the first carries no suffix, the
  // second "_1", the third "_2", the fourth "_3".
  static constexpr std::array<std::string_view, 4> kPackageIds = {
      "com.corvel.rozed", "com.corvel.solitaire", "com.corvel.bubble", "com.corvel.dice"};

  // The engine's device identifier with the suffix of the application's package; no suffix
  // for a package outside the table.
  static std::string GetDeviceId();
  // A new record, built when called: platform OTHER, the attribution answers, push token and
  // consent the platform services hold at this moment, the application's version, the
  // operating system and device model, the system language's name, an empty country and the
  // device's UTC offset.
  static rt::Ref<Shared::DeviceInfo> GetDeviceInfo();
  static int32_t GetDeviceInfo_Platform() { return 0; }
  // 1 for an install the attribution service calls non-organic, else 0.
  static int32_t GetDeviceInfo_Attribution();
  // The device's UTC offset now, as "m_08_00" (UTC-8), "p_05_30" (UTC+5:30), "m_03_-30"
  // (UTC-3:30): the minute part keeps its sign.
  static std::string GetDeviceInfo_TimeZone();
  static std::string FormatTimeZone(const rt::TimeSpan& offset);
  // The hardware address of the first interface named "en0" or having an address; "" when
  // there is none.
  static std::string GetMacAddress();
};

}  // namespace Corvel::Data
