/*
 * Decides whether content bound to a place is open to the player. Both asynchronous requests go
 * through Allow, which reads the device, copies the reading into a geocode record, asks
 * CheckGPSAllowed and reports a refusal to the notice. The UI check puts the saved record to the
 * same checker, at once and without a notice. The settings override and the notice are shared by
 * the whole process and registered with StaticReset.
 */
#include "appcore/location/manager_location.h"

#include <string>
#include <utility>

#include "appcore/scenes/settings_outgame.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/platform/device_location.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/task_completion_source.h"

namespace Corvel::Util::Location {
namespace Checker {
namespace {

class OutgameLocationSettings final : public ILocationSettings {
 public:
  // Looks the asset up on every call, so one that loads later is picked up; until then there are
  // no additional codes.
  std::vector<std::string> AdditionalLocationCode() override {
    const auto outgame = App::Settings_Outgame::Instance();
    return outgame ? outgame->Location.AdditionalLocationCode : std::vector<std::string>{};
  }
};

// Null means that no override is set, and a static reset returns to that state. The local static
// registers the reset just once, on the first call.
std::shared_ptr<ILocationSettings>& Settings() {
  static std::shared_ptr<ILocationSettings> settings;
  static const bool registered = rt::StaticReset::Register([] { Settings().reset(); });
  (void)registered;
  return settings;
}

// Folds ASCII letters only and ignores the locale: "us-nv" equals "US-NV", while any other
// characters must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

void CheckGPSAllowed::SetLocationSettings(std::shared_ptr<ILocationSettings> settings) {
  Settings() = std::move(settings);
}

GPSAllowType CheckGPSAllowed::GetAllowType(const Data_Reverse_Geocode* place,
                                           Data::AllowLocationContentsType type) {
  if (!place) return GPSAllowType::Disallow;
  // Any grant for the country ends the search, a ForceAllowed one too, so the subdivision is
  // looked at only after Disallow. With "US" not granted, a grant for "US-NV" still allows the
  // place.
  const GPSAllowType country = GetAllowType(place->countryCode, type);
  if (country != GPSAllowType::Disallow) return country;
  return GetAllowType(place->principalSubdivisionCode, type);
}

GPSAllowType CheckGPSAllowed::GetAllowType(std::string_view locationCode,
                                           Data::AllowLocationContentsType type) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Allow_Location_Data();
  // The table comes first, so a code that is both in the table and among the additional codes
  // gives Allow. Without a table the additional codes can still grant.
  if (table && table->IsAllowed(std::string(locationCode), type)) return GPSAllowType::Allow;
  if (!Data::Manager_Client_Info::Instance().Info_Runtime_Static().UseAdditionalLocationCode()) {
    return GPSAllowType::Disallow;
  }
  std::shared_ptr<ILocationSettings> settings = Settings();
  // The fallback stays local and is not stored, so Settings() remains null until an override is
  // set.
  if (!settings) settings = std::make_shared<OutgameLocationSettings>();
  for (const auto& code : settings->AdditionalLocationCode()) {
    // An additional code grants every content type; type is tested against the table alone.
    if (EqualsIgnoreCase(code, locationCode)) return GPSAllowType::ForceAllowed;
  }
  return GPSAllowType::Disallow;
}

}  // namespace Checker

namespace {

Manager_Location::RefusalNotice& Notice() {
  static Manager_Location::RefusalNotice notice;
  static const bool registered = rt::StaticReset::Register([] { Notice() = nullptr; });
  (void)registered;
  return notice;
}

void TellRefusal(Shared::ErrorCode code) {
  // A copy: the notice may replace itself while the box opens.
  if (const Manager_Location::RefusalNotice notice = Notice()) notice(code);
}

// One reading of the device; a device without a location service reads as Unavailable.
eng::task::Task<eng::DeviceLocationReading> ReadDevice() {
  // The callback holds its own copy of the source, because the reading may arrive after this
  // function has returned.
  eng::task::TaskCompletionSource<eng::DeviceLocationReading> answer;
  const bool asked =
      eng::DeviceLocation::Request([answer](const eng::DeviceLocationReading& reading) mutable {
        answer.TrySetResult(reading);
      });
  // When the request is not taken, the default reading completes the task; otherwise Allow would
  // wait for an answer that never comes.
  if (!asked) answer.TrySetResult(eng::DeviceLocationReading{});
  return answer.Task();
}

// The allowance gates real-money content: without a reading (no location service, the
// permission refused, no fix) the content is not allowed, and the player is told why.
eng::task::Task<bool> Allow(std::string where, Data::AllowLocationContentsType contentsType) {
  // where is taken by value because it is used after this suspension, when the caller's string may
  // be gone.
  const eng::DeviceLocationReading reading = co_await ReadDevice();
  if (reading.status != eng::DeviceLocationReading::Status::Located) {
    eng::Log::Warning("[Manager_Location] " + where +
                      (reading.status == eng::DeviceLocationReading::Status::PermissionDenied
                           ? ": the location permission was refused; cash content is not allowed"
                           : ": no device location; cash content is not allowed"));
    TellRefusal(Shared::ErrorCode::GEO_NOT_CERTIFICATED);
    co_return false;
  }
  Data_Reverse_Geocode place;
  place.countryCode = reading.country_code;
  place.countryName = reading.country_name;
  place.principalSubdivision = reading.subdivision_name;
  place.principalSubdivisionCode = reading.subdivision_code;
  // The checker decides by the two codes; the names are just carried along. The pointer to the
  // local record is used only during this call.
  const Checker::GPSAllowType answer = Checker::CheckGPSAllowed::GetAllowType(&place, contentsType);
  // Names the two granting answers, so Unknown is refused like Disallow.
  if (answer != Checker::GPSAllowType::Allow && answer != Checker::GPSAllowType::ForceAllowed) {
    eng::Log::Warning("[Manager_Location] " + where +
                      ": the device's place does not allow this content");
    TellRefusal(Shared::ErrorCode::GEO_ILEGAL);
    co_return false;
  }
  co_return true;
}

}  // namespace

void Manager_Location::SetRefusalNotice(RefusalNotice notice) {
  Notice() = std::move(notice);
}

Manager_Location& Manager_Location::Instance() {
  static Manager_Location instance;
  return instance;
}

eng::task::Task<bool> Manager_Location::GetLocationAllowanceProcessAsync(
    Shared::GPS_CERT_LOCATION content, Data::AllowLocationContentsType contentsType) {
  return Allow(rt::ToString(content), contentsType);
}

eng::task::Task<bool> Manager_Location::GetLocationAllowanceProcessAsync(
    Shared::PURCHASE_TYPE purchaseType, int productId) {
  // The purchase type and product id only label the log line; they do not change the decision.
  return Allow(rt::ToString(Shared::GPS_CERT_LOCATION::PURCHASE) + " " +
                   rt::ToString(purchaseType) + " " + std::to_string(productId),
               Data::AllowLocationContentsType::Cash);
}

bool Manager_Location::CanUseLocationCheckContentsUI(Data::AllowLocationContentsType type,
                                                     bool allowUnknown) {
  const auto location = Data::Manager_Client_Info::Instance().Info_User_Local().GeoInfo();
  // allowUnknown applies only when there is no record at all. A record without a place, or one not
  // usable for contents, gives false even when allowUnknown is true.
  if (!location) return allowUnknown;
  if (!location->Data_Reverse_Geocode || !location->CanUseForCheckContents) return false;
  const auto answer =
      Checker::CheckGPSAllowed::GetAllowType(&*location->Data_Reverse_Geocode, type);
  return answer == Checker::GPSAllowType::Allow || answer == Checker::GPSAllowType::ForceAllowed;
}

}  // namespace Corvel::Util::Location
