// What the board gives back beside the card as the rules' events arrive: the score popups at
// the top, on the cells and under the bingo button; the vibrations of the double-score
// countdown; the random pitch of each ball drop; and the clipped gauge image that shows a
// progress from the left.
#include "rozed_fixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "appcore/services/manager_haptic.h"
#include "appcore/settings/settings_game.h"
#include "data/tables/haptic_ports.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/session/rozed/delegator_on_change_progress.h"
#include "games/session/rozed/icon_ui_item.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "games/session/rozed/rozed_tutorial_port.h"
#include "games/session/rozed/ui_item.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_board_spotlight.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/ui_rozed_item_guide.h"
#include "games/session/rozed/wild_ui_skill.h"
#include "games/session/tutorial/in_game_ports.h"
#include "games/session/widgets/game_widgets.h"
#include "ui/kit/manager_sound.h"

namespace {

using namespace rozed_fixture;
namespace GD = ::Game::Rozed::GameData;
using ScoreType = GD::RozedScoreType;
using Change = R::Score_On_Change::Type;

// Every haptic key the haptic manager was asked to play, in order.
class HapticKeys : public Game::IHapticDataTable {
 public:
  // Grows for the whole test unless a test clears it, so the counts taken from it are running
  // totals.
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    // No row is returned, since the tests count the requests and need no haptic data to come back.
    return std::nullopt;
  }
};

// Opens the shipped board through the UI manager and drives it by two routes: events dispatched on
// the router, and times written into the shared cache, which the board reads in SetTimes. What
// comes back is read from the scene, the sound manager and the recorded haptic keys.
class BoardFeedbackTest : public RozedTest {
 protected:
  void BeforeBundle() override {
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    Template("g-fx-correct", "Fx_Correct", [] { return eng::SceneObject::Create("Fx_Correct"); });
    // The tests below depend on these numbers: a drop's pitch may run from 1 - 0.2 = 0.8 to 1 +
    // 0.3 = 1.3, and a popup stands 60 above its cell or 40 below the bingo button.
    Settings<GD::RozedGameSetting>(
        R"({"UpPitch": 0.3, "DownPitch": -0.2, "ShowScoreType": 2, "ShowRozedButtonScore": true,)"
        R"("BoardScorePosOffet": {"x": 0, "y": 60, "z": 0}, "RozedScorePosOffet": {"x": 0, "y": -40, "z": 0}})");
  }
  void SetUp() override {
    RozedTest::SetUp();
    haptics = std::make_shared<HapticKeys>();
    Game::HapticPorts::SetHapticDataTable(haptics);
    Game::Manager_Haptic::Instance().Enabled = true;
    settings = GD::RozedGameSetting::Instance();
    ASSERT_NE(settings, nullptr);
    router = std::make_shared<Corvel::GameLogic::Router_Game_Event>();
    // Opening it through the manager also lets the tutorial port find it, as the corner focus test
    // needs.
    board = UIManager::Instance()->AddWithParam<RUI::UI_Rozed_Gameboard>(
        "g-board", [](UIParams& params) { params.Set(RUI::UI_Rozed_Gameboard::Version, 5); });
    ASSERT_NE(board, nullptr);
    board->BoardScorePrefab = "g-score";
    // The router has to be connected before the card is dispatched below, or the board would miss
    // the event that fills its cells.
    board->SetEventRouter(router);
    cache = std::make_shared<R::GameCache>();
    cache->LimitTimeMs = 120000;
    board->SetGameCache(cache);
    // The card holds 1 to 25, column by column.
    R::Board_On_Init init;
    // The tile at index i gets number i + 1 and starts unmarked, so the daubs of number 8 used
    // below hit a cell and number 99 hits none.
    for (int32_t i = 0; i < 25; ++i) init.TileList.emplace_back(i + 1, false);
    router->Dispatch(init);
    // Registered by name so that the drop shows up among the playing effects, where LastDropPitch
    // looks for it.
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_ROZED_BALLDROP");
  }
  void TearDown() override {
    // The table is installed globally, so it is taken out again before the base fixture closes
    // down.
    Game::HapticPorts::SetHapticDataTable(nullptr);
    RozedTest::TearDown();
  }

