// One die view with a six-sided model made as a tray makes it, its faces painted from face
// definitions, its animations run on the tween and timer managers frame by frame.
#include "games/dice/screens/board/view_roll_mere_die.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "testing/frame_driver.h"

namespace die_view_test {

using Rollmere::Die_Roll_Mere;
using Rollmere::DieState;
using Rollmere::DieSymbolEnum;
using Rollmere::Face_Yacht_Die;
using Rollmere::View_Roll_Mere_Die;

// A model whose side k turns by 30·k degrees about y.
Die_Roll_Mere* MakeModel(eng::SceneObject* object, int sides) {
  // Side k goes into the vector at index k, so a test can work out from the die's y angle which
  // side is facing: the side at index 3 reads 90 degrees.
  auto* model = object->AddComponent<Die_Roll_Mere>();
  for (int k = 0; k < sides; ++k) {
    Rollmere::Side_Roll_Mere_Die side;
    side.showRotation = eng::Vector3(0.0f, 30.0f * static_cast<float>(k), 0.0f);
    auto* sideObject = eng::SceneObject::Create("Side", object);
    side.meshRenderer = sideObject->AddComponent<eng::MeshRenderer>();
    side.sideImage =
        eng::SceneObject::Create("Image", sideObject)->AddComponent<eng::SpriteRenderer>();
    side.sideText = eng::SceneObject::Create("Text", sideObject)->AddComponent<eng::TextMesh>();
    // The side is copied into the model, so its three renderers have to be set before this line; a
    // pointer set on the local afterwards would not reach the model.
    model->sides.push_back(side);
  }
  return model;
}

// The shipped sound catalogue is read from the content folder the localization run sets up.
class DieViewTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    // This runs before MakeDie because the sound hooks loaded there need the content folder in
    // place.
    LocalizationRun::SetUp();
    MakeDie();
  }
  // Builds the managers, the UI, the audio and one die, and points the fixture's fields at them.
  // SetUp calls it, and so does the last test whenever it has destroyed the die, so nothing here
  // may depend on running just once per test.
  void MakeDie() {
    auto* managers = eng::SceneObject::Create("Managers");
    timers_ = managers->AddComponent<KVX::KVXTimerManager>();
    tweens_ = managers->AddComponent<KVX::KVXTweenManager>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // The same string is registered as a template further down and unregistered in TearDown; the
    // three must stay equal for the dummy dice to be found and the entry to be removed.
    parameters_->tumblingSixSidedDieTemplate = "Dice/TumblingSixSidedDie";
    ui_->animationsParameters = parameters_;
    temporary_ = eng::SceneObject::Create("Temporary");
    ui_->gameContainer().parentTemporaryObjects = temporary_;
    // The settings are a shared instance, so the value is set here instead of being taken from
    // whatever an earlier test left.
    Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
    audio_ = eng::SceneObject::Create("Audio")->AddComponent<Rollmere::Manager_Roll_Mere_Audio>();
    hooks_ = Rollmere::Hooks_Roll_Mere_Audio::Load();
    audio_->SetAudioHooks(hooks_);
    // The factory builds a new six-sided model per call, so a dummy destroyed at the end of one
    // animation does not affect the next one.
    eng::TemplateRegistry::Register("Dice/TumblingSixSidedDie", [] {
      auto* dummy = eng::SceneObject::Create("TumblingDie");
      MakeModel(dummy, 6);
      return dummy;
    });

    auto* object = eng::SceneObject::Create("Die");
    view_ = object->AddComponent<View_Roll_Mere_Die>();
    view_->button = eng::SceneObject::Create("Button", object)->AddComponent<eng::Button>();
    auto* containerImage = eng::SceneObject::Create("Container", object);
    auto* rect = containerImage->AddComponent<eng::LayoutRect>();
    // With both anchors on the same point the rect does not stretch with its parent, so the size
    // delta is its full size, 120 by 90.
    rect->SetAnchorMin(eng::Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(eng::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(eng::Vector2(120.0f, 90.0f));
    view_->diceContainerImage = containerImage->AddComponent<eng::Image>();
    view_->diceDimmerImage = eng::SceneObject::Create("Dimmer", object)->AddComponent<eng::Image>();
    view_->holdHighlightImage =
        eng::SceneObject::Create("Hold", object)->AddComponent<eng::Image>();
    view_->hintHighlightImage =
        eng::SceneObject::Create("Hint", object)->AddComponent<eng::Image>();
    auto* dieContainer = eng::SceneObject::Create("DieContainer", object);
    // The container also holds the model and its mesh filter, so the landing rotation and the UI
    // scale are both read from this one transform.
    view_->playerDieContainer = dieContainer;
    view_->die = MakeModel(dieContainer, 6);
    view_->die->meshFilter = dieContainer->AddComponent<eng::MeshFilter>();
    auto mesh = std::make_shared<eng::Mesh>();
    // The height is what limits the scale: 120 / 2 = 60 across but 90 / 3 = 30 upwards, so a fit
    // that looked at the width alone would give 60 and fail the tests.
    mesh->SetBounds(
        eng::Bounds(eng::Vector3(), eng::Vector3(2.0f, 3.0f, 2.0f)));  // half extents 1, 1.5
    view_->die->meshFilter->SetSharedMesh(mesh);

    definitions_ = std::make_shared<Rollmere::Definitions_Roll_Mere_Face>();
    const auto texture = std::make_shared<eng::Texture2D>(64, 64);
    // Eight faces on a six-sided model leave two that cannot be shown at once, which is what gives
    // the window of visible faces something to move over. Index i holds symbol i + 1 in both
    // lists, so the face Six is found at sprites_[5], and the sprites are separate objects that
    // can be told apart by pointer.
    for (int value = 1; value <= 8; ++value) {
      auto sprite = eng::Sprite::Create(texture, eng::Rect(0, 0, 8, 8));
      sprites_.push_back(sprite);
      definitions_->faceSpriteDefinitions.push_back({{static_cast<DieSymbolEnum>(value)}, sprite});
      faces_.push_back(Face_Yacht_Die{static_cast<DieSymbolEnum>(value)});
    }
    definitions_->baseBackingMaterial = std::make_shared<eng::Material>();
    definitions_->material = std::make_shared<eng::Material>();
    view_->SetFaces(faces_, true);
    view_->SetFaceDefinitions(definitions_);
  }
  // The registry is reached through static calls, so without this the entry would outlive the
  // fixture.
  void TearDown() override { eng::TemplateRegistry::Unregister("Dice/TumblingSixSidedDie"); }

  // Starts a tween and gives the manager one update of zero length, so the first frame with the
  // tween uses up none of its time and RunOut counts from zero.
  void Start(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
    tween->Start();
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  }
  // Runs frames of 0.05 s until the tween completes; the seconds it ran.
  float RunOut(const std::shared_ptr<KVX::KVXTweenerBase>& tween,
               const std::function<void(float)>& each = nullptr) {
    // The time is a sum of whole frames, so a tween of 0.3 s can be reported one frame late, at
    // 0.35; that is why the tests allow 0.051. A tween that never completes leaves the loop at
    // about 10 s and fails the length check instead of hanging the run.
    float elapsed = 0.0f;
    while (!tween->tweenCompleted() && elapsed < 10.0f) {
      elapsed += 0.05f;
      timers_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      // The callback comes after both managers have advanced, so it sees the state at the end of
      // the frame.
      if (each) each(elapsed);
    }
    return elapsed;
  }
  // The sprite each model side shows.
  std::vector<eng::SpritePtr> SidesShown() {
    // The sprites come back in side order, so the whole window can be compared in one expectation.
    std::vector<eng::SpritePtr> shown;
    for (const auto& side : view_->die->sides) shown.push_back(side.sideImage->GetSprite());
    return shown;
  }
  // Collects the hooks of the sound requests that are not disposed, from both the active list and
  // the list still waiting to be added, so a sound asked for in the current frame is not missed.
  std::vector<Rollmere::HookPtr> Played() {
    std::vector<Rollmere::HookPtr> played;
    for (const auto* list : {&audio_->activeRequests(), &audio_->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) played.push_back(request->requestedHook);
      }
    }
    // Stopping the audio after reading means that the next call reports new requests and not the
    // same ones again.
    audio_->StopAllAudio(false);
    return played;
  }

  // One engine frame: destruction asked for happens at its end.
  static void Tick() { eng::Engine::Tick(1.0 / 60.0); }
  // The UI is given this same object, so a test can change a parameter after the die is made and
  // the next animation sees it.
  std::shared_ptr<Rollmere::Parameters_Roll_Mere_Animations> parameters_ =
      std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  eng::ObjPtr<KVX::KVXTimerManager> timers_;
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_Audio> audio_;
  std::shared_ptr<Rollmere::Hooks_Roll_Mere_Audio> hooks_;
  eng::SceneObject* temporary_ = nullptr;
  // Tests false once its scene object is destroyed, which the last test checks before it makes a
  // new die.
  eng::ObjPtr<View_Roll_Mere_Die> view_;
  std::shared_ptr<Rollmere::Definitions_Roll_Mere_Face> definitions_;
  std::vector<eng::SpritePtr> sprites_;
  std::vector<Face_Yacht_Die> faces_;
};

