/*
 * Runs two timed popups as routines bound to their window, so removing a window ends its sequence.
 * The matching window reads its parameter on entry, picks the slot set for the room size and shows
 * the player's own card; StartLoading then overlaps the status text, the 3-2-1 countdown with the
 * opponents' cards, and the player counter. The roulette's Init prepares the shuffled strip, the
 * stop index and the hit level, and has to run before the reeling chain, started by the opened
 * hook, reads them. That chain ends by raising the flag that AwaitAnim polls.
 */
#include "lobby/matching_windows.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "account/profile/ui_avatar.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_localize.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/random.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_collections.h"
#include "framework/core/base/debug_log.h"
#include "services/plugins_provider.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/game_session_port.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Lobby {

namespace matching_windows {

std::string Localized(const std::string& key) {
  return Manager_Localize::Instance().GetString(key);
}

// Empty while no account is present. GetPlayer then finds no profile that carries an id, and
// GetUserList returns all of those as opponents.
std::string OwnUlid() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

// The function-local static is built on first use, so the starter can be set during start-up
// whatever the order in which other statics are initialized.
Matching_UI_Common::FxTimerStarter& FxTimerStarterSlot() {
  static Matching_UI_Common::FxTimerStarter starter;
  return starter;
}

}  // namespace matching_windows

// ---- List_Common_Matching

void List_Common_Matching::Init(bool isMe, const Shared::Profile_User& profile) {
  _isMe = isMe;
  if (eng::SceneObject* bg = Bg.Get()) bg->SetActive(isMe);
  SetAvatar(isMe, &profile);
  SetText(profile.nickname.Value());
}

// Also resets what an earlier Init left on the card: highlight, avatar and name.
void List_Common_Matching::InitSearching() {
  _isMe = false;
  if (eng::SceneObject* bg = Bg.Get()) bg->SetActive(false);
  SetAvatar(false, nullptr);
  SetText("");
}

void List_Common_Matching::SetAvatar(bool isMe, const Shared::Profile_User* profile) {
  Account::UIAvatar* avatar = UIAvatar.Get();
  if (!avatar) return;
  avatar->ClearCustomPhoto();
  avatar->SetListener(nullptr);
  if (isMe) {
    avatar->SetUser();
  } else {
    // The profile is copied because SetAvatars passes pointers into a local vector that is gone
    // once it returns.
    avatar->Set(profile ? std::make_shared<Shared::Profile_User>(*profile)
                        : std::shared_ptr<Shared::Profile_User>());
  }
}

// The name label and the searching label exclude each other, with the empty name as the switch. A
// player whose nickname is empty therefore looks like a searching card.
void List_Common_Matching::SetText(const std::string& name) {
  _name = name;
  if (eng::Label* text = NameText.Get()) {
    text->GetSceneObject()->SetActive(!name.empty());
    text->SetText(name);
  }
  if (eng::Label* searching = SeerchingText.Get())
    searching->GetSceneObject()->SetActive(name.empty());
}

// An object reference that is set in the template needs its own line here when one is added to the
// class.
void List_Common_Matching::RemapReferences(const eng::ObjectRemap& remap) {
  Component::RemapReferences(remap);
  remap.Remap(Bg);
  remap.Remap(UIAvatar);
  remap.Remap(NameText);
  remap.Remap(SeerchingText);
}

// ---- Matching_UI_Common

void Matching_UI_Common::OnEnter() {
  UICorvelPopup::OnEnter();
  _data = GetParam<std::shared_ptr<EnterData>>(PARAM_EnterData);
  // Without the parameter the window runs on an empty record: 0 players, no profiles, and an own
  // card in its searching look.
  if (!_data) _data = std::make_shared<EnterData>();
  _currCount = _data->Curr;
  _maxCount = _data->Max;
  SetTarget(_maxCount);
  // The counter opens at 1 whatever Curr says; Counting climbs from 1 to Curr later.
  Init(1, _maxCount);
  if (UIKit::GameSessionPort::IsTutorialLeague()) {
    if (auto* plugins = Plugins::PluginsProvider::Instance())
      plugins->AddEvent("second_tutorialgame_Matching", "", "");
  }
  // The own card appears on entry, while the opponents' cards wait for Loading. If the list lacks
  // the own account, GetPlayer gives null and a searching card is made.
  CreateAvatar(Mine.Get(), GetPlayer(), true);
}

void Matching_UI_Common::OnExit() {
  eng::Log::Info("onExit");
  UICorvelPopup::OnExit();
}

