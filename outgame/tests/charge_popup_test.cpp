// The charge popup over the real window stack, object pool and suppliers' registry: which
// currency's groups it shows, how many rows a group takes and its empty description, the rows'
// backgrounds, the button results, an outside refresh, the shop button, the league information
// popups, the analytics reports, and the popup destroyed while a row's action is out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/scenes/activities.h"
#include "appcore/services/supplier_money_attribute.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "events/popups/offer_popup_port.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/list_ui_lobby_league.h"
#include "lobby/lobby_templates.h"
#include "net/protocol/lobby_records.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "outgame/moneyshortage/component_ui_charge_sub.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "outgame/tests/charge_popup_fixture.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/ui_button.h"

namespace charge_popup_test {

using namespace charge_popup_fixture;

// Each pass sets the wallet, opens the popup and removes it, so the two cases queue open, close,
// open, close. For league 1 the fee of 5 is above the 1.5 cash held, which settles on cash
// although the gems are 0. For league 3 the cash is enough and 30 gems against 10 are not, which
// settles on gems.
TEST_F(ChargePopupTest, TheShortCurrencyChoosesTheGroupsAndTheOpeningIsReported) {
  struct Case {
    const char* name;
    int32_t league;
    const char* cash;
    int64_t gem;
    bool cashGroups;
    const char* value2;
  };
  const Case cases[] = {
      // Cash fee 5 against 1.5 cash: cash groups even though gems are short as well.
      {"cash short, gems short too", 1, "1.5", 0, true, "cash,5,1.5"},
      // A gem fee the player cannot pay and a cash fee the player can: gem groups.
      {"gems short, cash payable", 3, "1.5", 10, false, "gem,30,10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wallet(c.cash, c.gem);
    Popup_UI_Common_Charge* popup = Open(c.league);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurrentSupplierDefs(), nullptr);
    EXPECT_EQ(popup->ShowsCashGroups(), c.cashGroups);
    popup->Remove();
    Frame();
  }
  // Reports: the entry point, the league, the fee against the balance and the rows' keys.
  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 4u);
  EXPECT_EQ(logs[0], "moneyshortage_popup_open|LeagueTab|1|cash,5,1.5|Mission,TimeGift");
  EXPECT_EQ(logs[1], "moneyshortage_popup_close||-|-|-");
  EXPECT_EQ(logs[2], "moneyshortage_popup_open|LeagueTab|3|gem,30,10|Invite");
}

// The scripts are changed between refreshes of one open popup, so each RefreshAll has to ask the
// suppliers afresh which of them apply.
TEST_F(ChargePopupTest, AGroupTakesItsApplicableSuppliersInKeyOrderUpToItsLimit) {
  // Five keys, the first and third applicable: two rows, in key order, no empty description.
  for (const char* key : kKeys) scripts_[key].active = false;
  scripts_["Mission"].active = true;
  scripts_["MiniGame"].active = true;
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "MiniGame"}));
  const auto& group = popup->CurrentSupplierDefs()->front();
  EXPECT_FALSE(group.EmptyDescRoot->ActiveSelf());
  // With more applicable than the limit, the suppliers after the last row are not asked.
  for (const char* key : kKeys) scripts_[key].active = true;
  // Mission and TimeGift fill the limit of 2, so the walk ends before Invite, the fifth key. The
  // unchanged preload count proves that; the row list alone would look the same if Invite had been
  // asked and dropped.
  const int invitePreloads = scripts_["Invite"].preloads;
  popup->RefreshAll();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "TimeGift"}));
  EXPECT_EQ(scripts_["Invite"].preloads, invitePreloads);
  // One applicable: one row and the empty description.
  for (const char* key : kKeys) scripts_[key].active = false;
  scripts_["WatchAds"].active = true;
  popup->RefreshAll();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"WatchAds"}));
  EXPECT_TRUE(group.EmptyDescRoot->ActiveSelf());
  EXPECT_EQ(Background(*RowOf(*popup, "WatchAds")), "Single");
}

