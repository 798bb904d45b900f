// The player's chosen gender, as stored (Unknown until the player picks one).
#pragma once

#include <cstdint>

namespace KVX {

enum class KVXGender : int32_t { Unknown = 0, Female = 1, Male = 2 };

}  // namespace KVX
