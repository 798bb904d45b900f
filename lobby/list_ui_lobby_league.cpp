#include "lobby/list_ui_lobby_league.h"

#include <algorithm>

#include "app/services/manager_haptic.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "ui/kit/windows/gradient_controller.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Lobby {

void List_UI_Lobby_League::SetData(std::shared_ptr<Corvel::Data::LeagueInfo> league,
                                   std::weak_ptr<LeagueList::IEventListener> listener, int32_t userLevel,
                                   bool isUnderRemove) {
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  _isUnderRemove = isUnderRemove;
  _oldLeague = _league;
  const bool changed = !_oldLeague || !league || _oldLeague->Id() != league->Id();
  _league = std::move(league);
  _listener = std::move(listener);
  _userLevel = userLevel;
  if (!_bound) {
    _bound = true;
    if (EnterGameButton) {
      EnterGameButton->OnClick().AddListener(rt::Delegate<void()>::Bind(this, &List_UI_Lobby_League::OnClicked_EnterGame));
    }
    if (LeagueInfoButton) {
      LeagueInfoButton->OnClick().AddListener(
          rt::Delegate<void()>::Bind(this, &List_UI_Lobby_League::OnClicked_OpenLeaguePopup));
    }
  }
  if (!_league) return;
  if (changed) GetSceneObject()->SetName(rt::Format("{0}_{1}", NamePrefix, _league->Id()));
  ShowPrize();
  // The end timer.
  _waitForRemoveTimeSec = 0.0f;
  _coRemoveTimer.Stop();
  _removed = false;
  if (_isUnderRemove) return;
  if (_league->IsEnd()) {
    StartRemove();
    return;
  }
  if (!self) return;
  if (!_league->HasTimeLimit()) return;
  _endTimeUtc = _league->EndTimeUtc;
  const double left = (_endTimeUtc - Util::FoundationPorts::CurrentServerTime()).TotalSeconds();
  if (left > 0) {
    _waitForRemoveTimeSec = static_cast<float>(left);
    StartEndTimer(left);
  }
}

void List_UI_Lobby_League::ShowPrize() {
  const Shared::ItemTypeValue* shown = LeagueList::GetShownPrize(_league.get());
  const Shared::REWARD_TYPE type = shown ? shown->type : Shared::REWARD_TYPE::_UNKNOWN;
  if (eng::Image* icon = _iconRozedImage.Get()) {
    const bool cash = type == Shared::REWARD_TYPE::CASH || type == Shared::REWARD_TYPE::REAL_CASH;
    icon->SetSprite(cash ? _iconRozedCash : _iconRozedGem);
  }
  GradientController* prize = PrizeText.Get();
  eng::Label* desc = GameDescText.Get();
  if (!prize || !desc) return;
  // Only a cash prize gets the green look; a real-cash prize keeps the gold one.
  const bool cash = type == Shared::REWARD_TYPE::CASH;
  prize->ChangeVerticalGradientColors(cash ? eng::Color32(215, 246, 219, 255) : eng::Color32(254, 242, 200, 255),
                                      cash ? eng::Color32(143, 225, 191, 255) : eng::Color32(252, 207, 155, 255));
  desc->SetColor(cash ? eng::Color32(8, 66, 42, 255) : eng::Color32(137, 100, 48, 255));
  if (eng::Label* players = GamePlayerText.Get()) {
    players->SetColor(cash ? eng::Color32(208, 255, 227, 255) : eng::Color32(255, 251, 233, 255));
    players->SetOutlineColor(cash ? eng::Color32(8, 66, 42, 255) : eng::Color32(108, 79, 38, 255));
  }
}

bool List_UI_Lobby_League::IsLocked() const {
  eng::SceneObject* lock = LockImage.Get();
  return lock && lock->ActiveSelf();
}

void List_UI_Lobby_League::OnPointerClick(eng::PointerEventData&) {
  if (IsLocked() || _isUnderRemove || !_league) return;
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  auto listener = Listener();
  if (!listener) return;
  ::Game::Manager_Haptic::Instance().PlayHapticData("Lobby_League_Category_Btn_ListControl");
  const auto league = _league;
  listener->OnClicked_OpenLeaguePopup(league);
}

void List_UI_Lobby_League::OnClicked_EnterGame() {
  if (auto listener = Listener()) listener->OnClicked_EnterGame(_league);
}

void List_UI_Lobby_League::OnClicked_OpenLeaguePopup() {
  if (auto listener = Listener()) listener->OnClicked_OpenLeaguePopup(_league);
}