TEST_F(ChargePopupTest, RowsTakeTheirBackgroundByPlaceAmongAllChildrenOfTheRoot) {
  // The limit goes into the group's template, so it has to be set before the popup first opens.
  // Five gives each of the five keys a row.
  cashMax_ = 5;
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> backgrounds;
  for (const char* key : kKeys) backgrounds.push_back(Background(*RowOf(*popup, key)));
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"Top", "Middle", "Middle", "Middle", "Bottom"}));
  // A press on a row's button runs its supplier once and logs one action.
  scripts_["Invite"].answer = Action::None;
  // Reports pile up from the set-up on, so the press is measured as a difference. No frame runs
  // before the check, so the report has to be queued within the press itself.
  const std::size_t before = Logs("moneyshortage_do_action").size();
  RowOf(*popup, "Invite")->Button->OnClick().Invoke();
  EXPECT_EQ(Logs("moneyshortage_do_action").size(), before + 1);
  EXPECT_EQ(Shown(), popup) << "None leaves the popup as it is";
}

TEST_F(ChargePopupTest, ARefreshResultRebuildsTheRowInPlaceAndCompleteCloses) {
  cashMax_ = 3;
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "TimeGift", "MiniGame"}));
  // The time gift is spent by its press: the rebuilt row keeps its place, its button disabled.
  scripts_["TimeGift"].onPress = [&] { scripts_["TimeGift"].active = false; };
  // The press runs onPress before it answers, so the supplier is already inactive when the popup
  // handles Refresh. Refresh rebuilds the pressed row without choosing the rows anew, which is why
  // TimeGift stays in second place instead of giving way to WatchAds.
  scripts_["TimeGift"].answer = Action::Refresh;
  Component_UI_Charge_Sub* before = RowOf(*popup, "TimeGift");
  ASSERT_TRUE(before->Button->IsInteractable());
  before->Button->OnClick().Invoke();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "TimeGift", "MiniGame"}));
  // The row is looked up again because the rebuild may have put another component in its place;
  // the pointer taken before the press is no longer used.
  Component_UI_Charge_Sub* after = RowOf(*popup, "TimeGift");
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(after->Button->IsInteractable());
  // RefreshAll drops the spent row.
  scripts_["Mission"].answer = Action::RefreshAll;
  RowOf(*popup, "Mission")->Button->OnClick().Invoke();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "MiniGame", "WatchAds"}));
  // Complete closes the popup and gives every row back to the pool.
  scripts_["MiniGame"].answer = Action::Complete;
  // This pointer is read after the popup has closed. That works because the row's object is
  // switched off and kept by the pool, not destroyed.
  Component_UI_Charge_Sub* row = RowOf(*popup, "MiniGame");
  row->Button->OnClick().Invoke();
  Frame();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(row->GetSceneObject()->ActiveSelf()) << "back in the pool";
  EXPECT_EQ(Logs().back(), "moneyshortage_popup_close||-|-|-");
}

TEST_F(ChargePopupTest, AnOutsideRefreshReusesTheSuppliersForTheNewLeagueAndIsReported) {
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  const int made = scripts_["Mission"].made;
  const int preloads = scripts_["Mission"].preloads;
  // League 2 asks gems the player lacks; the cash groups stay when nothing is short.
  Wallet("1.5", 100);
  popup->Refresh(League(2), "PlayAgain");
  EXPECT_TRUE(popup->ShowsCashGroups()) << "nothing short: the groups on show stay";
  EXPECT_EQ(popup->League()->Id(), 2);
  EXPECT_EQ(scripts_["Mission"].made, made) << "no new suppliers";
  EXPECT_EQ(scripts_["Mission"].preloads, preloads + 1);
  EXPECT_EQ(Logs().back(), "moneyshortage_popup_refresh|PlayAgain|2|cash,0,1.5|Mission,TimeGift");
}

TEST_F(ChargePopupTest, TheShopButtonMovesToTheShopTabAndCloses) {
  std::vector<std::string> moved;
  auto& factory = Corvel::App::Factory_Activity::Instance();
  // This creator notes the tab asked for and still makes the real activity, so the move goes on as
  // usual. It captures the local vector by reference and sits in a shared factory.
  factory.Register(Corvel::App::ActivityType::MoveTab, [&moved](std::string_view value) {
    moved.emplace_back(value);
    return Corvel::App::MoveTab::Create(value);
  });
  Corvel::App::Manager_Activity::Instance();
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_Shop();
  Frame();
  // The plain creator goes back before the vector goes out of scope, as the recording one would
  // otherwise write into a vector that no longer exists.
  factory.Register(Corvel::App::ActivityType::MoveTab, &Corvel::App::MoveTab::Create);
  EXPECT_EQ(moved, std::vector<std::string>{"Shop"});
  EXPECT_EQ(Shown(), nullptr);
  const auto logs = Logs("moneyshortage_");
  // The size is unsigned, so taking 2 from a shorter list would wrap round; the assertion stops
  // the test first.
  ASSERT_GE(logs.size(), 2u);
  EXPECT_EQ(logs[logs.size() - 2], "moneyshortage_shop_button_click||-|-|-");
  EXPECT_EQ(logs.back(), "moneyshortage_popup_close||-|-|-");
}

