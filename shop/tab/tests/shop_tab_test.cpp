// The shop tab over a loopback game server: the card list rebuilt or reused, the most-popular
// sound, every road of a purchase start (saved card, payment method, deposit limit, refusal,
// lost answer, web view) with the start sent once and nothing granted by the tab, the card's
// token and masked number kept out of every log line, the promo-code field, and the tab
// destroyed while its calls are out or from inside the popups and cards it drives.
#include "shop/tab/shop_ui_lobby_tab.h"

#include <gtest/gtest.h>

#include <thread>

#include <chrono>

#include "engine/ui/scroll_view.h"
#include "shop/ads/popup_ui_advertisement.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/scroll_ui_move.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "appcore/location/tests/location_script.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/game_info.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_picture.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_templates.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/process_outgame.h"
#include "services/open_url.h"
#include "shop/ads/popup_ui_waiting_advertisement.h"
#include "shop/ads/waiting_ad_port_fill.h"
#include "shop/payment/setting_payments.h"
#include "shop/tab/product_ui_shop.h"
#include "shop/tab/shop_tab_templates.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace shop_tab_test {

using Corvel::UI::Popup::Popup_UI_Waiting_Advertisement;

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::UI::LobbyTab::Shop::ILobbyTab_Shop;
using Corvel::UI::LobbyTab::Shop::IShopDepositPopup;
using Corvel::UI::LobbyTab::Shop::Product_UI_Shop;
using Corvel::UI::LobbyTab::Shop::Shop_UI_Lobby_Tab;

// These paths name the calls both when an answer is set and when requests are counted. A handler
// set directly on the server needs a slash in front of them.
constexpr const char* kReady = "ICashService/Ready_Purchase";
constexpr const char* kList = "IShopService/GetProduct_ShopList";
constexpr const char* kCheck = "ILobbyService/CheckPromoCode";
constexpr const char* kUse = "ILobbyService/UsePromoCode";
// The token and the masked number are searched for in the log lines after a purchase start, so
// neither text may be part of some ordinary message.
constexpr const char* kToken = "tok_5ecret_77";
constexpr const char* kMasked = "4111-MASKED-1111";

// A deposit popup that records what it was opened with; it may destroy the tab from inside
// its entry.
struct DepositPopup : eng::Cloneable<DepositPopup, Corvel::UIKit::UICorvelPopup>,
                      IShopDepositPopup {
  // Static, because the window stack makes the popup from a template and a test has no instance to
  // hold on to beforehand. SetUp clears both members, as they outlast a test.
  static inline std::vector<std::string> opened;
  static inline std::function<void()> onEnter;
  // Written by the template's builder, "Binding" or "Payment". Both popups are this one class, so
  // this is what tells them apart.
  std::string kind;
  ILobbyTab_Shop* listener = nullptr;
  // Stays at -1 until a shop product is handed over, so a popup that was given none can be told
  // from one that was.
  int32_t productId = -1;
  void OnEnter() override {
    UICorvelPopup::OnEnter();
    std::string keys;
    // A popup opened without parameters records its kind with nothing after it, as in "Payment: ".
    // The keys follow in the order the parameters list them.
    if (Params) {
      for (const auto& key : Params->Keys()) keys += key + " ";
    }
    opened.push_back(kind + ": " + keys);
    // Comes last, after the opening has been recorded, because it may destroy the tab that is
    // still in the middle of opening this popup.
    if (onEnter) onEnter();
  }
  void SetShopListener(ILobbyTab_Shop* tab) override { listener = tab; }
  void SetData(const S::IProductInfo& product) override {
    // Other kinds of product come through the same interface. They fail the cast and leave the id
    // at -1.
    if (auto* shop = dynamic_cast<const S::dashboard_product*>(&product))
      productId = shop->product_id;
  }
};

// Counts the openings and opens nothing, which is enough to show that the help popup was not asked
// for.
struct HelpPort final : Corvel::UIKit::IHelpPopupPort {
  int opened = 0;
  Corvel::UIKit::UICorvelPopup* OpenHelpPopup(eUILayer, const UIParams*) override {
    ++opened;
    return nullptr;
  }
};

// Echoes keys, and fills the deposit-limit formats so that their values show.
struct FormatStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    // The two formats keep their placeholders, so an amount of 500 with 120 available reads "500
    // of 120". A plain echo of the key would hide the numbers.
    if (key == "responsible_gaming_deposit_popup_cash_text") return "{0} of {1}";
    if (key == "responsible_gaming_deposit_popup_date_text") return "per {0}";
    return "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

struct FixedClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 30, 10, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2026, 12, 30, 2, 0, 0); }
};

// A price of 10 shows as "$10". A banner type of 0 is an unmarked product, and other values here
// mark it as most popular.
S::dashboard_product Product(int32_t id, int32_t bannerType = 0) {
  S::dashboard_product product;
  product.product_id = id;
  product.deposit = rt::Decimal(10);
  product.banner_type = bannerType;
  return product;
}

S::dashboard_shop_product_list List(std::vector<S::dashboard_product> products) {
  S::dashboard_shop_product_list list;
  list.shop_product_list = rt::NList<S::dashboard_product>(std::move(products));
  return list;
}

// The answer to a purchase start. The card type and masked number are filled in with or without a
// token, so the payment road taken without one shows that they alone do not lead to the saved-card
// popup. The product id is fixed at 7, whichever product was pressed.
S::Ready_Purchase Ready(S::ErrorCode code, const std::string& token = "") {
  S::Ready_Purchase ready;
  ready.errorCode = code;
  ready.product_id = rt::NStr(std::string("7"));
  ready.newCash = rt::Decimal(25);
  ready.maskedNumber = rt::NStr(std::string(kMasked));
  ready.cardType = rt::NStr(std::string("VISA"));
  ready.token = rt::NStr(token);
  return ready;
}

