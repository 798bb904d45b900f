// The money-shortage suppliers over the client data: the key registry, the league choices and
// locks, the shop products, the reward kinds' conditions and the button's shortcut.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "events/popups/offer_popup_port.h"
#include "events/queue/quest_events.h"
#include "lobby/helper_lobby_event_resource.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/vip_records.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace money_shortage_suppliers_test {

using namespace outgame_flow_fixture;
using namespace Corvel::Outgame::MoneyShortage;
using Corvel::Data::Manager_Client_Info;
using Action = Corvel::Data::MoneyShortageShortcutAction;
using Lobby = S::LOBBY_CLASSIFICATION_TYPE;

// A row left at its defaults is free, open at level 0 and worth 10 gems, so each test names just
// the fields that change the choice. A row that must offer no gem prize has to set prizeGem to 0
// itself.
struct LeagueRow {
  int32_t id;
  S::LEAGUE_CATEGORY category = S::LEAGUE_CATEGORY::NONE;
  const char* prizeCash = "0";
  int32_t prizeGem = 10;
  const char* feeCash = "0";
  int32_t feeGem = 0;
  int32_t unlockLevel = 0;
  int32_t friendTimer = 0;
};

// IsAvailableEntry is set on each record, so a league that a test expects to be skipped is skipped
// for its category, level, fee or prize and not for being closed to entry.
rt::Ref<S::League> Make(const LeagueRow& row) {
  auto league = rt::New<S::League>();
  league->Id = row.id;
  league->Category = row.category;
  league->PrizeCash = rt::Decimal::Parse(row.prizeCash);
  league->PrizeGem = row.prizeGem;
  league->EntryFeeCash = rt::Decimal::Parse(row.feeCash);
  league->EntryFeeGem = row.feeGem;
  league->UnlockLevel = row.unlockLevel;
  league->FriendLeagueTimer = row.friendTimer;
  league->IsAvailableEntry = true;
  return league;
}

class MoneyShortageSuppliersTest : public OutgameFlowTest {
 protected:
  // The common starting point is a level 5 player with 3 cash and 40 gems, and a lobby record that
  // carries no locks. A league with unlock level 6 is therefore above the player, and a cash fee
  // above 3 is too dear unless the test calls Wallet again.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Start();
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 12, 31, 10, 0, 0),
                                                       rt::DateTime(2026, 12, 31, 2, 0, 0));
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    auto level = rt::New<S::InfoLevel>();
    level->level = 5;
    Manager_Client_Info::Instance().Info_User_Level().Set(level);
    Wallet("3", 40);
  }
  // Replaces the whole currency record, so both amounts have to be given on each call.
  static void Wallet(const char* cash, int64_t gem) {
    auto wallet = rt::New<S::Currency_Info>();
    wallet->cash = rt::Decimal::Parse(cash);
    wallet->gem = gem;
    Manager_Client_Info::Instance().Info_User_Currency().Set(wallet);
  }
  // Both lists are applied on each call, also when one is empty, so nothing stays behind from the
  // call before. The lock cases need this: a league that moves from the cash list to the gem list
  // must no longer count as a cash league.
  static void Leagues(const std::vector<LeagueRow>& cash, const std::vector<LeagueRow>& gem) {
    for (const auto& [rows, lobby] : {std::pair{cash, Lobby::CASH}, std::pair{gem, Lobby::GEM}}) {
      std::vector<rt::Ref<S::League>> records;
      for (const LeagueRow& row : rows) records.push_back(Make(row));
      Manager_Client_Info::Instance().LeagueContainer()->Apply(&records, lobby);
    }
  }
  static LeagueRef League(int32_t id) {
    return Manager_Client_Info::Instance().LeagueContainer()->GetLeagueInfo(id);
  }
  // The league the kind chooses (0 for none), trying the league of triedId.
  static int32_t Chosen(const std::string& key, int32_t triedId) {
    auto supplier = Supplier_Money::Create(key);
    // Preload makes the choice and ExtraData hands it out, so the order matters. An id of 0, which
    // no row uses, stands for having tried no league.
    supplier->Preload(League(triedId));
    // The any has to hold a LeagueRef even when nothing was found. An empty any or another type
    // would make the cast throw instead of giving 0.
    const auto found = std::any_cast<LeagueRef>(supplier->ExtraData());
    return found ? found->Id() : 0;
  }
  // Builds a new lobby record holding just these locks, with is_on 0 as the locked state. It
  // replaces the former record, so locks do not add up over calls and an empty list unlocks
  // everything.
  static void Lock(const std::vector<std::string>& keys) {
    auto lobby = rt::New<S::LobbyInfo>();
    std::vector<S::Contents> locks;
    for (const auto& key : keys) {
      S::Contents lock;
      lock.key = rt::NStr(key);
      lock.is_on = 0;
      locks.push_back(lock);
    }
    lobby->contents = rt::NList<S::Contents>(locks);
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }
};

