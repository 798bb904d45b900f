/*
 * Builds, in code, the object trees behind the lobby's event banner list, its strip indicators,
 * the event gauge and the deposit button's extra. Each builder starts from a root with no parent,
 * adds the component that drives the tree, then creates the child nodes and stores them in that
 * component's public fields. Those fields are the link between layout and behaviour, so a node
 * that is renamed still works, while one left unassigned is lost to its component. The builders
 * share no state and can run in any order; the caller receives the root.
 */
#include "lobby/lobby_popup_templates.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "lobby/container_ui_lobby_event_gauge.h"
#include "lobby/indicator_ui_lobby_event_banner.h"
#include "lobby/info_ui_deposit_button_extra.h"
#include "lobby/lobby_currency_effects.h"
#include "lobby/popup_ui_lobby_event_banner_list.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* BannerListPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, BannerListPopupName);
  auto* popup = root->AddComponent<Popup::Popup_UI_Lobby_Event_Banner_List>();
  FixedText(root, "Text_Title", {0, 820}, {700, 100}, "Events");
  eng::SceneObject* view = UiBuilder::Node(root, "Scroll_Banners", {0, -40}, {1000, 1500});
  auto* scroll = view->AddComponent<eng::ScrollView>();
  // Banners stack downwards, so sideways scrolling is switched off and a slanted drag cannot shift
  // the column.
  scroll->SetHorizontal(false);
  eng::SceneObject* content = UiBuilder::Node(view, "Content", {0, 0}, {1000, 1500});
  auto* stack = content->AddComponent<eng::VerticalLayoutGroup>();
  // Aligning to the top keeps a short list under the title instead of floating mid-view. The
  // spacing falls between neighbours: three banners have two gaps, 40 units in all.
  stack->SetChildAlignment(eng::TextAnchor::UpperCenter);
  stack->SetSpacing(20);
  scroll->SetContent(content->GetComponent<eng::LayoutRect>());
  popup->BannerScrollRect = scroll;
  // The field takes the label's whole scene object rather than the label, so the popup can show or
  // hide the note as a unit.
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
  // The line is a child of the track, so its position is relative to the track. At 100 units on a
  // 500-unit track it starts as a fifth of the width.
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
  // A 24-unit cell plus a 16-unit gap puts dots 40 units apart. Twelve dots take 12 * 24 + 11 * 16
  // = 464 of the row's 500 units; a thirteenth would need 504.
  grid->SetCellSize({24, 24});
  grid->SetSpacing({16, 0});
  indicator->Grid = grid;
  // No dot is made here. The indicator gets the GUID as text, so the dot template must be
  // registered under that same GUID.
  indicator->DotComponentPrefab = dotGuid;
  return root;
}

// Both looks share one rectangle and neither is switched off here, so showing the right one is
// left to the dot's component.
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

