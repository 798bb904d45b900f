// The seed of the framework's random operations that are given none: the low 32 bits of the
// current UTC time in 100-nanosecond ticks, read as a signed integer, taken afresh per call.
// Two calls within one tick get the same seed.
#pragma once

#include <cstdint>

#include "engine/runtime/date_time.h"

namespace KVX {

inline int32_t TimeSeed() {
  return static_cast<int32_t>(static_cast<uint32_t>(rt::DateTime::UtcNow().Ticks()));
}

}  // namespace KVX
