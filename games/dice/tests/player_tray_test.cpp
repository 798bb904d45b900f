// A dice tray with one six-sided dice set of five die views as a tray template holds them, its
// faces painted from face definitions, its sequences run on the tween and timer managers frame
// by frame.
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/fx/particle_system.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "games/dice/app/components_roll_mere_ui.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/match_test_support.h"

namespace player_tray_test {

using Rollmere::DieSymbolEnum;
using Rollmere::Elements_Roll_Mere_Player_Tray;
using Rollmere::Face_Yacht_Die;
using Rollmere::GameType;
using Rollmere::Hand_Roll_Mere;
using Rollmere::Move_Roll_Mere_Game;
using Rollmere::Slot_Roll_Mere_ScoreType;
using Rollmere::View_Roll_Mere_Die;

// The face table of every die: 1 to 8 at sides 0 to 7, then +2, x2 and wild.
constexpr int kPlusTwo = 8;
// These indices point into FaceTable. The eight number faces take 0 to 7, so +2 is at 8, x2 at 9
// and wild at 10. They must change together with the order of the pushes there.
constexpr int kTimesTwo = 9;
constexpr int kWild = 10;

// Built once and kept for the whole run. The hands give out its address, so the table must not
// move or go away while a hand is in use.
const std::vector<Face_Yacht_Die>& FaceTable() {
  static const std::vector<Face_Yacht_Die> table = [] {
    std::vector<Face_Yacht_Die> faces;
    // The symbol of a number face has the number as its enum value, so side index i shows the
    // number i + 1.
    for (int value = 1; value <= 8; ++value)
      faces.push_back(Face_Yacht_Die{static_cast<DieSymbolEnum>(value)});
    faces.push_back(Face_Yacht_Die{DieSymbolEnum::PlusTwo});
    faces.push_back(Face_Yacht_Die{DieSymbolEnum::MultiplyByTwo});
    faces.push_back(Face_Yacht_Die{DieSymbolEnum::Wild});
    return faces;
  }();
  return table;
}

// Builds a hand from side indices. Extra indices are ignored, and dice without one keep their
// default state and get no face source.
Hand_Roll_Mere HandOf(const std::vector<int>& sides) {
  Hand_Roll_Mere hand;
  for (size_t i = 0; i < hand.dice.size() && i < sides.size(); ++i) {
    hand.dice[i].sideIndex = sides[i];
    hand.dice[i].funcGetCurrentFaces = [] { return &FaceTable(); };
  }
  return hand;
}

// Adds a die model whose sides have a renderer, an image and a text of their own. These parts hang
// below the given object and go away with it.
Rollmere::Die_Roll_Mere* MakeModel(eng::SceneObject* object, int sides) {
  auto* model = object->AddComponent<Rollmere::Die_Roll_Mere>();
  for (int k = 0; k < sides; ++k) {
    Rollmere::Side_Roll_Mere_Die side;
    // Gives each side a different rotation: the six sides of a die stand at 0, 30, 60, 90, 120 and
    // 150 degrees.
    side.showRotation = eng::Vector3(0.0f, 30.0f * static_cast<float>(k), 0.0f);
    auto* sideObject = eng::SceneObject::Create("Side", object);
    side.meshRenderer = sideObject->AddComponent<eng::MeshRenderer>();
    side.sideImage =
        eng::SceneObject::Create("Image", sideObject)->AddComponent<eng::SpriteRenderer>();
    side.sideText = eng::SceneObject::Create("Text", sideObject)->AddComponent<eng::TextMesh>();
    model->sides.push_back(side);
  }
  return model;
}

// The shipped sound catalogue is read from the content folder the localization run sets up.
class PlayerTrayTest : public localization_test_support::LocalizationRun {
 protected:
  // The base set-up has to come first, because the sound hooks are loaded from the content folder
  // it prepares.
  void SetUp() override {
    LocalizationRun::SetUp();
    auto* managers = eng::SceneObject::Create("Managers");
    timers_ = managers->AddComponent<KVX::KVXTimerManager>();
    tweens_ = managers->AddComponent<KVX::KVXTweenManager>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // The names must match the templates registered further down. The tray makes its flying copies
    // from them.
    parameters_->tumblingSixSidedDieTemplate = "Dice/TrayTumblingDie";
    parameters_->floatingScoreTextTemplate = "Dice/TrayFloatingScore";
    parameters_->floatingSpecialDieScoreTextTemplate = "Dice/TraySpecialScore";
    ui_->animationsParameters = parameters_;
    temporary_ = eng::SceneObject::Create("Temporary");
    // Copies made during a tumble land under this object. FloatingTexts and HitCopy search its
    // children and would find nothing elsewhere.
    ui_->gameContainer().parentTemporaryObjects = temporary_;
    Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
    audio_ = eng::SceneObject::Create("Audio")->AddComponent<Rollmere::Manager_Roll_Mere_Audio>();
    hooks_ = Rollmere::Hooks_Roll_Mere_Audio::Load();
    audio_->SetAudioHooks(hooks_);
    eng::TemplateRegistry::Register("Dice/TrayTumblingDie", [] {
      auto* dummy = eng::SceneObject::Create("TumblingDie");
      MakeModel(dummy, 6);
      return dummy;
    });
    for (const char* name : {"Dice/TrayFloatingScore", "Dice/TraySpecialScore"}) {
      // Both floating-text names use the same kind of object, so the tests tell the copies apart
      // by their text.
      eng::TemplateRegistry::Register(name, [] {
        auto* text = eng::SceneObject::Create("FloatingText");
        auto* effect = text->AddComponent<Rollmere::FX_Roll_Mere_Text_Animation>();
        effect->scoreTMP = eng::SceneObject::Create("Label", text)->AddComponent<eng::Label>();
        return text;
      });
    }
    eng::TemplateRegistry::Register("Dice/TrayHit", [] {
      auto* hit = eng::SceneObject::Create("Hit");
      // Short enough for the effect to run out within the tumble tests, which expect its copy to
      // be gone afterwards.
      hit->AddComponent<eng::ParticleSystem>()->Main().duration = 0.5f;
      return hit;
    });
    // The definitions come before the tray, because MakeTray already sets the die faces that are
    // painted from them.
    MakeDefinitions();
    MakeTray();
  }
  // The registry is reached through static functions and outlives the fixture, so the four
  // templates are taken out again for the tests that follow.
  void TearDown() override {
    for (const char* name : {"Dice/TrayTumblingDie", "Dice/TrayFloatingScore",
                             "Dice/TraySpecialScore", "Dice/TrayHit"}) {
      eng::TemplateRegistry::Unregister(name);
    }
  }

