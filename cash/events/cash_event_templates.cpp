/*
 * Builds six popups in code, each as a fresh tree under its own root panel. A builder adds the
 * popup component to the root first, then creates the child nodes and stores them in the
 * component's fields, so the popup can fill, show and hide them later. Clicks are wired through
 * Bound, which the label, page and close helpers are combined with. Texts that never change get
 * their localize key here, while the others are left for the popup to write. The builders share no
 * state, and the caller receives the root.
 */
#include "cash/events/cash_event_templates.h"

#include <memory>
#include <string>

#include "cash/events/cashback_installments.h"
#include "cash/events/cashback_payout_popups.h"
#include "cash/events/personal_cashback_popups.h"
#include "cash/events/popup_ui_cash_mine_help.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/ui_text.h"

namespace Corvel::Cash::Templates {

namespace cash_event_templates {

using eng::UiBuilder;

// A button calling the popup's handler while the popup lives.
template <class T, class Handler>
eng::Button* Bound(eng::Button* button, T* popup, Handler handler) {
  // The listener outlives this call, so it copies the handler and holds the popup through an
  // ObjPtr. Once the popup is gone Get gives null and a click does nothing.
  button->OnClick().AddListener([held = eng::ObjPtr<T>(popup), handler] {
    if (T* live = held.Get()) handler(*live);
  });
  return button;
}

// A button of 300 by 100 with its text in a child named "Label". A null key leaves that text
// without a localize key.
eng::Button* Labelled(eng::SceneObject* root, const char* name, eng::Vector2 at, const char* key) {
  eng::Button* button = UiBuilder::Button(root, name, at, {300, 100});
  eng::Label* label = UiBuilder::Text(button->GetSceneObject(), "Label", {0, 0}, {300, 80});
  if (key) UI::UIText(label).SetLocalizeKey(key);
  return button;
}

// A fixed text beside a value.
void Label(eng::SceneObject* root, const char* name, eng::Vector2 at, const char* key) {
  UI::UIText(UiBuilder::Text(root, name, at, {400, 80})).SetLocalizeKey(key);
}

// Every title has the same name and place, level with the close button at (420, 800).
void Title(eng::SceneObject* root, const char* key) {
  UI::UIText(UiBuilder::Text(root, "Text_Title", {0, 800}, {800, 80})).SetLocalizeKey(key);
}

// The close button, named after its popup: several may be open at once.
template <class T>
void Close(eng::SceneObject* root, T* popup) {
  // The root must already carry its final name: "Popup_UI_Cash_Back" gives
  // "Button_Popup_UI_Cash_Back_Close".
  const std::string name = "Button_" + root->Name() + "_Close";
  Bound(UiBuilder::Button(root, name, {420, 800}, {100, 100}), popup,
        [](T& live) { live.Remove(); });
}

// The page buttons of the help: each a node the popup shows and hides, holding the button.
eng::SceneObject* PageButton(eng::SceneObject* root, const char* name, eng::Vector2 at,
                             const char* key, Popup_UI_Cash_Mine_Help* popup,
                             void (Popup_UI_Cash_Mine_Help::*handler)()) {
  // The holder takes the position and the button sits at its centre, so hiding the holder hides
  // the button and label together. "Button_Mine_Help_Next" gets the holder
  // "Button_Mine_Help_Next_Root".
  eng::SceneObject* holder = UiBuilder::Node(root, std::string(name) + "_Root", at, {300, 100});
  // Bound calls its handler as a function of the popup, which a member pointer can't be, so the
  // lambda makes the call.
  Bound(Labelled(holder, name, {0, 0}, key), popup,
        [handler](Popup_UI_Cash_Mine_Help& live) { (live.*handler)(); });
  return holder;
}

}  // namespace cash_event_templates

using namespace cash_event_templates;

// Builds the help in the order its parts depend on: the page nodes, the animator whose clips
// address those nodes by name, the table of text keys, then the navigation buttons.
// CashMineHelpPages drives the pages, dots, clips and text rows alike.
eng::SceneObject* CashMineHelp() {
  using Shared::ENTRY_FEE_TYPE;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CashMineHelpName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Help>();
  Title(root, "cashmine_help_popup_title");
  for (int p = 0; p < CashMineHelpPages; ++p) {
    // The view is filled completely before push_back, because the list keeps a copy and later
    // changes to this local wouldn't reach it.
    Page_UI_Cash_Mine_Help view;
    view.Page = p;
    view.Root = UiBuilder::Node(root, "Page_" + std::to_string(p), {0, 200}, {1000, 900});
    // The cash and gem pictures lie on the same spot, so a page that showed both would draw one
    // over the other.
    view.HelpImageCash = UiBuilder::Node(view.Root.Get(), "Image_Cash", {0, 200}, {600, 400});
    view.HelpImageCash->AddComponent<eng::Image>();
    view.HelpImageGem = UiBuilder::Node(view.Root.Get(), "Image_Gem", {0, 200}, {600, 400});
    view.HelpImageGem->AddComponent<eng::Image>();
    view.DescText1 = UiBuilder::Text(view.Root.Get(), "Text_Desc_1", {0, -150}, {800, 120});
    view.DescText2 = UiBuilder::Text(view.Root.Get(), "Text_Desc_2", {0, -300}, {800, 120});
    // The same function names the animator state below, which keeps the page and its state in
    // step.
    view.PageAnim = CashMineHelpPageAnim(p);
    popup->PageUIList.push_back(view);
    // The dots stand at x -60, 0 and 60 for the three pages. The -60 centres exactly three, so
    // another page count needs another start.
    popup->DotList.push_back(
        UiBuilder::Node(root, "Dot_" + std::to_string(p), {-60.0f + 60 * p, -420}, {30, 30}));
  }
  // Each page slides its picture in as it is shown.
  auto pageIn = std::make_shared<eng::AnimatorController>("Mine_Help_Pages");
  for (int p = 0; p < CashMineHelpPages; ++p) {
    // Nodes count from 0 and states from 1: the state "Mine_Help_Page_1" moves the node "Page_0".
    auto clip = std::make_shared<eng::AnimationClip>(CashMineHelpPageAnim(p));
    // The path must match the name given to the page node above. Only the horizontal scale is
    // animated, from 0.9 to full size.
    clip->SetCurve("Page_" + std::to_string(p), eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, 0.9f, 0.2f, 1));
    pageIn->AddState(CashMineHelpPageAnim(p), clip);
  }
  // The animator sits on the root because the curve paths name the root's children.
  popup->Anim = root->AddComponent<eng::Animator>();
  popup->Anim->SetRuntimeAnimatorController(pageIn);
  // Each page reads its texts by the entry fee the help opens for; a fee without its own row
  // takes the row of NONE.
  for (int p = 0; p < CashMineHelpPages; ++p) {
    // Text keys count from 1 while the row's page index counts from 0, so page 0 reads
    // "cashmine_help_popup_desc_1".
    const std::string page = std::to_string(p + 1);
    // Three rows for each page, nine in all. The CASH and GEM rows repeat the first key of the
    // NONE row and add a second of their own, such as "cashmine_help_popup_desc_cash_1".
    popup->PageInfoList.push_back(
        {p, ENTRY_FEE_TYPE::NONE, "cashmine_help_popup_desc_" + page, ""});
    popup->PageInfoList.push_back({p, ENTRY_FEE_TYPE::CASH, "cashmine_help_popup_desc_" + page,
                                   "cashmine_help_popup_desc_cash_" + page});
    popup->PageInfoList.push_back({p, ENTRY_FEE_TYPE::GEM, "cashmine_help_popup_desc_" + page,
                                   "cashmine_help_popup_desc_gem_" + page});
  }
  // Next exists twice, once centred on its own and once small at the right of Previous. Both call
  // OnClickNext and use the same text key.
  popup->NextButtonBig =
      PageButton(root, "Button_Mine_Help_Next_Big", {0, -600}, "cashmine_help_popup_next_button",
                 popup, &Popup_UI_Cash_Mine_Help::OnClickNext);
  popup->PrevButtonSmall =
      PageButton(root, CashMineHelpPrevButtonName, {-200, -600}, "cashmine_help_popup_prev_button",
                 popup, &Popup_UI_Cash_Mine_Help::OnClickPrev);
  popup->NextButtonSmall =
      PageButton(root, CashMineHelpNextButtonName, {200, -600}, "cashmine_help_popup_next_button",
                 popup, &Popup_UI_Cash_Mine_Help::OnClickNext);
  // Built like a page button, but its click removes the popup instead of turning a page. It shares
  // the place (200, -600) with the small Next, so the two would overlap if both were shown.
  eng::SceneObject* ok = UiBuilder::Node(root, "Button_Mine_Help_Ok_Root", {200, -600}, {300, 100});
  Bound(Labelled(ok, CashMineHelpOkButtonName, {0, 0}, "cashmine_help_popup_ok_button"), popup,
        [](Popup_UI_Cash_Mine_Help& live) { live.Remove(); });
  // The field holds the holder, not the button, as the other navigation fields do.
  popup->OkButtonSmall = ok;
  Close(root, popup);
  return root;
}