  // The score popups shown right under a parent.
  static std::vector<Corvel::App::UI_Rozed_Score*> PopupsUnder(eng::SceneObject* parent) {
    // Looks at direct children only and skips inactive ones, so a popup that has closed does not
    // count even if its object is still there. The result keeps child order, oldest popup first.
    std::vector<Corvel::App::UI_Rozed_Score*> shown;
    for (int i = 0; i < parent->ChildCount(); ++i) {
      eng::SceneObject* child = parent->GetChild(i);
      auto* popup = child->GetComponent<Corvel::App::UI_Rozed_Score>();
      if (popup && child->ActiveSelf()) shown.push_back(popup);
    }
    return shown;
  }
  // Each popup as "<text>" with "+" when the positive look shows and "-" when the other does.
  static std::string Looks(const std::vector<Corvel::App::UI_Rozed_Score*>& popups) {
    // The text is read from the first label whichever look shows, so a loss of 50 gives "-50-":
    // the text "-50" and then the mark of the negative look. Several popups are joined by commas,
    // as in "100+,80+".
    std::string text;
    for (auto* popup : popups) {
      if (!text.empty()) text += ",";
      text += Shown(popup->texts[0]);
      if (popup->texts[0]->GetSceneObject()->ActiveSelf()) text += "+";
      if (popup->texts[1]->GetSceneObject()->ActiveSelf()) text += "-";
    }
    return text;
  }
  // The value is the number daubed, which picks the cell. The amount a popup shows is curr minus
  // pre, so callers choose those two for the text they expect.
  void Score(Change type, int32_t value, int32_t pre, int32_t curr) {
    R::Score_On_Change e;
    e.ChangeType = type;
    e.Value = value;
    e.Pre = pre;
    e.Curr = curr;
    router->Dispatch(e);
  }
  // The vibrations of the double-score countdown asked for so far.
  std::size_t CountdownVibrations() const {
    return static_cast<std::size_t>(
        std::count(haptics->keys.begin(), haptics->keys.end(), "InGame_Rozed_Count_x2_321s"));
  }
  // The pitch of the ball-drop sound that started last.
  static float LastDropPitch() {
    // The search runs from the back because the newest sound stands last in the list. The failure
    // macro does not leave the function, hence the 0 returned after it.
    auto effects = Corvel::UIKit::Manager_Sound::Instance().PlayingEffects();
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
      if ((*it)->Code() == "S_ROZED_BALLDROP") return (*it)->Pitch();
    }
    ADD_FAILURE() << "no ball-drop sound plays";
    return 0.0f;
  }

  std::shared_ptr<HapticKeys> haptics;
  std::shared_ptr<GD::RozedGameSetting> settings;
  std::shared_ptr<Corvel::GameLogic::Router_Game_Event> router;
  RUI::UI_Rozed_Gameboard* board = nullptr;
  std::shared_ptr<R::GameCache> cache;
};

TEST_F(BoardFeedbackTest,
       ScorePopupsShowTheChangeAtTheTopOnItsCellOrUnderTheBingoButtonAsTheSettingsSay) {
  struct Case {
    const char* name;
    ScoreType where;
    bool underButton;
    Change type;
    int32_t value, pre, curr;
    const char* top;
    const char* cell;    // on the cell of number 8
    const char* button;  // under the bingo button
  };
  // The amounts follow from pre and curr: 250 - 100 gives 150, 200 - 250 gives -50, 1200 - 200
  // gives 1000 and 1100 - 1200 gives -100. Bingo results have no cell, so their second popup goes
  // under the button, and a number off the card leaves just the popup at the top.
  const std::vector<Case> cases{
      {"daub, both", ScoreType::Both, true, Change::Daub, 8, 100, 250, "150+", "150+", ""},
      {"miss, both", ScoreType::Both, true, Change::Miss, 8, 250, 200, "-50-", "-50-", ""},
      {"bingo, both", ScoreType::Both, true, Change::Rozed, 0, 200, 1200, "1000+", "", "1000+"},
      {"bingo without the button's popup", ScoreType::Both, false, Change::Rozed, 0, 200, 1200,
       "1000+", "", ""},
      {"wrong bingo, board only", ScoreType::Board, true, Change::NoBigno, 0, 1200, 1100, "", "",
       "-100-"},
      {"daub, board only", ScoreType::Board, true, Change::Daub, 8, 100, 250, "", "150+", ""},
      {"daub, top only", ScoreType::Top, true, Change::Daub, 8, 100, 250, "150+", "", ""},
      {"daub of a number off the card", ScoreType::Both, true, Change::Daub, 99, 100, 250, "150+",
       "", ""},
  };
  eng::SceneObject* cell = board->CellOf(8)->GetSceneObject();
  eng::SceneObject* button = board->RozedButton->GetSceneObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings object is shared with the board and changed between events, so the board must
    // read it when a score arrives and not keep a copy from its set-up.
    settings->ShowScoreType = c.where;
    settings->ShowRozedButtonScore = c.underButton;
    Score(c.type, c.value, c.pre, c.curr);
    // The score text follows curr in every case, including those that open no popup at the top.
    EXPECT_EQ(Shown(board->ScoreText), std::to_string(c.curr));
    const auto top = PopupsUnder(board->ScoreRoot.Get());
    const auto onCell = PopupsUnder(cell);
    const auto underButton = PopupsUnder(button);
    EXPECT_EQ(Looks(top), c.top);
    EXPECT_EQ(Looks(onCell), c.cell);
    EXPECT_EQ(Looks(underButton), c.button);
    // These positions are local to the cell or button the popup hangs under and come from the two
    // offsets in the fixture's settings.
    for (auto* popup : onCell)
      EXPECT_EQ(popup->GetTransform()->LocalPosition(), eng::Vector3(0, 60, 0));
    for (auto* popup : underButton)
      EXPECT_EQ(popup->GetTransform()->LocalPosition(), eng::Vector3(0, -40, 0));
    // Each closes at the end of its animation.
    for (const auto& shown : {top, onCell, underButton}) {
      // No frame runs in this test, so the end of the animation is reported by hand. The checks
      // that follow also make sure that no popup is carried into the next case.
      for (auto* popup : shown) popup->OnEndAnimation();
    }
    EXPECT_TRUE(PopupsUnder(board->ScoreRoot.Get()).empty());
    EXPECT_TRUE(PopupsUnder(cell).empty());
    EXPECT_TRUE(PopupsUnder(button).empty());
  }
}