// A class makes one supplier of its own for each key it declares, in declared order.
TEST_F(MoneyShortageSuppliersTest, AClassMakesOneSupplierPerDeclaredKeyInOrder) {
  // The table belongs to the singleton manager; this raw pointer just borrows it. The record added
  // here has the second of the two keys, so the test can tell that records are found by key and
  // not by class.
  auto* table = Corvel::Data::Manager_Table_Data::Instance().Container_Money_Shortage_Data().get();
  ASSERT_NE(table, nullptr);
  auto record = std::make_shared<Corvel::Data::Data_Money_Shortage>();
  record->Key = "GemCashLeague";
  record->LocalizeKey = "charge_gemcash_text";
  table->AddData(record);
  // GetType is asked for one key but returns the declaration of the class behind it, and that
  // class also declares GemCashLeague. Hence two suppliers come from this one lookup.
  const auto* cashLeague = Corvel::Supplier_MoneyFieldAttribute::GetType("CashLeague");
  ASSERT_NE(cashLeague, nullptr);
  const auto made = Supplier_Money::Create(cashLeague);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->DataKey(), "CashLeague");
  EXPECT_EQ(made[1]->DataKey(), "GemCashLeague");
  for (const auto& supplier : made) {
    EXPECT_NE(dynamic_cast<CashLeague*>(supplier.get()), nullptr);
    EXPECT_EQ(supplier->Type(), Corvel::Supplier_MoneyType::League);
  }
  // The two suppliers share a class but not a record: the first key has no row in the table, so
  // its text stays nullopt while the second reads its own.
  EXPECT_EQ(made[0]->LocalizeKey(), std::nullopt);
  EXPECT_EQ(made[1]->LocalizeKey(), std::optional<std::string>("charge_gemcash_text"));
  // Every class of the registry makes as many suppliers as it declares keys.
  std::size_t keys = 0, suppliers = 0;
  // Compares totals over the registry: a class with two keys adds 2 to each sum. A key that made
  // no supplier would leave the supplier total behind.
  for (const Corvel::Supplier_MoneyClass& type : Corvel::Supplier_MoneyFieldAttribute::Types()) {
    keys += type.Declaration.Keys.size();
    suppliers += Supplier_Money::Create(&type).size();
  }
  EXPECT_EQ(suppliers, keys);
  EXPECT_TRUE(
      Supplier_Money::Create(static_cast<const Corvel::Supplier_MoneyClass*>(nullptr)).empty());
  // A hand-made declaration with a known name but an empty key list. The number of suppliers
  // follows the Keys of the declaration passed in, not a lookup of the class name, which would
  // have found two.
  Corvel::Supplier_MoneyClass keyless{"CashLeague", {Corvel::Supplier_MoneyType::League, {}}, {}};
  EXPECT_TRUE(Supplier_Money::Create(&keyless).empty()) << "no keys, no suppliers";
}

TEST_F(MoneyShortageSuppliersTest, EachKeyMakesItsClassWithItsOwnRecordAndAnUnknownKeyFails) {
  auto* table = Corvel::Data::Manager_Table_Data::Instance().Container_Money_Shortage_Data().get();
  ASSERT_NE(table, nullptr);
  auto record = std::make_shared<Corvel::Data::Data_Money_Shortage>();
  record->Key = "GemCashLeague";
  record->LocalizeKey = "charge_gemcash_text";
  record->Icon = "icon_gemcash";
  // The value is split at the commas and empty parts are kept, so this gives three entries: 2, an
  // empty one and x. Dropping the empty part would shift the positions of those after it.
  record->ConditionValue = "2,,x";
  table->AddData(record);
  auto supplier = Supplier_Money::Create("GemCashLeague");
  ASSERT_NE(dynamic_cast<CashLeague*>(supplier.get()), nullptr);
  EXPECT_EQ(supplier->Type(), Corvel::Supplier_MoneyType::League);
  EXPECT_EQ(supplier->DataKey(), "GemCashLeague");
  EXPECT_EQ(supplier->LocalizeKey(), std::optional<std::string>("charge_gemcash_text"));
  EXPECT_EQ(supplier->IconName(), std::optional<std::string>("icon_gemcash"));
  // ConditionValues is reached through Supplier_Money, not through the pointer type that Create
  // returns, hence the cast.
  EXPECT_EQ(static_cast<Supplier_Money*>(supplier.get())->ConditionValues,
            (std::optional<std::vector<std::string>>{{"2", "", "x"}}));
  // Without a record: no texts.
  auto bare = Supplier_Money::Create("CashLeague");
  EXPECT_EQ(bare->LocalizeKey(), std::nullopt);
  // These kinds are made with no record of their own and no Preload, so construction must not
  // depend on either.
  for (const char* key :
       {"League_Cash_Free", "League_Gem_Free", "GemLeague", "Product_Cash_Shop", "Product_Gem_Shop",
        "Mission", "Exchange", "MiniGame", "Invite", "TimeGift", "WatchAds"}) {
    EXPECT_NO_THROW(Supplier_Money::Create(key)) << key;
  }
  // Asking for one unknown key throws, whereas the overload for a list logs an error and carries
  // on with the remaining keys. Callers of the single form have to be ready for the exception.
  EXPECT_THROW(Supplier_Money::Create("NoSuchSupplier"), TypeAccessException);
  EXPECT_EQ(Supplier_Money::Create(std::vector<std::string>{"TimeGift", "WatchAds"}).size(), 2u);
  // A template's unknown key is reported and its row left out; the others are made.
  eng::LogCapture log;
  const auto rows =
      Supplier_Money::Create(std::vector<std::string>{"TimeGift", "NoSuchSupplier", "WatchAds"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->DataKey(), "TimeGift");
  EXPECT_EQ(rows[1]->DataKey(), "WatchAds");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "No money-shortage supplier serves the key NoSuchSupplier"));
}