// Sets up the shop's templates, a loopback server and the stored lobby record, then lets a test
// follow one pattern: set the answers, make the tab, tick until the calls are seen, and look at
// cards, popups and boxes. The members are public because the lambdas of the destruction test
// reach them through a plain reference to the fixture.
class ShopTabTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The popup's records are static, so what the last test left has to go first.
    DepositPopup::opened.clear();
    DepositPopup::onEnter = {};
    // The cards show their amounts in dollars.
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // The id "g-card" is the one handed to the shipped tab as its card template, here and in
    // MakeTab.
    Template("g-card", Corvel::UI::LobbyTab::Shop::Templates::ProductCardName,
             &Corvel::UI::LobbyTab::Shop::Templates::ProductCard);
    // The loop variable is captured by value. It points to a string literal, so it is still good
    // when the builder runs later.
    for (const char* name : {"Binding", "Payment"}) {
      Template(std::string("g-") + name, std::string("Popup_UI_Shop_") + name, [name] {
        eng::SceneObject* root = eng::SceneObject::Create(name);
        root->AddComponent<eng::LayoutRect>();
        root->AddComponent<DepositPopup>()->kind = name;
        return root;
      });
    }
    Template("g-wait", "Popup_UI_Waiting_Advertisement",
             [] { return eng::SceneObject::Create("Popup_UI_Waiting_Advertisement"); });
    Template("g-offer", "Popup_UI_Advertisement", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Advertisement");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::UI::Popup::Popup_UI_Advertisement>();
      return root;
    });
    // The lobby's frame for the cases that switch tabs: the shipped tab container and bottom
    // bar, the shop's own page and plain pages for the other tabs.
    namespace L = Corvel::Lobby;
    Template("g-tabs", L::Templates::TabContainerName, &L::Templates::TabContainer);
    Template("g-bar", L::Templates::BottomBarName, &L::Templates::BottomBar);
    Template("g-Shop", Corvel::UI::LobbyTab::Shop::Templates::ShopTabName,
             [] { return Corvel::UI::LobbyTab::Shop::Templates::ShopTab("g-card"); });
    // With the shop's page above, these complete the four ids made of "g-" and a tab's name. The
    // bottom-bar test puts the same ids together from the tab type.
    for (const char* name : {"Result", "League", "Quest"}) {
      Template(std::string("g-") + name, name, [name] {
        eng::SceneObject* page = eng::SceneObject::Create(name);
        page->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                         {0, 0});
        page->AddComponent<eng::Image>();
        return page;
      });
    }
    // Ties the popups' names to the template ids registered above. It is given before Start, so
    // the paths are in place when the tab first opens a popup.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Popup_UI_Shop_Binding": "g-Binding", "Popup_UI_Shop_Payment": "g-Payment",)"
        R"( "Popup_UI_Waiting_Advertisement": "g-wait"})");
    Start();
    // One tick is a tenth of a second, so Tick(5) stands for half a second and Tick(30) for three.
    driver_.SetStep(0.1);
    ASSERT_NE(UIManager::Instance(), nullptr);  // the window stack is up, as in the lobby
    // Both sounds are made known before a tab can ask for them. SoundsPlayed later counts the play
    // requests by the same codes.
    Corvel::UIKit::Manager_Sound::Instance().AddSound(Shop_UI_Lobby_Tab::kSpecialOfferSound);
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
    help_ = std::make_shared<HelpPort>();
    Corvel::UIKit::Manager_UI_Popup::SetHelpPopupPort(help_);
    // Promo codes are on and the player's own invite code is "MYCODE", the code the promo test
    // types to have it refused.
    auto lobby = rt::New<S::LobbyInfo>();
    lobby->isPromoCode = true;
    lobby->inviteInfo = rt::New<S::InviteInfo>();
    lobby->inviteInfo->myInviteCode = rt::NStr(std::string("MYCODE"));
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
    // The switch is shared by the whole program and one test turns it on, so it is put back both
    // here and in TearDown.
    Corvel::Shop::Setting_Payments::SetWebView(false);
    Connect();
    // The tab's offer strip reads the offers: none.
    Answer("IShopService/GetSpecialProductList", S::special_product_list{});
  }
  void TearDown() override {
    Corvel::Shop::Setting_Payments::SetWebView(false);
    // The function may hold references to the test that is ending, so it is dropped before
    // anything could open another popup.
    DepositPopup::onEnter = {};
    // The handle is empty if the test destroyed the tab itself. Otherwise the tab goes before the
    // base fixture is torn down.
    if (tab_) eng::DestroyImmediate(tab_->GetSceneObject());
    PopupServerTest::TearDown();
  }

  // The shipped tab with its card template, set up as the container does.
  Shop_UI_Lobby_Tab* MakeTab() {
    // Init is called by hand and leads to the first list request, so a test sets the list's answer
    // before coming here. Another call overwrites the handle, so a test with two tabs has to keep
    // and destroy the first one itself.
    eng::SceneObject* root = Corvel::UI::LobbyTab::Shop::Templates::ShopTab("g-card");
    auto* tab = root->GetComponent<Shop_UI_Lobby_Tab>();
    tab_ = tab;
    tab->Init();
    return tab;
  }
  // Ticks until the server had that many list requests and their cards are built.
  void AwaitLists(std::size_t lists) {
    // The server notes a request before the client has handled the answer, hence the extra frames.
    // A failed assertion here leaves just this helper, not the test that called it.
    ASSERT_TRUE(TickUntil([&] { return Requests(kList).size() >= lists; }));
    driver_.Tick(3);
  }
  // Ticks until the tab's last card shows the product (the answer was applied); the frame
  // that applied it has ended when this returns.
  bool AwaitCards(Shop_UI_Lobby_Tab* tab, int32_t lastId) {
    // The last card's id is the sign that an answer was applied. A test therefore gives a new list
    // a last id that the old one did not have, or this would return at once.
    return TickUntil([tab, lastId] {
      return !tab->Cards().empty() && tab->Cards().back() &&
             tab->Cards().back()->Product().product_id == lastId;
    });
  }
  // Bare pointers are taken so that the cards before and after a refresh can be compared for
  // identity.
  static std::vector<Product_UI_Shop*> Cards(Shop_UI_Lobby_Tab* tab) {
    std::vector<Product_UI_Shop*> cards;
    for (const auto& card : tab->Cards()) cards.push_back(card.Get());
    return cards;
  }
  // The manager's list of requests goes on growing from test to test, so callers compare with a
  // count taken just before.
  static int SoundsPlayed(const std::string& code) {
    int played = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      played += request == "play " + code;
    return played;
  }
  // The newest window of the base layer, or null when none is open there.
  static UIBase* OnBase() { return UIManager::Instance()->GetLast(eUILayer::BASE); }
  // Presses the card of the product and waits until the start was answered and handled.
  // Presses the card of the product and waits until its start was answered and a popup or a
  // box opened (at most two seconds: a lost answer opens nothing).
  void Press(Shop_UI_Lobby_Tab* tab, int32_t productId) {
    // Noted before the press, so that boxes already recorded do not end the wait below.
    const std::size_t boxes = boxes_.size();
    tab->OnClickProduct(Product(productId));
    TickUntil([this] { return !Requests(kReady).empty(); });
    // Either result ends the wait early. The outcome is not asserted here, because in the
    // lost-answer test neither one comes.
    TickUntil([this, boxes] { return !DepositPopup::opened.empty() || boxes_.size() > boxes; },
              2.0);
    driver_.Tick(3);
  }

  eng::ObjPtr<Shop_UI_Lobby_Tab> tab_;
  std::shared_ptr<HelpPort> help_;
  // Lets a lambda that has nothing but a reference to the fixture move the frames on.
  void Frames(int frames) { driver_.Tick(frames); }
};

