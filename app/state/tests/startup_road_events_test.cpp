// The start-up road to the lobby's start events: the events as their handlers get them, the
// attendance reset, and what a run leaves behind.
#include <gtest/gtest.h>

#include "app/state/tests/startup_road_fixture.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_profile.h"
#include "data/info/league_containers.h"
#include "events/queue/quest_events.h"

namespace {

using namespace startup_road_fixture;

// One push reward claim from the popup to the later events. Empty strings stand for a box or event
// that must not be expected, so the test body skips the matching block.
struct PushRewardCase {
  const char* name;
  Sh::REWARD_TYPE type;
  bool cashBan;
  // Goes unchanged into the claim answer's errorCode. 0 shows no box, 320 has a text of its own,
  // and 7 gets the general text with the number behind it, "(7)".
  int answerCode;
  bool denyReward;         // the claim's flag
  const char* banTitle;    // the box before the claim, "" for none
  const char* errorTitle;  // the box after the claim, "" for none
  const char* errorText;
  bool collected;  // the answer carries the rewards, which are collected before the later events
  // This is the balance from the claim's answer, 25, and not the reward's amount of 10.
  const char* recommended =
      "";  // the sign-up recommendation's cash after the collection, "" for none
};

class PushRewardTest : public StartEventTest,
                       public ::testing::WithParamInterface<PushRewardCase> {};

// The road has up to three stops: the popup, the ban box before the claim and the error box after
// it. At each one the test first checks that what comes next has not happened yet, and then
// presses the button that lets it go on.
TEST_P(PushRewardTest, APushRewardIsClaimedAfterTheFanPagePopupAndItsRefusalsAreShown) {
  const PushRewardCase& c = GetParam();
  InstallWindowAssets();
  auto handled = RecordStartEvents();
  Sh::LobbyInfo lobby;
  Sh::ItemTypeValue reward;
  reward.type = c.type;
  reward.amount = 10;
  lobby.pushReward = rt::NList<Sh::ItemTypeValue>{reward};
  Answer("ILobbyService/LobbyEnter", lobby);
  if (c.cashBan) {
    // The ban arrives with the sign-in and not with the lobby, so the whole login answer is
    // scripted anew with a block added to it.
    Sh::Response_Login login = SignedIn();
    login.blockInfo = rt::New<Sh::BlockInfo>();
    login.blockInfo->blockType = 3;
    Answer("IAccountService/SigninLastDevice", login);
  }
  Sh::PushReward answer;
  answer.errorCode = static_cast<Sh::ErrorCode>(c.answerCode);
  // In CashMayBeReceived the answer has neither an error nor rewards, and no collection is
  // expected: a successful claim alone does not raise one.
  if (c.collected) {
    answer.rewards = rt::NList<Sh::ItemTypeValue>{reward};
    answer.changedCurrency = rt::New<Sh::Currency_Info>();
    answer.changedCurrency->cash = rt::Decimal(25);
  }
  // The recommendation is recorded into the same list as the start events, so its place among them
  // can be checked by position.
  Ev::Manager_Event::RegisterHandlerClassFor(Ev::Up_Recommend_Sign::kClassName, [handled] {
    return std::make_shared<RecordingHandler>(handled);
  });
  Answer("ILobbyService/ReceivePushReward", answer);
  Start();

  Corvel::Outgame::Popup_UI_Fan_Page_Bonus* popup = nullptr;
  // The condition stores what it finds in popup, so the pointer is set once the wait succeeds. The
  // box waits below work the same way.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenFanPagePopup()) != nullptr; }, 20))
      << CurrentName() << "\n"
      << Problems() << Calls();
  EXPECT_EQ(popup->Reward().type, c.type);
  EXPECT_EQ(popup->Reward().amount, 10);
  // The popup follows the entry rewards and holds the claim and the later events back.
  EXPECT_TRUE(Contains(*handled, "Reward_Fan_Page"));
  EXPECT_FALSE(Contains(*handled, "Pooling_Start_In_Game_Notice"));
  // Five frames without a click show that the open popup alone sends no claim.
  driver_.Tick(5);
  EXPECT_TRUE(CallsTo("/ILobbyService/ReceivePushReward").empty());
  popup->OnClickTakeReward();
  // The first character of an empty title is the terminating zero, so cases without a ban box skip
  // this block.
  if (*c.banTitle) {
    Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return (box = OpenBox(c.banTitle)) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), "<cashban_popup_text>");
    // The claim must still be unsent while the ban box is open; it goes out after the press on OK.
    EXPECT_TRUE(CallsTo("/ILobbyService/ReceivePushReward").empty());
    box->PressOk();
  }
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return !CallsTo("/ILobbyService/ReceivePushReward").empty(); }, 10))
      << Calls();
  const auto claims = CallsTo("/ILobbyService/ReceivePushReward");
  ASSERT_EQ(claims.size(), 1u);
  ASSERT_FALSE(claims[0].body.empty());
  // The body's last byte carries the claim's flag, 0xc3 when set and 0xc2 when clear, so this
  // check depends on the flag being written last. GemsOnly expects 0xc3 and CashCollected 0xc2.
  // The assertion above is needed because back() on an empty body is undefined.
  EXPECT_EQ(claims[0].body.back(), c.denyReward ? 0xc3 : 0xc2);
  if (*c.errorTitle) {
    Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
    ASSERT_TRUE(
        driver_.TickUntilWithin([&] { return (box = OpenBox(c.errorTitle)) != nullptr; }, 5));
    EXPECT_EQ(box->MessageText(), c.errorText);
    // The box offers no close button, so OK is the way on, and the five frames below show that the
    // later events wait for it.
    EXPECT_FALSE(box->UseClose());
    driver_.Tick(5);
    EXPECT_FALSE(Contains(*handled, "Pooling_Start_In_Game_Notice"));
    box->PressOk();
  }
  // The lobby goes on with the later events.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return Contains(*handled, "VIPNotice"); }, 10));
  EXPECT_EQ(CurrentName(), "AppState_Lobby");
  // The recorder lists this event under its full class name, unlike the start events with their
  // short ones, so the search needs this spelling.
  const auto collect =
      std::find(handled->begin(), handled->end(), "Corvel.Outgame.Event.Reward_Collect");
  EXPECT_EQ(collect != handled->end(), c.collected);
  if (collect != handled->end()) {
    // Both sides are distances from the start of the list, so the smaller one was handled first.
    EXPECT_LT(collect - handled->begin(),
              std::find(handled->begin(), handled->end(), "Pooling_Start_In_Game_Notice") -
                  handled->begin());
  }
  // A cash reward is followed, behind what was queued before it, by the recommendation with
  // the cash the player holds now.
  const auto recommend =
      std::find_if(handled->begin(), handled->end(),
                   [](const std::string& name) { return name.starts_with("Up_Recommend_Sign"); });
  // For CashCollected the list must read Reward_Collect, Up_Recommend_Sign(25),
  // Pooling_Start_In_Game_Notice without a gap. The check against end() comes first because the
  // neighbours are reached by stepping from this position.
  if (*c.recommended) {
    ASSERT_NE(recommend, handled->end());
    EXPECT_EQ(*recommend, std::string("Up_Recommend_Sign(") + c.recommended + ")");
    EXPECT_EQ(*(recommend - 1), "Corvel.Outgame.Event.Reward_Collect");
    EXPECT_EQ(*(recommend + 1), "Pooling_Start_In_Game_Notice");
  } else {
    EXPECT_EQ(recommend, handled->end());
  }
}

