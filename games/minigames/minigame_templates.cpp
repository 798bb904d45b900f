/*
 * Builds the object trees of the mini-game screens and their smaller pieces in code: a root with
 * no parent, the component that runs it, then the children that component refers to. The public
 * functions hand their root back to the caller and start no play themselves. Other screens and
 * pieces are named only by the string ids passed in, which are stored on the components and not
 * loaded here. Small helpers make the buttons and currency amounts, so clicks and references are
 * wired the same way on the different screens. Child names matter where animation clips are built,
 * because the curves find their objects by path.
 */
#include "games/minigames/minigame_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/playable_director.h"
#include "engine/anim/timeline.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "games/minigames/bumblebee_ui.h"
#include "games/minigames/bumblebee_views.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/game_ui_roulette.h"
#include "games/minigames/roulette_machine.h"
#include "games/minigames/slice_ui_fruit.h"
#include "games/minigames/ui_mini_game.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/popups/controller_timeline.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/widgets/ping_pong_with_delay.h"
#include "ui/kit/windows/indicator_dot.h"

namespace Corvel::MiniGame::Templates {

namespace minigame_templates_detail {

using eng::UiBuilder;

// Passed once for the three card states together, so selecting, opening and closing share one
// duration.
constexpr float kCardTurnSeconds = 0.4f;
// Length of the shuffle's timeline asset, which is given no tracks here, so this number alone sets
// how long the shuffle lasts.
constexpr double kShuffleSeconds = 2.0;
const eng::Color kCashOutline(0.08f, 0.45f, 0.12f, 1);
const eng::Color kGemOutline(0.12f, 0.22f, 0.6f, 1);

// A button whose click reaches its owner while the owner lives.
template <class T>
eng::Button* ButtonFor(eng::SceneObject* object, T* owner, void (T::*action)()) {
  auto* button = UiBuilder::MakeButton(object);
  // The listener holds an ObjPtr and asks it for the owner at each click, so a click after the
  // owner is gone does nothing. T is deduced from both the owner and the method, and the two must
  // agree: for a method declared in a base class the caller has to cast the owner to that base
  // first, or the call does not compile.
  const eng::ObjPtr<T> target(owner);
  button->OnClick().AddListener([target, action] {
    if (T* live = target.Get()) (live->*action)();
  });
  return button;
}

// The bar's collect target: a collect's final value lands on the amount too, so a kind the
// client flies no pieces for still shows what the player now holds.
class Mission_Bar_Currency_Target final
    : public eng::Cloneable<Mission_Bar_Currency_Target, UIKit::Target_UI_Currency> {
 protected:
  void OnUpdateResultValueInternal(const rt::Decimal& value,
                                   const rt::Box& /*extraData*/) override {
    // Passes the final value to whatever listens to the update event. The extra data is dropped.
    OnUpdateValueEvent().Invoke(value);
  }
};

// Builds one currency button on the bar and fills two of the menu's fields in one call: the text
// through the reference, the target through the return value. The x is the button's centre
// measured from the bar's left edge, so Gem at 365 with a width of 220 covers 255 to 475, and Cash
// at 590 starts at 480. A new width here has to be matched by new x values in MissionTopMenu.
UIKit::Target_UI_Currency* Amount(eng::SceneObject* bar, Top_UI_Mission_Menu* menu,
                                  const std::string& currency, float x, UI::UIText& text,
                                  void (Top_UI_Mission_Menu::*action)(),
                                  UIKit::CurrencyEffectType type) {
  eng::SceneObject* button = eng::SceneObject::Create("Button_" + currency, bar);
  button->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0},
                                                     {220, 110});
  ButtonFor(button, menu, action);
  // With spanning anchors the size is an addition to the parent's own, so {0, 0} makes the text
  // fill the button.
  text.SetComponent(
      UiBuilder::Text(button, "Text_" + currency, {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  eng::SceneObject* place = eng::SceneObject::Create(currency + "Target", button);
  // Anchored to the button's left edge: a centre at 30 and a width of 60 cover the button's first
  // 60 units.
  place->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {30, 0},
                                                    {60, 60});
  auto* target = place->AddComponent<Mission_Bar_Currency_Target>();
  target->Type = type;
  // The target is its own end point, so moving this small object moves the place where collected
  // pieces arrive.
  target->EndPoint = place->GetTransform();
  // The amount is on screen while its button is.
  target->ActiveTransform = button->GetTransform();
  return target;
}

// An amount of a currency: its icon and its text.
UIKit::Amount_UI_Currency* CurrencyAmount(eng::SceneObject* parent, const std::string& name,
                                          eng::Vector2 at) {
  // Each call makes a fresh 260 by 80 node carrying the component, its icon and its text. The
  // icon, centred at -100 and 60 wide, reaches from -130 to -70, flush with the left edge.
  // Position and size are set here, while the value and the icon's picture are left to the
  // component's user.
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {260, 80});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(object, "Icon", {-100, 0}, {60, 60})->AddComponent<eng::Image>();
  amount->Text = UiBuilder::Text(object, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  return amount;
}

}  // namespace minigame_templates_detail

using namespace minigame_templates_detail;

eng::SceneObject* MissionTopMenu() {
  eng::SceneObject* root = eng::SceneObject::Create(MissionTopMenuName);
  // Anchored to both top corners, so the width of 0 means the parent's full width, and the bar
  // hangs 160 down from the top edge.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
  root->AddComponent<eng::CanvasGroup>();
  auto* bar = root->AddComponent<Top_UI_Mission_Menu>();
  using Type = UIKit::CurrencyEffectType;
  using Bar = Top_UI_Mission_Menu;
  eng::SceneObject* back = eng::SceneObject::Create("Button_MiniGame_Back", root);
  // The bar's items are placed by hand from its left edge. Back covers 10 to 110, the profile 115
  // to 245, the three amounts 255 to 925 and VIP 930 to 1050, so widening one means shifting those
  // to its right.
  back->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0},
                                                   {100, 110});
  bar->_BackButton = ButtonFor(back, bar, &Bar::OnClicked_Back);
  // The player's avatar and level, whose tap opens the profile change, as on the lobby's bar.
  eng::SceneObject* profile = eng::SceneObject::Create("Button_Profile", root);
  profile->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {180, 0},
                                                      {130, 110});
  // The cast is needed because the handler belongs to the base menu class: ButtonFor would
  // otherwise deduce two different types for its owner and its method.
  ButtonFor(profile, static_cast<UI::Top_Common_Menu*>(bar), &UI::Top_Common_Menu::OnClickedAvatar);
  bar->_uiAvatar = eng::LayoutRect::Of(
      UiBuilder::Node(profile, "Avatar", {65, 0}, {100, 110}, eng::UiAnchors::Point({0, 0.5f})));
  bar->_uiLevel = eng::LayoutRect::Of(
      UiBuilder::Node(profile, "Level", {65, 0}, {60, 110}, eng::UiAnchors::Point({0, 0.5f})));
  bar->_signUpTooltipTarget = profile->GetTransform();
  bar->GemTarget = Amount(root, bar, "Gem", 365, bar->_textGem, &Bar::OnClicked_Gem, Type::Gem);
  bar->CashTarget =
      Amount(root, bar, "Cash", 590, bar->_textCash, &Bar::OnClicked_Cash, Type::Cash);
  bar->TicketTarget =
      Amount(root, bar, "Ticket", 815, bar->_TicketText, &Bar::OnClicked_Ticket, Type::Ticket);
  // Both ticket fields point at one object, so a change made through either is seen through the
  // other. Replacing the target means setting both.
  bar->_TicketTarget = bar->TicketTarget;
  // The VIP banner, whose tap opens the lounge or says how to unlock it.
  eng::SceneObject* vip = eng::SceneObject::Create("VIP", root);
  vip->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {990, 0},
                                                  {120, 110});
  ButtonFor(vip, static_cast<UI::Top_Common_Menu*>(bar), &UI::Top_Common_Menu::OnClicked_VIP);
  bar->_vipRolling = eng::LayoutRect::Of(vip);
  eng::SceneObject* mask = UiBuilder::Stretched(root, "WithdrawMask");
  mask->AddComponent<eng::Image>();
  // The mask covers the whole bar, so it starts switched off and stays out of the way until
  // something activates it.
  mask->SetActive(false);
  bar->WithDrawPanelMask = mask;
  return root;
}

