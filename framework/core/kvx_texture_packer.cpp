#include "framework/core/kvx_texture_packer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/graphics/graphics_limits.h"
#include "engine/runtime/exception.h"

namespace KVX::TexturePacker {
namespace kvx_texture_packer_detail {

int32_t Whole(float value) {
  return static_cast<int32_t>(value);
}

bool IsContainedIn(const KVXRect& a, const KVXRect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width &&
         a.y + a.height <= b.y + b.height;
}

int32_t CommonIntervalLength(int32_t i1start, int32_t i1end, int32_t i2start, int32_t i2end) {
  if (i1end < i2start || i2end < i1start) return 0;
  return std::min(i1end, i2end) - std::max(i1start, i2start);
}

// The size after the next growth step, or false when it cannot grow any further.
bool Grow(int32_t& width, int32_t& height) {
  int32_t& side = width <= height ? width : height;
  if (side <= 0 || side > INT32_MAX / 2) return false;
  side *= 2;
  return true;
}

}  // namespace kvx_texture_packer_detail

void KVXTexturePackerResults::NormalizePackedRects() {
  if (!packedRects) return;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  for (KVXRect& rect : *packedRects) {
    rect.x /= w;
    rect.width /= w;
    rect.y /= h;
    rect.height /= h;
  }
}

void KVXTexturePacker::Init(int32_t width, int32_t height) {
  binWidth = width;
  binHeight = height;
  usedRectangles.clear();
  freeRectangles.clear();
  freeRectangles.emplace_back(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

KVXRect KVXTexturePacker::Insert(int32_t width, int32_t height, FreeRectChoiceHeuristic method) {
  if (static_cast<int32_t>(method) < 0 || static_cast<int32_t>(method) > 4) return {};
  const KVXRect newNode = FindPosition(width, height, method);
  if (newNode.height == 0.0f) return newNode;

  // Pieces appended while splitting lie past `count` and are not split again in this pass.
  std::size_t count = freeRectangles.size();
  for (std::size_t i = 0; i < count;) {
    if (SplitFreeNode(freeRectangles[i], newNode)) {
      freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
      --count;
    } else {
      ++i;
    }
  }
  PruneFreeList();
  usedRectangles.push_back(newNode);
  return newNode;
}

KVXRect KVXTexturePacker::FindPosition(int32_t width, int32_t height,
                                       FreeRectChoiceHeuristic method) const {
  using kvx_texture_packer_detail::Whole;
  KVXRect best;
  int32_t bestPrimary = INT32_MAX;
  int32_t bestSecondary = INT32_MAX;
  int32_t bestContact = -1;
  for (const KVXRect& free : freeRectangles) {
    const int32_t freeWidth = Whole(free.width);
    const int32_t freeHeight = Whole(free.height);
    if (freeWidth < width || freeHeight < height) continue;
    const int32_t leftoverX = std::abs(freeWidth - width);
    const int32_t leftoverY = std::abs(freeHeight - height);
    const int32_t shortSide = std::min(leftoverX, leftoverY);
    const int32_t longSide = std::max(leftoverX, leftoverY);
    const KVXRect candidate(free.x, free.y, static_cast<float>(width), static_cast<float>(height));
    int32_t primary = 0;
    int32_t secondary = 0;
    switch (method) {
      case FreeRectChoiceHeuristic::RectBestShortSideFit:
        primary = shortSide;
        secondary = longSide;
        break;
      case FreeRectChoiceHeuristic::RectBestLongSideFit:
        primary = longSide;
        secondary = shortSide;
        break;
      case FreeRectChoiceHeuristic::RectBestAreaFit:
        primary = freeWidth * freeHeight - width * height;
        secondary = shortSide;
        break;
      case FreeRectChoiceHeuristic::RectBottomLeftRule:
        primary = Whole(free.y) + height;
        secondary = Whole(free.x);
        break;
      case FreeRectChoiceHeuristic::RectContactPointRule: {
        const int32_t score = ContactPointScore(Whole(free.x), Whole(free.y), width, height);
        if (score > bestContact) {
          bestContact = score;
          best = candidate;
        }
        continue;
      }
    }
    if (primary < bestPrimary || (primary == bestPrimary && secondary < bestSecondary)) {
      bestPrimary = primary;
      bestSecondary = secondary;
      best = candidate;
    }
  }
  return best;
}

int32_t KVXTexturePacker::ContactPointScore(int32_t x, int32_t y, int32_t width,
                                            int32_t height) const {
  using kvx_texture_packer_detail::CommonIntervalLength;
  using kvx_texture_packer_detail::Whole;
  int32_t score = 0;
  if (x == 0 || x + width == binWidth) score += height;
  if (y == 0 || y + height == binHeight) score += width;
  for (const KVXRect& used : usedRectangles) {
    const int32_t ux = Whole(used.x), uy = Whole(used.y), uw = Whole(used.width),
                  uh = Whole(used.height);
    if (ux == x + width || ux + uw == x) score += CommonIntervalLength(uy, uy + uh, y, y + height);
    if (uy == y + height || uy + uh == y) score += CommonIntervalLength(ux, ux + uw, x, x + width);
  }
  return score;
}

bool KVXTexturePacker::SplitFreeNode(KVXRect freeNode, const KVXRect& usedNode) {
  if (usedNode.x >= freeNode.x + freeNode.width || usedNode.x + usedNode.width <= freeNode.x ||
      usedNode.y >= freeNode.y + freeNode.height || usedNode.y + usedNode.height <= freeNode.y) {
    return false;
  }
  // Below and above where the columns overlap, then left and right where the rows overlap.
  if (usedNode.x < freeNode.x + freeNode.width && usedNode.x + usedNode.width > freeNode.x) {
    AddSidePieces(freeNode, usedNode, &KVXRect::y, &KVXRect::height);
  }
  if (usedNode.y < freeNode.y + freeNode.height && usedNode.y + usedNode.height > freeNode.y) {
    AddSidePieces(freeNode, usedNode, &KVXRect::x, &KVXRect::width);
  }
  return true;
}

void KVXTexturePacker::AddSidePieces(const KVXRect& freeNode, const KVXRect& usedNode,
                                     float KVXRect::*position, float KVXRect::*size) {
  const float freeEnd = freeNode.*position + freeNode.*size;
  const float usedEnd = usedNode.*position + usedNode.*size;
  if (usedNode.*position > freeNode.*position && usedNode.*position < freeEnd) {
    KVXRect before = freeNode;
    before.*size = usedNode.*position - before.*position;
    freeRectangles.push_back(before);
  }
  if (usedEnd < freeEnd) {
    KVXRect after = freeNode;
    after.*position = usedEnd;
    after.*size = freeEnd - usedEnd;
    freeRectangles.push_back(after);
  }
}

void KVXTexturePacker::PruneFreeList() {
  using kvx_texture_packer_detail::IsContainedIn;
  for (std::size_t i = 0; i < freeRectangles.size(); ++i) {
    for (std::size_t j = i + 1; j < freeRectangles.size();) {
      if (IsContainedIn(freeRectangles[i], freeRectangles[j])) {
        // The earlier of two equal rectangles goes.
        freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        break;
      }
      if (IsContainedIn(freeRectangles[j], freeRectangles[i])) {
        freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
}

KVXTexturePackerResults KVXTexturePacker::PackRectangles(
    std::span<const eng::Vector2> argRectangles, int32_t argWidth, int32_t argHeight,
    int32_t argPadding, int32_t argMaxSize, bool argShouldNormalizeRects) {
  using kvx_texture_packer_detail::Whole;
  int32_t width = argWidth;
  int32_t height = argHeight;
  for (;;) {
    if (argMaxSize < width && argMaxSize < height) return {};
    const bool swap = argMaxSize < width || argMaxSize < height;
    const int32_t binW = swap ? height : width;
    const int32_t binH = swap ? width : height;

    KVXTexturePacker packer(binW, binH);
    std::vector<Storage> placed;
    placed.reserve(argRectangles.size());
    bool allPlaced = true;
    for (const eng::Vector2& size : argRectangles) {
      const int32_t w = Whole(size.x);
      const int32_t h = Whole(size.y);
      const Storage tries[] = {
          {{0, 0, static_cast<float>(w + argPadding), static_cast<float>(h + argPadding)},
           true,
           true},
          {{0, 0, static_cast<float>(w + argPadding), static_cast<float>(h)}, true, false},
          {{0, 0, static_cast<float>(w), static_cast<float>(h + argPadding)}, false, true},
          {{0, 0, static_cast<float>(w), static_cast<float>(h)}, false, false}};
      bool fitted = false;
      for (const Storage& attempt : tries) {
        const KVXRect rect = packer.Insert(Whole(attempt.rect.width), Whole(attempt.rect.height),
                                           FreeRectChoiceHeuristic::RectBestAreaFit);
        if (rect.width != 0.0f && rect.height != 0.0f) {
          placed.push_back({rect, attempt.paddingX, attempt.paddingY});
          fitted = true;
          break;
        }
      }
      if (!fitted) {
        allPlaced = false;
        break;
      }
    }
    if (!allPlaced) {
      // A bin that cannot double (an empty or huge side) would never end the search.
      width = binW;
      height = binH;
      if (!kvx_texture_packer_detail::Grow(width, height)) return {};
      continue;
    }

    KVXTexturePackerResults results;
    results.width = binW;
    results.height = binH;
    results.packedRects.emplace();
    for (const Storage& s : placed) {
      results.packedRects->emplace_back(s.rect.x, s.rect.y,
                                        s.rect.width - (s.paddingX ? argPadding : 0),
                                        s.rect.height - (s.paddingY ? argPadding : 0));
    }
    if (argShouldNormalizeRects) results.NormalizePackedRects();
    return results;
  }
}

KVXTexturePackerResults KVXTexturePacker::PackRectangles(std::span<const float> argWidths,
                                                         std::span<const float> argHeights) {
  std::vector<eng::Vector2> sizes;
  sizes.reserve(argWidths.size());
  for (std::size_t i = 0; i < argWidths.size(); ++i) {
    if (i >= argHeights.size())
      throw rt::IndexOutOfRangeException("Index was outside the bounds of the array.");
    sizes.emplace_back(argWidths[i], argHeights[i]);
  }
  return PackRectangles(sizes, DEFAULT_STARTING_SIZE, DEFAULT_STARTING_SIZE, DEFAULT_PADDING,
                        eng::GraphicsLimits::MaxTextureSize(), false);
}

std::vector<float> KVXTexturePackerResultsAndroidProxy::Component(float KVXRect::*member) const {
  std::vector<float> values;
  if (!results.packedRects) return values;
  for (const KVXRect& rect : *results.packedRects) values.push_back(rect.*member);
  return values;
}

std::vector<float> KVXTexturePackerResultsAndroidProxy::GetPackedTextureX() const {
  return Component(&KVXRect::x);
}
std::vector<float> KVXTexturePackerResultsAndroidProxy::GetPackedTextureY() const {
  return Component(&KVXRect::y);
}
std::vector<float> KVXTexturePackerResultsAndroidProxy::GetPackedTextureWidth() const {
  return Component(&KVXRect::width);
}
std::vector<float> KVXTexturePackerResultsAndroidProxy::GetPackedTextureHeight() const {
  return Component(&KVXRect::height);
}

}  // namespace KVX::TexturePacker