TEST_F(BoardFeedbackTest, PopupsStayUntilTheirAnimationEndsAndNoneOpensInImmediateMode) {
  settings->ShowScoreType = ScoreType::Both;
  eng::SceneObject* cell = board->CellOf(8)->GetSceneObject();
  // Two daubs on the same cell with no animation ending between them: 100 - 0 and 180 - 100 give
  // the two amounts.
  Score(Change::Daub, 8, 0, 100);
  Score(Change::Daub, 8, 100, 180);
  // Both stay open, newest last, until each one's animation ends.
  EXPECT_EQ(Looks(PopupsUnder(cell)), "100+,80+");
  // The list is fetched again for each step, because closing the oldest popup moves the next one
  // to index 0.
  PopupsUnder(cell)[0]->OnEndAnimation();
  EXPECT_EQ(Looks(PopupsUnder(cell)), "80+");
  PopupsUnder(cell)[0]->OnEndAnimation();
  // The popups at the top are separate objects from those on the cell, so closing the cell's pair
  // leaves both of these open.
  EXPECT_EQ(Looks(PopupsUnder(board->ScoreRoot.Get())), "100+,80+");
  for (auto* popup : PopupsUnder(board->ScoreRoot.Get())) popup->OnEndAnimation();
  // A continued game catching up: the score follows, no popup opens.
  board->OnEvent(true);
  Score(Change::Daub, 8, 180, 300);
  Score(Change::Rozed, 0, 300, 1300);
  EXPECT_EQ(Shown(board->ScoreText), "1300");
  EXPECT_TRUE(PopupsUnder(board->ScoreRoot.Get()).empty());
  EXPECT_TRUE(PopupsUnder(cell).empty());
  EXPECT_TRUE(PopupsUnder(board->RozedButton->GetSceneObject()).empty());
  board->OnEvent(false);
  // Just this change of 100 appears: the popups held back in immediate mode are dropped and do not
  // open once it ends.
  Score(Change::Daub, 8, 1300, 1400);
  EXPECT_EQ(Looks(PopupsUnder(cell)), "100+");
}

TEST_F(BoardFeedbackTest, TheDoubleScoreCountdownVibratesOnceAtEachOfThreeTwoAndOne) {
  // Stands for one step of the rules: it writes the time left of the ten-second effect and has the
  // board read it.
  auto at = [&](int32_t remainMs) {
    cache->ItemRemainTimes.Set(R::ItemType::BonusScore,
                               R::GameCache::ItemDuration{remainMs, 10000});
    board->SetTimes();
  };
  std::vector<std::size_t> counts;
  // The shown second is rounded down, so 3999 and 3500 both show 3, and just the first of them
  // vibrates. The values cover entering a second, staying in it and the end at 0, which is silent.
  for (int32_t remain : {4500, 3999, 3500, 2999, 2500, 1999, 1000, 999, 0}) {
    at(remain);
    counts.push_back(CountdownVibrations());
  }
  // Shown: 4, 3, 3, 2, 2, 1, 1, 0, 0.
  EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3, 3, 3, 3}));
  // With the entry still in the cache at 0 ms the label goes on showing its zero.
  EXPECT_EQ(Shown(board->SkillScoreText), "x2 0s");
}

