// The render-texture rigs' stack and the space effect that films a panel's objects into the
// panel's raw image.
#include "meta/shell/fx/rig_zvm_render_texture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace rig_zvm_render_texture_test {

using ZVM::Shell::Renderer_ZVMUI_Space_Effect;
using ZVM::Shell::Rig_ZVM_Render_Texture;

// An inactive rig template with its camera.
Rig_ZVM_Render_Texture* RigTemplate() {
  // The object is switched off before the rig component is added, so the template never stands
  // active; NewRig therefore has to switch its copy on.
  eng::SceneObject* object = eng::SceneObject::Create("Rig");
  object->SetActive(false);
  auto* rig = object->AddComponent<Rig_ZVM_Render_Texture>();
  // The camera is a child of the rig's object, so copying the rig copies a camera with it and two
  // rigs never film through the same one.
  rig->_renderTextureCamera =
      eng::SceneObject::Create("Camera", object)->AddComponent<eng::Camera>();
  return rig;
}

// Size is the rig's extent in world units, while the fixed {8, 8} is the resolution of its
// texture. The two are independent: a rig of {4, 4} still gives a snapshot 8 pixels wide.
Rig_ZVM_Render_Texture* NewRig(Rig_ZVM_Render_Texture* templ, eng::Vector2 size) {
  Rig_ZVM_Render_Texture* rig = eng::InstantiateComponent(templ);
  rig->GetSceneObject()->SetActive(true);
  rig->Initialize(size, {8, 8}, true, 0);
  return rig;
}

class RigTest : public ::testing::Test {
 protected:
  // The template is made here and not in the member's initialiser, so that the frame driver is
  // already constructed when the first scene object is created.
  void SetUp() override { templ = RigTemplate(); }

  // A view whose panel (its size given) the effect films.
  Renderer_ZVMUI_Space_Effect* MakeView(eng::Vector2 panelSize) {
    eng::SceneObject* view = eng::SceneObject::Create("View");
    // The view stays inactive while it is wired, and line by line the effect gets its image, panel
    // and template; the activation at the end is the first moment it can run, with every field
    // set.
    view->SetActive(false);
    view->AddComponent<eng::LayoutRect>()->SetSizeDelta({1000, 1000});
    eng::SceneObject* imageObject = eng::SceneObject::Create("Image", view);
    imageObject->AddComponent<eng::LayoutRect>();
    auto* image = imageObject->AddComponent<eng::RawImage>();
    // Switched off on purpose: the filming test can then tell that it was the effect that enabled
    // the image.
    image->SetEnabled(false);
    auto* panel = eng::SceneObject::Create("Panel", view)->AddComponent<eng::LayoutRect>();
    // Both anchors lie on the same point, so the size delta is the panel's whole size, and a later
    // SetSizeDelta({300, 200}) makes it exactly 300 by 200.
    panel->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, panelSize);
    auto* effect = view->AddComponent<Renderer_ZVMUI_Space_Effect>();
    effect->renderTextureImage = image;
    effect->targetObjectContainer = panel;
    effect->renderTextureRigPrefab = templ;
    view->SetActive(true);
    return effect;
  }

  testing_support::FrameDriver driver;
  Rig_ZVM_Render_Texture* templ = nullptr;
};

TEST_F(RigTest, APanelWithoutASizeIsFilmedFromTheFirstFrameThatGivesItOne) {
  Renderer_ZVMUI_Space_Effect* effect = MakeView({0, 0});
  driver.Tick(3);
  // Three frames with a 0 by 0 panel: the rig has been made, but it has no texture, and the effect
  // goes on waiting instead of failing.
  EXPECT_FALSE(effect->isInitialized);
  ASSERT_TRUE(effect->renderTextureRig);
  EXPECT_EQ(effect->renderTextureRig->renderTexture, nullptr);
  effect->targetObjectContainer->SetSizeDelta({300, 200});
  driver.Tick();
  ASSERT_TRUE(effect->isInitialized);
  const auto& texture = effect->renderTextureRig->renderTexture;
  ASSERT_NE(texture, nullptr);
  // The texture has two pixels per panel unit: 300 x 200 gives 600 x 400.
  EXPECT_EQ(texture->Width(), 600);
  EXPECT_EQ(texture->Height(), 400);
  EXPECT_EQ(effect->renderTextureImage->GetRenderTexture(), texture);
  EXPECT_TRUE(effect->renderTextureImage->Enabled());
  EXPECT_EQ(effect->renderTextureImage->GetColor(), eng::Color::White());
  EXPECT_EQ(eng::Graphics::TargetTexture(effect->renderTextureRig->renderTextureCamera()), texture);
  // An orthographic size is half the height in view, so a panel 200 high needs 100 to fill the
  // texture exactly.
  EXPECT_FLOAT_EQ(effect->renderTextureRig->renderTextureCamera()->OrthographicSize(), 100.0f);
  EXPECT_EQ(effect->targetObjectContainer->GetSceneObject()->Parent(),
            effect->renderTextureRig->GetSceneObject())
      << "the filmed objects stand in the rig";
}

TEST_F(RigTest, AZeroResolutionIsLoggedAndGivesNoSnapshot) {
  Rig_ZVM_Render_Texture* rig = eng::InstantiateComponent(templ);
  eng::LogCapture logs;
  // One zero dimension is enough to be refused, here the width. Initialize then leaves the rig
  // uninitialised, and asking it for a snapshot gives null.
  rig->Initialize({4, 4}, {0, 8}, true, 0);
  EXPECT_TRUE(logs.Contains(
      eng::LogLevel::Error,
      "[Rig_ZVM_Render_Texture] Cannot create RenderTexture with negative or zero dimensions."));
  EXPECT_FALSE(rig->isInitialized);
  EXPECT_EQ(rig->GetSnapshotTexture(), nullptr);
}

