// The line renderer's pooled segments, the common slider, the skewed image and the timeline
// controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/playable_director.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "testing/frame_driver.h"
#include "ui/kit/custom_ui_line_renderer.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/controller_timeline.h"
#include "ui/kit/popups/image_skewed.h"
#include "ui/kit/popups/slider_ui_common.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/windows/track_custom_audio_track.h"

namespace kit_components_test {

using Corvel::UIKit::Custom_UI_Line_Renderer;

// The fixture puts a line renderer next to a started window stack, whose template supplies the
// pooled segments. Thickness and material are set before any points, because SetPoint applies both
// to each segment it takes out.
class LineSegmentsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The smallest segment the pool can hand out: a rect and the line graphic that the renderer
    // drives.
    Template("g-segment", "LineSegment", [] {
      eng::SceneObject* root = eng::SceneObject::Create("LineSegment");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<eng::UILineRenderer>();
      return root;
    });
    Start();
    renderer = eng::SceneObject::Create("AimGuide")->AddComponent<Custom_UI_Line_Renderer>();
    renderer->lineGuid = "g-segment";
    renderer->thickness = 6.0f;
    renderer->_lineMaterial = std::make_shared<eng::Material>("Line");
    // A value that differs from what the segments must end up with, so a write to the shared
    // material would be noticed.
    renderer->_lineMaterial->SetFloat("_Tiling", 4.0f);
  }
  Custom_UI_Line_Renderer* renderer = nullptr;
};

TEST_F(LineSegmentsTest, EachPairOfPointsIsAPooledSegmentWithItsOwnMaterial) {
  auto texture = std::make_shared<eng::Texture2D>(4, 4);
  // Three points make two segments, 0 to 1 and 1 to 2, so the middle point ends one and starts the
  // other.
  renderer->SetPoint({{0, 0}, {-120, 300}, {60, 700}}, texture, 1.0f);
  ASSERT_EQ(renderer->Lines().size(), 2u);
  std::vector<eng::UILineRenderer*> first;
  for (const auto& line : renderer->Lines()) {
    eng::UILineRenderer* graphic = line._line.Get();
    ASSERT_NE(graphic, nullptr);
    // Kept to recognise the same objects when the pool gives them out again.
    first.push_back(graphic);
    EXPECT_EQ(graphic->GetTransform()->Parent(), renderer->GetTransform());
    EXPECT_FLOAT_EQ(graphic->Width(), 6.0f);
    const auto& material = graphic->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, renderer->_lineMaterial);  // a copy
    // The copy starts from a tiling of 4, so 0 shows that the value was written to this segment's
    // own material.
    EXPECT_FLOAT_EQ(material->GetFloat("_Tiling"), 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), 0.0f);
    EXPECT_EQ(material->GetTexture("_MainTexture"), texture);
  }
  EXPECT_EQ(first[1]->Segments()[0].from, eng::Vector2(-120, 300));
  EXPECT_EQ(first[1]->Segments()[0].to, eng::Vector2(60, 700));
  EXPECT_FLOAT_EQ(renderer->_lineMaterial->GetFloat("_Tiling"), 4.0f);  // the shared one untouched

  // New points: the old segments go back to the pool first and come out again.
  renderer->SetPoint({{0, 0}, {10, 10}}, texture, 1.0f);
  ASSERT_EQ(renderer->Lines().size(), 1u);
  // Either old segment will do, as the order in which the pool reuses them is not fixed here. A
  // newly made one would fail.
  EXPECT_TRUE(renderer->Lines()[0]._line.Get() == first[0] ||
              renderer->Lines()[0]._line.Get() == first[1]);
  // A single point forms no pair, so the old segment goes back and none replaces it.
  renderer->SetPoint({{5, 5}}, texture, 1.0f);
  EXPECT_TRUE(renderer->Lines().empty());
}

TEST(SliderUiCommonTest, ATweenReportsEachStepFromTheStartToTheEnd) {
  testing_support::FrameDriver frames{0.05};
  auto* object = eng::SceneObject::Create("Gauge");
  auto* common = object->AddComponent<UI::Component::Slider_UI_Common>();
  common->_Slider = eng::SceneObject::Create("Slider", object)->AddComponent<eng::Slider>();
  common->_SliderText = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  std::vector<float> steps;
  std::string from_text;
  // Amounts are divided by the maximum for the slider: 20 of 100 starts it at 0.2 and 80 of 100
  // ends it at 0.8. The start callback gets the raw amounts, the step callback the fractions.
  common->Tween(
      20, 80, 100,
      [&](eng::Label* t, float from, float max) {
        from_text = std::to_string(int(from)) + "/" + std::to_string(int(max));
        t->SetText(from_text);
      },
      [&](eng::Label*, float value) { steps.push_back(value); }, 0.5f);
  // No frame has run yet, so the start text and the start value must be set within the Tween call.
  EXPECT_EQ(from_text, "20/100");
  EXPECT_FLOAT_EQ(common->Slider()->Value(), 0.2f);
  // Twelve frames of 0.05 s, two more than the 0.5 s tween needs, so the end value must also hold
  // after the tween.
  frames.TickFor(0.6);
  EXPECT_FLOAT_EQ(common->Slider()->Value(), 0.8f);
  ASSERT_GE(steps.size(), 5u);
  // The first report is already past the start. The starting value itself goes only to the start
  // callback.
  EXPECT_GT(steps.front(), 0.2f);
  EXPECT_FLOAT_EQ(steps.back(), 0.8f);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]);

  std::string shown;
  // The decimal form sets the value at once, 3 / 4 = 0.75, and its callback gets both amounts
  // undivided.
  common->SetSlider(rt::Decimal(3), rt::Decimal(4),
                    [&](eng::Label*, const rt::Decimal& c, const rt::Decimal& m) {
                      shown = c.ToString() + "/" + m.ToString();
                    });
  EXPECT_FLOAT_EQ(common->Slider()->Value(), 0.75f);
  EXPECT_EQ(shown, "3/4");
}

