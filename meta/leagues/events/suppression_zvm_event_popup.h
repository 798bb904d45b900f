// How many prompts of one kind of event the player put off in a row; at the threshold the
// kind's prompts stop until the player plays from one. Stored under the owning manager's
// prefix followed by "EventIgnoredCounterKey".
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Events {

class Suppression_ZVM_Event_Popup {
 public:
  void IncrementEventIgnoredCounter() { ++eventIgnoredCounter; }
  void ResetEventIgnoredCounter() { eventIgnoredCounter = 0; }
  bool IsEventSuppressed() const { return eventIgnoredCounter >= timesToIgnoreForEventSuppression; }
  void LoadMyData(KVX::KVXIStorageReader* argReader, const std::string& eventsTypePrefix) {
    eventIgnoredCounter = argReader->GetInt(eventsTypePrefix + eventIgnoredCounterBaseKey, 0);
  }
  void SaveMyData(KVX::KVXIStorageWriter* argWriter, const std::string& eventsTypePrefix) const {
    argWriter->SetInt(eventsTypePrefix + eventIgnoredCounterBaseKey, eventIgnoredCounter);
  }

  int32_t eventIgnoredCounter = 0;
  int32_t timesToIgnoreForEventSuppression = 3;
  std::string eventIgnoredCounterBaseKey = "EventIgnoredCounterKey";
};

}  // namespace ZVM::Events