TEST_F(RigTest, TheSnapshotCopiesThePixelsAndLeavesTheReadTargetAsItWas) {
  Rig_ZVM_Render_Texture* rig = NewRig(templ, {4, 4});
  rig->renderTexture->Clear(eng::Color32(255, 0, 0, 255));
  // Some other target is made active first; with none active, a snapshot that merely reset the
  // active target to null would pass unnoticed.
  auto other = std::make_shared<eng::RenderTexture>(2, 2);
  eng::RenderTexture::SetActive(other);
  std::shared_ptr<eng::Texture2D> snapshot = rig->GetSnapshotTexture();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->Width(), 8);
  EXPECT_EQ(snapshot->GetPixel32(5, 5), eng::Color32(255, 0, 0, 255));
  EXPECT_EQ(eng::RenderTexture::Active(), other);
  // The active target is global state, so it is cleared for the tests that follow.
  eng::RenderTexture::SetActive(nullptr);
}

TEST_F(RigTest, RigsStackInBandsOfTheirOwnHeight) {
  Rig_ZVM_Render_Texture* first = NewRig(templ, {6, 3});
  eng::SceneObject* root = Rig_ZVM_Render_Texture::renderTexturRigContainer().Get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "[RenderTextureRigs]");
  EXPECT_EQ(root->GetTransform()->Position(), eng::Vector3(-10000, 0, -100));
  EXPECT_EQ(first->worldSpaceRect, eng::Rect(0, 0, 6, 3));
  // The rig stands at the centre of its rectangle: half of 6 and half of 3 give (3, 1.5).
  EXPECT_EQ(first->GetTransform()->LocalPosition(), eng::Vector3(3, 1.5f, -100));
  Rig_ZVM_Render_Texture* second = NewRig(templ, {4, 5});
  EXPECT_EQ(second->worldSpaceRect, eng::Rect(0, 3, 4, 5)) << "above the first";
  // A gap left by a removed rig takes a rig that fits; a taller one goes on top.
  Rig_ZVM_Render_Texture::RemoveRig(first);
  driver.Tick();
  // The first rig's band, y from 0 to 3, is free again and a height of 2 fits. The next rig needs
  // 4, more than any gap, and goes above the second, at 3 + 5 = 8.
  Rig_ZVM_Render_Texture* small = NewRig(templ, {2, 2});
  EXPECT_EQ(small->worldSpaceRect.y, 0.0f);
  Rig_ZVM_Render_Texture* tall = NewRig(templ, {2, 4});
  EXPECT_EQ(tall->worldSpaceRect.y, 8.0f);
  // The list is ordered by height in the stack (0, 3, 8) and not by age: the small rig comes first
  // although it was made after the second.
  const auto& rigs = Rig_ZVM_Render_Texture::activeRenderTextureRigs();
  ASSERT_EQ(rigs.size(), 3u);
  EXPECT_EQ(rigs[0].Get(), small);
  EXPECT_EQ(rigs[1].Get(), second);
  EXPECT_EQ(rigs[2].Get(), tall);
}

TEST_F(RigTest, HidingTheViewSwitchesTheRigOffAndShowingKeepsItsTexture) {
  Renderer_ZVMUI_Space_Effect* effect = MakeView({100, 50});
  driver.Tick();
  ASSERT_TRUE(effect->isInitialized);
  // A copy of the shared pointer keeps this texture alive, so a new one could not pass as the same
  // by reusing its address.
  const auto texture = effect->renderTextureRig->renderTexture;
  effect->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(effect->renderTextureRig->GetSceneObject()->ActiveSelf());
  effect->GetSceneObject()->SetActive(true);
  driver.Tick();
  EXPECT_TRUE(effect->renderTextureRig->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(effect->renderTextureRig->renderTexture, texture) << "no new texture";
}

TEST_F(RigTest, DestroyingTheViewTakesItsRigItsCamerasAndItsTexture) {
  Renderer_ZVMUI_Space_Effect* effect = MakeView({100, 50});
  driver.Tick();
  eng::ObjPtr<Rig_ZVM_Render_Texture> rig(effect->renderTextureRig.Get());
  // The extra camera has a root object of its own, outside the rig, so it can only go because the
  // rig destroys the cameras added to it.
  auto* extra = eng::SceneObject::Create("Extra")->AddComponent<eng::Camera>();
  rig->AddRenderTextureCamera(extra);
  EXPECT_EQ(eng::Graphics::TargetTexture(extra), rig->renderTexture);
  // Held here so that the texture object outlives the rig and can still be asked whether its
  // resources were released.
  std::shared_ptr<eng::RenderTexture> texture = rig->renderTexture;
  eng::ObjPtr<eng::Camera> extraAlive(extra);
  eng::Destroy(effect->GetSceneObject());
  driver.Tick(2);
  EXPECT_FALSE(rig);
  EXPECT_FALSE(extraAlive);
  EXPECT_FALSE(texture->IsCreated()) << "released";
  EXPECT_TRUE(Rig_ZVM_Render_Texture::activeRenderTextureRigs().empty());
}

}  // namespace rig_zvm_render_texture_test
