// The special-offer strip over a loopback game server: its height and parts follow the product
// banners the answer leaves in the client data, one request at a time with the completions of
// dropped refreshes run when the running request ends, a failed request still completing, and
// the list popup turning the shop tab's scroller off until it closes or the lobby tab changes.
#include "shop/tab/banner_ui_shop_offer_strip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_personal_cashback.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_popup_templates.h"
#include "lobby/lobby_templates.h"
#include "lobby/popup_ui_lobby_event_banner_list.h"
#include "net/protocol/event_records.h"
#include "net/protocol/shop_products.h"
#include "shop/tab/shop_ui_lobby_tab.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace offer_strip_test {

namespace S = Corvel::Shared;
using Corvel::UI::LobbyTab::Shop::Banner_UI_Shop_Special_Product;
using Corvel::UI::LobbyTab::Shop::Shop_UI_Lobby_Tab;

// The bare method names serve as keys for Answer, Fail and Requests. A handler put on the server
// directly needs a leading slash added, as the held request further down does.
constexpr const char* kOffers = "IShopService/GetSpecialProductList";
constexpr const char* kList = "IShopService/GetProduct_ShopList";

// Freezes the server's time at 30 December 2026, so whether an event is running does not depend on
// the day the tests run. The offers below end a month later, on 30 January 2027, and so count as
// running. The PST reading is the same moment, eight hours behind.
struct FixedClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 30, 10, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2026, 12, 30, 2, 0, 0); }
};

// Builds the server's answer with a special offer, a bundle offer, both or neither. The ids and
// picture names tell the two apart later: the special offer is 41 with "Offer", the bundle is 9
// with "Bundle". A list that is not asked for is left as the message type makes it.
S::special_product_list Offers(bool special, bool bundle) {
  S::special_product_list list;
  if (special) {
    S::dashboard_product offer;
    offer.product_id = 41;
    offer.product_type = 1;  // a special offer
    offer.lobby_banner_show = true;
    offer.event_end_time = rt::DateTime(2027, 1, 30, 0, 0, 0);
    // The picture name also picks the offer's popup: "Offer" leads to the prefab
    // UI_Special_Product_Popup_Offer, which SetUp maps to g-offer-popup.
    offer.image_name = rt::NStr(std::string("Offer"));
    list.special_offer_list =
        rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{offer});
  }
  if (bundle) {
    S::dashboard_product_bundle offer;
    offer.bundle_id = 9;
    offer.lobby_banner_show = true;
    offer.event_end_time = rt::DateTime(2027, 1, 30, 0, 0, 0);
    offer.image_name = rt::NStr(std::string("Bundle"));
    list.bundle_offer_list =
        rt::NList<S::dashboard_product_bundle>(std::vector<S::dashboard_product_bundle>{offer});
  }
  return list;
}

