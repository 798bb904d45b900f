// The touch-blocking loading indicator: entries added by callers (each expiring after a while),
// the indicator shown while any entry lives, and the wrapper's block held for one call.
#pragma once

#include <cstdint>
#include <string>

namespace Corvel::UIKit {

struct IndicatorOption {
  bool ShowIcon = true;
  bool IsClean = false;

  static constexpr IndicatorOption Default() { return {true, false}; }
  static constexpr IndicatorOption Clean() { return {false, true}; }
  static constexpr IndicatorOption Dim() { return {false, false}; }
  bool operator==(const IndicatorOption&) const = default;
};

class Manager_Indicator {
 public:
  Manager_Indicator() = delete;
  // Seconds an entry lives when the data tables give none.
  static constexpr double kDefaultExpireSeconds = 10.0;

  // Adds an entry and returns its id (never 0); logs the caller and the expiry.
  static int Add(IndicatorOption option, std::string caller);
  // The same with its own expiry in seconds.
  static int Add(IndicatorOption option, double expireTimeSec, std::string caller);
  // Removes exactly that entry; nothing for 0 or an id no longer held.
  static void Remove(int id);
  // Drops the expired entries; the queries below drop them first, so an expired entry is never
  // seen as open.
  static void Update();
  // Whether the indicator screen is open, and its look: the first entry that is Default or
  // Dim, else Clean.
  static bool IsShown();
  static IndicatorOption Look();
};

// One indicator entry held while this lives.
class Block_Indicator {
 public:
  Block_Indicator(IndicatorOption option, std::string caller) : id_(Manager_Indicator::Add(option, std::move(caller))) {}
  ~Block_Indicator() { Manager_Indicator::Remove(id_); }
  Block_Indicator(const Block_Indicator&) = delete;
  Block_Indicator& operator=(const Block_Indicator&) = delete;

 private:
  int id_;
};

}  // namespace Corvel::UIKit
