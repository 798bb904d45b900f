// The time bonus, the advert reward, a replay and the cash mine's dig and collect against the
// loopback game server: the calls sent, what is applied, the popups and boxes in their order,
// what the server is told, and the callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "outgame/replay_popups.h"
#include "outgame/tests/collect_flow_fixture.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"
#include "ui/kit/tests/game_session_double.h"
#include "ui/kit/ui_corvel.h"

namespace bonus_replay_mine_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using Corvel::UI::Popup::Popup_UI_Common_Replay;
using ReplayResult = Process_Outgame::ShowReplayResult;

// Answers are scripted under the service and method together, while the recorded calls carry the
// method alone, as in GetReward_Daily().
constexpr const char* kDaily = "ILobbyService/GetReward_Daily";
constexpr const char* kAdView = "ILobbyService/GetReward_Ad_View";
constexpr const char* kReplayData = "ILobbyService/GetReplayData";
constexpr const char* kReplayResult = "ILobbyService/ReplayResult";
constexpr const char* kMining = "ILobbyService/CashMineMining";
constexpr const char* kMineCollect = "ILobbyService/Collect_Cash_Mine";
// Written when a reward display is asked for and the test has no fly-in window.
constexpr const char* kFlyIn = "[Collect_UI_Currency] the collect popup cannot be opened";
// These lines are searched for inside log messages, so their spelling has to equal the logged text
// letter for letter.
constexpr const char* kDailyPopupShown = "[Popup_UI_Common_Daily_Reward(Clone)] OnOpen";
constexpr const char* kDailyPopupRefused = "[Popup_UI_Common_Daily_Reward] Inavlid Param";

S::ItemTypeValue Reward(S::REWARD_TYPE type, int64_t value) {
  S::ItemTypeValue reward;
  reward.type = type;
  reward.value = rt::Decimal(value);
  return reward;
}

// Texts with their argument where the text has one; the culture writes "1,234,567".
struct ReplayStrings final : Corvel::Util::ILocalizedStrings {
  // An unknown key comes back in angle brackets, so a test can see which key the flow asked for.
  // The two texts with {0} show that the argument is filled in.
  std::string GetString(std::string_view key) override {
    if (key == "replay_popup_02_text") return "Watch {0} play";
    if (key == "error_popup_replay_fail_text") return "Replay failed: {0}";
    return "<" + std::string(key) + ">";
  }
  // A fixed culture keeps the digit grouping the same on every machine.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Starts each test from known lobby values: 5 seconds to the next time bonus and 4 adverts left.
// The scripted answers carry other numbers, so a changed field shows that an answer was applied.
class BonusFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    // The template stands under its guid before Start, whose map leads from the popup's name to
    // that guid.
    Template("g-daily", "Popup_UI_Common_Daily_Reward", [] {
      eng::SceneObject* root =
          testing_support::PopupRecorder::Template("g-daily", "Popup_UI_Common_Daily_Reward")();
      root->AddComponent<eng::LayoutRect>();
      // Only a gem reward has its look: another first reward is refused by the popup.
      auto* popup = root->AddComponent<Corvel::UI::Popup_UI_Common_Daily_Reward>();
      Corvel::UI::Popup_UI_Common_Daily_Reward::Setting gem;
      gem.Type = S::REWARD_TYPE::GEM;
      popup->Settings.push_back(gem);
      return root;
    });
    Start(R"({"Popup_UI_Common_Daily_Reward": "g-daily"})");
    auto& info = Manager_Client_Info::Instance();
    // A plain block record; the ban test edits it in place.
    info.Info_User_Block().Set(rt::New<S::BlockInfo>());
    auto lobby = rt::New<S::LobbyInfo>();
    lobby->dailyRewardRemainSec = 5;
    lobby->adViewRemainCount = 4;
    // The advert reward is cash, so the cash-ban check applies unless a test swaps the reward.
    lobby->adViewReward = rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::CASH, 1)});
    info.Info_User_Lobby().Set(lobby);
    // The achievement check is queued while the server counts a finished achievement.
    S::RedDotInfo achieved;
    achieved.reddotType = S::RedDotType::ACHIEVE_COMPLETE;
    achieved.reddot = 1;
    info.Container_Red_Dot_Info()->Apply(std::vector<S::RedDotInfo>{achieved});
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT");
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT_TIMEBONUS");
  }
  // Counts exact matches, so the popup's own S_BONUSHIT_TIMEBONUS is left out. The requests add up
  // over a whole test, and a test with several cases has to compare running totals.
  static int BonusSounds() {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) {
      count += request == "play S_BONUSHIT" ? 1 : 0;
    }
    return count;
  }
  static const S::LobbyInfo& Lobby() {
    return *Manager_Client_Info::Instance().Info_User_Lobby().Get();
  }
  // The order of the lines of interest: "popup" for the daily reward popup, "collect" for the
  // reward display.
  static std::vector<std::string> Steps(const eng::LogCapture& logs) {
    std::vector<std::string> steps;
    // The entries are read in the order they were logged, so the result gives the order of the
    // steps and not only their presence.
    for (const auto& entry : logs.Entries()) {
      if (entry.message.find(kDailyPopupShown) != std::string::npos) steps.push_back("popup");
      if (entry.message.find(kDailyPopupRefused) != std::string::npos) steps.push_back("refused");
      if (entry.message.find(kFlyIn) != std::string::npos) steps.push_back("collect");
    }
    return steps;
  }
};

