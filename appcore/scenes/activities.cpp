/*
 * Turns a type name and a value text into an activity object and runs it. The factory looks up a
 * creator by name, the creator parses the text into typed fields, and the manager holds the result
 * as pending until its next Update, which stops the running activity and starts the new one. Start
 * acts on the lobby through ActivityPorts, whose entries may be empty; an empty port means the
 * step is skipped or a default is used. The manager's current slot is cleared when the started
 * task ends normally, provided that activity still occupies it.
 */
#include "appcore/scenes/activities.h"

#include <array>
#include <charconv>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::App {

ActivityPorts& ActivityPorts::Current() {
  static ActivityPorts ports;
  // Registered once, on the first call. The reset assigns an empty set to the same object, so
  // references returned earlier stay valid but find their ports empty.
  static const bool registered = rt::StaticReset::Register([] { ports = ActivityPorts{}; });
  (void)registered;
  return ports;
}

namespace {

// Folds only the letters A to Z and ignores the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Strips spaces and tabs only. The result is a view into the caller's text and must not outlive
// it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

constexpr std::array<std::pair<const char*, Lobby::eLobbyTabType>, 5> kTabNames = {{
    {"Shop", Lobby::eLobbyTabType::Shop},
    {"Result", Lobby::eLobbyTabType::Result},
    {"League", Lobby::eLobbyTabType::League},
    {"Quest", Lobby::eLobbyTabType::Quest},
    {"Max", Lobby::eLobbyTabType::Max},
}};

// Text such as " quest " gives Quest. No match is reported as std::nullopt, which leaves the
// choice of a default to the caller.
std::optional<Lobby::eLobbyTabType> ParseTab(std::string_view text) {
  text = Trim(text);
  for (const auto& [name, tab] : kTabNames) {
    if (EqualsIgnoringCase(name, text)) return tab;
  }
  return std::nullopt;
}

// Entry index read as a name of E ignoring case, or the default.
template <class E>
E EntryEnum(const Base_Activity& activity, std::size_t index, E defaultValue) {
  // A missing entry and an unknown name both end in the default, so callers cannot tell them
  // apart.
  const auto entry = activity.GetValue(index);
  E value{};
  if (entry && rt::TryParse(Trim(*entry), value, true)) return value;
  return defaultValue;
}

// The whole value read as a name of E with its case as written, or the default.
template <class E>
E WholeEnum(std::string_view text, E defaultValue) {
  E value{};
  // The text is neither trimmed nor split at commas here, unlike in EntryEnum.
  if (rt::TryParse(text, value, false)) return value;
  return defaultValue;
}

// Without a lobby the tab counts as League, so a move to League is then complete at once and
// Tab_Move_League does not ask for the bar to move.
Lobby::eLobbyTabType CurrentTab() {
  auto& ports = ActivityPorts::Current();
  return ports.currentLobbyTab ? ports.currentLobbyTab() : Lobby::eLobbyTabType::League;
}

void MoveBar(Lobby::eLobbyTabType tab) {
  auto& ports = ActivityPorts::Current();
  if (ports.moveLobbyTab) ports.moveLobbyTab(tab);
}

// An already finished task, for activities that have nothing to wait for.
eng::task::Task<void> Ended() {
  return eng::task::Task<void>::CompletedTask();
}

// Runs an activity to its end and clears the manager's current slot when it ends normally.
// The manager is held by its liveness handle only: an activity may end with the manager
// destroyed (an activity's popup closing can tear the lobby down).
eng::task::Task<void> RunActivity(
    eng::ObjPtr<Manager_Activity> manager, std::shared_ptr<Base_Activity> activity,
    std::function<void(Manager_Activity&, const std::shared_ptr<Base_Activity>&)> done) {
  // The coroutine's own copy of the pointer keeps the activity alive while Start is suspended,
  // even after the manager has dropped it. A wait that ends cancelled leaves here by exception, so
  // done is not called.
  co_await activity->Start();
  if (auto* alive = manager.Get()) done(*alive, activity);
}

}  // namespace

// ---- Base_Activity

void Base_Activity::Stop() {
  // Logged on every Stop, whereas the cancellation below takes effect once.
  DebugLog::Log("[" + ClassName() + "] Activity Stop");
  CancelTasks();
}