TEST_F(ShopTabTest, AShorterListRebuildsEveryCardAndALongerOneReusesThemAndAppends) {
  Answer(kList, List({Product(1), Product(2), Product(3)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  ASSERT_TRUE(AwaitCards(tab, 3));
  const std::vector<Product_UI_Shop*> three = Cards(tab);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[2]->Product().product_id, 3);
  EXPECT_EQ(three[2]->Index(), 2);
  EXPECT_EQ(three[2]->Count(), 3);

  // Four products after three: the first three cards must be the same objects with new data, and
  // one more is appended.
  Answer(kList, List({Product(4), Product(5), Product(6), Product(7)}));
  tab->RefreshProduct(false);
  ASSERT_TRUE(AwaitCards(tab, 7));
  const std::vector<Product_UI_Shop*> four = Cards(tab);
  ASSERT_EQ(four.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(four[i], three[i]) << "reused at " << i;
  EXPECT_EQ(four[0]->Product().product_id, 4) << "given the new data";
  EXPECT_EQ(four[3]->Count(), 4);

  // Two products after four is the shorter case, in which the cards are built anew.
  Answer(kList, List({Product(8), Product(9)}));
  tab->RefreshProduct(false);
  ASSERT_TRUE(AwaitCards(tab, 9));
  ASSERT_EQ(tab->Cards().size(), 2u);
  // Counted on the parent object and not on the tab's own list, so an old card left behind in the
  // scene would show.
  EXPECT_EQ(tab->_rootProduct->ChildCount(), 2) << "the old cards are gone";
  EXPECT_EQ(tab->Cards()[1]->Product().product_id, 9);
  EXPECT_EQ(tab->Cards()[1]->Count(), 2);
}

// What a player sees of the list: each product's deposit amount and its price on the button of
// its card, which is named after the product, then the free-bonus row (no advert view is left
// without an advert record), the notification gift's row and this platform's certification
// icons; the button starts the card's purchase.
TEST_F(ShopTabTest, TheTabsPictureShowsEachProductsDepositAndPrice) {
  S::dashboard_product big = Product(2);
  big.deposit = rt::Decimal(25);
  // The gems are what puts the extra "50" line under the second card in the picture below.
  big.bonus_reward_gem = 50;
  Answer(kList, List({Product(1), big}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  ASSERT_TRUE(AwaitCards(tab, 2));
  // The picture covers the whole page, so a block added to the shipped tab or a new order of its
  // rows changes this text as well.
  EXPECT_EQ(eng::UiPicture::Of(*tab->GetSceneObject()),
            "\"$10\"\n[Product_UI_Shop_1/Button_Deposit] \"$10\"\n"
            "\"$25\"\n[Product_UI_Shop_2/Button_Deposit] \"$25\"\n\"50\"\n"
            "[Button_Shop_Bonus_Daily] \"Free gift: take it now\"\n[Button_Shop_Bonus_Ad] \"Next "
            "ad in\"\n"
            "[Button_Shop_Bonus_Invite] \"Invite friends\"\n"
            "\"Allow notifications and get\"\n\"$5.09\"\n"
            "[Button_Notification_Reward] \"Allow\"\n"
            "\"Fair play certified\"\n\"Google Play\"\n"
            "[Input_PromoCode]\n[Button_PromoCode off]\n");
  // A press on a card's button starts that card's purchase.
  Answer(kReady, Ready(S::ErrorCode::SUCCESS));
  // Pressed through the card's own button, so the path from button to card to tab is covered too.
  tab->Cards()[1]->ButtonDeposit->Press();
  ASSERT_TRUE(TickUntil([this] { return !Requests(kReady).empty(); }));
  // The server is sent the pressed card's product, here 2, as quoted text.
  EXPECT_EQ(Requests(kReady), std::vector<std::string>{"\"2\""});
}

// A shop answer the tab cannot show whole: the products it cannot sell are left out of the
// cards, each reported once however often the list comes again, and the rest stand in order.
TEST_F(ShopTabTest, ProductsTheTabCannotSellAreLeftOutAndReportedOnce) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the spoiling lambdas capture nothing.
    void (*spoil)(S::dashboard_product&);
    const char* warning;
  };
  const Case cases[] = {
      {"an unknown kind", [](S::dashboard_product& p) { p.product_type = 3; },
       "Shop: product 2 of an unknown kind is not shown"},
      {"no price", [](S::dashboard_product& p) { p.deposit = rt::Decimal(0); },
       "Shop: product 2 without a price is not shown"},
      {"bought up to its limit",
       [](S::dashboard_product& p) {
         p.purchase_limit_count = 1;
         p.purchase_count = 1;
       },
       "Shop: product 2 bought up to its limit is not shown"},
      {"listed twice", [](S::dashboard_product& p) { p.product_id = 1; },
       "Shop: product 1 listed twice is not shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S::dashboard_product spoiled = Product(2);
    // A price of its own makes the spoiled product easy to spot in the picture if it got through.
    spoiled.deposit = rt::Decimal(25);
    c.spoil(spoiled);
    S::dashboard_product last = Product(3);
    last.deposit = rt::Decimal(50);
    Answer(kList, List({Product(1), spoiled, last}));
    // Started before the tab is made, so the warnings of both lists are counted together.
    eng::LogCapture log;
    Shop_UI_Lobby_Tab* tab = MakeTab();
    ASSERT_TRUE(AwaitCards(tab, 3));
    EXPECT_EQ(eng::UiPicture::Of(*tab->GetSceneObject()),
              "\"$10\"\n[Product_UI_Shop_1/Button_Deposit] \"$10\"\n"
              "\"$50\"\n[Product_UI_Shop_3/Button_Deposit] \"$50\"\n"
              "[Button_Shop_Bonus_Daily] \"Free gift: take it now\"\n[Button_Shop_Bonus_Ad] \"Next "
              "ad in\"\n"
              "[Button_Shop_Bonus_Invite] \"Invite friends\"\n"
              "\"Allow notifications and get\"\n\"$5.09\"\n"
              "[Button_Notification_Reward] \"Allow\"\n"
              "\"Fair play certified\"\n\"Google Play\"\n"
              "[Input_PromoCode]\n[Button_PromoCode off]\n");
    tab->RefreshProduct(false);
    // The last card shows product 3 before and after this refresh, so waiting for cards would
    // return at once. Counting requests does not have that problem.
    AwaitLists(2);
    std::size_t warnings = 0;
    for (const eng::LogEntry& entry : log.Entries())
      warnings += entry.level == eng::LogLevel::Warning && entry.message == c.warning;
    // Two lists held the same spoiled product, and one warning is expected for both together.
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(tab->Cards().size(), 2u);
    eng::DestroyImmediate(tab->GetSceneObject());
    tab_ = nullptr;
    // The next case waits for its second list request, so the count has to start from zero again.
    ClearRequests();
  }
}

TEST_F(ShopTabTest,
       TheSpecialOfferSoundPlaysOnceAtTheNextUpdateOnlyForASelectedListWithAMarkedProduct) {
  struct Case {
    const char* name;
    bool select;
    int32_t bannerType;
    bool releaseAtOnce;
    int played;
  };
  const std::vector<Case> cases = {
      {"selected, marked", true, 2, false, 1},
      {"not selected", false, 2, false, 0},
      {"nothing marked", true, 0, false, 0},
      {"released at once", true, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    // The first list has no marked product, so the sound and the mark can come from the second
    // list alone.
    Answer(kList, List({Product(1), Product(2)}));
    Shop_UI_Lobby_Tab* tab = MakeTab();
    ASSERT_TRUE(AwaitCards(tab, 2));
    const int before = SoundsPlayed(Shop_UI_Lobby_Tab::kSpecialOfferSound);
    // The last id changes from 2 to 12, which lets AwaitCards tell the new answer from the old.
    // The mark is on the second product.
    Answer(kList, List({Product(11), Product(12, c.bannerType)}));
    tab->RefreshProduct(c.select);
    // The cards start their marks in the frame that applies the answer; the sound waits for
    // the next update.
    ASSERT_TRUE(AwaitCards(tab, 12));
    // The release falls between the frame that applied the list and the next update, the gap in
    // which the sound is still waiting.
    if (c.releaseAtOnce) tab->OnReleased();
    driver_.Tick(5);
    EXPECT_EQ(SoundsPlayed(Shop_UI_Lobby_Tab::kSpecialOfferSound) - before, c.played);
    const auto cards = Cards(tab);
    ASSERT_EQ(cards.size(), 2u);
    // The mark on the card follows the same rule as the sound: the banner type 2 when selected and
    // not released, otherwise 0.
    EXPECT_EQ(cards[1]->animator->GetInteger("MostPopular"),
              c.select && !c.releaseAtOnce ? c.bannerType : 0);
    eng::DestroyImmediate(tab->GetSceneObject());
  }
}

TEST_F(ShopTabTest, EachPurchaseStartIsSentOnceAndItsAnswerOpensItsRoadWithoutGrantingAnything) {
  struct Case {
    const char* name;
    S::Ready_Purchase ready;
    bool braintreeLocked;
    std::string opened;  // the deposit popup opened, with its parameter keys
    bool box;
    // This counts the tab's first request too, so 1 means that the start led to no refresh and 2
    // that the list was fetched again.
    std::size_t lists;  // list requests after the start
  };
  // The keys are in the order the popup records them, with the space it puts after each one, so
  // the trailing space belongs to the text.
  const std::string savedCard =
      "Binding: PRODUCT_ID CARD_MASKED CARD_TYPE TOKEN NEW_CASH RESERVE_COLLECT_CURRENCY ";
  // The same token leads to three roads: the saved-card popup, the payment popup when the switch
  // is off, and the payment popup when the server knows no Braintree purchase. The last case has
  // the limit's error code without a limit record, and is handled as a plain refusal with a box
  // and a refresh.
  const std::vector<Case> cases = {
      {"saved card", Ready(S::ErrorCode::SUCCESS, kToken), false, savedCard, false, 1},
      {"no saved card", Ready(S::ErrorCode::SUCCESS), false, "Payment: ", false, 1},
      {"saved card switched off", Ready(S::ErrorCode::SUCCESS, kToken), true, "Payment: ", false,
       1},
      {"no braintree purchase", Ready(S::ErrorCode::NOT_FOUND_BRAINTREE_PURCHASE, kToken), false,
       "Payment: ", false, 1},
      {"unknown product", Ready(S::ErrorCode::NOT_FOUND_PRODUCT_ID), false, "", true, 2},
      {"limit without its record", Ready(S::ErrorCode::CUSTOMER_PURCHASE_LIMIT), false, "", true,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    DepositPopup::opened.clear();
    boxes_.clear();
    // A copy of the stored record is changed and put back, and its contents are emptied first, so
    // a switch set for one case does not reach the next.
    auto lobby = rt::New<S::LobbyInfo>(*Manager_Client_Info::Instance().Info_User_Lobby().Get());
    lobby->contents = rt::NList<S::Contents>();
    if (c.braintreeLocked) {
      S::Contents off;
      off.key = rt::NStr(std::string("BRAINTREE_DIRECT"));
      // Zero is off. The token in the answer must then be passed over and the payment popup
      // opened.
      off.is_on = 0;
      lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{off});
    }
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
    Answer(kList, List({Product(7)}));
    Answer(kReady, c.ready);
    Shop_UI_Lobby_Tab* tab = MakeTab();
    AwaitLists(1);
    // Capturing begins just before the press, so the lines examined are those of the purchase
    // start and what follows it.
    eng::LogCapture log;
    Press(tab, 7);
    // Where one list is expected this returns at once. The five frames after it leave time for an
    // unwanted second request to appear.
    TickUntil([&] { return Requests(kList).size() >= c.lists; }, 3.0);
    driver_.Tick(5);
    EXPECT_EQ(Requests(kReady), std::vector<std::string>{"\"7\""}) << "sent once, as decimal text";
    if (c.opened.empty()) {
      EXPECT_TRUE(DepositPopup::opened.empty());
    } else {
      ASSERT_EQ(DepositPopup::opened, std::vector<std::string>{c.opened});
      auto* popup = dynamic_cast<DepositPopup*>(OnBase());
      ASSERT_NE(popup, nullptr);
      // The popup was given the tab that opened it as its listener.
      EXPECT_EQ(popup->listener, tab);
      if (c.opened == savedCard) {
        EXPECT_EQ(popup->GetParam<int32_t>("PRODUCT_ID"), 7);
        EXPECT_EQ(popup->GetParam<std::string>("CARD_MASKED"), kMasked);
        EXPECT_EQ(popup->GetParam<std::string>("CARD_TYPE"), "VISA");
        // The token does reach the popup as a parameter. What the test rules out further down is
        // its appearance in the log.
        EXPECT_EQ(popup->GetParam<std::string>("TOKEN"), kToken);
        EXPECT_EQ(popup->GetParam<rt::Decimal>("NEW_CASH"), rt::Decimal(25));
        EXPECT_TRUE(popup->GetParam<bool>("RESERVE_COLLECT_CURRENCY"));
      } else {
        EXPECT_EQ(popup->productId, 7) << "the payment popup is given the product";
      }
      popup->Remove();
    }
    EXPECT_EQ(boxes_.size(), c.box ? 1u : 0u);
    EXPECT_EQ(Requests(kList).size(), c.lists) << "a refused start fetches the list again";
    // The start merely prepares a purchase, so even the answer's new cash amount of 25 must not be
    // stored as a balance.
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get(), nullptr)
        << "no balance changed";
    for (const auto& entry : log.Entries()) {
      // The message is printed on failure so that the offending line can be found.
      EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find(kMasked), std::string::npos) << entry.message;
    }
    eng::DestroyImmediate(tab->GetSceneObject());
    driver_.Tick(2);
  }
}

TEST_F(ShopTabTest, ALostStartAnswerIsNotSentAgainAndOpensNothing) {
  Answer(kList, List({Product(7)}));
  Fail(kReady, 14);
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AwaitLists(1);
  Press(tab, 7);
  // Three seconds of frames give a repeated start the time to show up, if there were one.
  driver_.Tick(30);
  EXPECT_EQ(Requests(kReady).size(), 1u);
  EXPECT_TRUE(DepositPopup::opened.empty());
  EXPECT_EQ(OnBase(), nullptr);
  // A refusal fetches the list again, but a lost answer is no refusal, so the count stays at the
  // first request.
  EXPECT_EQ(Requests(kList).size(), 1u) << "nothing refreshed";
}

TEST_F(ShopTabTest, AStartStaysUnderTheBlockingIndicatorUntilItIsAnswered) {
  Answer(kList, List({Product(7)}));
  // Set by the test and read in the server's handler while it waits, so it has to be atomic.
  std::atomic<bool> release{false};
  // Packed before the call comes in, so the handler has nothing to do but wait and reply.
  const std::vector<uint8_t> body =
      eng::MessagePackSerializer::Serialize(Ready(S::ErrorCode::SUCCESS));
  server_.Handle(std::string("/") + kReady, [&, body](const testing_support::RpcRequest& request) {
    // A handler set directly replaces the usual answer, so it has to record the request itself or
    // Requests would stay empty.
    Record(kReady, request);
    // At most 5000 waits of a millisecond: if the test stops before the release, the handler still
    // returns after some seconds.
    for (int i = 0; i < 5000 && !release; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return testing_support::RpcReply{0, "", body};
  });
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AwaitLists(1);
  tab->OnClickProduct(Product(7));
  ASSERT_TRUE(TickUntil([this] { return !Requests(kReady).empty(); }));
  // One frame after the request was seen, while the answer is still held back.
  driver_.Tick();
  EXPECT_TRUE(Corvel::UIKit::Manager_Indicator::IsShown())
      << "the touch blocker holds off a second press";
  release = true;
  ASSERT_TRUE(TickUntil([] { return !DepositPopup::opened.empty(); }));
  EXPECT_FALSE(Corvel::UIKit::Manager_Indicator::IsShown());
  // The answer has no token, so the payment popup opens, and the single entry shows that it opened
  // once.
  EXPECT_EQ(DepositPopup::opened, std::vector<std::string>{"Payment: "});
}

// A list answered late, after its tab was left for another one of its kind, fills only the tab
// that asked for it: the other keeps its own answer.
TEST_F(ShopTabTest, AListAnsweredAfterItsTabWasLeftFillsOnlyTheTabThatAskedForIt) {
  struct Gate {
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
  };
  // The handler holds its own share of the gate, so the flag and the counter live as long as
  // either side needs them.
  const auto gate = std::make_shared<Gate>();
  const std::vector<uint8_t> first = eng::MessagePackSerializer::Serialize(List({Product(1)}));
  const std::vector<uint8_t> later =
      eng::MessagePackSerializer::Serialize(List({Product(2), Product(3)}));
  server_.Handle(std::string("/") + kList,
                 [this, gate, first, later](const testing_support::RpcRequest& request) {
                   Record(kList, request);
                   // The counter is raised and read in one step, so exactly one call gets 0 and is
                   // held back. Later calls are answered at once.
                   if (gate->calls++ > 0) return testing_support::RpcReply{0, "", later};
                   for (int i = 0; i < 5000 && !gate->release; ++i)
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                   return testing_support::RpcReply{0, "", first};
                 });
  // MakeTab keeps a handle to the newest tab alone, so the first one is held here. The handle also
  // shows whether that tab still exists.
  const eng::ObjPtr<Shop_UI_Lobby_Tab> left(MakeTab());
  // The first tab's request must be in before the second tab is made, otherwise the second could
  // be the one held back.
  ASSERT_TRUE(TickUntil([this] { return Requests(kList).size() == 1; }));
  left->OnReleased();
  Shop_UI_Lobby_Tab* shown = MakeTab();
  // The second tab is filled while the first call is still held, so the answers arrive in the
  // reverse order of the requests.
  ASSERT_TRUE(AwaitCards(shown, 3));
  gate->release = true;
  // The late answer is still put to use: the tab that was left gets its own card, product 1.
  ASSERT_TRUE(TickUntil([&] { return left && !left->Cards().empty(); }));
  driver_.Tick(3);
  ASSERT_EQ(left->Cards().size(), 1u);
  EXPECT_EQ(left->Cards()[0]->Product().product_id, 1);
  ASSERT_EQ(shown->Cards().size(), 2u);
  EXPECT_EQ(shown->Cards()[0]->Product().product_id, 2);
  EXPECT_EQ(shown->Cards()[1]->Product().product_id, 3);
  // TearDown knows the second tab alone, so the first has to be destroyed here.
  eng::DestroyImmediate(left->GetSceneObject());
}

// In the lobby's frame with the shipped bottom bar: the Shop button picks the shop, whose list
// is still out when the Quest button picks the Quest tab. The late answer fills the shop's own
// page, leaves the lobby on the Quest tab and plays none of the shop's picked-tab effects (the
// most-popular sound) over the Quest tab.
TEST_F(ShopTabTest, AListAnsweredAfterTheBarLeftTheShopForTheQuestTabFillsOnlyTheShopPage) {
  namespace L = Corvel::Lobby;
  struct Gate {
    std::atomic<bool> release{false};
    std::atomic<int> calls{0};
  };
  const auto gate = std::make_shared<Gate>();
  const std::vector<uint8_t> first = eng::MessagePackSerializer::Serialize(List({Product(1)}));
  // Product 2 is marked as most popular, so the sound would play if the shop still took itself for
  // the picked tab when this answer comes.
  const std::vector<uint8_t> picked =
      eng::MessagePackSerializer::Serialize(List({Product(2, 1), Product(3)}));
  server_.Handle(std::string("/") + kList,
                 [this, gate, first, picked](const testing_support::RpcRequest& request) {
                   Record(kList, request);
                   // Here the first call, from the page's set-up, is answered at once and the
                   // later one, from picking the shop, is held back.
                   if (gate->calls++ == 0) return testing_support::RpcReply{0, "", first};
                   for (int i = 0; i < 5000 && !gate->release; ++i)
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                   return testing_support::RpcReply{0, "", picked};
                 });
  // The names are picked by the number of the tab type, so their order has to follow the
  // enumeration.
  const char* names[] = {"Shop", "Result", "League", "Quest"};
  L::Container_UI_Lobby_Tab::SetPanelTemplates(
      [names](L::eLobbyTabType type) { return std::string("g-") + names[static_cast<int>(type)]; });
  auto* container = UIManager::Instance()->Add<L::Container_UI_Lobby_Tab>("g-tabs");
  auto* bar = UIManager::Instance()->Add<L::Bottom_Common_Menu>("g-bar");
  ASSERT_TRUE(container && bar);
  // The container takes the tab order and the pagination from the bar, so the bar must exist
  // first.
  container->InitTabs(bar->TabOrder, bar->Pagination());
  // Container and bar are both put on League before they are joined, so they agree from the start.
  container->SetDefaultTab(L::eLobbyTabType::League);
  bar->SelectTab(L::eLobbyTabType::League);
  bar->SetLobbyTabContainer(container);
  auto* shop = dynamic_cast<Shop_UI_Lobby_Tab*>(container->FindTab(L::eLobbyTabType::Shop));
  ASSERT_NE(shop, nullptr);
  // The shop's page has filled its list although League is the tab shown. This uses up the first
  // answer, so the next request is the held one.
  ASSERT_TRUE(AwaitCards(shop, 1));

  testing_support::UiDriver ui(driver_);
  ASSERT_TRUE(ui.Tap("Btn_Shop"));
  // The shop's second request has to be out before the bar moves on, or there would be no late
  // answer to test.
  ASSERT_TRUE(TickUntil([this] { return Requests(kList).size() == 2; }));
  ASSERT_TRUE(ui.Tap("Btn_Quest"));
  // The container and the bar each keep the current tab, so the switch is finished when both name
  // Quest.
  ASSERT_TRUE(TickUntil([&] {
    return container->CurSelectedTab() == container->FindTab(L::eLobbyTabType::Quest) &&
           L::Bottom_Common_Menu::GetCurrentTabType() == L::eLobbyTabType::Quest;
  }));
  // Counted before the release, so the difference covers exactly what the late answer causes.
  const int soundsBefore = SoundsPlayed(Shop_UI_Lobby_Tab::kSpecialOfferSound);
  gate->release = true;
  ASSERT_TRUE(AwaitCards(shop, 3));
  driver_.Tick(5);
  ASSERT_EQ(shop->Cards().size(), 2u);
  EXPECT_EQ(shop->Cards()[0]->Product().product_id, 2);
  EXPECT_EQ(shop->Cards()[1]->Product().product_id, 3);
  EXPECT_EQ(container->CurSelectedTab(), container->FindTab(L::eLobbyTabType::Quest));
  EXPECT_EQ(L::Bottom_Common_Menu::GetCurrentTabType(), L::eLobbyTabType::Quest);
  EXPECT_TRUE(bar->FindTabBtn(L::eLobbyTabType::Quest)->IsSelected());
  EXPECT_EQ(SoundsPlayed(Shop_UI_Lobby_Tab::kSpecialOfferSound), soundsBefore)
      << "no shop sound over the Quest tab";
  const std::string quest =
      eng::UiPicture::Of(*container->TabPage(L::eLobbyTabType::Quest)->GetSceneObject());
  // The prices on the shop's cards carry a dollar sign, so finding one here would mean that shop
  // content had reached the Quest page.
  EXPECT_EQ(quest.find("$"), std::string::npos) << quest;
  EXPECT_EQ(Requests(kList).size(), 2u);
  // The setting is static, so it is taken back before other tests open a container.
  L::Container_UI_Lobby_Tab::SetPanelTemplates({});
}

TEST_F(ShopTabTest, ADepositLimitShowsItsPeriodAndItsHelpButtonOpensHelpWithoutARefresh) {
  // Replaces the plain echo of the keys, which would leave the amounts out of the message.
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<FormatStrings>());
  S::Ready_Purchase ready = Ready(S::ErrorCode::CUSTOMER_PURCHASE_LIMIT);
  // With the limit's record present, the same error code that earlier led to a plain refusal now
  // leads to the limit message, and the list is not fetched again.
  ready.purchaseLimit = rt::New<S::Limit_Purchase>();
  ready.purchaseLimit->limitAmount = rt::Decimal(500);
  ready.purchaseLimit->availablePayment = rt::Decimal(120);
  // The number picks the text for the period: 2 gives the key ending in date_type2.
  ready.purchaseLimit->initType = 2;
  Answer(kList, List({Product(7)}));
  Answer(kReady, ready);
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AwaitLists(1);
  tab->OnClickProduct(Product(7));
  ASSERT_TRUE(driver_.TickUntilWithin(
      [] { return !Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); }, 20.0));
  Corvel::UIKit::Box_UI_Message2Core* box = Corvel::UIKit::Manager_UI_Popup::OpenBoxes()[0];
  EXPECT_EQ(box->TitleText(), "<responsible_gaming_deposit_popup_title>");
  // The limit comes first and what is still available second: "{0} of {1}" with 500 and 120.
  EXPECT_EQ(box->MessageText(),
            "<responsible_gaming_deposit_popup_text>\n\n500 of 120\nper "
            "<responsible_gaming_deposit_popup_date_type2>");
  // Without a delay the link is opened within the five frames that follow.
  Corvel::Plugins::OpenUrl::SetDelay(0);
  // The list of opened links is shared with other tests, so one more is expected and not one in
  // all.
  const std::size_t linksBefore = eng::Application::openedURLs().size();
  // On this box the "no" button is the help button.
  box->PressNo();
  driver_.Tick(5);
  // Customer service's mail, not the FAQ popup.
  EXPECT_EQ(help_->opened, 0);
  ASSERT_EQ(eng::Application::openedURLs().size(), linksBefore + 1);
  // Checks that the link starts with the mail scheme and leaves the address itself open.
  EXPECT_EQ(eng::Application::openedURLs().back().rfind("mailto:", 0), 0u)
      << eng::Application::openedURLs().back();
  EXPECT_EQ(Requests(kList).size(), 1u) << "the list is not refreshed";
  EXPECT_TRUE(DepositPopup::opened.empty());
}

TEST_F(ShopTabTest, WithTheWebViewSettingThePurchaseGoesToTheFlowDriverAndNothingIsSent) {
  // The page takes real money: it opens only where the location check allows a deposit.
  location_testing::ScriptAllowedDevice();
  Corvel::Shop::Setting_Payments::SetWebView(true);
  Answer(kList, List({Product(7)}));
  // The ordinary start has an answer ready too, so finding no request for it shows that the tab
  // did not take that road.
  Answer(kReady, Ready(S::ErrorCode::SUCCESS, kToken));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AwaitLists(1);
  S::Ready_Paypal prepared;
  prepared.purchaseId = rt::NStr(std::string("5"));
  Answer("ICashService/Ready_Paypal_Purchase", prepared);
  tab->OnClickProduct(Product(7));
  // The flow driver's web-view purchase prepares the payment page's purchase of product 7.
  ASSERT_TRUE(
      TickUntil([this] { return !Requests("ICashService/Ready_Paypal_Purchase").empty(); }));
  // Two more seconds in which an ordinary start would be recorded if one were still to follow.
  driver_.Tick(20);
  EXPECT_TRUE(Requests(kReady).empty());
  // One call, carrying product 7 as its second value.
  EXPECT_EQ(Requests("ICashService/Ready_Paypal_Purchase"), std::vector<std::string>{"[3,7,0]"});
}

TEST_F(ShopTabTest, ThePromoFieldRefusesTheOwnInviteCodeAndClearsOnlyForUsedUpCodes) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AwaitLists(1);
  // The tab keeps the field behind a wrapper. The input field itself is needed to type the way a
  // player does, so that the button follows the text.
  auto* input = dynamic_cast<eng::InputField*>(tab->_inputPromoCode.GetComponent());
  EXPECT_FALSE(tab->_btnSubmitPromoCode->IsInteractable()) << "empty after the set-up";
  input->SetText("A");
  EXPECT_TRUE(tab->_btnSubmitPromoCode->IsInteractable());
  input->SetText("");
  EXPECT_FALSE(tab->_btnSubmitPromoCode->IsInteractable());

  // The player's own code in the same letter case is refused on the spot, with a box and no call
  // to the server.
  input->SetText("MYCODE");
  tab->_btnSubmitPromoCode->OnClick().Invoke();
  ASSERT_EQ(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().size(), 1u);
  EXPECT_EQ(Corvel::UIKit::Manager_UI_Popup::OpenBoxes()[0]->MessageText(),
            "<error_popup_ownpromocode_text>");
  // The box has to be gone before the next code is sent, or it would be taken for the answer to
  // that one.
  TickUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); });
  driver_.Tick(5);
  EXPECT_TRUE(Requests(kCheck).empty());

  struct Case {
    S::ErrorCode code;
    bool cleared;
  };
  // The field is cleared for a code that is used up or given up, as typing it again is pointless.
  // It is kept for an unknown code, where the player may want to correct a letter, and for the
  // device refusal.
  const std::vector<Case> cases = {
      {S::ErrorCode::PROMO_NOT_EXISTS, false},    {S::ErrorCode::PROMO_ALREADY_USED, true},
      {S::ErrorCode::PROMO_REWARD_GIVEUP, true},  {S::ErrorCode::PROMO_INVITE_USED, true},
      {S::ErrorCode::REFERRAL_NOT_EXISTS, false}, {S::ErrorCode::PROMO_INVITE_USED_DEVICE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    ClearRequests();
    boxes_.clear();
    S::Reward_Promo refused;
    refused.errorCode = c.code;
    Answer(kCheck, refused);
    // Differs from the player's own code in letter case alone, so it passes the local check and
    // goes to the server. It is typed anew for each case because some of them clear the field.
    input->SetText("mycode");
    tab->_btnSubmitPromoCode->OnClick().Invoke();
    ASSERT_TRUE(TickUntil([&] { return !Requests(kCheck).empty() && !boxes_.empty(); }));
    driver_.Tick(5);
    EXPECT_EQ(Requests(kCheck), std::vector<std::string>{"\"mycode\""})
        << "another letter case is sent";
    // A code refused at the check must not go on to be used.
    EXPECT_TRUE(Requests(kUse).empty());
    EXPECT_EQ(tab->_inputPromoCode.GetText(), c.cleared ? "" : "mycode");
  }
}

