// The mini-game offer's trigger and daily reset, its prize keys, the language button and the
// side menu's language panel of such buttons, and the rakeback settings' defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "cash/missions/small_components.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "lobby/popup_menu.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/tests/localize_fixture.h"

namespace mini_game_and_small_components_test {

using namespace Corvel;

// Gives the offer, the counters and the small components a temporary data folder and a server
// clock at 10 March 2026, the date that the daily reset is measured against.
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
  // Replaces the whole currency record with a new one in which just the ticket count is set, so
  // one call does not build on the one before.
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
  // One entry for each game played. The count goes up before Trigger is asked, so the third entry
  // is the third game, and the fourth shows that the offer stays due beyond it.
  const bool expected[] = {false, false, true, true};
  for (bool due : expected) {
    manager->AddCurrentBattleCount();
    EXPECT_EQ(manager->Trigger(), due) << manager->currentBattleCount;
  }
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Mini Game Popup Manager Trigger:True"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "Mini Game Popup Manager Trigger:False"));
  Tickets(0);
  // The count is still 4 here, so the missing ticket alone turns the offer down.
  EXPECT_FALSE(manager->Trigger());
  manager->ResetCurrentBattleCount();
  Tickets(2);
  // The reverse case: two tickets are held, but the count is back at 0. Both conditions are
  // needed.
  EXPECT_FALSE(manager->Trigger());
}

TEST_F(MiniGameAndSmallComponentsTest, DailyAdCountersResetOncePerDateAndNeverForAFutureDate) {
  using Game = Data::Info_User_Local::MiniGame;
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  Shared::Info_Account account;
  account.accountUlid = "01TESTACCOUNT";
  local.ApplyInfo_Account(account);
  // Sets all five counters to 3, a value that a reset would visibly change to 0.
  const auto fill = [&] {
    for (Game game : {Game::Undersea, Game::SilverTurntable, Game::GoldTurntable, Game::FlipCard,
                      Game::CutFruit}) {
      local.SetMiniGameWatchAdCount(game, 3);
    }
  };
  fill();
  // The stored date is a day behind the clock, so the next call clears the counters and moves the
  // stored date to the 10th.
  local.SetMiniGameWatchAdUTCTimer(rt::DateTime(2026, 3, 9, 0, 0, 0, rt::DateTimeKind::Utc));
  Mini_Game_Popup_Manager* manager = Mini_Game_Popup_Manager::Instance();
  manager->SetMiniGameWatchADCache();
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::CutFruit), 0);
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::GoldTurntable), 0);
  EXPECT_EQ(local.MiniGameWatchAdUTCTimer().Date(), rt::DateTime(2026, 3, 10).Date());
  fill();
  manager->SetMiniGameWatchADCache();  // the same date again
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::Undersea), 3);
  // Two days ahead of the clock. The counters stay, so the rule is that the stored date must be
  // earlier than today, not just different from it.
  local.SetMiniGameWatchAdUTCTimer(rt::DateTime(2026, 3, 12, 0, 0, 0, rt::DateTimeKind::Utc));
  manager->SetMiniGameWatchADCache();
  EXPECT_EQ(local.MiniGameWatchAdCount(Game::FlipCard), 3);
}

TEST_F(MiniGameAndSmallComponentsTest, PrizeKeysAndAMissingRecordShowsZero) {
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::Undersea), "BUMBLEBEE_7_19_2");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::Turntable), "ROULETTE_SILVER");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::FlipCard), "LUCKYCARD9");
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::CutFruit), "FRUIT_SLICE");
  // A game without a prize key gives an empty string.
  EXPECT_EQ(Mini_Game_Popup_Manager::MaxRewardKey(MiniGameType::League), "");
  EXPECT_EQ(Mini_Game_Popup_Manager::GetMaxCashNum(MiniGameType::CutFruit), 0.0f);
  // The draw is random, so it is repeated. What is checked is that no draw lies beyond CutFruit in
  // the order of the enum.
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
  // The refresh callback checks this pointer first, because a language change can come after the
  // button has been destroyed.
  eng::ObjPtr<Botton_SelectLanguage> alive(button);
  button->Show(entry, [&] {
    ++refreshes;
    if (alive) alive->Renewal();
  });
  EXPECT_TRUE(button->select->ActiveSelf());
  // The second label is read to show that the name goes to the whole list of labels and not just
  // to the first.
  EXPECT_EQ(button->text[1]->Text(), "English");
  Data::Info_Localize other = entry;
  // Picks a language that is not the current one, whichever that is, so the mark has to go out.
  other.SystemLanguage = entry.SystemLanguage == eng::SystemLanguage::English
                             ? eng::SystemLanguage::Korean
                             : eng::SystemLanguage::English;
  // The second Show replaces the first registration. If both were kept, the language change below
  // would raise the count to 2.
  button->Show(other, [&] { ++refreshes; });  // shown again: one registration
  EXPECT_FALSE(button->select->ActiveSelf());
  Manager_Localize::Instance().OnChangeLanguage().Invoke();
  EXPECT_EQ(refreshes, 1);
  eng::DestroyImmediate(root);
  // The button is gone, so its registration must be gone too, and the count stays at 1.
  Manager_Localize::Instance().OnChangeLanguage().Invoke();
  EXPECT_EQ(refreshes, 1);
}