TEST_F(BoardFeedbackTest, TheShippedFreeDaubBannerCountsDownOnItsBadgeAndVibratesAtThreeTwoOne) {
  ASSERT_NE(board->SkillWild, nullptr);
  EXPECT_FALSE(board->SkillWild->ActiveSelf()) << "the banner waits for a free daub";
  // The banner is switched off at this point, so the search has to include inactive children.
  auto* shown = board->SkillWild->GetComponentInChildren<eng::Label>(true);
  ASSERT_NE(shown, nullptr) << "the banner has no countdown";
  // The badge asks for a haptic key of its own, which keeps its count apart from that of the
  // double-score countdown.
  auto badgeVibrations = [&] {
    return std::count(haptics->keys.begin(), haptics->keys.end(), RZ::Wild_UI_Skill::kHaptic);
  };
  R::Operation_On_Begin begin;
  begin.ItemType = R::ItemType::FreeDaub;
  // The time left is in the cache before the begin event goes out, so the banner has a duration to
  // show as soon as it appears.
  cache->ItemRemainTimes.Set(R::ItemType::FreeDaub, R::GameCache::ItemDuration{6000, 6000});
  router->Dispatch(begin);
  std::vector<std::string> texts;
  std::vector<long> vibrations;
  for (int32_t remain : {4200, 3100, 2500, 1999, 1200, 400}) {
    cache->ItemRemainTimes.Set(R::ItemType::FreeDaub, R::GameCache::ItemDuration{remain, 6000});
    // SetTimes is not called here: a single frame is enough for the badge to read the new time by
    // itself.
    driver.Tick(1);
    texts.push_back(shown->Text());
    vibrations.push_back(static_cast<long>(badgeVibrations()));
  }
  EXPECT_TRUE(board->SkillWild->ActiveSelf());
  // The badge rounds up, unlike the double-score label: 4200 shows 5, 2500 shows 3 and 400 shows
  // 1. The second 2, from 1200, adds no vibration.
  EXPECT_EQ(texts, (std::vector<std::string>{"5", "4", "3", "2", "2", "1"}));
  EXPECT_EQ(vibrations, (std::vector<long>{0, 0, 1, 2, 2, 3}));
  // Mirrors how the effect ends: its time leaves the cache, and then the end event hides the
  // banner.
  cache->ItemRemainTimes.Remove(R::ItemType::FreeDaub);
  R::Operation_On_End end;
  end.ItemType = R::ItemType::FreeDaub;
  router->Dispatch(end);
  EXPECT_FALSE(board->SkillWild->ActiveSelf());
}

TEST_F(BoardFeedbackTest,
       TheDoubleScoreCountdownIsSilentWhileAFreeDaubOrAChosenBallRunsAndInImmediateMode) {
  auto at = [&](int32_t remainMs) {
    cache->ItemRemainTimes.Set(R::ItemType::BonusScore,
                               R::GameCache::ItemDuration{remainMs, 10000});
    board->SetTimes();
  };
  for (R::ItemType other : {R::ItemType::FreeDaub, R::ItemType::Choice}) {
    SCOPED_TRACE(std::string(rt::ToString(other)));
    // The keys are cleared for each effect, so the counts below start from zero on both passes.
    haptics->keys.clear();
    cache->ItemRemainTimes.Set(other, R::GameCache::ItemDuration{5000, 6000});
    // These times show 3, 2 and 1, which would give three vibrations if no other effect were
    // running.
    for (int32_t remain : {3500, 2500, 1500}) at(remain);
    EXPECT_EQ(CountdownVibrations(), 0u);
    // Once the other effect ends the countdown vibrates at the second it shows.
    cache->ItemRemainTimes.Remove(other);
    // 1400 shows the same second as the silent 1500 before it, yet it vibrates. A second passed in
    // silence must therefore not be noted as already announced.
    at(1400);
    EXPECT_EQ(CountdownVibrations(), 1u);
    // Still the second that has just vibrated, so the count stays at one.
    at(1300);
    EXPECT_EQ(CountdownVibrations(), 1u);
    // Lifts the countdown above three again, so the next pass does not begin on a second that has
    // already been announced.
    at(5000);
  }
  haptics->keys.clear();
  board->OnEvent(true);
  for (int32_t remain : {3500, 2500, 1500}) at(remain);
  EXPECT_EQ(CountdownVibrations(), 0u);
  // Immediate mode silences the vibration alone; the label keeps following the cache, with 1500 ms
  // shown as 1 s.
  EXPECT_EQ(Shown(board->SkillScoreText), "x2 1s");
}