TEST_F(DieViewTest, AFaceOutsideTheWindowStartsItAndLandsOnTheFirstSide) {
  // The window wraps past the last face. Starting at 7, place k shows face (7 + k) % 8, which
  // gives 7, 0, 1, 2, 3, 4.
  view_->SetDieToSide(7);
  EXPECT_EQ(view_->firstVisibleSideIndex, 7);
  EXPECT_EQ(SidesShown(), (std::vector<eng::SpritePtr>{sprites_[7], sprites_[0], sprites_[1],
                                                       sprites_[2], sprites_[3], sprites_[4]}));
  EXPECT_EQ(view_->showingRotationIndex, 0);
  EXPECT_NEAR(view_->playerDieContainer->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  // A face already visible keeps the window.
  view_->SetDieToSide(1);
  view_->SetDieToSide(4);
  EXPECT_EQ(view_->firstVisibleSideIndex, 1);
  // The window starts at 1 and covers faces 1 to 6. Face 4 has the place 4 - 1 = 3, and side 3
  // turns by 3 × 30 = 90 degrees; faces 7 and 0 lie outside and give -1.
  EXPECT_EQ(view_->showingRotationIndex, 3);
  EXPECT_NEAR(view_->playerDieContainer->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(view_->GetRotationIndexForSide(7), -1);
  EXPECT_EQ(view_->GetRotationIndexForSide(0), -1);
  // A negative side is ignored: the die keeps the rotation it showed last.
  view_->SetDieToSide(-1);
  EXPECT_EQ(view_->showingRotationIndex, 3);
}

// A wild face collapsing to a value: the facing side fades out of the red suit's colour,
// shows the value's picture half-way, and fades back in.
TEST_F(DieViewTest, AnAnimatedPaintFadesTheFacingSideOutShowsTheValueAndFadesBackIn) {
  view_->SetDieToSide(2);
  // The renderer is looked up through the showing index because the model side that carries face 2
  // depends on where the window starts.
  eng::SpriteRenderer* facing =
      view_->die->sides[static_cast<size_t>(view_->showingRotationIndex)].sideImage.Get();
  ASSERT_EQ(facing->GetSprite(), sprites_[2]);
  const eng::Color red = definitions_->GetColorForSuit(Rollmere::RollmereSuit::Red);
  // The fade-out and the fade-in take half of the duration each, with the change of sprite between
  // them.
  const float half = parameters_->wildsFadeDuration * 0.5f;
  view_->AnimatePaintingVisibleSide(Face_Yacht_Die{DieSymbolEnum::Six});
  EXPECT_EQ(facing->GetSprite(), sprites_[2]) << "nothing changes before the first frame";
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  float elapsed = 0.0f;
  float lowest = 1.0f;
  // Stops at the first frame that shows the picture of Six, so elapsed is the length of the
  // fade-out and lowest is the smallest alpha seen up to the swap. The 10 s limit ends the loop if
  // the swap never comes.
  while (facing->GetSprite() != sprites_[5] && elapsed < 10.0f) {
    elapsed += 0.05f;
    tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
    lowest = std::min(lowest, facing->GetColor().a);
  }
  EXPECT_NEAR(elapsed, half, 0.051f) << "the value shows once the fade-out has run";
  EXPECT_LT(lowest, 0.05f);
  // Runs 0.1 s past the second half, so the fade-in has ended before the final colour is compared.
  for (float t = 0.0f; t < half + 0.1f; t += 0.05f)
    tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  EXPECT_EQ(facing->GetSprite(), sprites_[5]);
  // The side returns to the red suit's colour although the face passed in names no suit.
  EXPECT_NEAR(facing->GetColor().a, red.a, 1e-4f);
  EXPECT_NEAR(facing->GetColor().r, red.r, 1e-4f);
  EXPECT_NEAR(facing->GetColor().g, red.g, 1e-4f);
}

TEST_F(DieViewTest, WithoutFaceDefinitionsEachSideLogsOnce) {
  // The definitions are removed before the capture begins, so the count covers what RepaintSides
  // logs and nothing from the removal itself.
  view_->SetFaceDefinitions(nullptr);
  eng::LogCapture log;
  view_->RepaintSides();
  size_t count = 0;
  for (const auto& entry : log.Entries()) {
    if (entry.message.find("Unable to repaint die sides, face definitions are missing") !=
        std::string::npos)
      ++count;
  }
  // Six is the number of model sides, not of faces, of which there are eight.
  EXPECT_EQ(count, 6u);
}

TEST_F(DieViewTest, RollsLastTheirDrawOrTheShortDurationAndLandOnTheFace) {
  for (int seed = 0; seed < 20; ++seed) {
    // A fixed seed makes the draw repeatable, so a seed that fails once fails again.
    eng::Random::InitState(seed);
    view_->GetRollTween(3, false, true, false);
    // These tweens are never started; asking for one is enough to set the last roll duration. The
    // drawn length has to stay between 0.125 and 0.2 s.
    EXPECT_GE(view_->lastRollDuration(), 0.125f);
    EXPECT_LE(view_->lastRollDuration(), 0.2f);
    // With the second argument true the length is 0.3 s whichever value the third one has; the
    // parity of the seed tries both.
    view_->GetRollTween(3, true, seed % 2 == 0, false);
    EXPECT_FLOAT_EQ(view_->lastRollDuration(), 0.3f);
  }
  view_->SetDieToSide(0);
  auto roll = view_->GetRollTween(7, true, true, false);  // outside the window
  Start(roll);
  // The window has already moved after the zero-length update, before the roll has used any time.
  EXPECT_EQ(view_->firstVisibleSideIndex, 7);
  const float took = RunOut(roll);
  EXPECT_NEAR(took, 0.3f, 0.051f);
  EXPECT_EQ(view_->showingRotationIndex, 0);
  EXPECT_NEAR(view_->playerDieContainer->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  // Landed and scaled to the UI: min(120 / 2, 90 / 3) × 1.
  EXPECT_FLOAT_EQ(view_->playerDieContainer->GetTransform()->LocalScale().x, 30.0f);
  const auto played = Played();
  ASSERT_EQ(played.size(), 1u);
  // The landing sound may be any entry of the list, so the test looks for membership and not for a
  // particular hook.
  EXPECT_NE(std::find(hooks_->playerDiceSounds.diceLandingSounds.begin(),
                      hooks_->playerDiceSounds.diceLandingSounds.end(), played[0]),
            hooks_->playerDiceSounds.diceLandingSounds.end());
}

TEST_F(DieViewTest, ScalingToTheUIFitsTheModelInTheContainerTimesItsFactor) {
  // The fitted scale is multiplied by the factor: 30 × 0.5 = 15.
  view_->die->scaleFactor = 0.5f;
  view_->ScaleDieToUI();
  EXPECT_FLOAT_EQ(view_->playerDieContainer->GetTransform()->LocalScale().x, 15.0f);
}

TEST_F(DieViewTest, TheTumbleLastsASecondWithItsSoundHalfWay) {
  view_->SetDieToSide(1);
  auto tumble = view_->GetTumbleTween(1, eng::Vector3(0, 0, 0), eng::Vector3(10, 20, 0),
                                      eng::Vector3(0, 0, 0));
  // The dummy exists as soon as the tween is asked for, hidden under the temporary parent, and is
  // listed so that the container can find it before the tween starts.
  ASSERT_EQ(ui_->gameContainer().temporaryFadingDice.size(), 1u);
  const eng::ObjPtr<eng::SceneObject> dummy = ui_->gameContainer().temporaryFadingDice[0];
  EXPECT_EQ(dummy->Parent(), temporary_);
  EXPECT_FALSE(dummy->ActiveSelf());
  Start(tumble);
  // Minus one stands for not heard yet. Once a time is stored the callback stops asking for
  // sounds, so the first frame with a sound is the one kept.
  float soundAt = -1.0f;
  const float took = RunOut(tumble, [&](float elapsed) {
    if (soundAt < 0.0f && !Played().empty()) soundAt = elapsed;
  });
  EXPECT_NEAR(soundAt, 0.5f, 0.051f);
  EXPECT_NEAR(took, 1.1f, 0.051f);  // a wrapped sequence reports its end two frames late
  Tick();
  EXPECT_FALSE(dummy);
  // The tumble leaves the real die hidden as well as removing the dummy.
  EXPECT_FALSE(view_->playerDieContainer->ActiveSelf());
}

TEST_F(DieViewTest, ScaleDownDummiesLastLongerForThePlayer) {
  struct Case {
    bool player;
    float length;
  };
  auto* parent = eng::SceneObject::Create("Parent");
  for (const Case& c : {Case{true, 1.1f}, Case{false, 0.6f}}) {
    SCOPED_TRACE(c.player);
    auto tween = view_->GetScaleDownTween(2, eng::Vector3(0, 1, 0), c.player, parent);
    ASSERT_EQ(parent->ChildCount(), 1);
    // A scale-down dummy goes under the parent passed in and is not added to the list of fading
    // dice.
    EXPECT_TRUE(ui_->gameContainer().temporaryFadingDice.empty());
    Start(tween);
    // The added 0.1 s is the two late frames of a wrapped sequence, so the player's dummy is
    // expected at 1.2 s and the other at 0.7 s.
    EXPECT_NEAR(RunOut(tween), c.length + 0.1f, 0.051f);
    // The first dummy has to be gone before the second case, which expects exactly one child under
    // the parent.
    Tick();
    EXPECT_EQ(parent->ChildCount(), 0);
  }
}

TEST_F(DieViewTest, TwoQuickHoldTogglesEndInTheSecondState) {
  parameters_->dieHeldState.dieScale = 0.8f;
  parameters_->dieHeldState.highlightImageColor = eng::Color(1, 1, 0, 1);
  view_->SetDieVisualState(DieState::Rolling);
  view_->HandleDiceStateChanged(true);
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  // Moves the first transition 0.1 s along, so the second toggle arrives while it is under way. If
  // the first one kept running, it would still pull the scale towards 0.8.
  tweens_->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
  view_->HandleDiceStateChanged(false);
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  // Ten frames of 0.05 s make 0.5 s, enough for the transition to finish.
  for (int i = 0; i < 10; ++i) tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  EXPECT_FLOAT_EQ(view_->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_EQ(view_->holdHighlightImage->GetColor(), eng::Color(0, 0, 0, 0));
  // Without the second toggle the held state is reached.
  view_->HandleDiceStateChanged(true);
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  for (int i = 0; i < 10; ++i) tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  EXPECT_FLOAT_EQ(view_->GetTransform()->LocalScale().x, 0.8f);
}

TEST_F(DieViewTest, HoldingPlaysTheHeldStatesLockAnimationWithTheTransition) {
  eng::SceneObject* lock = eng::SceneObject::Create("Lock", view_->GetSceneObject());
  auto* animation = lock->AddComponent<eng::Animation>();
  auto clip = std::make_shared<eng::AnimationClip>("Padlock");
  // The curve takes y from 0 to 10 over one second, so the height tells how much of the clip has
  // played.
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionY,
                 eng::AnimationCurve::Linear(0, 0, 1.0f, 10));
  animation->AddClip(clip, "Padlock");
  // The name has to match the one the clip was added under.
  parameters_->dieHeldState.lockAnimation = "Padlock";
  view_->SetDieVisualState(DieState::Rolling);
  auto tween = view_->AnimateStateTransition(DieState::Held, false);
  ASSERT_NE(tween, nullptr);
  EXPECT_GE(tween->duration(), 1.0f) << "the sequence lasts as long as the clip";
  tween->Start();
  tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  for (int i = 0; i < 10; ++i) tweens_->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  // Ten frames are 0.5 s, which puts y at 5. One frame moves it by 0.5, so the tolerance allows
  // for one frame either way.
  EXPECT_NEAR(lock->GetTransform()->LocalPosition().y, 5.0f, 0.6f) << "half way through";
  parameters_->dieHeldState.lockAnimation.clear();
}

TEST_F(DieViewTest, ADieDestroyedWhileItsAnimationsRunIsSkipped) {
  enum class What { Roll, Tumble, Transition };
  for (What what : {What::Roll, What::Tumble, What::Transition}) {
    SCOPED_TRACE(static_cast<int>(what));
    std::shared_ptr<KVX::KVXTweenerBase> tween;
    if (what == What::Roll) tween = view_->GetRollTween(1, false, true, false);
    if (what == What::Tumble)
      tween =
          view_->GetTumbleTween(1, eng::Vector3(), eng::Vector3(1, 1, 0), eng::Vector3(0, 0, 1));
    if (what == What::Transition) tween = view_->AnimateStateTransition(DieState::Held, false);
    Start(tween);
    // The tween is held by the local pointer and goes on after the view is gone. The steps still
    // to come must cope with a missing die, and the test passes when RunOut gets through them.
    eng::DestroyImmediate(view_->GetSceneObject());
    RunOut(tween);
    EXPECT_FALSE(view_);
    MakeDie();  // a fresh die for the next case
  }
}

}  // namespace die_view_test