TEST_F(MiniGameAndSmallComponentsTest, RakebackSettingsDefaults) {
  const Info_Rakebac_Shake shake;
  EXPECT_FLOAT_EQ(shake.Duration, 0.2f);
  EXPECT_EQ(shake.Strength, 50);
  Settings_Rakeback settings;
  EXPECT_EQ(settings.Rakeback.Condition, "[vip_over:BRONZE]");
  // A straight line from (0, 0) to (1, 2) doubles its input, so 0.25 gives 0.5. A result of 0.25
  // would mean that the curve was not used.
  settings.RatioCurve = eng::AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_FLOAT_EQ(settings.EvaluateProgress(0.25f), 0.5f);
}

// The side menu's language panel over the real localisation: English and German in the
// settings file, a basic table of each, the menu's language buttons from a template whose
// button taps switch the language, and a recording restart.
class LanguagePanelTest : public localize_fixture::LocalizeTest {
 protected:
  // Counts restarts in place of performing them, so the test goes on after a language switch and
  // can look at the menu.
  struct RecordingRestart final : IAppRestart {
    void Restart() override { ++restarts; }
    int restarts = 0;
  };

  // The language tables are written before Start, and the basic data is loaded after it, so both
  // languages are present when the menu is built.
  void SetUp() override {
    LocalizeTest::SetUp();
    WriteBasic("English", "Localize_Basic.json", localize_fixture::Table({{"hello", "Hello"}}));
    WriteBasic("German", "Localize_Basic.json", localize_fixture::Table({{"hello", "Hallo"}}));
    Start();
    restart_ = std::make_shared<RecordingRestart>();
    LocalizePorts::SetAppRestart(restart_);
    Manager_Localize::Instance().LoadBasicData();
    eng::TemplateRegistry::Register("LanguageButton", [] {
      eng::SceneObject* root = eng::SceneObject::Create("LanguageButton");
      auto* entry = root->AddComponent<Botton_SelectLanguage>();
      entry->select = eng::SceneObject::Create("Selected", root);
      entry->text = {eng::SceneObject::Create("Name", root)->AddComponent<eng::Label>()};
      // The template binds the tap to the entry.
      eng::ObjPtr<Botton_SelectLanguage> live(entry);
      // The listener holds a checked pointer to its entry, so a tap that arrives after the entry
      // is destroyed does nothing.
      root->AddComponent<eng::Button>()->OnClick().AddListener([live] {
        if (live) live->OnClick();
      });
      // The template is inactive, so a copy has to be switched on by the menu to count as listed;
      // Shown leaves out inactive children.
      root->SetActive(false);
      return root;
    });
    MakeMenu();
  }
  // Kept apart from SetUp so that a test which destroys the menu can build another. The panel
  // starts hidden, which lets a test see that opening shows it.
  void MakeMenu() {
    menuObject_ = eng::SceneObject::Create("PopupMenu");
    menu_ = menuObject_->AddComponent<Lobby::PopupMenu>();
    menu_->botton_SelectLanguagePrefab = "LanguageButton";
    menu_->language = eng::SceneObject::Create("LanguagePanel", menuObject_.Get());
    menu_->transform = eng::SceneObject::Create("Languages", menu_->language.Get());
    menu_->language->SetActive(false);
  }
  void TearDown() override {
    // A test may already have destroyed the menu, so the pointer is checked. The menu goes before
    // the template that its buttons come from is unregistered.
    if (menuObject_) eng::DestroyImmediate(menuObject_.Get());
    LocalizePorts::SetAppRestart(nullptr);
    eng::TemplateRegistry::Unregister("LanguageButton");
  }

  // Each listed button as the player sees it: its name, and "*" while it is marked.
  std::vector<std::string> Shown() const {
    // Follows the order of the children, so the expected lists also pin the order of the
    // languages. Two languages with English current read as "English*" and "Deutsch".
    std::vector<std::string> shown;
    for (eng::SceneObject* child : menu_->transform->Children()) {
      auto* entry = child->GetComponent<Botton_SelectLanguage>();
      if (!entry || !child->ActiveSelf()) continue;
      shown.push_back(entry->text[0]->Text() + (entry->select->ActiveSelf() ? "*" : ""));
    }
    return shown;
  }
  std::optional<int32_t> StoredOnDisk() const {
    // A separate settings object reads the file itself, so a language that was set but never saved
    // is not found. A missing key gives no value, which keeps it apart from a stored 0.
    eng::StoredSettings file((DataFolder() / eng::StoredSettings::kFileName).string());
    if (!file.HasKey("LanguageType")) return std::nullopt;
    return file.GetInt("LanguageType");
  }
  // Sends a left click through the button's own pointer handler, so the tap takes the route of a
  // real one. An index past the list throws and fails the test.
  void Tap(std::size_t index) {
    eng::SceneObject* button = menu_->transform->Children().at(index);
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    button->GetComponent<eng::Button>()->OnPointerClick(data);
  }

