// The game implementations on real encoded records and real save files, the two game clocks
// on the frame loop, and the in-game widgets on real objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <climits>
#include "account/profile/ui_avatar.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/dice/yacht_game_log.h"
#include "games/rules/dice/yacht_records.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_records.h"
#include "games/session/common/game_settings.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/game_impl/game_timers.h"
#include "games/session/game_impl/notification_game_local.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/solitaire/solitaire_render.h"
#include "games/session/solitaire/solitaire_templates.h"
#include "games/session/widgets/game_widgets.h"
#include "net/protocol/account_records.h"
#include "services/manager_local_notification.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

namespace App = Corvel::App;
namespace Game = Corvel::Game;
namespace Shared = Corvel::Shared;
namespace Ya = Corvel::GameLogic::Yacht;
using bundle_pipeline_fixture::BundlePipelineTest;
using Corvel::UIKit::Manager_Sound;

bool Requested(const std::string& request) {
  const auto& requests = Manager_Sound::Instance().Requests();
  return std::find(requests.begin(), requests.end(), request) != requests.end();
}

class GamesTest : public BundlePipelineTest {};

TEST_F(GamesTest, TheFactoryMapsGameTypesToImplementations) {
  struct Case {
    int32_t type;
    const char* expected;  // "" for none
  };
  for (const Case& c : std::vector<Case>{{1, "Rozed"},
                                         {2, "Solitaire"},
                                         {3, "Bubble"},
                                         {4, "Yacht"},
                                         {0, ""},
                                         {5, ""},
                                         {-1, ""}}) {
    SCOPED_TRACE(c.type);
    auto impl = App::Factory_Game_Impl::Create(c.type);
    const std::string kind = dynamic_cast<App::RozedGameImpl*>(impl.get())       ? "Rozed"
                             : dynamic_cast<App::YachtGameImpl*>(impl.get())     ? "Yacht"
                             : dynamic_cast<App::BubbleGameImpl*>(impl.get())    ? "Bubble"
                             : dynamic_cast<App::SolitaireGameImpl*>(impl.get()) ? "Solitaire"
                             : impl                                              ? "other"
                                                                                 : "";
    EXPECT_EQ(kind, c.expected);
  }
  struct CodeCase {
    const char* code;
    std::optional<int32_t> type;
  };
  for (const CodeCase& c : std::vector<CodeCase>{{"Rozed", 1},
                                                 {"Solitaire", 2},
                                                 {"bubble", 3},
                                                 {"yacht", 4},
                                                 {"Poker", std::nullopt},
                                                 {"", std::nullopt}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(App::Factory_Game_Impl::ParseGameType(c.code), c.type);
  }
}

// A five-dice record with one roll, not continued, with a cache.
Shared::GameData DiceRecord() {
  Ya::GameData data;
  data.Data_Initialize = std::make_shared<Ya::Data_Initialize>();
  data.Data_Initialize->Version = 1;
  auto roll = std::make_shared<Ya::DiceRoll>();
  roll->DiceValues = {1, 2, 3, 4, 5};
  data.GameLogList.push_back(roll);
  data.GameCache = std::make_shared<Ya::GameCache>();
  data.GameCache->TimeMs = 1234;
  data.IsContinue = false;
  return Shared::GameData::Create(
      static_cast<Shared::GameType>(App::Factory_Game_Impl::YachtGameType), 1,
      rt::NList<uint8_t>(Ya::EncodeGameData(data)));
}

TEST_F(GamesTest, SetGameDataClearsLogsAndCacheAndMarksTheContinueOnlyWhenAsked) {
  struct Case {
    bool clearLogs;
    std::size_t logs;
    bool isContinue;
    bool cache;
  };
  for (const Case& c : std::vector<Case>{{false, 1, false, true}, {true, 0, true, false}}) {
    SCOPED_TRACE(c.clearLogs);
    App::YachtGameImpl impl;
    impl.SetGameData(DiceRecord(), c.clearLogs);
    ASSERT_TRUE(impl.YachtGameData);
    EXPECT_EQ(impl.YachtGameData->GameLogList.size(), c.logs);
    EXPECT_EQ(impl.YachtGameData->IsContinue, c.isContinue);
    EXPECT_EQ(impl.YachtGameData->GameCache != nullptr, c.cache);
  }
  // The replay data is the record as sent, and goes back out as the same bytes.
  App::YachtGameImpl replay;
  const Shared::GameData sent = DiceRecord();
  replay.SetReplayData(sent);
  auto shared = replay.SharedGameData();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->gameData.Items(), sent.gameData.Items());
  replay.Reset();
  EXPECT_EQ(replay.SharedGameData(), nullptr);
}

