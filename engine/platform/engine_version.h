// The engine's own name and version, as support metadata names the engine a build runs on.
#pragma once

#include <string_view>

namespace eng {

inline constexpr std::string_view kEngineName = "Corvel Engine";
inline constexpr std::string_view kEngineVersion = "1.0.0";

}  // namespace eng