TEST_F(MoneyShortageSuppliersTest, LeagueKindsSkipWhatCannotBeEnteredAndPreferTheLaterOfEquals) {
  // Raises the cash from 3 to 10, so that fees of 8 and 9 are within reach and 11 is not. The rows
  // with fee 9 would beat all other affordable ones, which shows that each is dropped for its own
  // reason.
  Wallet("10", 40);
  Leagues(
      {
          {.id = 1, .feeCash = "8"},  // the tried league
          {.id = 2, .category = S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL, .feeCash = "9"},
          {.id = 3, .category = S::LEAGUE_CATEGORY::FREE_ROLL, .feeCash = "9"},
          {.id = 4, .feeCash = "9", .unlockLevel = 6},  // above the level
          {.id = 5, .prizeGem = 0, .feeCash = "9"},     // no prize
          {.id = 6,
           .category = S::LEAGUE_CATEGORY::TIME_GUARANTEED,
           .feeCash = "9",
           .friendTimer = 60},
          {.id = 7, .feeCash = "5"},
          {.id = 8, .feeCash = "11"},  // above the cash held
      },
      {{.id = 9, .feeCash = "5"}, {.id = 10, .feeGem = 30}, {.id = 11, .feeGem = 50}});
  // With league 1 tried and 2 to 6 and 8 ruled out, leagues 7 and 9 remain at a fee of 5. The cash
  // list is walked before the gem list and a later equal replaces an earlier one, so 9 wins over
  // 7.
  EXPECT_EQ(Chosen("CashLeague", 1), 9) << "equal fees: the gem list's comes later";
  EXPECT_EQ(Chosen("GemCashLeague", 1), 9);
  // Here the gem fee counts against the 40 gems held: league 10 asks 30 and fits, league 11 asks
  // 50 and does not.
  EXPECT_EQ(Chosen("GemLeague", 1), 10);
  // With 9 tried, league 1 is a candidate again, and its fee of 8 beats the 5 of league 7.
  EXPECT_EQ(Chosen("CashLeague", 9), 1) << "never the tried league: the next highest fee";
  EXPECT_EQ(Chosen("CashLeague", 0), 1);
}

TEST_F(MoneyShortageSuppliersTest, TheFreeGemKindFallsBackToTheHighestCashPrize) {
  // League 3 has the default prize of 10 gems but costs 5 gems, so it is not free and cannot
  // serve. The free leagues 1 and 2 offer no gems, which leaves the choice to their cash prizes of
  // 2 and 4.
  Leagues({{.id = 1, .prizeCash = "2", .prizeGem = 0},
           {.id = 2, .prizeCash = "4", .prizeGem = 0},
           {.id = 3, .feeGem = 5}},
          {});
  EXPECT_EQ(Chosen("League_Gem_Free", 0), 2);
  EXPECT_EQ(Chosen("League_Cash_Free", 0), 2);
  // Leagues 4 and 5 are free and pay 7 and 3 gems. League 1 still has the only cash prize, but
  // that no longer matters once a free league pays gems, and the larger gem prize wins.
  Leagues({{.id = 1, .prizeCash = "2", .prizeGem = 0},
           {.id = 4, .prizeGem = 7},
           {.id = 5, .prizeGem = 3}},
          {});
  EXPECT_EQ(Chosen("League_Gem_Free", 0), 4) << "a gem prize first";
}

