/*
 * Builds the object trees of the shop tab page, the product card and the charge popup's row in
 * code. Each builder creates nodes, adds components and stores the pointers in the components'
 * public fields, which is how those components later find their parts. ShopTab stacks the blocks
 * made by the helpers under one scroll content. ChargeShopRow starts from ProductCard, so a change
 * to the card also changes the popup's row. The three public builders return a root without a
 * parent, which the caller has to place.
 */
#include "shop/tab/shop_tab_templates.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "shop/tab/banner_ui_shop_offer_strip.h"
#include "shop/tab/bonus_ui_shop.h"
#include "shop/tab/component_ui_charge_shop_sub.h"
#include "shop/tab/product_ui_shop.h"
#include "shop/tab/shop_ui_lobby_tab.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::LobbyTab::Shop::Templates {

using eng::UiBuilder;

namespace shop_tab_templates_detail {

UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* root = UiBuilder::Node(parent, name, at, {300, 80});
  // The component gets its icon and label through these two fields. The label spans the whole
  // root, while the icon has a fixed size and offset.
  auto* amount = root->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(root, "Icon", {-120, 0}, {60, 60})->AddComponent<eng::Image>();
  amount->Text = UiBuilder::Text(root, "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  return amount;
}

// One button of the free-bonus row: its takeable look (the caption and the reward), the look
// of a bonus not takeable now (its caption and the countdown until it is) and the lock of a
// content the server switched off. A press goes to the row while the row lives.
template <class ButtonT>
ButtonT* BonusButton(Bonus_UI_Shop* row, const std::string& name, float x,
                     const std::string& takeable, const std::string& waiting,
                     void (Bonus_UI_Shop::*press)()) {
  eng::Button* button =
      UI::Templates::BoundButton(row->GetSceneObject(), name, {x, 0}, {280, 220}, row, press);
  eng::SceneObject* root = button->GetSceneObject();
  // ButtonT must offer AmountReward, ActiveRoot, InactiveRoot, Timer and ContentsLock with fitting
  // types, since the template assigns all five; a type lacking one does not compile.
  auto* bonus = root->AddComponent<ButtonT>();
  eng::SceneObject* active = UiBuilder::Node(root, "Active", {0, 0}, {280, 220});
  UI::Templates::FixedText(active, "Text", {0, 60}, {260, 70}, takeable);
  // The reward sits under the takeable look and the countdown under the waiting look, so switching
  // the two roots shows or hides them along with their captions.
  bonus->AmountReward = Amount("Reward", active, {0, -40});
  bonus->ActiveRoot = active;
  eng::SceneObject* inactive = UiBuilder::Node(root, "Inactive", {0, 0}, {280, 220});
  UI::Templates::FixedText(inactive, "Text", {0, 60}, {260, 70}, waiting);
  auto* timer = inactive->AddComponent<Component_Corvel_Timer>();
  timer->_RemainTime = UiBuilder::Text(inactive, "Timer", {0, -40}, {260, 70});
  bonus->Timer = timer;
  bonus->InactiveRoot = inactive;
  // The waiting look and the lock start hidden, so a new button appears takeable until its
  // component decides otherwise.
  inactive->SetActive(false);
  // The lock is a sibling of both looks and not a child of either, so it can be shown whichever of
  // them is active.
  eng::SceneObject* lock = UiBuilder::Node(root, "Lock", {0, 0}, {280, 220});
  UI::Templates::FixedText(lock, "Text", {0, 0}, {260, 70}, "Locked");
  lock->SetActive(false);
  bonus->ContentsLock = lock;
  return bonus;
}

// The free-bonus row: the daily bonus, the rewarded-advert bonus and the invitation.
Bonus_UI_Shop* BonusRow(eng::SceneObject* parent) {
  eng::SceneObject* root = UiBuilder::Node(parent, "Bonus_UI_Shop", {0, 0}, {900, 260});
  auto* row = root->AddComponent<Bonus_UI_Shop>();
  // The buttons are 280 wide and placed 300 apart, at -300, 0 and 300, which leaves a gap of 20
  // between neighbours. Each one is bound to its own handler of the row.
  row->Reward_Daily = BonusButton<Reward_UI_Shop_Bonus_Daily>(
      row, "Button_Shop_Bonus_Daily", -300, "Free gift: take it now", "Next free gift in",
      &Bonus_UI_Shop::OnClickReward_Daily);
  row->AdReward = BonusButton<Reward_UI_Shop_Bonus_Ad>(
      row, "Button_Shop_Bonus_Ad", 0, "Watch an ad", "Next ad in", &Bonus_UI_Shop::OnClickAdReward);
  // Both looks of the invitation carry the same caption, so its text does not change when the
  // button switches between them.
  row->InviteShare = BonusButton<Share_UI_Shop_Bonus_Invite>(row, "Button_Shop_Bonus_Invite", 300,
                                                             "Invite friends", "Invite friends",
                                                             &Bonus_UI_Shop::OnClickInviteShare);
  return row;
}

// The offers' banner strip: its background and the banners' root, where the strip puts the
// lobby's banner carousel with a banner for each offer.
Banner_UI_Shop_Special_Product* OfferStrip(eng::SceneObject* parent) {
  eng::SceneObject* object = UiBuilder::Node(parent, "OfferStrip", {0, 0}, {1000, 300});
  auto* strip = object->AddComponent<Banner_UI_Shop_Special_Product>();
  // Root is the strip object's own rectangle, which relies on UiBuilder::Node having given the
  // object a LayoutRect.
  strip->Root = object->GetComponent<eng::LayoutRect>();
  strip->BgRoot = UiBuilder::Stretched(object, "Bg");
  strip->BannerContainerRoot = UiBuilder::Stretched(object, "Banners");
  return strip;
}

// The notification reward row: the cash gift for allowing notifications, and the button that
// opens the notification permission popup, which claims it.
Reward_UI_Notification_Settings* NotificationRewardRow(eng::SceneObject* parent) {
  eng::SceneObject* root =
      UiBuilder::Node(parent, "Reward_UI_Notification_Settings", {0, 0}, {900, 140});
  auto* row = root->AddComponent<Reward_UI_Notification_Settings>();
  UI::Templates::FixedText(root, "Text_Notification_Reward", {-220, 20}, {440, 60},
                           "Allow notifications and get");
  // The amount has a label of its own, apart from the fixed sentence above it, so that the row can
  // write the cash value through cashNumText.
  row->cashNumText = UiBuilder::Text(root, "Text_Notification_Cash", {-220, -40}, {440, 60});
  UI::Templates::CaptionedButton(root, "Button_Notification_Reward", {300, 0}, {240, 110}, "Allow",
                                 row,
                                 &Reward_UI_Notification_Settings::GoToSetNotificationPermission);
  return row;
}

// The certification icons, one group per platform (the other platform's group stays hidden),
// each switched off by its content key, and the random-number-generator certification block
// the tab shows while the game information says the games draw by one.
struct CertifiedGroup {
  Certified_UI_Shop::Platform platform;
  const char* lockKey;
  const char* name;
  const char* caption;
};

Certified_UI_Shop* CertifiedIcons(eng::SceneObject* parent) {
  eng::SceneObject* root = UiBuilder::Node(parent, "Certified_UI_Shop", {0, 0}, {900, 120});
  // The layout group arranges the icons side by side, which is why the nodes below can all be
  // created at position 0, 0.
  root->AddComponent<eng::HorizontalLayoutGroup>();
  auto* certified = root->AddComponent<Certified_UI_Shop>();
  using P = Certified_UI_Shop::Platform;
  // Each line of this table becomes one icon and one CertifiedList entry, so a further certificate
  // needs just another line with its platform, content key, node name and caption.
  const CertifiedGroup groups[] = {
      {P::ALL, "CERTIFIED_FAIR_PLAY", "Icon_Certified_Fair_Play", "Fair play certified"},
      {P::ANDROID, "CERTIFIED_GOOGLE_PLAY", "Icon_Certified_Google_Play", "Google Play"},
      {P::IOS, "CERTIFIED_APP_STORE", "Icon_Certified_App_Store", "App Store"}};
  for (const CertifiedGroup& group : groups) {
    Certified_UI_Shop::List_UI_Shop_Certified_Icon entry;
    entry.DashboardLockKeyword = group.lockKey;
    entry.TargetPlatform = group.platform;
    eng::SceneObject* icon = UiBuilder::Node(root, group.name, {0, 0}, {280, 110});
    icon->AddComponent<eng::Image>();
    UI::Templates::FixedText(icon, "Text", {0, 0}, {280, 110}, group.caption);
    entry.IconList.emplace_back(icon);
    // The entry is declared anew in each pass, so moving it out leaves nothing behind for the next
    // group. Its icon has to be added before the move.
    certified->CertifiedList.push_back(std::move(entry));
  }
  return certified;
}

eng::SceneObject* RngBlock(eng::SceneObject* parent) {
  eng::SceneObject* root = UiBuilder::Node(parent, "RNG", {0, 0}, {900, 100});
  root->AddComponent<eng::Image>();
  UI::Templates::FixedText(root, "Text_RNG", {0, 0}, {880, 100},
                           "Games drawn by a certified random number generator");
  // The block starts hidden and is handed to the tab as _RNGRoot, through which the tab can show
  // it.
  root->SetActive(false);
  return root;
}

}  // namespace shop_tab_templates_detail