  // Makes one sprite for each entry of FaceTable in the same order. sprites_[4] is therefore the
  // picture of a five and sprites_[kWild] the wild face.
  void MakeDefinitions() {
    definitions_ = std::make_shared<Rollmere::Definitions_Roll_Mere_Face>();
    const auto texture = std::make_shared<eng::Texture2D>(64, 64);
    for (const Face_Yacht_Die& face : FaceTable()) {
      auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
      sprites_.push_back(sprite);
      definitions_->faceSpriteDefinitions.push_back({face.values, sprite});
    }
    definitions_->baseBackingMaterial = std::make_shared<eng::Material>();
    definitions_->wildBackingMaterial = std::make_shared<eng::Material>();
    definitions_->material = std::make_shared<eng::Material>();
    // Standard and Plus share one set of definitions, so a face has the same sprite in both game
    // types.
    parameters_->standardFaceDefinitions = definitions_;
    parameters_->plusFaceDefinitions = definitions_;
  }

  // Builds one die view with the parts the tray works on. The x position spreads the dice along a
  // row at y = -300.
  View_Roll_Mere_Die* MakeDie(eng::SceneObject* parent, float x) {
    auto* object = eng::SceneObject::Create("Die", parent);
    object->GetTransform()->SetPosition(eng::Vector3(x, -300.0f, 0.0f));
    auto* view = object->AddComponent<View_Roll_Mere_Die>();
    view->button = eng::SceneObject::Create("Button", object)->AddComponent<eng::Button>();
    auto* containerImage = eng::SceneObject::Create("Container", object);
    containerImage->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(120.0f, 90.0f));
    view->diceContainerImage = containerImage->AddComponent<eng::Image>();
    view->diceDimmerImage = eng::SceneObject::Create("Dimmer", object)->AddComponent<eng::Image>();
    view->holdHighlightImage = eng::SceneObject::Create("Hold", object)->AddComponent<eng::Image>();
    view->hintHighlightImage = eng::SceneObject::Create("Hint", object)->AddComponent<eng::Image>();
    auto* dieContainer = eng::SceneObject::Create("DieContainer", object);
    view->playerDieContainer = dieContainer;
    view->die = MakeModel(dieContainer, 6);
    view->die->meshFilter = dieContainer->AddComponent<eng::MeshFilter>();
    auto mesh = std::make_shared<eng::Mesh>();
    // The mesh holds nothing but bounds, a cube with an edge of 2, which gives the die a size
    // without real geometry.
    mesh->SetBounds(eng::Bounds(eng::Vector3(), eng::Vector3(2.0f, 2.0f, 2.0f)));
    view->die->meshFilter->SetSharedMesh(mesh);
    return view;
  }

