// The device identifiers that analytics, advertising and the data-rights requests need: the
// advertising id with its limit-ad-tracking flag, which the Android plug-in answers
// asynchronously (its answer arrives through HandleAdvertisingIdInitiallyFetched), and the
// Android id from the secure settings. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "framework/core/kvx_event.h"

namespace KVX {

class KVXUserDeviceInfo {
 public:
  KVXUserDeviceInfo() = delete;

  static bool adInfoReady();
  // The id once the answer has arrived; before, an error is logged and the result is null.
  static rt::NStr deviceAdvertisingId();
  // Whether limit ad tracking is on; before the answer, an error is logged and the result is
  // false.
  static bool deviceLatEnabled();

  // Answers at once when the id has arrived; otherwise waits for it, asking the plug-in
  // once ("RequestDeviceAdvertisingId"). Without the plug-in the answer comes at once: no id,
  // tracking limited. A null callback does nothing.
  static void GetAdvertisingIdAsync(const rt::Delegate<void(std::string)>& callback);
  // The plug-in's answer: stores it, then calls every waiting callback once.
  static void HandleAdvertisingIdInitiallyFetched(const rt::NStr& argAdvertisingID,
                                                  bool argTrackingEnabled,
                                                  const rt::NStr& argErrorMessage);
  static void SetAdvertisingID(const rt::NStr& argAdvertisingID, bool argTrackingEnabled,
                               const rt::NStr& argErrorMessage);
  // Forgets the answer and asks again; callbacks still waiting on the earlier request are
  // never called.
  static void RefreshAdvertisingIDAsync(const rt::Delegate<void()>& callback);

  // Read once from the secure settings ("" when the platform gives none), then cached.
  static const std::string& GetAndroidID();
  // "GAID" = the advertising id (when it has arrived and is not empty), "GID" = the Android
  // id (when not empty); existing values are replaced.
  static void AddDeviceIdentifiersToDictionary(rt::Dictionary<std::string, std::string>& map);

  // The waiting callbacks.
  static KVXEvent<std::string>& onAdvertisingInfoReady();
  static bool advertisingIdRequested();
};

}  // namespace KVX