// A refusal with DAILY_REWARD_NOT_YET still carries a usable time: the lobby goes from 5 to 90
// seconds although nothing is granted.
TEST_F(BonusFlowsTest, ATimeBonusAskedTooEarlyTakesItsRemainingTimeThenBoxes) {
  S::Reward_Daily early;
  early.errorCode = S::ErrorCode::DAILY_REWARD_NOT_YET;
  early.dailyRewardRemainSec = 90;
  script_->Answer(kDaily, early);
  // Leaving the box unanswered halts the flow there, so the next check sees just what was applied
  // before the box opened.
  answerBoxes_ = false;
  auto task = Outgame().CollectTimeBonus();
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  EXPECT_EQ(Lobby().dailyRewardRemainSec, 90) << "the remaining time is applied before the box";
  answerBoxes_ = true;
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->Calls(), std::vector<std::string>{"GetReward_Daily()"});
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(BonusSounds(), 0);
  EXPECT_TRUE(Queued().empty()) << "no achievement check after a refusal";
}

// The refusal also carries 90 seconds, yet the lobby keeps its 5: the time is taken over from a
// DAILY_REWARD_NOT_YET refusal, not from this one.
TEST_F(BonusFlowsTest, AnotherRefusalAppliesNothingAndAnUnansweredBonusEndsQuietly) {
  S::Reward_Daily refused;
  refused.errorCode = S::ErrorCode::INVALID_PARAM;
  refused.dailyRewardRemainSec = 90;
  script_->Answer(kDaily, refused);
  auto task = Outgame().CollectTimeBonus();
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(Lobby().dailyRewardRemainSec, 5);
  boxes_.clear();
  // No answer at all, as opposed to a refusal: no time is applied and no sound is played.
  script_->None(kDaily);
  auto lost = Outgame().CollectTimeBonus();
  ASSERT_TRUE(Run(lost));
  EXPECT_EQ(Lobby().dailyRewardRemainSec, 5);
  EXPECT_EQ(BonusSounds(), 0);
  EXPECT_TRUE(popups_.Opened().empty());
}

// A success without rewards still counts as a collected bonus. The time goes from 5 to 3600 and
// the sound plays once, but neither the popup nor the reward display is asked for.
TEST_F(BonusFlowsTest, ATimeBonusWithoutRewardsPlaysItsSoundAndCountsAchievementsWithoutAPopup) {
  S::Reward_Daily granted;
  granted.dailyRewardRemainSec = 3600;
  script_->Answer(kDaily, granted);
  eng::LogCapture logs;
  auto task = Outgame().CollectTimeBonus();
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(BonusSounds(), 1);
  EXPECT_EQ(Lobby().dailyRewardRemainSec, 3600);
  EXPECT_TRUE(popups_.Opened().empty());
  EXPECT_TRUE(Steps(logs).empty());
  // The check is queued because SetUp left the achievement red dot at 1.
  EXPECT_EQ(Queued(), std::vector<std::string>{"Complete_Achieve"});
}

