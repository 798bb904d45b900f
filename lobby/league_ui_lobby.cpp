/*
 * Shows the lobby's leagues as categories of banners that fold and unfold, and opens the game or a
 * popup when a banner is tapped. ReloadData takes the sorted leagues from the client data,
 * regroups them, and hands each group to a pooled category, which feeds its fold layout and acts
 * as the layout's source of banners. Banners report back through a relay that the list owns, so a
 * late call finds either a live list or nothing. Removed leagues leave the view and the client
 * data at once, while the server refresh waits until removals have paused. Several calls can
 * destroy their caller, so the code holds an ObjPtr to itself and checks it afterwards.
 */
#include "lobby/league_ui_lobby.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_localize.h"
#include "appcore/settings/sprite_settings.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_image.h"
#include "framework/core/base/debug_log.h"
#include "netclient/wrapper/network_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/meta_corvel_image.h"

namespace Corvel::Lobby {

namespace league_ui_lobby {

using LeagueRef = std::shared_ptr<Data::LeagueInfo>;
using Leagues = std::vector<LeagueRef>;

// The result points into the given vector and is valid only while that vector is unchanged.
const LeagueGroupEntry* Find(const std::vector<LeagueGroupEntry>& groups, Data::LeagueGroup key) {
  for (const LeagueGroupEntry& group : groups) {
    if (group.Key == key) return &group;
  }
  return nullptr;
}

LeagueRef WithId(const Leagues& leagues, int32_t id) {
  for (const LeagueRef& league : leagues) {
    if (league && league->Id() == id) return league;
  }
  return nullptr;
}

// A position past the end is clamped, so inserting at 1 into an empty list puts the league at the
// front.
void Insert(Leagues& leagues, size_t at, const LeagueRef& league) {
  leagues.insert(leagues.begin() + static_cast<std::ptrdiff_t>(std::min(at, leagues.size())),
                 league);
}

// Compares pointers, not ids: it removes the entries that share this very object. A null league is
// ignored, which lets callers pass a failed lookup straight in.
void Erase(Leagues& leagues, const LeagueRef& league) {
  if (league) std::erase(leagues, league);
}

}  // namespace league_ui_lobby

// The free group can hold leagues moved in from other groups, so its title follows the league
// standing first. With a Rumble league in front the key becomes "lobby_league_group_rumble"; an
// empty free group keeps its own name.
std::string Category_UI_Lobby_League::TitleKey(const LeagueGroupEntry& group) {
  Data::LeagueGroup shown = group.Key;
  if (shown == Data::LeagueGroup::Free && !group.Leagues.empty() && group.Leagues.front()) {
    shown = group.Leagues.front()->Group;
  }
  return "lobby_league_group_" + rt::u16::ToLowerInvariant(rt::ToString(shown));
}

std::string Category_UI_Lobby_League::BannerTitleKey(Data::LeagueGroup group) {
  return group == Data::LeagueGroup::Free ? "GAME_Type_Title_01" : "GAME_Type_Title_02";
}

std::string Category_UI_Lobby_League::IconSpriteName(Data::LeagueGroup group) {
  return "League_Icon_Title" + rt::ToString(group);
}

// A group's key is read from its first league, so a list that is empty or starts with null has no
// key and is dropped.
std::vector<LeagueGroupEntry> League_UI_Lobby::ToGroups(
    const std::vector<std::vector<std::shared_ptr<Data::LeagueInfo>>>& sorted) {
  std::vector<LeagueGroupEntry> groups;
  for (const auto& leagues : sorted) {
    if (leagues.empty() || !leagues.front()) continue;
    groups.push_back({leagues.front()->Group, leagues});
  }
  return groups;
}

// Rearranges the groups for display: SpinGo leagues join the free group, and three special rumble
// leagues are moved out of their group. The groups are found by key; the two indices are only
// checked for range. With two or more groups given, the result holds at most Free, Versus and
// Rumble, in that order. The input isn't changed.
std::optional<std::vector<LeagueGroupEntry>> League_UI_Lobby::TransferGroupElementsWithPosition(
    const std::vector<LeagueGroupEntry>* groups, int sourceGroupIndex, int targetGroupIndex,
    int insertPosition, int32_t userLevel) {
  using namespace league_ui_lobby;
  using Group = Data::LeagueGroup;
  if (!groups) return std::nullopt;
  // A single group, or none, has nothing to be merged with and comes back as it is.
  if (groups->size() < 2) return *groups;
  const int count = static_cast<int>(groups->size());
  if (sourceGroupIndex < 0 || sourceGroupIndex >= count || targetGroupIndex < 0 ||
      targetGroupIndex >= count) {
    throw std::invalid_argument("源分组索引或目标分组索引超出范围");
  }
  const LeagueGroupEntry* spinGo = league_ui_lobby::Find(*groups, Group::SpinGo);
  const LeagueGroupEntry* free = league_ui_lobby::Find(*groups, Group::Free);
  const LeagueGroupEntry* versus = league_ui_lobby::Find(*groups, Group::Versus);
  const LeagueGroupEntry* rumble = league_ui_lobby::Find(*groups, Group::Rumble);
  // These are copies, because the lists are edited below while the entries found above still point
  // into the input.
  Leagues f = free ? free->Leagues : Leagues{};
  Leagues v = versus ? versus->Leagues : Leagues{};
  if (spinGo) {
    // The SpinGo leagues go in as a block at the wanted position, clamped to the list. Position 1
    // with free leagues A, B gives A, S1, S2, B; with no free leagues the block starts at 0, and a
    // negative position counts as 0.
    const size_t at = std::min(f.size(), static_cast<size_t>(std::max(insertPosition, 0)));
    f.insert(f.begin() + static_cast<std::ptrdiff_t>(at), spinGo->Leagues.begin(),
             spinGo->Leagues.end());
  }
  LeagueRef freeRoll;
  for (const LeagueRef& league : f) {
    if (league && league->Category() == Shared::LEAGUE_CATEGORY::FREE_ROLL) {
      freeRoll = league;
      break;
    }
  }
  // A free roll without its play data counts as used up, as does one with no plays left. With no
  // free roll in the list this is false, so nothing gets erased for it.
  const bool usedUp =
      freeRoll && (!freeRoll->Info_Free_Roll() || freeRoll->Info_Free_Roll()->enablePlayCount < 1);
  Leagues r;
  if (rumble) {
    r = rumble->Leagues;
    const LeagueRef r1 = WithId(r, Data::Info_User_Local::RozedRumbleOneDollars);
    const LeagueRef r5 = WithId(r, Data::Info_User_Local::RozedRumbleFiveDollars);
    const LeagueRef r10 = WithId(r, Data::Info_User_Local::RozedRumbleTenDollars);
    // The positions assume the free roll is still in the list, so it must be erased only after the
    // inserts. Take f = [free roll, S] with the free roll used up. With r5 the list becomes [free
    // roll, r1, S], then [r5, free roll, r1, S], and finally [r5, r1, S]. Without r5, r1 goes to 0
    // and the result is [r1, S].
    if (r1) Insert(f, usedUp && !r5 ? 0 : 1, r1);
    if (r5) {
      if (usedUp) {
        Insert(f, 0, r5);
        Erase(f, freeRoll);
      }
      // r5 leaves the rumble group in either case, but joins the free list only when the free roll
      // is used up.
      Erase(r, r5);
    } else if (usedUp) {
      Erase(f, freeRoll);
    }
    // Appended before the partition below, so that this league too is placed by whether the user
    // has reached it.
    if (r10) v.push_back(r10);
    Erase(r, r1);
    Erase(r, r10);
  } else if (usedUp) {
    Erase(f, freeRoll);
  }
  // Reached leagues first; among each kind the list order stays.
  std::stable_partition(v.begin(), v.end(), [userLevel](const LeagueRef& league) {
    // At user level 5, unlock levels 8, 3, 5 become 3, 5, 8. A null league counts as not reached
    // and goes to the back.
    return league && userLevel >= league->UnlockLevel();
  });
  std::vector<LeagueGroupEntry> result;
  // A group left empty is not shown.
  if (!f.empty()) result.push_back({Group::Free, std::move(f)});
  // The versus group can appear here without having been in the input, when r10 is its only
  // league.
  if (!v.empty()) result.push_back({Group::Versus, std::move(v)});
  if (rumble && !r.empty()) result.push_back({Group::Rumble, std::move(r)});
  return result;
}

// --- category ---

namespace league_ui_lobby {

using FoldState = UI::Component::FoldLayout::State;
using Pool = ::Util::ObjectPool::Manager_Game_Object_Pool;

Pool* ObjectPool() {
  return Pool::Instance();
}

void SetActive(eng::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace league_ui_lobby

// Missing settings count as not forced, so folding stays available.
bool Category_UI_Lobby_League::IsForcedUnfold() {
  const auto settings = App::Settings_Outgame::Instance();
  return settings && settings->League.FixUnfold;
}

// Matches by league id, so a banner is still found after a refresh has replaced the LeagueInfo
// objects. Data of another kind, or without a league, never matches.
bool Category_UI_Lobby_League::IsMatch(const UI::Component::FoldLayout::IItemData* data,
                                       const Data::LeagueInfo* league) {
  const auto* banner = dynamic_cast<const LeagueList::BannerData*>(data);
  return banner && league && banner->LeagueInfo && banner->LeagueInfo->Id() == league->Id();
}

// SetData calls this every time, and a category is reused across reloads. The flag keeps the
// listeners from being added twice, which would make one tap fold and report twice.
void Category_UI_Lobby_League::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  if (auto* layout = FoldLayout.Get()) {
    // Kept for Update, which compares this rect's bottom edge with that of the shadows.
    _layoutRoot = eng::LayoutRect::Of(layout->GetSceneObject());
    layout->OnStateChanged().AddListener(rt::Delegate<void(UI::Component::FoldLayout::State)>::Bind(
        this, &Category_UI_Lobby_League::OnFoldStateChanged));
    layout->OnRectTransformChanged().AddListener(
        rt::Delegate<void()>::Bind(this, &Category_UI_Lobby_League::OnLayoutRectChanged));
  }
  if (auto* button = FoldButton.Get()) {
    button->OnClick().AddListener(
        rt::Delegate<void()>::Bind(this, &Category_UI_Lobby_League::OnClicked_FoldButton));
  }
  if (auto* button = UnfoldButton.Get()) {
    button->OnClick().AddListener(
        rt::Delegate<void()>::Bind(this, &Category_UI_Lobby_League::OnClicked_UnfoldButton));
  }
}

void Category_UI_Lobby_League::SetData(LeagueList::GroupData data) {
  using namespace league_ui_lobby;
  // Turns null when the category is destroyed, which lets the code below notice that after Reload.
  eng::ObjPtr<Category_UI_Lobby_League> self(this);
  // The listeners and _data must be in place before the layout reloads: OnFoldStateChanged reads
  // the league type and group from _data to store the fold memory, and would otherwise write it
  // under the previous group.
  Subscribe();
  _data = std::move(data);
  const Data::LeagueGroup group = _data.Group;
  // Banner title.
  SetActive(BannerTitle.Get(), ShowsBannerTitle(group));
  if (auto* text = BannerTitleText.Get())
    text->SetText(Manager_Localize::Instance().GetString(BannerTitleKey(group)));
  // Banners.
  if (auto* layout = FoldLayout.Get()) {
    std::vector<LeagueList::BannerData> banners;
    banners.reserve(_data.LeagueInfoList.size());
    for (const auto& league : _data.LeagueInfoList)
      banners.push_back(LeagueList::BannerData::Create(_data, league));
    layout->UpdateDatas<LeagueList::BannerData>(
        banners, this, [](const LeagueList::BannerData& a, const LeagueList::BannerData& b) {
          // Two banners are the same when their league ids agree, even if the league objects
          // differ.
          return a.LeagueInfo && b.LeagueInfo && a.LeagueInfo->Id() == b.LeagueInfo->Id();
        });
    // A forced unfold wins over the fold state the user left behind.
    const bool folded = !IsForcedUnfold() &&
                        Data::Manager_Client_Info::Instance().Info_User_Local().IsLeagueGroupFold(
                            _data.LeagueType, group);
    // The state listener may take the category away.
    layout->Reload(folded);
    // No member may be touched once the category is gone.
    if (!self) return;
  }
  // Title: the free group shows its first league's group.
  if (auto* text = TitleText.Get()) {
    text->SetText(Manager_Localize::Instance().GetString(
        TitleKey(LeagueGroupEntry{group, _data.LeagueInfoList})));
  }
  SetIconImage();
  // Title background.
  if (!TitleSprite.empty()) {
    // With an empty sprite list the background is left alone entirely, its visibility included.
    // Otherwise SpinGo hides it, and a group without an entry keeps the sprite it has.
    if (auto* bg = TitleBg.Get()) {
      SetActive(bg->GetSceneObject(), group != Data::LeagueGroup::SpinGo);
      for (const ShowTitleSprite& entry : TitleSprite) {
        if (entry.group != group) continue;
        bg->SetSprite(entry.sprite);
        break;
      }
    }
  }
}

void Category_UI_Lobby_League::SetIconImage() {
  auto* icon = TitleIconImage.Get();
  if (!icon) return;
  // The sprite table of the group icons, once per image.
  auto* meta = icon->GetSceneObject()->GetOrAddComponent<UIKit::Meta_Corvel_Image>();
  // The table stays on the image's own component, so a reused category doesn't load it again. An
  // empty guid skips the load.
  if (!meta->scriptableObject) {
    const auto resources = App::Resources_Outgame::Instance();
    const std::string guid = resources ? resources->LeagueGroupIcons : std::string();
    if (!guid.empty())
      meta->scriptableObject =
          ::ResourcesLoader::Instance()->Load<App::Object_Sprite_Path_Scriptable>(guid);
  }
  // The group's sprite by name; nothing for a name the table does not list, nor without a
  // table (the out-game resources may name none): the category still shows.
  if (!meta->scriptableObject) return;
  Util::Extension::SetSprite(icon, IconSpriteName(_data.Group));
}

void Category_UI_Lobby_League::Fold(bool immediately) {
  auto* layout = FoldLayout.Get();
  if (!layout) return;
  if (immediately) {
    layout->FoldImmediately();
  } else {
    layout->Fold();
  }
}

// Before opening, drops the banners of leagues that have ended and have no spawned item, so none
// gets created for them. Ended leagues with an item on screen stay.
void Category_UI_Lobby_League::Unfold(bool immediately) {
  auto* layout = FoldLayout.Get();
  if (!layout) return;
  layout->RemoveAll(
      [](const UI::Component::FoldLayout::ItemHolder& holder) {
        const auto* banner = dynamic_cast<const LeagueList::BannerData*>(holder.Data.get());
        return holder.SpawnedItem == nullptr && banner && banner->LeagueInfo &&
               banner->LeagueInfo->IsEnd();
      },
      false);
  if (immediately) {
    layout->UnfoldImmediately();
  } else {
    layout->Unfold();
  }
}

void Category_UI_Lobby_League::OnClicked_FoldButton() {
  SendFoldEvent("OnClicked_FoldButton");
  Fold(false);
}

void Category_UI_Lobby_League::OnClicked_UnfoldButton() {
  SendFoldEvent("OnClicked_UnfoldButton");
  Unfold(false);
}

namespace league_ui_lobby {

// Runs on its own; only its answer is logged.
eng::task::Task<void> FoldEvent(std::string key, std::string group) {
  const auto plugins = Client::Network::NetworkPorts::Plugins();
  // Without the plugins the event still goes out, with an empty device id.
  const std::string deviceId = plugins ? plugins->GetDeviceID() : std::string();
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Base_Response> response =
      co_await wrapper->AppsflyerEventSet(deviceId, key, group);
  if (response)
    DebugLog::Log(std::string("FoldEventSet : ") +
                  (response->errorCode == Shared::ErrorCode::SUCCESS ? "True" : "False"));
}

}  // namespace league_ui_lobby

void Category_UI_Lobby_League::SendFoldEvent(const std::string& key) {
  // Nobody waits for this task. It takes both strings by value and uses nothing of the category,
  // so it can finish after the category is gone.
  eng::task::Forget(league_ui_lobby::FoldEvent(key, rt::ToString(_data.Group)));
}

// Brings everything that depends on the fold state in line with it: the button pair, the shadows,
// their animation and the stored fold memory. The moving states count as their target, so the
// buttons switch when the movement starts and not when it ends.
void Category_UI_Lobby_League::OnFoldStateChanged(UI::Component::FoldLayout::State state) {
  using namespace league_ui_lobby;
  auto* layout = FoldLayout.Get();
  if (!layout) return;
  const bool forced = IsForcedUnfold();
  const bool underMinimum = layout->HasItemUnderMinimumCount();
  // Buttons: a radio pair.
  if (underMinimum || forced) {
    // With too few items to fold, or when folding is switched off, neither button has anything to
    // do.
    if (auto* b = FoldButton.Get()) b->GetSceneObject()->SetActive(false);
    if (auto* b = UnfoldButton.Get()) b->GetSceneObject()->SetActive(false);
  } else if (state == FoldState::Fold || state == FoldState::Folding) {
    if (auto* b = UnfoldButton.Get()) b->GetSceneObject()->SetActive(true);
    if (auto* b = FoldButton.Get()) b->GetSceneObject()->SetActive(false);
  } else if (state == FoldState::Unfold || state == FoldState::Unfolding) {
    if (auto* b = FoldButton.Get()) b->GetSceneObject()->SetActive(true);
    if (auto* b = UnfoldButton.Get()) b->GetSceneObject()->SetActive(false);
  }
  // Shadows stand for the folded banners.
  const int folded = layout->FoldItemCount();
  // One shadow stands for one folded banner, up to the number of shadows there are: with three
  // shadows and two folded banners, 0 and 1 are shown and 2 is hidden.
  for (std::size_t k = 0; k < Shadows.size(); ++k) {
    SetActive(Shadows[k].Get(), !underMinimum && !forced && static_cast<int>(k) < folded);
  }
  // The shadows' animation: a movement waits for its completion state (Update); a fold or
  // unfold ending without it settles on the idle state.
  if (forced) {
    _fireShadowAnimation = false;
  } else if (state == FoldState::Folding || state == FoldState::Unfolding) {
    // Arms Update, which plays the completion animation once the stack's edge passes the shadows.
    _fireShadowAnimation = true;
  } else if (state == FoldState::Fold || state == FoldState::Unfold) {
    const bool fold = state == FoldState::Fold;
    // If Update has already played the completion animation, it is left running. Otherwise, as
    // after an immediate fold, the animator goes straight to idle, and the flag is cleared so that
    // Update doesn't play the completion afterwards.
    if (!FoldAnimatorIsIn(fold ? FoldCompleteAnimation : UnfoldCompleteAnimation)) {
      _fireShadowAnimation = false;
      PlayFoldAnimation(fold ? FoldIdleAnimation : UnfoldIdleAnimation);
    }
  }
  // Fold memory.
  Data::Manager_Client_Info::Instance().Info_User_Local().SetLeagueGroupFold(
      _data.LeagueType, _data.Group, state == FoldState::Fold || state == FoldState::Folding);
}

// Looks at animator layer 0 only; without an animator the answer is false.
bool Category_UI_Lobby_League::FoldAnimatorIsIn(const std::string& state) const {
  const eng::Animator* animator = FoldAnimator.Get();
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void Category_UI_Lobby_League::PlayFoldAnimation(const std::string& state) {
  eng::Animator* animator = FoldAnimator.Get();
  if (!animator || state.empty()) return;
  animator->Play(state);
}

// Runs only while a fold or unfold is moving, and plays the completion animation at most once per
// movement, because the flag is cleared as it fires.
void Category_UI_Lobby_League::Update() {
  using namespace league_ui_lobby;
  if (!_fireShadowAnimation || IsForcedUnfold()) return;
  auto* layout = FoldLayout.Get();
  eng::LayoutRect* stack = _layoutRoot.Get();
  eng::LayoutRect* shadows = ShadowRoot.Get();
  const FoldState state = layout ? layout->GetState() : FoldState::None;
  // The movement ended, or the layout is gone, before the edges crossed; OnFoldStateChanged
  // settles the animation in that case.
  if (state != FoldState::Folding && state != FoldState::Unfolding) {
    _fireShadowAnimation = false;
    return;
  }
  // The flag stays set here, so the check is tried again on the next frame.
  if (!stack || !shadows) return;
  // Bottom edges, corner 0 being the lower left.
  const float stackBottom = stack->WorldCorners()[0].y;
  const float shadowBottom = shadows->WorldCorners()[0].y;
  // World y grows upwards. While folding, the stack's bottom edge rises: with the shadows' bottom
  // at 100, it passes them on going from 98 to 101. While unfolding it sinks, and the test is
  // reversed, as on going from 102 to 99.
  if (state == FoldState::Folding && stackBottom > shadowBottom) {
    _fireShadowAnimation = false;
    PlayFoldAnimation(FoldCompleteAnimation);
  } else if (state == FoldState::Unfolding && stackBottom < shadowBottom) {
    _fireShadowAnimation = false;
    PlayFoldAnimation(UnfoldCompleteAnimation);
  }
}

// The category's own size has to follow when the fold layout grows or shrinks, so it is laid out
// again at once instead of a frame later.
void Category_UI_Lobby_League::OnLayoutRectChanged() {
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::LayoutRect::Of(GetSceneObject()));
}

// Asks for each shadow's own active flag, so a shadow counts even while a parent object is
// inactive.
bool Category_UI_Lobby_League::HasShadow() const {
  return std::any_of(
      Shadows.begin(), Shadows.end(),
      [](const eng::ObjPtr<eng::SceneObject>& shadow) { return shadow && shadow->ActiveSelf(); });
}

bool Category_UI_Lobby_League::IsEmpty() const {
  const auto* layout = FoldLayout.Get();
  return !layout || layout->ItemCount() == 0;
}

// Gives the layout an item for its data, reusing the live banner already known for the league's id
// and otherwise taking one from the pool. Data without a league gets a pooled item that isn't
// registered. Null means that the pool is missing or gave nothing.
UI::Component::FoldLayout::IItem* Category_UI_Lobby_League::Create(
    const UI::Component::FoldLayout::IItemData& data) {
  using namespace league_ui_lobby;
  Pool* pool = ObjectPool();
  const auto* banner = dynamic_cast<const LeagueList::BannerData*>(&data);
  if (!banner || !banner->LeagueInfo)
    return pool ? pool->Get<List_UI_Lobby_League>(data.PrefabGuid()) : nullptr;
  const int32_t id = banner->LeagueInfo->Id();
  auto it = _leagueContainer.find(id);
  // An entry whose banner has been destroyed reads as null here and is replaced below.
  List_UI_Lobby_League* item = it != _leagueContainer.end() ? it->second.Get() : nullptr;
  if (!item) {
    item = pool ? pool->Get<List_UI_Lobby_League>(data.PrefabGuid()) : nullptr;
    if (!item) return nullptr;
    _leagueContainer[id] = eng::ObjPtr<List_UI_Lobby_League>(item);
  }
  item->GetSceneObject()->SetActive(true);
  return item;
}

// Drops the category's own records of the banner before the pool takes it back; a record left
// behind would let Create hand out a banner that the pool may already have given to someone else.
void Category_UI_Lobby_League::Release(UI::Component::FoldLayout::IItem* item) {
  auto* banner = dynamic_cast<List_UI_Lobby_League*>(item);
  if (!banner) return;
  if (banner->League()) {
    auto it = _leagueContainer.find(banner->League()->Id());
    // The entry goes only if it holds this very banner. Another banner may be registered for the
    // same league and must stay.
    if (it != _leagueContainer.end() && it->second.Get() == banner) _leagueContainer.erase(it);
  }
  std::erase_if(_underRemoveItems,
                [banner](const eng::ObjPtr<List_UI_Lobby_League>& b) { return b.Get() == banner; });
  if (auto* pool = league_ui_lobby::ObjectPool()) pool->Release(banner);
}

// Puts a banner marked as under removal in the place of the league's current one, while the league
// itself stays in the layout until Remove. This happens only when the category is fully folded
// with a shadow showing; in other states the call does nothing and Remove later finds no mark.
void Category_UI_Lobby_League::StartRemove(const std::shared_ptr<Data::LeagueInfo>& league) {
  auto* layout = FoldLayout.Get();
  if (!layout || !league || layout->GetState() != UI::Component::FoldLayout::State::Fold ||
      !HasShadow())
    return;
  const Data::LeagueInfo* target = league.get();
  UI::Component::FoldLayout::IItem* found =
      layout->Find([target](const UI::Component::FoldLayout::IItemData& data) {
        return IsMatch(&data, target);
      });
  auto* banner = dynamic_cast<List_UI_Lobby_League*>(found);
  if (!banner) return;
  eng::LayoutRect* rect = banner->RectTransform();
  // Place and sibling index are read before the new item is spawned, and are then given to it, so
  // that it stands exactly where the old one stood.
  const eng::Vector2 position = rect ? rect->AnchoredPosition() : eng::Vector2();
  const int sibling = banner->GetSceneObject()->SiblingIndex();
  LeagueList::BannerData record = LeagueList::BannerData::Create(_data, league);
  record.IsUnderRemove = true;
  auto* spawned = dynamic_cast<List_UI_Lobby_League*>(layout->SpawnItem(record, this));
  if (!spawned) return;
  if (eng::LayoutRect* r = spawned->RectTransform()) r->SetAnchoredPosition(position);
  spawned->GetSceneObject()->SetSiblingIndex(sibling);
  // Remove looks here to see whether the league was marked, and Clear releases what is still
  // listed.
  _underRemoveItems.emplace_back(spawned);
}

void Category_UI_Lobby_League::Remove(const std::shared_ptr<Data::LeagueInfo>& league) {
  if (!league) return;
  const int32_t id = league->Id();
  // Has to be worked out first: removing the item can reach Release, which takes banners off this
  // list.
  const bool marked = std::any_of(_underRemoveItems.begin(), _underRemoveItems.end(),
                                  [id](const eng::ObjPtr<List_UI_Lobby_League>& b) {
                                    return b && b->League() && b->League()->Id() == id;
                                  });
  // Forgets the banner, so that a league returning with the same id gets one from the pool.
  _leagueContainer.erase(id);
  if (auto* layout = FoldLayout.Get()) {
    const Data::LeagueInfo* target = league.get();
    layout->Remove(
        [target](const UI::Component::FoldLayout::IItemData& data) {
          return IsMatch(&data, target);
        },
        !marked);
  }
}

void Category_UI_Lobby_League::Clear() {
  auto* layout = FoldLayout.Get();
  if (layout) layout->Clear();
  // Moved into a local list because releasing a banner can lead back to Release, which erases from
  // _underRemoveItems and would disturb the loop.
  const auto marked = std::move(_underRemoveItems);
  _underRemoveItems.clear();
  for (const auto& banner : marked) {
    if (!banner) continue;
    if (layout) {
      // The layout gives the item back when there is one; the pool is called directly only when
      // the layout is missing.
      layout->ReleaseItem(banner.Get(), this);
    } else if (auto* pool = league_ui_lobby::ObjectPool()) {
      pool->Release(banner.Get());
    }
  }
}

void Category_UI_Lobby_League::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(FoldLayout);
  remap.Remap(TitleText);
  remap.Remap(TitleIconImage);
  remap.Remap(FoldButton);
  remap.Remap(UnfoldButton);
  remap.Remap(ShadowRoot);
  for (auto& shadow : Shadows) remap.Remap(shadow);
  remap.Remap(FoldAnimator);
  remap.Remap(TitleBg);
  remap.Remap(BannerTitle);
  remap.Remap(BannerTitleText);
  // The rest is run-time state that belongs to the source object. A copy starts without banners or
  // data, and with _subscribed false, so that its first SetData adds listeners to its own layout
  // and buttons.
  _leagueContainer.clear();
  _underRemoveItems.clear();
  _layoutRoot = nullptr;
  _fireShadowAnimation = false;
  _subscribed = false;
  _data = {};
}

void Category_UI_Lobby_League::OnDestroy() {
  _leagueContainer.clear();
  _underRemoveItems.clear();
}

// --- list ---

// What the banners and popups hold (weakly): it forwards to the list while the list lives.
class League_UI_Lobby::Relay final : public LeagueList::IEventListener {
 public:
  explicit Relay(League_UI_Lobby* list) : list_(list) {}
  // After this each forward finds a null list and does nothing, even for a holder that still keeps
  // the relay alive.
  void Drop() { list_ = eng::ObjPtr<League_UI_Lobby>(); }
  void OnStartRemove(const std::shared_ptr<Data::LeagueInfo>& league) override {
    if (auto* list = list_.Get()) list->OnStartRemove(league);
  }
  void OnRemove(const std::shared_ptr<Data::LeagueInfo>& league) override {
    if (auto* list = list_.Get()) list->OnRemove(league);
  }
  void OnClicked_EnterGame(const std::shared_ptr<Data::LeagueInfo>& league) override {
    if (auto* list = list_.Get()) list->OnClicked_EnterGame(league);
  }
  void OnClicked_OpenLeaguePopup(const std::shared_ptr<Data::LeagueInfo>& league) override {
    if (auto* list = list_.Get()) list->OnClicked_OpenLeaguePopup(league);
  }
  // The list has nothing to do when a league unlocks.
  void OnUnlock(const std::shared_ptr<Data::LeagueInfo>&) override {}
  void OnClicked_CreateRoom(const std::shared_ptr<Data::LeagueInfo>& league) override {
    if (auto* list = list_.Get()) list->OnClicked_CreateRoom(league);
  }
  void OnClicked_JoinRoom(const std::shared_ptr<Data::LeagueInfo>& league) override {
    if (auto* list = list_.Get()) list->OnClicked_JoinRoom(league);
  }

