/*
 * Pins down the rich-text tag builders and the null-tolerant helpers by comparing literal inputs
 * with exact results. Most tests are plain calls that share no state. The destroyed-object test is
 * the exception: its probes sit in an Update callback, so they run when the frame driver ticks,
 * and the results are checked afterwards.
 */
#include "foundation/core/extension.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace Corvel::Tests {

namespace ex = ::Util::Runtime::Extension;

// A tie goes to the even neighbour, so 24.5 gives 24 while 25.5 gives 26. Other sizes go to the
// nearest whole number, as 30.2 gives 30.
TEST(RichTextTest, SizesRoundHalfToEven) {
  struct Case {
    float size;
    const char* tag;
  };
  const Case cases[] = {{24.5f, "<size=24>a</size>"},
                        {25.5f, "<size=26>a</size>"},
                        {2.5f, "<size=2>a</size>"},
                        {3.5f, "<size=4>a</size>"},
                        {30.2f, "<size=30>a</size>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(ex::SetTagSize("a", c.size), c.tag);
  }
  EXPECT_EQ(ex::SetTagSizeRatio("a", 99.5f), "<size=100%>a</size>");
  EXPECT_EQ(ex::SetTagSizeRatio("", 50.0f), "<size=50%></size>");
  EXPECT_EQ(ex::SetBoldTag("x"), "<b>x</b>");
}

// A channel is clamped to 0..1 and then scaled to 255: 1.5 ends as ff, -0.5 as 00, and 0.5 becomes
// 127.5, which rounds to 128, or 80 in hex.
TEST(RichTextTest, ColoursAreClampedLowerCaseHexWithoutAlpha) {
  struct Case {
    eng::Color color;
    const char* tag;
  };
  const Case cases[] = {{{1.0f, 0.0f, 0.0f, 0.2f}, "<color=#ff0000>t</color>"},
                        {{1.5f, -0.5f, 0.5f, 1.0f}, "<color=#ff0080>t</color>"},
                        {{0.0f, 0.0f, 0.0f, 0.0f}, "<color=#000000>t</color>"},
                        {{0.2f, 0.4f, 0.6f, 1.0f}, "<color=#336699>t</color>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(ex::SetColorTag("t", c.color), c.tag);
  }
}

TEST(NullSafeTest, StringsCountUtf16Units) {
  // A default string_view has a null data pointer, so the helper must not read through it.
  EXPECT_EQ(ex::ExGetCount(std::string_view()), 0);
  EXPECT_TRUE(ex::ExIsNullOrEmpty(""));
  EXPECT_EQ(ex::ExGetCount("a\xF0\x9F\x98\x80"), 3);  // a and one surrogate pair
  EXPECT_TRUE(ex::ExEquals("Ab", "Ab"));
  EXPECT_FALSE(ex::ExEquals("Ab", "ab"));
}

TEST(NullSafeTest, FireSkipsAbsentDelegates) {
  rt::Delegate<void(int)> none;
  ex::ExFire(none, 3);
  rt::Delegate<int(int, int)> no_function;
  EXPECT_EQ(ex::ExFire(no_function, 1, 2), 0);
  std::function<bool()> no_std;
  EXPECT_FALSE(ex::ExFire(no_std));
  int seen = 0;
  rt::Delegate<void(int)> set([&](int v) { seen = v; });
  ex::ExFire(set, 5);
  EXPECT_EQ(seen, 5);
  rt::Delegate<int(int, int)> add([](int a, int b) { return a + b; });
  EXPECT_EQ(ex::ExFire(add, 2, 3), 5);
}

TEST(NullSafeTest, CollectionsAndArrays) {
  const std::vector<int>* missing = nullptr;
  const std::vector<int> three{1, 2, 3};
  EXPECT_EQ(ex::ExGetCount(missing), 0);
  EXPECT_TRUE(ex::ExIsNullOrEmpty(missing));
  EXPECT_EQ(ex::ExGetCount(&three), 3);
  EXPECT_EQ(ex::ExGet(&three, 2), 3);
  // Index 3 is one past the last element. It yields the element type's zero value, the same answer
  // a null collection gives.
  EXPECT_EQ(ex::ExGet(&three, 3), 0);
  EXPECT_EQ(ex::ExGet(missing, 0), 0);
  const std::vector<std::string> texts{"", "", "a", "b"};
  // Empty texts at the front leave no separator behind, but one between two texts keeps its place,
  // hence "a,,b" below.
  EXPECT_EQ(ex::ExString(texts, ","), "a,b");
  EXPECT_EQ(ex::ExString(std::vector<std::string>{"a", "", "b"}, ","), "a,,b");
  EXPECT_EQ(ex::ExString(three, "-"), "1-2-3");
  EXPECT_LT(ex::ExSortComparison(1, 2), 0);
  EXPECT_GT(ex::ExSortComparisonReverse(1, 2), 0);
  EXPECT_EQ(ex::ExSortComparison(2, 2), 0);
}

class Marker : public eng::Behaviour {};

TEST(NullSafeTest, DestroyedEngineObjectsAreNullOnlyToTheLivenessTest) {
  testing_support::FrameDriver driver;
  Marker* marker = eng::SceneObject::Create("M")->AddComponent<Marker>();
  EXPECT_FALSE(ex::ExIsNull(marker));
  // Both flags start at the opposite of the expected result, so a callback that never ran would
  // fail the test.
  bool liveness_test = false;
  bool plain_test = true;
  // Inside a frame a destroyed object's memory lives until the frame ends, so the pointer
  // may still be asked.
  eng::Engine::AddPhaseCallback(eng::FramePhase::Update, [&] {
    if (!marker) return;
    eng::DestroyImmediate(marker->GetSceneObject());
    liveness_test = ex::ExIsNull(marker);
    // The explicit template argument selects the plain pointer comparison, which sees a non-null
    // address and ignores that the object was destroyed.
    plain_test = ex::ExIsNull<Marker>(marker);
    marker = nullptr;
  });
  driver.Tick();
  EXPECT_TRUE(liveness_test);
  EXPECT_FALSE(plain_test);
  int plain = 0;
  EXPECT_FALSE(ex::ExIsNull(&plain));
  EXPECT_TRUE(ex::ExIsNull(static_cast<const int*>(nullptr)));
}

}  // namespace Corvel::Tests