// Builds the offer popup. BeforePay and the mileage text share the place (0, 400), so they are
// alternatives: shown together they would overlap. Only the title and the BeforePay text have
// fixed keys; the mileage, rates, description, button text and remaining time are handed over as
// empty slots for the popup.
eng::SceneObject* CashbackOffer() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CashbackOfferName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Back_Event>();
  Title(root, "personal_Cashback_popup_title");
  popup->BeforePay = UiBuilder::Node(root, "BeforePay", {0, 400}, {800, 200});
  UI::UIText(UiBuilder::Text(popup->BeforePay.Get(), "Text_Before_Pay", {0, 0}, {800, 120}))
      .SetLocalizeKey("personal_Cashback_popup_desc_before_pay");
  popup->CurrentMileageText = UiBuilder::Text(root, "Text_Mileage", {0, 400}, {800, 120});
  popup->MileageRateText = UiBuilder::Text(root, "Text_Mileage_Rate", {0, 250}, {800, 80});
  popup->InstallmentsCashbackRateText =
      UiBuilder::Text(root, "Text_Installments_Rate", {0, 150}, {800, 80});
  popup->SubDescText = UiBuilder::Text(root, "Text_Sub_Desc", {0, 0}, {800, 120});
  eng::Button* tip = UiBuilder::Button(root, CashbackTooltipButtonName, {360, 150}, {80, 80});
  // The popup gets the button's rectangle rather than the button, so this relies on the button's
  // object having a LayoutRect.
  popup->TooltipButtonRoot = tip->GetSceneObject()->GetComponent<eng::LayoutRect>();
  Bound(tip, popup, [](Popup_UI_Cash_Back_Event& live) { live.OnClickTooltipInfo(); });
  // Labelled isn't used here because the popup needs the label itself, as ButtonText, and Labelled
  // returns only the button.
  eng::Button* collect = UiBuilder::Button(root, CashbackCollectButtonName, {0, -400}, {300, 100});
  popup->ButtonText = UiBuilder::Text(collect->GetSceneObject(), "Label", {0, 0}, {300, 80});
  popup->Reward_CollectButton = collect;
  // The time text is a child of this node, so hiding the node hides the text with it.
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTime", {0, 600}, {600, 80});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "Text_Remain_Time", {0, 0}, {600, 80});
  Close(root, popup);
  return root;
}