  // Builds the tray with one set of five dice. The game type is chosen before the faces are set,
  // since it decides which set of dice the tray works on.
  void MakeTray() {
    auto* root = eng::SceneObject::Create("Tray");
    root->AddComponent<eng::LayoutRect>();
    tray_ = root->AddComponent<Elements_Roll_Mere_Player_Tray>();
    auto* body = eng::SceneObject::Create("Body", root);
    tray_->trayContainer = body;
    tray_->trayContainerRectTransform = body->AddComponent<eng::LayoutRect>();
    // The height of 200 is also the distance between the showing and hidden positions in the
    // reveal test: -50 and 150.
    tray_->trayContainerRectTransform->SetSizeDelta(eng::Vector2(600.0f, 200.0f));
    Rollmere::Collection_Die_View set;
    // Supports both game types, so a test can switch to Plus and keep the same dice. The test for
    // a missing set narrows this list.
    set.supportedGameTypes = {GameType::Standard, GameType::Plus};
    set.numSides = 6;
    for (int i = 0; i < 5; ++i)
      set.diceViews.emplace_back(MakeDie(body, 100.0f * static_cast<float>(i)));
    // Pushed after the dice are added, because the vector stores a copy of the set and would miss
    // later additions.
    tray_->allDiceViews.push_back(set);
    tray_->SetPlayerIndex(0);
    tray_->SetGameType(GameType::Standard, 6);
    tray_->SetDieFaces(FaceTable(), true);
  }

  // Reads the dice of tray_ itself. In the controller tests tray_ is just the template, and the
  // displayed copy has to be read separately.
  View_Roll_Mere_Die* Die(int i) {
    return tray_->allDiceViews[0].diceViews[static_cast<size_t>(i)].Get();
  }
  eng::SpritePtr ShownSprite(int i) {
    View_Roll_Mere_Die* view = Die(i);
    // The model has six sides while face indices go up to 10, so the side is not looked up by
    // face. showingRotationIndex tells which model side is turned to the front and carries the
    // picture.
    return view->die->sides[static_cast<size_t>(view->showingRotationIndex)].sideImage->GetSprite();
  }

  // The update of zero length lets the tween begin and apply its first state before any time
  // passes.
  void Start(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
    tween->Start();
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  }
  // Runs frames of 0.05 seconds until the tween completes and returns the time used, which is a
  // whole number of frames. The optional callback sees each frame after both managers have run.
  float RunOut(const std::shared_ptr<KVX::KVXTweenerBase>& tween,
               const std::function<void(float)>& each = nullptr) {
    float elapsed = 0.0f;
    // Gives up after 10 seconds, so a tween that does not complete fails a check instead of
    // hanging the run.
    while (!tween->tweenCompleted() && elapsed < 10.0f) {
      elapsed += 0.05f;
      timers_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      if (each) each(elapsed);
    }
    return elapsed;
  }
  // Reports the sounds requested since the last call and then stops them, so it changes state.
  // Tests also call it and drop the result, just to forget earlier sounds.
  std::vector<Rollmere::HookPtr> Played() {
    std::vector<Rollmere::HookPtr> played;
    // A request can still wait to be added or already be active, depending on when the frame is
    // looked at, so both lists are read.
    for (const auto* list : {&audio_->activeRequests(), &audio_->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) played.push_back(request->requestedHook);
      }
    }
    audio_->StopAllAudio(false);
    return played;
  }
  bool WasPlayed(const std::vector<Rollmere::HookPtr>& played, const Rollmere::HookPtr& hook) {
    // A null hook counts as not played. A hook missing from the catalogue thus fails a check that
    // expects its sound instead of matching by chance.
    return hook && std::find(played.begin(), played.end(), hook) != played.end();
  }
  // The texts of the floating-text copies under the temporary-objects parent.
  std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (eng::SceneObject* child : temporary_->Children()) {
      if (auto* effect = child->GetComponent<Rollmere::FX_Roll_Mere_Text_Animation>()) {
        texts.push_back(effect->scoreTMP->Text());
      }
    }
    return texts;
  }
  // Returns the hit effect even while it is inactive, so a caller that wants to know whether it
  // shows must check ActiveSelf too.
  eng::SceneObject* HitCopy() {
    for (eng::SceneObject* child : temporary_->Children()) {
      if (child->GetComponent<eng::ParticleSystem>() != nullptr) return child;
    }
    return nullptr;
  }
  // Sets just the hand, the slot and the score. A test that needs the sum of the plus dice fills
  // it in afterwards.
  static Move_Roll_Mere_Game MoveOf(const std::vector<int>& sides, Slot_Roll_Mere_ScoreType slot,
                                    int32_t score) {
    Move_Roll_Mere_Game move;
    move.scoredHand = HandOf(sides);
    move.slotTypeToScore = slot;
    move.scoreToSave = score;
    return move;
  }
  // Made on first use and then reused, so all tumbles of a test fly to the same target. Its x of
  // 200 is the middle of the dice row, which runs from 0 to 400.
  eng::Transform* Slot() {
    if (!slot_) {
      slot_ = eng::SceneObject::Create("Slot");
      slot_->GetTransform()->SetPosition(eng::Vector3(200.0f, 400.0f, 0.0f));
    }
    return slot_->GetTransform();
  }

  // Durations are read from here in the expectations as well, so the tests follow the default
  // values instead of repeating them. A test may change them, because the object belongs to its
  // fixture.
  std::shared_ptr<Rollmere::Parameters_Roll_Mere_Animations> parameters_ =
      std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> definitions_;
  std::vector<eng::SpritePtr> sprites_;
  std::shared_ptr<Rollmere::Hooks_Roll_Mere_Audio> hooks_;
  eng::ObjPtr<KVX::KVXTimerManager> timers_;
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Audio> audio_;
  eng::ObjPtr<eng::SceneObject> temporary_;
  eng::ObjPtr<eng::SceneObject> slot_;
  eng::ObjPtr<Elements_Roll_Mere_Player_Tray> tray_;
};

