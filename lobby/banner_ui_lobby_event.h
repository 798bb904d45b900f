// One lobby event banner: its remaining time (days, one day, or hh:mm:ss), its closing-time
// alarm, its state (running, complete, expired, finished, hidden) with the completion mark,
// and taps on its button or its picture handed to its listener. Made by the lobby's banner strip
// or by the banner list popup; the type-specific body is its description component.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/time_span.h"
#include "lobby/desc_ui_lobby_event_banner.h"

namespace eng {
class Animator;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

class Banner_UI_Lobby_Event : public eng::Cloneable<Banner_UI_Lobby_Event>,
                              public Desc_UI_Lobby_Event_Banner::IListener {
 public:
  using BannerParentType = UI::BannerParentType;
  enum class TimeLimitState : int32_t { None = 0, Idle = 1, Alarm = 2 };
  using InfoRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnRefresh(bool useCachedInfo) = 0;
    virtual void OnClickButton(const InfoRef& info) = 0;
    virtual void OnClickImage(const InfoRef& info) = 0;
  };

  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> CompleteRoot;
  eng::ObjPtr<eng::SceneObject> RemainTimeRoot;
  eng::ObjPtr<eng::Label> RemainTimeText;
  std::string FinishedLocalKey = "zq_tour_icon_finished";
  eng::ObjPtr<Desc_UI_Lobby_Event_Banner> BannerDesc;
  bool UseTimeLimitAlarmAnimation = false;
  int32_t TimeLimitAlarmSecond = 600;
  eng::ObjPtr<eng::Animator> TimeLimitAlarmAnim;
  std::string TimeLimitIdleAnimation = "Idle";
  std::string TimeLimitAlarmAnimation = "Alarm";

  // A copy of the banner template of the GUID under parent. None, with the error logged, when
  // the template is missing (a resource map naming a banner the client does not ship) or holds
  // no banner: that one banner is left out, and whoever builds a row of banners goes on.
  static Banner_UI_Lobby_Event* MakeFromTemplate(const std::string& guid, eng::SceneObject* parent);

  // The listener outlives the banner (it is the banner's strip or popup).
  void Init(IListener* listener, InfoRef info, BannerParentType parentType);
  // Remaining time, alarm and state; forceUpdate draws the state even when unchanged.
  virtual void OnUpdate(bool forceUpdate);
  // Takes a new record of the same event and draws its body again.
  void RefreshEventInfo(InfoRef info);
  void SetBannerDesc(const InfoRef& info);
  bool IsTargetEvent(const InfoRef& info) const;
  EventBannerState GetBannerState() const;
  // A special product of the gem-shortage kind; it shows no remaining time.
  bool IsGemShortageProductBanner() const;
  bool IsExistRemainTime() const { return !IsGemShortageProductBanner(); }

  // Taps, from the body: the button is ignored in the banner list popup.
  void OnClickButton();
  void OnClickImage() override;
  void OnClickBannerButton() override { OnClickButton(); }

  const InfoRef& Info() const { return EventBannerInfo; }
  BannerParentType ParentType() const { return _bannerParentType; }
  EventBannerState PrevBannerState() const { return _prevBannerState; }
  TimeLimitState CurrentTimeLimitState() const { return _timeLimitState; }
  // How many updates the banner has run.
  int Updates() const { return _updates; }

  InfoRef EventBannerInfo;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowRemainTime(bool visible);
  void PlayTimeLimit(const std::string& key);

  rt::TimeSpan _remainTime;
  EventBannerState _prevBannerState = EventBannerState::None;
  BannerParentType _bannerParentType = BannerParentType::Container;
  TimeLimitState _timeLimitState = TimeLimitState::None;
  IListener* _listener = nullptr;
  int _updates = 0;
};

}  // namespace Corvel::UI

namespace Corvel::Outgame::LobbyEvent {
using Banner_UI_Lobby_Event = Corvel::UI::Banner_UI_Lobby_Event;
}  // namespace Corvel::Outgame::LobbyEvent