 private:
  eng::ObjPtr<League_UI_Lobby> list_;
};

// Makes the relay on first use. The list keeps it alive, and callers get a weak reference that
// they must lock before use.
std::weak_ptr<LeagueList::IEventListener> League_UI_Lobby::Listener() {
  if (!_relay) _relay = std::make_shared<Relay>(this);
  return _relay;
}

Category_UI_Lobby_League* League_UI_Lobby::FindCategory(Data::LeagueGroup group) const {
  auto it = _categoryContainer.find(group);
  return it != _categoryContainer.end() ? it->second.Get() : nullptr;
}

void League_UI_Lobby::RefreshUI() {
  // A rebuild also cancels the server refresh that earlier removals had scheduled in OnUpdate.
  _removeCount = 0;
  ReloadData(Data::Manager_Client_Info::Instance().GetUserLevel());
}

eng::task::Task<void> League_UI_Lobby::RefreshTask() {
  // Nothing of the list is read after the wait: it may be gone by then.
  const auto classification =
      Data::Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType();
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  const rt::Ref<Shared::ListLeague> response = co_await wrapper->GetLeagueList(classification);
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
    // Stored under the classification that was asked for, even if the user has switched to another
    // one during the wait. A failed answer leaves the client data as it is.
    Data::Manager_Client_Info::Instance().Apply(response, classification);
  }
}