TEST(ImageSkewedTest, ASkewMovesTheUpperEdgeOneWayAndTheLowerEdgeTheOther) {
  testing_support::FrameDriver frames;
  auto* object = eng::SceneObject::Create("Banner");
  // A rect of 100 by 40 around a centred pivot has its corners at ±50 and ±20.
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {100, 40});
  auto* image = object->AddComponent<UIExtensions::Image_Skewed>();
  // The full 10 is applied each way, not half: the lower left goes from -50 to -60 and the upper
  // left from -50 to -40. The y part is 0, so the heights stay.
  image->SkewVector = {10, 0};
  const eng::UIMesh mesh = image->BuildMesh();
  ASSERT_EQ(mesh.VertexCount(), 4);
  const auto& v = mesh.Vertices();
  EXPECT_EQ(v[0].position, eng::Vector3(-60, -20, 0));  // lower left, 10 left
  EXPECT_EQ(v[1].position, eng::Vector3(-40, 20, 0));   // upper left, 10 right
  EXPECT_EQ(v[2].position, eng::Vector3(60, 20, 0));    // upper right, 10 right
  EXPECT_EQ(v[3].position, eng::Vector3(40, -20, 0));   // lower right, 10 left
  // Two triangles that share the diagonal from lower left to upper right.
  EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

// Writes what it hears.
class Listener : public DefaultNamespace::Timeline::ITimelineListener {
 public:
  // The log is held by reference and must outlive the listener. Listeners that share one log also
  // record the order in which they were told.
  Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnTimelinePlayed() override { log_.push_back(name_ + " played"); }
  void OnTimelinePaused() override { log_.push_back(name_ + " paused"); }
  void OnTimelineStopped() override { log_.push_back(name_ + " stopped"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(ControllerTimelineTest, PlaySetsTheTrackVolumesAndListenersHearTheStates) {
  testing_support::FrameDriver frames{0.1};
  auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
  Corvel::Data::SoundData wind;
  wind.Code = "S_WIND";
  wind.Type = Corvel::Data::Sound::Sfx;
  wind.Volume = 0.5f;
  sounds.AddSound(wind);
  // With the sound's own 0.5 this should give the track a volume of about 0.8 × 0.5 = 0.4.
  sounds.SetBaseVolume(Corvel::Data::Sound::Sfx, 0.8f);

  auto* object = eng::SceneObject::Create("Timeline");
  auto* director = object->AddComponent<eng::PlayableDirector>();
  auto* controller = object->AddComponent<DefaultNamespace::Timeline::Controller_Timeline>();
  std::vector<std::string> log;
  Listener a(log, "a"), b(log, "b");
  controller->AddListener(&a);
  controller->AddListener(&b);

  auto timeline = std::make_shared<eng::TimelineAsset>("Intro", 2.0);
  auto track = timeline->AddTrack<Track_Custom_Audio_Track>("Wind");
  // The code ties the track to the sound added above, which is where Play finds the volume.
  track->_SoundCode = "S_WIND";
  auto other = timeline->AddTrack<eng::AudioTrack>("Plain");
  controller->Play(timeline, eng::DirectorWrapMode::None);
  ASSERT_NE(track->Curves(), nullptr);
  EXPECT_FLOAT_EQ(director->SampleTrack(*track, "volume", -1),
                  sounds.GetBaseVolume(Corvel::Data::Sound::Sfx) * 0.5f);
  EXPECT_EQ(other->Curves(), nullptr);  // not a custom track
  // Resume is reported as another "played", so that state appears twice in the log. For each state
  // the listeners are told in the order they were added, a before b.
  controller->Pause();
  controller->Resume();
  controller->Stop();
  EXPECT_EQ(log, (std::vector<std::string>{"a played", "b played", "a paused", "b paused",
                                           "a played", "b played", "a stopped", "b stopped"}));

  log.clear();
  // The director is then played directly, so a controller that stayed subscribed while disabled
  // would still write to the log.
  object->SetActive(false);  // disabled: nobody hears
  director->Play(timeline);
  EXPECT_TRUE(log.empty());
}

TEST(ControllerTimelineTest, AListenerMayDestroyTheController) {
  testing_support::FrameDriver frames;
  auto* object = eng::SceneObject::Create("Timeline");
  object->AddComponent<eng::PlayableDirector>();
  auto* controller = object->AddComponent<DefaultNamespace::Timeline::Controller_Timeline>();
  std::vector<std::string> log;
  class Destroyer : public DefaultNamespace::Timeline::ITimelineListener {
   public:
    eng::SceneObject* object = nullptr;
    void OnTimelinePlayed() override { eng::DestroyImmediate(object); }
    void OnTimelinePaused() override {}
    void OnTimelineStopped() override {}
  } destroyer;
  destroyer.object = object;
  Listener after(log, "after");
  // Added first, so the controller dies while the second listener is still waiting for its turn.
  // The round must stop there and not read the listener list of a destroyed controller.
  controller->AddListener(&destroyer);
  controller->AddListener(&after);
  // Made before Play, because the raw pointer dangles afterwards and cannot be asked whether the
  // controller lives.
  eng::ObjPtr<DefaultNamespace::Timeline::Controller_Timeline> alive(controller);
  controller->Play(std::make_shared<eng::TimelineAsset>("T", 1.0), eng::DirectorWrapMode::None);
  EXPECT_FALSE(alive.IsAlive());
  // The message reads the first entry only when the check fails, and then the log is not empty.
  EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace kit_components_test
