/*
 * Turns the text of an account field into a validation result, reading limits and blocked words
 * from the loaded data tables. The helpers in input_validation_rules hold what the validators
 * share: table constants, UTF-16 length, compiled patterns and one nickname filter. Each GetResult
 * stops at the first rule that fails, so the order of its checks decides which message the player
 * gets. The e-mail verification and password confirmation validators run their base rule first and
 * compare texts only once it passes.
 */
#include "account/ui/input_validation_rules.h"

#include <algorithm>
#include <optional>

#include "account/ui/word_filter.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/runtime/regex.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/utf16.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace Corvel::UI {

std::string Formatter_Date::Month() const {
  static const char* const names[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
  // Month() counts from 1 and the array from 0, so month 5 reads names[4], "May". The names are
  // English whatever the game's language.
  return names[_time.Month() - 1];
}

}  // namespace Corvel::UI

namespace Corvel::UI::Component::InputField {

namespace input_validation_rules {

using R = InputValidationResult;

// Read from the table on every call, so no validator keeps a limit of its own. A table that is not
// loaded gives 0, the same as a missing key.
int32_t Constant(const char* key) {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetInt(key, 0) : 0;
}

// A character outside the basic plane, such as most emoji, counts as 2. The signed result compares
// directly with the int32_t constants.
int64_t Length(const std::string& text) {
  return static_cast<int64_t>(rt::u16::Length(text));
}

const rt::Regex& EmailPattern() {
  // \w of any script; the dot and the hyphen before the at sign are written as a class of
  // their own members. The top-level domain is two or more letters of any length ("info",
  // "museum").
  static const rt::Regex pattern(R"(^[\w.\-]+@([\w-]+\.)+\p{L}{2,}$)");
  return pattern;
}

const rt::Regex& NicknameInvalidChars() {
  static const rt::Regex pattern("[^A-Za-z0-9]+");
  return pattern;
}

const rt::Regex& PhoneDigit() {
  static const rt::Regex pattern("[1-9]+");
  return pattern;
}

// The nickname filter, built once from the word table's list; empty until the list is there.
std::optional<Outgame::WordFilter>& NicknameFilter() {
  static std::optional<Outgame::WordFilter> filter;
  // A static initializer runs once, so the reset is registered a single time however often the
  // filter is asked for. After a reset the next Check_Nickname_Validation constructed builds the
  // filter again.
  static const bool registered = rt::StaticReset::Register([] { filter.reset(); });
  (void)registered;
  return filter;
}

}  // namespace input_validation_rules

using namespace input_validation_rules;

bool Check_Email_Validation::IsValidEmail(const std::string& email) {
  return EmailPattern().IsMatch(email);
}

InputValidationResult Check_Email_Validation::GetResult(const std::string& value) {
  if (value.empty()) return R::Empty;
  return IsValidEmail(value) ? R::Valid : R::InvalidFormat;
}

InputValidationResult Check_Verify_Email_Validation::GetResult(const std::string& value) {
  const R result = Check_Email_Validation::GetResult(value);
  if (result != R::Valid) return result;
  // The comparison is exact, including upper and lower case. An empty _unverifiedEmail turns it
  // off, leaving just the format rule.
  if (!_unverifiedEmail.empty() && value != _unverifiedEmail) return R::NotEquals;
  return R::Valid;
}

// The filter is shared by all instances, so later constructors return at once. When the list is
// missing it stays empty, and the next constructor tries again.
Check_Nickname_Validation::Check_Nickname_Validation() {
  auto& filter = NicknameFilter();
  if (filter) return;
  const auto& words = Data::Manager_Table_Data::Instance().Container_Word_Data();
  const std::vector<std::string>* list = words ? words->GetData("NicknameFilter") : nullptr;
  if (!list) {
    eng::Log::Warning(
        "Check_Nickname_Validation: no \"NicknameFilter\" word list is loaded; no nickname is "
        "filtered");
    return;
  }
  filter.emplace(*list);
}

InputValidationResult Check_Nickname_Validation::GetResult(const std::string& value) {
  // The pattern is unanchored and negated, so one bad character anywhere is a match: "ab_c" fails
  // on "_". Running it first means a short name with a bad character reports InvalidChar, not
  // TooShort.
  if (NicknameInvalidChars().IsMatch(value)) return R::InvalidChar;
  const int64_t length = Length(value);
  if (length < Constant("Outgame_Nickname_Length_Min")) return R::TooShort;
  if (length > Constant("Outgame_Nickname_Length_Max")) return R::TooLong;
  const auto& filter = NicknameFilter();
  if (filter && filter->IsForbiddenWord(value)) return R::InvalidFormat;
  return R::Valid;
}

InputValidationResult Check_Passsword_Validation::GetResult(const std::string& value) {
  // Needed apart from the minimum: with a minimum of 0 from a missing constant, an empty password
  // would pass both length checks.
  if (value.empty()) return R::InvalidLength;
  const int64_t length = Length(value);
  if (length < Constant("Outgame_Password_Length_Min")) return R::InvalidLength;
  if (length > Constant("Outgame_Password_Length_Max")) return R::InvalidLength;
  return R::Valid;
}

Check_Confirm_Password_Validation::Check_Confirm_Password_Validation(
    E_Advanced_Input_Field_P_2* srcInputField)
    : _srcInputField(srcInputField) {}

InputValidationResult Check_Confirm_Password_Validation::GetResult(const std::string& value) {
  E_Advanced_Input_Field_P_2* source = _srcInputField.Get();
  if (source == nullptr) return R::Valid;
  const R result = Check_Passsword_Validation::GetResult(value);
  if (result != R::Valid) return result;
  // The first field is read at the moment of the check, so editing it later can change the result
  // for an unchanged confirmation.
  return value == source->text() ? R::Valid : R::InvalidFormat;
}

InputValidationResult Check_Birthday_Validation::GetResult(const std::string&) {
  if (!_date) return R::Valid;
  // Date() drops the time of day, so whole days are compared. With a minimum of 14, someone born
  // on 10 May gets TooShort up to and including the 14th birthday, and Valid from 11 May.
  const rt::DateTime adult = _date->Time().Date().AddYears(Constant("Outgame_Age_Min"));
  return adult >= rt::DateTime::Today() ? R::TooShort : R::Valid;
}

InputValidationResult Check_Auth_Code_Validation::GetResult(const std::string& value) {
  // The texted code is its table length of ASCII digits; without that length (a table
  // without the constant) no code is one, the empty one least of all.
  const int32_t length = Constant("Outgame_AuthCode_Length");
  if (length <= 0 || Length(value) != length) return R::InvalidFormat;
  // Checking bytes is enough, because no byte of a multi-byte UTF-8 character lies between '0' and
  // '9'; full-width digits of the right length are therefore refused.
  const bool digits =
      std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? R::Valid : R::InvalidFormat;
}

InputValidationResult Check_Personal_Info_Validation::GetResult(const std::string& value) {
  return value.empty() ? R::Empty : R::Valid;
}

InputValidationResult Check_Phone_Number_Validation::GetResult(const std::string& value) {
  if (value.empty()) return R::Empty;
  // The pattern is unanchored, so one digit from 1 to 9 is enough: "+1 (0)" is Valid, "000" is
  // InvalidFormat.
  return PhoneDigit().IsMatch(value) ? R::Valid : R::InvalidFormat;
}

}  // namespace Corvel::UI::Component::InputField
