// One convention for the outcome of every server call, reward kinds and a few user inputs:
// a call succeeded when a response came back with SUCCESS; a call that came back without a
// response was already dealt with (the caller just stops).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"
#include "foundation/util/extension_collections.h"
#include "net/protocol/base_response.h"
#include "net/protocol/error_code.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Util::Extension {

inline bool IsSuccess(Corvel::Shared::ErrorCode errorCode) {
  return errorCode == Corvel::Shared::ErrorCode::SUCCESS;
}
inline bool IsSuccess(const Corvel::Shared::Base_Response* response) {
  return response != nullptr && IsSuccess(response->errorCode);
}
inline bool IsHandled(const Corvel::Shared::Base_Response* response) {
  return response == nullptr;
}
inline bool HasUnhandledError(const Corvel::Shared::Base_Response* response) {
  return response != nullptr && !IsSuccess(response);
}
template <class R>
requires std::is_base_of_v<Corvel::Shared::Base_Response, R>
bool IsSuccess(const std::shared_ptr<R>& response) {
  return IsSuccess(response.get());
}
template <class R>
requires std::is_base_of_v<Corvel::Shared::Base_Response, R>
bool IsHandled(const std::shared_ptr<R>& response) {
  return IsHandled(response.get());
}
template <class R>
requires std::is_base_of_v<Corvel::Shared::Base_Response, R>
bool HasUnhandledError(const std::shared_ptr<R>& response) {
  return HasUnhandledError(response.get());
}

// CASH (bonus cash) or REAL_CASH.
bool IsCash(Corvel::Shared::REWARD_TYPE itemType);
// False for a missing or empty list.
bool ExistsCashReward(const std::vector<Corvel::Shared::ItemTypeValue>* rewards);
bool ExistsCashReward(const rt::NList<Corvel::Shared::ItemTypeValue>& rewards);

// gameCode in lower case equals the build's game code in lower case.
bool IsGameCode(std::string_view gameCode);
// The answer of the account subsystem's e-mail check.
bool IsValidEmail(std::string_view email);

namespace extension_checks_detail {

// Reads the lobby banner kinds' member attribute (declared with the data model's
// enumeration) without naming the data model's types.
struct ProductMarker {
  static constexpr std::string_view kAttributeName = "Attr_Lobby_Event_Banner_Type";
  explicit ProductMarker(std::string_view value) : IsProduct(value == "true") {}
  bool IsProduct;
};

// ISO digits only: the dialling code's country rules do not accept other scripts.
std::string NormalisedNationalNumber(std::string_view phoneNumber);
std::string FullPhoneNumber(const std::string* dial, std::string_view phoneNumber);

}  // namespace extension_checks_detail

// Whether the banner kind's member carries the product attribute with IsProduct set.
template <rt::NamedEnum E>
bool IsProductBannerType(E bannerType) {
  const auto marker = GetEnumAttribute<extension_checks_detail::ProductMarker>(bannerType);
  return marker.has_value() && marker->IsProduct;
}

// The national number as the verification service needs it: separators (spaces, "-", ".",
// "/", parentheses) and a leading "+" are dropped, then leading zeros; "" when the text
// holds anything else or fewer than two digits remain, so an unusable number is refused
// rather than cut short.
std::string GetPhoneNumberFirstZeroRemoved(std::string_view phoneNumber);

// "+<Dial><national number>"; the number unchanged without a country; "" when the number
// cannot be normalised.
template <class Country>
std::string GetFullPhoneNumber(const Country* countryData, std::string_view phoneNumber) {
  if (countryData == nullptr) return extension_checks_detail::FullPhoneNumber(nullptr, phoneNumber);
  const std::string dial(std::string_view(countryData->Dial));
  return extension_checks_detail::FullPhoneNumber(&dial, phoneNumber);
}

}  // namespace Corvel::Util::Extension
