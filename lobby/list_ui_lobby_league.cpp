/*
 * Runs one league card of the lobby list: SetData binds a league to the card's banner controllers,
 * colours the prize and arms a timer for the league's end. When the timer runs out, StartRemove
 * plays the removal and tells the listener. The controllers report through a relay that forwards
 * to the card's current listener and sets _removed, the mark that keeps OnDestroy from reporting
 * the removal again. Disabling the card stops the timer and enabling it works out the remaining
 * time afresh. Listener calls may destroy the card, so the code takes local copies and checks an
 * ObjPtr before touching members again.
 */
#include "lobby/list_ui_lobby_league.h"

#include <algorithm>

#include "appcore/services/manager_haptic.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_spin_go_button_port.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/windows/gradient_controller.h"

namespace Corvel::Lobby {

// Stands between the controllers and the card's listener. It asks the card for the listener at
// each call, so a rebinding with another listener needs no new relay, and once the card is gone
// the calls end here.
class List_UI_Lobby_League::Relay final : public LeagueList::IEventListener {
  using LeagueRef = std::shared_ptr<Corvel::Data::LeagueInfo>;

 public:
  explicit Relay(List_UI_Lobby_League* card) : card_(card) {}
  void OnStartRemove(const LeagueRef& league) override {
    if (auto listener = Listener()) listener->OnStartRemove(league);
  }
  void OnRemove(const LeagueRef& league) override {
    // Noted first: a listener destroying the card here is not told a second time.
    if (List_UI_Lobby_League* card = card_.Get()) card->_removed = true;
    if (auto listener = Listener()) listener->OnRemove(league);
  }
  void OnClicked_EnterGame(const LeagueRef& league) override {
    if (auto listener = Listener()) listener->OnClicked_EnterGame(league);
  }
  void OnClicked_OpenLeaguePopup(const LeagueRef& league) override {
    if (auto listener = Listener()) listener->OnClicked_OpenLeaguePopup(league);
  }
  void OnUnlock(const LeagueRef& league) override {
    if (auto listener = Listener()) listener->OnUnlock(league);
  }
  void OnClicked_CreateRoom(const LeagueRef& league) override {
    if (auto listener = Listener()) listener->OnClicked_CreateRoom(league);
  }
  void OnClicked_JoinRoom(const LeagueRef& league) override {
    if (auto listener = Listener()) listener->OnClicked_JoinRoom(league);
  }