TEST_F(PlayerTrayTest, TwoWildDiceWithOneCollapsedValueRepaintOnlyTheFirst) {
  // The dice read 1, wild, 2, wild, 3, so the wild ones are at positions 1 and 3.
  const Hand_Roll_Mere hand = HandOf({0, kWild, 1, kWild, 2});
  tray_->RefreshDiceValues(&hand);
  ASSERT_EQ(ShownSprite(1), sprites_[kWild]);
  ASSERT_EQ(ShownSprite(3), sprites_[kWild]);
  for (bool animate : {false, true}) {
    // Puts the wild faces back after the first round, which has painted a five on die 1.
    tray_->RefreshDiceValues(&hand);
    // One value for two wild dice: it goes to the first of them, and the second has none left and
    // keeps its wild face.
    tray_->PaintCollapsedWildFaces(hand, {DieSymbolEnum::Five}, animate);
    if (animate) {
      // The animated form fades the wild face out before it shows the value.
      EXPECT_EQ(ShownSprite(1), sprites_[kWild]);
      tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
      // Runs 0.1 seconds past the fade duration, so that the rounding to whole frames cannot end
      // the loop too early.
      for (float t = 0.0f; t < parameters_->wildsFadeDuration + 0.1f; t += 0.05f)
        tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    }
    EXPECT_EQ(ShownSprite(1), sprites_[4]) << animate;
    EXPECT_EQ(ShownSprite(3), sprites_[kWild]) << animate;
    EXPECT_EQ(ShownSprite(0), sprites_[0]) << animate;
  }
}

TEST_F(PlayerTrayTest, TheTumbleRunsRegularThenPlusThenMultiplyWithAGapAfterEveryGroup) {
  // Both delays come from the parameters: gap follows a group and step lies between neighbouring
  // dice.
  const float gap = parameters_->diceTumbleSeparationDelayBetweenGroups;
  const float step = parameters_->diceTumbleSeparationDelay;
  struct Case {
    const char* name;
    std::vector<int> sides;
    float firstDieStart;
  };
  // An empty group still costs its gap. Five plus dice start after one gap although no regular die
  // went before them, and five multiply dice start after two.
  const Case cases[] = {
      {"regular", {5, 5, 5, 5, 5}, 0.0f},
      {"plus alone", {kPlusTwo, kPlusTwo, kPlusTwo, kPlusTwo, kPlusTwo}, gap},
      {"multiply alone", {kTimesTwo, kTimesTwo, kTimesTwo, kTimesTwo, kTimesTwo}, 2.0f * gap},
      // Die 0 is plus, after the four regular dice and one gap.
      {"plus after regular", {kPlusTwo, 2, 2, 2, 2}, 4.0f * step + gap},
  };
  for (const Case& c : cases) {
    const Hand_Roll_Mere hand = HandOf(c.sides);
    tray_->RefreshDiceValues(&hand);
    tray_->RefreshDiceVisualState();
    // The tumble of the previous row hid the dice, and the check below looks for the moment die 0
    // becomes hidden.
    for (int i = 0; i < 5; ++i) Die(i)->SetDieVisible(true);
    auto tween = tray_->GetTumbleTween(MoveOf(c.sides, Slot_Roll_Mere_ScoreType::Chance, 20),
                                       Slot(), true, "");
    Start(tween);
    float hiddenAt = -1.0f;
    RunOut(tween, [&](float t) {
      // Keeps only the first frame in which the die is hidden. The value -1 stands for not seen
      // yet and fails the check if it remains.
      if (hiddenAt < 0.0f && !Die(0)->playerDieContainer->ActiveSelf()) hiddenAt = t;
    });
    // The callback gets the time at the end of a frame, so a die that starts at 0 is first seen
    // hidden at 0.05. The tolerance covers one frame.
    EXPECT_NEAR(hiddenAt, c.firstDieStart + 0.05f, 0.051f) << c.name;
    // Runs an engine frame, so that objects marked for destruction at frame end are gone before
    // the next row.
    eng::Engine::Tick(1.0 / 60.0);
  }
}