// Can be called repeatedly. Nothing renews the source, so a cancelled activity object cannot wait
// again; a new run needs a new object.
void Base_Activity::CancelTasks() {
  if (!cancellationTokenSource.IsCancellationRequested()) cancellationTokenSource.Cancel();
}

// Replaces earlier entries. "a,,b" gives "a", "" and "b", and "a," gives "a" and ""; the entries
// keep their surrounding blanks, which the typed getters trim.
void Base_Activity::ParseValues(std::string_view text) {
  activityValues.clear();
  // Without this return the loop would store one empty entry, and entry 0 would exist for empty
  // text.
  if (text.empty()) return;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(Separator, start);
    if (comma == std::string_view::npos) {
      activityValues.emplace_back(text.substr(start));
      return;
    }
    activityValues.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::optional<std::string> Base_Activity::GetValue(std::size_t index) const {
  if (index >= activityValues.size()) return std::nullopt;
  return activityValues[index];
}

// The default stands in only for a missing entry; an entry that is present but empty is returned
// as an empty string.
std::string Base_Activity::GetValueString(std::size_t index, std::string defaultValue) const {
  auto value = GetValue(index);
  return value ? *value : std::move(defaultValue);
}

// The entire trimmed entry has to be a decimal number in range. " +12 " gives 12, while "12x",
// "12.5", an empty entry and 3000000000 give the default.
int32_t Base_Activity::GetValueInt(std::size_t index, int32_t defaultValue) const {
  const auto value = GetValue(index);
  if (!value) return defaultValue;
  std::string_view text = Trim(*value);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Comparing end with the end of the text is what rejects trailing characters, since
  // std::from_chars stops at the first one it cannot use and still reports success.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? parsed
                                                                                   : defaultValue;
}

// Same rules as GetValueInt. The decimal mark is a point in every locale; a comma cannot serve,
// because "1,5" has already been split into the entries "1" and "5".
float Base_Activity::GetValueFloat(std::size_t index, float defaultValue) const {
  const auto value = GetValue(index);
  if (!value) return defaultValue;
  std::string_view text = Trim(*value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? parsed
                                                                                   : defaultValue;
}

// Accepts just the two words, in any case; "1" or "yes" gives the default.
bool Base_Activity::GetValueBool(std::size_t index, bool defaultValue) const {
  const auto value = GetValue(index);
  if (!value) return defaultValue;
  const auto text = Trim(*value);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return defaultValue;
}

// The activity must already be owned by a std::shared_ptr, or shared_from_this throws; the Create
// functions ensure this with std::make_shared.
eng::task::Task<void> Base_Activity::WaitComplete() {
  // The wait holds the activity, so a stopped activity dropped by the manager stays whole
  // until its wait has seen the cancellation.
  std::function<bool()> complete = [self = shared_from_this()] { return self->IsComplete(); };
  return eng::task::WaitUntil(std::move(complete), cancellationTokenSource.Token());
}

// ---- the seven activities

std::shared_ptr<Base_Activity> MoveTab::Create(std::string_view value) {
  auto activity = std::make_shared<MoveTab>();
  activity->ParseValues(value);
  if (const auto entry = activity->GetValue(0)) {
    // An unknown name leaves destTab at League, so the activity still runs and goes there.
    if (const auto tab = ParseTab(*entry)) activity->destTab = *tab;
  }
  return activity;
}

// Asking for the move does not mean it has happened, so the task goes on until the lobby itself
// reports the target tab or the activity is stopped.
eng::task::Task<void> MoveTab::Start() {
  MoveBar(destTab);
  return WaitComplete();
}

bool MoveTab::IsComplete() {
  return CurrentTab() == destTab;
}

std::shared_ptr<Base_Activity> Tab_Move_League::Create(std::string_view value) {
  auto activity = std::make_shared<Tab_Move_League>();
  activity->ParseValues(value);
  activity->destLeagueType = EntryEnum(*activity, 0, ActivityLeagueType::Cash);
  auto& ports = ActivityPorts::Current();
  // Looked up when the activity is created, not when it starts, so a league tab that appears in
  // between is not told.
  if (ports.findLeagueTab) activity->leagutTab = ports.findLeagueTab();
  return activity;
}

eng::task::Task<void> Tab_Move_League::Start() {
  if (CurrentTab() != Lobby::eLobbyTabType::League) MoveBar(Lobby::eLobbyTabType::League);
  auto& ports = ActivityPorts::Current();
  // Without a stored kind to compare, the tab is told anyway; only a known match skips the switch.
  const bool already = ports.storedLeagueType && ports.storedLeagueType() == destLeagueType;
  if (!already && leagutTab) leagutTab(destLeagueType);
  return Ended();
}

std::shared_ptr<Base_Activity> Popup_Open_Save_Account::Create(std::string_view value) {
  auto activity = std::make_shared<Popup_Open_Save_Account>();
  activity->ParseValues(value);
  return activity;
}

eng::task::Task<void> Popup_Open_Save_Account::Start() {
  auto& ports = ActivityPorts::Current();
  // A missing isMember port counts as not being a member, so the popup is still offered.
  const bool member = ports.isMember && ports.isMember();
  if (member || !ports.openSaveAccount) return Ended();
  return ports.openSaveAccount(false);
}

std::shared_ptr<Base_Activity> Popup_Open_Verify_Email::Create(std::string_view value) {
  auto activity = std::make_shared<Popup_Open_Verify_Email>();
  activity->ParseValues(value);
  return activity;
}

eng::task::Task<void> Popup_Open_Verify_Email::Start() {
  auto& ports = ActivityPorts::Current();
  // Returns the port's own task, so the activity stays current until that task ends.
  return ports.openVerifyEmail ? ports.openVerifyEmail() : Ended();
}

std::shared_ptr<Base_Activity> Popup_Open_Decoration::Create(std::string_view value) {
  auto activity = std::make_shared<Popup_Open_Decoration>();
  activity->ParseValues(value);
  // Reads the whole value and not entry 0, and its case must match.
  activity->InitialInventory = WholeEnum(value, ActivityInventory::AVATAR);
  return activity;
}

eng::task::Task<void> Popup_Open_Decoration::Start() {
  // Both screens are opened before either is awaited. Awaiting the profile first would hold back
  // the decoration popup until the profile had ended.
  auto& ports = ActivityPorts::Current();
  auto profile = ports.openChangeProfile ? ports.openChangeProfile() : Ended();
  auto decoration =
      ports.openDecorationSelect ? ports.openDecorationSelect(InitialInventory) : Ended();
  co_await profile;
  co_await decoration;
}

std::shared_ptr<Base_Activity> Edit_Open_Ceremony::Create(std::string_view value) {
  auto activity = std::make_shared<Edit_Open_Ceremony>();
  activity->ParseValues(value);
  activity->valueTab = WholeEnum(value, ActivityCeremonyTab::Basic);
  return activity;
}

eng::task::Task<void> Edit_Open_Ceremony::Start() {
  auto& ports = ActivityPorts::Current();
  // The port receives the activity itself along with the tab, and this copy also keeps the object
  // alive across both waits.
  auto self = std::static_pointer_cast<Edit_Open_Ceremony>(shared_from_this());
  auto profile = ports.openChangeProfile ? ports.openChangeProfile() : Ended();
  auto ceremony = ports.openCeremonyEdit ? ports.openCeremonyEdit(self, valueTab) : Ended();
  co_await profile;
  co_await ceremony;
}

std::shared_ptr<Base_Activity> Tab_Change_Mission_Category::Create(std::string_view value) {
  auto activity = std::make_shared<Tab_Change_Mission_Category>();
  activity->ParseValues(value);
  // Only entry 0 counts, trimmed and in any case; anything unknown selects DAILY.
  activity->destCategory = EntryEnum(*activity, 0, Shared::QUEST_TYPE::DAILY);
  return activity;
}

eng::task::Task<void> Tab_Change_Mission_Category::Start() {
  auto& ports = ActivityPorts::Current();
  if (ports.changeMissionCategory) ports.changeMissionCategory(destCategory);
  return Ended();
}

// ---- Factory_Activity

Factory_Activity& Factory_Activity::Instance() {
  static Factory_Activity factory;
  return factory;
}

// The types that can be requested by name are those registered here. None is left out, so asking
// for it creates nothing.
Factory_Activity::Factory_Activity() {
  Register(ActivityType::MoveTab, &MoveTab::Create);
  Register(ActivityType::Tab_Move_League, &Tab_Move_League::Create);
  Register(ActivityType::Popup_Open_Save_Account, &Popup_Open_Save_Account::Create);
  Register(ActivityType::Popup_Open_Verify_Email, &Popup_Open_Verify_Email::Create);
  Register(ActivityType::Popup_Open_Decoration, &Popup_Open_Decoration::Create);
  // The requested name and the class differ here: callers ask for "OpenCeremonyPopup", while the
  // stop log shows "Edit_Open_Ceremony".
  Register(ActivityType::OpenCeremonyPopup, &Edit_Open_Ceremony::Create);
  Register(ActivityType::Tab_Change_Mission_Category, &Tab_Change_Mission_Category::Create);
}

void Factory_Activity::Register(ActivityType type, Creator creator) {
  // Indexed by the numeric value of ActivityType, so a new type needs its name at the matching
  // position and a larger array size.
  static constexpr std::array<const char*, 8> kNames = {"None",
                                                        "MoveTab",
                                                        "Tab_Move_League",
                                                        "Popup_Open_Save_Account",
                                                        "Popup_Open_Verify_Email",
                                                        "Popup_Open_Decoration",
                                                        "OpenCeremonyPopup",
                                                        "Tab_Change_Mission_Category"};
  const auto index = static_cast<std::size_t>(type);
  // A negative type becomes a huge index in the cast and is rejected by the same bound. An empty
  // creator is ignored, so Create never calls one.
  if (index >= kNames.size() || !creator) return;
  // Registering a type again replaces its creator.
  activityCreator[kNames[index]] = std::move(creator);
}

std::shared_ptr<Base_Activity> Factory_Activity::Create(std::string_view typeName,
                                                        std::string_view value) const {
  const auto found = activityCreator.find(typeName);
  if (found == activityCreator.end()) return nullptr;
  return found->second(value);
}

// ---- Manager_Activity

bool Manager_Activity::Run(std::string_view activityType, std::string_view activityValue) {
  return Run(Factory_Activity::Instance().Create(activityType, activityValue));
}

bool Manager_Activity::Run(std::shared_ptr<Base_Activity> activity) {
  // This is how an unknown type name is reported: the factory returned null, the caller gets
  // false, and a request already pending stays in place.
  if (!activity) return false;
  pendingActivity = std::move(activity);
  return true;
}

// Does nothing until a request is pending, so a running activity is left alone between requests.
void Manager_Activity::Update() {
  if (!pendingActivity) return;
  if (currentActivity) {
    // Stopping may run code that destroys this manager.
    const eng::ObjPtr<Manager_Activity> self(this);
    // Moved to a local first, so the slot is already empty and the object stays alive while Stop
    // runs code from outside.
    auto stopped = std::move(currentActivity);
    stopped->Stop();
    if (!self) return;
  }
  // The slot is filled before the activity starts, because Start may finish at once and its
  // completion compares against this slot. A Run call made from inside Start becomes a fresh
  // pending request for the next Update.
  currentActivity = std::move(pendingActivity);
  pendingActivity.reset();
  eng::task::Forget(
      RunActivity(eng::ObjPtr<Manager_Activity>(this), currentActivity,
                  [](Manager_Activity& manager, const std::shared_ptr<Base_Activity>& ended) {
                    // An activity that ends after another has taken its place must not clear the
                    // newer one.
                    if (manager.currentActivity == ended) manager.currentActivity.reset();
                  }));
}

void Manager_Activity::Disabler_Add_Touch() {
  auto& ports = ActivityPorts::Current();
  if (ports.addTouchBlocker) touchDisabler = ports.addTouchBlocker("Disabler_Add_Touch");
}

// The handle is forgotten even when the port for removing the blocker is absent, so a second call
// does nothing.
void Manager_Activity::RemoveDisabler_Touch() {
  auto& ports = ActivityPorts::Current();
  if (touchDisabler && ports.removeTouchBlocker) ports.removeTouchBlocker(*touchDisabler);
  touchDisabler.reset();
}

void Manager_Activity::OnDestroy() {
  // Uses CancelTasks and not Stop, so teardown ends the waits without the stop log or any override
  // of Stop. A request still pending is never started.
  if (currentActivity) currentActivity->CancelTasks();
  SingletonMono<Manager_Activity>::OnDestroy();
}

}  // namespace Corvel::App
