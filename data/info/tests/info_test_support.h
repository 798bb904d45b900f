// Shared helpers of the info container tests: a fixed server clock, league records and the
// ports the data model asks.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/client/client_ports.h"
#include "data/info/league_containers.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data::testing_info {

// Noon is the base for the tests' times: a league with 60 seconds remaining must end at 12:01:00,
// whatever the machine's own clock says.
inline const rt::DateTime kServerNow(2026, 3, 1, 12, 0, 0);

class FixedServerClock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime now = kServerNow;
  rt::DateTime GetCurrentTime() override { return now; }
  // A fixed eight hours with no daylight saving, so the default noon reads as 04:00.
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

// The returned clock is the installed object itself, so a test that changes its now moves the
// server time from then on.
inline std::shared_ptr<FixedServerClock> InstallClock() {
  auto clock = std::make_shared<FixedServerClock>();
  Corvel::Util::FoundationPorts::SetServerClock(clock);
  return clock;
}

// The defaults give a league the tests expect in the Versus group; the same category with capacity
// 10 is expected in Rumble.
inline rt::Ref<Shared::League> League(
    int32_t id, Shared::LEAGUE_CATEGORY category = Shared::LEAGUE_CATEGORY::BASIC,
    int32_t capacity = 2) {
  auto record = std::make_shared<Shared::League>();
  record->Id = id;
  record->Category = category;
  record->Capacity = capacity;
  return record;
}

inline std::vector<rt::Ref<Shared::League>> Leagues(std::initializer_list<int32_t> ids) {
  std::vector<rt::Ref<Shared::League>> list;
  for (int32_t id : ids) list.push_back(League(id));
  return list;
}

// Sorted, so a comparison tells which leagues are present and not the order the container returned
// them in.
inline std::vector<int32_t> Ids(const std::vector<LeagueInfoRef>& leagues) {
  std::vector<int32_t> ids;
  for (const auto& league : leagues) ids.push_back(league->Id());
  std::sort(ids.begin(), ids.end());
  return ids;
}

class FakeLeagueSettings : public ILeagueSettings {
 public:
  // Without a value the settings name no order at all, which differs from an order that names
  // other groups.
  std::optional<std::vector<LeagueGroup>> order;
  std::optional<std::vector<LeagueGroup>> GroupOrder() override { return order; }
};

class RecordingAllowance : public ILocationAllowance {
 public:
  bool answer = true;
  // Without a known location the caller's default stands, as the location manager answers.
  bool locationKnown = true;
  std::vector<AllowLocationContentsType> asked;
  bool CanUseLocationCheckContentsUI(AllowLocationContentsType type, bool allowUnknown) override {
    // Recorded before answering, so a question asked while the location is unknown is listed too.
    asked.push_back(type);
    return locationKnown ? answer : allowUnknown;
  }
};

// Hears leagues and may run an action from inside the announcement.
class LeagueListener : public IObserverGeneric<LeagueInfoRef> {
 public:
  std::vector<int32_t> heard;
  std::function<void()> onHeard;
  void OnChanged(const LeagueInfoRef& league) override {
    heard.push_back(league->Id());
    // Runs after the id is stored, because the action may destroy the container that is
    // announcing.
    if (onHeard) onHeard();
  }
};

}  // namespace Corvel::Data::testing_info
