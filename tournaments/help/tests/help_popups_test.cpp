// The settings popup and the game guide, opened through the window stack: the rows the opener
// asks for, the choices stored in the game options file, the channel volumes, the pattern
// listeners, the callbacks, and the guide's pages.
#include <gtest/gtest.h>

#include "ui/kit/tests/game_session_double.h"

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_game_option.h"
#include "appcore/services/manager_haptic.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "foundation/save/message_pack_save.h"
#include "testing/ui_driver.h"
#include "tournaments/help/help_popup_templates.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_help.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {

using Corvel::Data_Game_Option;
using Corvel::UI::Popup_UI_Game_Guide;
using Corvel::UI::Popup_UI_Settings;
using Corvel::UIKit::Manager_Sound;
using Callback = std::function<void()>;

class HelpPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The sound effects row starts hidden, unlike the shipped template. A test can then see the
    // popup turn the row on when the opener asks for it, and leave it alone when nothing is said.
    Template("g-settings", "Popup_UI_Settings", [] {
      eng::SceneObject* root = Corvel::UI::Templates::SettingsPopup();
      root->FindChild("SFX")->SetActive(false);  // a template that hides it
      return root;
    });
    Template("g-guide", "Popup_UI_Game_Guide", &Corvel::UI::Templates::GameGuidePopup);
    // Each page is a plain image under its own name. The builder captures the name by value
    // because it can run after the loop has ended.
    for (const char* page : {"PageA", "PageB", "PageC"}) {
      Template(std::string("g-") + page, page, [page] {
        eng::SceneObject* content = eng::SceneObject::Create(page);
        content->AddComponent<eng::LayoutRect>();
        content->AddComponent<eng::Image>();
        return content;
      });
    }
    Template("g-help", "Popup_UI_Help", [] { return Corvel::UI::Templates::HelpPopup("", ""); });
    // The pieces join into one JSON text. The popup names lead to the templates registered above,
    // and the order of the UIGameGuides entries is the order of the pages, so PageB is page index
    // 1.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Popup_UI_Game_Guide":"g-guide","Popup_UI_Help":"g-help","UIGameGuides":[)"
        R"({"TitleLocalizeKey":"guide_title_1","ContentRoot":"g-PageA"},)"
        R"({"TitleLocalizeKey":"guide_title_2","ContentRoot":"g-PageB"},)"
        R"({"TitleLocalizeKey":"guide_title_3","ContentRoot":"g-PageC"}]})");
    Start();
    // The haptic manager is a shared instance and one test turns support off, so every test starts
    // by turning it on.
    Game::Manager_Haptic::Instance().Supported = true;
    // The guide sounds the negative code when it pages or closes; the settings links sound the
    // positive one.
    for (const char* code : {"UI_BUTTON_NEGATIVE", "UI_BUTTON_POSITIVE"})
      Manager_Sound::Instance().AddSound(code);
  }

  // Returns without a tick, so the tests that look at once see the popup as opening alone left it.
  Popup_UI_Settings* OpenSettings(const UIParams& params) {
    return UIManager::Instance()->Add<Popup_UI_Settings>("g-settings", eUILayer::BASE, &params);
  }
  // Asks for the three switch rows only. The how-to-play, end-game and pattern rows stay off
  // unless a test adds their parameters.
  static UIParams AllRows() {
    UIParams params;
    params.Set(Popup_UI_Settings::PARAM_CONTENTS_SFX, true);
    params.Set(Popup_UI_Settings::PARAM_CONTENTS_BGM, true);
    params.Set(Popup_UI_Settings::PARAM_CONTENTS_VIBRATE, true);
    return params;
  }
  // The options as the file on disk holds them.
  static Data_Game_Option Stored() {
    // Loads the save anew instead of asking the option manager, so a choice changed in memory but
    // never saved fails the test.
    auto stored = Save_Message_Pack_Local::Instance().Load<Data_Game_Option>(
        "Data_Game_Option", std::string_view{}, false);
    EXPECT_TRUE(stored.has_value());
    // With no save the check above has already failed; the defaults only let the test run on.
    return stored.value_or(Data_Game_Option{});
  }
  // The page dots under the page list's pagination group, in order.
  static std::vector<eng::Toggle*> Dots(Popup_UI_Game_Guide* guide) {
    std::vector<eng::Toggle*> dots;
    eng::SceneObject* group = guide->_scrollSnap->Pagination()->GetSceneObject();
    for (int i = 0; i < group->ChildCount(); ++i) {
      // Children without a toggle are passed over, so the result holds dots alone, the first for
      // the first page.
      if (auto* dot = group->GetChild(i)->GetComponent<eng::Toggle>()) dots.push_back(dot);
    }
    return dots;
  }
  static std::vector<bool> DotsOn(const std::vector<eng::Toggle*>& dots) {
    std::vector<bool> on;
    for (auto* dot : dots) on.push_back(dot->IsOn());
    return on;
  }
  // The guide title key the title shows (the localised text carries the key).
  static std::string Title(Popup_UI_Game_Guide* guide) {
    // The key is searched for inside the text, so extra words around it do no harm. When none of
    // the three is found the whole text is returned, and a failed comparison then prints what was
    // really shown.
    const std::string& text = guide->_textTitle->Text();
    for (const char* key : {"guide_title_1", "guide_title_2", "guide_title_3"}) {
      if (text.find(key) != std::string::npos) return key;
    }
    return text;
  }
  // Counts over the whole request log, so the tests take a number before they act and compare the
  // growth.
  std::size_t Plays(const std::string& code) const {
    std::size_t count = 0;
    for (const auto& request : Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }

  // Works on the fixture's own driver, so taps, swipes and plain ticks all move the same clock
  // forward.
  testing_support::UiDriver ui_{driver_};
};

