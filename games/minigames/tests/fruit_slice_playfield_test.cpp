// The fruit-slice playfield on a window-stack canvas: item placement on the rim, the turning
// steps, the knife row, a knife flying into the fruit through an item, the hit stages, the
// shake and the stop.
#include "games/minigames/fruit_slice_playfield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/physics2d/collider2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_format.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::MiniGame {
namespace {

namespace S = Corvel::Shared;
using minigame_popup_fixture::MiniGamePopupTest;

// Drives the fruit-slice playfield in a hand-built scene with a fruit, a ring of prize items and a
// row of three knives, using prefab templates and settings registered for the test. The fixture
// wires fruit and shooter to each other and to one flow object, which collects the landed knives
// and supplies the rects to shake. A test places items, throws knives and ticks the driver until
// the flow or a view reaches the awaited state. Pooled views and animations only progress while
// the driver ticks.
eng::LayoutRect* Box(eng::SceneObject* parent, const std::string& name, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(size);
  return rect;
}

// Gives each prize an idx and an amount that reveal its place in the list: Prizes(3) yields idx
// 100, 101, 102 with 1, 2 and 3 gems. Tests use both to tell which item they hold.
rt::NList<S::Component_Fruit_Slice> Prizes(int count) {
  std::vector<S::Component_Fruit_Slice> prizes;
  for (int i = 0; i < count; ++i) {
    S::Component_Fruit_Slice prize;
    prize.idx = 100 + i;
    prize.rewards =
        rt::NList<S::ItemTypeValue>({S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(i + 1))});
    prizes.push_back(prize);
  }
  return rt::NList<S::Component_Fruit_Slice>(prizes);
}

// Stands in for the game around the playfield. Tests wait on the size of landed, which grows by
// one with each ShootEnd. ShakeTargets copies the list when it is called, so a test can fill
// shaken after SetUp.
struct Flow final : IFruitSliceFlow {
  std::vector<eng::ObjPtr<Knife_UI_Fruit_Slice>> landed;
  std::vector<eng::ObjPtr<eng::LayoutRect>> shaken;
  void ShootEnd(Knife_UI_Fruit_Slice* knife) override { landed.emplace_back(knife); }
  std::vector<eng::ObjPtr<eng::LayoutRect>> ShakeTargets() const override { return shaken; }
};