void Category_UI_Lobby_League::OnReleased() {
  // The banners are gathered first because a banner's OnReleased may change the containers. One
  // that is both registered and under removal is listed once, so it is called once.
  std::vector<eng::ObjPtr<List_UI_Lobby_League>> banners;
  for (const auto& [id, banner] : _leagueContainer) banners.push_back(banner);
  for (const auto& banner : _underRemoveItems) {
    if (std::find(banners.begin(), banners.end(), banner) == banners.end())
      banners.push_back(banner);
  }
  eng::ObjPtr<Category_UI_Lobby_League> self(this);
  for (const auto& banner : banners) {
    // An earlier banner's call may have destroyed the category; the remaining banners are then
    // left alone.
    if (!self) return;
    if (List_UI_Lobby_League* live = banner.Get()) live->OnReleased();
  }
}

void League_UI_Lobby::OnReleased() {
  // Copied for the same reason as in the category: the calls below may change _categoryContainer.
  std::vector<eng::ObjPtr<Category_UI_Lobby_League>> categories;
  for (const auto& [group, category] : _categoryContainer) categories.push_back(category);
  eng::ObjPtr<League_UI_Lobby> self(this);
  for (const auto& category : categories) {
    if (!self) return;
    if (Category_UI_Lobby_League* live = category.Get()) live->OnReleased();
  }
}