TEST_F(HelpPopupsTest, TheOpenerChoosesTheRows) {
  // Each case starts from empty parameters and changes them through its function.
  struct Case {
    const char* name;
    std::function<void(UIParams&)> params;
    std::vector<bool> shown;  // BGM, SFX, VIBRATE, HOWTOPLAY, GameEnd, BubblePattern
  };
  // Music and vibration show unless switched off, and the effects row keeps the template's hidden
  // state unless asked for. The last three rows need their own parameter. In "pattern false" that
  // parameter is there but false and the row stays hidden, so its value counts and not merely its
  // presence.
  const std::vector<Case> cases = {
      {"nothing given", [](UIParams&) {}, {true, false, true, false, false, false}},
      {"lobby", [](UIParams& p) { p = AllRows(); }, {true, true, true, false, false, false}},
      {"rows off",
       [](UIParams& p) {
         p.Set(Popup_UI_Settings::PARAM_CONTENTS_BGM, false);
         p.Set(Popup_UI_Settings::PARAM_CONTENTS_VIBRATE, false);
       },
       {false, false, false, false, false, false}},
      {"bubble game",
       [](UIParams& p) {
         p = AllRows();
         p.Set(Popup_UI_Settings::PARAM_CONTENTS_HOWTOPLAY_CALLBACK, Callback([] {}));
         p.Set(Popup_UI_Settings::PARAM_GAME_END_CALLBACK, Callback([] {}));
         p.Set(Popup_UI_Settings::PARAM_BUBBLE_PATTERN, true);
       },
       {true, true, true, true, true, true}},
      {"pattern false",
       [](UIParams& p) { p.Set(Popup_UI_Settings::PARAM_BUBBLE_PATTERN, false); },
       {true, false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIParams params;
    c.params(params);
    Popup_UI_Settings* popup = OpenSettings(params);
    ASSERT_NE(popup, nullptr);
    std::vector<bool> shown;
    // This order must match the row order noted at the expected values, as the two lists are
    // compared by position.
    for (const auto& row : {popup->goBGM, popup->goSFX, popup->goVIBRATE, popup->goHOWTOPLAY,
                            popup->goGameEnd, popup->goBubblePattern}) {
      shown.push_back(row->ActiveSelf());
    }
    EXPECT_EQ(shown, c.shown);
    // Removing with true destroys the popup, so the next case starts from the template and not
    // from rows this case has switched.
    UIManager::Instance()->Remove(popup, true);
    driver_.Tick();
  }
}

TEST_F(HelpPopupsTest, SwitchesAreStoredOnceAndSetTheChannelVolumes) {
  Popup_UI_Settings* popup = OpenSettings(AllRows());
  ASSERT_NE(popup, nullptr);
  // The first read of the options stores their defaults.
  EXPECT_TRUE(popup->_toggleBGM->IsOn());
  EXPECT_TRUE(Stored().BGM);

  // Captured only after opening, so the lines counted below come from the presses alone.
  eng::LogCapture logs;
  popup->OnClicked_BGM_ON();  // already on: nothing
  EXPECT_FALSE(logs.Contains(eng::LogLevel::Info, "BGM On"));
  // The second press changes nothing, so the switch is logged once. Without that guard each
  // repeated press would log and save again.
  popup->OnClicked_BGM_OFF();
  popup->OnClicked_BGM_OFF();
  std::size_t offs = 0;
  for (const auto& entry : logs.Entries()) offs += entry.message == "BGM Off" ? 1 : 0;
  EXPECT_EQ(offs, 1u);
  EXPECT_FALSE(Stored().BGM);
  // Entry 0 of the stored volumes is the music channel.
  EXPECT_FLOAT_EQ(Stored().SoundVolume[0], 0.0f);
  EXPECT_FLOAT_EQ(Manager_Sound::Instance().GetVolume(Corvel::Data::Sound::Bgm), 0.0f);

  // One switch drives three channels: effects, interface and voice. With music already off, all
  // four stored volumes are now 0.
  popup->OnClicked_SFX_OFF();
  const Data_Game_Option stored = Stored();
  EXPECT_FALSE(stored.SFX);
  EXPECT_EQ(stored.SoundVolume, (std::vector<float>{0, 0, 0, 0}));
  for (auto channel :
       {Corvel::Data::Sound::Sfx, Corvel::Data::Sound::UI, Corvel::Data::Sound::Voice}) {
    EXPECT_FLOAT_EQ(Manager_Sound::Instance().GetVolume(channel), 0.0f);
  }
  // Turning music back on must leave the other three alone, which takes the stored volumes from
  // {0, 0, 0, 0} to {1, 0, 0, 0}.
  popup->OnClicked_BGM_ON();
  EXPECT_FLOAT_EQ(Manager_Sound::Instance().GetVolume(Corvel::Data::Sound::Bgm), 1.0f);
  EXPECT_FLOAT_EQ(Manager_Sound::Instance().GetVolume(Corvel::Data::Sound::Sfx),
                  0.0f);  // music alone
  EXPECT_EQ(Stored().SoundVolume, (std::vector<float>{1, 0, 0, 0}));

  // A reopened popup shows the stored choices.
  UIManager::Instance()->Remove(popup, true);
  // The old popup is destroyed first, so the toggles checked next can only have got their state
  // from the stored options.
  driver_.Tick();
  popup = OpenSettings(AllRows());
  EXPECT_TRUE(popup->_toggleBGM->IsOn());
  EXPECT_FALSE(popup->_toggleSFX->IsOn());
}

TEST_F(HelpPopupsTest, WithoutHapticsVibrationIsForcedOffAndLocked) {
  auto options = Corvel::Manager_Game_Option::Instance();
  // The choice is saved as on before the popup opens, so the off found later is the popup's own
  // doing.
  options->GameOption()->VIBRATE = true;
  options->SaveGameOption();
  // Support has to be gone before the popup opens, because opening is when the row is forced off,
  // locked and saved.
  Game::Manager_Haptic::Instance().Supported = false;
  Popup_UI_Settings* popup = OpenSettings(AllRows());
  EXPECT_FALSE(popup->_toggleVIBRATE->IsOn());
  EXPECT_FALSE(popup->_toggleVIBRATE->Interactable());
  EXPECT_FALSE(Stored().VIBRATE);

  Game::Manager_Haptic::Instance().Supported = true;
  // The handler is called directly on the popup that is already open, so it does not pass through
  // the locked toggle. Here it must both store the choice and switch the haptic manager.
  popup->OnClicked_VIBRATE_ON();
  EXPECT_TRUE(Stored().VIBRATE);
  EXPECT_TRUE(Game::Manager_Haptic::Instance().Enabled);
  popup->OnClicked_VIBRATE_OFF();
  EXPECT_FALSE(Game::Manager_Haptic::Instance().Enabled);
}

TEST_F(HelpPopupsTest, ThePatternSwitchIsStoredAndToldToTheListenersThatMayLeaveOrClose) {
  UIParams params = AllRows();
  params.Set(Popup_UI_Settings::PARAM_BUBBLE_PATTERN, true);
  Popup_UI_Settings* popup = OpenSettings(params);
  std::vector<std::string> told;
  // Declared ahead of the listener, which captures it by reference and reads it only when called.
  // By then the line below has stored the id.
  int self = 0;
  self = Popup_UI_Settings::AddBubblePatternListener([&](bool on) {
    told.push_back(std::string("once:") + (on ? "on" : "off"));
    Popup_UI_Settings::RemoveBubblePatternListener(self);
  });
  const int board = Popup_UI_Settings::AddBubblePatternListener(
      [&](bool on) { told.push_back(std::string("board:") + (on ? "on" : "off")); });
  // The first press tells both listeners, and the first of them removes itself during that very
  // round; the second must still be told. The repeated press changes nothing and tells nobody, and
  // the off press reaches only the one that is left.
  popup->OnClicked_Bubble_Pattern_On();
  popup->OnClicked_Bubble_Pattern_On();
  popup->OnClicked_Bubble_Pattern_Off();
  EXPECT_EQ(told, (std::vector<std::string>{"once:on", "board:on", "board:off"}));
  EXPECT_FALSE(Stored().BUBBLE_PATTERN);
  Popup_UI_Settings::RemoveBubblePatternListener(board);

  // A listener that closes and destroys the popup.
  eng::ObjPtr<Popup_UI_Settings> alive(popup);
  Popup_UI_Settings::AddBubblePatternListener(
      [&](bool) { UIManager::Instance()->Remove(alive.Get(), true); });
  // Taken before the press, since the popup may not be asked for its object once it is destroyed.
  eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  // The listener destroys the popup while its own method is running. The choice must still reach
  // the save, as the last check shows, and nothing may read the popup after the listeners have
  // run.
  popup->OnClicked_Bubble_Pattern_On();
  driver_.Tick();
  EXPECT_FALSE(object.IsAlive());
  EXPECT_TRUE(Stored().BUBBLE_PATTERN);
}

TEST_F(HelpPopupsTest, TheOpenersCallbacksRunFromTheirRowsAndLinks) {
  std::vector<std::string> calls;
  UIParams params = AllRows();
  params.Set(Popup_UI_Settings::PARAM_CONTENTS_HOWTOPLAY_CALLBACK,
             Callback([&] { calls.push_back("guide"); }));
  params.Set(Popup_UI_Settings::PARAM_GAME_END_CALLBACK, Callback([&] { calls.push_back("end"); }));
  Popup_UI_Settings* popup = OpenSettings(params);
  const std::size_t before = Plays("UI_BUTTON_POSITIVE");
  // A link of another name sounds but runs no callback, which is why two sounds go with a single
  // "guide".
  popup->OnClicked_HowToPlay("OtherLink");
  popup->OnClicked_HowToPlay(Popup_UI_Settings::kLinkHowToPlay);
  popup->OnClicked_GameEnd();
  EXPECT_EQ(calls, (std::vector<std::string>{"guide", "end"}));
  EXPECT_EQ(Plays("UI_BUTTON_POSITIVE"), before + 2);  // every link kind sounds

  UIManager::Instance()->Remove(popup, true);
  driver_.Tick();
  // The callbacks belong to one opening. Opened again without them, both presses must pass
  // quietly, and the count of calls stays at 2.
  popup = OpenSettings(AllRows());  // no callbacks this time
  popup->OnClicked_HowToPlay(Popup_UI_Settings::kLinkHowToPlay);
  popup->OnClicked_GameEnd();
  EXPECT_EQ(calls.size(), 2u);

  // The end-game callback may close the popup it came from.
  UIManager::Instance()->Remove(popup, true);
  driver_.Tick();
  // Declared empty so that the callback can capture it by reference. It is filled when the popup
  // opens below, before the press that makes the callback read it.
  eng::ObjPtr<Popup_UI_Settings> alive;
  params.Set(Popup_UI_Settings::PARAM_GAME_END_CALLBACK,
             Callback([&] { UIManager::Instance()->Remove(alive.Get(), true); }));
  alive = OpenSettings(params);
  eng::ObjPtr<eng::SceneObject> object(alive->GetSceneObject());
  // The popup is destroyed inside its own press handler, so the handler may not use it after the
  // callback returns.
  alive->OnClicked_GameEnd();
  driver_.Tick();
  EXPECT_FALSE(object.IsAlive());
}

// A tap on the shipped popup's rules link runs the opener's how-to-play callback.
TEST_F(HelpPopupsTest, ATapOnTheRulesLinkRunsTheOpenersHowToPlayCallback) {
  std::vector<std::string> calls;
  UIParams params = AllRows();
  params.Set(Popup_UI_Settings::PARAM_CONTENTS_HOWTOPLAY_CALLBACK,
             Callback([&] { calls.push_back("rules"); }));
  ASSERT_NE(OpenSettings(params), nullptr);
  // The shipped popup gets three ticks before the tap, which finds the link by its object name and
  // goes through real input, not through the handler.
  driver_.Tick(3);
  const std::size_t before = Plays("UI_BUTTON_POSITIVE");
  ASSERT_TRUE(ui_.Tap("Text_HowToPlay_Link"));
  EXPECT_EQ(calls, std::vector<std::string>{"rules"});
  EXPECT_EQ(Plays("UI_BUTTON_POSITIVE"), before + 1);
  // The form of OnClicked_HowToPlay that takes a link runs the opener's callback; the one without
  // an argument opens the guide.
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Game_Guide>(eUILayer::BASE), nullptr)
      << "the link runs the game's callback, not the guide";
}

TEST_F(HelpPopupsTest, TheHowToPlayButtonOpensTheGuideWithoutItsTutorialButton) {
  Popup_UI_Settings* popup = OpenSettings(AllRows());
  // Without a link name the popup opens the guide by itself, through the template path in the
  // settings. A guide opened this way hides its tutorial button, while one opened on its own shows
  // it.
  popup->OnClicked_HowToPlay();
  auto* guide = UIManager::Instance()->GetUIBase<Popup_UI_Game_Guide>(eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  EXPECT_FALSE(guide->TutorialButton->ActiveSelf());
  // One page for each UIGameGuides entry in the settings.
  EXPECT_EQ(guide->PageCount(), 3);
}

// The guide pages through its page list: opening shows page 1 of 3 without a sound, the next
// button moves without a sound, a swipe moves with one, the last page shows the last-page
// button, and the dots follow the page without moving it themselves.
TEST_F(HelpPopupsTest, TheGuidePagesThroughItsPageListWithTheDotsFollowing) {
  // Counted before the guide is added, because opening itself selects the first page and that must
  // stay silent.
  const std::size_t sounds = Plays("UI_BUTTON_NEGATIVE");
  auto* guide = UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  eng::SnapPageView* snap = guide->_scrollSnap.Get();
  driver_.Tick();
  EXPECT_TRUE(guide->TutorialButton->ActiveSelf());
  ASSERT_EQ(snap->PanelCount(), 3);
  // Only the start of the name is compared, so a suffix on the copied page does not matter.
  EXPECT_EQ(snap->Panel(1)->Name().rfind("PageB", 0), 0u);
  EXPECT_EQ(snap->CenteredPanel(), 0);
  const std::vector<eng::Toggle*> dots = Dots(guide);
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(DotsOn(dots), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Title(guide), "guide_title_1");
  EXPECT_TRUE(guide->_buttonNextPage->ActiveSelf());
  EXPECT_FALSE(guide->_buttonLastPage->ActiveSelf());
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE"), sounds);

  // The next button: no sound.
  guide->_buttonNextPage->GetComponent<eng::Button>()->Press();
  // The move takes some frames, so the test waits for the page to change instead of counting
  // ticks.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return guide->CurrentPage() == 1; }));
  EXPECT_EQ(snap->CenteredPanel(), 1);
  EXPECT_EQ(Title(guide), "guide_title_2");
  EXPECT_EQ(DotsOn(dots), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE"), sounds);

  // A dot switched on shows, but does not move to, its page.
  dots[0]->SetIsOn(true);
  // A full second passes, long enough for a move to show if the dot had started one.
  driver_.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 1);
  EXPECT_EQ(guide->CurrentPage(), 1);

  // A swipe to the last page sounds and shows the last-page button.
  ASSERT_TRUE(ui_.Swipe("GuideScroll", {-400, 0}, 6));
  // The page number can change while the list is still sliding, so the wait also asks for the
  // slide to be over before the centred panel is read.
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return guide->CurrentPage() == 2 && !snap->IsSnapping(); }));
  EXPECT_EQ(snap->CenteredPanel(), 2);
  EXPECT_EQ(Title(guide), "guide_title_3");
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE"), sounds + 1);
  EXPECT_FALSE(guide->_buttonNextPage->ActiveSelf());
  EXPECT_TRUE(guide->_buttonLastPage->ActiveSelf());
  // The page change also clears the first dot, which was switched on by hand above.
  EXPECT_EQ(DotsOn(dots), (std::vector<bool>{false, false, true}));

  // Past the last page: the next button moves nothing, and a further swipe stays on it.
  guide->OnClickNext();
  // A swipe to the left asks for a later page. There is none after index 2, so the list has to
  // settle back and keep the last-page button.
  ASSERT_TRUE(ui_.Swipe("GuideScroll", {-400, 0}, 6));
  driver_.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 2);
  EXPECT_EQ(guide->CurrentPage(), 2);
  EXPECT_TRUE(guide->_buttonLastPage->ActiveSelf());

  // Back to the first page; a swipe past its left edge stays there.
  const std::size_t before = Plays("UI_BUTTON_NEGATIVE");
  // Jumps over the middle page, from index 2 to 0, and still counts as one move with one sound.
  guide->MoveToPage(0);
  ASSERT_TRUE(
      driver_.TickUntilWithin([&] { return guide->CurrentPage() == 0 && !snap->IsSnapping(); }));
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE"), before + 1) << "a move that is not the next button sounds";
  ASSERT_TRUE(ui_.Swipe("GuideScroll", {400, 0}, 6));
  driver_.TickFor(1.0);
  EXPECT_EQ(snap->CenteredPanel(), 0);
  EXPECT_EQ(Title(guide), "guide_title_1");
  // The two buttons have to swap back as well, as the last page had hidden the next button.
  EXPECT_TRUE(guide->_buttonNextPage->ActiveSelf());
  EXPECT_FALSE(guide->_buttonLastPage->ActiveSelf());
  EXPECT_EQ(DotsOn(dots), (std::vector<bool>{true, false, false}));
}

