// Draw sources are callbacks: one that adds or removes a draw source while the frame's
// rectangles are collected must not disturb the walk over the source list; and rectangles
// reaching far outside the view are clipped, not lost.
#include "engine/graphics/graphics.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/transform.h"
#include "testing/frame_driver.h"

namespace {

class DrawSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(40, 20);
    eng::SceneObject* object = eng::SceneObject::Create("Camera");
    object->GetTransform()->SetPosition({0, 0, -10});
    camera_ = object->AddComponent<eng::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(5);
    camera_->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera_->SetBackgroundColor(eng::Color::Blue());
  }
  testing_support::FrameDriver driver_;
  eng::Camera* camera_ = nullptr;
};

TEST_F(DrawSourceTest, DrawSourceThatAddsAnotherWhileDrawing) {
  auto target = std::make_shared<eng::RenderTexture>(4, 4);
  eng::Graphics::SetTargetTexture(camera_, target);
  int calls = 0;
  // A UI canvas that registers its child canvas's source the first time it draws.
  eng::Graphics::AddDrawSource([&](std::vector<eng::DrawQuad>&) {
    if (calls++ == 0) {
      for (int i = 0; i < 8; ++i) eng::Graphics::AddDrawSource([](std::vector<eng::DrawQuad>&) {});
    }
  });
  eng::Graphics::AddDrawSource([](std::vector<eng::DrawQuad>&) {});
  EXPECT_TRUE(eng::Graphics::Render(*camera_));
  EXPECT_EQ(calls, 1);
}

TEST_F(DrawSourceTest, DrawSourceThatRemovesItselfWhileDrawing) {
  auto target = std::make_shared<eng::RenderTexture>(4, 4);
  eng::Graphics::SetTargetTexture(camera_, target);
  int first = 0, second_calls = 0;
  first = eng::Graphics::AddDrawSource(
      [&](std::vector<eng::DrawQuad>&) { eng::Graphics::RemoveDrawSource(first); });
  eng::Graphics::AddDrawSource([&](std::vector<eng::DrawQuad>&) { ++second_calls; });
  eng::Graphics::Render(*camera_);
  // The removal must neither skip the next source nor overwrite the running one.
  EXPECT_EQ(second_calls, 1);
}

TEST_F(DrawSourceTest, QuadReachingFarBeyondTheViewStillCoversIt) {
  auto target = std::make_shared<eng::RenderTexture>(4, 4);
  eng::Graphics::SetTargetTexture(camera_, target);
  eng::Graphics::AddDrawSource([](std::vector<eng::DrawQuad>& quads) {
    eng::DrawQuad quad;
    quad.min = {-1e12f, -1e12f, 0};
    quad.max = {1e12f, 1e12f, 0};
    quad.color = eng::Color::Red();
    quads.push_back(quad);
  });
  eng::Graphics::Render(*camera_);
  // Its pixel bounds lie far outside the int range; the view is still covered.
  EXPECT_EQ(target->Pixels()[0], eng::Color32(eng::Color::Red()));
}

}  // namespace