TEST_F(ShopTabTest, ACodeWhoseCashThePlayerMayNotTakeIsUsedWithTheGiveUpFlagAndGrantsNothing) {
  Answer(kList, List({Product(7)}));
  S::Reward_Promo promo;
  // Five of cash is the reward that the player's state decides about.
  promo.rewards =
      rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(5))});
  Answer(kCheck, promo);
  promo.changedCurrency = rt::New<S::Currency_Info>();
  // The answer to the use carries a changed balance of 900 gems. The test expects it not to be
  // stored, so the currency record stays null.
  promo.changedCurrency->gem = 900;
  Answer(kUse, promo);
  // The out-game process will say that the reward may not be taken, which is what sets the flag in
  // the second call.
  outgame_->canGetReward = false;
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AwaitLists(1);
  const int before = SoundsPlayed("S_BONUSHIT");
  dynamic_cast<eng::InputField*>(tab->_inputPromoCode.GetComponent())->SetText("CASH5");
  tab->_btnSubmitPromoCode->OnClick().Invoke();
  ASSERT_TRUE(TickUntil([this] { return !Requests(kUse).empty(); }));
  // The answer is handled a few frames after the call reaches the server, later under load.
  EXPECT_TRUE(TickUntil([tab] { return tab->_inputPromoCode.GetText().empty(); }));
  driver_.Tick(5);
  // The code goes with true as the give-up flag, and the call is sent once.
  EXPECT_EQ(Requests(kUse), std::vector<std::string>{"[\"CASH5\",true]"});
  EXPECT_EQ(SoundsPlayed("S_BONUSHIT") - before, 0);
  // The question whether the reward may be taken is the one call the process receives.
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"CanGetRewardProcess(1)"})
      << "no collect queued";
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Get(), nullptr);
  EXPECT_EQ(tab->_inputPromoCode.GetText(), "");
}

