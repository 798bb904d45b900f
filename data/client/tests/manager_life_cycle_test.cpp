// The client info manager's life cycle: what a reset keeps and makes new, what a lobby reset
// empties, the reward answers, the bounce-back rules, and observers that reset the manager
// from inside each announcing step of a lobby answer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_runtime.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_external_links.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/item_info.h"
#include "data/info/league_containers.h"
#include "data/info/product_offer_containers.h"
#include "data/info/quest_containers.h"
#include "data/info_user_account.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/util/foundation_ports.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data {
namespace {

// Both readings give the one instant handed to the constructor, so no time passes while a test
// runs, and the PST reading carries no shift from the UTC one.
class FixedClock final : public Corvel::Util::IServerClock {
 public:
  explicit FixedClock(rt::DateTime now) : now_(now) {}
  rt::DateTime GetCurrentTime() override { return now_; }
  rt::DateTime GetCurrentTimePST() override { return now_; }

 private:
  rt::DateTime now_;
};

// The end times in the answers below are counted from this instant: AddDays(1) gives 2 March 2026,
// 12:00 UTC. By the fixed clock the events and offers are therefore still running, whatever the
// date of the machine that runs the tests.
const rt::DateTime kNow(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc);

// Counts what it hears.
template <class T>
class Heard final : public IObserverGeneric<T> {
 public:
  // Grows by one for each announcement. A test that expects 0 here shows that the holder it was
  // attached to was left alone.
  int count = 0;
  void OnChanged(const T&) override { ++count; }
};

// The manager is one instance shared by the whole process, so each test resets it on the way in
// and on the way out. Without that, items or a level left by one test would be counted in the
// next.
class ManagerLifeCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
    // The clock goes in before the reset, so from the reset onwards the manager works against kNow
    // and not against the machine's time.
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<FixedClock>(kNow));
    Manager_Client_Info::Instance().Reset();
  }
  void TearDown() override { Manager_Client_Info::Instance().Reset(); }

  // Puts one entry into each list and gives each an id of its own: mission 11, tour 21, cashback
  // 31, offers 71 to 73. A count of 1 or a lookup by id then tells which list took its entry.
  static rt::Ref<Shared::LobbyEvent> Events() {
    auto events = rt::New<Shared::LobbyEvent>();
    events->eventList = rt::NList<Shared::Mission_Event>::Empty();
    Shared::Mission_Event mission;
    mission.eventIndex = 11;
    mission.eventEndTime = kNow.AddDays(1);
    events->eventList.Add(mission);
    events->corvelTourList = rt::NList<Shared::dashboard_corvel_tour>::Empty();
    Shared::dashboard_corvel_tour tour;
    tour.corvel_tour_id = 21;
    events->corvelTourList.Add(tour);
    events->personalPayback = rt::NList<Shared::Payback_User>::Empty();
    Shared::Payback_User payback;
    payback.paybackId = 31;
    events->personalPayback.Add(payback);
    Shared::dashboard_product product;
    product.product_id = 71;
    product.event_end_time = kNow.AddDays(1);
    events->specialOfferList = rt::NList<Shared::dashboard_product>::Empty();
    events->specialOfferList.Add(product);
    // Only the id changes here. The end time set above, one day after kNow, serves the bundle
    // product as well.
    product.product_id = 72;
    events->bundleProduct = rt::NList<Shared::dashboard_product>::Empty();
    events->bundleProduct.Add(product);
    Shared::dashboard_product_bundle bundle;
    bundle.bundle_id = 73;
    events->bundleOfferList = rt::NList<Shared::dashboard_product_bundle>::Empty();
    events->bundleOfferList.Add(bundle);
    return events;
  }

  // A lobby quest list with one quest of the type, and one seasonal quest.
  static rt::Ref<Shared::LobbyQuest> Quests(Shared::QUEST_TYPE type, int32_t index) {
    auto quests = rt::New<Shared::LobbyQuest>();
    quests->listMission_Quest = rt::NList<Shared::Mission_Quest>::Empty();
    Shared::Mission_Quest quest;
    quest.questIndex = index;
    quest.questType = type;
    quest.targetValue = 3;
    quest.initTime = kNow.AddDays(1);
    quests->listMission_Quest.Add(quest);
    quests->listSeasonal_Quest = rt::NList<Shared::Seasonal_Quest>::Empty();
    Shared::Seasonal_Quest season;
    // The season takes the next index, so Quests(DAILY, 80) gives quest 80 with season 81, and
    // Quests(ACHIEVE, 90) gives 90 with 91. The two calls in the lobby reset test thus never share
    // an index.
    season.questIndex = index + 1;
    season.title = "season";
    season.questEndTime = kNow.AddDays(1);
    quests->listSeasonal_Quest.Add(season);
    return quests;
  }

  // Builds a new answer on each call, so a test can keep one, apply another and still compare the
  // records of the two. The lists filled here get one entry each. Fields that are not set, such as
  // the bounce-back records, the daily reward and the withdrawal data, keep their defaults, and
  // several tests depend on that absence.
  static rt::Ref<Shared::LobbyInfo> Lobby() {
    auto lobby = rt::New<Shared::LobbyInfo>();
    lobby->userInfo = rt::New<Shared::UserInfo>();
    lobby->userInfo->accountUlid = "01LOBBY";
    // Any level other than 0 will do, since 0 is what GetUserLevel() gives after a reset.
    lobby->userInfo->level = 7;
    lobby->userInfo->maxExp = 100;
    lobby->userInfo->gem = 40;
    lobby->listLeagues = rt::NList<Shared::League>::Empty();
    Shared::League league;
    league.Id = 5;
    league.Category = Shared::LEAGUE_CATEGORY::BASIC;
    league.Capacity = 2;
    lobby->listLeagues.Add(league);
    lobby->roomResults = rt::New<Shared::List_Game_Room_Result_Info>();
    lobby->roomResults->gameRoomResultInfoList = rt::NList<Shared::Info_Game_Room_Result>::Empty();
    Shared::Info_Game_Room_Result room;
    room.room_id = "room-1";
    room.gameRoomStatus = Shared::GameRoomStatus::COLLECT;
    lobby->roomResults->gameRoomResultInfoList.Add(room);
    // The events hang on the lobby as one record, which lets the light lobby answer carry the same
    // set.
    lobby->lobbyEvent = Events();
    lobby->infoCashMine = rt::New<Shared::CashMine>();
    lobby->infoCashMine->infoMines = rt::NList<Shared::Info_Cash_Mine>::Empty();
    Shared::Info_Cash_Mine mine;
    mine.mineIdx = 41;
    lobby->infoCashMine->infoMines.Add(mine);
    lobby->userItems = rt::NList<Shared::UserItem>::Empty();
    Shared::UserItem item;
    item.itemId = 51;
    item.itemCount = 1;
    lobby->userItems.Add(item);
    return lobby;
  }

  // A member of the fixture, so the folder is still there when TearDown resets the manager and
  // goes only when the fixture itself is destroyed.
  testing_support::TempDataFolder folder_;
};