TEST_F(HelpPopupsTest, AReopenedGuideRebuildsItsPagesWithoutDoublingThem) {
  auto* guide = UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  // The guide is left on its last page, so starting at the first one after reopening is a real
  // reset.
  guide->MoveToPage(2);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return guide->CurrentPage() == 2; }));
  // Removed without true, the window is kept for reuse. That is why the pointer may still be read
  // below to see that the pages and dots are gone.
  UIManager::Instance()->Remove(guide);
  driver_.Tick();
  EXPECT_EQ(guide->_scrollSnap->PanelCount(), 0) << "leaving removes the pages";
  EXPECT_TRUE(Dots(guide).empty()) << "and their dots";

  UIParams params;
  params.Set(Popup_UI_Game_Guide::PARAM_IsInGameGuide, true);
  guide = UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE, &params);
  driver_.Tick();
  EXPECT_TRUE(guide->IsInGameGuide());
  EXPECT_FALSE(guide->TutorialButton->ActiveSelf());
  // Pages left over from the first opening would make 6 here. The dots are counted separately
  // because they are objects of their own.
  EXPECT_EQ(guide->_scrollSnap->PanelCount(), 3);
  EXPECT_EQ(Dots(guide).size(), 3u);
  EXPECT_EQ(guide->CurrentPage(), 0);
  EXPECT_EQ(guide->_scrollSnap->CenteredPanel(), 0);
  EXPECT_EQ(Title(guide), "guide_title_1");
}

