// The coin collect effect: the shares the sprites carry, the flight path, a play run by the
// tween manager (when each sprite shows, lands and fades, what is reported, the effect back
// in its pool) and the pools' bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "meta/progression/inventory/effect_zvm_collect_coin.h"
#include "meta/progression/inventory/effect_zvm_collect_item.h"
#include "testing/frame_driver.h"

namespace collect_effects_test {

using namespace ZVM::Progression::Inventory;

// The splits differ in where the remainder goes. For 25 over 10 sprites the base share is 2 with 5
// left over: coins add one to each of the last five, items put all five on the last, which carries
// 7. A smaller amount uses one sprite per unit; zero or less gives none.
TEST(CollectShares, CoinsAndItemsSplitTheAmountOverAtMostTheSprites) {
  EXPECT_EQ(CollectEffect::CoinShares(25, 10),
            (std::vector<int32_t>{2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
  EXPECT_EQ(CollectEffect::ItemShares(25, 10),
            (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
  EXPECT_EQ(CollectEffect::CoinShares(3, 10), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(CollectEffect::ItemShares(3, 10), (std::vector<int32_t>{1, 1, 1}));
  EXPECT_TRUE(CollectEffect::CoinShares(0, 10).empty());
  EXPECT_TRUE(CollectEffect::ItemShares(-4, 10).empty());
  for (int32_t amount : {1, 9, 10, 11, 99, 1234}) {
    for (const auto& shares :
         {CollectEffect::CoinShares(amount, 10), CollectEffect::ItemShares(amount, 10)}) {
      EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), amount) << amount;
      EXPECT_LE(shares.size(), 10u);
    }
  }
}

// The control point takes the x of the higher end and lies a tenth of the height difference under
// the lower end, so flights up and down between (0, 0) and (4, 10) share (4, 0 - 0.1 * 10) = (4,
// -1). Without a difference in x or y there is none, and the curve is the straight line.
TEST(CollectPath, StraightWhenLevelOrPlumbAndBentTowardTheCornerOtherwise) {
  const eng::Vector3 start(0, 0, 0);
  for (const eng::Vector3& end : {eng::Vector3(0, 5, 0), eng::Vector3(4, 0, 0)}) {
    EXPECT_FALSE(CollectEffect::PathControlPoint(start, end, 1.0f).has_value());
    const eng::Vector3 middle =
        CollectEffect::CalculatePathCurve(start, end, 1.0f).GetPointAlongCurve(0.5f);
    EXPECT_NEAR(middle.x, end.x / 2, 1e-5f);
    EXPECT_NEAR(middle.y, end.y / 2, 1e-5f);
  }
  const auto rising = CollectEffect::PathControlPoint(start, eng::Vector3(4, 10, 0), 1.0f);
  ASSERT_TRUE(rising.has_value());
  EXPECT_NEAR(rising->x, 4.0f, 1e-5f);
  EXPECT_NEAR(rising->y, -1.0f, 1e-5f);  // the corner (4, 0), a tenth of the height below
  const auto falling = CollectEffect::PathControlPoint(eng::Vector3(4, 10, 0), start, 1.0f);
  ASSERT_TRUE(falling.has_value());
  EXPECT_NEAR(falling->x, 4.0f, 1e-5f);
  EXPECT_NEAR(falling->y, -1.0f, 1e-5f);
}

class CoinEffectTest : public ::testing::Test {
 protected:
  // The order matters: InitializePool takes no argument and finds the template through the
  // parameters instance, so the template, its renderer and the parameters have to be in place
  // first.
  void SetUp() override {
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    eng::SceneObject* templ = eng::SceneObject::Create("CoinEffect");
    auto* effect = templ->AddComponent<Effect_ZVM_Collect_Coin>();
    eng::SceneObject* coin = eng::SceneObject::Create("Coin", templ);
    auto* renderer = coin->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(eng::Sprite::Create(std::make_shared<eng::Texture2D>(64, 32),
                                            eng::Rect(0, 0, 64, 32), {0.5f, 0.5f}, 32.0f));
    effect->coinSpriteRenderer = eng::ObjPtr<eng::SpriteRenderer>(renderer);
    templ->SetActive(false);
    auto params = std::make_shared<Parameters_ZVM_Inventory_Animation>();
    params->_collectCoinEffectTemplate = eng::ObjPtr<Effect_ZVM_Collect_Coin>(effect);
    Parameters_ZVM_Inventory_Animation::SetInstance(params);
    Effect_ZVM_Collect_Coin::InitializePool();
  }
  // The parameters instance is shared, so clearing it keeps this template from reaching the next
  // test.
  void TearDown() override { Parameters_ZVM_Inventory_Animation::SetInstance(nullptr); }
  // The tests add up their steps to know the moment in the play; both time values advance alike.
  void Step(float seconds) { tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }
  static eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
    for (eng::SceneObject* child : parent->Children()) {
      if (child->Name() == name) return child;
    }
    return nullptr;
  }
  // The pool renames its objects as they pass between new, fetched and pooled, so counting direct
  // children by exact name counts those in one state.
  static int CountNamed(eng::SceneObject* parent, const std::string& name) {
    int count = 0;
    for (eng::SceneObject* child : parent->Children()) count += child->Name() == name ? 1 : 0;
    return count;
  }

  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
};

// Child 0 of the root has to be the coin sub-pool, as the tests reach it by index; the three
// effects hang beside it and the ten coins inside it.
TEST_F(CoinEffectTest, ThePoolsStandUnderTheirRootsHidden) {
  eng::SceneObject* root = Effect_ZVM_Collect_Coin::PoolRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "[CollectCoinEffect Pool]");
  EXPECT_EQ(root->GetChild(0)->Name(), "[Coin Sub-Pool]");
  EXPECT_EQ(CountNamed(root, "[New CollectCoinEffect]"), 3);
  EXPECT_EQ(CountNamed(root->GetChild(0), "[New Coin]"), 10);
  Effect_ZVM_Collect_Coin* effect = Effect_ZVM_Collect_Coin::GetEffectInstance();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetSceneObject()->Name(), "[Fetched CollectCoinEffect]");
  EXPECT_TRUE(effect->GetSceneObject()->ActiveSelf());
}

// Sprite i starts at 0.1 * i seconds and flies for one second, so sprite 0 lands at 1.0 s and
// sprite 9 at 1.9 s. The landings are reported in that order, each with its sprite's share, and
// completion once at the end.
TEST_F(CoinEffectTest, APlayStaggersLandsFadesAndReportsEveryShare) {
  Effect_ZVM_Collect_Coin* effect = Effect_ZVM_Collect_Coin::GetEffectInstance();
  std::vector<int32_t> landed;
  int completed = 0;
  auto tween = effect->GetEffectTweener(
      25, eng::Vector3(0, 0, 0), 1.0f, eng::Vector3(4, 10, 0), 0.5f,
      [&landed](int32_t share) { landed.push_back(share); }, [&completed] { ++completed; });
  ASSERT_EQ(effect->cloneCoinInstances.size(), 10u);
  tween->Start();
  Step(0.0f);
  // Usable only while the play runs, because the effect empties cloneCoinInstances on its way back
  // to the pool.
  auto sprite = [effect](std::size_t i) { return effect->cloneCoinInstances[i]; };
  Step(0.05f);
  EXPECT_TRUE(sprite(0)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(sprite(1)->GetSceneObject()->ActiveSelf());  // starts at 0.1 s
  Step(0.1f);                                               // 0.15 s
  EXPECT_TRUE(sprite(1)->GetSceneObject()->ActiveSelf());
  Step(0.7f);  // 0.85 s: sprite 0 not fading yet
  EXPECT_FLOAT_EQ(sprite(0)->GetColor().a, 1.0f);
  Step(0.1f);  // 0.95 s: in its last tenth
  EXPECT_LT(sprite(0)->GetColor().a, 1.0f);
  EXPECT_TRUE(landed.empty());
  // Sprite 0 lands after its second of flight (give or take a frame), sprite 1 a tenth later.
  float at = 0.95f;
  // A step of 0.01 s is far shorter than the 0.1 s stagger, so sprite 1 can't land in the same
  // step and the list holds one share. The bound of 2 s ends the loop if nothing lands.
  while (landed.empty() && at < 2.0f) {
    Step(0.01f);
    at += 0.01f;
  }
  EXPECT_NEAR(at, 1.0f, 0.051f);
  EXPECT_EQ(landed, (std::vector<int32_t>{2}));
  for (int i = 0; i < 20; ++i) Step(0.1f);
  EXPECT_EQ(landed, (std::vector<int32_t>{2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(effect->GetSceneObject()->Name(), "[Pooled CollectCoinEffect]");
  EXPECT_FALSE(effect->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(effect->cloneCoinInstances.empty());
}

// No shares means no sprites, yet the tween still has to reach its completion callback, or a
// caller waiting for it would never go on.
TEST_F(CoinEffectTest, NothingToFlyStillCompletes) {
  Effect_ZVM_Collect_Coin* effect = Effect_ZVM_Collect_Coin::GetEffectInstance();
  int completed = 0;
  int landings = 0;
  auto tween = effect->GetEffectTweener(
      0, eng::Vector3(0, 0, 0), 1.0f, eng::Vector3(1, 1, 0), 1.0f,
      [&landings](int32_t) { ++landings; }, [&completed] { ++completed; });
  tween->Start();
  for (int i = 0; i < 3; ++i) Step(0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(landings, 0);
}

// The first play takes all ten coins made up front and the second needs one more, so eleven exist
// at once. When both plays end, the sub-pool keeps ten and the surplus coin is destroyed.
TEST_F(CoinEffectTest, AnEleventhCoinReturnedToAFullPoolIsDestroyed) {
  Effect_ZVM_Collect_Coin* first = Effect_ZVM_Collect_Coin::GetEffectInstance();
  Effect_ZVM_Collect_Coin* second = Effect_ZVM_Collect_Coin::GetEffectInstance();
  auto a = first->GetEffectTweener(10, eng::Vector3(0, 0, 0), 1.0f, eng::Vector3(1, 1, 0), 1.0f,
                                   nullptr, nullptr);
  auto b = second->GetEffectTweener(1, eng::Vector3(0, 0, 0), 1.0f, eng::Vector3(1, 1, 0), 1.0f,
                                    nullptr, nullptr);
  // Copied before the plays start, as each effect clears its own list at the end; a handle turns
  // false once its coin is destroyed.
  std::vector<eng::ObjPtr<eng::SpriteRenderer>> all = first->cloneCoinInstances;
  all.push_back(second->cloneCoinInstances[0]);
  a->Start();
  b->Start();
  for (int i = 0; i < 30; ++i) Step(0.1f);
  eng::SceneObject* coins = Effect_ZVM_Collect_Coin::PoolRoot()->GetChild(0);
  EXPECT_EQ(CountNamed(coins, "[Pooled Coin]"), 10);
  // Lets a destroy that waits for the frame's end take effect before the live coins are counted.
  driver.Tick();
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const auto& coin) { return static_cast<bool>(coin); }),
            10);
}

// With the effect destroyed at the first of five landings, the other four shares still have to be
// reported, so the play can't depend on the effect for its callbacks. The two cases fetch four
// effects and leave none for reuse, one more than the three made up front, so the last fetch needs
// a new one.
TEST_F(CoinEffectTest, ALandingOrCompletionThatDestroysTheEffectEndsThePlaySafely) {
  struct Case {
    const char* name;
    bool inLanding;
  };
  for (const Case& c : {Case{"first landing", true}, Case{"completion", false}}) {
    Effect_ZVM_Collect_Coin* effect = Effect_ZVM_Collect_Coin::GetEffectInstance();
    eng::ObjPtr<Effect_ZVM_Collect_Coin> alive(effect);
    int landings = 0;
    // In the landing case this runs five times, so it checks the handle: after the first call the
    // effect is gone.
    auto destroy = [&alive] {
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    };
    auto tween = effect->GetEffectTweener(
        5, eng::Vector3(0, 0, 0), 1.0f, eng::Vector3(2, 3, 0), 1.0f,
        [&](int32_t) {
          ++landings;
          if (c.inLanding) destroy();
        },
        [&] {
          if (!c.inLanding) destroy();
        });
    tween->Start();
    for (int i = 0; i < 30; ++i) Step(0.1f);
    EXPECT_FALSE(alive) << c.name;
    EXPECT_EQ(landings, 5) << c.name;  // the shares are still reported
    // The pool goes on serving plays.
    EXPECT_NE(Effect_ZVM_Collect_Coin::GetEffectInstance(), nullptr) << c.name;
  }
}

class ItemEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
    eng::SceneObject* templ = eng::SceneObject::Create("ItemEffect");
    auto* effect = templ->AddComponent<Effect_ZVM_Collect_Item>();
    auto* renderer = eng::SceneObject::Create("Sprite", templ)->AddComponent<eng::SpriteRenderer>();
    renderer->SetSprite(
        eng::Sprite::Create(std::make_shared<eng::Texture2D>(32, 32), eng::Rect(0, 0, 32, 32)));
    effect->itemSpriteRenderer = eng::ObjPtr<eng::SpriteRenderer>(renderer);
    templ->SetActive(false);
    auto params = std::make_shared<Parameters_ZVM_Inventory_Animation>();
    params->_collectItemEffectTemplate = eng::ObjPtr<Effect_ZVM_Collect_Item>(effect);
    Parameters_ZVM_Inventory_Animation::SetInstance(params);
    Effect_ZVM_Collect_Item::InitializePool();
  }
  void TearDown() override { Parameters_ZVM_Inventory_Animation::SetInstance(nullptr); }
  void Step(float seconds) { tweens->DoUpdate(KVX::KVXTimeVals(seconds, seconds)); }

  testing_support::FrameDriver driver;
  KVX::KVXTweenManager* tweens = nullptr;
};

// Settings go in between the fetch and GetEffectTweener, since that call already builds the
// sprites from them. They hold for a single play: back in the pool the effect takes the template's
// values again, so its next user doesn't inherit them.
TEST_F(ItemEffectTest, TheLastSpriteCarriesTheRemainderAndPlaySettingsLastOnePlay) {
  EXPECT_EQ(Effect_ZVM_Collect_Item::PoolRoot()->Name(), "[CollectItemEffect Pool]");
  Effect_ZVM_Collect_Item* effect = Effect_ZVM_Collect_Item::GetEffectInstance();
  ASSERT_NE(effect, nullptr);
  auto icon = eng::Sprite::Create(std::make_shared<eng::Texture2D>(8, 8), eng::Rect(0, 0, 8, 8));
  effect->SetItemSpriteImage(icon);
  // The tenth sprite now leaves at 9 * 0.5 = 4.5 s, which is why the loop below runs for 8 s, not
  // the 3 s used for coins.
  effect->SetDelayPerItem(0.5f);
  int extras = 0;
  // Called once per sprite while the tween is built, so the count is 10 before Start; a null
  // result adds no tween.
  effect->additionalItemTweeners.push_back(
      [&extras](eng::SpriteRenderer*) -> CollectEffect::TweenPtr {
        ++extras;
        return nullptr;  // skipped
      });
  std::vector<int32_t> landed;
  int completed = 0;
  auto tween = effect->GetEffectTweener(
      25, eng::Vector3(0, 0, 0), eng::Vector3(1, 1, 1), eng::Vector3(3, 5, 0),
      eng::Vector3(0, 0, 0), [&landed](int32_t share) { landed.push_back(share); },
      [&completed] { ++completed; });
  ASSERT_EQ(effect->cloneItemSpriteInstances.size(), 10u);
  EXPECT_EQ(extras, 10);
  EXPECT_TRUE(effect->cloneItemSpriteInstances[0]
                  ->GetSceneObject()
                  ->ActiveSelf());  // the first shows at once
  EXPECT_FALSE(effect->cloneItemSpriteInstances[1]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(effect->cloneItemSpriteInstances[1]->GetSprite(), icon);
  tween->Start();
  for (int i = 0; i < 80; ++i) Step(0.1f);
  EXPECT_EQ(landed, (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
  EXPECT_EQ(completed, 1);
  // Back in the pool: the template's settings again, the extra tweens dropped.
  EXPECT_EQ(effect->GetSceneObject()->Name(), "[Pooled CollectItemEffect]");
  EXPECT_FLOAT_EQ(effect->delayPerItem, 0.1f);
  EXPECT_TRUE(effect->additionalItemTweeners.empty());
}

}  // namespace collect_effects_test