// The tab destroyed while each of its calls or waits is out, or from inside a popup it opens.
TEST_F(ShopTabTest, TheTabDestroyedWhileItsCallsAreOutOrFromInsideItsPopupsEndsSafely) {
  struct Case {
    const char* name;
    // The raw pointer is for use before the tab is destroyed. Afterwards a case has nothing but
    // the fixture and its handle.
    std::function<void(ShopTabTest&, Shop_UI_Lobby_Tab*)> run;
  };
  // Looks at the handle first, so a second call after the tab has gone does nothing.
  const auto kill = [](ShopTabTest& t) {
    if (t.tab_) eng::DestroyImmediate(t.tab_->GetSceneObject());
  };
  const std::vector<Case> cases = {
      {"during the list request",
       [kill](ShopTabTest& t, Shop_UI_Lobby_Tab* tab) {
         tab->RefreshProduct(true);
         kill(t);
         // The request was sent before the tab went, so it still reaches the server as the second
         // one, and its answer finds no tab.
         t.TickUntil([&t] { return t.Requests(kList).size() >= 2; });
       }},
      {"during the sound wait",
       [kill](ShopTabTest& t, Shop_UI_Lobby_Tab* tab) {
         // A marked product under a new id: the mark starts the sound's wait, and the id lets
         // AwaitCards see the new list.
         t.Answer(kList, List({Product(8, 1)}));
         tab->RefreshProduct(true);
         ASSERT_TRUE(t.AwaitCards(tab, 8));
         // Taken after the list was applied and before the next update, when the sound is due but
         // has not played.
         const int before = SoundsPlayed(Shop_UI_Lobby_Tab::kSpecialOfferSound);
         kill(t);
         t.Frames(5);
         EXPECT_EQ(SoundsPlayed(Shop_UI_Lobby_Tab::kSpecialOfferSound), before)
             << "the wait ended with the tab";
       }},
      {"during the purchase start",
       [kill](ShopTabTest& t, Shop_UI_Lobby_Tab* tab) {
         tab->OnClickProduct(Product(7));
         kill(t);
         // Waiting for the indicator to go as well makes sure that the answer was handled, not
         // merely that the call arrived.
         t.TickUntil([&t] {
           return !t.Requests(kReady).empty() && !Corvel::UIKit::Manager_Indicator::IsShown();
         });
       }},
      {"from inside the saved-card popup's entry",
       [kill](ShopTabTest& t, Shop_UI_Lobby_Tab* tab) {
         // The tab goes while its own call that opens the popup is still running, so that code
         // must not use the tab once the popup has been entered.
         DepositPopup::onEnter = [&t, kill] { kill(t); };
         tab->OnClickProduct(Product(7));
         t.TickUntil([&t] {
           return !t.Requests(kReady).empty() && !Corvel::UIKit::Manager_Indicator::IsShown();
         });
       }},
      {"from inside a card's press",
       [kill](ShopTabTest& t, Shop_UI_Lobby_Tab* tab) {
         // This listener destroys the tab, and with it the card, while the card's own press is
         // still running. It lives until the lambda ends, which is after the press.
         struct Killer : ILobbyTab_Shop {
           std::function<void()> kill;
           void OnClickProduct(const S::dashboard_product&) override { kill(); }
           void RefreshProduct() override {}
         } killer;
         killer.kill = [&t, kill] { kill(t); };
         Product_UI_Shop* card = Cards(tab)[0];
         // Takes the tab's place as listener, so the press goes to the killer and starts no
         // purchase.
         card->SetListner(&killer);
         card->OnClick();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    DepositPopup::opened.clear();
    Answer(kList, List({Product(7, 1)}));
    Answer(kReady, Ready(S::ErrorCode::SUCCESS, kToken));
    Shop_UI_Lobby_Tab* tab = MakeTab();
    ASSERT_TRUE(AwaitCards(tab, 7));
    c.run(*this, tab);
    driver_.Tick(10);
    // The handle is checked, not the raw pointer, which no longer points to a living tab.
    EXPECT_FALSE(tab_) << "the tab is gone";
    DepositPopup::onEnter = {};
    // A popup opened by the case may outlive the tab, so it is removed before the next case looks
    // at the same layer.
    if (UIBase* popup = OnBase()) popup->Remove();
    driver_.Tick(2);
  }
}

}  // namespace shop_tab_test

namespace shop_tab_test {

TEST_F(ShopTabTest, TheCertificationBlockFollowsTheGameAndDragsPassToTheLobbysPages) {
  // The lobby's page scroller is made once and serves both rounds. The tabs merely refer to it, so
  // it is destroyed at the end.
  eng::SceneObject* pagesObject = eng::SceneObject::Create("Pages");
  pagesObject->AddComponent<eng::LayoutRect>();
  auto* pages = pagesObject->AddComponent<eng::ScrollView>();
  for (bool rng : {true, false}) {
    SCOPED_TRACE(rng ? "RNG" : "no RNG");
    Corvel::Data::Manager_Client_Info::Instance().GameInfo().IsRNG = rng;
    Answer(kList, List({Product(7)}));
    // Built by hand and not from the shipped template, so the fields set here are the ones this
    // test relies on.
    eng::SceneObject* root = eng::SceneObject::Create("Shop_UI_Lobby_Tab");
    root->AddComponent<eng::LayoutRect>();
    auto* tab = root->AddComponent<Shop_UI_Lobby_Tab>();
    tab->_uiProduct_ShopList = "g-card";
    tab->_rootProduct = eng::SceneObject::Create("Products", root);
    tab->_rootProduct->AddComponent<eng::LayoutRect>();
    tab->_RNGRoot = eng::SceneObject::Create("RNG", root);
    // Starts in the opposite state from the one expected, so the wait below can be met just by the
    // tab's own change.
    tab->_RNGRoot->SetActive(!rng);
    tab->_scrollConflict = root->AddComponent<Corvel::UIKit::Manager_UI_Scroll_Conflict>();
    // Given before Init, and found afterwards on the scroll-conflict helper, to which the tab has
    // passed it on.
    tab->SetParentScrollRect(pages);
    tab_ = tab;
    tab->Init();
    EXPECT_EQ(tab->_scrollConflict->ParentScrollRect(), pages);
    ASSERT_TRUE(TickUntil([&] { return tab->_RNGRoot->ActiveSelf() == rng; }));
    eng::DestroyImmediate(root);
  }
  // The game record is shared, so the flag does not stay set for other tests.
  Corvel::Data::Manager_Client_Info::Instance().GameInfo().IsRNG = false;
  eng::DestroyImmediate(pagesObject);
}

class ShopBonusTest : public ShopTabTest {
 public:
  // The open waiting-for-advert popup, if any, and how many are open.
  static Popup_UI_Waiting_Advertisement* OpenWaiting() {
    // A popup that has been closed may still be found for a while, so the ones not open are passed
    // over.
    for (auto* popup : eng::FindObjectsByType<Popup_UI_Waiting_Advertisement>()) {
      if (popup->IsOpened()) return popup;
    }
    return nullptr;
  }
  static int WaitingCount() {
    int count = 0;
    for (auto* popup : eng::FindObjectsByType<Popup_UI_Waiting_Advertisement>())
      count += popup->IsOpened() ? 1 : 0;
    return count;
  }

  // The bonus calls the tab's flows send (what follows them is tested with the out-game driver).
  static constexpr const char* kDaily = "ILobbyService/GetReward_Daily";
  static constexpr const char* kAdView = "ILobbyService/GetReward_Ad_View";

 public:
  void SetUp() override {
    ShopTabTest::SetUp();
    // The tab's advert gate falls back on the shop's waiting-advert popup, as wired at start-up.
    Corvel::UI::Popup::InstallWaitingAdPort();
    Answer(kDaily, S::Reward_Daily{});
    // The views left as the tests hold them, so that an answer arriving late changes nothing;
    // the reward itself is refused (its box answered by the ticks), which ends the collect at
    // once: the tab's advert gate is what these tests follow.
    S::Reward_Ad_View viewed;
    // The reply carries this error together with views left, so the collect ends while the stored
    // figures agree with what the tests set.
    viewed.errorCode = S::ErrorCode::AD_VIEW_NO_MORE;
    viewed.adViewRemainCount = 2;
    viewed.adViewRemainSec = 600;
    Answer(kAdView, viewed);
  }
  // The calls of the method the server received, once every call the client sent has arrived.
  std::size_t Sent(const char* method) {
    // Without this, a count of zero could mean that a call was still on its way. Once the sent
    // calls have arrived, zero means that none was made.
    EXPECT_TRUE(Arrived()) << "the calls the client sent never all reached the server";
    return Requests(method).size();
  }
  // Puts the remaining time straight into the client's record. A positive number is still to wait,
  // a negative one has already passed.
  static void DailyReward(int32_t remainSeconds) {
    auto reward = std::make_shared<S::Reward_Daily>();
    reward->dailyRewardRemainSec = remainSeconds;
    Manager_Client_Info::Instance().Info_User_Daily_Reward().Apply(reward);
  }
  // Sets the views left and the seconds to the next reset. The tests combine the two: 0 with 600
  // is refused, while 0 with -5 and 2 with 600 are let through.
  static void AdViews(int32_t remain, int32_t resetInSeconds) {
    auto reply = std::make_shared<S::Reward_Ad_View>();
    reply->adViewRemainCount = remain;
    reply->adViewRemainSec = resetInSeconds;
    Manager_Client_Info::Instance().Info_User_Ad_View_Reward().Apply(reply);
  }
  static std::string OpenBox() {
    const auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    // The newest box's message, or an empty text when no box is open.
    return boxes.empty() ? "" : boxes.back()->MessageText();
  }
};

TEST_F(ShopBonusTest, TheDailyBonusIsCollectedOnlyOnceItsResetTimeHasCome) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  // Ten minutes are left, so the press must be answered by a box and not by a call.
  DailyReward(600);
  tab->OnClickReward_Daily();
  EXPECT_EQ(OpenBox(),
            Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::DAILY_REWARD_NOT_YET));
  EXPECT_EQ(Sent(kDaily), 0u);
  TickUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); });
  // The reset came five seconds ago, so the same press now sends the collect.
  DailyReward(-5);
  boxes_.clear();
  tab->OnClickReward_Daily();
  EXPECT_EQ(OpenBox(), "");
  ASSERT_TRUE(TickUntil([&] { return Requests(kDaily).size() == 1; }));
  driver_.Tick(3);
  EXPECT_TRUE(boxes_.empty()) << "the collected bonus shows no box";
}