  std::shared_ptr<RecordingRestart> restart_;
  eng::ObjPtr<eng::SceneObject> menuObject_;
  eng::ObjPtr<Lobby::PopupMenu> menu_;
};

TEST_F(LanguagePanelTest, ThePanelListsEachLanguageOnceAndATapSwitchesToItStoresItAndMovesTheMark) {
  // The marks and the switch below assume a start in English, so any other start ends the test
  // here.
  ASSERT_EQ(Manager_Localize::Instance().CurrentLanguage(), eng::SystemLanguage::English);
  menu_->OnClicked_Language();
  EXPECT_TRUE(menu_->language->ActiveSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"English*", "Deutsch"}));

  Tap(1);
  EXPECT_EQ(Manager_Localize::Instance().CurrentLanguage(), eng::SystemLanguage::German);
  EXPECT_EQ(Manager_Localize::Instance().GetString("hello"), "Hallo");
  // German is stored as the number 15 and has reached the file by the time the tap returns.
  EXPECT_EQ(StoredOnDisk(), 15);
  EXPECT_EQ(restart_->restarts, 1);
  // The screens the restart rebuilds hear the change; the open panel's marks follow it.
  Manager_Localize::Instance().OnChangeLanguage().Invoke();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"English", "Deutsch*"}));

  // Opened again: the same two buttons, refreshed, none added.
  menu_->language->SetActive(false);
  menu_->OnClicked_Language();
  EXPECT_TRUE(menu_->language->ActiveSelf());
  // Counts all children, hidden ones included, so leftover copies from the first opening would
  // show up here even though Shown skips them.
  EXPECT_EQ(menu_->transform->Children().size(), 2u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"English", "Deutsch*"}));
}

// A template without a language button lists nothing, logs it, and still shows the panel.
TEST_F(LanguagePanelTest, ATemplateWithoutALanguageButtonListsNothingAndSaysSo) {
  eng::TemplateRegistry::Register("Bare", [] { return eng::SceneObject::Create("Bare"); });
  menu_->botton_SelectLanguagePrefab = "Bare";
  eng::LogCapture logs;
  menu_->OnClicked_Language();
  driver_.Tick();  // the copy without a button goes at the end of the frame
  EXPECT_TRUE(menu_->language->ActiveSelf());
  EXPECT_TRUE(menu_->transform->Children().empty());
  EXPECT_TRUE(
      logs.Contains(eng::LogLevel::Error,
                    "[PopupMenu] the language button template carries no language button: Bare"));
  eng::TemplateRegistry::Unregister("Bare");
}

// The menu destroyed while its buttons listen for a language change: before the change, or by
// an earlier listener during it. The change then reaches nothing of the menu.
TEST_F(LanguagePanelTest, AMenuDestroyedBeforeOrDuringALanguageChangeIsNotTouched) {
  for (const bool during : {false, true}) {
    SCOPED_TRACE(during ? "during the change" : "before the change");
    // The first round destroyed the menu, so the second one needs a new one.
    if (!menuObject_) MakeMenu();
    // Earlier listeners are cleared and the destroying one is added before the panel opens. It
    // therefore runs ahead of the buttons' own listeners, which is the order the second round
    // depends on.
    Manager_Localize::Instance().ClearChangeLanguageListener();
    eng::ObjPtr<eng::SceneObject> doomed = menuObject_;
    Manager_Localize::Instance().AddChangeLanguageListener(ChangeLanguageEventHandler([doomed] {
      if (doomed) eng::DestroyImmediate(doomed.Get());
    }));
    menu_->OnClicked_Language();
    // Both buttons must be listed, and so listening, before the menu is destroyed; otherwise the
    // change would have nothing to miss.
    ASSERT_EQ(Shown().size(), 2u);
    // In the first round the menu goes here, and the listener then finds its pointer empty. In the
    // second the listener destroys it halfway through the change.
    if (!during) eng::DestroyImmediate(menuObject_.Get());
    Manager_Localize::Instance().OnChangeLanguage().Invoke();
    EXPECT_FALSE(menuObject_);
    EXPECT_FALSE(menu_);
  }
}

}  // namespace mini_game_and_small_components_test