void Matching_UI_Common::StartLoading() {
  // Nothing in this class clears the flag again, so IsLoading means that loading was started, not
  // that it is still running.
  _loading = true;
  const int32_t curr = _currCount;
  const int32_t max = _maxCount;
  // Bound to the window: removed (pooled or destroyed), it never resumes and writes nothing.
  eng::task::StartRoutine(this, [this, curr, max] { return Loading(curr, max); });
}

eng::task::Task<void> Matching_UI_Common::Loading(int32_t curr, int32_t max) {
  // The ring's starter may take the screen down: nothing of it is touched after that.
  const eng::ObjPtr<Matching_UI_Common> self(this);
  // Started without being awaited, so the dots move beside the countdown. Ten steps of 500 ms last
  // 5 seconds, longer than the four one-second waits below, so they are still moving when the
  // final sound plays.
  eng::task::StartRoutine(this, [this] { return Searching(5000, 10); });
  co_await eng::task::Delay(1.0);
  SetAvatars();
  // The animator state carries the name of the chosen slot set's object, so renaming that object
  // in the asset also changes which state is asked for.
  if (eng::Animator* animator = Animator.Get(); animator && _targetRoot)
    animator->Play(_targetRoot->Name());
  if (eng::Label* timer = Timer.Get()) timer->SetText("3");
  StartFxTimer();
  if (!self) co_return;
  // Runs beside the "3" and "2" counts. With curr 4 each number stands for 2000 / 4 = 500 ms, so
  // the last one is written 1.5 seconds after this start.
  eng::task::StartRoutine(this, [this, curr, max] { return Counting(2000, curr, max); });
  co_await eng::task::Delay(1.0);
  if (eng::Label* timer = Timer.Get()) timer->SetText("2");
  StartFxTimer();
  if (!self) co_return;
  co_await eng::task::Delay(1.0);
  if (eng::Label* timer = Timer.Get()) timer->SetText("1");
  StartFxTimer();
  if (!self) co_return;
  co_await eng::task::Delay(1.0);
  UIKit::Manager_Sound::Instance().PlaySound("S_LOADING_FIN", 1.0f);
}

// The text is looked up once and only the dots change, going round through one, two and three.
// With zero steps the loop never runs, so the division by steps is not reached.
eng::task::Task<void> Matching_UI_Common::Searching(int durationMs, int steps) {
  const std::string text = matching_windows::Localized(LocalKeyDesc);
  static constexpr const char* Dots[] = {".", "..", "..."};
  for (int i = 0; i < steps; ++i) {
    if (eng::Label* desc = Desc.Get()) desc->SetText(text + Dots[i % 3]);
    co_await eng::task::Delay(static_cast<double>(durationMs / steps) / 1000.0);
  }
}

// Without steps the label keeps what Init wrote. The division is on whole milliseconds: 2000 ms
// over 3 steps gives 666 ms each.
eng::task::Task<void> Matching_UI_Common::Counting(int durationMs, int steps, int32_t total) {
  if (steps <= 0) co_return;
  for (int i = 1; i <= steps; ++i) {
    if (eng::Label* player = Player.Get()) {
      player->SetText(Manager_Localize::Instance().GetStringFormat(LocalKeyPlayer, i, total));
    }
    co_await eng::task::Delay(static_cast<double>(durationMs / steps) / 1000.0);
  }
}

void Matching_UI_Common::Init(int32_t curr, int32_t max) {
  if (eng::Label* desc = Desc.Get()) desc->SetText(matching_windows::Localized(LocalKeyDesc));
  if (eng::Label* player = Player.Get()) {
    player->SetText(Manager_Localize::Instance().GetStringFormat(LocalKeyPlayer, curr, max));
  }
}

// An exact room size wins. Otherwise a total below the first entry's count takes the first set and
// everything else takes the last. With sets for 3 and 6, a total of 2 gets the set for 3, while 4
// and 8 both get the set for 6. With no entries the root stays null, and SetAvatars and the
// animator step do nothing.
void Matching_UI_Common::SetTarget(int32_t total) {
  _targetRoot = nullptr;
  if (TargetTranforms.empty()) return;
  for (const Transform_Target& entry : TargetTranforms) {
    if (entry.Count == total) {
      _targetRoot = entry.Target;
      return;
    }
  }
  _targetRoot = total < TargetTranforms.front().Count ? TargetTranforms.front().Target
                                                      : TargetTranforms.back().Target;
}

// The result points into the list held by _data, so it must not be kept beyond that record or a
// change of its list.
const Shared::Profile_User* Matching_UI_Common::GetPlayer() const {
  if (!_data) return nullptr;
  const std::string me = matching_windows::OwnUlid();
  for (const Shared::Profile_User& profile : _data->Profile_UserLists) {
    if (profile.accountUlid.Value() == me) return &profile;
  }
  return nullptr;
}