// What the collect effect counts to: the balance in the claim's answer, not the reward alone.
class CollectedPushReward final : public Ev::IHandler {
 public:
  // The event manager creates the handler through a factory, so the test has no handler object to
  // ask. The shared optional carries the result out and stays empty until a collect event arrives.
  explicit CollectedPushReward(std::shared_ptr<std::optional<Corvel::UIKit::RewardData>> seen)
      : seen_(std::move(seen)) {}
  void HandleEvent(const std::shared_ptr<Ev::IEvent>& iEvent) override {
    // The data is copied, so the test can read it after the event is gone. An event of another
    // type leaves the optional empty, but is completed below all the same.
    if (auto* collect = dynamic_cast<Ev::Reward_Collect*>(iEvent.get())) *seen_ = collect->Data;
    iEvent->SetComplete();
  }

 private:
  std::shared_ptr<std::optional<Corvel::UIKit::RewardData>> seen_;
};

TEST_F(StartEventTest, ACollectedPushRewardCountsToTheAnswersNewBalanceLevelAndItems) {
  InstallWindowAssets();
  RecordStartEvents();
  auto seen = std::make_shared<std::optional<Corvel::UIKit::RewardData>>();
  // Registered after RecordStartEvents, so that the collect event reaches this handler and its
  // data can be kept, not just its name.
  Ev::Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Reward_Collect", [seen] {
    return std::make_shared<CollectedPushReward>(seen);
  });
  Sh::ItemTypeValue reward;
  reward.type = Sh::REWARD_TYPE::CASH;
  reward.amount = 10;
  Sh::LobbyInfo lobby;
  lobby.pushReward = rt::NList<Sh::ItemTypeValue>{reward};
  Answer("ILobbyService/LobbyEnter", lobby);
  Sh::PushReward answer;
  answer.rewards = rt::NList<Sh::ItemTypeValue>{reward};
  answer.changedCurrency = rt::New<Sh::Currency_Info>();
  // The reward is 10 and the new balance 25. The two differ, so the result value of 25 below can
  // come only from the answer's balance.
  answer.changedCurrency->cash = rt::Decimal(25);
  answer.changedLevel = rt::New<Sh::InfoLevel>();
  answer.changedLevel->level = 4;
  answer.changedItem = rt::New<Sh::InfoItem>();
  // An empty list of changes is enough here: the test asks that the item record itself reaches the
  // effect, not that it has entries.
  answer.changedItem->changeItems = rt::NList<Sh::ChangeItem>::Empty();
  Answer("ILobbyService/ReceivePushReward", answer);
  Start();

  Corvel::Outgame::Popup_UI_Fan_Page_Bonus* popup = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return (popup = OpenFanPagePopup()) != nullptr; }, 20))
      << CurrentName() << "\n"
      << Problems() << Calls();
  popup->OnClickTakeReward();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return seen->has_value(); }, 10)) << Calls();
  // The first star goes through the shared pointer and the second through the optional, which the
  // wait above has shown to be filled.
  const Corvel::UIKit::RewardData& data = **seen;
  ASSERT_TRUE(data.Currency_Info);
  EXPECT_EQ(data.Currency_Info->cash, rt::Decimal(25));
  ASSERT_TRUE(data.InfoLevel);
  EXPECT_EQ(data.InfoLevel->level, 4);
  EXPECT_TRUE(data.InfoItem);
  // Cash is the one currency set in the answer, so there is one entry; the level and item changes
  // add none.
  ASSERT_EQ(data.SortedCurrencyInfos().size(), 1u);
  EXPECT_EQ(data.SortedCurrencyInfos()[0].ResultValue, rt::Decimal(25));
  EXPECT_FALSE(data.StartTransform);
}

