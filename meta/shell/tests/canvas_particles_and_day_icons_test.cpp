// Particles fading with their panel, and the daily challenge's day-status icons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "meta/shell/fx/icon_zvm_daily_challenge_solved.h"
#include "meta/shell/fx/kvx_canvas_particle_system.h"
#include "testing/frame_driver.h"

namespace canvas_particles_and_day_icons_test {

using ZVM::Shell::DayStatusTextureAsset;
using ZVM::Shell::KVXCanvasParticleSystem;
using ZVM::Shell::ZVMDailyChallengeDayStatus;

// Checks that a particle material's alpha follows the canvas group above it, and that the
// day-status icons show the right picture and give back textures they loaded. Panel builds a group
// with a renderer on a child object; the particle tests add the component under test to that
// child, change the group's alpha and read the material back. DayImages takes the place of the
// texture source through a global instance, recording loads and counting cleanups for the raw
// icon. The sprite icon needs no loader, because its three sprites are assigned directly. Every
// test creates its FrameDriver before any scene object.
struct Panel {
  Panel(const std::string& name, float particleAlpha) {
    group = eng::SceneObject::Create(name)->AddComponent<eng::CanvasGroup>();
    eng::SceneObject* particles = eng::SceneObject::Create("Particles", group->GetSceneObject());
    renderer = particles->AddComponent<eng::MeshRenderer>();
    auto material = std::make_shared<eng::Material>("particles");
    // Red, green and blue all differ, so a write that touched more than alpha would show up in the
    // colour checks.
    material->SetColor(eng::Color(0.2f, 0.4f, 0.6f, particleAlpha));
    renderer->SetSharedMaterial(material);
  }
  eng::Color Colour() const { return renderer->GetMaterial()->GetColor(); }
  eng::CanvasGroup* group = nullptr;
  eng::MeshRenderer* renderer = nullptr;
};

TEST(CanvasParticleSystemTest, ParticlesFadeWithTheirPanel) {
  testing_support::FrameDriver driver;
  Panel panel("Panel", 0.8f);
  // The material already has its colour here. The component must pick up 0.8 as defaultAlpha while
  // it is being added, since no frame runs before the check.
  auto* fading = panel.renderer->GetSceneObject()->AddComponent<KVXCanvasParticleSystem>();
  EXPECT_FLOAT_EQ(fading->defaultAlpha, 0.8f);
  panel.group->SetAlpha(0.5f);
  // 0.8 × 0.5 = 0.4, and again without a frame: the group's change has to reach the material
  // within SetAlpha.
  EXPECT_NEAR(panel.Colour().a, 0.4f, 1e-6f);
  EXPECT_FLOAT_EQ(panel.Colour().r, 0.2f);
  EXPECT_FLOAT_EQ(panel.Colour().b, 0.6f);
  panel.group->SetAlpha(1.0f);
  // Guards against fading the current colour instead of the stored alpha: 0.4 × 1.0 would stay at
  // 0.4, while 0.8 × 1.0 comes back to 0.8.
  EXPECT_NEAR(panel.Colour().a, 0.8f, 1e-6f) << "back to the particles' own alpha";
}

TEST(CanvasParticleSystemTest, AMaterialWithoutTheColourIsLeftAlone) {
  testing_support::FrameDriver driver;
  Panel panel("Panel", 0.8f);
  auto* fading = panel.renderer->GetSceneObject()->AddComponent<KVXCanvasParticleSystem>();
  // Renamed only after the component was added, so defaultAlpha was taken under the default name
  // and just the later write meets the unknown property.
  fading->colorPropertyName = "_TintColor";
  panel.group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(panel.Colour().a, 0.8f);
  // The skipped write must not create the property on the material either.
  EXPECT_FALSE(panel.renderer->GetMaterial()->HasColor("_TintColor"));
}

TEST(CanvasParticleSystemTest, MovedUnderAnotherPanelItFollowsThatOne) {
  testing_support::FrameDriver driver;
  Panel panel("Panel", 0.8f);
  auto* fading = panel.renderer->GetSceneObject()->AddComponent<KVXCanvasParticleSystem>();
  auto* other = eng::SceneObject::Create("Other")->AddComponent<eng::CanvasGroup>();
  panel.renderer->GetSceneObject()->SetParent(other->GetSceneObject());
  // Reparenting alone has to switch the group; no frame or alpha change comes in between.
  EXPECT_EQ(fading->canvasGroup.Get(), other);
  other->SetAlpha(0.25f);
  // The particles' own alpha is kept across the move: 0.8 × 0.25 = 0.2.
  EXPECT_NEAR(panel.Colour().a, 0.2f, 1e-6f);
  panel.group->SetAlpha(0.1f);
  // Were the old group still followed, this would read 0.8 × 0.1 = 0.08.
  EXPECT_NEAR(panel.Colour().a, 0.2f, 1e-6f) << "the old panel no longer reaches it";
}

// Loads a texture per status and counts the releases.
class DayImages : public ZVM::Shell::ZVMIDailyChallengeDayImages {
 public:
  class Asset final : public KVX::AssetManagement::KVXAsset<eng::Texture2D> {
   public:
    Asset(std::shared_ptr<eng::Texture2D> texture, int* releases)
        : KVXAsset(std::move(texture)), releases_(releases) {}
    std::string ToString() const override { return "day image"; }

