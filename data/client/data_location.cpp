/*
 * Converts a location record to and from a single JSON object. Parse starts from a record stamped
 * with the current UTC time, overwrites the fields whose keys are present, and gives up at the
 * first value it can't read. ToString writes the time in the round-trip form that Parse expects.
 */
#include "data/client/data_location.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/runtime/culture.h"

namespace Corvel::Util::Location {
namespace {

using Json = nlohmann::json;

// Reads key into value when present; false for a present value of the wrong type.
template <class T>
bool Read(const Json& object, const char* key, T& value) {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  // The type is checked first because get would throw on a mismatch. A double takes any JSON
  // number, so 37 reads as 37.0.
  if constexpr (std::is_same_v<T, double>) {
    if (!it->is_number()) return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else {
    if (!it->is_string()) return false;
  }
  value = it->get<T>();
  return true;
}

}  // namespace

Data_Location Data_Location::Create(const rt::DateTime& now) {
  Data_Location record;
  record.CurrentTime = now;
  return record;
}

std::optional<Data_Location> Data_Location::Parse(std::string_view text) {
  // Malformed text gives a discarded value instead of an exception; that is no object either, so
  // the next check covers it.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Data_Location record = Create(rt::DateTime::UtcNow());
  if (!Read(json, "Latitude", record.Latitude) || !Read(json, "Longitude", record.Longitude) ||
      !Read(json, "CanUseForCheckContents", record.CanUseForCheckContents)) {
    return std::nullopt;
  }
  std::string time;
  // Read also returns true for a missing key, which would leave time empty and make the date parse
  // fail. The test lets a missing key keep the UTC stamp instead.
  if (json.contains("CurrentTime")) {
    if (!Read(json, "CurrentTime", time)) return std::nullopt;
    rt::DateTime parsed;
    if (!rt::DateTime::TryParse(time, rt::Culture::Invariant(), rt::DateTimeStyles::RoundtripKind,
                                parsed)) {
      return std::nullopt;
    }
    record.CurrentTime = parsed;
  }
  const auto place = json.find("Data_Reverse_Geocode");
  if (place != json.end() && !place->is_null()) {
    if (!place->is_object()) return std::nullopt;
    // The full name is needed because the member of the same name hides the type inside this
    // class.
    Corvel::Util::Location::Data_Reverse_Geocode geocode;
    if (!Read(*place, "countryCode", geocode.countryCode) ||
        !Read(*place, "countryName", geocode.countryName) ||
        !Read(*place, "principalSubdivision", geocode.principalSubdivision) ||
        !Read(*place, "principalSubdivisionCode", geocode.principalSubdivisionCode)) {
      return std::nullopt;
    }
    record.Data_Reverse_Geocode = geocode;
  }
  return record;
}

std::string Data_Location::ToString() const {
  // JSON has no form for NaN or infinity: the library would write null, which Parse refuses as a
  // coordinate.
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude)) return {};
  Json json;
  json["Latitude"] = Latitude;
  json["Longitude"] = Longitude;
  json["CurrentTime"] = CurrentTime.ToString("o", rt::Culture::Invariant());
  json["CanUseForCheckContents"] = CanUseForCheckContents;
  if (Data_Reverse_Geocode) {
    json["Data_Reverse_Geocode"] =
        Json{{"countryCode", Data_Reverse_Geocode->countryCode},
             {"countryName", Data_Reverse_Geocode->countryName},
             {"principalSubdivision", Data_Reverse_Geocode->principalSubdivision},
             {"principalSubdivisionCode", Data_Reverse_Geocode->principalSubdivisionCode}};
  } else {
    json["Data_Reverse_Geocode"] = nullptr;
  }
  return json.dump();
}

}  // namespace Corvel::Util::Location
