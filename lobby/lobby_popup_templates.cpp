#include "lobby/lobby_popup_templates.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builder.h"
#include "lobby/container_ui_lobby_event_gauge.h"
#include "lobby/indicator_ui_lobby_event_banner.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/popup_ui_lobby_event_banner_list.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* BannerListPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BannerListPopupName);
  auto* popup = root->AddComponent<Popup::Popup_UI_Lobby_Event_Banner_List>();
  FixedText(root, "Text_Title", {0, 820}, {700, 100}, "Events");
  eng::SceneObject* view = UiBuilder::Node(root, "Scroll_Banners", {0, -40}, {1000, 1500});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  scroll->SetHorizontal(false);
  eng::SceneObject* content = UiBuilder::Node(view, "Content", {0, 0}, {1000, 1500});
  auto* stack = content->AddComponent<eng::VerticalLayoutGroup>();
  stack->SetChildAlignment(eng::TextAnchor::UpperCenter);
  stack->SetSpacing(20);
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  popup->BannerScrollRect = scroll;
  popup->EmptyBannerRoot =
      FixedText(root, "Text_No_Events", {0, 0}, {800, 100}, "No events right now")
          ->GetSceneObject();
  CloseButton(root, popup, {460, 820});
  return root;
}

eng::SceneObject* BannerLineIndicator() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, BannerLineIndicatorName, {0, 0}, {500, 12});
  auto* indicator = root->AddComponent<Indicator_UI_Lobby_Event_Banner_Line>();
  eng::SceneObject* track = UiBuilder::Node(root, "Track", {0, 0}, {500, 12});
  track->AddComponent<eng::Image>();
  indicator->IndicatorTrack = track->GetComponent<eng::LayoutRect>();
  eng::SceneObject* line = UiBuilder::Node(track, "Line", {0, 0}, {100, 12});
  line->AddComponent<eng::Image>();
  indicator->IndicatorLine = line->GetComponent<eng::LayoutRect>();
  return root;
}

eng::SceneObject* BannerDotIndicator(const std::string& dotGuid) {
  eng::SceneObject* root = UiBuilder::Node(nullptr, BannerDotIndicatorName, {0, 0}, {500, 40});
  auto* indicator = root->AddComponent<Indicator_UI_Lobby_Event_Banner_Dot>();
  indicator->ViewportRect = root->GetComponent<eng::LayoutRect>();
  eng::SceneObject* dots = UiBuilder::Node(root, "Dots", {0, 0}, {500, 40});
  indicator->IndicatorRoot = dots->GetComponent<eng::LayoutRect>();
  auto* grid = dots->AddComponent<eng::GridLayoutGroup>();
  grid->SetCellSize({24, 24});
  grid->SetSpacing({16, 0});
  indicator->Grid = grid;
  indicator->DotComponentPrefab = dotGuid;
  return root;
}

eng::SceneObject* BannerDot() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, BannerDotName, {0, 0}, {24, 24});
  auto* dot = root->AddComponent<Component_UI_Lobby_Event_Banner_Dot_Indicator>();
  dot->Selected = UiBuilder::Node(root, "Selected", {0, 0}, {24, 24});
  dot->Selected->AddComponent<eng::Image>();
  dot->Normal = UiBuilder::Node(root, "Normal", {0, 0}, {24, 24});
  dot->Normal->AddComponent<eng::Image>();
  return root;
}

eng::SceneObject* EventGaugeArea() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, EventGaugeAreaName, {0, 0}, {1000, 160});
  auto* area = root->AddComponent<Container_UI_Lobby_Event_Gauge>();
  area->EventGaugeRoot = UiBuilder::Node(root, "Gauges", {0, 0}, {1000, 160});
  return root;
}

eng::SceneObject* DepositExtra() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, DepositExtraName, {0, 60}, {300, 78});
  auto* extra = root->AddComponent<Info_UI_Deposit_Button_Extra>();
  extra->Root = root->GetComponent<eng::LayoutRect>();
  extra->CashbackRoot = UiBuilder::Node(root, "Cashback", {0, 0}, {300, 78});
  extra->CashbackRibbon = extra->CashbackRoot->GetComponent<eng::LayoutRect>();
  extra->CashbackRoot->AddComponent<eng::Image>();
  extra->CashbackLabelText =
      FixedText(extra->CashbackRoot.Get(), "Text_Label", {-60, 0}, {160, 70}, "Cashback");
  extra->CashbackValueText =
      UiBuilder::Text(extra->CashbackRoot.Get(), "Text_Value", {80, 0}, {120, 70});
  // One size for every parent: the ribbon's texts keep the template's sizes.
  Info_UI_Deposit_Button_Extra::Setting_UI_Cashback_Font_Size sizes;
  sizes.BaseLabelFontSize = 22;
  sizes.BaseValueFontSize = 26;
  extra->CashbackFontSizeSettingList = {sizes};
  extra->VipPointRoot = UiBuilder::Node(root, "VipPoint", {0, -70}, {300, 60});
  extra->VipPointValueText =
      UiBuilder::Text(extra->VipPointRoot.Get(), "Text_Value", {0, 0}, {300, 60});
  return root;
}

}  // namespace Corvel::UI::Templates