// The order of the rewards matters: the popup takes the first, a gem, which is the one type it has
// a setting for. With the ticket first the steps would hold "refused".
TEST_F(BonusFlowsTest, ATimeBonusWithRewardsShowsTheFirstInItsPopupBeforeTheCollect) {
  S::Reward_Daily granted;
  granted.rewards = rt::NList<S::ItemTypeValue>(
      {Reward(S::REWARD_TYPE::GEM, 7), Reward(S::REWARD_TYPE::TICKET, 2)});
  script_->Answer(kDaily, granted);
  eng::LogCapture logs;
  auto task = Outgame().CollectTimeBonus();
  ASSERT_TRUE(Run(task));
  // The popup took the first reward (the gem), played its own sound and closed before the collect.
  const auto& played = Corvel::UIKit::Manager_Sound::Instance().Requests();
  EXPECT_NE(std::find(played.begin(), played.end(), "play S_BONUSHIT_TIMEBONUS"), played.end());
  // Steps reads the log, so this proves that the popup was opened before the reward display was
  // asked for.
  EXPECT_EQ(Steps(logs), (std::vector<std::string>{"popup", "collect"}));
  EXPECT_EQ(BonusSounds(), 1);
  // The collect's new-items check, then the achievement check.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"AddItems", "Complete_Achieve"}));
}

// The ban blocks the request itself and not just the reward: with cash on offer the flow shows the
// ban box and sends nothing, with a gem on offer the same player gets through.
TEST_F(BonusFlowsTest, ABannedPlayerAsksForNoCashAdvertRewardButMayTakeOneWithoutCash) {
  Manager_Client_Info::Instance().Info_User_Block().Get()->blockType = 3;
  S::Reward_Ad_View granted;
  granted.adViewRemainCount = 3;
  // Scripted before the first attempt, so the empty call list below means that the flow never
  // asked, not that the server had nothing to say.
  script_->Answer(kAdView, granted);
  auto banned = Outgame().CollectAdReward();
  ASSERT_TRUE(Run(banned));
  EXPECT_TRUE(script_->Calls().empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "cashban_popup_title");
  // Gems need no cash check.
  Manager_Client_Info::Instance().Info_User_Lobby().Get()->adViewReward =
      rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::GEM, 1)});
  auto gems = Outgame().CollectAdReward();
  ASSERT_TRUE(Run(gems));
  // One entry in all: the gem request was sent and the banned attempt left no call behind.
  EXPECT_EQ(script_->Calls(), std::vector<std::string>{"GetReward_Ad_View(\"\")"});
  EXPECT_EQ(Lobby().adViewRemainCount, 3);
}

// The remaining count and time are taken from the answer even when its code is a refusal. Only the
// sound and the reward display depend on success.
TEST_F(BonusFlowsTest, AnAdvertRewardIsAppliedBeforeItsCodeIsRead) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    std::size_t boxes;
    int sounds;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"refused", S::ErrorCode::INVALID_PARAM, 1u, 0, {}},
      {"granted", S::ErrorCode::SUCCESS, 0u, 1, {"collect"}},
  };
  Manager_Client_Info::Instance().Info_User_Lobby().Get()->adViewReward =
      rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::GEM, 1)});
  // BonusSounds counts over the whole test, so the expected number is summed up too: 0 after the
  // refused case, 1 after the granted one.
  int sounds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    // Back to 4 for each case; otherwise the 2 left by the case before would let the check pass
    // without anything being applied.
    Manager_Client_Info::Instance().Info_User_Lobby().Get()->adViewRemainCount = 4;
    S::Reward_Ad_View answer;
    answer.errorCode = c.code;
    answer.adViewRemainCount = 2;
    answer.adViewRemainSec = 600;
    answer.rewards = rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::GEM, 1)});
    script_->Answer(kAdView, answer);
    eng::LogCapture logs;
    answerBoxes_ = false;
    auto task = Outgame().CollectAdReward();
    // Stops at whichever comes first: the refused case halts at its open box, the granted case has
    // no box and runs to its end.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted() || !boxes_.empty(); }));
    EXPECT_EQ(Lobby().adViewRemainCount, 2) << "applied before any box";
    answerBoxes_ = true;
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(boxes_.size(), c.boxes);
    EXPECT_EQ(Lobby().adViewRemainCount, 2);
    EXPECT_EQ(Lobby().adViewRemainSec, 600);
    // The refused answer carries a gem as well, so its empty steps show that the code and not the
    // reward list decides.
    EXPECT_EQ(Steps(logs), c.steps);
    sounds += c.sounds;
    EXPECT_EQ(BonusSounds(), sounds);
  }
}