TEST_F(GamesTest, ARecordThatDoesNotDecodeFailsTheReplayStartAndKeepsNoData) {
  auto impl = std::make_shared<App::YachtGameImpl>();
  Game::Context_Game& context = Game::Context_Game::Instance();
  context.SetGameImpl(impl);
  Shared::GameData bad =
      Shared::GameData::Create(Shared::GameType::SOLITAIRE, 1, rt::NList<uint8_t>({0xc1, 0x00}));
  eng::LogCapture log;
  EXPECT_FALSE(context.StartReplay(bad));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "StartReplay::Deserialize Fail \n"));
  EXPECT_TRUE(context.IsReplay());
  EXPECT_EQ(impl->YachtGameData, nullptr);
  EXPECT_TRUE(context.StartReplay(DiceRecord()));
  ASSERT_TRUE(impl->YachtGameData);
  EXPECT_EQ(impl->YachtGameData->GameLogList.size(), 1u);
  // Without an implementation nothing starts.
  context.SetGameImpl(nullptr);
  EXPECT_FALSE(context.StartReplay(DiceRecord()));
}

TEST_F(GamesTest, NewGameInitialisationTakesTheStartResponseOrItsDefaults) {
  Game::Context_Game& context = Game::Context_Game::Instance();
  auto dice = App::YachtGameImpl::CreateData_Initialize();
  EXPECT_EQ(dice->ReplayTimeMs, 360000);
  EXPECT_EQ(dice->Version, 1);
  EXPECT_EQ(dice->ExpireDate, rt::DateTime::MinValue());
  EXPECT_EQ(dice->GameOption, nullptr);
  EXPECT_TRUE(dice->MissionList.IsNull());
  auto cards = App::SolitaireGameImpl::CreateData_Initialize();
  EXPECT_EQ(cards->Version, 3);
  EXPECT_EQ(cards->ReplayTimeMs, 300000);
  EXPECT_EQ(cards->LimitUnDoCount, 0);
  EXPECT_EQ(cards->LimitContinueUnDoCount, 2);
  EXPECT_EQ(cards->LimitFreeUseReload, 3);

  auto response = std::make_shared<Shared::GameStart>();
  response->expireDate = rt::DateTime(2026, 5, 1);
  response->gameOption = std::make_shared<Shared::GameOption>();
  response->gameQuestCheck =
      rt::NList<Shared::QUEST_GAME_ATTAIN>(std::vector<Shared::QUEST_GAME_ATTAIN>(2));
  context.GameStart().GameStartResponse = response;
  context.SetMode(std::make_shared<Game::Match>(Shared::LEAGUE_CATEGORY::BASIC, nullptr));
  dice = App::YachtGameImpl::CreateData_Initialize();
  EXPECT_EQ(dice->ExpireDate, rt::DateTime(2026, 5, 1));
  EXPECT_EQ(dice->GameOption, response->gameOption);
  EXPECT_EQ(dice->MissionList.size(), 2u);
  // A tutorial plays without the response's options but keeps its missions.
  context.SetMode(Game::Tutorial::CreateTutorial(false));
  cards = App::SolitaireGameImpl::CreateData_Initialize();
  EXPECT_EQ(cards->GameOption, nullptr);
  EXPECT_EQ(cards->MissionList.size(), 2u);
}