// Keeps the order of the received list, which decides the slot each opponent gets in SetAvatars.
std::vector<Shared::Profile_User> Matching_UI_Common::GetUserList() const {
  std::vector<Shared::Profile_User> users;
  if (!_data) return users;
  const std::string me = matching_windows::OwnUlid();
  for (const Shared::Profile_User& profile : _data->Profile_UserLists) {
    if (profile.accountUlid.Value() != me) users.push_back(profile);
  }
  return users;
}

// Returns null when there is no loader or parent, or when the prefab can't be created. Without a
// profile isMine has no effect, since the card becomes a searching one.
List_Common_Matching* Matching_UI_Common::CreateAvatar(eng::SceneObject* parent,
                                                       const Shared::Profile_User* profile,
                                                       bool isMine) {
  ResourcesLoader* loader =
      ResourcesLoader::IsValidInstance() ? ResourcesLoader::Instance() : nullptr;
  if (!loader || !parent) return nullptr;
  List_Common_Matching* card = nullptr;
  // A failed load is logged and costs this one card; without the catch it would end the loading
  // routine before the countdown.
  try {
    card =
        loader->InstantiateByPath<List_Common_Matching>(List_Common_Matching::PrefabPath, parent);
  } catch (const std::exception& failure) {
    DebugLog::LogError(failure.what());
  }
  if (!card) return nullptr;
  if (profile) {
    card->Init(isMine, *profile);
  } else {
    card->InitSearching();
  }
  return card;
}

void Matching_UI_Common::SetAvatars() {
  eng::SceneObject* root = _targetRoot.Get();
  if (!root) return;
  const std::vector<Shared::Profile_User> users = GetUserList();
  const std::vector<eng::SceneObject*> slots = root->Children();
  // Goes by slots, not by users: with 3 slots and 2 opponents the third slot gets a searching
  // card, and with 4 opponents the fourth is not shown.
  for (size_t i = 0; i < slots.size(); ++i) {
    CreateAvatar(slots[i], i < users.size() ? &users[i] : nullptr, false);
  }
}

void Matching_UI_Common::SetFxTimerStarter(FxTimerStarter starter) {
  matching_windows::FxTimerStarterSlot() = std::move(starter);
}

void Matching_UI_Common::StartFxTimer() {
  eng::Behaviour* ring = FxTimer.Get();
  // A copy: the starter may replace the slot while it runs.
  const FxTimerStarter starter = matching_windows::FxTimerStarterSlot();
  // Calling an empty std::function throws, so the starter is tested along with the ring.
  if (ring && starter) starter(*ring);
}

void Matching_UI_Common::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(FxTimer);
  remap.Remap(Animator);
  for (Transform_Target& entry : TargetTranforms) remap.Remap(entry.Target);
  remap.Remap(Timer);
  remap.Remap(Desc);
  remap.Remap(Player);
  remap.Remap(Mine);
  // The chosen root is derived from TargetTranforms, so it is dropped instead of remapped;
  // SetTarget picks it again on entry.
  _targetRoot = nullptr;
}

void Go_UI_League_Spin::RewardRoot::Set(const Shared::ItemTypeValue& reward) const {
  if (eng::SceneObject* root = Root.Get()) root->SetActive(true);
  if (UIKit::Amount_UI_Currency* amount = Amount.Get()) amount->Set(reward.type, reward.value);
}

void Go_UI_League_Spin::Group_Active_Transform::SetActive(bool active) const {
  for (const eng::ObjPtr<eng::SceneObject>& node : Trs) {
    if (eng::SceneObject* object = node.Get()) object->SetActive(active);
  }
}

void Go_UI_League_Spin::OnEnter() {
  // Without an open animation the opened hook, and so the reeling chain, starts in here.
  UICorvelPopup::OnEnter();
  _isEndAnim = false;
  UIKit::Manager_Sound& sound = UIKit::Manager_Sound::Instance();
  sound.Stop(true);
  // The three sounds are requested back to back, with no wait between them here.
  for (const char* code : {"S_SPINNGO_READY", "S_SPINNGO_GO", "S_SPINNGO_SPIN"})
    sound.PlaySound(code, 1.0f);
}

void Go_UI_League_Spin::OnOpen() {
  UICorvelPopup::OnOpen();
  eng::task::StartRoutine(this, [this] { return Play(); });
}

