// The type-specific body of a lobby event banner: it draws the banner's record and hands taps on
// its picture and its button to the banner that holds it. Kinds of banners derive from it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"

namespace Corvel::UI {

enum class EventBannerState : int32_t { None = 0, Progressing = 1, Complete = 2, Expired = 3, Finished = 4, Hide = 5 };
enum class BannerParentType : int32_t { Container = 0, ListPopup = 1 };

class Desc_UI_Lobby_Event_Banner : public eng::Cloneable<Desc_UI_Lobby_Event_Banner> {
 public:
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickImage() = 0;
    virtual void OnClickBannerButton() = 0;
  };

  // The listener is the banner holding this body; it outlives it.
  virtual void Init(IListener* listener, BannerParentType parentType, InfoRef info) {
    _listener = listener;
    _parentType = parentType;
    _info = std::move(info);
  }
  // The banner's state changed to one the body draws differently (a finished event, say).
  virtual void RefreshDesc(EventBannerState state) { _lastState = state; }

  void OnClickImage() {
    if (_listener) _listener->OnClickImage();
  }
  void OnClickBannerButton() {
    if (_listener) _listener->OnClickBannerButton();
  }

  const InfoRef& Info() const { return _info; }
  EventBannerState LastRefreshedState() const { return _lastState; }

 protected:
  IListener* _listener = nullptr;
  BannerParentType _parentType = BannerParentType::Container;
  InfoRef _info;
  EventBannerState _lastState = EventBannerState::None;
};

}  // namespace Corvel::UI