void List_UI_Lobby_League::StartEndTimer(double seconds) {
  _coRemoveTimer.Stop();
  if (seconds <= 0 || !IsActiveAndEnabled()) return;
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  eng::task::Routine timer = eng::task::StartRoutine(this, [this, seconds] { return EndTimer(seconds); });
  if (self) _coRemoveTimer = std::move(timer);
}

eng::task::Task<void> List_UI_Lobby_League::EndTimer(double seconds) {
  co_await eng::task::Delay(seconds, eng::task::DelayType::UnscaledDeltaTime);
  StartRemove();
}

void List_UI_Lobby_League::StartRemove() {
  if (_coRemove.IsRunning()) return;
  if (!IsActiveAndEnabled()) {
    // Off screen the removal is told at once.
    eng::ObjPtr<List_UI_Lobby_League> self(this);
    auto listener = Listener();
    const auto league = _league;
    _removed = true;
    if (listener) listener->OnStartRemove(league);
    if (listener && self) listener->OnRemove(league);
    return;
  }
  // The routine runs at once up to its first wait; its listener may destroy the card meanwhile.
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  eng::task::Routine removing = eng::task::StartRoutine(this, [this] { return Removing(); });
  if (self) _coRemove = std::move(removing);
}

eng::task::Task<void> List_UI_Lobby_League::Removing() {
  const auto league = _league;
  eng::ObjPtr<List_UI_Lobby_League> self(this);
  if (auto listener = Listener()) listener->OnStartRemove(league);
  // The listener may have destroyed the card: nothing more of it is read.
  if (!self) co_return;
  const double clip = std::max(0.0f, RemoveClipSeconds);
  if (clip > 0) co_await eng::task::Delay(clip, eng::task::DelayType::UnscaledDeltaTime);
  const double rest = static_cast<double>(_removeDelayTime) - clip;
  if (rest > 0) co_await eng::task::Delay(rest, eng::task::DelayType::UnscaledDeltaTime);
  _removed = true;
  if (auto listener = Listener()) listener->OnRemove(league);
}

void List_UI_Lobby_League::OnEnable() {
  // A timer set at the last binding restarts with the time left, removing at once when past.
  if (!_league || _isUnderRemove || _waitForRemoveTimeSec <= 0.0f || _removed || _coRemove.IsRunning()) return;
  const double left = (_endTimeUtc - Util::FoundationPorts::CurrentServerTime()).TotalSeconds();
  if (left > 0) {
    StartEndTimer(left);
  } else {
    StartRemove();
  }
}

void List_UI_Lobby_League::OnDisable() { _coRemoveTimer.Stop(); }

void List_UI_Lobby_League::OnDestroy() {
  if (_removed) return;
  if (auto listener = Listener()) listener->OnRemove(_league);
}

void List_UI_Lobby_League::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(EnterGameButton);
  remap.Remap(LeagueInfoButton);
  remap.Remap(LockImage);
  remap.Remap(_iconRozedImage);
  remap.Remap(PrizeText);
  remap.Remap(GameDescText);
  remap.Remap(GamePlayerText);
  _coRemoveTimer = {};
  _coRemove = {};
  _itemData.reset();
}

}  // namespace Corvel::Lobby

namespace Corvel::Lobby {

namespace LeagueList {

GroupData GroupData::Create(std::string prefabGuid, Data::LeagueType leagueType, Data::LeagueGroup group,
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

const Shared::ItemTypeValue* GetShownPrize(const Data::LeagueInfo* league) {
  if (!league) return nullptr;
  if (league->Category() == Shared::LEAGUE_CATEGORY::SPIN_N_GO && league->Info_Spin_And_Go()) {
    return league->Info_Spin_And_Go()->upToReward.get();
  }
  return &league->PrizePool;
}

BannerData BannerData::Create(const GroupData& group, std::shared_ptr<Corvel::Data::LeagueInfo> league) {
  BannerData data;
  data.Prefab = group.PrefabGuid;
  data.LeagueInfo = std::move(league);
  data.Listener = group.Listener;
  data.UserLevel = group.UserLevel;
  return data;
}

}  // namespace LeagueList

eng::LayoutRect* List_UI_Lobby_League::RectTransform() const { return eng::LayoutRect::Of(GetSceneObject()); }

void List_UI_Lobby_League::SetData(const UI::Component::FoldLayout::IItemData& data) {
  const auto* banner = dynamic_cast<const LeagueList::BannerData*>(&data);
  if (!banner) return;
  _itemData = std::make_shared<const LeagueList::BannerData>(*banner);
  SetData(banner->LeagueInfo, banner->Listener, banner->UserLevel, banner->IsUnderRemove);
}

}  // namespace Corvel::Lobby