TEST_F(GamesTest, AFreshGameSavedUnderARoomIsFoundAndContinuedFromItsFile) {
  App::YachtGameImpl impl;
  EXPECT_FALSE(impl.IsExistLocalData("room-7"));
  impl.Save("room-7");
  EXPECT_TRUE(impl.IsExistLocalData("room-7"));
  EXPECT_FALSE(impl.IsExistLocalData("room-8"));
  impl.SetData_Continue("room-7");
  ASSERT_TRUE(impl.YachtGameData);
  EXPECT_TRUE(impl.YachtGameData->IsContinue);
  ASSERT_TRUE(impl.YachtGameData->Data_Initialize);
  EXPECT_EQ(impl.YachtGameData->Data_Initialize->ReplayTimeMs, 360000);
  impl.SetData_Continue("room-8");
  EXPECT_EQ(impl.YachtGameData, nullptr);

  // The save is one file whatever the room: a room id that reads as a path names no file and
  // only replaces the one save, which the previous room then no longer finds.
  const auto before = std::distance(std::filesystem::recursive_directory_iterator(DataFolder()),
                                    std::filesystem::recursive_directory_iterator());
  for (const char* room : {"../evil", "a/b", "..", "room 1"}) {
    SCOPED_TRACE(room);
    impl.Save(room);
    EXPECT_TRUE(impl.IsExistLocalData(room));
    EXPECT_FALSE(impl.IsExistLocalData("room-7"));
  }
  const auto after = std::distance(std::filesystem::recursive_directory_iterator(DataFolder()),
                                   std::filesystem::recursive_directory_iterator());
  EXPECT_EQ(after, before);
  EXPECT_FALSE(std::filesystem::exists(DataFolder().parent_path() / "evil"));
}