// GemsOnly and CashCollected both collect, but only the cash case expects a recommendation.
// CashUnderABan expects the claim's flag set although its reward is cash, while the two cash cases
// without a ban expect it clear.
INSTANTIATE_TEST_SUITE_P(
    Rewards, PushRewardTest,
    ::testing::Values(
        PushRewardCase{"GemsOnly", Sh::REWARD_TYPE::GEM, false, 0, true, "", "", "", true},
        PushRewardCase{"CashMayBeReceived", Sh::REWARD_TYPE::CASH, false, 0, false, "", "", "",
                       false},
        PushRewardCase{"CashCollected", Sh::REWARD_TYPE::CASH, false, 0, false, "", "", "", true,
                       "25"},
        PushRewardCase{"CashUnderABan", Sh::REWARD_TYPE::REAL_CASH, true, 0, true,
                       "cashban_popup_title", "", "", false},
        PushRewardCase{"NotYourPush", Sh::REWARD_TYPE::GEM, false, 320, true, "",
                       "gifts_promocode_popup_title", "<error_popup_notyourpush_text>", false},
        PushRewardCase{"OtherRefusal", Sh::REWARD_TYPE::GEM, false, 7, true, "",
                       "gifts_promocode_popup_title", "<error_popup_nopromocode_text>(7)", false}),
    [](const ::testing::TestParamInfo<PushRewardCase>& info) {
      // The names become part of the test names, so they must be unique in this suite and free of
      // spaces and punctuation.
      return std::string(info.param.name);
    });

}  // namespace