// --- Replays ---

class ReplayFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Template("g-replay", "Popup_UI_Common_Replay", [] {
      eng::SceneObject* root =
          testing_support::PopupRecorder::Template("g-replay", "Popup_UI_Common_Replay")();
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Common_Replay>();
      // The popup's setters skip a missing label, and Choose reads all six, so each of them has to
      // exist.
      for (auto* label : {&popup->Title, &popup->Text, &popup->BottomText, &popup->ScoreText,
                          &popup->Score, &popup->ButtonTitle}) {
        *label = eng::SceneObject::Create("Label", root)->AddComponent<eng::Label>();
      }
      return root;
    });
    // The popup is looked up under UIConfirmReplayPopup, which differs from the name of its class
    // and template.
    Start(R"({"UIConfirmReplayPopup": "g-replay"})");
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<ReplayStrings>());
    script_->Answer(kReplayResult, S::Base_Response{});
    detail_ = rt::New<S::Detail_Game_Room_Result>();
    // The watched row names room-9 while the download names room-7, so a test can tell which of
    // the two the replay was started for.
    detail_->roomId = rt::NStr(std::string("room-9"));
    // Replay is the default answer; a test that wants another calls Choose again, which sets the
    // script anew.
    Choose(Corvel::UIKit::eBox_UI_Message2_Result::Ok);
  }
  // The player's answer to the replay question, with its texts written down.
  void Choose(Corvel::UIKit::eBox_UI_Message2_Result answer) {
    popups_.SetScript("Popup_UI_Common_Replay", [this, answer](UIBase& window) {
      auto& popup = static_cast<Popup_UI_Common_Replay&>(window);
      // The texts are copied before the click, because the click removes the popup.
      texts_ = {popup.Title->Text(),       popup.Text->Text(),      popup.BottomText->Text(),
                popup.ButtonTitle->Text(), popup.ScoreText->Text(), popup.Score->Text()};
      if (answer == Corvel::UIKit::eBox_UI_Message2_Result::Ok) {
        popup.OnClickReplay();
      } else {
        popup.OnClickClose();
      }
    });
  }
  // A download for the given game version. The check flag says whether that version has to agree
  // with the module's.
  static S::Data_Game_Replay Replay(int32_t version, bool check) {
    S::Data_Game_Replay replay;
    replay.roomId = rt::NStr(std::string("room-7"));
    replay.gameData = rt::New<S::GameData>(
        S::GameData::Create(S::GameType::SOLITAIRE, version, rt::NList<uint8_t>({1})));
    replay.needCheckVersion = check;
    return replay;
  }
  // The failure callback only counts, so a test can tell one call from none or several.
  eng::task::Task<void> Show() {
    return Outgame().ShowReplay("rp-1", detail_, "Ann", 1234567, [this] { ++failed_; });
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& box : boxes_) messages.push_back(box.message);
    return messages;
  }
  // The current game: its module's version 3, and replay records that decode unless told.
  game_session_double::Installed session_;
  rt::Ref<S::Detail_Game_Room_Result> detail_;
  std::vector<std::string> texts_;
  int failed_ = 0;
};

// Closing the question ends the flow before anything is sent, and it does not count as a failure:
// the callback stays unused.
TEST_F(ReplayFlowsTest, TheQuestionShowsTheNameAndTheScoreAndItsCloseSendsNothing) {
  Choose(Corvel::UIKit::eBox_UI_Message2_Result::Close);
  auto task = Show();
  ASSERT_TRUE(Run(task));
  // The order is the one in which Choose reads the labels, not the order on the screen.
  EXPECT_EQ(texts_, (std::vector<std::string>{"<replay_popup_title>", "Watch Ann play",
                                              "<replay_popup_01_text>", "<replay_popup_button>",
                                              "<replay_popup_score>", "1,234,567"}));
  ASSERT_EQ(popups_.Opened().size(), 1u);
  EXPECT_EQ(popups_.Opened()[0].layer, eUILayer::BASE);
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_EQ(failed_, 0);
}

