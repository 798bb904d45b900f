/*
 * Works out an item's remaining time and expiry on demand from two saved values, a duration in
 * seconds and the UTC moment of first use, so nothing has to tick. UseItem stamps the moment and
 * GetTimeSinceUse measures from it for the other methods. The zero date-time means not used yet.
 */
#include "meta/progression/inventory/item_zvm_timed_inventory.h"

#include <algorithm>
#include <string>

#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Progression::Inventory {

namespace item_zvm_timed_inventory {

rt::NStr Key(std::string_view key) {
  return rt::NStr(std::string(key));
}

}  // namespace item_zvm_timed_inventory

void Item_ZVM_Timed_Inventory::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetFloat(item_zvm_timed_inventory::Key(KEY_DURATION), useDuration);
  argWriter->SetDateTime(item_zvm_timed_inventory::Key(KEY_TIME_USED), timeUsedUTC);
}

void Item_ZVM_Timed_Inventory::LoadMyData(KVX::KVXIStorageReader* argReader) {
  useDuration = argReader->GetFloat(item_zvm_timed_inventory::Key(KEY_DURATION), 0.0f);
  timeUsedUTC =
      argReader->GetDateTime(item_zvm_timed_inventory::Key(KEY_TIME_USED), rt::DateTime());
}

void Item_ZVM_Timed_Inventory::UseItem() {
  if (timeUsedUTC == rt::DateTime()) timeUsedUTC = KVX::KVXDateTime::UtcNow();
}

void Item_ZVM_Timed_Inventory::AddTime(rt::TimeSpan argSpan) {
  const auto seconds = static_cast<float>(argSpan.TotalSeconds());
  // A duration of -1 given 60 seconds becomes 60, not 59, while 30 becomes 90.
  useDuration = useDuration < 0.0f ? seconds : useDuration + seconds;
}

void Item_ZVM_Timed_Inventory::SetTimeRemaining(rt::TimeSpan argSpan) {
  const rt::TimeSpan since = GetTimeSinceUse();
  // The time already run is added because GetTimeRemaining subtracts it again: used 40 seconds
  // ago, a span of 60 stores 100, and 100 - 40 leaves 60.
  useDuration = static_cast<float>(since == rt::TimeSpan::Zero()
                                       ? argSpan.TotalSeconds()
                                       : argSpan.TotalSeconds() + since.TotalSeconds());
}

rt::TimeSpan Item_ZVM_Timed_Inventory::GetTimeSinceUse() const {
  if (timeUsedUTC == rt::DateTime()) return rt::TimeSpan::Zero();
  return KVX::KVXDateTime::UtcNow() - timeUsedUTC;
}

rt::TimeSpan Item_ZVM_Timed_Inventory::GetTimeRemaining() const {
  if (timeUsedUTC == rt::DateTime()) return rt::TimeSpan::Zero();
  const double left = static_cast<double>(useDuration) - GetTimeSinceUse().TotalSeconds();
  return rt::TimeSpan::FromSeconds(std::max(left, 0.0));
}

bool Item_ZVM_Timed_Inventory::HasItemExpired() const {
  const double since = GetTimeSinceUse().TotalSeconds();
  // An unused item reports zero seconds since use, so the first test keeps even a zero duration
  // from expiring before use.
  return since > 0.0 && since >= static_cast<double>(useDuration);
}

}  // namespace ZVM::Progression::Inventory
