/*
 * Keeps a swipeable strip of event banners in step with a list of event records. Init wires up the
 * page view and makes the indicator, Refresh drops, makes or updates banners and picks the
 * starting page, and OnUpdate drives one timer for state checks and one for rolling. _canUpdate
 * gates both timers, while _canRollingAnimation holds back only the rolling, as during drags and
 * popups. Page and drag events come back through private handlers that update the current index
 * and the indicator. Init has to come before Refresh, because it destroys the banners.
 */
#include "lobby/container_ui_lobby_event_banner.h"

#include <algorithm>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/core/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "foundation/resources/resources_loader.h"
#include "ui/kit/manager_ui_scroll_conflict.h"

namespace Corvel::UI {

namespace banner_strip_detail {

void DetachAndDestroy(eng::SceneObject* object) {
  if (!object) return;
  object->SetParent(nullptr, false);
  eng::Destroy(object);
}

// Higher order first, then the earlier start: order 5 goes before order 3, and of two banners with
// order 5 the one that starts sooner leads. Equal pairs give false both ways, as std::stable_sort
// requires.
bool ComesBefore(const Data::ILobbyEventBannerInfo& a, const Data::ILobbyEventBannerInfo& b) {
  if (a.Order() != b.Order()) return a.Order() > b.Order();
  return a.StartTime() < b.StartTime();
}

}  // namespace banner_strip_detail
using namespace banner_strip_detail;

eng::ScrollView* Container_UI_Lobby_Event_Banner::ScrollArea() const {
  eng::SnapPageView* snap = BannerScrollSnap.Get();
  return snap ? snap->GetSceneObject()->GetComponent<eng::ScrollView>() : nullptr;
}

void Container_UI_Lobby_Event_Banner::Init(IListener* listener, eng::ScrollView* parentScrollRect,
                                           Corvel::Lobby::eLobbyTabType parentTabType) {
  // Clear comes first because it sets the listener to null; the new listener is stored only
  // afterwards.
  Clear();
  eng::ScrollView* area = ScrollArea();
  if (area && parentScrollRect) {
    auto* conflict = area->GetSceneObject()->GetComponent<UIKit::Manager_UI_Scroll_Conflict>();
    if (!conflict)
      conflict = area->GetSceneObject()->AddComponent<UIKit::Manager_UI_Scroll_Conflict>();
    conflict->SetParentScrollRect(parentScrollRect);
  }
  _listener = listener;
  _parentTabType = parentTabType;

  if (eng::SnapPageView* snap = BannerScrollSnap.Get()) {
    using PageListener = eng::UIEvent<int>::Listener;
    using DragListener = eng::UIEvent<>::Listener;
    // All selection listeners are dropped, whoever added them, while for drags only this strip's
    // own handlers are taken off and others stay. Removing before adding keeps a repeated Init
    // from registering a handler twice.
    snap->OnPanelSelected().RemoveAllListeners();
    snap->OnPanelSelected().AddListener(
        PageListener::Bind(this, &Container_UI_Lobby_Event_Banner::OnPageChanged));
    const DragListener begin =
        DragListener::Bind(this, &Container_UI_Lobby_Event_Banner::OnBeginDrag);
    const DragListener end = DragListener::Bind(this, &Container_UI_Lobby_Event_Banner::OnEndDrag);
    snap->OnBeginDragEvent().RemoveListener(begin);
    snap->OnBeginDragEvent().AddListener(begin);
    snap->OnEndDragEvent().RemoveListener(end);
    snap->OnEndDragEvent().AddListener(end);
  }

  if (eng::SceneObject* root = UIBannerIndicatorRoot.Get()) {
    // The indicator of an earlier Init goes here. The pointer is cleared too, so a missing path
    // table, loader or template leaves the strip without one.
    for (eng::SceneObject* child : root->Children()) DetachAndDestroy(child);
    _bannerIndicator = nullptr;
    const auto paths = App::Path_Outgame_Prefab::Instance();
    ResourcesLoader* loader = ResourcesLoader::Instance();
    if (paths && loader) {
      const std::string& guid = IndicatorType == Indicator_UI_Lobby_Event_Banner::IndicatorType::Dot
                                    ? paths->Indicator_UI_Lobby_Event_Banner_Dot
                                    : paths->Indicator_UI_Lobby_Event_Banner_Line;
      if (!guid.empty()) {
        if (auto* indicator = loader->Instantiate<Indicator_UI_Lobby_Event_Banner>(guid, root)) {
          _bannerIndicator = eng::ObjPtr<Indicator_UI_Lobby_Event_Banner>(indicator);
          indicator->Init();
        }
      }
    }
  }
}

// _curEventBannerListIndex and _lastBannerEventIndex are not reset here, so a later Refresh can
// still return to the event last looked at.
void Container_UI_Lobby_Event_Banner::Clear() {
  _listener = nullptr;
  _currentLobbyClassificationType = Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  _canUpdate = false;
  _isDragging = false;
  SetIndicatorVisible(false);
  Release();
  _lastUpdateTime = 0.0f;
  _lastRollingAnimationTime = 0.0f;
  _canRollingAnimation = true;
}

void Container_UI_Lobby_Event_Banner::SetIndicatorVisible(bool visible) {
  if (auto* indicator = _bannerIndicator.Get()) indicator->GetSceneObject()->SetActive(visible);
}

void Container_UI_Lobby_Event_Banner::SortBanners() {
  std::stable_sort(_eventBannerList.begin(), _eventBannerList.end(),
                   [](const auto& a, const auto& b) {
                     const auto& infoA = a ? a->EventBannerInfo : nullptr;
                     const auto& infoB = b ? b->EventBannerInfo : nullptr;
                     // Entries without a banner or record sink to the end, and two such entries
                     // count as equal, so ComesBefore gets two real records. Full ties keep their
                     // previous order.
                     if (!infoA || !infoB) return infoA != nullptr && infoB == nullptr;
                     return ComesBefore(*infoA, *infoB);
                   });
}

void Container_UI_Lobby_Event_Banner::Refresh(
    const std::vector<InfoRef>* eventInfos,
    Shared::LOBBY_CLASSIFICATION_TYPE lobbyClassificationType) {
  ++_rebuilds;
  // Updates stay off until the rebuild is done. Both timers restart from 0, so the new set gets a
  // full interval before it rolls.
  _canUpdate = false;
  _canRollingAnimation = true;
  _lastUpdateTime = 0.0f;
  _lastRollingAnimationTime = 0.0f;
  _isDragging = false;
  SetIndicatorVisible(false);

  eng::SnapPageView* snap = BannerScrollSnap.Get();
  eng::SceneObject* content = nullptr;
  if (eng::ScrollView* area = ScrollArea()) {
    if (area->Content()) content = area->Content()->GetSceneObject();
  }

  if (eventInfos && !eventInfos->empty()) {
    // Banners whose event is gone.
    for (auto it = _eventBannerList.begin(); it != _eventBannerList.end();) {
      // Dead pointers leave the list with nothing to destroy. erase returns the next position, so
      // the iterator is advanced only for banners that stay.
      Banner_UI_Lobby_Event* banner = it->Get();
      const bool stays = banner && std::any_of(eventInfos->begin(), eventInfos->end(),
                                               [banner](const InfoRef& info) {
                                                 return banner->IsTargetEvent(info);
                                               });
      if (stays) {
        ++it;
        continue;
      }
      if (banner) DetachAndDestroy(banner->GetSceneObject());
      it = _eventBannerList.erase(it);
    }

    _curEventBannerListIndex = 0;
    // The event last looked at is searched for again when the new classification is ALL or
    // unchanged. Switching to a different one starts at page 0, as does a list that lacks that
    // event.
    const bool keepsPlace = lobbyClassificationType == Shared::LOBBY_CLASSIFICATION_TYPE::ALL ||
                            lobbyClassificationType == _currentLobbyClassificationType;
    for (std::size_t i = 0; i < eventInfos->size(); ++i) {
      const InfoRef& info = (*eventInfos)[i];
      if (!info) continue;
      Banner_UI_Lobby_Event* banner = nullptr;
      for (const auto& existing : _eventBannerList) {
        if (existing && existing->IsTargetEvent(info)) {
          banner = existing.Get();
          break;
        }
      }
      if (!banner) {
        const std::string guid = Outgame::LobbyEvent::Manager_Lobby_Event::GetLobbyEventBannerGuid(
            info->EventBannerType(), info->ResourceName());
        // A record without a usable template is skipped, so the strip can hold fewer banners than
        // there are records.
        if (guid.empty() || !content) continue;
        banner = Banner_UI_Lobby_Event::MakeFromTemplate(guid, content);
        if (!banner) continue;
        banner->Init(this, info, BannerParentType::Container);
        _eventBannerList.emplace_back(banner);
      } else {
        banner->RefreshEventInfo(info);
      }
      if (keepsPlace && info->Index() == _lastBannerEventIndex)
        _curEventBannerListIndex = static_cast<int>(i);
      banner->GetSceneObject()->SetSiblingIndex(static_cast<int>(i));
    }

    if (!_eventBannerList.empty()) {
      SortBanners();
      if (snap) {
        if (_curEventBannerListIndex >= snap->PanelCount()) _curEventBannerListIndex = 0;
        snap->SetStartingPanel(_curEventBannerListIndex);
        snap->Setup();
      }
    }
    _currentLobbyClassificationType = lobbyClassificationType;
  }

  ShowRefreshIcon(false);
  if (auto* indicator = _bannerIndicator.Get()) {
    // The indicator was hidden at the start of the rebuild and comes back only if enough banners
    // remain: with a minimum of 2, a single banner shows none.
    const int count = BannerCount();
    const bool shown = count >= indicator->MinVisibleBannerCount;
    SetIndicatorVisible(shown);
    if (shown) {
      indicator->ResetIndicator(count);
      indicator->SetIndicator(_curEventBannerListIndex, count);
    }
  }
  _canUpdate = true;
  // OnRefresh turns the scroll area off when a request comes in mid-drag; this turns it on again,
  // even for an empty list.
  if (eng::ScrollView* area = ScrollArea()) area->SetEnabled(true);
}

void Container_UI_Lobby_Event_Banner::OnUpdate(float deltaTime) {
  if (!_canUpdate) return;
  // A call either gathers time or does the check, not both: with steps of 0.2 the third call
  // reaches 0.6, and the fourth does the check and starts again from 0.
  if (_lastUpdateTime < UIUpdateInterval) {
    _lastUpdateTime += deltaTime;
  } else {
    _lastUpdateTime = 0.0f;
    // A banner may ask for a refresh that rebuilds or destroys the strip: the round stops then.
    const eng::ObjPtr<Container_UI_Lobby_Event_Banner> self(this);
    const int rebuilds = _rebuilds;
    // The loop walks a copy, because a banner's call may change _eventBannerList and invalidate
    // iterators into it.
    const std::vector<eng::ObjPtr<Banner_UI_Lobby_Event>> banners = _eventBannerList;
    for (const auto& banner : banners) {
      if (banner) banner->OnUpdate(false);
      // self is tested first, since _rebuilds must not be read once the strip is destroyed.
      if (!self || _rebuilds != rebuilds) return;
    }
  }

  // A single banner has nowhere to roll to. With steps of 0.5 the eighth call reaches 4.0 and the
  // ninth rolls; from index 2 of 3 banners, next becomes 3 and wraps to 0.
  if (!_canRollingAnimation || BannerCount() < 2) return;
  if (_lastRollingAnimationTime < UIRollingAnimationInterval) {
    _lastRollingAnimationTime += deltaTime;
    return;
  }
  _lastRollingAnimationTime = 0.0f;
  int next = _curEventBannerListIndex + 1;
  if (next >= BannerCount()) next = 0;
  // The strip turns by itself: told apart from a page the player sent it to.
  if (eng::SnapPageView* snap = BannerScrollSnap.Get()) snap->RollToPanel(next);
}

void Container_UI_Lobby_Event_Banner::ResetUpdateState() {
  _lastUpdateTime = 0.0f;
  _lastRollingAnimationTime = 0.0f;
  _canRollingAnimation = true;
}

// Stops only the rolling; state checks go on. With the timer at 0, a full interval passes once
// rolling is allowed again.
void Container_UI_Lobby_Event_Banner::PreventRollingAnimation() {
  _canRollingAnimation = false;
  _lastRollingAnimationTime = 0.0f;
}

void Container_UI_Lobby_Event_Banner::OnChangedEventInfo(const InfoRef& changeValue) {
  if (!changeValue) return;
  for (const auto& banner : _eventBannerList) {
    if (banner && banner->IsTargetEvent(changeValue)) {
      banner->RefreshEventInfo(changeValue);
      return;
    }
  }
}

// Icon and banners replace each other. Going back to the banners does not bring the indicator
// back, as that depends on the count Refresh checks.
void Container_UI_Lobby_Event_Banner::ShowRefreshIcon(bool visible) {
  if (RefreshRoot) RefreshRoot->SetActive(visible);
  if (BannerRoot) BannerRoot->SetActive(!visible);
  if (visible) SetIndicatorVisible(false);
}

bool Container_UI_Lobby_Event_Banner::IsShowEvent(const InfoRef& eventInfo) {
  return eventInfo && !Outgame::LobbyEvent::Manager_Lobby_Event::GetLobbyEventBannerGuid(
                           eventInfo->EventBannerType(), eventInfo->ResourceName())
                           .empty();
}

void Container_UI_Lobby_Event_Banner::Release() {
  if (eng::ScrollView* area = ScrollArea()) {
    if (eng::LayoutRect* content = area->Content()) {
      for (eng::SceneObject* child : content->GetSceneObject()->Children()) DetachAndDestroy(child);
    }
  }
  _eventBannerList.clear();
}

Banner_UI_Lobby_Event* Container_UI_Lobby_Event_Banner::GetEventBannerByListIndex(
    int listIndex) const {
  if (listIndex < 0 || listIndex >= BannerCount()) return nullptr;
  return _eventBannerList[static_cast<std::size_t>(listIndex)].Get();
}

void Container_UI_Lobby_Event_Banner::StopBannerScroll() {
  if (eng::ScrollView* area = ScrollArea()) {
    area->StopMovement();
    area->SetEnabled(false);
  }
}

void Container_UI_Lobby_Event_Banner::ResumeBannerScroll() {
  if (eng::ScrollView* area = ScrollArea()) area->SetEnabled(true);
}

void Container_UI_Lobby_Event_Banner::OnOpenBannerListPopup() {
  StopBannerScroll();
  PreventRollingAnimation();
}

void Container_UI_Lobby_Event_Banner::OnCloseBannerListPopup() {
  if (eng::ScrollView* area = ScrollArea()) {
    area->SetEnabled(true);
    area->SetElasticity(2.0f);
    area->SetInertia(true);
    area->SetDecelerationRate(1.0f);
  }
  _canRollingAnimation = true;
}

// While _isDragging is set, OnClickButton and OnClickImage ignore taps, so a tap reported during a
// swipe opens nothing.
void Container_UI_Lobby_Event_Banner::OnBeginDrag() {
  _canRollingAnimation = false;
  _isDragging = true;
  _lastRollingAnimationTime = 0.0f;
}

void Container_UI_Lobby_Event_Banner::OnEndDrag() {
  _isDragging = false;
  auto* indicator = _bannerIndicator.Get();
  eng::SnapPageView* snap = BannerScrollSnap.Get();
  if (indicator && snap && snap->CenteredPanel() != indicator->BannerIndex()) {
    _curEventBannerListIndex = snap->CenteredPanel();
    indicator->SetIndicator(_curEventBannerListIndex, BannerCount());
  }
  _canRollingAnimation = true;
}

void Container_UI_Lobby_Event_Banner::OnPageChanged(int page) {
  _curEventBannerListIndex = page;
  _canRollingAnimation = true;
  _isDragging = false;
  if (Banner_UI_Lobby_Event* banner = GetEventBannerByListIndex(page)) {
    // The event's own index is remembered beside the page number, because pages shift when records
    // come or go; Refresh uses it to find the same event again.
    if (banner->EventBannerInfo) _lastBannerEventIndex = banner->EventBannerInfo->Index();
  }
  if (auto* indicator = _bannerIndicator.Get()) indicator->SetIndicator(page, BannerCount());
}

void Container_UI_Lobby_Event_Banner::OnRefresh(bool useCachedInfo) {
  // Scrolling stops before the listener is asked, since the listener may answer with a Refresh
  // that replaces the banners being dragged.
  if (_isDragging) StopBannerScroll();
  if (_listener) _listener->OnRefresh(useCachedInfo);
}

void Container_UI_Lobby_Event_Banner::OnClickButton(const InfoRef& info) {
  if (_isDragging || !_listener) return;
  _listener->OnClickOpenEventPopup(info);
}

void Container_UI_Lobby_Event_Banner::OnClickImage(const InfoRef& info) {
  if (_isDragging || !_listener) return;
  _listener->OnClickOpenBannerListPopup(info, _parentTabType);
}

// Scene references are remapped, while the indicator, listener and banners set up at run time are
// dropped. Init and Refresh must run before the strip shows banners again.
void Container_UI_Lobby_Event_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(RefreshRoot);
  remap.Remap(BannerRoot);
  remap.Remap(BannerScrollSnap);
  remap.Remap(UIBannerIndicatorRoot);
  _bannerIndicator = nullptr;
  _listener = nullptr;
  _eventBannerList.clear();
}

}  // namespace Corvel::UI