// The order of steps matters: the strip is shuffled before the stop index is searched in it, and
// the slot gets its symbols before SpinPlay is started.
void Go_UI_League_Spin::Init(std::shared_ptr<Shared::Result_Res_Spin_And_Go> result) {
  _result = std::move(result);
  const Shared::Result_Spin_And_Go* spin = _result ? _result->spinAndGoResult.get() : nullptr;
  _strip.clear();
  if (spin) _strip.assign(spin->components.begin(), spin->components.end());
  // A preset seed makes the strip order repeatable. The mask keeps a fresh seed within 31 bits, so
  // it fits int32_t and is not negative.
  const int32_t seed =
      _shuffleSeed ? *_shuffleSeed : static_cast<int32_t>(rt::Random::FreshSeed() & 0x7fffffff);
  // A preset seed serves a single Init; the next one draws a fresh seed unless it is set again.
  _shuffleSeed.reset();
  rt::Random random(seed);
  Util::Extension::Shuffle(_strip, random);
  InitStopIndex(spin ? spin->pickIdx : 0);
  if (!spin) _stopIndex = -1;
  // The provider holds a copy of the strip in the same order, so _stopIndex means the same symbol
  // for the slot as for this screen.
  if (Corvel::Slot::Render::Slot_Spin_And_Go* slot = Slot.Get())
    slot->Init(std::make_shared<Provider_Symbol>(_strip));
  const Shared::ItemTypeValue* winner = spin ? spin->winnerReward.get() : nullptr;
  InitReward(winner);
  // Called for its side effect too: it sets _isHighReward, which the reeling chain reads later,
  // even when there is no winner reward.
  const Shared::Component_Spin_And_Go_Roulette* picked = spin ? RewardInfo(*spin) : nullptr;
  if (winner) {
    // A pick that names no component adds nothing: the winner reward alone is the prize.
    rt::Decimal value = winner->value;
    // The reward roots show the winner reward alone and the result roots show the sum. A winner
    // reward of 100 with a picked component worth 50 shows 100 there and 150 here, in the winner's
    // type.
    if (picked && picked->reward) value = value + picked->reward->value;
    Shared::ItemTypeValue prize(winner->type, value);
    InitResult(&prize);
    SetTransform(winner->type);
  } else {
    InitResult(nullptr);
    SetTransform(Shared::REWARD_TYPE::_UNKNOWN);
  }
  eng::task::StartRoutine(this, [this] { return SpinPlay(); });
}

eng::task::Task<void> Go_UI_League_Spin::AwaitAnim() {
  eng::ObjPtr<Go_UI_League_Spin> self(this);
  // The handle is tested before the flag, so a poll after the screen is destroyed reads nothing of
  // it; the token then ends the wait.
  return eng::task::WaitUntil([self] { return self && self->_isEndAnim; },
                              eng::task::GetCancellationTokenOnDestroy(this));
}

void Go_UI_League_Spin::PlayHaptic(const std::string& key) {
  if (key.empty()) return;
  ::Game::Manager_Haptic::Instance().PlayHapticData(key);
}

// Both chains run as routines of this screen: once it is destroyed or put away they are
// dropped at their waits and never resume on it.
eng::task::Task<void> Go_UI_League_Spin::SpinPlay() {
  // Seconds become whole milliseconds, with any fraction cut off: the default 0.5 gives 500.
  co_await eng::task::DelayMs(static_cast<int>(SpinDelay * 1000.0f));
  StartSpin();
}

void Go_UI_League_Spin::StartSpin() {
  UIKit::Manager_Sound::Instance().PlaySound("S_SPINNGO_REEL", 1.0f);
  // The slot takes it only once it is ready.
  if (Corvel::Slot::Render::Slot_Spin_And_Go* slot = Slot.Get()) slot->SpinStart();
}

eng::task::Task<void> Go_UI_League_Spin::Play() {
  co_await PlaySlot();
}

eng::task::Task<void> Go_UI_League_Spin::PlaySlot() {
  // With the default times the result is set 2 seconds after this start and the sequence ends 1.5
  // seconds later, 3.5 seconds in all.
  PlayState(Reeling);
  co_await eng::task::DelayMs(static_cast<int>(ReelingDuration * 1000.0f));
  if (Corvel::Slot::Render::Slot_Spin_And_Go* slot = Slot.Get()) {
    try {
      slot->SetResult({_stopIndex});
    } catch (const std::exception& failure) {
      // A result that meets the reel between the slot's spin and its own spin start is
      // refused; the screen goes on to its hit and idle time all the same.
      DebugLog::LogError(std::string("[Go_UI_League_Spin] SetResult: ") + failure.what());
    }
  }
  // The hit level is read here and not at Init, so SetRewardAnim can still change it while the
  // reel turns. Sound and animation read it in the same step and so agree.
  UIKit::Manager_Sound::Instance().PlaySound(_isHighReward ? "S_SPINNGO_HIT" : "S_SPINNGO_HITSMALL",
                                             1.0f);
  PlayState(_isHighReward ? HitHigh : HitLow);
  co_await eng::task::DelayMs(static_cast<int>(HitIdleDuration * 1000.0f));
  // Releases AwaitAnim; OnEnter clears the flag for the next showing.
  _isEndAnim = true;
}