class FruitSlicePlayfieldTest : public MiniGamePopupTest {
 protected:
  // Registers templates and settings first, then calls Ready(), then builds the scene by hand. The
  // string keys given to the templates here must match the keys in the settings and in
  // FruitSlice_Item, since they are the only link between them.
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    Template("fruit-item", "Item", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Item");
      root->AddComponent<eng::LayoutRect>()->SetSizeDelta({60, 60});
      auto* area = root->AddComponent<eng::BoxCollider2D>();
      // The trigger area takes its size from the 60 by 60 rect, so no separate collider size has
      // to be kept in step.
      area->SetFitToRect(true);
      area->SetIsTrigger(true);
      auto* item = root->AddComponent<Item_UI_Fruit_Slice>();
      item->_collider2D = area;
      eng::SceneObject* amount = Box(root, "Amount", {60, 60})->GetSceneObject();
      item->_currencyAmount = amount->AddComponent<UIKit::Amount_UI_Currency>();
      item->_currencyAmount->Icon =
          Box(amount, "Icon", {40, 40})->GetSceneObject()->AddComponent<eng::Image>();
      return root;
    });
    Template("g-prize", "PrizeText", [] {
      eng::SceneObject* root = eng::SceneObject::Create("PrizeText");
      root->AddComponent<eng::LayoutRect>()->SetSizeDelta({120, 40});
      root->AddComponent<eng::Label>();
      return root;
    });
    Template("g-knife-fx", "KnifeEffect", [] {
      eng::SceneObject* root = eng::SceneObject::Create("KnifeEffect");
      root->AddComponent<eng::LayoutRect>()->SetSizeDelta({50, 50});
      return root;
    });
    // The pool test checks these numbers: the prize text appears at (10, 40) from the knife, stays
    // opaque for 0.5 s, then fades over 0.5 s.
    Settings<Setting_Fruit_Slice_Game>(
        R"({"CurrencyCount": "g-prize", "_knifeEffect": "g-knife-fx", "CurrencyOffset": {"x": 10, "y": 40},)"
        R"( "CurrencyDelay": 0.5, "CurrencyDuration": 0.5})");
    Ready();
    root_ = eng::SceneObject::Create("Playfield");
    root_->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 1920});
    eng::SceneObject* fruitObject = Box(root_, "Fruit", {600, 600})->GetSceneObject();
    fruit_ = fruitObject->AddComponent<Orange_UI_Fruit_Slice>();
    fruit_->FruitSlice_Item = "fruit-item";
    fruit_->_OrangeParent = Box(fruitObject, "OrangeParent", {600, 600});
    eng::SceneObject* items =
        Box(fruit_->_OrangeParent.Get()->GetSceneObject(), "Items", {600, 600})->GetSceneObject();
    // Items and knives each get their own canvas group, because the last hit stage fades both
    // groups as a whole through their alpha.
    fruit_->_itemParent = items->AddComponent<eng::CanvasGroup>();
    eng::SceneObject* knives =
        Box(fruit_->_OrangeParent.Get()->GetSceneObject(), "Knives", {600, 600})->GetSceneObject();
    fruit_->_KnifeAttachParent = knives->AddComponent<eng::CanvasGroup>();
    eng::SceneObject* orange =
        Box(fruit_->_OrangeParent.Get()->GetSceneObject(), "Orange", {560, 560})->GetSceneObject();
    auto* body = orange->AddComponent<eng::CircleCollider2D>();
    // Half the 560 width of the orange. The tests expect knives to stick at this distance from the
    // centre.
    body->SetRadius(280);
    fruit_->_orange = orange;
    eng::Animator* animator = nullptr;
    minigame_popup_fixture::RecordedAnimator(fruitObject, {"Hit_1", "Hit_2", "Hit_3"}, &animator);
    fruit_->_OrangeAnimator = animator;
    // These state names must match the clips recorded for the animator above, one per hit stage.
    fruit_->_OrangeState = {"Hit_1", "Hit_2", "Hit_3"};

    eng::LayoutRect* row = Box(root_, "Row", {200, 100});
    // The row sits 800 below the centre with no sideways offset, so a thrown knife meets the fruit
    // at its lowest point, 270 degrees.
    row->SetAnchoredPosition({0, -800});
    shooter_ = row->GetSceneObject()->AddComponent<Shooter_UI_Fruit_Slice_Knife>();
    for (int i = 0; i < 3; ++i) {
      eng::LayoutRect* knifeRect =
          Box(row->GetSceneObject(), "Knife" + std::to_string(i), {16, 80});
      auto* area = knifeRect->GetSceneObject()->AddComponent<eng::BoxCollider2D>();
      area->SetFitToRect(true);
      area->SetIsTrigger(true);
      auto* knife = knifeRect->GetSceneObject()->AddComponent<Knife_UI_Fruit_Slice>();
      knife->_collider2D = area;
    }
    // Has to follow the loop that creates the knives. KnifeRect later reaches them through the
    // shooter's Knives().
    shooter_->Collect();
    // Fruit and shooter refer to each other, so both are created before either is initialized, and
    // the row is laid out last.
    fruit_->Initialized(&flow_, shooter_);
    shooter_->Initialized(&flow_, fruit_);
    shooter_->OnShooterInit();
  }
  void TearDown() override {
    // root_ must still point to a live object here. A test that destroys the playfield itself has
    // to put another object in its place.
    eng::DestroyImmediate(root_);
    MiniGamePopupTest::TearDown();
  }
  // Shortest way round the circle between two angles, in 0 to 180. For 350 and 10 the plain
  // difference is 340, and min(340, 20) gives 20. The fmod also handles angles that have grown
  // past a full turn.
  static float Apart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
  }
  // The index is the knife's original place in the row. A throw lowers Waiting() but does not
  // shift the list, so knife 1 is still index 1 after knife 0 has flown.
  eng::LayoutRect* KnifeRect(int i) {
    return shooter_->Knives()[static_cast<std::size_t>(i)]->Rect();
  }

  // A member of the fixture, so the pointer handed to fruit and shooter stays valid until after
  // TearDown has destroyed them.
  Flow flow_;
  eng::SceneObject* root_ = nullptr;
  Orange_UI_Fruit_Slice* fruit_ = nullptr;
  Shooter_UI_Fruit_Slice_Knife* shooter_ = nullptr;
};

