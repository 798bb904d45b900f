// The lobby event area's list of every banner: opened from a banner's tap with that banner first,
// rebuilt with the area, closed by a tab change; its listeners hear it open and close.
#include <memory>
#include <utility>
#include <vector>

#include "lobby/lobby_event_popup_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"

namespace Corvel::Outgame::LobbyEvent {

// Hears the bottom bar's tab changes for the area; leaves the bar when let go.
class Manager_Lobby_Event::TabChangeRelay final : public Lobby::ILobbyTabChangedListener {
 public:
  TabChangeRelay(Manager_Lobby_Event* owner, Lobby::Bottom_Common_Menu* menu)
      : _owner(owner), _menu(menu) {
    menu->AddTabChangedListener(this);
  }
  ~TabChangeRelay() override {
    if (Lobby::Bottom_Common_Menu* menu = _menu.Get()) menu->RemoveTabChangedListener(this);
  }
  TabChangeRelay(const TabChangeRelay&) = delete;
  TabChangeRelay& operator=(const TabChangeRelay&) = delete;
  void OnTabChanged(Lobby::eLobbyTabType) override { _owner->RemoveBannerListPopup(); }
  bool Follows(const Lobby::Bottom_Common_Menu* menu) const { return _menu.Get() == menu; }

 private:
  Manager_Lobby_Event* _owner;
  eng::ObjPtr<Lobby::Bottom_Common_Menu> _menu;
};

void Manager_Lobby_Event::AddTabChangedListener() {
  Lobby::Bottom_Common_Menu* menu = Lobby::Bottom_Common_Menu::Opened();
  if (!menu || (_tabChangeRelay && _tabChangeRelay->Follows(menu))) return;
  _tabChangeRelay = std::make_shared<TabChangeRelay>(this, menu);
}

void Manager_Lobby_Event::OnClickOpenBannerListPopup(
    const std::shared_ptr<Data::ILobbyEventBannerInfo>& bannerInfo) {
  if (!bannerInfo) return;
  const std::shared_ptr<bool> alive = _alive;
  LobbyEventPopupPorts::BannerListCallbacks callbacks;
  callbacks.onClick = [](const ILobbyEventBannerList::InfoRef& info) {
    Manager_Lobby_Event_Popup::Instance().OpenBannerPopup(info);
  };
  callbacks.onClose = [this, alive] {
    if (*alive) NotifyBannerListPopup(false);
  };
  std::shared_ptr<ILobbyEventBannerList> list =
      LobbyEventPopupPorts::OpenBannerList(std::move(callbacks));
  if (!list) return;
  _uiBannerListPopup = list;
  NotifyBannerListPopup(true);
  // A listener may have closed the list or let the area go.
  if (!*alive || _uiBannerListPopup != list) return;
  RefreshEventBannerListPopup(bannerInfo->EventBannerType(), bannerInfo->Index());
}

void Manager_Lobby_Event::RefreshEventBannerListPopup(Data::LobbyEventBannerType selectedType,
                                                      int32_t selectedIndex) {
  const std::shared_ptr<ILobbyEventBannerList> list = _uiBannerListPopup;
  if (!list || !list->IsActive()) return;
  auto banners = GetAllEventBannerInfoList(_currentLobbyClassificationType, nullptr);
  std::vector<ILobbyEventBannerList::InfoRef> shown =
      banners ? std::move(*banners) : std::vector<ILobbyEventBannerList::InfoRef>{};
  list->Refresh(shown, selectedType, selectedIndex);
}

void Manager_Lobby_Event::RemoveBannerListPopup() {
  std::shared_ptr<ILobbyEventBannerList> list = std::move(_uiBannerListPopup);
  if (list) list->Close();
}

}  // namespace Corvel::Outgame::LobbyEvent