class OfferStripTest : public popup_server_fixture::PopupServerTest {
 public:
  // Templates, asset map entries and settings are put in place before Start. The clock is replaced
  // after Start and before Connect, so everything a test does once connected sees the fixed time.
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-list", "Popup_UI_Lobby_Event_Banner_List", &Corvel::UI::Templates::BannerListPopup);
    // The carousel: it is made, filled and told of the list popup; of the banners only the
    // personal cashback's has a template.
    Template("g-carousel", "Container_UI_Lobby_Event_Banner", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Carousel");
      root->AddComponent<eng::LayoutRect>();
      auto* carousel = root->AddComponent<Corvel::UI::Container_UI_Lobby_Event_Banner>();
      // The carousel's fields are wired by hand here, as there is no prefab to fill them: the
      // banner root, and under it a scroll view with its content and the snapping page view.
      carousel->BannerRoot = eng::SceneObject::Create("BannerRoot", root);
      eng::SceneObject* view = eng::SceneObject::Create("Scroll", carousel->BannerRoot.Get());
      view->AddComponent<eng::LayoutRect>()->SetSizeDelta({1000, 300});
      auto* scroll = view->AddComponent<eng::ScrollView>();
      eng::SceneObject* content = eng::SceneObject::Create("Content", view);
      scroll->SetContent(content->AddComponent<eng::LayoutRect>());
      carousel->BannerScrollSnap = view->AddComponent<eng::SnapPageView>();
      return root;
    });
    // A running personal cashback's banner in the carousel.
    Template("g-cashback-banner", "UI_Lobby_Event_Banner_AmazingCashback", [] {
      eng::SceneObject* root = eng::SceneObject::Create("CashbackBanner");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::UI::Banner_UI_Lobby_Event>()->Root =
          root->GetComponent<eng::LayoutRect>();
      return root;
    });
    Template("g-bar", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom_Common_Menu");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Lobby::Bottom_Common_Menu>();
      return root;
    });
    // The offers' popups, under the event bundle by their pictures' names.
    const std::string bundle = "Assets/Bundles/Common/Prefab_Bundle/Event_Bundle/";
    // The map's key is what a popup opener receives, while the path is what the picture's name is
    // matched against. Changing either string breaks the test that expects "g-offer-popup 41".
    map_.AddModify("g-offer-popup",
                   ::AssetDataMP{bundle + "UI_Special_Product_Popup_Offer", "", "", false});
    map_.AddModify("g-bundle-popup",
                   ::AssetDataMP{bundle + "UI_Special_Product_Popup_Bundle", "", "", false});
    // The lobby's tab container with a shop tab as its page.
    Template("g-tabs", Corvel::Lobby::Templates::TabContainerName,
             &Corvel::Lobby::Templates::TabContainer);
    Template("g-shop", "Shop_UI_Lobby_Tab", &OfferStripTest::TabObject);
    // The settings point at the templates by key, so "g-list" and "g-carousel" must stay equal to
    // the keys registered above.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"UIShopBannerListPopup": "g-list", "Container_UI_Lobby_Event_Banner": "g-carousel"})");
    Start();
    driver_.SetStep(0.1);
    ASSERT_NE(UIManager::Instance(), nullptr);
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>());
    Connect();
  }
  void TearDown() override {
    // The tab goes while the fixture's server and managers are still up. The pointer turns null
    // when its object is destroyed, so a test that has already destroyed its tab passes through
    // here without a second destroy.
    if (tab_) eng::DestroyImmediate(tab_->GetSceneObject());
    PopupServerTest::TearDown();
  }

  // A shop tab with a scroller and the strip, not yet set up.
  static eng::SceneObject* TabObject() {
    // Static and without captures, so that it can serve both as the "g-shop" template the tab
    // container instantiates and as the source for MakeTab.
    eng::SceneObject* root = eng::SceneObject::Create("Shop_UI_Lobby_Tab");
    root->AddComponent<eng::LayoutRect>();
    auto* tab = root->AddComponent<Shop_UI_Lobby_Tab>();
    eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
    scroll->AddComponent<eng::LayoutRect>();
    tab->ShopScrollRect = scroll->AddComponent<eng::ScrollView>();
    eng::SceneObject* stripObject = eng::SceneObject::Create("Strip", root);
    auto* strip = stripObject->AddComponent<Banner_UI_Shop_Special_Product>();
    strip->Root = stripObject->AddComponent<eng::LayoutRect>();
    // The background and the banner parent are separate objects because the strip switches them on
    // and off, and the tests read each one's active state.
    strip->BgRoot = eng::SceneObject::Create("Bg", stripObject);
    strip->BannerContainerRoot = eng::SceneObject::Create("Banners", stripObject);
    tab->ShopSpecialProductBanner = strip;
    return root;
  }
  // The same, set up as the container does.
  Shop_UI_Lobby_Tab* MakeTab() {
    auto* tab = TabObject()->GetComponent<Shop_UI_Lobby_Tab>();
    // Only the latest tab is remembered. A test that makes several has to destroy the earlier ones
    // itself, or TearDown will miss them.
    tab_ = tab;
    // Init already sends the strip's first offer request, so a test must register its answer or
    // failure before calling MakeTab.
    tab->Init();
    return tab;
  }
  // The strip's height is read from its own rect: 600 with product banners, 150 when collapsed.
  static float Height(const Banner_UI_Shop_Special_Product& strip) {
    return strip.Root->SizeDelta().y;
  }
  // A tab set up and then selected, without offers or products, each of its strip's requests
  // answered; none when they are not.
  Shop_UI_Lobby_Tab* MakeShownTab() {
    // Both answers are registered before the tab exists. Setting up accounts for the first offer
    // request and selecting for the second, which is why the second wait counts to 2. On a timeout
    // the result is null rather than a fatal assertion, since those need a function returning
    // void; callers check it with ASSERT_NE.
    Answer(kOffers, Offers(false, false));
    Answer(kList, S::dashboard_shop_product_list());
    Shop_UI_Lobby_Tab* tab = MakeTab();
    Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
    // The request count is tested along with the flag: a flag that is down says only that nothing
    // is running, which is also true before a request has begun.
    if (!TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }))
      return nullptr;
    tab->OnSelected(Corvel::Lobby::LobbyTab::SelectType::ButtonClick);
    if (!TickUntil([&] { return Requests(kOffers).size() >= 2 && !strip->IsRequestRefresh(); }))
      return nullptr;
    return tab;
  }
  // Puts a new block record in the client data: type 3 for a cash-barred account, 0 for one that
  // is not. The setting stays until the next call, so each case sets it anew.
  static void CashBarred(bool barred) {
    auto block = rt::New<S::BlockInfo>();
    block->blockType = barred ? 3 : 0;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  }

  // A weak handle: it does not keep the tab alive and tests false once the tab is destroyed.
  eng::ObjPtr<Shop_UI_Lobby_Tab> tab_;
};

