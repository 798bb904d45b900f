// How a log shows free text that a player or an operator wrote (a message, a push's title, a
// server's answer): by its kind and length alone, never its words.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// "message of 12 characters" (UTF-8 characters; "1 character").
std::string LogShape(std::string_view kind, std::string_view text);

}  // namespace eng