// The tutorial button enters the game context's tutorial, marked as asked for by the guide.
TEST_F(HelpPopupsTest, TheTutorialButtonEntersTheTutorialAsAskedForByTheGuide) {
  game_session_double::Installed session;
  auto* guide = UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE);
  ASSERT_NE(guide, nullptr);
  driver_.Tick();
  ASSERT_TRUE(guide->TutorialButton->ActiveSelf());
  guide->TutorialButton->GetComponent<eng::Button>()->Press();
  // One entry means one press led to one request, and its true value is the mark that the guide
  // asked.
  EXPECT_EQ(session->tutorials, std::vector<bool>{true});
  guide->Remove();
  driver_.TickFor(1.0);
}

// Entering the tutorial may tear the guide down, as may a close while a page is on its way.
TEST_F(HelpPopupsTest, AGuideDestroyedFromItsTutorialOrMidPageStopsCleanly) {
  game_session_double::Installed session;
  // Each act leaves the guide destroyed or closed, and the loop below checks them all in the same
  // way.
  struct Case {
    const char* name;
    std::function<void(Popup_UI_Game_Guide*)> act;
  };
  const std::vector<Case> cases = {
      {"tutorial destroys",
       [&session](Popup_UI_Game_Guide* guide) {
         // The callback stays in the session after this function has returned, so it holds its own
         // copy of the handle and not a reference to this local.
         eng::ObjPtr<eng::SceneObject> object(guide->GetSceneObject());
         session->onTutorial = [object] { eng::DestroyImmediate(object.Get()); };
         guide->TutorialButton->GetComponent<eng::Button>()->Press();
       }},
      {"tutorial closes",
       [&session](Popup_UI_Game_Guide* guide) {
         eng::ObjPtr<Popup_UI_Game_Guide> self(guide);
         session->onTutorial = [self] { UIManager::Instance()->Remove(self.Get(), true); };
         // Calls the handler directly, where the case before went through the button's press, so
         // the guide is torn down once with the button on the call stack and once without.
         guide->OnClickTutorial();
       }},
      {"destroyed mid-page",
       [](Popup_UI_Game_Guide* guide) {
         // The move has only just started when the guide is destroyed in the same frame, so
         // whatever waits for the page to arrive must cope with its owner being gone.
         guide->OnClickNext();
         eng::DestroyImmediate(guide->GetSceneObject());
       }},
      {"back key mid-page",
       [](Popup_UI_Game_Guide* guide) {
         // Here the guide is closed by the back key with a move of two pages still running.
         guide->MoveToPage(2);
         guide->OnBackButton();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by a handle, because some of the acts destroy the guide and a raw pointer could not be
    // tested afterwards.
    eng::ObjPtr<Popup_UI_Game_Guide> guide(
        UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE));
    ASSERT_TRUE(guide);
    driver_.Tick();
    c.act(guide.Get());
    // Runs on for a second so that work left pending by the move or the close comes due while the
    // guide is gone; a stale use would show here.
    driver_.TickFor(1.0);
    EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Game_Guide>(eUILayer::BASE), nullptr);
    if (guide) eng::DestroyImmediate(guide->GetSceneObject());  // the next case takes a fresh copy
    driver_.Tick();
  }
}

