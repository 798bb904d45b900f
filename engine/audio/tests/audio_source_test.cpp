#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace {

TEST(AudioSourceTest, VolumeStartsFullAndIsClamped) {
  testing_support::FrameDriver driver;
  auto* source = eng::SceneObject::Create("Music")->AddComponent<eng::AudioSource>();
  EXPECT_EQ(source->Volume(), 1.0f);
  for (auto [set, read] : {std::pair{0.25f, 0.25f}, std::pair{-1.0f, 0.0f}, std::pair{3.0f, 1.0f}}) {
    source->SetVolume(set);
    EXPECT_EQ(source->Volume(), read);
  }
}

}  // namespace