// Walks through the checks in turn with the module at version 3. A refusal or missing game data
// calls the failure callback and reports nothing; a missing module shows a box and does neither.
// Version 4 with the check on is reported as 901, and the same version with the check off starts.
// A record that cannot be read is reported as 902, a started replay as 0.
TEST_F(ReplayFlowsTest, EachOutcomeShowsItsBoxAndReportsOnlyItsOwnCode) {
  struct Case {
    const char* name;
    int answer;  // 0 the replay, 1 a refusal, 2 no game data
    bool module, readable, check;
    int32_t version;
    std::vector<std::string> messages;
    int failed;
    std::vector<std::string> reported;
    int entered;
  };
  const Case cases[] = {
      {"refused", 1, true, true, true, 3, {"Replay failed: Invalid GameData"}, 1, {}, 0},
      {"no game data", 2, true, true, true, 3, {"Replay failed: Invalid GameData"}, 1, {}, 0},
      {"no module", 0, false, true, true, 3, {"Replay failed: Module Not Found"}, 0, {}, 0},
      {"other version",
       0,
       true,
       true,
       true,
       4,
       {"Replay failed: Invalid Verison"},
       0,
       {"\"rp-1\",901"},
       0},
      {"other version unchecked", 0, true, true, false, 4, {}, 0, {"\"rp-1\",0"}, 1},
      {"unreadable", 0, true, false, false, 3, {"<Unknown_Error>"}, 0, {"\"rp-1\",902"}, 0},
      {"started", 0, true, true, true, 3, {}, 0, {"\"rp-1\",0"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All the cases share one fixture, so what the case before left behind is cleared first.
    boxes_.clear();
    script_->ClearCalls();
    failed_ = 0;
    session_->replays.clear();
    // An empty version makes the session answer as if the game had no module.
    session_->moduleVersion = c.module ? std::optional<int32_t>(3) : std::nullopt;
    session_->readable = c.readable;
    if (c.answer == 1) {
      script_->Code<S::Data_Game_Replay>(kReplayData, S::ErrorCode::INVALID_PARAM);
    } else {
      S::Data_Game_Replay replay = Replay(c.version, c.check);
      // The answer is still a success here; only its game data is missing, and the flow treats
      // that like a refusal.
      if (c.answer == 2) replay.gameData = nullptr;
      script_->Answer(kReplayData, replay);
    }
    auto task = Show();
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(script_->CallsOf("GetReplayData"), std::vector<std::string>{"\"rp-1\""});
    EXPECT_EQ(Messages(), c.messages);
    for (const auto& box : boxes_) EXPECT_EQ(box.titleKey, "error_popup_title");
    EXPECT_EQ(failed_, c.failed);
    EXPECT_EQ(script_->CallsOf("ReplayResult"), c.reported);
    // An assertion that stops the test, because the checks below index the first replay.
    ASSERT_EQ(session_->replays.size(), static_cast<std::size_t>(c.entered));
    if (c.entered) {
      // The replay of the record downloaded, for the room the download names, holding the
      // record of the row watched.
      EXPECT_EQ(session_->replays[0].version, c.version);
      EXPECT_EQ(session_->replays[0].roomId, "room-7");
      EXPECT_EQ(session_->replays[0].resultDetail, detail_);
    }
  }
}

// Calls StartReplay without the question in order to read its result. Silence from the server has
// a result of its own and, unlike a refusal, neither shows a box nor calls the failure callback.
TEST_F(ReplayFlowsTest, AnUnansweredDownloadEndsWithoutABoxOrAReport) {
  script_->None(kReplayData);
  auto result = Process_Outgame::StartReplay("rp-1", detail_, [this] { ++failed_; });
  ASSERT_TRUE(Run(result));
  EXPECT_EQ(result.GetResult(), ReplayResult::NullServerResponse);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(failed_, 0);
  EXPECT_TRUE(script_->CallsOf("ReplayResult").empty());
}

// The popup goes away without a choice, and the flow must still end instead of waiting for ever.
// It does not count as Ok, so nothing is downloaded.
TEST_F(ReplayFlowsTest, AQuestionDestroyedWhileItIsOpenEndsTheFlowWithoutADownload) {
  popups_.SetScript("Popup_UI_Common_Replay",
                    [](UIBase& window) { eng::DestroyImmediate(window.GetSceneObject()); });
  auto task = Show();
  ASSERT_TRUE(Run(task));
  EXPECT_TRUE(script_->Calls().empty());
  EXPECT_EQ(failed_, 0);
}

// --- The cash mine's dig and collect ---

class MineFlowsTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-result", "Popup_UI_Cash_Mine_Mining_Result");
    PopupTemplate("g-board", "Popup_UI_Cash_Mine_Leaderboard");
    Start();
    // The dig opens its two popups through these functions. Each writes down its arguments and
    // then opens a plain popup, so the steps show the order and the numbers passed.
    Process_Outgame::SetCashMinePopups(
        {[this](int32_t used, int32_t score) {
           steps_.push_back("result(" + std::to_string(used) + ", " + std::to_string(score) + ")");
           return UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>("g-result",
                                                                           eUILayer::BASE);
         },
         [this](int32_t mine) {
           steps_.push_back("leaderboard(" + std::to_string(mine) + ")");
           return UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>("g-board",
                                                                           eUILayer::BASE);
         }});
    // Each popup closes once it has been seen, as the player would close it.
    popups_.SetScript("UICorvelPopup", [this](UIBase& window) {
      steps_.push_back("closed");
      window.Remove();
    });
  }
  void TearDown() override {
    // The functions are held statically and capture this fixture, so they are taken out before it
    // is destroyed.
    Process_Outgame::SetCashMinePopups({});
    OutgameFlowTest::TearDown();
  }
  // The answer of a dig in mine 2, with one pickaxe left and the given score.
  static S::Members_Cash_Mine Dug(int32_t score) {
    S::Members_Cash_Mine dug;
    dug.infoMine = rt::New<S::Info_Cash_Mine>();
    dug.infoMine->mineIdx = 2;
    dug.infoMine->myScore = score;
    dug.infoMine->myPickax = 1;
    return dug;
  }
  static int32_t HeldPickaxes(int32_t mine) {
    const auto record = Manager_Client_Info::Instance().Container_Cash_Mine_Info()->GetData(mine);
    // Without a record the answer is -1, which keeps an unknown mine apart from one with no
    // pickaxes.
    return record ? record->myPickax : -1;
  }
  std::vector<std::string> steps_;
};

