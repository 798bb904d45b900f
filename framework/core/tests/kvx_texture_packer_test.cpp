#include "framework/core/kvx_texture_packer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/graphics_limits.h"
#include "engine/runtime/exception.h"

namespace {

using KVX::TexturePacker::KVXRect;
using KVX::TexturePacker::KVXTexturePacker;
using KVX::TexturePacker::KVXTexturePackerResults;
using Heuristic = KVX::TexturePacker::KVXTexturePacker::FreeRectChoiceHeuristic;

KVXTexturePackerResults Pack(std::vector<eng::Vector2> sizes, int padding = 1, int maxSize = 2048,
                             bool normalize = false) {
  return KVXTexturePacker::PackRectangles(sizes, 4, 4, padding, maxSize, normalize);
}

bool Overlap(const KVXRect& a, const KVXRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(KVXTexturePackerTest, FiveByThreeGrowsToEightByFourAndNormalises) {
  KVXTexturePackerResults packed = Pack({{5, 3}});
  EXPECT_EQ(packed.width, 8);
  EXPECT_EQ(packed.height, 4);
  EXPECT_EQ(packed[0], KVXRect(0, 0, 5, 3));

  KVXTexturePackerResults normalized = Pack({{5, 3}}, 1, 2048, true);
  EXPECT_EQ(normalized[0], KVXRect(0, 0, 0.625f, 0.75f));
}

TEST(KVXTexturePackerTest, PaddingIsDroppedWhereItDoesNotFit) {
  KVXTexturePackerResults packed = Pack({{4, 4}});
  EXPECT_EQ(packed.width, 4);
  EXPECT_EQ(packed.height, 4);
  EXPECT_EQ(packed[0], KVXRect(0, 0, 4, 4));
}

TEST(KVXTexturePackerTest, BinGrowsByDoublingWidthThenHeight) {
  struct Case {
    eng::Vector2 size;
    int width, height;
  };
  // 4x4, 8x4, 8x8, 16x8, 16x16: each size (plus its padding) needs the next bin.
  for (const Case& c : {Case{{3, 3}, 4, 4}, Case{{5, 3}, 8, 4}, Case{{7, 7}, 8, 8},
                        Case{{12, 7}, 16, 8}, Case{{12, 12}, 16, 16}}) {
    SCOPED_TRACE(c.size.x);
    KVXTexturePackerResults packed = Pack({c.size});
    EXPECT_EQ(packed.width, c.width);
    EXPECT_EQ(packed.height, c.height);
  }
}

TEST(KVXTexturePackerTest, AtTheLimitTheSwappedBinIsTriedThenTheFailureResult) {
  KVXTexturePackerResults tall = Pack({{15, 20}}, 1, 16);
  EXPECT_EQ(tall.width, 16);
  EXPECT_EQ(tall.height, 32);
  EXPECT_EQ(tall[0], KVXRect(0, 0, 15, 20));

  KVXTexturePackerResults failed = Pack({{20, 20}}, 1, 16);
  EXPECT_EQ(failed.width, 0);
  EXPECT_EQ(failed.height, 0);
  EXPECT_FALSE(failed.packedRects.has_value());
}

TEST(KVXTexturePackerTest, LimitBelowBothStartingSidesFailsAtOnce) {
  KVXTexturePackerResults failed = Pack({{1, 1}}, 1, 2);
  EXPECT_FALSE(failed.packedRects.has_value());
}

TEST(KVXTexturePackerTest, ZeroSizeWithoutPaddingNeverFits) {
  KVXTexturePackerResults failed = Pack({{0, 0}}, 0, 64);
  EXPECT_FALSE(failed.packedRects.has_value());
}

TEST(KVXTexturePackerTest, EmptyListGivesTheStartingBin) {
  KVXTexturePackerResults packed =
      KVXTexturePacker::PackRectangles(std::vector<float>{}, std::vector<float>{});
  EXPECT_EQ(packed.width, 4);
  EXPECT_EQ(packed.height, 4);
  ASSERT_TRUE(packed.packedRects.has_value());
  EXPECT_TRUE(packed.packedRects->empty());
}

TEST(KVXTexturePackerTest, AStartingSideOfZeroFailsInsteadOfGrowingForever) {
  std::vector<eng::Vector2> sizes{{2, 2}};
  KVXTexturePackerResults failed = KVXTexturePacker::PackRectangles(sizes, 0, 4, 1, 64, false);
  EXPECT_FALSE(failed.packedRects.has_value());
}

TEST(KVXTexturePackerTest, FloatArraysPackUpToTheDeviceLimit) {
  eng::GraphicsLimits::SetMaxTextureSize(16);
  const std::vector<float> widths{15, 3}, heights{20, 3};
  KVXTexturePackerResults packed = KVXTexturePacker::PackRectangles(widths, heights);
  EXPECT_EQ(packed.width, 16);
  EXPECT_EQ(packed.height, 32);
  EXPECT_THROW(KVXTexturePacker::PackRectangles(widths, std::vector<float>{1}),
               rt::IndexOutOfRangeException);
}

TEST(KVXTexturePackerTest, EqualSizesLandApartWithoutOverlap) {
  KVXTexturePackerResults packed = Pack({{3, 3}, {3, 3}, {5, 2}, {1, 7}, {3, 3}});
  ASSERT_TRUE(packed.packedRects.has_value());
  EXPECT_EQ(packed[0], KVXRect(0, 0, 3, 3));
  EXPECT_NE(packed[1].x + 100 * packed[1].y, 0.0f);
  for (std::size_t i = 0; i < packed.packedRects->size(); ++i) {
    const KVXRect& a = packed[i];
    EXPECT_LE(a.x + a.width, packed.width);
    EXPECT_LE(a.y + a.height, packed.height);
    for (std::size_t j = i + 1; j < packed.packedRects->size(); ++j)
      EXPECT_FALSE(Overlap(a, packed[j])) << i << j;
  }
}

TEST(KVXTexturePackerTest, InsertSplitsAndPrunesTheFreeList) {
  KVXTexturePacker packer(8, 8);
  EXPECT_EQ(packer.Insert(3, 2, Heuristic::RectBottomLeftRule), KVXRect(0, 0, 3, 2));
  // What is left: the full-width band above and the full-height band to the right.
  EXPECT_EQ(packer.freeRectangles, (std::vector<KVXRect>{{0, 2, 8, 6}, {3, 0, 5, 8}}));
  EXPECT_EQ(packer.Insert(9, 1, Heuristic::RectBestShortSideFit).height, 0.0f);
  EXPECT_EQ(packer.Insert(1, 1, static_cast<Heuristic>(7)), KVXRect());
  EXPECT_EQ(packer.usedRectangles.size(), 1u);
}

TEST(KVXTexturePackerTest, EveryHeuristicPlacesWithoutOverlap) {
  for (Heuristic method :
       {Heuristic::RectBestShortSideFit, Heuristic::RectBestLongSideFit, Heuristic::RectBestAreaFit,
        Heuristic::RectBottomLeftRule, Heuristic::RectContactPointRule}) {
    SCOPED_TRACE(static_cast<int>(method));
    KVXTexturePacker packer(16, 16);
    for (int size : {5, 4, 7, 3, 6, 2, 2})
      EXPECT_GT(packer.Insert(size, size - 1, method).height, 0.0f);
    const auto& used = packer.usedRectangles;
    for (std::size_t i = 0; i < used.size(); ++i) {
      for (std::size_t j = i + 1; j < used.size(); ++j) EXPECT_FALSE(Overlap(used[i], used[j]));
    }
  }
}

TEST(KVXTexturePackerTest, ContactPointPrefersTheCornerNextToPlacedRectangles) {
  KVXTexturePacker packer(8, 8);
  packer.Insert(4, 4, Heuristic::RectContactPointRule);
  // Above it and beside it both score 12 (two bin edges and a shared edge of 4); the first
  // free rectangle, the band above, wins the tie. A third one takes the last corner.
  EXPECT_EQ(packer.Insert(4, 4, Heuristic::RectContactPointRule), KVXRect(0, 4, 4, 4));
  EXPECT_EQ(packer.Insert(4, 4, Heuristic::RectContactPointRule), KVXRect(4, 0, 4, 4));
}

TEST(KVXTexturePackerTest, AndroidProxyHandsOutEachComponent) {
  KVX::TexturePacker::KVXTexturePackerResultsAndroidProxy proxy(Pack({{5, 3}}));
  EXPECT_EQ(proxy.GetWidth(), 8);
  EXPECT_EQ(proxy.GetPackedTextureWidth(), std::vector<float>{5});
  proxy.NormalizePackedRects();
  EXPECT_EQ(proxy.GetPackedTextureHeight(), std::vector<float>{0.75f});
  EXPECT_EQ(proxy.GetPackedTextureX(), std::vector<float>{0});
  EXPECT_EQ(proxy.GetPackedTextureY(), std::vector<float>{0});
}

}  // namespace