TEST_F(MoneyShortageSuppliersTest, AFoundLeagueIsLockedByTheTabLocksOfTheListsItIsIn) {
  struct Case {
    std::vector<std::string> locks;
    bool inCash, inGem;
    bool locked;
  };
  // The league counts as locked when each list that holds it has its tab locked. The last row
  // shows the difference: with the league in both lists and just the gem tab locked, the cash tab
  // still leads to it. A lock on a list without the league has no effect, as the fourth row shows.
  const std::vector<Case> cases = {
      {{}, true, false, false},
      {{"GEM_LEAGUE_TAB", "CASH_LEAGUE_TAB"}, true, false, true},
      {{"CASH_LEAGUE_TAB"}, true, false, true},
      {{"CASH_LEAGUE_TAB"}, false, true, false},
      {{"GEM_LEAGUE_TAB"}, false, true, true},
      {{"GEM_LEAGUE_TAB"}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.locks) + (c.inCash ? " cash" : "") +
                 (c.inGem ? " gem" : ""));
    std::vector<LeagueRow> cash, gem;
    if (c.inCash) cash.push_back({.id = 3, .feeCash = "1"});
    if (c.inGem) gem.push_back({.id = 3, .feeCash = "1"});
    // The same id goes into either list or both, at a fee of 1 that the 3 cash of the common setup
    // covers. Affordability therefore never decides these cases.
    Leagues(cash, gem);
    Lock(c.locks);
    auto supplier = Supplier_Money::Create("CashLeague");
    supplier->Preload(nullptr);
    // A league must have been found first. Without one, an inactive supplier would say nothing
    // about the lock.
    ASSERT_NE(std::any_cast<LeagueRef>(supplier->ExtraData()), nullptr);
    EXPECT_EQ(static_cast<Supplier_Money*>(supplier.get())->IsLocked(), c.locked);
    // With a league found and affordable, the lock is what decides whether the kind is offered.
    EXPECT_EQ(supplier->IsActiveCondition(), !c.locked);
  }
}

TEST_F(MoneyShortageSuppliersTest, ShopKindsTakeTheirProductByTheConditionValue) {
  auto* table = Corvel::Data::Manager_Table_Data::Instance().Container_Money_Shortage_Data().get();
  auto shop = Manager_Client_Info::Instance().Container_Shop_Product_Info();
  // The deposits are 20, 5 and 10 in id order, deliberately not sorted. A search by deposit has to
  // go in rising order, or product 1 with 20 would be taken where product 3 with 10 is expected.
  std::vector<S::dashboard_product> products;
  for (const auto& [id, deposit, banner, gem] :
       std::vector<std::tuple<int, int, int, int>>{{1, 20, 2, 5}, {2, 5, 3, 50}, {3, 10, 1, 9}}) {
    S::dashboard_product product;
    product.product_id = id;
    product.deposit = rt::Decimal(deposit);
    product.banner_type = banner;
    product.bonus_reward_gem = gem;
    products.push_back(product);
  }
  shop->Apply(rt::NList<S::dashboard_product>(products));
  // The fee of 5 is the base for the cash shop cases, where the condition value is a multiplier: 2
  // asks for a deposit of 10 and 9 asks for 45.
  Leagues({{.id = 1, .feeCash = "5"}}, {});
  struct Case {
    const char* key;
    const char* condition;  // nullptr: no record
    int32_t product;
  };
  // The cash shop reads its condition as a multiplier of the fee, the gem shop reads it as a
  // banner type. The last two rows both end at product 2, once because its banner type is 3 and
  // once because its 50 bonus gems are the most.
  const std::vector<Case> cases = {
      {"Product_Cash_Shop", "2", 3},     // the first deposit of at least 10
      {"Product_Cash_Shop", "x", 2},     // not a number: the fee itself
      {"Product_Cash_Shop", "9", 1},     // none reaches 45: the largest
      {"Product_Gem_Shop", nullptr, 3},  // banner type 1 by default
      {"Product_Gem_Shop", "3", 2},
      {"Product_Gem_Shop", "7", 2},  // no such banner: the most bonus gems
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + (c.condition ? c.condition : "-"));
    // Each case starts from an empty table. Otherwise the record of the case before could still
    // answer, and the row without a record would not reach the default.
    table->Clear();
    if (c.condition) {
      auto record = std::make_shared<Corvel::Data::Data_Money_Shortage>();
      record->Key = c.key;
      record->ConditionValue = c.condition;
      table->AddData(record);
    }
    auto supplier = Supplier_Money::Create(c.key);
    supplier->Preload(League(1));
    const auto found =
        std::any_cast<std::shared_ptr<Corvel::Data::Info_Shop_Product>>(supplier->ExtraData());
    // Stops the test before the null pointer would be read on the next line.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->product_id, c.product);
  }
  // The table outlives the test in its singleton, so the record of the last case is removed.
  table->Clear();
}