namespace detail = shop_tab_templates_detail;

eng::SceneObject* ShopTab(const std::string& cardGuid) {
  eng::SceneObject* page = UiBuilder::Stretched(nullptr, ShopTabName);
  auto* tab = page->AddComponent<Shop_UI_Lobby_Tab>();
  tab->_shopArea = page->GetComponent<eng::LayoutRect>();
  // The card's identifier is merely stored: no card is created here, and the Products node built
  // below starts empty.
  tab->_uiProduct_ShopList = cardGuid;

  eng::LayoutRect* view = eng::LayoutRect::Of(UiBuilder::Stretched(page, "Scroll"));
  view->GetSceneObject()->AddComponent<eng::Image>();
  auto* scroll = view->GetSceneObject()->AddComponent<eng::ScrollView>();
  // With horizontal scrolling off, the content moves up and down only.
  scroll->SetHorizontal(false);
  auto* content =
      eng::SceneObject::Create("Content", view->GetSceneObject())->AddComponent<eng::LayoutRect>();
  // The content is as wide as the view and hangs from its top edge: its x anchors run from 0 to 1,
  // so a width of 0 means no difference from the view, and 2000 is the height.
  content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
  content->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  scroll->SetContent(content);
  tab->ShopScrollRect = scroll;
  tab->_moveScroll = view->GetSceneObject()->AddComponent<UI::Component::Scroll_UI_Move>();
  tab->_scrollConflict = view->GetSceneObject()->AddComponent<UIKit::Manager_UI_Scroll_Conflict>();
  tab->_layoutGroup = content;
  // The vertical layout group stacks the children in the order they are created: offers, products,
  // bonuses, notification reward, certificates, RNG block, promo code. Moving one of these calls
  // moves its block on the page, and the 0, 0 positions given to the blocks do not decide where
  // they end up.
  tab->ShopSpecialProductBanner = detail::OfferStrip(content->GetSceneObject());

  // The products have a container with a vertical group of its own, so cards added to it later
  // stay between the offer strip and the bonus row however many there are.
  eng::SceneObject* products = UiBuilder::Stretched(content->GetSceneObject(), "Products");
  products->AddComponent<eng::VerticalLayoutGroup>();
  tab->_rootProduct = products;
  tab->ShopBonus = detail::BonusRow(content->GetSceneObject());
  // The tab keeps no pointer to this row, whose button is bound to the row itself.
  detail::NotificationRewardRow(content->GetSceneObject());
  tab->ShopCertified = detail::CertifiedIcons(content->GetSceneObject());
  tab->_RNGRoot = detail::RngBlock(content->GetSceneObject());

  eng::SceneObject* promo =
      UiBuilder::Node(content->GetSceneObject(), "PromoCode", {0, 0}, {900, 160});
  tab->_rootPromoCode = promo;
  eng::SceneObject* input = UiBuilder::Node(promo, "Input_PromoCode", {-150, 0}, {560, 120});
  input->AddComponent<eng::Image>();
  // The input and the submit button reach the tab as fields, and no press is bound to the button
  // here.
  tab->_inputPromoCode.SetComponent(input->AddComponent<eng::InputField>());
  eng::SceneObject* submit = UiBuilder::Node(promo, "Button_PromoCode", {330, 0}, {220, 120});
  submit->AddComponent<eng::Image>();
  tab->_btnSubmitPromoCode = submit->AddComponent<eng::Button>();
  return page;
}