TEST_F(PlayerTrayTest, ASavedZeroShowsNoScoreKeepsTheHitOffAndPlaysTheNoScoreSound) {
  struct Case {
    int32_t score;
    bool hitShown;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{0, false, {}}, {25, true, {"25"}}};
  for (const Case& c : cases) {
    auto tween =
        tray_->GetTumbleTween(MoveOf({5, 5, 5, 5, 5}, Slot_Roll_Mere_ScoreType::Chance, c.score),
                              Slot(), true, "Dice/TrayHit");
    // Checked before the tween starts: the score text is created while the tween is built, and a
    // score of 0 creates none.
    EXPECT_EQ(FloatingTexts(), c.texts) << c.score;
    Played();
    Start(tween);
    bool hitShown = false;
    std::vector<Rollmere::HookPtr> played;
    RunOut(tween, [&](float) {
      // Looks for an active copy and not just an existing one, because a score of 0 may have a hit
      // object that stays off.
      if (eng::SceneObject* hit = HitCopy(); hit != nullptr && hit->ActiveSelf()) hitShown = true;
      // Played empties the audio lists on each call, so the sounds are gathered frame by frame and
      // none is reported twice.
      for (const auto& hook : Played()) played.push_back(hook);
    });
    EXPECT_EQ(hitShown, c.hitShown) << c.score;
    EXPECT_EQ(WasPlayed(played, hooks_->firstDiceHitScoreboardNoScoreSound), c.score == 0)
        << c.score;
    eng::Engine::Tick(1.0 / 60.0);
    // Holds for both rows: the hit copy must be gone whether it was shown or not.
    EXPECT_EQ(HitCopy(), nullptr) << "the hit copy goes at its end";
  }
}

TEST_F(PlayerTrayTest, APlusGameShowsTheTimesTwoTextOnlyWhereMultipliersApply) {
  tray_->SetGameType(GameType::Plus, 6);
  struct Case {
    Slot_Roll_Mere_ScoreType slot;
    int32_t sumOfPlusDice;
    std::vector<std::string> texts;
  };
  // The dice are x2, +2 and three fours. The expected texts begin with "+2" although the x2 die is
  // first, because plus dice come before multiply dice.
  const std::vector<int> sides = {kTimesTwo, kPlusTwo, 3, 3, 3};
  // Chance shows the x2 even with a plus sum of 0. BonusQuintzo shows it with a sum of 2 and
  // leaves it out with 0. The 11 is simply the score passed in, not worked out from the dice.
  const Case cases[] = {
      {Slot_Roll_Mere_ScoreType::Chance, 0, {"+2", "x2", "11"}},
      {Slot_Roll_Mere_ScoreType::BonusQuintzo, 0, {"+2", "11"}},
      {Slot_Roll_Mere_ScoreType::BonusQuintzo, 2, {"+2", "x2", "11"}},
  };
  for (const Case& c : cases) {
    Move_Roll_Mere_Game move = MoveOf(sides, c.slot, 11);
    move.sumOfPlusDice = c.sumOfPlusDice;
    auto tween = tray_->GetTumbleTween(move, Slot(), true, "");
    EXPECT_EQ(FloatingTexts(), c.texts) << static_cast<int>(c.slot) << " " << c.sumOfPlusDice;
    tween->EndTween(false, false);
    // The tween was never run, so its copies are removed by hand. Otherwise the next row would
    // count these texts again.
    for (eng::SceneObject* child : temporary_->Children()) eng::DestroyImmediate(child);
  }
}