// Waits for removals to pause and then asks for one refresh. Each OnRemove sets the delay back to
// 1, so three leagues removed within a second cause a single refresh, about a second after the
// last. Unscaled time keeps the wait independent of the game's time scale.
void League_UI_Lobby::OnUpdate(float) {
  if (_removeCount < 1) return;
  if (_refreshDelay > 0) {
    _refreshDelay -= static_cast<float>(eng::Time::UnscaledDeltaTime());
    return;
  }
  // Cleared before the refresh is asked for, so that the next frame doesn't ask again.
  _removeCount = 0;
  _refreshDelay = 1.0f;
  if (_refreshListener) _refreshListener->Refresh(this, nullptr);
}

// Rebuilds the categories from the client data. A category whose group is still shown keeps its
// object, new groups take one from the pool, and those left over go back. Without league data
// there are no groups, so all categories are released.
void League_UI_Lobby::ReloadData(int32_t userLevel) {
  using namespace league_ui_lobby;
  eng::ObjPtr<League_UI_Lobby> self(this);
  auto& info = Data::Manager_Client_Info::Instance();
  const auto classification = info.Info_User_Local().LobbyClassificationType();
  const Data::LeagueType leagueType = info.Info_User_Local().LeagueType();
  const auto& leagues = info.LeagueContainer();
  std::vector<LeagueGroupEntry> groups;
  if (leagues) {
    const std::vector<LeagueGroupEntry> sorted =
        ToGroups(leagues->GetSortedLeagueList(classification, userLevel));
    try {
      // The last position, 1, puts the SpinGo leagues right behind the first free league.
      if (auto shown = TransferGroupElementsWithPosition(&sorted, 1, 0, 1, userLevel))
        groups = std::move(*shown);
    } catch (const std::invalid_argument&) {
      // Fewer groups than the rearrangement names: shown as sorted.
      groups = sorted;
    }
  }
  // The old map is emptied as its categories are reused, so what remains in it after the loop is
  // what no longer has a group.
  auto old = std::move(_categoryContainer);
  _categoryContainer.clear();
  Pool* pool = ObjectPool();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const LeagueGroupEntry& group = groups[i];
    eng::ObjPtr<Category_UI_Lobby_League> category;
    if (auto it = old.find(group.Key); it != old.end()) {
      category = it->second;
      old.erase(it);
    }
    if (!category) {
      Category_UI_Lobby_League* made =
          pool ? pool->Get<Category_UI_Lobby_League>(CategoryPrefab) : nullptr;
      // No category could be had; the group is left out and the others are still shown.
      if (!made) continue;
      category = eng::ObjPtr<Category_UI_Lobby_League>(made);
      eng::SceneObject* object = made->GetSceneObject();
      object->SetParent(LeagueRoot ? LeagueRoot->GetSceneObject() : GetSceneObject(), false);
      object->GetTransform()->SetLocalScale(eng::Vector3(1, 1, 1));
      object->GetTransform()->SetLocalPosition(eng::Vector3(0, 0, 0));
      object->SetActive(true);
    }
    // The order on screen comes from the sibling index, so reused categories have to be moved as
    // well as new ones.
    category->GetSceneObject()->SetSiblingIndex(static_cast<int>(i));
    // Registered before SetData, so that a call coming back through the listener already finds the
    // category.
    _categoryContainer[group.Key] = category;
    category->SetData(LeagueList::GroupData::Create(ListPrefab, leagueType, group.Key,
                                                    group.Leagues, Listener(), userLevel));
    // SetData may have led to the list's own end; neither the members nor the loop may go on then.
    if (!self) return;
  }
  for (auto& [group, category] : old) {
    if (!category) continue;
    // The banners go back first, so that the pool receives a category without any.
    category->Clear();
    if (pool) pool->Release(category.Get());
  }
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(LeagueRoot.Get());
}