eng::SceneObject* ProductCard() {
  eng::SceneObject* root = eng::SceneObject::Create(ProductCardName);
  // This 900 by 240 rectangle is also what Controller_UI_Shop_Infinity_Product::TemplateRect
  // returns for a list that uses this card as its cell, so resizing the card changes the space
  // given to the last cell.
  root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                   {900, 240});
  root->AddComponent<eng::Image>();
  auto* card = root->AddComponent<Product_UI_Shop>();
  // Setting the animator here spares SetData the lookup it makes when the field is unset.
  card->animator = root->AddComponent<eng::Animator>();
  card->imgProduct =
      UiBuilder::Node(root, "Picture", {-360, 0}, {160, 160})->AddComponent<eng::Image>();
  card->DepositCurrencyAmount = detail::Amount("Amount", root, {-100, 50});

  // The button starts at the height the card returns it to once a ribbon is removed. With the
  // defaults that is -92, and a ribbon lifts it by 10 to -82.
  eng::LayoutRect* button = eng::LayoutRect::Of(
      UiBuilder::Node(root, "Button_Deposit", {300, card->BaseButtonPosY}, {260, 110}));
  button->GetSceneObject()->AddComponent<eng::Image>();
  card->ButtonDeposit = button->GetSceneObject()->AddComponent<eng::Button>();
  // A press hands the card's product to the tab, while the card lives.
  const eng::ObjPtr<Product_UI_Shop> pressed(card);
  card->ButtonDeposit->OnClick().AddListener([pressed] {
    if (Product_UI_Shop* live = pressed.Get()) live->OnClick();
  });
  // The card needs the rectangle besides the button, because it attaches the ribbon to it and
  // moves it up and down.
  card->ButtonDepositRect = button;
  card->ButtonDepositText =
      UiBuilder::Text(button->GetSceneObject(), "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());

  eng::SceneObject* bonus = UiBuilder::Node(root, "Bonus", {-100, -50}, {500, 80});
  card->BonusRoot_Currency = bonus;
  // Plus sign and amount are added in pairs, so that the same index in both lists means the same
  // bonus: the first pair lies at -240 and -80, the second at 10 and 170. Two slots also mean that
  // SetBonusReward shows no more than the first two bonuses it collects.
  for (int i = 0; i < 2; ++i) {
    const std::string slot = std::to_string(i + 1);
    card->PlusObjects.emplace_back(
        UiBuilder::Node(bonus, "Plus" + slot, {-240.0f + 250.0f * i, 0}, {30, 30}));
    card->BonusCurrencyAmounts.emplace_back(
        detail::Amount("Bonus" + slot, bonus, {-80.0f + 250.0f * i, 0}));
  }

  Product_UI_Shop::Extra_UI_Shop_Product extra;
  // A single band covers the rates above 0 up to and including 1000. A product with rate 0
  // therefore shows no badge, and neither does one above 1000.
  extra.MinRate = 0;
  extra.MaxRate = 1000;
  extra.Root = UiBuilder::Node(root, "Extra", {380, 90}, {120, 60});
  extra.RateText =
      UiBuilder::Text(extra.Root.Get(), "Text", {0, 0}, {0, 0}, eng::UiAnchors::Span());
  // The list stores a copy, so Root and RateText have to be set before this line.
  card->ContentExtras.push_back(extra);
  // SetUI hides this label on each fill, so the state it has here lasts only until the card gets
  // its first product.
  card->goMostPopularLabel = UiBuilder::Node(root, "MostPopular", {-360, 90}, {200, 50});
  UI::Templates::FixedText(card->goMostPopularLabel.Get(), "Text", {0, 0}, {200, 50},
                           "Most popular");
  return root;
}

// The row component shares one object with the card. The name set here lasts until the first fill,
// when the card renames that object to its own prefix and the product id. ProductPrize stays
// unset, so SetData skips the prize row.
eng::SceneObject* ChargeShopRow() {
  eng::SceneObject* root = ProductCard();
  root->SetName(ChargeShopRowName);
  auto* row = root->AddComponent<Component_UI_Charge_Shop_Sub>();
  row->ProductRow = root->GetComponent<Product_UI_Shop>();
  return root;
}

}  // namespace Corvel::UI::LobbyTab::Shop::Templates