 private:
  std::shared_ptr<LeagueList::IEventListener> Listener() const {
    List_UI_Lobby_League* card = card_.Get();
    return card ? card->Listener() : nullptr;
  }
  eng::ObjPtr<List_UI_Lobby_League> card_;
};

// Builds the controllers on first use. The flag is set before the attempt, so a card without a
// scene object does not try again. Callers get null when there are no live controllers and must
// check for it.
const LeagueList::BannerControllers* List_UI_Lobby_League::Controllers() {
  if (!_controllersMade) {
    _controllersMade = true;
    if (eng::SceneObject* object = GetSceneObject())
      _controllers = LeagueList::LeagueBannerControllerPorts::Make(*object);
  }
  return _controllers.IsAlive() ? &_controllers : nullptr;
}

// Binds the card, and may be called again on a card in use. The order matters: the level reaches
// the lock before BindControllers reads whether it is locked, and the prize is read after the
// controllers have the new league.
void List_UI_Lobby_League::SetData(std::shared_ptr<Corvel::Data::LeagueInfo> league,
                                   std::weak_ptr<LeagueList::IEventListener> listener,
                                   int32_t userLevel, bool isUnderRemove) {
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  _isUnderRemove = isUnderRemove;
  _oldLeague = _league;
  // Decides only whether the scene object is renamed: fresh data for league 7 on a card showing
  // league 7 keeps the name, while league 9 renames it. Everything below runs in both cases.
  const bool changed = !_oldLeague || !league || _oldLeague->Id() != league->Id();
  _league = std::move(league);
  _listener = std::move(listener);
  _userLevel = userLevel;
  if (!_league) return;
  // The name, then the lock's level.
  if (changed) GetSceneObject()->SetName(rt::Format("{0}_{1}", NamePrefix, _league->Id()));
  SetUserLevel(_userLevel);
  // The end timer.
  _waitForRemoveTimeSec = 0.0f;
  // The former league's timer must not remove the card under its new league, and a removal told
  // for the former league must not silence the next one.
  _coRemoveTimer.Stop();
  _removed = false;
  bool removeNow = false;
  if (!_isUnderRemove) {
    if (_league->IsEnd()) {
      // Started once the controllers show this league: the removal tells it and its clip is
      // not redrawn over.
      removeNow = true;
    } else if (_league->HasTimeLimit()) {
      // Kept as an absolute time, so that OnEnable can work out what is left after the card was
      // disabled for a while.
      _endTimeUtc = _league->EndTimeUtc;
      const double left = (_endTimeUtc - Util::FoundationPorts::CurrentServerTime()).TotalSeconds();
      if (left > 0) {
        _waitForRemoveTimeSec = static_cast<float>(left);
        StartEndTimer(left);
      }
    }
  }
  // The controllers, then the prize's icon and colours.
  BindControllers();
  // Binding calls into the controllers, so the card is checked before its members are used again.
  if (!self) return;
  ShowPrize();
  if (removeNow) StartRemove();
}

void List_UI_Lobby_League::BindControllers() {
  const LeagueList::BannerControllers* controllers = Controllers();
  if (!controllers) return;
  // One relay serves all later bindings, since it looks up the listener itself.
  if (!_relay) _relay = std::make_shared<Relay>(this);
  const auto league = _league;
  const std::shared_ptr<LeagueList::IEventListener> relay = _relay;
  controllers->ForEach([&](LeagueList::IBannerController& each) { each.Set(league, relay); });
  if (!controllers->IsAlive()) return;
  // A locked card hides its background, play button and badge; coUnlock shows them again.
  const bool shown = !controllers->m_Lock->IsLocked();
  for (LeagueList::IBannerController* each :
       {static_cast<LeagueList::IBannerController*>(controllers->m_Background),
        controllers->m_PlayButton,
        static_cast<LeagueList::IBannerController*>(controllers->m_Badge)}) {
    if (!controllers->IsAlive()) return;
    each->SetActive(shown);
  }
}

// Takes the prize from the prize controller, or from the league itself without controllers. With
// no prize the type is _UNKNOWN, which gives the gem icon and the gold colours.
void List_UI_Lobby_League::ShowPrize() {
  const LeagueList::BannerControllers* controllers = Controllers();
  const Shared::ItemTypeValue* shown =
      controllers ? controllers->m_PrizePool->GetPrize() : LeagueList::GetShownPrize(_league.get());
  const Shared::REWARD_TYPE type = shown ? shown->type : Shared::REWARD_TYPE::_UNKNOWN;
  if (eng::Image* icon = _iconRozedImage.Get()) {
    // The icon groups the types differently from the text below: REAL_CASH gets the cash icon here
    // but gold text, while CASH gets the cash icon and green text.
    const bool cash = type == Shared::REWARD_TYPE::CASH || type == Shared::REWARD_TYPE::REAL_CASH;
    icon->SetSprite(cash ? _iconRozedCash : _iconRozedGem);
  }
  GradientController* prize = PrizeText.Get();
  eng::Label* desc = GameDescText.Get();
  if (!prize || !desc) return;
  // Only a cash prize gets the green look; a real-cash prize keeps the gold one.
  const bool cash = type == Shared::REWARD_TYPE::CASH;
  prize->ChangeVerticalGradientColors(
      cash ? eng::Color32(215, 246, 219, 255) : eng::Color32(254, 242, 200, 255),
      cash ? eng::Color32(143, 225, 191, 255) : eng::Color32(252, 207, 155, 255));
  desc->SetColor(cash ? eng::Color32(8, 66, 42, 255) : eng::Color32(137, 100, 48, 255));
  if (eng::Label* players = GamePlayerText.Get()) {
    players->SetColor(cash ? eng::Color32(208, 255, 227, 255) : eng::Color32(255, 251, 233, 255));
    players->SetOutlineColor(cash ? eng::Color32(8, 66, 42, 255) : eng::Color32(108, 79, 38, 255));
  }
}

// Reads the controllers without creating them, so a card that has not been bound yet counts as
// unlocked.
bool List_UI_Lobby_League::IsLocked() const {
  return _controllers.IsAlive() && _controllers.m_Lock->IsLocked();
}

// Swaps the data alone: the controllers, the name and the end timer stay as the last SetData left
// them.
void List_UI_Lobby_League::UpdateLeagueInfo(std::shared_ptr<Corvel::Data::LeagueInfo> league) {
  _oldLeague = std::move(_league);
  _league = std::move(league);
}

void List_UI_Lobby_League::SetUserLevel(int32_t level) {
  if (const LeagueList::BannerControllers* controllers = Controllers())
    controllers->m_Lock->SetUserLevel(level);
}

// Called through the event subscribed in FollowSpinGoButton. Only SPIN_N_GO cards have a status to
// update, the others return at once.
void List_UI_Lobby_League::RefreshPlayButtonInfo() {
  if (!_league || _league->Category() != Shared::LEAGUE_CATEGORY::SPIN_N_GO) return;
  if (const LeagueList::BannerControllers* controllers = Controllers())
    controllers->m_PlayButton->UpdateStatus();
}

// After this the card has no league, so OnPointerClick ignores taps and OnEnable restarts no timer
// until the next SetData.
void List_UI_Lobby_League::ResetData() {
  _league = nullptr;
  _oldLeague = nullptr;
  if (const LeagueList::BannerControllers* controllers = Controllers()) {
    controllers->ForEach([](LeagueList::IBannerController& each) { each.Reset(); });
  }
}

bool List_UI_Lobby_League::CanUnlock(int32_t newUserLevel) {
  const LeagueList::BannerControllers* controllers = Controllers();
  return controllers && controllers->m_Lock->CanUnlock(newUserLevel);
}

// Shows the play button first, waits for the lock's own unlock, then brings in the background and
// the badge.
eng::task::Task<void> List_UI_Lobby_League::coUnlock(int32_t /*newUserLevel*/) {
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  const LeagueList::BannerControllers* controllers = Controllers();
  if (!controllers) co_return;
  controllers->m_PlayButton->SetActive(true);
  if (!self || !controllers->IsAlive()) co_return;
  co_await controllers->m_Lock->coUnlock();
  // The unlock's listener may have destroyed the card or its controllers.
  if (!self || !_controllers.IsAlive()) co_return;
  // Read again after the wait: if the lock still holds, the background and the badge stay hidden.
  const bool shown = !_controllers.m_Lock->IsLocked();
  _controllers.m_Background->SetActive(shown);
  if (!self || !_controllers.IsAlive()) co_return;
  _controllers.m_Badge->SetActive(shown);
}

void List_UI_Lobby_League::DebugStatus() {
  if (const LeagueList::BannerControllers* controllers = Controllers())
    controllers->m_Badge->DebugLogStatus();
}

// Only pauses the controllers and keeps the league, unlike OnRelease, which also clears the data.
void List_UI_Lobby_League::OnReleased() {
  if (const LeagueList::BannerControllers* controllers = Controllers()) {
    controllers->ForEach([](LeagueList::IBannerController& each) { each.Pause(); });
  }
}

// A tap on a locked, unbound or removed-marked card does nothing. Otherwise the sound plays even
// without a listener, while the haptic and the popup need one.
void List_UI_Lobby_League::OnPointerClick(eng::PointerEventData&) {
  if (IsLocked() || _isUnderRemove || !_league) return;
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  auto listener = Listener();
  if (!listener) return;
  ::Game::Manager_Haptic::Instance().PlayHapticData("Lobby_League_Category_Btn_ListControl");
  // The copy keeps the league alive through the call, even if the listener rebinds or destroys the
  // card.
  const auto league = _league;
  listener->OnClicked_OpenLeaguePopup(league);
}

// Scales the card along with the list's fold or unfold. A curve with fewer than two keys cannot
// shape a tween, so the target scale is then set at once.
void List_UI_Lobby_League::OnStartMove(bool fold, float duration) {
  eng::Transform* transform = GetSceneObject()->GetTransform();
  const auto scale = [](float value) { return eng::Vector3(value, value, value); };
  const eng::AnimationCurve& curve = fold ? _foldScaleCurve : _unfoldScaleCurve;
  const float target = fold ? _foldScale : _unfoldScale;
  // Ends the tween of an earlier move, so that two tweens do not write the same scale.
  eng::TweenManager::Kill(transform);
  if (curve.Length() > 1) {
    // An unfold that follows a completed fold starts from the exact fold scale. After an
    // interrupted move the flag is false and the tween goes on from the current scale.
    if (!fold && _foldMoveComplete) transform->SetLocalScale(scale(_foldScale));
    eng::UiTweens::Scale(transform, scale(target), duration)->SetEase(curve);
  } else {
    transform->SetLocalScale(scale(target));
  }
  _foldMoveComplete = false;
}

void List_UI_Lobby_League::OnCancelMove() {
  eng::TweenManager::Kill(GetSceneObject()->GetTransform());
}

void List_UI_Lobby_League::OnRelease() {
  eng::TweenManager::Kill(GetSceneObject()->GetTransform(), true);
  ResetData();
}

void List_UI_Lobby_League::OnClicked_EnterGame() {
  if (auto listener = Listener()) listener->OnClicked_EnterGame(_league);
}

void List_UI_Lobby_League::OnClicked_OpenLeaguePopup() {
  if (auto listener = Listener()) listener->OnClicked_OpenLeaguePopup(_league);
}

// Keeps at most one timer running. An inactive card starts none; the end time stored by SetData
// lets OnEnable start it later.
void List_UI_Lobby_League::StartEndTimer(double seconds) {
  _coRemoveTimer.Stop();
  if (seconds <= 0 || !IsActiveAndEnabled()) return;
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  eng::task::Routine timer =
      eng::task::StartRoutine(this, [this, seconds] { return EndTimer(seconds); });
  // Starting the routine may already run card code, so the handle is stored only if the card still
  // exists.
  if (self) _coRemoveTimer = std::move(timer);
}

// Waits in unscaled time, so a changed game time scale does not shift the league's end. The
// removal gets a routine of its own in _coRemove, which OnDisable does not stop along with the
// timer.
eng::task::Task<void> List_UI_Lobby_League::EndTimer(double seconds) {
  co_await eng::task::Delay(seconds, eng::task::DelayType::UnscaledDeltaTime);
  StartRemove();
}

// Reached from SetData, the timer and OnEnable, so a removal already running is left to finish.
void List_UI_Lobby_League::StartRemove() {
  if (_coRemove.IsRunning()) return;
  if (!IsActiveAndEnabled()) {
    // Off screen the removal is told at once.
    eng::ObjPtr<List_UI_Lobby_League> self(this);
    auto listener = Listener();
    const auto league = _league;
    // Set before the listener is called: if it destroys the card, OnDestroy finds the mark and
    // tells nothing more.
    _removed = true;
    if (listener) listener->OnStartRemove(league);
    // OnRemove follows only if the card outlived OnStartRemove.
    if (listener && self) listener->OnRemove(league);
    return;
  }
  // The routine runs at once up to its first wait; its listener may destroy the card meanwhile.
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  eng::task::Routine removing = eng::task::StartRoutine(this, [this] { return Removing(); });
  if (self) _coRemove = std::move(removing);
}

// Plays the removal on an active card. With controllers the background does the work and the relay
// sets _removed; without them the same two listener calls are made here around the delay.
eng::task::Task<void> List_UI_Lobby_League::Removing() {
  const auto league = _league;
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  if (const LeagueList::BannerControllers* controllers = Controllers()) {
    // The background's removal tells the listener through the relay, which notes OnRemove;
    // nothing of the card is read after it.
    co_await controllers->m_Background->coRemove(_removeDelayTime);
    co_return;
  }
  // Without controllers: no clip, only the delay.
  if (auto listener = Listener()) listener->OnStartRemove(league);
  // The listener may have destroyed the card: nothing more of it is read.
  if (!self) co_return;
  if (_removeDelayTime > 0)
    co_await eng::task::Delay(_removeDelayTime, eng::task::DelayType::UnscaledDeltaTime);
  _removed = true;
  // Looked up anew, since the listener may have changed during the delay.
  if (auto listener = Listener()) listener->OnRemove(league);
}

// Adds or drops the card's subscription to the spin-and-go button's event. An id of 0 means not
// subscribed, which makes repeated calls in either direction harmless.
void List_UI_Lobby_League::FollowSpinGoButton(bool follow) {
  ILobbySpinGoButtonEvent* port = LobbySpinGoButtonPort::Get();
  if (!port) return;
  if (!follow) {
    // The port is asked to unsubscribe only while it has a button, but the id is dropped in both
    // cases, so the next OnEnable can subscribe afresh.
    if (_spinGoSubscription != 0 && port->HasLobbySpinGoButton())
      port->Unsubscribe(_spinGoSubscription);
    _spinGoSubscription = 0;
    return;
  }
  // Without a button nothing is subscribed now; the next OnEnable tries again.
  if (_spinGoSubscription != 0 || !port->HasLobbySpinGoButton()) return;
  // The event may be raised after the card went: the handler reaches it only while it lives.
  eng::ObjPtr<List_UI_Lobby_League> card(this);
  _spinGoSubscription = port->Subscribe([card] {
    if (List_UI_Lobby_League* live = card.Get()) live->RefreshPlayButtonInfo();
  });
}

void List_UI_Lobby_League::OnEnable() {
  FollowSpinGoButton(true);
  // A timer set at the last binding restarts with the time left, removing at once when past.
  if (!_league || _isUnderRemove || _waitForRemoveTimeSec <= 0.0f || _removed ||
      _coRemove.IsRunning())
    return;
  // Counted from the server time, not from the wait stored at binding: a card bound with 60
  // seconds left and re-enabled 20 seconds later gets a 40 second timer, and after 90 seconds the
  // result is -30 and the removal starts.
  const double left = (_endTimeUtc - Util::FoundationPorts::CurrentServerTime()).TotalSeconds();
  if (left > 0) {
    StartEndTimer(left);
  } else {
    StartRemove();
  }
}

// The end time and the stored wait are kept, as OnEnable needs both to resume.
void List_UI_Lobby_League::OnDisable() {
  _coRemoveTimer.Stop();
  FollowSpinGoButton(false);
}

// A card destroyed without a removal still owes its listener an OnRemove; _removed tells whether
// that was already settled.
void List_UI_Lobby_League::OnDestroy() {
  FollowSpinGoButton(false);
  if (_removed) return;
  if (auto listener = Listener()) listener->OnRemove(_league);
}

// Runs for a copied card: its references move to the copy's own objects, and all that belongs to
// the source card is let go.
void List_UI_Lobby_League::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_iconRozedImage);
  remap.Remap(PrizeText);
  remap.Remap(GameDescText);
  remap.Remap(GamePlayerText);
  _coRemoveTimer = {};
  _coRemove = {};
  _itemData.reset();
  // A copy finds its own controllers and follows the events itself.
  _controllers = {};
  _controllersMade = false;
  // The source's relay points at the source card, so the copy's controllers would report to the
  // wrong card through it.
  _relay.reset();
  // Only forgotten, not unsubscribed, because the id still belongs to the source card.
  _spinGoSubscription = 0;
}

}  // namespace Corvel::Lobby