TEST_F(ChargePopupTest, LeagueInformationOpensTheRulesOrTheCategorysRewardPopup) {
  struct Case {
    int32_t league;
    const char* guid;
    bool rules;
  };
  const Case cases[] = {{3, "g-rules", true},
                        {6, "g-rules", true},
                        {4, "g-freeroll", false},
                        {5, "g-spin", false},
                        {1, "g-reward", false}};
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  // Cleared once before the loop, so the first rules case has to set it. The second finds it
  // already set.
  Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    const std::size_t before = popups_.Opened().size();
    popup->OnClicked_OpenLeaguePopup(League(c.league));
    Frame();
    Frame();
    ASSERT_EQ(popups_.Opened().size(), before + 1);
    const auto& opened = popups_.Opened().back();
    EXPECT_EQ(opened.guid, c.guid);
    EXPECT_EQ(opened.layer, eUILayer::BASE);
    const std::string params = [&] {
      std::string all;
      for (const auto& p : opened.params) all += p + ";";
      return all;
    }();
    if (c.rules) {
      EXPECT_NE(params.find("RuleType="), std::string::npos);
      EXPECT_NE(params.find("Command="), std::string::npos);
      EXPECT_EQ(params.find("OnClickListener"), std::string::npos);
      EXPECT_TRUE(Manager_Client_Info::Instance().Info_User_Local().IsFriendsBattleUse());
    } else {
      EXPECT_NE(params.find("OnClickListener="), std::string::npos);
      EXPECT_NE(params.find("Data="), std::string::npos);
    }
    opened.window->Remove();
    Frame();
  }
  popup->OnClicked_OpenLeaguePopup(nullptr);
  // A play button for a league without a row does nothing.
  popup->OnClicked_EnterGame(League(2));
  EXPECT_EQ(Shown(), popup);
}

// The press leaves its completion in pending, the popup is ended inside or after the press, and
// only then is the completion called. A row's action can thus outlive its popup, and its late
// answer must neither bring the popup back nor give it rows.
TEST_F(ChargePopupTest, APopupGoneBeforeOrInsideARowsActionIsLeftAlone) {
  struct Case {
    const char* name;
    bool destroy;  // destroyed rather than closed
    bool inside;   // from inside the press
    Action late;   // what the action answers afterwards
  };
  const Case cases[] = {{"destroyed inside the press", true, true, Action::Refresh},
                        {"destroyed while the action is out", true, false, Action::RefreshAll},
                        {"closed while the action is out", false, false, Action::Refresh},
                        {"closed, then complete", false, false, Action::Complete}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popup_UI_Common_Charge* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    // The handle tells destroyed from closed: it turns false when the popup is destroyed and stays
    // true when it is merely closed, so it can be tested where the raw pointer cannot.
    eng::ObjPtr<Popup_UI_Common_Charge> held(popup);
    auto end = [&] {
      if (!held) return;
      UIManager::Instance()->Remove(held.Get(), c.destroy);
    };
    Script& mission = scripts_["Mission"];
    // Without an answer the script keeps the completion instead of calling it. The scripts outlive
    // each pass, so the answer and onPress are set anew.
    mission.answer.reset();
    mission.onPress = c.inside ? std::function<void()>(end) : std::function<void()>();
    RowOf(*popup, "Mission")->Button->OnClick().Invoke();
    if (!c.inside) end();
    Frame();
    ASSERT_TRUE(mission.pending);
    auto pending = std::move(mission.pending);
    pending(c.late);
    Frame();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(static_cast<bool>(held), !c.destroy);
    if (held) {
      EXPECT_TRUE(held->Rows().empty()) << "a late answer builds no rows on a closed popup";
    }
    // The stored function refers to this pass's local handle, so it is cleared before the handle
    // goes out of scope.
    mission.onPress = {};
  }
}