namespace {

using namespace startup_road_fixture;

TEST_F(StartEventTest,
       EachOperatorPaymentOfTheSignInRaisesOneCompensationInOrderAtTheEndOfTheList) {
  auto handled = RecordStartEvents();
  Sh::Response_Login login = SignedIn();
  login.operatorPayments = rt::NList<Sh::Payment_Operator>::Empty();
  for (int32_t payIdx : {11, 12}) {
    Sh::Payment_Operator payment;
    payment.payIdx = payIdx;
    login.operatorPayments.Add(payment);
  }
  Answer("IAccountService/SigninLastDevice", login);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  // The wait ends at eleven events, and ten more frames give a surplus one time to appear. The
  // comparison below is exact, so an extra, missing or swapped event fails it.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return handled->size() >= 11; }, 10))
      << handled->size();
  driver_.Tick(10);
  std::vector<std::string> expected = kCommonStartEvents;
  expected.push_back("Compancation(11)");
  expected.push_back("Compancation(12)");
  EXPECT_EQ(*handled, expected);
}

// A payment and a push reward are scripted as well. Without a due tutorial they would lead to
// Compancation(11) and to the popup with its claim; here neither may show up.
TEST_F(StartEventTest, ADueLobbyTutorialQueuesOnlyTheLobbyTutorialAfterTheCommonSteps) {
  // The lobby tutorial is set up in the constants, due by the sign-in's step and playable in
  // a tutorial league of the lobby.
  const std::filesystem::path tables =
      PackageFolder() / "Assets/TableData/Resources/Data_Resources";
  std::filesystem::create_directories(tables);
  // The stream is a temporary that closes at the end of this statement, so the table is fully
  // written before Start. The value is 1 although the league below has Id 9; the league is marked
  // as the tutorial's by its category.
  std::ofstream(tables / "Data_Constant.json") << R"([{"Key":"TutorialIndex_League","Value":"1"}])";
  auto handled = RecordStartEvents();
  Sh::Response_Login login = SignedIn();
  login.currentTutorialStep = Sh::TutorialStep::T1_COMPLETED;
  Sh::Payment_Operator payment;
  payment.payIdx = 11;
  login.operatorPayments = rt::NList<Sh::Payment_Operator>{payment};
  Answer("IAccountService/SigninLastDevice", login);
  Sh::LobbyInfo lobby;
  Sh::League tutorial;
  tutorial.Id = 9;
  tutorial.Category = Sh::LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
  lobby.listLeagues = rt::NList<Sh::League>{tutorial};
  Sh::ItemTypeValue reward;
  reward.type = Sh::REWARD_TYPE::GEM;
  reward.amount = 10;
  lobby.pushReward = rt::NList<Sh::ItemTypeValue>{reward};
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !handled->empty(); }, 10));
  // The wait above ends at the first event, so these frames give any further start event time to
  // be recorded before the exact comparison.
  driver_.Tick(20);
  EXPECT_EQ(*handled, (std::vector<std::string>{"Event_Enter_Lobby"}));
  EXPECT_TRUE(CallsTo("/ILobbyService/ReceivePushReward").empty());
}

struct AttendanceCase {
  const char* name;
  int32_t resetInSec;  // the lobby's count-down to the day's turn
  int32_t dot;         // the attendance red dot once the lobby runs
};

class AttendanceResetTest : public StartEventTest,
                            public ::testing::WithParamInterface<AttendanceCase> {};

