// The golden-key tower: its gauge share and unclamped count, its rows and round markers, the
// carpet that slides up to a collectable round, the parallax layers, and a reused popup.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "events/popups/scrolled_multi_event_popups.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace golden_key_popup_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup::Key_UI_Multi_Event_Popup_Golden;
using Corvel::UI::Popup::Prize_UI_Multi_Event_Popup_Golden_Keyr_Round;
using KeyRoundState = Corvel::UI::Popup::Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, float height) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0},
                                                     {100, height});
  return object;
}

// The piece heights registered here are the source of the numbers in the tests: 100 for the top
// piece, 200 for each round row and 50 for the bottom piece.
class GoldenKeyTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    Template("g-top", "Top", [] { return Sized("Top", nullptr, 100); });
    Template("g-mid", "Mid", [] {
      eng::SceneObject* row = Sized("Mid", nullptr, 200);
      auto* unit = row->AddComponent<Corvel::UI::Popup::Event::RoundUnit>();
      auto* box =
          Sized("KeyBox", row, 50)->AddComponent<Prize_UI_Multi_Event_Popup_Golden_Keyr_Round>();
      box->ImageBox = eng::ObjPtr<eng::Image>(
          Sized("Image", box->GetSceneObject(), 50)->AddComponent<eng::Image>());
      box->OpenFx = eng::ObjPtr<eng::SceneObject>(Sized("OpenFx", box->GetSceneObject(), 50));
      // The entries are out of order and round 3 has none. A lookup by position would give round 1
      // the wrong picture, and the fallback for round 3 can be recognised as the entry of round 2,
      // which is listed first.
      box->Icons = {{2, "s-closed-2", "s-open-2"}, {1, "s-closed-1", "s-open-1"}};
      // The row holds its prize through the base type, so a test that needs the key box has to
      // cast it back.
      unit->uIRoundPrizeList.RoundPrize =
          eng::ObjPtr<Corvel::UI::Popup::Prize_UI_Base_Multi_Event_Popup_Round>(box);
      return row;
    });
    Template("g-bottom", "Bottom", [] { return Sized("Bottom", nullptr, 50); });
    Template("g-key", "Key", [] { return KeyPopupObject(); });
    // With its full-progress clip beside the window's own open clip.
    Template("g-key-full", "KeyFull", [] {
      // Starts from the same object as g-key and adds only the animator and the two names, so both
      // templates share one wiring.
      eng::SceneObject* root = KeyPopupObject();
      auto controller = std::make_shared<eng::AnimatorController>("Key");
      controller->AddState("Key_Idle", nullptr);
      auto full = std::make_shared<eng::AnimationClip>("Key_Full");
      // The value stays at 0 throughout; the curve serves to make the clip 0.3 s long.
      full->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                     eng::AnimationCurve::Linear(0, 0, 0.3f, 0));
      // The clip name and the state name differ on purpose: the popup reports the clip name as its
      // open clip, while the animator is asked for the state name, and a mix-up of the two would
      // show.
      controller->AddState("Key_Full_State", full);
      root->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
      auto* popup = root->GetComponent<Key_UI_Multi_Event_Popup_Golden>();
      popup->ProgressFullAnimationClipName = "Key_Full";
      popup->ProgressFullAnimationStateName = "Key_Full_State";
      return root;
    });
    // Each sprite guid needs two registrations that agree: the asset map leads from the guid to a
    // path below the resources folder, and the registry holds the sprite under the part after that
    // folder. The sprite is named after its guid so that a test can tell which one is shown.
    for (const char* guid : {"s-closed-1", "s-open-1", "s-closed-2", "s-open-2"}) {
      map_.AddModify(guid,
                     AssetDataMP{std::string("assets/resources/Sprites/") + guid, "", "", false});
      auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4});
      sprite->SetName(guid);
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(std::string("Sprites/") + guid, sprite);
    }
    Ready();
    UIManager::Instance();
  }

  // Static because the template lambdas capture nothing and so have no object to call it on.
  static eng::SceneObject* KeyPopupObject() {
    eng::SceneObject* root = Stretched("Key");
    auto* popup = root->AddComponent<Key_UI_Multi_Event_Popup_Golden>();
    eng::SceneObject* scroll = Stretched("Scroll");
    scroll->SetParent(root);
    auto* view = scroll->AddComponent<eng::ScrollView>();
    eng::SceneObject* content = Sized("Content", scroll, 4000);
    view->SetContent(content->GetComponent<eng::LayoutRect>());
    popup->Scroll = eng::ObjPtr<eng::ScrollView>(view);
    eng::SceneObject* gauge = Sized("Gauge", content, 10);
    popup->GaugeRoot = eng::ObjPtr<eng::LayoutRect>(gauge->GetComponent<eng::LayoutRect>());
    eng::SceneObject* marker = Sized("Marker", gauge, 4);
    // The popup's boundary markers are expected to keep this x of 7 and to be active although this
    // one starts inactive. It lies under the gauge, so marker heights count from the gauge's
    // bottom.
    marker->GetComponent<eng::LayoutRect>()->SetAnchoredPosition({7, 0});
    marker->SetActive(false);
    popup->GaugeMarker = eng::ObjPtr<eng::LayoutRect>(marker->GetComponent<eng::LayoutRect>());
    popup->CarpetRoot =
        eng::ObjPtr<eng::LayoutRect>(Sized("Carpet", content, 20)->GetComponent<eng::LayoutRect>());
    // The background hangs on the root and not on the scrolled content, so it moves only when the
    // popup moves it. Its height of 3000 is used again in the parallax test.
    popup->BgArray = {
        eng::ObjPtr<eng::LayoutRect>(Sized("Bg", root, 3000)->GetComponent<eng::LayoutRect>())};
    popup->ProgressGaugeSlider =
        eng::ObjPtr<eng::Slider>(Sized("Slider", root, 10)->AddComponent<eng::Slider>());
    popup->ProgressText =
        eng::ObjPtr<eng::Label>(Sized("Text", root, 10)->AddComponent<eng::Label>());
    popup->Top = "g-top";
    popup->Mid = "g-mid";
    popup->Bottom = "g-bottom";
    return root;
  }

  // Every call applies event 60, so a test that loops over cases changes the same event before it
  // opens the popup again. The caller sets the running round's target directly, apart from the
  // fixed goal count of 10 in the round list.
  static void Master(int32_t rounds, int32_t currentRound, int32_t current, int32_t target) {
    S::Mission_Event master;
    master.eventIndex = 60;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.multiRoundMax = rounds;
    master.multiRoundCurrent = currentRound;
    master.currentValue = current;
    master.targetValue = target;
    S::ItemTypeValue gem;
    gem.type = S::REWARD_TYPE::GEM;
    gem.amount = 5;
    master.multiRoundRewards = {gem};
    std::vector<S::Reward_Multi_Event_Round_Goal> goals;
    for (int32_t round = 1; round <= rounds; ++round) {
      S::Reward_Multi_Event_Round_Goal goal;
      goal.round = round;
      goal.goalCount = 10;
      goals.push_back(goal);
    }
    master.multiRoundRewardsTotal = goals;
    Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
        master);
  }
  static Key_UI_Multi_Event_Popup_Golden* Open(const std::string& guid = "g-key") {
    UIParams params;
    params.Set("EventIndex", rt::Box(int32_t{60}));
    return UIManager::Instance()->Add<Key_UI_Multi_Event_Popup_Golden>(guid, eUILayer::BASE,
                                                                       &params);
  }
  static float CarpetY(Key_UI_Multi_Event_Popup_Golden* popup) {
    return popup->CarpetRoot->AnchoredPosition().y;
  }
};

