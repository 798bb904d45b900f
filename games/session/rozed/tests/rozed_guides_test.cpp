// The Rozed item guide (cursor markers and the one-time tooltip with its alarm) and the
// pattern guide popup's sliding pictures and titles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/lookup_tables.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/core/player_prefs.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/session/rozed/rozed_guide_templates.h"
#include "games/session/rozed/ui_rozed_guide_pattern_01_popup.h"
#include "games/session/rozed/ui_rozed_item_guide.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace {

using Corvel::Game::Rozed::UI::UI_Rozed_Guide_Pattern_01_Popup;
using Corvel::Game::Rozed::UI::UI_Rozed_ItemGuide;
using Corvel::GameLogic::Rozed::ItemType;
using Corvel::UIKit::Manager_Sound;
using GuideType = UI_Rozed_ItemGuide::eGuideType;

// Runs the item guide and the pattern popup on a real window stack, with time moved by hand. For
// the guide, tests report items as generated or used, advance frames and then read the slot
// markers, the tooltip object and the alarm from the sound manager. For the popup, the driver's
// clock runs the slide loop, and callbacks record what it shows. The tooltip's "already shown"
// mark lives in the player preferences, outside any guide, so tests that depend on it set it
// first.
class RozedGuidesTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The pattern guide as the client ships it.
    Template("g-pattern", "UI_Rozed_Guide_Pattern_01_Popup",
             [] { return Corvel::Game::Rozed::Templates::PatternGuide(); });
    Start();
    Corvel::Data::SoundData alarm;
    alarm.Code = UI_Rozed_ItemGuide::kAlarm;
    alarm.Type = Corvel::Data::Sound::Sfx;
    alarm.Volume = 1;
    // A looping alarm doesn't run out by itself, so when it is found silent later, the guide must
    // have stopped it.
    alarm.IsLoop = true;
    Manager_Sound::Instance().AddSound(alarm,
                                       std::make_shared<eng::AudioClip>("alarm", 1000, 1, 1000));
    // The same 0.1 s that Frames hands to the guide, so both clocks advance together.
    driver_.SetStep(0.1);
  }

  // A guide with a cursor and a tooltip presentation over three slots.
  UI_Rozed_ItemGuide* Guide() {
    eng::SceneObject* root = eng::SceneObject::Create("ItemGuide");
    auto* guide = root->AddComponent<UI_Rozed_ItemGuide>();
    // The order is relied on: tests read index 0 as the cursor presentation and index 1 as the
    // tooltip.
    for (GuideType type : {GuideType::Cursor, GuideType::Tooltip}) {
      UI_Rozed_ItemGuide::Transform_Guide presentation;
      presentation.eGuideType = type;
      presentation.Root = eng::SceneObject::Create(rt::ToString(type), root);
      for (int i = 0; i < 3; ++i)
        presentation.ItemSlot.emplace_back(
            eng::SceneObject::Create("Slot", presentation.Root.Get()));
      presentation.Extra = eng::SceneObject::Create("Extra", presentation.Root.Get());
      guide->Transform_Guides.push_back(presentation);
    }
    return guide;
  }
  // Needs a guide with a current presentation, so it is not for one whose type is None.
  static std::vector<bool> Markers(UI_Rozed_ItemGuide& guide) {
    std::vector<bool> shown;
    for (const auto& marker : guide.CurrentGuide()->ItemSlot) shown.push_back(marker->ActiveSelf());
    return shown;
  }
  // Plays through the real sound manager, so IsPlayingSound can observe what the guide starts and
  // stops.
  static UI_Rozed_ItemGuide::SoundController Sounds() {
    return [](std::string_view code) { return Manager_Sound::Instance().PlaySound(code, 1.0f); };
  }
  // One frame is 0.1 s, so 7 frames take a waiting item 0.7 s on, well past the half-second wait.
  void Frames(UI_Rozed_ItemGuide& guide, int count) {
    for (int i = 0; i < count; ++i) {
      driver_.Tick();
      guide.OnUpdate(0.1f);
    }
  }
};