// The result popup shows the gain over the previous score, never below zero: 40 after 55 shows 0,
// and 70 after 55 shows 15. The 5 pickaxes used go to the popup, while mine 2 and the 300 go to
// the server.
TEST_F(MineFlowsTest, ADigBelowThePreviousScoreShowsNoGainThenTheLeaderboard) {
  script_->Answer(kMining, Dug(40));
  auto task = Outgame().CashMineMining(2, 300, 5, 55);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(script_->Calls(), std::vector<std::string>{"CashMineMining(2,300)"});
  // The first "closed" stands before the leaderboard, so the leaderboard waits until the result
  // popup has gone.
  EXPECT_EQ(steps_,
            (std::vector<std::string>{"result(5, 0)", "closed", "leaderboard(2)", "closed"}));
  EXPECT_EQ(HeldPickaxes(2), 1) << "the dig's mine is applied";
  steps_.clear();
  script_->Answer(kMining, Dug(70));
  auto gain = Outgame().CashMineMining(2, 300, 5, 55);
  ASSERT_TRUE(Run(gain));
  EXPECT_EQ(steps_.front(), "result(5, 15)");
}

// A refusal shows one box and silence shows none. Either way no popup opens and no mine is stored,
// so the held count stays at -1.
TEST_F(MineFlowsTest, AFailedDigOpensNeitherPopup) {
  struct Case {
    const char* name;
    bool answered;
    std::size_t boxes;
  };
  for (const Case& c : {Case{"refused", true, 1u}, Case{"unanswered", false, 0u}}) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    if (c.answered) {
      script_->Code<S::Members_Cash_Mine>(kMining, S::ErrorCode::INVALID_PARAM);
    } else {
      script_->None(kMining);
    }
    auto task = Outgame().CashMineMining(2, 300, 5, 0);
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(steps_.empty());
    EXPECT_EQ(boxes_.size(), c.boxes);
    EXPECT_EQ(HeldPickaxes(2), -1);
  }
}