TEST_F(GoldenKeyTest, TheGaugeClimbsAShareOfTheTowerAndTheCountIsNotClamped) {
  struct Case {
    const char* name;
    int32_t round, current, target;
    float ratio;
    const char* text;
  };
  // The share is the finished rounds plus the running round's progress, divided by all rounds.
  // Round 2 at 5/10 gives (1 + 0.5) / 3 = 0.5, and 12/10 in round 1 gives 1.2 / 3 = 0.4, so
  // progress above the goal is kept. A goal of 0 counts as one full round, (0 + 1) / 3.
  const Case cases[] = {
      {"HalfOfRoundTwo", 2, 5, 10, 0.5f, "5/10"},
      {"AboveTheGoal", 1, 12, 10, 0.4f, "12/10"},
      {"ZeroGoal", 1, 0, 0, 1.0f / 3.0f, "0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(3, c.round, c.current, c.target);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(popup->ProgressGaugeSlider->Value(), c.ratio, 1e-5);
    // In floating point 0 / 0 is not a number, so a zero goal must be handled before the division
    // or the slider would receive that value.
    EXPECT_FALSE(std::isnan(popup->ProgressGaugeSlider->Value()));
    EXPECT_EQ(popup->ProgressText->Text(), c.text);
    // The popup is removed and given two frames to finish closing, because the next case opens the
    // same guid.
    popup->Remove();
    driver_.Tick(2);
  }
}

TEST_F(GoldenKeyTest, TheTowerStacksItsRoundsDownwardWithAMarkerAtEachBoundary) {
  struct Case {
    const char* name;
    int32_t rounds;
    std::vector<float> markers;
  };
  // A tower of n rounds has n - 1 inner boundaries, one per row height of 200: three rounds give
  // 200 and 400, and a single round gives none.
  const Case cases[] = {{"ThreeRounds", 3, {200.0f, 400.0f}}, {"OneRound", 1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(c.rounds, 1, 3, 10);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<int32_t> rounds;
    // The rows are listed from the top of the tower down, so the highest round comes first: 3, 2,
    // 1.
    for (const auto& row : popup->Rounds()) rounds.push_back(row->uIRoundPrizeList.Round);
    std::vector<int32_t> expected;
    for (int32_t r = c.rounds; r >= 1; --r) expected.push_back(r);
    EXPECT_EQ(rounds, expected);
    std::vector<float> markers;
    for (const auto& marker : popup->Markers()) {
      markers.push_back(marker->AnchoredPosition().y);
      EXPECT_TRUE(marker->GetSceneObject()->ActiveSelf());
      EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, 7.0f);
    }
    EXPECT_EQ(markers, c.markers);
    // The gauge starts half a row above the bottom piece and spans the rows.
    EXPECT_FLOAT_EQ(popup->GaugeRoot->AnchoredPosition().y, 50.0f - 100.0f);
    // The height follows from the rows alone, 3 * 200 = 600 or 1 * 200 = 200; the top and bottom
    // pieces add nothing to it.
    EXPECT_FLOAT_EQ(popup->GaugeRoot->SizeDelta().y, 200.0f * c.rounds);
    popup->Remove();
    driver_.Tick(2);
  }
  // Opened again, the popup builds its tower from nothing.
  Master(3, 1, 3, 10);
  // The same guid has already been opened and removed twice, so any row left over from an earlier
  // opening would show up in the two counts that follow.
  auto* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Rounds().size(), 3u);
  // The top piece, three rows, the bottom piece, the gauge and the carpet.
  EXPECT_EQ(again->Scroll->Content()->GetSceneObject()->GetTransform()->ChildCount(), 7);
}