TEST_F(RozedGuidesTest, ThePresentationFollowsTheMatchAndTheStoredTooltipMark) {
  struct Case {
    bool replay, tutorial, league;
    GuideType fresh, afterTooltip;
  };
  // Replay and tutorial win over league, as the second row shows. A league match gets the cursor
  // whether or not the mark is stored; a normal match gets the tooltip only until then.
  for (const Case& c :
       std::vector<Case>{{true, false, false, GuideType::None, GuideType::None},
                         {false, true, true, GuideType::None, GuideType::None},
                         {false, false, true, GuideType::Cursor, GuideType::Cursor},
                         {false, false, false, GuideType::Tooltip, GuideType::None}}) {
    ::Util::Runtime::PlayerPrefsBool(UI_Rozed_ItemGuide::kPrefKey, false).SetValue(false);
    EXPECT_EQ(UI_Rozed_ItemGuide::GetGuideType(c.replay, c.tutorial, c.league), c.fresh);
    ::Util::Runtime::PlayerPrefsBool(UI_Rozed_ItemGuide::kPrefKey, false).SetValue(true);
    EXPECT_EQ(UI_Rozed_ItemGuide::GetGuideType(c.replay, c.tutorial, c.league), c.afterTooltip);
  }
  UI_Rozed_ItemGuide* guide = Guide();
  guide->Init(false, false, true, Sounds());
  EXPECT_TRUE(guide->IsValid());
  EXPECT_TRUE(guide->Transform_Guides[0].Root->ActiveSelf());
  EXPECT_FALSE(guide->Transform_Guides[1].Root->ActiveSelf());
  UI_Rozed_ItemGuide* none = Guide();
  none->Init(true, false, false, Sounds());
  EXPECT_FALSE(none->IsValid());
  // The item and a full second of frames must pass without trouble on a guide that has no
  // presentation.
  none->OnGenItem(0, ItemType::Choice);
  Frames(*none, 10);  // nothing to show
}

TEST_F(RozedGuidesTest, ACursorMarksASlotOnlyAfterItsItemWaitedHalfASecond) {
  UI_Rozed_ItemGuide* guide = Guide();
  guide->Init(false, false, true, Sounds());
  EXPECT_EQ(Markers(*guide), (std::vector<bool>{false, false, false}));
  // Both waits start together. Slot 2 is used after 0.3 s and must stay unmarked; slot 0 is still
  // unmarked at 0.5 s and is marked by 0.7 s.
  guide->OnGenItem(0, ItemType::FreeDaub);
  guide->OnGenItem(2, ItemType::BonusTime);
  Frames(*guide, 3);
  guide->OnUseItem(2, ItemType::BonusTime);  // used within 0.5 s
  Frames(*guide, 2);
  EXPECT_EQ(Markers(*guide), (std::vector<bool>{false, false, false}));
  Frames(*guide, 2);
  EXPECT_EQ(Markers(*guide), (std::vector<bool>{true, false, false}));
  // The marker is expected to go with the next update after the item is used.
  guide->OnUseItem(0, ItemType::FreeDaub);
  Frames(*guide, 1);
  EXPECT_EQ(Markers(*guide), (std::vector<bool>{false, false, false}));
}

