// The texture packer's drawing: atlases drawn offscreen and read back, and the check that
// offscreen drawing works on the device.
#include <cmath>
#include <exception>
#include <memory>

#include "engine/core/time.h"
#include "engine/graphics/immediate_draw.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/extensions/delegate_extensions.h"
#include "framework/core/kvx_texture_packer.h"

namespace KVX::TexturePacker {
namespace kvx_texture_packer_draw_detail {

// Draws into an offscreen target of its own; the previous target and drawing matrix come
// back when it goes, also when a draw throws.
class OffscreenPass {
 public:
  OffscreenPass(int width, int height)
      : previous_(eng::RenderTexture::Active()),
        target_(std::make_shared<eng::RenderTexture>(width, height, 0)) {
    // The previous target was taken in the initialiser list, before this line replaces it.
    eng::RenderTexture::SetActive(target_);
    eng::ImmediateDraw::PushMatrix();
    eng::ImmediateDraw::LoadPixelMatrix(0.0f, static_cast<float>(width), static_cast<float>(height),
                                        0.0f);
  }
  ~OffscreenPass() {
    // The body runs before the members are destroyed, so the previous target is active again by
    // the time target_ lets go of its own.
    eng::ImmediateDraw::PopMatrix();
    eng::RenderTexture::SetActive(previous_);
  }
  OffscreenPass(const OffscreenPass&) = delete;
  OffscreenPass& operator=(const OffscreenPass&) = delete;

  // Reads the whole target into the texture, resized to it.
  void ReadInto(eng::Texture2D& texture) const {
    // Call this only while the pass's target is active: ReadPixels names no source and takes from
    // the active one. The resize comes first so that the full rectangle fits, whatever size the
    // texture had.
    texture.Reinitialize(target_->Width(), target_->Height());
    eng::RenderTexture::ReadPixels(
        texture,
        {0.0f, 0.0f, static_cast<float>(target_->Width()), static_cast<float>(target_->Height())},
        0, 0);
  }