// With a count-down of 0 the dot reads 1 after five frames in the lobby, and with 600 it stays 0.
// The test then clears it, and ten more frames must not raise it again.
TEST_P(AttendanceResetTest, APassedAttendanceResetLightsTheAttendanceRedDotOnce) {
  const AttendanceCase& c = GetParam();
  Sh::LobbyInfo lobby;
  lobby.nextMidnightRemainSec = c.resetInSec;
  // Both cases get an attendance record, so the count-down is the one difference between them.
  lobby.getAttandance = rt::New<Sh::Attendance_Basic>();
  Answer("ILobbyService/LobbyEnter", lobby);
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  driver_.Tick(5);
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  EXPECT_EQ(dots->GetCount("RedDotRoot/Side/Attendance"), c.dot);
  // Seen by the player: later frames do not light it again.
  dots->SetCount("RedDotRoot/Side/Attendance", 0, false);
  driver_.Tick(10);
  EXPECT_EQ(dots->GetCount("RedDotRoot/Side/Attendance"), 0);
}

INSTANTIATE_TEST_SUITE_P(Attendance, AttendanceResetTest,
                         ::testing::Values(AttendanceCase{"Passed", 0, 1},
                                           AttendanceCase{"LaterToday", 600, 0}),
                         [](const ::testing::TestParamInfo<AttendanceCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

namespace {

using namespace startup_road_fixture;

// What a run leaves on disk and in the client data.
class AfterTheRunTest : public LaterFailureTest {
 protected:
  // Reads in binary mode, so two contents can be compared byte for byte. A file that cannot be
  // opened gives an empty string, which a caller has to rule out before relying on a comparison.
  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path CatalogueFile() const {
    return folder_.Path() / "Message_LocalData" /
           ("Container_Item_Data_" + Corvel::Data::Info_User_Local::BuildType());
  }
  // The catalogue as a new run reads it from its file: its version and each slot's default.
  static std::pair<int32_t, std::vector<int32_t>> SavedCatalogue() {
    // A fresh container is loaded, so the result comes from the file and not from the catalogue
    // the running client holds in memory.
    auto saved = std::make_shared<Corvel::Data::Container_Item_Data>();
    saved->Load();
    std::vector<int32_t> defaults;
    for (int slot = 0; slot < 5; ++slot) {
      const auto item = saved->GetDefaultItem(static_cast<Sh::INVENTORY>(slot));
      // A slot without a default is listed as 0 and not left out, so the position in the list
      // stays the slot number.
      defaults.push_back(item ? item->Id() : 0);
    }
    return {saved->Version(), defaults};
  }
  static std::vector<int32_t> LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE type) {
    std::vector<int32_t> ids;
    for (const auto& league : Corvel::Data::Manager_Client_Info::Instance()
                                  .LeagueContainer()
                                  ->GetSubContainer(type)
                                  .GetValueList()) {
      ids.push_back(league->Id());
    }
    // Sorted so that the comparisons depend on which leagues are present and not on the
    // container's order.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  const std::vector<int32_t> kDefaults{kFirstItem, kFirstItem + 1, kFirstItem + 2, kFirstItem + 3,
                                       kFirstItem + 4};
};

TEST_F(AfterTheRunTest, TheRunLeavesTheCatalogueTheProtectedLoginTheWornDefaultsAndTheLeagues) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  // The second league list comes with the lite call. Its request being seen does not mean that its
  // answer was applied, hence the ten frames after the wait.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return CallsTo("/ILobbyService/LobbyEnter_Lite").size() == 1; }, 10));
  driver_.Tick(10);
  // Writes the shared settings out, so that the files read below hold the state of this run.
  eng::StoredSettings::SaveShared();

  ASSERT_TRUE(std::filesystem::is_regular_file(CatalogueFile())) << CatalogueFile();
  EXPECT_EQ(SavedCatalogue(), std::make_pair(7, kDefaults));

  const std::string prefix =
      eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType();
  // A second store opened on the run's folder reads what was written there, independent of the
  // client's own objects.
  const eng::ProtectedStore onDisk(folder_.Path().string());
  EXPECT_EQ(onDisk.GetString(prefix + ".SessionKeyV2"), "S");
  // The platform name is followed by the six keys of the scripted account, joined by bars: K and
  // five empty ones.
  EXPECT_EQ(onDisk.GetString(prefix + ".LoginPlatform"), "GUEST|K|||||");
  // The plain settings file may hold neither the two entry names nor the start of the login
  // record; those belong in the protected store alone.
  const std::string plain = Slurp(folder_.Path() / std::string(eng::StoredSettings::kFileName));
  EXPECT_EQ(plain.find("SessionKeyV2"), std::string::npos);
  EXPECT_EQ(plain.find("LoginPlatform"), std::string::npos);
  EXPECT_EQ(plain.find("GUEST|K"), std::string::npos);

  const auto& worn =
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData();
  // The five getters stand in the order of slots 0 to 4. The scripted player record has nothing
  // chosen, so each value must be the default of its slot.
  EXPECT_EQ((std::vector<int32_t>{worn.GetAvatar(), worn.GetBackground(), worn.GetBorder(),
                                  worn.GetCeremony(), worn.GetCeremonySpecial()}),
            kDefaults);

  // The lobby's answer lists leagues 2 and 3 and the lite answer 1 and 2. They appear under CASH
  // and GEM in that order, and only league 2, which is in both, appears under ALL.
  EXPECT_EQ(LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE::CASH), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE::GEM), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(LeagueIds(Sh::LOBBY_CLASSIFICATION_TYPE::ALL), (std::vector<int32_t>{2}));
  std::size_t added = 0;
  for (const eng::LogEntry& entry : log_.Entries()) {
    added +=
        entry.message.find("Container_League_Info.Apply (Type = ALL)") != std::string::npos ? 1 : 0;
    // The search text finds the line whatever its number, and the equality then fixes that number
    // at 2. The counter makes sure that there was exactly one such line, since without any the
    // equality would not be tried.
    if (entry.message.find("Container_League_Info.Apply (Type = ALL)") != std::string::npos) {
      EXPECT_EQ(entry.message, "Container_League_Info.Apply (Type = ALL) 2 Added.");
    }
  }
  EXPECT_EQ(added, 1u);
}

