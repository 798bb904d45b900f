// Conversions of loosely typed values (JSON values as the reader produces them) to the kinds
// the framework's typed dictionary reads return, as the managed Convert class makes them in
// the current culture. Each gives nothing when the value cannot be converted: a wrong kind,
// a text that does not parse, a number out of range. A null value converts to nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"

namespace KVX::LooseValueConversion {

// Texts as they are; whole numbers in decimal; floating numbers in their default text form;
// booleans "True"/"False"; lists and objects as their managed type names.
std::optional<std::string> ToText(const rt::Json& value);
// Texts parsed as whole numbers (white space around, one sign); floating numbers rounded
// half to even; booleans 1 or 0.
std::optional<int32_t> ToInt32(const rt::Json& value);
std::optional<float> ToSingle(const rt::Json& value);
// Texts "true"/"false" in any case with white space around; numbers: not zero.
std::optional<bool> ToBoolean(const rt::Json& value);
// Texts only, parsed as a date and time.
std::optional<rt::DateTime> ToDateTime(const rt::Json& value);

}  // namespace KVX::LooseValueConversion
