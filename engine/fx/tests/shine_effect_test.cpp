/*
 * Checks the sweep's progress at quarter-second frames with a one-second duration, before, during
 * and after playing.
 */
#include "engine/fx/shine_effect.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace shine_effect_test {

TEST(ShineEffectTest, PlayRestartsTheSweepAndStopResetsIt) {
  testing_support::FrameDriver driver{0.25};
  eng::SceneObject* object = eng::SceneObject::Create("Badge");
  auto* shine = object->AddComponent<eng::ShineEffect>();
  shine->duration = 1.0f;
  driver.Tick(2);
  EXPECT_FLOAT_EQ(shine->Progress(), 0.0f) << "a shine that was never played stands still";
  shine->Play();
  driver.Tick(2);
  EXPECT_TRUE(shine->Playing());
  EXPECT_NEAR(shine->Progress(), 0.5f, 1e-4);
  // Three more frames bring the sum to 0.5 + 0.75 = 1.25, which wraps to 0.25.
  driver.Tick(3);
  EXPECT_NEAR(shine->Progress(), 0.25f, 1e-4) << "the sweep repeats";
  // Play on a shine that is already playing goes back to 0 rather than carrying on.
  shine->Play();
  EXPECT_FLOAT_EQ(shine->Progress(), 0.0f);
  shine->Stop();
  shine->SetEffectFactor(0.0f);
  driver.Tick(2);
  EXPECT_FALSE(shine->Playing());
  EXPECT_FLOAT_EQ(shine->Progress(), 0.0f);
  EXPECT_FLOAT_EQ(shine->EffectFactor(), 0.0f);
  eng::DestroyImmediate(object);
}

}  // namespace shine_effect_test