// Reset replaces the containers and does not empty them in place. Code that keeps a container
// pointer or an observer across a reset goes on looking at the old object, so it has to fetch and
// register again. The links container is the one checked here for staying the same object.
TEST_F(ManagerLifeCycleTest, ResetMakesEveryHeldObjectNewAndKeepsTheRunTimeValuesAndLinks) {
  auto& info = Manager_Client_Info::Instance();
  EXPECT_EQ(info.GetSessionKey(), "");
  info.Apply(Lobby(), Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  // Marks the pair "promo" and "X1" as visited. The check after the reset asks for the same pair
  // and must still be refused.
  info.Info_Runtime_Static().VisitDeepLinkCode("promo", "X1");
  auto links = rt::New<Shared::Links_External>();
  links->links.Add("help", "https://example.test/help");
  info.Container_External_Links()->Apply(links.get());
  // Copies of the pointers, not references. They keep the old objects alive through the reset, so
  // a new container cannot be given an old one's address, and the comparisons for inequality below
  // stay meaningful.
  const auto oldItems = info.Container_Item_Info();
  const auto oldMissions = info.Container_Lobby_Event_Mission_Info();
  const auto oldLinks = info.Container_External_Links();
  ASSERT_EQ(oldItems->Count(), 1);
  auto oldItemsHeard = std::make_shared<Heard<ItemInfoRef>>();
  // Attached after the first lobby has been applied, so its items and its level are not heard and
  // both counts start from 0.
  oldItems->AddObserver(oldItemsHeard);
  auto oldLevelHeard = std::make_shared<Heard<rt::Ref<Shared::InfoLevel>>>();
  info.LevelRecord()->AddObserver(oldLevelHeard);

  info.Reset();
  EXPECT_EQ(info.GetSessionKey(), "");
  EXPECT_NE(info.Container_Item_Info(), oldItems);
  EXPECT_EQ(info.Container_Item_Info()->Count(), 0);
  EXPECT_NE(info.Container_Lobby_Event_Mission_Info(), oldMissions);
  EXPECT_EQ(info.Container_Lobby_Event_Mission_Info()->Count(), 0);
  EXPECT_EQ(info.GetUserLevel(), 0);
  // The pointer is compared as well as the content: a holder of the links container may go on
  // using it after a reset.
  EXPECT_EQ(info.Container_External_Links(), oldLinks);
  EXPECT_EQ(info.Container_External_Links()->Get("help"), "https://example.test/help");
  EXPECT_FALSE(info.Info_Runtime_Static().CanVisitDeepLinkCode("promo", "X1"));
  // The observers of the old objects stay behind: the next lobby tells only the new ones.
  info.Apply(Lobby(), Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  // The second lobby did reach the new containers. That gives the two zero counts below their
  // meaning: there was something to announce, and the old observers were not told.
  EXPECT_EQ(info.Container_Item_Info()->Count(), 1);
  EXPECT_EQ(info.GetUserLevel(), 7);
  EXPECT_EQ(oldItemsHeard->count, 0);
  EXPECT_EQ(oldLevelHeard->count, 0);
}

// The account id that the foundation ports give out comes from the manager's state. After the
// single registration it has to follow both the sign-in and the reset: empty, then 01GUEST, then
// empty again.
TEST_F(ManagerLifeCycleTest, SignInGivesTheSessionKeyAndTheAccountUntilReset) {
  auto& info = Manager_Client_Info::Instance();
  RegisterFoundationPorts();
  EXPECT_EQ(info.GetSessionKey(), "");
  EXPECT_EQ(Corvel::Util::FoundationPorts::AccountUlid(), "");

  // The ban record is applied ahead of the login, which carries none. The 3 is only there to
  // recognise the record afterwards.
  auto blocked = rt::New<Shared::BlockInfo>();
  blocked->blockType = 3;
  info.Apply(blocked);
  auto login = rt::New<Shared::Response_Login>();
  login->sessionKey = "session-1";
  login->accountInfo = rt::New<Shared::Info_Account>();
  login->accountInfo->accountUlid = "01GUEST";
  info.Apply(login, Shared::LOGIN_PLATFORM_TYPE::GUEST);
  EXPECT_EQ(info.GetSessionKey(), "session-1");
  EXPECT_EQ(Corvel::Util::FoundationPorts::AccountUlid(), "01GUEST");
  EXPECT_TRUE(info.Info_User_Local().HasSignedIn());
  // An answer without a ban record keeps the held one.
  ASSERT_NE(info.Info_User_Block().Get(), nullptr);
  EXPECT_EQ(info.Info_User_Block().Get()->blockType, 3);

  // Here a reset differs from a login without a ban record: the login leaves the held record in
  // place, the reset drops it.
  info.Reset();
  EXPECT_EQ(info.GetSessionKey(), "");
  EXPECT_EQ(Corvel::Util::FoundationPorts::AccountUlid(), "");
  EXPECT_EQ(info.Info_User_Block().Get(), nullptr);
}

// A lobby reset is narrower than Reset(). Every list in the table gets one entry first, so
// afterwards an expected 0 means emptied and an expected 1 means kept. A new container in the
// manager needs a row here to fix on which side it falls.
TEST_F(ManagerLifeCycleTest,
       LobbyResetEmptiesTheLobbysListsAndKeepsItemsLeaguesAchievementsAndShopProducts) {
  auto& info = Manager_Client_Info::Instance();
  info.Apply(Lobby(), Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  // Lobby() brings no shop products, so they come in an answer of their own, with an id apart from
  // the offers 71 to 73. This also shows that products on the shop list survive while products on
  // the offer lists do not.
  auto shop = rt::New<Shared::dashboard_shop_product_list>();
  shop->shop_product_list = rt::NList<Shared::dashboard_product>::Empty();
  Shared::dashboard_product product;
  product.product_id = 61;
  shop->shop_product_list.Add(product);
  info.Apply(shop);
  info.Apply(Quests(Shared::QUEST_TYPE::DAILY, 80));
  // The answer has the same type as the daily quests above; the method called decides where it
  // goes. Apply fills the quest containers, which end at 0, and ApplyAchieve the achievement
  // containers, which stay at 1.
  info.ApplyAchieve(Quests(Shared::QUEST_TYPE::ACHIEVE, 90));
  // Written straight into the record, because Lobby() sets no tier. Starting from GOLD, the LOCK
  // expected at the end can only come from the reset.
  info.Info_User_Vip().Tier = Shared::VIP_TIER::GOLD;
  // Shows that these three lists held something before the reset. Otherwise a 0 afterwards could
  // also come from a list that was never filled.
  ASSERT_EQ(info.Container_Special_Product_Info()->Count(), 1);
  ASSERT_EQ(info.Container_Quest_Mission_Info()->Count(), 1);
  ASSERT_EQ(info.Container_Quest_Seasonal_Mission_Info()->Count(), 1);

  info.ResetLobbyInfo();
  struct Row {
    const char* name;
    int count;
    int expected;
  };
  // The rows are built after the reset, so each count is what the reset left behind. The name is
  // printed with a failed row, since the numbers alone would not tell the lists apart.
  for (const Row& row : {
           Row{"event missions", info.Container_Lobby_Event_Mission_Info()->Count(), 0},
           Row{"tours", info.Container_Corvel_Tour_Info()->Count(), 0},
           Row{"personal cashback", info.Container_Personal_Cashback_Info()->Count(), 0},
           Row{"room results",
               static_cast<int>(info.Container_Game_Room_Result_Info()->Container().size()), 0},
           Row{"special offers", info.Container_Special_Product_Info()->Count(), 0},
           Row{"bundle offers", info.Container_Special_Bundle_Offer_Info()->Count(), 0},
           Row{"bundle products", info.Container_Special_Bundle_Product_Info()->Count(), 0},
           Row{"quests", info.Container_Quest_Mission_Info()->Count(), 0},
           Row{"seasonal quests", info.Container_Quest_Seasonal_Mission_Info()->Count(), 0},
           Row{"achievements", info.Container_Quest_Achieve_Mission_Info()->Count(), 1},
           Row{"seasonal achievements",
               info.Container_Quest_Achieve_Seasonal_Mission_Info()->Count(), 1},
           Row{"items", info.Container_Item_Info()->Count(), 1},
           Row{"leagues", static_cast<int>(info.LeagueContainer()->AllLeagues().size()), 1},
           Row{"cash mines", info.Container_Cash_Mine_Info()->Count(), 1},
           Row{"shop products", info.Container_Shop_Product_Info()->Count(), 1},
       }) {
    EXPECT_EQ(row.count, row.expected) << row.name;
  }
  EXPECT_EQ(info.Info_User_Vip().Tier, Shared::VIP_TIER::LOCK);
}

// The lookups use the ids given in Lobby() and Events(), so they prove that the right entry
// arrived in the right container, which a count would not.
TEST_F(ManagerLifeCycleTest, TheLobbyAnswerFillsTheRecordsAndTheLightLobbyOnlyLeaguesAndEvents) {
  auto& info = Manager_Client_Info::Instance();
  info.Apply(Lobby(), Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(info.Info_User_Account()->accountUlid, "01LOBBY");
  EXPECT_EQ(info.GetUserLevel(), 7);
  ASSERT_NE(info.Container_Lobby_Event_Mission_Info()->GetData(11), nullptr);
  ASSERT_NE(info.Container_Corvel_Tour_Info()->GetData(21), nullptr);
  ASSERT_NE(info.Container_Personal_Cashback_Info()->GetData(31), nullptr);
  ASSERT_NE(info.Container_Cash_Mine_Info()->GetData(41), nullptr);
  ASSERT_NE(info.Container_Item_Info()->GetData(51), nullptr);

  // Item 51 and level 7 from the full lobby have to go first. Without this reset the two zeros at
  // the end would fail although the light lobby had brought neither.
  info.Reset();
  auto lite = rt::New<Shared::Lite_Lobby_Info>();
  lite->listLeagues = rt::NList<Shared::League>::Empty();
  Shared::League league;
  league.Id = 5;
  league.Category = Shared::LEAGUE_CATEGORY::BASIC;
  league.Capacity = 2;
  lite->listLeagues.Add(league);
  lite->lobbyEvent = Events();
  info.Apply(lite, Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
  EXPECT_EQ(info.LeagueContainer()->AllLeagues().size(), 1u);
  EXPECT_NE(info.Container_Lobby_Event_Mission_Info()->GetData(11), nullptr);
  EXPECT_EQ(info.Container_Item_Info()->Count(), 0);
  EXPECT_EQ(info.GetUserLevel(), 0);
}

// Both levels are present in each answer, so the flag alone decides: true takes spChangedLevel and
// gives 9, false takes changedLevel and gives 3.
TEST_F(ManagerLifeCycleTest, SpecialAttendanceRewardTakesOnlyTheSpecialFields) {
  struct Case {
    bool isSpecial;
    int32_t level;
  };
  for (const Case c : {Case{true, 9}, Case{false, 3}}) {
    SCOPED_TRACE(c.isSpecial);
    auto& info = Manager_Client_Info::Instance();
    // Puts the level back to 0, so the second pass cannot live on the 9 that the first one left.
    info.Reset();
    auto reward = rt::New<Shared::Reward_Basic_Attendance>();
    reward->changedLevel = rt::New<Shared::InfoLevel>();
    reward->changedLevel->level = 3;
    reward->spChangedLevel = rt::New<Shared::InfoLevel>();
    reward->spChangedLevel->level = 9;
    info.Apply(reward, c.isSpecial);
    EXPECT_EQ(info.GetUserLevel(), c.level);
  }
}

// The two records follow different rules when a later lobby leaves them out. The bounce-back
// record stays as it was, while the absence of the pot is itself the news that there is none.
TEST_F(ManagerLifeCycleTest, BounceBackRecordIsKeptWhenAbsentAndThePotIsClearedWhenAbsent) {
  auto& info = Manager_Client_Info::Instance();
  // Kept in a local because the check at the end compares the held record with this very object.
  auto first = Lobby();
  first->cashBounceBackInfo = rt::New<Shared::Info_Res_Vip_Cash_Bounce_Back>();
  first->cashBounceBackPotInfo = rt::New<Shared::Info_Res_Vip_Cash_Bounce_Back_Pot>();
  info.Apply(first, Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  ASSERT_NE(info.Info_Vip_Cash_Bounce_Back().Get(), nullptr);
  ASSERT_NE(info.Info_Vip_Cash_Bounce_Back_Pot().Get(), nullptr);

  info.Apply(Lobby(), Shared::LOBBY_CLASSIFICATION_TYPE::CASH);
  EXPECT_EQ(info.Info_Vip_Cash_Bounce_Back().Get(), first->cashBounceBackInfo);
  EXPECT_EQ(info.Info_Vip_Cash_Bounce_Back_Pot().Get(), nullptr);
}

// Hears any of the lobby answer's announcing steps and resets the manager from inside.
template <class T>
class ResettingObserver final : public IObserverGeneric<T> {
 public:
  // Expected to be exactly 1: a 0 means that the step was never announced, a 2 that the answer
  // went on and announced it again.
  int heard = 0;
  void OnChanged(const T&) override {
    ++heard;
    // Called while the holder is still telling its observers, so the reset replaces that holder
    // under the code that is running in it. The count is raised before this line and needs nothing
    // from the manager afterwards.
    Manager_Client_Info::Instance().Reset();
  }
};

// The caller has to spell out T, because the holder's type in the parameter does not say what it
// announces.
template <class T>
std::function<int()> Watch(IObserable& holder) {
  auto observer = std::make_shared<ResettingObserver<T>>();
  holder.AddObserver(observer);
  // The returned function has a shared pointer of its own to the observer. The count can therefore
  // still be read after the reset has let go of the holder the observer was registered with.
  return [observer] { return observer->heard; };
}
// For holders the manager keeps by shared pointer. The pointer is followed and not stored: a copy
// kept here would hold the old container alive through the reset and hide any use of it
// afterwards.
template <class T, class Holder>
std::function<int()> Watch(const std::shared_ptr<Holder>& holder) {
  return Watch<T>(*holder);
}

// The reward answers' level, balances and item changes, whatever the answer's own names for
// them; a cash-mine answer without its mine and a cashback answer without its offer still
// take the rest.
TEST_F(ManagerLifeCycleTest, RewardAnswersTakeTheirLevelBalancesAndItemsAndEndOnAReset) {
  // The initialisers run for each Parts(), so every case gets records of its own and none is
  // shared with an earlier answer. Level 4, gem 9 and item 77 all differ, which makes a mix-up
  // between fields visible.
  struct Parts {
    rt::Ref<Shared::InfoLevel> level = rt::New<Shared::InfoLevel>();
    rt::Ref<Shared::Currency_Info> currency = rt::New<Shared::Currency_Info>();
    rt::Ref<Shared::InfoItem> items = rt::New<Shared::InfoItem>();
    Parts() {
      level->level = 4;
      level->maxExp = 10;
      currency->gem = 9;
      items->changeItems = rt::NList<Shared::ChangeItem>::Empty();
      items->changeItems.Add(Shared::ChangeItem{77, 1});
    }
  };
  struct Case {
    const char* name;
    // Builds one type of answer and spreads the same parts over that type's fields. The type of r
    // picks the overload of Apply, so a single loop can check all the answers alike.
    std::function<void(Manager_Client_Info&, const Parts&)> apply;
    // False for the answer that is given no level; the loop then expects the 0 left by the reset
    // and not the 4 from Parts.
    bool takesLevel;
  };
  const std::vector<Case> cases = {
      {"push reward",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::PushReward>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         m.Apply(r);
       },
       true},
      {"promo reward",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Reward_Promo>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         m.Apply(r);
       },
       true},
      {"tour reward",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Reward_Corvel_Tour>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         // The item changes go by itemInfo in this type, by changeItem in the purchase and by
         // chagedItem in the cashback, while the other answers use changedItem.
         r->itemInfo = p.items;
         m.Apply(r);
       },
       true},
      {"event completion",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Complete_Lobby_Event>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         m.Apply(r);
       },
       true},
      {"quest completion",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Complete_Lobby_Quest>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         m.Apply(r);
       },
       true},
      {"achievement completion",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Complete_Lobby_Quest>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         // The answer's type is that of the quest completion, so a plain m.Apply(r) would compile
         // just as well and take it as a quest. The call has to name the achievement path.
         m.ApplyAchieve(r);
       },
       true},
      {"seasonal completion",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Complete_Lobby_Seasonal>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         m.Apply(r);
       },
       true},
      {"cash mine collected without its mine",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Collect_Cash_Mine>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changedItem = p.items;
         m.Apply(r);
       },
       true},
      {"purchase",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Reward_Product>();
         r->changedLevel = p.level;
         r->changedCurrency = p.currency;
         r->changeItem = p.items;
         m.Apply(r);
       },
       true},
      {"cashback paid without its offer",
       [](Manager_Client_Info& m, const Parts& p) {
         auto r = rt::New<Shared::Payback_Personal>();
         r->infoCurrency = p.currency;
         r->chagedItem = p.items;
         m.Apply(r);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& info = Manager_Client_Info::Instance();
    // With a fresh manager in each pass, the level, the gems and item 77 must come from this one
    // answer.
    info.Reset();
    c.apply(info, Parts());
    EXPECT_EQ(info.GetUserLevel(), c.takesLevel ? 4 : 0);
    EXPECT_EQ(info.CurrencyRecord()->Gem(), 9);
    EXPECT_NE(info.Container_Item_Info()->GetData(77), nullptr);
  }
  // A balance observer that signs the user out ends each answer there: nothing of the rest
  // reaches the new objects, and nothing the reset freed is touched.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", reset by a balance observer");
    auto& info = Manager_Client_Info::Instance();
    info.Reset();
    // Watched after the reset, because the reset makes a new currency record and an observer on
    // the earlier one would hear nothing.
    const auto heard = Watch<rt::Ref<Shared::Currency_Info>>(info.CurrencyRecord());
    c.apply(info, Parts());
    EXPECT_EQ(heard(), 1);
    // Each answer in the table carries item 77, so an empty container shows that the answer
    // stopped before its items reached the new one.
    EXPECT_EQ(info.Container_Item_Info()->Count(), 0);
    // The balance of 9 went into the record that was announced and then dropped; the record that
    // took its place has received nothing.
    EXPECT_EQ(info.CurrencyRecord()->Get(), nullptr);
  }
}