// Builds the collect popup, which has neither a title nor a close button, since its end comes from
// the animation and not from a click.
eng::SceneObject* CashbackCollect() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CashbackCollectName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Back_Collect>();
  // The globe grows in as the cash is collected or drawn; the popup closes when it has.
  eng::SceneObject* globe = UiBuilder::Node(root, "Glass_Globe", {0, 200}, {600, 600});
  globe->AddComponent<eng::Image>();
  auto grow = std::make_shared<eng::AnimationClip>("Glass_Globe_Grow");
  // Both axes follow the same curve from 0 to 1, so the globe keeps its proportions while it
  // grows.
  grow->SetCurve("", eng::AnimatedProperty::LocalScaleX, eng::AnimationCurve::Linear(0, 0, 1, 1));
  grow->SetCurve("", eng::AnimatedProperty::LocalScaleY, eng::AnimationCurve::Linear(0, 0, 1, 1));
  auto controller = std::make_shared<eng::AnimatorController>("Glass_Globe");
  // The two states share one clip, so a change to the growth affects collecting and drawing alike.
  controller->AddState("CollectState", grow);
  controller->AddState("DrawState", grow);
  popup->Anim = globe->AddComponent<eng::Animator>();
  popup->Anim->SetRuntimeAnimatorController(controller);
  // The state names must repeat those given to AddState above, or the popup would ask the animator
  // for a state it doesn't have.
  popup->AnimInfoList = {{0, "CollectState", "S_CASHBACK_COLLECT"},
                         {1, "DrawState", "S_CASHBACK_DRAW"}};
  UI::UIText(UiBuilder::Text(root, "Text_Collect", {0, -300}, {800, 120}))
      .SetLocalizeKey("personal_Cashback_collect_popup_text");
  return root;
}

