// The mini-game offer's trigger and daily reset, its prize keys, the language button and the
// rakeback settings' defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/services/manager_localize.h"
#include "app/services/manager_time.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "cash/missions/small_components.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace mini_game_and_small_components_test {

using namespace Corvel;

class MiniGameAndSmallComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    ::Game::Manager_Time::Instance().SetTimeStamp(
        rt::DateTime(2026, 3, 10, 9, 0, 0, rt::DateTimeKind::Utc),
        rt::DateTime(2026, 3, 10, 1, 0, 0));
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }
  static void Tickets(int32_t count) {
    auto currency = rt::New<Shared::Currency_Info>();
    currency->ticket = count;
    Data::Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver frames;
};

TEST_F(MiniGameAndSmallComponentsTest, OfferIsDueFromTheThirdGameWhileThePlayerHoldsATicket) {
  Mini_Game_Popup_Manager* manager = Mini_Game_Popup_Manager::Instance();
  EXPECT_EQ(manager->currentBattleCount, 0);
  Tickets(1);
  eng::LogCapture logs;
  const bool expected[] = {false, false, true, true};
  for (bool due : expected) {
    manager->AddCurrentBattleCount();
    EXPECT_EQ(manager->Trigger(), due) << manager->currentBattleCount;
  }
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Mini Game Popup Manager Trigger:True"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Mini Game Popup Manager Trigger:False"));
  Tickets(0);
  EXPECT_FALSE(manager->Trigger());
  manager->ResetCurrentBattleCount();
  Tickets(2);
  EXPECT_FALSE(manager->Trigger());
}

TEST_F(MiniGameAndSmallComponentsTest, DailyAdCountersResetOncePerDateAndNeverForAFutureDate) {
  using Game = Data::Info_User_Local::MiniGame;
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  Shared::Info_Account account;
  account.accountUlid = "01TESTACCOUNT";
  local.ApplyInfo_Account(account);
  const auto fill = [&] {
    for (Game game : {Game::Undersea, Game::SilverTurntable, Game::GoldTurntable, Game::FlipCard,
                      Game::CutFruit}) {
      local.SetMiniGameWatchAdCount(game, 3);
    }
  };
  fill();
  local.SetMiniGameWatchAdUTCTimer(rt::DateTime(2026, 3, 9, 0, 0, 0, rt::DateTimeKind::Utc));
  Mini_Game_Popup_Manager* manager = Mini_Game_Popup_Manager::Instance();
  manager->SetMiniGameWatchADCache();
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::CutFruit), 0);
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::GoldTurntable), 0);
  EXPECT_EQ(local.MiniGameWatchAdUTCTimer().Date(), rt::DateTime(2026, 3, 10).Date());
  fill();
  manager->SetMiniGameWatchADCache();  // the same date again
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::Undersea), 3);
  local.SetMiniGameWatchAdUTCTimer(rt::DateTime(2026, 3, 12, 0, 0, 0, rt::DateTimeKind::Utc));
  manager->SetMiniGameWatchADCache();
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::FlipCard), 3);
}

TEST_F(MiniGameAndSmallComponentsTest, PrizeKeysAndAMissingRecordShowsZero) {
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::Undersea), "BUMBLEBEE_7_19_2");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::Turntable), "ROULETTE_SILVER");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::FlipCard), "LUCKYCARD9");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::CutFruit), "FRUIT_SLICE");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::League), "");
  EXPECT_EQ(Mini_Game_Popup_Manager::GetMaxCashNum(MiniGameType::CutFruit), 0.0f);
  for (int i = 0; i < 40; ++i) {
    const MiniGameType drawn = Mini_Game_Popup::RandomAccessGameType();
    EXPECT_LE(static_cast<int>(drawn), static_cast<int>(MiniGameType::CutFruit));
  }
}

TEST_F(MiniGameAndSmallComponentsTest, LanguageButtonShowsItsEntryAndFollowsTheLanguageChange) {
  eng::SceneObject* root = eng::SceneObject::Create("Language");
  auto* button = root->AddComponent<Botton_SelectLanguage>();
  button->select = eng::SceneObject::Create("Select", root);
  button->text = {eng::SceneObject::Create("A", root)->AddComponent<eng::Label>(),
                  eng::SceneObject::Create("B", root)->AddComponent<eng::Label>()};
  Data::Info_Localize entry;
  entry.SystemLanguage = Manager_Localize::Instance().CurrentLanguage();
  entry.Language = "English";
  int refreshes = 0;
  eng::ObjPtr<Botton_SelectLanguage> alive(button);
  button->Show(entry, [&] {
    ++refreshes;
    if (alive) alive->Renewal();
  });
  EXPECT_TRUE(button->select->ActiveSelf());
  EXPECT_EQ(button->text[1]->Text(), "English");
  Data::Info_Localize other = entry;
  other.SystemLanguage = entry.SystemLanguage == eng::SystemLanguage::English
                             ? eng::SystemLanguage::Korean
                             : eng::SystemLanguage::English;
  button->Show(other, [&] { ++refreshes; });  // shown again: one registration
  EXPECT_FALSE(button->select->ActiveSelf());
  Manager_Localize::Instance().OnChangeLanguage().Invoke();
  EXPECT_EQ(refreshes, 1);
  eng::DestroyImmediate(root);
  Manager_Localize::Instance().OnChangeLanguage().Invoke();
  EXPECT_EQ(refreshes, 1);
}

TEST_F(MiniGameAndSmallComponentsTest, RakebackSettingsDefaults) {
  const Info_Rakebac_Shake shake;
  EXPECT_FLOAT_EQ(shake.Duration, 0.2f);
  EXPECT_EQ(shake.Strength, 50);
  Settings_Rakeback settings;
  EXPECT_EQ(settings.Rakeback.Condition, "[vip_over:BRONZE]");
  settings.RatioCurve = eng::AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_FLOAT_EQ(settings.EvaluateProgress(0.25f), 0.5f);
}

}  // namespace mini_game_and_small_components_test