TEST_F(BoardFeedbackTest, EachBallDropPlaysAtItsOwnPitchWithinTheSettingsSpread) {
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  sounds.AddSound("V_ROZED_BALL_30");
  // A fixed seed makes the thirty pitches the same on every run, so the checks on their spread
  // cannot fail by chance.
  eng::Random::InitState(11);
  std::vector<float> pitches;
  for (int32_t number = 1; number <= 30; ++number) {
    R::OnGenRozedBall e;
    e.Num = number;
    router->Dispatch(e);
    pitches.push_back(LastDropPitch());
    if (number == 30) {
      // The number's voice after it plays at the normal pitch.
      const auto effects = sounds.PlayingEffects();
      ASSERT_FALSE(effects.empty());
      // The voice starts after the drop and so stands last in the list; its pitch of 1 shows that
      // the random pitch stays with the drop sound.
      EXPECT_EQ(effects.back()->Code(), "V_ROZED_BALL_30");
      EXPECT_FLOAT_EQ(effects.back()->Pitch(), 1.0f);
    }
    sounds.Stop(false);
  }
  // The bounds are 1 plus DownPitch and 1 plus UpPitch, with a small margin for float rounding.
  for (float pitch : pitches) {
    EXPECT_GE(pitch, 0.8f - 1e-6f);
    EXPECT_LE(pitch, 1.3f + 1e-6f);
  }
  // Staying inside the bounds is not enough: a fixed or narrow pitch would pass that. The thirty
  // drops must also reach well below and well above the normal pitch.
  const auto [low, high] = std::minmax_element(pitches.begin(), pitches.end());
  EXPECT_LT(*low, 0.95f);
  EXPECT_GT(*high, 1.15f);
  // A few equal values among the thirty are tolerated, but one pitch reused for many drops is not.
  EXPECT_GT(std::set<float>(pitches.begin(), pitches.end()).size(), 25u);

  // No spread: every drop at the normal pitch.
  settings->UpPitch = 0.0f;
  settings->DownPitch = 0.0f;
  for (int32_t number = 31; number <= 35; ++number) {
    R::OnGenRozedBall e;
    e.Num = number;
    router->Dispatch(e);
    EXPECT_FLOAT_EQ(LastDropPitch(), 1.0f);
    sounds.Stop(false);
  }
}