TEST_F(ShopBonusTest, TheAdvertBonusNeedsViewsOrAPassedResetAndRunsOneAdvertAtATime) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  const std::string noMore =
      Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::AD_VIEW_NO_MORE);

  // Nothing has been stored about adverts yet, which counts the same as having no view left.
  tab->OnClickAdReward(4);
  EXPECT_EQ(OpenBox(), noMore) << "no stored ad-view reply";
  TickUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); });
  AdViews(0, 600);
  tab->OnClickAdReward(4);
  EXPECT_EQ(OpenBox(), noMore) << "no view left before the reset";
  TickUntil([] { return Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); });
  EXPECT_EQ(Sent(kAdView), 0u);

  // The advert runs in the waiting popup until the test ends it as watched.
  AdViews(0, -5);
  tab->OnClickAdReward(4);
  // Pressed again right away, before the first advert's popup has been seen, which is when a
  // second advert could slip in.
  tab->OnClickAdReward(4);
  Popup_UI_Waiting_Advertisement* waiting = nullptr;
  // The condition stores the popup it finds, so the pointer is ready once the wait has ended.
  ASSERT_TRUE(TickUntil([&] { return (waiting = OpenWaiting()) != nullptr; }));
  EXPECT_EQ(waiting->Placement(), 4);
  EXPECT_EQ(WaitingCount(), 1) << "a second press is ignored";
  // Read the flag by its values: it is false while an advert of the tab runs and true again when
  // the next one may start.
  EXPECT_FALSE(tab->HasClickedWatchAds());
  // Ends the advert as watched, which sends the reward call.
  waiting->OnWatched();
  // The flag comes back once the reward's answer has been handled.
  ASSERT_TRUE(
      TickUntil([&] { return Requests(kAdView).size() == 1 && tab->HasClickedWatchAds(); }));
  // Views are left now, so the time to the reset does not matter.
  AdViews(2, 600);
  tab->OnClickAdReward(5);
  ASSERT_TRUE(TickUntil([&] { return (waiting = OpenWaiting()) != nullptr; }));
  EXPECT_EQ(waiting->Placement(), 5);
  waiting->OnWatched();
  ASSERT_TRUE(TickUntil([&] { return Requests(kAdView).size() >= 2; }));
  // The wait above ends at two calls or more. This one makes sure that it was exactly two.
  EXPECT_EQ(Sent(kAdView), 2u) << "views left start the next advert";
}

