/*
 * Supplies a small event kind for tests to drive the events framework with. Runs start in the
 * manager's plan, and its three checks pass them on to the upcoming, active and expired lists
 * through one shared helper, which calls the matching handler for each run it moves. Definitions,
 * statuses and the manager mostly answer from public fields, so a test sets a field and watches
 * the framework react. The level count is a single value shared by all runs in the process.
 */
#include "meta/leagues/tests/event_test_kind.h"

// The header declares these instantiations extern, so this is where their code is emitted;
// dropping one leaves the files that include the header with unresolved symbols.
template class ZVM::Events::Instance_ZVM_Event<
    event_test_kind::Definition, event_test_kind::Rewards, event_test_kind::RewardsStatus>;
template class ZVM::Events::Archive_ZVM_Event<event_test_kind::Instance>;
template class ZVM::Events::Collection_ZVM_Event_Archive<event_test_kind::Archive,
                                                         event_test_kind::Instance>;
template class ZVM::Events::Base_ZVM_Event_Manager<
    event_test_kind::Manager, event_test_kind::Instance, event_test_kind::Definition,
    event_test_kind::Archive>;

namespace event_test_kind {

// Each call builds a new texture and sprite, so tests can tell two pictures apart by pointer
// alone.
std::shared_ptr<eng::Sprite> MakeSprite() {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
}

Assets::SpritePtr Assets::eventHubIcon() {
  return hubIcon;
}
Assets::SpritePtr Assets::eventHubIconCompleted() {
  return hubIconCompleted;
}
Assets::SpritePtr Assets::eventHubIconShadow() {
  return nullptr;
}
Assets::SpritePtr Assets::eventHubLockedOverlay() {
  return nullptr;
}
Assets::SpritePtr Assets::eventHubBackground() {
  return nullptr;
}
Assets::SpritePtr Assets::playfieldButtonIcon() {
  return buttonIcon;
}
Assets::SpritePtr Assets::eventPromptIcon() {
  return nullptr;
}
Assets::SpritePtr Assets::eventHubIconBarEmptyIcon() {
  return nullptr;
}
Assets::SpritePtr Assets::GetEventHubBarIcon(int32_t) {
  return nullptr;
}

Rewards::~Rewards() = default;

Definition::Definition(int32_t id) {
  _definitionId = id;
}
std::shared_ptr<ZVM::Events::ZVMIEventAssets> Definition::assets() {
  return eventAssets;
}
std::shared_ptr<ZVM::Events::Rewards_ZVM_Event> Definition::rewards() {
  return eventRewards;
}
std::shared_ptr<ZVM::Events::Definition_ZVM_Event_Hub_Widget_Theme> Definition::GetEventHubTheme() {
  return theme;
}

// Earned follows from the step count, not from the earned date: 0 steps is unearned, 1 or more is
// earned.
bool RewardsStatus::IsRewardEarned() {
  return steps > 0;
}
int32_t RewardsStatus::GetCurrentRewardStatusValue() {
  return steps;
}
bool RewardsStatus::IsNewlyEarned() {
  return newlyEarned;
}
void RewardsStatus::SetNewlyEarned(bool argNewReward) {
  newlyEarned = argNewReward;
}
rt::DateTime RewardsStatus::GetRewardEarnedDateTime() {
  return earned;
}
void RewardsStatus::SetRewardEarnedDateTime(rt::DateTime argEarnedDate) {
  earned = argEarnedDate;
}
void RewardsStatus::SaveMyData(KVX::KVXIStorageWriter* writer) {
  writer->SetInt("Steps", steps);
}
void RewardsStatus::LoadMyData(KVX::KVXIStorageReader* reader) {
  // A store without the key loads as 0 steps, which reads as a reward not yet earned.
  steps = reader->GetInt("Steps", 0);
}

// Returns a reference, so a test can assign a new count. The value outlives the test that set it
// and must be put back by hand.
int32_t& LevelCount() {
  static int32_t levels = 5;
  return levels;
}

Instance::Instance(std::shared_ptr<Definition> definition) {
  Initialize(std::move(definition));
}
Instance::Instance(DefinitionLookup lookup) : Instance_ZVM_Event(std::move(lookup)) {}
Instance::StatusPtr Instance::CreateRewardsStatus() {
  return std::make_shared<RewardsStatus>();
}
int32_t Instance::GetNumberOfLevelsInEvent() {
  return LevelCount();
}

std::shared_ptr<ZVM::Events::ZVMIEventRewardsStatus> Archive::CreateEventRewardStatus() {
  return std::make_shared<RewardsStatus>();
}

Archives::ArchivePtr Archives::CreatEventArchive() {
  return std::make_shared<Archive>();
}

Manager::Manager() = default;
// The copied vectors hold shared pointers, so a copy plans the same run objects as its source.
Manager::Manager(const Manager&) = default;
Manager::~Manager() = default;

std::string Manager::EVENTS_TYPE_PREFIX() const {
  return prefix;
}
bool Manager::IsFeatureEnabled() {
  return enabled;
}
// Derived from the same pointer that GetEventForCurrentDeal returns, so the two answers cannot
// disagree.
bool Manager::IsPlayingEventDeal() {
  return playing != nullptr;
}
ZVM::Events::ZVMIEventInstancePtr Manager::GetEventForCurrentDeal() {
  return playing;
}
void Manager::Check() {
  CheckEventsStatus();
}

void Manager::CheckForExpiredEvents() {
  // Counts passes, due runs or not. It comes before Move because a hook in there may destroy this
  // manager, after which no member may be touched.
  ++checks;
  Move(
      activeEvents, expiredEvents, [](Instance& run) { return run.IsEventExpired(); },
      [this](const InstancePtr& run) { HandleEventExpired(run); });
}

void Manager::CheckForActiveEvents() {
  Move(
      upcomingEvents, activeEvents, [](Instance& run) { return run.IsEventInProgress(); },
      [this](const InstancePtr& run) { HandleEventStarted(run); });
}

void Manager::CheckForUpcomingEvents() {
  Move(
      planned, upcomingEvents, [](Instance& run) { return run.IsEventUpcoming(); },
      [this](const InstancePtr& run) { HandleEventQueued(run); });
}

Manager::InstancePtr Manager::CreateEventInstance(DefinitionPtr definition) {
  return std::make_shared<Instance>(std::move(definition));
}

Manager::InstancePtr Manager::CreateEventInstance(DefinitionLookup lookup) {
  return std::make_shared<Instance>(std::move(lookup));
}

std::unique_ptr<Manager::ArchiveCollection> Manager::CreateEventArchives(
    const std::string& prefixForArchives) {
  return std::make_unique<Archives>(prefixForArchives);
}

void Manager::HandleEventSelectedTyped(const InstancePtr& run) {
  selected.push_back(run);
}

void Manager::Move(std::vector<InstancePtr>& from, std::vector<InstancePtr>& to,
                   const std::function<bool(Instance&)>& due,
                   const std::function<void(const InstancePtr&)>& hook) {
  // Taken before the first hook runs, while this still exists; it is what later tells whether the
  // manager survived.
  const eng::ObjPtr<eng::Component> self(this);
  // The index advances only past runs that stay. With A, B, C and A and C due: A goes at 0, B
  // slides to 0 and stays, C goes at 1, leaving B.
  for (size_t i = 0; i < from.size();) {
    if (!due(*from[i])) {
      ++i;
      continue;
    }
    // A copy, not a reference: the erase below would leave a reference into the list pointing at
    // the wrong run or past the end.
    InstancePtr run = from[i];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
    to.push_back(run);
    hook(run);
    // Both lists are members of the manager, so even the loop condition would read freed memory
    // once a hook has destroyed it.
    if (!IsManagerAlive(self)) return;
  }
}

}  // namespace event_test_kind