void Go_UI_League_Spin::PlayState(const std::string& stateName) {
  // A state name left blank in the asset skips that animation while the waits around it still run.
  if (stateName.empty()) return;
  if (eng::Animator* animator = WindowAnimator()) animator->Play(stateName);
}

// Turns the server's component id into a position in the shuffled strip. With ids 7, 2, 5 in the
// strip, a pick of 5 gives 2. An unknown id leaves -1.
void Go_UI_League_Spin::InitStopIndex(int32_t pickIdx) {
  _stopIndex = -1;
  for (size_t i = 0; i < _strip.size(); ++i) {
    if (_strip[i].idx == pickIdx) {
      _stopIndex = static_cast<int>(i);
      return;
    }
  }
}

void Go_UI_League_Spin::InitRoots(const std::vector<RewardRoot>& roots,
                                  const Shared::ItemTypeValue* reward) {
  // All roots are hidden first, so a null reward, or a type that has no root, leaves none of them
  // showing. Only the first root of the type is filled.
  for (const RewardRoot& root : roots) {
    if (eng::SceneObject* node = root.Root.Get()) node->SetActive(false);
  }
  if (!reward) return;
  for (const RewardRoot& root : roots) {
    if (root.Type != reward->type) continue;
    root.Set(*reward);
    return;
  }
}

void Go_UI_League_Spin::InitReward(const Shared::ItemTypeValue* reward) {
  InitRoots(RewardRoots, reward);
}

void Go_UI_League_Spin::InitResult(const Shared::ItemTypeValue* reward) {
  InitRoots(ResultRoots, reward);
}

// A hit is high when the picked value lies strictly above the lowest one. Among 10, 20 and 50 a
// pick of 20 is already high and 10 is low; if all values are equal, each pick is low.
const Shared::Component_Spin_And_Go_Roulette* Go_UI_League_Spin::RewardInfo(
    const Shared::Result_Spin_And_Go& result) {
  auto valueOf = [](const Shared::Component_Spin_And_Go_Roulette& component) {
    return component.reward ? component.reward->value : rt::Decimal();
  };
  // Sorting works on a copy, which leaves the order of the received list alone.
  std::vector<Shared::Component_Spin_And_Go_Roulette> sorted(result.components.begin(),
                                                             result.components.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const auto& a, const auto& b) { return valueOf(a) < valueOf(b); });
  // Points into the result's own list, not the sorted copy, because the caller uses it after this
  // method returns.
  const Shared::Component_Spin_And_Go_Roulette* picked = nullptr;
  for (const Shared::Component_Spin_And_Go_Roulette& component : result.components) {
    if (component.idx == result.pickIdx) {
      picked = &component;
      break;
    }
  }
  // Without a pick the hit is the low one.
  _isHighReward = picked && !sorted.empty() && valueOf(sorted.front()) < valueOf(*picked);
  return picked;
}

void Go_UI_League_Spin::SetTransform(Shared::REWARD_TYPE type) {
  // Two passes, so a node listed in two groups ends up visible; in a single pass a later group
  // could switch it off again. Without a winner the type is _UNKNOWN, which shows only a group
  // left at that type.
  for (const Group_Active_Transform& group : Group_Active_Transforms) group.SetActive(false);
  for (const Group_Active_Transform& group : Group_Active_Transforms) {
    if (group.Type != type) continue;
    group.SetActive(true);
    return;
  }
}

void Go_UI_League_Spin::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  // Both root lists have the same shape and need the same treatment, the amount as well as the
  // node.
  for (std::vector<RewardRoot>* roots : {&RewardRoots, &ResultRoots}) {
    for (RewardRoot& root : *roots) {
      remap.Remap(root.Root);
      remap.Remap(root.Amount);
    }
  }
  for (Group_Active_Transform& group : Group_Active_Transforms) {
    for (eng::ObjPtr<eng::SceneObject>& node : group.Trs) remap.Remap(node);
  }
  remap.Remap(Slot);
}

}  // namespace Corvel::Lobby