void League_UI_Lobby::OnStartRemove(const std::shared_ptr<Data::LeagueInfo>& league) {
  if (!league) return;
  if (auto* category = FindCategory(league->Group)) category->StartRemove(league);
}

// Takes the league out of its category, then out of the client data, so that a rebuild before the
// server answers doesn't bring it back. The client data is updated even when no category is found.
void League_UI_Lobby::OnRemove(const std::shared_ptr<Data::LeagueInfo>& league) {
  if (!league) return;
  if (auto* category = FindCategory(league->Group)) {
    category->Remove(league);
    // A category without banners would leave a bare title, so it goes back to the pool and its
    // entry is dropped.
    if (category->IsEmpty()) {
      category->Clear();
      if (auto* pool = league_ui_lobby::ObjectPool()) pool->Release(category);
      _categoryContainer.erase(league->Group);
    }
  }
  if (const auto& leagues = Data::Manager_Client_Info::Instance().LeagueContainer())
    leagues->Remove(*league);
  ++_removeCount;
  // Starts the wait over, so the refresh comes a second after the last removal and not the first.
  _refreshDelay = 1.0f;
}

// Only raises the event, with the league's id and the league tab as its entry point; entering the
// game is up to whoever handles it.
void League_UI_Lobby::OnClicked_EnterGame(const std::shared_ptr<Data::LeagueInfo>& league) {
  if (!league) return;
  auto event = std::make_shared<Outgame::Event::Event_Enter_Game>();
  event->LeagueId = league->Id();
  event->Entry = Outgame::Event::Event_Enter_Game::EntryPoint::LeagueTab;
  if (auto* events = Outgame::Event::Manager_Event::Instance()) events->RaiseEvent(event);
}

