// The roundel feature button: the meter's drawn fill, the tease look in and out, and the
// awarding sequence's timing over a real tween manager.
#include "meta/shell/ui/button_zvm_roundel_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace roundel_test {

using ZVM::Shell::Button_ZVM_Roundel_Feature;

// A feature with three rewards' timings that notes when each fill begins.
class StreakRoundel : public eng::Cloneable<StreakRoundel, Button_ZVM_Roundel_Feature> {
 public:
  // These three timings fix the begin times expected below: reward i starts at 0.1 + i * 0.2, so
  // at 0.1, 0.3 and 0.5 seconds, and each fill lasts 0.1.
  float GetFillAnimationDuration() override { return 0.1f; }
  float GetDelayBetweenRewardObjects() override { return 0.2f; }
  float GetRewardObjectFillDelay() override { return 0.1f; }
  void OnBeginMeterFill() override { begins.push_back(*clock); }
  std::vector<float> begins;
  // Points at the fixture's elapsed time and is set in SetUp; OnBeginMeterFill reads it without a
  // null test, so it must be set before a sequence runs.
  const float* clock = nullptr;
};

class RoundelTest : public ::testing::Test {
 protected:
  // The button, banner and badge are left unwired here; the last test adds them itself.
  void SetUp() override {
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    eng::SceneObject* object = eng::SceneObject::Create("Roundel");
    roundel = object->AddComponent<StreakRoundel>();
    roundel->clock = &elapsed;
    roundel->meterFillImage = eng::SceneObject::Create("Meter", object)->AddComponent<eng::Image>();
    roundel->grayScaleMaterial = std::make_shared<eng::Material>();
    for (int i = 0; i < 2; ++i) {
      roundel->imagesToApplyGrayScaleMaterial.emplace_back(
          eng::SceneObject::Create("Icon", object)->AddComponent<eng::Image>());
    }
    roundel->teaseEnabledElements.emplace_back(eng::SceneObject::Create("Lock", object));
    roundel->teaseDisabledElements.emplace_back(eng::SceneObject::Create("Count", object));
  }
  // Time is added after the tweens have run, so a fill that begins in the first frame is noted at
  // 0 and one in the second at 0.05.
  void Frame() {
    driver.Tick(1);
    tweens->DoUpdate({0.05f, 0.05f});
    elapsed += 0.05f;
  }

  // The step matches the 0.05f in Frame; changing one alone would let the engine's time and the
  // tweens' time drift apart.
  testing_support::FrameDriver driver{0.05};
  KVX::KVXTweenManager* tweens = nullptr;
  StreakRoundel* roundel = nullptr;
  float elapsed = 0.0f;
};

TEST_F(RoundelTest, TheMeterStoresTheProgressAndDrawsItHeldWithinItsRange) {
  struct Case {
    float fill, shown;
  };
  // The drawn fill is held between 0.1 and 0.9: 1.5 shows as 0.9, while -1 and 0 both show as 0.1.
  // The stored progress keeps the value given.
  for (const Case& c : {Case{1.5f, 0.9f}, Case{-1.0f, 0.1f}, Case{0.5f, 0.5f}, Case{0.0f, 0.1f}}) {
    SCOPED_TRACE(c.fill);
    roundel->SetMeterFill(c.fill);
    EXPECT_FLOAT_EQ(roundel->rawFillPercent, c.fill);
    EXPECT_FLOAT_EQ(roundel->GetFillAmount(), c.fill);
    EXPECT_FLOAT_EQ(roundel->meterFillImage->FillAmount(), c.shown);
  }
}

