#include "ui/kit/manager_indicator.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace {

struct Entry {
  int id;
  IndicatorOption option;
  std::string caller;
  double expiresAt;
};

struct State {
  std::vector<Entry> entries;
  int nextId = 1;
};

State& Current() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { Current() = State{}; });
  (void)registered;
  return state;
}

}  // namespace

int Manager_Indicator::Add(IndicatorOption option, std::string caller) {
  return Add(option, kDefaultExpireSeconds, std::move(caller));
}

int Manager_Indicator::Add(IndicatorOption option, double expireTimeSec, std::string caller) {
  auto& state = Current();
  const double expire = expireTimeSec;
  eng::Log::Info("Disabler_Add_Touch : " + caller + ", " + (option.ShowIcon ? "Icon" : option.IsClean ? "Clean" : "Dim") +
                 ", ExpireTime(" + std::to_string(static_cast<int>(expire)) + ")");
  const int id = state.nextId++;
  state.entries.push_back({id, option, std::move(caller), eng::Time::TimeSinceStart() + expire});
  return id;
}

void Manager_Indicator::Remove(int id) {
  if (id == 0) return;
  auto& entries = Current().entries;
  std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

void Manager_Indicator::Update() {
  const double now = eng::Time::TimeSinceStart();
  std::erase_if(Current().entries, [now](const Entry& entry) { return entry.expiresAt <= now; });
}

bool Manager_Indicator::IsShown() {
  Update();
  return !Current().entries.empty();
}

IndicatorOption Manager_Indicator::Look() {
  Update();
  for (const auto& entry : Current().entries)
    if (!entry.option.IsClean) return entry.option;
  return IndicatorOption::Clean();
}

}  // namespace Corvel::UIKit
