/*
 * Blocks touches for as long as a list of shared entries holds any, by keeping one popup open on
 * the SYSTEM layer. Adding an entry creates the ticker object when none is alive, stores the entry
 * and opens or restyles the popup in the same call, while removing an entry only edits the list.
 * The ticker's throttled check then drops lapsed entries and either hides the popup or applies the
 * look again. Entries lapse on the game clock but the throttle runs on unscaled time, so the two
 * values must not be mixed. The list, both handles and the throttle time live in one state object
 * behind IndicatorList.
 */
#include "ui/kit/manager_indicator.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/settings_misc.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"
#include "engine/ui/image.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::UIKit {

namespace {

// Runs the periodic check each frame.
class IndicatorTicker final : public eng::Behaviour {
 public:
  void Update() override { Manager_Indicator::Tick(); }
};

struct IndicatorState {
  std::vector<std::shared_ptr<Disabler_Touch>> entries;
  double lastUpdateTime = 0.0;
  eng::ObjPtr<Indicator_UI> popup;
  eng::ObjPtr<IndicatorTicker> ticker;
};

IndicatorState& IndicatorList() {
  static IndicatorState state;
  // Registered once, on the first call, by initialising a function-local static. The callback
  // replaces the whole state, so entries, handles and throttle time return to their defaults
  // together.
  static const bool registered = rt::StaticReset::Register([] { state = IndicatorState{}; });
  (void)registered;
  return state;
}

// Shortest text that reads back as the same float ("12", "10.5").
std::string IndicatorTimeText(double value) {
  char buffer[32];
  // to_chars writes no terminator, so the string is cut at result.ptr. The buffer is ample for the
  // shortest form of any float.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  return std::string(buffer, result.ptr);
}

double IndicatorDefaultExpire() {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  if (!constants) return Manager_Indicator::DefaultExpireTime;
  return constants->GetFloat("IndicatorExpireTime_Default",
                             static_cast<float>(Manager_Indicator::DefaultExpireTime));
}

// Does nothing while a ticker lives, so Add can call it each time. Stamping lastUpdateTime puts
// the first check more than one UpdateInterval after creation.
void EnsureIndicatorTicker() {
  IndicatorState& state = IndicatorList();
  if (state.ticker.IsAlive()) return;
  eng::SceneObject* object = eng::SceneObject::Create("Manager_Indicator");
  eng::DontDestroyOnLoad(object);
  state.ticker = object->AddComponent<IndicatorTicker>();
  state.lastUpdateTime = eng::Time::UnscaledTime();
}

// A popup can be alive and still count as closed here: what matters is that the layer currently
// reports this very instance.
bool IsOpenIndicator(Indicator_UI* popup) {
  return UIManager::IsValidInstance() &&
         UIManager::Instance()->GetUIBase<Indicator_UI>(eUILayer::SYSTEM) == popup;
}

// Opens the indicator on the SYSTEM layer (when the system catalogue names its template) and
// gives it the current look.
void ActiveDisabler() {
  IndicatorState& state = IndicatorList();
  Indicator_UI* popup = state.popup.Get();
  // Closed by someone else (a cleared stack keeps it pooled): open it again.
  if (popup && !IsOpenIndicator(popup)) popup = nullptr;
  // An instance already on the layer is taken before a new one is added. If something needed is
  // absent the function just returns; the entry stays listed, so the next check tries again.
  if (!popup) {
    const auto paths = App::Path_System_Resource::Instance();
    if (!paths || paths->Indicator_UI.empty()) return;
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    popup = manager->GetUIBase<Indicator_UI>(eUILayer::SYSTEM);
    if (!popup) popup = manager->Add<Indicator_UI>(paths->Indicator_UI, eUILayer::SYSTEM);
    if (!popup) return;
    state.popup = popup;
  }
  // Also runs for a popup that is already open, since the list may have changed: with Clean held
  // and Default added, the icon now appears.
  const IndicatorOption look = Manager_Indicator::Look();
  popup->Init(look.ShowIcon, look.IsClean);
}

void DeactiveDisabler() {
  IndicatorState& state = IndicatorList();
  Indicator_UI* popup = state.popup.Get();
  // Forgotten before Remove runs, and Remove is skipped for a popup the layer no longer reports.
  state.popup = nullptr;
  if (popup && IsOpenIndicator(popup)) popup->Remove();
}

void LogIndicatorExpired(const Disabler_Touch& entry) {
  std::string line = "[Manager_Indicator] " + entry.Caller + " is expired on " +
                     IndicatorTimeText(entry.ExpireTime);
  if (App::Settings_Misc::IsValid()) {
    const auto misc = App::Settings_Misc::Instance();
    line = "<color=#" + eng::ColorUtility::ToHtmlStringRGBA(misc->EventColor) + ">" + line +
           "</color>";
  }
  eng::Log::Info(line);
}

}  // namespace