TEST_F(MoneyShortageSuppliersTest, RewardKindsReadTheirConditionsFromTheClientData) {
  Manager_Client_Info& info = Manager_Client_Info::Instance();
  const rt::DateTime now = Corvel::App::Manager_Time::Instance().GetCurrentTime();
  // A new supplier is made on each call and no Preload is run. The answers therefore come from the
  // client data as it stands at that moment, and the test can change one field and ask again.
  auto active = [](const char* key) { return Supplier_Money::Create(key)->IsActiveCondition(); };
  // The time gift is ready from its reset second on.
  info.Info_User_Daily_Reward().ResetTimeUtc = now;
  EXPECT_TRUE(active("TimeGift"));
  info.Info_User_Daily_Reward().ResetTimeUtc = now.AddSeconds(1);
  EXPECT_FALSE(active("TimeGift"));
  // An advert needs a count left and a passed reset.
  info.Info_User_Ad_View_Reward().RemainCount = 0;
  // The reset is already 5 seconds past, so the missing count alone makes the advert unavailable.
  // The steps after it give one count, then move the reset 30 seconds ahead, changing one
  // condition at a time.
  info.Info_User_Ad_View_Reward().ResetTimeUtc = now.AddSeconds(-5);
  EXPECT_FALSE(active("WatchAds"));
  info.Info_User_Ad_View_Reward().RemainCount = 1;
  EXPECT_TRUE(active("WatchAds"));
  info.Info_User_Ad_View_Reward().ResetTimeUtc = now.AddSeconds(30);
  EXPECT_FALSE(active("WatchAds"));
  // No mini-games: no ticket count is enough.
  info.Container_Mini_Game_Info()->Clear();
  // The minimum over no games stays at the largest 32-bit integer. A result of 0 would have made
  // the kind active for a player without tickets.
  EXPECT_EQ(MiniGame::MinimumTicketCount(), 2147483647);
  EXPECT_FALSE(active("MiniGame"));
  // An exchange record with an empty list asks no gems.
  auto exchange = rt::New<S::Info_Exchange>();
  // Exchanges are left but the list is still unset. The minimum price is then 0, unlike the
  // mini-games, where an empty container gives the largest integer.
  exchange->enableExchangeCount = 2;
  info.Info_User_Exchange()->Set(exchange);
  EXPECT_EQ(Exchange::MinimumExchangePrice(), 0);
  // The record is filled in after it was set. The client data holds the same object, so the next
  // call sees the new list without another Set.
  exchange->exchangeList = rt::NList<std::tuple<rt::Decimal, int32_t>>(
      std::vector<std::tuple<rt::Decimal, int32_t>>{{rt::Decimal(5), 90}, {rt::Decimal(1), 20}});
  // The second element of each pair is the gem price: 90 and 20 give 20. The first element, 5 and
  // 1, plays no part in this minimum.
  EXPECT_EQ(Exchange::MinimumExchangePrice(), 20);
  // Invitations need codes left; a shop lock hides them.
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->inviteInfo = rt::New<S::InviteInfo>();
  lobby->inviteInfo->remainCodeCount = 1;
  info.Info_User_Lobby().Set(lobby);
  EXPECT_TRUE(active("Invite"));
  // Lock puts a new lobby record in place of the one set above, with the shop tab as its one lock.
  Lock({"SHOP_TAB"});
  EXPECT_FALSE(active("Invite"));
  // The reset was left one second ahead earlier in the test. Setting it back to now makes the gift
  // ready by time, so the lock is what turns it off.
  info.Info_User_Daily_Reward().ResetTimeUtc = now;
  EXPECT_FALSE(active("TimeGift")) << "locked with the shop tab";
}

TEST_F(MoneyShortageSuppliersTest, EachPressLogsOnceAndAnAcceptedShortcutReplacesTheKindsAction) {
  auto* table = Corvel::Data::Manager_Table_Data::Instance().Container_Money_Shortage_Data().get();
  table->Clear();
  auto record = std::make_shared<Corvel::Data::Data_Money_Shortage>();
  record->Key = "Invite";
  // The part before the colon is looked up in the shortcut table, and it is not there. The action
  // after the colon must then not be reported either: the callback hears None and not RefreshAll.
  record->Shortcut = "NoSuchShortcut:RefreshAll";
  table->AddData(record);
  auto supplier = Supplier_Money::Create("Invite");
  std::vector<Action> results;
  auto* web = Corvel::Client::Network::Wrapper_Web_Request::Instance();
  ASSERT_NE(web, nullptr);
  // The web request wrapper is shared and may already hold events, so the test compares with this
  // count instead of expecting 1 and 2.
  const std::size_t before = web->QueuedEventLogs();
  // The shortcut is not in the shortcut table: the kind's own action answers.
  supplier->DoButtonAction([&](Action action) { results.push_back(action); });
  // The callback has already run when DoButtonAction returns, since nothing is settled in between,
  // and it ran once.
  EXPECT_EQ(results, std::vector<Action>{Action::None});
  EXPECT_EQ(web->QueuedEventLogs(), before + 1);
  // An empty callback has to be checked before it is called, because calling an empty
  // std::function throws. The press is still logged.
  supplier->DoButtonAction({});
  EXPECT_EQ(web->QueuedEventLogs(), before + 2) << "one event per press, also without a callback";
  table->Clear();
}