TEST_F(OfferStripTest, TheStripIsFullHeightWithProductBannersAndCollapsedWithout) {
  // Each case names what the answer carries and what the strip must then show. With a bundle only,
  // the answer holds just offer 9, so one banner is shown at 600; with neither, no banner and 150.
  struct Case {
    const char* name;
    bool special, bundle;
    float height;
    std::size_t banners;
  };
  const std::vector<Case> cases = {
      {"special and bundle", true, true, 600.0f, 2},
      {"bundle only", false, true, 600.0f, 1},
      {"none", false, false, 150.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    // Empties the offers the previous case left in the shared client data, so the height measured
    // below comes from this case's answer.
    Corvel::Data::Manager_Client_Info::Instance().Apply(
        rt::New<S::special_product_list>(Offers(false, false)));
    Answer(kOffers, Offers(c.special, c.bundle));
    Shop_UI_Lobby_Tab* tab = MakeTab();
    Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
    ASSERT_TRUE(
        TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
    EXPECT_EQ(Height(*strip), c.height);
    EXPECT_EQ(strip->ShownBannerCount(), c.banners);
    // Background and banner parent go on and off together with the banners, while the carousel
    // itself is expected to exist under its parent even in the case without any.
    EXPECT_EQ(strip->BgRoot->ActiveSelf(), c.banners > 0);
    EXPECT_EQ(strip->BannerContainerRoot->ActiveSelf(), c.banners > 0);
    ASSERT_NE(strip->BannerContainer(), nullptr);
    EXPECT_EQ(strip->BannerContainer()->GetSceneObject()->Parent(),
              strip->BannerContainerRoot.Get());
    // The next MakeTab overwrites the remembered tab, so this one has to be destroyed here.
    eng::DestroyImmediate(tab->GetSceneObject());
  }
}

TEST_F(OfferStripTest, ARefreshDuringARequestSendsNothingAndCompletesWhenThatRequestEnds) {
  // Shared between the test and the server's handler, which waits while the test goes on ticking;
  // hence the atomic.
  std::atomic<bool> release{false};
  const std::vector<uint8_t> body = eng::MessagePackSerializer::Serialize(Offers(true, false));
  // The handler is registered directly, not through Answer, to hold the reply back. It therefore
  // has to record the request itself, and does so before waiting, so the test can see that the
  // request is out while its reply is still held.
  server_.Handle(std::string("/") + kOffers, [&, body](const testing_support::RpcRequest& request) {
    Record(kOffers, request);
    // The wait is bounded at 5000 rounds of a millisecond, about five seconds at least, so a test
    // that fails before releasing it does not leave the handler waiting for good.
    for (int i = 0; i < 5000 && !release; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return testing_support::RpcReply{0, "", body};
  });
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty(); }));
  std::vector<std::string> completed;
  // Both calls come while the request from Init is held. Neither sends anything; their completions
  // are kept and must run in the order of the calls once that request ends.
  strip->Refresh(false, [&] { completed.push_back("first"); });
  strip->Refresh(false, [&] { completed.push_back("second"); });
  // A few frames with the reply still held, so that a completion run too early would show up.
  driver_.Tick(5);
  EXPECT_TRUE(completed.empty()) << "the running request has not ended";
  release = true;
  ASSERT_TRUE(TickUntil([&] { return !strip->IsRequestRefresh(); }));
  EXPECT_EQ(Requests(kOffers).size(), 1u) << "no second request";
  EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Height(*strip), 600.0f);
}

TEST_F(OfferStripTest, AFailedRequestStillCompletes) {
  // The failure is set before the tab is made, so the request sent by Init fails as well as the
  // explicit refresh below.
  Fail(kOffers, 14);
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  // The height after the first failure is taken as the reference, so the check is that a further
  // failure changes nothing, not that the height has a certain value.
  const float height = Height(*strip);
  bool completed = false;
  // That this refresh can run at all shows that the first failure cleared the running state. Had
  // it stayed set, the call would be dropped and its completion left waiting.
  strip->Refresh(false, [&] { completed = true; });
  ASSERT_TRUE(TickUntil([&] { return completed; }));
  EXPECT_FALSE(strip->IsRequestRefresh()) << "the strip takes requests again";
  EXPECT_EQ(Height(*strip), height) << "the strip keeps what it showed";
  EXPECT_EQ(strip->ShownBannerCount(), 0u);
}