eng::SceneObject* LuckyCardGame(const std::string& topMenuGuid, const std::string& claimGuid) {
  // Stretched with a null parent gives a free root that fills whatever it is later placed under.
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, LuckyCardGameName);
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Game_UI_Lucky_Card>();
  popup->_MissionTopMenu = topMenuGuid;
  popup->AdvertisingRewardCollectionPopup = claimGuid;
  // Three rows of three cards.
  for (int i = 0; i < 9; ++i) {
    // The column is i % 3 - 1 and the row i / 3, divided as integers before the cast. Card 6 has i
    // = 5, so column 1 and row 1, which puts it at x = 300, y = 100. Steps of 300 and 400 leave
    // gaps of 40 between the 260 by 360 cards.
    const eng::Vector2 at{static_cast<float>(i % 3 - 1) * 300.0f,
                          500.0f - static_cast<float>(i / 3) * 400.0f};
    eng::SceneObject* object =
        UiBuilder::Node(root, "Card_" + std::to_string(i + 1), at, {260, 360});
    auto* card = object->AddComponent<LuckyCard>();
    // The button sits on the card's own object, so the whole face takes the press, and the click
    // goes to that card and not to the popup.
    card->_CardBtn = ButtonFor(object, card, &LuckyCard::OnSelectCard);
    // The card's turns: after a pick, face up, face down; the popup waits out the first.
    card->_animatorController = eng::AddStateAnimator(
        object, {card->_SelectOpen, card->_Open, card->_Close}, kCardTurnSeconds);
    // Has to be set before the outline, which is added to the object of this amount's text.
    card->_currencyAmount = CurrencyAmount(object, "Amount", {0, 0});
    // The amount's outline: green for cash, blue for gems.
    card->Common_Text_Currency =
        card->_currencyAmount->Text->GetSceneObject()->AddComponent<DX::TextMeshProOutline>();
    card->CashColor = kCashOutline;
    card->GemColor = kGemOutline;
    card->_Dim = UiBuilder::Stretched(object, "Dim");
    // The dim layer covers the whole card, so its image is kept out of pointer hits and a press
    // still reaches the card's button.
    card->_Dim->AddComponent<eng::Image>()->SetRaycastTarget(false);
    card->_FxObject = UiBuilder::Stretched(object, "Fx");
    // Cards are added in building order, so index 0 is Card_1 and index 8 is Card_9.
    popup->_luckyCards.push_back(card);
  }
  // The shuffle: once through, after which the cards take presses.
  eng::SceneObject* timeline = UiBuilder::Node(root, "Timeline_Shuffle", {0, 0}, {0, 0});
  auto* director = timeline->AddComponent<eng::PlayableDirector>();
  director->SetPlayableAsset(
      std::make_shared<eng::TimelineAsset>("LuckyCard_Shuffle", kShuffleSeconds));
  // With None, playback comes to an end after the asset's two seconds. A looping mode would never
  // reach that end, and a holding mode would stay on the last frame.
  director->SetExtrapolationMode(eng::DirectorWrapMode::None);
  // The timeline controller shares its object with the director, which is already there when the
  // controller is added.
  popup->_Controller_Timeline =
      timeline->AddComponent<DefaultNamespace::Timeline::Controller_Timeline>();
  eng::SceneObject* start = UiBuilder::Node(root, "Start", {0, -900}, {600, 160});
  popup->_GameStartCanvasGroup = start->AddComponent<eng::CanvasGroup>();
  // The ticket field holds the container, not the pressable button inside it, so switching the
  // container off hides button and price together.
  popup->ticketBtn = UiBuilder::Node(start, "Ticket", {0, 0}, {600, 160});
  eng::SceneObject* shuffle =
      UiBuilder::Node(popup->ticketBtn.Get(), "Button_LuckyCard_Start", {0, 0}, {400, 140});
  popup->_shuffleBtn = ButtonFor(shuffle, popup, &Game_UI_Lucky_Card::OnShuffle);
  popup->_ticketText.SetComponent(
      UiBuilder::Text(shuffle, "Text_LuckyCard_Price", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  // Lies on the same rectangle as Start but under its own canvas group, so the paid and the ad
  // start can be faded or shown separately.
  eng::SceneObject* startAd = UiBuilder::Node(root, "StartAd", {0, -900}, {600, 160});
  popup->_GameStartADCanvasGroup = startAd->AddComponent<eng::CanvasGroup>();
  popup->ticketAdBtn = UiBuilder::Node(startAd, "Button_LuckyCard_Ad", {0, 0}, {400, 140});
  ButtonFor(popup->ticketAdBtn.Get(), popup, &Game_UI_Lucky_Card::OnClickedWatchAD);
  popup->_maxRewardText = CurrencyAmount(root, "Text_LuckyCard_MaxReward", {0, 800});
  popup->_PickOnCard = UiBuilder::Node(root, "PickOnCard", {0, -750}, {600, 80});
  return root;
}

eng::SceneObject* RouletteGame(const std::string& topMenuGuid, const std::string& claimGuid,
                               const std::string& wedgeTemplate) {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, RouletteGameName);
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Game_UI_Roulette>();
  popup->_MissionTopMenu = topMenuGuid;
  popup->AdvertisingRewardCollectionPopup = claimGuid;
  using Id = Shared::MINIGAME_ID;
  // The order of this table sets three things at once: the order of the machines, the order of the
  // tabs, and the tabs' places from left to right.
  const std::pair<Id, const char*> kinds[] = {{Id::ROULETTE_BRONZE, "Bronze"},
                                              {Id::ROULETTE_SILVER, "Silver"},
                                              {Id::ROULETTE_GOLD, "Gold"}};
  // Tab position, moved on by 300 at the end of each pass: Bronze at -300, Silver at 0, Gold at
  // 300. A fourth kind would land at 600.
  float x = -300;
  for (const auto& [id, kind] : kinds) {
    // The popup lays the machines out on their arc; each wheel turns with its wedges.
    eng::SceneObject* object =
        UiBuilder::Node(root, std::string("Machine_Roulette_") + kind, {0, 300}, {800, 800});
    auto* machine = object->AddComponent<Machine_UI_Roulette>();
    // The wheel is a child of the machine and the only spin target, so turning it leaves the
    // machine's own object still. The rewards root hangs under the wheel for the same reason: what
    // is placed in it turns along.
    eng::SceneObject* wheel = UiBuilder::Node(object, "Wheel", {0, 0}, {800, 800});
    machine->SpinTargets = {eng::LayoutRect::Of(wheel)};
    machine->RewardRoot = UiBuilder::Node(wheel, "Rewards", {0, 0}, {800, 800});
    // Only the template's id is stored. The rewards root is still empty when this function
    // returns.
    machine->Reward_UI_RoulettePrefab = wedgeTemplate;
    // Machine and tab are stored in separate lists, both tagged with the same id, which is what
    // ties a tab to its machine.
    popup->Transfom_Machines.push_back({id, machine});
    eng::SceneObject* tab =
        UiBuilder::Node(root, std::string("Button_Roulette_") + kind, {x, -600}, {260, 120});
    eng::SceneObject* selected = UiBuilder::Stretched(tab, "Selected");
    // No tab is marked as selected until something switches its marker on.
    selected->SetActive(false);
    tab->AddComponent<eng::Image>();
    // The popup binds the tabs to their machines when it opens.
    popup->Define_Buttons.push_back({id, tab->AddComponent<eng::Button>(), selected});
    x += 300;
  }
  popup->ticketBtn = UiBuilder::Node(root, "Ticket", {0, -850}, {600, 160});
  eng::SceneObject* spin =
      UiBuilder::Node(popup->ticketBtn.Get(), "Button_Roulette_Spin", {0, 0}, {400, 140});
  ButtonFor(spin, popup, &Game_UI_Roulette::OnClickSpin);
  popup->TicketText.SetComponent(
      UiBuilder::Text(spin, "Text_Roulette_Price", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  popup->ticketAdBtn = UiBuilder::Node(root, "Button_Roulette_Ad", {0, -850}, {400, 140});
  ButtonFor(popup->ticketAdBtn.Get(), popup, &Game_UI_Roulette::OnClickedWatchAD);
  // The ad button lies over the ticket's place at {0, -850}, so it starts switched off and only
  // the ticket shows at first. The two should take turns.
  popup->ticketAdBtn->SetActive(false);
  eng::SceneObject* info = UiBuilder::Node(root, "Button_Roulette_Info", {450, 800}, {80, 80});
  ButtonFor(info, popup, &Game_UI_Roulette::OnClickGuide);
  popup->InfoButtonRect = eng::LayoutRect::Of(info);
  popup->maxRewardText.SetComponent(
      UiBuilder::Text(UiBuilder::Node(root, "Text_Roulette_MaxReward", {0, 800}, {600, 80}), "Text",
                      {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  return root;
}

eng::SceneObject* RouletteWedge() {
  eng::SceneObject* root = eng::SceneObject::Create(RouletteWedgeName);
  // Only the size is set, since position and angle depend on where the wedge ends up on a wheel.
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({160, 300});
  auto* wedge = root->AddComponent<Reward_UI_Roulette>();
  // The prize sits 250 above the wedge's centre, well past its own half height of 150. On a wedge
  // centred in an 800 wide wheel that is 250 out along a radius of 400.
  wedge->uICurrencyAmount = CurrencyAmount(root, "Text_Roulette_Prize", {0, 250});
  wedge->Shiny = UiBuilder::Stretched(root, "Shiny");
  // Both the shine and the grand prize mark start switched off, so a fresh wedge looks like an
  // ordinary one.
  wedge->Shiny->SetActive(false);
  wedge->GrandPrize = UiBuilder::Stretched(root, "GrandPrize");
  wedge->GrandPrize->SetActive(false);
  return root;
}

eng::SceneObject* Bumblebee(const std::string& topMenuGuid, const std::string& beeRewardGuid,
                            const std::string& guideGuid) {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, BumblebeeName);
  root->AddComponent<eng::Image>();
  auto* board = root->AddComponent<Bumblebee_UI>();
  board->_MissionTopMenu = topMenuGuid;
  board->BeePopup = beeRewardGuid;
  board->GuidePopup = guideGuid;
  ButtonFor(UiBuilder::Node(root, "Button_Bumblebee_Guide", {450, 800}, {80, 80}), board,
            &Bumblebee_UI::OnClickGuide);
  board->StageReward = CurrencyAmount(root, "Text_Bumblebee_StagePrize", {0, 800});
  board->TicketText.SetComponent(
      UiBuilder::Text(UiBuilder::Node(root, "Text_Bumblebee_Price", {0, -850}, {600, 80}), "Text",
                      {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  board->TicketLack = UiBuilder::Node(root, "TicketLack", {0, -930}, {600, 60});
  board->normalCost = UiBuilder::Node(root, "NormalCost", {0, -850}, {600, 80});
  board->AdCost = UiBuilder::Node(root, "Button_Bumblebee_Ad", {0, -850}, {400, 140});
  ButtonFor(board->AdCost.Get(), board, &Bumblebee_UI::OnClickedWatchAD);
  // Starts switched off because it shares its place with the price and the normal cost.
  board->AdCost->SetActive(false);
  // One effect object serves the whole board. It belongs to the root and not to a cell or stage,
  // so it has to be moved to the cell it is meant for.
  eng::SceneObject* fx = UiBuilder::Node(root, "CellFx", {0, 0}, {200, 200});
  board->CellFx = fx->AddComponent<CellFx>();
  // Makes a layer that fills the effect object and starts switched off, so the four layers can be
  // turned on one by one.
  auto hidden = [fx](const char* name) {
    eng::SceneObject* object = UiBuilder::Stretched(fx, name);
    object->SetActive(false);
    return object;
  };
  board->CellFx->Disable = hidden("Disable");
  board->CellFx->Select = hidden("Select");
  board->CellFx->Fx = hidden("Fx");
  board->CellFx->Tips = hidden("Tips");
  // Rows of five cells across the board.
  for (int stage = 1; stage <= 3; ++stage) {
    // The name is part of the animation: the clips built further down find the holders by the
    // paths Stage_1 to Stage_3, so a rename here must be made there too. The three holders lie on
    // the same spot.
    eng::SceneObject* holder =
        UiBuilder::Node(root, "Stage_" + std::to_string(stage), {0, 100}, {1000, 1000});
    Bumblebee_UI::StageInfo info;
    info.Stage = stage;
    // Seven cells fill one row and two places of the next. Nineteen fill three rows and four
    // places of a fourth.
    const int cells = stage == 1 ? 7 : 19;
    for (int i = 0; i < cells; ++i) {
      // The column is i % 5 - 2 and the row i / 5. Cell 7 has i = 6, so column -1 and row 1, which
      // puts it at x = -190, y = 190. The step of 190 leaves 20 between cells 170 wide.
      const eng::Vector2 at{static_cast<float>(i % 5 - 2) * 190.0f,
                            380.0f - static_cast<float>(i / 5) * 190.0f};
      eng::SceneObject* object =
          UiBuilder::Node(holder, "Cell_" + std::to_string(i + 1), at, {170, 170});
      object->AddComponent<eng::Image>();
      auto* cell = object->AddComponent<Cell_Bumblebee>();
      eng::SceneObject* wavy = UiBuilder::Stretched(object, "Wavy");
      cell->BgFullWavy = wavy->AddComponent<Wavy_Image>();
      cell->BgFull = UiBuilder::Stretched(object, "BgFull");
      // The prize and the bee are both children of this node, so switching it off hides a cell's
      // whole content while its backgrounds stay.
      cell->RewardRoot = UiBuilder::Stretched(object, "RewardRoot");
      cell->Currency = CurrencyAmount(cell->RewardRoot.Get(), "Prize", {0, 0});
      cell->Bee = UiBuilder::Stretched(cell->RewardRoot.Get(), "Bee");
      info.Cells.emplace_back(cell);
    }
    // The info is copied into the list, so it is added only once its cells are complete. Cells
    // added to the local one afterwards would not reach the board. Stage n ends up at index n - 1.
    board->StageInfos.push_back(info);
  }
  // The stage changes on the overlay layer: the board folds away for a new stage, and a fresh
  // stage's cells grow into place (the first stage by the first clear state, the others by the
  // second).
  auto* animator = root->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("UI_Mission_Bumblebee");
  // A state without a clip moves nothing, which leaves the board as it is.
  controller->AddState("UI_Mission_Bumblebee_Idle", nullptr);
  // Puts the same keys on the x and y scale so a stage keeps its proportions. The keys are used
  // once for each axis, so they must not be moved away in the loop.
  const auto scaled = [](eng::AnimationClip& clip, const std::string& path,
                         std::vector<eng::Keyframe> keys) {
    for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY})
      clip.SetCurve(path, axis, eng::AnimationCurve::LinearKeys(keys));
  };
  // Shrinks all three holders from 1 to 0 in 0.2 seconds, so the one clip works whichever stage is
  // showing. It leaves them at 0, and the clear clips start from there.
  auto change = std::make_shared<eng::AnimationClip>("UI_Mission_Bumblebee_change");
  for (int stage = 1; stage <= 3; ++stage)
    scaled(*change, "Stage_" + std::to_string(stage), {{0.0f, 1.0f}, {0.2f, 0.0f}});
  controller->AddState(change->Name(), change);
  // With clear = 1 the inner loop covers stage 1 only, with clear = 2 it covers stages 2 and 3.
  // The scale grows from 0 to 1.1 at 0.4 seconds and settles at 1 by 0.6, a small overshoot before
  // rest.
  for (int clear = 1; clear <= 2; ++clear) {
    auto clip = std::make_shared<eng::AnimationClip>("UI_Mission_Bumblebee_change_clear_" +
                                                     std::to_string(clear));
    for (int stage = clear; stage <= (clear == 1 ? 1 : 3); ++stage)
      scaled(*clip, "Stage_" + std::to_string(stage), {{0.0f, 0.0f}, {0.4f, 1.1f}, {0.6f, 1.0f}});
    // The state takes the clip's own name, so the two cannot drift apart.
    controller->AddState(clip->Name(), clip);
  }
  animator->SetRuntimeAnimatorController(controller);
  board->BoardAnimator = animator;
  return root;
}

eng::SceneObject* BumblebeeGuide() {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, BumblebeeGuideName);
  root->AddComponent<eng::Image>();
  auto* guide = root->AddComponent<Guide_UI_Bumblebee>();
  // The four pictures side by side on a strip; each page's state slides the strip to its own.
  constexpr float kPageWidth = 900.0f;
  // The animator sits on this object, so the curve path is just "Strip". Moving the strip
  // elsewhere in the tree would break that path.
  eng::SceneObject* pages = UiBuilder::Node(root, "Pages", {0, 100}, {kPageWidth, 1200});
  eng::SceneObject* strip = UiBuilder::Node(pages, "Strip", {0, 0}, {kPageWidth, 1200});
  auto* animator = pages->AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Bumblebee_Howtoplay");
  // The page count comes from the guide component, so pages and states follow its Length.
  for (int32_t page = 1; page <= guide->Length; ++page) {
    const float x = static_cast<float>(page - 1) * kPageWidth;
    UiBuilder::Node(strip, "Page_" + std::to_string(page), {x, 0}, {kPageWidth, 1200})
        ->AddComponent<eng::Image>();
    // The state name is made with the guide's own format and the page number counted from 1, so
    // both sides can build the same name.
    auto clip = std::make_shared<eng::AnimationClip>(rt::Format(guide->AnimNameFormat, page));
    // Page 3 lies at x = 1800 on the strip, so its clip puts the strip at -1800 and the page comes
    // to the middle. Both ends of the curve hold the same value: the strip keeps that place for
    // the clip's whole quarter second.
    clip->SetCurve("Strip", eng::AnimatedProperty::LocalPositionX,
                   eng::AnimationCurve::Linear(0.0f, -x, 0.25f, -x));
    controller->AddState(clip->Name(), clip, page == 1);
  }
  animator->SetRuntimeAnimatorController(controller);
  guide->GuideAnimator = animator;
  // The page dots, made from the dot kept switched off beside them.
  eng::SceneObject* dots = UiBuilder::Node(root, "Indicator", {0, -620}, {300, 40});
  guide->Indicator = dots->AddComponent<::Indicator_Dot>();
  // The dots' parent. It starts empty and holds no dot of its own.
  guide->Indicator->Root = dots->GetTransform();
  eng::SceneObject* kept = UiBuilder::Node(root, "DotTemplate", {0, 0}, {40, 40});
  kept->SetActive(false);
  // The dot itself stays switched on and only its parent is off. A copy placed under the indicator
  // is therefore visible at once, with no need to activate it.
  eng::SceneObject* dot = UiBuilder::Node(kept, "Dot", {0, 0}, {40, 40});
  auto* unit = dot->AddComponent<Unit_Dot_Indicator>();
  unit->Normal = UiBuilder::Stretched(dot, "Normal");
  unit->Normal->AddComponent<eng::Image>();
  unit->Select = UiBuilder::Stretched(dot, "Select");
  unit->Select->AddComponent<eng::Image>();
  // Proto points into the switched off holder, so that holder has to live as long as dots are
  // still to be made.
  guide->Indicator->Proto = unit;
  guide->Prev = UiBuilder::Node(root, "Button_Bumblebee_Guide_Prev", {-300, -750}, {240, 120});
  ButtonFor(guide->Prev.Get(), guide, &Guide_UI_Bumblebee::OnClickPrev);
  guide->Next = UiBuilder::Node(root, "Button_Bumblebee_Guide_Next", {300, -750}, {240, 120});
  ButtonFor(guide->Next.Get(), guide, &Guide_UI_Bumblebee::OnClickNext);
  // Takes exactly the rectangle of Next, so the two can be swapped without moving anything, and
  // only one of them should show at a time.
  guide->Last = UiBuilder::Node(root, "Button_Bumblebee_Guide_OK", {300, -750}, {240, 120});
  ButtonFor(guide->Last.Get(), guide, &Guide_UI_Bumblebee::OnClickOk);
  return root;
}

eng::SceneObject* BeeReward() {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, BeeRewardName);
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Bee_UI_Bumblebee>();
  popup->Amount_UI_Currency = CurrencyAmount(root, "Text_Bee_Prize", {0, 200});
  // The two claims mirror each other around the middle: 400 wide at -250 and 250, they leave a gap
  // of 100. Each carries its own amount as a child, so hiding a button hides its number too.
  popup->BtnNormal = UiBuilder::Node(root, "Button_Bee_Claim", {-250, -300}, {400, 140});
  ButtonFor(popup->BtnNormal.Get(), popup, &Bee_UI_Bumblebee::Normal);
  popup->rewardNum.SetComponent(
      UiBuilder::Text(popup->BtnNormal.Get(), "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  popup->BtnAdsDouble = UiBuilder::Node(root, "Button_Bee_Claim_Ad", {250, -300}, {400, 140});
  ButtonFor(popup->BtnAdsDouble.Get(), popup, &Bee_UI_Bumblebee::WatchAds);
  popup->rewardDoubleNum.SetComponent(
      UiBuilder::Text(popup->BtnAdsDouble.Get(), "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  return root;
}

eng::SceneObject* FruitSlice(const std::string& topMenuGuid, const std::string& claimGuid,
                             const std::string& itemGuid) {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, FruitSliceName);
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Slice_UI_Fruit>();
  popup->_MissionTopMenu = topMenuGuid;
  popup->AdvertisingRewardCollectionPopup = claimGuid;
  // The fruit is nested so that its parts can move together or apart: this object carries the
  // animator and is the shake target, the parent inside it holds items, knives and orange, and
  // only the orange itself is scaled by the clips.
  eng::SceneObject* fruitObject = UiBuilder::Node(root, "Fruit", {0, 0}, {600, 600});
  auto* fruit = fruitObject->AddComponent<Orange_UI_Fruit_Slice>();
  fruit->FruitSlice_Item = itemGuid;
  fruit->_OrangeParent =
      eng::LayoutRect::Of(UiBuilder::Node(fruitObject, "OrangeParent", {0, 0}, {600, 600}));
  // Items, knives and orange all hang under this one object, so a turn applied to it carries stuck
  // knives and prizes round with the fruit.
  eng::SceneObject* turning = fruit->_OrangeParent->GetSceneObject();
  fruit->_itemParent =
      UiBuilder::Node(turning, "Items", {0, 0}, {600, 600})->AddComponent<eng::CanvasGroup>();
  fruit->_KnifeAttachParent =
      UiBuilder::Node(turning, "Knives", {0, 0}, {600, 600})->AddComponent<eng::CanvasGroup>();
  eng::SceneObject* orange = UiBuilder::Node(turning, "Orange", {0, 0}, {560, 560});
  // Half of the 560 wide orange, so the circle meets the edge of its rectangle. Change both
  // together.
  orange->AddComponent<eng::CircleCollider2D>()->SetRadius(280);
  fruit->_orange = orange;
  // The fruit's hit stages: the second item squeezes it, the third bursts it; the end of a play
  // brings it back whole.
  auto* fruitAnimator = fruitObject->AddComponent<eng::Animator>();
  auto fruitController = std::make_shared<eng::AnimatorController>("Orange_UI_Fruit_Slice");
  fruitController->AddState("Orange_Idle", nullptr);
  // Builds a clip that scales only the orange. The path starts from the object with the animator
  // and must match the node names above. Items and knives are siblings of the orange, so they keep
  // their size while it is squeezed.
  const auto orangeScale = [](const std::string& name, std::vector<eng::Keyframe> keys) {
    auto clip = std::make_shared<eng::AnimationClip>(name);
    for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY})
      clip->SetCurve("OrangeParent/Orange", axis, eng::AnimationCurve::LinearKeys(keys));
    return clip;
  };
  // The order is the order of the hits, and each name has to match a state added below. The first
  // has no clip, so the first hit changes nothing in the fruit's scale.
  fruit->_OrangeState = {"Orange_Peel", "Orange_Ball", "Orange_Squash"};
  fruitController->AddState("Orange_Peel", nullptr);
  fruitController->AddState(
      "Orange_Ball", orangeScale("Orange_Ball", {{0.0f, 1.0f}, {0.25f, 0.85f}, {0.5f, 1.0f}}));
  fruitController->AddState(
      "Orange_Squash", orangeScale("Orange_Squash", {{0.0f, 1.0f}, {0.3f, 1.2f}, {0.6f, 0.0f}}));
  // Holds the scale at 1. This is what undoes the burst, whose last key leaves the orange at 0.
  fruitController->AddState("Orange_End", orangeScale("Orange_End", {{0.0f, 1.0f}, {0.1f, 1.0f}}));
  // The parameter is declared before the two states that depend on it. Setting it to true leads to
  // Orange_End, setting it back to false leads to Orange_Idle.
  fruitController->AddBool("GameEnd", false);
  fruitController->AddBoolState("GameEnd", true, "Orange_End");
  fruitController->AddBoolState("GameEnd", false, "Orange_Idle");
  fruitAnimator->SetRuntimeAnimatorController(fruitController);
  fruit->_OrangeAnimator = fruitAnimator;
  popup->_sliceOrange = fruit;
  // The three knives are built on the same spot in the row, all at {0, 0}, so spreading them out
  // is left to whoever uses them.
  eng::SceneObject* row = UiBuilder::Node(root, "Knife_Row", {0, -900}, {200, 100});
  auto* shooter = row->AddComponent<Shooter_UI_Fruit_Slice_Knife>();
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* knife =
        UiBuilder::Node(row, "Knife_" + std::to_string(i + 1), {0, 0}, {16, 80});
    auto* area = knife->AddComponent<eng::BoxCollider2D>();
    area->SetFitToRect(true);
    // As a trigger the knife reports what it touches without being pushed by it. Fitting the box
    // to the rectangle keeps the two in step if the knife's size changes.
    area->SetIsTrigger(true);
    knife->AddComponent<Knife_UI_Fruit_Slice>()->_collider2D = area;
  }
  // Called after the loop, when the three knives already hang under the row. Called earlier, it
  // would run on an empty row.
  shooter->Collect();
  popup->_knifeShooter = shooter;
  popup->_Touch.SetComponent(
      UiBuilder::Text(UiBuilder::Node(root, "Text_FruitSlice_Touch", {0, -750}, {600, 80}), "Text",
                      {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  eng::SceneObject* title = UiBuilder::Node(root, "Title", {0, 700}, {800, 200});
  popup->_TitleCanvasGroup = title->AddComponent<eng::CanvasGroup>();
  // The banner is 120 high and split in two: the caption centred at 30 fills the upper 60, the
  // amount at -30 the lower 60. Hiding this node hides both.
  popup->_RewardRoot = UiBuilder::Node(title, "Banner_FruitSlice_MaxReward", {0, 0}, {800, 120});
  popup->_RewardText.SetComponent(
      UiBuilder::Text(UiBuilder::Node(popup->_RewardRoot.Get(), "Caption", {0, 30}, {800, 60}),
                      "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  popup->_RewardTextValue.SetComponent(
      UiBuilder::Text(UiBuilder::Node(popup->_RewardRoot.Get(), "Amount", {0, -30}, {800, 60}),
                      "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  // The start controls share one canvas group, apart from the title's, so each can be faded
  // without the other.
  eng::SceneObject* bottom = UiBuilder::Node(root, "Bottom", {0, -850}, {800, 200});
  popup->_BottomCanvasGroup = bottom->AddComponent<eng::CanvasGroup>();
  popup->ticketBtn = UiBuilder::Node(bottom, "Ticket", {0, 0}, {600, 160});
  eng::SceneObject* start =
      UiBuilder::Node(popup->ticketBtn.Get(), "Button_FruitSlice_Start", {0, 0}, {400, 140});
  popup->_gameStartBtn = ButtonFor(start, popup, &Slice_UI_Fruit::OnGameStart);
  popup->_ticketText.SetComponent(
      UiBuilder::Text(start, "Text_FruitSlice_Price", {0, 0}, {0, 0}, eng::UiAnchors::Span()));
  popup->ticketAdBtn = UiBuilder::Node(bottom, "Button_FruitSlice_Ad", {0, 0}, {400, 140});
  ButtonFor(popup->ticketAdBtn.Get(), popup, &Slice_UI_Fruit::OnClickedWatchAD);
  // The playing clip finds this object by the path "Bubbles". It is a sibling of the fruit, so the
  // popup's animator and the fruit's animator never scale the same object.
  popup->_fxBubble = UiBuilder::Node(root, "Bubbles", {0, 0}, {600, 600});
  popup->_shakeTargets.emplace_back(eng::LayoutRect::Of(fruitObject));
  // While a play runs the bubbles around the fruit swell and settle in a loop.
  auto* popupAnimator = root->AddComponent<eng::Animator>();
  auto popupController = std::make_shared<eng::AnimatorController>("Slice_UI_Fruit");
  popupController->AddState("Slice_UI_Fruit_Idle", nullptr);
  // The swell starts and ends at scale 1 with its peak of 1.1 at half a second, so one round joins
  // the next without a jump.
  auto playing = std::make_shared<eng::AnimationClip>("Slice_UI_Fruit_Playing");
  for (auto axis : {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY}) {
    playing->SetCurve("Bubbles", axis,
                      eng::AnimationCurve::LinearKeys({{0.0f, 1.0f}, {0.5f, 1.1f}, {1.0f, 1.0f}}));
  }
  popupController->AddState(playing->Name(), playing, true);
  // Starts false, which goes with the idle state. Setting it to true leads to the bubbles' clip,
  // and back to false leads to idle again.
  popupController->AddBool("GamePlaying", false);
  popupController->AddBoolState("GamePlaying", true, playing->Name());
  popupController->AddBoolState("GamePlaying", false, "Slice_UI_Fruit_Idle");
  popupAnimator->SetRuntimeAnimatorController(popupController);
  popup->PopupAnimator = popupAnimator;
  return root;
}

eng::SceneObject* FruitItem() {
  eng::SceneObject* root = eng::SceneObject::Create(FruitItemName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({80, 80});
  auto* area = root->AddComponent<eng::BoxCollider2D>();
  // The box follows the item's own 80 by 80 rectangle. The prize amount on it is 260 wide but has
  // no part in the collision.
  area->SetFitToRect(true);
  area->SetIsTrigger(true);
  auto* item = root->AddComponent<Item_UI_Fruit_Slice>();
  item->_collider2D = area;
  item->_currencyAmount = CurrencyAmount(root, "Text_FruitSlice_Prize", {0, 0});
  return root;
}

eng::SceneObject* FruitWave() {
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, FruitWaveName);
  auto* wave = root->AddComponent<Wave_UI_Fruit>();
  auto* cover = UiBuilder::Stretched(root, "Cover")->AddComponent<UIKit::PingPongWithDelay>();
  // Pause between two rounds of the cover's back and forth movement.
  cover->delayBetweenLoops = 0.3f;
  wave->pingPongWithDelay = cover;
  return root;
}

eng::SceneObject* FruitPrizeText() {
  eng::SceneObject* root = eng::SceneObject::Create(FruitPrizeTextName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({240, 60});
  // The label sits on the root itself and is left empty, so the user of the template sets the
  // words on the object it gets.
  root->AddComponent<eng::Label>();
  return root;
}

eng::SceneObject* FruitKnifeEffect() {
  eng::SceneObject* root = eng::SceneObject::Create(FruitKnifeEffectName);
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({120, 120});
  // A bare picture on the root: no picture is chosen and no script controls it here.
  root->AddComponent<eng::Image>();
  return root;
}

eng::SceneObject* RewardClaim() {
  using UI::Popup::AdvertisingRewardCollection;
  eng::SceneObject* root = UiBuilder::Stretched(nullptr, RewardClaimName);
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<AdvertisingRewardCollection>();
  // Each pass adds one entry to three lists, so index i means the same prize in the blocks, icons
  // and amounts. The blocks stand at -300, 0 and 300, and with a width of 280 they leave 20
  // between them.
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* block =
        UiBuilder::Node(root, "Reward_" + std::to_string(i + 1),
                        {static_cast<float>(i - 1) * 300.0f, 200}, {280, 200});
    popup->rewardGameObjs.emplace_back(block);
    popup->rewardIcons.emplace_back(
        UiBuilder::Node(block, "Icon_Reward", {0, 60}, {100, 100})->AddComponent<eng::Image>());
    popup->normalNumText.emplace_back(
        CurrencyAmount(block, "Text_Reward_" + std::to_string(i + 1), {0, 0}));
  }
  // The plus marks between the prize blocks.
  popup->addText = UiBuilder::Node(root, "Plus_1", {-150, 200}, {40, 40});
  // Plus_1 stands between the first and second block, Plus_2 between the second and third. With
  // two prizes only the first mark is needed, with one prize neither.
  popup->addText_2 = UiBuilder::Node(root, "Plus_2", {150, 200}, {40, 40});
  popup->normalButton = UiBuilder::Node(root, "Button_Reward_Claim", {-250, -300}, {400, 140});
  ButtonFor(popup->normalButton.Get(), popup, &AdvertisingRewardCollection::NormalOnClickClaim);
  popup->moreButton = UiBuilder::Node(root, "Button_Reward_Claim_Ad", {250, -300}, {400, 140});
  ButtonFor(popup->moreButton.Get(), popup, &AdvertisingRewardCollection::DoubleOnClickClaim);
  // The league and attendance buttons lie on the same place in the middle and overlap the pair of
  // normal and ad claims, so these are alternative layouts of which one should show at a time.
  // Both run the same handler as the normal claim, and only the ad button takes the doubled path.
  popup->leagueBaseButton =
      UiBuilder::Node(root, "Button_Reward_Claim_League", {0, -300}, {400, 140});
  ButtonFor(popup->leagueBaseButton.Get(), popup, &AdvertisingRewardCollection::NormalOnClickClaim);
  popup->attendanceButton =
      UiBuilder::Node(root, "Button_Reward_Claim_Attendance", {0, -300}, {400, 140});
  ButtonFor(popup->attendanceButton.Get(), popup, &AdvertisingRewardCollection::NormalOnClickClaim);
  // What each claim hands over, on its button.
  for (int i = 0; i < 3; ++i) {
    // The amounts on the buttons are added in the order of the prize blocks, so index i is the
    // same prize there as above.
    const std::string n = std::to_string(i + 1);
    const float x = static_cast<float>(i - 1) * 120.0f;
    popup->normalNumButtonTexts.emplace_back(
        CurrencyAmount(popup->normalButton.Get(), "Text_Claim_" + n, {x, -20}));
    popup->doubleNumButtonTexts.emplace_back(
        CurrencyAmount(popup->moreButton.Get(), "Text_Claim_Ad_" + n, {x, -20}));
  }
  popup->doubleMultipleText =
      UiBuilder::Node(popup->moreButton.Get(), "Times_2", {0, 40}, {80, 40});
  // Times_2, Times_N and Extra share one place on the ad button, so at most one of them should be
  // visible.
  popup->otherMultipleText = UiBuilder::Node(popup->moreButton.Get(), "Times_N", {0, 40}, {80, 40});
  popup->adsExtraRewardObj = UiBuilder::Node(popup->moreButton.Get(), "Extra", {0, 40}, {80, 40});
  // Shares its place with the word on the same button, so the two are meant to take turns.
  popup->NormalClaimedX1 = UiBuilder::Node(popup->normalButton.Get(), "Times_1", {0, 40}, {80, 40});
  popup->NormalClaimedText =
      UiBuilder::Text(popup->normalButton.Get(), "Text_Claim", {0, 40}, {200, 40})
          ->GetSceneObject();
  // The field keeps the scene object and not the label, so the label is looked up again to set its
  // text. It is the only text written by this code. The other labels wait for their components to
  // fill them.
  popup->NormalClaimedText->GetComponent<eng::Label>()->SetText("Claim");
  return root;
}

}  // namespace Corvel::MiniGame::Templates
