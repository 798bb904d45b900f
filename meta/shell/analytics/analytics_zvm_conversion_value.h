// The conversion-value tracker: for each kind of progress milestone (ad impressions, games
// dealt and won, levels, league tiers, sessions...) the values that count as milestones and the
// values already logged, which are saved so each milestone is logged once per install. A game
// derives from it and adds milestones of its own in its constructor.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/kvx_interfaces.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Shell {

enum class ZVMEvent_ConversionType : int32_t {
  InterstitialImpression = 0,
  PaidInterstitialAndRVImpression = 1,
  BonusCompleted = 2,
  GoalCompleted = 3,
  DailyChallengeCompleted = 4,
  GamesDealt = 5,
  LevelUp = 6,
  LeaguesTierReached = 7,
  GamesWon = 8,
  Sessions = 9,
  EventsBadgeEarned = 10,
};

// A set of integers that keeps the order of first insertion (the order the logged values are
// written in).
class ZVMOrderedIntSet {
 public:
  bool Add(int32_t value);
  bool Contains(int32_t value) const;
  void Clear() { items_.clear(); }
  size_t size() const { return items_.size(); }
  const std::vector<int32_t>& items() const { return items_; }

 private:
  std::vector<int32_t> items_;
};

class Analytics_ZVM_Conversion_Value : public KVX::KVXISaveable {
 public:
  static constexpr const char* STORAGE_PREFIX_FORMAT = "CVA_{0}";

  class Event_Conversion : public KVX::KVXISaveable {
   public:
    static constexpr const char* LOGGED_VALUES_KEY = "_LoggedValues";

    Event_Conversion(ZVMEvent_ConversionType argType, std::string argStoragePrefix,
                     std::string argEventNameFormat, std::shared_ptr<ZVMOrderedIntSet> argValues);

    // Logs the value once when it is a milestone not logged yet; gives the event name formed
    // (the override when one is given), or nothing when the value was not logged now.
    std::optional<std::string> LogEvent(int32_t argValue,
                                        const std::optional<std::string>& argEventNameOverride);

    void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
    void LoadMyData(KVX::KVXIStorageReader* argReader) override;

    ZVMEvent_ConversionType conversionEventType;
    std::string storagePrefix;
    std::string eventNameFormatString;
    // Shared between the two impression events, so a value added to either counts for both.
    std::shared_ptr<ZVMOrderedIntSet> values;
    ZVMOrderedIntSet loggedValues;
  };

  Analytics_ZVM_Conversion_Value();
  ~Analytics_ZVM_Conversion_Value() override = default;

  void AddValuesToEvent(ZVMEvent_ConversionType argEvent, const std::vector<int32_t>& argValues);
  std::optional<std::string> LogEvent(ZVMEvent_ConversionType argEvent, int32_t argValue,
                                      const std::optional<std::string>& argEventNameOverride = {});
  virtual bool ShouldLogEvent() { return true; }

  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  // The event of a type, or null for a type the table does not hold.
  const Event_Conversion* GetEvent(ZVMEvent_ConversionType argEvent) const;

 protected:
  std::map<ZVMEvent_ConversionType, std::unique_ptr<Event_Conversion>> _events;
};

}  // namespace ZVM::Shell