TEST_F(GamesTest, TheGameTimerDropsPausedTimeAndTheReplayTimerFollowsTheTimeScale) {
  App::GameTimer timer;
  timer.SetAdditionalTimeMs(0);
  driver_.TickFor(1.0);
  EXPECT_NEAR(static_cast<double>(timer.Elpased()), 1000.0, 40.0);
  timer.SetPause(true);
  driver_.TickFor(0.5);
  EXPECT_EQ(timer.Elpased(), 0);  // read while paused
  driver_.TickFor(0.5);
  timer.SetPause(false);
  driver_.TickFor(0.25);
  // Only the time since the last read during the pause counts.
  EXPECT_NEAR(static_cast<double>(timer.Elpased()), 750.0, 40.0);

  App::Timer_Replay replay;
  replay.SetAdditionalTimeMs(0);
  replay.SetScale(2.0f);
  EXPECT_FALSE(replay.IsPause());
  driver_.TickFor(1.0);
  EXPECT_NEAR(static_cast<double>(replay.Elpased()), 2000.0, 80.0);
  replay.SetPause(true);
  EXPECT_TRUE(replay.IsPause());
  const int64_t paused = replay.Elpased();
  driver_.TickFor(1.0);
  EXPECT_EQ(replay.Elpased(), paused);
  replay.SetPause(false);
  EXPECT_FALSE(replay.IsPause());
  EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

eng::Label* MakeLabel(const std::string& name, eng::SceneObject* parent = nullptr) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

TEST_F(GamesTest, TheRozedScoreShowsItsLookOnlyWithBothTexts) {
  auto* widget = eng::SceneObject::Create("Score")->AddComponent<App::UI_Rozed_Score>();
  eng::Label* positive = MakeLabel("Positive");
  positive->SetText("old");
  widget->texts = {positive};
  widget->SetScore(7);
  EXPECT_EQ(positive->Text(), "old");  // fewer than two texts: nothing changes
  eng::Label* other = MakeLabel("Other");
  widget->texts.push_back(other);
  struct Case {
    int score;
    bool positiveShown;
  };
  for (const Case& c : std::vector<Case>{{0, false}, {12, true}, {-3, false}}) {
    SCOPED_TRACE(c.score);
    widget->SetScore(c.score);
    EXPECT_EQ(positive->GetSceneObject()->ActiveSelf(), c.positiveShown);
    EXPECT_EQ(other->GetSceneObject()->ActiveSelf(), !c.positiveShown);
    EXPECT_EQ(other->Text(), std::to_string(c.score));
  }
}

TEST_F(GamesTest, TheSolitaireResultCountsTheTotalUpUnlessItIsZero) {
  for (const char* code : {"S_SOLI_WIN", "S_SOLI_SCORE"}) Manager_Sound::Instance().AddSound(code);
  sound_limits::Allow();
  struct Case {
    int score, bonus;
    bool counts;
  };
  for (const Case& c : std::vector<Case>{{0, 0, false}, {30, 20, true}}) {
    SCOPED_TRACE(c.score + c.bonus);
    auto* result = eng::SceneObject::Create("Result")->AddComponent<App::UISolitaireResult>();
    result->textYourScore = MakeLabel("Your");
    result->textTimeBonus = MakeLabel("Bonus");
    result->textTotalScore = MakeLabel("Total");
    result->Open(c.score, c.bonus);
    EXPECT_EQ(result->textYourScore->Text(), std::to_string(c.score));
    EXPECT_EQ(result->textTimeBonus->Text(), std::to_string(c.bonus));
    EXPECT_EQ(result->IsCounting(), c.counts);
    EXPECT_EQ(Requested("play S_SOLI_SCORE"), c.counts);
    if (c.counts) {
      driver_.TickFor(0.5);
      const int midway = std::stoi(result->textTotalScore->Text());
      EXPECT_GT(midway, 0);
      EXPECT_LT(midway, 50);
      driver_.TickFor(
          Corvel::Game::SolitaireGameSetting::InstanceOrDefaults()->DurationResultTotalScoreCount -
          0.4);
      EXPECT_FALSE(result->IsCounting());
      EXPECT_TRUE(Requested("stop S_SOLI_SCORE"));
    }
    EXPECT_EQ(result->textTotalScore->Text(), std::to_string(c.score + c.bonus));
    EXPECT_TRUE(Requested("play S_SOLI_WIN"));
    EXPECT_FALSE(result->OnBackButton());
  }
}

TEST_F(GamesTest, TheSolitaireResultShowsCompleteRecordsOnly) {
  auto* result = eng::SceneObject::Create("Result")->AddComponent<App::UISolitaireResult>();
  result->WorldRecordRoot = eng::SceneObject::Create("World");
  result->WorldRankerProfile =
      eng::SceneObject::Create("Avatar")->AddComponent<Corvel::Account::UIAvatar>();
  result->WorldRankerIdText = MakeLabel("Id");
  result->WorldRankerScore = MakeLabel("WorldScore");
  result->PersonalRecordRoot = eng::SceneObject::Create("Personal");
  result->DailyBestScoreNewImage = eng::SceneObject::Create("DailyNew");
  result->AllTimeBestScoreNewImage = eng::SceneObject::Create("AllTimeNew");
  result->DailyBestScoreText = MakeLabel("Daily");
  result->AllTimeBestScoreText = MakeLabel("AllTime");

  Game::Info_World_Record incomplete;
  incomplete.WorldRankerId = "ranker";
  const std::vector<const Game::Info_World_Record*> hidden = {nullptr, &incomplete};
  for (const Game::Info_World_Record* record : hidden) {
    result->SetWorldRecord(record);
    EXPECT_FALSE(result->WorldRecordRoot->ActiveSelf());
  }
  Game::Info_World_Record world = incomplete;
  world.WorldRankerProfile = std::make_shared<Shared::Profile_User>();
  world.WorldRankerScore = 1234567;
  result->WorldRankerProfile->SetCustomPhoto("photo.png");
  int clicks = 0;
  result->WorldRankerProfile->listener = [&clicks](Corvel::Account::UIAvatar*) { ++clicks; };
  result->SetWorldRecord(&world);
  EXPECT_TRUE(result->WorldRecordRoot->ActiveSelf());
  EXPECT_EQ(result->WorldRankerIdText->Text(), "ranker");
  EXPECT_EQ(result->WorldRankerScore->Text(), "1,234,567");
  EXPECT_EQ(result->WorldRankerProfile->Profile(), world.WorldRankerProfile);
  EXPECT_TRUE(result->WorldRankerProfile->CustomPhoto().empty());
  result->WorldRankerProfile->OnClick();
  EXPECT_EQ(clicks, 0);

  result->SetPersonalRecord(nullptr);
  EXPECT_FALSE(result->PersonalRecordRoot->ActiveSelf());
  Game::Info_Personal_Record personal{true, 999, false, 1000};
  result->SetPersonalRecord(&personal);
  EXPECT_TRUE(result->PersonalRecordRoot->ActiveSelf());
  EXPECT_TRUE(result->DailyBestScoreNewImage->ActiveSelf());
  EXPECT_FALSE(result->AllTimeBestScoreNewImage->ActiveSelf());
  EXPECT_EQ(result->DailyBestScoreText->Text(), "999");
  EXPECT_EQ(result->AllTimeBestScoreText->Text(), "1,000");
  struct Case {
    int64_t value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0, "0"},
                                         {-1234, "-1,234"},
                                         {100000, "100,000"},
                                         {INT64_MIN, "-9,223,372,036,854,775,808"}}) {
    EXPECT_EQ(App::UISolitaireResult::WithThousands(c.value), c.text);
  }
}