// Builds the payout choice: three lines of a fixed label at the left and a value at the right, the
// table of installments, and one button for each way of being paid. The values and the rows' texts
// are left for the popup to write.
eng::SceneObject* CashbackChoose() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CashbackChooseName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Back_Choose_Bonus>();
  Title(root, "personal_Cashback_choose_bonus_title");
  Label(root, "Text_Mileage_Label", {-200, 600}, "personal_Cashback_choose_bonus_now_text");
  popup->MileageText = UiBuilder::Text(root, "Text_Mileage", {200, 600}, {400, 80});
  Label(root, "Text_Bonus_Mileage_Label", {-200, 500},
        "personal_Cashback_choose_bonus_installments_text");
  popup->BonusMileageText = UiBuilder::Text(root, "Text_Bonus_Mileage", {200, 500}, {400, 80});
  Label(root, "Text_Bonus_Rate_Label", {-200, 400}, "personal_Cashback_choose_bonus_rate_text");
  popup->BonusRateText = UiBuilder::Text(root, "Text_Bonus_Rate", {200, 400}, {400, 80});
  eng::Button* info =
      UiBuilder::Button(root, "Button_Cash_Back_Installments_Info", {360, 400}, {80, 80});
  // Kept as a rectangle, like the offer's tooltip button.
  popup->InfoButtonRect = info->GetSceneObject()->GetComponent<eng::LayoutRect>();
  Bound(info, popup, [](Popup_UI_Cash_Back_Choose_Bonus& live) { live.OnClickInstallmentsInfo(); });
  for (int i = 0; i < CashbackInstallmentRows; ++i) {
    List_UI_Cash_Back_Choose_Bonus row;
    // Four rows stand at y 250, 150, 50 and -50. Each is 90 high on a step of 100, which leaves a
    // gap of 10 and keeps the last row clear of the buttons at -400.
    row.Root = UiBuilder::Node(root, "Row_" + std::to_string(i), {0, 250.0f - 100 * i}, {800, 90});
    row.RoundText = UiBuilder::Text(row.Root.Get(), "Text_Round", {-200, 0}, {380, 80});
    row.BonusText = UiBuilder::Text(row.Root.Get(), "Text_Bonus", {200, 0}, {380, 80});
    // The list stores a copy, so the row is pushed only after its texts are set.
    popup->InstallmentInfoList.push_back(row);
  }
  // The two payout buttons stand at x -180 and 180; at 300 wide each, they leave 60 between them.
  Bound(Labelled(root, CashbackInstallmentsButtonName, {-180, -400},
                 "personal_Cashback_choose_bonus_installments_button"),
        popup, [](Popup_UI_Cash_Back_Choose_Bonus& live) { live.OnClickCollectInstallments(); });
  Bound(Labelled(root, CashbackImmediatelyButtonName, {180, -400},
                 "personal_Cashback_choose_bonus_immediately_button"),
        popup, [](Popup_UI_Cash_Back_Choose_Bonus& live) { live.OnClickCollectImmediately(); });
  Close(root, popup);
  return root;
}