 private:
  std::shared_ptr<eng::RenderTexture> previous_;
  std::shared_ptr<eng::RenderTexture> target_;
};

constexpr int kCheckSize = 4;

// Draws the sentinel over the whole of a small target, so one pixel is enough to judge the result.
// Clearing to another colour first makes a draw that did nothing show up as a mismatch.
bool ReadsBackTheSentinel(const eng::Texture2D& sentinel, eng::Texture2D& readBack) {
  {
    OffscreenPass pass(kCheckSize, kCheckSize);
    eng::ImmediateDraw::Clear(true, true, eng::Color::Clear());
    eng::ImmediateDraw::DrawTexture({0.0f, 0.0f, kCheckSize, kCheckSize}, sentinel, nullptr);
    pass.ReadInto(readBack);
    readBack.Apply();
  }
  const eng::Color pixel = readBack.GetPixel(0, 0);
  const eng::Color expected = eng::Color::Magenta();
  const float dr = pixel.r - expected.r, dg = pixel.g - expected.g, db = pixel.b - expected.b,
              da = pixel.a - expected.a;
  // Squared distance over the four channels. One 8-bit step in a single channel gives (1/255)^2,
  // about 1.5e-5, far above 1e-10, so at that depth only an exact match passes.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The parameters are taken by value so that they live in the coroutine's frame across the frame
// waits. The callback is called once the loop ends, whether by success or by running out of tries.
eng::task::Task<void> RunFunctionalityCheck(
    int32_t numFramesRetry, KVXTexturePacker::OnFunctionalityCheckCompleted onCompleted) {
  const double start = eng::Time::RealtimeSinceStartup();
  auto sentinel =
      std::make_shared<eng::Texture2D>(kCheckSize, kCheckSize, eng::TextureFormat::RGBA32, false);
  sentinel->Fill(eng::Color32(eng::Color::Magenta()));
  sentinel->Apply(true, true);
  auto readBack =
      std::make_shared<eng::Texture2D>(kCheckSize, kCheckSize, sentinel->Format(), false);
  KVXTexturePacker::TexturePackerFunctionalityCheckResults results;
  while (results.numTries < numFramesRetry) {
    // Counted before the test, so the successful try is included: if the count starts at 0,
    // success on the second try reports 2 after a single frame's wait.
    results.numTries += 1;
    if (ReadsBackTheSentinel(*sentinel, *readBack)) {
      results.isFunctionalityAvailable = true;
      break;
    }
    // Reached after each failed try, the last one included, so a run of failures reports one frame
    // after its final attempt.
    co_await eng::task::NextFrame();
  }
  // Both textures are let go before the callback, which may run for long or start other work.
  sentinel.reset();
  readBack.reset();
  // Subtracted as doubles and narrowed afterwards, so a long uptime does not cost the short
  // difference its precision.
  results.secondsPassed = static_cast<float>(eng::Time::RealtimeSinceStartup() - start);
  DelegateExtensions::InvokeNullCheck(onCompleted, results);
}

}  // namespace kvx_texture_packer_draw_detail

KVXTexturePackerResults KVXTexturePacker::PackTextures(
    eng::Texture2D& argAtlasTexture,
    const std::vector<std::shared_ptr<eng::Texture2D>>& argTextures, int32_t argWidth,
    int32_t argHeight, int32_t argPadding, int32_t argMaxSize, const eng::Color& argBgColor,
    bool argReadonly, const eng::Material* argAtlasMaterial) {
  // Kept in the order of argTextures, whose entries must not be null: results[i] is later used as
  // the place of argTextures[i].
  std::vector<eng::Vector2> sizes;
  sizes.reserve(argTextures.size());
  for (const auto& texture : argTextures) {
    sizes.emplace_back(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  }
  KVXTexturePackerResults results =
      PackRectangles(sizes, argWidth, argHeight, argPadding, argMaxSize, false);
  // Without a packing nothing is drawn and the atlas texture keeps its content and size.
  if (!results.packedRects) return results;

  {
    kvx_texture_packer_draw_detail::OffscreenPass pass(results.width, results.height);
    eng::ImmediateDraw::Clear(true, true, argBgColor);
    // With a height of 256, an image 64 high packed at y 0 is drawn from 256 - 64 = 192 down to
    // 256, the bottom edge.
    const float binHeight = static_cast<float>(results.height);
    for (std::size_t i = 0; i < argTextures.size(); ++i) {
      const KVXRect& packed = results[i];
      // The pixel matrix runs down from the top edge: the image lands at its packed place
      // measured from the bottom-left corner.
      eng::ImmediateDraw::DrawTexture(
          {packed.x, binHeight - (packed.y + packed.height), packed.width, packed.height},
          *argTextures[i], argAtlasMaterial);
    }
    // Must follow the loop, which reads the rectangles as pixels.
    results.NormalizePackedRects();
    pass.ReadInto(argAtlasTexture);
  }
  argAtlasTexture.Apply(false, argReadonly);
  return results;
}

void KVXTexturePacker::WaitUntilTexturePackerFunctionalityIsAvailable(
    int32_t argNumFramesRetry, OnFunctionalityCheckCompleted argOnCheckCompleted) {
  // With nobody to report to, the check is not run at all.
  if (!argOnCheckCompleted) return;
  if (KVXAppManager* appManager = KVXAppManager::instance().Get()) {
    eng::task::StartRoutine(
        appManager, [argNumFramesRetry, callback = std::move(argOnCheckCompleted)]() {
          return kvx_texture_packer_draw_detail::RunFunctionalityCheck(argNumFramesRetry, callback);
        });
    return;
  }
  // With no app manager to carry the routine, the same check runs without an owner.
  eng::task::Forget(kvx_texture_packer_draw_detail::RunFunctionalityCheck(
      argNumFramesRetry, std::move(argOnCheckCompleted)));
}

}  // namespace KVX::TexturePacker