TEST_F(FruitSlicePlayfieldTest, ItemsStandOnTheRimAtLeastTheSpacingApart) {
  // A fixed seed makes the random placement the same on each run.
  eng::Random::InitState(1234);
  fruit_->OnRandom(Prizes(20));
  const auto& items = fruit_->Items();
  ASSERT_EQ(items.size(), 20u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* rect = dynamic_cast<eng::LayoutRect*>(items[i]->GetTransform());
    // The ring of items has radius 360, which is 80 outside the body's edge at 280, so a knife
    // from below passes an item before it reaches the fruit.
    EXPECT_NEAR(rect->AnchoredPosition().Magnitude(), 360.0f, 0.01f);
    EXPECT_EQ(items[i]->GetSceneObject()->Name(), "FruitItem");
    EXPECT_EQ(items[i]->Component().idx, static_cast<int>(100 + i)) << "in list order";
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      EXPECT_GE(Apart(items[i]->Degree(), items[j]->Degree()), 12.0f - 1e-3f);
    }
  }
  // Exactly the spacing apart is allowed, closer is not.
  EXPECT_FALSE(items[0]->CollisionCheck(items[0]->Degree() + 12.0f));
  EXPECT_TRUE(items[0]->CollisionCheck(items[0]->Degree() + 11.9f));
  // More prizes than the rim holds: as many as find a free place, at most 30, still apart.
  fruit_->OnRandom(Prizes(40));
  const auto& crowded = fruit_->Items();
  // 360 degrees divided by a spacing of 12 leaves room for 30 items at the very most, so 40 prizes
  // cannot all be placed. Random gaps waste some of the rim, hence a range and not an exact count.
  EXPECT_LE(crowded.size(), 30u);
  EXPECT_GT(crowded.size(), 20u);
  for (std::size_t i = 0; i < crowded.size(); ++i) {
    for (std::size_t j = i + 1; j < crowded.size(); ++j) {
      EXPECT_GE(Apart(crowded[i]->Degree(), crowded[j]->Degree()), 12.0f - 1e-3f);
    }
  }
}

TEST_F(FruitSlicePlayfieldTest, TheFruitTurnsByItsAccelerationUpToItsTopSpeed) {
  struct Row {
    float dir, acceleration, max;
    int steps;
    float speed;
  };
  // The speed is steps times acceleration, held at the top speed: 19 × 5 = 95, 20 × 5 = 100 just
  // reaches the cap, and 40 × 10 = 400 is held at 150 with the sign of dir.
  for (const Row& r : {Row{1, 5, 100, 1, 5}, Row{1, 5, 100, 19, 95}, Row{1, 5, 100, 20, 100},
                       Row{-1, 10, 150, 40, -150}}) {
    fruit_->Initialized(&flow_, shooter_);
    fruit_->OnStopRotation();  // speed back to 0
    // The stop runs down over time, so these ticks have to pass before the next row sets its
    // motion, or it would start with leftover speed.
    driver_.Tick(12);
    fruit_->SetMotion(r.dir, r.acceleration, r.max);
    // Zero elapsed time still adds one acceleration step, which shows that speed grows per call
    // and not per second.
    for (int i = 0; i < r.steps; ++i) fruit_->Turn(0.0f);
    EXPECT_FLOAT_EQ(fruit_->Speed(), r.speed) << r.steps;
  }
  // The last row left the speed at -150, so the new cap of 100 applies at once. Half a second then
  // turns 50 degrees, and Apart ignores in which direction.
  fruit_->SetMotion(1, 5, 100);
  const float before = fruit_->Angle();
  fruit_->Turn(0.5f);
  EXPECT_NEAR(Apart(fruit_->Angle(), before), 50.0f, 0.01f) << "speed per second";
}