// Builds the second confirmation of the immediate payout. It shows the mileage and the bonus
// mileage again, the first under the same label key as the payout choice, so a change to that text
// shows in both popups.
eng::SceneObject* CashbackReconfirm() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CashbackReconfirmName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Back_Reconfirm>();
  Title(root, "personal_Cashback_reconfirm_title");
  Label(root, "Text_Mileage_Label", {-200, 400}, "personal_Cashback_choose_bonus_now_text");
  popup->MileageText = UiBuilder::Text(root, "Text_Mileage", {200, 400}, {400, 80});
  Label(root, "Text_Bonus_Mileage_Label", {-200, 300},
        "personal_Cashback_reconfirm_installments_text");
  popup->BonusMileageText = UiBuilder::Text(root, "Text_Bonus_Mileage", {200, 300}, {400, 80});
  // The handler has the same name as the one in the payout choice but belongs to this popup's own
  // class.
  Bound(
      Labelled(root, CashbackReconfirmButtonName, {0, -400}, "personal_Cashback_reconfirm_button"),
      popup, [](Popup_UI_Cash_Back_Reconfirm& live) { live.OnClickCollectImmediately(); });
  Close(root, popup);
  return root;
}

// Builds the ready popup, whose rows must each be able to show any of three states. Instead of
// restyling one text, every row carries a full group of texts for each state, and the State field
// tells the popup which group is which.
eng::SceneObject* CashbackBonusReady() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CashbackBonusReadyName);
  auto* popup = root->AddComponent<Popup_UI_Cash_Back_Bonus_Ready>();
  Title(root, "personal_Cashback_bonus_ready_title");
  popup->MileageText = UiBuilder::Text(root, "Text_Mileage", {0, 600}, {800, 80});
  for (int i = 0; i < 3; ++i) {
    // Three nodes at x -60, 0 and 60. Their number is fixed here and doesn't follow
    // CashbackInstallmentRows.
    popup->InstallmentsCounts.push_back(
        UiBuilder::Node(root, "Count_" + std::to_string(i), {-60.0f + 60 * i, 500}, {40, 40}));
  }
  for (int i = 0; i < CashbackInstallmentRows; ++i) {
    List_UI_Cash_Back_Bonus_Ready row;
    // The rows start 100 higher than in the payout choice: 350, 250, 150 and 50.
    row.Root = UiBuilder::Node(root, "Row_" + std::to_string(i), {0, 350.0f - 100 * i}, {800, 90});
    // The three groups of a row all lie at its centre, so just one should be visible at a time.
    // Four rows make twelve groups.
    for (BonusState state : {BonusState::Recived, BonusState::Current, BonusState::NotReceived}) {
      Text_UI_Cash_Back_Bonus_Ready group;
      group.State = state;
      // The node's name carries the enum's number, so reordering BonusState renames these nodes.
      group.Root = UiBuilder::Node(
          row.Root.Get(), "State_" + std::to_string(static_cast<int>(state)), {0, 0}, {800, 90});
      group.RoundText = UiBuilder::Text(group.Root.Get(), "Text_Round", {-200, 0}, {380, 80});
      group.BonusText = UiBuilder::Text(group.Root.Get(), "Text_Bonus", {200, 0}, {380, 80});
      row.BonusReadyTextList.push_back(group);
    }
    // Pushed last, once the row holds all its groups, as the list keeps a copy.
    popup->BonusReadyTextList.push_back(row);
  }
  eng::Button* info =
      UiBuilder::Button(root, "Button_Cash_Back_Installments_Info", {360, 600}, {80, 80});
  popup->InfoButtonRect = info->GetSceneObject()->GetComponent<eng::LayoutRect>();
  Bound(info, popup, [](Popup_UI_Cash_Back_Bonus_Ready& live) { live.OnClickInstallmentsInfo(); });
  // Collecting here calls OnClickCollect; there is no choice between payouts in this popup.
  Bound(Labelled(root, CashbackReadyCollectButtonName, {0, -400},
                 "personal_Cashback_bonus_ready_button"),
        popup, [](Popup_UI_Cash_Back_Bonus_Ready& live) { live.OnClickCollect(); });
  Close(root, popup);
  return root;
}

}  // namespace Corvel::Cash::Templates