TEST_F(GamesTest, TheRulesPagesCycleAndLightTheirIndicator) {
  // The rules window as the client ships it.
  eng::SceneObject* root = Game::SolitaireTemplates::Rules();
  auto* rules = root->GetComponent<App::UISolitaireRules>();
  ASSERT_NE(rules, nullptr);
  App::UISolitaireRule* rule = rules->rule.Get();
  ASSERT_NE(rule, nullptr);
  ASSERT_EQ(rules->imgIndicators.size(), 5u);
  ASSERT_EQ(rule->contents.size(), 5u);
  rules->OnEnter();
  std::vector<int> pages;
  for (int i = 0; i < 6; ++i) {
    pages.push_back(rules->Page());
    const int page = rules->Page();
    EXPECT_EQ(rules->buttonContinue->ActiveSelf(), page == 5);
    EXPECT_EQ(rules->buttonNext->ActiveSelf(), page != 5);
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(rules->imgIndicators[k - 1]->ActiveSelf(), k == page) << page << k;
    EXPECT_EQ(rule->ShownContent(), "solitaire-rules-page-" + std::to_string(page));
    // No table is loaded here: the texts show their keys' markers.
    EXPECT_EQ(rule->textTitle->Text(), "@solitaire_rules_page_" + std::to_string(page) + "_title");
    EXPECT_EQ(rule->textDesc->Text(), "@solitaire_rules_page_" + std::to_string(page) + "_desc");
    // The shown button is the one pressed: next, or on the last page continue.
    if (page == 5) break;
    rules->buttonNext->GetComponent<eng::Button>()->Press();
  }
  rules->OnClickNext();
  pages.push_back(rules->Page());
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 1}));
  // Pages outside the list change nothing.
  rule->Open(0);
  rule->Open(6);
  EXPECT_EQ(rule->ShownContent(), "solitaire-rules-page-1");
}

