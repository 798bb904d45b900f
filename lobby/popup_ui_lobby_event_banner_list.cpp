/*
 * Fills a scroll view with event banners, refreshes them on a timer and hands picture taps to the
 * opener. The opener calls Init with its listener, then RefreshBannerList, which clears the
 * scroll, reorders the given infos and makes one banner from a template for each that can be
 * shown. _canUpdate gates the refresh in OnUpdate: it is off during a rebuild and after the exit.
 */
#include "lobby/popup_ui_lobby_event_banner_list.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/manager_lobby_event.h"

namespace Corvel::UI::Popup {

void Popup_UI_Lobby_Event_Banner_List::Init(IListener* listener) {
  _listener = listener;
  _lastUpdateTime = 0.0f;
  _canUpdate = false;
}

void Popup_UI_Lobby_Event_Banner_List::RefreshBannerList(
    std::vector<InfoRef>& eventBannerInfos, Data::LobbyEventBannerType selectedEventType,
    int32_t selectedEventIndex) {
  // Updates stay off until the list is rebuilt, and an empty list returns below with them still
  // off.
  _canUpdate = false;
  ClearScroll();
  _lastUpdateTime = 0.0f;
  // Type None or index 0 means nothing is selected, and the caller's order is then kept.
  if (selectedEventType != Data::LobbyEventBannerType::None && selectedEventIndex != 0) {
    const auto selected = [&](const InfoRef& info) {
      return info && info->EventBannerType() == selectedEventType &&
             info->Index() == selectedEventIndex;
    };
    // Only the selected banner is ranked before the others. std::sort is not stable, so the rest
    // may change their order among themselves.
    std::sort(eventBannerInfos.begin(), eventBannerInfos.end(),
              [&](const InfoRef& a, const InfoRef& b) { return selected(a) && !selected(b); });
  }
  const bool empty = eventBannerInfos.empty();
  if (EmptyBannerRoot) EmptyBannerRoot->SetActive(empty);
  if (BannerScrollRect) BannerScrollRect->GetSceneObject()->SetActive(!empty);
  if (empty) return;
  for (const InfoRef& info : eventBannerInfos) {
    if (info) AddEventBanner(info);
  }
  _canUpdate = true;
}

void Popup_UI_Lobby_Event_Banner_List::AddEventBanner(const InfoRef& info) {
  const std::string guid = Outgame::LobbyEvent::Manager_Lobby_Event::GetLobbyEventBannerGuid(
      info->EventBannerType(), info->ResourceName());
  // An info without a template id gets no banner and the list goes on without it.
  if (guid.empty() || !BannerScrollRect || !BannerScrollRect->Content()) return;
  Banner* banner = Banner::MakeFromTemplate(guid, BannerScrollRect->Content()->GetSceneObject());
  if (!banner) return;
  banner->Init(this, info, Banner::BannerParentType::ListPopup);
  _bannerList.emplace_back(banner);
}

void Popup_UI_Lobby_Event_Banner_List::ClearScroll() {
  _bannerList.clear();
  if (!BannerScrollRect || !BannerScrollRect->Content()) return;
  eng::LayoutRect* content = BannerScrollRect->Content();
  eng::Transform* transform = content->GetSceneObject()->GetTransform();
  // The children are collected first, because destroying one while walking by index would shift
  // those after it.
  std::vector<eng::SceneObject*> children;
  for (int i = 0; i < transform->ChildCount(); ++i)
    children.push_back(transform->GetChild(i)->GetSceneObject());
  for (eng::SceneObject* child : children) eng::DestroyImmediate(child);
  transform->SetLocalPosition({0, 0, 0});
}

void Popup_UI_Lobby_Event_Banner_List::OnUpdate(float deltaTime) {
  UIKit::UICorvelPopup::OnUpdate(deltaTime);
  if (!_canUpdate) return;
  // The frame that refreshes does not add its own time: with frames of 0.25 s, two fill the 0.5 s
  // and the third refreshes.
  if (_lastUpdateTime < UIUpdateInterval) {
    _lastUpdateTime += deltaTime;
    return;
  }
  _lastUpdateTime = 0.0f;
  // A copy: a banner's refresh may change the list.
  const std::vector<eng::ObjPtr<Banner>> banners = _bannerList;
  for (const eng::ObjPtr<Banner>& banner : banners) {
    if (banner) banner->OnUpdate(false);
  }
}

void Popup_UI_Lobby_Event_Banner_List::OnExit() {
  eng::ObjPtr<Popup_UI_Lobby_Event_Banner_List> self(this);
  UIKit::UICorvelPopup::OnExit();
  if (!self) return;
  _canUpdate = false;
  IListener* listener = _listener;
  if (listener) listener->OnClose();
  // OnClose may have destroyed the popup, so the handle is tested again before its members are
  // touched.
  if (self) ClearScroll();
}

bool Popup_UI_Lobby_Event_Banner_List::OnBackButton() {
  Remove();
  return UIKit::UICorvelPopup::OnBackButton();
}

void Popup_UI_Lobby_Event_Banner_List::OnClickImage(const InfoRef& info) {
  if (_listener) _listener->OnClickOpenEventPopup(info);
}

void Popup_UI_Lobby_Event_Banner_List::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(BannerScrollRect);
  remap.Remap(EmptyBannerRoot);
}

}  // namespace Corvel::UI::Popup