   protected:
    // Counts into an int owned by DayImages, so the total is still there once the asset is gone.
    // An asset must therefore not outlive the DayImages that made it.
    void PerformMemoryCleanup() override { ++*releases_; }

   private:
    int* releases_;
  };
  DayStatusTextureAsset LoadDayStatusTexture(ZVMDailyChallengeDayStatus status) override {
    loads.push_back(status);
    // The width encodes the status, so a test can tell from the shown texture which status it was
    // loaded for.
    auto texture = std::make_shared<eng::Texture2D>(1 + static_cast<int>(status), 1);
    return std::make_shared<Asset>(texture, &releases);
  }
  std::vector<ZVMDailyChallengeDayStatus> loads;
  int releases = 0;
};

TEST(DayStatusIconTest, TheRawIconReleasesTheTextureItReplaces) {
  testing_support::FrameDriver driver;
  DayImages images;
  // The instance is a plain pointer to a local object, which is why the test clears it again as
  // its last step.
  ZVM::Shell::ZVMIDailyChallengeDayImages::SetInstance(&images);
  eng::SceneObject* object = eng::SceneObject::Create("Icon");
  auto* icon = object->AddComponent<ZVM::Shell::Image_ZVM_Daily_Challenge_Solved_Icon_Raw>();
  icon->image = object->AddComponent<eng::RawImage>();
  icon->SetStatus({rt::DateTime(), ZVMDailyChallengeDayStatus::Attempted});
  // Held weakly so that the test itself does not keep the first texture alive and spoil the expiry
  // check.
  std::weak_ptr<eng::Texture2D> first = icon->image->GetTexture();
  EXPECT_EQ(images.releases, 0);
  icon->SetStatus({rt::DateTime(), ZVMDailyChallengeDayStatus::CompletedOnTime});
  EXPECT_EQ(images.releases, 1);
  // Needs both owners to let go: the released asset and the RawImage that was showing the texture.
  EXPECT_TRUE(first.expired()) << "nothing holds the first texture";
  EXPECT_EQ(icon->image->GetTexture()->Width(), 5);
  EXPECT_EQ(images.loads,
            (std::vector<ZVMDailyChallengeDayStatus>{ZVMDailyChallengeDayStatus::Attempted,
                                                     ZVMDailyChallengeDayStatus::CompletedOnTime}));
  icon->UnloadResources();
  // One cleanup for each of the two loads; the image must also drop its texture rather than go on
  // showing a released one.
  EXPECT_EQ(images.releases, 2);
  EXPECT_EQ(icon->image->GetTexture(), nullptr);
  ZVM::Shell::ZVMIDailyChallengeDayImages::SetInstance(nullptr);
}

TEST(DayStatusIconTest, TheSpriteIconShowsJewelsOnTimeTheSolvedSpriteLateElseUnsolved) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Icon");
  auto* icon = object->AddComponent<ZVM::Shell::Image_ZVM_Daily_Challenge_Solved_Icon>();
  icon->image = object->AddComponent<eng::Image>();
  auto texture = std::make_shared<eng::Texture2D>(4, 4);
  icon->solvedImage = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
  // The rects differ but the texture is shared; what tells the sprites apart below is the object
  // each pointer refers to.
  icon->solvedJeweledImage = eng::Sprite::Create(texture, eng::Rect(0, 0, 2, 2));
  icon->unsolvedImage = eng::Sprite::Create(texture, eng::Rect(0, 0, 1, 1));
  struct Case {
    ZVMDailyChallengeDayStatus status;
    std::shared_ptr<eng::Sprite> shown;
  };
  for (const Case& c : {Case{ZVMDailyChallengeDayStatus::CompletedOnTime, icon->solvedJeweledImage},
                        Case{ZVMDailyChallengeDayStatus::CompletedLate, icon->solvedImage},
                        Case{ZVMDailyChallengeDayStatus::Attempted, icon->unsolvedImage},
                        Case{ZVMDailyChallengeDayStatus::Viewed, icon->unsolvedImage},
                        Case{ZVMDailyChallengeDayStatus::NeverAttempted, icon->unsolvedImage}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    icon->SetStatus({rt::DateTime(), c.status});
    // Compares pointers, so an equal copy of the sprite would not pass.
    EXPECT_EQ(icon->image->GetSprite(), c.shown);
  }
}

}  // namespace canvas_particles_and_day_icons_test