TEST_F(RozedGuidesTest, TheTooltipAndItsAlarmComeWhenEverySlotWaitsAndGoWhenOneIsUsed) {
  ::Util::Runtime::PlayerPrefsBool(UI_Rozed_ItemGuide::kPrefKey, false).SetValue(false);
  UI_Rozed_ItemGuide* guide = Guide();
  guide->Init(false, false, false, Sounds());
  ASSERT_EQ(guide->GuideType(), GuideType::Tooltip);
  guide->OnGenItem(0, ItemType::FreeDaub);
  guide->OnGenItem(1, ItemType::Choice);
  // At 0.8 s both items have waited long enough, so only the empty third slot holds the tooltip
  // back.
  Frames(*guide, 8);
  EXPECT_FALSE(guide->CurrentGuide()->Extra->ActiveSelf());  // two of three slots
  guide->OnGenItem(2, ItemType::BonusScore);
  // The last slot's own wait decides: 0.7 s after its item came, all three have waited.
  Frames(*guide, 7);
  EXPECT_TRUE(guide->CurrentGuide()->Extra->ActiveSelf());
  EXPECT_EQ(Markers(*guide), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(Manager_Sound::Instance().IsPlayingSound(false, UI_Rozed_ItemGuide::kAlarm));
  // The mark is set as soon as the tooltip appears, not when the match ends, and after the save
  // its key must be in the stored settings.
  EXPECT_TRUE(UI_Rozed_ItemGuide::hasActivated());
  eng::StoredSettings::SaveShared();
  EXPECT_TRUE(eng::StoredSettings::Shared().HasKey(UI_Rozed_ItemGuide::kPrefKey));

  guide->OnUseItem(1, ItemType::Choice);
  Frames(*guide, 1);
  EXPECT_FALSE(guide->CurrentGuide()->Extra->ActiveSelf());
  EXPECT_FALSE(Manager_Sound::Instance().IsPlayingSound(false, UI_Rozed_ItemGuide::kAlarm));
  // The mark is already stored by now, yet the tooltip returns: it decides the type for a new
  // match, not for the guide in play.
  guide->OnGenItem(1, ItemType::Choice);  // refilled in the same game
  Frames(*guide, 7);
  EXPECT_TRUE(guide->CurrentGuide()->Extra->ActiveSelf());
  EXPECT_TRUE(Manager_Sound::Instance().IsPlayingSound(false, UI_Rozed_ItemGuide::kAlarm));

  // The next normal match shows nothing; closing this board stops the alarm.
  EXPECT_EQ(UI_Rozed_ItemGuide::GetGuideType(false, false, false), GuideType::None);
  // Destroyed at once while the alarm is looping, so the next line needs no frame in between.
  eng::DestroyImmediate(eng::ObjPtr<eng::SceneObject>(guide->GetSceneObject()));
  EXPECT_FALSE(Manager_Sound::Instance().IsPlayingSound(false, UI_Rozed_ItemGuide::kAlarm));
}

TEST_F(RozedGuidesTest, ThePatternPopupSlidesEachNextPictureInAndThenShowsItsTitle) {
  auto* popup = UIManager::Instance()->Add<UI_Rozed_Guide_Pattern_01_Popup>("g-pattern");
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->SourceTexture.size(), 4u);
  std::vector<std::string> begins;
  // Next holds the incoming picture when a slide begins, so the list records the order in which
  // pictures arrive.
  popup->BeginCallback = [&] { begins.push_back(popup->Next->GetSprite()->Name()); };
  // No table is loaded here: a title shows its key's marker.
  EXPECT_EQ(popup->Title->Text(), "@rozed_guide_pattern_title_1");
  // Just past the 1.5 s pause, so one slide has begun and has hardly moved.
  driver_.TickFor(1.55);  // the pause, then the slide starts
  EXPECT_EQ(begins,
            std::vector<std::string>{"Pattern_Column"});  // the first slide brings the second
  EXPECT_EQ(popup->Title->Text(), "@rozed_guide_pattern_title_1");
  // About halfway through the 0.5 s slide, the picture must be between its start on the right and
  // its resting place at 0.
  driver_.TickFor(0.2);
  const float x = popup->Target->GetTransform()->LocalPosition().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 600.0f);
  EXPECT_EQ(popup->Title->Text(), "@rozed_guide_pattern_title_1");  // it waits for the slide
  // About 2.15 s in all, past the slide's end at 2.0 s, so the picture rests and the title has
  // changed.
  driver_.TickFor(0.4);
  EXPECT_FLOAT_EQ(popup->Target->GetTransform()->LocalPosition().x, 0.0f);
  EXPECT_EQ(popup->Title->Text(), "@rozed_guide_pattern_title_2");
  // The later slides begin at about 3.5, 5.5 and 7.5 s. The fourth wraps round to the first
  // picture, and the title goes back to 1 with it.
  driver_.TickFor(6.0);  // three more cycles of a 1.5 s pause and a 0.5 s slide
  EXPECT_EQ(begins, (std::vector<std::string>{"Pattern_Column", "Pattern_Diagonal",
                                              "Pattern_Corners", "Pattern_Row"}));
  EXPECT_EQ(popup->Title->Text(), "@rozed_guide_pattern_title_1");

  // Its OK closes it, and the loop ends.
  eng::SceneObject* ok = popup->GetSceneObject()->FindChild("Button_Pattern_Guide_OK");
  ASSERT_NE(ok, nullptr);
  ok->GetComponent<eng::Button>()->Press();
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<UI_Rozed_Guide_Pattern_01_Popup>(eUILayer::BASE),
            nullptr);
  EXPECT_FALSE(popup->IsScrolling());
  // Twice the length of a pause, so a loop still alive would have begun a fifth slide.
  driver_.TickFor(3.0);
  EXPECT_EQ(begins.size(), 4u);
}