TEST_F(ShopBonusTest, TheTabDestroyedWhileItsAdvertRunsIsLeftAlone) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  AdViews(3, 600);
  tab->OnClickAdReward(4);
  Popup_UI_Waiting_Advertisement* waiting = nullptr;
  ASSERT_TRUE(TickUntil([&] { return (waiting = OpenWaiting()) != nullptr; }));
  eng::DestroyImmediate(tab->GetSceneObject());
  // The advert ends after its tab has gone. The reward call is still sent, so this flow may not
  // depend on the tab being there.
  waiting->OnWatched();
  ASSERT_TRUE(TickUntil([&] { return Requests(kAdView).size() == 1; }));
  EXPECT_FALSE(tab_);
}

// An open ad offer gives way to the waiting advert of the placement, which starts even while
// another advert of the tab runs.
TEST_F(ShopBonusTest, AWaitingAdvertAskedForClosesAnOpenAdOfferFirst) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  auto* offer = UIManager::Instance()->Add<Corvel::UI::Popup::Popup_UI_Advertisement>(
      "g-offer", eUILayer::BASE);
  ASSERT_NE(offer, nullptr);
  // The offer may be destroyed as well as closed, so it is followed by a handle and the check
  // further down accepts either.
  const eng::ObjPtr<Corvel::UI::Popup::Popup_UI_Advertisement> offerAlive(offer);
  // This road does not pass the tab's one-advert gate, which is why the flag still reads true
  // while the advert runs.
  tab->OnShowWaitingAdPopup(6);
  Popup_UI_Waiting_Advertisement* waiting = nullptr;
  ASSERT_TRUE(TickUntil([&] { return (waiting = OpenWaiting()) != nullptr; }));
  EXPECT_EQ(waiting->Placement(), 6);
  EXPECT_TRUE(!offerAlive || !offerAlive->IsOpened()) << "the offer has closed";
  EXPECT_TRUE(tab->HasClickedWatchAds()) << "the tab's own advert flag is left as it was";
  waiting->OnWatched();
  ASSERT_TRUE(TickUntil([&] { return Requests(kAdView).size() == 1; }));
}

}  // namespace shop_tab_test

