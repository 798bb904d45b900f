// The in-game popups: the replay popup's speeds, pause, time text and exit box (through the
// replay bar that opens it), and the settings popup's switches over the stored game options,
// the sound channels and the haptics, on a temporary data folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_game_option.h"
#include "appcore/services/manager_haptic.h"
#include "data/tables/haptic_ports.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/util/foundation_ports.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "meta/shell/popups/controller_ui_continue_game_popup.h"
#include "meta/shell/popups/controller_ui_replay_game_popup.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/windows/slider_ui_toggle.h"

namespace game_popups_test {

using Corvel::Game::Bar_UI_Replay_Control;
using ZVM::Shell::Elements_UI_RePlayGame_Popup;

struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    if (key == "replay_main_endtime_text") return "Ends in {0}";
    return "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

struct Replayed final : Bar_UI_Replay_Control::IListener {
  int32_t remain = 125;
  std::vector<std::string> calls;
  std::function<void()> onExit;
  int32_t GetRemainTimeSec() override { return remain; }
  float CurrentProgress() override { return 0.5f; }
  void OnExit() override {
    calls.push_back("exit");
    if (onExit) onExit();
  }
  void OnBackToFront() override { calls.push_back("restart"); }
  void OnPause(bool pause, int32_t ratio) override {
    calls.push_back(std::string(pause ? "pause " : "play ") + std::to_string(ratio));
  }
  void OnChangeSpeed(int32_t ratio) override { calls.push_back("speed " + std::to_string(ratio)); }
};

class ReplayPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    eng::Time::SetTimeScale(1.0f);
    bar = eng::SceneObject::Create("Bar")->AddComponent<Bar_UI_Replay_Control>();
    bar->RatioText =
        eng::SceneObject::Create("RatioText", bar->GetSceneObject())->AddComponent<eng::Label>();
    bar->TimeText =
        eng::SceneObject::Create("TimeText", bar->GetSceneObject())->AddComponent<eng::Label>();
    bar->PauseText =
        eng::SceneObject::Create("PauseText", bar->GetSceneObject())->AddComponent<eng::Label>();
  }
  void TearDown() override { eng::Time::SetTimeScale(1.0f); }
  Elements_UI_RePlayGame_Popup* E() const { return bar->Popup()->replayGame(); }
  static void SetConstant(const std::string& value) {
    const auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = "ReplayTimeScaleArray";
    record->Value = rt::NStr(value);
    constants->AddData(record);
  }
  std::vector<std::string> Speeds(int presses) {
    std::vector<std::string> shown;
    for (int i = 0; i < presses; ++i) {
      E()->OnClickSpeed();
      shown.push_back(E()->RatioText->Text());
    }
    return shown;
  }

  testing_support::FrameDriver driver{0.1};
  Replayed game;
  Bar_UI_Replay_Control* bar = nullptr;
};

TEST_F(ReplayPopupTest, TheBarOpensTheShellPopupOverItsOwnViews) {
  bar->Open(&game);
  ASSERT_NE(bar->Popup(), nullptr);
  ASSERT_NE(E(), nullptr);
  EXPECT_EQ(E()->RatioText.Get(), bar->RatioText.Get());
  EXPECT_EQ(bar->RatioText->Text(), "x1");
  bar->OnClickSpeed();
  EXPECT_EQ(E()->Ratio(), 2) << "a press on the bar is the popup's";
  EXPECT_EQ(game.calls, (std::vector<std::string>{"speed 2"}));
}

TEST_F(ReplayPopupTest, SpeedsCycleThroughTheListAndAConstantNamesOthers) {
  bar->Open(&game);
  EXPECT_EQ(Speeds(4), (std::vector<std::string>{"x2", "x4", "x8", "x1"}));
  EXPECT_EQ(Elements_UI_RePlayGame_Popup::ParseSpeedRatios("1,3,x,6"),
            (std::vector<int32_t>{1, 3, 6}));
  EXPECT_TRUE(Elements_UI_RePlayGame_Popup::ParseSpeedRatios("x,,y").empty());

  SetConstant("1,3,x,6");
  bar->Open(&game);
  EXPECT_EQ(E()->ReplayTimeScaleArray, (std::vector<int32_t>{1, 3, 6}));
  EXPECT_EQ(Speeds(3), (std::vector<std::string>{"x3", "x6", "x1"}));
}