TEST_F(OfferStripTest, TheListPopupTurnsTheTabsScrollerOffUntilItClosesOrTheLobbyTabChanges) {
  Answer(kOffers, Offers(true, true));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  // The banners come from the client data, through a static call that needs no strip. With both
  // offers the special offer is at index 0 and the bundle at index 1.
  const auto banners = Banner_UI_Shop_Special_Product::ProductBanners();
  ASSERT_EQ(banners.size(), 2u);

  strip->OnClickOpenBannerListPopup(nullptr);
  EXPECT_EQ(strip->BannerListPopup(), nullptr) << "a press without banner info opens nothing";

  // The carousel's picture press opens the list too; the carousel stops rolling meanwhile.
  Corvel::UI::Container_UI_Lobby_Event_Banner* carousel = strip->BannerContainer();
  ASSERT_NE(carousel, nullptr);
  EXPECT_TRUE(carousel->CanRollingAnimation());
  strip->OnClickOpenBannerListPopup(banners[0], Corvel::Lobby::eLobbyTabType::Shop);
  ASSERT_NE(strip->BannerListPopup(), nullptr);
  EXPECT_FALSE(tab->ShopScrollRect->Enabled());
  EXPECT_FALSE(carousel->CanRollingAnimation());
  strip->BannerListPopup()->Remove();
  // The popup is given two frames to go before the scroller and the carousel are checked.
  driver_.Tick(2);
  EXPECT_TRUE(tab->ShopScrollRect->Enabled());
  EXPECT_TRUE(carousel->CanRollingAnimation());

  // The second round opens the list without a tab type and ends it by a tab change instead of by
  // removing the popup.
  strip->OnClickOpenBannerListPopup(banners[1]);
  EXPECT_FALSE(tab->ShopScrollRect->Enabled());
  // Called directly here, without a bottom menu; a later test takes the same path through the menu
  // itself.
  strip->OnTabChanged(Corvel::Lobby::eLobbyTabType::League);
  driver_.Tick(2);
  EXPECT_TRUE(tab->ShopScrollRect->Enabled());
  // Looked up by type in the UI manager, so the check is that the popup is really gone from its
  // layer and not only that the strip has let go of it.
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup::Popup_UI_Lobby_Event_Banner_List>(
                eUILayer::BASE),
            nullptr);
}

// In the lobby the tab container hears the shop strip's list popup too: the tabs do not page
// while it is open, and page again once it closes.
TEST_F(OfferStripTest, TheLobbysTabsStopPagingWhileTheStripsListPopupIsOpen) {
  using Corvel::Lobby::Container_UI_Lobby_Tab;
  using Corvel::Lobby::eLobbyTabType;
  Answer(kOffers, Offers(true, true));
  // Only the shop page gets a template; any other type gets an empty string. The function is
  // static state of the container class and is set back to null at the end of the test.
  Container_UI_Lobby_Tab::SetPanelTemplates([](eLobbyTabType type) {
    return type == eLobbyTabType::Shop ? std::string("g-shop") : std::string();
  });
  auto* container = UIManager::Instance()->Add<Container_UI_Lobby_Tab>("g-tabs");
  ASSERT_NE(container, nullptr);
  container->InitTabs({eLobbyTabType::Shop}, nullptr);
  // This tab is made by the container and is not the one the fixture remembers, so removing the
  // container at the end is what has to clear it away.
  auto* tab = dynamic_cast<Shop_UI_Lobby_Tab*>(container->FindTab(eLobbyTabType::Shop));
  ASSERT_NE(tab, nullptr);
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  const auto banners = Banner_UI_Shop_Special_Product::ProductBanners();
  ASSERT_FALSE(banners.empty());
  ASSERT_TRUE(container->_scrollRect->Enabled());

  strip->OnClickOpenBannerListPopup(banners[0], eLobbyTabType::Shop);
  ASSERT_NE(strip->BannerListPopup(), nullptr);
  EXPECT_FALSE(container->_scrollRect->Enabled()) << "no paging under the open list";
  EXPECT_FALSE(tab->ShopScrollRect->Enabled());
  strip->BannerListPopup()->Remove();
  driver_.Tick(2);
  EXPECT_TRUE(container->_scrollRect->Enabled());

  // Built again, the container hears the new shop tab once, not the old one.
  container->InitTabs({eLobbyTabType::Shop}, nullptr);
  // Building the tabs again gives a new shop tab, so the tab and strip pointers from before are
  // not used past this point. The same open and close is then repeated through the new strip.
  auto* rebuilt = dynamic_cast<Shop_UI_Lobby_Tab*>(container->FindTab(eLobbyTabType::Shop));
  ASSERT_NE(rebuilt, nullptr);
  Banner_UI_Shop_Special_Product* second = rebuilt->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !second->IsRequestRefresh(); }));
  second->OnClickOpenBannerListPopup(Banner_UI_Shop_Special_Product::ProductBanners()[0],
                                     eLobbyTabType::Shop);
  ASSERT_NE(second->BannerListPopup(), nullptr);
  EXPECT_FALSE(container->_scrollRect->Enabled());
  second->BannerListPopup()->Remove();
  driver_.Tick(2);
  EXPECT_TRUE(container->_scrollRect->Enabled());
  UIManager::Instance()->Remove(container, true);
  driver_.Tick(2);
  Container_UI_Lobby_Tab::SetPanelTemplates(nullptr);
}