TEST_F(BoardFeedbackTest, TheClippedGaugeShowsItsProgressFromTheLeftAndStartsEmpty) {
  const std::string clip(RUI::Delegator_On_Change_Progress::ClipUvRight);
  // The extra property marks this material, so the test can tell later whether a gauge's own
  // material was derived from it.
  auto shared = std::make_shared<eng::Material>("UI_ClipGauge");
  shared->SetFloat("_Glow", 2.0f);
  // Two gauges of one asset draw with one material.
  auto gauge = [&](const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, board->GetSceneObject());
    auto* image = object->AddComponent<eng::RawImage>();
    // The image has its material before the delegator is added, so the delegator finds a shared
    // one to replace when it starts.
    image->SetMaterial(shared);
    return std::make_pair(image, object->AddComponent<RUI::Delegator_On_Change_Progress>());
  };
  auto [firstImage, first] = gauge("Gauge1");
  auto [secondImage, second] = gauge("Gauge2");
  // The clip value is the share cut off from the right, which is 1 minus the progress. An empty
  // gauge is fully clipped at 1, before any value has been set.
  EXPECT_FLOAT_EQ(firstImage->GetMaterial()->GetFloat(clip), 1.0f);
  // 0.25 leaves 0.75 clipped and 0.9 leaves 0.1. Two different values show that neither gauge
  // writes into the other's material.
  first->SetValue(0.25f);
  second->SetValue(0.9f);
  EXPECT_FLOAT_EQ(firstImage->GetMaterial()->GetFloat(clip), 0.75f);
  EXPECT_FLOAT_EQ(secondImage->GetMaterial()->GetFloat(clip), 0.1f);
  // Each keeps the rest of the asset's material, which itself stays unclipped.
  EXPECT_FLOAT_EQ(firstImage->GetMaterial()->GetFloat("_Glow"), 2.0f);
  // Checks that the property was not even added to the shared material; otherwise other images
  // drawn with that asset would be clipped as well.
  EXPECT_FALSE(shared->HasProperty(clip));

  // Bound to a slider as the layout binds it.
  auto* slider =
      eng::SceneObject::Create("Slider", board->GetSceneObject())->AddComponent<eng::Slider>();
  // The listener holds an object pointer and checks it at each call, so a slider that outlives the
  // gauge does not call into a destroyed component.
  const eng::ObjPtr<RUI::Delegator_On_Change_Progress> target(first);
  slider->OnValueChanged().AddListener([target](float value) {
    if (auto* d = target.Get()) d->OnChangeProgress(value);
  });
  slider->SetValue(1.0f);
  EXPECT_FLOAT_EQ(firstImage->GetMaterial()->GetFloat(clip), 0.0f);
  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(firstImage->GetMaterial()->GetFloat(clip), 0.5f);

  // An image on the default material gets one of its own.
  eng::SceneObject* plain = eng::SceneObject::Create("PlainGauge", board->GetSceneObject());
  auto* plainImage = plain->AddComponent<eng::RawImage>();
  // The test gives this image no material, so the one checked next must come from the delegator. A
  // progress of 0.4 clips 0.6.
  plain->AddComponent<RUI::Delegator_On_Change_Progress>()->SetValue(0.4f);
  ASSERT_NE(plainImage->GetMaterial(), nullptr);
  EXPECT_FLOAT_EQ(plainImage->GetMaterial()->GetFloat(clip), 0.6f);

  // Without a raw image it does nothing.
  eng::SceneObject* bare = eng::SceneObject::Create("Bare", board->GetSceneObject());
  // SetValue must return quietly here, and the check after it makes sure that no raw image was
  // added to make up for the missing one.
  bare->AddComponent<RUI::Delegator_On_Change_Progress>()->SetValue(0.5f);
  EXPECT_EQ(bare->GetComponent<eng::RawImage>(), nullptr);
}

// The shipped board whose opening sweep lights one pattern.
class BoardSweepTest : public BoardFeedbackTest {
 protected:
  // Replaces the base fixture's version without calling it, so the game code and settings
  // registration are repeated, while the effect template and the pitch and popup settings of the
  // base are not set up.
  void BeforeBundle() override {
    Corvel::BuildScript::Settings_Game::Instance()->Code = "Rozed";
    GD::RegisterRozedSettingsAssets();
    // A single pattern with no delays and a wait of 200 ms keeps the sweep short and gives it one
    // lit state to look at.
    Settings<GD::RozedGameSetting>(
        R"({"Info_Patten_AnimList": [{"Patten": "Pattern_Diagonal", "Order": 1, "StartDelayMs": 0,)"
        R"("PerDelyMs": 0, "WaitMs": 200, "EndDelayMs": 0}]})");
  }
  // Each cell of the card as "" (off), "dim", or "dim+light+color<c>".
  std::vector<std::string> Looks() const {
    // Hides the base fixture's Looks for popups. Every active colour is appended, so a cell lit in
    // two colours at once would not match the expected text.
    std::vector<std::string> looks;
    for (int32_t index = 0; index < 25; ++index) {
      auto* spotlight = board->Cell(index)->Spotlight.Get();
      std::string look = spotlight->Dim->ActiveSelf() ? "dim" : "";
      if (spotlight->Light->ActiveSelf()) look += "+light";
      for (std::size_t c = 0; c < spotlight->Color.size(); ++c)
        if (spotlight->Color[c]->ActiveSelf()) look += "+color" + std::to_string(c);
      looks.push_back(look);
    }
    return looks;
  }
};