// Slots lie 16 apart, the width of a full knife. Waiting knives are drawn at three quarters, 12 by
// 60 instead of 16 by 80, and grow to full size as they reach slot 0.
TEST_F(FruitSlicePlayfieldTest, TheRowHoldsTheFirstKnifeFullAndSlidesAfterAThrow) {
  EXPECT_EQ(KnifeRect(0)->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_EQ(KnifeRect(0)->SizeDelta(), eng::Vector2(16, 80));
  EXPECT_EQ(KnifeRect(1)->AnchoredPosition(), eng::Vector2(16, 0));
  EXPECT_EQ(KnifeRect(1)->SizeDelta(), eng::Vector2(12, 60));
  EXPECT_EQ(KnifeRect(2)->AnchoredPosition(), eng::Vector2(32, 0));
  shooter_->Shoot();
  EXPECT_EQ(shooter_->Waiting(), 2u);
  driver_.Tick(2);
  EXPECT_GT(KnifeRect(1)->AnchoredPosition().x, 0.0f) << "sliding";
  driver_.Tick(5);
  EXPECT_EQ(KnifeRect(1)->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_EQ(KnifeRect(1)->SizeDelta(), eng::Vector2(16, 80));
  EXPECT_EQ(KnifeRect(2)->AnchoredPosition(), eng::Vector2(16, 0));
  EXPECT_EQ(KnifeRect(2)->SizeDelta(), eng::Vector2(12, 60));
}

TEST_F(FruitSlicePlayfieldTest,
       AKnifeTakesTheFirstItemItPassesAndSticksOnTheRimTowardsItsFirstContact) {
  // One prize, placed straight below the centre, in the knives' path.
  fruit_->OnRandom(Prizes(1));
  auto* item = fruit_->Items()[0].Get();
  // OnRandom has put the item at a random angle, so it is initialized again at 270 degrees,
  // directly in the knife's path, with its own prize kept.
  item->Initialized(fruit_, 270.0f, item->Component());
  eng::LayoutRect* shake = Box(root_, "Shaken", {10, 10});
  flow_.shaken = {shake};
  shooter_->Shoot();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return flow_.landed.size() == 1; }, 10.0));
  Knife_UI_Fruit_Slice* first = flow_.landed[0].Get();
  EXPECT_EQ(first->Item(), item);
  EXPECT_FALSE(item->_collider2D->IsActiveAndEnabled()) << "no later knife can take it";
  // The knife sticks near (0, -280), on the edge of the body and not at the item's distance of
  // 360.
  const eng::Vector2 stick = first->StickPoint();
  EXPECT_NEAR(stick.Magnitude(), 280.0f, 0.5f);
  EXPECT_NEAR(stick.x, 0.0f, 0.5f);
  EXPECT_LT(stick.y, 0.0f) << "the side of the item's contact";
  EXPECT_EQ(first->GetTransform()->Parent(), fruit_->_KnifeAttachParent->GetTransform());
  // The landing shakes the targets and puts them back.
  driver_.Tick(1);
  // The single tick before this wait lets the shake begin. The rect also rests at (0, 0), so
  // without that tick the wait could end before anything moved.
  ASSERT_TRUE(driver_.TickUntilWithin(
      [shake] { return shake->AnchoredPosition() == eng::Vector2(0, 0); }, 2.0));

  // The second knife flies the same path, but the item's collider is now off, so it passes through
  // and still sticks on the edge.
  shooter_->Shoot();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return flow_.landed.size() == 2; }, 10.0));
  EXPECT_EQ(flow_.landed[1]->Item(), nullptr) << "wins nothing";
  EXPECT_NEAR(flow_.landed[1]->StickPoint().Magnitude(), 280.0f, 0.5f);
}