namespace Corvel::Lobby {

namespace LeagueList {

// Gathers what the cards of one group share. The leagues are shared with the caller, while the
// listener is held weakly and so is not kept alive by this data.
GroupData GroupData::Create(std::string prefabGuid, Data::LeagueType leagueType,
                            Data::LeagueGroup group,
                            const std::vector<std::shared_ptr<Corvel::Data::LeagueInfo>>& leagues,
                            std::weak_ptr<IEventListener> listener, int32_t userLevel) {
  GroupData data;
  data.PrefabGuid = std::move(prefabGuid);
  data.Listener = std::move(listener);
  data.UserLevel = userLevel;
  data.LeagueInfoList = leagues;
  data.LeagueType = leagueType;
  data.Group = group;
  return data;
}

// The result points into the league and is valid only while the league lives. It may be null for a
// spin-and-go league whose upToReward is unset, so callers check it.
const Shared::ItemTypeValue* GetShownPrize(const Data::LeagueInfo* league) {
  if (!league) return nullptr;
  if (league->Category() == Shared::LEAGUE_CATEGORY::SPIN_N_GO && league->Info_Spin_And_Go()) {
    return league->Info_Spin_And_Go()->upToReward.get();
  }
  return &league->PrizePool;
}

// Makes one card's data from the group's shared parts and a single league. IsUnderRemove keeps its
// default here.
BannerData BannerData::Create(const GroupData& group,
                              std::shared_ptr<Corvel::Data::LeagueInfo> league) {
  BannerData data;
  data.Prefab = group.PrefabGuid;
  data.LeagueInfo = std::move(league);
  data.Listener = group.Listener;
  data.UserLevel = group.UserLevel;
  return data;
}

}  // namespace LeagueList

eng::LayoutRect* List_UI_Lobby_League::RectTransform() const {
  return eng::LayoutRect::Of(GetSceneObject());
}

// The list's entry point to the binding above. Data of another type is ignored and leaves the card
// as it was.
void List_UI_Lobby_League::SetData(const UI::Component::FoldLayout::IItemData& data) {
  const auto* banner = dynamic_cast<const LeagueList::BannerData*>(&data);
  if (!banner) return;
  // Stores a copy, so the card does not depend on how long the caller keeps its data.
  _itemData = std::make_shared<const LeagueList::BannerData>(*banner);
  SetData(banner->LeagueInfo, banner->Listener, banner->UserLevel, banner->IsUnderRemove);
}

}  // namespace Corvel::Lobby