TEST_F(RozedGuidesTest, APopupWithOnePictureSlidesItAgainAndOneClosedByItsCallbackStops) {
  auto* popup = UIManager::Instance()->Add<UI_Rozed_Guide_Pattern_01_Popup>("g-pattern");
  // Pictures and keys are both cut to one, so the next picture is the same one again.
  popup->SourceTexture.resize(1);
  popup->TitleKey.resize(1);
  std::vector<std::string> begins;
  popup->BeginCallback = [&] { begins.push_back(popup->Next->GetSprite()->Name()); };
  // Slides begin at about 1.5 and 3.5 s; a third would come only at 5.5 s.
  driver_.TickFor(3.9);
  EXPECT_EQ(begins, (std::vector<std::string>{"Pattern_Row", "Pattern_Row"}));

  // An ObjPtr notices that its object was destroyed, which a plain pointer can't tell.
  eng::ObjPtr<UI_Rozed_Guide_Pattern_01_Popup> alive(popup);
  // The popup is removed from inside its own slide loop, which must cope with losing its owner.
  // The 2.5 s that follow reach the slide due at about 5.5 s.
  popup->BeginCallback = [&] { UIManager::Instance()->Remove(alive.Get(), true); };
  driver_.TickFor(2.5);
  EXPECT_FALSE(alive.IsAlive());
}

TEST_F(RozedGuidesTest, TheTitleFollowsThePictureShownWhateverTheLengthOfTheKeyList) {
  struct Case {
    std::size_t pictures, keys;
    std::vector<std::string> titles;  // after each of the first four slides
  };
  const std::string k = "@rozed_guide_pattern_title_";
  // Pictures wrap round, while a key index past the end stays on the last key. With 4 pictures and
  // 2 keys, the slides show pictures 2, 3, 4 and 1, giving titles 2, 2, 2 and 1; wrapping the keys
  // would give title 1 for picture 3.
  for (const Case& c : std::vector<Case>{
           {2, 4, {k + "2", k + "1", k + "2", k + "1"}},
           {4, 2, {k + "2", k + "2", k + "2", k + "1"}},
       }) {
    SCOPED_TRACE(std::to_string(c.pictures) + " pictures, " + std::to_string(c.keys) + " keys");
    auto* popup = UIManager::Instance()->Add<UI_Rozed_Guide_Pattern_01_Popup>("g-pattern");
    popup->SourceTexture.resize(c.pictures);
    popup->TitleKey.resize(c.keys);
    std::vector<std::string> titles;
    popup->EndCallback = [&] {
      // Sets the title before reading it, so the result doesn't depend on whether the popup
      // updates it before or after this callback.
      popup->SetTitle();
      titles.push_back(popup->Title->Text());
    };
    // The slides end at about 2, 4, 6 and 8 s, so exactly four titles are recorded.
    driver_.TickFor(8.05);  // four cycles of a 1.5 s pause and a 0.5 s slide
    EXPECT_EQ(titles, c.titles);
    // The callback refers to this pass's titles and popup, so the popup must be gone before the
    // next pass begins.
    UIManager::Instance()->Remove(popup, true);
    driver_.Tick();
  }
}

}  // namespace
