/*
 * Sets up a banner's button and its label, passes taps to a listener and rebuilds the layout,
 * either at once or at the end of the frame. Init stores the listener and then sets up the button,
 * whose text depends on the record's banner type.
 */
#include "lobby/desc_ui_lobby_event_banner.h"

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UI {

namespace desc_banner_detail {

// Waits for the end of the frame, then rebuilds the layout; holds only the rectangle, so a
// body destroyed meanwhile leaves nothing to touch.
eng::task::Task<void> RebuildAtEndOfFrame(eng::ObjPtr<eng::LayoutRect> root) {
  // root is taken by value, so the coroutine keeps its own copy while suspended. Waiting lets
  // changes made later in the same frame count in the layout.
  co_await eng::task::WaitForEndOfFrame();
  if (eng::LayoutRect* rect = root.Get()) Util::Extension::ForceRebuildLayoutImmediate(rect);
}

}  // namespace desc_banner_detail

void Desc_UI_Lobby_Event_Banner::Init(IListener* listener, BannerParentType bannerParentType,
                                      const InfoRef& bannerInfo) {
  _listener = listener;
  _bannerParentType = bannerParentType;
  SetBannerButton(bannerParentType, bannerInfo);
  if (DebugRoot) DebugRoot->SetActive(false);
}

void Desc_UI_Lobby_Event_Banner::SetBannerButton(BannerParentType bannerParentType,
                                                 const InfoRef& bannerInfo) {
  if (eng::Button* button = BannerButton.Get()) {
    // The handler holds an ObjPtr instead of this, so a tap after this object is destroyed does
    // nothing.
    const eng::ObjPtr<Desc_UI_Lobby_Event_Banner> self(this);
    Util::Extension::SetOnClickListener(button, [self] {
      if (Desc_UI_Lobby_Event_Banner* live = self.Get()) live->OnClickButton();
    });
    button->GetSceneObject()->SetActive(CanShowBannerButton(bannerParentType));
  }
  if (eng::Label* text = BannerButtonText.Get()) {
    text->SetText(Manager_Localize::Instance().GetString(GetButtonLocalKey(bannerInfo)));
  }
}

std::string Desc_UI_Lobby_Event_Banner::GetButtonLocalKey(const InfoRef& bannerInfo) const {
  if (!bannerInfo) return std::string();
  // SpecialProduct and BundleOffer share one key, so a BundleOffer record gives
  // "shop_item_deposit_text"; every other type takes the mission text.
  switch (bannerInfo->EventBannerType()) {
    case Data::LobbyEventBannerType::SpecialProduct:
    case Data::LobbyEventBannerType::BundleOffer:
      return "shop_item_deposit_text";
    default:
      return "mission_banner_button_text";
  }
}

void Desc_UI_Lobby_Event_Banner::OnClickImage() {
  if (_listener) _listener->OnClickImage();
}

void Desc_UI_Lobby_Event_Banner::OnClickButton() {
  if (_listener) _listener->OnClickBannerButton();
}

void Desc_UI_Lobby_Event_Banner::UpdateUILayout() {
  if (eng::LayoutRect* rect = Root.Get()) Util::Extension::ForceRebuildLayoutImmediate(rect);
}

void Desc_UI_Lobby_Event_Banner::UpdateUILayoutAsync() {
  // Nothing awaits the task, and only Root goes into it, so this object need not live until the
  // end of the frame.
  eng::task::Forget(desc_banner_detail::RebuildAtEndOfFrame(Root));
}

void Desc_UI_Lobby_Event_Banner::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(DebugRoot);
  remap.Remap(BannerButton);
  remap.Remap(BannerButtonText);
  // Taps do nothing until Init sets a listener again.
  _listener = nullptr;
}

}  // namespace Corvel::UI
