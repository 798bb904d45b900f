// The shake of a 2D value: it stays within its strength around the start and ends there, a
// fading shake swings less towards its end than a steady one, a seed repeats its shake, and a
// shake linked to an object destroyed while it runs writes nothing more; a random source handed
// in draws the swings.
#include "engine/tween/shake_tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"

namespace shake_tween_test {

using eng::ShakeTween;
using eng::Vector2;

class ShakeTweenTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver{0.01};
  Vector2 value{5.0f, -3.0f};
  std::vector<Vector2> written;
  std::shared_ptr<ShakeTween> Shake(float strength, bool fadeOut, uint32_t seed = 7) {
    auto tween = ShakeTween::Make([this] { return value; },
                                  [this](Vector2 v) {
                                    value = v;
                                    written.push_back(v);
                                  },
                                  1.0f, strength, 10, 90.0f, fadeOut, seed);
    tween->SetEase(eng::Ease::Linear);
    return tween;
  }
  float Farthest(std::size_t from, std::size_t to) const {
    float farthest = 0.0f;
    for (std::size_t i = from; i < to && i < written.size(); ++i)
      farthest = std::max(farthest, Vector2::Distance(written[i], Vector2(5.0f, -3.0f)));
    return farthest;
  }
};

TEST_F(ShakeTweenTest, TheValueSwingsWithinItsStrengthAroundTheStartAndEndsThere) {
  auto tween = Shake(20.0f, false);
  driver.TickFor(1.2);
  EXPECT_TRUE(tween->IsComplete());
  ASSERT_GT(written.size(), 50u);
  EXPECT_EQ(tween->Offsets().size(), 10u);
  EXPECT_LE(Farthest(0, written.size()), 20.0f + 1e-3f);
  EXPECT_GT(Farthest(0, written.size()), 15.0f) << "a steady shake reaches its strength";
  EXPECT_FLOAT_EQ(value.x, 5.0f);
  EXPECT_FLOAT_EQ(value.y, -3.0f);
}

TEST_F(ShakeTweenTest, AFadingShakeSwingsLessTowardsItsEndAndASeedRepeatsItsShake) {
  Shake(20.0f, true);
  driver.TickFor(1.2);
  const std::size_t n = written.size();
  EXPECT_LT(Farthest(n * 3 / 4, n), Farthest(0, n / 4));
  const std::vector<Vector2> first = written;
  written.clear();
  value = Vector2(5.0f, -3.0f);
  Shake(20.0f, true);
  driver.TickFor(1.2);
  ASSERT_EQ(written.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(written[i].x, first[i].x);
    EXPECT_FLOAT_EQ(written[i].y, first[i].y);
  }
}

TEST_F(ShakeTweenTest, AShakeLinkedToAnObjectDestroyedWhileItRunsWritesNothingMore) {
  eng::SceneObject* object = eng::SceneObject::Create("shaken");
  auto tween = Shake(20.0f, true);
  tween->SetLink(object);
  driver.TickFor(0.3);
  const std::size_t before = written.size();
  ASSERT_GT(before, 0u);
  eng::DestroyImmediate(object);
  driver.TickFor(1.0);
  EXPECT_EQ(written.size(), before);
  EXPECT_FALSE(tween->IsActive());
}

// Hands out the scripted values in turn, then the last one again.
class ScriptedRandom final : public eng::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
  float Value() override {
    const float value = values_[std::min(next_, values_.size() - 1)];
    ++next_;
    return value;
  }
  std::size_t Draws() const { return next_; }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

TEST_F(ShakeTweenTest, ARandomSourceDrawsTheFirstAngleThenOneTurnPerSwing) {
  // First angle 0 degrees (a draw of 0), then turns of +45 (1.0 with randomness 90), -45 (0.0)
  // and none (0.5): each swing is the previous one's opposite turned by the draw.
  auto random = std::make_shared<ScriptedRandom>(std::vector<float>{0.0f, 1.0f, 0.0f, 0.5f});
  auto tween =
      std::make_shared<ShakeTween>([this] { return value; }, [this](Vector2 v) { value = v; }, 0.5f,
                                   10.0f, 10, 90.0f, false, 99);
  tween->SetRandomSource(random);
  eng::TweenManager::Add(tween);
  driver.Tick(1);
  ASSERT_EQ(tween->Offsets().size(), 5u);
  EXPECT_EQ(random->Draws(), 5u) << "the first angle and one turn for each of the four swings";
  const auto& offsets = tween->Offsets();
  auto expectAt = [&](std::size_t i, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    EXPECT_NEAR(offsets[i].x, std::cos(radians) * 10.0f, 1e-3f) << "swing " << i;
    EXPECT_NEAR(offsets[i].y, std::sin(radians) * 10.0f, 1e-3f) << "swing " << i;
  };
  expectAt(0, 0.0f);
  expectAt(1, 225.0f);
  expectAt(2, 360.0f);
  expectAt(3, 540.0f);
  EXPECT_EQ(offsets[4], Vector2(0.0f, 0.0f));
}

}  // namespace shake_tween_test