TEST_F(GamesTest, TheMatchingRingEndsFullAtMinus359Degrees) {
  auto* ring = eng::SceneObject::Create("Ring")->AddComponent<App::Timer_Matching_UI_Common>();
  ring->ProgressBar = eng::SceneObject::Create("Bar")->AddComponent<eng::Image>();
  ring->RotationTarget = eng::SceneObject::Create("Arrow")->GetTransform();
  ring->StartTimer();
  driver_.TickFor(0.5);
  EXPECT_GT(ring->ProgressBar->FillAmount(), 0.3f);
  EXPECT_LT(ring->ProgressBar->FillAmount(), 0.7f);
  driver_.TickFor(1.0);
  EXPECT_FLOAT_EQ(ring->ProgressBar->FillAmount(), 1.0f);
  const float z = ring->RotationTarget->LocalEulerAngles().z;
  // -359 degrees reads back as +1 (mod 360).
  EXPECT_NEAR(std::fmod(z + 720.0f, 360.0f), 1.0f, 0.01f);
}

TEST_F(GamesTest, TheReplayBarShowsTheTimeScaleAsItsRatio) {
  struct Case {
    float scale;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{1.0f, "x1"}, {2.0f, "x2"}, {4.5f, "x4"}, {0.0f, "x0"}}) {
    SCOPED_TRACE(c.text);
    ::Game::TimeScaler::Instance().SetScale(c.scale);
    auto* bar = eng::SceneObject::Create("Bar")->AddComponent<Game::Bar_UI_Replay_Control>();
    bar->Open(nullptr);
    EXPECT_EQ(bar->ShownRatio(), c.text);
    // The bar opens playing whatever the scale.
    EXPECT_EQ(bar->ShownPause(), "Pause");
  }
  ::Game::TimeScaler::Instance().SetNormalTimeScale();
}

class ClickRecorder : public App::UI_Rozed_RozedButton::IListener {
 public:
  std::vector<App::UI_Rozed_RozedButton*> clicks;
  void OnClick(App::UI_Rozed_RozedButton* button) override { clicks.push_back(button); }
};

TEST_F(GamesTest, TheRozedButtonStepsAndResultRowsShowWhatTheyAreGiven) {
  auto* button = eng::SceneObject::Create("Button")->AddComponent<App::UI_Rozed_RozedButton>();
  button->Button = eng::SceneObject::Create("Press")->AddComponent<eng::Button>();
  button->TrsDefault = eng::SceneObject::Create("Default");
  button->TrsCanRozed = eng::SceneObject::Create("CanRozed");
  button->OnClick();  // no listener yet: nothing
  ClickRecorder recorder;
  button->Open(&recorder);
  button->OnClick();
  EXPECT_EQ(recorder.clicks, std::vector<App::UI_Rozed_RozedButton*>{button});
  for (bool can : {true, false}) {
    button->CanRozed(can);
    EXPECT_EQ(button->TrsCanRozed->ActiveSelf(), can);
    EXPECT_EQ(button->TrsDefault->ActiveSelf(), !can);
    button->SetInteractable(can);
    EXPECT_EQ(button->Button->Interactable(), can);
  }

  // A step keeps its number across a change of content, shown on the new content's label.
  auto* step = eng::SceneObject::Create("Step")->AddComponent<App::UI_Rozed_Board_Step>();
  step->SetNumber(12);  // no label yet
  eng::SceneObject* content = eng::SceneObject::Create("Content");
  eng::Label* label = MakeLabel("Number", eng::SceneObject::Create("Inner", content));
  step->OnChanged(content);
  EXPECT_EQ(label->Text(), "12");
  step->OnChanged(nullptr);
  step->SetNumber(3);
  EXPECT_EQ(label->Text(), "12");

  auto* row = eng::SceneObject::Create("Row")->AddComponent<App::Text_UI_Game_Result>();
  row->Count = MakeLabel("Count");
  row->Desc = MakeLabel("Desc");
  row->Score = MakeLabel("Score");
  row->IconDatas = {{App::eRozedStatType::Bingos, "g-missing-sprite"}};
  row->Open(App::eRozedStatType::Penalties, 4, "penalty", -200);
  EXPECT_EQ(row->Count->Text(), "4");
  EXPECT_EQ(row->Desc->Text(), "penalty");
  EXPECT_EQ(row->Score->Text(), "-200");
  row->Open("a", "b", "c");
  EXPECT_EQ(row->Count->Text() + row->Desc->Text() + row->Score->Text(), "abc");
}

