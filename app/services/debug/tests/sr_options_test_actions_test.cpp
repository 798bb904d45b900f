// The console's Test category as a tester meets it: the Rozed settings' test switch on the
// shipped asset, the fan-page bonus with its ten gems, the push recommendation, the rate-us
// flow and the winners' tip for the first decided room, each pressed through the console
// against the window stack and the loopback game server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "account/rate_us/rate_us_popups.h"
#include "app/services/debug/sr_options.h"
#include "appcore/settings/settings_game.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_game_room_result_info.h"
#include "engine/core/scene_object.h"
#include "engine/sdk/debug_console.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/rules/rozed/rozed_settings.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_session.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/amount_ui_currency.h"

namespace sr_options_test_actions_test {

using namespace outgame_flow_fixture;
using Build = ::Util::Runtime::Util::eBuildType;
using Corvel::Data::Manager_Client_Info;
using Corvel::Outgame::Popup_UI_Fan_Page_Bonus;
namespace GD = ::Game::Rozed::GameData;
namespace fs = std::filesystem;

// Both scripting an answer and counting requests go through this path, so it has to equal the one
// the client calls. With a stale path the last test would still find zero calls and prove nothing.
constexpr const char* kTip = "ILobbyService/GetWinnersTip";

// The fan-page bonus popup with a gem presentation whose amount the tester reads.
eng::SceneObject* FanPageTemplate() {
  // The tree is wired by hand: the popup finds its gem look, its amount and its collect button
  // through the fields filled here, so a part left out of them is just an unconnected object. A
  // single Setting is pushed, which is why the bonus test can read index 0 as the gem
  // presentation.
  eng::SceneObject* root = eng::SceneObject::Create("UIFanpageBonusPopup");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<Popup_UI_Fan_Page_Bonus>();
  Popup_UI_Fan_Page_Bonus::Setting gem;
  gem.Type = S::REWARD_TYPE::GEM;
  gem.ActiveObjects.emplace_back(eng::SceneObject::Create("GemLook", root));
  popup->Settings.push_back(gem);
  eng::SceneObject* amountObject = eng::SceneObject::Create("Amount", root);
  amountObject->AddComponent<eng::LayoutRect>();
  auto* amount = amountObject->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  eng::SceneObject* text = eng::SceneObject::Create("Text", amountObject);
  text->AddComponent<eng::LayoutRect>();
  amount->Text = text->AddComponent<eng::Label>();
  popup->CurrencyAmounts.emplace_back(amount);
  popup->CollectButton = eng::SceneObject::Create("Collect", root)->AddComponent<eng::Button>();
  return root;
}

// Rows made here share one end time, so only the status, the id and the place in the list tell
// them apart.
S::Info_Game_Room_Result Row(const std::string& roomId, S::GameRoomStatus status) {
  S::Info_Game_Room_Result row;
  row.room_id = rt::NStr(roomId);
  row.gameRoomStatus = status;
  row.ended_at = rt::DateTime(2026, 3, 14, 10, 0, 0);
  return row;
}

// The rows are taken by value and moved into the page, so a caller can pass a temporary list or
// keep its own copy for later.
void HoldResults(std::vector<S::Info_Game_Room_Result> rows) {
  auto page = rt::New<S::List_Game_Room_Result_Info>();
  page->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>(std::move(rows));
  Manager_Client_Info::Instance().Apply(page);
}

// Each test gets a new fixture, but the client info and settings set up here are reached through
// singletons, so SetUp writes the values the tests depend on before any console action runs.
class TestActionsTest : public OutgameFlowTest {
 protected:
  // The templates registered here are keyed by guid, and the same guids appear in the catalogue
  // given to Start. A new popup needs both entries: its class name mapped to a guid there, and a
  // template for that guid here.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    Template("g-fan", "UIFanpageBonusPopup", [] { return FanPageTemplate(); });
    PopupTemplate("g-push", "Popup_UI_Common_Push");
    PopupTemplate("g-rate", "Popup_UI_Rate_Us_Open");
    PopupTemplate("g-tip", "Popup_UI_Common_Winners_Tip");
    // A signed-in account keeps its tipped rooms and its rate-us record.
    S::Info_Account account;
    // The id has to be in place before the rate-us and winners' tip tests, which read this
    // account's records through Local().
    account.accountUlid = rt::NStr(std::string("01TESTER"));
    Local().ApplyInfo_Account(account);
  }
  // Starts the loaders with the out-game catalogue, then the console.
  void StartConsole() {
    // The two adjacent literals join into one JSON object mapping popup class names to template
    // guids. For example, "Popup_UI_Common_Push" leads to "g-push", the guid the push test later
    // finds in the recorder.
    Start(R"({"UIFanpageBonusPopup": "g-fan", "Popup_UI_Common_Push": "g-push",)"
          R"( "Popup_UI_Rate_Us_Open": "g-rate", "Popup_UI_Common_Winners_Tip": "g-tip"})");
    Corvel::App::SROptions::OnStartup(Build::Development);
  }
  // The Rozed settings file the game ships, as its package holds it.
  void ShipRozedSettings() {
    // The variable must point at the source root. A failed ASSERT leaves only this helper, not the
    // calling test, which then goes on and stops at its own null check on the settings.
    const char* source = std::getenv("CORVEL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path file =
        fs::path(source) / "content/games/rozed/scriptableobject/rozedgamesetting.json";
    ASSERT_TRUE(fs::exists(file)) << file;
    std::ifstream in(file);
    // Stream buffer iterators copy the file character by character without skipping whitespace, so
    // the loader gets the text as it was read.
    Settings<GD::RozedGameSetting>(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  // Being static, this can be called from lambdas that capture nothing, as the store review test
  // does while it waits.
  static Corvel::Data::Info_User_Local& Local() {
    return Manager_Client_Info::Instance().Info_User_Local();
  }
  // Guids come back in the order the popups were opened, so comparing the whole vector also
  // catches an extra or repeated popup.
  static std::vector<std::string> OpenedGuids(const testing_support::PopupRecorder& popups) {
    std::vector<std::string> guids;
    for (const auto& opened : popups.Opened()) guids.push_back(opened.guid);
    return guids;
  }

  // Built with the fixture, so it exists before OnStartup; every test calls StartConsole before
  // using it.
  eng::sdk::DebugConsoleDriver console_;
};

TEST_F(TestActionsTest, TheRozedTestSwitchFlipsTheShippedSettingsTestFlag) {
  ShipRozedSettings();
  StartConsole();
  const auto settings = GD::RozedGameSetting::Instance();
  ASSERT_NE(settings, nullptr) << "the shipped asset loads through the resources loader";
  ASSERT_FALSE(settings->IsTest) << "shipped off";
  EXPECT_EQ(console_.Shown("RozedGameSettingIsTest"), "False");

  // The Rozed session as the application installs it at start-up: the rules read the switch.
  Corvel::Game::Rozed::InstallRozedSession();
  using Rules = Corvel::GameLogic::Rozed::RozedRulesSettings;
  // This reading is the baseline: it shows the rules start off, so the later true can only come
  // from the switch.
  EXPECT_FALSE(Rules::IsTest());
  ASSERT_TRUE(console_.Set("RozedGameSettingIsTest", "true"));
  EXPECT_TRUE(GD::RozedGameSetting::Instance()->IsTest);
#ifndef CORVEL_LIVE_ENVIRONMENT
  // The raw flag flips in both kinds of build, but ReadIsTest and the rules are expected to follow
  // it only when CORVEL_LIVE_ENVIRONMENT is not defined. The checks after switching back hold in
  // either build.
  EXPECT_TRUE(GD::RozedGameSetting::Instance()->ReadIsTest());
  EXPECT_TRUE(Rules::IsTest()) << "a Rozed game's daub now reads it";
#endif
  EXPECT_EQ(console_.Shown("RozedGameSettingIsTest"), "True");

  ASSERT_TRUE(console_.Set("RozedGameSettingIsTest", "false"));
  EXPECT_FALSE(GD::RozedGameSetting::Instance()->IsTest);
  EXPECT_FALSE(Rules::IsTest());
  EXPECT_EQ(console_.Shown("RozedGameSettingIsTest"), "False");
}

TEST_F(TestActionsTest, WithoutTheRozedAssetTheTestSwitchReadsOffAndSwitchesNothing) {
  StartConsole();
  ASSERT_EQ(GD::RozedGameSetting::Instance(), nullptr);
  EXPECT_EQ(console_.Shown("RozedGameSettingIsTest"), "False");
  // The result is left unchecked on purpose of scope: what is pinned is the state afterwards, with
  // no settings instance created and the option still shown as "False".
  console_.Set("RozedGameSettingIsTest", "true");
  EXPECT_EQ(GD::RozedGameSetting::Instance(), nullptr);
  EXPECT_EQ(console_.Shown("RozedGameSettingIsTest"), "False");
  // InstanceOrDefaults still returns an object when Instance is null, so this also shows that the
  // switch did not write into the defaults.
  EXPECT_FALSE(GD::RozedGameSetting::InstanceOrDefaults()->ReadIsTest());
}

TEST_F(TestActionsTest, TestSoundPopupShowsTheFanPageBonusOfTenGemsUntilTaken) {
  StartConsole();
  ASSERT_TRUE(console_.Press("TestSoundPopup"));
  ASSERT_TRUE(RunUntil([] {
    return UIManager::Instance()->GetUIBase<Popup_UI_Fan_Page_Bonus>(eUILayer::BASE) != nullptr;
  }));
  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Fan_Page_Bonus>(eUILayer::BASE);
  EXPECT_TRUE(popup->Settings[0].ActiveObjects[0]->ActiveSelf()) << "the gem presentation";
  EXPECT_EQ(popup->CurrencyAmounts[0]->Text->Text(), "10");
  EXPECT_EQ(popup->Reward().type, S::REWARD_TYPE::GEM);

  eng::Button* take = popup->CollectButton.Get();
  // The popup can be on the stack before its button accepts input, so the press waits until the
  // button is interactable.
  ASSERT_TRUE(RunUntil([take] { return take->IsInteractable(); }));
  take->Press();
  EXPECT_TRUE(RunUntil([] {
    return UIManager::Instance()->GetUIBase<Popup_UI_Fan_Page_Bonus>(eUILayer::BASE) == nullptr;
  }));
  EXPECT_TRUE(script_->Calls().empty()) << "the bonus is shown only, nothing is claimed";
}

TEST_F(TestActionsTest, TestPopupRecommendPushOpensThePushRecommendation) {
  StartConsole();
  ASSERT_TRUE(console_.Press("TestPopup_Recommend_Push"));
  ASSERT_TRUE(RunUntil([this] { return !popups_.Opened().empty(); }));
  EXPECT_EQ(OpenedGuids(popups_), std::vector<std::string>{"g-push"});
  EXPECT_EQ(popups_.Opened()[0].layer, eUILayer::BASE);
  EXPECT_TRUE(popups_.Opened()[0].params.empty());
}

TEST_F(TestActionsTest, StoreReviewRunsTheRateUsFlowWhoseStoreButtonStampsTheRecord) {
  StartConsole();
  // Without this check, the final wait for an unavailable record could pass even if the store
  // button did nothing.
  ASSERT_TRUE(Local().RateUs().IsAvailable());
  ASSERT_TRUE(console_.Press("StoreReview"));
  ASSERT_TRUE(RunUntil([this] { return !popups_.Opened().empty(); }));
  EXPECT_EQ(popups_.OpenedClasses(), std::vector<std::string>{"Popup_UI_Rate_Us_Open"});
  EXPECT_EQ(popups_.Opened()[0].guid, "g-rate");
  auto* popup =
      UIManager::Instance()->GetUIBase<Corvel::Account::Popup_UI_Rate_Us_Open>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  popup->OnClickOpenStore();
  EXPECT_TRUE(RunUntil([] { return !Local().RateUs().IsAvailable(); }))
      << "a rating sent from the console counts as the player's";
}

TEST_F(TestActionsTest, TestWinnersTipPopupAsksForTheTipOfTheFirstDecidedRoom) {
  StartConsole();
  Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
  // R-pending comes first but is passed over, and R-closed is taken before R-collect is reached.
  // Putting the undecided room in front separates "first decided" from "first in the list".
  HoldResults({Row("R-pending", S::GameRoomStatus::PENDING),
               Row("R-closed", S::GameRoomStatus::CLOSE),
               Row("R-collect", S::GameRoomStatus::COLLECT)});
  S::WinnersTip tip;
  tip.profile = rt::New<S::Profile_User>();
  tip.text1 = rt::NStr("Aim for the corners");
  tip.text2 = rt::NStr("from the winner");
  // The answer has to be scripted before the press, because the popup's texts come from it.
  script_->Answer(kTip, tip);

  ASSERT_TRUE(console_.Press("TestWinnersTipPopup"));
  ASSERT_TRUE(RunUntil([this] { return !popups_.Opened().empty(); }));
  EXPECT_EQ(script_->CallsOf(kTip).size(), 1u);
  EXPECT_EQ(OpenedGuids(popups_), std::vector<std::string>{"g-tip"});
  // The profile is recorded only as a placeholder, so its content is not compared, while both
  // texts are matched exactly, quotes included.
  EXPECT_EQ(popups_.Opened()[0].params,
            (std::vector<std::string>{"Profile=<value>", "TipText=\"Aim for the corners\"",
                                      "SubText=\"from the winner\""}));
  // The request's own room is not inspected; the mark left on R-closed, and on neither of the
  // others, is what shows which room was chosen.
  EXPECT_TRUE(Local().DidShowWinnersTip("R-closed"));
  EXPECT_FALSE(Local().DidShowWinnersTip("R-pending"));
  EXPECT_FALSE(Local().DidShowWinnersTip("R-collect"));
}

TEST_F(TestActionsTest, TestWinnersTipPopupAsksNothingWithoutADecidedRoom) {
  StartConsole();
  Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
  // An answer is ready even though none should be needed, so a wrongly sent request would be
  // served and could show up as a popup too.
  script_->Answer(kTip, S::WinnersTip{});
  struct Case {
    const char* name;
    std::vector<S::Info_Game_Room_Result> rows;
  };
  for (const Case& c :
       {Case{"no results", {}}, Case{"none decided",
                                     {Row("R-pending", S::GameRoomStatus::PENDING),
                                      Row("R-refund", S::GameRoomStatus::REFUND)}}}) {
    SCOPED_TRACE(c.name);
    HoldResults(c.rows);
    ASSERT_TRUE(console_.Press("TestWinnersTipPopup"));
    // There is no event to wait for when nothing should happen, so pending work is given time to
    // run before the two empty checks.
    Settle();
    EXPECT_TRUE(script_->CallsOf(kTip).empty());
    EXPECT_TRUE(popups_.Opened().empty());
  }
}

}  // namespace sr_options_test_actions_test