TEST_F(ReplayPopupTest, ATimeScaleOutsideTheListStartsTheCycleOverAndTheTimeIsMinutesAndSeconds) {
  eng::Time::SetTimeScale(3.0f);
  bar->Open(&game);
  EXPECT_EQ(E()->RatioText->Text(), "x3");
  EXPECT_EQ(Speeds(1), (std::vector<std::string>{"x1"}));
  EXPECT_EQ(E()->TimeText->Text(), "Ends in 02:05");
  game.remain = 61;
  driver.Tick(6);
  E()->UpdateReplay();
  EXPECT_EQ(E()->ShownTime(), "Ends in 01:01");
}

TEST_F(ReplayPopupTest, PauseShowsPlayAndASpeedChosenWhilePausedAppliesOnResuming) {
  bar->Open(&game);
  E()->OnClickPause();
  EXPECT_EQ(E()->PauseText->Text(), "Play");
  E()->OnClickSpeed();
  E()->OnClickSpeed();
  E()->OnClickPause();
  EXPECT_EQ(E()->PauseText->Text(), "Pause");
  EXPECT_EQ(game.calls, (std::vector<std::string>{"pause 0", "play 4"}));
  E()->OnClickBackToFront();
  EXPECT_EQ(game.calls.back(), "restart");
}

TEST_F(ReplayPopupTest, TheExitBoxAsksWithItsKeysAndLeavesOnlyOnOkEvenWhenLeavingDestroysThePopup) {
  bar->Open(&game);
  EXPECT_TRUE(bar->OnBackButton());
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->TitleKey(), "replay_popup_title");
  EXPECT_EQ(boxes[0]->OkKey(), "replay_exit_popup_yes_button");
  EXPECT_EQ(boxes[0]->NoKey(), "replay_exit_popup_no_button");
  boxes[0]->PressNo();
  driver.Tick(2);
  EXPECT_TRUE(game.calls.empty());
  boxes[0]->PressClose();
  driver.Tick(2);
  EXPECT_TRUE(game.calls.empty());

  game.onExit = [this] { eng::DestroyImmediate(bar->GetSceneObject()); };
  E()->ShowExitConfirmPopup();
  Corvel::UIKit::Manager_UI_Popup::OpenBoxes().at(0)->PressOk();
  driver.Tick(2);
  EXPECT_EQ(game.calls, (std::vector<std::string>{"exit"}));

  game.calls.clear();
  bar = eng::SceneObject::Create("Bar")->AddComponent<Bar_UI_Replay_Control>();
  bar->Open(&game);
  bar->OnClickExit();
  eng::DestroyImmediate(bar->GetSceneObject());
  Corvel::UIKit::Manager_UI_Popup::OpenBoxes().at(0)->PressOk();
  driver.Tick(2);
  EXPECT_TRUE(game.calls.empty()) << "an answer after the popup is gone calls nothing";
}

// ---- Continue ----------------------------------------------------------------------------------

struct PausedGame final : Corvel::Game::IContinueGame {
  void SaveGame() override {}
  void Pause() override {}
  void Resume() override { calls.push_back("resume"); }
  void TimeOut() override { calls.push_back("timeout"); }
  void Focus() override {}
  void OnHasFocus(bool) override {}
  std::vector<std::string> calls;
};

struct ServerClock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 12, 31, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

TEST(ContinuePopupTest, TheContinueObjectOpensTheShellPopupOnceAndItsPanelResumesAndCloses) {
  view_test::Scene scene;
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<ServerClock>());
  auto* object =
      eng::SceneObject::Create("Continue")->AddComponent<Corvel::Game::Object_Continue_Game>();
  auto game = std::make_shared<PausedGame>();
  object->Attach(game);
  const rt::DateTime expiry = rt::DateTime(2026, 12, 31, 12, 5, 0);
  object->ShowShellContinuePopup(expiry);
  Corvel::Game::Popup_Continue_Game* panel = object->shellPausePopup();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsOpen());
  auto* popup =
      panel->GetSceneObject()->GetComponentInParent<ZVM::Shell::Controller_UI_ContinueGame_Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->panel(), panel) << "the shell popup holds the platform panel";
  EXPECT_TRUE(scene.ui->IsViewDisplayed(popup));
  object->ShowShellContinuePopup(expiry);
  EXPECT_EQ(object->shellPausePopup(), panel) << "one at a time";
  const eng::ObjPtr<eng::SceneObject> shown(popup->GetSceneObject());
  panel->OnClickResume();
  scene.driver.Tick(2);
  EXPECT_EQ(game->calls, (std::vector<std::string>{"resume"}));
  EXPECT_FALSE(shown) << "either answer closes it";
}