// The views the playfield shows for a while: the items of the rim, the prize rising from a
// knife that won one and the landing effect, each taken from the shared pool and given back.
TEST_F(FruitSlicePlayfieldTest, ItemsPrizeTextsAndLandingEffectsComeFromThePoolAndGoBack) {
  using PoolManager = ::Util::ObjectPool::Manager_Game_Object_Pool;
  fruit_->OnRandom(Prizes(4));
  std::vector<eng::SceneObject*> first;
  for (const auto& item : fruit_->Items()) first.push_back(item->GetSceneObject());
  // Leaves a fade half finished on one view, so that the next placement has to reset it.
  fruit_->Items()[0]->FadeOut();
  driver_.Tick(2);
  // A new placement reuses the same views, readied again.
  fruit_->OnRandom(Prizes(4));
  for (std::size_t i = 0; i < fruit_->Items().size(); ++i) {
    Item_UI_Fruit_Slice* item = fruit_->Items()[i].Get();
    EXPECT_NE(std::find(first.begin(), first.end(), item->GetSceneObject()), first.end())
        << "reused";
    EXPECT_EQ(item->GetTransform()->Parent(), fruit_->_itemParent->GetTransform());
    EXPECT_TRUE(item->_collider2D->IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(item->_currencyAmount->IconImage()->GetColor().a, 1.0f);
  }
  // Enough time for a leftover fade to show: if it were still running, it would lower the alpha of
  // the reused icon.
  driver_.Tick(10);
  EXPECT_FLOAT_EQ(fruit_->Items()[0]->_currencyAmount->IconImage()->GetColor().a, 1.0f)
      << "the old fade is stopped";

  // One prize (3 gems) straight below the centre: the first knife wins it.
  fruit_->OnRandom(Prizes(3));
  auto* item = fruit_->Items()[2].Get();
  item->Initialized(fruit_, 270.0f, item->Component());
  // Moves the other two items to 90 and 130 degrees, on the upper half, so only the 3-gem item is
  // in the knife's way.
  for (int i = 0; i < 2; ++i)
    fruit_->Items()[static_cast<std::size_t>(i)]->Initialized(
        fruit_, 90.0f + 40.0f * i, fruit_->Items()[static_cast<std::size_t>(i)]->Component());
  // Collects the fruit's direct children that are active and whose name starts with the given
  // text. Views returned to the pool are inactive and under another parent, so they are not
  // counted.
  const auto shown = [this](const char* name) {
    std::vector<eng::SceneObject*> found;
    for (int i = 0; i < fruit_->GetTransform()->ChildCount(); ++i) {
      eng::Transform* child = fruit_->GetTransform()->GetChild(i);
      if (child->GetSceneObject()->ActiveSelf() &&
          child->GetSceneObject()->Name().rfind(name, 0) == 0) {
        found.push_back(child->GetSceneObject());
      }
    }
    return found;
  };
  shooter_->Shoot();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return flow_.landed.size() == 1; }, 10.0));
  Knife_UI_Fruit_Slice* knife = flow_.landed[0].Get();
  ASSERT_EQ(knife->Item(), item);
  ASSERT_EQ(shown("PrizeText").size(), 1u);
  ASSERT_EQ(shown("KnifeEffect").size(), 1u);
  eng::SceneObject* text = shown("PrizeText")[0];
  eng::Label* label = text->GetComponent<eng::Label>();
  EXPECT_EQ(label->Text(),
            Util::Extension::ToText_Currency(rt::Decimal(3), S::REWARD_TYPE::GEM, true, false));
  EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
  // Text and effect are children of the fruit, so the knife's world position is converted to the
  // fruit's local space before comparing.
  const eng::Vector2 knifeAt = eng::Vector2(
      fruit_->GetTransform()->InverseTransformPoint(knife->GetTransform()->Position()).x,
      fruit_->GetTransform()->InverseTransformPoint(knife->GetTransform()->Position()).y);
  const eng::Vector3 textAt = text->GetTransform()->LocalPosition();
  EXPECT_NEAR(textAt.x, knifeAt.x + 10, 0.5f);
  EXPECT_NEAR(textAt.y, knifeAt.y + 40, 0.5f);
  EXPECT_EQ(textAt.z, 0.0f);
  eng::SceneObject* effect = shown("KnifeEffect")[0];
  const eng::Vector3 effectAt = effect->GetTransform()->LocalPosition();
  EXPECT_NEAR(effectAt.x, knifeAt.x, 0.5f);
  EXPECT_NEAR(effectAt.y, knifeAt.y, 0.5f);

  // The text waits half a second, fades over the next half and goes back; the effect stays a
  // second.
  driver_.Tick(3);
  EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f) << "still waiting";
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !text->ActiveSelf(); }, 3.0));
  // The pool keeps the object alive, so the label can still be read after its return. Its alpha
  // near zero shows that the fade ran to its end first.
  EXPECT_LT(label->GetColor().a, 0.05f);
  EXPECT_EQ(text->GetTransform()->Parent(), PoolManager::Instance()->GetTransform())
      << "back in the pool";
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !effect->ActiveSelf(); }, 3.0));
  EXPECT_EQ(effect->GetTransform()->Parent(), PoolManager::Instance()->GetTransform());

  // A knife without a prize shows only the landing effect; the next effect reuses the view.
  shooter_->Shoot();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return flow_.landed.size() == 2; }, 10.0));
  EXPECT_TRUE(shown("PrizeText").empty());
  ASSERT_EQ(shown("KnifeEffect").size(), 1u);
  EXPECT_EQ(shown("KnifeEffect")[0], effect);

  // The end gives every item back.
  fruit_->OnGameEnd();
  EXPECT_TRUE(fruit_->Items().empty());
  EXPECT_EQ(item->GetTransform()->Parent(), PoolManager::Instance()->GetTransform());
  EXPECT_FALSE(item->GetSceneObject()->ActiveSelf());
}

