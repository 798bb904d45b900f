// A source of the current time: the server-time manager, or a test's own clock.
#pragma once

#include "engine/runtime/date_time.h"

namespace KVX {

class KVXITimeProvider {
 public:
  virtual ~KVXITimeProvider() = default;
  virtual rt::DateTime currentTime() const = 0;
};

}  // namespace KVX
