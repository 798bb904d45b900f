// The lobby's event banners in one vertical list: the tapped banner first, their timers
// refreshed every half second, and a tap on a banner's picture handed back to the opener.
// Opened without parameters on the base layer; the opener calls Init and RefreshBannerList.
#pragma once

#include <memory>
#include <vector>

#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "lobby/banner_ui_lobby_event.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class ScrollView;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Popup {

class Popup_UI_Lobby_Event_Banner_List
    : public eng::Cloneable<Popup_UI_Lobby_Event_Banner_List, UIKit::UICorvelPopup>,
      public Outgame::LobbyEvent::Banner_UI_Lobby_Event::IListener {
 public:
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;
  using Banner = Outgame::LobbyEvent::Banner_UI_Lobby_Event;

  // The openers: the lobby's event manager and the shop's special-product banner.
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickOpenEventPopup(const InfoRef& bannerInfo) = 0;
    virtual void OnClose() = 0;
  };

  static constexpr float UIUpdateInterval = 0.5f;

  // Set in the template.
  eng::ObjPtr<eng::ScrollView> BannerScrollRect;
  eng::ObjPtr<eng::SceneObject> EmptyBannerRoot;

  bool IgnoreTransparentBack() const override { return true; }
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  bool OnBackButton() override;

  // The listener outlives its showing of the popup (it is told OnClose at the exit).
  void Init(IListener* listener);
  // Rebuilds the list; the selected banner is moved to the front of the caller's list.
  void RefreshBannerList(std::vector<InfoRef>& eventBannerInfos,
                         Data::LobbyEventBannerType selectedEventType, int32_t selectedEventIndex);
  void PreventUpdate() { _canUpdate = false; }
  void ResumeUpdate() { _canUpdate = true; }

  void OnRefresh(bool useCachedInfo) override { (void)useCachedInfo; }
  void OnClickButton(const InfoRef& info) override { (void)info; }
  void OnClickImage(const InfoRef& info) override;

  const std::vector<eng::ObjPtr<Banner>>& Banners() const { return _bannerList; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ClearScroll();
  void AddEventBanner(const InfoRef& info);

  IListener* _listener = nullptr;
  bool _canUpdate = false;
  float _lastUpdateTime = 0.0f;
  std::vector<eng::ObjPtr<Banner>> _bannerList;
};

}  // namespace Corvel::UI::Popup
