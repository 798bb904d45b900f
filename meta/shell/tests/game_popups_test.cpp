// The in-game settings popup: its switches over the stored game options, the sound channels and
// the haptics, on a temporary data folder.
#include <gtest/gtest.h>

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
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/ui/layout_rect.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/util/foundation_ports.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"
#include "ui/kit/windows/slider_ui_toggle.h"

namespace game_popups_test {

// ---- Settings ---------------------------------------------------------------------------------

struct Haptics final : Game::IHapticDataTable {
  // Records the key and reports no row, so a test can see which haptic was asked for without any
  // pattern data. The key is copied into a string because the view need not outlive the call.
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    looked.emplace_back(key);
    return std::nullopt;
  }
  std::vector<std::string> looked;
};

class SettingsPopupTest : public ::testing::Test {
 protected:
  // Configures the data folder before anything touches the options, so that loads and saves go to
  // the temporary folder. Then it builds the popup by hand: the controller on the root, its
  // elements on an inactive child, and the toggles and buttons below that.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    sound_limits::Allow();
    haptics = std::make_shared<Haptics>();
    // The fixture keeps its own reference to the table so that tests can read the recorded keys
    // afterwards.
    Game::HapticPorts::SetHapticDataTable(haptics);
    // Supported belongs to a singleton that outlives a single test, so it is set again each time;
    // the first test below turns it off partway through.
    Game::Manager_Haptic::Instance().Supported = true;
    eng::SceneObject* root = eng::SceneObject::Create("Settings");
    root->AddComponent<eng::LayoutRect>();
    popup = root->AddComponent<ZVM::Shell::Controller_UI_Settings_Popup>();
    eng::SceneObject* layout = eng::SceneObject::Create("Layout", root);
    layout->SetActive(false);
    auto* e = layout->AddComponent<ZVM::Shell::Elements_UI_Settings_Popup>();
    // Iterates over the addresses of the three fields, so each one receives its own new toggle
    // object.
    for (auto* toggle : {&e->_toggleBGM, &e->_toggleSFX, &e->_toggleVIBRATE}) {
      *toggle =
          eng::SceneObject::Create("Toggle", layout)->AddComponent<Corvel::UI::Slider_UI_Toggle>();
    }
    e->_btnPlayOn = eng::SceneObject::Create("PlayOn", layout)->AddComponent<KVX::KVXTMPButton>();
    e->_btnEndGame = eng::SceneObject::Create("EndGame", layout)->AddComponent<KVX::KVXTMPButton>();
    e->closeButton = eng::SceneObject::Create("Close", layout)->AddComponent<KVX::KVXTMPButton>();
    elements = e;
  }
  // The live options object. Changing it alters memory only, until SaveGameOption or a switch
  // writes it to disk.
  static std::shared_ptr<Corvel::Data_Game_Option> Options() {
    return Corvel::Manager_Game_Option::Instance()->GameOption();
  }
  // The options as the file on disk holds them.
  static Corvel::Data_Game_Option Stored() {
    // Loads through the save layer instead of asking the option manager, which would return the
    // object in memory and hide a missing save.
    auto stored = Save_Message_Pack_Local::Instance().Load<Corvel::Data_Game_Option>(
        "Data_Game_Option", std::string_view{}, false);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. If nothing was
    // stored, the test is marked failed and continues with default options.
    EXPECT_TRUE(stored.has_value());
    return stored.value_or(Corvel::Data_Game_Option{});
  }
  // The volume the sound manager applies, which is checked separately from the SoundVolume list in
  // the options.
  static float Volume(Corvel::Data::Sound channel) {
    return Corvel::UIKit::Manager_Sound::Instance().GetVolume(channel);
  }

  testing_support::FrameDriver driver;
  testing_support::TempDataFolder folder;
  std::shared_ptr<Haptics> haptics;
  // Plain pointers to components that live on the scene objects made in SetUp. They dangle once
  // the popup's object is destroyed, as one listener below does.
  ZVM::Shell::Controller_UI_Settings_Popup* popup = nullptr;
  ZVM::Shell::Elements_UI_Settings_Popup* elements = nullptr;
};

TEST_F(SettingsPopupTest, TheSwitchesShowTheOptionsAndWithoutHapticsVibrationIsStoredOffAndLocked) {
  Options()->BGM = true;
  Options()->SFX = false;
  Options()->VIBRATE = true;
  Corvel::Manager_Game_Option::Instance()->SaveGameOption();
  // The option was saved as true just above, so the false found on disk after Show was written by
  // Show itself.
  Game::Manager_Haptic::Instance().Supported = false;
  popup->Show();
  EXPECT_EQ(popup->elementsUISettingsPopup(), elements) << "found among the children, inactive too";
  EXPECT_TRUE(elements->_toggleBGM->ToggleValue());
  EXPECT_FALSE(elements->_toggleSFX->ToggleValue());
  EXPECT_FALSE(elements->_toggleVIBRATE->ToggleValue());
  EXPECT_FALSE(elements->_toggleVIBRATE->Interactable());
  EXPECT_FALSE(Stored().VIBRATE);

  Game::Manager_Haptic::Instance().Supported = true;
  // The first Show cleared the option, so it has to be set again before the second one can display
  // it. Showing the same popup again refreshes both the toggle's value and its lock.
  Options()->VIBRATE = true;
  popup->Show();
  EXPECT_TRUE(elements->_toggleVIBRATE->ToggleValue());
  EXPECT_TRUE(elements->_toggleVIBRATE->Interactable());
}