namespace shop_tab_test {

TEST_F(ShopTabTest,
       ThePromoBlockShowsForAnOpenPromoLobbyAndFollowsTheLobbyRecordWhileTheTabIsShown) {
  auto lobby = [](bool promo, int32_t promoSwitch) {
    auto record = rt::New<S::LobbyInfo>();
    record->isPromoCode = promo;
    // A negative number leaves the server's switch out of the record altogether. Then the lobby's
    // own promo flag decides, which is a different case from a switch set to 0 or 1.
    if (promoSwitch >= 0) {
      S::Contents entry;
      entry.key = rt::NStr(std::string("PROMO_CODE"));
      entry.is_on = promoSwitch;
      record->contents = rt::NList<S::Contents>(std::vector<S::Contents>{entry});
    }
    return record;
  };
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  ASSERT_TRUE(AwaitCards(tab, 7));
  // Picking the tab makes it follow the lobby record. It also asks for the list again, and that
  // answer is awaited before the cases start.
  tab->OnSelected(Corvel::Lobby::LobbyTab::SelectType::ButtonClick);
  AwaitLists(2);
  struct Case {
    const char* name;
    rt::Ref<S::LobbyInfo> record;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"promo codes on", lobby(true, -1), true},
      {"switched off by the server", lobby(true, 0), false},
      {"switched on by the server", lobby(true, 1), true},
      {"no promo codes", lobby(false, -1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager_Client_Info::Instance().Info_User_Lobby().Apply(c.record);
    // Read right after the record was applied, with no frame in between, so the block has to
    // follow within that call.
    EXPECT_EQ(tab->_rootPromoCode->ActiveSelf(), c.shown);
  }
  // A hidden tab does not follow the record; the next set-up decides again.
  tab->OnReleased();
  // The last case left the block hidden. A tab that still followed the record would show it again
  // here.
  Manager_Client_Info::Instance().Info_User_Lobby().Apply(lobby(true, -1));
  EXPECT_FALSE(tab->_rootPromoCode->ActiveSelf());
  // The refresh sets the tab up anew, which reads the record and turns the block on although the
  // tab was not told of the change.
  tab->RefreshProduct(false);
  ASSERT_TRUE(TickUntil([&] { return tab->_rootPromoCode->ActiveSelf(); }));
}

TEST_F(ShopTabTest, PausingAndResumingTheScrollTurnTheTabsScrollerOffAndOn) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", tab->GetSceneObject());
  scroll->AddComponent<eng::LayoutRect>();
  // The test puts a scroller of its own in the tab's field, so the pause is seen on this
  // component.
  tab->ShopScrollRect = scroll->AddComponent<eng::ScrollView>();
  tab->OnPauseScroll();
  EXPECT_FALSE(tab->ShopScrollRect->Enabled());
  tab->OnResumeScroll();
  EXPECT_TRUE(tab->ShopScrollRect->Enabled());
}

}  // namespace shop_tab_test

namespace shop_tab_test {

// The shipped tab's scroller: releasing jumps the tab's list to the top at once; reselecting
// scrolls there animated.
TEST_F(ShopTabTest, ReleasingJumpsToTheTopAndReselectingGlidesThere) {
  Answer(kList, List({Product(7)}));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  ASSERT_NE(tab->_moveScroll, nullptr);
  ASSERT_NE(tab->ShopScrollRect, nullptr);
  // The mover sits on the scroller's own object, so the two work on the same list.
  EXPECT_EQ(tab->_moveScroll->GetSceneObject(), tab->ShopScrollRect->GetSceneObject());
  eng::LayoutRect* content = tab->ShopScrollRect->Content();
  // The page as the lobby's tab container sizes it, its list in view over it.
  eng::LayoutRect::Of(tab->GetSceneObject())->SetSizeDelta({500, 400});
  ASSERT_TRUE(AwaitCards(tab, 7));

  // The list is pushed 900 away from its top, far enough that a glide cannot be over after one
  // frame.
  content->SetAnchoredPosition({0, 900});
  tab->OnReselected();
  driver_.Tick();
  EXPECT_GT(content->AnchoredPosition().y, 1.0f) << "still gliding after a frame";
  // The glide has to end by itself before the position is compared, within half a unit because it
  // is a moving float.
  ASSERT_TRUE(TickUntil([&] { return !tab->_moveScroll->IsMoving(); }));
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);

  content->SetAnchoredPosition({0, 900});
  // From the same distance as before, a single frame has to be enough this time.
  tab->OnReleased();
  driver_.Tick();
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f) << "at the top after one frame";
}

}  // namespace shop_tab_test