TEST_F(HelpPopupsTest, TheBackKeyClosesTheGuideAndSounds) {
  auto* guide = UIManager::Instance()->Add<Popup_UI_Game_Guide>("g-guide", eUILayer::BASE);
  const std::size_t sounds = Plays("UI_BUTTON_NEGATIVE");
  eng::ObjPtr<Popup_UI_Game_Guide> alive(guide);
  // The key press returns false even though it closes the guide.
  EXPECT_FALSE(guide->OnBackButton());
  driver_.Tick();
  EXPECT_EQ(Plays("UI_BUTTON_NEGATIVE"), sounds + 1);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Game_Guide>(eUILayer::BASE), nullptr);
}

// The kit opens the help popup through the opener filled at start-up, on the base layer, with
// only the keys given.
TEST_F(HelpPopupsTest, TheKitOpensTheHelpPopupWithOnlyTheKeysGiven) {
  // Fills the kit's opener, which is set back to null at the end so that no later test opens a
  // popup through it.
  Corvel::UI::RegisterHelpPopupPort();
  struct Case {
    const char* category;
    const char* question;
    bool hasParams;
  };
  // Without keys first: the window stack keeps a pooled window's parameters when none are given.
  for (const Case& c : {Case{"", "", false}, Case{"", "q_refund", true}, Case{"c_shop", "", true},
                        Case{"c_shop", "q_refund", true}}) {
    SCOPED_TRACE(std::string(c.category) + "|" + c.question);
    // The kit hands back its general popup type, so the cast also checks that the right popup was
    // opened.
    auto* help = dynamic_cast<Corvel::UI::Popup_UI_Help*>(
        Corvel::UIKit::Manager_UI_Popup::GetHelpPopup(c.category, c.question));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Layer, eUILayer::BASE);
    EXPECT_EQ(help->CategoryKey(), c.category);
    EXPECT_EQ(help->QuestionKey(), c.question);
    // With both keys empty there are no parameters at all, not an empty set of them.
    EXPECT_EQ(help->Params.has_value(), c.hasParams);
    if (help->Params) {
      // A key counts when its first character is not the end of the string, so "" adds 0 and
      // "c_shop" with "q_refund" makes 2. An empty key must not be passed on as a parameter.
      EXPECT_EQ(help->Params->Count(),
                static_cast<int>((*c.category ? 1 : 0) + (*c.question ? 1 : 0)));
    }
    // Kept for reuse, not destroyed, so each later case may get the same window back and must
    // replace the keys of the one before.
    UIManager::Instance()->Remove(help);
    driver_.Tick();
  }
  Corvel::UIKit::Manager_UI_Popup::SetHelpPopupPort(nullptr);
}

}  // namespace

namespace {

// The shipped settings popup's close button: its press closes the popup it belongs to, and the
// row's on and off halves store the choice.
TEST_F(HelpPopupsTest, TheShippedCloseButtonClosesThePopupFromItsOwnPressAndTheHalvesSwitch) {
  ASSERT_NE(OpenSettings(AllRows()), nullptr);
  driver_.Tick(2);
  // Several rows have an "Off" half of the same name, and the tap takes the first. A row placed
  // above the music row would change what this press hits.
  ASSERT_TRUE(ui_.Tap("Off"));  // the music row's, the first
  driver_.Tick(2);
  EXPECT_FALSE(Stored().BGM);
  // The switch shows what was chosen.
  Popup_UI_Settings* popup = UIManager::Instance()->GetUIBase<Popup_UI_Settings>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->_toggleBGM->IsOn());
  // The effects row has its own halves and must not follow the music row's press.
  EXPECT_TRUE(popup->_toggleSFX->IsOn());
  // The button sits inside the popup it closes, so the press has to finish properly while its own
  // window is going away.
  ASSERT_TRUE(ui_.Tap("Button_Close"));
  driver_.Tick(3);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Settings>(eUILayer::BASE), nullptr);
}

}  // namespace