// A screen told of any step of the lobby answer may sign the user out, which resets the
// manager in the middle of the answer: the answer ends without touching what the reset
// freed, and nothing of the rest reaches the new objects.
TEST_F(ManagerLifeCycleTest, ResetFromInsideEachAnnouncingStepOfTheLobbyAnswerEndsItSafely) {
  using Register = std::function<std::function<int()>(Manager_Client_Info&)>;
  struct Step {
    const char* name;
    // Fetches the holder from the manager only when it is called. The table is built once, but
    // each pass resets the manager, and a holder taken while building the table would by then be
    // an old one.
    Register watch;
  };
  const std::vector<Step> steps = {
      {"profile",
       [](Manager_Client_Info& m) {
         return Watch<rt::Ref<Shared::Profile_User>>(m.ProfileRecord());
       }},
      {"level",
       [](Manager_Client_Info& m) { return Watch<rt::Ref<Shared::InfoLevel>>(m.LevelRecord()); }},
      {"currency",
       [](Manager_Client_Info& m) {
         return Watch<rt::Ref<Shared::Currency_Info>>(m.CurrencyRecord());
       }},
      {"lobby record",
       [](Manager_Client_Info& m) {
         return Watch<rt::Ref<Shared::LobbyInfo>>(m.Info_User_Lobby());
       }},
      {"daily reward",
       [](Manager_Client_Info& m) {
         // Lobby() sets no daily reward and no ad-view reward, yet one announcement is expected
         // for each. These steps speak up even when the answer brings nothing for them.
         return Watch<rt::Ref<Shared::Reward_Daily>>(m.Info_User_Daily_Reward());
       }},
      {"ad-view reward",
       [](Manager_Client_Info& m) {
         return Watch<rt::Ref<Shared::Reward_Ad_View>>(m.Info_User_Ad_View_Reward());
       }},
      {"leagues", [](Manager_Client_Info& m) { return Watch<LeagueInfoRef>(m.LeagueContainer()); }},
      {"room results",
       [](Manager_Client_Info& m) {
         return Watch<rt::Ref<Shared::List_Game_Room_Result_Info>>(
             m.Container_Game_Room_Result_Info());
       }},
      {"event missions",
       [](Manager_Client_Info& m) {
         return Watch<std::shared_ptr<Info_Lobby_Event_Mission>>(
             m.Container_Lobby_Event_Mission_Info());
       }},
      {"tours",
       [](Manager_Client_Info& m) {
         return Watch<std::shared_ptr<Info_Corvel_Tour>>(m.Container_Corvel_Tour_Info());
       }},
      {"personal cashback",
       [](Manager_Client_Info& m) {
         return Watch<std::shared_ptr<Info_User_Personal_Cashback>>(
             m.Container_Personal_Cashback_Info());
       }},
      {"cash mines",
       [](Manager_Client_Info& m) {
         return Watch<std::shared_ptr<Info_Cash_Mine_Event>>(m.Container_Cash_Mine_Info());
       }},
      {"withdrawal status",
       [](Manager_Client_Info& m) {
         // What is announced here is the bare status value and not a record. Lobby() has no
         // withdrawal data either, and the step is still expected once.
         return Watch<Shared::WITHDRAWAL_STATUS>(m.Able_User_Withdraw().WithdrawStatus());
       }},
      {"items", [](Manager_Client_Info& m) { return Watch<ItemInfoRef>(m.Container_Item_Info()); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    auto& info = Manager_Client_Info::Instance();
    // The order is reset, watch, apply. With the watch first, the reset would leave the observer
    // on a replaced holder and heard() would stay 0.
    info.Reset();
    const auto heard = step.watch(info);
    info.Apply(Lobby(), Shared::LOBBY_CLASSIFICATION_TYPE::GEM);
    // Makes sure that the step was reached at all. If it never spoke, no reset would have happened
    // in the middle of the answer and the pass would have shown nothing.
    EXPECT_EQ(heard(), 1);
    // The last step of the answer never reached the new objects.
    EXPECT_EQ(info.Container_Item_Info()->Count(), 0);
  }
}

}  // namespace
}  // namespace Corvel::Data
