// Packs rectangles (image sizes) into one power-of-two-grown bin without overlap, for
// texture atlases built at run time. Placement is the MaxRects algorithm without rotation
// and its five free-rectangle heuristics; the packing driver starts from a small bin, adds
// padding to the right of and above each rectangle when it fits, and doubles the bin
// (starting over) until everything fits or the size limit is passed.
//
//   KVXTexturePackerResults packed = KVXTexturePacker::PackRectangles(sizes, 4, 4, 1, 2048, true);
//   if (packed.packedRects) ... packed[0] is the first size's rectangle, 0..1 across the bin
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace eng {
class Material;
class Texture2D;
}  // namespace eng

namespace KVX::TexturePacker {

// x, y are the bottom-left corner in bin pixels.
struct KVXRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr KVXRect() = default;
  constexpr KVXRect(float argX, float argY, float argWidth, float argHeight)
      : x(argX), y(argY), width(argWidth), height(argHeight) {}
  operator eng::Rect() const { return {x, y, width, height}; }  // NOLINT: implicit as the original
  friend constexpr bool operator==(const KVXRect&, const KVXRect&) = default;
};

struct KVXTexturePackerResults {
  int32_t width = 0;
  int32_t height = 0;
  // One per input rectangle in input order; absent in the failure result.
  std::optional<std::vector<KVXRect>> packedRects;

  KVXRect& operator[](std::size_t index) { return packedRects.value().at(index); }
  const KVXRect& operator[](std::size_t index) const { return packedRects.value().at(index); }
  // Pixels to texture coordinates: x and width by the bin width, y and height by its height.
  void NormalizePackedRects();
};

class KVXTexturePacker {
 public:
  enum class FreeRectChoiceHeuristic : int32_t {
    RectBestShortSideFit = 0,
    RectBestLongSideFit = 1,
    RectBestAreaFit = 2,
    RectBottomLeftRule = 3,
    RectContactPointRule = 4,
  };

  struct Storage {
    KVXRect rect;  // as placed, padding included
    bool paddingX = false;
    bool paddingY = false;
  };

  struct TexturePackerFunctionalityCheckResults {
    bool isFunctionalityAvailable = false;
    int32_t numTries = 0;     // test draws made
    float secondsPassed = 0;  // real time from the start of the check to its report
  };
  using OnFunctionalityCheckCompleted = std::function<void(TexturePackerFunctionalityCheckResults)>;

  static constexpr int32_t DEFAULT_PADDING = 1;
  static constexpr int32_t DEFAULT_STARTING_SIZE = 4;

  KVXTexturePacker(int32_t width, int32_t height) { Init(width, height); }

  void Init(int32_t width, int32_t height);
  // The placed rectangle; height 0 when it does not fit; all zero for a method outside the
  // enumeration (nothing changes in both cases).
  KVXRect Insert(int32_t width, int32_t height, FreeRectChoiceHeuristic method);

  // The packing driver. The failure result (0 x 0, no rectangles) when the sizes do not fit
  // within argMaxSize.
  static KVXTexturePackerResults PackRectangles(std::span<const eng::Vector2> argRectangles,
                                                int32_t argWidth, int32_t argHeight,
                                                int32_t argPadding, int32_t argMaxSize,
                                                bool argShouldNormalizeRects);
  // Pairs the arrays by index (one size per width; rt::IndexOutOfRangeException when a
  // height is missing) and packs from 4 x 4 with padding 1 up to the device's maximum
  // texture size, without normalisation.
  static KVXTexturePackerResults PackRectangles(std::span<const float> argWidths,
                                                std::span<const float> argHeights);

  // Packs the textures' pixel sizes, draws each texture at its place into an offscreen
  // target cleared to argBgColor and reads the target back into argAtlasTexture (resized to
  // the bin, unreadable afterwards when argReadonly is set). Returns the normalised result;
  // the failure result, with nothing drawn and the texture unchanged, when the textures do not
  // fit within argMaxSize.
  static KVXTexturePackerResults PackTextures(
      eng::Texture2D& argAtlasTexture,
      const std::vector<std::shared_ptr<eng::Texture2D>>& argTextures, int32_t argWidth,
      int32_t argHeight, int32_t argPadding, int32_t argMaxSize, const eng::Color& argBgColor,
      bool argReadonly, const eng::Material* argAtlasMaterial);
  // Checks, one try a frame up to argNumFramesRetry tries, that drawing into an offscreen
  // target and reading it back works, and reports once. Runs as a routine of the framework's
  // app manager (a free-running task when there is none); nothing without a callback.
  static void WaitUntilTexturePackerFunctionalityIsAvailable(
      int32_t argNumFramesRetry, OnFunctionalityCheckCompleted argOnCheckCompleted);

  int32_t binWidth = 0;
  int32_t binHeight = 0;
  std::vector<KVXRect> usedRectangles;
  std::vector<KVXRect> freeRectangles;

 private:
  KVXRect FindPosition(int32_t width, int32_t height, FreeRectChoiceHeuristic method) const;
  int32_t ContactPointScore(int32_t x, int32_t y, int32_t width, int32_t height) const;
  bool SplitFreeNode(KVXRect freeNode, const KVXRect& usedNode);
  // The pieces of freeNode before and after usedNode along one axis, each when not empty.
  void AddSidePieces(const KVXRect& freeNode, const KVXRect& usedNode, float KVXRect::*position,
                     float KVXRect::*size);
  void PruneFreeList();
};

// What the framework's native Android plug-in reads back: the bin size and each component
// of the packed rectangles as float arrays.
class KVXTexturePackerResultsAndroidProxy {
 public:
  explicit KVXTexturePackerResultsAndroidProxy(KVXTexturePackerResults argResults)
      : results(std::move(argResults)) {}

  int32_t GetWidth() const { return results.width; }
  int32_t GetHeight() const { return results.height; }
  std::vector<float> GetPackedTextureX() const;
  std::vector<float> GetPackedTextureY() const;
  std::vector<float> GetPackedTextureWidth() const;
  std::vector<float> GetPackedTextureHeight() const;
  void NormalizePackedRects() { results.NormalizePackedRects(); }

  KVXTexturePackerResults results;

 private:
  std::vector<float> Component(float KVXRect::*member) const;
};

}  // namespace KVX::TexturePacker