TEST(MoneyShortageSaleValueTest, TheSaleValueIsTheBonusShareRoundedDown) {
  struct Case {
    const char* deposit;
    const char* bonus;
    int sale;
  };
  // The value is bonus divided by deposit, times 100, with the fraction cut off: 2.5 of 10 gives
  // 25, and 1 of 3 gives 33. A deposit of zero or less gives 0, which keeps the division from
  // running on 0.
  const Case cases[] = {{"0", "5", 0}, {"10", "2.5", 25}, {"3", "1", 33}, {"-1", "1", 0}};
  for (const Case& c : cases) {
    S::dashboard_product product;
    product.deposit = rt::Decimal::Parse(c.deposit);
    product.bonus_cash = rt::Decimal::Parse(c.bonus);
    EXPECT_EQ(Offer::GetSaleValue(&product), rt::Decimal(c.sale)) << c.deposit << " " << c.bonus;
  }
  // A missing product also counts as 0, so a caller need not check for null first.
  EXPECT_EQ(Offer::GetSaleValue(nullptr), rt::Decimal(0));
}

// Adds what the offer kinds need to the setup above: a banner image the loader knows, special
// products and control over the random draw.
class MoneyShortageOfferTest : public MoneyShortageSuppliersTest {
 protected:
  void SetUp() override {
    // The special products' banner template, known to the loader.
    map_.AddModify(
        "g-sale-banner",
        ::AssetDataMP{Corvel::Outgame::LobbyEvent::Helper_Lobby_Event_Resource::GetBannerPrefabPath(
                          Corvel::Data::LobbyEventBannerType::SpecialProduct, "Sale"),
                      "", "", false});
    // The base setup calls Start, so the banner entry has to be in the map before this line.
    MoneyShortageSuppliersTest::SetUp();
  }
  void TearDown() override {
    // The source is static and would otherwise stay in force for later tests. An empty function
    // takes the test's own one out again.
    Offer::SetRandomSource({});
    MoneyShortageSuppliersTest::TearDown();
  }
  static S::dashboard_product Product(int32_t id, S::PRODUCT_TYPE type, const char* deposit,
                                      const char* bonus) {
    S::dashboard_product product;
    product.product_id = id;
    product.product_type = static_cast<int32_t>(type);
    product.deposit = rt::Decimal::Parse(deposit);
    product.bonus_cash = rt::Decimal::Parse(bonus);
    // Has to match the name registered in SetUp, or the path built from it would not be the one in
    // the map.
    product.image_name = rt::NStr(std::string("Sale"));
    // Lies after the December 2026 time set in the common setup, so no product is past its end
    // while these tests run.
    product.event_end_time = rt::DateTime(2027, 6, 1, 0, 0, 0);
    return product;
  }
  // Replaces the special products as a whole; an empty list leaves none to offer.
  static void Offers(const std::vector<S::dashboard_product>& products) {
    Manager_Client_Info::Instance().Container_Special_Product_Info()->Apply(
        rt::NList<S::dashboard_product>(products));
  }
  static int32_t ChosenOffer(const std::string& key) {
    auto supplier = Supplier_Money::Create(key);
    // The tried league is looked up as id 1, so a test has to apply a league with that id before
    // it calls this.
    supplier->Preload(League(1));
    const auto banner =
        std::any_cast<std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo>>(supplier->ExtraData());
    // The banner's index is the product id it was made from. The value 0 means that no offer was
    // found, so no test product may use it.
    return banner ? banner->Index() : 0;
  }
};

TEST_F(MoneyShortageOfferTest, TheCashOfferIsTheBestBonusShareThePlayerMayStillBuyForTheFee) {
  // The fee of 5 is the lower bound for the deposit. Product 3 has the better share of 50 % but a
  // deposit of 4, so it would not cover the fee.
  Leagues({{.id = 1, .feeCash = "5"}}, {});
  auto usedUp = Product(4, S::PRODUCT_TYPE::SPECIAL_OFFER, "20", "8");  // 40 %, bought out
  usedUp.purchase_limit_count = 2;
  usedUp.purchase_count = 2;
  auto unlimited = Product(5, S::PRODUCT_TYPE::SPECIAL_OFFER, "8", "2.4");  // 30 %, no limit
  unlimited.purchase_count = 9;
  Offers({Product(1, S::PRODUCT_TYPE::NORMAL, "10", "2.5"),       // 25 %
          Product(2, S::PRODUCT_TYPE::GEM_SHORTAGE, "30", "30"),  // 100 %, never for cash
          Product(3, S::PRODUCT_TYPE::NORMAL, "4", "2"),          // 50 %, under the fee
          usedUp, unlimited});
  EXPECT_EQ(ChosenOffer("CashOffer"), 5);
  // The limit now equals the 9 purchases already made, so the same product that won above is
  // bought out. Product 1 with 25 % is the one left.
  unlimited.purchase_limit_count = 9;
  Offers({Product(1, S::PRODUCT_TYPE::NORMAL, "10", "2.5"), unlimited});
  EXPECT_EQ(ChosenOffer("CashOffer"), 1) << "a special offer bought up to its limit is skipped";
  Offers({});
  EXPECT_EQ(ChosenOffer("CashOffer"), 0);
  EXPECT_FALSE(Supplier_Money::Create("CashOffer")->IsActiveCondition());
}