TEST_F(SettingsPopupTest,
       SoundOffMutesEffectsUIAndVoiceButNotMusicAndASwitchToTheSameValueSavesNothing) {
  Options()->BGM = true;
  Options()->SFX = true;
  // Index 0 is the music volume and the other three belong to effects, UI and voice. Turning
  // effects off therefore turns {1, 1, 1, 1} into {1, 0, 0, 0}, and turning music off then gives
  // all zeros.
  Options()->SoundVolume = {1, 1, 1, 1};
  Corvel::Manager_Game_Option::Instance()->SaveGameOption();
  popup->Show();
  elements->OnClicked_SFX_OFF();
  EXPECT_EQ(Stored().SoundVolume, (std::vector<float>{1, 0, 0, 0}));
  EXPECT_FALSE(Stored().SFX);
  for (auto channel :
       {Corvel::Data::Sound::Sfx, Corvel::Data::Sound::UI, Corvel::Data::Sound::Voice}) {
    // The change must reach the sound manager as well as the file, so both are checked.
    EXPECT_FLOAT_EQ(Volume(channel), 0.0f);
  }
  elements->OnClicked_BGM_OFF();
  EXPECT_FLOAT_EQ(Volume(Corvel::Data::Sound::Bgm), 0.0f);
  EXPECT_EQ(Stored().SoundVolume, (std::vector<float>{0, 0, 0, 0}));

  // An option already at the value: no log line, nothing written.
  Options()->BGM = false;
  // Works as a marker: if either click below saved the options, the file would hold 0.5 instead of
  // the 0 written earlier.
  Options()->SoundVolume[0] = 0.5f;  // changed in memory only
  // Capturing starts only here, so log lines from the clicks above are not counted.
  eng::LogCapture logs;
  elements->OnClicked_BGM_OFF();
  elements->OnClicked_SFX_OFF();
  EXPECT_EQ(logs.Count(eng::LogLevel::Info), 0u);
  EXPECT_FLOAT_EQ(Stored().SoundVolume[0], 0.0f) << "not saved";
  elements->OnClicked_BGM_ON();
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "BGM On"));
  // Switching music on sets full volume; the 0.5 left in memory is not brought back.
  EXPECT_FLOAT_EQ(Volume(Corvel::Data::Sound::Bgm), 1.0f);
}

TEST_F(SettingsPopupTest, VibrationOnPlaysTheSettingsHapticAndTheBubblePatternRedrawsAnOpenGame) {
  Options()->VIBRATE = false;
  popup->Show();
  elements->OnClicked_VIBRATE_ON();
  EXPECT_TRUE(Stored().VIBRATE);
  EXPECT_TRUE(Game::Manager_Haptic::Instance().Enabled);
  // Exactly one lookup, under this exact key. The spelling is part of the key and has to match the
  // table's data.
  EXPECT_EQ(haptics->looked, (std::vector<std::string>{"UI_Common_Settings_PopUp_Bivration"}));
  elements->OnClicked_VIBRATE_ON();
  // The option is already on, so the second press plays nothing and the count stays at 1.
  EXPECT_EQ(haptics->looked.size(), 1u);
  elements->OnClicked_VIBRATE_OFF();
  EXPECT_FALSE(Game::Manager_Haptic::Instance().Enabled);
  EXPECT_FALSE(Stored().VIBRATE);

  // An open bubble game hears the pattern as it does from the lobby's settings popup.
  std::vector<bool> heard;
  // Start from off so that the first press is a real change. The second press then finds the value
  // already set and notifies nobody, which leaves a single true in the list.
  Options()->BUBBLE_PATTERN = false;
  // The listener is registered on the class, not on this popup, and captures a local vector by
  // reference, so it has to be removed before the test returns.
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
  // The listener destroys the popup, and the elements object with it, while this very call is
  // running. Nothing may touch either of them once the listeners have been told.
  elements->OnClicked_Bubble_Pattern_Off();
  // Reads from disk and needs no popup, so it still works now that the popup is gone.
  EXPECT_FALSE(Stored().BUBBLE_PATTERN);
  Corvel::UI::Popup_UI_Settings::RemoveBubblePatternListener(closer);
}

TEST_F(SettingsPopupTest, KeepPlayingPressesTheCloseButtonAndEndGameRunsItsAction) {
  std::vector<std::string> calls;
  // Listens on the close button itself, so a press that only reaches it through the keep-playing
  // button is recorded.
  elements->closeButton->OnClick().AddListener(
      rt::Delegate<void()>([&] { calls.push_back("close"); }));
  popup->Show();
  // The action is handed over after Show and is still the one run when the button is pressed.
  popup->SetEndGame([&] { calls.push_back("end"); });
  elements->_btnPlayOn->OnClick().Invoke();
  elements->_btnEndGame->OnClick().Invoke();
  // The exact list also shows the two buttons stay apart: keep playing does not run the end
  // action, and ending the game does not press close.
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "end"}));
}

}  // namespace game_popups_test
