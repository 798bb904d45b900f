// A clock for an item that runs for a limited time once first used, in UTC. Not used yet
// (the zero date-time) it has nothing remaining and never expires. Saved under "Duration"
// and "TimeUsed". A clock set back lengthens the time left.
#pragma once

#include <string_view>

#include "engine/runtime/date_time.h"
#include "engine/runtime/time_span.h"
#include "framework/core/kvx_interfaces.h"

namespace ZVM::Progression::Inventory {

class Item_ZVM_Timed_Inventory : public KVX::KVXISaveable {
 public:
  static constexpr std::string_view KEY_DURATION = "Duration";
  static constexpr std::string_view KEY_TIME_USED = "TimeUsed";

  Item_ZVM_Timed_Inventory() = default;
  explicit Item_ZVM_Timed_Inventory(rt::TimeSpan argDuration)
      : useDuration(static_cast<float>(argDuration.TotalSeconds())) {}

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  // Used at least once and the whole duration has passed since.
  virtual bool HasItemExpired() const;

  // Starts the clock at the current UTC time; a second call changes nothing.
  void UseItem();
  // A negative duration becomes the span, otherwise the span is added.
  void AddTime(rt::TimeSpan argSpan);
  // Exactly the span remains from now (the whole duration when not used yet).
  void SetTimeRemaining(rt::TimeSpan argSpan);
  rt::TimeSpan GetTimeSinceUse() const;
  rt::TimeSpan GetTimeRemaining() const;

  // Seconds.
  float useDuration = 0.0f;
  rt::DateTime timeUsedUTC;
};

}  // namespace ZVM::Progression::Inventory
