/*
 * Runs the individual tweeners against real targets such as transforms, layout rects, labels,
 * materials and meshes. A tweener is obtained with GetPooledTween, started, and then advanced by
 * the manager, which Step updates by hand; RunToEnd joins starting and stepping until completion.
 * The checks cover the values written on the way and at the end, whether an overshooting easing
 * may pass the end value, and what happens when a target is missing or destroyed. Cleaning takes
 * an update after completion, so a test that expects a forgotten target makes one more Step first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "framework/ui/animation/kvx_color_tweeners.h"
#include "framework/ui/animation/kvx_curve_position_tweeners.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTweenerBase;
using namespace KVX::Animations;
using Easing = KVXTweenerBase::TweenEasing;
using Style = KVXTweenerBase::PlayStyle;

class KVXTweenerFamilyTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // Time comes from the caller alone: each repetition is one manager update, with the same number
  // given for both time values.
  void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  // Starts the tweener and runs it to its end in steps of `seconds`, calling `each` after
  // every update.
  void RunToEnd(const std::shared_ptr<KVXTweenerBase>& tween, float seconds,
                const std::function<void()>& each = {}) {
    // Whatever Start itself writes is not seen by `each`, which runs after updates only.
    tween->Start();
    // The limit turns a tween that never completes into a failed assertion instead of an endless
    // loop. The longest runs here, 1 s in steps of 0.05 s, need little more than 20 updates.
    for (int i = 0; i < 200 && !tween->tweenCompleted(); ++i) {
      Step(seconds);
      if (each) each();
    }
    // A fatal assertion returns from this helper only, so the calling test still goes on to its
    // own checks.
    ASSERT_TRUE(tween->tweenCompleted());
  }
  eng::Transform* NewTransform() { return eng::SceneObject::Create("Object")->GetTransform(); }

  // Constructed before SetUp runs, and so before the manager's scene object is created.
  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
};

// Follows one tweener through its whole life: fetched, run, cleaned by the manager, returned to
// the pool and fetched again.
TEST_F(KVXTweenerFamilyTest, PooledTweenersAreCleanedByTheManagerAndReturnedOnlyWhenUnheld) {
  auto& pool = KVXScaleTweener::pool();
  // The pool belongs to the tweener class, not to the fixture, and may already hold instances. The
  // count is kept so that the test can show it leaves the pool as it was.
  const int before = pool.Count();
  auto* transform = NewTransform();
  // Drain the pool so the fetch makes a new instance.
  std::vector<std::shared_ptr<KVXScaleTweener>> drained;
  while (pool.Count() > 0) drained.push_back(pool.Fetch());
  // The pool is empty now, so this instance is new. It still reports that it was fetched from the
  // pool, because it came through GetPooledTween.
  auto scale = KVXScaleTweener::GetPooledTween(eng::Vector3(1, 1, 1), eng::Vector3(2, 2, 2),
                                               transform, true, 0.2f);
  EXPECT_TRUE(scale->wasFetchedFromPool());
  EXPECT_EQ(scale->target(), transform);
  RunToEnd(scale, 0.1f);
  EXPECT_EQ(transform->LocalScale(), eng::Vector3(2, 2, 2));  // local scale despite the world flag
  Step(0.1f);  // dropped and cleaned: the target is forgotten, the instance stays out of the pool
  EXPECT_EQ(scale->target(), nullptr);
  // The test still holds `scale`. Had the manager put it back into the pool, a later fetch could
  // receive a tweener that someone else is using.
  EXPECT_EQ(pool.Count(), 0);

  eng::LogCapture log;
  std::shared_ptr<KVXScaleTweener> otherHolder = scale;
  scale->ReturnToPool();  // still held elsewhere: refused
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  otherHolder.reset();
  // Kept to recognise the instance later. The pool's own reference keeps the object alive after
  // `scale` is reset.
  KVXScaleTweener* address = scale.get();
  // With the other holder gone, `scale` is the sole reference outside the pool and the return is
  // accepted.
  scale->ReturnToPool();
  scale.reset();
  EXPECT_EQ(pool.Count(), 1);
  // The fetched tweener is held by a temporary that ends with this statement, and it does not go
  // back. The pool is then empty again, so returning the drained instances restores exactly the
  // earlier count.
  EXPECT_EQ(KVXScaleTweener::GetPooledTween(eng::Vector3(), eng::Vector3(), transform).get(),
            address);
  for (auto& tween : drained) pool.Return(tween);
  EXPECT_EQ(pool.Count(), before);
}

TEST_F(KVXTweenerFamilyTest, ADestroyedTargetMakesEveryStepANoOpAndTheTweenStillCompletes) {
  // `make` fills two out parameters, the tween and a predicate asked after the destruction, and
  // returns the function that destroys the target. For a shared resource the predicate tells
  // whether it has really been freed; for scene objects it is simply true.
  struct Case {
    const char* what;
    // Makes the tweener and returns what destroys its target.
    std::function<std::function<void()>(std::shared_ptr<KVXTweenerBase>&, std::function<bool()>&)>
        make;
  };
  // Defers the destruction: the component pointer is captured by value because the function that
  // made the target has returned by the time the action runs.
  auto destroyObject = [](eng::Component* component) {
    return [component] { eng::DestroyImmediate(component->GetSceneObject()); };
  };
  const std::vector<Case> cases = {
      {"position",
       [&](std::shared_ptr<KVXTweenerBase>& tween, std::function<bool()>& unchanged) {
         auto* object = eng::SceneObject::Create("Moved");
         tween = KVXPositionTweener::GetPooledTween(eng::Vector3(), eng::Vector3(5, 0, 0),
                                                    object->GetTransform(), false, 1);
         unchanged = [] { return true; };
         return std::function<void()>([object] { eng::DestroyImmediate(object); });
       }},
      {"image colour",
       [&](std::shared_ptr<KVXTweenerBase>& tween, std::function<bool()>& unchanged) {
         auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
         tween = KVXUIGraphicColorTweener::GetPooledTween(eng::Color::White(), eng::Color::Red(),
                                                          image, 1.0f);
         unchanged = [] { return true; };
         return std::function<void()>(destroyObject(image));
       }},
      {"slider",
       [&](std::shared_ptr<KVXTweenerBase>& tween, std::function<bool()>& unchanged) {
         auto* slider = eng::SceneObject::Create("Slider")->AddComponent<eng::Slider>();
         tween = KVXSliderValueTweener::GetPooledTween(0.0f, 1.0f, slider, 1.0f);
         unchanged = [] { return true; };
         return std::function<void()>(destroyObject(slider));
       }},
      {"material (its last holder lets go)",
       [&](std::shared_ptr<KVXTweenerBase>& tween, std::function<bool()>& unchanged) {
         auto material = std::make_shared<eng::Material>("Shared");
         // Observes the material without prolonging its life. The local strong pointer ends with
         // this function, which leaves the copy inside the returned lambda as the test's last one.
         std::weak_ptr<eng::Material> watch = material;
         tween = KVXMaterialColorTweener::GetPooledTween(eng::Color::White(), eng::Color::Red(),
                                                         material, 1.0f);
         unchanged = [watch] { return watch.expired(); };
         // `mutable` lets the lambda reset its own captured copy, which is the reference that has
         // to go.
         return std::function<void()>([material]() mutable { material.reset(); });
       }},
      {"mesh (its last holder lets go)",
       [&](std::shared_ptr<KVXTweenerBase>& tween, std::function<bool()>& unchanged) {
         auto mesh = std::make_shared<eng::Mesh>();
         // Vertices give the updates before the destruction something to colour.
         const eng::Vector3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
         mesh->SetVertices(vertices);
         std::weak_ptr<eng::Mesh> watch = mesh;
         tween = KVXVertexColorTweener::GetPooledTween(eng::Color::White(), eng::Color::Red(), mesh,
                                                       1.0f);
         unchanged = [watch] { return watch.expired(); };
         return std::function<void()>([mesh]() mutable { mesh.reset(); });
       }},
      {"label",
       [&](std::shared_ptr<KVXTweenerBase>& tween, std::function<bool()>& unchanged) {
         auto* label = eng::SceneObject::Create("Label")->AddComponent<eng::Label>();
         tween = KVXNumericLabelTweener::GetPooledTween(
             0.0f, 10.0f, label, [](float v) { return std::to_string(v); }, 1.0f);
         unchanged = [] { return true; };
         return std::function<void()>(destroyObject(label));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::LogCapture log;
    std::shared_ptr<KVXTweenerBase> tween;
    std::function<bool()> gone;
    std::function<void()> destroy = c.make(tween, gone);
    int completed = 0;
    tween->SetOnTweenCompleted([&] { ++completed; });
    tween->Start();
    // The first update counts no time and the second adds 0.25 s, so the target disappears a
    // quarter of the way through.
    Step(0.25f, 2);
    destroy();
    destroy = nullptr;  // lets go of a shared resource held by the lambda
    driver_.Tick();
    // For the material and the mesh this shows that a running tween holds no strong reference to
    // its target.
    EXPECT_TRUE(gone());
    // Six updates cover the remaining 0.75 s with some to spare. The tween keeps its time without
    // a target, and its completion still runs once.
    Step(0.25f, 6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 0u);  // silently
  }
}

// Counting up rounds down and counting down rounds up. At progress 0.55, 0 to 10 stands at 5.5 and
// shows 5, while 10 to 0 stands at 4.5 and also shows 5.
TEST_F(KVXTweenerFamilyTest, StepCounterReportsEachWholeNumberOnceRoundedTowardTheStart) {
  struct Case {
    int from, to;
    std::vector<std::pair<int, int>>
        firstReportedAt;  // number -> the progress (in thousandths) it first shows
  };
  for (const Case& c : {Case{0, 10, {{0, 0}, {1, 100}, {5, 500}, {9, 900}, {10, 1000}}},
                        Case{10, 0, {{10, 0}, {9, 100}, {1, 900}, {0, 1000}}}, Case{3, 3, {{3, 0}}},
                        Case{-2, 2, {{-2, 0}, {-1, 250}, {0, 500}, {2, 1000}}}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    std::vector<std::pair<int, int>> reported;  // number, progress in thousandths
    // The callback reads this through its reference capture, so a reported number is stored with
    // the progress being set at that moment.
    int at = 0;
    auto counter = KVXStepTweener::GetPooledTween(
        c.from, c.to, [&](int n) { reported.emplace_back(n, at); }, 1.0f);
    // Sets the progress directly, without Start or the manager. Steps of a thousandth are fine
    // enough that no whole number between the ends is jumped over.
    for (at = 0; at <= 1000; ++at)
      counter->SetCurrentTweenTime(static_cast<float>(at) / 1000.0f, true);
    // Every whole number between the ends once, in order.
    ASSERT_EQ(reported.size(), static_cast<std::size_t>(std::abs(c.to - c.from) + 1));
    for (std::size_t i = 0; i < reported.size(); ++i) {
      EXPECT_EQ(reported[i].first, c.from + (c.to > c.from ? 1 : -1) * static_cast<int>(i));
    }
    for (const auto& [number, progress] : c.firstReportedAt) {
      // Numbers are stored in the order they were reported, so the match is the earliest progress
      // at which this one was shown.
      auto found = std::find_if(reported.begin(), reported.end(),
                                [&](const auto& r) { return r.first == number; });
      ASSERT_NE(found, reported.end()) << number;
      EXPECT_EQ(found->second, progress) << number;
    }
  }
  // Over frames: the start number at Start, the end number only at the final sample.
  std::vector<int> reported;
  auto counter = KVXStepTweener::GetPooledTween(
      0, 10, [&](int n) { reported.push_back(n); }, 1.0f);
  RunToEnd(counter, 0.25f);
  // The samples are 2.5, 5, 7.5 and 10, which show as 2, 5, 7 and 10. Numbers that fall between
  // two samples are skipped, not reported late.
  EXPECT_EQ(reported, (std::vector<int>{0, 2, 5, 7, 10}));
}

TEST_F(KVXTweenerFamilyTest, ScalarTweenersWriteTheirTargets) {
  auto* label = eng::SceneObject::Create("Score")->AddComponent<eng::Label>();
  // Lies outside the counted range, so a formatter that was never called would be noticed.
  float formatted = -1;
  auto count = KVXNumericLabelTweener::GetPooledTween(
      0.0f, 1234.5f, label,
      [&](float v) {
        formatted = v;
        return "score " + std::to_string(static_cast<int>(v));
      },
      0.5f);
  RunToEnd(count, 0.1f);
  // The formatter receives the exact value. Dropping the fraction is its own doing, which is why
  // the label reads 1234 and not 1234.5.
  EXPECT_EQ(formatted, 1234.5f);  // unrounded
  EXPECT_EQ(label->Text(), "score 1234");

  auto* element = eng::SceneObject::Create("Cell")->AddComponent<eng::LayoutElement>();
  // Three different values in the neighbouring properties make a write to the wrong one visible.
  element->SetMinWidth(1);
  element->SetMinHeight(2);
  element->SetPreferredWidth(3);
  auto grow = KVXLayoutElementTweener::GetPooledTween(
      10.0f, 50.0f, element, KVXLayoutElementTweener::LayoutElementProperty::PreferredHeight, 0.2f);
  RunToEnd(grow, 0.1f);
  EXPECT_EQ(element->PreferredHeight(), 50.0f);
  EXPECT_EQ(element->MinWidth(), 1.0f);
  EXPECT_EQ(element->MinHeight(), 2.0f);
  EXPECT_EQ(element->PreferredWidth(), 3.0f);

  std::vector<float> values;
  auto overshoot = KVXFloatValueTweener::GetPooledTween(
      0.0f, 1.0f, [&](float v) { values.push_back(v); }, 1.0f, 0.0f, Easing::BackOut);
  // Steps of 0.05 s give about twenty samples, enough to see the easing pass its end value before
  // it settles.
  RunToEnd(overshoot, 0.05f);
  EXPECT_GT(*std::max_element(values.begin(), values.end()),
            1.05f);  // unclamped: beyond `to`, then back
  EXPECT_FLOAT_EQ(values.back(), 1.0f);
}

// A volume fade does not count among the tweens that block the frame rate, while a canvas fade
// does so from Start on, before its first update. The first check is meaningful because the music
// fade is still running: at most 0.2 s of its 0.5 s have passed.
TEST_F(KVXTweenerFamilyTest, MusicFadeLeavesTheFrameRateFreeACanvasFadeHoldsIt) {
  auto* music = eng::SceneObject::Create("Music")->AddComponent<eng::AudioSource>();
  auto* panel = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  auto musicFade = KVXAudioSourceVolumeTweener::GetPooledTween(1.0f, 0.0f, music, 0.5f);
  musicFade->Start();
  Step(0.1f, 2);
  EXPECT_FALSE(manager_->AreBlockFrameRateTweenersActive());
  auto panelFade = KVXCanvasGroupAlphaTweener::GetPooledTween(1.0f, 0.0f, panel, 0.5f);
  panelFade->Start();
  EXPECT_TRUE(manager_->AreBlockFrameRateTweenersActive());
  Step(0.1f);
  EXPECT_TRUE(manager_->AreBlockFrameRateTweenersActive());
}

TEST_F(KVXTweenerFamilyTest, ColourTweenersStopAtTheirEndAndWriteTheirTargets) {
  const eng::Color from(0, 0, 0, 0), to(1, 0.5f, 0.25f, 1);
  auto* renderer = eng::SceneObject::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
  // BackOut is chosen because it overshoots: without clamping, red would rise above 1 on the way.
  auto tint = KVXSpriteRendererColorTweener::GetPooledTween(from, to, renderer, 1.0f, 0.0f,
                                                            Easing::BackOut);
  float highest = 0;
  RunToEnd(tint, 0.05f, [&] { highest = std::max(highest, renderer->GetColor().r); });
  EXPECT_EQ(highest, 1.0f);  // clamped: never beyond `to`
  EXPECT_EQ(renderer->GetColor(), to);

  auto material = std::make_shared<eng::Material>("Flash");
  auto flash = KVXMaterialColorNamedTweener::GetPooledTween(from, to, material, "_ColorAdd", 0.2f);
  auto main = KVXMaterialColorTweener::GetPooledTween(from, eng::Color::Red(), material, 0.2f);
  // Both tweens write to one material, this one to the main colour and the other to a named
  // property. The updates that RunToEnd makes for `flash` advance this one too, and being equally
  // long it has also reached its end.
  main->Start();
  RunToEnd(flash, 0.1f);
  EXPECT_EQ(material->GetColor("_ColorAdd"), to);
  EXPECT_EQ(material->GetColor(), eng::Color::Red());
  // No update has run since `flash` completed, so the manager still lists tweens for the material.
  // The lookup goes by the raw address.
  EXPECT_TRUE(manager_->HasTweenersForTarget(material.get()));

  auto mesh = std::make_shared<eng::Mesh>();
  const eng::Vector3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // The test sets no colours on the mesh, so the four checked after Start come from the tween, one
  // for each vertex.
  mesh->SetVertices(vertices);
  auto vertex = KVXVertexColorTweener::GetPooledTween(from, to, mesh, 0.4f);
  vertex->Start();  // the start value shows at once
  ASSERT_EQ(mesh->Colors().size(), 4u);
  for (const eng::Color& c : mesh->Colors()) EXPECT_EQ(c, from);
  Step(0.0f);
  // 0.2 s of 0.4 s is half way, after an update that only set the start of the timeline.
  Step(0.2f);
  const eng::Color middle = from + (to - from) * 0.5f;
  for (const eng::Color& c : mesh->Colors()) EXPECT_EQ(c, middle);
  Step(0.2f, 2);
  for (const eng::Color& c : mesh->Colors()) EXPECT_EQ(c, to);
}

TEST_F(KVXTweenerFamilyTest, MissingArgumentsAreLoggedAndTheTweenRunsToItsEnd) {
  // Installed before the tweeners are made, so that an error logged while fetching one is counted
  // as well.
  eng::LogCapture log;
  auto* transform = NewTransform();
  transform->SetLocalPosition(eng::Vector3(7, 7, 7));
  auto noCurve = KVXBezierCurvePositionTweener::GetPooledTween(
      KVXBezierCurvePositionTweener::Curve(), transform, false, 0.2f);
  auto noMesh = KVXVertexColorTweener::GetPooledTween(eng::Color::White(), eng::Color::Red(),
                                                      std::shared_ptr<eng::Mesh>(), 0.2f);
  int completed = 0;
  noCurve->SetOnTweenCompleted([&] { ++completed; });
  noMesh->SetOnTweenCompleted([&] { ++completed; });
  // Started first and then advanced by the updates made for `noCurve`. Both last 0.2 s, so both
  // have completed when that run ends.
  noMesh->Start();
  RunToEnd(noCurve, 0.1f);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(transform->LocalPosition(), eng::Vector3(7, 7, 7));
  EXPECT_EQ(noCurve->from(), eng::Vector3());
  // Two errors for the whole run: a missing argument is not logged again with every update.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
}

TEST_F(KVXTweenerFamilyTest, PositionsFollowTheirPaths) {
  auto* transform = NewTransform();
  // A quadratic curve through (0, 0, 0), control (0, 2, 0), to (2, 0, 0).
  auto curve = KVXBezierCurvePositionTweener::GetPooledTween(
      eng::Vector3(0, 0, 0), eng::Vector3(0, 2, 0), eng::Vector3(2, 0, 0), transform, false, 1.0f);
  curve->Start();
  Step(0);
  Step(0.5f);
  // At 0.5 a quadratic curve weighs its points by 0.25, 0.5 and 0.25, so x = 0.25 * 2 = 0.5 and y
  // = 0.5 * 2 = 1.
  EXPECT_NEAR(transform->LocalPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(transform->LocalPosition().y, 1.0f, 1e-5f);
  EXPECT_EQ(curve->to(), eng::Vector3(2, 0, 0));

  // The first curve is not stopped here and has half a second left. Its path ends at x = 2 as
  // well, so it cannot push the maximum measured below any higher.
  auto backOut = KVXBezierCurvePositionTweener::GetPooledTween(
      eng::Vector3(0, 0, 0), eng::Vector3(0, 2, 0), eng::Vector3(2, 0, 0), transform, false, 1.0f,
      0.0f, Easing::BackOut);
  float furthest = 0;
  RunToEnd(backOut, 0.05f, [&] { furthest = std::max(furthest, transform->LocalPosition().x); });
  EXPECT_FLOAT_EQ(furthest, 2.0f);  // waits at the end instead of overshooting
  EXPECT_EQ(transform->LocalPosition(), eng::Vector3(2, 0, 0));

  // The same ends and easing as above, without the curve. The two differ on purpose in these
  // checks: a straight move may overshoot, a move along a Bezier curve may not.
  auto straight = KVXPositionTweener::GetPooledTween(eng::Vector3(0, 0, 0), eng::Vector3(2, 0, 0),
                                                     transform, false, 1.0f, 0.0f, Easing::BackOut);
  furthest = 0;
  RunToEnd(straight, 0.05f, [&] { furthest = std::max(furthest, transform->LocalPosition().x); });
  EXPECT_GT(furthest, 2.1f);  // unclamped: passes beyond `to` and settles on it
  EXPECT_EQ(transform->LocalPosition(), eng::Vector3(2, 0, 0));

  // Along a line with the default curve: ends one unit beside `to`, on the turned y axis.
  auto along = KVXPositionAlongCurveTweener::GetPooledTween(
      eng::Vector3(1, 1, 0), eng::Vector3(1, 5, 0), transform,
      KVXPositionAlongCurveTweener::Curve(), false, 0.5f);
  // The line runs along +y, which serves as the curve's x axis, so the curve's y axis, turned by
  // the same 90 degrees, points to -x. With a final height of 1 the move ends at (1, 5) + (-1, 0)
  // = (0, 5).
  RunToEnd(along, 0.1f);
  EXPECT_NEAR(transform->LocalPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(transform->LocalPosition().y, 5.0f, 1e-4f);

  auto turn = KVXRotationTweener::GetPooledTween(eng::Vector3(0, 0, 0), eng::Vector3(0, 0, 360),
                                                 transform, false, 1.0f);
  float midway = 0;
  // Steps of 0.25 s over one second are exact in binary, so comparing the factor with 0.5 needs no
  // tolerance.
  RunToEnd(turn, 0.25f, [&] {
    if (turn->tweenFactor() == 0.5f) midway = transform->LocalEulerAngles().z;
  });
  // Angles are interpolated, not orientations. 0 and 360 degrees are the same orientation, and a
  // tween between orientations would not turn at all.
  EXPECT_NEAR(midway, 180.0f, 1e-3f);
  // A quaternion holds the cosine of half the angle, and for 360 degrees that is cos(180) = -1.
  // The result is the identity's orientation with the opposite sign, which shows that a full turn
  // was made.
  EXPECT_NEAR(eng::Quaternion::Dot(transform->LocalRotation(), eng::Quaternion::Identity()), -1.0f,
              1e-5f);
}

TEST_F(KVXTweenerFamilyTest, LayoutRectTweenersIgnoreDepthAndFollowAChangedEnd) {
  auto* rect = eng::SceneObject::Create("Card")->AddComponent<eng::LayoutRect>();
  // A depth of 7 would be lost if the z of 0 in the tween's end values were written too.
  rect->SetLocalPosition(eng::Vector3(0, 0, 7));
  auto slide = KVXAnchoredPositionTweener::GetPooledTween(eng::Vector2(0, 0), eng::Vector2(100, 50),
                                                          rect, 1.0f);
  EXPECT_EQ(slide->rectTransform(), rect);
  EXPECT_EQ(slide->to(), eng::Vector3(100, 50, 0));
  slide->Start();
  Step(0);
  Step(0.5f);
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(50, 25));
  slide->SetTo(eng::Vector3(200, 50, 0));  // bends toward the new end from the next step
  Step(0.25f);
  // The position is computed anew from the original start to the new end: 0.75 * 200 = 150 and
  // 0.75 * 50 = 37.5. It does not continue from (50, 25), so x moves by 100 in this one update.
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(150, 37.5f));
  Step(0.25f, 2);
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(200, 50));
  EXPECT_EQ(rect->LocalPosition().z, 7.0f);

  auto grow = KVXRectTransformSizeTweener::GetPooledTween(eng::Vector2(10, 20),
                                                          eng::Vector2(30, 60), rect, 0.2f);
  RunToEnd(grow, 0.1f);
  EXPECT_EQ(rect->SizeDelta(), eng::Vector2(30, 60));
  // `slide` had completed before `grow` was started, and the test still holds it; being held does
  // not keep a finished tweener from being cleaned.
  Step(0.1f);  // dropped and cleaned: both references forgotten
  EXPECT_EQ(slide->target(), nullptr);
  EXPECT_EQ(slide->rectTransform(), nullptr);
}

}  // namespace