// A fruit destroyed while its prize text fades and its effect waits leaves nothing behind.
TEST_F(FruitSlicePlayfieldTest, AFruitDestroyedWhileItsPrizeTextFadesLeavesNothingBehind) {
  fruit_->OnRandom(Prizes(1));
  auto* item = fruit_->Items()[0].Get();
  item->Initialized(fruit_, 270.0f, item->Component());
  shooter_->Shoot();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return flow_.landed.size() == 1; }, 10.0));
  eng::DestroyImmediate(root_);
  // Gives TearDown a live object to destroy in place of the playfield.
  root_ = eng::SceneObject::Create("Gone");
  // Runs well past the one second that text and effect would have lasted, so a callback still tied
  // to the destroyed fruit would fire here.
  driver_.Tick(40);
}

TEST_F(FruitSlicePlayfieldTest,
       TheHitStagesCompleteAtOnceAfterTheFirstClipAndAfterTheSecondWithAFade) {
  std::vector<int> done;
  fruit_->OnGameStart(Prizes(3));
  // Each call advances one stage. The first calls back before it returns, the second only once its
  // clip has played, and the third fades items and knives before its callback.
  fruit_->OrangeSuccess([&] { done.push_back(1); });
  EXPECT_EQ(done, std::vector<int>{1}) << "at once";
  fruit_->OrangeSuccess([&] { done.push_back(2); });
  EXPECT_EQ(done.size(), 1u);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return done.size() == 2; }, 2.0));
  fruit_->OrangeSuccess([&] { done.push_back(3); });
  driver_.Tick(4);
  EXPECT_FLOAT_EQ(fruit_->_itemParent->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(fruit_->_KnifeAttachParent->Alpha(), 0.0f);
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return done.size() == 3; }, 2.0));
}

TEST_F(FruitSlicePlayfieldTest, TheStopTakesTheSpeedToNothingInASecond) {
  fruit_->OnGameStart(Prizes(3));
  driver_.Tick(20);
  ASSERT_TRUE(fruit_->Rotating());
  // Only checks that the fruit moves, since the start may choose either direction.
  ASSERT_NE(fruit_->Speed(), 0.0f);
  fruit_->OnStopRotation();
  driver_.Tick(5);
  // Still turning partway through, so the speed is run down and not cut off.
  EXPECT_TRUE(fruit_->Rotating());
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return !fruit_->Rotating(); }, 3.0));
  EXPECT_FLOAT_EQ(fruit_->Speed(), 0.0f);
  fruit_->OnGameEnd();
  EXPECT_TRUE(fruit_->Items().empty());
}

}  // namespace
}  // namespace Corvel::MiniGame