TEST_F(BoardSweepTest, TheOpeningSweepDimsTheShippedCardAndLightsThePatternInItsColumnsColours) {
  // The pattern's value lists cell indexes. With five cells to a column, 0, 6 and 12 fall in the
  // first, second and third columns, which is where color0, color1 and color2 come from.
  Constants(R"([{"Key":"Pattern_Diagonal","Value":"0,6,12"}])");
  for (int32_t index = 0; index < 25; ++index) {
    ASSERT_NE(board->Cell(index), nullptr);
    ASSERT_NE(board->Cell(index)->Spotlight, nullptr) << "the shipped cell has no highlight";
  }
  EXPECT_EQ(Looks(), std::vector<std::string>(25, ""));
  board->Effects->PlayRozedBoardAnim();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return Looks()[12] != "dim"; }, 5.0));
  std::vector<std::string> expected(25, "dim");
  expected[0] = "dim+light+color0";
  expected[6] = "dim+light+color1";
  expected[12] = "dim+light+color2";
  EXPECT_EQ(Looks(), expected);
  // Once the sweep reports that it is over, the dimming and the lights must be gone from all 25
  // cells.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !board->Effects->IsBoardAnimPlaying(); }, 5.0));
  EXPECT_EQ(Looks(), std::vector<std::string>(25, ""));
}

TEST_F(BoardFeedbackTest, TheShippedCardIsLaidOutAtSetUpAndTheCornerFocusShowsOnlyWhenAsked) {
  // Before any frame: the cells of each column stand one under the other, and the columns
  // side by side.
  std::set<std::pair<int, int>> places;
  // No frame is run first, so the layout must be complete once the board has been opened.
  // Positions are rounded to whole units, and cells lying on top of each other would merge in the
  // set and make it smaller than 25.
  for (int32_t index = 0; index < 25; ++index) {
    ASSERT_NE(board->Cell(index), nullptr);
    const eng::Vector3 at = board->Cell(index)->GetTransform()->Position();
    places.emplace(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  }
  EXPECT_EQ(places.size(), 25u) << "every cell has a place of its own";
  ASSERT_NE(board->FocusGroup, nullptr);
  EXPECT_FALSE(board->FocusGroup->ActiveInHierarchy());
  // A tutorial step asks for the corner.
  RZ::RegisterRozedTutorialPort();
  // Goes the whole way a tutorial step does: the port finds the open board through the UI manager
  // and matches the message by its name.
  ASSERT_EQ(Corvel::Data::Tutorial::RozedTutorialPort()->CallBoard("FocusCorner"),
            Corvel::Data::Tutorial::IRozedTutorialPort::BoardCall::Done);
  EXPECT_TRUE(board->FocusGroup->ActiveInHierarchy());
}

TEST_F(BoardFeedbackTest, TheShippedBoardsEffectsTooltipAndRefusalShow) {
  // The daub effect stands over the card, at the cell.
  board->Effects->FxMarkCorrect = "g-fx-correct";
  // Index 7 is an arbitrary cell; what counts is that the effect ends up at its position although
  // it hangs under another object.
  RZ::UI_Rozed_Board* cell = board->Cell(7);
  board->Effects->PlayFxMarkCorrect(cell);
  eng::SceneObject* layer = board->Effects->RozedTileFxRoot.Get();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->ChildCount(), 1);
  eng::SceneObject* effect = layer->GetChild(0);
  // Compares just the start of the name, so an instance whose name has something appended still
  // passes.
  EXPECT_EQ(effect->Name().rfind("Fx_Correct", 0), 0u);
  EXPECT_TRUE(effect->ActiveInHierarchy());
  EXPECT_EQ(effect->GetTransform()->Position(), cell->GetTransform()->Position());
  // The tooltip's body shows once both item slots have waited.
  RUI::UI_Rozed_ItemGuide* guide = board->UIBottomItemGuide.Get();
  ASSERT_NE(guide, nullptr);
  ASSERT_EQ(guide->GuideType(), RUI::UI_Rozed_ItemGuide::eGuideType::Tooltip);
  ASSERT_NE(guide->CurrentGuide()->Extra, nullptr);
  EXPECT_FALSE(guide->CurrentGuide()->Extra->ActiveInHierarchy());
  // Both slots need an item before the tooltip's body opens, and it opens after a delay, hence the
  // wait that follows.
  guide->OnGenItem(0, R::ItemType::Choice);
  guide->OnGenItem(1, R::ItemType::FreeDaub);
  EXPECT_TRUE(driver.TickUntilWithin(
      [&] { return guide->CurrentGuide()->Extra->ActiveInHierarchy(); }, 5.0));
  // A bingo call that is refused shakes the button's default look, and back.
  Corvel::App::UI_Rozed_RozedButton* button = board->RozedButton.Get();
  eng::Transform* look = button->TrsDefault->GetTransform();
  button->PlayNoRozed();
  // The first wait proves that the look has moved. Without it the second would pass at once, as
  // the look starts at 0.
  EXPECT_TRUE(driver.TickUntilWithin([&] { return look->LocalPosition().x != 0.0f; }, 5.0));
  EXPECT_TRUE(driver.TickUntilWithin([&] { return look->LocalPosition().x == 0.0f; }, 5.0));
}

