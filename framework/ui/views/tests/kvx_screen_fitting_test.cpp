/*
 * Checks components that react to the shape of the screen or of a parent: one reports turns
 * between landscape and portrait, one swaps anchors to suit, and one scales a rectangle to fit its
 * parent. The orientation tests share a scene in which resizing the rectangle makes the event
 * component call its listeners, so results are read straight after a resize. The scaler tests
 * instead raise the parent's changed flag and run a frame before reading the scale.
 */
#include "framework/ui/views/kvx_screen_fitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXAspectRatioScaler;
using KVX::KVXOrientationAnchors;
using KVX::KVXOrientationChangeEvent;

// Both anchors sit at the centre, so the rectangle has exactly the given size whatever its parent
// measures. Without a parent the object is created at the root.
eng::LayoutRect* MakeRect(const char* name, eng::Vector2 size, eng::SceneObject* parent = nullptr) {
  auto* object = parent ? eng::SceneObject::Create(name, parent) : eng::SceneObject::Create(name);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rect;
}

// A main camera over the whole screen and a rectangle carrying the orientation event, whose
// listeners write "landscape" or "portrait" into the log.
struct OrientationScene {
  // Declared first, so it is constructed before the scene's objects are made and destroyed after
  // the other members.
  testing_support::FrameDriver driver;
  eng::LayoutRect* rect = nullptr;
  KVXOrientationChangeEvent* event = nullptr;
  std::vector<std::string> log;

  OrientationScene() {
    eng::ScreenSize::Set(1000, 2000);
    auto* cameraObject = eng::SceneObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<eng::Camera>();
    rect = MakeRect("Screen", {1000, 2000});
    event = rect->GetSceneObject()->AddComponent<KVXOrientationChangeEvent>();
    // The listeners capture this, so the scene has to stay where it was constructed and must not
    // be copied or moved while the event can fire.
    event->changedToLandscape.AddListener([this] { log.push_back("landscape"); });
    event->changedToPortrait.AddListener([this] { log.push_back("portrait"); });
    driver.Tick();
  }

  // Turns the screen and lets the rectangle follow it.
  void Resize(int width, int height) {
    // The screen has to change first: setting the rectangle's size is what notifies the component,
    // and its listeners have run by the time that call returns.
    eng::ScreenSize::Set(width, height);
    rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
  }
};

TEST(KVXOrientationChangeEvent, TellsLandscapeAndPortraitApart) {
  struct Step {
    int width, height;
    std::vector<std::string> fired;
    eng::ScreenOrientation recorded;
  };
  using O = eng::ScreenOrientation;
  OrientationScene scene;
  EXPECT_EQ(scene.event->viewWidth(), 1000);
  EXPECT_EQ(scene.event->viewHeight(), 2000);
  // The steps share one scene, so an expectation depends on the step before it. 1000 × 2000 fires
  // when it follows landscape, but stays silent after the squares, because portrait is already
  // recorded then.
  const std::vector<Step> steps = {
      {1000, 2100, {}, O::Portrait},                  // still portrait
      {2000, 1000, {"landscape"}, O::LandscapeLeft},  // turned
      {2100, 1000, {}, O::LandscapeLeft},             // still landscape
      {1000, 2000, {"portrait"}, O::Portrait},        // turned back
      {1000, 1000, {"portrait"}, O::Portrait},        // a square view fires on every change
      {1100, 1100, {"portrait"}, O::Portrait},
      {1000, 2000, {}, O::Portrait},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
    // Cleared before the resize so that the comparison covers this step alone.
    scene.log.clear();
    scene.Resize(step.width, step.height);
    EXPECT_EQ(scene.log, step.fired);
    EXPECT_EQ(scene.event->currentScreenOrientation(), step.recorded);
  }
  // A disabled component is not told.
  scene.event->SetEnabled(false);
  scene.log.clear();
  scene.Resize(2000, 1000);
  EXPECT_TRUE(scene.log.empty());
}

TEST(KVXOrientationChangeEvent, LandscapeEventDrivesLandscapeAnchors) {
  OrientationScene scene;
  auto* panel = MakeRect("Panel", {100, 100}, scene.rect->GetSceneObject());
  auto* anchors = panel->GetSceneObject()->AddComponent<KVXOrientationAnchors>();
  anchors->landscapeXMinimum = 0.5f;
  anchors->landscapeYMaximum = 0.8f;
  anchors->portraitXMaximum = 0.6f;
  anchors->portraitYMinimum = 0.1f;
  // Applies the anchors for the current, portrait screen at once, since no turn has happened yet.
  // The fields left unset show their defaults below: 0 for a minimum and 1 for a maximum.
  anchors->UpdateOrientationAnchors();
  scene.event->changedToLandscape.AddListener([anchors] { anchors->SetLandscapeOrientation(); });
  scene.event->changedToPortrait.AddListener([anchors] { anchors->SetPortraitOrientation(); });
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.0f, 0.1f));
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(0.6f, 1.0f));
  scene.Resize(2000, 1000);
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.5f, 0.0f));
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(1.0f, 0.8f));
  scene.Resize(1000, 2000);
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.0f, 0.1f));
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(0.6f, 1.0f));
  // A disabled component leaves the anchors alone.
  anchors->SetEnabled(false);
  // Called directly, because the event's listeners would reach the component in the same way
  // whether it is enabled or not.
  anchors->SetLandscapeOrientation();
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(0.6f, 1.0f));
}

