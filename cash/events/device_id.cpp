/*
 * Reads the MAC address through the Java bridge and hands on its hash at once; if the address is
 * empty or the hidden one, the advertising identifier is asked for, and its answer may come after
 * the call has returned. The two fallback identifiers are delivered as they are, without hashing.
 */
#include "cash/events/device_id.h"

#include <openssl/evp.h>

#include <memory>
#include <utility>

#include "engine/platform/advertising_id.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/device_info.h"

namespace Corvel {

namespace device_id_detail {

// The activity's Wi-Fi connection's MAC address; each platform object is let go of on the way
// out, also when a call throws.
std::string ReadMacAddress() {
  eng::AndroidJavaObject activity;
  eng::AndroidJavaObject wifi;
  eng::AndroidJavaObject connection;
  // Declared after the three objects, so it is destroyed before them. It keeps their addresses,
  // not copies, and therefore disposes what they hold at the end, not the empty objects present
  // when it was built.
  struct Release {
    eng::AndroidJavaObject* objects[3];
    ~Release() {
      for (auto* object : objects) object->Dispose();
    }
  } release{{&activity, &wifi, &connection}};
  activity = eng::AndroidJavaClass(eng::kAndroidPlayerClass)
                 .GetStatic<eng::AndroidJavaObject>("currentActivity");
  wifi = activity.Call<eng::AndroidJavaObject>("getSystemService", std::string("wifi"));
  connection = wifi.Call<eng::AndroidJavaObject>("getConnectionInfo");
  return connection.Call<std::string>("getMacAddress");
}

}  // namespace device_id_detail

std::string DeviceID::GetDeviceID() {
  return eng::DeviceInfo::deviceUniqueIdentifier();
}

void DeviceID::GetDeviceID(DeviceIDHandler handler) {
  const std::string mac = device_id_detail::ReadMacAddress();
  if (!mac.empty() && mac != UnsupportMacAddress) {
    if (handler) handler(calcMd5(mac));
    return;
  }
  // Shared so that the request's callback can outlive this call, while the fallback after the
  // request can still reach the handler.
  auto shared = std::make_shared<DeviceIDHandler>(std::move(handler));
  const bool asked =
      eng::AdvertisingId::Request([shared](const std::string& id, bool, const std::string&) {
        const DeviceIDHandler deliver = *shared;
        if (deliver) deliver(id.empty() ? GetDeviceID() : id);
      });
  if (!asked && *shared) (*shared)(GetDeviceID());
}

std::string DeviceID::calcMd5(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0x2f gives 2, then f.
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0f]);
  }
  return hex;
}

}  // namespace Corvel
