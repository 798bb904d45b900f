// The data every kind of timed event shares: the definition of one event (authored, read
// only at run time), the list of one kind's definitions, and what an event awards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/leagues/events/zvm_event_contracts.h"

namespace ZVM::Events {

// What one event awards; a kind overrides the properties it offers. The base awards nothing.
class Rewards_ZVM_Event {
 public:
  virtual ~Rewards_ZVM_Event() = default;
  virtual bool hasBadgeReward() { return false; }
  virtual std::shared_ptr<ZVMIEventBadgeRewardDefinition> badgeReward() { return nullptr; }
  virtual bool hasCardDecorationReward() { return false; }
  virtual std::shared_ptr<ZVMIEventCardDecorationRewardDefinition> cardDecorationReward() {
    return nullptr;
  }
  virtual bool hasCardBackReward() { return false; }
  virtual std::shared_ptr<ZVMIEventCardBackRewardDefinition> cardBackReward() { return nullptr; }
};

class SO_ZVM_Event_Definition : public ZVMIEventDefinition {
 public:
  // The event's identity, unique within its kind; saved as "EventDefinition".
  int32_t _definitionId = 0;
  KVX::Localization::LocString eventName;

  int32_t definitionId() const final { return _definitionId; }
  KVX::Localization::LocString GetEventName() override { return eventName; }
};

// Every definition of one kind in authored order.
template <class TEventDefinition>
class SO_ZVM_Event_Definition_Collection {
 public:
  using DefinitionPtr = std::shared_ptr<TEventDefinition>;
  virtual ~SO_ZVM_Event_Definition_Collection() = default;

  // The authored list itself, not a copy.
  virtual std::vector<DefinitionPtr>& GetEventDefinitions() { return eventDefinitions; }

  std::vector<DefinitionPtr> eventDefinitions;
};

}  // namespace ZVM::Events
