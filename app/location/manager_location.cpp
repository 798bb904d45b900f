/*
 * Decides whether a place permits a kind of content, and answers allowance requests from a
 * scripted state. The checker looks a code up in the allow table first and then, if the runtime
 * switch is on, among the additional codes from the settings. CanUseLocationCheckContentsUI runs
 * the user's stored geo information through that checker. The GetLocationAllowanceProcessAsync
 * overloads do not: they record the request and return the value last set by ScriptAllowance. Both
 * static states are cleared through StaticReset.
 */
#include "app/location/manager_location.h"

#include "app/scenes/settings_outgame.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Util::Location {
namespace Checker {
namespace {

class OutgameLocationSettings final : public ILocationSettings {
 public:
  std::vector<std::string> AdditionalLocationCode() override {
    const auto outgame = App::Settings_Outgame::Instance();
    return outgame ? outgame->Location.AdditionalLocationCode : std::vector<std::string>{};
  }
};

std::shared_ptr<ILocationSettings>& Settings() {
  static std::shared_ptr<ILocationSettings> settings;
  // A function-local static, so the reset hook is registered once, on first use.
  static const bool registered = rt::StaticReset::Register([] { Settings().reset(); });
  (void)registered;
  return settings;
}

// Folds ASCII letters only, independent of locale: "kr-11" equals "KR-11", while other bytes must
// match exactly.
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

GPSAllowType CheckGPSAllowed::GetAllowType(const Data_Reverse_Geocode* place, Data::AllowLocationContentsType type) {
  if (!place) return GPSAllowType::Disallow;
  const GPSAllowType country = GetAllowType(place->countryCode, type);
  // A disallowed country does not end the check, since its subdivision may still be allowed. Any
  // other country result wins, so a force-allowed country is returned even where the subdivision
  // is in the table.
  if (country != GPSAllowType::Disallow) return country;
  return GetAllowType(place->principalSubdivisionCode, type);
}

GPSAllowType CheckGPSAllowed::GetAllowType(std::string_view locationCode, Data::AllowLocationContentsType type) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Allow_Location_Data();
  if (table && table->IsAllowed(std::string(locationCode), type)) return GPSAllowType::Allow;
  if (!Data::Manager_Client_Info::Instance().Info_Runtime_Static().UseAdditionalLocationCode()) {
    return GPSAllowType::Disallow;
  }
  std::shared_ptr<ILocationSettings> settings = Settings();
  // Built for this call and not stored, so settings injected later still take effect, and
  // injecting null returns to this default.
  if (!settings) settings = std::make_shared<OutgameLocationSettings>();
  // These codes ignore the content type: a listed code is force-allowed for whichever type is
  // asked. Case is ignored here, whereas the table gets the code as given.
  for (const auto& code : settings->AdditionalLocationCode()) {
    if (EqualsIgnoreCase(code, locationCode)) return GPSAllowType::ForceAllowed;
  }
  return GPSAllowType::Disallow;
}

}  // namespace Checker

namespace {

struct Allowance {
  bool allowed = true;
  std::vector<Manager_Location::AllowanceCall> calls;
};

Allowance& CurrentAllowance() {
  static Allowance state;
  // The reset replaces the whole state, which drops the recorded calls and turns the answer back
  // to true.
  static const bool registered = rt::StaticReset::Register([] { CurrentAllowance() = Allowance{}; });
  (void)registered;
  return state;
}

eng::task::Task<bool> Answer(Manager_Location::AllowanceCall call) {
  Allowance& state = CurrentAllowance();
  state.calls.push_back(call);
  // The task is already complete when returned, so the caller gets the value as it stood at the
  // time of the request.
  return eng::task::FromResult(state.allowed);
}

}  // namespace

Manager_Location& Manager_Location::Instance() {
  static Manager_Location instance;
  return instance;
}

void Manager_Location::ScriptAllowance(bool allowed) { CurrentAllowance().allowed = allowed; }

// Refers to the live list: later requests extend it and a reset empties it, so copy it to keep a
// snapshot.
const std::vector<Manager_Location::AllowanceCall>& Manager_Location::Calls() { return CurrentAllowance().calls; }

eng::task::Task<bool> Manager_Location::GetLocationAllowanceProcessAsync(Shared::GPS_CERT_LOCATION content,
                                                                        Data::AllowLocationContentsType contentsType) {
  return Answer({content, contentsType, Shared::PURCHASE_TYPE::_NONE, 0});
}

eng::task::Task<bool> Manager_Location::GetLocationAllowanceProcessAsync(Shared::PURCHASE_TYPE purchaseType,
                                                                        int productId) {
  // A purchase is recorded as PURCHASE content of type Cash; the other overload fills the purchase
  // fields with _NONE and 0.
  return Answer({Shared::GPS_CERT_LOCATION::PURCHASE, Data::AllowLocationContentsType::Cash, purchaseType, productId});
}

bool Manager_Location::CanUseLocationCheckContentsUI(Data::AllowLocationContentsType type, bool allowUnknown) {
  const auto location = Data::Manager_Client_Info::Instance().Info_User_Local().GeoInfo();
  if (!location) return allowUnknown;
  // allowUnknown covers only absent geo information. A location without a geocode, or one marked
  // unusable for content checks, is refused even when allowUnknown is true.
  if (!location->Data_Reverse_Geocode || !location->CanUseForCheckContents) return false;
  const auto answer = Checker::CheckGPSAllowed::GetAllowType(&*location->Data_Reverse_Geocode, type);
  return answer == Checker::GPSAllowType::Allow || answer == Checker::GPSAllowType::ForceAllowed;
}

}  // namespace Corvel::Util::Location
