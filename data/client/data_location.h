// The location record: a position, when it was taken, whether it may answer content
// questions, and the place found there. Its text form is one JSON object with the field
// names as keys; CurrentTime is an ISO 8601 date and time, Data_Reverse_Geocode a nested
// object or null. Missing keys take the values of a record made without values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"

namespace Corvel::Util::Location {

struct Data_Reverse_Geocode {
  std::string countryCode;
  std::string countryName;
  std::string principalSubdivision;
  std::string principalSubdivisionCode;

  friend bool operator==(const Data_Reverse_Geocode&, const Data_Reverse_Geocode&) = default;
};

class Data_Location {
 public:
  double Latitude = 0;
  double Longitude = 0;
  rt::DateTime CurrentTime;
  bool CanUseForCheckContents = false;
  std::optional<Corvel::Util::Location::Data_Reverse_Geocode> Data_Reverse_Geocode;

  // A record without values taken at now (the server clock's time).
  static Data_Location Create(const rt::DateTime& now);
  // None for text that is not a location record (empty, not JSON, wrong types).
  static std::optional<Data_Location> Parse(std::string_view text);
  // The text form; empty when the record can't be written (a coordinate that is no number).
  std::string ToString() const;

  friend bool operator==(const Data_Location&, const Data_Location&) = default;
};

}  // namespace Corvel::Util::Location
