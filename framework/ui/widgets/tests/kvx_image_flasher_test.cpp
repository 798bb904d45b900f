/*
 * Checks a widget that flashes a picture by pulsing the _ColorAdd colour of a material. The pulse
 * curve is tested first as a pure function, then through a scene in which SetFlashing gives the
 * image its own copy of the template material and a tween writes the colour frame by frame. The
 * scene steps 1/32 s a frame, so expected values can be worked out as frame counts. The last tests
 * cover switching off, missing parts and destruction in mid-flash.
 */
#include "framework/ui/widgets/kvx_image_flasher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using widget_test::Scene;

TEST(KVXImageFlasherTest, ThePulseRisesFallsAndRests) {
  struct Case {
    float f;
    float T;
    float value;
  };
  // The curve is a triangle: it climbs to 1 at f = T, is back at 0 by f = 2T and stays there. With
  // T = 0.2, f = 0.3 is halfway down and gives 0.5, while 0.7 is already in the rest. With T = 0.5
  // the fall ends exactly at f = 1, so there is no rest.
  const std::vector<Case> cases = {
      {0.0f, 0.2f, 0.0f},
      {0.1f, 0.2f, 0.5f},
      {0.2f, 0.2f, 1.0f},
      {0.3f, 0.2f, 0.5f},
      {0.4f, 0.2f, 0.0f},
      {0.7f, 0.2f, 0.0f},
      {1.0f, 0.2f, 0.0f},
      {0.5f, 0.5f, 1.0f},
      {1.0f, 0.5f, 0.0f},
      {0.25f, 0.5f, 0.5f},
      // No rise time: nothing to rise to.
      {0.5f, 0.0f, 0.0f},
      {0.5f, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(KVX::KVXImageFlasher::PulseEase(c.f, c.T), c.value, 1e-5f)
        << "f " << c.f << " T " << c.T;
  }
}

// One flashable image on a canvas. The object's name, Next, reappears in the expected error text,
// and the template colour of 0.3 lets a test tell the template from the copy, which starts at 0.
struct FlashScene {
  FlashScene() {
    eng::SceneObject* object = eng::SceneObject::Create("Next", scene.canvas);
    image = object->AddComponent<eng::Image>();
    flasher = object->AddComponent<KVX::KVXImageFlasher>();
    flasher->graphic = image;
    flasher->materialWithColorAdd = std::make_shared<eng::Material>("Flash");
    flasher->materialWithColorAdd->SetColor("_ColorAdd", eng::Color(0.3f, 0.3f, 0.3f, 0.3f));
  }
  // Reads through the image's current material, so it may be called only once flashing has given
  // the image one.
  float Added() const { return image->GetMaterial()->GetColor("_ColorAdd").r; }

  Scene scene;
  eng::Image* image = nullptr;
  KVX::KVXImageFlasher* flasher = nullptr;
};

TEST(KVXImageFlasherTest, FlashingPulsesTheAddedColourOncePerCycle) {
  FlashScene s;
  // A 1.25 s cycle (40 frames), at full intensity 0.2 of the way (8 frames), intensity 0.8.
  s.flasher->SetFlashing(true, 0.8f, 1.25f, 0.2f, true);
  const std::shared_ptr<KVX::KVXTweenerBase> tween = s.flasher->flashTweener();
  ASSERT_NE(tween, nullptr);
  const std::shared_ptr<eng::Material> material = s.image->GetMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_NE(material, s.flasher->materialWithColorAdd);  // its own copy
  EXPECT_EQ(material->GetColor("_ColorAdd"), eng::Color(0, 0, 0, 0));
  EXPECT_TRUE(tween->blockFrameRateLimiter);

  s.flasher->SetFlashing(true, 0.5f, 2.0f, 0.5f, false);  // already flashing: nothing changes
  EXPECT_EQ(s.flasher->flashTweener(), tween);
  EXPECT_EQ(s.image->GetMaterial(), material);

  std::vector<float> added;
  // 80 frames are 2.5 s, two whole cycles. The peak falls on frame 8 of a cycle: 8 / 40 = 0.2,
  // where the curve is 1 and the added colour 1 * 0.8.
  for (int frame = 0; frame < 80; ++frame) {
    s.scene.Frame();
    added.push_back(s.Added());
  }
  const float peak = *std::max_element(added.begin(), added.end());
  EXPECT_NEAR(peak, 0.8f, 1e-3f);
  EXPECT_EQ(material->GetColor("_ColorAdd").a, 0.0f);  // the full colour's alpha is 0
  // Each cycle: lit for under 0.4 of it (16 frames), dark for the rest.
  const int lit = static_cast<int>(
      std::count_if(added.begin(), added.end(), [](float v) { return v > 1e-4f; }));
  // The curve is above 0 strictly between 0 and 0.4 of a cycle, which is frames 1 to 15 of 40. The
  // bounds leave one frame of slack to either side.
  EXPECT_GE(lit, 2 * 14);
  EXPECT_LE(lit, 2 * 16);
  EXPECT_EQ(s.flasher->materialWithColorAdd->GetColor("_ColorAdd"),
            eng::Color(0.3f, 0.3f, 0.3f, 0.3f));
}

TEST(KVXImageFlasherTest, SwitchingOffEndsTheTweenAndClearsTheColourOnce) {
  FlashScene s;
  s.flasher->SetFlashing(true, 0.8f, 1.25f, 0.2f, true);
  // Five frames stop on the way up, before the peak at frame 8, so there is a colour to clear.
  s.scene.Frames(5);
  ASSERT_GT(s.Added(), 0.0f);
  // Kept here because the flasher drops its own reference when switched off.
  const std::shared_ptr<KVX::KVXTweenerBase> tween = s.flasher->flashTweener();
  s.flasher->SetFlashing(false, 0, 0, 0, false);
  EXPECT_EQ(s.flasher->flashTweener(), nullptr);
  EXPECT_TRUE(tween->tweenCompleted());
  EXPECT_EQ(s.Added(), 0.0f);
  s.image->GetMaterial()->SetColor("_ColorAdd", eng::Color(0.1f, 0, 0, 0));
  s.flasher->SetFlashing(false, 0, 0, 0, false);  // not flashing: the material is left alone
  EXPECT_EQ(s.Added(), 0.1f);
  s.scene.Frames(10);
  EXPECT_EQ(s.Added(), 0.1f);  // the ended tween writes no more
}

TEST(KVXImageFlasherTest, AMissingGraphicOrMaterialIsLoggedAndNothingFlashes) {
  struct Case {
    bool graphic;
    bool material;
    bool property;
    const char* message;
  };
  for (const Case& c :
       {Case{false, true, true, "the graphic to flash is missing"},
        Case{true, false, true, "the flash material is missing"},
        Case{true, true, false, "the flash material needs to have the property _ColorAdd"}}) {
    FlashScene s;
    if (!c.graphic) s.flasher->graphic = nullptr;
    if (!c.material) s.flasher->materialWithColorAdd = nullptr;
    // This replacement never has _ColorAdd set, which is what makes the property missing.
    if (!c.property) s.flasher->materialWithColorAdd = std::make_shared<eng::Material>("Plain");
    s.flasher->SetFlashing(true, 0.8f, 1.5f, 0.2f, true);
    EXPECT_EQ(s.flasher->flashTweener(), nullptr) << c.message;
    EXPECT_EQ(s.image->GetMaterial(), nullptr) << c.message;
    EXPECT_TRUE(s.scene.log.Contains(eng::LogLevel::Error,
                                     std::string("KVXImageFlasher - Next : ") + c.message))
        << c.message;
  }
}

// The flashing picture destroyed while its tween runs: the tween goes with it.
TEST(KVXImageFlasherTest, DestroyingTheFlasherStopsItsTween) {
  FlashScene s;
  s.flasher->SetFlashing(true, 0.8f, 1.25f, 0.2f, true);
  s.scene.Frames(3);
  // Weak, so that the test does not keep the copy alive itself. The tween below is held strongly,
  // so the copy can expire only if the stopped tween lets go of it too.
  std::weak_ptr<eng::Material> material = s.image->GetMaterial();
  const std::shared_ptr<KVX::KVXTweenerBase> tween = s.flasher->flashTweener();
  // From here on the fixture's image and flasher pointers dangle and must not be used.
  eng::DestroyImmediate(s.flasher->GetSceneObject());
  s.scene.Frames(5);
  EXPECT_TRUE(material.expired());
  EXPECT_FALSE(tween->tweenRunning());
}

}  // namespace