namespace league_ui_lobby {

void Open(const std::string& guid, const UIParams& params) {
  if (guid.empty()) return;
  if (UIManager* ui = UIManager::Instance()) ui->Add(guid, eUILayer::BASE, &params);
}

UIParams ListenerAndLeague(const std::weak_ptr<LeagueList::IEventListener>& listener,
                           const std::shared_ptr<Data::LeagueInfo>& league) {
  UIParams params;
  // The popup gets a strong reference and may keep the relay alive longer than the list does. That
  // is why OnDestroy has to cut the relay's link instead of relying on its release.
  params.Set("OnClickListener", rt::Box(listener.lock()));
  params.Set("Data", rt::Box(league));
  return params;
}

UIParams Rules(const std::shared_ptr<Data::LeagueInfo>& league, LeagueList::RulesCommand command) {
  UIParams params;
  params.Set("RuleType", rt::Box(league->Category()));
  params.Set("Command", rt::Box(command));
  return params;
}

}  // namespace league_ui_lobby

// The league's category picks the popup. Practice and friends leagues show the rules with no
// command to follow, while the others get the listener and the league, so that they can call back
// into the list.
void League_UI_Lobby::OnClicked_OpenLeaguePopup(const std::shared_ptr<Data::LeagueInfo>& league) {
  using namespace league_ui_lobby;
  if (!league) return;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths) return;
  using Category = Shared::LEAGUE_CATEGORY;
  switch (league->Category()) {
    case Category::PRACTICE:
    case Category::FRIENDS:
      // Opening the rules counts as having seen them, so creating or joining a room later skips
      // them.
      Data::Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(true);
      Open(paths->Popup_UI_League_Rules, Rules(league, LeagueList::RulesCommand::None));
      return;
    case Category::SPIN_N_GO:
      Open(paths->UILeagueSpinAndGoPopup, ListenerAndLeague(Listener(), league));
      return;
    case Category::FREE_ROLL:
      Open(paths->UILeagueFreeRollPopup, ListenerAndLeague(Listener(), league));
      return;
    default:
      Open(paths->Popup_UI_League_Reward, ListenerAndLeague(Listener(), league));
      return;
  }
}