TEST_F(AfterTheRunTest, AFailedRunKeepsTheStoredSessionLoginRecordAndCatalogue) {
  Start();
  ASSERT_TRUE(TickUntilState("AppState_Lobby")) << CurrentName() << "\n" << Problems() << Calls();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return rpc_.RequestCount() >= 11; }, 10)) << Calls();
  // Calls of the first run that are still open would raise the request count and could change the
  // files, so they must end before both are noted down.
  SettleCalls();
  const std::string catalogue = Slurp(CatalogueFile());
  // Rules out a missing file, for which two empty strings would compare as equal at the end.
  ASSERT_FALSE(catalogue.empty());
  // The next run finds no usable gateway and quits.
  AnswerGateway(500, "{}");
  // Taken after the first run and compared after the quit: the failed run must end at the gateway
  // without a single service request.
  const std::size_t calls = rpc_.RequestCount();
  App::AppUpdater_State::Restart();
  Corvel::UIKit::Ok_UI_Message_Box_2Core* box = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return (box = OpenBox("System_Network_Error_Title")) != nullptr; }, 15));
  box->PressOk();
  ASSERT_TRUE(TickUntilState("AppState_Quit", 5));
  ASSERT_TRUE(driver_.TickUntilWithin([] { return eng::Application::quitRequested(); }, 5));
  EXPECT_EQ(rpc_.RequestCount(), calls);

  // This test does not call SaveShared itself, so the session and login record are read as the two
  // runs left them on disk.
  const std::string prefix =
      eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType();
  const eng::ProtectedStore onDisk(folder_.Path().string());
  EXPECT_EQ(onDisk.GetString(prefix + ".SessionKeyV2"), "S");
  EXPECT_EQ(onDisk.GetString(prefix + ".LoginPlatform"), "GUEST|K|||||");
  // The bytes must be unchanged, and the check below adds that the file still loads as version 7
  // with all five defaults.
  EXPECT_EQ(Slurp(CatalogueFile()), catalogue);
  EXPECT_EQ(SavedCatalogue(), std::make_pair(7, kDefaults));
}

}  // namespace