TEST_F(MoneyShortageOfferTest, EqualOffersAreOrderedByTheDrawOfTheRandomSource) {
  Leagues({{.id = 1, .feeCash = "5"}}, {});
  Offers({Product(1, S::PRODUCT_TYPE::NORMAL, "10", "2"),
          Product(2, S::PRODUCT_TYPE::NORMAL, "10", "2")});
  // Both products have a share of 20 %, so the draw alone decides and the larger one wins. Rising
  // draws give 0.1 and then 0.2, which favours product 2; falling draws give 0.9 and then 0.8,
  // which favours product 1.
  for (const bool rising : {true, false}) {
    SCOPED_TRACE(rising ? "rising draws" : "falling draws");
    // Held by a shared pointer that the source captures by value. The static source keeps the
    // function until it is replaced, which can be after this local has gone.
    auto next = std::make_shared<double>(rising ? 0.0 : 1.0);
    Offer::SetRandomSource([next, rising] { return *next += rising ? 0.1 : -0.1; });
    // The container's order is its key order: the second product draws after the first.
    EXPECT_EQ(ChosenOffer("CashOffer"), rising ? 2 : 1);
  }
  // Gems first by their bonus gems.
  auto few = Product(3, S::PRODUCT_TYPE::NORMAL, "10", "9");
  few.bonus_reward_gem = 5;
  auto many = Product(4, S::PRODUCT_TYPE::NORMAL, "10", "1");
  many.bonus_reward_gem = 50;
  Offers({few, many, Product(5, S::PRODUCT_TYPE::NORMAL, "10", "9")});
  // Product 4 has the smallest cash share, 10 % against 90 %, and still wins through its 50 bonus
  // gems against 5. The cash share does not outrank the gems for this kind.
  EXPECT_EQ(ChosenOffer("GemOffer"), 4);
}

// Stands for the lobby's banner popups and the event popup they show: records the banners asked
// for and answers, once the test closes the popup, with the scripted outcome.
struct OfferPortState {
  std::vector<int32_t> opened;
  // False makes the port answer nullopt, meaning that no popup came up. That differs from an
  // outcome without a purchase, which is a popup the player closed.
  bool hasPopup = true;
  bool closed = false;
  OfferPopupOutcome outcome;
};
class FakeOfferPort final : public IOfferPopupPort {
 public:
  // Shared, because a waiting coroutine keeps its own reference. The test can then give the port a
  // new state for the next case without changing the one an earlier popup still looks at.
  std::shared_ptr<OfferPortState> state = std::make_shared<OfferPortState>();
  eng::task::Task<std::optional<OfferPopupOutcome>> OpenAndAwaitPurchase(
      std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo> banner) override {
    // The coroutine is a static function that takes the state by value, so its frame depends
    // neither on the port object nor on the port's current state pointer.
    return Run(state, std::move(banner));
  }

 private:
  static eng::task::Task<std::optional<OfferPopupOutcome>> Run(
      std::shared_ptr<OfferPortState> state,
      std::shared_ptr<Corvel::Data::ILobbyEventBannerInfo> banner) {
    // A null banner is recorded as -1, so a missing banner shows up in the list instead of
    // crashing the test.
    state->opened.push_back(banner ? banner->Index() : -1);
    if (!state->hasPopup) co_return std::nullopt;
    // Named, not a temporary of the co_await expression.
    const std::function<bool()> closed = [state] { return state->closed; };
    // Suspends until the test sets closed. The outcome is read after that, so it has to be filled
    // in before the popup is closed.
    co_await eng::task::WaitUntil(closed);
    co_return state->outcome;
  }
};