TEST_F(PlayerTrayTest, AShortenedRevealSnapsInStaysTheFastTimeAndSlidesOutSilently) {
  tray_->showingPositionRectTransform =
      eng::SceneObject::Create("Marker", tray_->GetSceneObject())->AddComponent<eng::LayoutRect>();
  // Sets the showing position, which is why the tray is at y = -50 straight after the call.
  tray_->SetTrayVerticalOffset(-50.0f);
  EXPECT_EQ(tray_->trayContainerRectTransform->AnchoredPosition(), eng::Vector2(0.0f, -50.0f));
  struct Case {
    bool shorten;
    float length;
    bool sound;
  };
  // The shortened reveal consists of the fast stay and the slide out. The full one has a slide in,
  // the normal stay and the slide out.
  const Case cases[] = {
      {true,
       parameters_->opponentRevealStayFastDuration +
           parameters_->opponentRevealTransitionOutDuration,
       false},
      {false,
       parameters_->opponentRevealTransitionInDuration + parameters_->opponentRevealStayDuration +
           parameters_->opponentRevealTransitionOutDuration,
       true},
  };
  const eng::Vector2 showing(0.0f, -50.0f);
  const eng::Vector2 hidden(0.0f, 150.0f);
  for (const Case& c : cases) {
    // Starts from the hidden position, so reaching the showing one can only be the work of the
    // tween.
    tray_->trayContainerRectTransform->SetAnchoredPosition(hidden);
    auto tween = tray_->GetOpponentRevealTween(c.shorten);
    Played();
    Start(tween);
    if (c.shorten) {
      // Holds right after the update of zero length: the shortened form jumps into place without a
      // slide.
      EXPECT_EQ(tray_->trayContainerRectTransform->AnchoredPosition(), showing);
    }
    std::vector<Rollmere::HookPtr> played;
    float leftShowingAt = -1.0f;
    const float length = RunOut(tween, [&](float t) {
      for (const auto& hook : Played()) played.push_back(hook);
      const float y = tray_->trayContainerRectTransform->AnchoredPosition().y;
      // Stops checking just before the stay ends, so that float rounding cannot put a frame of the
      // slide out into the check.
      if (c.shorten && t < parameters_->opponentRevealStayFastDuration - 0.01f) {
        EXPECT_FLOAT_EQ(y, -50.0f) << t;
      }
      // Finds the first frame in which the tray has moved up from -50. It is evaluated in both
      // rows but checked only for the shortened reveal, as the full one is also above -50 while it
      // slides in.
      if (leftShowingAt < 0.0f && t > 0.3f && y > -49.9f) leftShowingAt = t;
    });
    // Allows two frames of 0.05, since the reveal is made of several parts and the measured time
    // is rounded up to whole frames.
    EXPECT_NEAR(length, c.length, 0.101f) << c.shorten;
    EXPECT_EQ(tray_->trayContainerRectTransform->AnchoredPosition(), hidden) << c.shorten;
    EXPECT_EQ(WasPlayed(played, hooks_->opponentTrayRevealSound), c.sound) << c.shorten;
    if (c.shorten) {
      EXPECT_NEAR(leftShowingAt, parameters_->opponentRevealStayFastDuration + 0.05f, 0.051f);
    }
  }
}

TEST_F(PlayerTrayTest, NoDiceSetForTheGameTypeLogsAndLeavesNoDiceToWorkOn) {
  // Takes Plus out of the one dice set, so the switch below finds no match.
  tray_->allDiceViews[0].supportedGameTypes = {GameType::Standard};
  eng::LogCapture log;
  // Logs an error text and leaves the tray without a current set. It does not keep the Standard
  // dice, which the null results below show.
  tray_->SetGameType(GameType::Plus, 6);
  bool logged = false;
  for (const auto& entry : log.Entries()) {
    logged =
        logged || entry.message.find("No dice views found for game type: Plus and num sides: 6") !=
                      std::string::npos;
  }
  EXPECT_TRUE(logged);
  EXPECT_EQ(tray_->GetButtonForDiceIndex(0), nullptr);
  EXPECT_EQ(tray_->GetTransformOfDiceSuperContainer(0), nullptr);
  tray_->SetGameType(GameType::Standard, 6);
  EXPECT_EQ(tray_->GetButtonForDiceIndex(0), Die(0)->GetButton());
  // The set has dice 0 to 4. An index just past the end gives null instead of reading beyond the
  // list.
  EXPECT_EQ(tray_->GetButtonForDiceIndex(5), nullptr);
}

TEST_F(PlayerTrayTest, AZeroTargetAxisBecomesTheRightAxis) {
  // The slot straight above the tray: up x direction is zero, so the dice turn towards the
  // right axis (the player's base axis is forward; half-way lies between forward and right).
  parameters_->playerTumbleAxis = eng::Vector3(0.0f, 0.0f, 1.0f);
  // Together with the constant speed curve and equal minimum and maximum degrees this takes chance
  // and easing out of the turn, so only its axis is left to check.
  parameters_->diceTumbleDirectionStrength = 1.0f;
  parameters_->diceTumbleRotationSpeedCurve = eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  parameters_->diceTumbleDegreesMin = 90.0f;
  parameters_->diceTumbleDegreesMax = 90.0f;
  // Puts the tray at the slot's x of 200. The way to the slot is then straight up, from y = -300
  // to 400.
  tray_->GetTransform()->SetPosition(eng::Vector3(200.0f, -300.0f, 0.0f));
  auto tween = tray_->GetTumbleTween(MoveOf({5, 5, 5, 5, 5}, Slot_Roll_Mere_ScoreType::Chance, 25),
                                     Slot(), true, "");
  eng::SceneObject* dummy = nullptr;
  for (eng::SceneObject* child : temporary_->Children()) {
    if (dummy == nullptr && child->GetComponent<Rollmere::Die_Roll_Mere>() != nullptr)
      dummy = child;
  }
  ASSERT_NE(dummy, nullptr);
  // A handle that becomes empty when the copy is destroyed, unlike the raw pointer, so the loop
  // can stop in time.
  const eng::ObjPtr<eng::SceneObject> handle(dummy);
  const eng::Quaternion before = dummy->GetTransform()->Rotation();
  Start(tween);
  for (int frame = 0; frame < 4 && handle; ++frame) {
    timers_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  }
  ASSERT_TRUE(handle);
  // The turn since the start is about the x axis: a point on x stays where it is.
  const eng::Quaternion turned =
      handle->GetTransform()->Rotation() * eng::Quaternion::Inverse(before);
  const eng::Vector3 x = turned * eng::Vector3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(x.x, 1.0f, 1e-3f);
  const eng::Vector3 y = turned * eng::Vector3(0.0f, 1.0f, 0.0f);
  // Needed beside the x check, because a die that did not turn at all would leave the x point in
  // place too.
  EXPECT_LT(y.y, 0.999f) << "the die turned";
  tween->EndTween(false, false);
}

