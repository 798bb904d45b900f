// The name keys the leagues' tests give their bots: the shipped participant names, by number
// (round the first hundred, all of which the catalogue holds).
#pragma once

#include <cstdint>
#include <string>

#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace leagues_test_support {

inline std::string ParticipantNameKey(int32_t n) {
  std::string digits = std::to_string(((n % 100) + 100) % 100);
  while (digits.size() < 3) digits = "0" + digits;
  return "ZVM_LEAGUES_PARTICIPANT_NAME_" + digits;
}

inline KVX::Localization::LocString ParticipantName(int32_t n) {
  return KVX::Localization::LocString(KVX::Localization::LocKeyFromName(ParticipantNameKey(n)));
}

}  // namespace leagues_test_support