// The strip or its tab destroyed from inside the strip's own calls.
TEST_F(OfferStripTest, TheStripDestroyedFromInsideItsCompletionsOrListenersEndsSafely) {
  // Counts each call it gets, opening or closing, and can run an action while it is being told of
  // an opening. It lives on the test's stack, so its count can still be read after the strip is
  // gone.
  struct Killer : Banner_UI_Shop_Special_Product::ListPopupListener {
    std::function<void()> kill;
    int told = 0;
    void OnOpenBannerListPopup() override {
      // Counted before the action runs, so the call is on record whatever the action destroys.
      ++told;
      if (kill) kill();
    }
    void OnCloseBannerListPopup() override { ++told; }
  };
  struct Case {
    const char* name;
    // The cases capture nothing and get the fixture passed in, which lets them tick the driver and
    // reach the remembered tab.
    std::function<void(OfferStripTest&, Banner_UI_Shop_Special_Product*)> run;
  };
  const std::vector<Case> cases = {
      {"a completion destroys the strip while another waits",
       [](OfferStripTest& t, Banner_UI_Shop_Special_Product* strip) {
         int completed = 0;
         // The first completion destroys the strip while the second is still waiting, yet both
         // must run: the count goes to 1 with the strip's end and then to 2. The counter is
         // captured by reference, and the wait below keeps it in scope until both have run.
         strip->Refresh(false, [strip, &completed] {
           ++completed;
           eng::DestroyImmediate(strip->GetSceneObject());
         });
         strip->Refresh(false, [&completed] { ++completed; });
         ASSERT_TRUE(t.TickUntil([&] { return completed == 2; }));
       }},
      {"the request out when the tab goes",
       [](OfferStripTest& t, Banner_UI_Shop_Special_Product* strip) {
         strip->Refresh(false, {});
         // The tab is destroyed right after the request is started, so the reply finds no strip.
         // The wait is for the second request, Init's being the first; its result is not asserted,
         // and the check is that the later ticks pass and the strip is gone.
         eng::DestroyImmediate(t.tab_->GetSceneObject());
         t.TickUntil([&] { return t.Requests(kOffers).size() >= 2; });
       }},
      {"an open listener destroys the strip",
       [](OfferStripTest& t, Banner_UI_Shop_Special_Product* strip) {
         // Listeners are told in the order they were added. The first destroys the strip, so the
         // round has to stop there: one call for the first and none for the second.
         Killer first, second;
         first.kill = [strip] { eng::DestroyImmediate(strip->GetSceneObject()); };
         strip->AddBannerListPopupListener(&first);
         strip->AddBannerListPopupListener(&second);
         strip->OnClickOpenBannerListPopup(Banner_UI_Shop_Special_Product::ProductBanners()[0]);
         EXPECT_EQ(first.told, 1);
         EXPECT_EQ(second.told, 0) << "nobody is told by a gone strip";
         // The popup can outlive the strip that opened it, so it is taken down here and does not
         // stay on the layer for whatever follows.
         if (UIBase* popup = UIManager::Instance()->GetLast(eUILayer::BASE)) popup->Remove();
         (void)t;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRequests();
    Answer(kOffers, Offers(true, true));
    Shop_UI_Lobby_Tab* tab = MakeTab();
    // A weak handle, since each case destroys the strip: a raw pointer could not show that it has
    // gone.
    const eng::ObjPtr<Banner_UI_Shop_Special_Product> strip(tab->ShopSpecialProductBanner.Get());
    ASSERT_TRUE(TickUntil(
        [&] { return !Requests(kOffers).empty() && strip && !strip->IsRequestRefresh(); }));
    c.run(*this, strip.Get());
    // Ten more frames for replies and queued work that may still arrive for the destroyed strip.
    driver_.Tick(10);
    EXPECT_FALSE(strip) << "the strip is gone";
    // Where only the strip was destroyed the tab is still there and goes now; where the case took
    // the whole tab, the handle is already null.
    if (tab_) eng::DestroyImmediate(tab_->GetSceneObject());
    driver_.Tick(2);
  }
}

}  // namespace offer_strip_test

namespace offer_strip_test {

TEST_F(OfferStripTest,
       AnEndedPersonalCashbackRefreshesTheStripFromTheClientDataExceptForACashBarredAccount) {
  Shop_UI_Lobby_Tab* tab = MakeShownTab();
  ASSERT_NE(tab, nullptr);
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_EQ(Height(*strip), 150.0f);
  auto& data = Corvel::Data::Manager_Client_Info::Instance();
  // Offers arrive in the client data by another road; the strip shows them once refreshed.
  data.Apply(rt::New<S::special_product_list>(Offers(true, false)));
  // Taken after both of the tab's own requests, so any later growth would come from the cashback
  // changes.
  const std::size_t requests = Requests(kOffers).size();

  struct Case {
    const char* name;
    int32_t step;
    bool cashBarred;
    float height;
  };
  // The cases run on one strip and their order matters. The offer is already in the client data,
  // so staying at 150 shows that no refresh took place. The ended cashback comes last because the
  // strip grows to 600 then and would hide a missing refusal in a case after it.
  const std::vector<Case> cases = {
      {"a running cashback", 2, false, 150.0f},
      {"an ended cashback, cash barred", 0, true, 150.0f},
      {"an ended cashback", 0, false, 600.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CashBarred(c.cashBarred);
    S::Payback_User cashback;
    cashback.paybackId = 5;
    cashback.paybackStep = c.step;
    data.Container_Personal_Cashback_Info()->Apply(rt::New<S::Payback_User>(cashback));
    // Checked straight after Apply, with no tick between: the refresh has to happen within the
    // change's own notification.
    EXPECT_EQ(Height(*strip), c.height);
  }
  driver_.Tick(3);
  EXPECT_EQ(Requests(kOffers).size(), requests) << "the client data is enough";

  tab->OnReleased();
  // With the offers taken away, a strip that still listened would refresh and fall to 150. The
  // last case left the account not barred, so a bar cannot be what keeps it at 600.
  data.Apply(rt::New<S::special_product_list>(Offers(false, false)));
  S::Payback_User cashback;
  cashback.paybackId = 6;
  data.Container_Personal_Cashback_Info()->Apply(rt::New<S::Payback_User>(cashback));
  EXPECT_EQ(Height(*strip), 600.0f) << "a hidden tab does not listen";
}

// A hidden tab's carousel stops rolling its banners; showing the tab again starts them.
TEST_F(OfferStripTest, ReleasingTheTabStopsTheCarouselsUpdatesUntilItIsShownAgain) {
  Answer(kOffers, Offers(true, true));
  Answer(kList, S::dashboard_shop_product_list());
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  tab->OnSelected(Corvel::Lobby::LobbyTab::SelectType::ButtonClick);
  ASSERT_TRUE(
      TickUntil([&] { return Requests(kOffers).size() >= 2 && !strip->IsRequestRefresh(); }));
  ASSERT_NE(strip->BannerContainer(), nullptr);
  ASSERT_EQ(strip->ShownBannerCount(), 2u);
  EXPECT_TRUE(strip->BannerContainer()->CanUpdate()) << "a shown tab's banners roll";
  tab->OnReleased();
  EXPECT_FALSE(strip->BannerContainer()->CanUpdate()) << "a hidden tab's banners stand";
  tab->OnSelected(Corvel::Lobby::LobbyTab::SelectType::ButtonClick);
  // The third request marks the second showing: one came from Init and one from each selection.
  // Waiting for only two would be satisfied at once by the earlier ones.
  ASSERT_TRUE(
      TickUntil([&] { return Requests(kOffers).size() >= 3 && !strip->IsRequestRefresh(); }));
  EXPECT_TRUE(strip->BannerContainer()->CanUpdate());
}

}  // namespace offer_strip_test

namespace offer_strip_test {

namespace LE = Corvel::Outgame::LobbyEvent;

TEST_F(OfferStripTest, AMissionEventBannerOfTheLobbyIsNotAnOfferAndLeavesTheStripCollapsed) {
  auto& missions =
      *Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  S::Mission_Event mission;
  mission.eventIndex = 3;
  // The mission's span, 1 December to 30 January, encloses the fixed clock's 30 December, so the
  // mission is running.
  mission.eventStartTime = rt::DateTime(2026, 12, 1, 0, 0, 0);
  mission.eventEndTime = rt::DateTime(2027, 1, 30, 0, 0, 0);
  missions.Apply(mission);
  // Guards the test's meaning: without this, a mission that gave no banner anywhere would make the
  // strip look collapsed for the wrong reason.
  ASSERT_NE(Corvel::Outgame::LobbyEvent::Manager_Lobby_Event::GetAllEventBannerInfoList(
                S::LOBBY_CLASSIFICATION_TYPE::ALL, {}),
            nullptr)
      << "the lobby shows the mission's banner";
  Answer(kOffers, Offers(false, false));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  EXPECT_EQ(Height(*strip), 150.0f);
  EXPECT_EQ(strip->ShownBannerCount(), 0u);
  EXPECT_FALSE(strip->BannerContainerRoot->ActiveSelf());
  // The container belongs to the shared client data, so the mission is cleared out of it again.
  missions.Reset();
}

TEST_F(OfferStripTest, ABannersButtonOpensItsOffersPopupThroughTheLobbysEventPopups) {
  std::vector<std::string> opened;
  // Replaces the opening of popups with a record of what was asked for. It holds a reference to
  // the local list, so it has to be unset before the test returns.
  LE::LobbyEventPopupPorts::SetPopupOpener(
      [&](LE::LobbyEventPopupClass popupClass, const std::string& guid, const UIParams& param) {
        // Each entry is the popup's key, a space and the event index, with "other " in front for
        // any class but BaseEvent. The special offer thus gives "g-offer-popup 41": the key by way
        // of the picture name "Offer", the number from its product id.
        opened.push_back(
            std::string(popupClass == LE::LobbyEventPopupClass::BaseEvent ? "" : "other ") + guid +
            " " + std::to_string(param.Get("EventIndex").Get<int32_t>()));
      });
  Answer(kOffers, Offers(true, true));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  const auto banners = Banner_UI_Shop_Special_Product::ProductBanners();
  ASSERT_EQ(banners.size(), 2u);
  // From the carousel and from the list popup alike; a press without banner info does nothing.
  static_cast<Corvel::UI::Container_UI_Lobby_Event_Banner::IListener*>(strip)
      ->OnClickOpenEventPopup(banners[0]);
  // The strip implements both listener interfaces, and each cast makes the call the way that
  // caller would. The expected list has two entries, so the null press has added none.
  static_cast<Corvel::UI::Popup::Popup_UI_Lobby_Event_Banner_List::IListener*>(strip)
      ->OnClickOpenEventPopup(banners[1]);
  strip->OnClickOpenEventPopup(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"g-offer-popup 41", "g-bundle-popup 9"}));
  LE::LobbyEventPopupPorts::SetPopupOpener(nullptr);
}

TEST_F(OfferStripTest, TheStripHearsTheBottomMenusTabChangesUntilItIsDestroyed) {
  auto* menu =
      UIManager::Instance()->Add<Corvel::Lobby::Bottom_Common_Menu>("g-bar", eUILayer::BASE);
  ASSERT_NE(menu, nullptr);
  // A weak handle to the menu, so that the last line can tell whether it has survived the strip's
  // destruction and the tab changes after it.
  const eng::ObjPtr<Corvel::Lobby::Bottom_Common_Menu> bar(menu);
  Answer(kOffers, Offers(true, true));
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  strip->OnClickOpenBannerListPopup(Banner_UI_Shop_Special_Product::ProductBanners()[0]);
  ASSERT_NE(strip->BannerListPopup(), nullptr);
  EXPECT_FALSE(tab->ShopScrollRect->Enabled());
  // The menu's own tab change reaches the strip, which closes the list.
  bar->MoveToTab(Corvel::Lobby::eLobbyTabType::Quest);
  driver_.Tick(2);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup::Popup_UI_Lobby_Event_Banner_List>(
                eUILayer::BASE),
            nullptr);
  EXPECT_TRUE(tab->ShopScrollRect->Enabled());
  // Gone with its tab, the strip is no longer told (a dangling listener would be called here).
  eng::DestroyImmediate(tab->GetSceneObject());
  // Two different tabs in a row, both after the strip is gone, so the menu notifies its listeners
  // with the strip no longer among them.
  bar->MoveToTab(Corvel::Lobby::eLobbyTabType::Shop);
  bar->MoveToTab(Corvel::Lobby::eLobbyTabType::League);
  EXPECT_TRUE(bar);
}