// ---- Settings ---------------------------------------------------------------------------------

struct Haptics final : Game::IHapticDataTable {
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    looked.emplace_back(key);
    return std::nullopt;
  }
  std::vector<std::string> looked;
};

class SettingsPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    sound_limits::Allow();
    haptics = std::make_shared<Haptics>();
    Game::HapticPorts::SetHapticDataTable(haptics);
    Game::Manager_Haptic::Instance().Supported = true;
    eng::SceneObject* root = eng::SceneObject::Create("Settings");
    root->AddComponent<eng::LayoutRect>();
    popup = root->AddComponent<ZVM::Shell::Controller_UI_Settings_Popup>();
    eng::SceneObject* layout = eng::SceneObject::Create("Layout", root);
    layout->SetActive(false);
    auto* e = layout->AddComponent<ZVM::Shell::Elements_UI_Settings_Popup>();
    for (auto* toggle : {&e->_toggleBGM, &e->_toggleSFX, &e->_toggleVIBRATE}) {
      *toggle =
          eng::SceneObject::Create("Toggle", layout)->AddComponent<Corvel::UI::Slider_UI_Toggle>();
    }
    e->_btnPlayOn = eng::SceneObject::Create("PlayOn", layout)->AddComponent<KVX::KVXTMPButton>();
    e->_btnEndGame = eng::SceneObject::Create("EndGame", layout)->AddComponent<KVX::KVXTMPButton>();
    e->closeButton = eng::SceneObject::Create("Close", layout)->AddComponent<KVX::KVXTMPButton>();
    elements = e;
  }
  static std::shared_ptr<Corvel::Data_Game_Option> Options() {
    return Corvel::Manager_Game_Option::Instance()->GameOption();
  }
  // The options as the file on disk holds them.
  static Corvel::Data_Game_Option Stored() {
    auto stored = Save_Message_Pack_Local::Instance().Load<Corvel::Data_Game_Option>(
        "Data_Game_Option", std::string_view{}, false);
    EXPECT_TRUE(stored.has_value());
    return stored.value_or(Corvel::Data_Game_Option{});
  }
  static float Volume(Corvel::Data::Sound channel) {
    return Corvel::UIKit::Manager_Sound::Instance().GetVolume(channel);
  }

  testing_support::FrameDriver driver;
  testing_support::TempDataFolder folder;
  std::shared_ptr<Haptics> haptics;
  ZVM::Shell::Controller_UI_Settings_Popup* popup = nullptr;
  ZVM::Shell::Elements_UI_Settings_Popup* elements = nullptr;
};

TEST_F(SettingsPopupTest, TheSwitchesShowTheOptionsAndWithoutHapticsVibrationIsStoredOffAndLocked) {
  Options()->BGM = true;
  Options()->SFX = false;
  Options()->VIBRATE = true;
  Corvel::Manager_Game_Option::Instance()->SaveGameOption();
  Game::Manager_Haptic::Instance().Supported = false;
  popup->Show();
  EXPECT_EQ(popup->elementsUISettingsPopup(), elements) << "found among the children, inactive too";
  EXPECT_TRUE(elements->_toggleBGM->ToggleValue());
  EXPECT_FALSE(elements->_toggleSFX->ToggleValue());
  EXPECT_FALSE(elements->_toggleVIBRATE->ToggleValue());
  EXPECT_FALSE(elements->_toggleVIBRATE->Interactable());
  EXPECT_FALSE(Stored().VIBRATE);

  Game::Manager_Haptic::Instance().Supported = true;
  Options()->VIBRATE = true;
  popup->Show();
  EXPECT_TRUE(elements->_toggleVIBRATE->ToggleValue());
  EXPECT_TRUE(elements->_toggleVIBRATE->Interactable());
}

