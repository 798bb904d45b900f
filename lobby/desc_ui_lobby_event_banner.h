// The type-specific body of a lobby event banner: it draws the banner's record, shows the action
// button with its caption where the banner sits in the strip, and hands taps on its picture and
// its button to the banner that holds it. The kinds of banners derive from it (see
// desc_ui_lobby_event_banners.h); which one a banner has is up to its template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/info/lobby_event_banner.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

enum class EventBannerState : int32_t {
  None = 0,
  Progressing = 1,
  Complete = 2,
  Expired = 3,
  Finished = 4,
  Hide = 5
};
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

  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::SceneObject> DebugRoot;
  eng::ObjPtr<eng::Button> BannerButton;
  eng::ObjPtr<eng::Label> BannerButtonText;

  // The listener is the banner holding this body; it outlives it.
  virtual void Init(IListener* listener, BannerParentType bannerParentType,
                    const InfoRef& bannerInfo);
  // The banner's state changed to one the body draws differently (a finished event, say).
  virtual void RefreshDesc(EventBannerState eventBannerState) { (void)eventBannerState; }
  // The button shows only on banners of the strip (not in the banner list popup).
  virtual bool CanShowBannerButton(BannerParentType bannerParentType) const {
    return bannerParentType == BannerParentType::Container;
  }
  virtual std::string GetButtonLocalKey(const InfoRef& bannerInfo) const;
  virtual void SetDebugInfo(const InfoRef& bannerInfo) { (void)bannerInfo; }
  virtual void OnClickImage();
  virtual void OnClickButton();

  void SetBannerButton(BannerParentType bannerParentType, const InfoRef& bannerInfo);
  void UpdateUILayout();
  // Rebuilds the layout at the end of the frame.
  void UpdateUILayoutAsync();

  BannerParentType ParentType() const { return _bannerParentType; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

  BannerParentType _bannerParentType = BannerParentType::Container;
  IListener* _listener = nullptr;
};

}  // namespace Corvel::UI