// The controller over a copy of the tray template, as the dice UI manager makes it.
class PlayerTrayControllerTest : public PlayerTrayTest {
 protected:
  // Uses tray_ as the template. The controller makes its own copy in Init, and the tests read that
  // copy through currentlyDisplayedElement.
  void MakeController() {
    // The template is switched off so that it does not act beside its copy.
    tray_->GetSceneObject()->SetActive(false);
    controller_ = eng::SceneObject::Create("TrayController")
                      ->AddComponent<Rollmere::Controller_Roll_Mere_Player_Tray>();
    // Index 1 makes this the opponent's tray; the fixture's own tray has index 0.
    controller_->assignedPlayerIndex = 1;
    controller_->layoutPrefabs.emplace_back(tray_.Get());
    controller_->Init(KVX::KVXLayout(), KVX::KVXLayout());
  }
  eng::ObjPtr<Rollmere::Controller_Roll_Mere_Player_Tray> controller_;
};

TEST_F(PlayerTrayControllerTest, AnOffsetSourceThatDestroysTheTrayEndsTheCallSafely) {
  struct Case {
    const char* name;
    bool immediate;
    bool duringReveal;
  };
  const Case cases[] = {
      {"layout change, destroyed at once", true, false},
      {"layout change, destroyed at frame end", false, false},
      {"reveal completion, destroyed at once", true, true},
      {"reveal completion, destroyed at frame end", false, true},
  };
  for (const Case& c : cases) {
    // Each row destroys its controller, so the next one needs a new one.
    MakeController();
    ASSERT_TRUE(controller_) << c.name;
    ASSERT_EQ(controller_->GetInstancedLayouts().size(), 1u) << c.name;
    // Made before the destroying source is set, so that building the tween cannot already trigger
    // the destroy.
    auto revealed = c.duringReveal ? controller_->GetOpponentRevealTween(true) : nullptr;
    const eng::ObjPtr<Rollmere::Controller_Roll_Mere_Player_Tray> handle(controller_);
    // The source holds its own handle, not the fixture's pointer. If it is asked again after the
    // destroy, the handle is empty and it just returns the offset.
    controller_->SetDelTrayVerticalOffset([handle, immediate = c.immediate] {
      if (auto* owner = handle.Get()) {
        immediate ? eng::DestroyImmediate(owner->GetSceneObject())
                  : eng::Destroy(owner->GetSceneObject());
      }
      return -10.0f;
    });
    if (revealed) {
      Start(revealed);
      RunOut(revealed);
    } else {
      controller_->HandleLayoutChanged(KVX::KVXLayout());
    }
    // For the frame-end rows the controller goes in this frame, so the check that it is gone has
    // to come after it.
    eng::Engine::Tick(1.0 / 60.0);
    EXPECT_FALSE(controller_) << c.name;
    tray_->GetSceneObject()->SetActive(true);
  }
}