TEST_F(GoldenKeyTest, TheCarpetSlidesToTheCollectableRoundHalfASecondAfterOpeningOverOneSecond) {
  struct Case {
    const char* name;
    int32_t current;
    bool slides;
  };
  // At 4 of 10 there is nothing to collect and the carpet must stay where it is; at 10 of 10 it
  // must move.
  const Case cases[] = {{"NothingToCollect", 4, false}, {"GoalReached", 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(3, 1, c.current, 10);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    const float base = popup->GaugeBarPosY(0.0f);
    // Round 1 of 3 is the collectable one, so the slide ends where the gauge stands at a third of
    // its height. Both ends come from the popup's own GaugeBarPosY, which keeps the test
    // independent of the piece heights.
    const float next = popup->GaugeBarPosY(1.0f / 3.0f);
    EXPECT_FLOAT_EQ(CarpetY(popup), base);
    driver_.Tick(5);  // 0.5 s
    EXPECT_FLOAT_EQ(CarpetY(popup), base);
    // Now 1.3 s have passed, which is 0.8 s into the one-second slide, so the carpet must be
    // strictly between its two ends.
    driver_.Tick(8);
    if (c.slides) {
      EXPECT_GT(CarpetY(popup), base);
      EXPECT_LT(CarpetY(popup), next);
    }
    // At 2.3 s the slide, due to end at 1.5 s, is over. The check allows 5 percent of the distance
    // as tolerance.
    driver_.Tick(10);
    if (c.slides) {
      EXPECT_NEAR(CarpetY(popup), next, 0.05f * (next - base));
    } else {
      EXPECT_FLOAT_EQ(CarpetY(popup), base);
    }
    popup->Remove();
    driver_.Tick(2);
  }
}

TEST_F(GoldenKeyTest, TheBackgroundFollowsTheScrollSlowerThanTheRows) {
  Master(3, 2, 3, 10);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  driver_.Tick(2);
  // The background can travel by the canvas height minus its own 3000. For a canvas of 1000, say,
  // that is -2000: y is 0 at scroll position 0, -500 at 0.25 and -2000 at 1.
  const float canvas =
      UIManager::Instance()->GetCanvas(eUILayer::BASE)->GetLayoutRect()->GetRect().height;
  for (float v : {0.0f, 0.25f, 1.0f}) {
    SCOPED_TRACE(v);
    popup->Scroll->SetVerticalNormalizedPosition(v);
    // The update is called directly, so the background follows the new position without a whole
    // frame in between.
    popup->OnUpdate(0.0f);
    // The position is read back from the view, because the background has to match what the view
    // really holds, even if that is not exactly the value just set.
    const float shown = popup->Scroll->VerticalNormalizedPosition();
    // The inner clamp keeps the distance from the top between 0 and 1, so a position beyond either
    // end cannot push the background past its travel.
    const float expected = (canvas - 3000.0f) * (1.0f - std::clamp(1.0f - shown, 0.0f, 1.0f));
    EXPECT_NEAR(popup->BgArray[0]->AnchoredPosition().y, expected, 0.01f);
  }
}

TEST_F(GoldenKeyTest, APopupDestroyedWhileItsCarpetSlidesEndsQuietly) {
  Master(3, 1, 10, 10);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // At 0.8 s the half-second wait is over and the slide is 0.3 s along, so the popup is destroyed
  // while the carpet is moving.
  driver_.Tick(8);
  eng::DestroyImmediate(popup->GetSceneObject());
  // Two more seconds pass the point where the slide would have ended. Nothing may reach for the
  // carpet any more, and the popup pointer is no longer valid here.
  driver_.Tick(20);
  SUCCEED();
}

TEST_F(GoldenKeyTest, EachRowsKeyBoxIsOpenForAReceivedRoundAndClosedOtherwise) {
  // With round 2 of 3 running, the tower holds each state once: round 1 is received, round 2 is
  // current and round 3 is locked.
  Master(3, 2, 3, 10);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  struct Case {
    int32_t round;
    KeyRoundState state;
    const char* sprite;
    bool fx;
  };
  const Case cases[] = {
      {1, KeyRoundState::Received, "s-open-1", true},
      {2, KeyRoundState::Current, "s-closed-2", false},
      {3, KeyRoundState::Lock, "s-closed-2", false},  // no entry of its own: the first entry's
  };
  ASSERT_EQ(popup->Rounds().size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    // The top row comes first, so round r sits at index 3 - r: round 1 at index 2 and round 3 at
    // index 0. The size check above keeps these indexes in range.
    const auto& row = popup->Rounds()[static_cast<std::size_t>(3 - c.round)];
    // The cast yields null if the row holds another kind of prize, and the assertion below then
    // stops the test before the pointer is used.
    auto* box = dynamic_cast<Prize_UI_Multi_Event_Popup_Golden_Keyr_Round*>(
        row->uIRoundPrizeList.RoundPrize.Get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->BoundState(), c.state);
    ASSERT_TRUE(box->ImageBox->GetSprite());
    EXPECT_EQ(box->ImageBox->GetSprite()->Name(), c.sprite);
    EXPECT_EQ(box->OpenFx->ActiveSelf(), c.fx);
  }
}

TEST_F(GoldenKeyTest, AKeyBoxWithoutIconsOrImageKeepsItsPicture) {
  eng::SceneObject* object = Sized("Box", nullptr, 10);
  auto* box = object->AddComponent<Prize_UI_Multi_Event_Popup_Golden_Keyr_Round>();
  box->OpenFx = eng::ObjPtr<eng::SceneObject>(Sized("Fx", object, 10));
  // The box has neither an image nor icons at this point, so Init must pass over the picture and
  // still switch the effect on.
  box->Init(1, KeyRoundState::Received, 0, 10, {});
  EXPECT_TRUE(box->OpenFx->ActiveSelf());
  box->ImageBox = eng::ObjPtr<eng::Image>(Sized("Image", object, 10)->AddComponent<eng::Image>());
  // Now there is an image but still no icon entry to choose from. The image must stay empty, and
  // the effect that the first call switched on must go off.
  box->Init(1, KeyRoundState::Lock, 0, 10, {});
  EXPECT_FALSE(box->ImageBox->GetSprite());
  EXPECT_FALSE(box->OpenFx->ActiveSelf());
  eng::DestroyImmediate(object);
}

// An effect of the sound table, with a long built-in clip of its own.
void Effect(const std::string& code) {
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      "Sound/" + code, std::make_shared<eng::AudioClip>(code, 100000, 1, 1000));
  auto data = std::make_shared<Corvel::Data::SoundData>();
  data->Code = code;
  // This path must equal the name the clip was registered under, because it is the link from the
  // table entry to the clip.
  data->Path = "Sound/" + code;
  data->Type = Corvel::Data::Sound::Sfx;
  data->Volume = 1.0f;
  // A looping sound does not end by itself, so when it is found silent later, something has
  // stopped it.
  data->IsLoop = true;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
}