TEST_F(SettingsPopupTest,
       SoundOffMutesEffectsUIAndVoiceButNotMusicAndASwitchToTheSameValueSavesNothing) {
  Options()->BGM = true;
  Options()->SFX = true;
  Options()->SoundVolume = {1, 1, 1, 1};
  Corvel::Manager_Game_Option::Instance()->SaveGameOption();
  popup->Show();
  elements->OnClicked_SFX_OFF();
  EXPECT_EQ(Stored().SoundVolume, (std::vector<float>{1, 0, 0, 0}));
  EXPECT_FALSE(Stored().SFX);
  for (auto channel :
       {Corvel::Data::Sound::Sfx, Corvel::Data::Sound::UI, Corvel::Data::Sound::Voice}) {
    EXPECT_FLOAT_EQ(Volume(channel), 0.0f);
  }
  elements->OnClicked_BGM_OFF();
  EXPECT_FLOAT_EQ(Volume(Corvel::Data::Sound::Bgm), 0.0f);
  EXPECT_EQ(Stored().SoundVolume, (std::vector<float>{0, 0, 0, 0}));

  // An option already at the value: no log line, nothing written.
  Options()->BGM = false;
  Options()->SoundVolume[0] = 0.5f;  // changed in memory only
  eng::LogCapture logs;
  elements->OnClicked_BGM_OFF();
  elements->OnClicked_SFX_OFF();
  EXPECT_EQ(logs.Count(eng::LogLevel::Info), 0u);
  EXPECT_FLOAT_EQ(Stored().SoundVolume[0], 0.0f) << "not saved";
  elements->OnClicked_BGM_ON();
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "BGM On"));
  EXPECT_FLOAT_EQ(Volume(Corvel::Data::Sound::Bgm), 1.0f);
}

TEST_F(SettingsPopupTest, VibrationOnPlaysTheSettingsHapticAndTheBubblePatternRedrawsAnOpenGame) {
  Options()->VIBRATE = false;
  popup->Show();
  elements->OnClicked_VIBRATE_ON();
  EXPECT_TRUE(Stored().VIBRATE);
  EXPECT_TRUE(Game::Manager_Haptic::Instance().Enabled);
  EXPECT_EQ(haptics->looked, (std::vector<std::string>{"UI_Common_Settings_PopUp_Bivration"}));
  elements->OnClicked_VIBRATE_ON();
  EXPECT_EQ(haptics->looked.size(), 1u);
  elements->OnClicked_VIBRATE_OFF();
  EXPECT_FALSE(Game::Manager_Haptic::Instance().Enabled);
  EXPECT_FALSE(Stored().VIBRATE);

  // An open bubble game hears the pattern as it does from the lobby's settings popup.
  std::vector<bool> heard;
  Options()->BUBBLE_PATTERN = false;
  const int listener = Corvel::UI::Popup_UI_Settings::AddBubblePatternListener(
      [&](bool on) { heard.push_back(on); });
  elements->OnClicked_Bubble_Pattern_On();
  elements->OnClicked_Bubble_Pattern_On();
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(Stored().BUBBLE_PATTERN);
  Corvel::UI::Popup_UI_Settings::RemoveBubblePatternListener(listener);
  // A game that closes the popup as it redraws.
  const int closer = Corvel::UI::Popup_UI_Settings::AddBubblePatternListener(
      [this](bool) { eng::DestroyImmediate(popup->GetSceneObject()); });
  elements->OnClicked_Bubble_Pattern_Off();
  EXPECT_FALSE(Stored().BUBBLE_PATTERN);
  Corvel::UI::Popup_UI_Settings::RemoveBubblePatternListener(closer);
}

TEST_F(SettingsPopupTest, KeepPlayingPressesTheCloseButtonAndEndGameRunsItsAction) {
  std::vector<std::string> calls;
  elements->closeButton->OnClick().AddListener(
      rt::Delegate<void()>([&] { calls.push_back("close"); }));
  popup->Show();
  popup->SetEndGame([&] { calls.push_back("end"); });
  elements->_btnPlayOn->OnClick().Invoke();
  elements->_btnEndGame->OnClick().Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "end"}));
}

}  // namespace game_popups_test