TEST_F(OfferStripTest, ARunningPersonalCashbacksChangeUpdatesItsBannerInPlace) {
  auto& data = Corvel::Data::Manager_Client_Info::Instance();
  // Makes the same cashback, id 5, with a different mileage each time, so the mileage on the
  // banner tells which record it shows. It ends a day after the fixed clock and is still running.
  auto cashback = [](int32_t mileage) {
    S::Payback_User record;
    record.paybackId = 5;
    record.paybackStep = 2;
    record.endDatetime = rt::DateTime(2026, 12, 31, 10, 0, 0);
    record.endDisplayTime = record.endDatetime;
    record.mileage = rt::Decimal(mileage);
    return record;
  };
  // Put in as a list before the tab is made, so the carousel has the banner from the start. The
  // single records applied later count as changes to it.
  data.Container_Personal_Cashback_Info()->Apply(
      rt::NList<S::Payback_User>(std::vector<S::Payback_User>{cashback(1)}));
  // The tab must be shown and not merely set up, since only a shown tab follows the cashback's
  // changes.
  Shop_UI_Lobby_Tab* tab = MakeShownTab();
  ASSERT_NE(tab, nullptr);
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  Corvel::UI::Container_UI_Lobby_Event_Banner* carousel = strip->BannerContainer();
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->BannerCount(), 1);
  // Held weakly so that a rebuilt carousel would be noticed: the handle would turn null even if a
  // new banner took the same place.
  const eng::ObjPtr<Corvel::UI::Banner_UI_Lobby_Event> banner(
      carousel->GetEventBannerByListIndex(0));
  ASSERT_TRUE(banner);
  auto mileageShown = [&] {
    // A banner whose info is not a personal cashback reads as -1, which matches none of the
    // expected values.
    const auto* shown =
        dynamic_cast<const Corvel::Data::Info_User_Personal_Cashback*>(banner->Info().get());
    return shown ? shown->mileage : rt::Decimal(-1);
  };
  EXPECT_EQ(mileageShown(), rt::Decimal(1));
  const std::size_t requests = Requests(kOffers).size();

  struct Case {
    const char* name;
    bool cashBarred;
    int32_t mileage;
    int32_t shown;
  };
  // While the account is barred, mileage 2 reaches the client data but the banner stays at 1. Once
  // allowed, the next change brings it to 3, so the skipped value is not shown in between.
  for (const Case& c : {Case{"cash barred", true, 2, 1}, Case{"allowed", false, 3, 3}}) {
    SCOPED_TRACE(c.name);
    CashBarred(c.cashBarred);
    data.Container_Personal_Cashback_Info()->Apply(rt::New<S::Payback_User>(cashback(c.mileage)));
    ASSERT_TRUE(banner) << "the banner is kept, not rebuilt";
    EXPECT_EQ(carousel->GetEventBannerByListIndex(0), banner.Get());
    EXPECT_EQ(mileageShown(), rt::Decimal(c.shown));
  }
  driver_.Tick(3);
  EXPECT_EQ(Requests(kOffers).size(), requests) << "nothing is asked of the server";
}