// The first use shows the rules, with CreateRoom as the command and the listener and league added.
// Once the flag is set, the create popup opens directly.
void League_UI_Lobby::OnClicked_CreateRoom(const std::shared_ptr<Data::LeagueInfo>& league) {
  using namespace league_ui_lobby;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !league) return;
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  if (local.IsFriendsBattleUse()) {
    Open(paths->Popup_UI_League_Create_Room, ListenerAndLeague(Listener(), league));
    return;
  }
  local.SetIsFriendsBattleUse(true);
  UIParams params = Rules(league, LeagueList::RulesCommand::CreateRoom);
  params.Set("OnClickListener", rt::Box(Listener().lock()));
  params.Set("Data", rt::Box(league));
  Open(paths->Popup_UI_League_Rules, params);
}

void League_UI_Lobby::OnClicked_JoinRoom(const std::shared_ptr<Data::LeagueInfo>& league) {
  using namespace league_ui_lobby;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !league) return;
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  if (local.IsFriendsBattleUse()) {
    // With the rules already seen, only a friends league opens the join popup; a tap on a league
    // of another category does nothing.
    if (league->Category() == Shared::LEAGUE_CATEGORY::FRIENDS) {
      Open(paths->Popup_UI_League_Join_Room, ListenerAndLeague(Listener(), league));
    }
    return;
  }
  // Set before the popup opens, so the rules come up on their own only once, whether for creating
  // or joining.
  local.SetIsFriendsBattleUse(true);
  UIParams params = Rules(league, LeagueList::RulesCommand::JoinRoom);
  params.Set("OnClickListener", rt::Box(Listener().lock()));
  params.Set("Data", rt::Box(league));
  Open(paths->Popup_UI_League_Rules, params);
}

void League_UI_Lobby::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(LeagueRoot);
  _categoryContainer.clear();
  // The source's relay points at the source list. A copy has to make its own in Listener, or its
  // banners would call the wrong list.
  _relay.reset();
  _refreshListener = nullptr;
  _removeCount = 0;
  _refreshDelay = 0.0f;
  _isRefreshing = false;
}

void League_UI_Lobby::OnDestroy() {
  // Drop comes before the reset because popups may hold the relay too; once it is reset here, the
  // list could no longer reach it to cut the link.
  if (_relay) _relay->Drop();
  _relay.reset();
}

}  // namespace Corvel::Lobby