TEST_F(BoardFeedbackTest, SetUpHidesTheFullMarkersAndFeedsTheFreeDaubBadge) {
  // A second board, built by hand beside the fixture's, so that the badge can be put in place
  // before the board is set up.
  eng::SceneObject* root = RZ::Templates::Board(TestPieces());
  auto* fresh = root->GetComponent<RUI::UI_Rozed_Gameboard>();
  auto* badge = eng::SceneObject::Create("Wild_UI_Skill", root)->AddComponent<RZ::Wild_UI_Skill>();
  badge->TimeText = LabelUnder(badge->GetSceneObject(), "Time");
  // Must be assigned before OnEnter and SetGameCache, the calls this test relies on to connect the
  // badge to the cache.
  fresh->Wild_UI_Skill = badge;
  fresh->Params.emplace();
  fresh->Params->Set(RUI::UI_Rozed_Gameboard::Version, 5);
  fresh->OnEnter();
  EXPECT_FALSE(fresh->Effects->EnergyFull[0]->ActiveSelf());

  auto freshCache = std::make_shared<R::GameCache>();
  // 2500 ms is rounded up to 3, so the first frame already shows a second that vibrates.
  freshCache->ItemRemainTimes.Set(R::ItemType::FreeDaub, R::GameCache::ItemDuration{2500, 6000});
  fresh->SetGameCache(freshCache);
  auto badgeVibrations = [&] {
    return std::count(haptics->keys.begin(), haptics->keys.end(), RZ::Wild_UI_Skill::kHaptic);
  };
  driver.Tick(1);
  EXPECT_EQ(Shown(badge->TimeText), "3");
  EXPECT_EQ(badgeVibrations(), 1);
  // While a continued game catches up the badge counts without vibrating.
  fresh->OnEvent(true);
  // 1500 ms shows 2, which would normally vibrate. The count staying at 1 shows that the board
  // passes immediate mode on to its badge.
  freshCache->ItemRemainTimes.Set(R::ItemType::FreeDaub, R::GameCache::ItemDuration{1500, 6000});
  driver.Tick(1);
  EXPECT_EQ(Shown(badge->TimeText), "2");
  EXPECT_EQ(badgeVibrations(), 1);
}

TEST_F(BoardFeedbackTest, AnItemsEffectsAreOffWhenItsViewIsEnabledAndRestartWhenTheItemIsShown) {
  eng::SceneObject* root = RZ::Templates::Item();
  auto* item = root->GetComponent<RUI::UI_Item>();
  std::vector<eng::ParticleSystem*> effects;
  // The list is optional and is created here; the end of the test resets it to cover an item that
  // has none.
  item->ParticleSystems.emplace();
  for (int i = 0; i < 2; ++i) {
    auto* effect = eng::SceneObject::Create("Fx" + std::to_string(i), root)
                       ->AddComponent<eng::ParticleSystem>();
    effects.push_back(effect);
    item->ParticleSystems->push_back(effect);
  }
  item->ParticleSystems->push_back(nullptr);  // an empty entry is skipped
  auto shown = [&] {
    std::string states;
    for (auto* effect : effects) states += effect->GetSceneObject()->ActiveSelf() ? "on " : "off ";
    return states;
  };
  // Switching the object off and on runs its enabling step, which is where the effects are turned
  // off.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(shown(), "off off ");
  R::OnGenItem gen;
  gen.Uid = 3;
  gen.SlotIndex = 0;
  gen.ItemType = R::ItemType::BonusTime;
  // Opening the item must switch the effects' objects on and also start them, so both are checked.
  item->Open(board, gen);
  EXPECT_EQ(shown(), "on on ");
  for (auto* effect : effects) EXPECT_TRUE(effect->IsPlaying());
  // Given back to the pool and taken again: off until its next item is shown.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(shown(), "off off ");
  // An asset without effects opens as well.
  item->ParticleSystems.reset();
  item->Open(board, gen);
  // With the effect list gone Open must still run to its end, which shows in the icon chosen for
  // the item's type.
  EXPECT_EQ(item->CurrentIcon()->GetSceneObject()->Name(), "Icon_BonusTime");
}

}  // namespace
