// One lobby event banner: filled for an event's banner info, refreshed with its timer, and
// handing a tap on its button or its picture to its listener. Created in the lobby's banner
// container or in the banner list popup.
#pragma once

#include <memory>

#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Corvel::Outgame::LobbyEvent {

class Banner_UI_Lobby_Event : public eng::Cloneable<Banner_UI_Lobby_Event> {
 public:
  enum class BannerParentType : int32_t { Container = 0, ListPopup = 1 };
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnRefresh(bool useCachedInfo) = 0;
    virtual void OnClickButton(const InfoRef& info) = 0;
    virtual void OnClickImage(const InfoRef& info) = 0;
  };

  // The listener outlives the banner (it is the banner's parent screen).
  void Init(IListener* listener, InfoRef info, BannerParentType parentType);
  // Refreshes the banner's timer and state.
  virtual void OnUpdate(bool forceUpdate);

  void OnClickButton();
  void OnClickImage();

  const InfoRef& Info() const { return _info; }
  BannerParentType ParentType() const { return _parentType; }
  int Updates() const { return _updates; }

 private:
  IListener* _listener = nullptr;
  InfoRef _info;
  BannerParentType _parentType = BannerParentType::Container;
  int _updates = 0;
};

}  // namespace Corvel::Outgame::LobbyEvent