// The league and offer kinds with the league and banner the test gives; their rows are the
// lobby's league card and event banner.
inline LeagueRef givenLeague;
// Both given values are read by the kinds below when they are asked, set in the fixture's SetUp
// and emptied in its TearDown, so that nothing passes from one test to the next.
inline std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo> givenBanner;

class GivenLeague final : public Corvel::Outgame::MoneyShortage::League {
 public:
  // The last part of the path is the name under which the fixture registers the row's template, so
  // a change to one needs the same change to the other.
  std::string PrefabPath() const override { return "Assets/Resources/UI/Prefabs/ChargeLeagueRow"; }
  bool IsLocked() const override { return false; }

 protected:
  LeagueRef FindLeagueInfo() override { return givenLeague; }
};

class GivenOffer final : public Offer {
 public:
  std::string PrefabPath() const override { return "Assets/Resources/UI/Prefabs/ChargeOfferRow"; }

 protected:
  void PreloadKind() override { _bannerInfo = givenBanner; }
  int SortProduct(const S::dashboard_product&, const S::dashboard_product&) const override {
    return 0;
  }
};

// Opens nothing: it notes each banner asked for and answers at once with the outcome set.
struct AnsweringOfferPort final : IOfferPopupPort {
  std::vector<int32_t> asked;
  OfferPopupOutcome outcome;
  eng::task::Task<std::optional<OfferPopupOutcome>> OpenAndAwaitPurchase(
      std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo> banner) override {
    asked.push_back(banner ? banner->Index() : -1);
    // The task is already finished when it is returned. Its optional always holds an outcome, so
    // whether something was bought is told by the outcome's own contents.
    return eng::task::FromResult(std::optional<OfferPopupOutcome>(outcome));
  }
};

class ChargeLeagueAndOfferRowsTest : public ChargePopupTest {
 protected:
  void SetUp() override {
    cashKeys_ = {"CashLeague", "CashOffer"};
    ChargePopupTest::SetUp();
    Corvel::Supplier_MoneyFieldAttribute::AttachFactory(
        "CashLeague", [] { return std::make_shared<GivenLeague>(); });
    Corvel::Supplier_MoneyFieldAttribute::AttachFactory(
        "CashOffer", [] { return std::make_shared<GivenOffer>(); });
    givenLeague = League(3);
    auto product = std::make_shared<Corvel::Data::Info_Special_Product>();
    product->product_id = 8;
    product->deposit = rt::Decimal(10);
    // The end lies two hours ahead of the server's clock, so the offer is still running and the
    // banner has time left to show.
    product->event_end_time = Corvel::Util::FoundationPorts::CurrentServerTime().AddHours(2);
    givenBanner = product;
    OfferPopupPort::Install(&port_);
  }
  void TearDown() override {
    // The port is a member of the fixture and was installed by address, so it is taken out before
    // the fixture goes away.
    OfferPopupPort::Install(nullptr);
    givenLeague.reset();
    givenBanner.reset();
    ChargePopupTest::TearDown();
  }
  void MoreTemplates() override {
    Template("g-league-row", "ChargeLeagueRow", [] {
      eng::SceneObject* card = Corvel::Lobby::Templates::LeagueCard();
      auto* part = card->AddComponent<Component_UI_Charge_League_Sub>();
      // Each pair holds the address of a field and the name of its child object, so one body
      // builds both fee displays and wires them to the part.
      for (auto [field, name] :
           {std::pair{&part->EntryFeeCash, "FeeCash"}, std::pair{&part->EntryFeeGem, "FeeGem"}}) {
        eng::SceneObject* object = eng::SceneObject::Create(name, card);
        auto* amount = object->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
        amount->Text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
        *field = amount;
      }
      return card;
    });
    Template("g-offer-row", "ChargeOfferRow",
             [] { return Corvel::Lobby::Templates::EventBanner(); });
  }
  // The row's kind is told by a dynamic cast of its component; the first match wins, and null
  // means there is no such row.
  template <class T>
  static T* RowOfType(const Popup_UI_Common_Charge& popup) {
    for (const auto& row : popup.Rows()) {
      if (auto* typed = dynamic_cast<T*>(row.component.Get())) return typed;
    }
    return nullptr;
  }