TEST_F(RoundelTest, TeasingAndUnteasingTwiceLeavesTheDefaultLook) {
  // The second round catches anything the first tease or untease leaves behind that would spoil
  // the next one.
  for (int round = 0; round < 2; ++round) {
    roundel->UpdateButtonForFeatureTease(true);
    for (const auto& image : roundel->imagesToApplyGrayScaleMaterial) {
      EXPECT_EQ(image->GetMaterial(), roundel->grayScaleMaterial);
    }
    EXPECT_TRUE(roundel->teaseEnabledElements[0]->ActiveSelf());
    EXPECT_FALSE(roundel->teaseDisabledElements[0]->ActiveSelf());
    roundel->UpdateButtonForFeatureTease(false);
  }
  // The images were created without a material, so the default look to return to is null.
  for (const auto& image : roundel->imagesToApplyGrayScaleMaterial)
    EXPECT_EQ(image->GetMaterial(), nullptr);
  EXPECT_FALSE(roundel->teaseEnabledElements[0]->ActiveSelf());
  EXPECT_TRUE(roundel->teaseDisabledElements[0]->ActiveSelf());
}

TEST_F(RoundelTest, EachRewardFillsFromTheSameStartAfterItsDelayAndNoRewardsMakeAnEmptySequence) {
  // With no rewards the result is still an object, with an empty sequence, so a caller can use it
  // without a null test.
  EXPECT_EQ(roundel->GetAwardingAnimations(0, 1.0f)->tweenSequence()->tweenCount(), 0);

  roundel->SetMeterFill(0.25f);
  auto awarding = roundel->GetAwardingAnimations(3, 0.75f);
  ASSERT_EQ(awarding->tweenSequence()->tweenCount(), 3);
  for (const auto& fill : awarding->tweenSequence()->members())
    EXPECT_FLOAT_EQ(fill->duration(), 0.1f);
  awarding->Start();
  // 24 frames of 0.05 make 1.2 seconds. The last fill should end at 0.5 + 0.1 = 0.6, which leaves
  // room for a late start.
  for (int i = 0; i < 24; ++i) Frame();
  ASSERT_EQ(roundel->begins.size(), 3u);
  const float expected[] = {0.1f, 0.3f, 0.5f};
  // Taking the first begin's lateness off all three leaves only the spacing to compare. If the
  // first is noted at 0.15, first is 0.05 and the others are due at about 0.35 and 0.55.
  const float first = roundel->begins[0] - expected[0];  // the frame the manager takes it up
  // Begins fall on whole frames, so the tolerance is one frame of 0.05 and a little for rounding.
  // The first always matches here, as its own lateness was taken off.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(roundel->begins[static_cast<std::size_t>(i)] - first, expected[i], 0.051f);
  // The lateness itself may be up to about two frames.
  EXPECT_NEAR(first, 0.0f, 0.11f);
  // The progress must end at the target passed in, not at the 0.25 it started from.
  EXPECT_FLOAT_EQ(roundel->rawFillPercent, 0.75f);
}

TEST_F(RoundelTest, TheButtonBadgeAndBanner) {
  roundel->button = roundel->GetSceneObject()->AddComponent<KVX::KVXLongPressTMPButton>();
  roundel->bannerText =
      eng::SceneObject::Create("Banner", roundel->GetSceneObject())->AddComponent<eng::Label>();
  roundel->badge = eng::SceneObject::Create("Badge", roundel->GetSceneObject());
  int clicks = 0;
  roundel->AddOnClickListener(rt::Delegate<void()>([&] { ++clicks; }));
  // The click event is invoked directly, so this checks that the listener is attached and not how
  // pointer input is handled.
  roundel->button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  roundel->SetBadgeVisible(false);
  EXPECT_FALSE(roundel->badge->ActiveSelf());
  roundel->SetBannerText("2d 4h");
  roundel->UpdateBannerTextMaxFontSize(30);
  EXPECT_EQ(roundel->bannerText->Text(), "2d 4h");
  EXPECT_FLOAT_EQ(roundel->bannerText->FontSizeMax(), 30);
  roundel->SetButtonVisible(false);
  EXPECT_FALSE(roundel->IsButtonVisible());
}

}  // namespace roundel_test