// The shop tab being shown queues the personal cash-backs' reward events once its banners are
// in; setting the tab up without showing it queues none.
TEST_F(OfferStripTest, ShowingTheTabQueuesThePersonalCashbackRewardOnceItsBannersAreIn) {
  namespace Ev = Corvel::Outgame::Event;
  auto* events = Ev::Manager_Event::Instance();
  // Handling is stopped first so that queued events stay in the store to be read, and the queue is
  // emptied so that only this test's events are found.
  events->StopHandleEvent();
  events->SetCanRaiseEvent(true);
  events->CancelAll();
  // Picks the personal cashback rewards out of the stored events by type and leaves out anything
  // else the tab may have queued.
  auto rewards = [events] {
    std::vector<int32_t> ids;
    for (const auto& event : events->Stored()) {
      if (auto* reward = dynamic_cast<Ev::Reward_Personal_Cash_Back*>(event.get()))
        ids.push_back(reward->payBackId);
    }
    return ids;
  };
  S::Payback_User record;
  record.paybackId = 5;
  record.paybackStep = 2;
  record.endDatetime = rt::DateTime(2026, 12, 31, 10, 0, 0);
  record.endDisplayTime = record.endDatetime;
  Corvel::Data::Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
      rt::NList<S::Payback_User>(std::vector<S::Payback_User>{record}));

  Answer(kOffers, Offers(false, false));
  Answer(kList, S::dashboard_shop_product_list());
  Shop_UI_Lobby_Tab* tab = MakeTab();
  Banner_UI_Shop_Special_Product* strip = tab->ShopSpecialProductBanner.Get();
  ASSERT_TRUE(TickUntil([&] { return !Requests(kOffers).empty() && !strip->IsRequestRefresh(); }));
  driver_.Tick(2);
  EXPECT_TRUE(rewards().empty()) << "a tab set up but not shown";

  tab->OnSelected(Corvel::Lobby::LobbyTab::SelectType::ButtonClick);
  // No tick has passed since the selection, so its request cannot have completed yet.
  EXPECT_TRUE(rewards().empty()) << "not before the banners are in";
  ASSERT_TRUE(
      TickUntil([&] { return Requests(kOffers).size() >= 2 && !strip->IsRequestRefresh(); }));
  // Exactly one entry, for cashback 5: the refresh made by Init adds none, and the one made by
  // showing the tab adds it once.
  EXPECT_EQ(rewards(), (std::vector<int32_t>{5}));
  events->CancelAll();
}

}  // namespace offer_strip_test