struct NotificationCase {
  const char* name;
  bool member;
  bool registerEnabled;
  std::vector<int32_t> pending;  // after the call, by id
};

class GameNotificationTest : public GamesTest,
                             public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(GameNotificationTest, AfterAGameTheRemindersAreRescheduledAndAMemberGetsNoSignUpReminder) {
  const NotificationCase& c = GetParam();
  Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
  const auto table =
      PackageFolder() / "Assets/TableData/Resources/Data_Resources/Data_Local_Notification.json";
  std::filesystem::create_directories(table.parent_path());
  std::ofstream(table) << R"([
    {"ID":1,"NotificationType":100000002,"Code":"rozed","TITLE":"t_result","SHORT_MSG":"m_result","IntervalTime":"01:00:00","Enable":true},
    {"ID":2,"NotificationType":100000011,"Code":"ROZED","TITLE":"t_prize","SHORT_MSG":"m_prize","IntervalTime":"2","Repeat":true,"Enable":true},
    {"ID":3,"NotificationType":100000008,"Code":"Rozed","TITLE":"t_register","SHORT_MSG":"m_register","IntervalTime":"00:30:00","Enable":)"
                       << (c.registerEnabled ? "true" : "false") << R"(},
    {"ID":4,"NotificationType":100000002,"Code":"solitaire","TITLE":"other game","Enable":true}])";
  Corvel::Data::Manager_Table_Data::Instance().Container_Local_Notification()->Load();
  (void)Corvel::Data::Manager_Client_Info::Instance();  // the table's level filter reads it
  auto& notifications = Corvel::Plugins::Manager_Local_Notification::Instance();
  // Before initialisation nothing is scheduled (and nothing raises).
  App::Notification_Game_Local::NotificationGameResult();
  notifications.Initialize();
  EXPECT_TRUE(notifications.Pending().empty());
  // A sign-up reminder is already pending.
  notifications.SendNotification(100000008, "old", "old", std::nullopt, false);
  if (c.member) {
    auto login = std::make_shared<Corvel::Shared::Response_Login>();
    login->sessionKey = "session";
    auto& account = Corvel::Data::Manager_Client_Info::Instance().Info_User_Account();
    account->Set(login);
    account->isMember = true;
  }
  App::Notification_Game_Local::NotificationGameResult();
  std::vector<int32_t> ids;
  for (const auto& n : notifications.Pending()) ids.push_back(n.Id);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, c.pending);
  for (const auto& n : notifications.Pending()) {
    if (n.Id == 100000002) {
      EXPECT_EQ(n.Title, "@t_result");
      EXPECT_EQ(n.Body, "@m_result");
      EXPECT_DOUBLE_EQ(n.DelaySeconds, 3600.0);
      EXPECT_FALSE(n.Repeat);
    }
    if (n.Id == 100000011) {
      EXPECT_DOUBLE_EQ(n.DelaySeconds, 2 * 86400.0);
      EXPECT_TRUE(n.Repeat);
    }
    if (n.Id == 100000008) {
      EXPECT_EQ(n.Title, "@t_register");  // the old one was replaced
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, GameNotificationTest,
    ::testing::Values(NotificationCase{"Guest", false, true, {100000002, 100000008, 100000011}},
                      NotificationCase{"Member", true, true, {100000002, 100000011}},
                      NotificationCase{
                          "GuestWithTheReminderSwitchedOff", false, false, {100000002, 100000011}}),
    [](const ::testing::TestParamInfo<NotificationCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