  AnsweringOfferPort port_;
};

TEST_F(ChargeLeagueAndOfferRowsTest,
       TheLeagueCardShowsItsLeagueAndFeeAndItsButtonsEnterOrOpenTheRules) {
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  auto* card = RowOfType<Corvel::Lobby::List_UI_Lobby_League>(*popup);
  ASSERT_NE(card, nullptr);
  // The object's name ends in the league's id, which shows that the card was filled from
  // givenLeague and not from league 1, for which the popup is open.
  EXPECT_EQ(card->GetSceneObject()->Name(), "List_UI_Lobby_League_3");
  auto* part = card->GetSceneObject()->GetComponent<Component_UI_Charge_League_Sub>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->EntryFeeCash->AmountText()->Text(), "$1") << "the league's cash entry fee";
  EXPECT_EQ(part->Supplier()->DataKey(), "CashLeague");

  // The information button: league 3 is a practice league, whose rules open.
  card->OnClicked_OpenLeaguePopup();
  Frame();
  ASSERT_FALSE(popups_.Opened().empty());
  EXPECT_EQ(popups_.Opened().back().guid, "g-rules");

  // The play button raises the league's entry from the money shortage, first in the queue.
  card->OnClicked_EnterGame();
  Frame();
  const auto queued = Queued();
  ASSERT_FALSE(queued.empty());
  EXPECT_NE(queued.front().find("Event_Enter_Game"), std::string::npos) << queued.front();
  // Two buttons were pressed but a single action is reported: the play button's, with the
  // supplier's key and league 3. The information button adds none.
  EXPECT_EQ(Logs("moneyshortage_do_action"),
            std::vector<std::string>{"moneyshortage_do_action|CashLeague|3|-|-"});
}

TEST_F(ChargeLeagueAndOfferRowsTest,
       TheOfferBannerShowsItsTimeLeftAndATapOpensItsPopupThenClosesOnAPurchase) {
  struct Case {
    const char* name;
    bool image;      // the picture tapped, else the button
    bool purchased;  // what the banner's popup answers
  };
  // The order matters, because reports add up over both passes: the count of purchases is 0 after
  // the first and 1 after the second. With the buying case first, the other would find 1 where it
  // expects 0.
  for (const Case& c :
       {Case{"button, not bought", false, false}, Case{"picture, bought", true, true}}) {
    SCOPED_TRACE(c.name);
    port_.asked.clear();
    // The way from the banner to the product interface goes through the concrete type: a cast down
    // to Info_Special_Product, then up to IProductInfo. Without a purchase the outcome carries
    // null.
    port_.outcome = {
        c.purchased,
        c.purchased
            ? std::static_pointer_cast<S::IProductInfo>(
                  std::dynamic_pointer_cast<Corvel::Data::Info_Special_Product>(givenBanner))
            : nullptr};
    Popup_UI_Common_Charge* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    auto* banner = RowOfType<Corvel::UI::Banner_UI_Lobby_Event>(*popup);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->EventBannerInfo->Index(), 8);
    EXPECT_TRUE(banner->RemainTimeRoot->ActiveSelf()) << "an offer with an end shows its time left";
    EXPECT_FALSE(banner->RemainTimeText->Text().empty());
    EXPECT_FALSE(banner->CompleteRoot->ActiveSelf());
    EXPECT_EQ(banner->GetSceneObject()->GetTransform()->LocalScale().x, popup->ProductScale.x);
    if (c.image) {
      banner->OnClickImage();
    } else {
      banner->OnClickButton();
    }
    Settle(3);
    EXPECT_EQ(port_.asked, std::vector<int32_t>{8}) << "the banner's own popup was asked for";
    EXPECT_EQ(Shown() != nullptr, !c.purchased) << "a purchase closes the charge popup";
    const auto purchases = Logs("moneyshortage_purchase");
    EXPECT_EQ(purchases.size(), c.purchased ? 1u : 0u);
    // Without a purchase the popup is still open and has to be closed here, so that the next pass
    // starts with none on show.
    if (Shown()) Shown()->Remove();
    Settle(2);
  }
}

}  // namespace charge_popup_test