std::string IndicatorOption::ToString() const {
  if (*this == Default()) return "Default";
  if (*this == Clean()) return "Clean";
  if (*this == Dim()) return "Dim";
  return {};
}

void Indicator_UI::Init(bool showIcon, bool isClear) {
  if (eng::SceneObject* icon = Icon.Get()) icon->SetActive(showIcon);
  if (eng::Image* bg = Bg.Get()) bg->SetColor(isClear ? eng::Color::Clear() : BgColor);
}

std::shared_ptr<Disabler_Touch> Manager_Indicator::Add(IndicatorOption option, std::string caller) {
  return Add(option, IndicatorDefaultExpire(), std::move(caller));
}

std::shared_ptr<Disabler_Touch> Manager_Indicator::Add(IndicatorOption option, double expireTimeSec,
                                                       std::string caller) {
  return Add(Self(), option, expireTimeSec, std::move(caller));
}

std::shared_ptr<Disabler_Touch> Manager_Indicator::Add(
    const std::shared_ptr<IDisabler_Touch>& disabler, IndicatorOption option, double expireTimeSec,
    std::string caller) {
  IndicatorState& state = IndicatorList();
  EnsureIndicatorTicker();
  // With the clock at 42 and 10 seconds given, the entry lapses at 52: valid at 51.9, no longer at
  // exactly 52.
  const double expiresAt = CurrentTime() + expireTimeSec;
  eng::Log::Info("Disabler_Add_Touch : " + caller + ", " + option.ToString() + ", ExpireTime(" +
                 IndicatorTimeText(expiresAt) + ")");
  auto entry = std::make_shared<Disabler_Touch>(disabler ? disabler : Self(), std::move(caller),
                                                option, expiresAt);
  state.entries.push_back(entry);
  ActiveDisabler();
  return entry;
}

void Manager_Indicator::Remove(const std::shared_ptr<Disabler_Touch>& disabler) {
  if (!disabler) return;
  // Compares pointers, so two entries with the same caller and look stay distinct.
  std::erase(IndicatorList().entries, disabler);
}

const std::vector<std::shared_ptr<Disabler_Touch>>& Manager_Indicator::DisablerList() {
  return IndicatorList().entries;
}

const std::shared_ptr<Manager_Indicator>& Manager_Indicator::Self() {
  static const std::shared_ptr<Manager_Indicator> self(new Manager_Indicator());
  return self;
}

// Drops entries silently, unlike Tick: one removed here never gets its expiry line in the log.
void Manager_Indicator::Update() {
  const double now = CurrentTime();
  std::erase_if(IndicatorList().entries, [now](const std::shared_ptr<Disabler_Touch>& entry) {
    return !entry->IsValid(now);
  });
}

bool Manager_Indicator::IsShown() {
  Update();
  return !IndicatorList().entries.empty();
}

// List order decides: Clean, Dim, Default gives Dim. An icon over a clear background matches
// neither test and is passed over.
IndicatorOption Manager_Indicator::Look() {
  for (const auto& entry : IndicatorList().entries)
    if (entry->Option == IndicatorOption::Default() || entry->Option == IndicatorOption::Dim())
      return entry->Option;
  return IndicatorOption::Clean();
}

Indicator_UI* Manager_Indicator::Popup() {
  Indicator_UI* popup = IndicatorList().popup.Get();
  return popup && IsOpenIndicator(popup) ? popup : nullptr;
}

bool Manager_Indicator::Covering() {
  if (IsShown()) return true;
  for (const Indicator_UI* window : eng::FindObjectsByType<Indicator_UI>()) {
    if (window->GetSceneObject()->ActiveInHierarchy()) return true;
  }
  return false;
}

double Manager_Indicator::CurrentTime() {
  return eng::Time::TimeSinceStart();
}

void Manager_Indicator::Tick() {
  IndicatorState& state = IndicatorList();
  // Unscaled: the check must go on while the game is paused, or the last release never hides.
  const double unscaled = eng::Time::UnscaledTime();
  if (unscaled - state.lastUpdateTime <= UpdateInterval) return;
  state.lastUpdateTime = unscaled;
  const double now = CurrentTime();
  // Backwards, so entries leave while walking; the log may run code, so each step re-reads the
  // list.
  for (std::size_t i = state.entries.size(); i-- > 0;) {
    // If the log call shortened the list, i may now lie past its end; the loop steps down until it
    // is inside again.
    if (i >= state.entries.size()) continue;
    if (state.entries[i]->IsValid(now)) continue;
    // Moved out first, so the entry outlives its place in the list and can still be logged.
    std::shared_ptr<Disabler_Touch> expired = std::move(state.entries[i]);
    state.entries.erase(state.entries.begin() + static_cast<std::ptrdiff_t>(i));
    if (!expired->Caller.empty()) LogIndicatorExpired(*expired);
  }
  // Decided after the walk, so an entry added during logging keeps the popup open.
  if (state.entries.empty())
    DeactiveDisabler();
  else
    ActiveDisabler();
}

}  // namespace Corvel::UIKit