TEST_F(MoneyShortageOfferTest, AnOfferOrAFullPiggyBankOpensItsBannersPopupAndAnswersByThePurchase) {
  Leagues({{.id = 1, .feeCash = "5"}}, {});
  Offers({Product(8, S::PRODUCT_TYPE::NORMAL, "10", "2.5")});
  auto rakeback = rt::New<S::rakeback_product>();
  rakeback->product_id = 31;
  rakeback->accum_cur = rt::Decimal(4);
  rakeback->accum_max = rt::Decimal(5);
  // The client data keeps this very record. Raising accum_cur from 4 to the maximum of 5 below is
  // seen without a second Apply.
  Manager_Client_Info::Instance().Info_User_Rakeback()->Apply(rakeback);
  EXPECT_FALSE(Supplier_Money::Create("PiggyBank")->IsActiveCondition()) << "not full yet";
  rakeback->accum_cur = rt::Decimal(5);
  EXPECT_TRUE(Supplier_Money::Create("PiggyBank")->IsActiveCondition());

  // Lives on the stack while the static port slot points to it, so it is taken out again further
  // down, before the test returns.
  FakeOfferPort port;
  OfferPopupPort::Install(&port);
  auto* web = Corvel::Client::Network::Wrapper_Web_Request::Instance();
  // Picks the purchase events out of the waiting logs, since each button press queues an event of
  // its own. An entry reads key, colon, product id, as in CashOffer:8.
  auto purchases = [web] {
    std::vector<std::string> logged;
    for (const auto& log : web->WaitingEventLogs()) {
      if (log.event_key == "moneyshortage_purchase")
        logged.push_back(log.event_value.Value() + ":" + log.event_value2.Value());
    }
    return logged;
  };
  struct Case {
    const char* key;
    bool hasPopup;
    bool bought;
    int32_t banner;
    // An empty list means that the callback is not called at all, as when no popup came up. A
    // popup closed without a purchase does call it, with None.
    std::vector<Action> answers;
    std::vector<std::string> logged;
  };
  // The same product serves as the purchase in all bought cases. For the piggy bank it completes
  // the flow too, but no purchase is logged there.
  auto bought = std::make_shared<S::dashboard_product>();
  bought->product_id = 8;
  const Case cases[] = {
      {"CashOffer", true, true, 8, {Action::Complete}, {"CashOffer:8"}},
      {"CashOffer", true, false, 8, {Action::None}, {}},
      {"CashOffer", false, false, 8, {}, {}},
      {"PiggyBank", true, true, 31, {Action::Complete}, {}},
      {"PiggyBank", true, false, 31, {Action::None}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.hasPopup ? "" : " without a popup") +
                 (c.bought ? " bought" : ""));
    port.state = std::make_shared<OfferPortState>();
    port.state->hasPopup = c.hasPopup;
    port.state->outcome = {c.bought, c.bought ? bought : nullptr};
    // Logged purchases stay in the queue from case to case, so each case compares just the entries
    // added after this point.
    const std::size_t logsBefore = purchases().size();
    auto supplier = Supplier_Money::Create(c.key);
    supplier->Preload(League(1));
    ASSERT_TRUE(supplier->IsActiveCondition());
    std::vector<Action> answers;
    supplier->DoButtonAction([&answers](Action action) { answers.push_back(action); });
    // Gives the task time to reach the port, where it waits for closed. The checks after this see
    // the flow in the middle.
    Settle(3);
    EXPECT_EQ(port.state->opened, std::vector<int32_t>{c.banner});
    EXPECT_TRUE(answers.empty()) << "nothing before the popup closed";
    // A purchase waits for the reward collection the popup queued.
    auto collect = std::make_shared<Ev::Reward_Collect>();
    // Queued before the popup is closed. In the other order the flow could find an empty queue and
    // answer at once, and there would be no wait to observe.
    Ev::Manager_Event::Instance()->RaiseEvent(collect);
    port.state->closed = true;
    Settle(5);
    if (c.bought && std::string(c.key) == "CashOffer") {
      EXPECT_TRUE(answers.empty()) << "the collection is still queued";
    }
    // Emptying the queue stands for the collection having finished, and it releases the flow that
    // waits for it.
    Ev::Manager_Event::Instance()->CancelAll();
    RunUntil([&] { return answers.size() == c.answers.size(); }, 5);
    // For a case that expects no answer the condition above holds at once. These extra steps give
    // an unwanted or a second answer time to arrive before the comparison.
    Settle(3);
    EXPECT_EQ(answers, c.answers);
    const auto logged = purchases();
    EXPECT_EQ(std::vector<std::string>(logged.begin() + static_cast<std::ptrdiff_t>(logsBefore),
                                       logged.end()),
              c.logged);
  }
  // The supplier let go while its popup is open (the charge popup closed): the purchase still
  // answers, without a log of a supplier that is gone.
  {
    port.state = std::make_shared<OfferPortState>();
    port.state->outcome = {true, bought};
    const std::size_t logsBefore = purchases().size();
    std::vector<Action> answers;
    auto supplier = Supplier_Money::Create("CashOffer");
    supplier->Preload(League(1));
    supplier->DoButtonAction([&answers](Action action) { answers.push_back(action); });
    // The flow is now between its start and its answer. It must hold what it needs to call back,
    // the callback included, and must not reach into the supplier any more.
    supplier.reset();
    port.state->closed = true;
    // The reference to the local answers stays valid because the block is not left before the
    // callback has run.
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 5));
    EXPECT_EQ(answers, std::vector<Action>{Action::Complete});
    EXPECT_EQ(purchases().size(), logsBefore);
  }
  // Without a port nothing opens and nothing answers.
  OfferPopupPort::Install(nullptr);
  // The piggy bank is still full from above, so the missing port is the reason for the silence
  // here.
  std::vector<Action> answers;
  auto supplier = Supplier_Money::Create("PiggyBank");
  supplier->DoButtonAction([&answers](Action action) { answers.push_back(action); });
  Settle(3);
  EXPECT_TRUE(answers.empty());
}

}  // namespace money_shortage_suppliers_test