eng::SceneObject* EventGauge() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, "Gauge_UI_Lobby_Event", {0, 0}, {1000, 160});
  auto* gauge = root->AddComponent<Outgame::LobbyEvent::Gauge_UI_Lobby_Event>();
  // The counter the event's points fly to: the gauge itself, which fills as they land.
  auto* target = root->AddComponent<UIKit::Event_UI_Currency_Target>();
  target->Type = App::CurrencyEffectType::EventPoint;
  // The gauge's own root serves as both the end point and the active transform, so the target
  // needs no extra node.
  target->EndPoint = root->GetTransform();
  target->ActiveTransform = root->GetTransform();
  target->EventGuage = gauge;
  gauge->LobbyTabBgRoot = UiBuilder::Node(root, "Bg_LobbyTab", {0, 0}, {1000, 160});
  gauge->LeaderboardBgRoot = UiBuilder::Node(root, "Bg_Leaderboard", {0, 0}, {1000, 160});
  gauge->ResultTabBgRoot = UiBuilder::Node(root, "Bg_ResultTab", {0, 0}, {1000, 160});
  // The backgrounds are pictures that take no pointer hits themselves; taps belong to the button
  // made on the root below.
  for (eng::SceneObject* bg :
       {gauge->LobbyTabBgRoot.Get(), gauge->LeaderboardBgRoot.Get(), gauge->ResultTabBgRoot.Get()})
    bg->AddComponent<eng::Image>()->SetRaycastTarget(false);
  gauge->GaugeFx = UiBuilder::Node(root, "Fx_Gauge", {0, -20}, {800, 40});
  gauge->GaugeSlider =
      UiBuilder::Node(root, "Slider_Gauge", {0, -20}, {800, 40})->AddComponent<eng::Slider>();
  gauge->ProgressText = UiBuilder::Text(root, "Text_Progress", {0, -20}, {300, 40});
  gauge->TitleSubRoot = UiBuilder::Node(root, "TitleSub", {0, 40}, {800, 50});
  // The two labels are 400 wide and sit 400 apart, so they fill the 800-unit row side by side
  // without overlapping.
  gauge->TitleSub1 = UiBuilder::Text(gauge->TitleSubRoot.Get(), "Text_Sub1", {-200, 0}, {400, 50});
  gauge->TitleSub2 = UiBuilder::Text(gauge->TitleSubRoot.Get(), "Text_Sub2", {200, 0}, {400, 50});
  gauge->RoundDescText = UiBuilder::Text(root, "Text_Round", {-400, 40}, {200, 50});
  eng::SceneObject* collect = UiBuilder::Node(root, "Collect", {0, 100}, {400, 60});
  FixedText(collect, "Text_Collect", {0, 0}, {400, 60}, "Collect!");
  gauge->CollectMessageRoot = collect;
  // Each gauge gets a controller of its own, so changing one gauge's states leaves the others
  // alone. The clips are created with just a name and get no curves here.
  auto controller = std::make_shared<eng::AnimatorController>("Collect");
  controller->AddState("Default", std::make_shared<eng::AnimationClip>("Default"));
  controller->AddState("Notice", std::make_shared<eng::AnimationClip>("Notice"));
  auto* animator = collect->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  gauge->CollectAnim = animator;
  // Both keys must match the state names added to the controller above, letter for letter; rename
  // a state and its key together.
  gauge->CollectDefaultAnimKey = "Default";
  gauge->CollectNoticeAnimKey = "Notice";
  eng::SceneObject* prize = UiBuilder::Node(root, "Prize", {440, 0}, {120, 120});
  auto* amount = prize->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(prize, "Icon", {0, 10}, {80, 80})->AddComponent<eng::Image>();
  amount->Text = UiBuilder::Text(prize, "Text_Amount", {0, -40}, {120, 40});
  gauge->PrizeCurrencyAmount = amount;
  gauge->GemPrizeFx = UiBuilder::Node(prize, "Fx_Gem", {0, 0}, {120, 120});
  gauge->CashPrizeFx = UiBuilder::Node(prize, "Fx_Cash", {0, 0}, {120, 120});
  // The points just collected ("x3") over the bar, shown while they are added.
  eng::SceneObject* added = UiBuilder::Node(root, "AddEventPoint", {0, 60}, {200, 50});
  target->AddEventPointText = UiBuilder::Text(added, "Text_Add", {0, 0}, {200, 50});
  target->AddEventPointRoot = added->GetTransform();
  // Hidden once its label is built and both references are stored, so the call-out stays out of
  // sight until points are added.
  added->SetActive(false);
  // The whole gauge is its event's button: a tap opens the event's popup.
  UiBuilder::MakeButton(root)->OnClick().AddListener(
      [held = eng::ObjPtr<Outgame::LobbyEvent::Gauge_UI_Lobby_Event>(gauge)] {
        // The listener holds an object pointer, not a raw one, so a tap that arrives after the
        // gauge is destroyed does nothing.
        if (held) held->OnClick();
      });
  return root;
}

eng::SceneObject* DepositExtra() {
  eng::SceneObject* root = UiBuilder::Node(nullptr, DepositExtraName, {0, 60}, {300, 78});
  auto* extra = root->AddComponent<Info_UI_Deposit_Button_Extra>();
  extra->Root = root->GetComponent<eng::LayoutRect>();
  extra->CashbackRoot = UiBuilder::Node(root, "Cashback", {0, 0}, {300, 78});
  // Root and ribbon are two views of one node: its scene object for showing and hiding, its
  // rectangle for layout. Resizing the ribbon therefore resizes the cashback root.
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
  // Assigning the list replaces whatever it held, leaving exactly one entry.
  extra->CashbackFontSizeSettingList = {sizes};
  // The VIP part hangs below the ribbon. Half heights of 39 and 30 add up to 69 and the centres
  // are 70 apart, so one unit separates them; a taller ribbon needs this offset moved too.
  extra->VipPointRoot = UiBuilder::Node(root, "VipPoint", {0, -70}, {300, 60});
  extra->VipPointValueText =
      UiBuilder::Text(extra->VipPointRoot.Get(), "Text_Value", {0, 0}, {300, 60});
  return root;
}

}  // namespace Corvel::UI::Templates