TEST_F(GoldenKeyTest, AFullRoundOpensWithTheFullClipAndPlaysTheFullSoundUntilClosed) {
  Effect("S_MEVENT_DIVEDADACASHOUT_FINIDLE");
  auto& sound = Corvel::UIKit::Manager_Sound::Instance();
  struct Case {
    const char* name;
    int32_t current;
    bool full;
  };
  // The values lie just below, exactly at and above the goal of 10, so reaching the goal already
  // counts as full.
  const Case cases[] = {{"Below", 9, false}, {"AtTheGoal", 10, true}, {"AboveTheGoal", 12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(3, 1, c.current, 10);
    auto* popup = Open("g-key-full");
    ASSERT_NE(popup, nullptr);
    // Comparing with c.full checks both directions: a full round must use the clip, and an
    // unfinished one must not.
    EXPECT_EQ(popup->GetOpenAnimationClipName() == "Key_Full", c.full);
    eng::Animator* animator = popup->GetSceneObject()->GetComponent<eng::Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Key_Full_State"), c.full);
    // No frame has run yet, so the sound has to start while the popup opens.
    EXPECT_EQ(sound.IsPlayingSound(false, "S_MEVENT_DIVEDADACASHOUT_FINIDLE"), c.full);
    // Half a second is longer than the 0.3 s full clip, so the popup must stay open after that
    // clip has played through.
    driver_.Tick(5);
    EXPECT_TRUE(popup->IsOpened());
    popup->Remove();
    driver_.Tick(2);
    // Checked in every case, so a sound left over from one case cannot make the next one pass or
    // fail.
    EXPECT_FALSE(sound.IsPlayingSound(false, "S_MEVENT_DIVEDADACASHOUT_FINIDLE"));
  }
}

// The full sound is stopped by the popup's exit even when the popup is destroyed from the
// close callback it runs.
TEST_F(GoldenKeyTest, AFullPopupDestroyedByItsCloseCallbackStopsItsSound) {
  Effect("S_MEVENT_DIVEDADACASHOUT_FINIDLE");
  auto& sound = Corvel::UIKit::Manager_Sound::Instance();
  Master(3, 1, 10, 10);
  auto* popup = Open("g-key-full");
  ASSERT_NE(popup, nullptr);
  driver_.Tick(5);
  // The sound must really be playing here, otherwise finding it silent at the end would prove
  // nothing.
  ASSERT_TRUE(sound.IsPlayingSound(false, "S_MEVENT_DIVEDADACASHOUT_FINIDLE"));
  // An ObjPtr reads as empty once its object is destroyed, which a raw pointer cannot show. The
  // callback captures its own copy, so it does not depend on the popup it destroys.
  const eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
  popup->Remove([object] { eng::DestroyImmediate(object.Get()); });
  driver_.Tick(5);
  // An empty pointer proves that the callback ran and the object is gone, so the sound check that
  // follows covers the destroyed popup and not an ordinary close.
  EXPECT_FALSE(object);
  EXPECT_FALSE(sound.IsPlayingSound(false, "S_MEVENT_DIVEDADACASHOUT_FINIDLE"));
}

}  // namespace golden_key_popup_test
