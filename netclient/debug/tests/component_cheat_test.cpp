/*
 * Drives the cheat component with simulated frames of 0.1 s and checks what it leaves on a child
 * label, on the child's active flag and on a fake panel. The fixture builds a parent with one text
 * child and adds the component last, so the component finds the label already there. The timing
 * tests show a text, tick frames and look again. The panel test swaps the real GUI and vibration
 * for recorders, whose fields play the user's input and whose lists hold what the component did.
 */
#include "netclient/debug/component_cheat.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/text/label.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Client::Component_Cheat;

// Members are built in this order: the driver exists before any scene object, and the child needs
// root as its parent. The component comes last, in the constructor body, once the label is there.
struct Fixture {
  testing_support::FrameDriver driver{0.1};
  eng::SceneObject* root = eng::SceneObject::Create("Cheat");
  eng::SceneObject* child = eng::SceneObject::Create("Text", root);
  eng::Label* label = child->AddComponent<eng::Label>();
  Component_Cheat* cheat = nullptr;
  Fixture() {
    // A text set before the component exists lets the first test see that adding the component
    // clears the label and hides the child.
    label->SetText("leftover");
    cheat = root->AddComponent<Component_Cheat>();
  }
};

TEST(ComponentCheatTest, ASecondTextReplacesTheFirstAndStaysTheFullHalfSecond) {
  Fixture f;
  EXPECT_EQ(f.label->Text(), "");
  EXPECT_FALSE(f.child->ActiveSelf());
  f.cheat->ShowText("first");
  EXPECT_TRUE(f.child->ActiveSelf());
  f.driver.Tick(3);  // 0.3 s
  f.cheat->ShowText("second");
  EXPECT_EQ(f.label->Text(), "second");
  // The first text's hide was due at 0.5 s, while the second text is only 0.3 s old here, so an
  // active child means the first routine was stopped.
  f.driver.Tick(3);  // 0.6 s: the first routine's hide would have run by now
  EXPECT_TRUE(f.child->ActiveSelf());
  // Now the second text is 0.6 s old, past its own half second.
  f.driver.Tick(3);
  EXPECT_FALSE(f.child->ActiveSelf());
  EXPECT_FALSE(f.cheat->IsShowing());
}

TEST(ComponentCheatTest, WithoutATextElementNothingShowsAndNoRoutineRuns) {
  testing_support::FrameDriver driver{0.1};
  auto* cheat = eng::SceneObject::Create("Bare")->AddComponent<Component_Cheat>();
  cheat->ShowText("hello");
  EXPECT_FALSE(cheat->IsShowing());
}

// The hide step half a second after the text shows never runs once the component is gone: the
// text stays as it was (its element kept alive outside the destroyed object for the look).
TEST(ComponentCheatTest, DestroyedWhileShowingItsRoutineNeverResumes) {
  // Both ways of going are covered, since destroying the component alone leaves its object in the
  // scene.
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "its object destroyed" : "the component destroyed");
    Fixture f;
    f.cheat->ShowText("bye");
    ASSERT_TRUE(f.cheat->IsShowing());
    // The pointer reads as false once its object is destroyed, which a raw pointer could not tell.
    eng::ObjPtr<Component_Cheat> gone(f.cheat);
    if (wholeObject) {
      // Without a parent the child is not destroyed along with root, so its label can still be
      // read below.
      f.child->GetTransform()->SetParent(nullptr);
      eng::DestroyImmediate(f.root);
    } else {
      eng::DestroyImmediate(f.cheat);
    }
    EXPECT_FALSE(gone);
    f.driver.Tick(10);  // 1 s: the hide step would have run at 0.5 s
    EXPECT_TRUE(f.child->ActiveSelf()) << "no hide ran after the component went";
    EXPECT_EQ(f.label->Text(), "bye");
  }
}

// Stands in for the GUI: every call adds a line to calls in drawing order, with sizes and ranges
// cut to whole numbers.
struct Recorder final : Corvel::Client::IImmediateGui {
  std::vector<std::string> calls;
  float slider = 1;
  std::string area;
  bool pressed = false;
  void Space(float p) override { calls.push_back("Space " + std::to_string(static_cast<int>(p))); }
  void BeginHorizontal() override { calls.push_back("BeginHorizontal"); }
  void EndHorizontal() override { calls.push_back("EndHorizontal"); }
  void BeginVertical(float w, float h) override {
    calls.push_back("BeginVertical " + std::to_string(static_cast<int>(w)) + "x" +
                    std::to_string(static_cast<int>(h)));
  }
  void EndVertical() override { calls.push_back("EndVertical"); }
  float HorizontalSlider(float, float min, float max, float) override {
    calls.push_back("Slider " + std::to_string(static_cast<int>(min)) + "-" +
                    std::to_string(static_cast<int>(max)));
    return slider;
  }
  void Label(const std::string& text) override { calls.push_back("Label " + text); }
  std::string TextArea(const std::string& text, float, float) override {
    calls.push_back("TextArea " + text);
    // An empty area means the user typed nothing, so the text passed in comes back unchanged, as
    // from an untouched field.
    return area.empty() ? text : area;
  }
  bool Button(const std::string& text, float, float) override {
    calls.push_back("Button " + text);
    return pressed;
  }
};

struct Vibration final : Corvel::Client::IVibration {
  std::vector<std::pair<int32_t, int64_t>> runs;
  void Vibrate(int32_t strength, int64_t ms) override { runs.emplace_back(strength, ms); }
};

TEST(ComponentCheatTest, ThePanelSetsStrengthAndLengthAndRunsTheVibration) {
  Fixture f;
  eng::ScreenSize::Set(900, 1600);
  Recorder gui;
  Vibration vibration;
  f.cheat->OnGUI(gui, &vibration);
  EXPECT_TRUE(gui.calls.empty());  // switched off
  f.cheat->_drawVibrateSlider = true;
  // The fraction is dropped, not rounded: 128.9 gives the label 128 and the strength 128.
  gui.slider = 128.9f;
  gui.area = "35";
  gui.pressed = true;
  f.cheat->OnGUI(gui, &vibration);
  // The text area is drawn with the old length 20, yet the run below uses 35: the typed length is
  // taken over before the button's press is acted on, within the same draw.
  EXPECT_EQ(gui.calls, (std::vector<std::string>{
                           "Space 100", "BeginHorizontal", "Space 20", "BeginVertical 300x50",
                           "Slider 1-255", "Label 128", "EndVertical", "Space 20", "TextArea 20",
                           "Space 20", "Button Run", "EndHorizontal"}));
  EXPECT_EQ(vibration.runs, (std::vector<std::pair<int32_t, int64_t>>{{128, 35}}));
  // A leading number is not enough: 12ms would give 12 if only its start were read, but the length
  // stays at the 35 set by the earlier draw.
  for (const char* bad : {"12ms", "abc", "-"}) {
    gui.area = bad;
    gui.pressed = false;
    f.cheat->OnGUI(gui, &vibration);
    EXPECT_EQ(f.cheat->_vibrateLength, 35) << bad;  // text that does not parse changes nothing
  }
}

}  // namespace