// The callback belongs to success alone and comes after the reward display has been asked for.
TEST_F(MineFlowsTest, ACollectCallsBackOnlyAfterASuccessfulCollection) {
  struct Case {
    const char* name;
    int answer;  // 0 success, 1 refused, 2 unanswered
    std::size_t boxes;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"refused", 1, 1u, {}},
      {"unanswered", 2, 0u, {}},
      {"collected", 0, 0u, {"collect", "onComplete"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.clear();
    if (c.answer == 0) {
      S::Collect_Cash_Mine collected;
      collected.rewards = rt::NList<S::ItemTypeValue>({Reward(S::REWARD_TYPE::CASH, 3)});
      collected.infoMine = rt::New<S::Info_Cash_Mine>();
      collected.infoMine->mineIdx = 4;
      collected.infoMine->isReceived = true;
      script_->Answer(kMineCollect, collected);
    } else if (c.answer == 1) {
      script_->Code<S::Collect_Cash_Mine>(kMineCollect, S::ErrorCode::INVALID_PARAM);
    } else {
      script_->None(kMineCollect);
    }
    eng::LogCapture logs;
    std::vector<std::string> seen;
    // The log is searched at the moment of the callback, so "collect" is listed only if the
    // display was asked for earlier. The lambda refers to locals of this case, which is fine
    // because the task is run to its end within it.
    auto task = Outgame().Collect_Cash_Mine(4, 300, [&] {
      for (const auto& entry : logs.Entries()) {
        if (entry.message.find(kFlyIn) != std::string::npos) seen.push_back("collect");
      }
      seen.push_back("onComplete");
    });
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(seen, c.steps);
    EXPECT_EQ(boxes_.size(), c.boxes);
  }
  // Mine 4 and the 300 are sent on as given; the last call belongs to the successful case.
  EXPECT_EQ(script_->CallsOf("Collect_Cash_Mine").back(), "4,300");
  EXPECT_EQ(Process_Outgame::GetCashMineState(
                Manager_Client_Info::Instance().Container_Cash_Mine_Info()->GetData(4).get()),
            Process_Outgame::CashMineState::None)
      << "the collected mine is applied as received";
}

// These fetches are driven through their callbacks, so the test pumps until a callback or a box
// shows up instead of awaiting a task.
TEST_F(MineFlowsTest, TheFetchesApplyTheirAnswerBeforeTheCallbackAndCallNothingOnFailure) {
  S::CashMine mines;
  S::Info_Cash_Mine mine;
  mine.mineIdx = 6;
  mine.myPickax = 9;
  mines.infoMines = rt::NList<S::Info_Cash_Mine>({mine});
  script_->Answer("ILobbyService/CashMineGetInfo", mines);
  // Starts at -2 because HeldPickaxes uses -1 for a missing mine. The callback has run once the
  // value changes, and 9 proves that the record was applied before it.
  int32_t heldAtCallback = -2;
  Outgame().CashMineGetInfo([&] { heldAtCallback = HeldPickaxes(6); });
  ASSERT_TRUE(RunUntil([&] { return heldAtCallback != -2; }));
  EXPECT_EQ(heldAtCallback, 9);
  script_->Answer("ILobbyService/CashMineGetLeaderBoard", Dug(12));
  rt::Ref<S::Members_Cash_Mine> board;
  Outgame().CashMineGetLeaderBoard(
      2, 300, [&](rt::Ref<S::Members_Cash_Mine> answer) { board = std::move(answer); });
  ASSERT_TRUE(RunUntil([&] { return board != nullptr; }));
  EXPECT_EQ(board->infoMine->myScore, 12);
  EXPECT_EQ(script_->CallsOf("CashMineGetLeaderBoard"), std::vector<std::string>{"2,300"});
  // A refusal boxes and calls nothing.
  script_->Code<S::Members_Cash_Mine>("ILobbyService/CashMineGetLeaderBoard",
                                      S::ErrorCode::INVALID_PARAM);
  bool called = false;
  Outgame().CashMineGetLeaderBoard(2, 300, [&](rt::Ref<S::Members_Cash_Mine>) { called = true; });
  ASSERT_TRUE(RunUntil([&] { return !boxes_.empty(); }));
  // Some further turns after the box, so that a callback arriving late would still be caught.
  Settle(5);
  EXPECT_FALSE(called);
}

// A dig in progress keeps the popup functions it began with. They are emptied while the result is
// shown, and the leaderboard still opens through the old one.
TEST_F(MineFlowsTest, APopupReplacedWhileItIsShownStillEndsTheDig) {
  script_->Answer(kMining, Dug(10));
  popups_.SetScript("UICorvelPopup", [this](UIBase& window) {
    // The cash mine's popups are replaced while the result is shown, then it closes.
    Process_Outgame::SetCashMinePopups({});
    steps_.push_back("closed");
    window.Remove();
  });
  auto task = Outgame().CashMineMining(2, 300, 1, 0);
  ASSERT_TRUE(Run(task));
  EXPECT_EQ(steps_,
            (std::vector<std::string>{"result(1, 10)", "closed", "leaderboard(2)", "closed"}));
}

// --- Pickaxes won in a game flying into the lobby's cash-mine counter ---

class PickaxeFlyInTest : public collect_flow_fixture::CollectFlowTest {
 protected:
  void SetUp() override {
    CollectFlowTest::SetUp();
    using Counter = Corvel::UIKit::Mine_UI_Currency_Target_Cash;
    // Puts a cash-mine counter on the screen as the target of the fly-in. The gauge and the label
    // are made here and kept, so the tests can read what the counter writes into them.
    counter_ = OnScreen<Counter>(
        Corvel::UIKit::CurrencyEffectType::CashMine, "Mine", [this](Counter& counter) {
          eng::SceneObject* root = counter.GetSceneObject();
          counter.ProgressGaugeSlider =
              eng::SceneObject::Create("Gauge", root)->AddComponent<eng::Slider>();
          count_ = eng::SceneObject::Create("Count", root)->AddComponent<eng::Label>();
          counter.ProgressText = count_.Get();
          gauge_ = counter.ProgressGaugeSlider.Get();
        });
  }
  eng::ObjPtr<Corvel::UIKit::Mine_UI_Currency_Target_Cash> counter_;
  eng::ObjPtr<eng::Slider> gauge_;
  eng::ObjPtr<eng::Label> count_;
};

// The counter fills from the pickaxes held before the game to those held after it (the record,
// already applied), on a gauge of 100.
TEST_F(PickaxeFlyInTest, TheGaugeFillsFromThePickaxesHeldBeforeToThoseHeldAfter) {
  // The held count is the one after the game, so the fill starts at held minus won, over 100. With
  // 50 held and 3 won it runs from 0.47 to 0.5. With 2 held and 5 won the start would be -3 and is
  // kept at 0; 150 held and 10 won gives 140 and 150, both kept at 1.
  struct Case {
    const char* name;
    int32_t held, won;
    float from, to;
  };
  const Case cases[] = {{"47 and 3 more", 50, 3, 0.47f, 0.5f},
                        {"more won than held", 2, 5, 0.0f, 0.02f},
                        {"past a full gauge", 150, 10, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S::Info_Cash_Mine mine;
    mine.mineIdx = 2;
    mine.myPickax = c.held;
    Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
    // No case starts at 0.9, so the first recorded value shows that the flow itself set the start.
    // The listener is added afterwards and does not record this one.
    gauge_->SetValue(0.9f);
    std::vector<float> filled;
    gauge_->OnValueChanged().AddListener([&filled](float value) { filled.push_back(value); });
    // The warning after a collect at the limit is not what this looks at.
    eng::StoredSettings::Shared().SetInt(Process_Outgame::MaxPickaxeAlarmKey, 1);
    auto task = Outgame().CollectCashMinePickaxe(2, c.won);
    ASSERT_TRUE(Run(task, 30.0));
    // The listener writes into a vector that ends with this case, so it is removed before the next
    // one moves the gauge.
    gauge_->OnValueChanged().RemoveAllListeners();
    ASSERT_FALSE(filled.empty());
    EXPECT_FLOAT_EQ(filled.front(), c.from) << "the fill starts at the count before the game";
    // Equal neighbours count as sorted, which the full gauge needs: it stays at 1 throughout.
    EXPECT_TRUE(std::is_sorted(filled.begin(), filled.end())) << "and only rises";
    EXPECT_FLOAT_EQ(gauge_->Value(), c.to);
    const std::string shown = count_->Text();
    EXPECT_NE(shown.find(std::to_string(c.held)), std::string::npos) << shown;
  }
  // The settings are shared beyond this test, so the key is taken out again and later tests find
  // the warning as it was without it.
  eng::StoredSettings::Shared().DeleteKey(Process_Outgame::MaxPickaxeAlarmKey);
}

}  // namespace bonus_replay_mine_flows_test