// The board hands the scored hand's collapsed wild values to the tray of the side that scored.
TEST_F(PlayerTrayControllerTest,
       TheBoardRepaintsTheCollapsedWildsOnlyOnTheTrayOfTheSideThatScored) {
  MakeController();
  ui_->diceOpponentTray = controller_;
  Elements_Roll_Mere_Player_Tray* view = controller_->currentlyDisplayedElement();
  ASSERT_NE(view, nullptr);
  // Reads the controller's copy of the tray. ShownSprite would read the template, which the board
  // does not repaint.
  auto shown = [view](int i) {
    View_Roll_Mere_Die* die = view->allDiceViews[0].diceViews[static_cast<size_t>(i)].Get();
    return die->die->sides[static_cast<size_t>(die->showingRotationIndex)].sideImage->GetSprite();
  };
  const Hand_Roll_Mere hand = HandOf({0, kWild, 1, kWild, 2});
  struct Case {
    const char* name;
    std::vector<DieSymbolEnum> wilds;
    bool isPlayer;
    eng::SpritePtr first;
  };
  // Only the last row changes a face: it has a value and names the opponent's side. Die 1 then
  // shows a five, sprites_[4].
  const std::vector<Case> cases{{"no values: nothing repaints", {}, false, sprites_[kWild]},
                                {"the player's side: the opponent's tray stays",
                                 {DieSymbolEnum::Five},
                                 true,
                                 sprites_[kWild]},
                                {"the opponent's side", {DieSymbolEnum::Five}, false, sprites_[4]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores both wild faces, so a row cannot pass or fail because of what an earlier one
    // painted.
    view->RefreshDiceValues(&hand);
    ASSERT_EQ(shown(1), sprites_[kWild]);
    ui_->gameContainer().CollapseWildVisuals(hand, c.wilds, c.isPlayer, false);
    EXPECT_EQ(shown(1), c.first);
    // Holds in every row, since even the repainting one has a single value for two wild dice.
    EXPECT_EQ(shown(3), sprites_[kWild]);
  }
}

TEST_F(PlayerTrayControllerTest, TheRevealShowsTheOpponentsTrayAndItsDiceAndHidesItAgain) {
  MakeController();
  Elements_Roll_Mere_Player_Tray* view = controller_->currentlyDisplayedElement();
  ASSERT_NE(view, nullptr);
  // Tray and dice are both hidden first, so that seeing them after the start proves the reveal
  // turned them on.
  controller_->SetTrayVisible(false);
  controller_->SetDiceVisible(false);
  auto tween = controller_->GetOpponentRevealTween(false);
  Start(tween);
  // Checked after the update of zero length: tray and dice must be visible from the first frame,
  // before the slide has moved.
  EXPECT_TRUE(view->trayContainer->ActiveSelf());
  EXPECT_TRUE(view->allDiceViews[0].diceViews[2]->playerDieContainer->ActiveSelf());
  RunOut(tween);
  // The reveal switches the tray off at its end and does not merely slide it out of view. The next
  // call shows that it can be turned on again.
  EXPECT_FALSE(view->trayContainer->ActiveSelf());
  controller_->SetTrayVisibleForOpponent(true);
  EXPECT_TRUE(view->trayContainer->ActiveSelf());
}

// A die tap in a running match.
class PlayerTrayMatchTest : public match_test_support::MatchRun {};

TEST_F(PlayerTrayMatchTest, ADieTapReachesTheMatchWithItsIndexAndTheTraysPlayer) {
  // Pretends that one standard game was dealt before. The total below is set to the sum of both
  // kinds so that the counts agree.
  statistics.numStandardGamesEverDealt = 1;
  statistics.numGamesEverDealt =
      statistics.numStandardGamesEverDealt + statistics.numPlusGamesEverDealt;
  driver->DealNextGame();
  ASSERT_TRUE(WaitForPlayerTurn());
  ui->hintBanner.CancelHintUI();
  // Rolls once and waits for the turn to come back, so that the match has rolled dice when the
  // taps arrive.
  driver->OnRollButtonPressed();
  ASSERT_TRUE(WaitForPlayerTurn());
  struct Case {
    int32_t player;
    int32_t die;
    bool held;
  };
  // The rows build on one another in the same match: die 2 is held, a second tap releases it, then
  // die 4 is held. The last row taps in the tray of player 1 and must change nothing.
  const Case cases[] = {{0, 2, true}, {0, 2, false}, {0, 4, true}, {1, 1, false}};
  for (const Case& c : cases) {
    auto* object = eng::SceneObject::Create("Tray");
    auto* tray = object->AddComponent<Elements_Roll_Mere_Player_Tray>();
    Rollmere::Collection_Die_View set;
    set.supportedGameTypes = {GameType::Standard};
    for (int i = 0; i < 5; ++i) {
      auto* die = eng::SceneObject::Create("Die", object)->AddComponent<View_Roll_Mere_Die>();
      die->button =
          eng::SceneObject::Create("Button", die->GetSceneObject())->AddComponent<eng::Button>();
      set.diceViews.emplace_back(die);
    }
    tray->allDiceViews.push_back(set);
    tray->SetPlayerIndex(c.player);
    tray->SetDiceButtonsOnClick();
    // Forgets the board calls of earlier rows, so that the count below covers just this tap.
    board.clear();
    tray->GetButtonForDiceIndex(c.die)->OnClick().Invoke();
    // Asks about player 0 in the last row too, so a tap in the other player's tray must not hold
    // the die with the same index here.
    EXPECT_EQ(driver->IsDiceHeld(0, c.die), c.held) << c.player << " " << c.die;
    const std::string line = "PlayerDieHoldStateChanged(" + std::to_string(c.die) + ", " +
                             (c.held ? "true" : "false") + ")";
    // The board is told exactly once for a tap of player 0. For player 1 the line would be
    // "PlayerDieHoldStateChanged(1, false)" and must not appear.
    EXPECT_EQ(std::count(board.begin(), board.end(), line), c.player == 0 ? 1 : 0) << line;
    eng::DestroyImmediate(object);
  }
}

}  // namespace player_tray_test
