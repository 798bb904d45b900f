/*
 * Builds the rolling VIP strip in code: a scroll view whose content holds the lounge panel and the
 * rank panel, with a snap view and a lock mark on the same root. The small helpers create the
 * nodes and captions, the two panel functions add a component and fill in its references, and
 * AddVipRollingStrip ties the results to the strip. Parts that depend on the player's or the
 * server's state start hidden, ready for the components to switch.
 */
#include "lobby/vip_strip_template.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/ui_builder.h"
#include "lobby/rolling_ui_lobby_vip.h"
#include "lobby/vip_lobby_views.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/windows/top_common_menu.h"

namespace Corvel::Lobby::Templates {

namespace vip_strip_template {

using eng::UiBuilder;

// One size serves the strip, its content and both panels, so a panel fills the strip's whole view.
constexpr float kWidth = 120;
constexpr float kHeight = 110;

eng::SceneObject* Panel(eng::LayoutRect* content, const std::string& name) {
  return UiBuilder::Node(content->GetSceneObject(), name, {0, 0}, {kWidth, kHeight});
}

eng::Label* Caption(eng::SceneObject* parent, const std::string& name, const std::string& text) {
  eng::Label* label = UiBuilder::Text(parent, name, {0, -30}, {kWidth, 40});
  label->SetText(text);
  return label;
}

// The lounge's switch: "VIP" for no tier, "VIP Lounge" with one.
UI::Lounge_UI_Lobby_VIP* LoungePanel(eng::LayoutRect* content) {
  // The two states are sibling nodes, each with its own caption, so switching means activating one
  // and hiding the other. The captions share a name, which makes the parent node part of finding
  // the right one.
  eng::SceneObject* panel = Panel(content, "Panel_Lounge");
  auto* lounge = panel->AddComponent<UI::Lounge_UI_Lobby_VIP>();
  lounge->onGameObject = UiBuilder::Node(panel, "On", {0, 0}, {kWidth, kHeight});
  Caption(lounge->onGameObject.Get(), "Text_Lounge", "VIP Lounge");
  lounge->offGameObject = UiBuilder::Node(panel, "Off", {0, 0}, {kWidth, kHeight});
  Caption(lounge->offGameObject.Get(), "Text_Lounge", "VIP");
  // The strip starts in the state without a tier: "VIP" is visible and "VIP Lounge" is hidden.
  lounge->onGameObject->SetActive(false);
  return lounge;
}

// The rank badge: its background, the tier's icon with the rank's name, or the unlock
// condition without an icon.
UI::Lobby::CommonTop::Rank_UI_Lobby_VIP* RankPanel(eng::LayoutRect* content) {
  eng::SceneObject* panel = Panel(content, VipRankBadgeName);
  auto* badge = panel->AddComponent<UI::Lobby::CommonTop::Rank_UI_Lobby_VIP>();
  badge->_BG = UiBuilder::Node(panel, "BG", {0, 0}, {kWidth, kHeight})->AddComponent<eng::Image>();
  eng::SceneObject* rank = UiBuilder::Node(panel, "RankIcon", {0, 0}, {kWidth, kHeight});
  badge->RankIcon = rank;
  // The icon hangs under the RankIcon node, so hiding that node hides the icon and its marks as
  // well.
  auto* icon = UiBuilder::Node(rank, "Icon_VIP_Rank", {0, 15}, {60, 60})
                   ->AddComponent<UI::VIP::Component::Icon_UIVIP_Rank>();
  // The marks are added in tier order from 0 to 9, so a mark's position in _RankObjects equals its
  // tier number: position 4 holds "Rank_4" with the text "Tier 4".
  for (int tier = 0; tier <= 9; ++tier) {
    eng::SceneObject* mark =
        UiBuilder::Node(icon->GetSceneObject(), "Rank_" + std::to_string(tier), {0, 0}, {60, 60});
    mark->AddComponent<eng::Image>();
    // The tier's mark on its icon.
    UiBuilder::Text(mark, "Text_Tier", {0, 0}, {60, 60})->SetText("Tier " + std::to_string(tier));
    // The marks lie on top of one another at the same place and size, so they start hidden until
    // one is chosen.
    mark->SetActive(false);
    icon->_RankObjects.emplace_back(mark);
  }
  badge->_vipRankIcon = icon;
  // The rank's name, or for a player still locked out the condition that unlocks the lounge:
  // beside the icon, so that it shows in both.
  badge->RankName = UiBuilder::Text(panel, VipRankTextName, {0, -30}, {kWidth, 40});
  return badge;
}

}  // namespace vip_strip_template

// Returns null without building anything when there is no button. Otherwise the new nodes hang
// under the button, and the returned pointer refers to the component on the strip's root.
UI::Rolling_UI_Lobby_VIP* AddVipRollingStrip(eng::SceneObject* vipButton) {
  namespace detail = vip_strip_template;
  using eng::UiBuilder;
  if (!vipButton) return nullptr;
  eng::SceneObject* root =
      UiBuilder::Node(vipButton, VipRollingStripName, {0, 0}, {detail::kWidth, detail::kHeight});
  auto* strip = root->AddComponent<UI::Rolling_UI_Lobby_VIP>();
  auto* scroll = root->AddComponent<eng::ScrollView>();
  // The panels roll sideways, so vertical scrolling is switched off.
  scroll->SetVertical(false);
  eng::LayoutRect* content = eng::LayoutRect::Of(
      UiBuilder::Node(root, "Content", {0, 0}, {detail::kWidth, detail::kHeight}));
  content->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  scroll->SetContent(content);
  // The lounge panel is created before the rank panel, which makes the badge the second child of
  // the content. The strip keeps the two kinds in separate lists, here with one entry each.
  strip->_lounges.emplace_back(detail::LoungePanel(content));
  strip->_ranks.emplace_back(detail::RankPanel(content));
  strip->_scrollSnap = root->AddComponent<eng::SnapPageView>();
  // The lock hangs on the root and not on the content, so it stays in its corner while the panels
  // roll beneath it.
  eng::SceneObject* lock = UiBuilder::Node(root, "VIPLock", {40, 35}, {30, 30});
  lock->AddComponent<eng::Image>();
  lock->SetActive(false);
  strip->_VIPLock = lock;
  return strip;
}

}  // namespace Corvel::Lobby::Templates