TEST(KVXOrientationChangeEvent, ListenerMayDestroyTheComponent) {
  struct Case {
    const char* name;
    bool destroyObject;
    int width, height;
  };
  // The scene starts out in portrait at 1000 × 2000, so the portrait cases use a square, which
  // fires that event without a turn to landscape first.
  for (const Case& c : {Case{"component on landscape", false, 2000, 1000},
                        Case{"object on landscape", true, 2000, 1000},
                        Case{"component on portrait", false, 1000, 1000},
                        Case{"object on portrait", true, 1000, 1000}}) {
    SCOPED_TRACE(c.name);
    OrientationScene scene;
    // These pointers test false once their object is destroyed, whereas the raw ones in the scene
    // would be left dangling.
    eng::ObjPtr<KVXOrientationChangeEvent> event = scene.event;
    eng::ObjPtr<eng::LayoutRect> rect = scene.rect;
    auto destroy = [&] {
      if (c.destroyObject) {
        // Destroying the object takes the event component with it, while the listener is still
        // being called from that component.
        eng::DestroyImmediate(rect->GetSceneObject());
      } else {
        eng::DestroyImmediate(event);
      }
    };
    // The destroying listener runs first; the one after it still hears the change.
    scene.event->changedToLandscape = {};
    scene.event->changedToPortrait = {};
    scene.event->changedToLandscape.AddListener(destroy);
    scene.event->changedToPortrait.AddListener(destroy);
    scene.event->changedToLandscape.AddListener([&] { scene.log.push_back("after"); });
    scene.event->changedToPortrait.AddListener([&] { scene.log.push_back("after"); });
    scene.Resize(c.width, c.height);
    EXPECT_FALSE(event);
    EXPECT_EQ(scene.log, std::vector<std::string>{"after"});
    // The rectangle survives in the cases that destroy the component alone.
    if (rect) {
      rect->SetSizeDelta({5, 5});  // no component left to tell
    }
    scene.driver.Tick();
    EXPECT_EQ(scene.log, std::vector<std::string>{"after"});
  }
}

TEST(KVXAspectRatioScaler, FitsInsideItsParentKeepingItsShape) {
  struct Case {
    eng::Vector2 own, parent;
    float scale;
  };
  // The expected scale is the smaller of the width and height ratios. For 200 × 100 in 400 × 100
  // these are 2 and 1, giving 1; 100 × 100 in 300 × 300 gives 3, so small content is enlarged too.
  for (const Case& c : {Case{{200, 100}, {100, 100}, 0.5f}, Case{{200, 100}, {400, 100}, 1.0f},
                        Case{{200, 100}, {100, 400}, 0.5f}, Case{{100, 200}, {400, 100}, 0.5f},
                        Case{{100, 200}, {100, 100}, 0.5f}, Case{{100, 100}, {300, 300}, 3.0f}}) {
    SCOPED_TRACE(std::to_string(c.own.x) + "x" + std::to_string(c.own.y) + " in " +
                 std::to_string(c.parent.x) + "x" + std::to_string(c.parent.y));
    testing_support::FrameDriver driver;
    eng::LayoutRect* parent = MakeRect("Parent", c.parent);
    eng::LayoutRect* own = MakeRect("Own", c.own, parent->GetSceneObject());
    own->GetSceneObject()->AddComponent<KVXAspectRatioScaler>();
    parent->SetHasChanged(true);
    driver.Tick();
    EXPECT_NEAR(own->LocalScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(own->LocalScale().y, c.scale, 1e-5f);
    // The scaling is flat: depth keeps its scale of 1.
    EXPECT_EQ(own->LocalScale().z, 1.0f);
  }
}

TEST(KVXAspectRatioScaler, WaitsForTheParentToChange) {
  testing_support::FrameDriver driver;
  eng::LayoutRect* parent = MakeRect("Parent", {100, 100});
  eng::LayoutRect* own = MakeRect("Own", {200, 100}, parent->GetSceneObject());
  own->GetSceneObject()->AddComponent<KVX::Scaler_KVX_Aspect_Ratio>();
  parent->SetHasChanged(true);
  driver.Tick();
  EXPECT_NEAR(own->LocalScale().x, 0.5f, 1e-5f);
  parent->SetSizeDelta({400, 100});
  // Lowered by hand so that the frame sees a new parent size without a change flag. The scale
  // stays at 0.5 although 400 × 100 would allow 1.
  parent->SetHasChanged(false);
  driver.Tick();
  EXPECT_NEAR(own->LocalScale().x, 0.5f, 1e-5f);
  parent->SetHasChanged(true);
  driver.Tick();
  EXPECT_NEAR(own->LocalScale().x, 1.0f, 1e-5f);
}

}  // namespace
